#pragma once
// The conflict check of a fixed address against this computer's network as it is now: the
// cameras found come with the inputs, the neighbour table and the computer's own addresses are
// read here, and the reachability probe asks the address itself. Blocks for up to about two
// seconds while it probes: never call it on the GUI thread.

#include "net/address_conflict.h"

#include <cstdint>
#include <vector>

namespace vistrel::net {

// `inputs` needs the camera, its old and new address and the cameras found; the rest is read.
// The probe falls back on `webPort` where the system allows no ICMP socket.
AddressConflict checkAddressUse(AddressConflictInputs inputs, std::uint16_t webPort);

// Every IPv4 address of the computer's interfaces.
std::vector<Ipv4Address> ownIpv4Addresses();

} // namespace vistrel::net
