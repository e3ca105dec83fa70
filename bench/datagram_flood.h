#pragma once
// A mixed flood of datagrams to the admin port, for the soak benchmark, sent from a thread of
// its own at a steady rate: in every ten, six real discovery replies of a fixed set of distinct
// cameras (taken in turn, so each is repeated), three reply-shaped datagrams (a reply's header
// with a length and fields no camera sends) and one of random bytes.

#include "protocol/address_text.h"

#include <atomic>
#include <optional>
#include <thread>

namespace vistrel::bench {

struct FloodCounts {
    long long replies = 0;
    long long replyShaped = 0;
    long long random = 0;
    long long failed = 0; // sends the system refused
    long long total() const { return replies + replyShaped + random; }
};

// The MAC of camera `index` of the flood.
MacAddress floodCameraMac(int index);

class DatagramFlood {
public:
    // Starts sending to 127.0.0.1 on the admin port.
    DatagramFlood(int cameras, int datagramsPerSecond);
    // Stops sending.
    ~DatagramFlood();
    DatagramFlood(const DatagramFlood&) = delete;
    DatagramFlood& operator=(const DatagramFlood&) = delete;

    FloodCounts counts() const;

private:
    void run();

    const int cameras_;
    const int rate_;
    int fd_ = -1;
    std::atomic<bool> stop_{false};
    std::atomic<long long> replies_{0};
    std::atomic<long long> replyShaped_{0};
    std::atomic<long long> random_{0};
    std::atomic<long long> failed_{0};
    std::thread thread_;
};

// Datagrams the kernel dropped for every socket bound to the admin port in this network
// namespace because its receive buffer was full; nothing when /proc/net/udp lists none.
std::optional<long long> adminPortDrops();

} // namespace vistrel::bench
