/*
 * Serves misbehaving camera connections from a single polling thread. The constructor builds both
 * JPEG bomb parts, opens a non-blocking listener and an eventfd, and starts serve only when both
 * descriptors are valid. The destructor writes to the eventfd to wake the poll and joins the
 * thread. serve gives each new connection the behaviour chosen by its connection number modulo
 * kBehaviours. On every pass it drains requests and calls act, which sends from a per-client
 * offset into a text that repeats endlessly.
 */
#include "hostile_camera.h"

#include "jpeg_bombs.h"
#include "stream_part.h"
#include "tcp_listener.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace vistrel::bench {

namespace {

using Clock = std::chrono::steady_clock;

// The order is the order in which connections meet the behaviours: connection 0 is Silent, 5 is
// OversizedPictures, and 6 is Silent again. The count must equal kBehaviours.
enum class Behaviour {
    Silent,
    DripHeader,
    EndlessHeader,
    DripPicture,
    ManyScanPictures,
    OversizedPictures
};

constexpr auto kDripInterval = std::chrono::seconds(1);

// This header has no closing blank line, and sendSome repeats it, so the dripped header never
// ends.
const std::string kDrippedHeader =
    "HTTP/1.1 200 OK\r\nContent-Type: multipart/x-mixed-replace; boundary=drip\r\n"
    "Cache-Control: no-cache\r\n";
// Promises a 100000-byte picture, so the reader waits for a body that arrives one byte a second.
const std::string kPromptHeader =
    "HTTP/1.1 200 OK\r\nContent-Type: multipart/x-mixed-replace; boundary=drip\r\n\r\n"
    "--drip\r\nContent-Type: image/jpeg\r\nContent-Length: 100000\r\n\r\n";
const std::string kStreamHeader =
    "HTTP/1.1 200 OK\r\nContent-Type: multipart/x-mixed-replace; boundary=bomb\r\n\r\n";
const std::string kEndlessHeaderStart = "HTTP/1.1 200 OK\r\n";
// Each filler line is 512 bytes: 10 of name, 500 of 'a' and 2 of line end.
const std::string kEndlessHeaderLine = "X-Filler: " + std::string(500, 'a') + "\r\n";

// The JPEG bombs, made once: without limits, each keeps a decoder busy for seconds to minutes
// and the oversized one asks for hundreds of MiB of coefficients.
const std::string& bombPart(Behaviour behaviour) {
    // Static locals are built on first call only, and their initialisation is thread-safe.
    static const std::string manyScans = streamPart("bomb", manyScanProgressivePicture(4096, 2000));
    static const std::string oversized = streamPart("bomb", oversizedProgressivePicture(8192));
    return behaviour == Behaviour::ManyScanPictures ? manyScans : oversized;
}

bool streamsBombs(Behaviour behaviour) {
    return behaviour == Behaviour::ManyScanPictures || behaviour == Behaviour::OversizedPictures;
}

struct Client {
    int fd;
    Behaviour behaviour;
    std::size_t sent = 0; // bytes of the current text sent
    Clock::time_point nextDrip = Clock::now();
    bool answered = false; // the first bytes of the answer went out
};

void sendSome(Client& client, const std::string& text, std::size_t count) {
    // The offset wraps with sent, so the text starts over once fully sent, and size is capped at
    // the end of the text. With a 512-byte text and sent at 1000, the offset is 488 and at most 24
    // bytes go out. A partial non-blocking send advances sent only by what went out.
    const std::size_t offset = client.sent % text.size();
    const std::size_t size = std::min(count, text.size() - offset);
    const ssize_t n = send(client.fd, text.data() + offset, size, MSG_DONTWAIT | MSG_NOSIGNAL);
    if (n > 0) {
        client.sent += static_cast<std::size_t>(n);
    }
}

// Sends what the client's behaviour sends now.
void act(Client& client, Clock::time_point now) {
    switch (client.behaviour) {
    case Behaviour::Silent:
        return;
    case Behaviour::ManyScanPictures:
    case Behaviour::OversizedPictures:
        // answered makes the response header go out only on the first call; after that, every call
        // adds more bomb bytes.
        if (!client.answered) {
            client.answered = true;
            send(client.fd, kStreamHeader.data(), kStreamHeader.size(),
                 MSG_DONTWAIT | MSG_NOSIGNAL);
        }
        sendSome(client, bombPart(client.behaviour), bombPart(client.behaviour).size());
        return;
    case Behaviour::EndlessHeader:
        if (!client.answered) {
            client.answered = true;
            send(client.fd, kEndlessHeaderStart.data(), kEndlessHeaderStart.size(),
                 MSG_DONTWAIT | MSG_NOSIGNAL);
        }
        sendSome(client, kEndlessHeaderLine, kEndlessHeaderLine.size());
        return;
    case Behaviour::DripPicture:
        if (!client.answered) {
            client.answered = true;
            send(client.fd, kPromptHeader.data(), kPromptHeader.size(),
                 MSG_DONTWAIT | MSG_NOSIGNAL);
            // The first picture byte follows one interval after the header; later calls fall
            // through to the shared drip code.
            client.nextDrip = now + kDripInterval;
            return;
        }
        [[fallthrough]];
    case Behaviour::DripHeader:
        if (now >= client.nextDrip) {
            // A single 0xff byte, resent every interval.
            static const std::string kPictureByte(1, '\xff');
            sendSome(client,
                     client.behaviour == Behaviour::DripHeader ? kDrippedHeader : kPictureByte, 1);
            client.nextDrip = now + kDripInterval;
        }
        return;
    }
}

// Reads and drops what the client sent; false when it closed or failed.
bool drainRequest(int fd) {
    char buffer[4096];
    const ssize_t n = recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
    // EAGAIN, EWOULDBLOCK or EINTR mean the client is still open; 0 means it closed.
    return n > 0 || (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR));
}

} // namespace

HostileCamera::HostileCamera(const char* address, std::uint16_t port)
    : listener_(listenOnTcp(address, port, SOCK_NONBLOCK)), wake_(eventfd(0, EFD_CLOEXEC)) {
    // Made before serving, so that no connection waits for the encoder.
    bombPart(Behaviour::ManyScanPictures);
    bombPart(Behaviour::OversizedPictures);
    // The thread starts only when both descriptors are valid, which is why the destructor checks
    // joinable.
    if (listener_ >= 0 && wake_ >= 0) {
        thread_ = std::thread([this] { serve(); });
    }
}

HostileCamera::~HostileCamera() {
    if (thread_.joinable()) {
        const std::uint64_t one = 1;
        // The eventfd write makes waiting[0] readable, which ends serve's loop.
        [[maybe_unused]] const ssize_t written = write(wake_, &one, sizeof one);
        thread_.join();
    }
    for (const int fd : {listener_, wake_}) {
        if (fd >= 0) {
            close(fd);
        }
    }
}

void HostileCamera::serve() {
    std::vector<Client> clients;
    for (;;) {
        // The poll list is rebuilt each pass: index 0 is the wake eventfd, 1 is the listener and
        // client i is at i + 2. Flooding behaviours also wait for POLLOUT, so they are woken
        // whenever the reader makes room.
        std::vector<pollfd> waiting{{wake_, POLLIN, 0}, {listener_, POLLIN, 0}};
        for (const Client& client : clients) {
            const bool flooding =
                client.behaviour == Behaviour::EndlessHeader || streamsBombs(client.behaviour);
            waiting.push_back({client.fd, short(POLLIN | (flooding ? POLLOUT : 0)), 0});
        }
        // Wakes for the next drip at the latest.
        poll(waiting.data(), waiting.size(), 100);
        if (waiting[0].revents != 0) {
            break;
        }
        if (waiting[1].revents != 0) {
            const int fd = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (fd >= 0) {
                // The count is taken before incrementing, so the first connection gets behaviour
                // 0.
                const long number = connections_++;
                clients.push_back({fd, static_cast<Behaviour>(number % kBehaviours)});
            }
        }
        const Clock::time_point now = Clock::now();
        std::vector<Client> open;
        for (std::size_t i = 0; i < clients.size(); ++i) {
            Client& client = clients[i];
            const short events = waiting[i + 2].revents;
            // A hangup or error that drainRequest confirms closes the client and drops it. Every
            // other client gets act on every pass, whether or not it became writable.
            if ((events & (POLLIN | POLLHUP | POLLERR)) != 0 && !drainRequest(client.fd)) {
                close(client.fd);
                continue;
            }
            act(client, now);
            open.push_back(client);
        }
        // Only clients still open carry over to the next pass.
        clients.swap(open);
    }
    // Connections left open at shutdown are closed here.
    for (const Client& client : clients) {
        close(client.fd);
    }
}

} // namespace vistrel::bench
