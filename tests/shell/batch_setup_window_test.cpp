// The window that sets up several cameras, from its form to the end of a run: values the
// settings checks refuse are refused before any camera is logged into, the form stays editable
// after a run, the passwords go when it closes, the table shows a new address only for a camera
// that applied it, and quitting the finder stops a batch at once. The cameras here never
// answer. Runs inside the private network namespace of scripts/netns (the batch opens UDP port
// 13364).

#include "shell/batch_setup_window.h"
#include "support/main_window_fixture.h"
#include "support/private_network.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace vistrel {

namespace {

const BatchCamera kPorch{{0x02, 0x56, 0x49, 0x00, 0x00, 0x21}, "Porch", {{192, 168, 50, 21}}, {}};
const BatchCamera kGarden{{0x02, 0x56, 0x49, 0x00, 0x00, 0x22}, "Garden", {{192, 168, 50, 22}}, {}};

constexpr int kShortWaitMs = 300; // for each camera that never answers

} // namespace

class BatchSetupWindowTest : public QObject, private test::MainWindowFixture {
    Q_OBJECT

private:
    BatchSetupWindow& window() { return form->batchSetupWindow(); }

    template <typename T = QWidget> T* find(const char* name) { return control<T>(window(), name); }

    void type(const char* edit, const QString& text) {
        auto* field = find<QLineEdit>(edit);
        field->clear();
        QTest::keyClicks(field, text);
    }

    // The two cameras listed, fixed addresses from 192.168.50.40 in a /24 with the router as
    // gateway and DNS, and the current password typed.
    void fillForm() {
        window().setWaitMilliseconds(kShortWaitMs);
        window().showCameras({kPorch, kGarden});
        auto* fixed = find<QRadioButton>("Batch_Setup_Fixed");
        QTest::mouseClick(fixed, Qt::LeftButton, {}, QPoint(6, fixed->height() / 2));
        QVERIFY(fixed->isChecked());
        type("Edit_Batch_First_Address", QStringLiteral("192.168.50.40"));
        type("Edit_Batch_Netmask", QStringLiteral("255.255.255.0"));
        type("Edit_Batch_Gateway", QStringLiteral("192.168.50.1"));
        type("Edit_Batch_Dns", QStringLiteral("192.168.50.1"));
        type("Edit_Batch_Password", QStringLiteral("2580"));
    }

    void clickStart() { QTest::mouseClick(find("Batch_Setup_Start"), Qt::LeftButton); }

    QString cell(int row, int column) {
        return window().rowsView().topLevelItem(row)->text(column);
    }

private slots:
    void initTestCase() { VISTREL_QSKIP_OUTSIDE_PRIVATE_NETWORK(); }
    void init() { start(); }
    void cleanup() {
        if (form) {
            QTRY_VERIFY_WITH_TIMEOUT(!window().running(), 10000);
        }
        stop();
    }

    // A value the settings checks refuse (batch_form_check_test has the rules) is said in the
    // window with their text, and no camera is logged into; the form stays as typed.
    void valuesTheChecksRefuseStartNothing_data() {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("warningKey");
        QTest::newRow("netmask with a leading zero") << "Edit_Batch_Netmask"
                                                     << "255.255.255.025"
                                                     << "Netmask_Range_Err_Message";
        QTest::newRow("DNS above 255") << "Edit_Batch_Dns"
                                       << "192.168.50.300"
                                       << "Dns_Range_Err_Message";
        QTest::newRow("new passwords differ") << "Edit_Batch_Confirmation"
                                              << "n3w-secreT"
                                              << "Password_Doesnot_Match";
    }

    void valuesTheChecksRefuseStartNothing() {
        QFETCH(QString, edit);
        QFETCH(QString, typed);
        QFETCH(QString, warningKey);
        fillForm();
        find<QCheckBox>("Batch_Setup_New_Password")->setChecked(true);
        type("Edit_Batch_New_Password", QStringLiteral("n3w-secret"));
        type("Edit_Batch_Confirmation", QStringLiteral("n3w-secret"));
        type(edit.toLatin1().constData(), typed);
        clickStart();
        QVERIFY(!window().running());
        QCOMPARE(find<QLabel>("Label_Batch_Status")->text(),
                 text(warningKey.toLatin1().constData()));
        QCOMPARE(window().rows().at(0).result, BatchResult::Waiting);
        QCOMPARE(find<QLineEdit>(edit.toLatin1().constData())->text(), typed);
        QVERIFY(find("Batch_Setup_Start")->isEnabled());
    }

    // After a run the form can be mended and started again; a camera that was sent nothing
    // keeps its old address in the table.
    void afterARunTheFormStaysEditableAndUnsentRowsShowNoNewAddress() {
        fillForm();
        find<QRadioButton>("Batch_Setup_Dhcp")->setChecked(true);
        clickStart();
        QVERIFY(window().running());
        QTRY_VERIFY_WITH_TIMEOUT(!window().running(), 10000);
        for (int row = 0; row < 2; ++row) {
            QCOMPARE(cell(row, BatchSetupWindow::kResultColumn), text("Batch_Result_Not_Found"));
        }
        QCOMPARE(cell(0, BatchSetupWindow::kAddressColumn), QStringLiteral("192.168.50.21"));
        QCOMPARE(cell(1, BatchSetupWindow::kAddressColumn), QStringLiteral("192.168.50.22"));
        for (const char* name : {"Batch_Setup_Dhcp", "Batch_Setup_Fixed", "Edit_Batch_Password",
                                 "Batch_Setup_New_Password", "Batch_Setup_Start"}) {
            QVERIFY2(find(name)->isEnabled(), name);
        }
        QVERIFY(!find("Batch_Setup_Cancel")->isEnabled());
    }

    // Whether by its Close button, its title bar or Escape: the passwords do not stay behind.
    void closingForgetsThePasswords_data() {
        QTest::addColumn<int>("how");
        QTest::newRow("Close") << 0;
        QTest::newRow("title bar") << 1;
        QTest::newRow("Escape") << 2;
    }

    void closingForgetsThePasswords() {
        QFETCH(int, how);
        fillForm();
        find<QCheckBox>("Batch_Setup_New_Password")->setChecked(true);
        type("Edit_Batch_New_Password", QStringLiteral("n3w-secret"));
        type("Edit_Batch_Confirmation", QStringLiteral("n3w-secret"));
        switch (how) {
        case 0:
            QTest::mouseClick(find("Batch_Setup_Close"), Qt::LeftButton);
            break;
        case 1:
            window().close();
            break;
        default:
            QTest::keyClick(find("Edit_Batch_Gateway"), Qt::Key_Escape);
            break;
        }
        QVERIFY(!window().isVisible());
        window().showCameras({kPorch});
        for (const char* name :
             {"Edit_Batch_Password", "Edit_Batch_New_Password", "Edit_Batch_Confirmation"}) {
            QVERIFY2(find<QLineEdit>(name)->text().isEmpty(), name);
        }
        QCOMPARE(find<QLineEdit>("Edit_Batch_First_Address")->text(),
                 QStringLiteral("192.168.50.40")); // the addresses may stay
    }

    // The finder quits while the batch waits for a camera that does not answer: the batch stops
    // at once instead of waiting out its time for that camera.
    void quittingTheFinderStopsABatchAtOnce() {
        fillForm();
        window().setWaitMilliseconds(60000);
        clickStart();
        QTRY_COMPARE(cell(0, BatchSetupWindow::kResultColumn), text("Batch_Result_Working"));
        QElapsedTimer clock;
        clock.start();
        form.reset(); // what the end of the window mode does
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    }
};

} // namespace vistrel

QTEST_MAIN(vistrel::BatchSetupWindowTest)
#include "batch_setup_window_test.moc"
