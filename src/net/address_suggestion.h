#pragma once
// The settings that move a camera into one of the computer's networks: a free address there,
// the subnet's netmask, as gateway that of a route the computer has through the interface
// (otherwise the computer's own address there), and the same as DNS server. Finding the address
// probes the network and takes up to a few seconds: never call it on the GUI thread.

#include "net/free_address.h"
#include "net/route_table.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace vistrel::net {

struct AddressSuggestion {
    Ipv4Address ip{};
    Ipv4Address netmask{};
    Ipv4Address gateway{};
    Ipv4Address dns{};

    bool operator==(const AddressSuggestion&) const = default;
};

// The settings around an address found free; nullopt unless one was found.
std::optional<AddressSuggestion> suggestionFor(const FreeAddress& found,
                                               const std::vector<Route>& routes,
                                               std::string_view interfaceName);

struct MoveIntoNetwork {
    NetworkInterface interface;               // the one the camera was seen on
    std::vector<Ipv4Address> ownAddresses;    // every address of the computer
    std::vector<Ipv4Address> cameraAddresses; // what the cameras found report
    std::vector<Ipv4Address> taken;           // addresses already given to other cameras
};

struct MoveSuggestion {
    FreeAddress found;
    std::optional<AddressSuggestion> settings; // when an address was found
};

// Reads the neighbour and route tables, then probes candidates together with the reachability
// probe (its web port standing in where the system allows no ICMP socket) until one is silent
// and has no neighbour entry after its probe either.
MoveSuggestion suggestMoveIntoNetwork(const MoveIntoNetwork& request,
                                      const FreeAddressLimits& limits = {});

// The reachability probe of every address at once, each on a thread of its own: as long as the
// slowest of them, about two seconds when one is silent.
std::vector<bool> probeTogether(const std::vector<Ipv4Address>& addresses,
                                std::uint16_t webPort = 80);

} // namespace vistrel::net
