/*
 * Does the IPv4 arithmetic behind the subnet rule on addresses turned into 32-bit numbers in host
 * order, first octet highest: masks from prefix lengths, the network of an address, membership as
 * a host, and the text of an interface's networks. Masks and networks clamp prefix lengths to
 * 0..32.
 */
#include "net/subnet_rule.h"

#include "config/subnet_address.h"

#include <algorithm>

namespace vistrel::net {

namespace {

// The prefix's mask; a shift by 32 would be undefined, hence the test for /0.
std::uint32_t maskOf(int prefixLength) {
    const int bits = std::clamp(prefixLength, 0, 32);
    // Example: /24 shifts all ones left by 8, giving 0xFFFFFF00, that is 255.255.255.0.
    return bits == 0 ? 0u : ~std::uint32_t{0} << (32 - bits);
}

bool isWiderThanHost(const InterfaceAddress& subnet) {
    return subnet.prefixLength < 32;
}

} // namespace

std::uint32_t toHostOrder(const Ipv4Address& address) {
    return std::uint32_t{address[0]} << 24 | std::uint32_t{address[1]} << 16 |
           std::uint32_t{address[2]} << 8 | address[3];
}

Ipv4Address fromHostOrder(std::uint32_t address) {
    return {static_cast<std::uint8_t>(address >> 24), static_cast<std::uint8_t>(address >> 16),
            static_cast<std::uint8_t>(address >> 8), static_cast<std::uint8_t>(address)};
}

Ipv4Address netmaskOf(int prefixLength) {
    return fromHostOrder(maskOf(prefixLength));
}

InterfaceAddress networkOf(const InterfaceAddress& address) {
    const std::uint32_t mask = maskOf(address.prefixLength);
    return {fromHostOrder(toHostOrder(address.address) & mask),
            std::clamp(address.prefixLength, 0, 32)};
}

bool isHostOfSubnet(const Ipv4Address& address, const InterfaceAddress& subnet) {
    const std::uint32_t mask = maskOf(subnet.prefixLength);
    if ((toHostOrder(address) & mask) != (toHostOrder(subnet.address) & mask)) {
        return false;
    }
    // Being in the same network is not enough: placeInSubnet, given the mask, decides whether this
    // is a host address or the network or broadcast one.
    return placeInSubnet(address, fromHostOrder(mask)) == SubnetPlace::Host;
}

bool outsideItsNetwork(const Ipv4Address& camera, const std::vector<InterfaceAddress>& subnets) {
    if (toHostOrder(camera) == 0 || !std::ranges::any_of(subnets, isWiderThanHost)) {
        return false;
    }
    return std::ranges::none_of(subnets, [&camera](const InterfaceAddress& subnet) {
        return isWiderThanHost(subnet) && isHostOfSubnet(camera, subnet);
    });
}

std::string networksText(const std::vector<InterfaceAddress>& subnets) {
    std::vector<InterfaceAddress> networks;
    for (const InterfaceAddress& subnet : subnets) {
        const InterfaceAddress network = networkOf(subnet);
        if (isWiderThanHost(network) && std::ranges::find(networks, network) == networks.end()) {
            networks.push_back(network);
        }
    }
    std::string text;
    for (const InterfaceAddress& network : networks) {
        // Separators go only between entries; no wider network gives an empty text.
        text += (text.empty() ? "" : ", ") + formatInterfaceAddress(network);
    }
    return text;
}

} // namespace vistrel::net
