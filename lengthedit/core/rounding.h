// Rounding a length to a multiple of 1/RoundTo inch.
#pragma once

#include "lengthedit/lengthedit_export.h"

#include "lengthedit/core/extended_precision.h"

#include <cstdint>

namespace lengthedit {

/// Rounds value to the nearest multiple of increment: the magnitude goes up
/// when it lies 0.49999 of a step or more past a multiple, and the sign comes
/// back afterwards (so -0.01 becomes -0). A value whose quotient by increment is
/// whole in extended precision comes back bit for bit. A value that is not
/// finite, or an increment that is not positive and finite, comes back
/// unchanged: there is nothing sensible to round to.
LENGTHEDIT_EXPORT double RoundToIncrement(double value, double increment);

/// The field's rounding to 1/roundTo inch (roundTo from 1 to 2047). A length
/// that is exactly a whole number of steps stays bit for bit: 1/roundTo has
/// no exact double when roundTo is not a power of two, and RoundToIncrement
/// would move 14400 inches at 1/49 to 14399.999999999998. Any other length
/// takes the number of steps RoundToIncrement with IncrementOf(roundTo) rounds
/// it to, and comes back as the double nearest that many steps of 1/roundTo,
/// so that one length has one double however it was reached.
LENGTHEDIT_EXPORT double RoundToSteps(double inches, std::int32_t roundTo);

/// 1 / roundTo as a double; throws platform::EZeroDivide for 0.
LENGTHEDIT_EXPORT double IncrementOf(std::int32_t roundTo);

} // namespace lengthedit
