// The window on a computer cabled to two LANs (scripts/lans): Back yard answers on LAN B with
// another network's address; "Move into this network…" logs in, fills the wizard with a free
// address of LAN B, and OK (after the real conflict check) moves the camera there, where its
// card shows without the mark. Run through scripts/lans; skipped elsewhere.

#include "net/address_use_check.h"
#include "probe/reachability_probe.h"
#include "support/camera_rows.h"
#include "support/lan_variables.h"
#include "support/main_window_fixture.h"
#include "support/modal_answers.h"

#include <QLineEdit>
#include <QRadioButton>

namespace vistrel {

namespace {

constexpr int kWaitMs = 15000;
const std::string kBackYard = "Back yard";

const CameraListRow* backYard(const CameraList& list) {
    const int row = test::rowOf(list, kBackYard);
    return row >= 0 ? &list.row(row) : nullptr;
}

} // namespace

class WindowMoveTest : public QObject, private test::MainWindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (test::environment("VISTREL_LANS").isEmpty()) {
            QSKIP("runs inside scripts/lans");
        }
        // The free address and the conflict check probe LAN B for real, but give up on a silent
        // address after shorter echo time-outs: the move is the test, not the probe's waiting.
        setProbeEchoTimeout(std::chrono::milliseconds(300));
    }
    void cleanup() { stop(); }

    void aCameraOutsideItsNetworkIsMovedIntoIt() {
        addressUse = [](const net::AddressConflictInputs& inputs) {
            return net::checkAddressUse(inputs, 80);
        };
        start({.network = true});
        QTRY_VERIFY_WITH_TIMEOUT(backYard(form->cameraList()) != nullptr, kWaitMs);
        QVERIFY(!backYard(form->cameraList())->inSubnet);
        QVERIFY(test::clickCameraCard(*form, kBackYard));
        // Its settings reply (the XML layout) carries its password.
        QTRY_VERIFY_WITH_TIMEOUT(
            !form->configuration().credentials.scrambledPasswordSourceMac.empty(), kWaitMs);

        QVERIFY(test::ModalAnswers()
                    .then(form->loginDialog(), logIn(QStringLiteral("hedgehog")))
                    .run([&] { form->moveIntoThisNetwork(); }));
        QTRY_VERIFY_WITH_TIMEOUT(wizard().isVisible(), kWaitMs);
        const NetworkPage& page = wizard().pages().network;
        QVERIFY(page.radios.staticIp->isChecked());
        // From the top of LAN B's /24; no route leads through LAN B, so the computer's address
        // there is the gateway and DNS server.
        const QString own = test::lanVariable('B', "ADDRESS");
        QCOMPARE(page.edits[0]->text(), QStringLiteral("10.77.0.254"));
        QCOMPARE(page.edits[1]->text(), QStringLiteral("255.255.255.0"));
        QCOMPARE(page.edits[2]->text(), own);
        QCOMPARE(page.edits[3]->text(), own);

        QVERIFY(test::ModalAnswers().run([&] {
            QTest::mouseClick(page.ok, Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(!wizard().addressCheckRunning(), kWaitMs);
        }));
        QVERIFY(!wizard().isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(backYard(form->cameraList()) != nullptr &&
                                     backYard(form->cameraList())->inSubnet,
                                 kWaitMs);
        QCOMPARE(QString::fromStdString(backYard(form->cameraList())->columns[kColumnIp])
                     .remove(QLatin1Char(' ')),
                 QStringLiteral("10.77.0.254"));
        QCOMPARE(QString::fromStdString(backYard(form->cameraList())->interfaceName),
                 test::lanVariable('B', "INTERFACE"));
    }
};

} // namespace vistrel

QTEST_MAIN(vistrel::WindowMoveTest)
#include "window_move_test.moc"
