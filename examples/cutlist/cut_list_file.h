// A cut list as a file: comma-separated values (RFC 4180) that a spreadsheet
// opens, written and read back without a GUI.
//
//   Name,Width,Length,Quantity
//   Side,"11 1/4""","6' 0""",2
//
// Lengths are written as the table's cells write them and read as a paste
// into a cell reads them; a cell left empty is an empty field.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cutlist {

// A piece as a file holds it; a cell left empty holds nothing.
struct ListedPiece {
    std::string name;
    std::optional<double> widthInches;
    std::optional<double> lengthInches;
    std::optional<int> quantity;

    bool operator==(const ListedPiece&) const = default;
};

// The first line of every cut-list file.
extern const char* const kCutListHeader;
// The quantities a piece may have.
constexpr int kMostPieces = 9999;

// One line of fields, without its line break. A field holding a comma, a
// double quote or a line break goes in double quotes, its quotes doubled.
std::string CsvLine(const std::vector<std::string>& fields);

// The header and a line per piece, each ending in CR LF, the lengths written
// in feet and inches to 1/roundTo inch. Throws std::invalid_argument for a
// length that no cell can write.
std::string WriteCutList(const std::vector<ListedPiece>& pieces, std::int32_t roundTo,
                         char decimalSeparator);

// Why a text is no cut list: the line of the file where the faulty line
// starts (from 1), and the reason as a sentence without its full stop.
struct CutListRefusal {
    int line = 0;
    std::string reason;

    // "Line 3: The quantity \"2.5\" is not a whole number from 0 to 9999."
    std::string Text() const;
};

struct CutListReading {
    std::vector<ListedPiece> pieces;
    // When set, the text is refused and pieces is empty.
    std::optional<CutListRefusal> refusal;
};

// The pieces of a cut-list file's UTF-8 text (a leading byte order mark and
// blank lines are passed over; lines end in LF or CR LF), lengths rounded to
// 1/roundTo inch. Refused: another header, a line without four fields,
// unbalanced quotes, text that is not UTF-8, a width or length that does not
// read or is not a size a piece can have, a quantity that is not a whole
// number from 0 to kMostPieces.
CutListReading ReadCutList(std::string_view utf8Text, std::int32_t roundTo, char decimalSeparator);

} // namespace cutlist
