/*
 * Reads tab-separated rows into ListedPiece values, all or none, and writes pieces back as such
 * rows. lengthedit::SplitCellGrid cuts the text into cells; ReadRow hands each row's size and
 * quantity cells to the shared field readers, and the first refusal ends the reading with its row
 * and column. PieceRowsText writes sizes with lengthedit::WriteLength in feet-and-inch mode, so
 * its text reads back through ReadPieceRows.
 */
#include "piece_rows.h"

#include "piece_fields.h"

#include "lengthedit/core/display_modes.h"
#include "lengthedit/table/cell_grid_text.h"
#include "lengthedit/written/written_length.h"

#include <algorithm>
#include <stdexcept>

namespace cutlist {

namespace {

// The names both recognise a header row and name a refused column; their order is the cells'
// order.
constexpr std::size_t kCells = 4;
const char* const kColumnNames[kCells] = {"Name", "Width", "Length", "Quantity"};

std::optional<std::string> ReadSize(const std::string& cell, int column, std::int32_t roundTo,
                                    char decimalSeparator, std::optional<double>& size) {
    // No prefix: a paste's refusal carries its row and column in PieceRowsRefusal, so the sentence
    // starts at the quoted cell.
    return ReadSizeField(cell, kColumnNames[column], "", roundTo, decimalSeparator, size);
}

std::optional<std::string> ReadQuantity(const std::string& cell, std::optional<int>& quantity) {
    return ReadQuantityField(cell, "", quantity);
}

std::optional<PieceRowsRefusal> ReadRow(const std::vector<std::string>& cells, int row,
                                        std::int32_t roundTo, char decimalSeparator,
                                        ListedPiece& piece) {
    // A row of the wrong width is refused as a whole, column 0.
    if (cells.size() != kCells)
        return PieceRowsRefusal{row, 0,
                                std::to_string(kCells) +
                                    " columns expected (Name, Width, Length, Quantity), " +
                                    std::to_string(cells.size()) + " found"};
    piece.name = cells[0];
    // The column reported is the cell's index plus one: width is cell 1, column 2.
    if (auto why = ReadSize(cells[1], 1, roundTo, decimalSeparator, piece.widthInches))
        return PieceRowsRefusal{row, 2, *why};
    if (auto why = ReadSize(cells[2], 2, roundTo, decimalSeparator, piece.lengthInches))
        return PieceRowsRefusal{row, 3, *why};
    if (auto why = ReadQuantity(cells[3], piece.quantity))
        return PieceRowsRefusal{row, 4, *why};
    return std::nullopt;
}

bool IsHeader(const std::vector<std::string>& cells) {
    // All four names must match exactly, in order.
    return cells.size() == kCells && std::equal(cells.begin(), cells.end(), kColumnNames);
}

} // namespace

std::string PieceRowsRefusal::Text() const {
    std::string text = "Row " + std::to_string(row);
    // Column 0 names no column, and a column past the last is left out too.
    if (column > 0 && column <= static_cast<int>(kCells))
        text += std::string(", ") + kColumnNames[column - 1];
    return text + ": " + reason + ".";
}

PieceRowsReading ReadPieceRows(std::string_view utf8Text, std::int32_t roundTo,
                               char decimalSeparator) {
    PieceRowsReading reading;
    const std::vector<std::vector<std::string>> grid = lengthedit::SplitCellGrid(utf8Text);
    // An empty text splits into one empty cell: no row at all.
    if (utf8Text.find_first_not_of("\r\n") == std::string_view::npos) {
        reading.refusal = PieceRowsRefusal{1, 0, "There are no rows to paste"};
        return reading;
    }
    for (std::size_t at = 0; at < grid.size(); ++at) {
        // Only the first row can be a header; the same names later are read as a piece.
        if (at == 0 && IsHeader(grid[at]))
            continue;
        ListedPiece piece;
        if ((reading.refusal =
                 ReadRow(grid[at], static_cast<int>(at) + 1, roundTo, decimalSeparator, piece))) {
            // All or nothing: the pieces read so far go with the refusal.
            reading.pieces.clear();
            return reading;
        }
        reading.pieces.push_back(std::move(piece));
    }
    // A text holding only the header ends here.
    if (reading.pieces.empty())
        reading.refusal = PieceRowsRefusal{1, 0, "There are no rows to paste"};
    return reading;
}

std::string PieceRowsText(const std::vector<ListedPiece>& pieces, std::int32_t roundTo,
                          char decimalSeparator) {
    // An empty size writes an empty cell, which ReadSizeField reads back as empty.
    auto size = [&](const std::optional<double>& inches) {
        if (!inches)
            return std::string();
        const std::optional<std::string> written =
            lengthedit::WriteLength(*inches, lengthedit::kFeetInchMode, roundTo, decimalSeparator);
        if (!written)
            throw std::invalid_argument("a length no cell can write");
        return *written;
    };
    std::string text;
    for (const ListedPiece& piece : pieces)
        text += piece.name + '\t' + size(piece.widthInches) + '\t' + size(piece.lengthInches) +
                '\t' + (piece.quantity ? std::to_string(*piece.quantity) : std::string()) + '\n';
    return text;
}

} // namespace cutlist
