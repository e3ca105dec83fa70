// How many 640 × 480 pictures per second vistrel-camsim serves to one client that reads as
// fast as it can. camsim runs pinned to one core when taskset is there; the client reads on
// another. Runs inside the private network namespace of scripts/netns.

#include "support/private_network.h"
#include "support/test_programs.h"
#include "target_verdict.h"

#include <QFileInfo>
#include <QProcess>
#include <arpa/inet.h>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <sched.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// camsim serves its web pages on this port (passed as --web-port), and the client connects to the
// same port on 127.0.0.2.
constexpr std::uint16_t kPort = 8080;
// Pictures read during the warm-up go to a separate counter and are discarded, so connection
// set-up and the first encodes stay out of the measured figure.
constexpr auto kWarmUp = std::chrono::milliseconds(500);
constexpr auto kMeasured = std::chrono::seconds(4);
// Pictures per second the measured window must reach. For example, 900 pictures counted over the 4
// seconds give 225, which meets it.
constexpr double kTarget = 200;

// Counts the parts of a multipart picture stream from large reads, so that the client costs
// as little as possible.
class StreamCounter {
public:
    // Keeps its state across calls, so a line or a picture body may be split over any number of
    // reads. While skip_ is positive, picture bytes are passed over in bulk without being
    // searched. Otherwise, bytes up to and including the next newline are appended to line_, and
    // only a complete line is examined.
    void take(const char* data, std::size_t size) {
        while (size > 0) {
            if (skip_ > 0) {
                const std::size_t n = std::min(skip_, size);
                skip_ -= n, data += n, size -= n;
                continue;
            }
            const char* end = static_cast<const char*>(std::memchr(data, '\n', size));
            const std::size_t n = end ? static_cast<std::size_t>(end - data + 1) : size;
            line_.append(data, n);
            data += n, size -= n;
            if (end) {
                endOfLine();
            }
        }
    }
    long long pictures() const { return pictures_; }
    long long pictureBytes() const { return pictureBytes_; }

private:
    // Lines are compared with their "\r\n" still attached. "Content-Length: 30000\r\n" sets
    // pending_ to 30000, because stoul stops at the '\r'. The blank line that follows then turns
    // that length into 30000 bytes to skip and counts one picture. A blank line with no pending
    // length, such as the end of the HTTP response header, counts nothing.
    void endOfLine() {
        if (line_.rfind("Content-Length: ", 0) == 0) {
            pending_ = std::stoul(line_.substr(16));
        } else if (line_ == "\r\n" && pending_ > 0) {
            skip_ = pending_;
            pictureBytes_ += static_cast<long long>(pending_);
            pending_ = 0;
            ++pictures_;
        }
        line_.clear();
    }

    std::string line_;
    std::size_t pending_ = 0;
    std::size_t skip_ = 0;
    long long pictures_ = 0;
    long long pictureBytes_ = 0;
};

int connectTo(const char* ip, std::uint16_t port) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    inet_pton(AF_INET, ip, &address.sin_addr);
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// Reads the stream until the deadline; false when it stalls or ends.
bool readUntil(int fd, StreamCounter& counter, Clock::time_point deadline) {
    // Static so that 256 KiB reads don't sit on the stack; large reads keep the number of calls
    // per picture low.
    static char buffer[256 * 1024];
    while (Clock::now() < deadline) {
        pollfd waiting{fd, POLLIN, 0};
        // No data for 3 seconds counts as a stall.
        if (poll(&waiting, 1, 3000) <= 0) {
            return false;
        }
        const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) {
            return false;
        }
        counter.take(buffer, static_cast<std::size_t>(n));
    }
    return true;
}

bool startCamsim(QProcess& camsim, bool& pinned) {
    const QStringList arguments{QStringLiteral("--ip"),       QStringLiteral("127.0.0.2"),
                                QStringLiteral("--web-port"), QString::number(kPort),
                                QStringLiteral("--fps"),      QStringLiteral("0"),
                                QStringLiteral("--auth"),     QStringLiteral("none"),
                                QStringLiteral("--size"),     QStringLiteral("640x480")};
    // When taskset exists, camsim runs pinned to core 0, and pinClientAwayFromCamsim keeps the
    // client off that core.
    pinned = QFileInfo::exists(QStringLiteral("/usr/bin/taskset"));
    if (pinned) {
        camsim.start(
            QStringLiteral("/usr/bin/taskset"),
            QStringList{QStringLiteral("-c"), QStringLiteral("0"), vistrel::test::camsimProgram()} +
                arguments);
    } else {
        camsim.start(vistrel::test::camsimProgram(), arguments);
    }
    QByteArray output;
    // Collects camsim's output until the ready line appears. It gives up when no output arrives
    // within 10 seconds.
    while (!output.contains("vistrel-camsim: ready") && camsim.waitForReadyRead(10000)) {
        output += camsim.readAllStandardOutput();
    }
    return output.contains("vistrel-camsim: ready");
}

void pinClientAwayFromCamsim() {
    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    // Core 1, so that client and server don't compete for core 0.
    CPU_SET(1, &cpus);
    sched_setaffinity(0, sizeof cpus, &cpus); // stays unpinned on a single-core machine
}

} // namespace

int main() {
    if (!vistrel::test::inPrivateNetworkNamespace()) {
        std::fprintf(stderr, "run inside scripts/netns: this program opens sockets\n");
        return 1;
    }
    QProcess camsim;
    bool pinned = false;
    if (!startCamsim(camsim, pinned)) {
        std::fprintf(stderr, "vistrel-camsim did not start\n");
        return 1;
    }
    pinClientAwayFromCamsim();
    const int fd = connectTo("127.0.0.2", kPort);
    // sizeof minus one leaves out the terminating NUL.
    const char request[] = "GET /snapshot.cgi HTTP/1.1\r\n\r\n";
    if (fd < 0 || send(fd, request, sizeof request - 1, 0) != sizeof request - 1) {
        std::fprintf(stderr, "cannot reach the camera's web server\n");
        return 1;
    }
    StreamCounter warmUp;
    StreamCounter measured;
    // The && means measurement starts only after a warm-up that did not stall.
    const bool streamed = readUntil(fd, warmUp, Clock::now() + kWarmUp) &&
                          readUntil(fd, measured, Clock::now() + kMeasured);
    close(fd);
    camsim.terminate();
    camsim.waitForFinished(5000);
    if (!streamed || measured.pictures() == 0) {
        std::fprintf(stderr, "the picture stream stalled\n");
        return 1;
    }
    // The rate is divided by the nominal 4 seconds, not by the time that actually elapsed.
    const double seconds = std::chrono::duration<double>(kMeasured).count();
    const double rate = static_cast<double>(measured.pictures()) / seconds;
    // The average picture size is total skipped body bytes divided by the picture count, in KiB.
    std::printf("camsim picture rate: %.0f pictures of 640 x 480 per second to one client "
                "(%s; %.1f KiB per picture; target %.0f: %s)\n",
                rate, pinned ? "camsim on one core" : "camsim not pinned",
                static_cast<double>(measured.pictureBytes()) / measured.pictures() / 1024, kTarget,
                vistrel::bench::verdict(rate >= kTarget));
    return 0;
}
