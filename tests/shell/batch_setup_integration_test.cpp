// The set-up of several cameras from the main window against vistrel-camsim on a shop's LAN
// (tests/shell/data/batch_lan.json as LAN A of scripts/lans, whose printer uses 192.168.50.30):
// the cameras selected with Ctrl+click, the window opened from the cards' menu, fixed addresses
// counted up from 192.168.50.29 past the printer's, a camera with another password reported and
// left alone, and a Cancel that lets the camera being worked on finish. The window is driven
// with real clicks and keys while the batch runs on its own thread. Run through scripts/lans;
// skipped elsewhere.

#include "probe/reachability_probe.h"
#include "protocol/address_text.h"
#include "shell/batch_setup_window.h"
#include "support/lan_variables.h"
#include "support/main_window_fixture.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <map>

namespace vistrel {

namespace {

constexpr int kCameras = 4;
constexpr int kListedMs = 15000;
constexpr int kBatchMs = 180000; // four cameras, each read, probed, written and followed
// The conflict check probes each address for real, but waits for a silent one no longer than
// the answers of the LAN's printer and cameras need: what counts here is which addresses the
// cameras get, not the probe's one-second time-outs (tests/probe has those).
constexpr std::chrono::milliseconds kEchoTimeoutHere{300};
const std::string kOffice = "02:56:49:00:10:04"; // the camera with a password of its own

} // namespace

class BatchSetupIntegrationTest : public QObject, private test::MainWindowFixture {
    Q_OBJECT

private:
    BatchSetupWindow& window() { return form->batchSetupWindow(); }

    // Serves events until the condition holds or the time has passed by the clock.
    static bool waitUntil(const std::function<bool()>& condition, int milliseconds) {
        QElapsedTimer clock;
        clock.start();
        while (!condition()) {
            if (clock.elapsed() > milliseconds) {
                return false;
            }
            QTest::qWait(20);
        }
        return true;
    }

    // The finder with every camera listed and all of them selected with Ctrl+click, the
    // window opened from the cards' menu.
    void openWindowForEveryCamera() {
        start({.network = true});
        QVERIFY(waitUntil([&] { return form->ListBox_IPCAM().count() == kCameras; }, kListedMs));
        QVERIFY(waitUntil([&] { return !form->searchCycle().busy(); }, kListedMs));
        CameraCardList& list = form->ListBox_IPCAM();
        for (int index = 0; index < kCameras; ++index) {
            QTest::mouseClick(list.viewport(), Qt::LeftButton,
                              index == 0 ? Qt::NoModifier : Qt::ControlModifier, cardBody(index));
        }
        QCOMPARE(static_cast<int>(list.selectedIndices().size()), kCameras);
        QTest::keyClick(&list, Qt::Key_Menu);
        QVERIFY(waitUntil([&] { return form->cardMenu().isVisible(); }, 5000));
        form->cardMenu().actions().front()->trigger();
        form->cardMenu().close();
        QVERIFY(window().isVisible());
    }

    void type(const char* edit, const QString& text) {
        auto* field = control<QLineEdit>(window(), edit);
        field->clear();
        QTest::keyClicks(field, text);
    }

    // Fixed addresses from `first` in LAN A, its router as gateway and DNS, one password.
    void startCounting(const QString& first) {
        auto* fixed = control<QRadioButton>(window(), "Batch_Setup_Fixed");
        QTest::mouseClick(fixed, Qt::LeftButton, {}, QPoint(6, fixed->height() / 2)); // its circle
        QVERIFY(fixed->isChecked());
        type("Edit_Batch_First_Address", first);
        type("Edit_Batch_Netmask", QStringLiteral("255.255.255.0"));
        type("Edit_Batch_Gateway", QStringLiteral("192.168.50.1"));
        type("Edit_Batch_Dns", QStringLiteral("192.168.50.1"));
        type("Edit_Batch_Password", QStringLiteral("shop-2026"));
        auto* start = control<QPushButton>(window(), "Batch_Setup_Start");
        QVERIFY(start->isEnabled());
        QTest::mouseClick(start, Qt::LeftButton);
        QVERIFY(window().running());
    }

    QString cell(int row, int column) {
        return window().rowsView().topLevelItem(row)->text(column);
    }
    std::string macAt(int row) { return cell(row, BatchSetupWindow::kMacColumn).toStdString(); }

    // The address the camera's card shows.
    QString listedAddress(const std::string& mac) {
        const CameraList& list = form->cameraList();
        for (int index = 0; index < list.rowCount(); ++index) {
            if (list.row(index).caption() == mac) {
                return QString::fromStdString(removeBlanks(list.row(index).columns[kColumnIp]));
            }
        }
        return {};
    }

private slots:
    void initTestCase() {
        if (test::environment("VISTREL_LANS").isEmpty()) {
            QSKIP("runs inside scripts/lans");
        }
        setProbeEchoTimeout(kEchoTimeoutHere);
    }
    void cleanup() { stop(); }

    // The cameras take 192.168.50.29, 31 and 32 in the table's order: 30 is the printer's.
    void camerasGetAddressesCountedUpPastOnesInUse() {
        openWindowForEveryCamera();
        QVERIFY(!QTest::currentTestFailed());
        std::map<std::string, QString> before;
        for (int row = 0; row < kCameras; ++row) {
            before[macAt(row)] = cell(row, BatchSetupWindow::kAddressColumn);
        }
        startCounting(QStringLiteral("192.168.50.29"));
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(waitUntil([&] { return !window().running(); }, kBatchMs));

        const QString applied = text("Batch_Result_Applied");
        QStringList given{QStringLiteral("192.168.50.29"), QStringLiteral("192.168.50.31"),
                          QStringLiteral("192.168.50.32")};
        for (int row = 0; row < kCameras; ++row) {
            const std::string mac = macAt(row);
            const QString result = cell(row, BatchSetupWindow::kResultColumn);
            const QString address = cell(row, BatchSetupWindow::kAddressColumn);
            if (mac == kOffice) {
                QCOMPARE(result, text("Batch_Result_Wrong_Password"));
                QCOMPARE(address, before[mac]);
                continue;
            }
            const QString expected = given.takeFirst();
            QCOMPARE(result, applied);
            QCOMPARE(address, before[mac] + QStringLiteral(" \u2192 ") + expected);
            // The main window searched again when the batch ended.
            QVERIFY2(waitUntil([&] { return listedAddress(mac) == expected; }, kListedMs),
                     mac.c_str());
        }
        QVERIFY(control<QPushButton>(window(), "Batch_Setup_Close")->isEnabled());
        // The form can be mended and started again.
        QVERIFY(control<QPushButton>(window(), "Batch_Setup_Start")->isEnabled());
    }

    // Cancel while the first camera is worked on: it is finished, the others are skipped.
    void cancelStopsAfterTheCameraBeingWorkedOn() {
        openWindowForEveryCamera();
        QVERIFY(!QTest::currentTestFailed());
        startCounting(QStringLiteral("192.168.50.60"));
        QVERIFY(!QTest::currentTestFailed());
        const QString working = text("Batch_Result_Working");
        QVERIFY(waitUntil([&] { return cell(0, BatchSetupWindow::kResultColumn) == working; },
                          kListedMs));
        auto* cancel = control<QPushButton>(window(), "Batch_Setup_Cancel");
        QTest::mouseClick(cancel, Qt::LeftButton);
        QVERIFY(!cancel->isEnabled());
        QVERIFY(waitUntil([&] { return !window().running(); }, kBatchMs));

        const bool firstRefused = macAt(0) == kOffice;
        QCOMPARE(cell(0, BatchSetupWindow::kResultColumn),
                 text(firstRefused ? "Batch_Result_Wrong_Password" : "Batch_Result_Applied"));
        for (int row = 1; row < kCameras; ++row) {
            QCOMPARE(cell(row, BatchSetupWindow::kResultColumn), text("Batch_Result_Skipped"));
        }
    }
};

} // namespace vistrel

QTEST_MAIN(vistrel::BatchSetupIntegrationTest)
#include "batch_setup_integration_test.moc"
