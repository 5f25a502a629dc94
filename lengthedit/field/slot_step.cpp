#include "lengthedit/field/slot_step.h"

#include "lengthedit/core/display_limits.h"
#include "lengthedit/core/feet_inch_parse.h"
#include "lengthedit/core/field_limits.h"
#include "lengthedit/core/rounding.h"
#include "lengthedit/field/feet_inch_entry.h"
#include "lengthedit/field/field_display.h"

#include <cmath>
#include <numeric>
#include <utility>

namespace lengthedit {
namespace {

// Positions (0-based) where the inches and the fraction begin to count.
constexpr std::size_t kInchSlotFrom = 6;
constexpr std::size_t kFractionSlotFrom = 10;
// Without feet the fraction counts from after the blank behind the inches.
constexpr std::size_t kFractionWithoutFeetFrom = 7;

template <typename T> T ValueOrThrow(const Result<T>& result) {
    if (!result)
        throw ELorvanError(result.RefusalMessage());
    return *result;
}

std::int64_t FloorDivide(std::int64_t a, std::int64_t b) {
    const std::int64_t quotient = a / b;
    return (a % b != 0 && a < 0) ? quotient - 1 : quotient;
}

std::int64_t CeilDivide(std::int64_t a, std::int64_t b) {
    const std::int64_t quotient = a / b;
    return (a % b != 0 && a > 0) ? quotient + 1 : quotient;
}

// The multiple of step nearest to numerator, as RoundToIncrement finds it:
// up from 0.49999 of a step on, away from zero.
std::int64_t NearestStep(std::int64_t numerator, std::int64_t step) {
    const std::int64_t magnitude = numerator < 0 ? -numerator : numerator;
    std::int64_t steps = magnitude / step;
    if (100000 * (magnitude % step) >= 49999 * step)
        ++steps;
    return numerator < 0 ? -steps * step : steps * step;
}

// The stepped length as its own display reads back, when that is the same
// step of 1/RoundTo: a step may hold either of two doubles for one length
// (-61 itself, or 2989 times 1/49 as -60.999999999999993), and the display
// shows both as -61.
double AsTheDisplayReadsBack(double stepped, const FieldFormat& format) {
    const std::optional<double> read = ReadBack(RefreshedText(stepped, format), format);
    if (!read)
        return stepped;
    const auto steps_of = [&](double inches) {
        return std::llround(static_cast<long double>(inches) * format.RoundTo);
    };
    return steps_of(*read) == steps_of(stepped) ? *read + 0.0 : stepped;
}

// The step of one slot from what the reader read, written in the template
// of showFeet.
Result<std::string> SteppedReading(const FeetInchReading& read, FeetInchSlot slot,
                                   std::int32_t roundTo, StepDirection direction, bool showFeet) {
    // Exact integers over a denominator that every typed fraction (halves to
    // 32nds, and the divisors of roundTo) and the steps of 1/roundTo divide.
    const std::int64_t denominator = std::lcm(kFinestBinaryTyped, std::int64_t{roundTo});
    std::int64_t numerator = read.wholeInches * denominator;
    if (read.denominator != 0)
        numerator += read.numerator * (denominator / read.denominator);
    if (read.negative)
        numerator = -numerator;
    const std::int64_t per_step = denominator / roundTo;
    const std::int64_t sign = direction == StepDirection::Up ? 1 : -1;
    std::int64_t stepped = 0;
    switch (slot) {
    case FeetInchSlot::Feet:
        stepped = NearestStep(numerator, per_step) + sign * kInchesPerFoot * denominator;
        break;
    case FeetInchSlot::Inches:
        stepped = NearestStep(numerator, per_step) + sign * denominator;
        break;
    case FeetInchSlot::Fraction:
        stepped = (direction == StepDirection::Up ? FloorDivide(numerator, per_step) + 1
                                                  : CeilDivide(numerator, per_step) - 1) *
                  per_step;
        break;
    }
    // Every step of 1/roundTo is a fraction the reader takes; read it back
    // all the same, so that no text leaves here that the field would refuse.
    Result<std::string> text = WriteFeetInchEntry(stepped, denominator, roundTo, showFeet);
    if (!text)
        return text;
    const Result<Length> back =
        showFeet ? ReadFeetInchLength(*text, roundTo) : ReadInchFractionLength(*text, roundTo);
    if (!back)
        return Refusal{back.RefusalMessage()};
    return text;
}

} // namespace

FeetInchSlot SlotAtCursor(std::size_t cursor) {
    if (cursor < kInchSlotFrom)
        return FeetInchSlot::Feet;
    if (cursor < kFractionSlotFrom)
        return FeetInchSlot::Inches;
    return FeetInchSlot::Fraction;
}

FeetInchSlot InchFractionSlotAtCursor(std::size_t cursor) {
    return cursor < kFractionWithoutFeetFrom ? FeetInchSlot::Inches : FeetInchSlot::Fraction;
}

Result<std::string> SteppedFeetInchText(std::string_view text, std::size_t cursor,
                                        std::int32_t roundTo, StepDirection direction) {
    if (roundTo < 1)
        return Refusal{kRoundToBelowOneMessage};
    const Result<FeetInchReading> reading = ReadFeetAndInches(text, roundTo);
    if (!reading)
        return Refusal{reading.RefusalMessage()};
    return SteppedReading(*reading, SlotAtCursor(cursor), roundTo, direction, true);
}

Result<std::string> SteppedInchFractionText(std::string_view text, std::size_t cursor,
                                            std::int32_t roundTo, StepDirection direction) {
    if (roundTo < 1)
        return Refusal{kRoundToBelowOneMessage};
    const Result<FeetInchReading> reading = ReadInchesAndFraction(text, roundTo);
    if (!reading)
        return Refusal{reading.RefusalMessage()};
    return SteppedReading(*reading, InchFractionSlotAtCursor(cursor), roundTo, direction, false);
}

Result<double> SteppedDecimalLength(double inches, std::int32_t roundTo, StepDirection direction) {
    if (roundTo < 1)
        return Refusal{kRoundToBelowOneMessage};
    const double increment = IncrementOf(roundTo);
    const double held = RoundToSteps(inches, roundTo);
    const double moved = direction == StepDirection::Up ? held + increment : held - increment;
    // Again, so that steps that are not exact in binary (tenths) do not drift.
    const double stepped = RoundToSteps(moved, roundTo);
    if (std::optional<std::string> refusal = DisplayRefusal(stepped, roundTo))
        return Refusal{std::move(*refusal)};
    return stepped + 0.0; // no negative zero
}

std::string StepFeetInchText(std::string_view text, std::size_t cursor, std::int32_t roundTo,
                             StepDirection direction) {
    return ValueOrThrow(SteppedFeetInchText(text, cursor, roundTo, direction));
}

double StepDecimalLength(double inches, std::int32_t roundTo, StepDirection direction) {
    return ValueOrThrow(SteppedDecimalLength(inches, roundTo, direction));
}

std::optional<std::string> SteppedText(std::string_view shown, std::size_t cursor,
                                       const FieldFormat& format, StepDirection direction) {
    if (ShowsFeetAndInches(format)) {
        Result<std::string> text = SteppedFeetInchText(shown, cursor, format.RoundTo, direction);
        return text ? std::optional<std::string>(*text) : std::nullopt;
    }
    if (ShowsInchesAndFraction(format)) {
        Result<std::string> text =
            SteppedInchFractionText(shown, cursor, format.RoundTo, direction);
        return text ? std::optional<std::string>(*text) : std::nullopt;
    }
    if (!ShowsALength(format))
        return std::nullopt;
    const std::optional<double> held = ReadBack(shown, format);
    if (!held)
        return std::nullopt;
    const Result<double> stepped = SteppedDecimalLength(*held, format.RoundTo, direction);
    if (!stepped)
        return std::nullopt;
    return TextShowingLength(AsTheDisplayReadsBack(*stepped, format), format);
}

} // namespace lengthedit
