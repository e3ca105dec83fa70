#pragma once
// The computer's IPv4 routes, from /proc/net/route (the main routing table): where each route
// leads, out of which interface and through which gateway.

#include "net/network_interface.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vistrel::net {

struct Route {
    std::string interfaceName;
    Ipv4Address destination{};
    int prefixLength = 0;
    Ipv4Address gateway{}; // 0.0.0.0 for a network on the link itself
    unsigned metric = 0;
    bool up = false;
    bool viaGateway = false;

    bool operator==(const Route&) const = default;
};

// Every well-formed line of the text; the heading and malformed lines are skipped.
std::vector<Route> parseRouteTable(std::string_view procNetRoute);

// The real table; empty when it cannot be read.
std::vector<Route> readRouteTable();

// The gateway a device on this subnet of the interface reaches other networks through: that of
// the interface's route covering the most addresses (the default route first), then of the
// lowest metric, among the routes that are up and whose gateway lies in the subnet.
std::optional<Ipv4Address> gatewayThrough(const std::vector<Route>& routes,
                                          std::string_view interfaceName,
                                          const InterfaceAddress& subnet);

} // namespace vistrel::net
