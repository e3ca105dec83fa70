/*
 * Checks the rule that decides reachability from a pair of echoes. The echo and the clock are
 * handed to Probe_Camera as callbacks, so no socket and no real waiting is involved. probeWith
 * moves a private clock forward by each scripted echo's duration only when the rule asks for that
 * echo, so the rule sees exactly the scripted times. The cases show that both echoes are sent
 * every time and that the time the pair takes on that clock, set against the threshold, decides
 * the result.
 */
#include "probe/reachability_probe.h"

#include <gtest/gtest.h>
#include <vector>

namespace vistrel {
namespace {

using std::chrono::milliseconds;

struct ScriptedEcho {
    EchoOutcome outcome;
    milliseconds takes;
};

// Runs the rule over echoes that take the scripted time on a clock that only they move.
bool probeWith(const std::vector<ScriptedEcho>& echoes, std::size_t* sent = nullptr,
               const ProbeTimes& times = {}) {
    std::chrono::steady_clock::time_point clock{std::chrono::hours(5)};
    std::size_t next = 0;
    const bool reachable = Probe_Camera(
        [&] {
            // at() throws if the rule asks for more echoes than were scripted, which fails the
            // test instead of reading past the list.
            const ScriptedEcho& echo = echoes.at(next++);
            clock += echo.takes;
            return echo.outcome;
        },
        [&] { return clock; }, times);
    // next has counted every echo the rule asked for; callers use it to check that both were sent.
    if (sent) {
        *sent = next;
    }
    return reachable;
}

TEST(ReachabilityProbe, TheTimeOfThePairDecides) {
    constexpr auto answered = EchoOutcome::Answered;
    constexpr auto timedOut = EchoOutcome::TimedOut;
    constexpr auto failed = EchoOutcome::Failed;
    struct Case {
        const char* name;
        std::vector<ScriptedEcho> echoes;
        bool reachable;
    };
    // With the default times the threshold is 1728 ms. So 864 + 864 = 1728 passes and 864 + 865 =
    // 1729 fails. Two 1000 ms time-outs (2000 ms) are past it, while one 1000 ms time-out plus a
    // fast answer (1001 or 1003 ms) stays under it.
    const Case cases[]{
        {"both answered", {{answered, milliseconds(1)}, {answered, milliseconds(2)}}, true},
        {"first of two answered",
         {{answered, milliseconds(1)}, {timedOut, milliseconds(1000)}},
         true},
        {"second of two answered",
         {{timedOut, milliseconds(1000)}, {answered, milliseconds(3)}},
         true},
        {"none answered", {{timedOut, milliseconds(1000)}, {timedOut, milliseconds(1000)}}, false},
        {"slow answers at the threshold",
         {{answered, milliseconds(864)}, {answered, milliseconds(864)}},
         true},
        {"slow answers past the threshold",
         {{answered, milliseconds(864)}, {answered, milliseconds(865)}},
         false},
        // An echo that cannot be sent (no route) counts as one that waited out its time-out,
        // not as an instant answer.
        {"both failed at once", {{failed, milliseconds(0)}, {failed, milliseconds(0)}}, false},
        {"one failed, one answered",
         {{failed, milliseconds(0)}, {answered, milliseconds(1)}},
         true},
        {"one failed, one timed out",
         {{failed, milliseconds(0)}, {timedOut, milliseconds(1000)}},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::size_t sent = 0;
        EXPECT_EQ(probeWith(c.echoes, &sent), c.reachable);
        EXPECT_EQ(sent, 2u); // the outcome of the first never spares the second
    }
}

TEST(ReachabilityProbe, ThresholdIsTwoThousandthsOfADay) {
    // 86,400,000,000 µs × 2 / 100,000 = 1,728,000 µs, that is 1.728 s.
    EXPECT_EQ(kReachableWithin, std::chrono::microseconds(86'400'000'000LL * 2 / 100'000));
    // Below two time-outs, so a pair that waits out both of its time-outs always lands past the
    // threshold.
    EXPECT_LT(kReachableWithin, 2 * kEchoTimeout);
    // probeTimes() matches the constants here only while every test that shortens the time-out
    // puts it back.
    EXPECT_EQ(probeTimes().echoTimeout, kEchoTimeout);
    EXPECT_EQ(probeTimes().reachableWithin, kReachableWithin);
}

// The tests' seam: a shorter time-out keeps the threshold the same share of the pair.
TEST(ReachabilityProbe, AShorterEchoTimeOutScalesTheThreshold) {
    // The time-out is shared state; it is read and put back before any expectation, so the rest of
    // the run sees the default.
    setProbeEchoTimeout(milliseconds(300));
    const ProbeTimes times = probeTimes();
    setProbeEchoTimeout(kEchoTimeout);
    EXPECT_EQ(times.echoTimeout, milliseconds(300));
    // With this threshold, 259 + 259 = 518 ms is under 518.4 ms and passes, while 259 + 260 = 519
    // ms is over it and fails.
    EXPECT_EQ(times.reachableWithin, std::chrono::microseconds(518'400));
    EXPECT_EQ(probeTimes().reachableWithin, kReachableWithin);

    constexpr auto answered = EchoOutcome::Answered;
    constexpr auto timedOut = EchoOutcome::TimedOut;
    EXPECT_TRUE(
        probeWith({{answered, milliseconds(259)}, {answered, milliseconds(259)}}, nullptr, times));
    EXPECT_FALSE(
        probeWith({{answered, milliseconds(259)}, {answered, milliseconds(260)}}, nullptr, times));
    EXPECT_TRUE(
        probeWith({{timedOut, milliseconds(300)}, {answered, milliseconds(1)}}, nullptr, times));
    EXPECT_FALSE(
        probeWith({{timedOut, milliseconds(300)}, {timedOut, milliseconds(300)}}, nullptr, times));
    // The failed echo is charged the 300 ms time-out from times, so this pair counts as 600 ms,
    // the same as two time-outs, and fails.
    EXPECT_FALSE(probeWith({{EchoOutcome::Failed, milliseconds(0)}, {timedOut, milliseconds(300)}},
                           nullptr, times));
}

} // namespace
} // namespace vistrel
