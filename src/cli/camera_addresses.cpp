/*
 * Looks at the addresses around a camera that a CameraReading has selected. chooseFreeAddressFor
 * finds the system interface the camera answered on. It asks suggestMoveIntoNetwork for an address
 * of that interface's network, passing the host's own addresses, the address of every found camera
 * and the caller's taken list. Each failure outcome becomes an English error. checkAddressFor
 * builds the conflict-check inputs from what the camera reported, and conflictText renders the
 * resulting statement in English.
 */
#include "cli/camera_addresses.h"

#include "cli/command_messages.h"
#include "net/address_suggestion.h"
#include "net/address_use_check.h"
#include "net/found_cameras.h"
#include "net/system_interfaces.h"

#include <algorithm>

namespace vistrel {

FreeAddressChoice chooseFreeAddressFor(const CameraReading& reading,
                                       const std::vector<Ipv4Address>& taken) {
    FreeAddressChoice choice;
    const CameraListRow& row = reading.selectedRow();
    choice.interfaceName = row.interfaceName;
    const std::vector<net::NetworkInterface> interfaces = net::readNetworkInterfaces();
    const auto interface =
        std::ranges::find(interfaces, row.interfaceName, &net::NetworkInterface::name);
    // An empty or unknown interface name ends the search before anything is probed; choice already
    // carries the name for the caller.
    if (row.interfaceName.empty() || interface == interfaces.end()) {
        choice.error =
            QStringLiteral("no free address: the interface the camera answered on is not known");
        return choice;
    }
    net::MoveIntoNetwork request{*interface, net::ownIpv4Addresses(), {}, taken};
    // Every camera the reading's list found is passed as an address in use, alongside the caller's
    // taken list and the host's own addresses.
    for (const net::FoundCamera& camera : net::foundCamerasOf(reading.list)) {
        request.cameraAddresses.push_back(camera.address);
    }
    const net::MoveSuggestion suggestion = net::suggestMoveIntoNetwork(request);
    // On success only settings are set and error stays empty; on failure settings stays empty and
    // error explains why.
    if (suggestion.settings) {
        const net::AddressSuggestion& found = *suggestion.settings;
        choice.settings = FixedAddress{found.ip, found.netmask, found.gateway, found.dns};
        return choice;
    }
    const QString where = QString::fromStdString(row.interfaceName);
    switch (suggestion.found.outcome) {
    case net::FreeAddressOutcome::NoSubnet:
        choice.error = QStringLiteral("no free address: %1 has no network a camera can get an "
                                      "address of")
                           .arg(where);
        break;
    case net::FreeAddressOutcome::AllTaken:
        choice.error = QStringLiteral("no free address: every address of the network on %1 is used")
                           .arg(where);
        break;
    case net::FreeAddressOutcome::GaveUp:
    // An outcome of Found that brought no settings is reported like GaveUp, with the number of
    // probes made.
    case net::FreeAddressOutcome::Found:
        choice.error = QStringLiteral("no free address found on %1 within %2 probes")
                           .arg(where)
                           .arg(suggestion.found.probes);
        break;
    }
    return choice;
}

net::AddressConflict checkAddressFor(const CameraReading& reading, const Ipv4Address& address,
                                     const std::optional<Ipv4Address>& netmask) {
    net::AddressConflictInputs inputs;
    inputs.netmask = netmask;
    const TDeviceItem& camera = reading.config.camera;
    // A MAC or address text that does not parse becomes the default value instead of stopping the
    // check; blanks are removed from the address text first.
    inputs.camera = parseMacText(camera.macText).value_or(MacAddress{});
    inputs.oldAddress = parseDottedDecimal(removeBlanks(camera.ipText)).value_or(Ipv4Address{});
    inputs.newAddress = address;
    inputs.cameras = net::foundCamerasOf(reading.list);
    return net::checkAddressUse(std::move(inputs), 80);
}

QString conflictText(const net::AddressConflict& conflict, const Ipv4Address& address) {
    const std::optional<net::KeyedText> statement = net::conflictStatement(conflict, address);
    // No statement means no conflict, and the text is empty.
    if (!statement) {
        return {};
    }
    QString text = englishText(Warning::key(statement->key));
    // Each argument fills the lowest-numbered placeholder left, so the arguments must come in the
    // order of the placeholders.
    for (const std::string& argument : statement->arguments) {
        text = text.arg(QString::fromStdString(argument));
    }
    return text;
}

} // namespace vistrel
