// Starts our program and its stock peer in turn, each until its window has
// been drawn once, and compares the time from the start of the process to
// that first frame and the peak resident memory of the whole run.
//
//   startup_compare OURS PEER [ROUNDS]
//
// Both programs get TESTLORVAN_PRINT_FIRST_FRAME=1 (they print the monotonic
// clock at their first frame) and TESTLORVAN_CLOSE_AFTER_START=1 (they then
// close), under the offscreen platform unless another is set.
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int kTimeoutMs = 30000;

struct Sample {
    double startupMs = 0.0;
    double peakMiB = 0.0;
};

long long Now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Everything the child writes on its standard output, until it closes it.
std::string ReadAll(int fd, pid_t child, bool& timedOut) {
    std::string out;
    char buffer[512];
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        const int ready = poll(&p, 1, kTimeoutMs);
        if (ready == 0) {
            timedOut = true;
            kill(child, SIGKILL);
            break;
        }
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0)
            break;
        out.append(buffer, static_cast<std::size_t>(n));
    }
    return out;
}

std::optional<Sample> Run(const char* program) {
    int out[2];
    if (pipe(out) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    // Qt's platform notes would only clutter the report.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>(program), nullptr};

    pid_t child = 0;
    const long long started = Now();
    const int spawned = posix_spawn(&child, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        std::fprintf(stderr, "startup_compare: cannot start %s: %s\n", program,
                     std::strerror(spawned));
        return std::nullopt;
    }
    bool timedOut = false;
    const std::string printed = ReadAll(out[0], child, timedOut);
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);

    const char* frame = std::strstr(printed.c_str(), "first frame: ");
    if (timedOut || frame == nullptr || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr,
                     "startup_compare: %s %s; run it with TESTLORVAN_PRINT_FIRST_FRAME=1 "
                     "TESTLORVAN_CLOSE_AFTER_START=1 to see why\n",
                     program,
                     timedOut           ? "did not close in time"
                     : frame == nullptr ? "printed no first frame"
                                        : "did not end with 0");
        return std::nullopt;
    }
    Sample sample;
    sample.startupMs = static_cast<double>(std::atoll(frame + 13) - started) / 1e6;
    sample.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
    return sample;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OURS PEER [ROUNDS]\n", argv[0]);
        return 2;
    }
    const char* programs[2] = {argv[1], argv[2]};
    const int rounds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 25;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("TESTLORVAN_PRINT_FIRST_FRAME", "1", 1);
    setenv("TESTLORVAN_CLOSE_AFTER_START", "1", 1);

    // A first run of each brings its libraries into the page cache.
    for (const char* program : programs)
        if (!Run(program))
            return 1;

    std::vector<double> startup[2];
    std::vector<double> memory[2];
    for (int round = 0; round < rounds; ++round) {
        // Who goes first alternates, so that neither always finds the other's
        // traces in the caches.
        for (int k = 0; k < 2; ++k) {
            const int which = (round + k) % 2;
            const std::optional<Sample> sample = Run(programs[which]);
            if (!sample)
                return 1;
            startup[which].push_back(sample->startupMs);
            memory[which].push_back(sample->peakMiB);
        }
    }

    const double startOurs = Median(startup[0]);
    const double startPeer = Median(startup[1]);
    const double memOurs = Median(memory[0]);
    const double memPeer = Median(memory[1]);
    // Each round's two start-ups ran one right after the other, on a machine
    // in the same state: the ratio is the median of the rounds' ratios.
    std::vector<double> startRatios;
    std::vector<double> memRatios;
    for (int round = 0; round < rounds; ++round) {
        startRatios.push_back(startup[0][round] / startup[1][round]);
        memRatios.push_back(memory[0][round] / memory[1][round]);
    }
    const auto [startLow, startHigh] = std::minmax_element(startRatios.begin(), startRatios.end());
    const auto [memLow, memHigh] = std::minmax_element(memRatios.begin(), memRatios.end());
    std::printf(
        "startup: ours/peer = %.2f (goal \u2264 1.0) spread %.2f\u2013%.2f over %d rounds\n",
        Median(startRatios), *startLow, *startHigh, rounds);
    std::printf(
        "memory: ours/peer = %.2f (goal \u2264 1.05) spread %.2f\u2013%.2f over %d rounds\n",
        Median(memRatios), *memLow, *memHigh, rounds);
    std::printf("startup: ours %.1f ms, peer %.1f ms from process start to the first frame "
                "(median of %d)\n",
                startOurs, startPeer, rounds);
    std::printf("memory: ours %.1f MiB, peer %.1f MiB peak resident (median of %d)\n", memOurs,
                memPeer, rounds);
    return 0;
}
