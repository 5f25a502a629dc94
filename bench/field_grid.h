// Windows full of length fields, ours and the stock peer, for the benchmarks
// of cost against the number of fields.
#pragma once

#include <QLineEdit>
#include <QWidget>

#include <memory>
#include <vector>

// A window of one fixed size, whatever it holds, with `count` fields in rows
// of 25, each holding 5 ft 6 1/2 in: TMaskLorvan fields, or QLineEdits with
// Qt's input mask of the same shape.
struct FieldGrid {
    std::unique_ptr<QWidget> window;
    std::vector<QLineEdit*> fields;
};

FieldGrid LorvanGrid(int count);
FieldGrid StockGrid(int count);
// The window alone, for adding the fields to later.
std::unique_ptr<QWidget> EmptyGrid();
// Adds the fields to a window from EmptyGrid.
std::vector<QLineEdit*> AddLorvanFields(QWidget& window, int count);
std::vector<QLineEdit*> AddStockFields(QWidget& window, int count);

// Shows the window and lets it lay out and paint once.
void ShowAndPaint(QWidget& window);
