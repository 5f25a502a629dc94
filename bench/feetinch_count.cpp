// One feet-inch sweep, for counting its instructions under callgrind
// (scripts/bench collects only inside FeetInchSweep). Prints how many round
// trips it made.
#include "bench_values.h"

#include <cstdio>

int main() {
    const std::vector<double> lengths = lengthedit::bench::SweepLengths();
    const double sum = lengthedit::bench::FeetInchSweep(lengths);
    std::printf("round trips: %zu (sum %.17g)\n", lengths.size(), sum);
    return 0;
}
