/*
 * Checks the wizard window through its page switching, its fixed grey frame, its skin pictures,
 * and what closing and staying on top leave behind. Each slot, and each data row of a data-driven
 * slot, gets a new wizard from the fixture's createWizard in init and loses it in cleanup, so no
 * state carries from one case to the next. Data-driven slots pair a _data function that adds one
 * row per case with a body that fetches that row by column name. picturesComeFromTheSkin builds
 * its own skin directory and its own window, and points the data directory at that skin only while
 * the window is being constructed.
 */
#include "platform/data_paths.h"
#include "wizard/form_wizard.h"
#include "wizard_fixture.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>

namespace vistrel {
namespace {

// A picture of a single colour, so any pixel the test reads, such as the centre one, must show
// exactly that colour.
QImage filledPicture(QSize size, QColor colour) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

} // namespace

// Inheriting the fixture privately gives the slots its wizard, createWizard, destroyWizard and the
// control lookup without adding them to the test object's interface.
class FormWizardTest : public QObject, private wizard_test::WizardFixture {
    Q_OBJECT

private slots:
    // Every test function, and every data row of one, starts from a newly built wizard that has
    // not been shown.
    void init() { createWizard(); }
    void cleanup() { destroyWizard(); }

    // One row per page number from 1 to kWizardPageCount, and each row is named after its page, so
    // a failure names the page.
    void showPageShowsThatPageAlone_data() {
        QTest::addColumn<int>("n");
        for (int n = 1; n <= kWizardPageCount; ++n) {
            QTest::addRow("page %d", n) << n;
        }
    }

    void showPageShowsThatPageAlone() {
        QFETCH(int, n);
        // Row n is cast straight to WizardPage n, and TabSheet<n> is expected to be the widget of
        // that page.
        const auto page = static_cast<WizardPage>(n);
        wizard->show();
        // Another page is shown first, Network when the page under test is Dhcp and Dhcp
        // otherwise, so the call under test really has to switch. The title is then reset, so the
        // check below proves that ShowPage itself sets it.
        wizard->ShowPage(page == WizardPage::Dhcp ? WizardPage::Network : WizardPage::Dhcp);
        wizard->setWindowTitle(QStringLiteral("before"));
        wizard->ShowPage(page);
        QCOMPARE(wizard->windowTitle(), QStringLiteral("Admin"));
        QCOMPARE(wizard->shownPage(), page);
        auto* pages = control<QStackedWidget>(QStringLiteral("PageControl_Wizard"));
        // The stacked widget named PageControl_Wizard must have the same widget current that
        // page() returns for this page.
        QCOMPARE(pages->currentWidget(), wizard->page(page));
        QCOMPARE(wizard->page(page)->objectName(), QStringLiteral("TabSheet%1").arg(n));
        // The window is shown, so isVisible reflects each page's own state: exactly the requested
        // page may be visible.
        for (int other = 1; other <= kWizardPageCount; ++other) {
            QCOMPARE(wizard->page(static_cast<WizardPage>(other))->isVisible(), other == n);
        }
    }

    // None, and values no page has, hide every page.
    void showPageOutsideTheRangeHidesEveryPage_data() {
        QTest::addColumn<int>("n");
        QTest::newRow("None") << 0;
        QTest::newRow("13") << 13;
        QTest::newRow("-1") << -1;
    }

    void showPageOutsideTheRangeHidesEveryPage() {
        QFETCH(int, n);
        // Starting on a real page lets the check see that a shown page really gets cleared.
        wizard->ShowPage(WizardPage::Wireless);
        wizard->setWindowTitle(QStringLiteral("before"));
        // The raw value is cast into the enum: 13 is one past the last page, -1 lies below None,
        // and 0 is None itself.
        wizard->ShowPage(static_cast<WizardPage>(n));
        QCOMPARE(wizard->shownPage(), WizardPage::None);
        // Unlike an in-range page, which sets the title to Admin, an out-of-range value leaves the
        // title as it was.
        QCOMPARE(wizard->windowTitle(), QStringLiteral("before"));
        // Showing a valid page afterwards works as usual, so the bad value left nothing stuck.
        wizard->ShowPage(WizardPage::Wireless);
        QCOMPARE(wizard->shownPage(), WizardPage::Wireless);
    }

    // ShowPage switches pages but never changes whether the window itself is shown: a hidden
    // window stays hidden and a shown one stays shown.
    void showPageLeavesTheWindowAsItWas() {
        wizard->ShowPage(WizardPage::Wire);
        QVERIFY(!wizard->isVisible());
        wizard->show();
        wizard->ShowPage(WizardPage::WConfig);
        QVERIFY(wizard->isVisible());
        QVERIFY(wizard->page(WizardPage::WConfig)->isVisible());
    }

    void showPageFiveRefillsNameAndEmptiesPasswords() {
        std::string cameraName = "Garden";
        // The lambda captures cameraName by reference, so ShowPage must call the source each time
        // for a change between rounds to be seen.
        wizard->setCameraNameSource([&cameraName] { return cameraName; });
        NamePage& page = wizard->pages().name;
        // Two rounds with different names prove that the name is read again at every show rather
        // than kept from the first one.
        for (const char* name : {"Garden", "Porch"}) {
            cameraName = name;
            // All three edits are filled first, so the check can tell a refilled or emptied edit
            // from one left untouched.
            page.account.name->setText(QStringLiteral("typed"));
            page.account.password->setText(QStringLiteral("secret"));
            page.account.confirm->setText(QStringLiteral("secret"));
            wizard->ShowPage(WizardPage::Name);
            QCOMPARE(page.account.name->text(), QString::fromLatin1(name));
            QVERIFY(page.account.password->text().isEmpty());
            QVERIFY(page.account.confirm->text().isEmpty());
        }
    }

    void showPageTwelveRefillsNameAndKeepsPasswords() {
        // Page twelve refills the name from the same source but leaves both password edits as they
        // were, even when they disagree.
        wizard->setCameraNameSource([] { return std::string("Garden"); });
        OldNetworkPage& page = wizard->pages().oldNetwork;
        page.account.name->setText(QStringLiteral("typed"));
        page.account.password->setText(QStringLiteral("secret"));
        page.account.confirm->setText(QStringLiteral("secret2"));
        wizard->ShowPage(WizardPage::OldNetwork);
        QCOMPARE(page.account.name->text(), QStringLiteral("Garden"));
        QCOMPARE(page.account.password->text(), QStringLiteral("secret"));
        QCOMPARE(page.account.confirm->text(), QStringLiteral("secret2"));
    }

    void showPageWithoutCameraEmptiesTheName() {
        // With no camera name source set, showing page five empties the name edit instead of
        // keeping what was typed.
        wizard->pages().name.account.name->setText(QStringLiteral("typed"));
        wizard->ShowPage(WizardPage::Name);
        QVERIFY(wizard->pages().name.account.name->text().isEmpty());
    }

    void windowIsAFixedGreyFrame() {
        // Size, minimum and maximum are all 729 by 428, so the window cannot be resized; it keeps
        // minimise and the system menu, has no maximise, and fills its own grey background.
        QCOMPARE(wizard->size(), QSize(729, 428));
        QCOMPARE(wizard->minimumSize(), QSize(729, 428));
        QCOMPARE(wizard->maximumSize(), QSize(729, 428));
        const Qt::WindowFlags flags = wizard->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(wizard->autoFillBackground());
        QCOMPARE(wizard->palette().color(QPalette::Window), QColor(132, 132, 132));
    }

    // One row per picture label. Pages 1 to 12 and page twelve's two tab backgrounds all expect
    // the 729 by 429 background file. Three page pictures each get their own size and colour, so a
    // label that loaded the wrong file fails.
    void picturesComeFromTheSkin_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QColor>("colour");
        const QColor background(20, 90, 160);
        for (int n = 1; n <= 12; ++n) {
            QTest::addRow("Image_T%d", n)
                << QStringLiteral("Image_T%1").arg(n) << QSize(729, 429) << background;
        }
        QTest::newRow("Image_T12_1")
            << QStringLiteral("Image_T12_1") << QSize(729, 429) << background;
        QTest::newRow("Image_T12_2")
            << QStringLiteral("Image_T12_2") << QSize(729, 429) << background;
        QTest::newRow("Image_T7_Picture")
            << QStringLiteral("Image_T7_Picture") << QSize(300, 300) << QColor(200, 40, 40);
        QTest::newRow("Image_T8_Picture")
            << QStringLiteral("Image_T8_Picture") << QSize(300, 300) << QColor(40, 200, 40);
        QTest::newRow("Image_T11_Picture")
            << QStringLiteral("Image_T11_Picture") << QSize(250, 300) << QColor(200, 200, 40);
    }

    // Pictures are looked up in the skin directory of the wizard's creation; the window holds
    // them while it shows, again at every show.
    void picturesComeFromTheSkin() {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(QColor, colour);
        // A throwaway root whose image_Quarel subdirectory serves as the skin; it is removed when
        // the test ends.
        QTemporaryDir root;
        QVERIFY(root.isValid());
        QDir skin(root.path());
        QVERIFY(skin.mkdir(QStringLiteral("image_Quarel")) &&
                skin.cd(QStringLiteral("image_Quarel")));
        // Writes a one-colour BMP into the skin directory and returns whether the save succeeded.
        const auto save = [&skin](const char* file, QSize pictureSize, QColor fill) {
            return filledPicture(pictureSize, fill).save(skin.filePath(QLatin1String(file)), "BMP");
        };
        QVERIFY(save("729-x-429.bmp", {729, 429}, QColor(20, 90, 160)));
        // The three page pictures get distinct colours, so a label that loaded the wrong file
        // fails the colour check.
        QVERIFY(save("wizard-unplug.bmp", {300, 300}, QColor(200, 40, 40)));
        QVERIFY(save("wizard-replug.bmp", {300, 300}, QColor(40, 200, 40)));
        QVERIFY(save("wizard-wps.bmp", {250, 300}, QColor(200, 200, 40)));
        // The WPS button icon, which is checked through SpeedButton_T6 at the end of the test.
        QVERIFY(save("wps-button.bmp", {108, 47}, QColor(90, 40, 200)));

        // The data directory is set only around construction and cleared straight after, so the
        // later shows can only find the skin if the window kept the directory it was created with.
        setTestDataDirectory(root.path());
        TForm_Wizard skinned;
        setTestDataDirectory({});

        const auto* picture = skinned.findChild<QLabel*>(name);
        QVERIFY(picture != nullptr);
        // Before the first show, the label holds no picture.
        QVERIFY(picture->pixmap().isNull());
        // Two rounds prove that each show loads the picture again and each hide drops it, rather
        // than a single load being kept.
        for (int show = 1; show <= 2; ++show) {
            skinned.show();
            const QImage loaded = picture->pixmap().toImage();
            QCOMPARE(loaded.size(), size);
            // The centre pixel, e.g. (364, 214) for a 729 by 429 picture, must have the fill
            // colour of the expected file.
            QCOMPARE(loaded.pixelColor(size.width() / 2, size.height() / 2), colour);
            skinned.hide();
            QVERIFY(picture->pixmap().isNull());
        }

        // The icon is read after the final hide, so the button keeps its icon where the labels
        // drop their pictures.
        const auto* wps = skinned.findChild<QToolButton*>(QStringLiteral("SpeedButton_T6"));
        const QImage icon = wps->icon().pixmap(QSize(108, 47)).toImage();
        // (54, 23) is the centre of the 108 by 47 icon, from 108 / 2 and 47 / 2.
        QCOMPARE(icon.pixelColor(54, 23), QColor(90, 40, 200));
    }

    void closingOnlyHides() {
        // A QPointer turns null when its object is deleted, so it shows whether closing destroyed
        // the window.
        QPointer<TForm_Wizard> window = wizard.get();
        wizard->show();
        QVERIFY(QTest::qWaitForWindowExposed(wizard.get()));
        wizard->ShowPage(WizardPage::Wireless);
        QVERIFY(wizard->close());
        // Any pending deferred delete is run now, so a close that had scheduled deletion would
        // already have taken effect before the check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window.isNull());
        QVERIFY(!wizard->isVisible());
        // Closing keeps the page that was shown, and showing the window again brings that page
        // back.
        QCOMPARE(wizard->shownPage(), WizardPage::Wireless);
        // Closing the wizard when it is the last window shown must not end the program.
        QVERIFY(!wizard->testAttribute(Qt::WA_QuitOnClose));
        wizard->show();
        QVERIFY(wizard->page(WizardPage::Wireless)->isVisible());
    }

    void stayOnTopKeepsTheWindowAsItWas() {
        // setStayOnTop sets the flag on a hidden window without showing it.
        wizard->setStayOnTop();
        QVERIFY(wizard->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(!wizard->isVisible());
        // A second window, so that the shown case is tested apart from the fixture's wizard; it is
        // destroyed when the test returns.
        TForm_Wizard shown;
        shown.show();
        shown.setStayOnTop();
        QVERIFY(shown.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // On a shown window, the flag is added while the minimise button and the visibility are
        // both kept.
        QVERIFY(shown.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(shown.isVisible());
    }
};

} // namespace vistrel

// QTEST_MAIN supplies main() with an application object; the .moc include is needed because the
// Q_OBJECT test class is declared in this .cpp file.
QTEST_MAIN(vistrel::FormWizardTest)
#include "form_wizard_test.moc"
