// The calculator entry of a length field: a free-form text with lengths,
// numbers, + - * / and parentheses that must come out a length.
#pragma once

#include "lengthedit/lengthedit_export.h"

#include "lengthedit/core/refusal.h"
#include "lengthedit/written/length_notation.h"

#include <cstddef>
#include <string_view>

namespace lengthedit {

/// A longer text, or one with parentheses nested deeper, is refused before
/// anything is worked out.
///@{
inline constexpr std::size_t kLongestExpression = 256;
inline constexpr int kDeepestNesting = 32;
///@}
/// A result beyond this many inches is refused as too large: no length
/// anyone measures, and doubles have no fractions of an inch left there.
inline constexpr double kLargestWorkedOutInches = 1e15;

/// The length in inches that utf8Text works out to, unrounded, or why it does
/// not read ("unknown unit", "missing )", "an area is not a length", ...).
/// Lengths are written as a paste writes them, or in mm, cm or m; a number
/// without a unit counts in bare (the field's own unit: inches, or feet in the
/// decimal feet mode) where a length is needed; with BareNumbers::Refused it
/// is refused ("a number needs a unit"). decimalSeparator is the field's,
/// from its format; "." is always read as well. One "=" may end the text, blanks
/// after it, as the user writes a sum out. The grammar, how texts that could
/// be read two ways are read, and the refusals are listed in the README
/// ("The calculator entry"). Never throws.
LENGTHEDIT_EXPORT Result<double> EvaluateLengthExpression(std::string_view utf8Text,
                                                          char decimalSeparator, BareNumbers bare);

} // namespace lengthedit
