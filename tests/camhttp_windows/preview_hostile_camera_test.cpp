// The preview window over the real picture stream against hostile cameras from the scripted
// HTTP server: whatever a camera sends, the window keeps painting, pictures that come after
// the damage are shown, and Stop_View returns at once. Each camera runs until the window has
// come through what it sends. Runs inside the private network namespace of scripts/netns.

#include "camhttp/picture_stream.h"
#include "camhttp/windows/form_preview.h"
#include "support/jpeg_fixtures.h"
#include "support/private_network.h"
#include "support/scripted_camera.h"

#include <QElapsedTimer>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <atomic>

namespace vistrel {

namespace {

using test::kStreamHeader;
using test::ScriptedHttpServer;
using test::ScriptedPeer;
using test::streamPart;

// Stop_View must return within 100 ms; the bound leaves room for a loaded test machine.
constexpr qint64 kStopBoundMs = 500;
// How long the camera may take to do its damage and the window to come through it.
constexpr int kDamageMs = 10000;

std::string goodPicture() {
    static const auto jpeg =
        test::encodeJpeg(test::twoHalves(640, 480, {230, 20, 20}, {20, 20, 230}));
    return {jpeg.begin(), jpeg.end()};
}

std::string corruptPicture() {
    std::string bytes = goodPicture();
    for (std::size_t i = 2; i + 2 < bytes.size(); i += 7) {
        bytes[i] = static_cast<char>(bytes[i] ^ 0x5a);
    }
    return bytes;
}

// Sends the bytes once, then the good picture over and over until the client goes, counting
// the good pictures sent.
ScriptedHttpServer::Script thenGoodPictures(std::string bytes, std::atomic<int>& sent) {
    return [bytes, &sent](ScriptedPeer& peer) {
        if (peer.readRequest() && peer.send(bytes)) {
            while (peer.send(streamPart(goodPicture()))) {
                ++sent;
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        }
    };
}

// Sends `repeated` until the client goes, after the opening bytes.
ScriptedHttpServer::Script endlessly(std::string opening, std::string repeated) {
    return [opening, repeated](ScriptedPeer& peer) {
        if (peer.readRequest() && peer.send(opening)) {
            while (peer.send(repeated)) {
            }
        }
    };
}

ScriptedHttpServer::Script closeInTheMiddleOfAPicture() {
    return [](ScriptedPeer& peer) {
        if (peer.readRequest()) {
            const std::string part = streamPart(goodPicture());
            peer.send(kStreamHeader + part + part.substr(0, part.size() / 2));
        }
    };
}

// The camera of each row; only that one is built, as three of them carry megabytes.
ScriptedHttpServer::Script hostileCamera(int caseIndex, std::atomic<int>& goodPicturesSent) {
    const auto megabytes = [] { return std::string(8 * 1024 * 1024, 'x'); };
    const auto then = [&goodPicturesSent](std::string bytes) {
        return thenGoodPictures(std::move(bytes), goodPicturesSent);
    };
    switch (caseIndex) {
    case 0:
        return endlessly("HTTP/1.1 200 OK\r\n", "X-Filler: more\r\n");
    case 1:
        return endlessly("HTTP/1.1 200 OK\r\nX-Long: " + megabytes(), "x");
    case 2:
        return then(kStreamHeader + "--frame\r\nX-Long: " + megabytes() + "\r\n\r\n");
    case 3:
        return then(kStreamHeader + streamPart(goodPicture(), "-5"));
    case 4:
        return then(kStreamHeader + streamPart(goodPicture(), "999999999"));
    case 5:
        return then(kStreamHeader + streamPart(goodPicture(), "abc"));
    case 6:
        return closeInTheMiddleOfAPicture();
    case 7:
        return then(kStreamHeader + streamPart("no markers here") +
                    streamPart("\xff\xd8 still no picture"));
    case 8:
        return then(kStreamHeader + streamPart(corruptPicture()) +
                    streamPart("\xff\xd8\x01\x02\x03\xff\xd9"));
    default:
        return endlessly(kStreamHeader, streamPart(goodPicture()));
    }
}

// When the camera has done its damage and the window has come through it: the window gave
// the stream up and opened it anew twice, pictures after the damage were shown, or the camera
// sent pictures that the window read past unseen.
enum class Through { CameBackTwice, PicturesShown, PicturesReadPast };

} // namespace
} // namespace vistrel

Q_DECLARE_METATYPE(vistrel::Through)

namespace vistrel {

class PreviewHostileCameraTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { VISTREL_QSKIP_OUTSIDE_PRIVATE_NETWORK(); }

    void windowSurvivesTheCamera_data() {
        QTest::addColumn<int>("caseIndex");
        QTest::addColumn<bool>("picturesFollow");
        QTest::addColumn<Through>("through");
        QTest::addColumn<int>("pictures");
        const struct {
            const char* name;
            bool follow;
            Through through;
            int pictures;
        } rows[]{
            {"header that never ends", false, Through::CameBackTwice, 0},
            {"header line of many megabytes", false, Through::CameBackTwice, 0},
            {"part header line of many megabytes", false, Through::CameBackTwice, 0},
            {"Content-Length -5", true, Through::PicturesShown, 5},
            {"Content-Length 999999999", false, Through::PicturesReadPast, 10},
            {"Content-Length abc", true, Through::PicturesShown, 5},
            // One picture, then the connection closes in the middle of the next, each time.
            {"close in the middle of a picture", true, Through::PicturesShown, 3},
            {"pictures without JPEG markers", true, Through::PicturesShown, 5},
            {"corrupt JPEG data", true, Through::PicturesShown, 5},
            {"pictures as fast as the socket takes them", true, Through::PicturesShown, 30},
        };
        for (int i = 0; i < int(std::size(rows)); ++i) {
            QTest::newRow(rows[i].name)
                << i << rows[i].follow << rows[i].through << rows[i].pictures;
        }
    }

    void windowSurvivesTheCamera() {
        QFETCH(int, caseIndex);
        QFETCH(bool, picturesFollow);
        QFETCH(Through, through);
        QFETCH(int, pictures);
        std::atomic<int> goodPicturesSent{0};
        ScriptedHttpServer server({hostileCamera(caseIndex, goodPicturesSent)});
        QVERIFY(server.listening());

        TForm_Preview preview;
        preview.setPictureSourceFactory([] { return std::make_unique<PictureStream>(); });
        preview.setStreamTargetSource([&server] {
            return StreamTarget{"127.0.0.1", server.port(), "pw"};
        });
        preview.setReopenPause(std::chrono::milliseconds(100));
        QSignalSpy shown(&preview, &TForm_Preview::pictureShown);
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));

        // The GUI thread must answer its timer all along: no wait on the network blocks it.
        QElapsedTimer sinceTick;
        qint64 longestGap = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, this,
                [&] { longestGap = std::max(longestGap, sinceTick.restart()); });
        sinceTick.start();
        ticker.start(10);
        preview.Start_View();
        const bool cameThrough = QTest::qWaitFor(
            [&] {
                switch (through) {
                case Through::CameBackTwice:
                    return server.connections() >= 3;
                case Through::PicturesShown:
                    return shown.count() >= pictures;
                case Through::PicturesReadPast:
                    return goodPicturesSent >= pictures;
                }
                return false;
            },
            kDamageMs);
        ticker.stop();
        QVERIFY2(cameThrough, qPrintable(QStringLiteral("%1 connections, %2 pictures shown")
                                             .arg(server.connections())
                                             .arg(shown.count())));
        QVERIFY2(longestGap < 200, qPrintable(QStringLiteral("%1 ms").arg(longestGap)));
        if (picturesFollow) {
            QTRY_VERIFY(shown.count() > 0);
        }

        QElapsedTimer stop;
        stop.start();
        preview.Stop_View();
        QVERIFY2(stop.elapsed() < kStopBoundMs, qPrintable(QString::number(stop.elapsed())));
        // Still painting: a repaint of the box works and shows what it has.
        preview.paintBox()->repaint();
        const QImage box = preview.paintBox()->grab().toImage();
        QCOMPARE(box.size(), QSize(320, 240));
    }
};

} // namespace vistrel

QTEST_MAIN(vistrel::PreviewHostileCameraTest)
#include "preview_hostile_camera_test.moc"
