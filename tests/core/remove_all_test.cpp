/*
 * Tests RemoveAll with a table, and with random texts checked against a reference that deletes the
 * leftmost occurrence and searches again from the start. A deletion can join the pieces around it
 * into a new occurrence, so "FFTT" less "FT" becomes "FT" and then "".
 */
#include "lengthedit/core/remove_all.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

struct RemoveAllCase {
    const char* text;
    const char* pattern;
    const char* expected;
};

void PrintTo(const RemoveAllCase& c, std::ostream* os) {
    *os << "'" << c.text << "' less '" << c.pattern << "'";
}

class RemoveAllTest : public testing::TestWithParam<RemoveAllCase> {};

TEST_P(RemoveAllTest, DeletesEveryOccurrenceIncludingJoinedOnes) {
    const RemoveAllCase& c = GetParam();
    EXPECT_EQ(lengthedit::RemoveAll(c.text, c.pattern), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RemoveAllTest,
    testing::Values(RemoveAllCase{"12 FT", "FT", "12 "}, RemoveAllCase{"FFTT", "FT", ""},
                    RemoveAllCase{"FFFTTT", "FT", ""}, RemoveAllCase{"a b  c", " ", "abc"},
                    RemoveAllCase{"INININ", "IN", ""}, RemoveAllCase{"abc", "x", "abc"},
                    RemoveAllCase{"", "FT", ""}, RemoveAllCase{"ft FT", "FT", "ft "},
                    RemoveAllCase{"aaa", "aa", "a"}, RemoveAllCase{"abc", "", "abc"}));

// The in-place scan must agree with the literal algorithm: find the leftmost
// occurrence, delete it, search again from the start.
std::string RemoveAllBySearching(std::string text, const std::string& pattern) {
    // The pattern must not be empty: find always locates an empty pattern at 0, so the loop would
    // never end. The random test draws only from nonempty patterns.
    for (std::size_t at = text.find(pattern); at != std::string::npos; at = text.find(pattern))
        text.erase(at, pattern.size());
    return text;
}

TEST(RemoveAllReference, AgreesWithRepeatedLeftmostSearch) {
    std::mt19937 random(7);
    // Two a's to one b makes runs of a common, so patterns such as "aab" often form again after a
    // deletion.
    const std::string alphabet = "aab";
    const std::string patterns[] = {"a", "ab", "aab", "aba", "abab", "ba", "bab"};
    for (int round = 0; round < 20000; ++round) {
        // Lengths run from 0 to 11, so the empty text is drawn too.
        std::string text(random() % 12, ' ');
        for (char& c : text)
            c = alphabet[random() % alphabet.size()];
        const std::string& pattern = patterns[random() % std::size(patterns)];
        ASSERT_EQ(lengthedit::RemoveAll(text, pattern), RemoveAllBySearching(text, pattern))
            << "text '" << text << "' pattern '" << pattern << "'";
    }
}

} // namespace
