#pragma once
// The addresses around a camera the command line has read: a free one of the network it
// answered on (--ip auto, an "auto" row of a plan), and whether a fixed one is already used by
// another camera or device. Both block while they probe the network, as a command may.

#include "cli/camera_session.h"
#include "net/address_conflict.h"
#include "setup/camera_changes.h"

#include <QString>
#include <optional>
#include <vector>

namespace vistrel {

struct FreeAddressChoice {
    std::optional<FixedAddress> settings; // the address with its netmask, gateway and DNS
    std::string interfaceName;            // where the camera answered
    QString error;                        // why none was found
};

// A free address of the network of the interface the camera answered on, none of `taken`.
FreeAddressChoice chooseFreeAddressFor(const CameraReading& reading,
                                       const std::vector<Ipv4Address>& taken);

// Whether `address` is used by a camera the reading found other than the selected one, by a
// device of the neighbour table or one that answers the reachability probe. The address the
// camera has now is not checked; with the netmask it is to get, neither is one that is no host
// address of its subnet.
net::AddressConflict checkAddressFor(const CameraReading& reading, const Ipv4Address& address,
                                     const std::optional<Ipv4Address>& netmask);

// "The address 192.168.1.20 is already used by Living room (02:56:…)." in English.
QString conflictText(const net::AddressConflict& conflict, const Ipv4Address& address);

} // namespace vistrel
