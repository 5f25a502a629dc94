#include "cut_list_totals.h"

#include <gtest/gtest.h>

namespace {

using cutlist::AddUp;
using cutlist::Piece;

TEST(CutListTotals, CountEachPieceByItsQuantity) {
    // Two sides 11 1/4 x 72, four shelves 11 1/4 x 34 1/2, an unfinished
    // piece with no length yet.
    const cutlist::Totals totals =
        AddUp({Piece{11.25, 72.0, 2}, Piece{11.25, 34.5, 4}, Piece{11.25, 0.0, 1}});
    EXPECT_DOUBLE_EQ((11.25 * 72.0 * 2 + 11.25 * 34.5 * 4) / 144.0, totals.areaSquareFeet);
    EXPECT_EQ(72.0 * 2 + 34.5 * 4, totals.lengthInches);
    EXPECT_EQ(0.0, AddUp({}).lengthInches);
}

TEST(CutListTotals, AreaInSquareFeetToTwoDecimals) {
    EXPECT_EQ("21.80 sq ft", cutlist::AreaText(21.796875, '.'));
    EXPECT_EQ("21,80 sq ft", cutlist::AreaText(21.796875, ','));
    EXPECT_EQ("0.00 sq ft", cutlist::AreaText(0.0, '.'));
}

TEST(CutListTotals, LengthInFeetAndInches) {
    EXPECT_EQ("23' 6\"", cutlist::LengthText(282.0, 16, '.'));
    EXPECT_EQ("5' 6 1/2\"", cutlist::LengthText(66.52, 16, '.'));
    EXPECT_EQ("0\"", cutlist::LengthText(0.0, 16, '.'));
    // Beyond what a single length holds: decimal feet.
    EXPECT_EQ("12500'", cutlist::LengthText(150000.0, 16, '.'));
}

} // namespace
