/*
 * Finds the interface that carries the default IPv4 route and judges what kind of link it is.
 * defaultRouteInterface picks the route from the text of /proc/net/route. readDefaultRoute then
 * reads that interface's sysfs type and uevent and checks two marker paths into InterfaceSysfs.
 * interfaceKindOf turns those into a kind, trusting sysfs facts before the interface name.
 */
#include "net/default_route.h"

#include "net/route_table.h"
#include "net/text_file.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <sstream>
#include <vector>

namespace vistrel::net {

namespace {

// ARPHRD_* hardware types of links that carry IP without Ethernet framing.
constexpr std::array<std::string_view, 9> kTunnelTypes{
    "65534", // ARPHRD_NONE: tun, WireGuard
    "512",   // ARPHRD_PPP
    "768",   // ARPHRD_TUNNEL: IP in IP
    "769",   // ARPHRD_TUNNEL6
    "776",   // ARPHRD_SIT
    "778",   // ARPHRD_IPGRE
    "823",   // ARPHRD_IP6GRE
    "65533", // ARPHRD_VOID
    "519",   // ARPHRD_RAWIP
};

// Name beginnings of VPN and tunnel interfaces, for when sysfs does not tell.
constexpr std::array<std::string_view, 11> kTunnelNames{
    "tun", "tap", "wg", "ppp", "vpn", "ipsec", "utun", "tailscale", "zt", "nordlynx", "proton"};

// sysfs files end in a newline, so "1\n" must become "1" before it is compared with the type
// codes.
std::string trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) {
        text.pop_back();
    }
    return text;
}

// The value of the first "DEVTYPE=" line, or empty; "INTERFACE=wg0\nDEVTYPE=wireguard\n" gives
// "wireguard".
std::string devtypeOf(std::string_view uevent) {
    std::istringstream lines{std::string(uevent)};
    std::string line;
    while (std::getline(lines, line)) {
        if (line.starts_with("DEVTYPE=")) {
            return line.substr(8);
        }
    }
    return {};
}

template <std::size_t N>
bool startsWithAny(std::string_view text, const std::array<std::string_view, N>& prefixes) {
    for (const std::string_view prefix : prefixes) {
        if (text.starts_with(prefix)) {
            return true;
        }
    }
    return false;
}

} // namespace

std::optional<std::string> defaultRouteInterface(std::string_view procNetRoute) {
    const std::vector<Route> routes = parseRouteTable(procNetRoute);
    const Route* best = nullptr;
    for (const Route& route : routes) {
        // Only up routes with prefix 0 or 1 count: the /0 default and the /1 halves that override
        // it.
        if (!route.up || route.prefixLength > 1) {
            continue;
        }
        // A longer prefix wins, so a /1 beats the /0; at equal prefixes the lower metric wins, and
        // on a tie the first listed stays.
        if (!best || route.prefixLength > best->prefixLength ||
            (route.prefixLength == best->prefixLength && route.metric < best->metric)) {
            best = &route;
        }
    }
    return best ? std::optional(best->interfaceName) : std::nullopt;
}

InterfaceKind interfaceKindOf(std::string_view name, const InterfaceSysfs& sysfs) {
    const std::string devtype = devtypeOf(sysfs.uevent);
    const std::string type = trimmed(sysfs.type);
    // The order decides mixed cases: sysfs tunnel evidence beats wireless and bridge, and names
    // are tried only after sysfs said nothing. A bridge named "vpnbr" stays Bridge, while an
    // Ethernet-typed "tap0" becomes Tunnel.
    if (name == "lo" || type == "772") { // ARPHRD_LOOPBACK
        return InterfaceKind::Loopback;
    }
    if (sysfs.hasTunFlags || devtype == "wireguard" || devtype == "ppp" ||
        std::ranges::find(kTunnelTypes, type) != kTunnelTypes.end()) {
        return InterfaceKind::Tunnel;
    }
    if (devtype == "wlan" || sysfs.hasWirelessDirectory) {
        return InterfaceKind::Wireless;
    }
    if (devtype == "bridge") {
        return InterfaceKind::Bridge;
    }
    if (startsWithAny(name, kTunnelNames)) {
        return InterfaceKind::Tunnel;
    }
    if (type == "1") { // ARPHRD_ETHER
        return InterfaceKind::Ethernet;
    }
    return InterfaceKind::Other;
}

std::optional<DefaultRoute> readDefaultRoute() {
    namespace fs = std::filesystem;
    const std::optional<std::string> name = defaultRouteInterface(readTextFile("/proc/net/route"));
    // Without a default route no sysfs file is read.
    if (!name) {
        return std::nullopt;
    }
    const fs::path directory = fs::path("/sys/class/net") / *name;
    std::error_code error;
    InterfaceSysfs sysfs;
    sysfs.type = readTextFile(directory / "type");
    sysfs.uevent = readTextFile(directory / "uevent");
    // A failed check leaves the flag false, as if the path were absent.
    sysfs.hasTunFlags = fs::exists(directory / "tun_flags", error);
    sysfs.hasWirelessDirectory = fs::exists(directory / "wireless", error);
    return DefaultRoute{*name, interfaceKindOf(*name, sysfs)};
}

} // namespace vistrel::net
