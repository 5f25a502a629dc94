// A length as the field holds it.
#pragma once

namespace lengthedit {

/// A length in decimal inches and decimal feet; DecFt == DecInch / 12.
struct Length {
    double DecInch = 0.0; ///< in inches
    double DecFt = 0.0;   ///< in feet
};

} // namespace lengthedit
