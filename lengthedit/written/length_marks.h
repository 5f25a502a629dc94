// The marks and units that written lengths share, whether pasted or worked
// out in the calculator: the typographic characters that stand for plain
// ones, the vulgar fractions, and metric lengths turned into inches.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace lengthedit {

// A typographic character of written lengths and the plain one it stands for.
struct TypographicMark {
    std::string_view Utf8;
    char Plain;
};

inline constexpr TypographicMark kTypographicMarks[] = {
    {"\u2032", '\''}, {"\u2019", '\''}, {"\u02B9", '\''}, // prime, closing quote
    {"\u2033", '"'},  {"\u201D", '"'},  {"\u02BA", '"'},  // double prime, closing quote
    {"\u2212", '-'},  {"\u2013", '-'},                    // minus sign, en dash
    {"\u2044", '/'},                                      // fraction slash
    {"\u00A0", ' '},  {"\u2009", ' '},  {"\u202F", ' '},  // no-break and thin spaces
};

// The vulgar fractions, each a number of its own: "5\u00BD" is 5 1/2, never 51/2.
struct VulgarFraction {
    std::string_view Utf8;
    double Value;
};

inline constexpr VulgarFraction kVulgarFractions[] = {
    {"\u00BC", 0.25},  {"\u00BD", 0.5},   {"\u00BE", 0.75},  {"\u215B", 0.125},
    {"\u215C", 0.375}, {"\u215D", 0.625}, {"\u215E", 0.875},
};

// The number of bytes (1 to 4) of the valid UTF-8 character at the start of
// text, 0 when none starts there. Inline: readers ask it of every character.
inline std::size_t Utf8CharacterLength(std::string_view text) {
    if (text.empty())
        return 0;
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if ((lead >= 0x80 && lead < 0xC2) || lead > 0xF4 || length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            return 0;
    }
    return length;
}

// The words of the units, in lower case. Feet and inches are read in any
// case ("FT", "Inches"), and a full stop right after an abbreviation belongs
// to it ("ft."); the metric ones in lower case or capitals only
// (MetricUnitOf tells which).
enum class UnitKind { Foot, Inch, Metric };

struct UnitWord {
    std::string_view Word;
    UnitKind Kind;
    bool Abbreviation;
};

inline constexpr UnitWord kUnitWords[] = {
    {"ft", UnitKind::Foot, true},    {"foot", UnitKind::Foot, false},
    {"feet", UnitKind::Foot, false}, {"in", UnitKind::Inch, true},
    {"inch", UnitKind::Inch, false}, {"inches", UnitKind::Inch, false},
    {"mm", UnitKind::Metric, false}, {"cm", UnitKind::Metric, false},
    {"m", UnitKind::Metric, false},
};

enum class MetricUnit { Millimetre, Centimetre, Metre };

// "mm", "cm" or "m", in lower case or in capitals ("MM"); nothing for any
// other word, "Mm" among them (a megametre to the letter).
std::optional<MetricUnit> MetricUnitOf(std::string_view word);

// A number as written, exactly: Numerator / Denominator, or not Exact when
// its digits do not fit (then only the double Value stands for it).
struct WrittenNumber {
    double Value = 0.0;
    std::uint64_t Numerator = 0;
    std::uint64_t Denominator = 1;
    bool Exact = false;
};

// The digits of a decimal, wholeDigits before the separator and
// fractionDigits after it (either may be empty, not both), as a
// WrittenNumber; Value is the double nearest to the decimal, or not a
// number when the decimal lies beyond the doubles (hundreds of digits).
WrittenNumber ReadWrittenDecimal(std::string_view wholeDigits, std::string_view fractionDigits);

// The vulgar fraction at index of kVulgarFractions, in eighths.
WrittenNumber VulgarNumber(std::size_t index);

// A whole number and the fraction written after it ("6 1/2"), exact where
// the sum fits.
WrittenNumber WholeAndFraction(const WrittenNumber& whole, const WrittenNumber& fraction);

// number in unit as inches, at 25.4 mm to the inch: the double nearest to
// the exact quotient whenever number is exact and the reduced fraction fits
// a double's mantissa, so that 1676.4 mm, 167.64 cm and 1.6764 m are 66
// inches to the bit.
double MetricInches(const WrittenNumber& number, MetricUnit unit);

} // namespace lengthedit
