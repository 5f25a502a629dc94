// The text a length field shows for a length and the length it reads back
// from a text: the two halves of the promise that what the field shows is
// what it holds.
#pragma once

#include "lengthedit/core/field_format.h"

#include <optional>
#include <string>
#include <string_view>

namespace lengthedit {

// The edit mask of a mode that shows a length, with the format's separator in
// the decimal ones.
std::string EditMaskOf(const FieldFormat& Format);

// The Text that the field's refresh shows for DecInch: the feet-inch text
// (without feet when ShowFeet is off), or the DecimalText of the inches or
// feet laid out in the decimal mask (blanks as spaces). Only for a format
// that shows a length.
std::string RefreshedText(double DecInch, const FieldFormat& Format);

// The length the field takes in from Text: the feet-inch reading (the one
// without feet when ShowFeet is off), or the decimal number (in feet times
// 12) rounded to 1/RoundTo inch. Nothing when the field would refuse the
// text.
std::optional<double> ReadBack(std::string_view Text, const FieldFormat& Format);

// The Text that shows Inches and reads back as exactly the length the field
// then holds, or nothing when there is none: in the feet-inch mode the exact
// feet, inches and fraction (FeetInchEntryText under RoundTo, and one the
// reader accepts); in the decimal modes the refreshed text of Inches rounded
// to 1/RoundTo, within the limits of the display.
std::optional<std::string> TextShowingLength(double Inches, const FieldFormat& Format);

} // namespace lengthedit
