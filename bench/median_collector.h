// Google Benchmark's console table of aggregates, to standard error, and
// every repetition of every benchmark kept for the summary.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

class MedianCollector : public benchmark::ConsoleReporter {
public:
    MedianCollector();

    void ReportRuns(const std::vector<Run>& runs) override;

    // CPU nanoseconds per item (an iteration holds per_iteration items) of
    // the median repetition; nothing for a benchmark that did not run. A
    // side-by-side benchmark NAME gives NAME/ours and NAME/peer.
    std::optional<double> NanosecondsPerItem(const std::string& name) const;
    // The same of each repetition, in the order they ran.
    std::vector<double> EachRepetition(const std::string& name) const;
    int Repetitions() const { return FRepetitions; }
    // Whether a benchmark reported an error.
    bool Failed() const { return FFailed; }

private:
    std::map<std::string, double> FPerItem;
    std::map<std::string, std::vector<double>> FEachRepetition;
    int FRepetitions = 0;
    bool FFailed = false;
};
