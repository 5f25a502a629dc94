#include "lengthedit/written/length_expression.h"

#include "lengthedit/written/length_reading.h"

namespace lengthedit {

Result<double> EvaluateLengthExpression(std::string_view Utf8Text, char DecimalSeparator,
                                        BareNumbers Bare) {
    return reading::ReadLength(Utf8Text, {DecimalSeparator, Bare, reading::kCalculatorChoices});
}

} // namespace lengthedit
