#pragma once
// What one camera of a set-up of several is to get: how its address is chosen and which of its
// settings change. Whatever is not given keeps what the camera has.

#include "protocol/address_text.h"

#include <cstdint>
#include <optional>
#include <string>

namespace vistrel {

enum class AddressChange {
    Keep,  // the camera's choice between DHCP and a fixed address stays
    Dhcp,  // DHCP; no address field may be given
    Fixed, // a fixed address: `ip`, or without it the address the camera has now
    Auto,  // a free address of the camera's network, chosen when its turn comes
    Next,  // the next free address counting up from the batch's start address
};

struct CameraChanges {
    AddressChange address = AddressChange::Keep;
    std::optional<Ipv4Address> ip;
    std::optional<Ipv4Address> netmask;
    std::optional<Ipv4Address> gateway;
    std::optional<Ipv4Address> dns;
    std::optional<std::uint16_t> webPort;
    std::optional<std::string> name;

    bool operator==(const CameraChanges&) const = default;
};

// The fixed address settings found for a camera moved into a network.
struct FixedAddress {
    Ipv4Address ip{};
    Ipv4Address netmask{};
    Ipv4Address gateway{};
    Ipv4Address dns{};

    bool operator==(const FixedAddress&) const = default;
};

} // namespace vistrel
