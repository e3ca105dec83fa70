#pragma once
// The kernel's IPv4 neighbour (ARP) table, from /proc/net/arp: the addresses of the computer's
// networks that a device answered for lately. An entry still being resolved or whose resolution
// failed is no sign of a device (probing a free address leaves exactly such an entry), so only
// complete entries count, stale ones included: the device was there a moment ago.

#include "protocol/address_text.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vistrel::net {

struct NeighbourEntry {
    Ipv4Address address{};
    std::optional<MacAddress> mac; // none for a link whose hardware address is not a MAC
    std::string interfaceName;

    bool operator==(const NeighbourEntry&) const = default;
};

// The complete entries of the table's text; the heading and malformed lines are skipped.
std::vector<NeighbourEntry> parseNeighbourTable(std::string_view procNetArp);

// The real table; empty when it cannot be read.
std::vector<NeighbourEntry> readNeighbourTable();

// The entries seen on one interface; an empty name keeps them all.
std::vector<NeighbourEntry> neighboursOn(const std::vector<NeighbourEntry>& entries,
                                         std::string_view interfaceName);

} // namespace vistrel::net
