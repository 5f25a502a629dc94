// The text a length field shows for a length and the length it reads back
// from a text: the two halves of the promise that what the field shows is
// what it holds. Which mode shows and reads what is decided here alone: the
// control shows its length through ShowLength and takes in what it shows
// through ReadShownText, and the cells of a table write theirs through
// WrittenText.
#pragma once

#include "lengthedit/core/field_format.h"
#include "lengthedit/core/length.h"
#include "lengthedit/lengthedit_export.h"
#include "lengthedit/written/length_limits.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace lengthedit {

// What a field shows: the edit mask of its mode and the characters under
// it, one for each place of the mask, an empty place a space (so they are
// the field's edit text and its Text alike).
struct ShownField {
    std::string Mask;
    std::string Text;
};

// What a field in `format` shows for `decInch`: the feet-inch template
// (FormatFeetAndInches, or FormatInchesAndFraction without feet), or the
// DecimalText of the inches or of the feet (decInch / 12) laid out in the
// decimal mask of their unit. Nothing for a format that shows no length (a
// mode outside 0 to 2): such a field keeps whatever it shows.
std::optional<ShownField> ShowLength(double decInch, const FieldFormat& format);

// How the control throws a refusal, as it always has: the reader's rules and
// the length's bounds as ELorvanError; a decimal that is no number as
// platform::EConvertError, and one beyond the largest double as
// platform::EOverflow, as ParseDecimal throws them.
enum class RefusedAs { LorvanError, ConvertError, Overflow };

// Why a field refuses a text or a length, in the words the user sees.
struct FieldRefusal {
    std::string Message;
    RefusedAs Thrown = RefusedAs::LorvanError;
    // The text reads as a length, but one beyond what the display shows or
    // outside the bounds: the length is refused, not the text.
    bool OutOfBounds = false;
};

// The length a field takes in, or why it does not.
class FieldReading {
public:
    FieldReading(Length taken) : FAnswer(std::in_place_index<0>, taken) {}
    FieldReading(FieldRefusal refused) : FAnswer(std::in_place_index<1>, std::move(refused)) {}

    explicit operator bool() const { return FAnswer.index() == 0; }
    const Length& operator*() const { return *std::get_if<0>(&FAnswer); }
    const Length* operator->() const { return std::get_if<0>(&FAnswer); }
    // Nothing when there is a length.
    const FieldRefusal* Refused() const { return std::get_if<1>(&FAnswer); }

private:
    std::variant<Length, FieldRefusal> FAnswer;
};

// What `text`, shown by a field in `format` and bounded by `limits`, reads
// as: the length the field then holds (DecFt its DecInch / 12), or the
// refusal of the first rule it breaks, in the order the field checks them:
// - the feet-inch template is read by its reader (ReadFeetInchLength, or
//   ReadInchFractionLength without feet), with its messages, and its length
//   is taken as read;
// - a decimal mode reads its number (ReadDecimal; in the feet mode times 12,
//   refused as an overflow where that passes the largest double) and takes
//   it rounded to 1/RoundTo inch;
// then the length is refused beyond the display or outside `limits`
// (LimitsRefusal, the bound written as `format` writes lengths).
// Nothing for a format that shows no length: the field takes nothing in.
std::optional<FieldReading> ReadShownText(std::string_view text, const FieldFormat& format,
                                          const LengthLimits& limits);

// The length a field in `format` bounded by `limits` holds for `inches`
// written to it: rounded to 1/RoundTo inch, and refused as ReadShownText
// refuses a length beyond the display or outside the bounds.
FieldReading RoundedLength(double inches, const FieldFormat& format, const LengthLimits& limits);

// The length read, or its refusal thrown as its RefusedAs says.
Length LengthOrThrow(const FieldReading& reading);

// The length as a field in `format` writes it outside its display, in a
// form a paste reads back (WriteLength): in a table cell, on the clipboard,
// in the calculator's echo. In the unit the display shows: feet and inches
// wherever it shows a fraction (inches only without feet), decimal feet in
// mode 2, decimal inches otherwise. Nothing where WriteLength gives nothing.
LENGTHEDIT_EXPORT std::optional<std::string> WrittenText(double decInch, const FieldFormat& format);

// The edit mask of ShowLength, with the format's separator in the decimal
// ones. A format that shows no length is taken as one of decimal inches by
// this and the two functions below.
std::string EditMaskOf(const FieldFormat& format);

// The Text of ShowLength for `decInch`.
std::string RefreshedText(double decInch, const FieldFormat& format);

// The length ReadShownText reads from `text` before the display and the
// bounds: nothing when the reader refuses the text.
std::optional<double> ReadBack(std::string_view text, const FieldFormat& format);

// The Text that shows `inches` and reads back as exactly the length the
// field then holds, or nothing when there is none: in the feet-inch mode the
// exact feet, inches and fraction (FeetInchEntryText under RoundTo, and one
// the reader accepts); in the decimal modes the refreshed text of `inches`
// rounded to 1/RoundTo, within the limits of the display.
std::optional<std::string> TextShowingLength(double inches, const FieldFormat& format);

} // namespace lengthedit
