/*
 * Turns each row of a camera list into a diagnostics entry. It reads the MAC and IP column texts
 * and copies the interface fields the row already carries.
 */
#include "net/found_cameras.h"

#include "protocol/address_text.h"

namespace vistrel::net {

std::vector<FoundCamera> foundCamerasOf(const CameraList& list) {
    std::vector<FoundCamera> cameras;
    for (int index = 0; index < list.rowCount(); ++index) {
        const CameraListRow& row = list.row(index);
        FoundCamera camera;
        camera.mac = parseMacText(row.columns[kColumnMac]).value_or(MacAddress{});
        camera.name = row.columns[kColumnName];
        camera.address =
            parseDottedDecimal(removeBlanks(row.columns[kColumnIp])).value_or(Ipv4Address{});
        camera.interfaceName = row.interfaceName;
        camera.inSubnet = row.inSubnet;
        camera.networks = row.interfaceNetworks;
        cameras.push_back(std::move(camera));
    }
    return cameras;
}

} // namespace vistrel::net
