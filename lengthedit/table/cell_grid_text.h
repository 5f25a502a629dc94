// Table cells as one text for the clipboard, the way spreadsheets exchange
// them.
#pragma once

#include "lengthedit/lengthedit_export.h"

#include <string>
#include <string_view>
#include <vector>

namespace lengthedit {

struct CellText {
    int Row;
    int Column;
    std::string Text;
};

// The cells by row, then by column: the cells of a row separated by a tab,
// the rows by a newline, no newline after the last. Rows and columns without
// a cell leave no gap.
LENGTHEDIT_EXPORT std::string CellGridText(std::vector<CellText> cells);

// A clipboard text as rows of cells: rows end at a line break ("\n", "\r\n"
// or "\r"), cells at a tab. One line break at the very end closes the last
// row and starts none; every other tab and line break parts two cells, empty
// ones included. A text without either is one cell; so is an empty text.
LENGTHEDIT_EXPORT std::vector<std::vector<std::string>>
SplitCellGrid(std::string_view clipboardText);

} // namespace lengthedit
