// The finder as a process: its discovery broadcast reaches a stand-in camera, whose reply
// shows up in the printed list.

#include "protocol/admin_datagram.h"
#include "support/datagram_fixtures.h"
#include "support/private_network.h"
#include "support/test_programs.h"
#include "support/udp_peer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace vistrel {
namespace {

QProcess* startFinder(QProcess& finder, const QStringList& arguments) {
    finder.start(vistrel::test::finderProgram(), arguments);
    // A null result lets ASSERT_TRUE stop the test when the program does not start within 5000 ms.
    return finder.waitForStarted(5000) ? &finder : nullptr;
}

bool isDiscoveryRequest(const std::vector<std::uint8_t>& datagram) {
    return datagram ==
           std::vector<std::uint8_t>{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x04, 0xFF, 0xFB};
}

// What the open file descriptors of a process point to, as /proc shows them.
std::vector<std::string> openFilesOf(qint64 pid) {
    std::vector<std::string> targets;
    std::error_code error;
    const auto directory = std::filesystem::path("/proc") / std::to_string(pid) / "fd";
    // With the error_code overload, an unreadable directory yields no entries rather than
    // throwing, so the caller gets an empty vector.
    for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
        targets.push_back(std::filesystem::read_symlink(entry.path(), error).string());
    }
    return targets;
}

std::string socketFileOf(int descriptor) {
    struct stat status {};
    fstat(descriptor, &status);
    // The text has the same form as a socket's link under /proc/<pid>/fd, so it can be compared
    // directly with what openFilesOf returns.
    return "socket:[" + std::to_string(status.st_ino) + "]";
}

// The reply's MAC is left at its default, which is the address the listing is expected to show
// below.
TEST(ListingIntegration, PrintsTheCameraThatAnsweredTheBroadcast) {
    VISTREL_REQUIRE_PRIVATE_NETWORK();
    test::UdpPeer camera(kAdminPort);
    ASSERT_TRUE(camera.bound());

    QProcess finder;
    ASSERT_TRUE(startFinder(finder, {QStringLiteral("--list"), QStringLiteral("--json"),
                                     QStringLiteral("--wait"), QStringLiteral("1.5")}));
    std::optional<std::vector<std::uint8_t>> request;
    // Datagrams other than the discovery request are skipped. An empty optional from receive ends
    // the loop on a 5000 ms timeout, and the assertion below then fails.
    while ((request = camera.receive(5000)) && !isDiscoveryRequest(*request)) {
    }
    ASSERT_TRUE(request) << "no discovery request from the finder";

    test::DiscoveryReplyFields fields;
    fields.name = "Front door";
    fields.ip = {127, 0, 0, 2};
    fields.setupFlagA = 0;
    fields.setupFlagB = 2;
    // Each reply is broadcast back to the admin port, where the finder listens.
    ASSERT_TRUE(camera.broadcast(test::discoveryReply(fields), kAdminPort));
    // The second, identical reply must not add a row: the array below holds exactly one camera.
    ASSERT_TRUE(camera.broadcast(test::discoveryReply(fields), kAdminPort)); // answered twice

    // The 10000 ms bound covers the 1.5 wait plus start-up and printing, so a finder that never
    // exits fails here instead of hanging the test.
    ASSERT_TRUE(finder.waitForFinished(10000));
    EXPECT_EQ(finder.exitCode(), 0) << finder.readAllStandardError().toStdString();
    // In --json mode the whole of standard output must parse as one array. Any extra text makes
    // fromJson fail, and the size check below then sees an empty array.
    const QJsonArray cameras = QJsonDocument::fromJson(finder.readAllStandardOutput()).array();
    ASSERT_EQ(cameras.size(), 1);
    const QJsonObject listed = cameras[0].toObject();
    EXPECT_EQ(listed.value(QStringLiteral("mac")).toString(), QStringLiteral("00:1a:2b:3c:4d:5e"));
    EXPECT_EQ(listed.value(QStringLiteral("ip")).toString(), QStringLiteral("127.0.0.2"));
    EXPECT_EQ(listed.value(QStringLiteral("name")).toString(), QStringLiteral("Front door"));
    EXPECT_EQ(listed.value(QStringLiteral("state")).toInt(), 1);
    EXPECT_EQ(listed.value(QStringLiteral("view")).toInt(), 1);
    EXPECT_FALSE(listed.value(QStringLiteral("model")).toString().isEmpty());
}

// Waits for the finder's discovery request at the stand-in camera.
bool discoveryRequestArrives(test::UdpPeer& camera) {
    std::optional<std::vector<std::uint8_t>> request;
    while ((request = camera.receive(5000)) && !isDiscoveryRequest(*request)) {
    }
    return request.has_value();
}

// Names made to act on a terminal: set its title, clear it, break the row, a C1 control in
// UTF-8. The table shows each on its own row, as visible escapes.
TEST(ListingIntegration, TheTableCarriesNoControlCharacterOfACamerasName) {
    VISTREL_REQUIRE_PRIVATE_NETWORK();
    test::UdpPeer camera(kAdminPort);
    ASSERT_TRUE(camera.bound());
    QProcess finder;
    ASSERT_TRUE(startFinder(
        finder, {QStringLiteral("--list"), QStringLiteral("--wait"), QStringLiteral("1.5")}));
    ASSERT_TRUE(discoveryRequestArrives(camera));

    // The third name is split into two literals so that the hex escape ends after 9b. Written as
    // one literal, the following '2' would be read as another hex digit.
    const std::string_view names[] = {"\x1b]0;owned\a\x1b[2J", "row\r\nbreak\tx",
                                      "c1 \xc2\x9b"
                                      "2J"};
    // Each reply gets its own last MAC byte (1, 2, 3), so the three names make three rows instead
    // of collapsing into one as identical replies do.
    std::uint8_t macByte = 1;
    for (const std::string_view name : names) {
        test::DiscoveryReplyFields fields;
        fields.name = name;
        fields.mac[5] = macByte++;
        ASSERT_TRUE(camera.broadcast(test::discoveryReply(fields), kAdminPort));
    }
    ASSERT_TRUE(finder.waitForFinished(10000));
    EXPECT_EQ(finder.exitCode(), 0);
    const QByteArray table = finder.readAllStandardOutput();
    const auto controls = std::count_if(table.begin(), table.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        // Only single bytes are counted here: below 0x20 except the line end, and DEL. The C1
        // control arrives as the two bytes C2 9B, which this count misses, so the next check looks
        // for that pair itself.
        return (byte < 0x20 && byte != '\n') || byte == 0x7f;
    });
    EXPECT_EQ(controls, 0) << table.toStdString();
    EXPECT_FALSE(table.contains("\xc2\x9b"));
    // Four line ends means the CR LF inside the second name did not start a row of its own.
    EXPECT_EQ(table.count('\n'), 4); // the heading and one row per camera
    // Each control is expected as a visible backslash escape, with its hex code in place of the
    // raw byte.
    EXPECT_TRUE(table.contains("\\x1b]0;owned\\x07\\x1b[2J"));
    EXPECT_TRUE(table.contains("row\\x0d\\x0abreak\\x09x"));
    EXPECT_TRUE(table.contains("c1 \\u009b2J"));
}

// A host that answers with more cameras than the list holds: the camera that answered first
// stays listed, standard output is still one JSON array, and standard error says how many
// replies were left out.
TEST(ListingIntegration, AFloodOfInventedCamerasFillsTheListAndIsCounted) {
    VISTREL_REQUIRE_PRIVATE_NETWORK();
    test::UdpPeer camera(kAdminPort);
    ASSERT_TRUE(camera.bound());
    QProcess finder;
    ASSERT_TRUE(startFinder(finder, {QStringLiteral("--list"), QStringLiteral("--json"),
                                     QStringLiteral("--wait"), QStringLiteral("10")}));
    ASSERT_TRUE(discoveryRequestArrives(camera));

    // This first reply uses default fields, so it carries the MAC looked for below. It must stay
    // listed even though the flood that follows overflows the list.
    ASSERT_TRUE(camera.broadcast(test::discoveryReply({}), kAdminPort));
    constexpr int kInvented = 17000;
    for (int number = 0; number < kInvented; ++number) {
        test::DiscoveryReplyFields fields;
        // The counter is spread over the last three MAC bytes, so every one of the 17000 MACs is
        // distinct. For example, number 300 gives 02:66:00:00:01:2c.
        fields.mac = {0x02,
                      0x66,
                      0,
                      static_cast<std::uint8_t>(number >> 16),
                      static_cast<std::uint8_t>(number >> 8),
                      static_cast<std::uint8_t>(number)};
        fields.name = "flood";
        ASSERT_TRUE(camera.broadcast(test::discoveryReply(fields), kAdminPort));
        if (number % 100 == 99) {
            // 17000 / 100 gives 170 pauses of 10 ms, about 1.7 s in all, well inside the finder's
            // wait.
            QThread::msleep(10); // in steps a busy machine's finder keeps up with
        }
    }
    ASSERT_TRUE(finder.waitForFinished(120000)); // 16,384 cameras to print, on a busy machine
    EXPECT_EQ(finder.exitCode(), 0);
    const QJsonArray cameras = QJsonDocument::fromJson(finder.readAllStandardOutput()).array();
    // The list is capped at 16384 cameras, so 17001 distinct replies fill it exactly.
    EXPECT_EQ(cameras.size(), 16384);
    const auto firstListed = std::any_of(cameras.begin(), cameras.end(), [](const QJsonValue& c) {
        return c.toObject().value(QStringLiteral("mac")).toString() ==
               QStringLiteral("00:1a:2b:3c:4d:5e");
    });
    EXPECT_TRUE(firstListed);
    const QString error = QString::fromUtf8(finder.readAllStandardError());
    static const QRegularExpression notListed(
        QStringLiteral("^vistrel-finder: (\\d+) replies were not listed: the list holds at most "
                       "16384 cameras\n$"));
    // The whole of standard error must be this single line, because the pattern is anchored at
    // both ends.
    const QRegularExpressionMatch match = notListed.match(error);
    ASSERT_TRUE(match.hasMatch()) << error.toStdString();
    EXPECT_GT(match.captured(1).toInt(), 0);
    // With 17001 replies and 16384 listed, at most 617 can have been left out. Fewer are possible
    // if some replies were never received.
    EXPECT_LE(match.captured(1).toInt(), kInvented + 1 - 16384);
}

TEST(ListingIntegration, TheFinderDoesNotInheritTheStandInCameraSocket) {
    VISTREL_REQUIRE_PRIVATE_NETWORK();
    test::UdpPeer camera(kAdminPort);
    ASSERT_TRUE(camera.bound());

    QProcess finder;
    ASSERT_TRUE(startFinder(
        finder, {QStringLiteral("--list"), QStringLiteral("--wait"), QStringLiteral("1")}));
    // The descriptors are read right after start, while the finder is still inside its 1 s wait.
    const std::vector<std::string> finderFiles = openFilesOf(finder.processId());
    ASSERT_FALSE(finderFiles.empty()) << "the finder's descriptors cannot be read";
    // The camera's socket appears in /proc under its inode, so finding that text among the
    // finder's descriptors would mean it was inherited.
    EXPECT_EQ(std::count(finderFiles.begin(), finderFiles.end(), socketFileOf(camera.descriptor())),
              0);
    EXPECT_TRUE(finder.waitForFinished(10000));
}

TEST(ListingIntegration, EmptyListWhenNoCameraAnswers) {
    VISTREL_REQUIRE_PRIVATE_NETWORK();
    QProcess finder;
    ASSERT_TRUE(startFinder(finder, {QStringLiteral("--list"), QStringLiteral("--json"),
                                     QStringLiteral("--wait"), QStringLiteral("0.2")}));
    ASSERT_TRUE(finder.waitForFinished(10000));
    EXPECT_EQ(finder.exitCode(), 0);
    EXPECT_EQ(QJsonDocument::fromJson(finder.readAllStandardOutput()).array().size(), 0);
}

TEST(ListingIntegration, ExitsWithStatusTwoWhenThePortIsTaken) {
    VISTREL_REQUIRE_PRIVATE_NETWORK();
    // Binding without address sharing keeps the finder from binding the same port, which is the
    // failure this test expects.
    test::UdpPeer exclusive(kAdminPort, /*shareAddress=*/false);
    ASSERT_TRUE(exclusive.bound());

    QProcess finder;
    ASSERT_TRUE(startFinder(
        finder, {QStringLiteral("--list"), QStringLiteral("--wait"), QStringLiteral("0")}));
    ASSERT_TRUE(finder.waitForFinished(10000));
    EXPECT_EQ(finder.exitCode(), 2);
    EXPECT_TRUE(finder.readAllStandardError().contains("13364"));
    // Nothing may reach standard output on this failure.
    EXPECT_TRUE(finder.readAllStandardOutput().isEmpty());
}

TEST(ListingIntegration, RefusesAWaitThatIsNotANumber) {
    // No private network is required, since the wait is refused before any socket is opened.
    QProcess finder;
    ASSERT_TRUE(startFinder(
        finder, {QStringLiteral("--list"), QStringLiteral("--wait"), QStringLiteral("soon")}));
    ASSERT_TRUE(finder.waitForFinished(10000));
    EXPECT_EQ(finder.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(finder.exitCode(), 64); // a usage error, before any socket is opened
    EXPECT_TRUE(finder.readAllStandardError().contains("--wait"));
}

} // namespace
} // namespace vistrel
