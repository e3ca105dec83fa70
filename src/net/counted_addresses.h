#pragma once
// The fixed addresses a set-up of several cameras gives by counting up from a first address
// under one netmask. Every address the count gives must be a host address of the subnet that
// netmask gives and of the network each camera answered on: a camera given an address past
// either, or its network or broadcast address, is stranded. The count passes over addresses in
// use, so it is bounded by the last address that stays a host of them all.

#include "config/subnet_address.h"
#include "net/network_interface.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace vistrel::net {

struct CountProblem {
    enum class Kind {
        FirstOutside, // the first address is outside the network `camera` answered on
        Outside,      // the count leaves the `network` before every camera has its address
        NotAHost,     // the count reaches the network or broadcast address of a subnet
    };
    Kind kind = Kind::Outside;
    Ipv4Address address{};      // the first address of the count that fails
    std::size_t camera = 0;     // FirstOutside
    InterfaceAddress network{}; // Outside: the network left, as network address and prefix
    SubnetPlace place = SubnetPlace::Host; // NotAHost

    bool operator==(const CountProblem&) const = default;
};

struct CountedAddresses {
    Ipv4Address last{}; // the highest address the count may give
    std::optional<CountProblem> problem;
};

// `networks` holds, for each camera, the subnets the computer has on the interface it answered
// on; a camera whose networks are not known (none wider than /32) bounds nothing. The count
// needs one address for each camera.
CountedAddresses countAddresses(const Ipv4Address& first, const Ipv4Address& netmask,
                                const std::vector<std::vector<InterfaceAddress>>& networks);

} // namespace vistrel::net
