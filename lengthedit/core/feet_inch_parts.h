/// @class lengthedit::FeetInchParts
/// A length split as the feet-inch displays write it: sign, feet, inches and a
/// fraction of an inch in lowest terms.
#pragma once

#include <cstdint>
#include <string>

namespace lengthedit {

struct FeetInchParts {
    bool negative = false;        ///< the sign
    std::int64_t feet = 0;        ///< whole feet
    std::int64_t inches = 0;      ///< 0 to 11
    std::int64_t numerator = 0;   ///< in lowest terms; 0 over 0 when there is no fraction
    std::int64_t denominator = 0; ///< 0 when there is no fraction

    /// 12 * feet + inches.
    std::int64_t WholeInches() const;
};

/// feet, inches and steps / perInch inch (0 <= steps < perInch), the fraction
/// brought to lowest terms.
FeetInchParts ReducedFeetInchParts(bool negative, std::int64_t feet, std::int64_t inches,
                                   std::int64_t steps, std::int64_t perInch);

/// steps of 1/perInch inch (perInch at least 1) split into feet, inches and a
/// fraction in lowest terms; negative when steps is below zero. Every count,
/// the lowest std::int64_t included, has its parts.
FeetInchParts FeetInchPartsOfSteps(std::int64_t steps, std::int64_t perInch);

/// The template text of parts: the feet right-aligned in 4 characters with the
/// "-" right before them, " - ", the inches in 2, " ", then the fraction as
/// "nn/dd" (" 0/ 0" for none): "  -5 -  6  1/ 2". A piece too long for its
/// places is written whole, so the text may be longer than 15 characters.
std::string FeetInchTemplateText(const FeetInchParts& parts);

/// The template text of parts without feet: all the whole inches right-aligned
/// in 6 characters with the "-" right before them, " ", then the fraction as
/// in the feet-inch template: "   -66  1/ 2". A piece too long for its places
/// is written whole.
std::string InchFractionTemplateText(const FeetInchParts& parts);

} // namespace lengthedit
