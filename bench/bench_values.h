// The values every core benchmark and its peer work on: lengths as the field
// holds them, the same in feet, and the areas the form shows.
#pragma once

#include <string>
#include <vector>

namespace lengthedit::bench {

// The rounding the feet-inch sweep uses; every length is a multiple of it.
inline constexpr int kSweepRoundTo = 32;

// Lengths the feet-inch display can hold, in inches: up to 9999 ft 11 31/32
// in, a quarter of them negative (down to -999 ft 11 31/32 in), each a
// multiple of 1/kSweepRoundTo inch. Always the same ones.
std::vector<double> SweepLengths();

// What the form turns into text: lengths in inches, the same in feet, and
// areas in square inches and square feet formed in extended precision.
std::vector<long double> DisplayValues();

// The display text of each value, as it is read back: no units, no blanks.
std::vector<std::string> CleanedTexts();

// Writes each length as the feet-inch text and reads it back; returns the
// sum of what was read, so that nothing can be left out. Not inline, so a
// profiler can count exactly this.
double FeetInchSweep(const std::vector<double>& lengths);

} // namespace lengthedit::bench
