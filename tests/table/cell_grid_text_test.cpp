#include "lengthedit/core/cell_grid_text.h"

#include <gtest/gtest.h>

namespace {

using lengthedit::CellGridText;
using lengthedit::CellText;

TEST(CellGridText, RowsByNewlineCellsByTabWhateverTheOrderGiven) {
    EXPECT_EQ("a\t5' 6\"\nb\t1/2\"",
              CellGridText({{4, 2, "1/2\""}, {1, 0, "a"}, {4, 0, "b"}, {1, 2, "5' 6\""}}));
}

TEST(CellGridText, OneCellIsItsTextAlone) {
    EXPECT_EQ("5' 6 1/2\"", CellGridText({{3, 1, "5' 6 1/2\""}}));
    EXPECT_EQ("", CellGridText({}));
}

TEST(CellGridText, EmptyCellsKeepTheirPlace) {
    EXPECT_EQ("\t\n", CellGridText({{0, 0, ""}, {0, 1, ""}, {1, 0, ""}}));
}

} // namespace
