#include "net/route_table.h"

#include "net/subnet_rule.h"
#include "net/text_file.h"

#include <bit>
#include <charconv>

namespace vistrel::net {

namespace {

constexpr unsigned kRouteUp = 0x0001;      // RTF_UP
constexpr unsigned kRouteGateway = 0x0002; // RTF_GATEWAY

std::optional<unsigned> numberOf(std::string_view text, int base) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// The kernel prints an address as the hexadecimal number whose bytes in memory are the address
// in network order, so its bytes in memory are the octets whatever the byte order.
std::optional<Ipv4Address> addressOf(std::string_view hex) {
    const std::optional<std::uint32_t> value = numberOf(hex, 16);
    if (!value) {
        return std::nullopt;
    }
    return std::bit_cast<Ipv4Address>(*value);
}

std::optional<Route> routeOf(const std::vector<std::string>& columns) {
    // Iface Destination Gateway Flags RefCnt Use Metric Mask ...
    if (columns.size() < 8) {
        return std::nullopt;
    }
    const auto destination = addressOf(columns[1]);
    const auto gateway = addressOf(columns[2]);
    const auto flags = numberOf(columns[3], 16);
    const auto metric = numberOf(columns[6], 10);
    const auto mask = numberOf(columns[7], 16);
    if (!destination || !gateway || !flags || !metric || !mask) {
        return std::nullopt;
    }
    return Route{columns[0],
                 *destination,
                 std::popcount(*mask), // a mask has its ones together in either byte order
                 *gateway,
                 *metric,
                 (*flags & kRouteUp) != 0,
                 (*flags & kRouteGateway) != 0};
}

} // namespace

std::vector<Route> parseRouteTable(std::string_view procNetRoute) {
    std::vector<Route> routes;
    for (const std::vector<std::string>& columns : tableRows(procNetRoute)) {
        if (auto route = routeOf(columns)) {
            routes.push_back(std::move(*route));
        }
    }
    return routes;
}

std::vector<Route> readRouteTable() {
    return parseRouteTable(readTextFile("/proc/net/route"));
}

std::optional<Ipv4Address> gatewayThrough(const std::vector<Route>& routes,
                                          std::string_view interfaceName,
                                          const InterfaceAddress& subnet) {
    const Route* best = nullptr;
    for (const Route& route : routes) {
        if (!route.up || !route.viaGateway || route.interfaceName != interfaceName ||
            !isHostOfSubnet(route.gateway, subnet)) {
            continue;
        }
        if (!best || route.prefixLength < best->prefixLength ||
            (route.prefixLength == best->prefixLength && route.metric < best->metric)) {
            best = &route;
        }
    }
    return best ? std::optional(best->gateway) : std::nullopt;
}

} // namespace vistrel::net
