/*
 * Collects per-item CPU figures from Google Benchmark runs while passing only aggregates and
 * failed runs on to the console table. ReportRuns sorts each run: a single repetition feeds
 * FEachRepetition, and the median aggregate fills FPerItem and FRepetitions. NanosecondsPerItem,
 * EachRepetition and Failed read that state once the benchmarks have run.
 */
#include "median_collector.h"

#include <iostream>

MedianCollector::MedianCollector() : ConsoleReporter(OO_Tabular) {
    SetOutputStream(&std::cerr);
    SetErrorStream(&std::cerr);
}

void MedianCollector::ReportRuns(const std::vector<Run>& runs) {
    std::vector<Run> aggregates;
    for (const Run& run : runs) {
        // A failed run sets the flag and stays in the printed table, but yields no figures.
        if (run.error_occurred) {
            FFailed = true;
            aggregates.push_back(run);
            continue;
        }
        // A side-by-side benchmark reports both sides as counters; any other
        // its own time per item.
        const std::string& name = run.run_name.function_name;
        std::vector<std::pair<std::string, double>> figures;
        const auto ours = run.counters.find("ours");
        const auto peer = run.counters.find("peer");
        if (ours != run.counters.end() && peer != run.counters.end()) {
            figures = {{name + "/ours", ours->second.value}, {name + "/peer", peer->second.value}};
        } else {
            const auto items = run.counters.find("per_iteration");
            // Without a per_iteration counter an iteration counts as one item.
            const double perIteration = items != run.counters.end() ? items->second.value : 1.0;
            // The adjusted CPU time is in the run's time unit; for example, 5 µs divided by 1e6
            // and multiplied by 1e9 gives 5000 ns, which is 250 ns per item at 20 items per
            // iteration.
            const double ns =
                run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
            figures = {{name, ns / perIteration}};
        }
        // Single repetitions are stored in run order and left out of the table.
        if (run.run_type == Run::RT_Iteration) {
            for (const auto& [key, value] : figures)
                FEachRepetition[key].push_back(value);
            continue;
        }
        aggregates.push_back(run);
        // Other aggregates, such as the mean, are printed but not stored.
        if (run.aggregate_name != "median")
            continue;
        for (const auto& [key, value] : figures)
            FPerItem[key] = value;
        FRepetitions = static_cast<int>(run.repetitions);
    }
    if (!aggregates.empty())
        ConsoleReporter::ReportRuns(aggregates);
}

std::vector<double> MedianCollector::EachRepetition(const std::string& name) const {
    const auto found = FEachRepetition.find(name);
    // An unknown name gives an empty vector.
    return found != FEachRepetition.end() ? found->second : std::vector<double>();
}

std::optional<double> MedianCollector::NanosecondsPerItem(const std::string& name) const {
    const auto found = FPerItem.find(name);
    if (found == FPerItem.end())
        return std::nullopt;
    return found->second;
}
