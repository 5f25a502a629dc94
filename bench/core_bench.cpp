// The core's conversions against the C library's, on the same values, and
// the feet-inch round trip on its own.
#include "bench_values.h"

#include "lengthedit/core/length_core.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

using lengthedit::bench::CleanedTexts;
using lengthedit::bench::DisplayValues;

// Each iteration goes once over all values; per_iteration says how many.
void CountValues(benchmark::State& state, std::size_t count) {
    state.counters["per_iteration"] = static_cast<double>(count);
}

void DecimalTextOurs(benchmark::State& state) {
    const std::vector<long double> values = DisplayValues();
    for (auto _ : state) {
        for (const long double value : values) {
            std::string text = lengthedit::DecimalText(value);
            benchmark::DoNotOptimize(text.data());
        }
    }
    CountValues(state, values.size());
}

void DecimalTextPeer(benchmark::State& state) {
    const std::vector<long double> values = DisplayValues();
    for (auto _ : state) {
        for (const long double value : values) {
            char text[48];
            std::snprintf(text, sizeof text, "%.15Lg", value);
            benchmark::DoNotOptimize(text);
            benchmark::ClobberMemory();
        }
    }
    CountValues(state, values.size());
}

void ParseDecimalOurs(benchmark::State& state) {
    const std::vector<std::string> texts = CleanedTexts();
    for (auto _ : state) {
        for (const std::string& text : texts)
            benchmark::DoNotOptimize(lengthedit::ParseDecimal(text));
    }
    CountValues(state, texts.size());
}

void ParseDecimalPeer(benchmark::State& state) {
    const std::vector<std::string> texts = CleanedTexts();
    for (auto _ : state) {
        for (const std::string& text : texts)
            benchmark::DoNotOptimize(std::strtod(text.c_str(), nullptr));
    }
    CountValues(state, texts.size());
}

void FeetInchRoundTrip(benchmark::State& state) {
    const std::vector<double> lengths = lengthedit::bench::SweepLengths();
    for (auto _ : state)
        benchmark::DoNotOptimize(lengthedit::bench::FeetInchSweep(lengths));
    CountValues(state, lengths.size());
}

} // namespace

BENCHMARK(DecimalTextOurs)->Name("decimaltext/ours");
BENCHMARK(DecimalTextPeer)->Name("decimaltext/peer");
BENCHMARK(ParseDecimalOurs)->Name("parsedecimal/ours");
BENCHMARK(ParseDecimalPeer)->Name("parsedecimal/peer");
BENCHMARK(FeetInchRoundTrip)->Name("feetinch/ours");
