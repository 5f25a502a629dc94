// Ours and the peer measured side by side: within one benchmark, a step of
// each in turn, who goes first alternating, each step timed on the thread's
// own CPU clock. A slow spell of a busy machine then falls on both alike,
// and every repetition gives a ratio of its own.
#pragma once

#include <benchmark/benchmark.h>

#include <time.h>

namespace lengthedit::bench {

inline double ThreadNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
}

// The CPU nanoseconds that `step` takes.
template <class Step> double CpuTimeOf(Step&& step) {
    const double start = ThreadNanoseconds();
    step();
    return ThreadNanoseconds() - start;
}

// `ours` and `peer` each return the CPU nanoseconds of one step of
// `itemsPerStep` items. Reports nanoseconds per item as the counters "ours"
// and "peer".
template <class Ours, class Peer>
void Paired(benchmark::State& state, double itemsPerStep, Ours&& ours, Peer&& peer) {
    double oursNs = 0.0;
    double peerNs = 0.0;
    bool oursFirst = true;
    for (auto _ : state) {
        if (oursFirst) {
            oursNs += ours();
            peerNs += peer();
        } else {
            peerNs += peer();
            oursNs += ours();
        }
        oursFirst = !oursFirst;
    }
    const double items = static_cast<double>(state.iterations()) * itemsPerStep;
    state.counters["ours"] = oursNs / items;
    state.counters["peer"] = peerNs / items;
}

} // namespace lengthedit::bench
