/*
 * Serves every client that sends a request a multipart picture stream built from fixed parts, one
 * thread per client, cycling through the parts until the client goes or the object is destroyed.
 * The constructor turns each picture into a stream part and starts the accepting thread only when
 * the listener, the wake eventfd and at least one part all exist. The accepting thread waits on
 * both the wake descriptor and the listener. The destructor raises stop_, writes to the eventfd to
 * end that wait, joins the acceptor and then every server thread, and closes both descriptors.
 * Server threads poll with a short timeout, so each notices stop_ even when its peer has stopped
 * reading.
 */
#include "picture_bomb_camera.h"

#include "stream_part.h"
#include "tcp_listener.h"

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vistrel::bench {

namespace {

constexpr char kBoundary[] = "bombboundary";
// Bounds how long a reading or sending thread goes without checking the stop flag, so a stalled
// peer holds a thread back at most about 200 ms after stop.
constexpr int kPollMs = 200;

// Sends everything unless the peer goes or the stop flag rises (checked between waits).
bool sendAll(int fd, const std::string& bytes, const std::atomic<bool>& stop) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        pollfd writable{fd, POLLOUT, 0};
        if (stop.load()) {
            return false;
        }
        // A timeout or failed wait only loops back to the stop check.
        if (poll(&writable, 1, kPollMs) <= 0) {
            continue;
        }
        const ssize_t n =
            send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        // A full buffer or an interrupted call waits again; any other failure, such as a closed
        // peer, ends the stream.
        if (n <= 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
            return false;
        }
        // A failed send adds nothing, so the same bytes are offered again.
        sent += n > 0 ? static_cast<std::size_t>(n) : 0;
    }
    return true;
}

// Reads the request up to its empty line.
bool readRequest(int fd, const std::atomic<bool>& stop) {
    std::string request;
    char buffer[1024];
    // Reading ends at the blank line or once 16384 bytes have come without it.
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384) {
        pollfd readable{fd, POLLIN, 0};
        if (stop.load()) {
            return false;
        }
        if (poll(&readable, 1, kPollMs) <= 0) {
            continue;
        }
        const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) {
            return false;
        }
        request.append(buffer, static_cast<std::size_t>(n));
    }
    // False when the size cap was reached without the blank line.
    return request.find("\r\n\r\n") != std::string::npos;
}

} // namespace

PictureBombCamera::PictureBombCamera(const char* address, std::uint16_t port,
                                     std::vector<std::vector<std::uint8_t>> pictures)
    : listener_(listenOnTcp(address, port)), wake_(eventfd(0, EFD_CLOEXEC)) {
    for (const std::vector<std::uint8_t>& jpeg : pictures) {
        parts_.push_back(streamPart(kBoundary, jpeg));
    }
    // The parts must not be empty, because serve indexes parts_[0] and cycles modulo their count.
    if (listener_ >= 0 && wake_ >= 0 && !parts_.empty()) {
        acceptor_ = std::thread([this] { accept(); });
    }
}

PictureBombCamera::~PictureBombCamera() {
    // Raised before the wake, so the acceptor and every server see it once they run again.
    stop_ = true;
    if (acceptor_.joinable()) {
        const std::uint64_t one = 1;
        // Makes the eventfd readable, which ends the acceptor's unbounded poll.
        [[maybe_unused]] const ssize_t written = write(wake_, &one, sizeof one);
        acceptor_.join();
    }
    // Joined only after the acceptor, so servers_ no longer grows while it is walked.
    for (std::thread& server : servers_) {
        server.join();
    }
    for (const int fd : {listener_, wake_}) {
        if (fd >= 0) {
            close(fd);
        }
    }
}

void PictureBombCamera::accept() {
    for (;;) {
        pollfd waiting[]{{wake_, POLLIN, 0}, {listener_, POLLIN, 0}};
        poll(waiting, 2, -1);
        // The wake is checked first, so once stop is raised no pending connection is accepted.
        if (waiting[0].revents != 0) {
            return;
        }
        const int fd = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd >= 0) {
            ++connections_;
            servers_.emplace_back([this, fd] { serve(fd); });
        }
    }
}

void PictureBombCamera::serve(int fd) {
    const std::string header = std::string("HTTP/1.1 200 OK\r\nContent-Type: "
                                           "multipart/x-mixed-replace; boundary=") +
                               kBoundary + "\r\nCache-Control: no-cache\r\n\r\n";
    if (readRequest(fd, stop_) && sendAll(fd, header, stop_)) {
        // Each fully sent part counts as one picture; with two parts, i runs 0, 1, 0, 1 until a
        // send fails.
        for (std::size_t i = 0; sendAll(fd, parts_[i], stop_); i = (i + 1) % parts_.size()) {
            ++picturesSent_;
        }
    }
    close(fd);
}

} // namespace vistrel::bench
