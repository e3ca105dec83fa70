// The wizard's address controls: the DHCP / Static IP radios of pages 2, 9 and 12 kept in step
// with each other and with the settings panel, what the choice locks on each page, and the key
// rule of the twelve address edits.

#include "wizard/form_wizard.h"
#include "wizard/wizard_host.h"
#include "wizard_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace vistrel {

namespace {

// A main window that holds the configuration and nothing else: the tests here never reach a
// message, a search or the web page.
class ConfigurationOnlyHost : public WizardHost {
public:
    // The configuration the wizard reads and writes; the tests inspect its panel and addressChoice
    // directly.
    CameraConfiguration config;

    CameraConfiguration& configuration() override { return config; }
    std::string loginPassword() const override { return {}; }
    bool cameraRowSelected() const override { return true; }
    // Each callback that no test here should trigger fails the current test at once through QFAIL.
    void finishConfirm(const ConfirmResult&) override { QFAIL("no confirm expected"); }
    void RestartSearch() override { QFAIL("no search expected"); }
    void Image_BrowserClick() override { QFAIL("no web page expected"); }
    void showWarning(const Warning&) override { QFAIL("no warning expected"); }
    // Answers every ok/cancel question with 1, without showing anything.
    std::uint8_t AskOkCancel(const QString&, const QString&) override { return 1; }
    // Returns an empty function, so no check of whether an address is already in use is available.
    std::function<net::AddressConflict()> addressUseCheck(const Ipv4Address&) override {
        return nullptr;
    }
    bool askUseAddressAnyway(const QString&) override { return false; }
    // Returns the key itself as the text, so no language file is needed.
    QString wizardText(std::string_view key) override {
        return QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size()));
    }
};

// How choosing DHCP treats one row of controls in theChoiceLocksEachPageAsItsTableSays; choosing
// Static IP undoes it.
enum class Effect { Disabled, Hidden, DisabledAndHidden };

} // namespace

// Each test gets a shown wizard on the Network page, with ConfigurationOnlyHost as its host.
class WizardAddressTest : public QObject, private wizard_test::WizardFixture {
    Q_OBJECT

private:
    // The host is a member, so it lives as long as the test object and its configuration carries
    // over from one test to the next.
    ConfigurationOnlyHost host;

    // Builds RadioButton_T<page>_DHCP or RadioButton_T<page>_IP, e.g. radio(9, true) finds
    // RadioButton_T9_DHCP.
    QRadioButton* radio(int page, bool dhcp) {
        return control<QRadioButton>(
            QStringLiteral("RadioButton_T%1_%2")
                .arg(page)
                .arg(dhcp ? QStringLiteral("DHCP") : QStringLiteral("IP")));
    }

    // The twelve names Edit_T<page>_<field>, for pages 2, 9 and 12 and the fields IP, Subnet,
    // Gateway and DNS.
    QStringList addressEditNames() {
        QStringList names;
        for (const int page : {2, 9, 12}) {
            for (const char* field : {"IP", "Subnet", "Gateway", "DNS"}) {
                names << QStringLiteral("Edit_T%1_%2").arg(page).arg(QLatin1String(field));
            }
        }
        return names;
    }

private slots:
    void init() {
        createWizard();
        // The host is attached before the window is shown and the page switched, so those steps
        // already work on this configuration.
        wizard->setHost(&host);
        wizard->show();
        wizard->ShowPage(WizardPage::Network);
    }
    void cleanup() {
        // destroyWizard leaves the host alone, and the host outlives every test.
        destroyWizard();
        host.config.addressChoice.RadioButton_T2_IPClick(); // the next test starts on Static IP
    }

    void aClickOnAnyPairSetsAllThreeAndThePanel_data() {
        QTest::addColumn<int>("page");
        // One row for each page that has a DHCP / Static IP pair.
        for (const int page : {2, 9, 12}) {
            QTest::addRow("page %d", page) << page;
        }
    }

    void aClickOnAnyPairSetsAllThreeAndThePanel() {
        QFETCH(int, page);
        // DHCP first, then Static IP; init starts on Static IP, so each click changes the choice.
        for (const bool dhcp : {true, false}) {
            wizard->ShowPage(static_cast<WizardPage>(page)); // the T<page> of its controls
            if (page == 12) {
                // Page twelve's radios sit on its first tab, so that tab must be current for the
                // click to reach them.
                wizard->pages().oldNetwork.tabs->setCurrentIndex(0);
            }
            // Every click in this file lands on the same point near the radio's left edge.
            QTest::mouseClick(radio(page, dhcp), Qt::LeftButton, {}, QPoint(4, 8));
            // Whichever page was clicked, all three pairs must agree on the choice.
            for (const int other : {2, 9, 12}) {
                QCOMPARE(radio(other, dhcp)->isChecked(), true);
                QCOMPARE(radio(other, !dhcp)->isChecked(), false);
            }
            // The panel follows as well: its DHCP and manual radios swap, and its IP edit is
            // enabled only under Static IP.
            const SettingsPanel& panel = host.config.panel;
            QCOMPARE(panel.RadioButton_DHCP.checked, dhcp);
            QCOMPARE(panel.RadioButton_Manual_IP.checked, !dhcp);
            QCOMPARE(panel.MEMO_SETTING_IP1_EDIT.enabled, !dhcp);
            QCOMPARE(host.config.addressChoice.wizardChoosesDhcp(), dhcp);
        }
    }

    // A screen reader's toggle action and the keyboard choose as a click does: the other pairs,
    // the panel and the address edits all follow.
    void everyWayOfCheckingARadioChooses_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("mouse") << QStringLiteral("mouse");
        QTest::newRow("space key") << QStringLiteral("space");
        QTest::newRow("accessibility toggle") << QStringLiteral("toggle");
    }

    void everyWayOfCheckingARadioChooses() {
        QFETCH(QString, way);
        // Page nine, ManualConfig, holds the radios that get checked here.
        wizard->ShowPage(WizardPage::ManualConfig);
        for (const bool dhcp : {true, false}) {
            QRadioButton* chosen = radio(9, dhcp);
            if (way == QLatin1String("mouse")) {
                QTest::mouseClick(chosen, Qt::LeftButton, {}, QPoint(4, 8));
            } else if (way == QLatin1String("space")) {
                // A Space press goes to the focused widget, so the radio is given focus first.
                chosen->setFocus();
                QTest::keyClick(chosen, Qt::Key_Space);
            } else {
                // The toggle goes through the accessibility interface rather than the widget, as a
                // screen reader would, and it must be listed among the actions before it is used.
                QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(chosen);
                QVERIFY(accessible && accessible->actionInterface());
                QVERIFY(accessible->actionInterface()->actionNames().contains(
                    QAccessibleActionInterface::toggleAction()));
                accessible->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
            }
            QVERIFY(chosen->isChecked());
            QCOMPARE(radio(2, dhcp)->isChecked(), true);
            QCOMPARE(host.config.panel.RadioButton_DHCP.checked, dhcp);
            // The address edits of pages nine and twelve are enabled only under Static IP.
            QCOMPARE(control(QStringLiteral("Edit_T9_IP"))->isEnabled(), !dhcp);
            QCOMPARE(control(QStringLiteral("Edit_T12_IP"))->isEnabled(), !dhcp);
        }
    }

    // DHCP locks the address controls of six pages; Static IP gives them back.
    void theChoiceLocksEachPageAsItsTableSays_data() {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<int>("effect");
        // Each row is a name prefix and suffix around a field, and the test fills in the four
        // fields, e.g. Label_T3_ + IP + Text gives Label_T3_IPText. Row names are the prefixes
        // alone.
        const auto row = [](const char* prefix, const char* suffix, Effect effect) {
            QTest::newRow(prefix) << QString::fromLatin1(prefix) << QString::fromLatin1(suffix)
                                  << int(effect);
        };
        row("Edit_T2_", "", Effect::Disabled);
        row("TntLabel_T3_", "", Effect::Hidden);
        row("Label_T3_", "Text", Effect::Hidden);
        row("TntLabel_T4_", "", Effect::Hidden);
        row("Label_T4_", "Text", Effect::Hidden);
        row("Edit_T9_", "", Effect::DisabledAndHidden);
        row("TntLabel_T9_", "", Effect::Hidden);
        row("TntLabel_T10_", "", Effect::Hidden);
        row("Label_T10_", "Text", Effect::Hidden);
        row("Edit_T12_", "", Effect::Disabled);
    }

    void theChoiceLocksEachPageAsItsTableSays() {
        QFETCH(QString, prefix);
        QFETCH(QString, suffix);
        QFETCH(int, effect);
        // Effect arrives as an int: Disabled and DisabledAndHidden disable, while Hidden and
        // DisabledAndHidden hide.
        const bool disables = effect != int(Effect::Hidden);
        const bool hides = effect != int(Effect::Disabled);
        for (const bool dhcp : {true, false}) {
            // Clicking page 2's radios is enough, since all three pairs follow each other.
            QTest::mouseClick(radio(2, dhcp), Qt::LeftButton, {}, QPoint(4, 8));
            for (const char* field : {"IP", "Subnet", "Gateway", "DNS"}) {
                const QString name = prefix + QLatin1String(field) + suffix;
                const QWidget* widget = control(name);
                QVERIFY2(widget, qPrintable(name));
                // Under Static IP every control is enabled and shown; under DHCP only what the
                // row's effect names changes, e.g. Edit_T9_ rows are both disabled and hidden.
                QCOMPARE(widget->isEnabled(), !(dhcp && disables));
                QCOMPARE(widget->isHidden(), dhcp && hides);
            }
        }
        // Page 9's radios are usable again once the address is fixed.
        QVERIFY(radio(9, true)->isEnabled() && radio(9, false)->isEnabled());
    }

    // Typed digits, dots and Backspace reach the edit; letters, blanks and commas do not.
    void addressEditsTakeDigitsAndDotsAlone() {
        for (const QString& name : addressEditNames()) {
            auto* edit = control<QLineEdit>(name);
            QVERIFY2(edit, qPrintable(name));
            // Each edit is forced enabled and shown first, since the DHCP lock or a hidden page
            // could otherwise keep the keys from reaching it.
            edit->setEnabled(true);
            edit->show();
            edit->clear();
            // From 19a2. ,1x6 only the digits and dots remain, 1, 9, 2, ., 1, 6, giving 192.16.
            QTest::keyClicks(edit, QStringLiteral("19a2. ,1x6"));
            QCOMPARE(edit->text(), QStringLiteral("192.16"));
            // Backspace is let through and removes the last character, leaving 192.1.
            QTest::keyClick(edit, Qt::Key_Backspace);
            QCOMPARE(edit->text(), QStringLiteral("192.1"));
        }
    }

    void pastedTextObeysTheSameRule() {
        auto* edit = control<QLineEdit>(QStringLiteral("Edit_T2_IP"));
        edit->setEnabled(true);
        edit->clear();
        // A trailing blank makes the whole paste refused rather than trimmed, so the edit stays
        // empty.
        QApplication::clipboard()->setText(QStringLiteral("10.0.0.1 "));
        edit->paste();
        QCOMPARE(edit->text(), QString());
        QApplication::clipboard()->setText(QStringLiteral("10.0.0.1"));
        // The same address without the blank is taken whole.
        edit->paste();
        QCOMPARE(edit->text(), QStringLiteral("10.0.0.1"));
    }

    // Text that code put there stays editable, blanks and all.
    void filledTextStaysEditable() {
        auto* edit = control<QLineEdit>(QStringLiteral("Edit_T12_DNS"));
        edit->setEnabled(true);
        // setText puts in blanks that the key rule would refuse if they were typed.
        edit->setText(QStringLiteral("192.168.  2."));
        // Moves the cursor to the end without selecting anything, so the typing appends.
        edit->end(false);
        // Of 4b only the 4 is added and the earlier blanks stay, so the rule filters keys and
        // pastes, not text that is already there.
        QTest::keyClicks(edit, QStringLiteral("4b"));
        QCOMPARE(edit->text(), QStringLiteral("192.168.  2.4"));
    }
};

} // namespace vistrel

// QTEST_MAIN builds main() around this test class; the .moc include supplies the meta-object code
// for the Q_OBJECT class declared in this file.
QTEST_MAIN(vistrel::WizardAddressTest)
#include "wizard_address_test.moc"
