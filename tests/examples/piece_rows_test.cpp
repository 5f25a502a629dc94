// Rows of pieces from the clipboard without a window: as spreadsheets and
// the table copy them, with either line ending, and grids that are refused
// naming the row, the column and why.
#include "piece_rows.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using cutlist::ListedPiece;
using cutlist::ReadPieceRows;

// Passed as the rounding step count, so sizes are read to the nearest 1/16".
constexpr int kSixteenths = 16;

TEST(PieceRows, ReadsRowsEndingInLfOrCrLf) {
    const std::vector<ListedPiece> expected = {{"Side", 11.25, 72.0, 2},
                                               {"Shelf, upper", 11.25, 34.5, 4}};
    // The same two pieces written three ways: as feet and inches, in decimal inches, or as bare
    // feet, with LF or CRLF, and with or without a final line end. The comma in "Shelf, upper"
    // stays in the name, because cells are split only at tabs.
    for (const char* text :
         {"Side\t11 1/4\"\t6' 0\"\t2\nShelf, upper\t11.25\"\t2' 10 1/2\"\t4",
          "Side\t11 1/4\"\t6'\t2\r\nShelf, upper\t11 1/4\"\t34.5\"\t4\r\n",
          "Side\t11 1/4\"\t72\"\t2\nShelf, upper\t0' 11 1/4\"\t2' 10.5\"\t4\n"}) {
        const cutlist::PieceRowsReading reading = ReadPieceRows(text, kSixteenths, '.');
        EXPECT_FALSE(reading.refusal) << text << ": " << reading.refusal->Text();
        EXPECT_EQ(expected, reading.pieces) << text;
    }
}

TEST(PieceRows, EmptyCellsAreEmptyFieldsAndTheHeaderIsPassedOver) {
    const cutlist::PieceRowsReading reading = ReadPieceRows(
        "Name\tWidth\tLength\tQuantity\nPiece 1\t\t\t1\n\t1/16\"\t\t\n", kSixteenths, '.');
    ASSERT_FALSE(reading.refusal);
    const std::vector<ListedPiece> expected = {{"Piece 1", std::nullopt, std::nullopt, 1},
                                               {"", 0.0625, std::nullopt, std::nullopt}};
    EXPECT_EQ(expected, reading.pieces);
}

TEST(PieceRows, SizesAreRoundedAsACellRoundsThem) {
    // At eighths, 3.2" is 25.6 eighths, rounded to 26, which is 3.25". 1/3' is 4" exactly. 9999 is
    // the largest quantity allowed.
    const cutlist::PieceRowsReading reading = ReadPieceRows("Rail\t3.2\"\t1/3'\t9999", 8, '.');
    ASSERT_FALSE(reading.refusal);
    ASSERT_EQ(1u, reading.pieces.size());
    EXPECT_EQ(3.25, reading.pieces[0].widthInches);
    EXPECT_EQ(4.0, reading.pieces[0].lengthInches);
    EXPECT_EQ(9999, reading.pieces[0].quantity);
}

TEST(PieceRows, TheDecimalSeparatorIsTheOneGiven) {
    // A comma here, as a user's separator may be.
    const cutlist::PieceRowsReading reading =
        ReadPieceRows("Top\t11,25\"\t3'\t1", kSixteenths, ',');
    ASSERT_FALSE(reading.refusal);
    EXPECT_EQ(11.25, reading.pieces.at(0).widthInches);
}

struct RefusedRows {
    const char* name;
    std::string text;
    std::string message;
};

// gtest prints a parameter with this, so a failure names the case, not the whole struct.
void PrintTo(const RefusedRows& refused, std::ostream* out) {
    *out << refused.name;
}

class RefusedPieceRows : public testing::TestWithParam<RefusedRows> {};

TEST_P(RefusedPieceRows, NameTheRowTheColumnAndWhy) {
    const cutlist::PieceRowsReading reading = ReadPieceRows(GetParam().text, kSixteenths, '.');
    // One bad row refuses the whole paste: no pieces at all are returned.
    ASSERT_TRUE(reading.refusal);
    EXPECT_TRUE(reading.pieces.empty());
    EXPECT_EQ(GetParam().message, reading.refusal->Text());
}

// Rows are counted from 1, and a blank line is a row of one empty cell. A header alone reads as no
// rows. The last argument names each case after its name field.
INSTANTIATE_TEST_SUITE_P(
    Grids, RefusedPieceRows,
    testing::Values(
        RefusedRows{"three_columns", "Side\t1'\t2'\t1\nTop\t1'\t2'",
                    "Row 2: 4 columns expected (Name, Width, Length, Quantity), 3 found."},
        RefusedRows{"one_cell", "Side",
                    "Row 1: 4 columns expected (Name, Width, Length, Quantity), 1 found."},
        RefusedRows{"five_columns", "Side\t1'\t2'\t1\tx",
                    "Row 1: 4 columns expected (Name, Width, Length, Quantity), 5 found."},
        RefusedRows{"width_no_length", "Side\twide\t2'\t1",
                    "Row 1, Width: \"wide\" does not read as a length."},
        RefusedRows{"length_zero", "Side\t1'\t2'\t1\r\nTop\t1'\t0\"\t1\r\n",
                    "Row 2, Length: Length must be more than 0\"."},
        RefusedRows{"width_negative", "Side\t-1'\t2'\t1",
                    "Row 1, Width: Width must be more than 0\"."},
        RefusedRows{"quantity_fraction", "Side\t1'\t2'\t2.5",
                    "Row 1, Quantity: \"2.5\" is not a whole number from 0 to 9999."},
        RefusedRows{"quantity_too_many", "Side\t1'\t2'\t10000",
                    "Row 1, Quantity: \"10000\" is not a whole number from 0 to 9999."},
        RefusedRows{"quantity_negative", "Side\t1'\t2'\t-1",
                    "Row 1, Quantity: \"-1\" is not a whole number from 0 to 9999."},
        RefusedRows{"blank_row_between", "Side\t1'\t2'\t1\n\nTop\t1'\t2'\t1",
                    "Row 2: 4 columns expected (Name, Width, Length, Quantity), 1 found."},
        RefusedRows{"nothing", "", "Row 1: There are no rows to paste."},
        RefusedRows{"header_alone", "Name\tWidth\tLength\tQuantity\n",
                    "Row 1: There are no rows to paste."}),
    [](const testing::TestParamInfo<RefusedRows>& info) { return std::string(info.param.name); });

// Any pieces the table can hold, copied as rows and pasted back, are the
// same pieces: sizes on the grid of every RoundTo from a sixteenth's step up
// to the longest a cell writes, any quantity or none, names with any
// character but a tab or a line break, under either decimal separator.
TEST(PieceRows, RowsWrittenAsTheTableCopiesThemReadBackAsTheSamePieces) {
    // A fixed seed, so that a failing run can be repeated exactly.
    std::mt19937 random(20261218);
    const std::string nameCharacters = "abc XYZ 019,.;'\"/-_()&\xc2\xbd\xe2\x80\x9d";
    for (const char separator : {'.', ','}) {
        for (const std::int32_t roundTo : {1, 2, 4, 8, 16, 32, 64}) {
            // Sizes are whole steps of 1/roundTo inch, from one step up to 9999 feet. At roundTo
            // 16, that is up to 9999 × 12 × 16 = 1,919,808 steps, or 119,988".
            std::uniform_int_distribution<std::int64_t> steps(1, 9999LL * 12 * roundTo);
            // A draw of -1 stands for no quantity, below, and any other draw is used as it is, up
            // to kMostPieces.
            std::uniform_int_distribution<int> quantity(-1, cutlist::kMostPieces);
            std::uniform_int_distribution<int> chance(0, 5);
            std::vector<ListedPiece> pieces;
            for (int i = 0; i < 200; ++i) {
                ListedPiece piece;
                // A draw from 0 to 5 gives names of 0 to 15 characters in threes. The same draw
                // leaves a size empty one time in six.
                const int letters = chance(random) * 3;
                for (int letter = 0; letter < letters; ++letter)
                    piece.name += nameCharacters[random() % nameCharacters.size()];
                auto size = [&]() -> std::optional<double> {
                    if (chance(random) == 0)
                        return std::nullopt;
                    return static_cast<double>(steps(random)) / roundTo;
                };
                piece.widthInches = size();
                piece.lengthInches = size();
                const int count = quantity(random);
                if (count >= 0)
                    piece.quantity = count;
                // A row of nothing but empty cells and no name is no piece
                // a spreadsheet copies; keep at least the name.
                if (piece.name.empty() && !piece.widthInches && !piece.lengthInches &&
                    !piece.quantity)
                    piece.name = "Piece";
                pieces.push_back(piece);
            }
            // The pieces are written as rows and read back with the same rounding step and
            // separator. Any difference in reading shows up as a refusal or as unequal pieces.
            const std::string text = cutlist::PieceRowsText(pieces, roundTo, separator);
            const cutlist::PieceRowsReading reading = ReadPieceRows(text, roundTo, separator);
            ASSERT_FALSE(reading.refusal)
                << roundTo << separator << ": " << reading.refusal->Text();
            ASSERT_EQ(pieces, reading.pieces)
                << "RoundTo " << roundTo << ", separator " << separator;
        }
    }
}

} // namespace
