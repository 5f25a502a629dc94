// The area form as a Qt user would build it without our controls: stock
// widgets in the same places, grown with the font as the real form grows, a
// QLineEdit with Qt's own input mask for each length, QString::toDouble to
// read it and QString::number into four QLabels. The peer of the real form
// in the benchmarks.
#pragma once

#include <QWidget>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class StockTestForm : public QWidget {
public:
    explicit StockTestForm(QWidget* parent = nullptr);

    // Reads both lengths and shows both areas and the width.
    void UpdateControls();

    QLineEdit* editWidth;
    QLineEdit* editLength;
    QLabel* lblAreaIn;
    QLabel* lblAreaFt;
    QLabel* lblDecIn;
    QLabel* lblDecFt;

private:
    void FitToFont();
    QGroupBox* AddRadioGroup(QWidget* parent, const QRect& place, const QString& title,
                             const QStringList& items);
};
