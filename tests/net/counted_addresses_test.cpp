// Counting fixed addresses up from a first one for several cameras: the count stays a host of
// the subnet the typed netmask gives and of the network each camera answered on, and says where
// it would leave them.

#include "net/counted_addresses.h"

#include <gtest/gtest.h>

namespace vistrel::net {
namespace {

using Kind = CountProblem::Kind;
using Networks = std::vector<InterfaceAddress>;

const Networks kLan{{{192, 168, 1, 10}, 24}};
// A second /24 that shares no addresses with kLan, so a first address in 192.168.1.x lies outside
// it.
const Networks kOtherLan{{{10, 77, 0, 10}, 24}};

// One row of the table: the first address, the typed netmask, the networks each camera answered
// on, and what countAddresses should return for them.
struct CountCase {
    const char* name;
    Ipv4Address first;
    Ipv4Address netmask;
    std::vector<Networks> networks; // one entry per camera
    // Compared only in rows without a problem; in rows with one it is written but never checked.
    Ipv4Address last;
    std::optional<CountProblem> problem;
};

// Leaves the third field 0 and the network empty. In the FirstOutside rows that field is 1 when
// the second camera's network excludes the first address, and 0 for the first camera.
CountProblem notAHost(Ipv4Address address, SubnetPlace place) {
    return {Kind::NotAHost, address, 0, {}, place};
}

// Unlike notAHost, this carries the network the count left, while the place stays Host.
CountProblem outside(Ipv4Address address, InterfaceAddress network) {
    return {Kind::Outside, address, 0, network, SubnetPlace::Host};
}

// Gives each of `count` cameras the same networks; passing {} leaves them with none, so only the
// typed netmask bounds the count.
std::vector<Networks> cameras(std::size_t count, const Networks& networks = kLan) {
    return std::vector<Networks>(count, networks);
}

const CountCase kCases[] = {
    // A /16 typed on a /24 LAN: the sixth camera would get the LAN's broadcast address.
    {"five from .250 under a wider netmask",
     {192, 168, 1, 250},
     {255, 255, 0, 0},
     cameras(5),
     {192, 168, 1, 254},
     std::nullopt},
    {"six from .250 under a wider netmask",
     {192, 168, 1, 250},
     {255, 255, 0, 0},
     cameras(6),
     {192, 168, 1, 254},
     notAHost({192, 168, 1, 255}, SubnetPlace::BroadcastAddress)},
    {"the typed subnet's broadcast",
     {10, 0, 0, 253},
     {255, 255, 255, 0},
     cameras(3, {}),
     {10, 0, 0, 254},
     notAHost({10, 0, 0, 255}, SubnetPlace::BroadcastAddress)},
    {"the first is the network's own address",
     {192, 168, 1, 0},
     {255, 255, 255, 0},
     cameras(2),
     {192, 168, 1, 0},
     notAHost({192, 168, 1, 0}, SubnetPlace::NetworkAddress)},
    {"the first is the broadcast address",
     {192, 168, 1, 255},
     {255, 255, 255, 0},
     cameras(1),
     {192, 168, 1, 255},
     notAHost({192, 168, 1, 255}, SubnetPlace::BroadcastAddress)},
    {"a camera's narrower network",
     {192, 168, 1, 120},
     {255, 255, 0, 0},
     cameras(9, {{{192, 168, 1, 10}, 25}}),
     {192, 168, 1, 126},
     notAHost({192, 168, 1, 127}, SubnetPlace::BroadcastAddress)},
    {"across .255 inside a /23",
     {192, 168, 0, 250},
     {255, 255, 254, 0},
     cameras(10, {{{192, 168, 0, 10}, 23}}),
     {192, 168, 1, 254},
     std::nullopt},
    {"a /31 holds two",
     {10, 0, 0, 4},
     {255, 255, 255, 254},
     cameras(2, {}),
     {10, 0, 0, 5},
     std::nullopt},
    {"a /31 holds no third",
     {10, 0, 0, 4},
     {255, 255, 255, 254},
     cameras(3, {}),
     {10, 0, 0, 5},
     outside({10, 0, 0, 6}, {{10, 0, 0, 4}, 31})},
    {"a /30 holds two hosts",
     {10, 0, 0, 1},
     {255, 255, 255, 252},
     cameras(3, {}),
     {10, 0, 0, 2},
     notAHost({10, 0, 0, 3}, SubnetPlace::BroadcastAddress)},
    {"a camera known only as a /32 bounds nothing",
     {192, 168, 1, 250},
     {255, 255, 0, 0},
     cameras(7, {{{192, 168, 1, 10}, 32}}),
     {192, 168, 255, 254},
     std::nullopt},
    {"the first outside the second camera's network",
     {192, 168, 1, 20},
     {255, 255, 255, 0},
     {kLan, kOtherLan},
     {192, 168, 1, 20},
     CountProblem{Kind::FirstOutside, {192, 168, 1, 20}, 1, {}, SubnetPlace::Host}},
    {"a camera on two networks",
     {10, 77, 0, 20},
     {255, 255, 255, 0},
     {kLan, {{{192, 168, 1, 10}, 24}, {{10, 77, 0, 10}, 24}}},
     {10, 77, 0, 20},
     CountProblem{Kind::FirstOutside, {10, 77, 0, 20}, 0, {}, SubnetPlace::Host}},
};

TEST(CountedAddresses, StayHostsOfTheTypedSubnetAndOfEveryCamerasNetwork) {
    for (const CountCase& c : kCases) {
        // Names the row in any failure, since all rows share one test.
        SCOPED_TRACE(c.name);
        const CountedAddresses counted = countAddresses(c.first, c.netmask, c.networks);
        EXPECT_EQ(counted.problem, c.problem);
        if (!c.problem) {
            EXPECT_EQ(counted.last, c.last);
        }
    }
}

} // namespace
} // namespace vistrel::net
