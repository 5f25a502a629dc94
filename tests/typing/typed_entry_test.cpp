// The reading of a typed entry without a window: what the field shows after
// the keys, and what leaving it takes in or refuses.
#include "lengthedit/field/typed_entry.h"

#include "lengthedit/core/feet_inch_parse.h"
#include "lengthedit/field/field_display.h"
#include "lengthedit/field/paste_reading.h"
#include "platform/mask/mask_language.h"
#include "platform/mask/mask_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <variant>

namespace {

using lengthedit::FieldFormat;
using platform::mask::ParsedMask;

// Expected outcome where leaving takes the text in. inches is compared with EXPECT_DOUBLE_EQ
// against what ReadBack gives for the last display, not for the typed string.
struct Held {
    double inches;
};
// Expected outcome where TypedEntryRefusal returns a message. An empty message makes the test
// check only that some refusal came, as for denominator_missing and not_lowest_terms.
struct Refused {
    std::string message; // empty: any message
};

// One row of the parameterised test: the text typed key by key, the format and separator the field
// is built with, and what leaving must do.
struct TypedCase {
    const char* name;
    const char* typed; // UTF-8
    FieldFormat format;
    char separator;
    // The test branches on get_if<Held>, so any row that is not Held is checked as Refused.
    std::variant<Held, Refused> outcome;
    // Compared only when non-null, and only with the display after the last key.
    const char* shown = nullptr; // the display, where the row pins it
};

// FeetInch, InchesOnly, DecimalInches and DecimalFeet differ only in the first member and, for
// InchesOnly, the fourth. roundTo defaults to 16, and rows such as thirty_seconds pass 32. The '.'
// set here is replaced by each row's separator before the mask is built.
FieldFormat FeetInch(int roundTo = 16) {
    return {0, roundTo, true, true, '.'};
}
// Fourth member false: rows using it show no feet part, as in "66____ 1_/2_" for 66 1/2.
FieldFormat InchesOnly(int roundTo = 16) {
    return {0, roundTo, true, false, '.'};
}
// First member 1: the display has a decimal separator and IN, as in "66     .5      IN".
FieldFormat DecimalInches(int roundTo = 16) {
    return {1, roundTo, true, true, '.'};
}
// First member 2: "5.5" reads back as 66, that is 5.5 × 12 inches.
FieldFormat DecimalFeet(int roundTo = 16) {
    return {2, roundTo, true, true, '.'};
}

// gtest finds this overload by argument-dependent lookup in this namespace and uses it in failure
// output, giving the row name with its typed text.
void PrintTo(const TypedCase& c, std::ostream* out) {
    *out << c.name << " (" << c.typed << ")";
}

// Test names may hold only letters, digits and underscores, so every other byte becomes '_'. The
// cast to unsigned char keeps isalnum defined for bytes above 127.
std::string PrintName(const testing::TestParamInfo<TypedCase>& info) {
    std::string name = info.param.name;
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    }
    return name;
}

class TypedEntryTest : public testing::TestWithParam<TypedCase> {};

// The exact refusal for an inch part over 11. inches_too_many uses it, where "5 13" puts 13 in the
// inch part.
const char* const kInch = "Inch cannot be greater than 11";

// clang-format off
const TypedCase kCases[] = {
    // Marks say what the numbers before them are.
    {"feet_and_inches_marked", "12'6\"", FeetInch(), '.', Held{150}, "12__ - 6_ __/__"},
    {"inches_mark_left_out", "5'6", FeetInch(), '.', Held{66}},
    {"primes", "12\u20326\u2033", FeetInch(), '.', Held{150}},
    {"closing_quotes", "5\u2019 6\u201D", FeetInch(), '.', Held{66}},
    {"modifier_primes", "5\u02B9 6\u02BA", FeetInch(), '.', Held{66}},
    {"inches_alone", "6\"", FeetInch(), '.', Held{6}, "____ - 6_ __/__"},
    {"inches_beyond_a_foot", "66\"", FeetInch(), '.', Held{66}, "   5 -  6  0/ 0"},
    {"three_digit_inches", "120\"", FeetInch(), '.', Held{120}},
    {"vulgar_half", "6\u00BD\"", FeetInch(), '.', Held{6.5}},
    {"vulgar_after_space", "5' 6 \u00BD\"", FeetInch(), '.', Held{66.5}},
    {"mixed_inches_marked", "6 1/2\"", FeetInch(), '.', Held{6.5}, "____ - 6_ 1_/2_"},
    {"quarter_marked", "7 1/4\"", FeetInch(), '.', Held{7.25}},
    {"two_apostrophes", "6''", FeetInch(), '.', Held{6}},
    {"feet_two_apostrophes", "5'6''", FeetInch(), '.', Held{66}},
    // A dash moves on out of every part.
    {"dashes_everywhere", "12-6-1/2", FeetInch(), '.', Held{150.5}, "12__ - 6_ 1_/2_"},
    {"dashes_small", "5-6-1/2", FeetInch(), '.', Held{66.5}},
    {"dash_in_marked_inches", "5' 6-1/2\"", FeetInch(), '.', Held{66.5}},
    {"one_foot_one_and_a_half", "1' 1-1/2\"", FeetInch(), '.', Held{13.5}},
    {"six_and_a_half", "6-1/2", FeetInch(), '.', Held{6.5}},
    {"foot_dash_inches", "5'-6\"", FeetInch(), '.', Held{66}},
    // Decimals and words.
    {"decimal_inches", "66.5\"", FeetInch(), '.', Held{66.5}, "   5 -  6  1/ 2"},
    {"decimal_feet", "5.5'", FeetInch(), '.', Held{66}},
    {"decimal_inches_after_feet", "5' 6.5\"", FeetInch(), '.', Held{66.5}},
    {"words", "5 ft 6 in", FeetInch(), '.', Held{66}},
    {"long_words", "5 feet 6 inches", FeetInch(), '.', Held{66}},
    {"abbreviations", "5ft.6in.", FeetInch(), '.', Held{66}},
    {"comma_after_feet", "5 feet, 6 inches", FeetInch(), '.', Held{66}},
    {"capital_words", "5 FT 6 IN", FeetInch(), '.', Held{66}},
    {"full_stop_at_the_end", "5'6\".", FeetInch(), '.', Held{66}},
    {"metric", "1676.4 mm", FeetInch(), '.', Held{66}},
    {"vulgar_in_inches", "5' 6\u00BD\"", FeetInch(), '.', Held{66.5}},
    {"decimal_waiting_for_its_mark", "66.5", FeetInch(), '.',
     Refused{lengthedit::kTypedDecimalWithoutMarkMessage}, "66__ - __ __/__"},
    {"unit_word_half_typed", "5 f", FeetInch(), '.', Refused{lengthedit::kTypedEntryNotALengthMessage}},
    // Signs.
    {"negative_inches", "-6 1/2\"", FeetInch(), '.', Held{-6.5}},
    {"negative_feet_and_inches", "-1' 2 1/4\"", FeetInch(), '.', Held{-14.25}},
    {"minus_sign", "\u22121' 2\"", FeetInch(), '.', Held{-14}},
    {"negative_template", "-5 6 1/2", FeetInch(), '.', Held{-66.5}},
    // The template's own typed forms, read as the template reads them.
    {"template_three_parts", "5 6 1/2", FeetInch(), '.', Held{66.5}, "5___ - 6_ 1_/2_"},
    {"template_after_a_full_part", "0 11 1/4", FeetInch(), '.', Held{11.25}, "0___ - 11 1_/4_"},
    {"spaces_in_a_row", "5  6  1/2", FeetInch(), '.', Held{66.5}},
    {"feet_alone", "12", FeetInch(), '.', Held{144}},
    {"feet_fill_up", "12345", FeetInch(), '.', Held{1234 * 12 + 5}, "1234 - 5_ __/__"},
    {"four_parts_no_slash", "5 6 1 2", FeetInch(), '.', Held{66.5}},
    {"fraction_alone", "1/2", FeetInch(), '.', Held{0.5}},
    {"thirty_seconds", "5 6 17/32", FeetInch(32), '.', Held{66 + 17.0 / 32}, "5___ - 6_ 17/32"},
    {"largest", "9999 11 31/32", FeetInch(32), '.', Held{9999 * 12 + 11 + 31.0 / 32}},
    {"smallest", "-999 11 31/32", FeetInch(32), '.', Held{-(999 * 12 + 11 + 31.0 / 32)}},
    {"thirds_at_3", "1 2/3", FeetInch(3), '.', Held{1 + 2.0 / 3}},
    {"inches_beyond_a_part", "12345\"", FeetInch(), '.', Held{12345}},
    {"decimal_beyond_a_part", "12345.5\"", FeetInch(), '.', Held{12345.5}},
    {"half_inch_mark_waiting", "5'6'", FeetInch(), '.', Refused{lengthedit::kTypedEntryNotALengthMessage}},
    {"inches_too_many", "5 13", FeetInch(), '.', Refused{kInch}},
    {"denominator_missing", "5 6 1/", FeetInch(), '.', Refused{}},
    {"not_lowest_terms", "6 2/4", FeetInch(), '.', Refused{}},
    // Without feet.
    {"inches_and_fraction", "66 1/2", InchesOnly(), '.', Held{66.5}, "66____ 1_/2_"},
    {"inches_dash_fraction", "66-1/2", InchesOnly(), '.', Held{66.5}},
    {"feet_without_feet", "5'6\"", InchesOnly(), '.', Held{66}},
    {"negative_without_feet", "-66 1/2", InchesOnly(), '.', Held{-66.5}},
    // Decimal modes.
    {"decimal_inches_mode", "66.5", DecimalInches(), '.', Held{66.5}, "66     .5      IN"},
    {"decimal_feet_mode", "5.5", DecimalFeet(), '.', Held{66}},
    {"marked_in_decimal_inches", "5'", DecimalInches(), '.', Held{60}},
    {"fraction_in_decimal_inches", "66 1/2", DecimalInches(), '.', Held{66.5}},
    {"sign_alone", "-", DecimalInches(), '.', Held{0}},
    {"rounded_to_the_grid", "0.01", DecimalInches(), '.', Held{0}},
    {"point_under_a_comma", "66.5", DecimalInches(), ',', Held{66.5}, "66     ,5      IN"},
    {"comma_under_a_comma", "66,5", DecimalInches(), ',', Held{66.5}},
    {"three_decimals_under_a_comma", "1.000", DecimalInches(), ',', Held{1}},
    {"comma_template_decimal", "66,5\"", FeetInch(), ',', Held{66.5}},
    // Beyond what the field shows.
    {"beyond_the_display", "1234567\"", FeetInch(), '.', Refused{}},
    {"finer_than_the_template", "1/64\"", FeetInch(), '.', Refused{}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Typed, TypedEntryTest, testing::ValuesIn(kCases), PrintName);

// Each row's text goes through TypedEntryDisplay one prefix at a time, and every prefix must be
// taken. Then the final display is read back and the refusal of the whole text is checked. Where
// PastedShownText reads the same text, its result must read back to the same length.
TEST_P(TypedEntryTest, LeavingTakesInTheLengthTheTextMeans) {
    const TypedCase& c = GetParam();
    // The row's separator is the field's.
    FieldFormat format = c.format;
    format.DecimalSeparator = c.separator;
    // The mask is built after the separator is set, so it carries the row's separator.
    // point_under_a_comma types "66.5" and expects "66     ,5      IN".
    const ParsedMask mask = ParsedMask::Parse(lengthedit::EditMaskOf(format));
    // Key by key: every key of these texts is taken.
    std::optional<lengthedit::TypedDisplay> display;
    const std::string typed = c.typed;
    // Prefix lengths run from 1 to the full size, so the empty text is never passed. After the
    // loop, display holds the full text's display.
    for (std::size_t end = 1; end <= typed.size(); ++end) {
        // Only whole characters: a UTF-8 sequence goes in as one key.
        if (end < typed.size() && (static_cast<unsigned char>(typed[end]) & 0xC0) == 0x80)
            continue;
        display = lengthedit::TypedEntryDisplay(typed.substr(0, end), mask, format);
        ASSERT_TRUE(display) << "refused at " << typed.substr(0, end);
        // Shown spans the whole mask, blanks included, after every key. The cursor may rest at the
        // end but never past it.
        ASSERT_EQ(display->Shown.size(), mask.Length());
        ASSERT_LE(display->Cursor, mask.Length());
    }
    if (c.shown != nullptr) {
        EXPECT_EQ(display->Shown, c.shown);
    }
    // The refusal is asked of the whole text, apart from the display. A Held row must get none,
    // and a Refused row must get one.
    const std::optional<std::string> refusal = lengthedit::TypedEntryRefusal(typed, mask, format);
    // The read comes from what the field shows, read through the mask. Row
    // decimal_waiting_for_its_mark shows "66__ - __ __/__" yet is refused.
    const std::optional<double> read =
        lengthedit::ReadBack(platform::mask::ReadText(mask, display->Shown), format);
    if (const Held* held = std::get_if<Held>(&c.outcome)) {
        // The streamed *refusal is evaluated only when the assertion fails, that is only when a
        // refusal is present.
        ASSERT_FALSE(refusal) << *refusal;
        ASSERT_TRUE(read);
        EXPECT_DOUBLE_EQ(*read, held->inches);
    } else {
        ASSERT_TRUE(refusal);
        const std::string& message = std::get<Refused>(c.outcome).message;
        // An empty expected message accepts any refusal text.
        if (!message.empty()) {
            EXPECT_EQ(*refusal, message);
        }
    }
    // Where a paste reads the text, typing it ends at the paste's length.
    if (const std::optional<std::string> pasted =
            lengthedit::PastedShownText(typed, mask, format)) {
        ASSERT_FALSE(refusal);
        EXPECT_EQ(lengthedit::ReadBack(platform::mask::ReadText(mask, *pasted), format), read);
    }
}

// A row whose full text is refused key by key. For texts of more than one character, everything
// before the last character must still be taken.
struct RefusedKey {
    const char* name;
    const char* typed; // the last character is refused
    FieldFormat format;
};

void PrintTo(const RefusedKey& c, std::ostream* out) {
    *out << c.name << " (" << c.typed << ")";
}

class RefusedKeyTest : public testing::TestWithParam<RefusedKey> {};

// clang-format off
const RefusedKey kRefusedKeys[] = {
    {"mark_first", "'", FeetInch()},
    {"inch_mark_first", "\"", FeetInch()},
    {"second_foot_mark", "5'6\u2032", FeetInch()},
    {"half_inch_mark_then_a_digit", "5'6'1", FeetInch()},
    {"digits_after_inches", "6\"1", FeetInch()},
    {"foot_mark_after_two_numbers", "5 6'", FeetInch()},
    {"inch_mark_on_a_half_fraction", "6 1/\"", FeetInch()},
    {"slash_first", "/", FeetInch()},
    {"slash_after_space", "5 /", FeetInch()},
    {"two_slashes", "1/2/", FeetInch()},
    {"space_first", " ", FeetInch()},
    {"letter_no_unit", "5 x", FeetInch()},
    {"third_denominator_digit", "1/321", FeetInch()},
    {"comma_under_a_point", "66,", DecimalInches()},
    {"eighth_whole_digit", "12345678", DecimalInches()},
    {"seventh_decimal", "1.1234567", DecimalInches()},
    {"two_points", "1.2.", DecimalInches()},
    {"a_fifth_part", "5 6 1 2 3", FeetInch()},
    {"equals", "5=", FeetInch()},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Typed, RefusedKeyTest, testing::ValuesIn(kRefusedKeys),
                         [](const testing::TestParamInfo<RefusedKey>& info) {
                             // The row name is used unchanged, so each name here must already be a
                             // valid test name; all hold only letters and underscores.
                             return std::string(info.param.name);
                         });

TEST_P(RefusedKeyTest, AKeyThatMeansNothingThereIsRefused) {
    const RefusedKey& c = GetParam();
    const ParsedMask mask = ParsedMask::Parse(lengthedit::EditMaskOf(c.format));
    const std::string typed = c.typed;
    EXPECT_FALSE(lengthedit::TypedEntryDisplay(typed, mask, c.format));
    // last starts at the final byte and steps back over continuation bytes to the first byte of
    // the last character. For "5'6′" it stops where ′ begins, so substr drops that whole
    // character.
    std::size_t last = typed.size() - 1;
    while (last > 0 && (static_cast<unsigned char>(typed[last]) & 0xC0) == 0x80)
        --last;
    // A one-character text such as "'" leaves last at 0, and the empty prefix is not tried.
    if (last > 0) {
        EXPECT_TRUE(lengthedit::TypedEntryDisplay(typed.substr(0, last), mask, c.format))
            << "the keys before the last are taken";
    }
}

// Cursor positions count from 0 in the template above the rows. "5 " jumps to 7, past " - " to the
// inch part, and "5 6 " to 10, the numerator. "0 11" also lands on 10, because a filled two-digit
// inch part moves on. "1234" fills the feet and lands on 7.
TEST(TypedEntryCursorTest, TheCursorWaitsWhereTheNextKeyGoes) {
    const FieldFormat format = FeetInch();
    const ParsedMask mask = ParsedMask::Parse(lengthedit::EditMaskOf(format));
    struct Row {
        const char* typed;
        std::size_t cursor;
    };
    //                        "5___ - 6_ 1_/2_"
    for (const Row row : {Row{"5", 1}, Row{"5 ", 7}, Row{"5 6", 8}, Row{"5 6 ", 10},
                          Row{"5 6 1/", 13}, Row{"0 11", 10}, Row{"5'", 7}, Row{"1234", 7}}) {
        const std::optional<lengthedit::TypedDisplay> display =
            lengthedit::TypedEntryDisplay(row.typed, mask, format);
        ASSERT_TRUE(display) << row.typed;
        EXPECT_EQ(display->Cursor, row.cursor) << row.typed;
    }
}

} // namespace
