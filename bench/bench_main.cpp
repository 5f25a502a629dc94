// Runs the in-process benchmarks, ours and peer side by side within each
// (paired.h), every repetition of every benchmark in one random order, then
// prints each comparison as the median of the repetitions' ratios with the
// lowest and highest of them, and the absolute figures behind it. Google
// Benchmark's own table goes to standard error.
#include "median.h"
#include "median_collector.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <algorithm>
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
    {"parsedecimal", "0.4", "text"},
    {"form1000-time", "1.1", "window of 1,000 fields built and shown"},
    {"keystroke-1000-fields", "1.05", "typed digit (peer: the same in a window of 2 fields)"},
    {"table100k-paint", "1.2", "screen of a 100,000-row table painted"},
    {"cutlist-open-100k", "1.5", "100,000-piece cut list opened and shown"},
    {"cutlist-edit-100k", "1.1",
     "length edited in a 100,000-piece list (peer: in a 10-piece list)"},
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
    if (ns >= 1e7)
        std::snprintf(text, sizeof text, "%.1f ms", ns / 1e6);
    else if (ns >= 10000.0)
        std::snprintf(text, sizeof text, "%.1f us", ns / 1000.0);
    else
        std::snprintf(text, sizeof text, "%.1f ns", ns);
    return text;
}

// The ratio of each repetition, ours to the peer measured beside it.
std::vector<double> Ratios(const std::vector<double>& ours, const std::vector<double>& peer) {
    std::vector<double> ratios;
    for (std::size_t k = 0; k < std::min(ours.size(), peer.size()); ++k)
        ratios.push_back(ours[k] / peer[k]);
    std::sort(ratios.begin(), ratios.end());
    return ratios;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    // Unless told otherwise: short repetitions and many, in one random order.
    std::vector<char*> args(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=15";
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    std::string minTime = "--benchmark_min_time=0.1";
    std::string aggregates = "--benchmark_report_aggregates_only=false";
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
        const std::string name(c.name);
        const std::vector<double> ratios = Ratios(collector.EachRepetition(name + "/ours"),
                                                  collector.EachRepetition(name + "/peer"));
        if (ratios.empty())
            continue;
        std::printf("%s: ours/peer = %.2f (goal \u2264 %s) spread %.2f\u2013%.2f over %zu "
                    "repetitions\n",
                    c.name, lengthedit::bench::Median(ratios), c.goal, ratios.front(),
                    ratios.back(), ratios.size());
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
