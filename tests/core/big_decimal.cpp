/*
 * Implements the base 10^9 integer. The constructor and both multiplications keep the limbs least
 * significant first, each below 10^9, and Trim drops zero limbs at the top, so zero is held as no
 * limbs. PowerOf builds a power by repeated MultiplySmall, and Times splits a 64-bit factor into
 * three limb-sized pieces. Digits, DigitCount and LeadingDigits read the limbs from the top,
 * padding every limb but the highest to nine digits.
 */
#include "big_decimal.h"

namespace coretest {

// Zero leaves no limbs at all; 1234567890123 becomes the limbs {567890123, 1234}.
BigDecimal::BigDecimal(std::uint64_t value) {
    while (value != 0) {
        FLimbs.push_back(static_cast<std::uint32_t>(value % kBase));
        value /= kBase;
    }
}

BigDecimal BigDecimal::PowerOf(std::uint32_t base, int exponent) {
    // An exponent of zero or less gives one.
    BigDecimal result(1);
    for (int i = 0; i < exponent; ++i)
        result.MultiplySmall(base);
    return result;
}

void BigDecimal::MultiplySmall(std::uint32_t factor) {
    // A factor below 10^9 keeps limb * factor + carry below 10^18, so it fits in 64 bits.
    std::uint64_t carry = 0;
    for (auto& limb : FLimbs) {
        const std::uint64_t t = std::uint64_t{limb} * factor + carry;
        limb = static_cast<std::uint32_t>(t % kBase);
        carry = t / kBase;
    }
    while (carry != 0) {
        FLimbs.push_back(static_cast<std::uint32_t>(carry % kBase));
        carry /= kBase;
    }
    // A factor of zero leaves every limb zero, and Trim then empties the vector.
    Trim();
}

BigDecimal BigDecimal::Times(std::uint64_t factor) const {
    // factor = high * 10^18 + middle * 10^9 + low: every partial product of a
    // limb stays below 10^18, so the sums fit in 64 bits.
    const std::uint64_t low = factor % kBase;
    const std::uint64_t middle = (factor / kBase) % kBase;
    const std::uint64_t high = factor / kBase / kBase;
    BigDecimal result;
    // A 64-bit factor spans three limbs, so the product needs at most three more limbs than *this.
    result.FLimbs.resize(FLimbs.size() + 3);
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < result.FLimbs.size(); ++i) {
        std::uint64_t t = carry;
        if (i < FLimbs.size())
            t += low * FLimbs[i];
        if (i >= 1 && i - 1 < FLimbs.size())
            t += middle * FLimbs[i - 1];
        if (i >= 2 && i - 2 < FLimbs.size())
            t += high * FLimbs[i - 2];
        result.FLimbs[i] = static_cast<std::uint32_t>(t % kBase);
        carry = t / kBase;
    }
    result.Trim();
    return result;
}

void BigDecimal::Trim() {
    while (!FLimbs.empty() && FLimbs.back() == 0)
        FLimbs.pop_back();
}

std::string BigDecimal::Digits() const {
    if (FLimbs.empty())
        return "0";
    std::string text = std::to_string(FLimbs.back());
    // The highest limb was written unpadded, so the loop starts one below it; limbs {5, 12} give
    // "12000000005".
    for (std::size_t i = FLimbs.size() - 1; i-- > 0;) {
        const std::string limb = std::to_string(FLimbs[i]);
        text.append(9 - limb.size(), '0');
        text += limb;
    }
    return text;
}

std::size_t BigDecimal::DigitCount() const {
    if (FLimbs.empty())
        return 1;
    // The digits of the top limb, plus nine for each limb below it.
    return std::to_string(FLimbs.back()).size() + 9 * (FLimbs.size() - 1);
}

std::string BigDecimal::LeadingDigits(std::size_t count, bool& restNonzero) const {
    // Enough limbs from the top to cover `count` digits; the rest only matter
    // through whether they are zero.
    std::string text;
    std::size_t next = FLimbs.size();
    // Whole limbs are taken from the top until at least `count` digits are in hand.
    while (next > 0 && text.size() < count) {
        --next;
        const std::string limb = std::to_string(FLimbs[next]);
        if (next + 1 != FLimbs.size())
            text.append(9 - limb.size(), '0');
        text += limb;
    }
    restNonzero = false;
    // Digits taken beyond `count`, and the untaken limbs below `next`, decide restNonzero; limbs
    // {5, 12} with count 3 give "120" and true.
    for (std::size_t i = count; i < text.size(); ++i)
        restNonzero = restNonzero || text[i] != '0';
    for (std::size_t i = 0; i < next; ++i)
        restNonzero = restNonzero || FLimbs[i] != 0;
    // Zero, or too few digits, is padded with zeros up to `count`.
    if (text.size() < count)
        text.append(count - text.size(), '0');
    else
        text.resize(count);
    return text;
}

} // namespace coretest
