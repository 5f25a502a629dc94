// What the cut list adds up, and how it writes the sums. No GUI.
#pragma once

#include <string>
#include <vector>

namespace cutlist {

struct Piece {
    double widthInches = 0.0;
    double lengthInches = 0.0;
    int quantity = 0;
};

struct Totals {
    double areaSquareFeet = 0.0;
    double lengthInches = 0.0;
};

// Every piece counted quantity times.
Totals AddUp(const std::vector<Piece>& pieces);

// "10.78 sq ft": two decimals, with decimalSeparator.
std::string AreaText(double squareFeet, char decimalSeparator);
// The length in feet and inches to 1/roundTo inch ("11' 6 1/2\""); decimal
// feet ("12345.5'") for a sum beyond what the field writes.
std::string LengthText(double inches, int roundTo, char decimalSeparator);

} // namespace cutlist
