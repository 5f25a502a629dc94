#include "median_collector.h"

#include <iostream>

MedianCollector::MedianCollector() : ConsoleReporter(OO_Tabular) {
    SetOutputStream(&std::cerr);
    SetErrorStream(&std::cerr);
}

void MedianCollector::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        if (run.error_occurred) {
            failed_ = true;
            continue;
        }
        if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median")
            continue;
        const auto items = run.counters.find("per_iteration");
        const double perIteration = items != run.counters.end() ? items->second.value : 1.0;
        const double ns =
            run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
        perItem_[run.run_name.function_name] = ns / perIteration;
        repetitions_ = static_cast<int>(run.repetitions);
    }
    ConsoleReporter::ReportRuns(runs);
}

std::optional<double> MedianCollector::NanosecondsPerItem(const std::string& name) const {
    const auto found = perItem_.find(name);
    if (found == perItem_.end())
        return std::nullopt;
    return found->second;
}
