/*
 * Passes the text to the shared length reader with the calculator's choices, the field's separator
 * and how bare numbers count.
 */
#include "lengthedit/written/length_expression.h"

#include "lengthedit/written/length_reading.h"

namespace lengthedit {

Result<double> EvaluateLengthExpression(std::string_view utf8Text, char decimalSeparator,
                                        BareNumbers bare) {
    return reading::ReadLength(utf8Text, {decimalSeparator, bare, reading::kCalculatorChoices});
}

} // namespace lengthedit
