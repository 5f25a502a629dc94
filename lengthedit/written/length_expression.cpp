#include "lengthedit/written/length_expression.h"

#include "lengthedit/written/length_expression_tokens.h"

#include <cmath>
#include <string>
#include <utility>

namespace lengthedit {
namespace {

using expression::Kind;
using expression::Token;
using expression::TokenList;

constexpr const char* kMissingOperand = "a length or number is missing";
constexpr const char* kMissingOperator = "an operator is missing";
constexpr const char* kImproperAfterWhole = "a fraction after a whole number must be less than 1";

// A value as it is worked out: inches raised to Power (0 for a plain number,
// 1 for a length, 2 for an area).
struct Quantity {
    double Value;
    int Power;
};

const char* NameOf(int Power) {
    switch (Power) {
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

bool IsQuantity(Kind K) {
    return K == Kind::Whole || K == Kind::Decimal || K == Kind::Fraction || K == Kind::Vulgar;
}

class Evaluator {
public:
    Evaluator(const TokenList& Tokens, BareNumbers Bare) : FTokens(Tokens), FBare(Bare) {}

    Result<double> Evaluate() {
        Quantity Whole{};
        if (!Expression(Whole, 0))
            return Refusal{std::move(FRefusal)};
        Take(Kind::FullStop);
        if (Is(Kind::Close))
            return Refusal{"missing ("};
        if (!Is(Kind::End))
            return Refusal{kMissingOperator};
        if (Whole.Power == 0 && !MakeBare(Whole))
            return Refusal{std::move(FRefusal)};
        if (Whole.Power != 1)
            return Refusal{NotALength(Whole.Power)};
        if (!(std::fabs(Whole.Value) <= kLargestWorkedOutInches))
            return Refusal{"too large"};
        return Whole.Value;
    }

private:
    const Token& Current() const { return FTokens.Items[FAt]; }
    const Token& Ahead(std::size_t By) const {
        const std::size_t At = FAt + By;
        return FTokens.Items[At < FTokens.Count ? At : FTokens.Count - 1];
    }
    bool Is(Kind K) const { return Current().Type == K; }
    bool Take(Kind K) {
        if (!Is(K))
            return false;
        ++FAt;
        return true;
    }
    bool Refuse(std::string Message) {
        FRefusal = std::move(Message);
        return false;
    }

    static std::string NotALength(int Power) {
        if (Power < 0)
            return "a number over a length is not a length";
        return std::string(NameOf(Power)) + " is not a length";
    }

    // A plain number where a length is needed counts in the field's unit.
    bool MakeBare(Quantity& Number) {
        if (FBare == BareNumbers::Refused)
            return Refuse("a number needs a unit");
        if (FBare == BareNumbers::Feet)
            Number.Value *= 12.0;
        Number.Power = 1;
        return true;
    }

    bool Finite(const Quantity& Q) { return std::isfinite(Q.Value) || Refuse("too large"); }

    // expression = term { ("+" | "-") term }
    bool Expression(Quantity& Out, int Depth) {
        if (!Term(Out, Depth))
            return false;
        while (Is(Kind::Plus) || Is(Kind::Minus)) {
            const bool Subtract = Current().Type == Kind::Minus;
            ++FAt;
            Quantity Right{};
            if (!Term(Right, Depth) || !Add(Out, Right, Subtract))
                return false;
        }
        return true;
    }

    bool Add(Quantity& Left, Quantity Right, bool Subtract) {
        if (Left.Power == 0 && Right.Power == 1 && !MakeBare(Left))
            return false;
        if (Right.Power == 0 && Left.Power == 1 && !MakeBare(Right))
            return false;
        if (Left.Power != Right.Power) {
            return Refuse(std::string(Subtract ? "cannot subtract " : "cannot add ") +
                          NameOf(Right.Power) + (Subtract ? " from " : " to ") +
                          NameOf(Left.Power));
        }
        Left.Value = Subtract ? Left.Value - Right.Value : Left.Value + Right.Value;
        return Finite(Left);
    }

    // term = factor { ("*" | "x" | "/") factor }
    bool Term(Quantity& Out, int Depth) {
        if (!Factor(Out, Depth))
            return false;
        while (Is(Kind::Times) || Is(Kind::Divide)) {
            const bool Divide = Current().Type == Kind::Divide;
            ++FAt;
            Quantity Right{};
            if (!Factor(Right, Depth))
                return false;
            if (Divide) {
                if (Right.Value == 0.0)
                    return Refuse("division by zero");
                Out.Value /= Right.Value;
                Out.Power -= Right.Power;
            } else {
                Out.Value *= Right.Value;
                Out.Power += Right.Power;
            }
            if (!Finite(Out))
                return false;
        }
        return true;
    }

    // factor = { "+" | "-" } primary: a sign covers all of the length after
    // it, so that -5' 6" is minus 66 inches.
    bool Factor(Quantity& Out, int Depth) {
        bool Negative = false;
        while (Is(Kind::Plus) || Is(Kind::Minus)) {
            Negative = Negative != (Current().Type == Kind::Minus);
            ++FAt;
        }
        if (!Primary(Out, Depth))
            return false;
        if (Negative)
            Out.Value = -Out.Value;
        return true;
    }

    // primary = "(" expression ")" | length | number
    bool Primary(Quantity& Out, int Depth) {
        if (Take(Kind::Open)) {
            if (Depth + 1 > kDeepestNesting)
                return Refuse("too deeply nested");
            if (!Expression(Out, Depth + 1))
                return false;
            if (Take(Kind::Close))
                return true;
            return Refuse(Is(Kind::End) || Is(Kind::FullStop) ? "missing )" : kMissingOperator);
        }
        if (IsQuantity(Current().Type))
            return Length(Out);
        if (Is(Kind::Foot) || Is(Kind::Inch) || Is(Kind::Metric))
            return Refuse("a unit needs a number before it");
        return Refuse(kMissingOperand);
    }

    // length = quantity ( metric-unit | foot [ [ "," | "-" ] quantity [ inch ] ]
    //          | inch | nothing, a plain number )
    bool Length(Quantity& Out) {
        WrittenNumber First;
        if (!ReadQuantity(First))
            return false;
        if (Is(Kind::Metric)) {
            Out = {MetricInches(First, Current().Unit), 1};
            ++FAt;
            return Finite(Out);
        }
        if (Take(Kind::Inch)) {
            Out = {First.Value, 1};
            return true;
        }
        if (!Take(Kind::Foot)) {
            Out = {First.Value, 0};
            return true;
        }
        Out = {First.Value * 12.0, 1};
        if (Take(Kind::Comma)) {
            if (!IsQuantity(Current().Type))
                return Refuse("inches are missing after the comma");
        } else if (Is(Kind::Minus) && JoinsNext(Current()) && IsQuantity(Ahead(1).Type)) {
            // 5'-6" and 1'-1-1/2": one length, written without blanks.
            ++FAt;
        }
        if (!IsQuantity(Current().Type))
            return Finite(Out);
        WrittenNumber Inches;
        if (!ReadQuantity(Inches))
            return false;
        Take(Kind::Inch);
        Out.Value += Inches.Value;
        return Finite(Out);
    }

    // A dash with no blank on either side joins what stands around it.
    bool JoinsNext(const Token& Dash) const { return !Dash.BlankBefore && !Ahead(1).BlankBefore; }

    // quantity = whole [ fraction | "-" fraction | vulgar ] | decimal | fraction | vulgar
    bool ReadQuantity(WrittenNumber& Out) {
        const Token& First = Current();
        ++FAt;
        Out = First.Written();
        if (First.Type != Kind::Whole)
            return true;
        if (Is(Kind::Vulgar)) {
            Out = WholeAndFraction(Out, Current().Written());
            ++FAt;
            return true;
        }
        const bool Dashed =
            Is(Kind::Minus) && JoinsNext(Current()) && Ahead(1).Type == Kind::Fraction;
        if (!Is(Kind::Fraction) && !Dashed)
            return true;
        const Token& Fraction = Dashed ? Ahead(1) : Current();
        if (!Fraction.Proper)
            return Refuse(kImproperAfterWhole);
        Out = WholeAndFraction(Out, Fraction.Written());
        FAt += Dashed ? 2 : 1;
        return true;
    }

    const TokenList& FTokens;
    BareNumbers FBare;
    std::size_t FAt = 0;
    std::string FRefusal;
};

} // namespace

Result<double> EvaluateLengthExpression(std::string_view Utf8Text, char DecimalSeparator,
                                        BareNumbers Bare) {
    if (Utf8Text.size() > kLongestExpression)
        return Refusal{"too long"};
    TokenList Tokens;
    if (std::optional<std::string> Refused =
            expression::Tokenize(Utf8Text, DecimalSeparator, Tokens))
        return Refusal{std::move(*Refused)};
    if (Tokens.Count == 1)
        return Refusal{"nothing to work out"};
    return Evaluator(Tokens, Bare).Evaluate();
}

} // namespace lengthedit
