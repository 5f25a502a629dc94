#include "big_decimal.h"

namespace coretest {

BigDecimal::BigDecimal(std::uint64_t value) {
    while (value != 0) {
        limbs_.push_back(static_cast<std::uint32_t>(value % kBase));
        value /= kBase;
    }
}

BigDecimal BigDecimal::PowerOf(std::uint32_t base, int exponent) {
    BigDecimal result(1);
    for (int i = 0; i < exponent; ++i)
        result.MultiplySmall(base);
    return result;
}

void BigDecimal::MultiplySmall(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (auto& limb : limbs_) {
        const std::uint64_t t = std::uint64_t{limb} * factor + carry;
        limb = static_cast<std::uint32_t>(t % kBase);
        carry = t / kBase;
    }
    while (carry != 0) {
        limbs_.push_back(static_cast<std::uint32_t>(carry % kBase));
        carry /= kBase;
    }
    Trim();
}

BigDecimal BigDecimal::Times(std::uint64_t factor) const {
    // factor = high * 10^18 + middle * 10^9 + low: every partial product of a
    // limb stays below 10^18, so the sums fit in 64 bits.
    const std::uint64_t low = factor % kBase;
    const std::uint64_t middle = (factor / kBase) % kBase;
    const std::uint64_t high = factor / kBase / kBase;
    BigDecimal result;
    result.limbs_.resize(limbs_.size() + 3);
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < result.limbs_.size(); ++i) {
        std::uint64_t t = carry;
        if (i < limbs_.size())
            t += low * limbs_[i];
        if (i >= 1 && i - 1 < limbs_.size())
            t += middle * limbs_[i - 1];
        if (i >= 2 && i - 2 < limbs_.size())
            t += high * limbs_[i - 2];
        result.limbs_[i] = static_cast<std::uint32_t>(t % kBase);
        carry = t / kBase;
    }
    result.Trim();
    return result;
}

void BigDecimal::Trim() {
    while (!limbs_.empty() && limbs_.back() == 0)
        limbs_.pop_back();
}

std::string BigDecimal::Digits() const {
    if (limbs_.empty())
        return "0";
    std::string text = std::to_string(limbs_.back());
    for (std::size_t i = limbs_.size() - 1; i-- > 0;) {
        const std::string limb = std::to_string(limbs_[i]);
        text.append(9 - limb.size(), '0');
        text += limb;
    }
    return text;
}

std::size_t BigDecimal::DigitCount() const {
    if (limbs_.empty())
        return 1;
    return std::to_string(limbs_.back()).size() + 9 * (limbs_.size() - 1);
}

std::string BigDecimal::LeadingDigits(std::size_t count, bool& rest_nonzero) const {
    // Enough limbs from the top to cover `count` digits; the rest only matter
    // through whether they are zero.
    std::string text;
    std::size_t next = limbs_.size();
    while (next > 0 && text.size() < count) {
        --next;
        const std::string limb = std::to_string(limbs_[next]);
        if (next + 1 != limbs_.size())
            text.append(9 - limb.size(), '0');
        text += limb;
    }
    rest_nonzero = false;
    for (std::size_t i = count; i < text.size(); ++i)
        rest_nonzero = rest_nonzero || text[i] != '0';
    for (std::size_t i = 0; i < next; ++i)
        rest_nonzero = rest_nonzero || limbs_[i] != 0;
    if (text.size() < count)
        text.append(count - text.size(), '0');
    else
        text.resize(count);
    return text;
}

} // namespace coretest
