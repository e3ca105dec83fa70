// The check before the wizard sends a fixed address: an address another camera or a device
// uses asks first, No sends nothing and selects the address, Yes sends; an unchanged address
// is not checked; Cancel, or a click on another card, while the check runs sends nothing. And
// "Move into this network…" of a camera outside its network: the login, then the wizard with a
// free address filled in.
// Requests are recorded; the address check and the free address are the test's.

#include "config/panel_opening.h"
#include "shell/message_windows/message_dialog_wchar.h"
#include "support/datagram_fixtures.h"
#include "support/main_window_fixture.h"
#include "support/modal_answers.h"
#include "support/settings_reply_fixtures.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <atomic>
#include <future>

namespace vistrel {

namespace {

using test::commandOf;

// Tests the address check that the wizard runs before it sends a fixed-settings write, and the
// "move into this network" path of a camera outside its network. The fixture's addressUse hook is
// replaced by useAs, or by lambdas that block on a promise, and each call is counted in checks.
// openWizard and selectCameraOutsideItsNetwork set up a discovered camera and its settings reply,
// and log in through ModalAnswers. QuestionAnswer answers the Yes/No box while the check ends, and
// writes() counts the 0x0003 requests sent. Each test sets the hook, opens the wizard, types an
// address, clicks OK or Next, then calls finishAddressCheck before it checks what was sent.
constexpr MacAddress kCameraMac{0x00, 0x1a, 0x2b, 0x3c, 0x4d, 0x5e};
constexpr MacAddress kOtherMac{0x00, 0x1a, 0x2b, 0x3c, 0x4d, 0x77};
// The command number of the fixed-settings write; writes() counts sent requests of this command.
constexpr int kFixedSettingsWrite = 0x0003;

// Picks what the replaced address-check hook reports for any address it is asked about.
enum class Use { Free, Camera, Device };

// Answers the question about an address in use with Yes or No, keeping its text.
class QuestionAnswer {
public:
    // The question box is modal, so a click issued directly would come before its exec. Instead,
    // the timer looks at the active modal widget every 5 ms while this object lives, so tests keep
    // it in a block. The click is queued with the box as context: it is dropped if the box is gone
    // first, and it may be queued more than once while the box stays open. `shown` is held by
    // reference and must outlive this object.
    QuestionAnswer(bool yes, QString& shown) {
        poll_.setInterval(5);
        QObject::connect(&poll_, &QTimer::timeout, &poll_, [yes, &shown] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box && box->objectName() == QStringLiteral("Address_Use_Question")) {
                shown = box->text();
                QTimer::singleShot(0, box, [box, yes] {
                    QTest::mouseClick(box->button(yes ? QMessageBox::Yes : QMessageBox::No),
                                      Qt::LeftButton);
                });
            }
        });
        poll_.start();
    }

private:
    // The timer is a member, so polling stops when the QuestionAnswer is destroyed.
    QTimer poll_;
};

} // namespace

class MainWindowAddressCheckTest : public QObject, private test::MainWindowFixture {
    Q_OBJECT

private:
    // The blocking hooks below keep running while the test's thread goes on clicking, so the count
    // is atomic.
    std::atomic<int> checks{0};

    // The wizard on page 2 (or 12 for a camera in state 5) of a camera at 192.168.2.3 whose
    // password is "secret".
    void openWizard(bool stateFive = false) {
        test::DiscoveryReplyFields fields;
        fields.mac = kCameraMac;
        fields.name = "Porch";
        fields.setupFlagA = 1;
        fields.setupFlagB = stateFive ? 0 : 2;
        form->decodeDatagram(test::discoveryReply(fields));
        clickCard();
        test::FixedReplyFields settings;
        // The settings reply uses the layout that the camera's model code expects, or the
        // configuration would not take it in.
        settings.longForm = !usesShortSettingsLayout(form->configuration().camera.modelCode);
        form->decodeDatagram(test::fixedSettingsReply(kCameraMac, settings));
        // The login dialog is answered with the password while the double-click opens it; the run
        // reports whether that answer happened.
        QVERIFY(test::ModalAnswers()
                    .then(form->loginDialog(), logIn(QStringLiteral("secret")))
                    .run([&] { doubleClickCard(); }));
        QVERIFY(wizard().isVisible());
    }

    void typeAddress(const AddressEdits& edits, const QRadioButton* staticIp,
                     const QString& address) {
        QTest::mouseClick(const_cast<QRadioButton*>(staticIp), Qt::LeftButton);
        const QStringList typed{address, QStringLiteral("255.255.255.0"),
                                QStringLiteral("192.168.2.1"), QStringLiteral("192.168.2.1")};
        for (std::size_t i = 0; i < edits.size(); ++i) {
            edits[i]->setText(typed[static_cast<qsizetype>(i)]);
        }
    }

    void useAs(Use use) {
        // Every call counts. The camera case names "Garden" at kOtherMac, which is what the data
        // rows expect in the question's first paragraph.
        addressUse = [this, use](const net::AddressConflictInputs&) {
            ++checks;
            switch (use) {
            case Use::Camera:
                return net::AddressConflict(net::AddressUse::UsedByCamera, "Garden", kOtherMac);
            case Use::Device:
                return net::AddressConflict(net::AddressUse::UsedByDevice);
            case Use::Free:
                break;
            }
            return net::AddressConflict(net::AddressUse::Free);
        };
    }

    int writes() const { return sentCount(kFixedSettingsWrite); }

    // A camera that answered on vst-lan-b with an address of another network, selected, its
    // settings in (password "secret").
    void selectCameraOutsideItsNetwork(bool stateFive = false) {
        CameraListRow row;
        row.columns = {"00:1a:2b:3c:4d:5e", "192.168.  1. 20", "Garage", "VC-210W",
                       stateFive ? "5" : "3"};
        row.interfaceIndex = 4;
        row.interfaceName = "vst-lan-b";
        row.interfaceNetworks = "10.77.0.0/24";
        row.inSubnet = false;
        form->cameraList().addAndOrder(row);
        // The row is added to the list directly, so the list box's count is set to match it before
        // the card is clicked.
        form->ListBox_IPCAM().setCount(form->cameraList().rowCount());
        clickCard();
        test::FixedReplyFields settings;
        settings.longForm = !usesShortSettingsLayout(form->configuration().camera.modelCode);
        form->decodeDatagram(test::fixedSettingsReply(kCameraMac, settings));
    }

    static QStringList textsOf(const AddressEdits& edits) {
        QStringList texts;
        for (const QLineEdit* edit : edits) {
            texts << edit->text();
        }
        return texts;
    }

private slots:
    void init() {
        // The fixture object is reused across tests and data rows, so the count starts again from
        // zero.
        checks = 0;
        start();
    }
    void cleanup() { stop(); }

    void anAddressInUseAsksFirst_data() {
        QTest::addColumn<int>("use");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("statement");
        QTest::newRow("a camera's, No")
            << int(Use::Camera) << false
            << QStringLiteral("The address 192.168.2.20 is already used by Garden "
                              "(00:1a:2b:3c:4d:77).");
        QTest::newRow("a device's, Yes")
            << int(Use::Device) << true
            << QStringLiteral("The address 192.168.2.20 is already used by another device on "
                              "this network.");
        // A free address raises no question, so the statement stays empty and "yes" goes unused.
        QTest::newRow("free") << int(Use::Free) << false << QString();
    }

    void anAddressInUseAsksFirst() {
        QFETCH(int, use);
        QFETCH(bool, yes);
        QFETCH(QString, statement);
        useAs(static_cast<Use>(use));
        openWizard();
        const NetworkPage& page = wizard().pages().network;
        typeAddress(page.edits, page.radios.staticIp, QStringLiteral("192.168.2.20"));
        QString shown;
        {
            // The answerer lives only in this block, and finishAddressCheck runs inside it, so the
            // question is answered while the check ends and polling stops before the results are
            // read.
            const QuestionAnswer answer(yes, shown);
            QTest::mouseClick(page.ok, Qt::LeftButton);
            finishAddressCheck();
        }
        QCOMPARE(checks.load(), 1);
        // Only the text before the first blank line is compared. In the free case, shown stays
        // empty and so does its first section.
        QCOMPARE(shown.section(QStringLiteral("\n\n"), 0, 0), statement);
        // Something is sent when the address is free or the answer is Yes: then exactly one write
        // goes out and the wizard closes. Otherwise the wizard stays on the network page, with the
        // first edit focused and its whole text selected.
        const bool sent = statement.isEmpty() || yes;
        QCOMPARE(writes(), sent ? 1 : 0);
        QCOMPARE(wizard().isVisible(), !sent);
        if (!sent) {
            QCOMPARE(wizard().shownPage(), WizardPage::Network);
            QCOMPARE(wizard().focusWidget(), page.edits[0]);
            QCOMPARE(page.edits[0]->selectedText(), page.edits[0]->text());
        }
    }

    // Pages 12 and 9 ask the same before they send.
    void pagesTwelveAndNineAskToo() {
        useAs(Use::Device);
        openWizard(/*stateFive=*/true);
        OldNetworkPage& oldNetwork = wizard().pages().oldNetwork;
        // The LAN tab is made current so that page 12's address edits are the ones used.
        oldNetwork.tabs->setCurrentWidget(oldNetwork.lanTab);
        typeAddress(oldNetwork.edits, oldNetwork.radios.staticIp, QStringLiteral("192.168.2.21"));
        QString shown;
        {
            const QuestionAnswer answer(false, shown);
            QTest::mouseClick(oldNetwork.ok, Qt::LeftButton);
            finishAddressCheck();
        }
        QVERIFY(!shown.isEmpty());
        QCOMPARE(writes(), 0);
        QCOMPARE(wizard().shownPage(), WizardPage::OldNetwork);

        shown.clear();
        // Page 9 is prepared with its Next button's text from wizardText before it is shown.
        wizard().prepareManualConfigPage({}, wizardText("TntButton_T3_Next"));
        wizard().ShowPage(WizardPage::ManualConfig);
        ManualConfigPage& manual = wizard().pages().manualConfig;
        typeAddress(manual.edits, manual.radios.staticIp, QStringLiteral("192.168.2.22"));
        {
            const QuestionAnswer answer(false, shown);
            QTest::mouseClick(manual.next, Qt::LeftButton);
            finishAddressCheck();
        }
        QVERIFY(!shown.isEmpty());
        QCOMPARE(writes(), 0);
        QVERIFY(manual.next->isEnabled()); // the test did not start
    }

    void theAddressTheCameraHasIsNotChecked() {
        useAs(Use::Camera);
        openWizard();
        const NetworkPage& page = wizard().pages().network;
        typeAddress(page.edits, page.radios.staticIp, QStringLiteral("192.168.2.3"));
        QTest::mouseClick(page.ok, Qt::LeftButton);
        QCOMPARE(checks.load(), 0);
        QCOMPARE(writes(), 1);
    }

    void cancelWhileTheCheckRunsSendsNothing() {
        // The hook blocks until release is set, so the check is still running when Cancel is
        // clicked; `ended` records that the hook did return.
        std::promise<void> release;
        std::shared_future<void> released = release.get_future().share();
        std::atomic<bool> ended{false};
        addressUse = [released, &ended](const net::AddressConflictInputs&) {
            released.wait();
            ended = true;
            return net::AddressConflict(net::AddressUse::Free);
        };
        openWizard();
        const NetworkPage& page = wizard().pages().network;
        typeAddress(page.edits, page.radios.staticIp, QStringLiteral("192.168.2.20"));
        const std::size_t sentBefore = requests.sent.size();
        QTest::mouseClick(page.ok, Qt::LeftButton);
        QVERIFY(wizard().addressCheckRunning());
        QTest::mouseClick(page.ok, Qt::LeftButton); // a second OK starts nothing more

        // Cancel during the check brings up the message dialog, which is answered with its OK
        // button.
        const bool answered = test::ModalAnswers()
                                  .then(form->messageDialog(),
                                        [this] {
                                            QTest::mouseClick(control(form->messageDialog(),
                                                                      "Button_Message_Dialog_OK"),
                                                              Qt::LeftButton);
                                        })
                                  .run([&] { QTest::mouseClick(page.cancel, Qt::LeftButton); });
        // The check is released only after the cancel, so its end arrives after the wizard has
        // closed.
        release.set_value();
        QVERIFY(answered);
        QVERIFY(!wizard().isVisible());
        QTRY_VERIFY(ended.load());
        QTest::qWait(50); // the check's end is delivered, and ignored
        // The whole count of sent requests is compared, not only writes, so nothing at all may go
        // out.
        QCOMPARE(requests.sent.size(), sentBefore);
        QVERIFY(!wizard().addressCheckRunning());
    }

    // The check belongs to the camera it was started for: a click on another card while it
    // runs sends nothing to either camera, also not page 12's name and password.
    void anotherCardClickedDuringTheCheckGetsNothing_data() {
        QTest::addColumn<bool>("stateFive");
        QTest::newRow("page 2") << false;
        QTest::newRow("page 12") << true;
    }

    void anotherCardClickedDuringTheCheckGetsNothing() {
        QFETCH(bool, stateFive);
        std::promise<void> release;
        std::shared_future<void> released = release.get_future().share();
        addressUse = [released](const net::AddressConflictInputs&) {
            released.wait();
            return net::AddressConflict(net::AddressUse::Free);
        };
        openWizard(stateFive);
        test::DiscoveryReplyFields other;
        other.mac = kOtherMac;
        other.name = "Garden";
        form->decodeDatagram(test::discoveryReply(other));
        // OK defaults to page 2's button and is swapped for page 12's when the camera is in state
        // 5.
        QPushButton* ok = wizard().pages().network.ok;
        if (stateFive) {
            OldNetworkPage& page = wizard().pages().oldNetwork;
            page.tabs->setCurrentWidget(page.lanTab);
            typeAddress(page.edits, page.radios.staticIp, QStringLiteral("192.168.2.20"));
            page.account.password->setText(QStringLiteral("n3w-secret"));
            page.account.confirm->setText(QStringLiteral("n3w-secret"));
            ok = page.ok;
        } else {
            const NetworkPage& page = wizard().pages().network;
            typeAddress(page.edits, page.radios.staticIp, QStringLiteral("192.168.2.20"));
        }
        QTest::mouseClick(ok, Qt::LeftButton);
        QVERIFY(wizard().addressCheckRunning());

        QVERIFY(test::clickCameraCard(*form, "Garden"));
        // The selection has moved to the other camera before the check is released.
        QCOMPARE(form->configuration().camera.macText, formatMacText(kOtherMac));
        release.set_value();
        // The check's end comes with the busy cursor's restoring, and is ignored.
        QTRY_VERIFY(QGuiApplication::overrideCursor() == nullptr);
        // The check is finished only after its end has been delivered, so that late end cannot
        // send to either camera.
        finishAddressCheck();
        QCOMPARE(writes(), 0);
        QVERIFY(wizard().isVisible());
    }

    void moveIntoThisNetworkFillsAFreeAddress_data() {
        QTest::addColumn<bool>("stateFive");
        QTest::newRow("page 2") << false;
        QTest::newRow("page 12, network tab") << true;
    }

    void moveIntoThisNetworkFillsAFreeAddress() {
        QFETCH(bool, stateFive);
        TMainForm::MoveRequest asked;
        form->setMoveSuggestion([&asked](const TMainForm::MoveRequest& request) {
            asked = request;
            net::MoveSuggestion suggestion;
            suggestion.settings = net::AddressSuggestion{
                {10, 77, 0, 254}, {255, 255, 255, 0}, {10, 77, 0, 1}, {10, 77, 0, 1}};
            return suggestion;
        });
        selectCameraOutsideItsNetwork(stateFive);
        // The cards' menu, here from the keyboard's menu key, offers it for this card.
        QTest::keyClick(&form->ListBox_IPCAM(), Qt::Key_Menu);
        QTRY_VERIFY(form->cardMenu().isVisible());
        QCOMPARE(form->cardMenu().actions().size(), 1);
        QAction* move = form->cardMenu().actions().front();
        QCOMPARE(move->text(), QStringLiteral("Move into this network…"));
        form->cardMenu().close();
        // The menu is closed, and its action is then triggered directly, with the login answered
        // with the password.
        QVERIFY(test::ModalAnswers()
                    .then(form->loginDialog(), logIn(QStringLiteral("secret")))
                    .run([&] { move->trigger(); }));
        QTRY_VERIFY(wizard().isVisible());

        QCOMPARE(asked.interfaceName, std::string("vst-lan-b"));
        // The padded list text "192.168.  1. 20" reaches the suggestion as 192.168.1.20.
        QCOMPARE(asked.cameraAddresses, (std::vector<Ipv4Address>{{192, 168, 1, 20}}));
        const QStringList expected{QStringLiteral("10.77.0.254"), QStringLiteral("255.255.255.0"),
                                   QStringLiteral("10.77.0.1"), QStringLiteral("10.77.0.1")};
        const WizardPages& pages = wizard().pages();
        // A camera in state 5 opens on page 12's LAN tab; any other state opens on page 2. Both
        // get static IP and the suggested fields.
        if (stateFive) {
            QCOMPARE(wizard().shownPage(), WizardPage::OldNetwork);
            QCOMPARE(pages.oldNetwork.tabs->currentWidget(), pages.oldNetwork.lanTab);
            QVERIFY(pages.oldNetwork.radios.staticIp->isChecked());
            QCOMPARE(textsOf(pages.oldNetwork.edits), expected);
        } else {
            QCOMPARE(wizard().shownPage(), WizardPage::Network);
            QVERIFY(pages.network.radios.staticIp->isChecked());
            QCOMPARE(textsOf(pages.network.edits), expected);
        }
        QVERIFY(pages.network.radios.dhcp->isEnabled()); // DHCP stays one click away
    }

    void moveWithoutAFreeAddressSaysSoOverTheCamerasOwn() {
        form->setMoveSuggestion(
            [](const TMainForm::MoveRequest&) { return net::MoveSuggestion{}; });
        selectCameraOutsideItsNetwork();
        QString shown;
        QVERIFY(test::ModalAnswers()
                    .then(form->loginDialog(), logIn(QStringLiteral("secret")))
                    .then(form->messageBox(), acknowledge(shown))
                    .run([&] {
                        form->moveIntoThisNetwork();
                        QTRY_VERIFY(!shown.isEmpty());
                    }));
        QCOMPARE(shown, QStringLiteral("No free address was found in the network on vst-lan-b."));
        QVERIFY(wizard().isVisible());
        // The first edit keeps the camera's own address in its padded form; the spaces are removed
        // before it is compared.
        QCOMPARE(wizard().pages().network.edits[0]->text().remove(QLatin1Char(' ')),
                 QStringLiteral("192.168.1.20"));
    }

    void aCameraInsideItsNetworkIsNotMoved() {
        // The camera from openWizard is inside its network; the wizard is hidden so the test can
        // see that the move does not reopen it.
        openWizard();
        wizard().hide();
        bool suggested = false;
        form->setMoveSuggestion([&suggested](const TMainForm::MoveRequest&) {
            suggested = true;
            return net::MoveSuggestion{};
        });
        // With no answers given, the run expects no modal dialog at all, and so no login.
        QVERIFY(test::ModalAnswers().run([&] { form->moveIntoThisNetwork(); })); // no login
        QVERIFY(!wizard().isVisible());
        QVERIFY(!suggested);
        form->fillCardMenu(form->cardMenu());
        QVERIFY(form->cardMenu().actions().isEmpty()); // nor does its menu offer it
    }
};

} // namespace vistrel

QTEST_MAIN(vistrel::MainWindowAddressCheckTest)
#include "main_window_addresses_test.moc"
