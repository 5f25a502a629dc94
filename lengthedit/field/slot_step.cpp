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

// The multiple of Step nearest to Numerator, as RoundToIncrement finds it:
// up from 0.49999 of a step on, away from zero.
std::int64_t NearestStep(std::int64_t Numerator, std::int64_t Step) {
    const std::int64_t magnitude = Numerator < 0 ? -Numerator : Numerator;
    std::int64_t steps = magnitude / Step;
    if (100000 * (magnitude % Step) >= 49999 * Step)
        ++steps;
    return Numerator < 0 ? -steps * Step : steps * Step;
}

// The stepped length as its own display reads back, when that is the same
// step of 1/RoundTo: a step may hold either of two doubles for one length
// (-61 itself, or 2989 times 1/49 as -60.999999999999993), and the display
// shows both as -61.
double AsTheDisplayReadsBack(double Stepped, const FieldFormat& Format) {
    const std::optional<double> read = ReadBack(RefreshedText(Stepped, Format), Format);
    if (!read)
        return Stepped;
    const auto steps_of = [&](double inches) {
        return std::llround(static_cast<long double>(inches) * Format.RoundTo);
    };
    return steps_of(*read) == steps_of(Stepped) ? *read + 0.0 : Stepped;
}

// The step of one slot from what the reader read, written in the template
// of ShowFeet.
Result<std::string> SteppedReading(const FeetInchReading& read, FeetInchSlot Slot,
                                   std::int32_t RoundTo, StepDirection Direction, bool ShowFeet) {
    // Exact integers over a denominator that every typed fraction (halves to
    // 32nds, and the divisors of RoundTo) and the steps of 1/RoundTo divide.
    const std::int64_t denominator = std::lcm(kFinestBinaryTyped, std::int64_t{RoundTo});
    std::int64_t numerator = read.wholeInches * denominator;
    if (read.denominator != 0)
        numerator += read.numerator * (denominator / read.denominator);
    if (read.negative)
        numerator = -numerator;
    const std::int64_t per_step = denominator / RoundTo;
    const std::int64_t sign = Direction == StepDirection::Up ? 1 : -1;
    std::int64_t stepped = 0;
    switch (Slot) {
    case FeetInchSlot::Feet:
        stepped = NearestStep(numerator, per_step) + sign * kInchesPerFoot * denominator;
        break;
    case FeetInchSlot::Inches:
        stepped = NearestStep(numerator, per_step) + sign * denominator;
        break;
    case FeetInchSlot::Fraction:
        stepped = (Direction == StepDirection::Up ? FloorDivide(numerator, per_step) + 1
                                                  : CeilDivide(numerator, per_step) - 1) *
                  per_step;
        break;
    }
    // Every step of 1/RoundTo is a fraction the reader takes; read it back
    // all the same, so that no text leaves here that the field would refuse.
    Result<std::string> text = WriteFeetInchEntry(stepped, denominator, RoundTo, ShowFeet);
    if (!text)
        return text;
    const Result<Length> back =
        ShowFeet ? ReadFeetInchLength(*text, RoundTo) : ReadInchFractionLength(*text, RoundTo);
    if (!back)
        return Refusal{back.RefusalMessage()};
    return text;
}

} // namespace

FeetInchSlot SlotAtCursor(std::size_t Cursor) {
    if (Cursor < kInchSlotFrom)
        return FeetInchSlot::Feet;
    if (Cursor < kFractionSlotFrom)
        return FeetInchSlot::Inches;
    return FeetInchSlot::Fraction;
}

FeetInchSlot InchFractionSlotAtCursor(std::size_t Cursor) {
    return Cursor < kFractionWithoutFeetFrom ? FeetInchSlot::Inches : FeetInchSlot::Fraction;
}

Result<std::string> SteppedFeetInchText(std::string_view Text, std::size_t Cursor,
                                        std::int32_t RoundTo, StepDirection Direction) {
    if (RoundTo < 1)
        return Refusal{kRoundToBelowOneMessage};
    const Result<FeetInchReading> reading = ReadFeetAndInches(Text, RoundTo);
    if (!reading)
        return Refusal{reading.RefusalMessage()};
    return SteppedReading(*reading, SlotAtCursor(Cursor), RoundTo, Direction, true);
}

Result<std::string> SteppedInchFractionText(std::string_view Text, std::size_t Cursor,
                                            std::int32_t RoundTo, StepDirection Direction) {
    if (RoundTo < 1)
        return Refusal{kRoundToBelowOneMessage};
    const Result<FeetInchReading> reading = ReadInchesAndFraction(Text, RoundTo);
    if (!reading)
        return Refusal{reading.RefusalMessage()};
    return SteppedReading(*reading, InchFractionSlotAtCursor(Cursor), RoundTo, Direction, false);
}

Result<double> SteppedDecimalLength(double Inches, std::int32_t RoundTo, StepDirection Direction) {
    if (RoundTo < 1)
        return Refusal{kRoundToBelowOneMessage};
    const double increment = IncrementOf(RoundTo);
    const double held = RoundToSteps(Inches, RoundTo);
    const double moved = Direction == StepDirection::Up ? held + increment : held - increment;
    // Again, so that steps that are not exact in binary (tenths) do not drift.
    const double stepped = RoundToSteps(moved, RoundTo);
    if (std::optional<std::string> refusal = DisplayRefusal(stepped, RoundTo))
        return Refusal{std::move(*refusal)};
    return stepped + 0.0; // no negative zero
}

std::string StepFeetInchText(std::string_view Text, std::size_t Cursor, std::int32_t RoundTo,
                             StepDirection Direction) {
    return ValueOrThrow(SteppedFeetInchText(Text, Cursor, RoundTo, Direction));
}

double StepDecimalLength(double Inches, std::int32_t RoundTo, StepDirection Direction) {
    return ValueOrThrow(SteppedDecimalLength(Inches, RoundTo, Direction));
}

std::optional<std::string> SteppedText(std::string_view Text, std::size_t Cursor,
                                       const FieldFormat& Format, StepDirection Direction) {
    if (ShowsFeetAndInches(Format)) {
        Result<std::string> text = SteppedFeetInchText(Text, Cursor, Format.RoundTo, Direction);
        return text ? std::optional<std::string>(*text) : std::nullopt;
    }
    if (ShowsInchesAndFraction(Format)) {
        Result<std::string> text = SteppedInchFractionText(Text, Cursor, Format.RoundTo, Direction);
        return text ? std::optional<std::string>(*text) : std::nullopt;
    }
    if (!ShowsALength(Format))
        return std::nullopt;
    const std::optional<double> held = ReadBack(Text, Format);
    if (!held)
        return std::nullopt;
    const Result<double> stepped = SteppedDecimalLength(*held, Format.RoundTo, Direction);
    if (!stepped)
        return std::nullopt;
    return TextShowingLength(AsTheDisplayReadsBack(*stepped, Format), Format);
}

} // namespace lengthedit
