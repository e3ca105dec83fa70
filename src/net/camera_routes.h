#pragma once
// Where each camera was last seen: the interface on which its replies arrive, by MAC. Later
// datagrams to a camera leave through that interface, so that a write never goes out to a
// network where the camera is not. The table is bounded: past its capacity the camera heard
// from longest ago is forgotten, so a flood of invented MACs pushes out only cameras that have
// gone quiet, never one that keeps answering. Both the receiving thread and the sending one
// use it.

#include "protocol/address_text.h"

#include <cstddef>
#include <cstdint>
#include <list>
#include <mutex>
#include <optional>
#include <unordered_map>

namespace vistrel::net {

class CameraRoutes {
public:
    static constexpr std::size_t kDefaultCapacity = 65536;

    explicit CameraRoutes(std::size_t capacity = kDefaultCapacity);

    // A camera's discovery reply arrived on this interface.
    void record(const MacAddress& mac, int interfaceIndex);
    // Another reply arrived: it moves a known camera, and tells nothing of an unknown MAC.
    // Returns whether the MAC is a known camera.
    bool recordIfKnown(const MacAddress& mac, int interfaceIndex);
    // The interface the camera was last seen on; nothing when it was never seen.
    std::optional<int> interfaceOf(const MacAddress& mac) const;
    std::size_t size() const;

private:
    using Key = std::uint64_t;
    struct Route {
        int interfaceIndex = 0;
        std::list<Key>::iterator heard; // its place in heardOrder_
    };

    static Key keyOf(const MacAddress& mac);
    // Moves the route to the end of heardOrder_: the camera was just heard from.
    void markHeard(Route& route);

    const std::size_t capacity_;
    mutable std::mutex mutex_;
    std::unordered_map<Key, Route> routes_;
    std::list<Key> heardOrder_; // heard from longest ago first
};

} // namespace vistrel::net
