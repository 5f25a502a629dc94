// A length typed key by key, as people write it: what the field shows after
// each key, and whether leaving the field takes it in. An entry is the text
// typed since it began (after Ctrl+A, a focus that selects everything, or in
// a field that holds nothing yet); each key re-reads the whole of it.
//
// Numbers fill the template's parts from the left (feet, inches, numerator,
// denominator; a part that fills up moves on by itself), and what is typed
// after a number says what it was:
// - a foot mark (', \u2019, \u2032, "ft", "foot", "feet") makes it the feet;
// - an inch mark (", \u201D, \u2033, two apostrophes, "in", "inch",
//   "inches") makes it the inches, wherever it stood;
// - "/" (or the fraction slash) makes it a numerator, and a whole number
//   just before it the inches of that fraction ("6-1/2", "5 6 1/2");
// - a space or "-" ends it; more of them in a row change nothing;
// - "." (or the format's separator) starts its decimals, which a template
//   shows only once a mark says their unit ("66.5"", "5.5'").
// A "-" before everything is the sign. A key that can mean nothing where it
// is typed is refused and changes nothing.
#pragma once

#include "lengthedit/core/field_format.h"
#include "platform/mask/mask_language.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace lengthedit {

// What the field shows for an entry, with the cursor where the next key
// goes, and why leaving would refuse it (nothing when what it shows reads as
// the length the entry means).
struct TypedDisplay {
    std::string Shown;
    std::size_t Cursor = 0;
    std::optional<std::string> Refusal;
};

// The display for utf8Entry in a field of format whose mask is mask (the
// mode's own); nothing when the entry's last character is refused. Where the
// entry reads as a written length, the field shows that length as a paste of
// the same text would (the characters as typed, when they already read as
// it); otherwise the numbers typed so far, each in its part.
std::optional<TypedDisplay> TypedEntryDisplay(std::string_view utf8Entry,
                                              const platform::mask::ParsedMask& mask,
                                              const FieldFormat& format);

// The Refusal of TypedEntryDisplay alone; an entry whose last key is refused
// means no length.
std::optional<std::string> TypedEntryRefusal(std::string_view utf8Entry,
                                             const platform::mask::ParsedMask& mask,
                                             const FieldFormat& format);

// The message of a decimal typed into a template without a mark to say
// whether it counts feet or inches.
extern const char* const kTypedDecimalWithoutMarkMessage;
// The message of an entry that is no length the field reads.
extern const char* const kTypedEntryNotALengthMessage;

} // namespace lengthedit
