// Exact decimal arithmetic for the reference checks: a non-negative integer
// in base 10^9, written from scratch so that it shares nothing with the code
// under test or the C library's conversions.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace coretest {

class BigDecimal {
public:
    explicit BigDecimal(std::uint64_t value = 0);

    static BigDecimal PowerOf(std::uint32_t base, int exponent);

    // *this *= factor, for factors below 10^9.
    void MultiplySmall(std::uint32_t factor);
    // *this * factor, for any 64-bit factor.
    BigDecimal Times(std::uint64_t factor) const;

    // All decimal digits, without leading zeros ("0" for zero).
    std::string Digits() const;
    std::size_t DigitCount() const;
    // The first `count` digits (padded with zeros), and whether any digit
    // after them is nonzero.
    std::string LeadingDigits(std::size_t count, bool& restNonzero) const;

private:
    static constexpr std::uint32_t kBase = 1000000000;
    void Trim();
    std::vector<std::uint32_t> FLimbs; // least significant first
};

} // namespace coretest
