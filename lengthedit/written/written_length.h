// A length written out as people write it in tables and lists, and such a
// text read back onto the rounding grid: what a table cell of lengths shows,
// copies and takes from a paste.
#pragma once

#include "lengthedit/lengthedit_export.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lengthedit {

/// The message of a mode that writes no length: "Mode must be 0, 1 or 2".
extern const char* const kModeOutOfRangeMessage;

/// The length a cell holds for inches: rounded to the nearest 1/roundTo inch
/// as the field rounds (RoundToSteps), then written as the double nearest to
/// its whole number of steps divided by roundTo, so that every way into a cell
/// (typing, pasting, reading back a cell's own text) gives the same double for
/// the same length. Nothing for a length that the field cannot hold: not
/// finite, or not more than -1000 and less than 10000 feet once rounded.
LENGTHEDIT_EXPORT std::optional<double> CellLength(double inches, std::int32_t roundTo);

/// decInch as a cell holds it (CellLength) and written in the unit of mode, in
/// a form that ReadLengthNotation reads back:
/// - the feet-inch mode: feet, inches and a fraction in lowest terms, the feet
///   left out when there are none: 5' 6 1/2", 5' 0", 1' 1/2", 6 1/2", 0",
///   -1' 2 1/4"; with showFeet false all of it in inches: 66 1/2", 60", -14 1/4";
/// - decimal inches (mode 1, and any mode without a display of its own): 66.5";
/// - decimal feet (mode 2): 5.541667'.
/// Decimals have at most six digits after decimalSeparator. Nothing where
/// CellLength gives nothing.
LENGTHEDIT_EXPORT std::optional<std::string> WriteLength(double decInch, std::int32_t mode,
                                                         std::int32_t roundTo,
                                                         char decimalSeparator,
                                                         bool showFeet = true);

/// The length that the whole of utf8Text writes (ReadLengthNotation) as a
/// cell holds it (CellLength); nothing when the text is no written length or
/// the rounded length is one the field cannot hold.
LENGTHEDIT_EXPORT std::optional<double>
ReadWrittenLength(std::string_view utf8Text, std::int32_t roundTo, char decimalSeparator);

/// A model's text that is exactly a number of inches: an optional "+" or "-",
/// then digits with at most one "." or decimalSeparator among or around them
/// ("66", "-66.5", ".5", "66."), and nothing else: no spaces, no groups of
/// thousands, no exponent, no unit. Nothing for any other text.
LENGTHEDIT_EXPORT std::optional<double> ReadPlainNumber(std::string_view text,
                                                        char decimalSeparator);

/// inches with all the digits needed to read back as the same double, and the
/// inch mark: 119999.97", -0.1", 1e+20" (an exponent only from 1e15 on). What
/// a cell shows for a number it cannot hold as a length.
LENGTHEDIT_EXPORT std::string FullLengthText(double inches, char decimalSeparator);

/// Why a cell cannot take inches as a length (CellLength gives nothing), in a
/// user's words: "The cell holds 119999.97", which is 10000 feet to the
/// nearest 1/16 inch: a length must be less than 10000 feet".
LENGTHEDIT_EXPORT std::string NoCellLengthMessage(double inches, std::int32_t roundTo,
                                                  char decimalSeparator);

/// Why a cell value that is no number cannot be opened as a length; shown is
/// the value as the cell shows it, text tells a text from other values:
/// "The cell holds the text "abc", which is not a number of inches".
LENGTHEDIT_EXPORT std::string NotALengthMessage(std::string_view shown, bool text);

} // namespace lengthedit
