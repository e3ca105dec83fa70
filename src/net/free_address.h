#pragma once
// Choosing a free address for a camera in one of the computer's networks: a host address of the
// interface's subnet that is none of the computer's own addresses, is reported by no camera
// found, has no neighbour entry, is not otherwise taken (a route's gateway, an address given to
// another camera) and does not answer the reachability probe. The search runs from the top of
// the range downward, away from the routers at its bottom, and stops at the first free one,
// within a time and a number of probes.

#include "net/network_interface.h"

#include <chrono>
#include <functional>
#include <vector>

namespace vistrel::net {

struct FreeAddressInputs {
    std::vector<InterfaceAddress> subnets;    // the interface's addresses with their prefixes
    std::vector<Ipv4Address> ownAddresses;    // every address of the computer
    std::vector<Ipv4Address> cameraAddresses; // what the cameras found report
    std::vector<Ipv4Address> neighbours;      // complete neighbour entries
    std::vector<Ipv4Address> taken;           // anything else to leave alone
};

// Answered probes return at once and a silent one ends the search, so a batch takes long only
// when it finds the address: on a /24 the search ends within the time and one batch's two
// echo time-outs, however many of its addresses are busy.
struct FreeAddressLimits {
    std::chrono::milliseconds time{3000}; // no batch starts later than this after the start
    int probes = 256;
    int together = 16; // candidates probed at once
};

enum class FreeAddressOutcome {
    Found,
    AllTaken, // every host address of the subnets is taken or answered
    GaveUp,   // the time or the probes ran out first
    NoSubnet, // the interface has no subnet a camera could get an address of
};

struct FreeAddress {
    FreeAddressOutcome outcome = FreeAddressOutcome::NoSubnet;
    Ipv4Address address{};
    InterfaceAddress subnet{}; // the interface's address whose subnet it lies in
    int probes = 0;
};

// Probes the candidates at once: one answer per candidate, in order, true when it answered.
using ProbeCandidates = std::function<std::vector<bool>(const std::vector<Ipv4Address>&)>;
using MonotonicClock = std::function<std::chrono::steady_clock::time_point()>;

// Subnets narrower than /31 lose their network and broadcast addresses; a /31 has two hosts and
// a /32 none but the computer's own. Subnets wider than /8, and those of loopback, multicast and
// reserved addresses, hold no camera addresses.
FreeAddress chooseFreeAddress(const FreeAddressInputs& inputs, const ProbeCandidates& probe,
                              const MonotonicClock& now, const FreeAddressLimits& limits = {});

} // namespace vistrel::net
