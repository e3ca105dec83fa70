// A camera's name as every window shows it: the card, the login, the wizard, the question about
// an address in use, the batch window's table and tooltip, and the diagnostics. Any host on the
// LAN chooses the name, so markup in it shows as the characters it is and is never rendered:
// no picture is loaded, no link is made, nothing turns bold.

#include "discovery/views/diagnosis_window.h"
#include "shell/batch_setup_run.h"
#include "shell/batch_setup_window.h"
#include "support/datagram_fixtures.h"
#include "support/main_window_fixture.h"
#include "support/modal_answers.h"
#include "support/settings_reply_fixtures.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocument>
#include <QTreeWidget>

namespace vistrel {

namespace {

constexpr MacAddress kCameraMac{0x00, 0x1a, 0x2b, 0x3c, 0x4d, 0x5e};
constexpr MacAddress kOtherMac{0x00, 0x1a, 0x2b, 0x3c, 0x4d, 0x77};

// What a widget shows of a text in this format: Qt renders it as rich text when told to, or
// when left to guess and the text looks like markup.
QString rendered(const QString& text, Qt::TextFormat format) {
    const bool rich =
        format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text));
    if (!rich) {
        return text;
    }
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

// A tooltip is shown by a label left to guess.
QString renderedToolTip(const QString& tip) {
    return rendered(tip, Qt::AutoText);
}

} // namespace

class CameraTextWindowsTest : public QObject, private test::MainWindowFixture {
    Q_OBJECT

private:
    QString name;

    // The camera, set up, listed under the name; its settings in (password "secret").
    void listAndSelectCamera() {
        test::DiscoveryReplyFields fields;
        fields.mac = kCameraMac;
        const std::string bytes = name.toStdString();
        fields.name = bytes;
        form->decodeDatagram(test::discoveryReply(fields));
        clickCard();
        test::FixedReplyFields settings;
        settings.name = bytes; // the name the camera reports with its settings
        settings.longForm = !usesShortSettingsLayout(form->configuration().camera.modelCode);
        form->decodeDatagram(test::fixedSettingsReply(kCameraMac, settings));
    }

private slots:
    void init() { start(); }
    void cleanup() { stop(); }

    void everyWindowShowsTheNameAsItStands_data() {
        QTest::addColumn<QString>("cameraName");
        QTest::newRow("a picture of an endless file") << QStringLiteral("<img src=/dev/zero>");
        QTest::newRow("a link") << QStringLiteral("<a href=x>y</a>");
        QTest::newRow("bold and a link") << QStringLiteral("<b>B</b><a href=x>L</a>");
    }

    void everyWindowShowsTheNameAsItStands() {
        QFETCH(QString, cameraName);
        name = cameraName;
        listAndSelectCamera();

        // The card, as assistive tools read it (its painting draws plain text).
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&form->ListBox_IPCAM());
        QVERIFY(list && list->childCount() > 0);
        QVERIFY(list->child(0)->text(QAccessible::Name).contains(name));

        // The login for the camera, then the wizard's page with its name.
        QString loginName;
        QVERIFY(test::ModalAnswers()
                    .then(form->loginDialog(),
                          [&] {
                              loginName =
                                  control<QLineEdit>(form->loginDialog(), "UserName_Edit")->text();
                              logIn(QStringLiteral("secret"))();
                          })
                    .run([&] { doubleClickCard(); }));
        QCOMPARE(loginName, name);
        TForm_Wizard& wizard = form->wizard();
        QVERIFY(wizard.isVisible());
        wizard.ShowPage(WizardPage::Name);
        QCOMPARE(pages().name.account.name->text(), name);

        // The question about an address another camera of that name uses.
        addressUse = [this](const net::AddressConflictInputs&) {
            return net::AddressConflict(net::AddressUse::UsedByCamera, name.toStdString(),
                                        kOtherMac);
        };
        wizard.ShowPage(WizardPage::Network);
        const NetworkPage& page = pages().network;
        QTest::mouseClick(const_cast<QRadioButton*>(page.radios.staticIp), Qt::LeftButton);
        const QStringList typed{QStringLiteral("192.168.2.20"), QStringLiteral("255.255.255.0"),
                                QStringLiteral("192.168.2.1"), QStringLiteral("192.168.2.1")};
        for (std::size_t i = 0; i < page.edits.size(); ++i) {
            page.edits[i]->setText(typed[static_cast<qsizetype>(i)]);
        }
        QString question;
        QTimer answer;
        answer.setInterval(5);
        connect(&answer, &QTimer::timeout, this, [&question] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box && box->objectName() == QStringLiteral("Address_Use_Question")) {
                question = rendered(box->text(), box->textFormat());
                QTimer::singleShot(0, box, [box] {
                    QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
                });
            }
        });
        answer.start();
        QTest::mouseClick(page.ok, Qt::LeftButton);
        finishAddressCheck();
        answer.stop();
        QVERIFY2(question.contains(QStringLiteral("used by ") + name), qPrintable(question));
        wizard.hide();

        // The batch window: the name in its table, and in the tooltip of a result that names the
        // camera using an address.
        BatchSetupWindow& batch = form->batchSetupWindow();
        const BatchCamera camera{kCameraMac, name.toStdString(), {{192, 168, 2, 3}}, {}};
        batch.showCameras({camera});
        BatchRow row;
        row.camera = camera;
        row.result = BatchResult::AddressInUse;
        row.addressUser = AddressUser{name.toStdString(), kOtherMac};
        auto* run = batch.findChild<BatchSetupRun*>();
        QVERIFY(run);
        emit run->progressed({row}, -1);
        const QTreeWidgetItem* item = batch.rowsView().topLevelItem(0);
        QCOMPARE(item->text(BatchSetupWindow::kNameColumn), name);
        const QString tip = renderedToolTip(item->toolTip(BatchSetupWindow::kResultColumn));
        QVERIFY2(tip.contains(name), qPrintable(tip));
        batch.close();

        // The diagnostics of the search, which list the camera.
        form->openDiagnosis();
        QVERIFY(form->diagnosisWindow());
        QTRY_VERIFY_WITH_TIMEOUT(!form->readingDiagnosis(), 15000); // read on a thread of its own
        const auto* report =
            form->diagnosisWindow()->findChild<QPlainTextEdit*>(QStringLiteral("Memo_Diagnosis"));
        QVERIFY(report->toPlainText().contains(name));
        form->diagnosisWindow()->close();
    }
};

} // namespace vistrel

QTEST_MAIN(vistrel::CameraTextWindowsTest)
#include "camera_text_windows_test.moc"
