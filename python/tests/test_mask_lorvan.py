"""TMaskLorvan from Python, through real key events: typing, paste, a
refused entry on leaving, refused writes, the signals and the properties."""
import pytest
from PyQt6.QtCore import Qt
from PyQt6.QtTest import QTest
from PyQt6.QtWidgets import QApplication

import lengthedit
from lengthedit import ELorvanError, TMaskLorvan

TEMPLATE_66_5 = "   5 -  6  1/ 2"


@pytest.mark.parametrize("keys, inches", [
    ("5 6 1/2", 66.5),
    ("12'6\"", 150.0),
    ("5-6-1/2", 66.5),
    ("66.5\"", 66.5),
    ("6 1/2\"", 6.5),
    ("0 11 1/4", 11.25),
])
def test_typed_length_is_taken_in_and_shown_on_leaving(window, keys, inches):
    w = window()
    heard = []
    w.field.DecInchChanged.connect(heard.append)
    QTest.keyClicks(w.field, keys)
    assert w.field.DecInch() == inches
    assert w.field.DecFt() == inches / 12
    assert heard and heard[-1] == inches
    QTest.keyClick(w.field, Qt.Key.Key_Tab)
    assert w.after.hasFocus()
    assert w.field.DecInch() == inches
    assert w.field.FormatFeetAndInches() == lengthedit.FormatFeetAndInches(inches, 16, True)


def test_typing_raises_on_change_for_every_key_that_changes_the_text(window):
    w = window()
    changes = []
    w.field.OnChange.connect(lambda: changes.append(w.field.text()))
    QTest.keyClicks(w.field, "5 6")
    assert len(changes) >= 2
    assert changes[-1] == w.field.text()


def test_paste_shows_the_written_length_as_one_change(window):
    w = window()
    QApplication.clipboard().setText("5' 6-1/2\"")
    changes = []
    w.field.OnChange.connect(lambda: changes.append(1))
    QTest.keyClick(w.field, Qt.Key.Key_V, Qt.KeyboardModifier.ControlModifier)
    assert w.field.DecInch() == 66.5
    assert w.field.text() == TEMPLATE_66_5
    assert len(changes) == 1


@pytest.mark.parametrize("clipboard", ["abc", "5'\t6'", "5'\n6'\n"])
def test_paste_of_no_length_changes_nothing(window, clipboard):
    w = window()
    w.field.SetDecInch(66.5)
    QApplication.clipboard().setText(clipboard)
    QTest.keyClick(w.field, Qt.Key.Key_V, Qt.KeyboardModifier.ControlModifier)
    assert w.field.DecInch() == 66.5
    assert w.field.text() == TEMPLATE_66_5


@pytest.mark.parametrize("keys, message", [
    ("5 13", "Inch cannot be greater than 11."),
    ("0 0 18/32", "Numerator cannot be greater than 15."),
])
def test_leaving_a_refused_entry_shows_the_box_and_keeps_the_entry(window, boxes, keys, message):
    w = window()
    heard = []
    w.field.Refused.connect(heard.append)
    QTest.keyClicks(w.field, keys)
    assert heard == []
    inches, shown = w.field.DecInch(), w.field.text()
    QTest.keyClick(w.field, Qt.Key.Key_Tab)
    assert boxes.wait_for(1) == [message]
    assert heard == [message]
    QTest.qWait(20)
    assert w.field.hasFocus()
    assert w.field.DecInch() == inches
    assert w.field.text() == shown


def test_leaving_below_minimum_names_the_bound(window, boxes):
    w = window(Minimum=60.0)
    QTest.keyClicks(w.field, "4 6")
    QTest.keyClick(w.field, Qt.Key.Key_Tab)
    assert boxes.wait_for(1) == ["The length must be at least 5' 0\"."]


@pytest.mark.parametrize("write, value, message", [
    ("SetDecInch", 1e9, "less than 10000 feet"),
    ("SetDecInch", float("nan"), None),
    ("SetDecFt", -2000.0, "more than -1000 feet"),
    ("SetRoundTo", 0, "RoundTo must be at least 1"),
    ("SetRoundTo", 100, None),
    ("SetMinimum", float("nan"), None),
])
def test_refused_write_raises_and_keeps_the_value(window, write, value, message):
    w = window()
    w.field.SetDecInch(66.5)
    changes, heard = [], []
    w.field.DecInchChanged.connect(changes.append)
    w.field.Refused.connect(heard.append)
    before = (w.field.DecInch(), w.field.RoundTo(), w.field.Minimum(), w.field.text())
    with pytest.raises(ELorvanError) as raised:
        getattr(w.field, write)(value)
    assert str(raised.value)
    if message is not None:
        assert message in str(raised.value)
    assert isinstance(raised.value, ValueError)
    assert (w.field.DecInch(), w.field.RoundTo(), w.field.Minimum(), w.field.text()) == before
    assert changes == [] and heard == []


def test_check_limits_raises_with_the_bound(app):
    field = TMaskLorvan(Maximum=120.0)
    field.CheckLimits(120.0)
    with pytest.raises(ELorvanError, match="10' 0"):
        field.CheckLimits(121.0)


def test_property_write_refused_is_heard_and_changes_nothing(app):
    field = TMaskLorvan()
    field.SetDecInch(66.5)
    heard = []
    field.Refused.connect(heard.append)
    assert field.setProperty("DecInch", 1e9)
    assert len(heard) == 1 and "10000 feet" in heard[0]
    assert field.property("DecInch") == 66.5
    assert field.setProperty("RoundTo", 32)
    assert field.RoundTo() == 32 and len(heard) == 1


def test_writes_emit_dec_inch_changed_but_not_on_change(app):
    field = TMaskLorvan()
    changes, edits = [], []
    field.DecInchChanged.connect(changes.append)
    field.OnChange.connect(lambda: edits.append(1))
    field.SetDecInch(12.0)
    field.SetDecInch(12.0)
    field.TrySetDecFt(2.0)
    assert changes == [12.0, 24.0]
    assert edits == []


def test_constructor_keywords_write_the_properties(app):
    heard = []
    field = TMaskLorvan(RoundTo=32, Mode=1, ShowFeet=False, Minimum=-12.0, DecInch=6.25,
                        DecInchChanged=heard.append)
    assert field.property("RoundTo") == 32 and field.RoundTo() == 32
    assert field.Mode() == TMaskLorvan.LorvanMode.DecimalInches
    assert field.ShowFeet() is False
    assert field.Minimum() == -12.0
    assert field.DecInch() == 6.25
    field.SetDecInch(1.0)
    assert heard == [1.0]


def test_every_property_reads_through_qt(app):
    field = TMaskLorvan()
    field.SetDecInch(66.5)
    assert field.property("DecInch") == 66.5
    assert field.property("DecFt") == 66.5 / 12
    assert field.property("InpLorvan") is True
    assert field.property("RoundTo") == 16
    assert field.property("Mode") == 0
    assert field.property("Minimum") == -12000.0
    assert field.property("Maximum") == 120000.0
    assert field.property("ShowFeet") is True
    assert field.property("Text") == TEMPLATE_66_5
    assert field.property("EditMask") == field.EditMask() != ""


def test_modes_by_name(app):
    field = TMaskLorvan()
    field.SetDecInch(66.5)
    separator = lengthedit.DecimalSeparator()
    field.SetMode(TMaskLorvan.LorvanMode.DecimalInches)
    assert field.text().replace(" ", "") == "66" + separator + "5IN"
    field.SetMode(TMaskLorvan.LorvanMode.DecimalFeet)
    assert field.text().endswith("FT")
    assert field.Mode() == 2 == TMaskLorvan.LorvanMode.DecimalFeet
    field.SetShowFeet(False)
    field.SetMode(TMaskLorvan.LorvanMode.FeetInches)
    assert field.text() == "    66  1/ 2"
    assert field.DecInch() == 66.5


def test_the_control_readers(app):
    field = TMaskLorvan()
    field.ParseFeetAndInches(TEMPLATE_66_5)
    assert field.DecInch() == 66.5
    assert field.FormatFeetAndInches() == TEMPLATE_66_5
    with pytest.raises(ELorvanError, match="Inch cannot be greater than 11"):
        field.ParseFeetAndInches("   5 - 13  0/ 0")
    assert field.DecInch() == 66.5
    assert field.GreatestCommonDivisor(12, 18) == 6
    separator = lengthedit.DecimalSeparator()
    assert field.ParseDecimal("1" + separator + "5") == 1.5
    with pytest.raises(lengthedit.EConvertError):
        field.ParseDecimal("abc")
    assert field.AccessibleValue() == "5 feet 6 1/2 inches"


def test_up_steps_the_inch_under_the_cursor(window):
    w = window()
    w.field.SetDecInch(66.5)
    w.field.setCursorPosition(TEMPLATE_66_5.index("6"))
    QTest.keyClick(w.field, Qt.Key.Key_Up)
    assert w.field.DecInch() == 67.5


class CountingLorvan(TMaskLorvan):
    """A Python subclass whose key handler goes on to the control's own."""

    def __init__(self, parent=None):
        super().__init__(parent)
        self.presses = 0

    def keyPressEvent(self, event):
        self.presses += 1
        super().keyPressEvent(event)


def test_a_python_subclass_types_and_steps_through_the_control(window):
    w = window()
    field = CountingLorvan(w)
    w.layout().addWidget(field)
    field.setFocus()
    QApplication.processEvents()
    QTest.keyClicks(field, "5 6 1/2")
    assert field.presses == len("5 6 1/2")
    assert field.DecInch() == 66.5
    QTest.keyClick(field, Qt.Key.Key_Tab)
    field.setFocus()
    field.setCursorPosition(TEMPLATE_66_5.index("6"))
    QTest.keyClick(field, Qt.Key.Key_Down)
    assert field.DecInch() == 65.5
