#pragma once
// A camera a search found, as the network rules see it: who it is, the address it reports and
// where it answered from.

#include "protocol/address_text.h"

#include <string>

namespace vistrel::net {

struct FoundCamera {
    MacAddress mac{};
    std::string name;
    Ipv4Address address{};
    std::string interfaceName; // empty when the arrival interface is not known
    bool inSubnet = true;
    std::string networks{}; // of its interface, as networksText writes them

    bool operator==(const FoundCamera&) const = default;
};

} // namespace vistrel::net
