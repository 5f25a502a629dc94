#!/usr/bin/python3
"""The area form in Python: two length fields, Width and Length, and the
area of the rectangle they make in square inches and square feet, with the
width in decimal inches and feet; the radio buttons choose the Width field's
mode and rounding. Run it with Debian's interpreter:

    PYTHONPATH=build/python /usr/bin/python3 examples/python/area_form.py
"""
import sys

from PyQt6.QtWidgets import (QApplication, QButtonGroup, QFormLayout, QHBoxLayout, QLabel,
                             QRadioButton, QWidget)

import lengthedit


class AreaForm(QWidget):
    def __init__(self):
        super().__init__()
        self.setWindowTitle("Area")
        self.width_field = lengthedit.TMaskLorvan(self)
        self.length_field = lengthedit.TMaskLorvan(self)
        self.area_in, self.area_ft, self.dec_in, self.dec_ft = (QLabel("0.0") for _ in range(4))
        form = QFormLayout(self)
        form.addRow("&Width", self.width_field)
        form.addRow("&Length", self.length_field)
        form.addRow("Mode", self.choices(["Feet-inch", "Inches", "Feet"], self.width_field.SetMode))
        form.addRow("Round to", self.choices(["1/16", "1/32"],
                                             lambda i: self.width_field.SetRoundTo(16 << i)))
        for caption, label in [("Area (sq in)", self.area_in), ("Area (sq ft)", self.area_ft),
                               ("Width (in)", self.dec_in), ("Width (ft)", self.dec_ft)]:
            form.addRow(caption, label)
        for field in (self.width_field, self.length_field):
            field.DecInchChanged.connect(self.update_results)

    def choices(self, captions, choose):
        row, group = QHBoxLayout(), QButtonGroup(self)
        for index, caption in enumerate(captions):
            button = QRadioButton(caption)
            button.setChecked(index == 0)
            group.addButton(button, index)
            row.addWidget(button)
        group.idClicked.connect(lambda index: (choose(index), self.update_results()))
        return row

    def update_results(self):
        width, length = self.width_field, self.length_field
        self.area_in.setText(lengthedit.DecimalText(width.DecInch() * length.DecInch()))
        self.area_ft.setText(lengthedit.DecimalText(width.DecFt() * length.DecFt()))
        self.dec_in.setText(lengthedit.DecimalText(width.DecInch()))
        self.dec_ft.setText(lengthedit.DecimalText(width.DecFt()))


if __name__ == "__main__":
    app = QApplication(sys.argv)
    form = AreaForm()
    form.show()
    sys.exit(app.exec())
