/*
 * Maps a FieldFormat to one of four displays, then shows a length as a mask and text, reads a
 * shown text back into a length, and writes a length for use outside the field. DisplayOf is the
 * single test that picks the display. The public functions either give nothing for a format
 * without one or, through ShownAs, treat it as decimal inches. Reading runs in two stages:
 * ReadUnbounded applies the template reader, or the decimal parser with rounding, and Bounded then
 * applies LimitsRefusal. TextShowingLength joins both directions, keeping a text only when reading
 * it back gives the length it was made from.
 */
#include "lengthedit/field/field_display.h"

#include "lengthedit/core/decimal_parse.h"
#include "lengthedit/core/decimal_text.h"
#include "lengthedit/core/display_limits.h"
#include "lengthedit/core/display_modes.h"
#include "lengthedit/core/feet_inch_format.h"
#include "lengthedit/core/feet_inch_parse.h"
#include "lengthedit/core/lorvan_error.h"
#include "lengthedit/core/rounding.h"
#include "lengthedit/field/feet_inch_entry.h"
#include "lengthedit/field/field_masks.h"
#include "lengthedit/written/written_length.h"
#include "platform/exceptions.h"
#include "platform/mask/mask_language.h"
#include "platform/mask/mask_text.h"

#include <cmath>

namespace lengthedit {
namespace {

// The displays of the modes: the one place that tells them apart.
enum class Display { FeetInches, InchesAndFraction, DecimalInches, DecimalFeet };

// The tests run in order, so where more than one of them holds for a format, the first one wins.
std::optional<Display> DisplayOf(const FieldFormat& format) {
    if (ShowsFeetAndInches(format))
        return Display::FeetInches;
    if (ShowsInchesAndFraction(format))
        return Display::InchesAndFraction;
    if (ShowsDecimalInches(format))
        return Display::DecimalInches;
    if (ShowsDecimalFeet(format))
        return Display::DecimalFeet;
    return std::nullopt;
}

// The helpers that are only for a format that shows a length have always
// taken any other as one of decimal inches.
Display ShownAs(const FieldFormat& format) {
    return DisplayOf(format).value_or(Display::DecimalInches);
}

bool ShowsTemplate(Display display) {
    return display == Display::FeetInches || display == Display::InchesAndFraction;
}

// The decimal-inch case leaves the switch and shares the final return, so every path of the switch
// yields a mask.
std::string MaskOf(Display display, char separator) {
    switch (display) {
    case Display::FeetInches:
        return kFeetInchMask;
    case Display::InchesAndFraction:
        return kInchFractionMask;
    case Display::DecimalFeet:
        return DecimalMask("FT", separator);
    case Display::DecimalInches:
        break;
    }
    return DecimalMask("IN", separator);
}

// The mask is chosen before the text because the decimal displays parse it to lay their number
// into its places; the template displays format their text directly.
ShownField Shown(double decInch, Display display, const FieldFormat& format) {
    const char separator = format.DecimalSeparator;
    ShownField shown{MaskOf(display, separator), std::string()};
    if (display == Display::FeetInches) {
        shown.Text = FormatFeetAndInches(decInch, format.RoundTo, true, separator);
    } else if (display == Display::InchesAndFraction) {
        shown.Text = FormatInchesAndFraction(decInch, format.RoundTo, separator);
    } else {
        // For example, 18 inches shown in decimal feet gives 1.5.
        const double value = display == Display::DecimalFeet ? decInch / 12.0 : decInch;
        // The mask's blank is a space: the characters placed are the Text too.
        const auto mask = platform::mask::ParsedMask::Parse(shown.Mask);
        shown.Text = platform::mask::PlaceText(mask, DecimalText(value, separator));
    }
    return shown;
}

Length LengthOf(double inches) {
    return {inches, inches / 12.0};
}

// The length `text` reads as before the display and the bounds: the
// template's reading as it is, or the decimal rounded to 1/RoundTo inch.
FieldReading ReadUnbounded(std::string_view text, Display display, const FieldFormat& format) {
    // The template readers apply RoundTo themselves and return their own refusal messages, so the
    // length they read is taken as it is.
    if (ShowsTemplate(display)) {
        const Result<Length> length = display == Display::FeetInches
                                          ? ReadFeetInchLength(text, format.RoundTo)
                                          : ReadInchFractionLength(text, format.RoundTo);
        if (!length)
            return FieldRefusal{length.RefusalMessage()};
        return *length;
    }
    DecimalReading reading = ReadDecimal(text, format.DecimalSeparator);
    // A parse refusal is checked before RoundTo, so a text that is no number reports a convert
    // error or an overflow even when RoundTo is 0.
    if (!reading.Value)
        return FieldRefusal{std::move(reading.Refusal),
                            reading.Overflow ? RefusedAs::Overflow : RefusedAs::ConvertError};
    // No steps of 1/0 inch to round to.
    if (format.RoundTo == 0)
        return FieldRefusal{kRoundToBelowOneMessage};
    // For example, 1.5 read in decimal feet becomes 18 inches; a value near the largest double
    // times 12 becomes infinity, which the next check refuses.
    const double inches = display == Display::DecimalFeet ? *reading.Value * 12.0 : *reading.Value;
    // The feet of a number near the largest double have no inches.
    if (!std::isfinite(inches))
        return FieldRefusal{platform::EOverflow().Message(), RefusedAs::Overflow};
    // DecFt is derived by LengthOf from the rounded inches, so the two parts of the length always
    // agree.
    return LengthOf(RoundToSteps(inches, format.RoundTo));
}

// The length itself, or why the display or the bounds refuse it.
FieldReading Bounded(const Length& length, const FieldFormat& format, const LengthLimits& limits) {
    // A bound refusal is flagged OutOfBounds, so callers can tell that the text read well but the
    // length it gives is not allowed.
    if (std::optional<std::string> refusal = LimitsRefusal(length.DecInch, limits, format))
        return FieldRefusal{std::move(*refusal), RefusedAs::LorvanError, true};
    return length;
}

} // namespace

std::optional<ShownField> ShowLength(double decInch, const FieldFormat& format) {
    const std::optional<Display> display = DisplayOf(format);
    if (!display)
        return std::nullopt;
    return Shown(decInch, *display, format);
}

std::optional<FieldReading> ReadShownText(std::string_view text, const FieldFormat& format,
                                          const LengthLimits& limits) {
    const std::optional<Display> display = DisplayOf(format);
    if (!display)
        return std::nullopt;
    // The bounds are checked only once the text reads; a refused text keeps its own refusal, with
    // OutOfBounds false.
    FieldReading read = ReadUnbounded(text, *display, format);
    if (!read)
        return read;
    return Bounded(*read, format, limits);
}

// No text is read here: the inches are rounded and go through the same Bounded check that
// ReadShownText uses.
FieldReading RoundedLength(double inches, const FieldFormat& format, const LengthLimits& limits) {
    return Bounded(LengthOf(RoundToSteps(inches, format.RoundTo)), format, limits);
}

Length LengthOrThrow(const FieldReading& reading) {
    if (reading)
        return *reading;
    const FieldRefusal& refused = *reading.Refused();
    switch (refused.Thrown) {
    case RefusedAs::ConvertError:
        throw platform::EConvertError(refused.Message);
    // The overflow is rethrown with EOverflow's own message, not the stored one; a convert error
    // keeps the reader's message.
    case RefusedAs::Overflow:
        throw platform::EOverflow();
    case RefusedAs::LorvanError:
        break;
    }
    throw ELorvanError(refused.Message);
}

// Both template displays write in the feet-inch mode, and ShowFeet decides whether feet appear; a
// format with no display writes decimal inches.
std::optional<std::string> WrittenText(double decInch, const FieldFormat& format) {
    const Display display = ShownAs(format);
    const std::int32_t mode = display == Display::DecimalFeet ? kDecimalFeetMode
                              : ShowsTemplate(display)        ? kFeetInchMode
                                                              : kDecimalInchMode;
    return WriteLength(decInch, mode, format.RoundTo, format.DecimalSeparator, format.ShowFeet);
}

std::string EditMaskOf(const FieldFormat& format) {
    return MaskOf(ShownAs(format), format.DecimalSeparator);
}

std::string RefreshedText(double decInch, const FieldFormat& format) {
    return Shown(decInch, ShownAs(format), format).Text;
}

std::optional<double> ReadBack(std::string_view text, const FieldFormat& format) {
    // Only the reading before bounds is used, so a text that shows a length outside the limits
    // still reads back.
    const FieldReading read = ReadUnbounded(text, ShownAs(format), format);
    return read ? std::optional<double>(read->DecInch) : std::nullopt;
}

std::optional<std::string> TextShowingLength(double inches, const FieldFormat& format) {
    const std::optional<Display> display = DisplayOf(format);
    // A RoundTo below 1 gives nothing here, before any reader could refuse it.
    if (!display || format.RoundTo < 1)
        return std::nullopt;
    if (ShowsTemplate(*display)) {
        // The entry text is the length itself (a third may differ from
        // `inches` by the ulps of the arithmetic that made it); it must
        // still be one the reader takes under RoundTo.
        Result<std::string> text = WriteFeetInchEntryOf(inches, format.RoundTo, format.ShowFeet);
        if (!text || !ReadBack(*text, format))
            return std::nullopt;
        return *text;
    }
    // The decimal text is kept only when it reads back as exactly the rounded length; a display
    // that cannot show it closely enough yields nothing.
    const double held = RoundToSteps(inches, format.RoundTo);
    if (DisplayRefusal(held, format.RoundTo))
        return std::nullopt;
    std::string text = Shown(held, *display, format).Text;
    const std::optional<double> read = ReadBack(text, format);
    if (!read || *read != held)
        return std::nullopt;
    return text;
}

} // namespace lengthedit
