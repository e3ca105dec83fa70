// The preview window over scripted picture sources: the worker's start, stop and restart with
// a silent camera, pictures shown and repainted, bad pictures skipped, no busy loop over a
// failed stream, placement, the hand-over after the set-up, and pan/tilt clicks.

#include "camhttp/windows/form_preview.h"
#include "support/jpeg_fixtures.h"
#include "support/scripted_picture_source.h"

#include <QApplication>
#include <QColor>
#include <QElapsedTimer>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <mutex>

namespace vistrel {

namespace {

// Red and blue sit far apart on each channel, so near() can still tell them apart after JPEG
// compression has shifted them a little.
constexpr test::Rgb kRed{230, 20, 20};
constexpr test::Rgb kBlue{20, 20, 230};
// Stop_View must return within 100 ms; the bound leaves room for a loaded test machine.
constexpr qint64 kStopBoundMs = 500;

// The JPEG of a picture whose left half has one colour and right half the other; it is 640 × 480
// unless a size is given.
std::vector<std::uint8_t> picture(test::Rgb left, test::Rgb right, int width = 640,
                                  int height = 480) {
    return test::encodeJpeg(test::twoHalves(width, height, left, right));
}

// Each channel must lie within 15 of the wanted value, because JPEG loss moves colours slightly.
// For example, a shown (220, 28, 18) against kRed (230, 20, 20) differs by 10, 8 and 2, so it
// counts as red.
bool near(QColor shown, test::Rgb wanted) {
    return std::abs(shown.red() - wanted.r) < 16 && std::abs(shown.green() - wanted.g) < 16 &&
           std::abs(shown.blue() - wanted.b) < 16;
}

// The target that every test's stream target source returns; the tests compare what the picture
// source and the pan/tilt sender received against it.
const StreamTarget kTarget{"127.0.0.5", 8080, "garage42"};

// One recorded call to the pan/tilt sender: where it went and which direction it asked for.
struct PanTiltCall {
    StreamTarget target;
    std::string direction;
};

} // namespace

// Qt Test runs each private slot as a test, with init() before it and cleanup() after it, so each
// test gets a fresh window and script.
class PreviewWindowTest : public QObject {
    Q_OBJECT

private:
    // The one script that every source made by the factory reads, so it sees the opens and
    // pictures of all restarts within a test.
    std::shared_ptr<test::PictureSourceScript> script;
    std::unique_ptr<TForm_Preview> preview;
    // How many times the window asked the factory for a new picture source.
    int sourcesMade = 0;

    // Stops the worker and returns how long it took.
    qint64 timedStop() {
        // The time is taken on the GUI thread around the whole of Stop_View, so it includes any
        // wait for the worker.
        QElapsedTimer timer;
        timer.start();
        preview->Stop_View();
        return timer.elapsed();
    }

    // The box as the screen shows it.
    QImage shownBox() { return preview->paintBox()->grab().toImage(); }

private slots:
    // The 50 ms reopen pause keeps the reopen tests short, and it fixes how many reopens fit into
    // their waits.
    void init() {
        script = std::make_shared<test::PictureSourceScript>();
        sourcesMade = 0;
        preview = std::make_unique<TForm_Preview>();
        // Each call counts itself and hands out a new scripted source over the shared script.
        preview->setPictureSourceFactory([this] {
            ++sourcesMade;
            return std::make_unique<test::ScriptedPictureSource>(script);
        });
        preview->setStreamTargetSource([] { return kTarget; });
        preview->setReopenPause(std::chrono::milliseconds(50));
    }
    // Destroying the window here ends its worker before the next init replaces the script.
    void cleanup() { preview.reset(); }

    // The two rows make the camera fall silent at two different points of the stream's opening.
    void stopAndRestartWithASilentCamera_data() {
        QTest::addColumn<bool>("silentOpening");
        QTest::newRow("silent while opening") << true;
        QTest::newRow("silent after the header") << false;
    }

    // The test waits each round until the worker has opened the source, so each Stop_View has to
    // interrupt a worker that is blocked on a silent camera.
    void stopAndRestartWithASilentCamera() {
        QFETCH(bool, silentOpening);
        script->silentOpening = silentOpening;
        for (int round = 1; round <= 3; ++round) {
            preview->Start_View();
            QVERIFY(preview->viewing());
            QTRY_COMPARE(script->openCount(), round);
            const qint64 stopMs = timedStop();
            QVERIFY2(stopMs < kStopBoundMs, qPrintable(QStringLiteral("%1 ms").arg(stopMs)));
            QVERIFY(!preview->viewing());
        }
        QCOMPARE(sourcesMade, 3); // every start opens a new stream
        // The target from setStreamTargetSource reaches the source unchanged.
        QCOMPARE(script->lastTarget.host, kTarget.host);
        QCOMPARE(script->lastTarget.port, kTarget.port);
        QCOMPARE(script->lastTarget.password, kTarget.password);
    }

    // The worker stays blocked on the silent camera. Two Start_View calls with only one open and
    // one source show that the second call did nothing.
    void startWhileRunningDoesNothingAndOpenPreviewRestarts() {
        script->silentOpening = true;
        preview->Start_View();
        preview->Start_View();
        QTRY_COMPARE(script->openCount(), 1);
        QCOMPARE(sourcesMade, 1);

        QWidget mainWindow;
        mainWindow.setGeometry(100, 50, 524, 495);
        preview->Open_Preview(mainWindow);
        QVERIFY(preview->isVisible());
        // The window goes 10 pixels right of the main window and a quarter of its height down,
        // using integer division: x = 100 + 524 + 10 = 634 and y = 50 + 495 / 4 = 50 + 123 = 173.
        QCOMPARE(preview->pos(), QPoint(100 + 524 + 10, 50 + 495 / 4));
        // A second open and a second source show that Open_Preview restarts a worker that was
        // already running.
        QTRY_COMPARE(script->openCount(), 2);
        QCOMPARE(sourcesMade, 2);
        QVERIFY(timedStop() < kStopBoundMs);
    }

    void closingTheWindowStopsTheWorker() {
        preview->show();
        preview->Start_View();
        QTRY_COMPARE(script->openCount(), 1);
        QElapsedTimer timer;
        timer.start();
        // close() has to stop the worker itself, and within the same bound as Stop_View.
        preview->close();
        QVERIFY(timer.elapsed() < kStopBoundMs);
        QVERIFY(!preview->viewing());
    }

    // In one row the window outlives the held decode; in the other it is gone before the decode
    // ends.
    void closingReturnsAtOnceWhileAPictureDecodesAndTheWorkerEndsOnItsOwn_data() {
        QTest::addColumn<bool>("destroyBeforeTheDecodeEnds");
        QTest::newRow("window closed") << false;
        QTest::newRow("window destroyed") << true;
    }

    void closingReturnsAtOnceWhileAPictureDecodesAndTheWorkerEndsOnItsOwn() {
        // A hostile picture keeps the decoder busy for as long as it likes, and nothing
        // interrupts a decode: closing must not wait for it.
        QFETCH(bool, destroyBeforeTheDecodeEnds);
        script->pictures = {picture(kRed, kBlue)};
        script->busyUntilReleased = true;
        // The spy must stay at zero: the held picture is a valid one, yet it must not be shown
        // once the window has closed.
        QSignalSpy shown(preview.get(), &TForm_Preview::pictureShown);
        preview->show();
        preview->Start_View();
        // Wait until the decoder is actually held inside the picture, so that close() happens
        // during a decode.
        QTRY_VERIFY(script->isBusy());
        QElapsedTimer timer;
        timer.start();
        preview->close();
        const qint64 closeMs = timer.elapsed();
        QVERIFY2(closeMs < kStopBoundMs, qPrintable(QStringLiteral("%1 ms").arg(closeMs)));
        QVERIFY(!preview->viewing());
        if (destroyBeforeTheDecodeEnds) {
            preview.reset();
        }
        // Only now can the decode finish; the worker has to notice on its own that it was stopped.
        script->release();
        // The worker ends, shows nothing and is deleted with its stream.
        QTRY_COMPARE(script->destroyedCount(), 1);
        QCOMPARE(shown.count(), 0);
    }

    // Of the four pictures, the first and last decode and the middle two do not, so exactly two
    // are shown while all four are read.
    void picturesAreShownStretchedAndBadOnesSkipped() {
        QSignalSpy shown(preview.get(), &TForm_Preview::pictureShown);
        script->pictures = {picture(kRed, kBlue),
                            {0x00, 0x01, 0x02},                         // no markers
                            {0xFF, 0xD8, 0x12, 0x34, 0x56, 0xFF, 0xD9}, // does not decode
                            picture(kBlue, kRed, 1920, 1080)};
        preview->show();
        QVERIFY(QTest::qWaitForWindowExposed(preview.get()));
        preview->Start_View();
        // The count of 2 is the first red/blue picture and the 1920 × 1080 one; the two bad ones
        // raise no signal.
        QTRY_COMPARE(shown.count(), 2);
        QCOMPARE(script->picturesRead, 4);
        // The 1920 × 1080 picture fills the box: blue left, red right.
        const QImage box = shownBox();
        // The box stays 320 × 240 whatever the picture's size, so the 1920 × 1080 picture is
        // scaled to fit. The sample points lie near the four corners, and x = 150 and x = 170 sit
        // ten pixels on each side of the middle line at x = 160.
        QCOMPARE(box.size(), QSize(320, 240));
        QVERIFY(near(box.pixelColor(3, 3), kBlue));
        QVERIFY(near(box.pixelColor(150, 236), kBlue));
        QVERIFY(near(box.pixelColor(170, 3), kRed));
        QVERIFY(near(box.pixelColor(316, 236), kRed));
    }

    // After Stop_View, no new picture can arrive, so anything painted after the hide and show must
    // come from the picture the window kept.
    void lastPictureIsPaintedAgainWhenUncovered() {
        script->pictures = {picture(kRed, kRed)};
        preview->show();
        QVERIFY(QTest::qWaitForWindowExposed(preview.get()));
        QSignalSpy shown(preview.get(), &TForm_Preview::pictureShown);
        preview->Start_View();
        QTRY_COMPARE(shown.count(), 1);
        preview->Stop_View();

        preview->hide();
        preview->show();
        QVERIFY(QTest::qWaitForWindowExposed(preview.get()));
        // The black fill makes a box that painted nothing fail the red checks instead of passing
        // by chance.
        QImage exposed(preview->size(), QImage::Format_RGB32);
        exposed.fill(Qt::black);
        preview->render(&exposed); // what an expose paints: the box from what it keeps
        // Both points lie inside the 320 × 240 box size checked above; red at the far corner shows
        // the kept picture is still stretched over the whole box.
        QVERIFY(near(exposed.pixelColor(160, 120), kRed));
        QVERIFY(near(exposed.pixelColor(319, 239), kRed));
    }

    void picturesAsFastAsTheyComeStillStopAtOnce() {
        script->pictures = {picture(kRed, kBlue)};
        // SamePictureAgain feeds the same picture without end, so the worker never runs out of
        // pictures to show.
        script->then = test::PictureSourceScript::Then::SamePictureAgain;
        QSignalSpy shown(preview.get(), &TForm_Preview::pictureShown);
        preview->show();
        preview->Start_View();
        // Twenty or more shown pictures prove the stream is flowing fast before the stop.
        QTRY_VERIFY(shown.count() >= 20);
        // The worker waits in the hand-over while the GUI thread stops it.
        const qint64 stopMs = timedStop();
        QVERIFY2(stopMs < kStopBoundMs, qPrintable(QStringLiteral("%1 ms").arg(stopMs)));
        // No signal within 50 ms of Stop_View returning means nothing queued by the worker is
        // shown after the stop.
        const qsizetype afterStop = shown.count();
        QTest::qWait(50);
        QCOMPARE(shown.count(), afterStop);
    }

    // There are three ways a stream can fail: no connection, a time-out, and a stream that opens
    // and then closes.
    void failedStreamsAreReopenedAfterAPauseWithoutSpinning_data() {
        QTest::addColumn<int>("opening");
        QTest::addColumn<bool>("closesAfterOpening");
        QTest::newRow("no connection") << int(StreamOpening::ConnectFailed) << false;
        QTest::newRow("timed out") << int(StreamOpening::TimedOut) << false;
        QTest::newRow("closed after opening") << int(StreamOpening::Opened) << true;
    }

    void failedStreamsAreReopenedAfterAPauseWithoutSpinning() {
        // StreamOpening travels through the data column as an int and is cast back here.
        QFETCH(int, opening);
        QFETCH(bool, closesAfterOpening);
        script->opening = StreamOpening(opening);
        if (closesAfterOpening) {
            script->then = test::PictureSourceScript::Then::Close;
        }
        preview->Start_View();
        QTest::qWait(500);
        // The count is read before Stop_View, so the opens are counted over the 500 ms wait alone.
        const int opens = script->openCount();
        preview->Stop_View();
        // One open, then one every 50 ms: about ten, never thousands.
        QVERIFY2(opens >= 3 && opens <= 12, qPrintable(QString::number(opens)));
    }

    // With a 50 ms pause, 300 ms would allow about six reopens; a count of exactly 1 shows a
    // refused password stops the retries.
    void refusedPasswordIsNotTriedAgain() {
        script->opening = StreamOpening::Refused;
        preview->Start_View();
        QTest::qWait(300);
        QCOMPARE(script->openCount(), 1);
        QVERIFY(timedStop() < kStopBoundMs);
    }

    // The 300 ms hand-over pause must keep the event loop running. The 20 ms ticker should fire
    // about 15 times in that time, and the test asks for at least 5.
    void handOverAfterSetUpPausesWithoutFreezingThenStarts() {
        script->silentOpening = true;
        preview->setHandOverPause(std::chrono::milliseconds(300));
        QWidget mainWindow;
        mainWindow.setGeometry(20, 30, 524, 495);
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, this, [&] { ++ticks; });
        ticker.start(20);
        QElapsedTimer timer;
        timer.start();
        qint64 searchedAt = -1;
        bool visibleAtSearch = true;

        // The checks right after this call read what the callback recorded, so the callback has
        // run by the time the call returns: after the pause, and while the window is still hidden.
        preview->Open_PreviewAfterSetup(mainWindow, [&] {
            searchedAt = timer.elapsed();
            visibleAtSearch = preview->isVisible();
        });

        QVERIFY(searchedAt >= 300);
        QVERIFY(!visibleAtSearch);
        QVERIFY2(ticks >= 5, qPrintable(QString::number(ticks))); // timers went on meanwhile
        QVERIFY(preview->isVisible());
        // Placement follows the same rule as in Open_Preview: x = 20 + 524 + 10 = 554 and y = 30 +
        // 495 / 4 = 30 + 123 = 153.
        QCOMPARE(preview->pos(), QPoint(20 + 524 + 10, 30 + 495 / 4));
        QVERIFY(preview->viewing());
        QTRY_COMPARE(script->openCount(), 1);
    }

    void clicksPanAndTiltWithTheStreamsPasswordAtMostEvery600Ms() {
        // The sender records under a mutex, and the result is read under the same mutex after
        // waitForPanTilt.
        std::mutex mutex;
        std::vector<PanTiltCall> calls;
        preview->setPanTiltSender(
            [&](const StreamTarget& target, AuthScheme, std::string_view direction) {
                const std::lock_guard lock(mutex);
                calls.push_back({target, std::string(direction)});
                return PanTiltResult{PanTiltOutcome::Accepted, 200};
            });
        std::chrono::milliseconds now{50000};
        preview->setClock([&] { return now; });
        // A silent camera keeps the stream open without pictures, which gives the clicks a stream
        // target.
        script->silentOpening = true;
        preview->show();
        QVERIFY(QTest::qWaitForWindowExposed(preview.get()));
        preview->Start_View();

        struct Click {
            int atMs;
            QPoint position;
        };
        // Upper right; too soon; the middle counts as acted on; too soon after the middle;
        // lower left.
        const Click clicks[]{{50000, {300, 20}},
                             {50300, {300, 20}},
                             {51000, {160, 120}},
                             {51300, {10, 230}},
                             {51700, {10, 230}}};
        // Tracing the clicks: at 50000 upright is sent; 300 ms later a second click is too soon;
        // at 51000 the middle sends nothing but resets the 600 ms spacing; 51300 is only 300 ms
        // after the middle; 51700 is 700 ms after it, so downleft is sent. That makes two calls.
        for (const Click& click : clicks) {
            now = std::chrono::milliseconds(click.atMs);
            QTest::mouseClick(preview->paintBox(), Qt::LeftButton, {}, click.position);
        }
        // The sends may still be running; waiting here lets every call land in the vector before
        // it is read.
        preview->waitForPanTilt();
        const std::lock_guard lock(mutex);
        QCOMPARE(calls.size(), std::size_t{2});
        QCOMPARE(calls[0].direction, std::string("upright"));
        QCOMPARE(calls[1].direction, std::string("downleft"));
        QCOMPARE(calls[0].target.host, kTarget.host);
        QCOMPARE(calls[0].target.port, kTarget.port);
        QCOMPARE(calls[0].target.password, kTarget.password);
    }

    void panTiltAnswersNoWeakerThanTheStreamWasChallenged_data() {
        QTest::addColumn<int>("scheme");
        QTest::newRow("no challenge") << int(AuthScheme::None);
        QTest::newRow("Basic") << int(AuthScheme::Basic);
        QTest::newRow("Digest") << int(AuthScheme::Digest);
    }

    // The first click goes while the stream runs. The second goes after Stop_View and a second
    // later, past the 600 ms spacing, and must still carry the scheme the stream was challenged
    // with.
    void panTiltAnswersNoWeakerThanTheStreamWasChallenged() {
        QFETCH(int, scheme);
        std::mutex mutex;
        std::vector<AuthScheme> schemes;
        preview->setPanTiltSender([&](const StreamTarget&, AuthScheme sent, std::string_view) {
            const std::lock_guard lock(mutex);
            schemes.push_back(sent);
            return PanTiltResult{PanTiltOutcome::Accepted, 200};
        });
        std::chrono::milliseconds now{50000};
        preview->setClock([&] { return now; });
        // The scheme travels through the data column as an int and is cast back here.
        script->challengeScheme = AuthScheme(scheme);
        preview->Start_View();
        QTRY_COMPARE(script->openCount(), 1);
        preview->PaintBox_PreviewMouseDown({300, 20});
        preview->Stop_View(); // the scheme stays with the camera after the stream stops
        now += std::chrono::seconds(1);
        preview->PaintBox_PreviewMouseDown({300, 20});
        preview->waitForPanTilt();
        const std::lock_guard lock(mutex);
        QCOMPARE(schemes, std::vector<AuthScheme>(2, AuthScheme(scheme)));
    }

    void refusedPanTiltIsLoggedWithoutAWindow() {
        // Every pan/tilt send is answered as refused with status 401.
        preview->setPanTiltSender([](const StreamTarget&, AuthScheme, std::string_view) {
            return PanTiltResult{PanTiltOutcome::Refused, 401};
        });
        script->silentOpening = true;
        preview->Start_View();
        // Qt Test fails the test if this exact warning is not emitted, and keeps it out of the
        // output when it is.
        QTest::ignoreMessage(QtWarningMsg, "pan/tilt \"right\" to 127.0.0.5:8080: refused (401)");
        // A click at the right edge, halfway down, is the "right" direction named in the expected
        // warning.
        preview->PaintBox_PreviewMouseDown({310, 120});
        preview->waitForPanTilt();
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    // Without Start_View there is no stream and therefore no target, so the sender must never be
    // called.
    void clicksBeforeAnyStreamSendNothing() {
        int sent = 0;
        preview->setPanTiltSender([&](const StreamTarget&, AuthScheme, std::string_view) {
            ++sent;
            return PanTiltResult{PanTiltOutcome::Accepted, 200};
        });
        preview->PaintBox_PreviewMouseDown({300, 20});
        preview->waitForPanTilt();
        QCOMPARE(sent, 0);
    }
};

} // namespace vistrel

QTEST_MAIN(vistrel::PreviewWindowTest)
#include "preview_window_test.moc"
