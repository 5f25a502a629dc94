// The core's conversions against the C library's, on the same values, and
// the feet-inch round trip on its own.
#include "bench_values.h"
#include "paired.h"

#include "lengthedit/core/length_core.h"
#include "lengthedit/regional_decimal.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

using lengthedit::bench::CleanedTexts;
using lengthedit::bench::CpuTimeOf;
using lengthedit::bench::DisplayValues;
using lengthedit::bench::Paired;

// One step goes kPasses times over all values: long enough that what the
// other side left in the caches hardly counts.
constexpr int kPasses = 16;

// Each step times lengthedit::DecimalText and snprintf on the same 4096 values, 16 passes each,
// reported to Paired as 65,536 items.
void DecimalText(benchmark::State& state) {
    const std::vector<long double> values = DisplayValues();
    Paired(
        state, static_cast<double>(kPasses * values.size()),
        [&] {
            return CpuTimeOf([&] {
                for (int pass = 0; pass < kPasses; ++pass)
                    for (const long double value : values) {
                        std::string text = lengthedit::DecimalText(value);
                        // Only the data pointer escapes, enough to keep the string from being
                        // optimized away.
                        benchmark::DoNotOptimize(text.data());
                    }
            });
        },
        [&] {
            return CpuTimeOf([&] {
                for (int pass = 0; pass < kPasses; ++pass)
                    for (const long double value : values) {
                        char text[48];
                        // The L length modifier is needed because the value is a long double.
                        std::snprintf(text, sizeof text, "%.15Lg", value);
                        benchmark::DoNotOptimize(text);
                        // Only the buffer's address escapes; ClobberMemory makes the formatted
                        // bytes count as used.
                        benchmark::ClobberMemory();
                    }
            });
        });
}

void ParseDecimal(benchmark::State& state) {
    // The same 4096 texts for both sides, so each parser reads identical input.
    const std::vector<std::string> texts = CleanedTexts();
    Paired(
        state, static_cast<double>(kPasses * texts.size()),
        [&] {
            return CpuTimeOf([&] {
                for (int pass = 0; pass < kPasses; ++pass)
                    for (const std::string& text : texts)
                        benchmark::DoNotOptimize(lengthedit::ParseDecimal(text));
            });
        },
        [&] {
            return CpuTimeOf([&] {
                for (int pass = 0; pass < kPasses; ++pass)
                    for (const std::string& text : texts)
                        benchmark::DoNotOptimize(std::strtod(text.c_str(), nullptr));
            });
        });
}

// Has no peer and no pairing: Benchmark's own loop times whole sweeps of 1024 round trips.
void FeetInchRoundTrip(benchmark::State& state) {
    const std::vector<double> lengths = lengthedit::bench::SweepLengths();
    for (auto _ : state)
        benchmark::DoNotOptimize(lengthedit::bench::FeetInchSweep(lengths));
    // Records how many round trips one iteration makes.
    state.counters["per_iteration"] = static_cast<double>(lengths.size());
}

} // namespace

BENCHMARK(DecimalText)->Name("decimaltext");
BENCHMARK(ParseDecimal)->Name("parsedecimal");
// The "/ours" suffix is the name bench_main looks up for its feet-inch line.
BENCHMARK(FeetInchRoundTrip)->Name("feetinch/ours");
