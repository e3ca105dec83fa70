/*
 * Decides whether a camera is reachable from how long two echoes take, measured against a
 * threshold scaled from the echo time-out, which tests may change for the whole process. The
 * address overload looks the host up and opens an echo client with one snapshot of the times. It
 * then hands the timing rule a real echo and the steady clock.
 */
#include "probe/reachability_probe.h"

#include <atomic>

namespace vistrel {

namespace {

// Probes run on threads of their own, so the seam's setting is read atomically.
std::atomic<std::chrono::milliseconds::rep> echoTimeoutMilliseconds{kEchoTimeout.count()};

} // namespace

bool Probe_Camera(const SendEcho& echo, const SteadyClock& now, const ProbeTimes& times) {
    const auto start = now();
    int failed = 0;
    for (int i = 0; i < 2; ++i) {
        failed += echo() == EchoOutcome::Failed ? 1 : 0;
    }
    // A Failed echo is charged a full time-out on top of the elapsed time. Two Failed echoes
    // returning in 2 ms count as 2002 ms, which is over 1728 ms, so the camera is unreachable.
    const auto took = now() - start + failed * times.echoTimeout;
    return took <= times.reachableWithin;
}

bool Probe_Camera(const std::string& address, std::uint16_t webPort) {
    const auto found = lookUpIpv4(address);
    if (!found) {
        return false;
    }
    const ProbeTimes times = probeTimes();
    const auto client = openEchoClient(EchoTarget{*found, webPort}, times.echoTimeout);
    if (!client) {
        return false;
    }
    return Probe_Camera([&client] { return client->echo(); },
                        [] { return std::chrono::steady_clock::now(); }, times);
}

void setProbeEchoTimeout(std::chrono::milliseconds echoTimeout) {
    echoTimeoutMilliseconds = echoTimeout.count();
}

ProbeTimes probeTimes() {
    const std::chrono::milliseconds echoTimeout(echoTimeoutMilliseconds.load());
    // Multiplying before dividing keeps the share exact in integer arithmetic. A 500 ms time-out
    // gives 1'728'000 × 500 / 1000 = 864'000 µs.
    return {echoTimeout, kReachableWithin * echoTimeout.count() / kEchoTimeout.count()};
}

} // namespace vistrel
