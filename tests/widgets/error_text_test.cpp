/*
 * Checks two text helpers against tables of cases: WithFullStop, which ends a message with a full
 * stop, and ApplicationTitle, which makes a display title from a program file path. Each table
 * feeds a value-parameterized suite, so every row runs and is reported as its own test, named
 * through the PrintTo overloads.
 */
#include "platform/error_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One row: the message passed in and the exact text expected back.
struct FullStopCase {
    const char* message;
    const char* shown;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const FullStopCase& c, std::ostream* out) {
    *out << '"' << c.message << '"';
}

class FullStop : public testing::TestWithParam<FullStopCase> {};

// The rows show the rule: a stop is added only when the last character sorts above '.', as '/',
// ':', '?', digits, letters and a byte above 0x7F do, and never after '.', space, tab, '!', '"',
// ')', ',' or '-'; an empty message stays empty.
TEST_P(FullStop, IsAddedAfterCharactersAboveThePoint) {
    EXPECT_EQ(platform::WithFullStop(GetParam().message), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, FullStop,
    testing::Values(FullStopCase{"Inch cannot be greater than 11",
                                 "Inch cannot be greater than 11."},
                    FullStopCase{"Denomenator must be 2, 4, 8, 16 or 32",
                                 "Denomenator must be 2, 4, 8, 16 or 32."},
                    FullStopCase{"Bad value x", "Bad value x."},
                    FullStopCase{"Ends in a slash /", "Ends in a slash /."},
                    FullStopCase{"Ends in a colon:", "Ends in a colon:."},
                    FullStopCase{"Is it?", "Is it?."},
                    FullStopCase{"Ends in Latin-1 \xE9", "Ends in Latin-1 \xE9."},
                    FullStopCase{"Already ended.", "Already ended."},
                    FullStopCase{"Ends in a space ", "Ends in a space "},
                    FullStopCase{"Ends in a tab\t", "Ends in a tab\t"},
                    FullStopCase{"Stop!", "Stop!"}, FullStopCase{"Quoted \"x\"", "Quoted \"x\""},
                    FullStopCase{"Closed (x)", "Closed (x)"}, FullStopCase{"Listed,", "Listed,"},
                    FullStopCase{"Dashed -", "Dashed -"}, FullStopCase{"", ""}));

// One row: the program file path passed in and the title expected back.
struct TitleCase {
    const char* programFile;
    const char* title;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const TitleCase& c, std::ostream* out) {
    *out << '"' << c.programFile << '"';
}

class Title : public testing::TestWithParam<TitleCase> {};

// The base name after the last '/' or '\\' is cut before its first '.', so "MY.APP.V2" gives "My"
// and ".hidden" gives ""; the first character is kept as it is, which leaves "lengthedit_demo"
// lowercase.
TEST_P(Title, IsTheNameCutAtItsFirstFullStopInLowerCaseAfterTheFirst) {
    EXPECT_EQ(platform::ApplicationTitle(std::string(GetParam().programFile)), GetParam().title);
}

INSTANTIATE_TEST_SUITE_P(
    Names, Title,
    testing::Values(TitleCase{"SAMPLE.EXE", "Sample"},
                    TitleCase{"C:\\Program Files\\Tools\\SAMPLE.EXE", "Sample"},
                    TitleCase{"/usr/local/bin/TestLorvan", "Testlorvan"},
                    TitleCase{"./lengthedit_demo", "lengthedit_demo"},
                    TitleCase{"/opt/MY.APP.V2", "My"}, TitleCase{"\xC9TUDE.EXE", "\xC9tude"},
                    TitleCase{"/opt/NA\xCFVE", "Na\xEFve"}, TitleCase{"/opt/.hidden", ""}));

// For UTF-16 only code points below 0x100 after the first are lowered; the one at 0x130 is kept as
// it is.
TEST(Title, OfAUtf16NameLowersSingleByteLettersAndKeepsTheRest) {
    EXPECT_EQ(platform::ApplicationTitle(std::u16string(u"/bin/\u00C9T\u00C9\u0130.EXE")),
              u"\u00C9t\u00E9\u0130");
}

} // namespace
