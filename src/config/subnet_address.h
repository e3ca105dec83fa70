#pragma once
// Where an address lies in the subnet that it and a netmask give: the subnet's own address (all
// host bits zero), its broadcast address (all host bits one) or one of its hosts. Only a host
// address can be given to a camera: one on the network or broadcast address cannot be reached
// by the devices of its network. A /31 or /32 has no network or broadcast address.

#include "config/warning.h"
#include "protocol/address_text.h"

#include <optional>

namespace vistrel {

enum class SubnetPlace { Host, NetworkAddress, BroadcastAddress };

// The netmask is taken to be of leading ones (isNetmaskShape).
SubnetPlace placeInSubnet(const Ipv4Address& address, const Ipv4Address& netmask);

// The warning for an address that is not a host of its subnet; nullopt for a host address.
std::optional<Warning> notAHostWarning(SubnetPlace place);
std::optional<Warning> notAHostWarning(const Ipv4Address& address, const Ipv4Address& netmask);

} // namespace vistrel
