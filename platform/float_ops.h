// Floating-point steps that raise the platform's math exceptions instead of
// producing infinities or NaNs.
#pragma once

#include "platform/exceptions.h"

#include <cmath>

namespace platform {

// Checks the result of an operation on finite operands.
template <typename T> T CheckedResult(T result) {
    if (std::isnan(result))
        throw EInvalidOp();
    if (std::isinf(result))
        throw EOverflow();
    return result;
}

template <typename T> T CheckedDivide(T dividend, T divisor) {
    if (std::isnan(dividend) || std::isnan(divisor))
        throw EInvalidOp();
    if (divisor == 0) {
        if (dividend == 0)
            throw EInvalidOp();
        throw EZeroDivide();
    }
    return CheckedResult(dividend / divisor);
}

template <typename T> T CheckedMultiply(T a, T b) {
    if (std::isnan(a) || std::isnan(b))
        throw EInvalidOp();
    return CheckedResult(a * b);
}

} // namespace platform
