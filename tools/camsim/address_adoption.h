#pragma once
// A camera moved to a new address of its network has its web server there, as a real camera
// would: the address is added to the interface of this host whose network holds it, with the
// system's `ip` tool. Only for the private namespaces of scripts/lans (main checks): on a real
// network the address may be someone else's.

#include "protocol/address_text.h"

#include <string>

namespace vistrel::camsim {

// True when the address is this host's, now or already before; otherwise `error` says why.
bool adoptAddress(const Ipv4Address& address, std::string& error);

} // namespace vistrel::camsim
