/*
 * Decides whether a new fixed address for a camera is already in use, trying the cheap sources
 * first: the old address, a network or broadcast address, the other cameras found, the neighbour
 * table read beforehand, and the computer's own addresses. Only then does it run the slow probe,
 * followed by a second reading of the table. The first source that tells ends the check.
 * conflictStatement turns a conflict into a language key with the texts for its placeholders.
 */
#include "net/address_conflict.h"

#include "config/subnet_address.h"
#include "localization/language_keys.h"

#include <algorithm>

namespace vistrel::net {

namespace {

// The conflict carries the other camera's name and MAC, so that the message can name it.
AddressConflict usedByCamera(const FoundCamera& camera) {
    return AddressConflict(AddressUse::UsedByCamera, camera.name, camera.mac);
}

// Returns the first camera in inputs.cameras that matches and is not the one being configured, or
// nullptr; the pointer points into inputs.cameras.
const FoundCamera* otherCameraWith(const AddressConflictInputs& inputs, const auto& matches) {
    const auto found = std::ranges::find_if(inputs.cameras, [&](const FoundCamera& camera) {
        return camera.mac != inputs.camera && matches(camera);
    });
    return found == inputs.cameras.end() ? nullptr : &*found;
}

// Who the neighbour table says holds the new address: another camera by its MAC, or a device.
std::optional<AddressConflict> neighbourUse(const AddressConflictInputs& inputs,
                                            const std::vector<NeighbourEntry>& neighbours) {
    for (const NeighbourEntry& entry : neighbours) {
        // An entry with the camera's own MAC is the camera itself, seen there before.
        if (entry.address != inputs.newAddress || entry.mac == inputs.camera) {
            continue;
        }
        // A MAC that belongs to a found camera names that camera; any other holder counts as an
        // unknown device.
        if (const FoundCamera* camera =
                otherCameraWith(inputs, [&](const FoundCamera& c) { return entry.mac == c.mac; })) {
            return usedByCamera(*camera);
        }
        return AddressConflict(AddressUse::UsedByDevice);
    }
    return std::nullopt;
}

} // namespace

AddressConflict checkAddressConflict(const AddressConflictInputs& inputs,
                                     const AnswersProbe& answersProbe,
                                     const ReadNeighbours& neighboursAfterProbe) {
    const Ipv4Address& address = inputs.newAddress;
    // Sending the address the camera already has cannot clash with anything, so none of the checks
    // run.
    if (address == inputs.oldAddress) {
        return AddressConflict(AddressUse::Unchanged);
    }
    // An echo to a broadcast address is not even sent: its silence would read as free.
    if (inputs.netmask && notAHostWarning(address, *inputs.netmask)) {
        return AddressConflict(AddressUse::NotAHost);
    }
    if (const FoundCamera* camera =
            otherCameraWith(inputs, [&](const FoundCamera& c) { return c.address == address; })) {
        return usedByCamera(*camera);
    }
    if (auto use = neighbourUse(inputs, inputs.neighbours)) {
        return *use;
    }
    // An address of this computer skips the probe; the probe blocks, and it runs only when every
    // earlier source found nothing.
    if (std::ranges::find(inputs.ownAddresses, address) != inputs.ownAddresses.end() ||
        answersProbe(address)) {
        return AddressConflict(AddressUse::UsedByDevice);
    }
    // A device that drops echoes and port 80 still answered the probe's ARP request.
    if (auto use = neighbourUse(inputs, neighboursAfterProbe())) {
        return *use;
    }
    return AddressConflict(AddressUse::Free);
}

std::string cameraDescription(std::string_view name, const MacAddress& mac) {
    const std::string macText = formatMacText(mac);
    // For example, an empty name gives the MAC text alone, and "Hall" gives "Hall (" followed by
    // the MAC text and ")".
    return name.empty() ? macText : std::string(name) + " (" + macText + ")";
}

std::optional<KeyedText> conflictStatement(const AddressConflict& conflict,
                                           const Ipv4Address& address) {
    const std::string addressText = formatDottedDecimal(address);
    switch (conflict.use) {
    case AddressUse::UsedByCamera:
        return KeyedText{language_keys::kAddressUsedByCamera,
                         {addressText, cameraDescription(conflict.cameraName, conflict.cameraMac)}};
    case AddressUse::UsedByDevice:
        return KeyedText{language_keys::kAddressUsedByDevice, {addressText}};
    // These uses name no other holder, so they fall through to nullopt.
    case AddressUse::Unchanged:
    case AddressUse::Free:
    case AddressUse::NotAHost:
        break;
    }
    return std::nullopt;
}

} // namespace vistrel::net
