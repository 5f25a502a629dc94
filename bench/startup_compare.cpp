// Starts our program and its stock peer in turn, each until its window has
// been drawn once, and compares the time from the start of the process to
// that first frame and the peak resident memory of the whole run.
//
//   startup_compare OURS PEER [ROUNDS]
//
// Both programs get TESTLORVAN_PRINT_FIRST_FRAME=1 (they print the monotonic
// clock at their first frame) and TESTLORVAN_CLOSE_AFTER_START=1 (they then
// close), under the offscreen platform unless another is set.
#include "child_process.h"
#include "median.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

namespace {

using lengthedit::bench::Median;

constexpr int kTimeoutMs = 30000;

struct Sample {
    double startupMs = 0.0;
    double peakMiB = 0.0;
};

std::optional<Sample> Run(const char* program) {
    const std::optional<lengthedit::bench::ChildRun> run =
        lengthedit::bench::RunChild({program}, kTimeoutMs);
    if (!run)
        return std::nullopt;
    const char* frame = std::strstr(run->output.c_str(), "first frame: ");
    if (run->timedOut || frame == nullptr || !run->exitedWithZero) {
        std::fprintf(stderr,
                     "startup_compare: %s %s; run it with TESTLORVAN_PRINT_FIRST_FRAME=1 "
                     "TESTLORVAN_CLOSE_AFTER_START=1 to see why\n",
                     program,
                     run->timedOut      ? "did not close in time"
                     : frame == nullptr ? "printed no first frame"
                                        : "did not end with 0");
        return std::nullopt;
    }
    Sample sample;
    sample.startupMs = static_cast<double>(std::atoll(frame + 13) - run->startedNs) / 1e6;
    // Kilobytes on Linux.
    sample.peakMiB = static_cast<double>(run->usage.ru_maxrss) / 1024.0;
    return sample;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OURS PEER [ROUNDS]\n", argv[0]);
        return 2;
    }
    const char* programs[2] = {argv[1], argv[2]};
    const int rounds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 25;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("TESTLORVAN_PRINT_FIRST_FRAME", "1", 1);
    setenv("TESTLORVAN_CLOSE_AFTER_START", "1", 1);

    // A first run of each brings its libraries into the page cache.
    for (const char* program : programs)
        if (!Run(program))
            return 1;

    std::vector<double> startup[2];
    std::vector<double> memory[2];
    for (int round = 0; round < rounds; ++round) {
        // Who goes first alternates, so that neither always finds the other's
        // traces in the caches.
        for (int k = 0; k < 2; ++k) {
            const int which = (round + k) % 2;
            const std::optional<Sample> sample = Run(programs[which]);
            if (!sample)
                return 1;
            startup[which].push_back(sample->startupMs);
            memory[which].push_back(sample->peakMiB);
        }
    }

    const double startOurs = Median(startup[0]);
    const double startPeer = Median(startup[1]);
    const double memOurs = Median(memory[0]);
    const double memPeer = Median(memory[1]);
    // Each round's two start-ups ran one right after the other, on a machine
    // in the same state: the ratio is the median of the rounds' ratios.
    std::vector<double> startRatios;
    std::vector<double> memRatios;
    for (int round = 0; round < rounds; ++round) {
        startRatios.push_back(startup[0][round] / startup[1][round]);
        memRatios.push_back(memory[0][round] / memory[1][round]);
    }
    const auto [startLow, startHigh] = std::minmax_element(startRatios.begin(), startRatios.end());
    const auto [memLow, memHigh] = std::minmax_element(memRatios.begin(), memRatios.end());
    std::printf(
        "startup: ours/peer = %.2f (goal \u2264 1.0) spread %.2f\u2013%.2f over %d rounds\n",
        Median(startRatios), *startLow, *startHigh, rounds);
    std::printf(
        "memory: ours/peer = %.2f (goal \u2264 1.05) spread %.2f\u2013%.2f over %d rounds\n",
        Median(memRatios), *memLow, *memHigh, rounds);
    std::printf("startup: ours %.1f ms, peer %.1f ms from process start to the first frame "
                "(median of %d)\n",
                startOurs, startPeer, rounds);
    std::printf("memory: ours %.1f MiB, peer %.1f MiB peak resident (median of %d)\n", memOurs,
                memPeer, rounds);
    return 0;
}
