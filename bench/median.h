// The median the benchmarks report.
#pragma once

#include <algorithm>
#include <vector>

namespace lengthedit::bench {

// The middle value, or the mean of the two middle values; `values` must not
// be empty.
inline double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

} // namespace lengthedit::bench
