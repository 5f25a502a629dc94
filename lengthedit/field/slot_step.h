// Stepping a length up or down by one unit of the slot under the cursor.
#pragma once

#include "lengthedit/core/field_format.h"
#include "lengthedit/core/refusal.h"

#include <cstddef>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lengthedit {

enum class StepDirection { Up, Down };

// The slots of the feet-inch text: feet (positions 1-4), whole inches (8-9)
// and the fraction (11-15).
enum class FeetInchSlot { Feet, Inches, Fraction };

// The slot that a cursor at cursor (0 is before the first character) is in or
// just after; the separator " - " is split between feet and inches.
FeetInchSlot SlotAtCursor(std::size_t cursor);

// The same for the text without feet: the inches (positions 1-6, and the
// blank after them) or the fraction (8-12); never Feet.
FeetInchSlot InchFractionSlotAtCursor(std::size_t cursor);

// Reads the feet-inch text and adds (Up) or takes (Down) a foot, an inch or
// 1/roundTo inch by the slot at cursor, carrying and borrowing through the
// other slots. A length off the 1/roundTo grid goes to the grid first: to
// the nearest step for a foot or an inch, to the next step in that direction
// for the fraction (a typed 1/32 under roundTo 16 goes up to 1/16). Up always
// makes the length larger, so a negative length steps towards zero and across
// it. The arithmetic is on the exact parts the reader read, so a typed 1/3
// under roundTo 3 steps as exactly a third. Returns the new feet-inch text,
// with the fraction in lowest terms (FeetInchEntryText). Throws ELorvanError
// for a text that ParseFeetAndInches refuses, a roundTo below 1, and a result
// the template cannot hold.
std::string StepFeetInchText(std::string_view text, std::size_t cursor, std::int32_t roundTo,
                             StepDirection direction);

// The length of a decimal mode (inches, as read, not yet rounded) rounded to
// 1/roundTo inch and moved one 1/roundTo inch up or down. Throws ELorvanError
// for a result beyond the limits of the display (CheckDisplayable) and for a
// roundTo below 1.
double StepDecimalLength(double inches, std::int32_t roundTo, StepDirection direction);

// The two steps above with their refusal as a value, messages and all.
Result<std::string> SteppedFeetInchText(std::string_view text, std::size_t cursor,
                                        std::int32_t roundTo, StepDirection direction);
Result<double> SteppedDecimalLength(double inches, std::int32_t roundTo, StepDirection direction);

// SteppedFeetInchText for the text without feet (ReadInchesAndFraction): an
// inch or 1/roundTo inch by InchFractionSlotAtCursor, the fraction carrying
// into the inches; the result in the same template.
Result<std::string> SteppedInchFractionText(std::string_view text, std::size_t cursor,
                                            std::int32_t roundTo, StepDirection direction);

// The text a field in format shows after a step from shown with the cursor at
// cursor: a text that reads back as the stepped length, as the field's
// refresh would show it. In a decimal mode the stepped length is the double
// that text reads back as, where StepDecimalLength lands on another double
// of the same step. Nothing when the step is refused: shown is one the field
// refuses, or the result lies beyond what the field shows and reads.
std::optional<std::string> SteppedText(std::string_view shown, std::size_t cursor,
                                       const FieldFormat& format, StepDirection direction);

} // namespace lengthedit
