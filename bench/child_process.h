// A benchmark program run to its end as a child process, for figures that
// need a fresh process each: what it prints on standard output is kept, its
// standard error (Qt's platform notes) is dropped.
#pragma once

#include <sys/resource.h>

#include <optional>
#include <string>
#include <vector>

namespace lengthedit::bench {

struct ChildRun {
    // The steady (monotonic) clock right before the child was started, in
    // nanoseconds: the clock a child can read too.
    long long startedNs = 0;
    std::string output;
    bool exitedWithZero = false;
    // Killed after the time allowed, with no further output.
    bool timedOut = false;
    // What the child used, as the kernel counts it at its end.
    rusage usage{};
};

// Runs `argv` (argv[0] the program's path) with this process's environment.
// Nothing if it cannot be started, which is said on standard error.
std::optional<ChildRun> RunChild(const std::vector<std::string>& argv, int timeoutMs);

long long SteadyNanoseconds();

} // namespace lengthedit::bench
