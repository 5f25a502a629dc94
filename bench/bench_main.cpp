// Runs the in-process benchmarks, ours and peer interleaved at random and
// repeated, then prints each comparison as a ratio of medians and the
// absolute figures behind it. Google Benchmark's own table goes to standard
// error.
#include "median_collector.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Comparison {
    const char* name;
    const char* goal;
    const char* unit; // what one item is, for the absolute figures
};

constexpr Comparison kComparisons[] = {
    {"keystroke", "1.0", "typed digit"},
    {"decimaltext", "0.25", "value"},
    {"parsedecimal", "0.5", "text"},
};

bool HasFlag(int argc, char** argv, const char* flag) {
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], flag, std::strlen(flag)) == 0)
            return true;
    return false;
}

// Nanoseconds as the figures show them.
std::string Time(double ns) {
    char text[32];
    if (ns >= 10000.0)
        std::snprintf(text, sizeof text, "%.1f us", ns / 1000.0);
    else
        std::snprintf(text, sizeof text, "%.1f ns", ns);
    return text;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    // Unless told otherwise: ours and peer in random order, nine times each.
    std::vector<char*> args(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=9";
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    std::string minTime = "--benchmark_min_time=0.2";
    std::string aggregates = "--benchmark_report_aggregates_only=true";
    if (!HasFlag(argc, argv, "--benchmark_repetitions"))
        args.push_back(repetitions.data());
    if (!HasFlag(argc, argv, "--benchmark_enable_random_interleaving"))
        args.push_back(interleave.data());
    if (!HasFlag(argc, argv, "--benchmark_min_time"))
        args.push_back(minTime.data());
    if (!HasFlag(argc, argv, "--benchmark_report_aggregates_only"))
        args.push_back(aggregates.data());
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 2;

    MedianCollector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();
    if (collector.Failed())
        return 1;

    for (const Comparison& c : kComparisons) {
        const auto ours = collector.NanosecondsPerItem(std::string(c.name) + "/ours");
        const auto peer = collector.NanosecondsPerItem(std::string(c.name) + "/peer");
        if (ours && peer)
            std::printf("%s: ours/peer = %.2f (goal \u2264 %s)\n", c.name, *ours / *peer, c.goal);
    }
    for (const Comparison& c : kComparisons) {
        const auto ours = collector.NanosecondsPerItem(std::string(c.name) + "/ours");
        const auto peer = collector.NanosecondsPerItem(std::string(c.name) + "/peer");
        if (ours && peer)
            std::printf("%s: ours %s, peer %s per %s (CPU time, median of %d)\n", c.name,
                        Time(*ours).c_str(), Time(*peer).c_str(), c.unit, collector.Repetitions());
    }
    if (const auto feetInch = collector.NanosecondsPerItem("feetinch/ours"))
        std::printf("feetinch: %s per round trip, format then parse (CPU time, median of %d)\n",
                    Time(*feetInch).c_str(), collector.Repetitions());
    return 0;
}
