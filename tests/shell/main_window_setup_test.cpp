// A new camera's first set-up in the windows, driven tick by tick: the DHCP wait and its three
// ends, the cloud tests of pages 1 and 9, the link test of page 7, WPS's countdown and the
// survey repeat. Requests are recorded instead of sent; the camera's replies are injected as
// datagrams; modal windows are answered with real clicks.

#include "discovery/model_names.h"
#include "support/datagram_fixtures.h"
#include "support/main_window_fixture.h"
#include "support/modal_answers.h"
#include "support/settings_reply_fixtures.h"

#include <QLineEdit>
#include <QRadioButton>
#include <vector>

namespace vistrel {

namespace {

// Every injected reply (discovery, settings, status) carries this MAC, so the finder matches them
// to the card that selectNewCamera selects.
constexpr MacAddress kCameraMac{0x00, 0x1a, 0x2b, 0x3c, 0x4d, 0x5e};
// Each code is used both ways: as a request code counted through sentCommands and sentCount, and
// as the reply code that statusReply injects.
constexpr int kDhcpStatus = 0x26;
constexpr int kLinkStatus = 0x28;
constexpr int kWpsStatus = 0x30;
constexpr int kDiscovery = 0x0004;
constexpr int kSurvey = 0x000A;
constexpr int kShortSettingsWrite = 0x0003;

} // namespace

// The finder's timers tick only when a test calls their handlers.
class MainWindowSetupTest : public QObject, private test::MainWindowFixture {
    Q_OBJECT

private:
    // A new camera at 192.168.2.3, selected, whose settings reply reported this password.
    void selectNewCamera(std::string_view credential = "2580") {
        // The order matters: the discovery reply puts the camera in the list, clickCard selects
        // it, and only then is the settings reply decoded for the selected camera.
        test::DiscoveryReplyFields fields;
        fields.mac = kCameraMac;
        fields.setupFlagA = 0;
        form->decodeDatagram(test::discoveryReply(fields));
        clickCard();
        test::FixedReplyFields settings;
        // The record's layout follows the model code that the discovery reply gave, so the
        // settings reply has the form the finder expects for that model.
        settings.longForm = !usesShortSettingsLayout(form->configuration().camera.modelCode);
        settings.credential = credential;
        form->decodeDatagram(test::fixedSettingsReply(kCameraMac, settings));
    }

    // The double-click on a new camera opens no window: it starts the DHCP wait.
    void startDhcpWait() {
        QVERIFY(test::ModalAnswers().run([&] { doubleClickCard(); }));
        // The running DHCP timer is the only sign of the wait; the DHCP wait gives up after four
        // of its ticks go unanswered.
        QVERIFY(form->GetDhcp_Timer().isActive());
    }

    // The code must fit in a byte. These tests answer DHCP and link requests with status 1 and WPS
    // with status 2.
    void statusReply(int code, std::uint8_t status) {
        form->decodeDatagram(test::reply(kCameraMac, static_cast<std::uint8_t>(code), {status}));
    }

    // Calls the handler directly; with timersByTest the real timer never fires, so each call is
    // exactly one tick.
    void wizardTicks(int count) {
        for (int i = 0; i < count; ++i) {
            wizard().Timer_WizardTimer();
        }
    }

    // Wireless models confirm their link on the Wireless page and others on Wire, so the tests
    // hold for whichever kind the default discovery fields describe.
    WizardPage confirmedPage() {
        return IsWirelessModel(form->configuration().camera.modelCode) ? WizardPage::Wireless
                                                                       : WizardPage::Wire;
    }

    // Returns the address labels of the page that confirmedPage picks.
    AddressValues& confirmedValues() {
        return confirmedPage() == WizardPage::Wireless ? pages().wireless.values
                                                       : pages().wire.values;
    }

    // The DHCP wait without an answer, then the failure message's OK: page 9 in the window.
    void failDhcpWait() {
        selectNewCamera();
        startDhcpWait();
        // Four unanswered ticks use up the DHCP wait, as
        // failedDhcpWaitPreparesPageNineBehindItsMessage counts.
        for (int tick = 0; tick < 4; ++tick) {
            form->GetDhcp_TimerTimer();
        }
        // The failure message is not modal; its OK brings up the wizard with page 9 already
        // prepared behind it.
        QVERIFY(form->messageBox().isVisible());
        QTest::mouseClick(
            form->messageBox().findChild<QWidget*>(QStringLiteral("Button_Message_Box_OK")),
            Qt::LeftButton);
        QVERIFY(wizard().isVisible());
    }

    // Page 9's Next with a fixed address in the camera's subnet.
    void sendFixedAddress() {
        // One value per edit of page 9, in order, all in the camera's 192.168.2.x subnet.
        const QStringList typed{QStringLiteral("192.168.2.40"), QStringLiteral("255.255.255.0"),
                                QStringLiteral("192.168.2.1"), QStringLiteral("192.168.2.1")};
        for (std::size_t i = 0; i < 4; ++i) {
            pages().manualConfig.edits[i]->setText(typed[static_cast<qsizetype>(i)]);
        }
        // Cleared so that sentCommands afterwards holds only what Next sent.
        requests.sent.clear();
        QVERIFY(test::ModalAnswers().run([&] {
            QTest::mouseClick(pages().manualConfig.next, Qt::LeftButton);
            finishAddressCheck();
        }));
    }

    // Page 7 as page 6's OK leaves it: Next usable, the countdown, results and Cancel hidden.
    void preparePageSeven() {
        // Page 7's widgets are set by hand to match what page 6's OK leaves, so the test starts on
        // page 7 without going through the earlier pages.
        TestPage& page = pages().test;
        page.next->setEnabled(true);
        for (QWidget* hidden : std::initializer_list<QWidget*>{
                 page.cancel, page.seconds, page.results[0], page.results[1], page.results[2]}) {
            hidden->hide();
        }
        wizard().show();
        wizard().ShowPage(WizardPage::Test);
    }

private slots:
    void init() {
        // With timersByTest no tick happens unless a test calls a handler. SurveyReceived true
        // keeps wizard ticks from also sending survey requests, which would break the exact
        // command lists.
        start({.timersByTest = true});
        wizard().state().SurveyReceived = true;
    }
    // Each test gets a fresh window from init.
    void cleanup() { stop(); }

    void cameraWithItsAddressGoesFromPageOneToThePageOfItsKind() {
        selectNewCamera();
        startDhcpWait();
        // Dropped so the tick's request list holds only the DHCP status request.
        requests.sent.clear();
        form->GetDhcp_TimerTimer();
        QCOMPARE(sentCommands(), std::vector<int>{kDhcpStatus});
        // With the answer in hand, the next tick ends the wait and opens page 1 with the camera's
        // address.
        statusReply(kDhcpStatus, 1);
        form->GetDhcp_TimerTimer();
        QVERIFY(!form->GetDhcp_Timer().isActive());
        QVERIFY(wizard().isVisible());
        QCOMPARE(wizard().shownPage(), WizardPage::Dhcp);
        // Page 1's labels pad each octet to three characters: 3 shows as "  3".
        QCOMPARE(pages().dhcp.addresses[0]->text(), QStringLiteral("192.168.  2.  3"));
        QCOMPARE(pages().dhcp.addresses[3]->text(), QStringLiteral("192.168.  2.254"));
        QVERIFY(pages().dhcp.seconds->isVisible());
        // Page 1 counts down from 10 seconds while it asks for the link status.
        QCOMPARE(pages().dhcp.seconds->text(), QStringLiteral("10"));
        QVERIFY(wizard().Timer_Wizard().isActive());

        requests.sent.clear();
        // Two ticks take the count from 10 to 9 and send one link request.
        wizardTicks(2);
        QCOMPARE(pages().dhcp.seconds->text(), QStringLiteral("9"));
        QCOMPARE(sentCommands(), std::vector<int>{kLinkStatus});
        // A single tick after the link answer stops the timer and moves to the page of the
        // camera's kind.
        statusReply(kLinkStatus, 1);
        wizardTicks(1);
        QVERIFY(!wizard().Timer_Wizard().isActive());
        QCOMPARE(wizard().shownPage(), confirmedPage());
        QCOMPARE(confirmedValues()[0]->text(), QStringLiteral("192.168.  2.  3"));
        QCOMPARE(confirmedValues()[1]->text(), QStringLiteral("255.255.255.  0"));

        // The wired page goes forward with Next, the wireless page with its No button.
        QTest::mouseClick(confirmedPage() == WizardPage::Wire ? pages().wire.next
                                                              : pages().wireless.no,
                          Qt::LeftButton);
        QCOMPARE(wizard().shownPage(), WizardPage::Name);
        QCOMPARE(pages().name.account.name->text(), QStringLiteral("Porch"));
    }

    void pageOneThatNeverHearsTheCameraFailsToPageTen() {
        selectNewCamera();
        startDhcpWait();
        // The answer comes before the first tick, so a single tick opens page 1.
        statusReply(kDhcpStatus, 1);
        form->GetDhcp_TimerTimer();
        QCOMPARE(wizard().shownPage(), WizardPage::Dhcp);
        requests.sent.clear();
        // Eleven ticks bring the count to 0 while staying on page 1; the twelfth gives up and
        // shows page 10, with four link requests sent over the twelve ticks.
        wizardTicks(11);
        QCOMPARE(wizard().shownPage(), WizardPage::Dhcp);
        QCOMPARE(pages().dhcp.seconds->text(), QStringLiteral("0"));
        wizardTicks(1);
        QCOMPARE(wizard().shownPage(), WizardPage::CloudFailed);
        QCOMPARE(sentCount(kLinkStatus), 4);
        QVERIFY(!wizard().Timer_Wizard().isActive());
        QCOMPARE(pages().cloudFailed.values[0]->text(), QStringLiteral("192.168.  2.  3"));
        QCOMPARE(pages().manualConfig.edits[0]->text(), QStringLiteral("192.168.2.3"));
        QCOMPARE(pages().manualConfig.edits[2]->text(), QStringLiteral("192.168.2.1"));
    }

    void failedDhcpWaitPreparesPageNineBehindItsMessage() {
        selectNewCamera();
        // An earlier set-up left the timer running; page 9 must not count down before Next.
        wizard().Timer_Wizard().start();
        startDhcpWait();
        requests.sent.clear();
        for (int tick = 0; tick < 4; ++tick) {
            QVERIFY(!form->messageBox().isVisible());
            form->GetDhcp_TimerTimer();
        }
        // Each of the four ticks sent one DHCP request before the wait gave up.
        QCOMPARE(sentCommands(), std::vector<int>(4, kDhcpStatus));
        QVERIFY(!form->GetDhcp_Timer().isActive());
        // The message may appear only once events are served, hence the QTRY wait.
        QTRY_VERIFY(form->messageBox().isVisible());
        // There is no modal window and the main window stays enabled while the message shows.
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QVERIFY(form->isEnabled());
        QCOMPARE(form->messageBox().MessageText(), text("DHCP_Failed"));
        QCOMPARE(form->messageBox().windowTitle(), QStringLiteral("Warning"));
        // Page 9 is set up while the wizard is still hidden: Next reads Next, no countdown, and
        // the timer started above has been stopped.
        QVERIFY(!wizard().isVisible());
        QCOMPARE(wizard().shownPage(), WizardPage::ManualConfig);
        QCOMPARE(pages().manualConfig.edits[0]->text(), QStringLiteral("192.168.2.3"));
        QCOMPARE(pages().manualConfig.edits[1]->text(), QStringLiteral("255.255.255.0"));
        QVERIFY(pages().manualConfig.next->isEnabled());
        QCOMPARE(pages().manualConfig.next->text(), wizardText("TntButton_T3_Next"));
        QVERIFY(pages().manualConfig.seconds->isHidden());
        QVERIFY(!wizard().Timer_Wizard().isActive());

        QTest::mouseClick(
            form->messageBox().findChild<QWidget*>(QStringLiteral("Button_Message_Box_OK")),
            Qt::LeftButton);
        QVERIFY(wizard().isVisible());
        // The OK clears the DHCP failure flag.
        QVERIFY(!form->DhcpFailed());
    }

    void fixedAddressOfPageNineIsConfirmedWhereTheCameraAnswers() {
        failDhcpWait();
        sendFixedAddress();
        const std::vector<int> commands = sentCommands();
        // Next first writes the short settings record with the fixed address and then searches for
        // the camera.
        QCOMPARE(commands.front(), kShortSettingsWrite);
        QCOMPARE(commands.back(), kDiscovery);
        ManualConfigPage& page = pages().manualConfig;
        // Page 9 waits 30 seconds with Next, the DHCP choice and the edits all locked.
        QCOMPARE(page.seconds->text(), QStringLiteral("30"));
        QVERIFY(page.seconds->isVisible());
        QVERIFY(!page.next->isEnabled());
        QCOMPARE(page.next->text(), wizardText("Wait"));
        QVERIFY(!page.radios.dhcp->isEnabled() && !page.edits[0]->isEnabled());
        QVERIFY(wizard().Timer_Wizard().isActive());

        // The camera answers the search from where it now is: its row and CameraAddress move.
        requests.sent.clear();
        wizardTicks(2);
        // Two ticks send one discovery request and no link request yet.
        QCOMPARE(sentCommands(), std::vector<int>{kDiscovery});
        test::DiscoveryReplyFields moved;
        moved.mac = kCameraMac;
        moved.ip = {192, 168, 2, 40};
        moved.setupFlagA = 0;
        form->decodeDatagram(test::discoveryReply(moved));
        // The moved reply updates the selected camera's address in its padded form.
        QCOMPARE(form->configuration().camera.ipText, std::string("192.168.  2. 40"));
        statusReply(kLinkStatus, 1);
        wizardTicks(1);
        QCOMPARE(wizard().shownPage(), confirmedPage());
        QCOMPARE(confirmedValues()[0]->text(), QStringLiteral("192.168.  2. 40"));
        // The third confirmed value is shown unpadded, unlike the address.
        QCOMPARE(confirmedValues()[2]->text(), QStringLiteral("192.168.2.1"));
        QVERIFY(!wizard().Timer_Wizard().isActive());
    }

    void refusedAddressOnPageNineStartsNoTestButSearchesAgain() {
        failDhcpWait();
        ManualConfigPage& page = pages().manualConfig;
        // A first octet of 0 is refused: a message shows, only a discovery request goes out, and
        // no countdown starts.
        page.edits[0]->setText(QStringLiteral("0.168.2.40"));
        requests.sent.clear();
        QString shown;
        QVERIFY(test::ModalAnswers()
                    .then(form->messageBox(),
                          [&] {
                              shown = form->messageBox().MessageText();
                              form->messageBox().close();
                          })
                    .run([&] { QTest::mouseClick(page.next, Qt::LeftButton); }));
        // The message text is not checked, only that a message appeared.
        QVERIFY(!shown.isEmpty());
        QCOMPARE(sentCommands(), std::vector<int>{kDiscovery});
        QVERIFY(!wizard().Timer_Wizard().isActive());
        QVERIFY(page.seconds->isHidden());
        QVERIFY(page.next->isEnabled() && page.edits[0]->isEnabled());
        QCOMPARE(wizard().shownPage(), WizardPage::ManualConfig);
    }

    void pageNineThatNeverHearsTheCameraFailsToPageTenAndRetryReturns() {
        failDhcpWait();
        sendFixedAddress();
        requests.sent.clear();
        // Thirty-one ticks stay on page 9; the thirty-second gives up. Over those 32 ticks, 10
        // link and 11 discovery requests were sent.
        wizardTicks(31);
        QCOMPARE(wizard().shownPage(), WizardPage::ManualConfig);
        wizardTicks(1);
        QCOMPARE(wizard().shownPage(), WizardPage::CloudFailed);
        QCOMPARE(sentCount(kLinkStatus), 10);
        QCOMPARE(sentCount(kDiscovery), 11);
        // No answer moved the camera: page 10 shows the address it was selected at.
        QCOMPARE(pages().cloudFailed.values[0]->text(), QStringLiteral("192.168.  2.  3"));
        QCOMPARE(pages().cloudFailed.values[1]->text(), QStringLiteral("255.255.255.0"));
        // Page 9 keeps the typed address even though page 10 shows the old one.
        QCOMPARE(pages().manualConfig.edits[0]->text(), QStringLiteral("192.168.2.40"));

        // Retry brings page 9 back unlocked, with no countdown.
        QTest::mouseClick(pages().cloudFailed.retry, Qt::LeftButton);
        ManualConfigPage& page = pages().manualConfig;
        QCOMPARE(wizard().shownPage(), WizardPage::ManualConfig);
        QVERIFY(page.next->isEnabled());
        QCOMPARE(page.next->text(), wizardText("TntButton_T3_Next"));
        QVERIFY(page.radios.dhcp->isEnabled() && page.radios.staticIp->isEnabled());
        QVERIFY(page.seconds->isHidden());
    }

    // The search that follows a hand-over to the live picture empties the list a few seconds
    // later; a DHCP wait started meanwhile still needs the timer until it ends.
    void delayedSearchLeavesARunningDhcpWaitItsTimer() {
        selectNewCamera();
        // The delayed search is queued before the wait starts; four ticks then pass before the
        // double-click.
        form->searchCycle().requestDelayedSearch();
        for (int tick = 0; tick < 4; ++tick) {
            form->GetDhcp_TimerTimer();
        }
        startDhcpWait();
        requests.sent.clear();
        form->GetDhcp_TimerTimer();
        // After the clear there are four ticks in all, and each sends a DHCP request; the second
        // also sends the search and empties the list.
        form->GetDhcp_TimerTimer(); // the search
        QCOMPARE(sentCount(kDiscovery), 1);
        QCOMPARE(form->cameraList().rowCount(), 0);
        QVERIFY(form->GetDhcp_Timer().isActive());
        form->GetDhcp_TimerTimer();
        form->GetDhcp_TimerTimer();
        QCOMPARE(sentCount(kDhcpStatus), 4);
        // The emptied list does not end the wait early: it fails only after its fourth request,
        // like any other unanswered wait.
        QTRY_VERIFY(form->messageBox().isVisible()); // no address: page 9's message
        QCOMPARE(wizard().shownPage(), WizardPage::ManualConfig);
        QVERIFY(!form->GetDhcp_Timer().isActive());
    }

    void cameraWithAnotherPasswordAsksForTheLoginWithoutModality() {
        // A settings reply with a credential other than the factory one turns the wait into a
        // login request.
        selectNewCamera("not the factory one");
        startDhcpWait();
        requests.sent.clear();
        form->GetDhcp_TimerTimer();
        QVERIFY(!form->loginDialog().isVisible());
        form->GetDhcp_TimerTimer();
        // The second tick sends nothing: instead of the DHCP request it shows the login and stops
        // the timer.
        QVERIFY(requests.sent.empty());
        TForm_Login& login = form->loginDialog();
        QVERIFY(login.isVisible());
        // The login is not modal, but the main window is disabled until the login closes.
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QVERIFY(!form->isEnabled());
        QVERIFY(!login.PreviewModeFlag());
        QCOMPARE(login.CameraName(), QStringLiteral("Garden"));
        // The password field accepts up to 63 characters.
        QCOMPARE(login.findChild<QLineEdit*>(QStringLiteral("Password_Edit"))->maxLength(), 63);
        QVERIFY(!form->GetDhcp_Timer().isActive());
        login.close();
        QVERIFY(form->isEnabled());
    }

    void pageSevenFailsAfterNinetySecondsAndNextThenShowsPageEight() {
        preparePageSeven();
        TestPage& page = pages().test;
        requests.sent.clear();
        QTest::mouseClick(page.next, Qt::LeftButton);
        QCOMPARE(sentCommands(), std::vector<int>{kLinkStatus});
        QCOMPARE(page.next->text(), wizardText("Wait"));
        QVERIFY(!page.next->isEnabled());
        QVERIFY(page.cancel->isHidden());
        // Page 7's countdown starts at 90 seconds, and its Cancel is hidden while the test runs.
        QCOMPARE(page.seconds->text(), QStringLiteral("90"));
        QVERIFY(page.seconds->isVisible());

        // The countdown goes on in the closed window and ends there.
        wizard().hide();
        wizardTicks(91);
        QVERIFY(page.results[2]->isHidden());
        wizardTicks(1);
        wizard().show();
        // 93 link requests: one from Next plus one for each of the 92 ticks.
        QCOMPARE(sentCount(kLinkStatus), 93);
        QVERIFY(!wizard().Timer_Wizard().isActive());
        QVERIFY(page.seconds->isHidden());
        QCOMPARE(page.results[0]->text(), wizardText("TntLabel_T7_1_NOOK"));
        // The Retry label with a question mark shows on the second result line; the third line is
        // shown empty.
        QCOMPARE(page.results[1]->text(), wizardText("TntButton_T10_Retry") + QLatin1Char('?'));
        QCOMPARE(page.results[2]->text(), QString());
        QVERIFY(page.results[2]->isVisible());
        QCOMPARE(page.next->text(), wizardText("TntButton_T10_Retry"));
        QVERIFY(page.next->isEnabled() && page.cancel->isVisible());

        // Retry leads to the re-plug page, and its OK returns to the wireless settings with the
        // old key cleared.
        QTest::mouseClick(page.next, Qt::LeftButton);
        QCOMPARE(wizard().shownPage(), WizardPage::RePlugIn);
        pages().wconfig.password->setText(QStringLiteral("old key"));
        QTest::mouseClick(pages().rePlugIn.ok, Qt::LeftButton);
        QCOMPARE(wizard().shownPage(), WizardPage::WConfig);
        QVERIFY(pages().wconfig.password->text().isEmpty());
    }

    void pageSevenConfirmedLeadsToTheNamePage() {
        selectNewCamera();
        preparePageSeven();
        TestPage& page = pages().test;
        QTest::mouseClick(page.next, Qt::LeftButton);
        // Five unanswered ticks, then the answer; the following tick ends the test as passed.
        wizardTicks(5);
        statusReply(kLinkStatus, 1);
        wizardTicks(1);
        QVERIFY(!wizard().Timer_Wizard().isActive());
        QCOMPARE(page.results[0]->text(), wizardText("TntLabel_T7_1_OK"));
        QCOMPARE(page.results[2]->text(), wizardText("TntLabel_T7_3"));
        QCOMPARE(page.next->text(), wizardText("TntButton_T3_Next"));
        QVERIFY(page.next->isEnabled());
        QVERIFY(page.cancel->isHidden()); // a passed test goes on through Next alone
        QTest::mouseClick(page.next, Qt::LeftButton);
        QCOMPARE(wizard().shownPage(), WizardPage::Name);
    }

    void cancelOnPagesSevenAndTenClosesAfterItsMessageWithoutAsking_data() {
        // Both pages use the same cancel path, so one test body covers them.
        QTest::addColumn<WizardPage>("page");
        QTest::newRow("page 7") << WizardPage::Test;
        QTest::newRow("page 10") << WizardPage::CloudFailed;
    }

    void cancelOnPagesSevenAndTenClosesAfterItsMessageWithoutAsking() {
        QFETCH(WizardPage, page);
        wizard().show();
        wizard().ShowPage(page);
        TTntButton* cancel =
            page == WizardPage::Test ? pages().test.cancel : pages().cloudFailed.cancel;
        // Cancel may be hidden when the page is first shown, so it is shown here before the click.
        cancel->show();
        QString shown;
        QString title;
        QVERIFY(test::ModalAnswers()
                    .then(form->messageBox(),
                          [&] {
                              shown = form->messageBox().MessageText();
                              title = form->messageBox().windowTitle();
                              form->messageBox().close();
                          })
                    .run([&] { QTest::mouseClick(cancel, Qt::LeftButton); }));
        // The message is titled Admin and is closed without a further question, yet the wizard
        // keeps AskBeforeClose set.
        QCOMPARE(shown, wizardText("Cancel_Network_Setup"));
        QCOMPARE(title, QStringLiteral("Admin"));
        QVERIFY(!wizard().isVisible());
        QVERIFY(wizard().state().AskBeforeClose);
    }

    void wpsCountdownEndsInSuccessOrRetry_data() {
        QTest::addColumn<int>("successAfter"); // ticks; 0: never
        QTest::newRow("succeeds") << 7;
        QTest::newRow("times out") << 0;
    }

    void wpsCountdownEndsInSuccessOrRetry() {
        QFETCH(int, successAfter);
        selectNewCamera();
        WpsSetupPage& page = pages().wpsSetup;
        wizard().ShowPage(WizardPage::WpsSetup);
        // A 120-second WPS run, ticked at most 121 times and stopped early once the timer goes
        // inactive.
        wizard().state().WpsSeconds = 120;
        wizard().Timer_Wizard().start();
        requests.sent.clear();
        for (int tick = 1; tick <= 121 && wizard().Timer_Wizard().isActive(); ++tick) {
            if (tick == successAfter) {
                // The status 2 answer is injected just before the tick that should see it: tick 7
                // in the success row, never in the timeout row.
                statusReply(kWpsStatus, 2);
            }
            wizard().Timer_WizardTimer();
        }
        QVERIFY(!wizard().Timer_Wizard().isActive());
        // Whatever the outcome, Start and Cancel end enabled and the countdown is hidden.
        QVERIFY(page.start->isEnabled() && page.cancel->isEnabled());
        QVERIFY(page.seconds->isHidden());
        const bool succeeded = successAfter != 0;
        QCOMPARE(wizard().state().WpsSucceeded, succeeded);
        QCOMPARE(page.start->text(),
                 wizardText(succeeded ? "TntButton_T3_Next" : "TntButton_T10_Retry"));
        QCOMPARE(page.results[0]->text(),
                 wizardText(succeeded ? "TntLabel_T11_1_OK" : "TntLabel_T11_1_NOOK"));
        QCOMPARE(page.results[1]->text(),
                 succeeded ? wizardText("TntLabel_T11_2")
                           : wizardText("TntButton_T10_Retry") + QLatin1Char('?'));
        // Two requests before the answer at tick 7 and forty when the run times out are the counts
        // this test fixes.
        QCOMPARE(sentCount(kWpsStatus), succeeded ? 2 : 40);
    }

    void surveyIsAskedForEveryFifthTickUntilItsAnswer() {
        selectNewCamera();
        wizard().ShowPage(WizardPage::WConfig);
        // Without a survey answer, the WConfig page keeps asking for it.
        wizard().state().SurveyReceived = false;
        requests.sent.clear();
        wizardTicks(11);
        // Eleven ticks send three survey requests, which matches one request on every fifth tick.
        QCOMPARE(sentCount(kSurvey), 3);
        wizard().state().SurveyReceived = true;
        wizardTicks(10);
        // Once SurveyReceived is true, ten more ticks send no survey request.
        QCOMPARE(sentCount(kSurvey), 3);
    }
};

} // namespace vistrel

// QTEST_MAIN creates the application object and runs every private slot, with init and cleanup
// around each test.
QTEST_MAIN(vistrel::MainWindowSetupTest)
#include "main_window_setup_test.moc"
