// Table cells as one text for the clipboard, the way spreadsheets exchange
// them.
#pragma once

#include <string>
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
std::string CellGridText(std::vector<CellText> Cells);

} // namespace lengthedit
