// Moving a camera into a network, tried on LAN A of scripts/lans (run with two LANs without
// cameras): the parallel probe finds the first silent address below two busy ones within a
// few seconds, the neighbour table then lists the busy ones and not the silent one, the route
// table gives LAN A's router as gateway and LAN B none, and the conflict check's probe tells the
// printer from a free address. A firewalled device (nftables in LAN A drops ICMP and TCP to
// it) answers only ARP: neither the conflict check nor the search calls its address free.
// Only the first search is timed; the other probes that count or judge give a silent address
// up after shorter echo time-outs. Skipped outside scripts/lans.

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
const Ipv4Address kFirewalled{192, 168, 50, 251};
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
        // Two busy devices at the top of LAN A's range, and below them one whose firewall drops
        // everything but ARP.
        for (const char* address :
             {"192.168.50.254/24", "192.168.50.253/24", "192.168.50.251/24"}) {
            inLanA("ip addr add " + std::string(address) + " dev " +
                   environment("VISTREL_LAN_A_INTERFACE") + "-sw");
        }
        inLanA("nft add table inet firewall");
        inLanA("nft add chain inet firewall input '{ type filter hook input priority 0; }'");
        inLanA("nft add rule inet firewall input ip daddr 192.168.50.251 meta l4proto "
               "'{ icmp, tcp }' drop");
    }

    static void inLanA(const std::string& command) {
        onComputer("nsenter -t " + environment("VISTREL_LAN_A_PID") + " -n " + command);
    }

    static void onComputer(const std::string& command) {
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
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

std::vector<NeighbourEntry> lanANeighbours() {
    return neighboursOn(readNeighbourTable(), environment("VISTREL_LAN_A_INTERFACE"));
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
    const AddressUse printer = checkAddressConflict(inputs, probe, lanANeighbours).use;
    inputs.newAddress = {192, 168, 50, 200};
    const AddressUse free = checkAddressConflict(inputs, probe, lanANeighbours).use;
    setProbeEchoTimeout(kEchoTimeout);
    EXPECT_EQ(printer, AddressUse::UsedByDevice);
    EXPECT_EQ(free, AddressUse::Free);
}

TEST_F(OnLanA, ADeviceThatAnswersOnlyArpIsNotFree) {
    ASSERT_FALSE(probeTogether({kFirewalled})[0]) << "the firewall lets the probe through";
    ASSERT_TRUE(hasEntry(lanANeighbours(), kFirewalled));
    // Forget it again, so that only the conflict check's own probe can tell.
    onComputer("ip neigh flush to 192.168.50.251");

    AddressConflictInputs inputs;
    inputs.oldAddress = {192, 168, 0, 20};
    inputs.newAddress = kFirewalled;
    const auto probe = [](const Ipv4Address& address) -> bool {
        return probeTogether({address})[0];
    };
    EXPECT_EQ(checkAddressConflict(inputs, probe, lanANeighbours).use, AddressUse::UsedByDevice);

    // The search passes over it: .252 is taken, the busy ones answer, .251 answers only ARP.
    onComputer("ip neigh flush to 192.168.50.251");
    const MoveSuggestion moved =
        suggestMoveIntoNetwork({lanA(), {kComputer}, {}, {{192, 168, 50, 252}}});
    ASSERT_EQ(moved.found.outcome, FreeAddressOutcome::Found);
    EXPECT_EQ(moved.found.address, (Ipv4Address{192, 168, 50, 250}));
}

} // namespace
} // namespace vistrel::net
