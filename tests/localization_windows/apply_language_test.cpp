// Re-texting the windows from the language file when a language is picked.

#include "localization/language_position.h"
#include "localization/windows/language_state.h"
#include "localization/windows/localization.h"
#include "platform/data_paths.h"
#include "ui/tnt_widgets.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <memory>

namespace vistrel {
namespace {

// Section2 names a section of exactly 127 characters and Section3 one of 130.
// selectorPositionPicksItsSection expects positions 1 and 2 both to end up on this 127-character
// name, so a longer name is cut to this length before it is looked up.
const QString kLongSection(127, QLatin1Char('L'));

// Builds the language file read through kLanguageFileVariable. Positions in the selector map to
// SectionN keys: 0 reads Section1, 22 reads Section23, and there is no Section4, so position 3
// finds nothing. Deutsch also holds keys for the plain QLabel and QPushButton, and the tests
// expect those controls to ignore them. Svenska holds only the wizard title, so every other key is
// missing there.
QByteArray testLanguageFile() {
    const QString text = QStringLiteral("[Language_List]\n"
                                        "Section1=Deutsch\n"
                                        "Section2=%1\n"
                                        "Section3=%1LLL\n"
                                        "Section23=Svenska\n"
                                        "[Deutsch]\n"
                                        "TntLabel_T1_Title=DHCP-Adresse erhalten\n"
                                        "TntLabel_T1_1=not for a plain label\n"
                                        "TntButton_T3_Next=Weiter\n"
                                        "TntButton_T2_OK=not for a plain button\n"
                                        "TntListView_T6.Columns[0]=SSID\n"
                                        "TntListView_T6.Columns[1]=Signal\n"
                                        "TntListView_T6.Columns[2]=Verschlüsselung\n"
                                        "TntListView_T6.Columns[3]=Kanal\n"
                                        "TntPageControl_T12.Pages[0]=Netzwerk\n"
                                        "TntPageControl_T12.Pages[1]=Name und Kennwort\n"
                                        "TntLabel_T12_Name=Kameraname\n"
                                        "Search=Suche läuft...\n"
                                        "Label_Login_Name=Kameraname\n"
                                        "Button_Login_OK=Anmelden\n"
                                        "Button_Message_Box_OK=Gut\n"
                                        "Button_Message_Dialog_OK=Ja\n"
                                        "Image_Search_Camera_Hint=Kameras suchen\n"
                                        "Image_Config_Hint=Kamera einrichten\n"
                                        "Main_TntPopupMenu_MenuItem0=Beenden\n"
                                        "[Svenska]\n"
                                        "TntLabel_T1_Title=DHCP-adress erhållen\n"
                                        "[%1]\n"
                                        "TntLabel_T1_Title=long section name\n")
                             .arg(kLongSection);
    // The expected texts contain ü, ä and å. They match only if the file is written and read back
    // as UTF-8.
    return text.toUtf8();
}

// Control needs a (text, parent) constructor. The object name is the key the re-texting looks up,
// and designText is what the control shows before any language is applied. The parent owns and
// deletes the control.
template <typename Control>
Control* addControl(QWidget* parent, const QString& name, const QString& designText) {
    auto* control = new Control(designText, parent);
    control->setObjectName(name);
    return control;
}

// addTab reparents the sheet into the tab widget. The sheet is returned so that controls can be
// nested inside a page, which checks that the lookup reaches grandchildren of a window.
QWidget* addSheet(QTabWidget* tabs, const QString& name, const QString& caption) {
    auto* sheet = new QWidget;
    sheet->setObjectName(name);
    tabs->addTab(sheet, caption);
    return sheet;
}

// Small stand-ins for the windows, with the controls the re-texting distinguishes.
struct FakeWindows {
    // Each control covers one case the re-texting must tell apart: a Tnt label or button with a
    // key, a Tnt button without a key, plain Qt controls whose keys exist, a list header, tab
    // captions and a label on a tab page.
    FakeWindows() {
        wizardTitle = addControl<TTntLabel>(&wizard, QStringLiteral("TntLabel_T1_Title"),
                                            QStringLiteral("DHCP address obtained"));
        // This is a plain QLabel although the file has a TntLabel_T1_1 key; the tests expect its
        // design text to stay.
        plainLabel = addControl<QLabel>(&wizard, QStringLiteral("TntLabel_T1_1"),
                                        QStringLiteral("Testing cloud connection"));
        nextButton = addControl<TTntButton>(&wizard, QStringLiteral("TntButton_T3_Next"),
                                            QStringLiteral("Next"));
        // Deutsch has no TntButton_T6_OK key, so this button is expected to go blank instead of
        // keeping "OK".
        keylessButton = addControl<TTntButton>(&wizard, QStringLiteral("TntButton_T6_OK"),
                                               QStringLiteral("OK"));
        plainButton = addControl<QPushButton>(&wizard, QStringLiteral("TntButton_T2_OK"),
                                              QStringLiteral("OK"));
        // These four placeholder headings are replaced from Columns[0] to Columns[3].
        surveyList = new QTreeWidget(&wizard);
        surveyList->setObjectName(QStringLiteral("TntListView_T6"));
        surveyList->setHeaderLabels(
            {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")});
        // Its tab captions come from Pages[0] and Pages[1], in tab order.
        pages = new QTabWidget(&wizard);
        pages->setObjectName(QStringLiteral("TntPageControl_T12"));
        addSheet(pages, QStringLiteral("TntTabSheet_T12_LAN"), QStringLiteral("LAN"));
        QWidget* nameSheet =
            addSheet(pages, QStringLiteral("TntTabSheet_T12_Name"), QStringLiteral("Name"));
        nestedLabel = addControl<TTntLabel>(nameSheet, QStringLiteral("TntLabel_T12_Name"),
                                            QStringLiteral("Camera Name"));
        waitLabel = addControl<TTntLabel>(&waiting, QStringLiteral("TntLabel_Wait"),
                                          QStringLiteral("Searching..."));
        loginName = addControl<TTntLabel>(&login, QStringLiteral("Label_Login_Name"),
                                          QStringLiteral("Camera Name"));
        loginOk =
            addControl<TTntButton>(&login, QStringLiteral("Button_Login_OK"), QStringLiteral("OK"));
        boxOk = addControl<TTntButton>(&messageBox, QStringLiteral("Button_Message_Box_OK"),
                                       QStringLiteral("OK"));
        // This button has a font of its own. laterApplicationsRetextTheDialogs expects it to keep
        // that font while the other dialog button takes buttonFaceName().
        boxOk->setFont(QFont(QStringLiteral("Liberation Sans")));
        dialogOk = addControl<TTntButton>(
            &messageDialog, QStringLiteral("Button_Message_Dialog_OK"), QStringLiteral("OK"));
    }

    // The list gives the state pointers into this object. Each test declares the FakeWindows
    // before the LanguageState, so the windows outlive the state that changes them.
    LanguageWindows windows() {
        return {&wizard,        &waiting,     &login,    &messageBox,
                &messageDialog, &searchImage, &setImage, &trayClose};
    }

    // searchImage and setImage have no children; only their tool tips are re-texted. trayClose
    // starts as "Closed" so that a kept text can be told from a set one.
    QWidget wizard, waiting, login, messageBox, messageDialog, searchImage, setImage;
    QAction trayClose{QStringLiteral("Closed")};
    TTntLabel* wizardTitle;
    QLabel* plainLabel;
    TTntButton* nextButton;
    TTntButton* keylessButton;
    QPushButton* plainButton;
    QTreeWidget* surveyList;
    QTabWidget* pages;
    TTntLabel* nestedLabel;
    TTntLabel* waitLabel;
    TTntLabel* loginName;
    TTntButton* loginOk;
    TTntButton* boxOk;
    TTntButton* dialogOk;

    // Every text and button face that a language change may set, one line each.
    QStringList shown() const {
        QStringList lines;
        for (const QWidget* window : {&wizard, &waiting, &login, &messageBox, &messageDialog}) {
            for (const QWidget* control : window->findChildren<QWidget*>()) {
                lines.append(control->objectName() + QLatin1Char('=') +
                             control->property("text").toString() + QLatin1Char('/') +
                             control->font().family());
            }
        }
        // Four columns were set in the constructor, matching Columns[0] to Columns[3] in the file.
        for (int column = 0; column < 4; ++column) {
            lines.append(surveyList->headerItem()->text(column));
        }
        lines << pages->tabText(0) << pages->tabText(1) << searchImage.toolTip()
              << setImage.toolTip() << trayClose.text();
        return lines;
    }
};

} // namespace

// QtTest runs initTestCase once, then init before each private slot in declared order, then
// cleanupTestCase. Slots named with _data supply rows to the slot of the same name.
class ApplyLanguageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void firstApplicationRetextsWizardWaitingWindowAndHints();
    void firstApplicationKeepsTheDialogsDesignTexts();
    void laterApplicationsRetextTheDialogs();
    void windowsAddedLaterShowWhatWindowsThereFromTheStartShow_data();
    void windowsAddedLaterShowWhatWindowsThereFromTheStartShow();
    void surveyListMayBeATable();
    void trayItemKeepsItsTextWhenTheLanguageHasNone();
    void selectorPositionPicksItsSection_data();
    void selectorPositionPicksItsSection();
    void wizardSectionIsEnglishUntilTheFirstChange();
    void shippedFileIsFoundInTheDataDirectory();
    void selectorHasOneEntryPerLanguage();
    void localeGivesItsLanguageIdentifier_data();
    void localeGivesItsLanguageIdentifier();

private:
    // This path is written once in initTestCase and named by the environment variable before every
    // test.
    QString testFilePath() const { return withFile_.filePath(QStringLiteral("Language.ini")); }

    // It is saved so that cleanupTestCase can undo the directory changes made in
    // shippedFileIsFoundInTheDataDirectory.
    QString originalDirectory_;
    // This directory holds the test Language.ini. It also serves as a working directory holding a
    // Language.ini that the shipped-file lookup must ignore.
    QTemporaryDir withFile_;
    QTemporaryDir withoutFile_;
};

// The QFile closes when the method ends, so the file is flushed before the first test reads it.
void ApplyLanguageTest::initTestCase() {
    originalDirectory_ = QDir::currentPath();
    QVERIFY(withFile_.isValid() && withoutFile_.isValid());
    QFile file(withFile_.filePath(QStringLiteral("Language.ini")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(testLanguageFile());
}

void ApplyLanguageTest::cleanupTestCase() {
    QDir::setCurrent(originalDirectory_);
    qunsetenv(kLanguageFileVariable);
}

// This runs before every test because shippedFileIsFoundInTheDataDirectory unsets the variable. A
// failing check there returns before it sets the variable again.
void ApplyLanguageTest::init() {
    qputenv(kLanguageFileVariable, QFile::encodeName(testFilePath()));
}

void ApplyLanguageTest::firstApplicationRetextsWizardWaitingWindowAndHints() {
    FakeWindows fake;
    LanguageState state(fake.windows());
    // The section is given in lower case while the file says [Deutsch], so section names match
    // regardless of case.
    state.ApplyLanguage(QStringLiteral("deutsch"));

    QCOMPARE(fake.wizardTitle->text(), QStringLiteral("DHCP-Adresse erhalten"));
    QCOMPARE(fake.nestedLabel->text(), QStringLiteral("Kameraname"));
    QCOMPARE(fake.nextButton->text(), QStringLiteral("Weiter"));
    QCOMPARE(fake.keylessButton->text(), QString()); // no key: blank, not the design text
    // Every Tnt button gets the button face, including the one left blank, while the plain
    // QPushButton below does not.
    QCOMPARE(fake.nextButton->font().family(), buttonFaceName());
    QCOMPARE(fake.keylessButton->font().family(), buttonFaceName());
    QCOMPARE(fake.plainLabel->text(), QStringLiteral("Testing cloud connection"));
    QCOMPARE(fake.plainButton->text(), QStringLiteral("OK"));
    QVERIFY(fake.plainButton->font().family() != buttonFaceName());

    const QTreeWidgetItem* header = fake.surveyList->headerItem();
    QCOMPARE(header->text(0), QStringLiteral("SSID"));
    QCOMPARE(header->text(1), QStringLiteral("Signal"));
    QCOMPARE(header->text(2), QStringLiteral("Verschlüsselung"));
    QCOMPARE(header->text(3), QStringLiteral("Kanal"));
    QCOMPARE(fake.pages->tabText(0), QStringLiteral("Netzwerk"));
    QCOMPARE(fake.pages->tabText(1), QStringLiteral("Name und Kennwort"));

    QCOMPARE(fake.waitLabel->text(), QStringLiteral("Suche läuft..."));
    QCOMPARE(fake.searchImage.toolTip(), QStringLiteral("Kameras suchen"));
    QCOMPARE(fake.setImage.toolTip(), QStringLiteral("Kamera einrichten"));
    QCOMPARE(fake.trayClose.text(), QStringLiteral("Beenden"));
}

// On the first application the login window and both message windows keep their design texts and
// fonts. languageApplied() turns true only after the first ApplyLanguage.
void ApplyLanguageTest::firstApplicationKeepsTheDialogsDesignTexts() {
    FakeWindows fake;
    LanguageState state(fake.windows());
    QVERIFY(!state.languageApplied());
    state.ApplyLanguage(QStringLiteral("Deutsch"));

    QVERIFY(state.languageApplied());
    QCOMPARE(fake.loginName->text(), QStringLiteral("Camera Name"));
    QCOMPARE(fake.loginOk->text(), QStringLiteral("OK"));
    QVERIFY(fake.loginOk->font().family() != buttonFaceName());
    QCOMPARE(fake.boxOk->text(), QStringLiteral("OK"));
    QCOMPARE(fake.dialogOk->text(), QStringLiteral("OK"));
}

// The same section applied a second time is what re-texts the dialogs. The first application only
// counts.
void ApplyLanguageTest::laterApplicationsRetextTheDialogs() {
    FakeWindows fake;
    LanguageState state(fake.windows());
    state.ApplyLanguage(QStringLiteral("Deutsch"));
    state.ApplyLanguage(QStringLiteral("Deutsch"));

    QCOMPARE(fake.loginName->text(), QStringLiteral("Kameraname"));
    QCOMPARE(fake.loginOk->text(), QStringLiteral("Anmelden"));
    QCOMPARE(fake.loginOk->font().family(), buttonFaceName());
    QCOMPARE(fake.boxOk->text(), QStringLiteral("Gut"));
    QCOMPARE(fake.boxOk->font().family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(fake.dialogOk->text(), QStringLiteral("Ja"));
    QCOMPARE(fake.dialogOk->font().family(), buttonFaceName());

    state.ApplyLanguage(QStringLiteral("Svenska")); // keys missing there blank the dialogs too
    QCOMPARE(fake.loginName->text(), QString());
    QCOMPARE(fake.boxOk->text(), QString());
}

// The rows cover no application, only the first (dialogs untouched), a second (dialogs re-texted)
// and a different last section (dialogs blanked where Svenska lacks keys).
void ApplyLanguageTest::windowsAddedLaterShowWhatWindowsThereFromTheStartShow_data() {
    QTest::addColumn<QStringList>("sections");
    QTest::newRow("none applied") << QStringList();
    QTest::newRow("one") << QStringList{QStringLiteral("Deutsch")};
    QTest::newRow("two") << QStringList{QStringLiteral("Deutsch"), QStringLiteral("Deutsch")};
    QTest::newRow("another last") << QStringList{
        QStringLiteral("Deutsch"), QStringLiteral("Deutsch"), QStringLiteral("Svenska")};
}

// Windows built at their first use get the texts they would have had from start-up.
void ApplyLanguageTest::windowsAddedLaterShowWhatWindowsThereFromTheStartShow() {
    QFETCH(QStringList, sections);
    FakeWindows fromStart;
    FakeWindows addedLater;
    LanguageState withAll(fromStart.windows());
    // This state is built with no windows, yet it must still count the applications so that
    // windows added later know whether the dialogs were already re-texted.
    LanguageState withNone;
    for (const QString& section : sections) {
        withAll.ApplyLanguage(section);
        withNone.ApplyLanguage(section);
    }
    // The added windows must be brought to the same texts, fonts and tool tips that fromStart
    // reached step by step.
    withNone.addWindows(addedLater.windows());
    QCOMPARE(addedLater.shown(), fromStart.shown());
}

// Only the wizard is set in LanguageWindows here. A QTableWidget with zero rows still has
// horizontal header items for its four columns, and those items take Columns[n].
void ApplyLanguageTest::surveyListMayBeATable() {
    QWidget wizard;
    auto* table = new QTableWidget(0, 4, &wizard);
    table->setObjectName(QStringLiteral("TntListView_T6"));
    LanguageWindows windows;
    windows.wizard = &wizard;
    LanguageState state(windows);
    state.ApplyLanguage(QStringLiteral("Deutsch"));
    QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("SSID"));
    QCOMPARE(table->horizontalHeaderItem(3)->text(), QStringLiteral("Kanal"));
}

// Svenska lacks both keys. The tool tip goes blank, but the tray action keeps its text.
void ApplyLanguageTest::trayItemKeepsItsTextWhenTheLanguageHasNone() {
    FakeWindows fake;
    LanguageState state(fake.windows());
    state.ApplyLanguage(QStringLiteral("Svenska"));
    QCOMPARE(fake.trayClose.text(), QStringLiteral("Closed"));
    QCOMPARE(fake.searchImage.toolTip(), QString());
}

// The section is the SectionN value for N = position + 1. Position 3 has no Section4, so the
// section stays null and the title is blanked.
void ApplyLanguageTest::selectorPositionPicksItsSection_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("title");
    QTest::newRow("first entry, Section1")
        << 0 << QStringLiteral("Deutsch") << QStringLiteral("DHCP-Adresse erhalten");
    QTest::newRow("last entry, Section23")
        << 22 << QStringLiteral("Svenska") << QStringLiteral("DHCP-adress erhållen");
    QTest::newRow("name of 127 characters")
        << 1 << kLongSection << QStringLiteral("long section name");
    QTest::newRow("longer name cut to 127")
        << 2 << kLongSection << QStringLiteral("long section name");
    QTest::newRow("no Section key: everything blank") << 3 << QString() << QString();
}

void ApplyLanguageTest::selectorPositionPicksItsSection() {
    QFETCH(int, position);
    QFETCH(QString, section);
    QFETCH(QString, title);
    FakeWindows fake;
    LanguageState state(fake.windows());
    int repaints = 0;
    // The callback must run exactly once per selector change.
    state.setCameraListRepaint([&repaints] { ++repaints; });

    // Unlike ApplyLanguage, this call sets both languageSection() and wizardLanguageSection()
    // before applying.
    state.TntComboBox_LangChange(position);

    QCOMPARE(state.languageSection(), section);
    QCOMPARE(state.wizardLanguageSection(), section);
    QCOMPARE(fake.wizardTitle->text(), title);
    QCOMPARE(repaints, 1);
}

void ApplyLanguageTest::wizardSectionIsEnglishUntilTheFirstChange() {
    // A default state has a null languageSection() while the wizard section starts as "English".
    LanguageState state;
    QCOMPARE(state.wizardLanguageSection(), QStringLiteral("English"));
    QVERIFY(state.languageSection().isNull());
    state.ApplyLanguage(QStringLiteral("Deutsch")); // applying alone does not change sections
    QCOMPARE(state.wizardLanguageSection(), QStringLiteral("English"));
}

// The shipped file, also when the working directory holds a Language.ini of its own; the file
// that VISTREL_LANGUAGE_FILE names comes first.
void ApplyLanguageTest::shippedFileIsFoundInTheDataDirectory() {
    // Without the variable the lookup falls to the shipped file. Running the lookup once from an
    // empty directory and once from withFile_ shows that a Language.ini in the working directory
    // is not read: the test file has no English section, yet "Searching..." comes back.
    qunsetenv(kLanguageFileVariable);
    for (const QTemporaryDir* directory : {&withoutFile_, &withFile_}) {
        QVERIFY(QDir::setCurrent(directory->path()));
        QCOMPARE(LookupText(QStringLiteral("English"), QStringLiteral("Search")),
                 QStringLiteral("Searching..."));
        // The lowercase section and the uppercase key both match, so the lookup ignores case in
        // both.
        QCOMPARE(LookupText(QStringLiteral("english"), QStringLiteral("TNTBUTTON_T3_NEXT")),
                 QStringLiteral("Next"));
        QCOMPARE(LookupText(QStringLiteral("English"), QStringLiteral("No_Such_Key")), QString());
    }

    // When the variable names a file, that file alone is read. The test file has no English
    // section, so the English lookup comes back empty.
    qputenv(kLanguageFileVariable, QFile::encodeName(testFilePath()));
    QCOMPARE(LookupText(QStringLiteral("English"), QStringLiteral("Search")), QString());
    QCOMPARE(LookupText(QStringLiteral("Deutsch"), QStringLiteral("Search")),
             QStringLiteral("Suche läuft..."));
}

void ApplyLanguageTest::selectorHasOneEntryPerLanguage() {
    const QStringList entries = languageSelectorEntries();
    QCOMPARE(entries.size(), kLanguageCount);
    // Building a QSet drops duplicates, so an equal size proves every entry is distinct.
    QCOMPARE(QSet<QString>(entries.begin(), entries.end()).size(), kLanguageCount);
    const int preselected = systemLanguagePosition();
    QVERIFY(preselected >= 0 && preselected < kLanguageCount);
}

// Locales of one language in different regions expect different identifiers, as the four Chinese
// rows show. The C locale expects 0.
void ApplyLanguageTest::localeGivesItsLanguageIdentifier_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("languageId");
    QTest::newRow("de_CH") << QLocale(QLocale::German, QLocale::Switzerland) << 2055;
    QTest::newRow("zh_TW") << QLocale(QLocale::Chinese, QLocale::Taiwan) << 1028;
    QTest::newRow("zh_HK") << QLocale(QLocale::Chinese, QLocale::HongKong) << 3076;
    QTest::newRow("zh_SG") << QLocale(QLocale::Chinese, QLocale::Singapore) << 4100;
    QTest::newRow("zh_CN") << QLocale(QLocale::Chinese, QLocale::China) << 2052;
    QTest::newRow("es_419") << QLocale(QLocale::Spanish, QLocale::LatinAmerica) << 22538;
    QTest::newRow("ar_QA") << QLocale(QLocale::Arabic, QLocale::Qatar) << 16385;
    QTest::newRow("pt_PT") << QLocale(QLocale::Portuguese, QLocale::Portugal) << 2070;
    QTest::newRow("C") << QLocale::c() << 0;
}

void ApplyLanguageTest::localeGivesItsLanguageIdentifier() {
    QFETCH(QLocale, locale);
    QFETCH(int, languageId);
    QCOMPARE(windowsLanguageIdOf(locale), languageId);
}

} // namespace vistrel

// QTEST_MAIN creates the application object the widgets need, and the moc include provides the
// Q_OBJECT code of a class declared in this .cpp file.
QTEST_MAIN(vistrel::ApplyLanguageTest)
#include "apply_language_test.moc"
