#include "lengthedit/written/length_notation.h"

#include "lengthedit/written/length_marks.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

namespace lengthedit {
namespace {

// In the plain text a vulgar fraction stands as one byte above ASCII: the
// first of them, then the next ones in the order of the table.
constexpr unsigned char kFirstVulgarByte = 0x80;

// Appends a plain character, making two apostrophes in a row one inch mark,
// whether typed so or as primes or closing quotes (what autocorrect makes of
// "''").
void AppendPlain(std::string& plain, char c) {
    if (c == '\'' && !plain.empty() && plain.back() == '\'')
        plain.back() = '"';
    else
        plain += c;
}

// The UTF-8 form of a Latin-1 character above ASCII, such as a decimal
// separator "\u00B7" that the regional settings give as the byte 0xB7.
std::string Utf8Of(unsigned char latin1) {
    return {static_cast<char>(0xC0 | (latin1 >> 6)), static_cast<char>(0x80 | (latin1 & 0x3F))};
}

// The text in plain characters, the separator as its single byte; nothing
// when it holds a character that no written length uses.
std::optional<std::string> PlainCharacters(std::string_view text, char separator) {
    const auto separatorByte = static_cast<unsigned char>(separator);
    const std::string separatorUtf8 = separatorByte >= 0x80 ? Utf8Of(separatorByte) : "";
    std::string plain;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte < 0x80) {
            AppendPlain(plain, static_cast<char>(byte));
            ++at;
            continue;
        }
        if (!separatorUtf8.empty() && text.substr(at, 2) == separatorUtf8) {
            plain += separator;
            at += 2;
            continue;
        }
        bool known = false;
        for (const TypographicMark& mark : kTypographicMarks) {
            if (text.substr(at, mark.Utf8.size()) == mark.Utf8) {
                AppendPlain(plain, mark.Plain);
                at += mark.Utf8.size();
                known = true;
                break;
            }
        }
        for (std::size_t v = 0; !known && v < std::size(kVulgarFractions); ++v) {
            const std::string_view utf8 = kVulgarFractions[v].Utf8;
            if (text.substr(at, utf8.size()) == utf8) {
                plain += static_cast<char>(kFirstVulgarByte + v);
                at += utf8.size();
                known = true;
            }
        }
        if (!known)
            return std::nullopt;
    }
    return plain;
}

// One line break at the end, as a copied cell carries, may stay. A tab or a
// line break anywhere else parts cells or lines, each a length of its own.
std::optional<std::string_view> OneLine(std::string_view text) {
    if (text.ends_with("\r\n"))
        text.remove_suffix(2);
    else if (text.ends_with('\n'))
        text.remove_suffix(1);
    if (text.find_first_of("\t\r\n") != std::string_view::npos)
        return std::nullopt;
    return text;
}

enum class Kind {
    Whole,
    Decimal,
    Fraction,
    Vulgar,
    Dash,
    Plus,
    Comma,
    FullStop,
    Foot,
    Inch,
    Metric,
    End
};

struct Token {
    Kind kind = Kind::End;
    double value = 0.0;
    bool proper = true;     // a fraction below 1
    WrittenNumber digits{}; // a number as written
    MetricUnit unit = MetricUnit::Millimetre;
};

bool IsBlank(char c) {
    return c == ' ';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

class Lexer {
public:
    Lexer(std::string_view text, char separator) : FText(text), FSeparator(separator) {}

    std::optional<std::vector<Token>> Tokens() {
        std::vector<Token> tokens;
        while (true) {
            SkipBlanks();
            if (FAt == FText.size())
                break;
            const std::optional<Token> token = Next();
            if (!token)
                return std::nullopt;
            tokens.push_back(*token);
        }
        tokens.push_back(Token{});
        return tokens;
    }

private:
    void SkipBlanks() {
        while (FAt < FText.size() && IsBlank(FText[FAt]))
            ++FAt;
    }
    bool IsSeparator(char c) const { return c == '.' || c == FSeparator; }
    bool DigitAt(std::size_t at) const { return at < FText.size() && IsDigit(FText[at]); }
    // A number may begin with a point (".5"), not with a decimal comma, which
    // reads more likely as punctuation ("5 feet,6 inches").
    bool PointAndDigitAt(std::size_t at) const {
        return at < FText.size() && FText[at] == '.' && DigitAt(at + 1);
    }
    // Exactly three digits after a "." that is not the user's separator: a
    // group of thousands as much as a decimal fraction.
    bool AmbiguousPointAt(std::size_t at) const {
        if (FSeparator == '.' || FText[at] != '.')
            return false;
        std::size_t end = at + 1;
        while (DigitAt(end))
            ++end;
        return end - at - 1 == 3;
    }
    std::string_view Digits() {
        const std::size_t start = FAt;
        while (FAt < FText.size() && IsDigit(FText[FAt]))
            ++FAt;
        return FText.substr(start, FAt - start);
    }

    std::optional<Token> Next() {
        const char c = FText[FAt];
        if (IsDigit(c) || PointAndDigitAt(FAt))
            return Number();
        // Before the letters: no locale may take these bytes for letters.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= kFirstVulgarByte && byte < kFirstVulgarByte + std::size(kVulgarFractions)) {
            ++FAt;
            const WrittenNumber vulgar = VulgarNumber(byte - kFirstVulgarByte);
            return Token{Kind::Vulgar, vulgar.Value, true, vulgar};
        }
        if (std::isalpha(byte))
            return Word();
        ++FAt;
        switch (c) {
        case '\'':
            return Token{Kind::Foot};
        case '"':
            return Token{Kind::Inch};
        case '-':
            return Token{Kind::Dash};
        case '+':
            return Token{Kind::Plus};
        case ',':
            return Token{Kind::Comma};
        case '.':
            return Token{Kind::FullStop};
        default:
            return std::nullopt;
        }
    }

    // A whole number, a fraction or a decimal. The field's own decimal
    // displays put blanks between the whole part and the separator
    // ("66     .5      IN"), so those blanks are allowed.
    std::optional<Token> Number() {
        const std::string_view whole = Digits();
        const std::size_t after_whole = FAt;
        SkipBlanks();
        if (!whole.empty() && FAt < FText.size() && FText[FAt] == '/') {
            ++FAt;
            SkipBlanks();
            return Fraction(whole, Digits());
        }
        if (FAt < FText.size() && FText[FAt] == ',' && FSeparator != ',' && DigitAt(FAt + 1))
            return std::nullopt; // "1,000" or "66,5": thousands or a decimal comma
        if (FAt < FText.size() && IsSeparator(FText[FAt]) && (DigitAt(FAt + 1) || !whole.empty())) {
            if (AmbiguousPointAt(FAt))
                return std::nullopt;
            ++FAt;
            return Decimal(whole, Digits());
        }
        FAt = after_whole;
        std::uint64_t value = 0;
        if (!ReadWhole(whole, value))
            return std::nullopt;
        const auto exact = static_cast<double>(value);
        return Token{Kind::Whole, exact, true, WrittenNumber{exact, value, 1, true}};
    }

    static bool ReadWhole(std::string_view digits, std::uint64_t& value) {
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), value);
        return !digits.empty() && error == std::errc() && end == digits.data() + digits.size();
    }

    static std::optional<Token> Fraction(std::string_view numerator, std::string_view denominator) {
        std::uint64_t top = 0;
        std::uint64_t bottom = 0;
        if (!ReadWhole(numerator, top) || !ReadWhole(denominator, bottom) || bottom == 0)
            return std::nullopt;
        const double value = static_cast<double>(top) / static_cast<double>(bottom);
        return Token{Kind::Fraction, value, top < bottom, WrittenNumber{value, top, bottom, true}};
    }

    static std::optional<Token> Decimal(std::string_view whole, std::string_view fraction) {
        if (whole.empty() && fraction.empty())
            return std::nullopt;
        const WrittenNumber number = ReadWrittenDecimal(whole, fraction);
        return Token{Kind::Decimal, number.Value, true, number};
    }

    std::optional<Token> Word() {
        const std::size_t start = FAt;
        std::string word;
        while (FAt < FText.size() && std::isalpha(static_cast<unsigned char>(FText[FAt])))
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(FText[FAt++])));
        if (const std::optional<MetricUnit> unit = MetricUnitOf(FText.substr(start, FAt - start))) {
            Token metric{Kind::Metric};
            metric.unit = *unit;
            return metric;
        }
        const bool abbreviation = word == "ft" || word == "in";
        if (abbreviation && FAt < FText.size() && FText[FAt] == '.')
            ++FAt;
        if (word == "ft" || word == "foot" || word == "feet")
            return Token{Kind::Foot};
        if (word == "in" || word == "inch" || word == "inches")
            return Token{Kind::Inch};
        return std::nullopt;
    }

    std::string_view FText;
    char FSeparator;
    std::size_t FAt = 0;
};

class Parser {
public:
    Parser(const std::vector<Token>& tokens, BareNumbers bare) : FTokens(tokens), FBare(bare) {}

    std::optional<double> Length() {
        bool negative = false;
        if (Is(Kind::Dash) || Is(Kind::Plus))
            negative = FTokens[FAt++].kind == Kind::Dash;
        const std::optional<double> first = Quantity();
        if (!first)
            return std::nullopt;
        double inches = 0.0;
        if (Is(Kind::Metric)) {
            inches = MetricInches(FWritten, FTokens[FAt++].unit);
        } else if (Take(Kind::Foot)) {
            inches = *first * 12.0;
            if (!Is(Kind::End) && !Is(Kind::FullStop)) {
                if (!Take(Kind::Dash))
                    Take(Kind::Comma);
                const std::optional<double> second = Quantity();
                if (!second)
                    return std::nullopt;
                Take(Kind::Inch);
                inches += *second;
            }
        } else if (Take(Kind::Inch) || FBare == BareNumbers::Inches) {
            inches = *first;
        } else if (FBare == BareNumbers::Feet) {
            inches = *first * 12.0;
        } else {
            return std::nullopt;
        }
        Take(Kind::FullStop);
        if (!Is(Kind::End) || !std::isfinite(inches))
            return std::nullopt;
        return negative ? -inches : inches;
    }

private:
    bool Is(Kind kind) const { return FTokens[FAt].kind == kind; }
    bool IsAt(std::size_t at, Kind kind) const {
        return at < FTokens.size() && FTokens[at].kind == kind;
    }
    bool Take(Kind kind) {
        if (!Is(kind))
            return false;
        ++FAt;
        return true;
    }

    // A vulgar fraction ends its number: a unit or the end follows it, the
    // end perhaps after a full stop ("5\u00BD2" and "\u00BD\u00BD" are no lengths).
    bool EndsAfterVulgar() const {
        return Is(Kind::Foot) || Is(Kind::Inch) || Is(Kind::Metric) || Is(Kind::End) ||
               (Is(Kind::FullStop) && IsAt(FAt + 1, Kind::End));
    }

    // A number, a fraction, or a whole number and a proper fraction; a
    // vulgar fraction alone or right after a whole number. FWritten keeps
    // it as written, for a metric unit after it.
    std::optional<double> Quantity() {
        if (Is(Kind::Vulgar)) {
            FWritten = FTokens[FAt++].digits;
            return EndsAfterVulgar() ? std::optional<double>(FWritten.Value) : std::nullopt;
        }
        if (Is(Kind::Fraction) || Is(Kind::Decimal)) {
            FWritten = FTokens[FAt++].digits;
            return FWritten.Value;
        }
        if (!Is(Kind::Whole))
            return std::nullopt;
        FWritten = FTokens[FAt++].digits;
        if (Is(Kind::Vulgar)) {
            FWritten = WholeAndFraction(FWritten, FTokens[FAt++].digits);
            return EndsAfterVulgar() ? std::optional<double>(FWritten.Value) : std::nullopt;
        }
        std::size_t next = FAt;
        if (IsAt(next, Kind::Dash) && IsAt(next + 1, Kind::Fraction))
            ++next;
        if (IsAt(next, Kind::Fraction)) {
            if (!FTokens[next].proper)
                return std::nullopt;
            FWritten = WholeAndFraction(FWritten, FTokens[next].digits);
            FAt = next + 1;
        }
        return FWritten.Value;
    }

    const std::vector<Token>& FTokens;
    BareNumbers FBare;
    std::size_t FAt = 0;
    WrittenNumber FWritten{};
};

} // namespace

std::optional<double> ReadLengthNotation(std::string_view Utf8Text, char DecimalSeparator,
                                         BareNumbers Bare) {
    const std::optional<std::string_view> line = OneLine(Utf8Text);
    if (!line)
        return std::nullopt;
    const std::optional<std::string> plain = PlainCharacters(*line, DecimalSeparator);
    if (!plain)
        return std::nullopt;
    const std::optional<std::vector<Token>> tokens = Lexer(*plain, DecimalSeparator).Tokens();
    if (!tokens)
        return std::nullopt;
    return Parser(*tokens, Bare).Length();
}

bool WritesAMetricLength(std::string_view Utf8Text) {
    // After the unit come at most a full stop and a line break; no other
    // unit a length takes ends in "m" (ft, foot, feet, in, inch, inches and
    // the marks).
    std::size_t end = Utf8Text.size();
    while (end > 0 && (Utf8Text[end - 1] == '\n' || Utf8Text[end - 1] == '\r' ||
                       Utf8Text[end - 1] == ' ' || Utf8Text[end - 1] == '.'))
        --end;
    return end > 0 && (Utf8Text[end - 1] == 'm' || Utf8Text[end - 1] == 'M');
}

} // namespace lengthedit
