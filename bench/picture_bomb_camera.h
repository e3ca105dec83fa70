#pragma once
// A camera's web server whose picture stream carries JPEG bombs, for the soak benchmark's
// hostile LAN: every client that asks for the stream gets a multipart stream of the given
// pictures in turn, as fast as it reads, until it closes. Serves on threads of its own until
// destroyed.

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace vistrel::bench {

class PictureBombCamera {
public:
    // Listens on address:port (loopback inside the private namespace).
    PictureBombCamera(const char* address, std::uint16_t port,
                      std::vector<std::vector<std::uint8_t>> pictures);
    ~PictureBombCamera();
    PictureBombCamera(const PictureBombCamera&) = delete;
    PictureBombCamera& operator=(const PictureBombCamera&) = delete;

    bool listening() const { return listener_ >= 0; }
    long connections() const { return connections_.load(); }
    long picturesSent() const { return picturesSent_.load(); }

private:
    void accept();
    void serve(int fd);

    std::vector<std::string> parts_; // each picture as a part of the stream
    int listener_ = -1;
    int wake_ = -1;
    std::atomic<bool> stop_{false};
    std::atomic<long> connections_{0};
    std::atomic<long> picturesSent_{0};
    std::vector<std::thread> servers_;
    std::thread acceptor_;
};

} // namespace vistrel::bench
