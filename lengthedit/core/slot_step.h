// Stepping a length up or down by one unit of the slot under the cursor.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace lengthedit {

enum class StepDirection { Up, Down };

// The slots of the feet-inch text: feet (positions 1-4), whole inches (8-9)
// and the fraction (11-15).
enum class FeetInchSlot { Feet, Inches, Fraction };

// The slot that a cursor at Cursor (0 is before the first character) is in or
// just after; the separator " - " is split between feet and inches.
FeetInchSlot SlotAtCursor(std::size_t Cursor);

// Reads the feet-inch text and adds (Up) or takes (Down) a foot, an inch or
// 1/RoundTo inch by the slot at Cursor, carrying and borrowing through the
// other slots; a length between steps of 1/RoundTo goes to the next step in
// that direction. Up always makes the length larger, so a negative length
// steps towards zero and across it. Returns the new feet-inch text, with the
// fraction in lowest terms (FeetInchEntryText). Throws ELorvanError for a
// text that ParseFeetAndInches refuses, a RoundTo below 1, and a result the
// template cannot hold.
std::string StepFeetInchText(std::string_view Text, std::size_t Cursor, std::int32_t RoundTo,
                             StepDirection Direction);

// The length of a decimal mode (Inches, as read, not yet rounded) rounded to
// 1/RoundTo inch and moved one 1/RoundTo inch up or down. Throws ELorvanError
// for a result beyond the limits of the display (CheckDisplayable) and for a
// RoundTo below 1.
double StepDecimalLength(double Inches, std::int32_t RoundTo, StepDirection Direction);

} // namespace lengthedit
