/*
 * Runs a program with posix_spawn, its standard output sent into a pipe and its standard error to
 * /dev/null. It reads the pipe until the child closes it or stays silent too long, then reaps the
 * child with wait4 for its exit status and resource usage. SteadyNanoseconds reads the steady
 * clock, so a start time can be compared with times the child takes. RunChild gives nothing when
 * the pipe or the spawn fails.
 */
#include "child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

// Passed to posix_spawn so the child gets this process's environment.
extern char** environ;

namespace lengthedit::bench {

namespace {

// Everything the child writes on `fd` until it closes it; a child silent
// for `timeoutMs` is killed.
std::string ReadAll(int fd, pid_t child, int timeoutMs, bool& timedOut) {
    std::string out;
    char buffer[512];
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        // Zero means the wait ran out; an error of -1 falls through to read. The wait restarts
        // each loop, so the limit applies to each gap in output, not to the whole run.
        if (poll(&p, 1, timeoutMs) == 0) {
            timedOut = true;
            kill(child, SIGKILL);
            break;
        }
        const ssize_t n = read(fd, buffer, sizeof buffer);
        // Zero is end of file, which needs every write end closed, the parent's included.
        if (n <= 0)
            break;
        out.append(buffer, static_cast<std::size_t>(n));
    }
    return out;
}

} // namespace

long long SteadyNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::optional<ChildRun> RunChild(const std::vector<std::string>& argv, int timeoutMs) {
    int out[2];
    if (pipe(out) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    // After dup2 the child keeps only standard output on the pipe, so its exit closes the last
    // write end.
    posix_spawn_file_actions_addclose(&actions, out[1]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);

    ChildRun run;
    pid_t child = 0;
    // Taken before the spawn, so it precedes anything the child measures.
    run.startedNs = SteadyNanoseconds();
    const int spawned =
        posix_spawn(&child, argv.front().c_str(), &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // Closed whether or not the spawn worked; otherwise the read would never see end of file.
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        std::fprintf(stderr, "%s: cannot start %s: %s\n", program_invocation_short_name,
                     argv.front().c_str(), std::strerror(spawned));
        return std::nullopt;
    }
    run.output = ReadAll(out[0], child, timeoutMs, run.timedOut);
    close(out[0]);
    int status = 0;
    // Also reaps a child killed on timeout; a killed child did not exit, so exitedWithZero stays
    // false.
    wait4(child, &status, 0, &run.usage);
    run.exitedWithZero = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

} // namespace lengthedit::bench
