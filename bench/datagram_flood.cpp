#include "datagram_flood.h"

#include "protocol/admin_datagram.h"
#include "protocol/reply_layouts.h"
#include "support/datagram_fixtures.h"

#include <arpa/inet.h>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <netinet/in.h>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace vistrel::bench {

namespace {

using Clock = std::chrono::steady_clock;
using Datagram = std::vector<std::uint8_t>;

constexpr auto kTick = std::chrono::milliseconds(5);
enum class Kind { Reply, ReplyShaped, Random };
// Every ten datagrams: six replies, three reply-shaped, one random, spread out.
constexpr std::array<Kind, 10> kMix{Kind::Reply, Kind::ReplyShaped, Kind::Reply,       Kind::Random,
                                    Kind::Reply, Kind::Reply,       Kind::ReplyShaped, Kind::Reply,
                                    Kind::Reply, Kind::ReplyShaped};
constexpr std::array<std::uint8_t, 7> kReplyCodes{0x02, 0x04, 0x09, 0x0A, 0x26, 0x28, 0x30};

Datagram cameraReply(int index) {
    const std::string name = "Soak " + std::to_string(index);
    test::DiscoveryReplyFields fields;
    fields.mac = floodCameraMac(index);
    fields.name = name;
    fields.ip = {10, static_cast<std::uint8_t>(index >> 16), static_cast<std::uint8_t>(index >> 8),
                 static_cast<std::uint8_t>(index)};
    fields.setupFlagA = static_cast<std::uint8_t>(index % 2);
    fields.setupFlagB = static_cast<std::uint8_t>(index % 3);
    fields.modelNumber = static_cast<std::uint8_t>(1 + index % 50);
    return test::discoveryReply(fields);
}

std::uint8_t randomByte(std::mt19937& random) {
    return static_cast<std::uint8_t>(random());
}

// Makes a datagram that would be a discovery reply of a camera one of another device.
void nameNoCamera(Datagram& datagram) {
    if (datagram.size() > kDiscoveryDeviceClass && datagram[7] == 0x04 &&
        datagram[kDiscoveryDeviceClass] == kDeviceClassCamera) {
        datagram[kDiscoveryDeviceClass] = kDeviceClassCamera + 1;
    }
}

// A reply's header, from one of the flood's cameras or an unknown MAC, with any reply code, a
// length from a bare header to 1,400 bytes and random contents. A discovery reply of an
// unknown MAC never names a camera, so that the flood adds no cameras beyond its own.
Datagram replyShaped(std::mt19937& random, int cameras) {
    MacAddress mac{};
    if (random() % 2 == 0) {
        mac = floodCameraMac(static_cast<int>(random() % static_cast<unsigned>(cameras)));
    } else {
        for (std::uint8_t& byte : mac) {
            byte = randomByte(random);
        }
        mac[0] = 0x02; // locally administered: never one of the flood's cameras
    }
    const std::uint8_t code = kReplyCodes[random() % kReplyCodes.size()];
    Datagram payload(random() % (1400 - kHeaderSize + 1));
    for (std::uint8_t& byte : payload) {
        byte = randomByte(random);
    }
    Datagram datagram = test::reply(mac, code, std::move(payload));
    datagram[6] = static_cast<std::uint8_t>(1 + random() % 255); // any reply mark
    datagram[8] = randomByte(random);
    datagram[9] = randomByte(random);
    if (mac[0] == 0x02) {
        nameNoCamera(datagram);
    }
    return datagram;
}

// Random bytes, of which about one in 65,536 would otherwise be a camera's discovery reply.
Datagram randomBytes(std::mt19937& random) {
    Datagram datagram(1 + random() % 2000);
    for (std::uint8_t& byte : datagram) {
        byte = randomByte(random);
    }
    nameNoCamera(datagram);
    return datagram;
}

} // namespace

MacAddress floodCameraMac(int index) {
    return {0x00,
            0x1a,
            0x2b,
            static_cast<std::uint8_t>(index >> 16),
            static_cast<std::uint8_t>(index >> 8),
            static_cast<std::uint8_t>(index)};
}

DatagramFlood::DatagramFlood(int cameras, int datagramsPerSecond)
    : cameras_(cameras), rate_(datagramsPerSecond),
      fd_(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {
    thread_ = std::thread([this] { run(); });
}

DatagramFlood::~DatagramFlood() {
    stop_ = true;
    thread_.join();
    close(fd_);
}

FloodCounts DatagramFlood::counts() const {
    return {replies_.load(), replyShaped_.load(), random_.load(), failed_.load()};
}

void DatagramFlood::run() {
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(kAdminPort);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::mt19937 random(20261211); // a fixed start, so that every run sends the same flood
    int nextCamera = 0;
    long long sent = 0;
    const Clock::time_point start = Clock::now();
    for (Clock::time_point tick = start; !stop_; tick += kTick) {
        std::this_thread::sleep_until(tick);
        const auto elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        // Catches up after a late wake-up, so that the rate holds over the run.
        for (const auto due = static_cast<long long>(elapsed * rate_); sent < due; ++sent) {
            Datagram datagram;
            switch (kMix[static_cast<std::size_t>(sent % kMix.size())]) {
            case Kind::Reply:
                datagram = cameraReply(nextCamera);
                nextCamera = (nextCamera + 1) % cameras_;
                ++replies_;
                break;
            case Kind::ReplyShaped:
                datagram = replyShaped(random, cameras_);
                ++replyShaped_;
                break;
            case Kind::Random:
                datagram = randomBytes(random);
                ++random_;
                break;
            }
            if (sendto(fd_, datagram.data(), datagram.size(), 0,
                       reinterpret_cast<const sockaddr*>(&to), sizeof to) < 0) {
                ++failed_;
            }
        }
    }
}

std::optional<long long> adminPortDrops() {
    std::ifstream table("/proc/net/udp");
    std::string line;
    std::getline(table, line); // the column names
    char port[8];
    std::snprintf(port, sizeof port, ":%04X", unsigned{kAdminPort});
    std::optional<long long> drops;
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string slot;
        std::string local;
        fields >> slot >> local;
        if (local.size() < 5 || local.compare(local.size() - 5, 5, port) != 0) {
            continue;
        }
        std::string last;
        for (std::string field; fields >> field;) {
            last = field;
        }
        drops = drops.value_or(0) + std::stoll(last);
    }
    return drops;
}

} // namespace vistrel::bench
