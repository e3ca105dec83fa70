/*
 * Keeps send and receive counts by interface index under one mutex, and turns them into counts by
 * name only when a report asks, using the table of the search.
 */
#include "net/traffic_counts.h"

namespace vistrel::net {

void TrafficCounts::countSent(int interfaceIndex) {
    const std::lock_guard lock(mutex_);
    // Index 0 is the default route and never gets an entry in byIndex_.
    ++(interfaceIndex == 0 ? byDefaultRoute_ : byIndex_[interfaceIndex]).datagramsSent;
}

void TrafficCounts::countReceived(int interfaceIndex, bool searchedThere) {
    const std::lock_guard lock(mutex_);
    ++byIndex_[interfaceIndex].repliesReceived;
    // Such a reply counts twice: on its interface and for the default route.
    if (!searchedThere) {
        ++byDefaultRoute_.repliesReceived;
    }
}

void TrafficCounts::restart() {
    const std::lock_guard lock(mutex_);
    byIndex_.clear();
    byDefaultRoute_ = {};
}

TrafficByRoute TrafficCounts::byRoute(const InterfaceTable& table) const {
    const std::lock_guard lock(mutex_);
    TrafficByRoute result;
    result.byDefaultRoute = byDefaultRoute_;
    for (const auto& [index, traffic] : byIndex_) {
        const NetworkInterface* known = table.find(index);
        // Entries whose names come out the same are summed into one.
        const std::string name = known ? known->name : "#" + std::to_string(index);
        Traffic& total = result.byInterface[name];
        total.datagramsSent += traffic.datagramsSent;
        total.repliesReceived += traffic.repliesReceived;
    }
    return result;
}

} // namespace vistrel::net
