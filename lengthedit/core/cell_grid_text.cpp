/*
 * Joins table cells into one clipboard text: sorts its own copy of the cells by row then column,
 * then writes a tab between cells of a row and a newline between rows.
 */
#include "lengthedit/core/cell_grid_text.h"

#include <algorithm>

namespace lengthedit {

std::string CellGridText(std::vector<CellText> Cells) {
    // std::sort is not stable, so two cells with the same row and column may come out in either
    // order.
    std::sort(Cells.begin(), Cells.end(), [](const CellText& a, const CellText& b) {
        return a.Row != b.Row ? a.Row < b.Row : a.Column < b.Column;
    });
    std::string text;
    for (std::size_t i = 0; i < Cells.size(); ++i) {
        if (i > 0)
            text += Cells[i].Row == Cells[i - 1].Row ? '\t' : '\n';
        text += Cells[i].Text;
    }
    return text;
}

} // namespace lengthedit
