#pragma once
// A camera's web server that never gives a usable picture, for the soak benchmark. Each
// connection it accepts meets the next of its behaviours in turn: it never answers; it drips
// its answer one byte a second; it sends a response header that never ends; it answers at once
// and then drips the first picture one byte a second; it streams, as fast as they are read, a
// 4096 x 4096 progressive picture whose last scan is repeated 2000 times; it streams a
// progressive picture whose frame claims 8192 x 8192. It serves on a thread of its own until
// destroyed.

#include <atomic>
#include <cstdint>
#include <thread>

namespace vistrel::bench {

class HostileCamera {
public:
    static constexpr int kBehaviours = 6;

    // Listens on address:port (loopback inside the private namespace).
    HostileCamera(const char* address, std::uint16_t port);
    ~HostileCamera();
    HostileCamera(const HostileCamera&) = delete;
    HostileCamera& operator=(const HostileCamera&) = delete;

    bool listening() const { return listener_ >= 0; }
    long connections() const { return connections_.load(); }

private:
    void serve();

    int listener_ = -1;
    int wake_ = -1;
    std::atomic<long> connections_{0};
    std::thread thread_;
};

} // namespace vistrel::bench
