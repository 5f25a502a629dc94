/*
 * Joins table cells into one tab- and newline-separated text, and splits such a text back into
 * rows of cells. Both work byte by byte, and a cell's own text goes in and comes out unchanged.
 */
#include "lengthedit/table/cell_grid_text.h"

#include <algorithm>

namespace lengthedit {

std::string CellGridText(std::vector<CellText> cells) {
    // Sorts by row, then by column. std::sort is not stable, so two cells with the same row and
    // column may come out in either order.
    std::sort(cells.begin(), cells.end(), [](const CellText& a, const CellText& b) {
        return a.Row != b.Row ? a.Row < b.Row : a.Column < b.Column;
    });
    std::string text;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            text += cells[i].Row == cells[i - 1].Row ? '\t' : '\n';
        text += cells[i].Text;
    }
    return text;
}

namespace {

std::string_view WithoutTrailingLineBreak(std::string_view text) {
    // Drops only one break: "a\n\n" keeps one "\n", which then yields a final row holding one
    // empty cell.
    if (text.size() >= 2 && text.substr(text.size() - 2) == "\r\n")
        return text.substr(0, text.size() - 2);
    if (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        return text.substr(0, text.size() - 1);
    return text;
}

} // namespace

std::vector<std::vector<std::string>> SplitCellGrid(std::string_view clipboardText) {
    const std::string_view text = WithoutTrailingLineBreak(clipboardText);
    // Starts with one row of one empty cell, so an empty text yields one row with one empty cell,
    // and a text ending in a tab ends its row with an empty cell.
    std::vector<std::vector<std::string>> rows(1, std::vector<std::string>(1));
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '\t') {
            rows.back().emplace_back();
        } else if (c == '\n' || c == '\r') {
            // "\r\n" counts as one break, and a lone "\r" also ends a row.
            if (c == '\r' && at + 1 < text.size() && text[at + 1] == '\n')
                ++at;
            rows.emplace_back(1);
        } else {
            rows.back().back() += c;
        }
    }
    return rows;
}

} // namespace lengthedit
