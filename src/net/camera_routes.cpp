/*
 * Keeps a bounded map from MAC to interface under one mutex, together with a list that orders the
 * MACs from least to most recently heard. Each map entry holds an iterator to its own list node,
 * so the map and the list stay in step on every update and eviction.
 */
#include "net/camera_routes.h"

namespace vistrel::net {

// A capacity of zero becomes one, so record can always keep the newest camera.
CameraRoutes::CameraRoutes(std::size_t capacity) : capacity_(capacity == 0 ? 1 : capacity) {}

CameraRoutes::Key CameraRoutes::keyOf(const MacAddress& mac) {
    Key key = 0;
    // Bytes are shifted in most significant first: the six-byte MAC 02:56:3a:10:20:30 gives the
    // key 0x02563a102030.
    for (const std::uint8_t byte : mac) {
        key = key << 8 | byte;
    }
    return key;
}

void CameraRoutes::markHeard(Route& route) {
    // splice moves the node without invalidating it, so Route::heard stays valid.
    heardOrder_.splice(heardOrder_.end(), heardOrder_, route.heard);
}

void CameraRoutes::record(const MacAddress& mac, int interfaceIndex) {
    const Key key = keyOf(mac);
    const std::lock_guard lock(mutex_);
    if (const auto found = routes_.find(key); found != routes_.end()) {
        found->second.interfaceIndex = interfaceIndex;
        markHeard(found->second);
        return;
    }
    // Evicts the camera heard from longest ago before inserting, which keeps the size within
    // capacity.
    if (routes_.size() >= capacity_) {
        routes_.erase(heardOrder_.front());
        heardOrder_.pop_front();
    }
    heardOrder_.push_back(key);
    routes_.emplace(key, Route{interfaceIndex, std::prev(heardOrder_.end())});
}

bool CameraRoutes::recordIfKnown(const MacAddress& mac, int interfaceIndex) {
    const std::lock_guard lock(mutex_);
    const auto found = routes_.find(keyOf(mac));
    if (found == routes_.end()) {
        return false;
    }
    found->second.interfaceIndex = interfaceIndex;
    markHeard(found->second);
    return true;
}

std::optional<int> CameraRoutes::interfaceOf(const MacAddress& mac) const {
    const std::lock_guard lock(mutex_);
    const auto found = routes_.find(keyOf(mac));
    return found == routes_.end() ? std::nullopt : std::optional(found->second.interfaceIndex);
}

std::size_t CameraRoutes::size() const {
    const std::lock_guard lock(mutex_);
    return routes_.size();
}

} // namespace vistrel::net
