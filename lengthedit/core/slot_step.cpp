#include "lengthedit/core/slot_step.h"

#include "lengthedit/core/display_limits.h"
#include "lengthedit/core/feet_inch_entry.h"
#include "lengthedit/core/feet_inch_parse.h"
#include "lengthedit/core/field_display.h"
#include "lengthedit/core/rounding.h"
#include "platform/exceptions.h"

#include <cmath>
#include <numeric>

namespace lengthedit {
namespace {

// Positions (0-based) where the inches and the fraction begin to count.
constexpr std::size_t kInchSlotFrom = 6;
constexpr std::size_t kFractionSlotFrom = 10;

// A valid feet-inch text is a whole number of 32nds of an inch.
constexpr std::int64_t kFinestTyped = 32;

void CheckRoundTo(std::int32_t RoundTo) {
    if (RoundTo < 1)
        throw ELorvanError(std::string(kRoundToBelowOneMessage));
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

// The feet of Numerator / Denominator inches fit the template's four places.
bool FitsTemplate(std::int64_t Numerator, std::int64_t Denominator) {
    const std::int64_t feet = (Numerator < 0 ? -Numerator : Numerator) / Denominator / 12;
    return feet <= (Numerator < 0 ? 999 : 9999);
}

} // namespace

FeetInchSlot SlotAtCursor(std::size_t Cursor) {
    if (Cursor < kInchSlotFrom)
        return FeetInchSlot::Feet;
    if (Cursor < kFractionSlotFrom)
        return FeetInchSlot::Inches;
    return FeetInchSlot::Fraction;
}

std::string StepFeetInchText(std::string_view Text, std::size_t Cursor, std::int32_t RoundTo,
                             StepDirection Direction) {
    CheckRoundTo(RoundTo);
    const double inches = ParseFeetAndInches(Text, RoundTo).DecInch;
    // Exact integers over a denominator that both the typed 32nds and the
    // steps of 1/RoundTo divide.
    const std::int64_t denominator = std::lcm(kFinestTyped, std::int64_t{RoundTo});
    const std::int64_t numerator =
        static_cast<std::int64_t>(inches * kFinestTyped) * (denominator / kFinestTyped);
    const std::int64_t per_step = denominator / RoundTo;
    const std::int64_t sign = Direction == StepDirection::Up ? 1 : -1;
    // The text of a length, if the field reads it back under RoundTo.
    const auto readable = [&](std::int64_t stepped) {
        std::string text = FeetInchEntryText(stepped, denominator);
        ParseFeetAndInches(text, RoundTo);
        return text;
    };
    switch (SlotAtCursor(Cursor)) {
    case FeetInchSlot::Feet:
        return readable(NearestStep(numerator, per_step) + sign * 12 * denominator);
    case FeetInchSlot::Inches:
        return readable(NearestStep(numerator, per_step) + sign * denominator);
    case FeetInchSlot::Fraction:
        break;
    }
    // The next step in that direction that the reader takes: under RoundTo
    // 10 only the halves are fractions it reads.
    std::int64_t steps = Direction == StepDirection::Up ? FloorDivide(numerator, per_step) + 1
                                                        : CeilDivide(numerator, per_step) - 1;
    for (std::int32_t tried = 1;; ++tried, steps += sign) {
        if (!FitsTemplate(steps * per_step, denominator))
            throw ELorvanError(std::string(kLengthOutOfRangeMessage));
        try {
            return readable(steps * per_step);
        } catch (const ELorvanError&) {
            if (tried >= RoundTo)
                throw;
        }
    }
}

std::optional<std::string> SteppedText(std::string_view Text, std::size_t Cursor,
                                       const FieldFormat& Format, StepDirection Direction) {
    try {
        if (ShowsFeetAndInches(Format))
            return StepFeetInchText(Text, Cursor, Format.RoundTo, Direction);
        if (!ShowsALength(Format))
            return std::nullopt;
        const std::optional<double> held = ReadBack(Text, Format);
        if (!held)
            return std::nullopt;
        return TextShowingLength(StepDecimalLength(*held, Format.RoundTo, Direction), Format);
    } catch (const platform::Exception&) {
        return std::nullopt;
    }
}

double StepDecimalLength(double Inches, std::int32_t RoundTo, StepDirection Direction) {
    CheckRoundTo(RoundTo);
    const double increment = IncrementOf(RoundTo);
    const double held = RoundToSteps(Inches, RoundTo);
    const double moved = Direction == StepDirection::Up ? held + increment : held - increment;
    // Again, so that steps that are not exact in binary (tenths) do not drift.
    const double stepped = RoundToSteps(moved, RoundTo);
    CheckDisplayable(stepped, RoundTo);
    return stepped + 0.0; // no negative zero
}

} // namespace lengthedit
