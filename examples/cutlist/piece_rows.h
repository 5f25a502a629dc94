// Rows of pieces as a spreadsheet or the table itself copies them: one line
// per piece, its name, width, length and quantity parted by tabs. No GUI.
//
//   Side<TAB>11 1/4"<TAB>6' 0"<TAB>2
//
// Sizes read as a paste into a cell reads them, quantities as a file's.
#pragma once

#include "cut_list_file.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cutlist {

// Why a text is no rows of pieces: the row of the text (from 1), the column
// (from 1; 0 for the row as a whole) and the reason as a sentence without its
// full stop.
struct PieceRowsRefusal {
    int row = 0;
    int column = 0;
    std::string reason;

    // "Row 2, Quantity: \"2.5\" is not a whole number from 0 to 9999." or
    // "Row 1: 4 columns expected (Name, Width, Length, Quantity), 3 found."
    std::string Text() const;
};

struct PieceRowsReading {
    std::vector<ListedPiece> pieces;
    // When set, the text is refused and pieces is empty.
    std::optional<PieceRowsRefusal> refusal;
};

// The pieces of a clipboard text (rows end in LF, CR LF or CR, one line break
// at the end closing the last row; cells end at a tab), lengths rounded to
// 1/roundTo inch; an empty cell is an empty field. A first row that is the
// header (Name, Width, Length, Quantity) is passed over. Refused: a row
// without four cells, a width or length that does not read or is not a size
// a piece can have, a quantity that is not a whole number from 0 to
// kMostPieces, a text without any row.
PieceRowsReading ReadPieceRows(std::string_view utf8Text, std::int32_t roundTo,
                               char decimalSeparator);

// The rows of pieces as the table copies them: the four cells of each piece
// parted by tabs, each line ending in LF, sizes written in feet and inches to
// 1/roundTo inch, an empty field an empty cell. ReadPieceRows reads them
// back as the same pieces. Throws std::invalid_argument for a length that no
// cell can write.
std::string PieceRowsText(const std::vector<ListedPiece>& pieces, std::int32_t roundTo,
                          char decimalSeparator);

} // namespace cutlist
