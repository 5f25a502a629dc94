/// @class lengthedit::FieldFormat
/// What decides how a length field shows and reads its length.
#pragma once

#include "lengthedit/core/display_modes.h"

#include <cstdint>

namespace lengthedit {

struct FieldFormat {
    std::int32_t Mode = kFeetInchMode; ///< a DisplayMode, or any other int kept as given
    std::int32_t RoundTo = 16;         ///< lengths are rounded to 1/RoundTo inch
    bool InpLorvan = true;             ///< off: the feet-inch mode shows decimal inches
    /// Off: the feet-inch mode shows all of the length in inches and a
    /// fraction, without feet.
    bool ShowFeet = true;
    /// The point of every decimal the field shows and reads: its masks, its
    /// texts, what it takes from a paste or the keys. The core never looks
    /// the user's up; whoever makes the format does (the control, from the
    /// user's regional settings).
    char DecimalSeparator = '.';
};

/// With InpLorvan off the feet-inch mode shows decimal inches; it then reads
/// them back as such, so what it shows is what it holds.
inline bool ShowsDecimalInches(const FieldFormat& f) {
    return f.Mode == kDecimalInchMode || (f.Mode == kFeetInchMode && !f.InpLorvan);
}
/// Whether the field shows decimal feet, feet and inches, or inches and a
/// fraction without feet.
///@{
inline bool ShowsDecimalFeet(const FieldFormat& f) {
    return f.Mode == kDecimalFeetMode;
}
inline bool ShowsFeetAndInches(const FieldFormat& f) {
    return f.Mode == kFeetInchMode && f.InpLorvan && f.ShowFeet;
}
inline bool ShowsInchesAndFraction(const FieldFormat& f) {
    return f.Mode == kFeetInchMode && f.InpLorvan && !f.ShowFeet;
}
///@}
/// Modes outside 0 to 2 show no length: the field keeps whatever it shows.
inline bool ShowsALength(const FieldFormat& f) {
    return ShowsDecimalInches(f) || ShowsDecimalFeet(f) || ShowsFeetAndInches(f) ||
           ShowsInchesAndFraction(f);
}

} // namespace lengthedit
