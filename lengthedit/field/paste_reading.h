// What a paste into a length field shows: the length a pasted text writes,
// the field's own display text, or nothing at all.
#pragma once

#include "lengthedit/core/field_format.h"
#include "platform/mask/mask_language.h"

#include <optional>
#include <string>
#include <string_view>

namespace lengthedit {

// The length utf8Text writes, as a paste into a field of this format reads
// it: ReadLengthNotation with the format's separator, a number without a mark
// counting in the unit of a decimal mode. Nothing when it writes none.
std::optional<double> PastedLength(std::string_view utf8Text, const FieldFormat& format);

// The characters the field shows after pasting utf8Text, as one edit, or
// nothing when the paste is refused (and the field must stay as it was):
// 1. a written length (PastedLength) shows as TextShowingLength gives it;
// 2. a text laid out as the field's own display for mask (as many characters,
//    every literal in its place) shows the length it reads as, or, when the
//    field would refuse it, those very characters, each in its position
//    (empty ones as the mask's blank) so that it is reported on leaving;
// 3. anything else, and a length the field cannot show, is refused.
// Only for a format that shows a length.
std::optional<std::string> PastedShownText(std::string_view utf8Text,
                                           const platform::mask::ParsedMask& mask,
                                           const FieldFormat& format);

} // namespace lengthedit
