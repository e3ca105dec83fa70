// The main window's camera configuration as the user meets it: selection, configure, the
// login's outcomes, the wizard's pages 2 and 12, the question before leaving and the web page.
// Requests are recorded instead of sent; modal windows are answered with real clicks.

#include "config/panel_opening.h"
#include "protocol/settings_request.h"
#include "shell/message_windows/message_dialog_wchar.h"
#include "support/datagram_fixtures.h"
#include "support/main_window_fixture.h"
#include "support/modal_answers.h"
#include "support/settings_reply_fixtures.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <vector>

namespace vistrel {

namespace {

using test::commandOf;

// MAC given to both the discovery reply and the settings reply; the selection test checks that
// each of the three queries sent for the selection begins with these six bytes.
constexpr MacAddress kCameraMac{0x00, 0x1a, 0x2b, 0x3c, 0x4d, 0x5e};
// Command code that commandOf reads from a recorded search request; a search is expected as the
// last request after Alt+C and after an accepted page-2 write.
constexpr int kDiscovery = 0x0004;
// Command code of the settings write; an OK that passes its checks is expected to send exactly one
// request with this code.
constexpr int kFixedSettingsWrite = 0x0003;

} // namespace

// Private inheritance from the fixture provides form, requests and helpers such as clickCard,
// logIn, acknowledge and text, used here unqualified; Qt Test calls init before and cleanup after
// every test slot.
class MainWindowConfigurationTest : public QObject, private test::MainWindowFixture {
    Q_OBJECT

private:
    // URLs handed to the window's open-URL hook installed in init, in call order; cleared before
    // each test so a test sees only its own.
    std::vector<QUrl> openedUrls;
    // What the hook reports back to the window; false stands for a browser that fails to start. It
    // is reset to true in init, so only a test that sets it sees a failure.
    bool browserStarts = true;

    // A set-up camera (list state 3), or one in state 5, at 192.168.2.3.
    void listCamera(bool stateFive = false) {
        // With setupFlagA 1, setupFlagB 2 gives list state 3 and 0 gives state 5, which later
        // decides whether the wizard opens on page 2 or page 12.
        test::DiscoveryReplyFields fields;
        fields.mac = kCameraMac;
        fields.name = "Porch";
        fields.setupFlagA = 1;
        fields.setupFlagB = stateFive ? 0 : 2;
        // The reply is fed to the decoder as if it had arrived from the network, so the camera is
        // listed without any socket.
        form->decodeDatagram(test::discoveryReply(fields));
    }

    // The camera's settings reply: its password is "secret", its web port 8080.
    void answerSettings() {
        test::FixedReplyFields fields;
        // The layout is chosen from the model code the window stored for the selected camera, so
        // this must run after the camera has been listed and selected.
        fields.longForm = !usesShortSettingsLayout(form->configuration().camera.modelCode);
        form->decodeDatagram(test::fixedSettingsReply(kCameraMac, fields));
    }

    // Order matters: the click selects the camera and sends its queries, and the reply that
    // follows fills that camera's configuration.
    void selectCameraWithSettings(bool stateFive = false) {
        listCamera(stateFive);
        clickCard();
        answerSettings();
    }

    // The wizard on page 2 or 12 after a right password.
    void openWizard(bool stateFive = false) {
        selectCameraWithSettings(stateFive);
        // "secret" matches the password in the settings reply, so the login succeeds and the
        // wizard opens; run must return true or the test fails here.
        QVERIFY(test::ModalAnswers()
                    .then(form->loginDialog(), logIn(QStringLiteral("secret")))
                    .run([&] { doubleClickCard(); }));
        QVERIFY(form->wizard().isVisible());
    }

    // The answer of the message dialog: its text and title, then OK or Cancel.
    std::function<void()> answerQuestion(bool ok, QString& shown, QString& title) {
        // shown and title are captured by reference and filled before the click, because the click
        // closes the dialog; the caller's strings must outlive the run.
        return [this, ok, &shown, &title] {
            TMessage_Dialog_Wchar& dialog = form->messageDialog();
            shown = dialog.MessageText();
            title = dialog.windowTitle();
            QTest::mouseClick(
                control(dialog, ok ? "Button_Message_Dialog_OK" : "Button_Message_Dialog_Cancel"),
                Qt::LeftButton);
        };
    }

    void setPage2Addresses(const QStringList& addresses) {
        // The four address edits of page 2, in the order the data rows list their addresses.
        const AddressEdits& edits = form->wizard().pages().network.edits;
        for (int i = 0; i < 4; ++i) {
            // QStringList::value gives an empty string past the end, so a list shorter than four
            // clears the remaining fields.
            edits[static_cast<std::size_t>(i)]->setText(addresses.value(i));
        }
    }

private slots:
    // Per-test state is reset before start() so that nothing carries over from the previous test.
    void init() {
        openedUrls.clear();
        browserStarts = true;
        start();
        // The hook replaces the real browser launch: it records the URL and returns browserStarts
        // as the outcome.
        form->setOpenUrl([this](const QUrl& url) {
            openedUrls.push_back(url);
            return browserStarts;
        });
    }
    void cleanup() { stop(); }

    void startsInListModeWithTheWebPageHint() {
        const SettingsPanel& panel = form->configuration().panel;
        // Before any selection the panel is in list mode: no browser image, and no LAN OK image,
        // whose visibility marks settings mode later.
        QVERIFY(!panel.Image_Browser.visible);
        QVERIFY(!panel.Image_Lan_Settings_OK.visible);
        // Read before any language is chosen, like the other hints of the first moment.
        QCOMPARE(form->Image_Browser_Hint(), LookupText({}, QStringLiteral("Image_Browser_Hint")));
    }

    void selectionQueriesTheCameraAndShowsItsImagesUntilTheNextSearch() {
        listCamera();
        clickCard();
        // Four requests are recorded by now; entries 1 to 3 are the queries of the selection, so
        // entry 0 was sent before the click.
        QCOMPARE(requests.sent.size(), std::size_t{4});
        for (std::size_t i = 0; i < 3; ++i) {
            // The three query codes must appear in exactly this order.
            QCOMPARE(commandOf(requests.sent[i + 1]), (std::array{0x0002, 0x0009, 0x0026}[i]));
            QVERIFY(std::equal(kCameraMac.begin(), kCameraMac.end(), requests.sent[i + 1].begin()));
        }
        const SettingsPanel& panel = form->configuration().panel;
        QVERIFY(panel.Image_Browser.visible && panel.Image_Config.visible);

        // Alt+C in the list starts a new search, which hides the selected camera's images again.
        QTest::keyClick(&form->ListBox_IPCAM(), Qt::Key_C, Qt::AltModifier);
        QCOMPARE(commandOf(requests.sent.back()), kDiscovery);
        QVERIFY(!panel.Image_Browser.visible && !panel.Image_Config.visible);
    }

    void settingsReplyOfTheSelectedCameraFillsItsConfiguration() {
        selectCameraWithSettings();
        const CameraConfiguration& config = form->configuration();
        // 8080 and "secret" come from the settings reply, while "Porch" comes from the discovery
        // reply.
        QCOMPARE(int(config.camera.webPort), 8080);
        QCOMPARE(config.camera.cameraName, std::string("Porch"));
        QCOMPARE(config.credentials.credentialCopy, std::string("secret"));
    }

    void configureWithoutASelectionWarns() {
        QString shown;
        QVERIFY(test::ModalAnswers().then(form->messageBox(), acknowledge(shown)).run([&] {
            // Alt+S with nothing selected must raise the message box instead of the login.
            QTest::keyClick(&form->ListBox_IPCAM(), Qt::Key_S, Qt::AltModifier);
        }));
        QCOMPARE(shown, text("Please_Select_A_Camera"));
        QVERIFY(!form->wizard().isVisible());
    }

    void configureOpensTheLoginWithTheCamerasLimits() {
        selectCameraWithSettings();
        int passwordLimit = 0;
        bool passwordHadFocus = false;
        QString name;
        QVERIFY(
            test::ModalAnswers()
                .then(form->loginDialog(),
                      [&] {
                          // The checks run while the login is still modal, because the window's
                          // state must be read before the dialog closes.
                          TForm_Login& login = form->loginDialog();
                          passwordLimit = control<QLineEdit>(login, "Password_Edit")->maxLength();
                          name = login.CameraName();
                          passwordHadFocus = login.focusWidget() == control(login, "Password_Edit");
                          // The main window is disabled only while the login is up; after the run
                          // it must be enabled again.
                          QVERIFY(!form->isEnabled());
                          QTest::keyClicks(control(login, "Password_Edit"),
                                           QStringLiteral("secret"));
                          QTest::keyClick(control(login, "Password_Edit"), Qt::Key_Return);
                      })
                .run([&] { QTest::keyClick(&form->ListBox_IPCAM(), Qt::Key_S, Qt::AltModifier); }));
        const TDeviceItem& camera = form->configuration().camera;
        // The field's length limit must equal the limit that lengthLimitsFor gives for this
        // camera's model.
        QCOMPARE(passwordLimit, lengthLimitsFor(camera.modelCode, camera.modelName).password);
        QCOMPARE(name, QStringLiteral("Porch"));
        QVERIFY(passwordHadFocus);
        QVERIFY(form->wizard().isVisible());
        QVERIFY(form->isEnabled());
    }

    // With the focus moved to another card by Ctrl+arrows, Alt+S still opens the selected
    // camera, and the wizard's page is the one of that camera's state.
    void configureOpensTheSelectedCameraWhereverTheFocusIs() {
        test::DiscoveryReplyFields other;
        other.mac = MacAddress{0x00, 0x1a, 0x2b, 0x3c, 0x4d, 0x77};
        other.name = "Shed";
        other.setupFlagA = 1;
        // Shed is in state 5, so opening it would show page 12; Porch, in state 3, opens on page
        // 2.
        other.setupFlagB = 0; // state 5: page 12
        form->decodeDatagram(test::discoveryReply(other));
        selectCameraWithSettings(); // Porch, state 3: page 2
        CameraCardList& list = form->ListBox_IPCAM();
        // Row positions depend on the list's ordering, so Shed's row is looked up rather than
        // assumed.
        const int shed = test::rowOf(form->cameraList(), "Shed");
        // Ctrl+arrow moves only the focus; the key is chosen from the relative position so a
        // single press lands on Shed in either order.
        QTest::keyClick(&list, shed > list.currentIndex() ? Qt::Key_Down : Qt::Key_Up,
                        Qt::ControlModifier);
        QCOMPARE(list.currentIndex(), shed);
        QVERIFY(test::ModalAnswers()
                    .then(form->loginDialog(), logIn(QStringLiteral("secret")))
                    .run([&] { QTest::keyClick(&list, Qt::Key_S, Qt::AltModifier); }));
        QVERIFY(form->wizard().isVisible());
        // Page 2 is Porch's page, so the wizard followed the selection and not the focused card.
        QCOMPARE(form->wizard().shownPage(), WizardPage::Network);
    }

    void loginOutcomes_data() {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("stateFive");
        // WizardPage::None marks outcomes in which the wizard never opens.
        QTest::addColumn<WizardPage>("page");  // None: the wizard stays hidden
        QTest::addColumn<QStringList>("keys"); // of the message shown, joined by blank lines
        QTest::newRow("right password, set-up camera")
            << QStringLiteral("secret") << QStringLiteral("Button_Login_OK") << false
            << WizardPage::Network << QStringList{};
        QTest::newRow("right password, state 5")
            << QStringLiteral("secret") << QStringLiteral("Button_Login_OK") << true
            << WizardPage::OldNetwork << QStringList{};
        // "Secret" differs from the right password only in the case of its first letter.
        QTest::newRow("wrong password")
            << QStringLiteral("Secret") << QStringLiteral("Button_Login_OK") << false
            << WizardPage::None << QStringList{QStringLiteral("Input_Password_Err")};
        // Cancel shows one message made of two texts, hence two keys.
        QTest::newRow("cancel") << QStringLiteral("secret") << QStringLiteral("Button_Login_Cancel")
                                << false << WizardPage::None
                                << QStringList{QStringLiteral("Cancel_Login1"),
                                               QStringLiteral("Cancel_Login2")};
    }

    void loginOutcomes() {
        QFETCH(QString, password);
        QFETCH(QString, button);
        QFETCH(bool, stateFive);
        QFETCH(WizardPage, page);
        QFETCH(QStringList, keys);
        selectCameraWithSettings(stateFive);
        // The Latin-1 bytes are held in a named array so the pointer passed to logIn stays valid
        // until the end of the test.
        const QByteArray buttonName = button.toLatin1();
        QString shown;
        test::ModalAnswers answers;
        answers.then(form->loginDialog(), logIn(password, buttonName.constData()));
        // A message-box answer is queued only for outcomes that show a message.
        if (!keys.isEmpty()) {
            answers.then(form->messageBox(), acknowledge(shown));
        }
        QVERIFY(answers.run([&] { doubleClickCard(); }));

        QStringList expected;
        for (const QString& key : keys) {
            expected << text(key.toLatin1().constData());
        }
        // With no keys the joined string is empty, matching a shown that was never set; for cancel
        // the expected text is text("Cancel_Login1"), a blank line as "\r\n\r\n", then
        // text("Cancel_Login2").
        QCOMPARE(shown, expected.join(QStringLiteral("\r\n\r\n")));
        TForm_Wizard& wizard = form->wizard();
        QCOMPARE(wizard.isVisible(), page != WizardPage::None);
        QVERIFY(!form->loginDialog().isVisible());
        QVERIFY(form->isEnabled());
        if (page == WizardPage::None) {
            return;
        }
        QCOMPARE(wizard.shownPage(), page);
        const WizardPages& pages = wizard.pages();
        // Page 12's tabs are expected to start on the LAN tab for both kinds of camera.
        QCOMPARE(pages.oldNetwork.tabs->currentWidget(), pages.oldNetwork.lanTab);
        // Page 2's first field holds the camera's address and page 12's second field the netmask,
        // whichever page is shown.
        QCOMPARE(pages.network.edits[0]->text(), QStringLiteral("192.168.2.3"));
        QCOMPARE(pages.oldNetwork.edits[1]->text(), QStringLiteral("255.255.255.0"));
        if (page == WizardPage::OldNetwork) {
            QCOMPARE(pages.oldNetwork.account.name->text(), QStringLiteral("Porch"));
        }
        // The LAN OK image being visible is the sign that the panel switched to settings mode.
        QVERIFY(form->configuration().panel.Image_Lan_Settings_OK.visible); // settings mode
    }

    void escapeInThePasswordFieldClosesTheLogin() {
        selectCameraWithSettings();
        QVERIFY(test::ModalAnswers()
                    .then(form->loginDialog(),
                          [&] {
                              // Escape is sent to the password field itself, not to the dialog.
                              QTest::keyClick(control(form->loginDialog(), "Password_Edit"),
                                              Qt::Key_Escape);
                          })
                    .run([&] { doubleClickCard(); }));
        QVERIFY(!form->wizard().isVisible());
        QVERIFY(form->isEnabled());
    }

    void doubleClickWithoutASelectionWarns() {
        listCamera();
        QString shown;
        QVERIFY(test::ModalAnswers().then(form->messageBox(), acknowledge(shown)).run([&] {
            // The handler is called directly with a camera listed but never clicked, so there is
            // still no selection.
            form->IPCAM_TntListViewDblClick();
        }));
        QCOMPARE(shown, text("Please_Select_A_Camera"));
    }

    // Closing by the title bar, Cancel of page 2 and Cancel of page 12's name tab all ask.
    void leavingTheWizardAsksFirst_data() {
        QTest::addColumn<QString>("how");
        // An empty string selects closing by the title bar instead of a button.
        QTest::newRow("title bar") << QString();
        QTest::newRow("page 2 Cancel") << QStringLiteral("TntButton_T2_Cancel");
        QTest::newRow("page 12 Cancel2") << QStringLiteral("TntButton_T12_Cancel2");
    }

    void leavingTheWizardAsksFirst() {
        QFETCH(QString, how);
        // Rows naming a T12 button open a state-5 camera so that page 12 is shown.
        openWizard(how.contains(QLatin1String("T12")));
        TForm_Wizard& wizard = form->wizard();
        const auto leave = [&] {
            if (how.isEmpty()) {
                wizard.close();
            } else {
                // The button is found by its object name, which the data row gives.
                wizard.findChild<QPushButton*>(how)->click();
            }
        };
        // Two refusals and then a consent: after each Cancel the wizard stays and the question
        // must be asked again; after OK it closes.
        for (const bool ok : {false, false, true}) {
            QString shown;
            QString title;
            QVERIFY(test::ModalAnswers()
                        .then(form->messageDialog(), answerQuestion(ok, shown, title))
                        .run(leave));
            QCOMPARE(shown, wizardText("Want_To_Leave"));
            QCOMPARE(title, QStringLiteral("Admin"));
            QCOMPARE(wizard.isVisible(), !ok);
        }
    }

    void page2OkSendsOnlyAddressesTheCheckAccepts_data() {
        QTest::addColumn<QStringList>("addresses");
        QTest::addColumn<QString>("warningKey"); // empty: accepted
        // An octet of 300 is out of range and must be reported with IP_Range_Err_Message.
        QTest::newRow("octet above 255")
            << QStringList{QStringLiteral("192.168.2.300"), QStringLiteral("255.255.255.0"),
                           QStringLiteral("192.168.2.1"), QStringLiteral("192.168.2.1")}
            << QStringLiteral("IP_Range_Err_Message");
        QTest::newRow("gateway outside the subnet")
            << QStringList{QStringLiteral("192.168.2.9"), QStringLiteral("255.255.255.0"),
                           QStringLiteral("10.0.0.1"), QStringLiteral("192.168.2.1")}
            << QStringLiteral("Netmask_Range_Err_Message");
        QTest::newRow("accepted") << QStringList{QStringLiteral("192.168.2.9"),
                                                 QStringLiteral("255.255.255.0"),
                                                 QStringLiteral("192.168.2.1"),
                                                 QStringLiteral("192.168.2.1")}
                                  << QString();
    }

    void page2OkSendsOnlyAddressesTheCheckAccepts() {
        QFETCH(QStringList, addresses);
        QFETCH(QString, warningKey);
        openWizard();
        TForm_Wizard& wizard = form->wizard();
        // Static addressing is chosen before the fields are filled.
        QTest::mouseClick(wizard.pages().network.radios.staticIp, Qt::LeftButton);
        setPage2Addresses(addresses);
        const std::size_t sentBefore = requests.sent.size();
        QString shown;
        test::ModalAnswers answers;
        if (!warningKey.isEmpty()) {
            answers.then(form->messageBox(), acknowledge(shown));
        }
        QVERIFY(answers.run([&] {
            QTest::mouseClick(wizard.pages().network.ok, Qt::LeftButton);
            // finishAddressCheck is called inside run so that a message box raised when the check
            // ends is still answered by the queued acknowledge.
            finishAddressCheck();
        }));

        if (!warningKey.isEmpty()) {
            QCOMPARE(shown, text(warningKey.toLatin1().constData()));
            // A refused address must leave the request list unchanged.
            QCOMPARE(requests.sent.size(), sentBefore);
            QVERIFY(wizard.isVisible());
            QCOMPARE(wizard.shownPage(), WizardPage::Network);
            return;
        }
        // The write, then the searches of the confirm and of the page; no question on closing.
        QCOMPARE(requests.sent.size(), sentBefore + 3);
        QCOMPARE(commandOf(requests.sent[sentBefore]), kFixedSettingsWrite);
        QCOMPARE(commandOf(requests.sent.back()), kDiscovery);
        QVERIFY(!wizard.isVisible());
        // The search sent after the write empties the camera list.
        QCOMPARE(form->cameraList().rowCount(), 0);
    }

    // Enter in a field presses the OK of the page or tab it is on, as in any dialog.
    void enterPressesTheOkOfItsPage_data() {
        QTest::addColumn<bool>("stateFive");
        QTest::addColumn<QString>("field");
        QTest::newRow("page 2") << false << QStringLiteral("Edit_T2_IP");
        QTest::newRow("page 12, network tab") << true << QStringLiteral("Edit_T12_IP");
        QTest::newRow("page 12, name tab") << true << QStringLiteral("Edit_T12_Confirm");
    }

    void enterPressesTheOkOfItsPage() {
        QFETCH(bool, stateFive);
        QFETCH(QString, field);
        openWizard(stateFive);
        TForm_Wizard& wizard = form->wizard();
        OldNetworkPage& oldNetwork = wizard.pages().oldNetwork;
        // The name tab is recognised by its field's object name ending in "Confirm".
        const bool nameTab = field.endsWith(QLatin1String("Confirm"));
        // The tab holding the field is made current so that Enter reaches that tab's OK.
        oldNetwork.tabs->setCurrentWidget(nameTab ? oldNetwork.nameTab : oldNetwork.lanTab);
        // Matching passwords keep page 12's OK from refusing a mismatch; on page 2 they are not
        // used.
        oldNetwork.account.password->setText(QStringLiteral("n3w-secret"));
        oldNetwork.account.confirm->setText(QStringLiteral("n3w-secret"));
        auto* edit = wizard.findChild<QLineEdit*>(field);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Return);
        finishAddressCheck();
        // Exactly one write, whichever page or tab the Enter came from.
        QCOMPARE(sentCount(kFixedSettingsWrite), 1);
        QVERIFY(!wizard.isVisible());
    }

    void page12OkRefusesDifferentPasswordsAndStays() {
        openWizard(/*stateFive=*/true);
        const OldNetworkPage& page = form->wizard().pages().oldNetwork;
        page.account.password->setText(QStringLiteral("abcd"));
        // The two passwords differ only in their last letter.
        page.account.confirm->setText(QStringLiteral("abce"));
        const std::size_t sentBefore = requests.sent.size();
        QString shown;
        QVERIFY(test::ModalAnswers().then(form->messageBox(), acknowledge(shown)).run([&] {
            QTest::mouseClick(page.ok2, Qt::LeftButton);
        }));
        QCOMPARE(shown, text("Password_Doesnot_Match"));
        QCOMPARE(requests.sent.size(), sentBefore);
        QCOMPARE(form->wizard().shownPage(), WizardPage::OldNetwork);
        QVERIFY(form->wizard().isVisible());
    }

    // A write that does not go out is said, and the page stays open to be mended: page 12's
    // confirm refusing its address, page 2's request that cannot be built.
    void okWhoseWriteIsNotSentWarnsAndStays_data() {
        QTest::addColumn<WizardPage>("page");
        QTest::addColumn<QString>("warningKey");
        QTest::newRow("page 12, address refused by the confirm")
            << WizardPage::OldNetwork << QStringLiteral("IP_Range_Err_Message");
        QTest::newRow("page 2, request not built")
            << WizardPage::Network << QStringLiteral("Settings_Not_Sent");
    }

    void okWhoseWriteIsNotSentWarnsAndStays() {
        QFETCH(WizardPage, page);
        QFETCH(QString, warningKey);
        openWizard(/*stateFive=*/page == WizardPage::OldNetwork);
        TForm_Wizard& wizard = form->wizard();
        // Page 2's OK is the default and is swapped for page 12's name-tab OK below.
        QPushButton* ok = wizard.pages().network.ok;
        if (page == WizardPage::OldNetwork) {
            OldNetworkPage& oldNetwork = wizard.pages().oldNetwork;
            // An octet above 255 makes the confirm refuse the address.
            oldNetwork.edits[0]->setText(QStringLiteral("192.168.2.300"));
            oldNetwork.account.password->setText(QStringLiteral("n3w-secret"));
            oldNetwork.account.confirm->setText(QStringLiteral("n3w-secret"));
            ok = oldNetwork.ok2;
        } else {
            // A MAC text that cannot be read leaves the request unbuilt, which the window reports
            // as Settings_Not_Sent.
            form->configuration().camera.macText = "not a MAC";
        }
        const std::size_t sentBefore = requests.sent.size();
        QString shown;
        QVERIFY(test::ModalAnswers().then(form->messageBox(), acknowledge(shown)).run([&] {
            QTest::mouseClick(ok, Qt::LeftButton);
        }));
        QCOMPARE(shown, text(warningKey.toLatin1().constData()));
        QCOMPARE(requests.sent.size(), sentBefore); // neither the write nor a search
        QVERIFY(wizard.isVisible());
        QCOMPARE(wizard.shownPage(), page);
    }

    // A new password typed for one camera whose write was refused must not go to the camera
    // opened next.
    void anUnsentNewPasswordStaysWithItsCamera() {
        openWizard(/*stateFive=*/true);
        TForm_Wizard& wizard = form->wizard();
        OldNetworkPage& oldNetwork = wizard.pages().oldNetwork;
        // Same refused write as above, but now followed by a second camera.
        oldNetwork.edits[0]->setText(QStringLiteral("192.168.2.300"));
        oldNetwork.account.password->setText(QStringLiteral("n3w-secret"));
        oldNetwork.account.confirm->setText(QStringLiteral("n3w-secret"));
        QString shown;
        QVERIFY(test::ModalAnswers().then(form->messageBox(), acknowledge(shown)).run([&] {
            QTest::mouseClick(oldNetwork.ok2, Qt::LeftButton);
        }));
        // Turning off the question lets close() end the wizard without a modal window to answer.
        wizard.state().AskBeforeClose = false;
        wizard.close();

        test::DiscoveryReplyFields other;
        other.mac = MacAddress{0x00, 0x1a, 0x2b, 0x3c, 0x4d, 0x77};
        other.name = "Shed";
        // Shed is listed with default flags and ends up on page 2, as checked below.
        form->decodeDatagram(test::discoveryReply(other));
        QVERIFY(test::clickCameraCard(*form, "Shed"));
        test::FixedReplyFields settings;
        // The layout follows the newly selected camera's model, so it is computed after Shed's
        // card is clicked.
        settings.longForm = !usesShortSettingsLayout(form->configuration().camera.modelCode);
        settings.name = "Shed";
        form->decodeDatagram(test::fixedSettingsReply(other.mac, settings));
        QVERIFY(test::ModalAnswers()
                    .then(form->loginDialog(), logIn(QStringLiteral("secret")))
                    .run([&] { form->IPCAM_TntListViewDblClick(); }));
        QCOMPARE(wizard.shownPage(), WizardPage::Network);

        const std::size_t sentBefore = requests.sent.size();
        // Only the first request after the click is examined, so the address check is not finished
        // here.
        QTest::mouseClick(wizard.pages().network.ok, Qt::LeftButton);
        QVERIFY(requests.sent.size() > sentBefore);
        const std::vector<std::uint8_t>& write = requests.sent[sentBefore];
        QCOMPARE(commandOf(write), kFixedSettingsWrite);
        // The request is copied into a QByteArray to search its bytes for the password text.
        const QByteArray bytes(reinterpret_cast<const char*>(write.data()),
                               static_cast<qsizetype>(write.size()));
        QVERIFY(!bytes.contains("n3w-secret"));
    }

    void webPageOpensInTheBrowserOrWarns_data() {
        QTest::addColumn<bool>("starts");
        QTest::addColumn<bool>("fromWizard");
        QTest::newRow("Enter in the list") << true << false;
        QTest::newRow("Enter, browser fails") << false << false;
        QTest::newRow("Advanced on page 2") << true << true;
        QTest::newRow("Advanced, browser fails") << false << true;
    }

    void webPageOpensInTheBrowserOrWarns() {
        QFETCH(bool, starts);
        QFETCH(bool, fromWizard);
        // Set before the window opens anything, so the hook returns it on the one call.
        browserStarts = starts;
        if (fromWizard) {
            openWizard();
        } else {
            selectCameraWithSettings();
        }
        QString shown;
        test::ModalAnswers answers;
        if (!starts) {
            answers.then(form->messageBox(), acknowledge(shown));
        }
        QVERIFY(answers.run([&] {
            if (fromWizard) {
                QTest::mouseClick(form->wizard().pages().network.advanced, Qt::LeftButton);
            } else {
                // Return in the list opens the selected camera's web page.
                QTest::keyClick(&form->ListBox_IPCAM(), Qt::Key_Return);
            }
        }));
        QCOMPARE(openedUrls.size(), std::size_t{1});
        QCOMPARE(openedUrls[0], QUrl(QStringLiteral("http://192.168.2.3:8080")));
        QCOMPARE(shown, starts ? QString() : text("Open_Browser_Fail"));
        // Advanced leaves the wizard open; Enter in the list never opens it.
        QCOMPARE(form->wizard().isVisible(), fromWizard);
    }

    // Last: closing the main window ends the program's event loop, and with it every modal
    // window a later test would open.
    void escapeClosesTheMainWindow_data() {
        QTest::addColumn<QString>("control");
        QTest::newRow("camera list") << QStringLiteral("ListBox_IPCAM");
        QTest::newRow("language selector") << QStringLiteral("TntComboBox_Lang");
    }

    void escapeClosesTheMainWindow() {
        QFETCH(QString, control);
        // The list comes from its accessor, cast so that both branches of the conditional have
        // type QWidget*.
        QWidget* target = control == QLatin1String("ListBox_IPCAM")
                              ? static_cast<QWidget*>(&form->ListBox_IPCAM())
                              : form->findChild<QWidget*>(control);
        // An ordinary key first, to show that only Escape closes the window.
        QTest::keyClick(target, Qt::Key_A);
        QVERIFY(form->isVisible());
        QTest::keyClick(target, Qt::Key_Escape);
        QVERIFY(!form->isVisible());
    }
};

} // namespace vistrel

// QTEST_MAIN runs the private slots in their declared order, which keeps the window-closing test
// last.
QTEST_MAIN(vistrel::MainWindowConfigurationTest)
#include "main_window_configuration_test.moc"
