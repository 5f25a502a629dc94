// The pieces of a written length, as the paste and the calculator both read
// it: numbers, units, signs, operators and parentheses, read straight from
// the UTF-8 text without a copy of it. One scanner behind every reader of a
// written length; what each reader takes beyond a plain length is a choice
// among its options, as a number parser takes its format.
#pragma once

#include "lengthedit/written/length_expression.h"
#include "lengthedit/written/length_marks.h"
#include "lengthedit/written/length_notation.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lengthedit::reading {

// What a reading takes beyond one plain length, flag by flag.
enum Choice : unsigned {
    // + - * / and parentheses are worked out, and signs may stand in a row
    // before any part; otherwise the text is one length, one sign before it.
    kWorksOut = 1U << 0,
    // A dash or a fraction bar joins what stands on either side of it
    // whatever the blanks beside it: "5' - 6\"" is 5' 6", "6 3 / 32" is
    // 6 3/32. Otherwise a blank beside a dash makes it subtract, and beside
    // a bar divide.
    kBlanksJoin = 1U << 1,
    // One "=" may end the text, blanks after it, as a sum is written out.
    kEqualsEnds = 1U << 2,
    // A text longer than kLongestExpression bytes is refused unread.
    kBounded = 1U << 3,
    // A whole number must fit 64 bits: there is no working it down again.
    kWholesFit = 1U << 4,
};

// A paste: one length, in any of its notations, nothing worked out.
inline constexpr unsigned kPasteChoices = kBlanksJoin | kWholesFit;
// The calculator entry: lengths and numbers worked out.
inline constexpr unsigned kCalculatorChoices = kWorksOut | kEqualsEnds | kBounded;

struct Options {
    // Decimals take "." or this Latin-1 byte, whose UTF-8 form counts too.
    char DecimalSeparator = '.';
    // The unit of a number without a mark where a length is needed.
    BareNumbers Bare = BareNumbers::Refused;
    unsigned Choices = kCalculatorChoices;

    bool Has(Choice choice) const { return (Choices & choice) != 0; }
};

enum class Kind : unsigned char {
    Whole,    // 6
    Decimal,  // 6.5, .5, 6.
    Fraction, // 1/2, written without blanks around the bar (unless they join)
    Vulgar,   // a vulgar fraction
    Foot,     // ' ft foot feet
    Inch,     // " '' in inch inches
    Metric,   // mm cm m
    Plus,
    Minus,  // - and the minus sign and en dash: a sign, or a dash that joins
    Times,  // * x ×
    Divide, // / ÷, and a bar that is no fraction's
    Open,
    Close,
    Comma,    // between feet and inches
    FullStop, // after the whole text
    End
};

// Plain members only, so that a list of them costs nothing to set up.
struct Token {
    Kind Type;
    bool BlankBefore;
    bool Proper; // a fraction below 1
    MetricUnit Unit;
    // The number of Whole, Decimal, Fraction and Vulgar, as WrittenNumber has it.
    bool Exact;
    double Value;
    std::uint64_t Numerator;
    std::uint64_t Denominator;

    WrittenNumber Written() const { return {Value, Numerator, Denominator, Exact}; }
};

// Every byte makes at most one token, so that a text of kLongestExpression
// bytes fits; End closes the list. A longer text (without kBounded) that
// makes more tokens than that is refused, as no one length has so many.
struct TokenList {
    Token Items[kLongestExpression + 1];
    std::size_t Count = 0;
};

// Fills tokens from utf8Text, End last, less one line break at its end as a
// copied cell carries it; the refusal when a piece is no part of a written
// length or a calculation ("unknown unit "yd"", a "," that may group
// thousands, a tab or a line break inside the text, ...).
std::optional<std::string> Tokenize(std::string_view utf8Text, const Options& options,
                                    TokenList& tokens);

} // namespace lengthedit::reading
