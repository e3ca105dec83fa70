// The one table of exit statuses held to what the finder really returns: each mode runs as a
// process into the outcomes its statuses document, against vistrel-camsim, a stand-in camera
// that takes the settings and is gone, a web server that sends no picture, and a first finder
// that holds its lock without answering. At the end the statuses the runs returned must be
// exactly those of the table --help prints. Runs inside the private network namespace of
// scripts/netns.

#include "cli/exit_codes.h"
#include "protocol/admin_datagram.h"
#include "support/camsim_process.h"
#include "support/datagram_fixtures.h"
#include "support/finder_process.h"
#include "support/private_network.h"
#include "support/scripted_camera.h"
#include "support/settings_reply_fixtures.h"
#include "support/test_programs.h"
#include "support/udp_peer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <thread>

namespace vistrel {
namespace {

using test::Finished;
using Variables = std::map<QString, QString>;

// The scenario file sets up the cameras that the camsim process serves for runAgainstCameras.
const QString kScenario = test::sourceFile("tests/cli/data/exit_status_cameras.json");
const QString kPorch = QStringLiteral("02:56:49:00:09:01"); // XML, picture without a password
const QString kShed = QStringLiteral("02:56:49:00:09:02");  // short layout, DNS 10.1.172.237

// The statuses the finder returned in the runs so far.
std::set<int> gReached;

// Builds the environment that hands the finder a password in VISTREL_PASSWORD, converted from
// UTF-8.
Variables password(const char* text) {
    return {{QStringLiteral("VISTREL_PASSWORD"), QString::fromUtf8(text)}};
}

// One finder run: a label for the trace, the arguments, extra environment variables, the expected
// exit status and a fragment of standard error.
struct Run {
    const char* name;
    QStringList arguments;
    Variables variables;
    int status;
    const char* error; // part of the standard error; "" when it may say anything
};

// Runs the finder as a process and checks its status and standard error. The returned status goes
// into gReached even when it differs from the expected one, so the final comparison also sees
// statuses that were not expected.
void expectRun(const Run& run) {
    SCOPED_TRACE(run.name);
    const Finished finished = test::runFinder(run.arguments, run.variables);
    EXPECT_EQ(finished.exitCode, run.status) << finished.err.toStdString();
    // QString::contains is true for an empty fragment, so runs with "" check only the status.
    EXPECT_TRUE(finished.err.contains(run.error)) << finished.err.toStdString();
    gReached.insert(finished.exitCode);
}

// Writes a plan into the temporary directory and returns its path. A failed open or a short write
// fails the test, but the path is still returned, so the run that uses it fails on its own.
QString writePlan(const QTemporaryDir& directory, const char* name, const QByteArray& text) {
    const QString path = directory.filePath(QString::fromLatin1(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
    return path;
}

// Every mode against the cameras of vistrel-camsim.
void runAgainstCameras() {
    // The camsim process object lives until this function returns, so every run below sees its
    // cameras. If it does not become ready, ASSERT leaves this function before any run.
    camsim::test::CamsimProcess cameras(kScenario);
    ASSERT_TRUE(cameras.waitUntilReady()) << cameras.standardError().toStdString();
    // Holds the plans and pictures of these runs, and is removed when the function returns.
    QTemporaryDir directory;
    const auto plan = [&directory](const char* name, const QByteArray& text) {
        return writePlan(directory, name, text);
    };
    const QString wait = QStringLiteral("--wait");
    // kShed as bytes, for building the CSV text of the plans.
    const QByteArray shed = kShed.toLatin1();
    const Run runs[] = {
        {"--version", {QStringLiteral("--version")}, {}, kExitDone, ""},
        {"--list", {QStringLiteral("--list"), wait, QStringLiteral("1")}, {}, kExitDone, ""},
        // Its settings reply carries the XML mark where the DNS server's last octets lie.
        {"--show of a fixed layout with DNS x.x.172.237",
         {QStringLiteral("--show"), kShed, wait, QStringLiteral("3")},
         {},
         kExitDone,
         ""},
        {"--diagnose",
         {QStringLiteral("--diagnose"), wait, QStringLiteral("1")},
         {},
         kExitDone,
         ""},
        {"--snapshot",
         {QStringLiteral("--snapshot"), QStringLiteral("127.0.0.2"), QStringLiteral("--output"),
          directory.filePath(QStringLiteral("porch.jpg"))},
         password("any"),
         kExitDone,
         ""},
        {"--configure",
         {QStringLiteral("--configure"), kShed, QStringLiteral("--name"), QStringLiteral("Shed 2"),
          wait, QStringLiteral("5")},
         password("rake1234"),
         kExitDone,
         ""},
        {"--apply",
         {QStringLiteral("--apply"), plan("rename.csv", "mac,name\n" + shed + ",Shed 3\n"), wait,
          QStringLiteral("5")},
         password("rake1234"),
         kExitDone,
         ""},
        // --force overrides a conflict, never a settings check.
        {"--configure: the subnet's broadcast address",
         {QStringLiteral("--configure"), kShed, QStringLiteral("--ip"),
          QStringLiteral("127.255.255.255"), QStringLiteral("--netmask"),
          QStringLiteral("255.0.0.0"), QStringLiteral("--force"), wait, QStringLiteral("3")},
         password("rake1234"),
         kExitCheckRefused,
         "broadcast address of its network"},
        {"--configure: the subnet's own address",
         {QStringLiteral("--configure"), kShed, QStringLiteral("--ip"), QStringLiteral("127.0.0.0"),
          QStringLiteral("--netmask"), QStringLiteral("255.0.0.0"), QStringLiteral("--force"), wait,
          QStringLiteral("3")},
         password("rake1234"),
         kExitCheckRefused,
         "network's own address"},
        {"--apply: a row with its subnet's broadcast address",
         {QStringLiteral("--apply"),
          plan("broadcast.csv", "mac,ip,netmask\n" + kPorch.toLatin1() + ",127.0.0.40,255.0.0.0\n" +
                                    shed + ",127.255.255.255,255.0.0.0\n"),
          QStringLiteral("--force")},
         password("rake1234"),
         kExitCheckRefused,
         "broadcast.csv:3:19: ip '127.255.255.255'"},
        {"--apply: a name beyond ASCII",
         {QStringLiteral("--apply"), plan("name.csv", "mac,name\n" + shed + ",Caf\xC3\xA9\n")},
         password("rake1234"),
         kExitCheckRefused,
         "name.csv:2:19: name"},
        {"--show: no such camera",
         {QStringLiteral("--show"), QStringLiteral("02:56:49:00:09:99"), wait, QStringLiteral("1")},
         {},
         kExitCameraUnreachable,
         "02:56:49:00:09:99"},
        {"--snapshot: nothing listens",
         {QStringLiteral("--snapshot"), QStringLiteral("127.0.0.99")},
         password("any"),
         kExitCameraUnreachable,
         "cannot connect"},
        {"--configure: a wrong password",
         {QStringLiteral("--configure"), kShed, QStringLiteral("--dhcp"), wait,
          QStringLiteral("3")},
         password("not-it"),
         kExitAuthentication,
         "The password is incorrect."},
        // Every address of 127.0.0.0/8 answers the probe here.
        {"--configure: an address in use",
         {QStringLiteral("--configure"), kShed, QStringLiteral("--ip"),
          QStringLiteral("127.0.0.50"), QStringLiteral("--netmask"), QStringLiteral("255.0.0.0"),
          wait, QStringLiteral("3")},
         password("rake1234"),
         kExitAddressInUse,
         "127.0.0.50"},
        {"--apply: a camera that is not found",
         {QStringLiteral("--apply"), plan("missing.csv", "mac,name\n02:56:49:00:09:99,Gone\n"),
          wait, QStringLiteral("1")},
         password("rake1234"),
         kExitBatchFailed,
         ""},
        {"an unknown option", {QStringLiteral("--colour")}, {}, kExitUsage, "--colour"},
        {"--apply: a plan that cannot be read",
         {QStringLiteral("--apply"), directory.filePath(QStringLiteral("none.csv"))},
         password("rake1234"),
         kExitUsage,
         "cannot read the plan"},
    };
    // Every run goes through expectRun, so each status reached is recorded for the final
    // comparison.
    for (const Run& run : runs) {
        expectRun(run);
    }
}

// Runs with no camera served: a diagnose that hears no camera, then a list made while another
// socket holds kAdminPort exclusively.
void runWithoutCameras() {
    expectRun({"--diagnose: no camera answered",
               {QStringLiteral("--diagnose"), QStringLiteral("--wait"), QStringLiteral("0.5")},
               {},
               kExitCameraUnreachable,
               ""});
    // The peer binds without address sharing and keeps the port until this function returns, after
    // the list run.
    test::UdpPeer exclusive(kAdminPort, /*shareAddress=*/false);
    ASSERT_TRUE(exclusive.bound());
    expectRun({"--list: the port is taken",
               {QStringLiteral("--list"), QStringLiteral("--wait"), QStringLiteral("0")},
               {},
               kExitPortUnavailable,
               "13364"});
}

// A camera that answers its discovery and settings query, takes one settings write and is not
// heard of again, as one that lost its network with the new settings.
class VanishingCamera {
public:
    // The camera's MAC, the same one the configure run passes as 02:56:49:00:09:05.
    static constexpr MacAddress kMac{0x02, 0x56, 0x49, 0x00, 0x09, 0x05};

    // socket_, stop_ and written_ are declared before thread_, so they are all constructed before
    // serve starts on the new thread.
    VanishingCamera() : socket_(kAdminPort), thread_([this] { serve(); }) {}
    // Setting stop_ ends serve within one 50 ms receive timeout, and the join waits for that.
    // socket_ is destroyed only afterwards, because it is declared earlier.
    ~VanishingCamera() {
        stop_ = true;
        thread_.join();
    }
    VanishingCamera(const VanishingCamera&) = delete;
    VanishingCamera& operator=(const VanishingCamera&) = delete;

    bool bound() const { return socket_.bound(); }
    // Becomes true once a datagram with 0x03 at offset 7 has arrived.
    bool written() const { return written_; }

private:
    // Polls with a 50 ms receive timeout so that stop_ is checked regularly. The byte at offset 7
    // selects the answer: 0x04 gets a discovery reply, 0x02 gets a settings reply, and 0x03 sets
    // written_. Both replies are broadcast to kAdminPort.
    void serve() {
        test::DiscoveryReplyFields discovery;
        discovery.mac = kMac;
        discovery.ip = {127, 0, 0, 9};
        discovery.modelNumber = 10; // the short layout
        while (!stop_) {
            const auto datagram = socket_.receive(50);
            // Datagrams shorter than kHeaderSize, or with a nonzero byte at offset 6, are ignored.
            // Once written_ is set nothing more is answered, so the camera stays silent after the
            // write.
            if (!datagram || written_ || datagram->size() < kHeaderSize || (*datagram)[6] != 0) {
                continue;
            }
            const std::uint8_t command = (*datagram)[7];
            if (command == 0x04) {
                socket_.broadcast(test::discoveryReply(discovery), kAdminPort);
            } else if (command == 0x02) {
                // A short-layout settings reply whose credential is 'secret', the password that
                // the configure run passes.
                socket_.broadcast(test::fixedSettingsReply(kMac, {.longForm = false,
                                                                  .netmask = {255, 0, 0, 0},
                                                                  .gateway = {127, 0, 0, 1},
                                                                  .dns = {127, 0, 0, 1},
                                                                  .dhcpFlag = 1,
                                                                  .credential = "secret"}),
                                  kAdminPort);
            } else if (command == 0x03) {
                written_ = true;
            }
        }
    }

    test::UdpPeer socket_;
    // These are atomic because the test thread sets stop_ and reads written_ while serve runs on
    // thread_.
    std::atomic<bool> stop_{false};
    std::atomic<bool> written_{false};
    std::thread thread_;
};

// Two hand-built peers: a camera that goes silent after a settings write, for kExitNotConfirmed,
// and an HTTP server that sends kStreamHeader and then nothing, for kExitNoPicture.
void runAgainstStandIns() {
    VanishingCamera camera;
    ASSERT_TRUE(camera.bound());
    expectRun({"--configure: the camera does not come back",
               {QStringLiteral("--configure"), QStringLiteral("02:56:49:00:09:05"),
                QStringLiteral("--name"), QStringLiteral("Gone"), QStringLiteral("--wait"),
                QStringLiteral("1.5")},
               password("secret"),
               kExitNotConfirmed,
               "did not come back"});
    // The write must really have reached the camera, so the status comes from its silence
    // afterwards and not from a failed write.
    EXPECT_TRUE(camera.written());

    QTemporaryDir directory;
    test::ScriptedHttpServer silent({test::answerAndWait(test::kStreamHeader)});
    ASSERT_TRUE(silent.listening());
    // The server's port is passed with --port, and --wait 1 bounds the run.
    expectRun({"--snapshot: no picture in time",
               {QStringLiteral("--snapshot"), QStringLiteral("127.0.0.1"), QStringLiteral("--port"),
                QString::number(silent.port()), QStringLiteral("--wait"), QStringLiteral("1"),
                QStringLiteral("--output"), directory.filePath(QStringLiteral("none.jpg"))},
               password("any"),
               kExitNoPicture,
               "no picture arrived"});
}

// The window modes, with a home of their own, so that a finder the developer has open does not
// count.
void runWindows() {
    // HOME, XDG_RUNTIME_DIR and TMPDIR all point at one temporary directory, so the finder's
    // instance files land where instanceFiles lists them.
    QTemporaryDir home;
    Variables variables;
    for (const char* name : {"HOME", "XDG_RUNTIME_DIR", "TMPDIR"}) {
        variables[QString::fromLatin1(name)] = home.path();
    }
    // The offscreen platform lets the window modes run without a display, and leak detection is
    // turned off for these finder processes.
    variables[QStringLiteral("QT_QPA_PLATFORM")] = QStringLiteral("offscreen");
    variables[QStringLiteral("ASAN_OPTIONS")] = QStringLiteral("detect_leaks=0");
    // The files of the running finder's lock and local socket.
    const auto instanceFiles = [&home] {
        // QDir::System is included so that the local socket, which is not a regular file, is
        // listed along with the lock.
        return QDir(home.path())
            .entryList({QStringLiteral("vistrel-finder-*")}, QDir::Files | QDir::System);
    };

    expectRun({"--screenshot",
               {QStringLiteral("--screenshot"), home.filePath(QStringLiteral("window.png")),
                QStringLiteral("--wait"), QStringLiteral("0.5")},
               variables,
               kExitDone,
               ""});
    // A link at the name is replaced by the picture; the file it pointed at stays as it was.
    QFile victim(home.filePath(QStringLiteral("victim.txt")));
    // The target gets known contents, so it can be checked as untouched after the screenshot is
    // written over the link.
    ASSERT_TRUE(victim.open(QIODevice::WriteOnly) && victim.write("keep me\n") == 8);
    victim.close();
    ASSERT_TRUE(QFile::link(victim.fileName(), home.filePath(QStringLiteral("linked.png"))));
    expectRun({"--screenshot over a link",
               {QStringLiteral("--screenshot"), home.filePath(QStringLiteral("linked.png")),
                QStringLiteral("--wait"), QStringLiteral("0.5")},
               variables,
               kExitDone,
               ""});
    ASSERT_TRUE(victim.open(QIODevice::ReadOnly));
    EXPECT_EQ(victim.readAll(), QByteArray("keep me\n"));
    // linked.png must now be a regular file, no longer a link.
    EXPECT_FALSE(QFileInfo(home.filePath(QStringLiteral("linked.png"))).isSymLink());
    // A path inside a directory that does not exist cannot be written, and that outcome must give
    // kExitCheckRefused.
    expectRun({"--screenshot: the file cannot be written",
               {QStringLiteral("--screenshot"), home.filePath(QStringLiteral("no/window.png")),
                QStringLiteral("--wait"), QStringLiteral("0.5")},
               variables,
               kExitCheckRefused,
               "cannot write"});

    // The first finder keeps its lock but its local socket is gone: nobody answers a later start.
    QProcess first;
    // The first finder gets the same variables as the runs, so it uses the same temporary home.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : variables) {
        environment.insert(name, value);
    }
    first.setProcessEnvironment(environment);
    // With no arguments the finder starts in window mode.
    first.start(test::finderProgram(), {});
    ASSERT_TRUE(first.waitForStarted(5000));
    QDeadlineTimer listening(10000);
    // Polls every 20 ms, for at most 10 s, until two instance files exist.
    while (instanceFiles().size() < 2 && !listening.hasExpired()) {
        QThread::msleep(20);
    }
    ASSERT_EQ(instanceFiles().size(), 2) << instanceFiles().join(u' ').toStdString();
    // Every file except the .lock is removed. The lock stays held but no socket answers, so a
    // second window start must give kExitOtherFinderSilent.
    for (const QString& file : instanceFiles()) {
        if (!file.endsWith(QStringLiteral(".lock"))) {
            ASSERT_TRUE(QFile::remove(home.filePath(file)));
        }
    }
    expectRun({"the window: another finder holds the lock but does not answer",
               {},
               variables,
               kExitOtherFinderSilent,
               "holds the lock"});
    // terminate asks the first finder to quit, and it must exit within 10 s.
    first.terminate();
    EXPECT_TRUE(first.waitForFinished(10000));
}

// Each group of runs adds to gReached, which must equal the set of codes in kExitCodeMeanings. A
// documented status that no run returns fails, and so does a returned status that the table lacks.
TEST(ExitStatuses, EveryStatusOfTheTableIsWhatItsOutcomeReturns) {
    VISTREL_REQUIRE_PRIVATE_NETWORK();
    // The CamsimProcess object is local to runAgainstCameras, so it is destroyed before the runs
    // without cameras begin.
    runAgainstCameras();
    runWithoutCameras(); // the port taken: no camera may hold it then
    // An ASSERT that fails inside a helper returns only from that helper. Later groups still run,
    // and the statuses that were skipped show up as missing at the end.
    runAgainstStandIns();
    runWindows();
    std::set<int> table;
    for (const ExitCodeMeaning& row : kExitCodeMeanings) {
        table.insert(row.code);
    }
    EXPECT_EQ(gReached, table) << "a status of the table that no run returned, or the other way "
                                  "round";
}

} // namespace
} // namespace vistrel
