/*
 * Fills the conflict check's inputs from the live system and runs it. The neighbour table and the
 * computer's own addresses are read now, replacing whatever the caller gave. The probe asks the
 * address on webPort, and readNeighbourTable is passed in so that the table is read again after a
 * silent probe.
 */
#include "net/address_use_check.h"

#include "net/neighbour_table.h"
#include "net/system_interfaces.h"
#include "probe/reachability_probe.h"

namespace vistrel::net {

AddressConflict checkAddressUse(AddressConflictInputs inputs, std::uint16_t webPort) {
    inputs.neighbours = readNeighbourTable();
    inputs.ownAddresses = ownIpv4Addresses();
    return checkAddressConflict(
        inputs,
        [webPort](const Ipv4Address& probed) {
            return Probe_Camera(formatDottedDecimal(probed), webPort);
        },
        readNeighbourTable);
}

std::vector<Ipv4Address> ownIpv4Addresses() {
    std::vector<Ipv4Address> own;
    for (const NetworkInterface& interface : readNetworkInterfaces()) {
        for (const InterfaceAddress& address : interface.addresses) {
            own.push_back(address.address);
        }
    }
    return own;
}

} // namespace vistrel::net
