#include "lengthedit/core/slot_step.h"

#include "lengthedit/core/display_limits.h"
#include "lengthedit/core/feet_inch_entry.h"
#include "lengthedit/core/feet_inch_parse.h"
#include "lengthedit/core/rounding.h"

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
    std::int64_t numerator =
        static_cast<std::int64_t>(inches * kFinestTyped) * (denominator / kFinestTyped);
    const std::int64_t sign = Direction == StepDirection::Up ? 1 : -1;
    switch (SlotAtCursor(Cursor)) {
    case FeetInchSlot::Feet:
        numerator += sign * 12 * denominator;
        break;
    case FeetInchSlot::Inches:
        numerator += sign * denominator;
        break;
    case FeetInchSlot::Fraction: {
        const std::int64_t per_step = denominator / RoundTo;
        const std::int64_t steps = Direction == StepDirection::Up
                                       ? FloorDivide(numerator, per_step) + 1
                                       : CeilDivide(numerator, per_step) - 1;
        numerator = steps * per_step;
        break;
    }
    }
    return FeetInchEntryText(numerator, denominator);
}

double StepDecimalLength(double Inches, std::int32_t RoundTo, StepDirection Direction) {
    CheckRoundTo(RoundTo);
    const double increment = IncrementOf(RoundTo);
    const double held = RoundToIncrement(Inches, increment);
    const double moved = Direction == StepDirection::Up ? held + increment : held - increment;
    // Again, so that steps that are not exact in binary (tenths) do not drift.
    const double stepped = RoundToIncrement(moved, increment);
    CheckDisplayable(stepped, RoundTo);
    return stepped + 0.0; // no negative zero
}

} // namespace lengthedit
