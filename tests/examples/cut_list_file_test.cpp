// The cut-list file without a window: fields quoted as spreadsheets quote
// them, lists written and read back, and files that are no cut list.
#include "cut_list_file.h"
#include "piece_size.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using cutlist::ListedPiece;
using cutlist::ReadCutList;
using cutlist::WriteCutList;

// Checks the cut-list text format with GoogleTest: CsvLine's quoting, WriteCutList's output,
// ReadCutList reading back what was written, its refusals with a line and a reason, and
// SizeRefusal's limits on a size. Every call uses kSixteenths, a 1/16" grid, and a point as the
// decimal separator, so sizes are written and read to the nearest sixteenth of an inch.
constexpr int kSixteenths = 16;
// Every line the writer produces, the header included, ends with CR LF.
const std::string kHeader = "Name,Width,Length,Quantity\r\n";

struct QuotedLine {
    std::vector<std::string> fields;
    std::string line;
};

// A readable name for each row, the same in every run (the bytes of a
// string are not).
void PrintTo(const QuotedLine& quoted, std::ostream* out) {
    *out << quoted.line;
}

class CsvLineQuotes : public testing::TestWithParam<QuotedLine> {};

// A field is quoted only when it holds a comma, a double quote, CR or LF, and quotes inside it are
// doubled. An apostrophe, as in 1', needs no quoting. Empty fields stay empty, so two of them give
// a lone comma.
TEST_P(CsvLineQuotes, OnlyFieldsThatNeedIt) {
    EXPECT_EQ(GetParam().line, cutlist::CsvLine(GetParam().fields));
}

INSTANTIATE_TEST_SUITE_P(
    Fields, CsvLineQuotes,
    testing::Values(QuotedLine{{"Side", "1'", "", "2"}, "Side,1',,2"},
                    QuotedLine{{"Shelf, upper"}, "\"Shelf, upper\""},
                    QuotedLine{{"5' 6 1/2\""}, "\"5' 6 1/2\"\"\""},
                    QuotedLine{{"The \"good\" one"}, "\"The \"\"good\"\" one\""},
                    QuotedLine{{"two\nlines", "x"}, "\"two\nlines\",x"},
                    QuotedLine{{"a\rb"}, "\"a\rb\""}, QuotedLine{{"", ""}, ","}));

TEST(CutListFile, WritesAHeaderAndALinePerPiece) {
    const std::vector<ListedPiece> pieces = {
        {"Side", 11.25, 72.0, 2},
        {"Shelf, lower", 11.25, 34.5, 4},
        {"Piece 1", std::nullopt, std::nullopt, 1},
        {"Spare", 0.0625, 66.5, std::nullopt},
    };
    // Sizes are written to the grid: 11.25 becomes 11 1/4", 72 becomes 6' 0" with the zero inches
    // kept, 66.5 becomes 5' 6 1/2" and 0.0625 becomes 1/16". Missing sizes or quantity leave their
    // fields empty, hence the trailing comma on Spare's line.
    EXPECT_EQ(kHeader + "Side,\"11 1/4\"\"\",\"6' 0\"\"\",2\r\n"
                        "\"Shelf, lower\",\"11 1/4\"\"\",\"2' 10 1/2\"\"\",4\r\n"
                        "Piece 1,,,1\r\n"
                        "Spare,\"1/16\"\"\",\"5' 6 1/2\"\"\",\r\n",
              WriteCutList(pieces, kSixteenths, '.'));
    // An empty list still gets its header.
    EXPECT_EQ(kHeader, WriteCutList({}, kSixteenths, '.'));
}

TEST(CutListFile, RefusesToWriteALengthNoCellWrites) {
    // 120000 in is 10000', past 9999' 11 15/16", the longest length in the round trip below, so
    // writing throws instead of producing a line.
    EXPECT_THROW(WriteCutList({{"Beam", 1.0, 10000.0 * 12, 1}}, kSixteenths, '.'),
                 std::invalid_argument);
}

} // namespace

namespace cutlist {

// Pieces named in the test list by their names.
void PrintTo(const ListedPiece& piece, std::ostream* out) {
    *out << '"' << piece.name << '"';
}

} // namespace cutlist

namespace {

class CutListRoundTrip : public testing::TestWithParam<ListedPiece> {};

TEST_P(CutListRoundTrip, ReadsBackWhatItWrote) {
    // Each piece is written twice, so the second copy checks that reading carries on correctly
    // after the first line.
    const std::string text = WriteCutList({GetParam(), GetParam()}, kSixteenths, '.');
    const cutlist::CutListReading reading = ReadCutList(text, kSixteenths, '.');
    // The streamed message is built only when the assertion fails, so Text is called only on a
    // refusal that is set.
    ASSERT_FALSE(reading.refusal) << reading.refusal->Text();
    ASSERT_EQ(2u, reading.pieces.size());
    EXPECT_EQ(GetParam(), reading.pieces[0]);
    EXPECT_EQ(GetParam(), reading.pieces[1]);
}

// Covers 1/16" and 15/16", 7' 5 13/16" (89 13/16 in), 9999' 11 15/16" with quantity 0, the 9999
// quantity limit, names that need quotes or span lines, non-ASCII text, and pieces with empty
// fields.
INSTANTIATE_TEST_SUITE_P(
    Pieces, CutListRoundTrip,
    testing::Values(ListedPiece{"Side", 11.25, 72.0, 2},
                    ListedPiece{"Sixteenth", 1.0 / 16, 15.0 / 16, 1},
                    ListedPiece{"Odd", 3.0 + 3.0 / 16, 12.0 * 7 + 5 + 13.0 / 16, 9999},
                    ListedPiece{"Longest", 1.0, 12.0 * 9999 + 11 + 15.0 / 16, 0},
                    ListedPiece{"Shelf, \"upper\"", 11.25, 34.5, 4}, ListedPiece{"\"", 1.5, 2.5, 1},
                    ListedPiece{"two\nlines", 1.0, 2.0, 3},
                    ListedPiece{"Tür, Eiche", 23.5, 78.0, 2},
                    // The first three-byte character, the last before the
                    // surrogates and the last of Unicode.
                    ListedPiece{"\u0800\uD7FF\U0010FFFF", 1.0, 2.0, 1},
                    ListedPiece{"", std::nullopt, std::nullopt, std::nullopt},
                    ListedPiece{"Width only", 5.5, std::nullopt, 1}));

TEST(CutListFile, ReadsLengthsToTheGrid) {
    // What a paste into a cell of 1/16 takes: 5 1/32 goes to the nearer 1/16.
    const cutlist::CutListReading reading =
        ReadCutList(kHeader + "Rail,\"66.5\"\"\",\"5 1/32\"\"\",1\r\n", kSixteenths, '.');
    ASSERT_FALSE(reading.refusal) << reading.refusal->Text();
    ASSERT_EQ(1u, reading.pieces.size());
    EXPECT_EQ(66.5, reading.pieces[0].widthInches);
    EXPECT_EQ(5.0625, reading.pieces[0].lengthInches);
}

TEST(CutListFile, PassesOverWhatSpreadsheetsAndEditorsAdd) {
    // A byte order mark, line feeds alone, blank lines, no last line break,
    // and an inch mark in a field left without quotes.
    const cutlist::CutListReading reading =
        ReadCutList("\xEF\xBB\xBFName,Width,Length,Quantity\n\nSide,11 1/4\",6',2\n\n"
                    "Top,11 1/4\",3',1",
                    kSixteenths, '.');
    ASSERT_FALSE(reading.refusal) << reading.refusal->Text();
    const std::vector<ListedPiece> expected = {{"Side", 11.25, 72.0, 2}, {"Top", 11.25, 36.0, 1}};
    EXPECT_EQ(expected, reading.pieces);
}

// line is the 1-based line of the file that the refusal names; what names the test case.
struct BrokenFile {
    const char* what;
    std::string text;
    int line;
    std::string reason;
};

void PrintTo(const BrokenFile& file, std::ostream* out) {
    *out << file.what;
}

class BrokenCutList : public testing::TestWithParam<BrokenFile> {};

TEST_P(BrokenCutList, IsRefusedNamingTheLineAndTheReason) {
    const cutlist::CutListReading reading = ReadCutList(GetParam().text, kSixteenths, '.');
    ASSERT_TRUE(reading.refusal);
    EXPECT_EQ(GetParam().line, reading.refusal->line);
    EXPECT_EQ(GetParam().reason, reading.refusal->reason);
    // A refused file yields no pieces, not even those read before the bad line.
    EXPECT_TRUE(reading.pieces.empty());
}

const std::string kSide = "Side,\"11 1/4\"\"\",6',2\r\n";

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenCutList,
    testing::Values(
        BrokenFile{"empty", "", 1, "The first line must be Name,Width,Length,Quantity"},
        BrokenFile{"other header", "Name,Width,Length\r\n" + kSide, 1,
                   "The first line must be Name,Width,Length,Quantity"},
        BrokenFile{"no header", kSide, 1, "The first line must be Name,Width,Length,Quantity"},
        BrokenFile{"three fields", kHeader + kSide + "Top,1',3'\r\n", 3,
                   "4 fields expected, 3 found"},
        BrokenFile{"five fields", kHeader + "Top,1',3',1,x\r\n", 2, "4 fields expected, 5 found"},
        BrokenFile{"width no length", kHeader + "Top,wide,3',1\r\n", 2,
                   "The width \"wide\" does not read as a length"},
        BrokenFile{"length no length", kHeader + kSide + "Top,1',\"5' x\"\"\",1\r\n", 3,
                   "The length \"5' x\"\" does not read as a length"},
        BrokenFile{"beyond the field", kHeader + "Top,1',20000',1\r\n", 2,
                   "The length \"20000'\" does not read as a length"},
        BrokenFile{"negative width", kHeader + "Top,-1',3',1\r\n", 2,
                   "Width must be more than 0\""},
        BrokenFile{"zero length", kHeader + "Top,1',\"0\"\"\",1\r\n", 2,
                   "Length must be more than 0\""},
        BrokenFile{"rounds to zero", kHeader + "Top,\"0.01\"\"\",3',1\r\n", 2,
                   "Width must be more than 0\""},
        BrokenFile{"negative quantity", kHeader + "Top,1',3',-1\r\n", 2,
                   "The quantity \"-1\" is not a whole number from 0 to 9999"},
        BrokenFile{"fractional quantity", kHeader + "Top,1',3',2.5\r\n", 2,
                   "The quantity \"2.5\" is not a whole number from 0 to 9999"},
        BrokenFile{"too many", kHeader + "Top,1',3',10000\r\n", 2,
                   "The quantity \"10000\" is not a whole number from 0 to 9999"},
        BrokenFile{"spaced quantity", kHeader + "Top,1',3', 2\r\n", 2,
                   "The quantity \" 2\" is not a whole number from 0 to 9999"},
        BrokenFile{"quote left open", kHeader + kSide + "\"Top,1',3',1\r\n", 3,
                   "A field that opens with a double quote is not closed by one"},
        BrokenFile{"text after quotes", kHeader + "\"Top\" shelf,1',3',1\r\n", 2,
                   "A field in double quotes has more text after its closing quote"},
        BrokenFile{"not UTF-8", kHeader + kSide + "T\xF6p,1',3',1\r\n", 3, "The text is not UTF-8"},
        // Well-formed in shape only: "/" in two and in three bytes, a surrogate, a code
        // beyond U+10FFFF, and a character cut short by the end of the file.
        BrokenFile{"overlong form", kHeader + "T\xC0\xAFp,1',3',1\r\n", 2, "The text is not UTF-8"},
        BrokenFile{"overlong three bytes", kHeader + kSide + "T\xE0\x80\xAFp,1',3',1\r\n", 3,
                   "The text is not UTF-8"},
        BrokenFile{"surrogate", kHeader + "T\xED\xA0\x80p,1',3',1\r\n", 2, "The text is not UTF-8"},
        BrokenFile{"beyond Unicode", kHeader + "T\xF4\x90\x80\x80p,1',3',1\r\n", 2,
                   "The text is not UTF-8"},
        BrokenFile{"cut short", kHeader + kSide + "Top,1',3',1\xE2\x80", 3,
                   "The text is not UTF-8"},
        BrokenFile{"line of a record after a quoted line break",
                   kHeader + "\"Two\nlines\",1',2',1\r\nBad,1',2',x\r\n", 4,
                   "The quantity \"x\" is not a whole number from 0 to 9999"}));

struct SizeCase {
    double inches;
    std::optional<std::string> refusal;
};

void PrintTo(const SizeCase& size, std::ostream* out) {
    *out << size.inches << " in";
}

class PieceSize : public testing::TestWithParam<SizeCase> {};

TEST_P(PieceSize, IsMoreThanZeroAndWritable) {
    // SizeRefusal returns nothing for a size it accepts, and otherwise a message that starts with
    // the name it was given.
    EXPECT_EQ(GetParam().refusal, cutlist::SizeRefusal("Width", GetParam().inches, kSixteenths));
}

// Sizes are judged after rounding to 1/16: 1/64 shows as 0" and is refused, while 9999' 11.9"
// stays under 10000'. NaN is refused as not more than zero, and infinity as too long.
INSTANTIATE_TEST_SUITE_P(Sizes, PieceSize,
                         testing::Values(SizeCase{1.0 / 16, std::nullopt},
                                         SizeCase{11.25, std::nullopt},
                                         SizeCase{12.0 * 9999 + 11.9, std::nullopt},
                                         SizeCase{0.0, "Width must be more than 0\""},
                                         SizeCase{-12.0, "Width must be more than 0\""},
                                         // Shown as 0" at 1/16.
                                         SizeCase{1.0 / 64, "Width must be more than 0\""},
                                         SizeCase{std::nan(""), "Width must be more than 0\""},
                                         SizeCase{12.0 * 10000, "Width must be less than 10000'"},
                                         SizeCase{std::numeric_limits<double>::infinity(),
                                                  "Width must be less than 10000'"}));

} // namespace
