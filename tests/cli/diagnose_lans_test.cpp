// --diagnose on the computer of scripts/lans, as a process: with the demo's LANs the cameras of
// every LAN answer on their interfaces and every interface is listed with its verdict; with a
// program holding the admin port the report names it and the status is 2; with LANs without cameras
// the report starts with where no camera answered and the status is 3. Run through scripts/lans
// (CTest does); skipped elsewhere.

#include "support/finder_process.h"
#include "support/private_network.h"

#include <QJsonArray>
#include <QJsonObject>
#include <arpa/inet.h>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sstream>
#include <sys/socket.h>
#include <unistd.h>

namespace vistrel {
namespace {

using test::runFinder;

// Returns the variable's value, or an empty string when it is unset, so unset and empty count
// alike.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// First applies VISTREL_REQUIRE_PRIVATE_NETWORK, then skips the test unless VISTREL_LANS is
// non-empty. The do-while(false) makes the macro a single statement; it must be used directly in a
// test body, since GTEST_SKIP returns from the enclosing function.
#define REQUIRE_LANS()                                                                             \
    do {                                                                                           \
        VISTREL_REQUIRE_PRIVATE_NETWORK();                                                         \
        if (environment("VISTREL_LANS").empty()) {                                                 \
            GTEST_SKIP() << "needs the computer of scripts/lans";                                  \
        }                                                                                          \
    } while (false)

// Finds the interface row with the given name, or returns an empty object when there is none.
// Reading fields of an empty object then yields false, zero or empty values, so the checks fail
// instead of crashing.
QJsonObject interfaceNamed(const QJsonArray& interfaces, const QString& name) {
    for (const QJsonValue& value : interfaces) {
        if (value[QStringLiteral("name")].toString() == name) {
            return value.toObject();
        }
    }
    return {};
}

// Collects the mac field of every camera in the report, in report order; a report without cameras
// gives an empty list.
QStringList camerasOf(const QJsonObject& report) {
    QStringList macs;
    for (const QJsonValue& camera : report[QStringLiteral("cameras")].toArray()) {
        macs.append(camera[QStringLiteral("mac")].toString());
    }
    return macs;
}

// The LANs' cameras answer within milliseconds; a second leaves room for a loaded machine.
TEST(DiagnoseOnLans, ListsEveryInterfaceAndTheCamerasThatAnswered) {
    REQUIRE_LANS();
    // The finder runs as a separate process with JSON output and a one-second wait. A nonzero
    // status stops the test at once and shows the finder's standard error.
    const auto finished = runFinder({QStringLiteral("--diagnose"), QStringLiteral("--json"),
                                     QStringLiteral("--wait"), QStringLiteral("1")});
    ASSERT_EQ(finished.exitCode, 0) << finished.err.constData();
    const QJsonObject report = finished.json();
    const QJsonArray interfaces = report[QStringLiteral("interfaces")].toArray();

    const QString lanA = QString::fromStdString(environment("VISTREL_LAN_A_INTERFACE"));
    const QString lanB = QString::fromStdString(environment("VISTREL_LAN_B_INTERFACE"));
    for (const QString& lan : {lanA, lanB}) {
        const QJsonObject row = interfaceNamed(interfaces, lan);
        EXPECT_TRUE(row[QStringLiteral("searched")].toBool()) << lan.toStdString();
        EXPECT_TRUE(row[QStringLiteral("up")].toBool()) << lan.toStdString();
    }
    // The container bridge must still be listed, but unsearched and with its skip verdict matched
    // as exact text, so any change to that wording fails here.
    const QString bridge = QString::fromStdString(environment("VISTREL_CONTAINER_BRIDGE"));
    const QJsonObject bridgeRow = interfaceNamed(interfaces, bridge);
    EXPECT_FALSE(bridgeRow.isEmpty()) << "the empty bridge is not listed";
    EXPECT_FALSE(bridgeRow[QStringLiteral("searched")].toBool());
    EXPECT_EQ(bridgeRow[QStringLiteral("verdict")].toString(),
              QStringLiteral("Skipped: a network of containers or virtual machines"));

    // Each LAN's cameras answer on its own interface, which the search went out of once.
    const QStringList cameras = camerasOf(report);
    // VISTREL_LAN_A_MACS and VISTREL_LAN_B_MACS hold whitespace-separated MACs. Each one must be
    // among the cameras found, and their number is the fewest replies that LAN's interface must
    // have received.
    for (const char* lan : {"A", "B"}) {
        std::istringstream macs(environment((std::string("VISTREL_LAN_") + lan + "_MACS").c_str()));
        int camerasOfLan = 0;
        // The increment runs only after a MAC has been read, so camerasOfLan ends equal to the
        // number of MACs, for example 2 for two listed addresses.
        for (std::string mac; macs >> mac; ++camerasOfLan) {
            EXPECT_TRUE(cameras.contains(QString::fromStdString(mac))) << mac;
        }
        const QJsonObject row = interfaceNamed(
            interfaces, QString::fromStdString(environment(
                            (std::string("VISTREL_LAN_") + lan + "_INTERFACE").c_str())));
        EXPECT_EQ(row[QStringLiteral("datagramsSent")].toInt(), 1) << lan;
        EXPECT_GE(row[QStringLiteral("repliesReceived")].toInt(), camerasOfLan) << lan;
    }
    // The default route gets its own single datagram, in addition to the one sent on each
    // interface.
    const QJsonObject byDefaultRoute = report[QStringLiteral("defaultRoute")].toObject();
    EXPECT_EQ(byDefaultRoute[QStringLiteral("datagramsSent")].toInt(), 1);
    EXPECT_TRUE(report[QStringLiteral("searchedInterfaces")].toArray().contains(lanA));
    // Only the type of hints is checked, not what it holds.
    EXPECT_TRUE(report[QStringLiteral("hints")].isArray());
}

TEST(DiagnoseOnLans, SearchesOnlyTheInterfacesNamed) {
    REQUIRE_LANS();
    const QString lanA = QString::fromStdString(environment("VISTREL_LAN_A_INTERFACE"));
    const QString lanB = QString::fromStdString(environment("VISTREL_LAN_B_INTERFACE"));
    // Naming only lanB must narrow the search to it. lanA is listed but not searched, the default
    // route sends nothing, and no camera of LAN A may appear among those found.
    const auto finished =
        runFinder({QStringLiteral("--diagnose"), QStringLiteral("--json"), QStringLiteral("--wait"),
                   QStringLiteral("1"), QStringLiteral("--interface"), lanB});
    ASSERT_EQ(finished.exitCode, 0) << finished.err.constData();
    const QJsonObject report = finished.json();
    EXPECT_EQ(report[QStringLiteral("searchedInterfaces")].toArray(), QJsonArray{lanB});
    const QJsonArray interfaces = report[QStringLiteral("interfaces")].toArray();
    EXPECT_FALSE(interfaceNamed(interfaces, lanA)[QStringLiteral("searched")].toBool());
    EXPECT_EQ(report[QStringLiteral("defaultRoute")][QStringLiteral("datagramsSent")].toInt(), 0);
    std::istringstream macsOfLanA(environment("VISTREL_LAN_A_MACS"));
    for (std::string mac; macsOfLanA >> mac;) {
        EXPECT_FALSE(camerasOf(report).contains(QString::fromStdString(mac))) << mac;
    }
}

// A socket bound without address sharing keeps the finder off the port.
TEST(DiagnoseOnLans, NamesTheProgramHoldingThePort) {
    REQUIRE_LANS();
    // SOCK_CLOEXEC keeps the socket from being inherited by the finder process started below, so
    // only this test process holds the port.
    const int holder = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(holder, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    // local is zero-initialised, so the socket binds port 13364 on every local address.
    local.sin_port = htons(13364);
    ASSERT_EQ(bind(holder, reinterpret_cast<const sockaddr*>(&local), sizeof local), 0);
    std::string program;
    // /proc/self/comm holds this process's command name, which the finder must report together
    // with the PID.
    std::getline(std::ifstream("/proc/self/comm"), program);

    const auto finished =
        runFinder({QStringLiteral("--diagnose"), QStringLiteral("--wait"), QStringLiteral("0.2")});
    // The socket is closed only after the finder has finished, so the port stays held for the
    // whole run.
    close(holder);
    EXPECT_EQ(finished.exitCode, 2);
    // Standard output must name the holder as its command name followed by '(PID n)', with this
    // process's PID. Standard error must separately say that the finder cannot listen.
    const std::string holderText = program + " (PID " + std::to_string(getpid()) + ")";
    EXPECT_NE(
        finished.out.toStdString().find("UDP port 13364 is used by another program: " + holderText),
        std::string::npos)
        << finished.out.constData();
    EXPECT_NE(finished.err.indexOf("cannot listen on UDP port 13364"), -1);
}

TEST(DiagnoseOnEmptyLans, SaysWhereNoCameraAnswered) {
    REQUIRE_LANS();
    // This fails rather than skips when LAN A has cameras, and the message gives the way to start
    // the LANs without them.
    ASSERT_TRUE(environment("VISTREL_LAN_A_MACS").empty()) << "run with --lan none --lan none";
    const auto finished =
        runFinder({QStringLiteral("--diagnose"), QStringLiteral("--wait"), QStringLiteral("1")});
    EXPECT_EQ(finished.exitCode, 3) << finished.err.constData();
    const std::string out = finished.out.toStdString();
    // The two interfaces are joined with ', ' in A-then-B order. The output must begin with that
    // sentence, a blank line and the interface section heading.
    const std::string searched =
        environment("VISTREL_LAN_A_INTERFACE") + ", " + environment("VISTREL_LAN_B_INTERFACE");
    EXPECT_TRUE(out.starts_with("No camera answered on " + searched + ".\n\nNetwork interfaces\n"))
        << out;
    // A camera count of zero must still be printed as a line of its own.
    EXPECT_NE(out.find("\nCameras found: 0\n"), std::string::npos) << out;
}

} // namespace
} // namespace vistrel
