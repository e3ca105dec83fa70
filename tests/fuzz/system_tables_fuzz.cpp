// Feeds arbitrary bytes to the readers of --diagnose that take the system's own files: the
// first byte chooses, by its remainder by 6, /proc/net/route, /proc/net/arp, /proc/net/udp, a
// descriptor's link, the container markers of process 1 or an interface's sysfs files, and its
// two high bits the flags of the last two (which marker files exist, which sysfs entries); the
// rest is the text. Aborts when a reader hands on what the text cannot hold.

#include "net/container_markers.h"
#include "net/default_route.h"
#include "net/neighbour_table.h"
#include "net/route_table.h"
#include "net/udp_port_users.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

namespace {

using namespace vistrel::net;

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

bool isWord(std::string_view text) {
    return !text.empty() && std::ranges::none_of(text, [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
    });
}

// The text before the first NUL, and the one after it: the parts of one input.
std::pair<std::string, std::string> twoParts(std::string_view text) {
    const std::size_t nul = text.find('\0');
    if (nul == std::string_view::npos) {
        return {std::string(text), {}};
    }
    return {std::string(text.substr(0, nul)), std::string(text.substr(nul + 1))};
}

void readRoutes(std::string_view text) {
    for (const Route& route : parseRouteTable(text)) {
        check(isWord(route.interfaceName));
        check(route.prefixLength >= 0 && route.prefixLength <= 32);
    }
    if (const auto name = defaultRouteInterface(text)) {
        check(isWord(*name));
    }
}

void readNeighbours(std::string_view text) {
    for (const NeighbourEntry& entry : parseNeighbourTable(text)) {
        check(isWord(entry.interfaceName));
    }
}

void readUdpSockets(std::string_view text) {
    if (text.size() < 2) {
        return;
    }
    const auto port = static_cast<std::uint16_t>(static_cast<std::uint8_t>(text[0]) << 8 |
                                                 static_cast<std::uint8_t>(text[1]));
    const auto inodes = socketInodesOnPort(text.substr(2), port);
    check(std::ranges::find(inodes, 0U) == inodes.end());
    check(std::set(inodes.begin(), inodes.end()).size() == inodes.size());
}

void readLink(std::string_view text) {
    if (socketInodeOfLink(text)) {
        check(text.starts_with("socket:[") && text.ends_with("]"));
    }
}

// The first byte of the text is the length of process 1's environment, NUL-separated like the
// file; the control groups follow it.
void readContainerMarkers(std::uint8_t selector, std::string_view text) {
    if (text.empty()) {
        return;
    }
    const std::size_t length = static_cast<std::uint8_t>(text[0]);
    text.remove_prefix(1);
    const std::string_view environment = text.substr(0, length);
    const std::string_view cgroups = text.substr(environment.size());
    const ContainerMarkers markers{(selector & 0x40) != 0, (selector & 0x80) != 0,
                                   std::string(environment), std::string(cgroups)};
    if (const auto kind = containerKindOf(markers)) {
        check(!kind->empty());
    }
}

void readInterfaceKind(std::uint8_t selector, std::string_view text) {
    auto [name, files] = twoParts(text);
    auto [type, uevent] = twoParts(files);
    const InterfaceSysfs sysfs{std::move(type), std::move(uevent), (selector & 0x40) != 0,
                               (selector & 0x80) != 0};
    (void)interfaceKindOf(name, sysfs);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::uint8_t selector = data[0];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (selector % 6) {
    case 0:
        readRoutes(text);
        break;
    case 1:
        readNeighbours(text);
        break;
    case 2:
        readUdpSockets(text);
        break;
    case 3:
        readLink(text);
        break;
    case 4:
        readContainerMarkers(selector, text);
        break;
    default:
        readInterfaceKind(selector, text);
        break;
    }
    return 0;
}
