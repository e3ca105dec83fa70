#include "hostile_lan_flood.h"

#include "protocol/admin_datagram.h"
#include "support/datagram_fixtures.h"

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <string_view>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace vistrel::bench {

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kTick = std::chrono::milliseconds(5);
constexpr auto kRealCameraEvery = std::chrono::milliseconds(100);

// Names that would load a file, make a link or turn bold in a window left to guess rich text,
// and that would retitle, clear or break a terminal.
constexpr std::string_view kHostileNames[] = {
    "<img src=/dev/zero>",
    "<a href=x>y</a>",
    "<b>B</b><a href=x>L</a>",
    "\x1b]0;owned\a\x1b[2J",
    "row\r\nbreak\tcell",
    "c1 \xc2\x9b"
    "2J",
};

// Invented camera `number`: a locally administered MAC never used before, set up or new.
std::vector<std::uint8_t> inventedCamera(long long number) {
    test::DiscoveryReplyFields fields;
    fields.mac = {0x02,
                  static_cast<std::uint8_t>(number >> 32),
                  static_cast<std::uint8_t>(number >> 24),
                  static_cast<std::uint8_t>(number >> 16),
                  static_cast<std::uint8_t>(number >> 8),
                  static_cast<std::uint8_t>(number)};
    fields.name = kHostileNames[number % std::size(kHostileNames)];
    fields.ip = {10, static_cast<std::uint8_t>(number >> 16),
                 static_cast<std::uint8_t>(number >> 8), static_cast<std::uint8_t>(number)};
    fields.setupFlagA = static_cast<std::uint8_t>(number % 2);
    return test::discoveryReply(fields);
}

std::vector<std::uint8_t> realCamera() {
    test::DiscoveryReplyFields fields;
    fields.mac = HostileLanFlood::kRealCamera;
    fields.name = "Front door";
    fields.ip = {127, 0, 0, 2};
    return test::discoveryReply(fields);
}

} // namespace

HostileLanFlood::HostileLanFlood(int datagramsPerSecond)
    : rate_(datagramsPerSecond), fd_(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {
    thread_ = std::thread([this] { run(); });
}

HostileLanFlood::~HostileLanFlood() {
    stop_ = true;
    thread_.join();
    close(fd_);
}

void HostileLanFlood::run() {
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(kAdminPort);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const auto send = [this, &to](const std::vector<std::uint8_t>& datagram) {
        if (sendto(fd_, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&to),
                   sizeof to) < 0) {
            ++failed_;
        }
    };
    const std::vector<std::uint8_t> real = realCamera();
    send(real); // listed before the flood
    long long sent = 0;
    const Clock::time_point start = Clock::now();
    Clock::time_point nextReal = start + kRealCameraEvery;
    for (Clock::time_point tick = start; !stop_; tick += kTick) {
        std::this_thread::sleep_until(tick);
        const Clock::time_point now = Clock::now();
        if (now >= nextReal) {
            send(real);
            nextReal += kRealCameraEvery;
        }
        // Catches up after a late wake-up, so that the rate holds over the run.
        const auto elapsed = std::chrono::duration<double>(now - start).count();
        for (const auto due = static_cast<long long>(elapsed * rate_); sent < due; ++sent) {
            send(inventedCamera(sent));
            ++invented_;
        }
    }
}

} // namespace vistrel::bench
