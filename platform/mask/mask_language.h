// The edit-mask language: "#" takes a digit, a space, "+" or "-"; "9" takes a
// digit; "\" makes the next character a literal; every other character before
// the first ";" is a literal. ";1" or ";0" says whether the literals belong to
// the text, and a last field gives the character shown in an empty position.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::mask {

// The character shown in an empty position when the mask names none.
inline constexpr char kDefaultBlank = '_';

// The mask text for `c` as a literal: `c` itself, or "\" and `c` when the
// language reads `c` as an element ("#", "9", "\" or ";").
std::string LiteralMaskText(char c);

enum class Slot {
    Literal,     // a fixed character
    DigitOrSign, // "#"
    Digit,       // "9"
};

struct Position {
    Slot slot;
    char literal; // the character shown, for a literal
};

class ParsedMask {
public:
    // Reads `mask`; throws EMaskError saying what is wrong when it cannot.
    static ParsedMask Parse(std::string_view mask);

    std::size_t Length() const { return FPositions.size(); }
    bool IsLiteral(std::size_t at) const { return FPositions[at].slot == Slot::Literal; }
    char LiteralAt(std::size_t at) const { return FPositions[at].literal; }
    // Whether a typed `c` may go into position `at` (never for a literal).
    bool Accepts(std::size_t at, char c) const;
    bool LiteralsInText() const { return FLiteralsInText; }
    char Blank() const { return FBlank; }

    // The first position from `from` on that takes input.
    std::optional<std::size_t> NextEditable(std::size_t from) const;
    // The last position before `before` that takes input.
    std::optional<std::size_t> PreviousEditable(std::size_t before) const;

private:
    std::vector<Position> FPositions;
    bool FLiteralsInText = true;
    char FBlank = kDefaultBlank;
};

} // namespace platform::mask
