// Rows of pieces from the clipboard without a window: as spreadsheets and
// the table copy them, with either line ending, and grids that are refused
// naming the row, the column and why.
#include "piece_rows.h"

#include <gtest/gtest.h>

namespace {

using cutlist::ListedPiece;
using cutlist::ReadPieceRows;

constexpr int kSixteenths = 16;

TEST(PieceRows, ReadsRowsEndingInLfOrCrLf) {
    const std::vector<ListedPiece> expected = {{"Side", 11.25, 72.0, 2},
                                               {"Shelf, upper", 11.25, 34.5, 4}};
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

void PrintTo(const RefusedRows& refused, std::ostream* out) {
    *out << refused.name;
}

class RefusedPieceRows : public testing::TestWithParam<RefusedRows> {};

TEST_P(RefusedPieceRows, NameTheRowTheColumnAndWhy) {
    const cutlist::PieceRowsReading reading = ReadPieceRows(GetParam().text, kSixteenths, '.');
    ASSERT_TRUE(reading.refusal);
    EXPECT_TRUE(reading.pieces.empty());
    EXPECT_EQ(GetParam().message, reading.refusal->Text());
}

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

} // namespace
