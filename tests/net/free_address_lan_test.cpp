// Moving a camera into a network, tried on LAN A of scripts/lans (run with two LANs without
// cameras): the parallel probe finds the first silent address below two busy ones within a
// few seconds, the neighbour table then lists the busy ones and not the silent one, the route
// table gives LAN A's router as gateway and LAN B none, and the conflict check's probe tells the
// printer from a free address. Only the first search is timed; the other probes give a silent
// address up after shorter echo time-outs. Skipped outside scripts/lans.

#include "net/address_conflict.h"
#include "net/address_suggestion.h"
#include "net/neighbour_table.h"
#include "netns/private_network.h"
#include "probe/reachability_probe.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace vistrel::net {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

const Ipv4Address kComputer{192, 168, 50, 10};
const Ipv4Address kRouter{192, 168, 50, 1};
const Ipv4Address kPrinter{192, 168, 50, 30};
// Where a test counts probes or reads verdicts, rather than timing the search.
constexpr std::chrono::milliseconds kShortEchoTimeout{300};

NetworkInterface lanA() {
    return {environment("VISTREL_LAN_A_INTERFACE"), 0, true, true, false, {{kComputer, 24}}};
}

bool hasEntry(const std::vector<NeighbourEntry>& entries, const Ipv4Address& address) {
    return std::ranges::any_of(
        entries, [&address](const NeighbourEntry& e) { return e.address == address; });
}

class OnLanA : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (environment("VISTREL_LANS").empty() || !inPrivateNetworkNamespace()) {
            return;
        }
        // Two busy devices at the top of LAN A's range.
        for (const char* address : {"192.168.50.254/24", "192.168.50.253/24"}) {
            const std::string command = "nsenter -t " + environment("VISTREL_LAN_A_PID") +
                                        " -n ip addr add " + address + " dev " +
                                        environment("VISTREL_LAN_A_INTERFACE") + "-sw";
            ASSERT_EQ(std::system(command.c_str()), 0) << command;
        }
    }

    void SetUp() override {
        if (environment("VISTREL_LANS").empty() || !inPrivateNetworkNamespace()) {
            GTEST_SKIP() << "runs inside scripts/lans";
        }
    }
};

TEST_F(OnLanA, SuggestsTheFirstSilentAddressBelowTheBusyOnesWithinAFewSeconds) {
    const auto start = Clock::now();
    const MoveSuggestion moved = suggestMoveIntoNetwork({lanA(), {kComputer}, {}, {}});
    const auto took = Clock::now() - start;
    ASSERT_EQ(moved.found.outcome, FreeAddressOutcome::Found);
    ASSERT_TRUE(moved.settings);
    EXPECT_EQ(moved.settings->ip, (Ipv4Address{192, 168, 50, 252}));
    EXPECT_EQ(moved.settings->netmask, (Ipv4Address{255, 255, 255, 0}));
    EXPECT_EQ(moved.settings->gateway, kRouter);
    EXPECT_EQ(moved.settings->dns, kRouter);
    // The candidates are probed together: two echo time-outs, not one pair per candidate.
    EXPECT_LT(took, 4s);

    const std::vector<NeighbourEntry> seen =
        neighboursOn(readNeighbourTable(), environment("VISTREL_LAN_A_INTERFACE"));
    EXPECT_TRUE(hasEntry(seen, {192, 168, 50, 254}));
    EXPECT_TRUE(hasEntry(seen, {192, 168, 50, 253}));
    EXPECT_FALSE(hasEntry(seen, {192, 168, 50, 252}));

    // Now the neighbour table tells about the busy ones: one probe is enough. How many, not
    // how long, so the silent address is given up after shorter echo time-outs.
    setProbeEchoTimeout(kShortEchoTimeout);
    const MoveSuggestion again =
        suggestMoveIntoNetwork({lanA(), {kComputer}, {}, {}}, {.together = 1});
    setProbeEchoTimeout(kEchoTimeout);
    EXPECT_EQ(again.found.address, (Ipv4Address{192, 168, 50, 252}));
    EXPECT_EQ(again.found.probes, 1);
}

TEST_F(OnLanA, GatewayIsLanAsRouterAndOnLanBTheComputerItself) {
    const std::vector<Route> routes = readRouteTable();
    EXPECT_EQ(gatewayThrough(routes, environment("VISTREL_LAN_A_INTERFACE"), {kComputer, 24}),
              kRouter);
    const FreeAddress onLanB{FreeAddressOutcome::Found, {10, 77, 0, 254}, {{10, 77, 0, 10}, 24}, 1};
    const auto settings = suggestionFor(onLanB, routes, environment("VISTREL_LAN_B_INTERFACE"));
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->gateway, (Ipv4Address{10, 77, 0, 10}));
}

// The verdicts, not the waiting: the free address is given up after shorter echo time-outs.
TEST_F(OnLanA, TheConflictProbeTellsThePrinterFromAFreeAddress) {
    const auto probe = [](const Ipv4Address& address) -> bool {
        return probeTogether({address})[0];
    };
    setProbeEchoTimeout(kShortEchoTimeout);
    AddressConflictInputs inputs;
    inputs.oldAddress = {192, 168, 0, 20};
    inputs.newAddress = kPrinter;
    const AddressUse printer = checkAddressConflict(inputs, probe).use;
    inputs.newAddress = {192, 168, 50, 200};
    const AddressUse free = checkAddressConflict(inputs, probe).use;
    setProbeEchoTimeout(kEchoTimeout);
    EXPECT_EQ(printer, AddressUse::UsedByDevice);
    EXPECT_EQ(free, AddressUse::Free);
}

} // namespace
} // namespace vistrel::net
