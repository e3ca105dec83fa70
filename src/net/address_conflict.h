#pragma once
// Whether a fixed address about to be sent to a camera is already used: by another camera found
// (named in the question), or by another device, which the neighbour table or the reachability
// probe reveals. An address the camera already has is not checked. The probe is the slow part
// and runs last, only when nothing else has told. A device that drops the probe still answers
// the ARP request it causes, so the neighbour table is read again after a silent probe.

#include "net/found_camera.h"
#include "net/neighbour_table.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vistrel::net {

struct AddressConflictInputs {
    MacAddress camera{};      // the camera being configured
    Ipv4Address oldAddress{}; // the address it reports now
    Ipv4Address newAddress{}; // the fixed address it is to get
    std::vector<FoundCamera> cameras;
    std::vector<NeighbourEntry> neighbours;
    std::vector<Ipv4Address> ownAddresses; // the computer's own
    std::optional<Ipv4Address> netmask;    // the netmask it is to get, when known
};

enum class AddressUse {
    Unchanged,
    Free,
    UsedByCamera,
    UsedByDevice,
    NotAHost, // the network or broadcast address of its subnet: the settings checks refuse it
};

struct AddressConflict {
    explicit AddressConflict(AddressUse use, std::string cameraName = {}, MacAddress cameraMac = {})
        : use(use), cameraName(std::move(cameraName)), cameraMac(cameraMac) {}

    AddressUse use;
    std::string cameraName; // UsedByCamera
    MacAddress cameraMac;   // UsedByCamera

    bool inUse() const {
        return use == AddressUse::UsedByCamera || use == AddressUse::UsedByDevice;
    }
    bool operator==(const AddressConflict&) const = default;
};

// Whether the address answers the reachability probe; blocks for up to about two seconds.
using AnswersProbe = std::function<bool(const Ipv4Address&)>;
// The complete entries of the neighbour table as they are now.
using ReadNeighbours = std::function<std::vector<NeighbourEntry>()>;

AddressConflict checkAddressConflict(const AddressConflictInputs& inputs,
                                     const AnswersProbe& answersProbe,
                                     const ReadNeighbours& neighboursAfterProbe);

// "Living room (02:56:3a:10:20:30)"; the MAC alone for a camera without a name.
std::string cameraDescription(std::string_view name, const MacAddress& mac);

// A language key with the texts of its placeholders.
struct KeyedText {
    std::string_view key;
    std::vector<std::string> arguments;

    bool operator==(const KeyedText&) const = default;
};

// What the window's question and the command line's error say about an address in use; the
// window adds the question whether to use it anyway. nullopt for an address not in use.
std::optional<KeyedText> conflictStatement(const AddressConflict& conflict,
                                           const Ipv4Address& address);

} // namespace vistrel::net
