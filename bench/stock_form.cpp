#include "stock_form.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// The text height of the font the places below were chosen for.
constexpr int kStoredTextHeight = 13;

QLabel* AddLabel(QWidget* parent, int left, int top, int width, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(left, top, width, kStoredTextHeight);
    return label;
}

int Scaled(int value, double factor) {
    return static_cast<int>(std::lround(value * factor));
}

// Moves and stretches the children placed by hand, edges rounded as they
// are on the real form.
void ScalePlaces(QWidget& parent, double x, double y) {
    if (parent.layout() != nullptr)
        return;
    for (QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect place = child->geometry();
        const int left = Scaled(place.left(), x);
        const int top = Scaled(place.top(), y);
        child->setGeometry(left, top, Scaled(place.left() + place.width(), x) - left,
                           Scaled(place.top() + place.height(), y) - top);
        ScalePlaces(*child, x, y);
    }
}

QLineEdit* AddLengthEdit(QWidget* parent, int left, int top) {
    auto* edit = new QLineEdit(parent);
    edit->setGeometry(left, top, 104, 21);
    // Feet (optional sign), inches, numerator and denominator; blanks are
    // spaces, so toDouble can read each piece as it stands.
    edit->setInputMask(QStringLiteral("#000 - 00 00/00; "));
    edit->setText(QStringLiteral("   0 -  0  0/ 0"));
    return edit;
}

// Feet in characters 1-4, inches in 8-9, the fraction in 11-12 over 14-15.
double InchesOf(const QLineEdit* edit) {
    const QString shown = edit->displayText();
    const double feet = shown.mid(0, 4).toDouble();
    const double inches = shown.mid(7, 2).toDouble();
    const double numerator = shown.mid(10, 2).toDouble();
    const double denominator = shown.mid(13, 2).toDouble();
    const double magnitude =
        std::fabs(feet) * 12.0 + inches + (denominator != 0.0 ? numerator / denominator : 0.0);
    return std::signbit(feet) ? -magnitude : magnitude;
}

QString Shown(double value) {
    return QString::number(value, 'g', 15);
}

} // namespace

StockTestForm::StockTestForm(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("Test Lorvan Control"));
    setGeometry(192, 110, 406, 260);

    AddLabel(this, 12, 16, 28, QStringLiteral("Width"));
    AddLabel(this, 10, 42, 33, QStringLiteral("Length"));
    AddLabel(this, 174, 18, 223, QStringLiteral("<- Right Click to change mode and do rounding"));
    editWidth = AddLengthEdit(this, 56, 12);
    editLength = AddLengthEdit(this, 56, 38);

    auto* results = new QGroupBox(QStringLiteral("Results"), this);
    results->setGeometry(176, 70, 199, 99);
    AddLabel(results, 10, 18, 43, QStringLiteral("Area (In.)"));
    AddLabel(results, 10, 36, 43, QStringLiteral("Area (Ft.)"));
    lblAreaIn = AddLabel(results, 68, 20, 15, QStringLiteral("0.0"));
    lblAreaFt = AddLabel(results, 68, 36, 15, QStringLiteral("0.0"));
    AddLabel(results, 8, 56, 81, QStringLiteral("Width Dec Inch :"));
    AddLabel(results, 8, 74, 72, QStringLiteral("Width Dec Ft. :"));
    lblDecIn = AddLabel(results, 96, 56, 15, QStringLiteral("0.0"));
    lblDecFt = AddLabel(results, 96, 74, 15, QStringLiteral("0.0"));

    auto* options = new QGroupBox(QStringLiteral("Width Field Options"), this);
    options->setGeometry(8, 70, 129, 165);
    AddRadioGroup(options, QRect(10, 16, 107, 73), QStringLiteral("Mode"),
                  {QStringLiteral("Feet - Inch"), QStringLiteral("Decimal Inch"),
                   QStringLiteral("Decimal Ft")});
    AddRadioGroup(options, QRect(10, 94, 109, 59), QStringLiteral("Round To"),
                  {QStringLiteral("Nearest 16 th"), QStringLiteral("Nearest 32 nd")});

    auto* close = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton),
                                  QStringLiteral("&Close"), this);
    close->setGeometry(242, 208, 75, 25);
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    connect(editWidth, &QLineEdit::textChanged, this, [this] { UpdateControls(); });
    connect(editLength, &QLineEdit::textChanged, this, [this] { UpdateControls(); });
    FitToFont();
}

// The places were chosen for a font 13 pixels high. In another font a form
// placed by hand cuts its texts off unless its places grow with the font:
// down by the font's height, across as far as its widest label needs. The
// real form grows the same way, so both show the same texts whole at the
// same size.
void StockTestForm::FitToFont() {
    const double y = static_cast<double>(fontMetrics().height()) / kStoredTextHeight;
    double x = y;
    for (QLabel* label : findChildren<QLabel*>())
        x = std::max(x, static_cast<double>(label->sizeHint().width()) / label->width());
    if (x == 1.0 && y == 1.0)
        return;
    resize(Scaled(width(), x), Scaled(height(), y));
    ScalePlaces(*this, x, y);
    for (QLabel* label : findChildren<QLabel*>())
        label->adjustSize();
}

QGroupBox* StockTestForm::AddRadioGroup(QWidget* parent, const QRect& place, const QString& title,
                                        const QStringList& items) {
    auto* group = new QGroupBox(title, parent);
    group->setGeometry(place);
    auto* layout = new QVBoxLayout(group);
    auto* buttons = new QButtonGroup(group);
    for (const QString& item : items) {
        auto* button = new QRadioButton(item, group);
        layout->addWidget(button);
        buttons->addButton(button);
    }
    buttons->buttons().front()->setChecked(true);
    return group;
}

void StockTestForm::UpdateControls() {
    const double width = InchesOf(editWidth);
    const double length = InchesOf(editLength);
    lblAreaIn->setText(Shown(width * length));
    lblAreaFt->setText(Shown((width / 12.0) * (length / 12.0)));
    lblDecIn->setText(Shown(width));
    lblDecFt->setText(Shown(width / 12.0));
}
