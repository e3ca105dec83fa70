// The echo clients over real sockets: loopback cameras answer at once, the black hole of the
// private namespace never does. Runs inside scripts/netns.

#include "probe/echo_client.h"
#include "probe/reachability_probe.h"
#include "support/private_network.h"

#include <arpa/inet.h>
#include <fstream>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace vistrel {
namespace {

using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

// Keeps the black-hole waits brief; each silent echo must take at least this long and less than
// 500 ms more.
constexpr milliseconds kShortTimeout{300};
constexpr char kPingGroups[] = "/proc/sys/net/ipv4/ping_group_range";

// Dereferences the lookup's result unchecked, so it is only given literal dotted addresses; the
// value goes straight into sin_addr and into the echo targets.
std::uint32_t addressOf(const char* dotted) {
    return *lookUpIpv4(dotted);
}

// The private namespace starts with unprivileged ICMP sockets off; this opens them to every
// group there for one test and restores the namespace's setting afterwards.
class PingGroupsOpened {
public:
    PingGroupsOpened() {
        // Reads the namespace's range before writing the open one; in the other order the
        // destructor would write the open range back.
        std::ifstream(kPingGroups) >> low_ >> high_;
        std::ofstream(kPingGroups) << "0 2147483647\n";
    }
    ~PingGroupsOpened() { std::ofstream(kPingGroups) << low_ << ' ' << high_ << '\n'; }

private:
    // If the file cannot be read these stay 1 and 0, so the destructor writes a range whose low
    // end is above its high end, which the kernel takes as no group allowed.
    long low_ = 1;
    long high_ = 0;
};

// A TCP listener on 127.0.0.2 and a port that nothing listens on.
class WebPorts {
public:
    WebPorts() : listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        // Zero-initialised, so the port stays 0 and bind takes a free port from the kernel;
        // getsockname then reads which one it was.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = addressOf("127.0.0.2");
        bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        listen(listener_, 4);
        socklen_t size = sizeof address;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        listening = ntohs(address.sin_port);
        // The neighbouring port, stepping down at the top so the 16-bit value cannot wrap to 0:
        // 40000 gives 40001, and 65535 gives 65534.
        closed = static_cast<std::uint16_t>(listening == 65535 ? 65534 : listening + 1);
    }
    ~WebPorts() { close(listener_); }
    std::uint16_t listening = 0;
    std::uint16_t closed = 0;

private:
    int listener_;
};

struct Timed {
    EchoOutcome outcome;
    milliseconds took;
};

// Measured on the steady clock, so changes to the wall clock during an echo do not disturb the
// duration.
Timed timedEcho(EchoClient& client) {
    const auto start = Clock::now();
    const EchoOutcome outcome = client.echo();
    return {outcome, std::chrono::duration_cast<milliseconds>(Clock::now() - start)};
}

void expectAnswersAndSilence(EchoMethod method, std::uint16_t webPort) {
    const auto near = openEchoClient(method, {addressOf("127.0.0.2"), webPort}, kShortTimeout);
    ASSERT_TRUE(near);
    EXPECT_EQ(near->method(), method);
    for (int i = 0; i < 2; ++i) { // the second echo must not take the first one's reply
        const Timed answered = timedEcho(*near);
        EXPECT_EQ(answered.outcome, EchoOutcome::Answered);
        EXPECT_LT(answered.took, milliseconds(100));
    }
    const auto hole = openEchoClient(method, {addressOf("192.0.2.10"), webPort}, kShortTimeout);
    ASSERT_TRUE(hole);
    const Timed silent = timedEcho(*hole);
    EXPECT_EQ(silent.outcome, EchoOutcome::TimedOut);
    // Taking at least the time-out shows the client waited it out rather than failing early; the
    // extra 500 ms is room for scheduling.
    EXPECT_GE(silent.took, kShortTimeout);
    EXPECT_LT(silent.took, kShortTimeout + milliseconds(500));
}

TEST(EchoClient, UnprivilegedIcmpAnswersAndTimesOut) {
    VISTREL_REQUIRE_PRIVATE_NETWORK();
    PingGroupsOpened opened;
    // An empty target only checks whether the socket kind can be opened; this runs after the range
    // was opened, so a refusal here means the system allows none at all.
    if (!openEchoClient(EchoMethod::IcmpDatagram, {}, kShortTimeout)) {
        GTEST_SKIP() << "this system allows no ICMP datagram socket";
    }
    expectAnswersAndSilence(EchoMethod::IcmpDatagram, 80);
}

TEST(EchoClient, RawIcmpAnswersAndTimesOut) {
    VISTREL_REQUIRE_PRIVATE_NETWORK();
    if (!openEchoClient(EchoMethod::IcmpRaw, {}, kShortTimeout)) {
        GTEST_SKIP() << "this process may not open a raw socket";
    }
    expectAnswersAndSilence(EchoMethod::IcmpRaw, 80);
}

TEST(EchoClient, TcpConnectCountsAcceptedAndRefusedAsAnswers) {
    VISTREL_REQUIRE_PRIVATE_NETWORK();
    WebPorts ports;
    // The listening port must connect at once on loopback and still time out at the black hole,
    // like the ICMP methods.
    expectAnswersAndSilence(EchoMethod::TcpConnect, ports.listening);
    const auto refused = openEchoClient(EchoMethod::TcpConnect,
                                        {addressOf("127.0.0.2"), ports.closed}, kShortTimeout);
    // A refused connection is still a reply from the host, so it counts as Answered too.
    EXPECT_EQ(refused->echo(), EchoOutcome::Answered);
}

TEST(ReachabilityProbe, LoopbackCameraIsReachableAndTheBlackHoleIsNot) {
    VISTREL_REQUIRE_PRIVATE_NETWORK();
    EXPECT_TRUE(Probe_Camera("127.0.0.2", 80));
    const auto start = Clock::now();
    EXPECT_FALSE(Probe_Camera("192.0.2.10", 80));
    // At the black hole the probe waits out two echoes, so it takes at least two full time-outs.
    EXPECT_GE(Clock::now() - start, 2 * kEchoTimeout);
    // An empty name and a name under the reserved .invalid domain both give false; their timing is
    // not checked.
    EXPECT_FALSE(Probe_Camera("", 80));
    EXPECT_FALSE(Probe_Camera("no-such-camera.invalid", 80));
}

// The seam of the tests that probe real addresses for something else than the waiting.
TEST(ReachabilityProbe, AShorterEchoTimeOutShortensTheWaitForTheBlackHole) {
    VISTREL_REQUIRE_PRIVATE_NETWORK();
    // The time-out is process-wide; it is put back right after the two timed probes, so later
    // tests start from the default.
    setProbeEchoTimeout(kShortTimeout);
    const bool loopback = Probe_Camera("127.0.0.2", 80);
    const auto start = Clock::now();
    const bool blackHole = Probe_Camera("192.0.2.10", 80);
    const auto took = Clock::now() - start;
    setProbeEchoTimeout(kEchoTimeout);
    EXPECT_TRUE(loopback);
    EXPECT_FALSE(blackHole);
    EXPECT_GE(took, 2 * kShortTimeout);
    // Staying under two default time-outs shows the shorter setting was used; taking at least two
    // short ones shows that both echoes still waited.
    EXPECT_LT(took, 2 * kEchoTimeout);
}

} // namespace
} // namespace vistrel
