// Why no camera answered, in the window: a search without a camera shows a line with a "Why?"
// link in the empty list, the link opens the diagnostics window with the report, and a camera
// ends the line. A card whose camera is outside its network carries the warning mark, and says
// why in its tooltip and to assistive tools.

#include "discovery/views/diagnosis_window.h"
#include "support/datagram_fixtures.h"
#include "support/main_window_fixture.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QSemaphore>
#include <QThread>
#include <QToolTip>
#include <atomic>
#include <memory>

using namespace vistrel;

namespace {

// A camera that answered on vst-lan-b with an address of another network.
CameraListRow cameraOutsideItsNetwork() {
    CameraListRow row;
    // The address is stored with padded octets; the warning expected below shows it as
    // 192.168.1.20.
    row.columns = {"02:56:49:00:00:09", "192.168.  1. 20", "Garage", "VC-210W", "3"};
    row.interfaceIndex = 4;
    row.interfaceName = "vst-lan-b";
    row.interfaceNetworks = "10.77.0.0/24";
    // inSubnet false is what gives this card the warning text and mark.
    row.inSubnet = false;
    return row;
}

} // namespace

// The fixture is a member here, so every window access goes through finder.
class MainWindowDiagnosisTest : public QObject {
    Q_OBJECT

private slots:
    void init() { finder.start({.timersByTest = true}); }
    void cleanup() { finder.stop(); }

    void searchWithoutAnswerShowsTheLineAndItsLinkOpensTheReport();
    void systemIsReadOffTheGuiThread();
    void windowClosedWhileReadingStaysClosed();
    void cameraOrNewSearchEndsTheLine();
    void cardOutsideItsNetworkSaysWhy();
    void warningMarkIsDrawnOnlyOnACardOutsideItsNetwork();

private:
    test::MainWindowFixture finder;
};

void MainWindowDiagnosisTest::searchWithoutAnswerShowsTheLineAndItsLinkOpensTheReport() {
    // Right after start the no-answer timer must already be running with its declared interval.
    QVERIFY(finder.form->noAnswerTimer().isActive());
    QCOMPARE(finder.form->noAnswerTimer().interval(), TMainForm::kNoAnswerMilliseconds);
    QLabel& note = finder.form->ListBox_IPCAM().emptyListNote();
    QVERIFY(!note.isVisible());

    // Called directly, so the test does not wait for the timer.
    finder.form->showNoCameraAnswered();
    QVERIFY(note.isVisible());
    // Where the search went depends on this machine's default route.
    const QString noCamera = finder.text("Diagnose_No_Camera");
    // section() keeps the text before "%1", so a note naming the searched interface is accepted by
    // its fixed prefix.
    const QString noCameraOn =
        finder.text("Diagnose_No_Camera_On").section(QStringLiteral("%1"), 0, 0);
    QVERIFY2(note.text() == noCamera || note.text().startsWith(noCameraOn),
             qPrintable(note.text()));
    QCOMPARE(note.textFormat(), Qt::PlainText);
    // Light letters on the list's dark grey, as the cards' own text.
    const QImage drawn = note.grab().toImage();
    // The lightest grey over all pixels; above 180 of 255 means at least some of the text is drawn
    // light.
    int lightest = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            lightest = std::max(lightest, qGray(drawn.pixel(x, y)));
        }
    }
    QVERIFY2(lightest > 180, qPrintable(QString::number(lightest)));
    QPushButton& why = finder.form->ListBox_IPCAM().emptyListLink();
    QVERIFY(why.isVisible());
    QCOMPARE(why.text(), finder.text("Diagnose_Why"));

    QTest::mouseClick(&why, Qt::LeftButton);
    DiagnosisWindow* window = finder.form->diagnosisWindow();
    QVERIFY(window != nullptr);
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), finder.text("Diagnose_Title"));
    QCOMPARE(window->closeButton().text(), finder.text("Main_TntPopupMenu_MenuItem0"));
    // The real system is read here, so up to 15 s is allowed for the reading to end.
    QTRY_VERIFY_WITH_TIMEOUT(!finder.form->readingDiagnosis(), 15000);
    const QString report = window->reportView().toPlainText();
    // The report starts with the note's own line followed by a blank line.
    QVERIFY2(report.startsWith(note.text() + QStringLiteral("\n\n")), qPrintable(report));
    for (const char* key : {"Diagnose_Interfaces", "Diagnose_Hints"}) {
        QVERIFY2(report.contains(finder.text(key)), key);
    }
    QVERIFY(report.contains(finder.text("Diagnose_Cameras").arg(0)));
    QTest::mouseClick(&window->closeButton(), Qt::LeftButton);
    QVERIFY(!window->isVisible());
}

namespace {

// A reader that takes as long as its test wants: it waits until released (at most 10 s, so
// that a reader on the GUI thread fails the test instead of hanging it).
struct SlowReader {
    // The state sits behind shared pointers so that the reader's copies and the test see the same
    // values, even after the test object is gone.
    std::shared_ptr<QSemaphore> release = std::make_shared<QSemaphore>();
    std::shared_ptr<std::atomic<Qt::HANDLE>> readOn = std::make_shared<std::atomic<Qt::HANDLE>>();
    std::shared_ptr<std::atomic<int>> finished = std::make_shared<std::atomic<int>>(0);

    TMainForm::DiagnosisReader reader() const {
        return [release = release, readOn = readOn, finished = finished] {
            *readOn = QThread::currentThreadId();
            // Waits for release, at most 10 s, so a reading that blocks the GUI thread fails the
            // test instead of hanging it.
            release->tryAcquire(1, 10000);
            net::DiagnosisInputs inputs;
            inputs.container = "slow-reader";
            // Counts finished readings, so the test can show that two opens shared one reading.
            ++*finished;
            return inputs;
        };
    }
};

} // namespace

void MainWindowDiagnosisTest::systemIsReadOffTheGuiThread() {
    const SlowReader slow;
    finder.form->setDiagnosisReader(slow.reader());
    QElapsedTimer clock;
    clock.start();
    finder.form->openDiagnosis();
    // openDiagnosis must return in under a second although the reader is still blocked.
    QVERIFY2(clock.elapsed() < 1000, "the GUI thread waited for the reading");

    DiagnosisWindow* window = finder.form->diagnosisWindow();
    QVERIFY(window->isVisible());
    QCOMPARE(window->reportView().toPlainText(), finder.text("Wait"));
    QVERIFY(finder.form->readingDiagnosis());
    // Waits until the reader has actually started before comparing threads.
    QTRY_VERIFY(*slow.readOn != nullptr);
    QVERIFY(*slow.readOn != QThread::currentThreadId());
    // The second open must not start a second reading; the count of 1 below confirms it.
    finder.form->openDiagnosis(); // a second click waits for the same reading
    QCOMPARE(window->reportView().toPlainText(), finder.text("Wait"));

    slow.release->release();
    QTRY_VERIFY(!finder.form->readingDiagnosis());
    QVERIFY(window->isVisible());
    const QString report = window->reportView().toPlainText();
    QVERIFY2(report.contains(QStringLiteral("slow-reader")), qPrintable(report));
    QCOMPARE(*slow.finished, 1); // one reading for both clicks
}

void MainWindowDiagnosisTest::windowClosedWhileReadingStaysClosed() {
    const SlowReader slow;
    finder.form->setDiagnosisReader(slow.reader());
    finder.form->openDiagnosis();
    DiagnosisWindow* window = finder.form->diagnosisWindow();
    QTest::mouseClick(&window->closeButton(), Qt::LeftButton);
    QVERIFY(!window->isVisible());

    slow.release->release();
    QTRY_VERIFY(!finder.form->readingDiagnosis());
    QVERIFY(!window->isVisible());
    // The report is replaced even though the window stays closed.
    QVERIFY(window->reportView().toPlainText() != finder.text("Wait"));

    // A main window that goes while the reading runs only loses the report.
    finder.form->openDiagnosis();
    // Stopping the fixture while the reading is blocked leaves the reader to finish with no
    // window.
    finder.stop();
    slow.release->release();
    QTRY_COMPARE(*slow.finished, 2);
    // Restarted so that cleanup has a running window to stop.
    finder.start({.timersByTest = true});
}

void MainWindowDiagnosisTest::cameraOrNewSearchEndsTheLine() {
    QLabel& note = finder.form->ListBox_IPCAM().emptyListNote();
    finder.form->showNoCameraAnswered();
    QVERIFY(note.isVisible());
    finder.form->decodeDatagram(test::discoveryReply());
    QCOMPARE(finder.form->cameraList().rowCount(), 1);
    QVERIFY(!note.isVisible());
    QVERIFY(!finder.form->ListBox_IPCAM().emptyListLink().isVisible());

    // A new search hides the line again and restarts the wait.
    finder.form->Image_Search_CameraClick();
    QVERIFY(!note.isVisible());
    QVERIFY(finder.form->noAnswerTimer().isActive());
    finder.form->decodeDatagram(test::discoveryReply());
    // The wait ends with a camera listed, so the line must stay hidden.
    finder.form->showNoCameraAnswered(); // the wait ends with a camera listed
    QVERIFY(!note.isVisible());
}

void MainWindowDiagnosisTest::cardOutsideItsNetworkSaysWhy() {
    CameraList& list = finder.form->cameraList();
    list.addAndOrder(cameraOutsideItsNetwork());
    CameraListRow inside = cameraOutsideItsNetwork();
    // A different MAC keeps the second row as its own camera.
    inside.columns[kColumnMac] = "02:56:49:00:00:0a";
    inside.inSubnet = true;
    list.addAndOrder(inside);
    CameraCardList& cards = finder.form->ListBox_IPCAM();
    cards.setCount(list.rowCount());
    // addAndOrder may reorder the rows, so the outside card is found from row 0's inSubnet.
    const int outside = list.row(0).inSubnet ? 1 : 0;

    const QString expected = finder.text("Camera_Outside_Network")
                                 .arg(QStringLiteral("192.168.1.20"), QStringLiteral("vst-lan-b"),
                                      QStringLiteral("10.77.0.0/24"));
    QCOMPARE(cards.warningText(outside), expected);
    QVERIFY(cards.warningText(1 - outside).isEmpty());

    // A tooltip event at the centre of the outside card, in viewport and global coordinates.
    QHelpEvent help(QEvent::ToolTip, cards.itemRect(outside).center(),
                    cards.viewport()->mapToGlobal(cards.itemRect(outside).center()));
    QApplication::sendEvent(cards.viewport(), &help);
    // The tooltip is the warning wrapped in a paragraph and escaped as HTML.
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("<p>%1</p>").arg(expected.toHtmlEscaped()));

    QAccessibleInterface* listInterface = QAccessible::queryAccessibleInterface(&cards);
    QVERIFY(listInterface != nullptr);
    // Assistive tools get the warning at the end of the card's description; the inside card's
    // description must not contain it.
    QVERIFY(listInterface->child(outside)->text(QAccessible::Description).endsWith(expected));
    QVERIFY(!listInterface->child(1 - outside)->text(QAccessible::Description).contains(expected));
}

void MainWindowDiagnosisTest::warningMarkIsDrawnOnlyOnACardOutsideItsNetwork() {
    const CardPictures pictures = CardPictures::fromSkin();
    QVERIFY(!pictures.networkWarning.isNull());
    const _camdev entry = entryFromRow(cameraOutsideItsNetwork());
    const QFont font = finder.form->ListBox_IPCAM().font();
    // The same card composed twice, differing only in the last flag, which asks for the warning
    // mark.
    const QImage plain = composeCard(entry, pictures, {}, font, {500, 100}, {true, false});
    const QImage marked = composeCard(entry, pictures, {}, font, {500, 100}, {true, true});
    const QRect mark(kNetworkWarningAt, pictures.networkWarning.deviceIndependentSize().toSize());
    int changedInMark = 0;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            const bool changed = plain.pixel(x, y) != marked.pixel(x, y);
            // Every changed pixel must lie inside the mark's rectangle at kNetworkWarningAt.
            QVERIFY2(!changed || mark.contains(x, y), "the mark spills outside its place");
            changedInMark += changed ? 1 : 0;
        }
    }
    // More than a quarter of the rectangle must change: for a 16 by 16 mark, more than 64 pixels.
    QVERIFY2(changedInMark > mark.width() * mark.height() / 4, "no mark is drawn");
}

QTEST_MAIN(MainWindowDiagnosisTest)
#include "main_window_diagnosis_test.moc"
