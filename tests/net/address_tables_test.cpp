// The neighbour and route tables over recorded text, and the settings suggested for a camera
// moved into a network.

#include "net/address_suggestion.h"
#include "net/neighbour_table.h"
#include "net/route_table.h"

#include <gtest/gtest.h>

namespace vistrel::net {
namespace {

// As the kernel lists them: a reachable router, a stale printer, an address being resolved, one
// whose resolution failed, and an entry of another interface.
constexpr char kProcNetArp[] =
    "IP address       HW type     Flags       HW address            Mask     Device\n"
    "192.168.50.1     0x1         0x2         02:00:00:00:50:01     *        vst-lan-a\n"
    "192.168.50.30    0x1         0x2         02:00:00:00:50:30     *        vst-lan-a\n"
    "192.168.50.252   0x1         0x0         00:00:00:00:00:00     *        vst-lan-a\n"
    "192.168.50.251   0x1         0x0         00:00:00:00:00:00     *        vst-lan-a\n"
    "10.77.0.20       0x1         0x6         02:00:00:00:77:20     *        vst-lan-b\n"
    "10.77.0.21       0x1         cut short\n";

TEST(NeighbourTable, ListsTheCompleteEntriesOnly) {
    const std::vector<NeighbourEntry> entries = parseNeighbourTable(kProcNetArp);
    const std::vector<NeighbourEntry> expected{
        {{192, 168, 50, 1}, MacAddress{2, 0, 0, 0, 0x50, 0x01}, "vst-lan-a"},
        {{192, 168, 50, 30}, MacAddress{2, 0, 0, 0, 0x50, 0x30}, "vst-lan-a"},
        {{10, 77, 0, 20}, MacAddress{2, 0, 0, 0, 0x77, 0x20}, "vst-lan-b"},
    };
    EXPECT_EQ(entries, expected);
    EXPECT_EQ(neighboursOn(entries, "vst-lan-b"), std::vector<NeighbourEntry>{expected[2]});
    EXPECT_EQ(neighboursOn(entries, ""), expected);
    EXPECT_TRUE(parseNeighbourTable("").empty());
}

constexpr char kRouteHeading[] =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

// A laptop on LAN A with its default route, on LAN B without a gateway, and a route to a third
// network through a router of LAN B.
const std::string kRoutes = std::string(kRouteHeading) +
                            "vst-lan-a\t00000000\t0132A8C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n"
                            "vst-lan-a\t0032A8C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n"
                            "vst-lan-b\t00004D0A\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n"
                            "vst-lan-c\t0000580A\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n"
                            "vst-lan-c\t0000630A\t0500580A\t0003\t0\t0\t20\t0000FFFF\t0\t0\t0\n"
                            "vst-lan-c\t0000000B\t0600580A\t0003\t0\t0\t10\t000000FF\t0\t0\t0\n"
                            "vst-lan-c\t00000000\t0700580A\t0002\t0\t0\t0\t00000000\t0\t0\t0\n";

TEST(RouteTable, ReadsDestinationsGatewaysAndFlags) {
    const std::vector<Route> routes = parseRouteTable(kRoutes);
    ASSERT_EQ(routes.size(), 7u);
    EXPECT_EQ(routes[0], (Route{"vst-lan-a", {0, 0, 0, 0}, 0, {192, 168, 50, 1}, 0, true, true}));
    EXPECT_EQ(routes[1], (Route{"vst-lan-a", {192, 168, 50, 0}, 24, {}, 0, true, false}));
    EXPECT_EQ(routes[4].prefixLength, 16);
    EXPECT_TRUE(parseRouteTable(std::string(kRouteHeading) + "eth0\tnot\ta\troute\n").empty());
}

TEST(RouteTable, GatewayIsThatOfTheWidestUpRouteThroughTheInterfaceInItsSubnet) {
    const std::vector<Route> routes = parseRouteTable(kRoutes);
    EXPECT_EQ(gatewayThrough(routes, "vst-lan-a", {{192, 168, 50, 10}, 24}),
              (Ipv4Address{192, 168, 50, 1}));
    EXPECT_EQ(gatewayThrough(routes, "vst-lan-b", {{10, 77, 0, 10}, 24}), std::nullopt);
    // The default route through LAN C is down; of the others the /8 is wider than the /16.
    EXPECT_EQ(gatewayThrough(routes, "vst-lan-c", {{10, 88, 0, 10}, 24}),
              (Ipv4Address{10, 88, 0, 6}));
    // A gateway outside the subnet is of no use to a camera in it.
    EXPECT_EQ(gatewayThrough(routes, "vst-lan-a", {{192, 168, 51, 10}, 24}), std::nullopt);
}

TEST(AddressSuggestion, FillsNetmaskGatewayAndDnsAroundTheFreeAddress) {
    const std::vector<Route> routes = parseRouteTable(kRoutes);
    const FreeAddress onLanA{
        FreeAddressOutcome::Found, {192, 168, 50, 254}, {{192, 168, 50, 10}, 24}, 1};
    EXPECT_EQ(suggestionFor(onLanA, routes, "vst-lan-a"),
              (AddressSuggestion{
                  {192, 168, 50, 254}, {255, 255, 255, 0}, {192, 168, 50, 1}, {192, 168, 50, 1}}));
    // Without a gateway the computer's own address stands in.
    const FreeAddress onLanB{FreeAddressOutcome::Found, {10, 77, 0, 254}, {{10, 77, 0, 10}, 23}, 1};
    EXPECT_EQ(suggestionFor(onLanB, routes, "vst-lan-b"),
              (AddressSuggestion{
                  {10, 77, 0, 254}, {255, 255, 254, 0}, {10, 77, 0, 10}, {10, 77, 0, 10}}));
    EXPECT_EQ(suggestionFor({FreeAddressOutcome::GaveUp, {}, {}, 0}, routes, "vst-lan-a"),
              std::nullopt);
}

} // namespace
} // namespace vistrel::net
