/*
 * Builds windows of one fixed size with a grid layout and fills them with length fields. The
 * fields are either TMaskLorvan set to 66.5 in or QLineEdits with an input mask and the text for 5
 * ft 6 1/2 in. AddFields places them 25 to a row in the window's QGridLayout, so the window must
 * come from EmptyGrid. The window owns the fields as their parent; the returned vectors only point
 * at them.
 */
#include "field_grid.h"

#include "lengthedit/mask_lorvan.h"

#include <QCoreApplication>
#include <QGridLayout>

namespace {

// 1000 fields make 40 rows of 25.
constexpr int kPerRow = 25;
// Room for 1,000 fields at their usual size.
constexpr int kWidth = 2800;
// The size is fixed, so layout and painting cost depend on the fields and not on the window's
// size.
constexpr int kHeight = 1000;

QLineEdit* NewLorvan(QWidget* parent) {
    auto* field = new TMaskLorvan(parent);
    field->SetDecInch(66.5);
    return field;
}

QLineEdit* NewStock(QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setInputMask(QStringLiteral("#000 - 00 00/00; "));
    field->setText(QStringLiteral("   5 -  6  1/ 2"));
    return field;
}

template <class Make> std::vector<QLineEdit*> AddFields(QWidget& window, int count, Make make) {
    // Assumes the QGridLayout that EmptyGrid installs; any other layout would make this cast
    // invalid.
    auto* layout = static_cast<QGridLayout*>(window.layout());
    std::vector<QLineEdit*> fields;
    fields.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        QLineEdit* field = make(&window);
        // Field 26 goes to row 1, column 1.
        layout->addWidget(field, i / kPerRow, i % kPerRow);
        fields.push_back(field);
    }
    return fields;
}

} // namespace

std::unique_ptr<QWidget> EmptyGrid() {
    auto window = std::make_unique<QWidget>();
    window->setFixedSize(kWidth, kHeight);
    // Parented to the window, which owns it and installs it as its layout.
    new QGridLayout(window.get());
    return window;
}

std::vector<QLineEdit*> AddLorvanFields(QWidget& window, int count) {
    return AddFields(window, count, NewLorvan);
}

std::vector<QLineEdit*> AddStockFields(QWidget& window, int count) {
    return AddFields(window, count, NewStock);
}

FieldGrid LorvanGrid(int count) {
    FieldGrid grid{EmptyGrid(), {}};
    grid.fields = AddLorvanFields(*grid.window, count);
    return grid;
}

FieldGrid StockGrid(int count) {
    FieldGrid grid{EmptyGrid(), {}};
    grid.fields = AddStockFields(*grid.window, count);
    return grid;
}

void ShowAndPaint(QWidget& window) {
    window.show();
    QCoreApplication::processEvents();
    // Runs after processEvents has handled showing and layout, so this paint is synchronous and
    // complete.
    window.repaint();
}
