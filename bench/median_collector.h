// Google Benchmark's console table, to standard error, and the median of
// every benchmark kept for the summary.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>

class MedianCollector : public benchmark::ConsoleReporter {
public:
    MedianCollector();

    void ReportRuns(const std::vector<Run>& runs) override;

    // CPU nanoseconds per item (an iteration holds per_iteration items) of
    // the median repetition; nothing for a benchmark that did not run.
    std::optional<double> NanosecondsPerItem(const std::string& name) const;
    int Repetitions() const { return repetitions_; }
    // Whether a benchmark reported an error.
    bool Failed() const { return failed_; }

private:
    std::map<std::string, double> perItem_;
    int repetitions_ = 0;
    bool failed_ = false;
};
