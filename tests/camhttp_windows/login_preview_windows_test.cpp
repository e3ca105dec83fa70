/*
 * Qt Test cases for the camera login dialog and the live preview window. They check widget
 * placement, look, state and paint output without any camera. Each slot ending in _data fills a
 * table, and Qt Test then runs the slot of the same name once per row, reading the row's values
 * through QFETCH. The dialog must get PrepareOpening before exec. The exec test queues its typing
 * and clicking on a zero-delay timer so that they run inside the dialog's own modal loop.
 */
#include "camhttp/windows/form_login.h"
#include "camhttp/windows/form_preview.h"

#include <QColor>
#include <QImage>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace vistrel {

class LoginPreviewWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void loginControlsSitAtTheirPlaces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("text");
        // The row name is also the object name passed to findChild, so it must equal the widget's
        // objectName exactly and be unique in the table.
        const auto row = [](const char* name, QRect geometry, const char* className,
                            const char* text) {
            QTest::newRow(name) << QString::fromLatin1(name) << geometry
                                << QString::fromLatin1(className) << QString::fromLatin1(text);
        };
        row("Image1", QRect(0, -1, 313, 216), "QLabel", "");
        row("Label_Login_Name", QRect(60, 52, 80, 13), "vistrel::TTntLabel", "Camera Name");
        row("Label_Login_Password", QRect(60, 100, 80, 13), "vistrel::TTntLabel", "Password");
        row("UserName_Edit", QRect(166, 47, 100, 21), "QLineEdit", "");
        row("Password_Edit", QRect(166, 95, 100, 21), "QLineEdit", "");
        row("Button_Login_OK", QRect(46, 152, 90, 25), "vistrel::TTntButton", "OK");
        row("Button_Login_Cancel", QRect(186, 152, 90, 25), "vistrel::TTntButton", "Cancel");
    }

    void loginControlsSitAtTheirPlaces() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, className);
        QFETCH(QString, text);
        TForm_Login login;
        auto* widget = login.findChild<QWidget*>(name);
        QVERIFY(widget != nullptr);
        QCOMPARE(widget->geometry(), geometry);
        // The class name is compared as a string, so each TTnt widget must report its namespaced
        // name through its own meta-object.
        QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), className);
        // Only labels with expected text get the text and white-colour checks; Image1 has empty
        // text, so only its geometry and class are checked.
        if (auto* label = qobject_cast<QLabel*>(widget); label && !text.isEmpty()) {
            QCOMPARE(label->text(), text);
            QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::white));
        }
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            QCOMPARE(button->text(), text);
        }
    }

    void loginWindowAndEditsHaveTheirDesign() {
        TForm_Login login;
        auto* name = login.findChild<QLineEdit*>(QStringLiteral("UserName_Edit"));
        auto* password = login.findChild<QLineEdit*>(QStringLiteral("Password_Edit"));
        QCOMPARE(login.windowTitle(), QStringLiteral("Login"));
        QCOMPARE(login.size(), QSize(312, 204));
        // Masking with WindowType_Mask keeps only the window type, so extra hint flags on the
        // dialog do not break the comparison.
        QCOMPARE(login.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
        QVERIFY(!name->isEnabled());
        // The field is never typed into; the names it shows are not cut.
        login.PrepareOpening(QStringLiteral("Living room camera"), false);
        QCOMPARE(name->text(), QStringLiteral("Living room camera"));
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        QCOMPARE(password->maxLength(), 63);
        QVERIFY(login.findChild<QPushButton*>(QStringLiteral("Button_Login_OK"))->isDefault());
    }

    void openingSetsNameEmptiesPasswordAndSetsMode() {
        TForm_Login login;
        auto* password = login.findChild<QLineEdit*>(QStringLiteral("Password_Edit"));
        // Opening once with preview mode on and typing a password sets up state that the second
        // PrepareOpening must clear, which shows it resets the dialog and not just construction.
        login.PrepareOpening(QStringLiteral("Cam-A"), true);
        password->setText(QStringLiteral("secret"));

        login.PrepareOpening(QStringLiteral("Cam-B"), false);

        QCOMPARE(login.CameraName(), QStringLiteral("Cam-B"));
        QCOMPARE(login.PasswordText(), QString());
        QVERIFY(!login.PreviewModeFlag());
        QCOMPARE(login.LastPressed(), TForm_Login::PressedButton::None);
    }

    void loginButtonsCloseAndReportWhichWasPressed_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("pressed");
        QTest::addColumn<int>("execResult");
        QTest::newRow("OK") << QStringLiteral("Button_Login_OK")
                            << int(TForm_Login::PressedButton::Ok) << int(QDialog::Accepted);
        QTest::newRow("Cancel") << QStringLiteral("Button_Login_Cancel")
                                << int(TForm_Login::PressedButton::Cancel)
                                << int(QDialog::Rejected);
        QTest::newRow("title bar")
            << QString() << int(TForm_Login::PressedButton::None) << int(QDialog::Rejected);
    }

    void loginButtonsCloseAndReportWhichWasPressed() {
        QFETCH(QString, how);
        QFETCH(int, pressed);
        QFETCH(int, execResult);
        TForm_Login login;
        login.PrepareOpening(QStringLiteral("Cam"), true);
        QString typedPassword;
        // A zero-delay timer fires only once exec has started its event loop, so the typing and
        // clicks happen while the dialog is modal.
        QTimer::singleShot(0, &login, [&] {
            QTest::keyClicks(login.findChild<QLineEdit*>(QStringLiteral("Password_Edit")),
                             QStringLiteral("pw1"));
            if (how.isEmpty()) {
                // Closing a QDialog through close() gives Rejected, as the title bar button would,
                // and no button is recorded, so LastPressed stays None.
                login.close();
            } else {
                QTest::mouseClick(login.findChild<QPushButton*>(how), Qt::LeftButton);
            }
            // If the click did not close the dialog, reject makes exec return, so a broken button
            // fails the result check instead of hanging the test.
            if (login.isVisible()) {
                login.reject();
            }
        });

        const int result = login.exec();

        QCOMPARE(result, execResult);
        QCOMPARE(int(login.LastPressed()), pressed);
        QVERIFY(!login.isVisible());
        // The typed password is still readable after the dialog closes, whichever way it was
        // closed, Cancel included.
        QCOMPARE(login.PasswordText(), QStringLiteral("pw1"));
    }

    void previewWindowHasItsDesign() {
        TForm_Preview preview;
        auto* box = preview.findChild<PreviewPaintBox*>(QStringLiteral("PaintBox_Preview"));
        QVERIFY(box != nullptr);
        QCOMPARE(preview.windowTitle(), QStringLiteral("Preview"));
        QCOMPARE(preview.size(), QSize(320, 240));
        // A maximum size equal to the size, together with the missing maximize hint, keeps the
        // preview at 320 x 240.
        QCOMPARE(preview.maximumSize(), QSize(320, 240));
        QCOMPARE(box->geometry(), QRect(0, 0, 320, 240));
        const Qt::WindowFlags flags = preview.windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    }

    void paintBoxIsBlackWithoutPictureAndStretchesThePicture() {
        TForm_Preview preview;
        PreviewPaintBox* box = preview.paintBox();
        // grab renders the widget off screen, so the box need not be shown for its pixels to be
        // read.
        QImage empty = box->grab().toImage();
        QCOMPARE(empty.pixelColor(0, 0), QColor(Qt::black));
        QCOMPARE(empty.pixelColor(319, 239), QColor(Qt::black));

        // A 2 x 1 picture, red on the left and blue on the right, fills the whole box.
        QImage picture(2, 1, QImage::Format_RGB32);
        picture.setPixelColor(0, 0, Qt::red);
        picture.setPixelColor(1, 0, Qt::blue);
        box->showPicture(picture);
        const QImage shown = box->grab().toImage();

        QCOMPARE(shown.size(), QSize(320, 240));
        // Stretched to 320 columns, each source pixel covers 160, so the colour edge lies at x =
        // 160; the sample points stay at least 10 pixels from it and from the borders, where
        // smoothing could blend red and blue.
        QCOMPARE(shown.pixelColor(5, 5), QColor(Qt::red));
        QCOMPARE(shown.pixelColor(150, 235), QColor(Qt::red));
        QCOMPARE(shown.pixelColor(170, 5), QColor(Qt::blue));
        QCOMPARE(shown.pixelColor(315, 235), QColor(Qt::blue));
    }
};

} // namespace vistrel

// The moc include is needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(vistrel::LoginPreviewWindowsTest)
#include "login_preview_windows_test.moc"
