// The pieces of a calculator entry: numbers, units, operators and
// parentheses, read straight from the UTF-8 text without a copy of it.
#pragma once

#include "lengthedit/written/length_expression.h"
#include "lengthedit/written/length_marks.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lengthedit::expression {

enum class Kind : unsigned char {
    Whole,    // 6
    Decimal,  // 6.5, .5, 6.
    Fraction, // 1/2, written without blanks around the bar
    Vulgar,   // a vulgar fraction
    Foot,     // ' ft foot feet
    Inch,     // " '' in inch inches
    Metric,   // mm cm m
    Plus,
    Minus,
    Times,  // * x ×
    Divide, // / ÷, and a bar that is no fraction's
    Open,
    Close,
    Comma,    // between feet and inches
    FullStop, // after the whole entry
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

// Every byte makes at most one token, and End closes the list.
struct TokenList {
    Token Items[kLongestExpression + 1];
    std::size_t Count = 0;
};

// Fills Tokens from Utf8Text (at most kLongestExpression bytes), End last;
// the refusal when a piece is no part of a calculation ("unknown unit
// "yd"", a "," that may group thousands, ...).
std::optional<std::string> Tokenize(std::string_view Utf8Text, char DecimalSeparator,
                                    TokenList& Tokens);

} // namespace lengthedit::expression
