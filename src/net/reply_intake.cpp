/*
 * Classifies one datagram by its reply code. A camera's discovery reply becomes a list row placed
 * on its arrival interface, and other replies pass on as raw bytes. Camera routes are recorded
 * only for interfaces the table trusts.
 */
#include "net/reply_intake.h"

#include "net/subnet_rule.h"

namespace vistrel::net {

void placeCamera(CameraListRow& row, const Ipv4Address& cameraAddress, int interfaceIndex,
                 const NetworkInterface* arrival) {
    row.interfaceIndex = interfaceIndex;
    // For an unknown interface the row gets only its index; the name, networks and inSubnet stay
    // as they were.
    if (arrival == nullptr) {
        return;
    }
    row.interfaceName = arrival->name;
    row.interfaceNetworks = networksText(arrival->addresses);
    row.inSubnet = !outsideItsNetwork(cameraAddress, arrival->addresses);
}

std::optional<ReceivedReply> takeInReply(Bytes datagram, int interfaceIndex,
                                         const InterfaceTable& interfaces, CameraRoutes& routes) {
    const std::optional<ReplyCode> code = replyCodeOf(datagram);
    if (!code) {
        return std::nullopt;
    }
    const bool trusted = interfaces.trustedForRoutes(interfaceIndex);
    if (*code != ReplyCode::Discovery) {
        // A non-discovery reply is expected only when the interface is trusted and its MAC was
        // already known. recordIfKnown is never called on an untrusted interface.
        const bool known = trusted && routes.recordIfKnown(macOf(datagram), interfaceIndex);
        return ReceivedReply{OtherReply{{datagram.begin(), datagram.end()}}, interfaceIndex, known};
    }
    const DiscoveryReply reply = decodeDiscoveryReply(datagram);
    std::optional<DiscoveredCamera> camera = discoveredCameraOf(reply);
    if (!camera) {
        return std::nullopt;
    }
    placeCamera(camera->row, reply.ip, interfaceIndex, interfaces.find(interfaceIndex));
    if (trusted) {
        routes.record(reply.mac, interfaceIndex);
    }
    // Camera replies are always marked expected, so the queue evicts unexpected replies before
    // them.
    return ReceivedReply{std::move(*camera), interfaceIndex, true};
}

} // namespace vistrel::net
