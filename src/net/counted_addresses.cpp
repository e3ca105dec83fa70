#include "net/counted_addresses.h"

#include "net/subnet_rule.h"

#include <algorithm>
#include <cstdint>

namespace vistrel::net {

namespace {

// A subnet the count must stay a host of: the netmask's own, or a camera's network.
struct Bound {
    std::uint32_t network = 0;
    std::uint32_t mask = 0;
    int prefixLength = 0;

    bool holds(std::uint32_t address) const { return (address & mask) == network; }
    Ipv4Address netmask() const { return fromHostOrder(mask); }
    // The highest host address; a /31 or /32 has no broadcast address to leave out.
    std::uint32_t highestHost() const {
        const std::uint32_t broadcast = network | ~mask;
        return ~mask < 2 ? broadcast : broadcast - 1;
    }
};

Bound boundOf(const InterfaceAddress& subnet) {
    const InterfaceAddress network = networkOf(subnet);
    return {toHostOrder(network.address), toHostOrder(netmaskOf(network.prefixLength)),
            network.prefixLength};
}

int prefixLengthOf(std::uint32_t mask) {
    int length = 0;
    for (std::uint32_t bit = 1u << 31; bit != 0 && (mask & bit) != 0; bit >>= 1) {
        ++length;
    }
    return length;
}

// The camera's network that holds the first address; nullopt when it holds none, or when the
// camera's networks are not known (empty, or /32 only).
std::optional<Bound> networkHolding(std::uint32_t first,
                                    const std::vector<InterfaceAddress>& subnets, bool& known) {
    known = false;
    for (const InterfaceAddress& subnet : subnets) {
        if (subnet.prefixLength >= 32) {
            continue;
        }
        known = true;
        if (const Bound bound = boundOf(subnet); bound.holds(first)) {
            return bound;
        }
    }
    return std::nullopt;
}

// Why `address` is no host of one of the bounds; nullopt when it is one of them all.
std::optional<CountProblem> problemAt(std::uint32_t address, const std::vector<Bound>& bounds) {
    const Ipv4Address dotted = fromHostOrder(address);
    for (const Bound& bound : bounds) {
        if (!bound.holds(address)) {
            return CountProblem{CountProblem::Kind::Outside,
                                dotted,
                                0,
                                {fromHostOrder(bound.network), bound.prefixLength},
                                SubnetPlace::Host};
        }
        if (const SubnetPlace place = placeInSubnet(dotted, bound.netmask());
            place != SubnetPlace::Host) {
            return CountProblem{CountProblem::Kind::NotAHost, dotted, 0, {}, place};
        }
    }
    return std::nullopt;
}

} // namespace

CountedAddresses countAddresses(const Ipv4Address& first, const Ipv4Address& netmask,
                                const std::vector<std::vector<InterfaceAddress>>& networks) {
    const std::uint32_t start = toHostOrder(first);
    const std::uint32_t mask = toHostOrder(netmask);
    std::vector<Bound> bounds{{start & mask, mask, prefixLengthOf(mask)}};
    for (std::size_t camera = 0; camera < networks.size(); ++camera) {
        bool known = false;
        const std::optional<Bound> network = networkHolding(start, networks[camera], known);
        if (known && !network) {
            return {first, CountProblem{CountProblem::Kind::FirstOutside, first, camera, {}, {}}};
        }
        if (network) {
            bounds.push_back(*network);
        }
    }
    if (auto problem = problemAt(start, bounds)) {
        return {first, problem};
    }
    std::uint32_t last = bounds.front().highestHost();
    for (const Bound& bound : bounds) {
        last = std::min(last, bound.highestHost());
    }
    // One address for each camera; the one after `last` is where the count leaves a bound.
    const std::uint64_t needed = start + std::uint64_t{std::max<std::size_t>(networks.size(), 1)};
    if (needed - 1 > last) {
        return {fromHostOrder(last), problemAt(last + 1, bounds)};
    }
    return {fromHostOrder(last), std::nullopt};
}

} // namespace vistrel::net
