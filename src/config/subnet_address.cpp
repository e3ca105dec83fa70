/*
 * Places an address within the subnet a netmask gives, by comparing its host bits against none and
 * all, and turns a network or broadcast place into its warning.
 */
#include "config/subnet_address.h"

#include "config/warning_keys.h"

#include <cstdint>

namespace vistrel {

namespace {

std::uint32_t hostOrder(const Ipv4Address& address) {
    return std::uint32_t{address[0]} << 24 | std::uint32_t{address[1]} << 16 |
           std::uint32_t{address[2]} << 8 | address[3];
}

} // namespace

SubnetPlace placeInSubnet(const Ipv4Address& address, const Ipv4Address& netmask) {
    // A /24 leaves 0xFF as host bits. A /31 leaves 1 and a /32 leaves 0, both below 2.
    const std::uint32_t hostBits = ~hostOrder(netmask);
    if (hostBits < 2) {
        return SubnetPlace::Host; // a /31 or /32: every address is a host's
    }
    const std::uint32_t hostPart = hostOrder(address) & hostBits;
    if (hostPart == 0) {
        return SubnetPlace::NetworkAddress;
    }
    return hostPart == hostBits ? SubnetPlace::BroadcastAddress : SubnetPlace::Host;
}

std::optional<Warning> notAHostWarning(const Ipv4Address& address, const Ipv4Address& netmask) {
    return notAHostWarning(placeInSubnet(address, netmask));
}

std::optional<Warning> notAHostWarning(SubnetPlace place) {
    switch (place) {
    case SubnetPlace::NetworkAddress:
        return Warning::key(warning_keys::kIpNetworkAddress);
    case SubnetPlace::BroadcastAddress:
        return Warning::key(warning_keys::kIpBroadcastAddress);
    case SubnetPlace::Host:
        break;
    }
    return std::nullopt;
}

} // namespace vistrel
