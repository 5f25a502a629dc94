// The one reading of a written length, behind both the paste
// (ReadLengthNotation) and the calculator entry (EvaluateLengthExpression):
// the same tokens, the same grammar of a length, and the choices of each as
// options (length_tokens.h).
#pragma once

#include "lengthedit/core/refusal.h"
#include "lengthedit/written/length_tokens.h"

#include <string_view>

namespace lengthedit::reading {

// The length in inches that utf8Text writes, or works out to with
// kWorksOut (unrounded), or why it does not read. Never throws.
Result<double> ReadLength(std::string_view utf8Text, const Options& options);

} // namespace lengthedit::reading
