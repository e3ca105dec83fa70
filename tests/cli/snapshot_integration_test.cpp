// --snapshot as a process against the demo cameras of vistrel-camsim and a scripted camera:
// the saved JPEG files, a link at the output's name, the camera found by its MAC or given by its
// address, Basic and Digest, and the exit statuses. Runs inside the private network namespace
// of scripts/netns.

#include "support/camsim_process.h"
#include "support/finder_process.h"
#include "support/private_network.h"
#include "support/scripted_camera.h"
#include "support/test_programs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <chrono>
#include <gtest/gtest.h>

namespace vistrel {
namespace {

using test::Finished;
using test::runFinder;

const QString kFrontDoor = QStringLiteral("02:56:49:00:00:01"); // Basic, password 2580
const QString kLivingRoom = QStringLiteral("127.0.0.4");        // Digest, password Lounge-7

std::map<QString, QString> password(const char* text) {
    return {{QStringLiteral("VISTREL_PASSWORD"), QString::fromLatin1(text)}};
}

// How the camera saw the last picture stream request: its authorization scheme and verdict.
QString lastStreamRequest(camsim::test::CamsimProcess& cameras, const char* key) {
    // The log holds one JSON object per line, and this returns the latest one for a picture stream
    // request.
    const QJsonObject line = cameras.lastLogLineOf(QStringLiteral("GET /snapshot.cgi"));
    const QJsonObject fields = line.value(QStringLiteral("fields")).toObject();
    // The key is read at the top of the line first, and from its "fields" object when the top
    // level lacks it.
    return line.value(QString::fromLatin1(key))
        .toString(fields.value(QString::fromLatin1(key)).toString());
}

bool isJpegFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray bytes = file.readAll();
    // A JPEG begins with FF D8 and ends with FF D9. The size floor rejects a bare pair of markers.
    return bytes.size() > 100 && bytes.startsWith("\xff\xd8") && bytes.endsWith("\xff\xd9");
}

class Snapshot : public ::testing::Test {
protected:
    void SetUp() override {
        VISTREL_REQUIRE_PRIVATE_NETWORK();
        // A fresh camsim process runs for each test, so the log read by lastStreamRequest holds
        // only this test's requests.
        cameras = std::make_unique<camsim::test::CamsimProcess>(vistrel::test::demoScenario());
        ASSERT_TRUE(cameras->waitUntilReady()) << cameras->standardError().toStdString();
    }

    QString file(const char* name) const { return directory.filePath(QString::fromLatin1(name)); }

    std::unique_ptr<camsim::test::CamsimProcess> cameras;
    // Each test gets its own temporary directory, removed when the fixture is destroyed.
    QTemporaryDir directory;
};

TEST_F(Snapshot, SavesNumberedPicturesOfABasicCameraFoundByItsMac) {
    // With --count 3, the output name gets a three-digit number before its extension for each
    // picture.
    const Finished run =
        runFinder({QStringLiteral("--snapshot"), kFrontDoor, QStringLiteral("--count"),
                   QStringLiteral("3"), QStringLiteral("--output"), file("door.jpg")},
                  password("2580"));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    for (const char* name : {"door-001.jpg", "door-002.jpg", "door-003.jpg"}) {
        EXPECT_TRUE(isJpegFile(file(name))) << name;
        EXPECT_TRUE(run.out.contains(file(name).toUtf8())) << run.out.toStdString();
    }
    // No fourth file shows that the count stops the stream after three pictures.
    EXPECT_FALSE(QFile::exists(file("door-004.jpg")));
    EXPECT_EQ(lastStreamRequest(*cameras, "authorization"), QStringLiteral("Basic"));
    EXPECT_EQ(lastStreamRequest(*cameras, "verdict"),
              QStringLiteral("answered: 200 picture stream"));
    // The password must not be echoed on standard output.
    EXPECT_FALSE(run.out.contains("2580"));
}

// Whoever may write the output's directory may have put a link at the name: the picture
// replaces the link, and the file it points at stays as it was.
TEST_F(Snapshot, ALinkAtTheOutputIsReplacedNotWrittenThrough) {
    QFile victim(file("victim.txt"));
    ASSERT_TRUE(victim.open(QIODevice::WriteOnly));
    victim.write("keep me\n");
    victim.close();
    ASSERT_TRUE(QFile::link(file("victim.txt"), file("door.jpg")));

    const Finished run = runFinder(
        {QStringLiteral("--snapshot"), kFrontDoor, QStringLiteral("--output"), file("door.jpg")},
        password("2580"));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    ASSERT_TRUE(victim.open(QIODevice::ReadOnly));
    EXPECT_EQ(victim.readAll(), QByteArray("keep me\n"));
    EXPECT_FALSE(QFileInfo(file("door.jpg")).isSymLink());
    EXPECT_TRUE(isJpegFile(file("door.jpg")));
    // Only victim.txt and door.jpg may remain. A leftover temporary file, hidden or not, would
    // make three entries.
    EXPECT_EQ(QDir(directory.path()).entryList(QDir::Files | QDir::Hidden).size(), 2)
        << "a temporary file was left behind";
}

TEST_F(Snapshot, SavesOnePictureOfADigestCameraGivenByItsAddress) {
    // With no --output, the picture is saved as snapshot.jpg in the directory passed as the third
    // argument, and standard output names it just as given.
    const Finished run = runFinder({QStringLiteral("--snapshot"), kLivingRoom},
                                   password("Lounge-7"), directory.path());
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(isJpegFile(file("snapshot.jpg")));
    EXPECT_EQ(run.out, "snapshot.jpg\n");
    EXPECT_EQ(lastStreamRequest(*cameras, "authorization"), QStringLiteral("Digest"));
    EXPECT_EQ(lastStreamRequest(*cameras, "verdict"),
              QStringLiteral("answered: 200 picture stream"));
}

TEST_F(Snapshot, FailuresHaveTheirExitStatus) {
    const struct {
        const char* name;
        QStringList arguments;
        const char* password; // nullptr: none in the environment, and no terminal to ask on
        int exitCode;
        const char* error;
    } cases[] = {
        {"a wrong password", {QStringLiteral("127.0.0.3")}, "2581", 4, "refused the password"},
        {"a wrong password, camera found by its MAC",
         {QStringLiteral("02:56:49:00:00:04")},
         "garage",
         4,
         "refused the password"},
        {"no camera with this MAC",
         {QStringLiteral("02:56:49:00:00:99"), QStringLiteral("--wait"), QStringLiteral("1.5")},
         "2580",
         3,
         "no camera with the MAC address 02:56:49:00:00:99"},
        {"nothing listens at the address",
         {QStringLiteral("127.0.0.99")},
         "2580",
         3,
         "cannot connect to 127.0.0.99:80"},
        {"no web server at the port",
         {QStringLiteral("127.0.0.2"), QStringLiteral("--port"), QStringLiteral("81")},
         "2580",
         3,
         "cannot connect to 127.0.0.2:81"},
        {"no password to be had", {QStringLiteral("127.0.0.2")}, nullptr, 64, "VISTREL_PASSWORD"},
        {"not an address", {QStringLiteral("127.0.0")}, "2580", 64, "is neither a MAC"},
        {"a count of none",
         {QStringLiteral("127.0.0.2"), QStringLiteral("--count"), QStringLiteral("0")},
         "2580",
         64,
         "--count takes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Finished run = runFinder(
            QStringList{QStringLiteral("--snapshot")} + c.arguments,
            c.password ? password(c.password) : std::map<QString, QString>{}, directory.path());
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(c.error)) << run.err.toStdString();
        // Every case shares one directory, so a file left by any failure would also fail the cases
        // after it.
        EXPECT_TRUE(QDir(directory.path()).isEmpty());
    }
}

TEST_F(Snapshot, ACameraThatSendsNoPictureInTimeIsSix) {
    // The server sends the stream header and then nothing, so no picture ever arrives.
    test::ScriptedHttpServer silent({test::answerAndWait(test::kStreamHeader)});
    ASSERT_TRUE(silent.listening());
    const auto start = std::chrono::steady_clock::now();
    const Finished run = runFinder({QStringLiteral("--snapshot"), QStringLiteral("127.0.0.1"),
                                    QStringLiteral("--port"), QString::number(silent.port()),
                                    QStringLiteral("--wait"), QStringLiteral("1")},
                                   password("2580"), directory.path());
    EXPECT_EQ(run.exitCode, 6) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("no picture arrived within 1 s")) << run.err.toStdString();
    // Finishing in under 3 s shows that the 1 s wait bounds the run, rather than the camera's
    // silence.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    EXPECT_TRUE(QDir(directory.path()).isEmpty());
}

} // namespace
} // namespace vistrel
