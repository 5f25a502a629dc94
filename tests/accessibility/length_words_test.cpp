/*
 * Table tests of LengthInWords, the words said for a length. Each case passes its inches and the
 * same length in feet (inches / 12) with a FieldFormat built from the case, and the result must
 * equal the expected words exactly. The first table covers the modes and the feet switch. The
 * second covers RoundTo values that are not a power of two. A last test covers the decimal
 * separator.
 */
#include "lengthedit/field/length_words.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using lengthedit::FieldFormat;
using lengthedit::LengthInWords;

// One row of the first table. show_feet defaults to true, so only the rows without feet need to
// name it.
struct WordsCase {
    double inches;
    std::int32_t mode;
    bool inp_lorvan;
    const char* words;
    bool show_feet = true;
};

// Used when a row fails: it prints the row's inches, mode and feet setting, but not the expected
// words.
void PrintTo(const WordsCase& c, std::ostream* os) {
    *os << c.inches << " in mode " << c.mode << (c.show_feet ? "" : " without feet");
}

class LengthWords : public testing::TestWithParam<WordsCase> {};

TEST_P(LengthWords, SayTheLengthInTheUnitsShown) {
    const WordsCase& c = GetParam();
    // RoundTo stays 0 in this table. The feet argument is always derived from the inches, so the
    // two arguments always agree.
    EXPECT_EQ(LengthInWords(c.inches, c.inches / 12.0,
                            FieldFormat{c.mode, 0, c.inp_lorvan, c.show_feet, '.'}),
              c.words);
}

// Worked rows: 24.25 is 2 feet and 0.25 inch, said as "2 feet 1/4 inch", because zero whole inches
// are left out and a lone fraction takes the singular. 3.09375 is 3 + 3/32. -0.0 is said with no
// minus. With inp_lorvan false, mode 0 words the length in decimals, as in the row for 66.5.
INSTANTIATE_TEST_SUITE_P(
    Table, LengthWords,
    testing::Values(
        WordsCase{66.5, 0, true, "5 feet 6 1/2 inches"},
        WordsCase{-66.5, 0, true, "minus 5 feet 6 1/2 inches"},
        WordsCase{-6.5, 0, true, "minus 6 1/2 inches"}, WordsCase{12.0, 0, true, "1 foot"},
        WordsCase{13.0, 0, true, "1 foot 1 inch"}, WordsCase{60.0, 0, true, "5 feet"},
        WordsCase{24.25, 0, true, "2 feet 1/4 inch"}, WordsCase{0.5, 0, true, "1/2 inch"},
        WordsCase{1.0, 0, true, "1 inch"}, WordsCase{1.5, 0, true, "1 1/2 inches"},
        WordsCase{0.0, 0, true, "0 inches"}, WordsCase{-0.0, 0, true, "0 inches"},
        WordsCase{3.09375, 0, true, "3 3/32 inches"},
        WordsCase{0.3, 0, true, "0.3 inches"}, // no binary fraction
        WordsCase{66.5, 0, false, "66.5 inches"}, WordsCase{66.5, 1, true, "66.5 inches"},
        WordsCase{1.0, 1, true, "1 inch"}, WordsCase{-1.0, 1, true, "minus 1 inch"},
        WordsCase{-0.03125, 1, true, "minus 0.03125 inches"}, WordsCase{0.0, 1, true, "0 inches"},
        WordsCase{66.5, 2, true, "5.54166666666667 feet"}, WordsCase{12.0, 2, true, "1 foot"},
        WordsCase{-18.0, 2, true, "minus 1.5 feet"}, WordsCase{66.5, 3, true, "66.5 inches"},
        // Without feet, all the inches and the fraction, worded the same way.
        WordsCase{66.5, 0, true, "66 1/2 inches", false},
        WordsCase{99.0625, 0, true, "99 1/16 inches", false},
        WordsCase{-66.5, 0, true, "minus 66 1/2 inches", false},
        WordsCase{12.0, 0, true, "12 inches", false}, WordsCase{1.0, 0, true, "1 inch", false},
        WordsCase{-1.0, 0, true, "minus 1 inch", false}, WordsCase{0.5, 0, true, "1/2 inch", false},
        WordsCase{0.0, 0, true, "0 inches", false},
        WordsCase{119999.96875, 0, true, "119999 31/32 inches", false},
        WordsCase{0.3, 0, true, "0.3 inches", false},
        // The other modes have no feet to leave out.
        WordsCase{66.5, 0, false, "66.5 inches", false},
        WordsCase{66.5, 2, true, "5.54166666666667 feet", false}));

// Under a RoundTo other than a power of two the field holds the double
// nearest so many steps, and says the fraction its display shows.
struct GridWordsCase {
    double inches;
    std::int32_t round_to;
    const char* words;
    bool show_feet = true;
};

// Prints the inches, the grid as 1/RoundTo and the feet setting of a failing row.
void PrintTo(const GridWordsCase& c, std::ostream* os) {
    *os << c.inches << " at 1/" << c.round_to << (c.show_feet ? "" : " without feet");
}

class GridWords : public testing::TestWithParam<GridWordsCase> {};

TEST_P(GridWords, SayTheFractionTheFieldShows) {
    const GridWordsCase& c = GetParam();
    // RoundTo is the second field of FieldFormat. Mode stays 0 and inp_lorvan stays true in every
    // row.
    EXPECT_EQ(LengthInWords(c.inches, c.inches / 12.0,
                            FieldFormat{0, c.round_to, true, c.show_feet, '.'}),
              c.words);
}

INSTANTIATE_TEST_SUITE_P(
    Table, GridWords,
    testing::Values(GridWordsCase{37.0 / 3, 3, "1 foot 1/3 inch"},
                    GridWordsCase{-37.0 / 3, 3, "minus 1 foot 1/3 inch"},
                    GridWordsCase{4.0 / 12, 12, "1/3 inch"}, GridWordsCase{0.3, 10, "3/10 inch"},
                    GridWordsCase{-2990.0 / 49, 49, "minus 5 feet 1 1/49 inches"},
                    GridWordsCase{66.5, 3, "5 feet 6 1/2 inches"},
                    // Off the grid: in decimals, as before.
                    GridWordsCase{0.3, 16, "0.3 inches"},
                    GridWordsCase{1.0 / 3 + 1e-9, 3, "0.333333334333333 inches"},
                    GridWordsCase{37.0 / 3, 3, "12 1/3 inches", false},
                    GridWordsCase{-2990.0 / 49, 49, "minus 61 1/49 inches", false},
                    GridWordsCase{4.0 / 12, 12, "1/3 inch", false}));

// The separator appears only in decimal words. Mode 0 says 6.5 inches as a fraction, so it has no
// separator to write.
TEST(LengthInWords, WritesTheFormatsDecimalSeparator) {
    EXPECT_EQ(LengthInWords(66.5, 66.5 / 12.0, FieldFormat{1, 0, true, true, ','}), "66,5 inches");
    EXPECT_EQ(LengthInWords(66.5, 66.5 / 12.0, FieldFormat{0, 0, true, true, ','}),
              "5 feet 6 1/2 inches");
}

} // namespace
