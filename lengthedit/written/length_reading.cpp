/*
 * Reads a token list as a length in inches, either as one written length (OneLength) or as
 * worked-out arithmetic (WorkedOut). ReadLength tokenizes the text, then a Reader walks the list
 * with the cursor FAt through Expression, Term, Factor, Primary, Length and ReadQuantity, a
 * recursive descent in which each step advances FAt. A failing step stores its message in FRefusal
 * and returns false, and the entry point turns that message into a Refusal. Each value carries a
 * power of inches, so the units are checked: only equal powers add, and multiplying adds powers.
 */
#include "lengthedit/written/length_reading.h"

#include <cmath>
#include <string>
#include <utility>

namespace lengthedit::reading {
namespace {

constexpr const char* kMissingOperand = "a length or number is missing";
constexpr const char* kMissingOperator = "an operator is missing";
constexpr const char* kImproperAfterWhole = "a fraction after a whole number must be less than 1";
constexpr const char* kTooLarge = "too large";

// A value as it is read: inches raised to Power (0 for a plain number, 1 for
// a length, 2 for an area).
struct Quantity {
    double Value;
    // Division lowers the power: 2' * 3' has power 2, and 12 / 2" has power -1.
    int Power;
};

// For messages only; a negative power passed here gets the default wording.
const char* NameOf(int power) {
    switch (power) {
    case 0:
        return "a number";
    case 1:
        return "a length";
    case 2:
        return "an area";
    case 3:
        return "a volume";
    default:
        return "a power of a length";
    }
}

bool IsQuantity(Kind kind) {
    return kind == Kind::Whole || kind == Kind::Decimal || kind == Kind::Fraction ||
           kind == Kind::Vulgar;
}

class Reader {
public:
    // The tokens are held by reference, so the list must outlive the Reader.
    Reader(const TokenList& tokens, const Options& options)
        : FTokens(tokens), FBare(options.Bare), FBlanksJoin(options.Has(kBlanksJoin)),
          FWholesFit(options.Has(kWholesFit)) {}

    // The whole text as one length: a sign, the length, a full stop.
    Result<double> OneLength() {
        bool negative = false;
        // Only one leading sign is taken here, and it covers the whole length, so -5' 6" is -66.
        if (Is(Kind::Plus) || Is(Kind::Minus))
            negative = FTokens.Items[FAt++].Type == Kind::Minus;
        Quantity length{};
        if (!IsQuantity(Current().Type))
            return Refusal{kMissingOperand};
        // A plain number is made a length through MakeBare, or refused when BareNumbers is
        // Refused.
        if (!Length(length) || (length.Power == 0 && !MakeBare(length)))
            return Refusal{std::move(FRefusal)};
        Take(Kind::FullStop);
        // Only an optional full stop may follow the length, so "5' 6" 2" is refused with
        // kMissingOperator.
        if (!Is(Kind::End))
            return Refusal{kMissingOperator};
        if (!std::isfinite(length.Value))
            return Refusal{kTooLarge};
        return negative ? -length.Value : length.Value;
    }

    // The whole text worked out: it must come out a length.
    Result<double> WorkedOut() {
        Quantity whole{};
        if (!Expression(whole, 0))
            return Refusal{std::move(FRefusal)};
        Take(Kind::FullStop);
        // Primary consumes every matched Close, so a Close found here has no Open before it.
        if (Is(Kind::Close))
            return Refusal{"missing ("};
        if (!Is(Kind::End))
            return Refusal{kMissingOperator};
        if (whole.Power == 0 && !MakeBare(whole))
            return Refusal{std::move(FRefusal)};
        // After MakeBare only power 1 remains acceptable; for example, 2' * 3' is refused as "an
        // area is not a length".
        if (whole.Power != 1)
            return Refusal{NotALength(whole.Power)};
        // Written as a negated <=, so a value that is not a number is refused as well.
        if (!(std::fabs(whole.Value) <= kLargestWorkedOutInches))
            return Refusal{kTooLarge};
        return whole.Value;
    }

private:
    const Token& Current() const { return FTokens.Items[FAt]; }
    const Token& Ahead(std::size_t by) const {
        const std::size_t at = FAt + by;
        // Clamps to the last item, which Tokenize makes End, so looking past the list reads End.
        return FTokens.Items[at < FTokens.Count ? at : FTokens.Count - 1];
    }
    bool Is(Kind kind) const { return Current().Type == kind; }
    bool Take(Kind kind) {
        if (!Is(kind))
            return false;
        ++FAt;
        return true;
    }
    // Returns false so that callers can write return Refuse(...); a later message replaces an
    // earlier one.
    bool Refuse(std::string message) {
        FRefusal = std::move(message);
        return false;
    }

    static std::string NotALength(int power) {
        if (power < 0)
            return "a number over a length is not a length";
        return std::string(NameOf(power)) + " is not a length";
    }

    // A plain number where a length is needed counts in the field's unit.
    bool MakeBare(Quantity& number) {
        if (FBare == BareNumbers::Refused)
            return Refuse("a number needs a unit");
        // In a feet mode, 5.5 becomes 66 inches.
        if (FBare == BareNumbers::Feet)
            number.Value *= 12.0;
        number.Power = 1;
        return true;
    }

    bool Finite(const Quantity& quantity) {
        // The || means Refuse runs only for infinities and values that are not numbers.
        return std::isfinite(quantity.Value) || Refuse(kTooLarge);
    }

    // expression = term { ("+" | "-") term }
    bool Expression(Quantity& out, int depth) {
        if (!Term(out, depth))
            return false;
        // Works left to right, so 10 - 2 - 3 is 5.
        while (Is(Kind::Plus) || Is(Kind::Minus)) {
            const bool subtract = Current().Type == Kind::Minus;
            ++FAt;
            Quantity right{};
            if (!Term(right, depth) || !Add(out, right, subtract))
                return false;
        }
        return true;
    }

    bool Add(Quantity& left, Quantity right, bool subtract) {
        // A plain number next to a length takes the field's unit first, so 5' + 6 adds 6 in that
        // unit; two plain numbers stay plain.
        if (left.Power == 0 && right.Power == 1 && !MakeBare(left))
            return false;
        if (right.Power == 0 && left.Power == 1 && !MakeBare(right))
            return false;
        if (left.Power != right.Power) {
            return Refuse(std::string(subtract ? "cannot subtract " : "cannot add ") +
                          NameOf(right.Power) + (subtract ? " from " : " to ") +
                          NameOf(left.Power));
        }
        left.Value = subtract ? left.Value - right.Value : left.Value + right.Value;
        return Finite(left);
    }

    // term = factor { ("*" | "x" | "/") factor }
    bool Term(Quantity& out, int depth) {
        if (!Factor(out, depth))
            return false;
        while (Is(Kind::Times) || Is(Kind::Divide)) {
            const bool divide = Current().Type == Kind::Divide;
            ++FAt;
            Quantity right{};
            if (!Factor(right, depth))
                return false;
            // Only a zero value is refused; 24" / 2" is the plain number 12, because the powers
            // cancel.
            if (divide) {
                if (right.Value == 0.0)
                    return Refuse("division by zero");
                out.Value /= right.Value;
                out.Power -= right.Power;
            } else {
                out.Value *= right.Value;
                out.Power += right.Power;
            }
            if (!Finite(out))
                return false;
        }
        return true;
    }

    // factor = { "+" | "-" } primary: a sign covers all of the length after
    // it, so that -5' 6" is minus 66 inches.
    bool Factor(Quantity& out, int depth) {
        bool negative = false;
        while (Is(Kind::Plus) || Is(Kind::Minus)) {
            // Signs collapse by parity, so --5 is 5.
            negative = negative != (Current().Type == Kind::Minus);
            ++FAt;
        }
        if (!Primary(out, depth))
            return false;
        if (negative)
            out.Value = -out.Value;
        return true;
    }

    // primary = "(" expression ")" | length | number
    bool Primary(Quantity& out, int depth) {
        if (Take(Kind::Open)) {
            // kDeepestNesting bounds the recursion.
            if (depth + 1 > kDeepestNesting)
                return Refuse("too deeply nested");
            if (!Expression(out, depth + 1))
                return false;
            if (Take(Kind::Close))
                return true;
            // At the end of the text or a full stop the ")" was never written; any other token
            // means an operator is missing.
            return Refuse(Is(Kind::End) || Is(Kind::FullStop) ? "missing )" : kMissingOperator);
        }
        if (IsQuantity(Current().Type))
            return Length(out);
        if (Is(Kind::Foot) || Is(Kind::Inch) || Is(Kind::Metric))
            return Refuse("a unit needs a number before it");
        return Refuse(kMissingOperand);
    }

    // length = quantity ( metric-unit | foot [ [ "," | "-" ] quantity [ inch ] ]
    //          | inch | nothing, a plain number ), at a quantity
    bool Length(Quantity& out) {
        WrittenNumber first;
        if (!ReadQuantity(first))
            return false;
        // Reads the metric length from the exact written number and ends the length, so no inches
        // may follow it.
        if (Is(Kind::Metric)) {
            out = {MetricInches(first, Current().Unit), 1};
            ++FAt;
            return Finite(out);
        }
        if (Take(Kind::Inch)) {
            out = {first.Value, 1};
            return true;
        }
        if (!Take(Kind::Foot)) {
            // No unit gives power 0, which is left to MakeBare or to the arithmetic around it.
            out = {first.Value, 0};
            return true;
        }
        // Feet become inches, and inches may follow: 5' 6-1/2" is 60 + 6.5 = 66.5.
        out = {first.Value * 12.0, 1};
        if (Take(Kind::Comma)) {
            if (!IsQuantity(Current().Type))
                return Refuse("inches are missing after the comma");
        } else if (Is(Kind::Minus) && JoinsNext(Current()) && IsQuantity(Ahead(1).Type)) {
            // 5'-6" and 1'-1-1/2": one length.
            ++FAt;
        }
        // Without a quantity after it, the length is feet alone.
        if (!IsQuantity(Current().Type))
            return Finite(out);
        WrittenNumber inches;
        if (!ReadQuantity(inches))
            return false;
        // The inch mark after feet is optional.
        Take(Kind::Inch);
        out.Value += inches.Value;
        return Finite(out);
    }

    // A dash with no blank on either side joins what stands around it; with
    // kBlanksJoin, any dash does.
    bool JoinsNext(const Token& dash) const {
        // The dash is Current, so Ahead(1) is the token after it; "5' - 6"" with blanks is a
        // subtraction unless kBlanksJoin is set.
        return FBlanksJoin || (!dash.BlankBefore && !Ahead(1).BlankBefore);
    }

    // quantity = whole [ fraction | "-" fraction | vulgar ] | decimal | fraction | vulgar
    bool ReadQuantity(WrittenNumber& out) {
        // Callers reach here only at a quantity token.
        const Token& first = Current();
        ++FAt;
        out = first.Written();
        if (first.Type != Kind::Whole)
            return true;
        // With kWholesFit, a whole number too long to be exact is refused.
        if (FWholesFit && !first.Exact)
            return Refuse(kTooLarge);
        // 5½ reads as 5 + 1/2, which is 11/2.
        if (Is(Kind::Vulgar)) {
            out = WholeAndFraction(out, Current().Written());
            ++FAt;
            return true;
        }
        // A dash joins a whole number to a fraction only when a Fraction token follows it, as in
        // 6-1/2.
        const bool dashed =
            Is(Kind::Minus) && JoinsNext(Current()) && Ahead(1).Type == Kind::Fraction;
        if (!Is(Kind::Fraction) && !dashed)
            return true;
        const Token& fraction = dashed ? Ahead(1) : Current();
        // 6 3/2 is refused.
        if (!fraction.Proper)
            return Refuse(kImproperAfterWhole);
        out = WholeAndFraction(out, fraction.Written());
        // Skips the dash as well when there is one.
        FAt += dashed ? 2 : 1;
        return true;
    }

    const TokenList& FTokens;
    BareNumbers FBare;
    bool FBlanksJoin;
    bool FWholesFit;
    std::size_t FAt = 0;
    std::string FRefusal;
};

} // namespace

Result<double> ReadLength(std::string_view utf8Text, const Options& options) {
    TokenList tokens;
    if (std::optional<std::string> refused = Tokenize(utf8Text, options, tokens))
        return Refusal{std::move(*refused)};
    // Only End in the list means the text held nothing.
    if (tokens.Count == 1)
        return Refusal{"nothing to work out"};
    Reader reader(tokens, options);
    return options.Has(kWorksOut) ? reader.WorkedOut() : reader.OneLength();
}

} // namespace lengthedit::reading
