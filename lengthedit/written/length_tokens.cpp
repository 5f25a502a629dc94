#include "lengthedit/written/length_tokens.h"

#include <iterator>

namespace lengthedit::reading {
namespace {

constexpr std::string_view kTimesSign = "\u00D7";
constexpr std::string_view kDivisionSign = "\u00F7";

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// ASCII letters only: no locale may take other bytes for letters.
bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameLetters(std::string_view word, std::string_view lowerCase) {
    if (word.size() != lowerCase.size())
        return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (Lower(word[i]) != lowerCase[i])
            return false;
    }
    return true;
}

// The UTF-8 form of a Latin-1 byte above ASCII, such as a decimal separator
// "\u00B7" that the regional settings give as the byte 0xB7; empty for an
// ASCII byte, which stands for itself.
struct Latin1Utf8 {
    char Bytes[2] = {'\0', '\0'};

    explicit Latin1Utf8(char latin1) {
        const auto byte = static_cast<unsigned char>(latin1);
        if (byte >= 0x80) {
            Bytes[0] = static_cast<char>(0xC0 | (byte >> 6));
            Bytes[1] = static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    bool StartsOf(std::string_view text) const {
        return Bytes[0] != '\0' && text.starts_with(std::string_view(Bytes, 2));
    }
};

// One character of the text as the plain character it stands for.
struct Piece {
    char Plain = '\0'; // '\0' for a character no written length uses
    std::size_t Length = 0;
    int Vulgar = -1; // the index in kVulgarFractions
    bool DivisionSign = false;
};

class Tokenizer {
public:
    Tokenizer(std::string_view text, const Options& options, TokenList& tokens)
        : FText(text), FSeparator(options.DecimalSeparator),
          FSeparatorUtf8(options.DecimalSeparator), FBlanksJoin(options.Has(kBlanksJoin)),
          FEqualsEnds(options.Has(kEqualsEnds)), FTokens(tokens) {}

    std::optional<std::string> Run() {
        while (true) {
            const bool blank = SkipBlanks();
            if (FAt == FText.size()) {
                Push(Kind::End, blank);
                return std::nullopt;
            }
            // A piece makes at most one token: a list full before the end is
            // a text (read without kBounded) too long for one length.
            if (FTokens.Count == kLongestExpression)
                return "too long";
            if (std::optional<std::string> refused = Next(blank))
                return refused;
        }
    }

private:
    Piece PieceAt(std::size_t at) const {
        Piece piece;
        if (at >= FText.size())
            return piece;
        const char c = FText[at];
        const auto byte = static_cast<unsigned char>(c);
        piece.Length = 1;
        if (byte < 0x80) {
            piece.Plain = byte >= 0x20 && byte < 0x7F ? c : '\0';
            return piece;
        }
        const std::string_view rest = FText.substr(at);
        if (FSeparatorUtf8.StartsOf(rest)) {
            piece.Plain = FSeparator;
            piece.Length = 2;
            return piece;
        }
        for (const TypographicMark& mark : kTypographicMarks) {
            if (rest.starts_with(mark.Utf8)) {
                piece.Plain = mark.Plain;
                piece.Length = mark.Utf8.size();
                return piece;
            }
        }
        for (std::size_t v = 0; v < std::size(kVulgarFractions); ++v) {
            if (rest.starts_with(kVulgarFractions[v].Utf8)) {
                piece.Vulgar = static_cast<int>(v);
                piece.Length = kVulgarFractions[v].Utf8.size();
                return piece;
            }
        }
        if (rest.starts_with(kTimesSign)) {
            piece.Plain = '*';
            piece.Length = kTimesSign.size();
        } else if (rest.starts_with(kDivisionSign)) {
            piece.DivisionSign = true;
            piece.Length = kDivisionSign.size();
        }
        return piece;
    }

    bool DigitAt(std::size_t at) const { return at < FText.size() && IsDigit(FText[at]); }

    // The length of a decimal separator at `at` ("." or the user's), 0 if none.
    std::size_t SeparatorAt(std::size_t at) const {
        const Piece piece = PieceAt(at);
        return piece.Plain != '\0' && (piece.Plain == '.' || piece.Plain == FSeparator)
                   ? piece.Length
                   : 0;
    }

    // Where the blanks from `at` on end.
    std::size_t AfterBlanks(std::size_t at) const {
        while (true) {
            const Piece piece = PieceAt(at);
            if (piece.Plain != ' ')
                return at;
            at += piece.Length;
        }
    }

    // True when any blank was skipped.
    bool SkipBlanks() {
        const std::size_t start = FAt;
        FAt = AfterBlanks(FAt);
        return FAt != start;
    }

    std::string_view Digits() {
        const std::size_t start = FAt;
        while (DigitAt(FAt))
            ++FAt;
        return FText.substr(start, FAt - start);
    }

    void Push(Kind type, bool blank, const WrittenNumber& number = {}, bool proper = true) {
        FTokens.Items[FTokens.Count++] =
            Token{type,         blank,        proper,           MetricUnit::Millimetre,
                  number.Exact, number.Value, number.Numerator, number.Denominator};
    }

    // Pushes a token that ends the piece: nothing refused.
    std::optional<std::string> Pushed(Kind type, bool blank, const WrittenNumber& number = {},
                                      bool proper = true) {
        Push(type, blank, number, proper);
        return std::nullopt;
    }

    std::optional<std::string> Next(bool blank) {
        const Piece piece = PieceAt(FAt);
        if (piece.Vulgar >= 0) {
            FAt += piece.Length;
            return Pushed(Kind::Vulgar, blank,
                          VulgarNumber(static_cast<std::size_t>(piece.Vulgar)));
        }
        if (IsDigit(piece.Plain) || (piece.Plain == '.' && DigitAt(FAt + 1)))
            return Number(blank);
        if (IsLetter(piece.Plain))
            return Word(blank);
        FAt += piece.Length;
        if (piece.DivisionSign)
            return Pushed(Kind::Divide, blank);
        switch (piece.Plain) {
        case '\'':
            // Two apostrophes in a row are the inch mark.
            if (const Piece second = PieceAt(FAt); second.Plain == '\'') {
                FAt += second.Length;
                return Pushed(Kind::Inch, blank);
            }
            return Pushed(Kind::Foot, blank);
        case '"':
            return Pushed(Kind::Inch, blank);
        case '+':
            return Pushed(Kind::Plus, blank);
        case '-':
            return Pushed(Kind::Minus, blank);
        case '*':
            return Pushed(Kind::Times, blank);
        case '/':
            return Pushed(Kind::Divide, blank);
        case '(':
            return Pushed(Kind::Open, blank);
        case ')':
            return Pushed(Kind::Close, blank);
        case ',':
            return Pushed(Kind::Comma, blank);
        case '.':
            return Pushed(Kind::FullStop, blank);
        case '=':
            // One = at the end asks for the result, as Return does; blanks
            // may follow it. Anywhere else it is no part of a calculation.
            if (FEqualsEnds && AfterBlanks(FAt) == FText.size()) {
                FAt = FText.size();
                return std::nullopt;
            }
            FAt -= piece.Length;
            return UnknownCharacter();
        default:
            FAt -= piece.Length;
            return UnknownCharacter();
        }
    }

    std::string UnknownCharacter() const {
        const std::size_t length = Utf8CharacterLength(FText.substr(FAt));
        const auto byte = static_cast<unsigned char>(FText[FAt]);
        if (length == 0 || byte < 0x20 || byte == 0x7F)
            return "unknown character";
        return "unknown character \"" + std::string(FText.substr(FAt, length)) + "\"";
    }

    // A whole number, a fraction (its bar between digits) or a decimal. The
    // field's own decimal displays put blanks between the whole part and
    // the separator ("66     .5      IN"), so those blanks are allowed.
    std::optional<std::string> Number(bool blank) {
        const std::string_view whole = Digits();
        const std::size_t afterWhole = FAt;
        if (!whole.empty()) {
            const std::size_t barAt = FBlanksJoin ? AfterBlanks(FAt) : FAt;
            const Piece bar = PieceAt(barAt);
            std::size_t below = barAt + bar.Length;
            if (FBlanksJoin && bar.Plain == '/')
                below = AfterBlanks(below);
            if (bar.Plain == '/' && DigitAt(below)) {
                FAt = below;
                const std::string_view denominator = Digits();
                const std::size_t point = SeparatorAt(FAt);
                // 10/2.5 divides: a fraction is of whole numbers.
                if (point == 0 || !DigitAt(FAt + point))
                    return Fraction(blank, whole, denominator);
                FAt = afterWhole;
            }
        }
        if (FAt < FText.size() && FText[FAt] == ',' && FSeparator != ',' && DigitAt(FAt + 1)) {
            if (DigitsAfter(FAt) == 3)
                return "a \",\" before three digits may group thousands";
            return "\",\" is not the decimal separator";
        }
        const std::size_t look = whole.empty() ? FAt : AfterBlanks(FAt);
        const std::size_t point = SeparatorAt(look);
        if (point != 0 && (DigitAt(look + point) || !whole.empty())) {
            if (MayGroupThousands(look))
                return "a \".\" before three digits may group thousands";
            FAt = look + point;
            const std::string_view fraction = Digits();
            return Pushed(Kind::Decimal, blank, ReadWrittenDecimal(whole, fraction));
        }
        FAt = afterWhole;
        return Pushed(Kind::Whole, blank, WholeNumber(whole));
    }

    // Exactly three digits after a "." that is not the user's separator: a
    // group of thousands as much as a decimal fraction.
    bool MayGroupThousands(std::size_t at) const {
        return FSeparator != '.' && FText[at] == '.' && DigitsAfter(at) == 3;
    }

    std::size_t DigitsAfter(std::size_t at) const {
        std::size_t end = at + 1;
        while (DigitAt(end))
            ++end;
        return end - at - 1;
    }

    // Exact while the digits fit 64 bits; beyond, the nearest double only.
    static WrittenNumber WholeNumber(std::string_view digits) {
        std::uint64_t value = 0;
        for (const char digit : digits) {
            if (__builtin_mul_overflow(value, 10, &value) ||
                __builtin_add_overflow(value, std::uint64_t(digit - '0'), &value))
                return ReadWrittenDecimal(digits, {});
        }
        return {static_cast<double>(value), value, 1, true};
    }

    std::optional<std::string> Fraction(bool blank, std::string_view top, std::string_view bottom) {
        const WrittenNumber numerator = WholeNumber(top);
        const WrittenNumber denominator = WholeNumber(bottom);
        if (!numerator.Exact || !denominator.Exact)
            return "too large";
        if (denominator.Numerator == 0)
            return "division by zero";
        const WrittenNumber number{numerator.Value / denominator.Value, numerator.Numerator,
                                   denominator.Numerator, true};
        return Pushed(Kind::Fraction, blank, number, number.Numerator < number.Denominator);
    }

    std::optional<std::string> Word(bool blank) {
        const std::size_t start = FAt;
        while (FAt < FText.size() && IsLetter(FText[FAt]))
            ++FAt;
        const std::string_view letters = FText.substr(start, FAt - start);
        if (letters == "x" || letters == "X")
            return Pushed(Kind::Times, blank);
        for (const UnitWord& unit : kUnitWords) {
            if (unit.Kind == UnitKind::Metric || !SameLetters(letters, unit.Word))
                continue;
            // A full stop right after "ft" or "in" belongs to the abbreviation.
            if (unit.Abbreviation && FAt < FText.size() && FText[FAt] == '.')
                ++FAt;
            return Pushed(unit.Kind == UnitKind::Foot ? Kind::Foot : Kind::Inch, blank);
        }
        if (const std::optional<MetricUnit> unit = MetricUnitOf(letters)) {
            Push(Kind::Metric, blank);
            FTokens.Items[FTokens.Count - 1].Unit = *unit;
            return std::nullopt;
        }
        return "unknown unit \"" + std::string(letters) + "\"";
    }

    std::string_view FText;
    char FSeparator;
    Latin1Utf8 FSeparatorUtf8;
    bool FBlanksJoin;
    bool FEqualsEnds;
    TokenList& FTokens;
    std::size_t FAt = 0;
};

// One line break at the end, as a copied cell carries, may stay; a tab or a
// line break anywhere else is no part of a written length (two cells, two
// lines), and the tokenizer refuses it as it refuses any control character.
std::string_view WithoutFinalLineBreak(std::string_view text) {
    if (text.ends_with("\r\n"))
        text.remove_suffix(2);
    else if (text.ends_with('\n'))
        text.remove_suffix(1);
    return text;
}

} // namespace

std::optional<std::string> Tokenize(std::string_view utf8Text, const Options& options,
                                    TokenList& tokens) {
    if (options.Has(kBounded) && utf8Text.size() > kLongestExpression)
        return "too long";
    tokens.Count = 0;
    return Tokenizer(WithoutFinalLineBreak(utf8Text), options, tokens).Run();
}

} // namespace lengthedit::reading
