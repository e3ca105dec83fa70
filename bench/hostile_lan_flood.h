#pragma once
// A hostile host on the LAN, for the soak benchmark: from a thread of its own it answers with an
// invented camera in every datagram, a MAC never sent before, at a steady rate, whose names are
// markup a window could render and escape sequences a terminal would act on. Beside it, one
// real camera answers ten times a second and must stay listed.

#include "protocol/address_text.h"

#include <atomic>
#include <thread>

namespace vistrel::bench {

class HostileLanFlood {
public:
    // The camera that answered before the flood and keeps answering.
    static constexpr MacAddress kRealCamera{0x00, 0x1a, 0x2b, 0x00, 0x00, 0x01};

    // Starts sending to 127.0.0.1 on the admin port.
    explicit HostileLanFlood(int datagramsPerSecond);
    // Stops sending.
    ~HostileLanFlood();
    HostileLanFlood(const HostileLanFlood&) = delete;
    HostileLanFlood& operator=(const HostileLanFlood&) = delete;

    long long invented() const { return invented_.load(); }
    long long failed() const { return failed_.load(); }

private:
    void run();

    const int rate_;
    int fd_ = -1;
    std::atomic<bool> stop_{false};
    std::atomic<long long> invented_{0};
    std::atomic<long long> failed_{0};
    std::thread thread_;
};

} // namespace vistrel::bench
