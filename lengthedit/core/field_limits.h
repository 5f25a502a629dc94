// The limits of the feet-inch template, in whole numbers: every check of a
// length against what the field shows counts from these.
#pragma once

#include <cstdint>

namespace lengthedit {

/// Inches in a foot.
inline constexpr std::int64_t kInchesPerFoot = 12;

/// The feet have four places; a negative length gives one of them to the "-".
///@{
inline constexpr std::int64_t kLargestFeet = 9999;
inline constexpr std::int64_t kLargestNegativeFeet = 999;
///@}

/// The first whole inches beyond the field on either side: 10000 feet, and
/// 1000 feet below zero.
///@{
inline constexpr std::int64_t kInchesAtTheTop = (kLargestFeet + 1) * kInchesPerFoot;
inline constexpr std::int64_t kInchesAtTheBottom = (kLargestNegativeFeet + 1) * kInchesPerFoot;
///@}

/// Without feet, all of the inches have six places: 119999, and -11999 with
/// its "-".
inline constexpr std::int64_t kWholeInchPlaces = 6;

/// The fraction fields hold two digits: the largest rounding denominator, and
/// the largest denominator a user may type.
///@{
inline constexpr std::int32_t kLargestRoundTo = 99;
inline constexpr std::int64_t kLargestTypedDenominator = kLargestRoundTo;
///@}

/// Halves to 32nds are typed under any RoundTo.
inline constexpr std::int64_t kFinestBinaryTyped = 32;

} // namespace lengthedit
