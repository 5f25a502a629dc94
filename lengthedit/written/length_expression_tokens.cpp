/*
 * Splits a calculator entry into tokens: numbers (whole, fraction, decimal, vulgar), foot, inch
 * and metric units, operators, parentheses, commas and full stops, each flagged with whether
 * blanks came before it. Tokenize refuses an over-long text, resets the token list, drops one
 * final line break and runs a Tokenizer, which walks the UTF-8 text with the single byte cursor
 * FAt. PieceAt maps each character, including typographic marks, a non-ASCII separator, × and ÷,
 * to the plain character it stands for, and Next picks the reader from that piece. The first
 * refusal message stops the walk; otherwise an End token closes the list.
 */
#include "lengthedit/written/length_expression_tokens.h"

#include <iterator>

namespace lengthedit::expression {
namespace {

constexpr std::string_view kTimesSign = "\u00D7";
constexpr std::string_view kDivisionSign = "\u00F7";

bool IsDigit(char C) {
    return C >= '0' && C <= '9';
}

// ASCII letters only: no locale may take other bytes for letters.
bool IsLetter(char C) {
    return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z');
}

char Lower(char C) {
    return C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C;
}

// Compares without regard to case against a lower-case word, so "FT", "Ft" and "ft" all match
// "ft".
bool SameLetters(std::string_view Word, std::string_view LowerCase) {
    if (Word.size() != LowerCase.size())
        return false;
    for (std::size_t I = 0; I < Word.size(); ++I) {
        if (Lower(Word[I]) != LowerCase[I])
            return false;
    }
    return true;
}

// One character of the text as the plain character it stands for.
struct Piece {
    char Plain = '\0'; // '\0' for a character no calculation uses
    std::size_t Length = 0;
    int Vulgar = -1; // the index in kVulgarFractions
    // Set for ÷, which has no plain character here; Next pushes it as Divide straight away.
    bool DivisionSign = false;
};

// The length of the valid UTF-8 character at the start of Text, 0 if none.
std::size_t Utf8Length(std::string_view Text) {
    const auto Lead = static_cast<unsigned char>(Text[0]);
    // The lead byte alone sets the length: below 0x80 one byte, up to 0xDF two, up to 0xEF three,
    // from 0xF0 four.
    const std::size_t Length = Lead < 0x80 ? 1 : Lead >= 0xF0 ? 4 : Lead >= 0xE0 ? 3 : 2;
    // A continuation byte (0x80 to 0xBF), the leads 0xC0 and 0xC1, any lead above 0xF4, or a
    // character cut short by the end of the text gives 0.
    if ((Lead >= 0x80 && Lead < 0xC2) || Lead > 0xF4 || Length > Text.size())
        return 0;
    for (std::size_t I = 1; I < Length; ++I) {
        if ((static_cast<unsigned char>(Text[I]) & 0xC0) != 0x80)
            return 0;
    }
    return Length;
}

class Tokenizer {
public:
    Tokenizer(std::string_view Text, char Separator, TokenList& Tokens)
        : FText(Text), FSeparator(Separator), FTokens(Tokens) {
        // A separator byte of 0x80 or more is taken as the code point with that number and stored
        // in its two-byte UTF-8 form, so that PieceAt can match it in the text. For example, 0xB7
        // becomes C2 B7.
        const auto Byte = static_cast<unsigned char>(Separator);
        if (Byte >= 0x80) {
            FSeparatorUtf8[0] = static_cast<char>(0xC0 | (Byte >> 6));
            FSeparatorUtf8[1] = static_cast<char>(0x80 | (Byte & 0x3F));
        }
    }

    std::optional<std::string> Run() {
        while (true) {
            // Blanks are skipped before every token and recorded as its Blank flag. This includes
            // the End token, so blanks at the end of the text are seen as well.
            const bool Blank = SkipBlanks();
            if (FAt == FText.size()) {
                Push(Kind::End, Blank);
                return std::nullopt;
            }
            // Next advances FAt past each token it pushes. A returned message ends the walk, and
            // the tokens already pushed stay in the list.
            if (std::optional<std::string> Refused = Next(Blank))
                return Refused;
        }
    }

private:
    Piece PieceAt(std::size_t At) const {
        Piece P;
        // Past the end, the piece is empty: Plain '\0' and Length 0.
        if (At >= FText.size())
            return P;
        const char C = FText[At];
        const auto Byte = static_cast<unsigned char>(C);
        P.Length = 1;
        if (Byte < 0x80) {
            // Control bytes and DEL map to '\0'. No case in Next takes '\0', so such a byte is
            // refused through UnknownCharacter.
            P.Plain = Byte >= 0x20 && Byte < 0x7F ? C : '\0';
            return P;
        }
        const std::string_view Rest = FText.substr(At);
        // The separator is checked before the typographic marks and vulgar fractions, so where
        // both could start here, the separator is read.
        if (FSeparatorUtf8[0] != '\0' && Rest.starts_with(std::string_view(FSeparatorUtf8, 2))) {
            P.Plain = FSeparator;
            P.Length = 2;
            return P;
        }
        for (const TypographicMark& Mark : kTypographicMarks) {
            if (Rest.starts_with(Mark.Utf8)) {
                P.Plain = Mark.Plain;
                P.Length = Mark.Utf8.size();
                return P;
            }
        }
        // A vulgar fraction has no plain character; Next uses its index to push its value.
        for (std::size_t V = 0; V < std::size(kVulgarFractions); ++V) {
            if (Rest.starts_with(kVulgarFractions[V].Utf8)) {
                P.Vulgar = static_cast<int>(V);
                P.Length = kVulgarFractions[V].Utf8.size();
                return P;
            }
        }
        if (Rest.starts_with(kTimesSign)) {
            P.Plain = '*';
            P.Length = kTimesSign.size();
        } else if (Rest.starts_with(kDivisionSign)) {
            P.DivisionSign = true;
            P.Length = kDivisionSign.size();
        }
        // Any other non-ASCII character keeps Length 1 and has nothing set, so Next refuses it.
        // UnknownCharacter then quotes the whole character when its bytes form valid UTF-8.
        return P;
    }

    bool DigitAt(std::size_t At) const { return At < FText.size() && IsDigit(FText[At]); }

    // The length of a decimal separator at At ("." or the user's), 0 if none.
    std::size_t SeparatorAt(std::size_t At) const {
        const Piece P = PieceAt(At);
        // The check for '\0' keeps a '\0' separator from matching the '\0' of an unknown
        // character.
        return P.Plain != '\0' && (P.Plain == '.' || P.Plain == FSeparator) ? P.Length : 0;
    }

    bool OnlyBlanksFrom(std::size_t At) const {
        while (At < FText.size()) {
            const Piece P = PieceAt(At);
            if (P.Plain != ' ')
                return false;
            // Any piece read as ' ' counts as a blank, whatever its bytes.
            At += P.Length;
        }
        return true;
    }

    // True when any blank was skipped.
    bool SkipBlanks() {
        const std::size_t Start = FAt;
        while (true) {
            const Piece P = PieceAt(FAt);
            if (P.Plain != ' ')
                break;
            FAt += P.Length;
        }
        return FAt != Start;
    }

    std::string_view Digits() {
        const std::size_t Start = FAt;
        // Only ASCII digits are read; vulgar fractions are handled apart from this.
        while (DigitAt(FAt))
            ++FAt;
        return FText.substr(Start, FAt - Start);
    }

    void Push(Kind Type, bool Blank, const WrittenNumber& Number = {}, bool Proper = true) {
        // Unit starts as Millimetre for every token, and Word overwrites it only for Metric
        // tokens. Proper stays true except for a fraction whose numerator is not below its
        // denominator.
        FTokens.Items[FTokens.Count++] =
            Token{Type,         Blank,        Proper,           MetricUnit::Millimetre,
                  Number.Exact, Number.Value, Number.Numerator, Number.Denominator};
    }

    std::optional<std::string> Next(bool Blank) {
        const Piece P = PieceAt(FAt);
        // Vulgar fractions are read before digits, because their pieces have no plain character to
        // test.
        if (P.Vulgar >= 0) {
            FAt += P.Length;
            Push(Kind::Vulgar, Blank, VulgarNumber(static_cast<std::size_t>(P.Vulgar)));
            return std::nullopt;
        }
        // A number starts at a digit or at a '.' directly followed by a digit, so ".5" is a
        // decimal while a lone "." becomes FullStop. Only '.' starts a number here, not the user's
        // separator.
        if (IsDigit(P.Plain) || (P.Plain == '.' && DigitAt(FAt + 1)))
            return Number(Blank);
        if (IsLetter(P.Plain))
            return Word(Blank);
        // FAt moves past the character before the switch. The cases that refuse move it back, so
        // UnknownCharacter reports that character itself.
        FAt += P.Length;
        if (P.DivisionSign) {
            Push(Kind::Divide, Blank);
            return std::nullopt;
        }
        switch (P.Plain) {
        case '\'':
            // Two apostrophes in a row are the inch mark.
            if (const Piece Second = PieceAt(FAt); Second.Plain == '\'') {
                FAt += Second.Length;
                Push(Kind::Inch, Blank);
            } else {
                Push(Kind::Foot, Blank);
            }
            return std::nullopt;
        case '"':
            Push(Kind::Inch, Blank);
            return std::nullopt;
        case '+':
            Push(Kind::Plus, Blank);
            return std::nullopt;
        case '-':
            Push(Kind::Minus, Blank);
            return std::nullopt;
        case '*':
            Push(Kind::Times, Blank);
            return std::nullopt;
        case '/':
            Push(Kind::Divide, Blank);
            return std::nullopt;
        case '(':
            Push(Kind::Open, Blank);
            return std::nullopt;
        case ')':
            Push(Kind::Close, Blank);
            return std::nullopt;
        case ',':
            Push(Kind::Comma, Blank);
            return std::nullopt;
        case '.':
            Push(Kind::FullStop, Blank);
            return std::nullopt;
        case '=':
            // One = at the end asks for the result, as Return does; blanks
            // may follow it. Anywhere else it is no part of a calculation.
            if (OnlyBlanksFrom(FAt)) {
                // Jumping to the end leaves nothing for the next SkipBlanks, so End follows with
                // Blank false and the "=" adds no token.
                FAt = FText.size();
                return std::nullopt;
            }
            FAt -= P.Length;
            return UnknownCharacter();
        default:
            FAt -= P.Length;
            return UnknownCharacter();
        }
    }

    std::string UnknownCharacter() const {
        const std::size_t Length = Utf8Length(FText.substr(FAt));
        const auto Byte = static_cast<unsigned char>(FText[FAt]);
        // A control byte, or a byte that starts no valid UTF-8 character, is named without being
        // quoted.
        if (Length == 0 || Byte < 0x20 || Byte == 0x7F)
            return "unknown character";
        return "unknown character \"" + std::string(FText.substr(FAt, Length)) + "\"";
    }

    // A whole number, a fraction (its bar between digits) or a decimal. The
    // field's own decimal displays put blanks between the whole part and
    // the separator ("66     .5      IN"), so those blanks are allowed.
    std::optional<std::string> Number(bool Blank) {
        const std::string_view Whole = Digits();
        const std::size_t AfterWhole = FAt;
        if (!Whole.empty()) {
            const Piece Bar = PieceAt(FAt);
            // A '/' directly after the whole digits and directly before a digit makes a fraction.
            // "3/4" is one token, while "3 / 4" and "3 /4" are a whole number, Divide and a whole
            // number.
            if (Bar.Plain == '/' && DigitAt(FAt + Bar.Length)) {
                FAt += Bar.Length;
                const std::string_view Denominator = Digits();
                const std::size_t Point = SeparatorAt(FAt);
                // 10/2.5 divides: a fraction is of whole numbers.
                if (Point == 0 || !DigitAt(FAt + Point))
                    return Fraction(Blank, Whole, Denominator);
                // FAt goes back to the end of the numerator, so "10/2.5" gives Whole 10 here, then
                // Divide and Decimal 2.5 on later calls.
                FAt = AfterWhole;
            }
        }
        // With a separator other than ',', a comma directly between digits is refused instead of
        // being read as a comma token. "1,500" gets the thousands message because three digits
        // follow; "1,5" and "1,5000" get the separator message.
        if (FAt < FText.size() && FText[FAt] == ',' && FSeparator != ',' && DigitAt(FAt + 1)) {
            if (DigitsAfter(FAt) == 3)
                return "a \",\" before three digits may group thousands";
            return "\",\" is not the decimal separator";
        }
        std::size_t Look = FAt;
        // Blanks between the digits and a separator are passed over only after whole digits, as in
        // the field's "66     .5". The position is held in Look, so FAt stays put when no decimal
        // follows.
        if (!Whole.empty()) {
            while (PieceAt(Look).Plain == ' ')
                Look += PieceAt(Look).Length;
        }
        const std::size_t Point = SeparatorAt(Look);
        // A separator makes a decimal when a digit follows it or whole digits come before it. So
        // "66." and "66 ." both read as 66 with an empty fraction, and the separator is used up.
        if (Point != 0 && (DigitAt(Look + Point) || !Whole.empty())) {
            // With ',' as the user's separator, "1.500" and ".500" are refused as unclear. With
            // '.' as the separator, MayGroupThousands is false and "1.500" reads as 1.5.
            if (MayGroupThousands(Look))
                return "a \".\" before three digits may group thousands";
            FAt = Look + Point;
            const std::string_view Fraction = Digits();
            Push(Kind::Decimal, Blank, ReadWrittenDecimal(Whole, Fraction));
            return std::nullopt;
        }
        // With no decimal, FAt goes back to just after the digits, so any blanks skipped while
        // looking are left for the next token's Blank flag.
        FAt = AfterWhole;
        Push(Kind::Whole, Blank, WholeNumber(Whole));
        return std::nullopt;
    }

    // Exactly three digits after a "." that is not the user's separator: a
    // group of thousands as much as a decimal fraction.
    bool MayGroupThousands(std::size_t At) const {
        return FSeparator != '.' && FText[At] == '.' && DigitsAfter(At) == 3;
    }

    // Counts the ASCII digits right after the single byte at At: for the comma in "1,2345" it
    // gives 4.
    std::size_t DigitsAfter(std::size_t At) const {
        std::size_t End = At + 1;
        while (DigitAt(End))
            ++End;
        return End - At - 1;
    }

    static WrittenNumber WholeNumber(std::string_view Digits) {
        std::uint64_t Value = 0;
        for (const char Digit : Digits) {
            // If the digits overflow 2^64−1, they are read by ReadWrittenDecimal instead of
            // exactly.
            if (__builtin_mul_overflow(Value, 10, &Value) ||
                __builtin_add_overflow(Value, std::uint64_t(Digit - '0'), &Value))
                return ReadWrittenDecimal(Digits, {});
        }
        return {static_cast<double>(Value), Value, 1, true};
    }

    std::optional<std::string> Fraction(bool Blank, std::string_view Top, std::string_view Bottom) {
        const WrittenNumber Numerator = WholeNumber(Top);
        const WrittenNumber Denominator = WholeNumber(Bottom);
        if (!Numerator.Exact || !Denominator.Exact)
            return "too large";
        // A whole number is n/1, so the denominator's exact value is held in its Numerator field.
        if (Denominator.Numerator == 0)
            return "division by zero";
        // For "7/4": Value 1.75, Numerator 7, Denominator 4, and the token is not proper since 7
        // is not below 4. "2/4" keeps 2 and 4, unreduced.
        const WrittenNumber Number{Numerator.Value / Denominator.Value, Numerator.Numerator,
                                   Denominator.Numerator, true};
        Push(Kind::Fraction, Blank, Number, Number.Numerator < Number.Denominator);
        return std::nullopt;
    }

    std::optional<std::string> Word(bool Blank) {
        const std::size_t Start = FAt;
        while (FAt < FText.size() && IsLetter(FText[FAt]))
            ++FAt;
        const std::string_view Letters = FText.substr(Start, FAt - Start);
        // A lone x or X is the times sign, so "2x4" gives Whole, Times, Whole, while "2xy" reads
        // the word "xy".
        if (Letters == "x" || Letters == "X") {
            Push(Kind::Times, Blank);
            return std::nullopt;
        }
        const bool Abbreviation = SameLetters(Letters, "ft") || SameLetters(Letters, "in");
        // A full stop right after "ft" or "in" belongs to the abbreviation.
        if (Abbreviation && FAt < FText.size() && FText[FAt] == '.')
            ++FAt;
        if (SameLetters(Letters, "ft") || SameLetters(Letters, "foot") ||
            SameLetters(Letters, "feet")) {
            Push(Kind::Foot, Blank);
            return std::nullopt;
        }
        if (SameLetters(Letters, "in") || SameLetters(Letters, "inch") ||
            SameLetters(Letters, "inches")) {
            Push(Kind::Inch, Blank);
            return std::nullopt;
        }
        // Metric units are pushed as Metric, and the unit is then written into the token just
        // pushed.
        if (const std::optional<MetricUnit> Unit = MetricUnitOf(Letters)) {
            Push(Kind::Metric, Blank);
            FTokens.Items[FTokens.Count - 1].Unit = *Unit;
            return std::nullopt;
        }
        // Any other run of letters is refused as a whole: "12yd" gives Whole 12, then unknown unit
        // "yd".
        return "unknown unit \"" + std::string(Letters) + "\"";
    }

    std::string_view FText;
    char FSeparator;
    // This stays zero for an ASCII separator, which makes PieceAt skip the two-byte check.
    char FSeparatorUtf8[2] = {'\0', '\0'};
    // The caller's list, filled in place through Push.
    TokenList& FTokens;
    std::size_t FAt = 0;
};

// One line break at the end, as a copied cell carries, may stay.
std::string_view WithoutFinalLineBreak(std::string_view Text) {
    // Only one break is dropped: "5\n\n" keeps one "\n", which PieceAt maps to '\0' and Next
    // refuses. A lone "\r" is kept and refused the same way.
    if (Text.ends_with("\r\n"))
        Text.remove_suffix(2);
    else if (Text.ends_with('\n'))
        Text.remove_suffix(1);
    return Text;
}

} // namespace

std::optional<std::string> Tokenize(std::string_view Utf8Text, char DecimalSeparator,
                                    TokenList& Tokens) {
    // The length is checked on the raw bytes, before the final line break is dropped, so 257 bytes
    // are refused even when the last one is "\n".
    if (Utf8Text.size() > kLongestExpression)
        return "too long";
    // Count is reset on every call, so a reused TokenList holds only this text's tokens, and Push
    // fills it from index 0.
    Tokens.Count = 0;
    return Tokenizer(WithoutFinalLineBreak(Utf8Text), DecimalSeparator, Tokens).Run();
}

} // namespace lengthedit::expression
