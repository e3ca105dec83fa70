/*
 * Encodes sixteen noisy scenes once and serves them to every client that sends a request, as an
 * endless multipart stream on a detached thread per client. runReplayServer prints "ready" with
 * the mean part size once it listens, then accepts forever; it returns only when the listener
 * cannot be opened. Client threads have no stop flag: their sends block, and a thread ends only
 * when its client goes.
 */
#include "picture_replay_server.h"

#include "stream_part.h"
#include "support/jpeg_fixtures.h"
#include "tcp_listener.h"

#include <arpa/inet.h>
#include <csignal>
#include <cstdio>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace vistrel::bench {

namespace {

constexpr int kPictures = 16;
constexpr int kQuality = 80;
constexpr char kBoundary[] = "replayboundary";

std::vector<std::string> encodeParts(int width, int height) {
    std::vector<std::string> parts;
    // One part per picture, in the order the pictures were encoded.
    for (const std::vector<std::uint8_t>& jpeg : replayPictures(width, height)) {
        parts.push_back(streamPart(kBoundary, jpeg));
    }
    return parts;
}

bool sendAll(int fd, const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // A blocking send; a failure, including an interrupted call, ends the client's stream.
        const ssize_t n = send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) {
            return false;
        }
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

// Reads the request up to its empty line; false when it does not come within 5 s.
bool readRequest(int fd) {
    std::string request;
    char buffer[1024];
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384) {
        pollfd waiting{fd, POLLIN, 0};
        // The 5 s limit applies to each wait, not to the whole request, so a client that trickles
        // its bytes can take longer.
        if (poll(&waiting, 1, 5000) <= 0) {
            return false;
        }
        const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) {
            return false;
        }
        request.append(buffer, static_cast<std::size_t>(n));
    }
    return request.find("\r\n\r\n") != std::string::npos;
}

void serveClient(int fd, const std::vector<std::string>& parts) {
    const std::string header = std::string("HTTP/1.1 200 OK\r\nContent-Type: "
                                           "multipart/x-mixed-replace; boundary=") +
                               kBoundary + "\r\nCache-Control: no-cache\r\n\r\n";
    if (readRequest(fd) && sendAll(fd, header)) {
        // The loop body is empty: the condition sends part i, and i wraps from 15 back to 0.
        for (std::size_t i = 0; sendAll(fd, parts[i]); i = (i + 1) % parts.size()) {
        }
    }
    close(fd);
}

} // namespace

std::vector<std::vector<std::uint8_t>> replayPictures(int width, int height) {
    std::vector<std::vector<std::uint8_t>> pictures;
    for (int i = 0; i < kPictures; ++i) {
        // Seed i gives scene i, so the same sizes always produce the same sixteen pictures.
        pictures.push_back(
            test::encodeJpeg(test::noisyScene(width, height, unsigned(i)), kQuality));
    }
    return pictures;
}

int runReplayServer(int width, int height, std::uint16_t port) {
    const std::vector<std::string> parts = encodeParts(width, height);
    const int listener = listenOnTcp(kReplayAddress, port);
    if (listener < 0) {
        std::perror("replay server");
        return 1;
    }
    std::size_t bytes = 0;
    for (const std::string& part : parts) {
        bytes += part.size();
    }
    // The mean part size: for example, parts totalling 1,600,000 bytes over 16 parts print "ready
    // 100000".
    std::printf("ready %zu\n", bytes / parts.size());
    std::fflush(stdout);
    for (;;) {
        const int client = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client >= 0) {
            // All threads share the one parts vector by reference; it stays alive because this
            // function never returns once accepting starts.
            std::thread(serveClient, client, std::cref(parts)).detach();
        }
    }
}

} // namespace vistrel::bench
