#include "net/address_suggestion.h"

#include "net/neighbour_table.h"
#include "net/subnet_rule.h"
#include "probe/reachability_probe.h"

#include <algorithm>
#include <future>
#include <system_error>

namespace vistrel::net {

namespace {

// On a thread of its own; where the system refuses one more thread, when its answer is asked.
template <typename Task> std::future<bool> launch(Task task) {
    try {
        return std::async(std::launch::async, task);
    } catch (const std::system_error&) {
        return std::async(std::launch::deferred, task);
    }
}

// The addresses of the complete neighbour entries on the interface, as the table is now.
std::vector<Ipv4Address> neighbourAddressesOn(std::string_view interfaceName) {
    std::vector<Ipv4Address> addresses;
    for (const NeighbourEntry& entry : neighboursOn(readNeighbourTable(), interfaceName)) {
        addresses.push_back(entry.address);
    }
    return addresses;
}

// The probe of the candidates, then the neighbour table again: a device that drops echoes and
// port 80 still answered the ARP request the probe caused, and its address is not free.
std::vector<bool> probeAndLookAgain(const std::vector<Ipv4Address>& candidates,
                                    std::string_view interfaceName) {
    std::vector<bool> answered = probeTogether(candidates);
    const std::vector<Ipv4Address> resolved = neighbourAddressesOn(interfaceName);
    for (std::size_t i = 0; i < candidates.size() && i < answered.size(); ++i) {
        answered[i] = answered[i] || std::ranges::find(resolved, candidates[i]) != resolved.end();
    }
    return answered;
}

} // namespace

std::optional<AddressSuggestion> suggestionFor(const FreeAddress& found,
                                               const std::vector<Route>& routes,
                                               std::string_view interfaceName) {
    if (found.outcome != FreeAddressOutcome::Found) {
        return std::nullopt;
    }
    const Ipv4Address gateway =
        gatewayThrough(routes, interfaceName, found.subnet).value_or(found.subnet.address);
    return AddressSuggestion{found.address, netmaskOf(found.subnet.prefixLength), gateway, gateway};
}

MoveSuggestion suggestMoveIntoNetwork(const MoveIntoNetwork& request,
                                      const FreeAddressLimits& limits) {
    const std::vector<Route> routes = readRouteTable();
    FreeAddressInputs inputs{request.interface.addresses, request.ownAddresses,
                             request.cameraAddresses, neighbourAddressesOn(request.interface.name),
                             request.taken};
    for (const Route& route : routes) {
        if (route.viaGateway) {
            inputs.taken.push_back(route.gateway);
        }
    }
    const FreeAddress found = chooseFreeAddress(
        inputs,
        [&request](const std::vector<Ipv4Address>& addresses) {
            return probeAndLookAgain(addresses, request.interface.name);
        },
        [] { return std::chrono::steady_clock::now(); }, limits);
    return {found, suggestionFor(found, routes, request.interface.name)};
}

std::vector<bool> probeTogether(const std::vector<Ipv4Address>& addresses, std::uint16_t webPort) {
    std::vector<std::future<bool>> probes;
    for (const Ipv4Address& address : addresses) {
        probes.push_back(launch(
            [address, webPort] { return Probe_Camera(formatDottedDecimal(address), webPort); }));
    }
    std::vector<bool> answered;
    for (std::future<bool>& probe : probes) {
        answered.push_back(probe.get());
    }
    return answered;
}

} // namespace vistrel::net
