/*
 * Adds up the cut list's pieces and writes the sums as text: AddUp counts each piece quantity
 * times, AreaText and LengthText write the results with the caller's decimal separator.
 */
#include "cut_list_totals.h"

#include "lengthedit/core/decimal_text.h"
#include "lengthedit/core/display_modes.h"
#include "lengthedit/written/written_length.h"

#include <charconv>

namespace cutlist {

Totals AddUp(const std::vector<Piece>& pieces) {
    Totals totals;
    double squareInches = 0.0;
    for (const Piece& piece : pieces) {
        squareInches += piece.widthInches * piece.lengthInches * piece.quantity;
        totals.lengthInches += piece.lengthInches * piece.quantity;
    }
    // 144 square inches to a square foot: two 12" by 18" pieces make 432, so 3.00 sq ft.
    totals.areaSquareFeet = squareInches / 144.0;
    return totals;
}

std::string AreaText(double squareFeet, char decimalSeparator) {
    // Fixed notation of the largest double takes over 300 digits, so any value fits.
    char digits[400];
    const auto written =
        std::to_chars(digits, digits + sizeof digits, squareFeet, std::chars_format::fixed, 2);
    std::string text(digits, written.ptr);
    // A tiny negative area would round to "-0.00".
    if (text == "-0.00")
        text = "0.00";
    for (char& c : text)
        if (c == '.')
            c = decimalSeparator;
    return text + " sq ft";
}

std::string LengthText(double inches, int roundTo, char decimalSeparator) {
    if (const auto written =
            lengthedit::WriteLength(inches, lengthedit::kFeetInchMode, roundTo, decimalSeparator))
        return *written;
    // Reached when WriteLength gives nothing, as for a sum too long for feet and inches.
    return lengthedit::DecimalText(inches / 12.0, decimalSeparator) + "'";
}

} // namespace cutlist
