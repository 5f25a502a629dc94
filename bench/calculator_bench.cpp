// The calculator entry's reader against a general expression parser given
// the same arithmetic on plain numbers: each expression set anew, as a user
// types one, and worked out. The parser object is built once, as a program
// would keep one. Prints the comparison line and the absolute figures as
// the other benchmarks do; Google Benchmark's table goes to standard error.
#include "median.h"
#include "median_collector.h"
#include "paired.h"

#include "lengthedit/written/length_expression.h"

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using lengthedit::bench::CpuTimeOf;
using lengthedit::bench::Paired;

// An entry with lengths, and the same arithmetic with the lengths in inches.
struct Expression {
    const char* Lengths;
    const char* Numbers;
};

const Expression kExpressions[] = {
    {"(4'-8 3/8\" + 4'-7 1/2\") / 2", "(56.375 + 55.5) / 2"},
    {"11 15/16\" + 1/16\"", "11.9375 + 0.0625"},
    {"5' 6 1/2\" * 3 - 2' 4\"", "66.5 * 3 - 28"},
    {"1676.4 mm + 2' 3/4\"", "1676.4 / 25.4 + 24.75"},
    {"(10' - 3 x 2' 7 1/4\") / 4", "(120 - 3 * 31.25) / 4"},
    {"-5'-6\" + 12' 1/2\" / 2", "-66 + 144.5 / 2"},
    {"2 * (3' 1 1/16\" - 1' 11 5/8\")", "2 * (37.0625 - 23.625)"},
    {"66.5\" - 1.5'", "66.5 - 1.5 * 12"},
};

// One step goes this many times over all the expressions.
constexpr int kPasses = 64;

double Ours(const Expression& e) {
    const lengthedit::Result<double> Inches =
        lengthedit::EvaluateLengthExpression(e.Lengths, '.', lengthedit::BareNumbers::Inches);
    return Inches ? *Inches : std::nan("");
}

// Both sides work out the same numbers, or the comparison means nothing.
bool SameResults(mu::Parser& parser, const std::vector<std::string>& numbers) {
    for (std::size_t I = 0; I < std::size(kExpressions); ++I) {
        parser.SetExpr(numbers[I]);
        const double Theirs = parser.Eval();
        const double Mine = Ours(kExpressions[I]);
        if (!(std::fabs(Theirs - Mine) <= 1e-9)) {
            std::fprintf(stderr, "'%s' gives %.17g, '%s' %.17g\n", kExpressions[I].Lengths, Mine,
                         numbers[I].c_str(), Theirs);
            return false;
        }
    }
    return true;
}

void Calculator(benchmark::State& state) {
    std::vector<std::string> Numbers;
    for (const Expression& E : kExpressions)
        Numbers.emplace_back(E.Numbers);
    mu::Parser Parser;
    if (!SameResults(Parser, Numbers)) {
        state.SkipWithError("the two sides work out different numbers");
        return;
    }
    Paired(
        state, static_cast<double>(kPasses * std::size(kExpressions)),
        [&] {
            return CpuTimeOf([&] {
                for (int Pass = 0; Pass < kPasses; ++Pass)
                    for (const Expression& E : kExpressions)
                        benchmark::DoNotOptimize(Ours(E));
            });
        },
        [&] {
            return CpuTimeOf([&] {
                for (int Pass = 0; Pass < kPasses; ++Pass)
                    for (const std::string& Text : Numbers) {
                        Parser.SetExpr(Text);
                        benchmark::DoNotOptimize(Parser.Eval());
                    }
            });
        });
}

BENCHMARK(Calculator)->Name("calculator");

bool HasFlag(int argc, char** argv, const char* flag) {
    for (int I = 1; I < argc; ++I)
        if (std::strncmp(argv[I], flag, std::strlen(flag)) == 0)
            return true;
    return false;
}

} // namespace

int main(int argc, char** argv) {
    // The same defaults as the other in-process benchmarks.
    std::vector<char*> Args(argv, argv + argc);
    std::string Repetitions = "--benchmark_repetitions=15";
    std::string MinTime = "--benchmark_min_time=0.1";
    std::string Aggregates = "--benchmark_report_aggregates_only=false";
    if (!HasFlag(argc, argv, "--benchmark_repetitions"))
        Args.push_back(Repetitions.data());
    if (!HasFlag(argc, argv, "--benchmark_min_time"))
        Args.push_back(MinTime.data());
    if (!HasFlag(argc, argv, "--benchmark_report_aggregates_only"))
        Args.push_back(Aggregates.data());
    int Count = static_cast<int>(Args.size());
    Args.push_back(nullptr);
    benchmark::Initialize(&Count, Args.data());
    if (benchmark::ReportUnrecognizedArguments(Count, Args.data()))
        return 2;

    MedianCollector Collector;
    benchmark::RunSpecifiedBenchmarks(&Collector);
    benchmark::Shutdown();
    if (Collector.Failed())
        return 1;

    std::vector<double> Ratios;
    const std::vector<double> OursEach = Collector.EachRepetition("calculator/ours");
    const std::vector<double> PeerEach = Collector.EachRepetition("calculator/peer");
    for (std::size_t K = 0; K < std::min(OursEach.size(), PeerEach.size()); ++K)
        Ratios.push_back(OursEach[K] / PeerEach[K]);
    const auto OursNs = Collector.NanosecondsPerItem("calculator/ours");
    const auto PeerNs = Collector.NanosecondsPerItem("calculator/peer");
    if (Ratios.empty() || !OursNs || !PeerNs)
        return 1;
    std::sort(Ratios.begin(), Ratios.end());
    std::printf("calculator: ours/peer = %.2f (goal \u2264 1.0) spread %.2f\u2013%.2f over %zu "
                "repetitions\n",
                lengthedit::bench::Median(Ratios), Ratios.front(), Ratios.back(), Ratios.size());
    std::printf("calculator: ours %.1f ns, peer %.1f ns per expression set and worked out (CPU "
                "time, median of %d)\n",
                *OursNs, *PeerNs, Collector.Repetitions());
    return 0;
}
