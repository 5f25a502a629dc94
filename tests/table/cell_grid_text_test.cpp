/*
 * Checks two functions. CellGridText writes cells, each given as a row, a column and a text, into
 * one text. SplitCellGrid reads such a text back into rows of cells. The written text puts rows in
 * row order and cells in column order, joining rows with line feeds and cells with tabs. The split
 * cases, run through one parameterized test, fix how CR, LF and CR LF end a row, and that one
 * final line break adds no row while a second adds an empty one. They also fix that tabs keep
 * empty cells in place. A last test writes a grid and splits it back to the very cells it was made
 * from.
 */
#include "lengthedit/table/cell_grid_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using lengthedit::CellGridText;
using lengthedit::CellText;

// The four cells come in any order. The text puts row 1 before row 4, and column 0 before column 2
// within each row. It leaves no empty line for the missing rows 2 and 3 and no empty cell for the
// missing column 1.
TEST(CellGridText, RowsByNewlineCellsByTabWhateverTheOrderGiven) {
    EXPECT_EQ("a\t5' 6\"\nb\t1/2\"",
              CellGridText({{4, 2, "1/2\""}, {1, 0, "a"}, {4, 0, "b"}, {1, 2, "5' 6\""}}));
}

// A single cell's row and column numbers place no tab or line break, so the cell at 3, 1 is its
// text alone. No cells at all give an empty text.
TEST(CellGridText, OneCellIsItsTextAlone) {
    EXPECT_EQ("5' 6 1/2\"", CellGridText({{3, 1, "5' 6 1/2\""}}));
    EXPECT_EQ("", CellGridText({}));
}

// Empty cells still write their separators: a tab between the two cells of row 0, and a line feed
// before row 1's one cell.
TEST(CellGridText, EmptyCellsKeepTheirPlace) {
    EXPECT_EQ("\t\n", CellGridText({{0, 0, ""}, {0, 1, ""}, {1, 0, ""}}));
}

// One split case: a name for the test's printout, the text to split, and the rows of cells
// expected.
struct SplitCase {
    const char* name;
    const char* text;
    std::vector<std::vector<std::string>> rows;
};

// Lets gtest name a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const SplitCase& c, std::ostream* os) {
    *os << c.name;
}

class SplitsIntoCells : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitsIntoCells, ByTabsAndLineBreaks) {
    EXPECT_EQ(GetParam().rows, lengthedit::SplitCellGrid(GetParam().text));
}

// An empty text splits into one row holding one empty cell, not into no rows. LF then CR counts as
// two breaks, while CR then LF counts as one.
INSTANTIATE_TEST_SUITE_P(
    Texts, SplitsIntoCells,
    testing::Values(SplitCase{"one cell", "5' 6\"", {{"5' 6\""}}}, SplitCase{"empty", "", {{""}}},
                    SplitCase{"one trailing line break", "5' 6\"\n", {{"5' 6\""}}},
                    SplitCase{"trailing CR LF", "5' 6\"\r\n", {{"5' 6\""}}},
                    SplitCase{"two trailing line breaks", "5'\n\n", {{"5'"}, {""}}},
                    SplitCase{"a row", "1.041667'\t1", {{"1.041667'", "1"}}},
                    SplitCase{"a column", "1'\n2'", {{"1'"}, {"2'"}}},
                    SplitCase{"CR LF rows", "1'\r\n2'\r3'", {{"1'"}, {"2'"}, {"3'"}}},
                    SplitCase{"a grid", "a\t1'\nb\t2'\n", {{"a", "1'"}, {"b", "2'"}}},
                    SplitCase{"ragged", "a\nb\t\t", {{"a"}, {"b", "", ""}}},
                    SplitCase{"a line break first", "\n5'", {{""}, {"5'"}}},
                    SplitCase{"a trailing CR", "5'\r", {{"5'"}}},
                    SplitCase{"a tab alone", "\t", {{"", ""}}},
                    SplitCase{"CR LF, then LF", "1'\r\n\n", {{"1'"}, {""}}},
                    SplitCase{"LF CR is two breaks", "1'\n\r2'", {{"1'"}, {""}, {"2'"}}},
                    SplitCase{"an empty row between", "1'\n\n2'", {{"1'"}, {""}, {"2'"}}},
                    SplitCase{"CR CR LF", "1'\r\r\n2'", {{"1'"}, {""}, {"2'"}}}));

// A copy splits back into the cells it was made of.
TEST(SplitCellGrid, ReadsBackWhatCellGridTextWrote) {
    // Row 1's empty first cell must be written as a line feed followed by a tab, so that the split
    // gives back all four cells.
    const std::string text =
        CellGridText({{0, 0, "a"}, {0, 1, "5' 6\""}, {1, 0, ""}, {1, 1, "1/2\""}});
    EXPECT_EQ((std::vector<std::vector<std::string>>{{"a", "5' 6\""}, {"", "1/2\""}}),
              lengthedit::SplitCellGrid(text));
}

} // namespace
