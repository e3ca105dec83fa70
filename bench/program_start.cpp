/*
 * Starts a windowed program in its own runtime directory and, optionally, in another network
 * namespace, times it to its first discovery request, reads its resident size and stops it.
 * measureStart drains earlier arrivals before forking, so only the new program's request counts.
 * Start time runs from a clock read just before the fork to the arrival stamp. Stopping sends
 * SIGTERM, waits up to 5 s, then kills and reaps the child.
 */
#include "program_start.h"

#include "resident_size.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sched.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace vistrel::bench {

namespace {

constexpr int kStartLimitMs = 30000;

pid_t launch(const Program& program, const std::string& display, const std::string& runtimeDir,
             int networkNamespace) {
    const pid_t pid = fork();
    if (pid == 0) {
        // The child joins the namespace before exec; on failure it exits with 127, so no request
        // arrives and the measurement yields nothing.
        if (networkNamespace >= 0 && setns(networkNamespace, CLONE_NEWNET) != 0) {
            _exit(127);
        }
        setenv("DISPLAY", display.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        setenv("XDG_RUNTIME_DIR", runtimeDir.c_str(), 1);
        const int devNull = open("/dev/null", O_RDWR);
        dup2(devNull, STDIN_FILENO);
        dup2(devNull, STDOUT_FILENO);
        dup2(devNull, STDERR_FILENO);
        // Returns only when exec fails.
        execl(program.path.c_str(), program.path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    // In the parent, -1 when fork fails; measureStart checks pid > 0 before waiting or stopping.
    return pid;
}

void stop(pid_t pid) {
    kill(pid, SIGTERM);
    // A grace period of 50 × 100 ms = 5 s for a clean exit.
    for (int i = 0; i < 50; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // The blocking wait reaps the child, so no zombie is left.
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

} // namespace

std::optional<StartFigures> measureStart(const Program& program, const std::string& display,
                                         DiscoveryArrival& arrival, int idleMs,
                                         int networkNamespace) {
    // A fresh directory per start, so the single-instance lock of an earlier run is never found.
    char runtimeTemplate[] = "/tmp/vistrel-startup-XXXXXX";
    if (!mkdtemp(runtimeTemplate)) {
        return std::nullopt;
    }
    // Done before the fork, so a leftover arrival is not taken for this program's request.
    arrival.drain();
    const double forkedMs = realtimeMs();
    const pid_t pid = launch(program, display, runtimeTemplate, networkNamespace);
    const std::optional<double> arrived = pid > 0 ? arrival.next(kStartLimitMs) : std::nullopt;
    std::optional<StartFigures> figures;
    if (arrived) {
        // Sleeps the rest of idleMs counted from the fork: forked at 1000 ms with idleMs 5000 and
        // now 1800 ms, it sleeps 4200 ms; if that moment has already passed, it does not sleep.
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(
            std::max(0.0, forkedMs + idleMs - realtimeMs())));
        figures = StartFigures{*arrived - forkedMs, residentMb(pid)};
    }
    if (pid > 0) {
        stop(pid);
    }
    std::error_code ignored;
    std::filesystem::remove_all(runtimeTemplate, ignored);
    // residentMb gives 0 for a process that is gone, so a program that ended before the read fails
    // the measurement.
    if (!figures || figures->residentMb <= 0) {
        std::fprintf(stderr, "%s: no discovery request within %d ms, or it ended early\n",
                     program.label, kStartLimitMs);
        return std::nullopt;
    }
    return figures;
}

// Takes a copy, so the caller's order is untouched, and expects at least one value: {3, 1, 4, 2}
// sorts to 1, 2, 3, 4, middle is 2, and the result is (2 + 3) / 2 = 2.5.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace vistrel::bench
