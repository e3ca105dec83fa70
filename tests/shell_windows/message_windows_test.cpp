/*
 * Drives the four message windows through MessageWindows, with a fake host standing in for the
 * main window, and checks what each way of closing them does to that host. Fresh windows are built
 * in init before every test and row, and torn down in cleanup. A modal show call blocks in its own
 * event loop, so whenShown queues the test's clicks to run inside that loop and must be called
 * before the show call. The fake host records enabling, wizard calls and each hand-over, and it
 * can refuse a checked hand-over by putting a warning back into the box. Data-driven tests also
 * pin window sizes, frame flags and the place of each named control.
 */
#include "shell/message_windows/form_finish.h"
#include "shell/message_windows/form_waiting.h"
#include "shell/message_windows/message_box_wchar.h"
#include "shell/message_windows/message_dialog_wchar.h"
#include "shell/message_windows/message_windows.h"

#include <QApplication>
#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>
#include <vector>

namespace vistrel {
namespace {

// The text the fake host writes into the box when a checked hand-over finds the camera silent;
// tests compare the box text against it.
const QString kConnectFailed = QStringLiteral("Camera does not answer");

// The main window as the message windows see it: a widget to enable and disable, the wizard's
// state and a hand-over that a test can make refuse.
class FakeMainWindow : public SetupHandOver {
public:
    // Its enabled flag is what the tests read to see whether a message window disabled the main
    // window while shown.
    QWidget mainWidget;
    bool dhcpFailed = false;
    bool setupCompleted = false;
    // When false, a hand-over asked with the reachability check refuses: it leaves the window open
    // showing kConnectFailed instead of calling closeWindow.
    bool cameraAnswers = true;
    bool wizardOnTop = false;
    // A count rather than a flag, so a test can show the wizard was asked for exactly once.
    int wizardShown = 0;
    std::vector<bool> handOvers; // the reachability-check argument of each hand-over
    // Set in init after the box is built, because the box needs the host when it is constructed;
    // it is only used on a refused checked hand-over.
    TMessage_Box_Wchar* box = nullptr;

    void enableMainWindow() override { mainWidget.setEnabled(true); }
    void disableMainWindow() override { mainWidget.setEnabled(false); }
    void giveWizardStayOnTop() override { wizardOnTop = true; }
    void showWizard() override { ++wizardShown; }
    // Returned by reference so the windows under test can set or clear the flag, and the tests
    // then read the result from the field.
    bool& DhcpFailed() override { return dhcpFailed; }
    bool& SetupCompleted() override { return setupCompleted; }
    void StartPreviewAfterSetup(bool withReachabilityCheck,
                                const std::function<void()>& closeWindow) override {
        // Recorded before the refusal check, so a refused hand-over still appears in handOvers.
        handOvers.push_back(withReachabilityCheck);
        if (withReachabilityCheck && !cameraAnswers) {
            // Changes the text of the box that is already open; because closeWindow is not called,
            // the box stays up for a second OK.
            box->SetMessage(kConnectFailed, QStringLiteral("Warning"));
            return;
        }
        closeWindow();
    }
};

// Looks a child up by object name at any depth; a missing control aborts the whole run through
// qFatal, so the pointer is never used while null.
template <typename T> T* control(QWidget& window, const char* name) {
    T* found = window.findChild<T*>(QLatin1String(name));
    if (found == nullptr) {
        qFatal("no control %s", name);
    }
    return found;
}

void click(QWidget& window, const char* buttonName) {
    QTest::mouseClick(control<QPushButton>(window, buttonName), Qt::LeftButton);
}

// Runs action inside the event loop of the modal window shown next. A window that is still open
// after that is closed, so that a fault fails the test instead of hanging it.
void whenShown(QWidget& window, std::function<void()> action) {
    // A zero-delay single shot fires only once an event loop runs, which is the modal loop the
    // show call enters. Using the window as context drops the action if the window is destroyed
    // first. The action is moved into the lambda so it outlives this call.
    QTimer::singleShot(0, &window, [&window, action = std::move(action)] {
        action();
        if (window.isVisible()) {
            window.close();
            // QFAIL records the failure and returns from this lambda only; the close before it
            // lets the modal loop end so the show call returns.
            QFAIL("the window stayed open");
        }
    });
}

} // namespace

class MessageWindowsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<FakeMainWindow> host;
    std::unique_ptr<TMessage_Box_Wchar> box;
    std::unique_ptr<TMessage_Dialog_Wchar> dialog;
    std::unique_ptr<TForm_Finish> finish;
    std::unique_ptr<TForm_Waiting> waiting;
    std::unique_ptr<MessageWindows> windows;

    // Maps the window column of the data-driven tests to a window; any name other than box, dialog
    // or finish gives the waiting window.
    QWidget& window(const QString& name) {
        if (name == QLatin1String("box")) {
            return *box;
        }
        if (name == QLatin1String("dialog")) {
            return *dialog;
        }
        if (name == QLatin1String("finish")) {
            return *finish;
        }
        return *waiting;
    }

private slots:
    // Runs before each test function and each data row, so no window state or host flag carries
    // over from one test to the next.
    void init() {
        host = std::make_unique<FakeMainWindow>();
        box = std::make_unique<TMessage_Box_Wchar>(*host);
        dialog = std::make_unique<TMessage_Dialog_Wchar>(*host);
        finish = std::make_unique<TForm_Finish>(*host);
        waiting = std::make_unique<TForm_Waiting>();
        // Built after everything it is given, and reset before any of it in cleanup.
        windows = std::make_unique<MessageWindows>(*host, *box, *dialog, *finish);
        host->box = box.get();
        // Any test that does not expect the link to open fails if it is opened;
        // linkClickHandsItsCaptionToTheOpener replaces this opener with one that records.
        finish->setLinkOpener([](const QString&) { QFAIL("the link was opened"); });
    }

    // Reverse of the construction order, so each object is destroyed before anything it was given.
    void cleanup() {
        windows.reset();
        waiting.reset();
        finish.reset();
        dialog.reset();
        box.reset();
        host.reset();
    }

    // ShowMessageBox blocks until the box closes, so what holds while it is shown is captured
    // inside the whenShown action and checked after the call returns.
    void messageBoxIsModalOverDisabledMainWindow() {
        bool wasModal = false;
        bool mainWasEnabled = true;
        QString title;
        QString text;
        whenShown(*box, [&] {
            // Visible alone is not enough; the box must also be the widget that owns the modal
            // loop.
            wasModal = box->isVisible() && QApplication::activeModalWidget() == box.get();
            mainWasEnabled = host->mainWidget.isEnabled();
            title = box->windowTitle();
            text = control<QLabel>(*box, "Label_Message")->text();
            click(*box, "Button_Message_Box_OK");
        });

        windows->ShowMessageBox(QStringLiteral("Text \u00e9"), QStringLiteral("Warning"));

        QVERIFY(wasModal);
        QVERIFY(!mainWasEnabled);
        QCOMPARE(title, QStringLiteral("Warning"));
        QCOMPARE(text, QStringLiteral("Text \u00e9"));
        // After OK the main window is enabled again and the wizard is given stay-on-top, but with
        // neither setup completed nor DHCP failed, the wizard is not shown and nothing is handed
        // over.
        QVERIFY(host->mainWidget.isEnabled());
        QVERIFY(!box->isVisible());
        QVERIFY(host->wizardOnTop);
        QCOMPARE(host->wizardShown, 0);
        QVERIFY(host->handOvers.empty());
    }

    // Both flags are set so that, had the title-bar close taken the OK path, a wizard show or a
    // hand-over would have been recorded; neither happens and neither flag is cleared.
    void messageBoxClosedByTitleBarOnlyEnablesMainWindow() {
        host->dhcpFailed = true;
        host->setupCompleted = true;
        whenShown(*box, [&] { box->close(); });

        windows->ShowMessageBox(QStringLiteral("x"), QStringLiteral("Warning"));

        QVERIFY(host->mainWidget.isEnabled());
        QVERIFY(!host->wizardOnTop);
        QCOMPARE(host->wizardShown, 0);
        QVERIFY(host->dhcpFailed);
        QVERIFY(host->setupCompleted);
        QVERIFY(host->handOvers.empty());
    }

    // With setup completed, OK asks for a checked hand-over. The camera does not answer, so the
    // first OK leaves the box open with kConnectFailed, and the second OK closes it.
    void refusedHandOverKeepsBoxOpenUntilSecondOk() {
        host->setupCompleted = true;
        host->cameraAnswers = false;
        bool openAfterFirstOk = false;
        QString textAfterFirstOk;
        whenShown(*box, [&] {
            click(*box, "Button_Message_Box_OK");
            openAfterFirstOk = box->isVisible();
            textAfterFirstOk = box->MessageText();
            click(*box, "Button_Message_Box_OK");
        });

        windows->ShowMessageBox(QStringLiteral("Done"), QStringLiteral("Admin"));

        QVERIFY(openAfterFirstOk);
        QCOMPARE(textAfterFirstOk, kConnectFailed);
        // Exactly one hand-over, made with the check: the second OK did not hand over again.
        QCOMPARE(host->handOvers, std::vector<bool>{true});
        QVERIFY(!host->setupCompleted);
        QVERIFY(!box->isVisible());
        QVERIFY(host->mainWidget.isEnabled());
    }

    // ShowMessageBoxModeless returns at once, so no whenShown is needed and the box is clicked
    // straight after the call.
    void dhcpFailureBoxLeavesMainWindowUsableAndItsOkShowsWizard() {
        host->dhcpFailed = true;

        windows->ShowMessageBoxModeless(QStringLiteral("DHCP"), QStringLiteral("Warning"));

        QVERIFY(box->isVisible());
        QVERIFY(!box->isModal());
        QVERIFY(host->mainWidget.isEnabled());
        click(*box, "Button_Message_Box_OK");
        QVERIFY(!box->isVisible());
        // OK on this box shows the wizard once, clears dhcpFailed and gives the wizard
        // stay-on-top.
        QCOMPARE(host->wizardShown, 1);
        QVERIFY(!host->dhcpFailed);
        QVERIFY(host->wizardOnTop);
    }

    // This mode blocks like the modal box but leaves the main window enabled while it is shown.
    void loginWarningIsModalWithoutDisablingMainWindow() {
        bool mainWasEnabled = false;
        bool wasModal = false;
        whenShown(*box, [&] {
            mainWasEnabled = host->mainWidget.isEnabled();
            wasModal = QApplication::activeModalWidget() == box.get();
            click(*box, "Button_Message_Box_OK");
        });

        windows->ShowMessageBoxModalMainEnabled(QStringLiteral("x"), QStringLiteral("Warning"));

        QVERIFY(mainWasEnabled);
        QVERIFY(wasModal);
        QVERIFY(!box->isVisible());
    }

    // Each row asks twice: the first question is answered with OK, the second is closed the
    // row's way, so every row also shows that a new question starts from 0.
    void dialogResultAfterEachWayOfClosing_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("expected");
        // expected is what AskOkCancel returns: 1 only for OK, 0 for Cancel, the title bar and
        // Escape.
        QTest::newRow("OK") << QStringLiteral("ok") << 1;
        QTest::newRow("Cancel") << QStringLiteral("cancel") << 0;
        QTest::newRow("title bar") << QStringLiteral("close") << 0;
        QTest::newRow("Escape") << QStringLiteral("escape") << 0;
    }

    void dialogResultAfterEachWayOfClosing() {
        QFETCH(QString, how);
        QFETCH(int, expected);
        whenShown(*dialog, [&] { click(*dialog, "Button_Message_Dialog_OK"); });
        // Answered with OK so the result is 1 before the second question, and a leftover 1 would
        // show in resultWhileShown.
        QCOMPARE(windows->AskOkCancel(QStringLiteral("First?"), QStringLiteral("Admin")), 1);

        bool mainWasEnabled = true;
        int resultWhileShown = -1;
        whenShown(*dialog, [&] {
            mainWasEnabled = host->mainWidget.isEnabled();
            // Read while the second question is open; 0 here, right after an answer of 1, shows
            // each question starts from 0.
            resultWhileShown = dialog->DialogResult();
            if (how == QLatin1String("ok")) {
                click(*dialog, "Button_Message_Dialog_OK");
            } else if (how == QLatin1String("cancel")) {
                click(*dialog, "Button_Message_Dialog_Cancel");
            } else if (how == QLatin1String("close")) {
                dialog->close();
            } else {
                // Escape goes to the dialog as a key press, which is a different path from
                // clicking Cancel.
                QTest::keyClick(dialog.get(), Qt::Key_Escape);
            }
        });

        const int result = windows->AskOkCancel(QStringLiteral("Leave?"), QStringLiteral("Admin"));

        QCOMPARE(resultWhileShown, 0);
        QVERIFY(!mainWasEnabled);
        QCOMPARE(result, expected);
        QVERIFY(host->mainWidget.isEnabled());
        QVERIFY(!dialog->isVisible());
        // The title given to AskOkCancel stays on the dialog after it closes.
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Admin"));
    }

    // The finish window hands over without the reachability check, so the silent camera set below
    // is never consulted and the first OK closes the window.
    void finishOkHandsOverWithoutReachabilityCheck() {
        host->setupCompleted = true;
        host->cameraAnswers = false; // not asked: the finish window hands over unchecked
        bool mainWasEnabled = true;
        QStringList shown;
        whenShown(*finish, [&] {
            mainWasEnabled = host->mainWidget.isEnabled();
            // ShowFinish is given no title; the expected title below is the one the finish window
            // gives itself.
            shown << finish->windowTitle() << finish->MessageText() << finish->LinkText();
            click(*finish, "Button_Message_Box_OK");
        });

        windows->ShowFinish(QStringLiteral("Set-up complete"),
                            QStringLiteral("http://cam1.example"));

        QVERIFY(!mainWasEnabled);
        QCOMPARE(shown, (QStringList{QStringLiteral("Admin"), QStringLiteral("Set-up complete"),
                                     QStringLiteral("http://cam1.example")}));
        // One hand-over, recorded as false, which means unchecked.
        QCOMPARE(host->handOvers, std::vector<bool>{false});
        QVERIFY(!host->setupCompleted);
        QVERIFY(host->wizardOnTop);
        QVERIFY(!finish->isVisible());
        QVERIFY(host->mainWidget.isEnabled());
    }

    // Closing the finish window by its title bar ends the set-up without the live picture, so
    // the next unrelated message's OK only closes its box.
    void finishClosedByTitleBarEndsTheSetUpWithoutAHandOver() {
        host->setupCompleted = true;
        // close() stands for the title bar's close button.
        whenShown(*finish, [&] { finish->close(); });

        windows->ShowFinish(QStringLiteral("Done"), QStringLiteral("link"));

        QVERIFY(host->mainWidget.isEnabled());
        QVERIFY(!host->setupCompleted);
        QVERIFY(host->handOvers.empty());
        QVERIFY(!host->wizardOnTop);

        // A later, unrelated box's OK records no hand-over, because setupCompleted was cleared
        // when the finish window closed.
        whenShown(*box, [&] { click(*box, "Button_Message_Box_OK"); });
        windows->ShowMessageBox(QStringLiteral("Unrelated"), QStringLiteral("Warning"));
        QVERIFY(host->handOvers.empty());
        QVERIFY(!box->isVisible());
    }

    // Replaces init's failing opener so the caption passed on a click can be captured.
    void linkClickHandsItsCaptionToTheOpener() {
        QStringList opened;
        finish->setLinkOpener([&opened](const QString& link) { opened << link; });
        finish->SetFinish(QStringLiteral("Done"), QStringLiteral("http://cam1.ddns.example"));
        auto* link = control<QLabel>(*finish, "Label_Link");

        // A right click must not open the link; only the left click does.
        QTest::mouseClick(link, Qt::RightButton);
        QVERIFY(opened.isEmpty());
        QTest::mouseClick(link, Qt::LeftButton);

        QCOMPARE(opened, QStringList{QStringLiteral("http://cam1.ddns.example")});
        QVERIFY(link->font().underline());
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 255, 0));
    }

    // A short message is centred vertically. A message taller than the label is aligned to the top
    // instead, so its start stays visible and the overflow is cut at the bottom while the label
    // keeps its fixed size.
    void messageTooTallForTheLabelIsCutAtTheBottom() {
        auto* label = control<QLabel>(*box, "Label_Message");
        box->SetMessage(QStringLiteral("Short"), QStringLiteral("Warning"));
        QVERIFY(label->alignment() & Qt::AlignVCenter);

        // 40 copies of a 22-character sentence, 880 characters in all, far more than fits into a
        // 257 × 97 label.
        box->SetMessage(QStringLiteral("A long line of words. ").repeated(40),
                        QStringLiteral("Warning"));
        QVERIFY(label->alignment() & Qt::AlignTop);
        QCOMPARE(label->size(), QSize(257, 97));
        // Plain text, so markup characters in a message are shown as typed rather than read as
        // markup.
        QCOMPARE(label->textFormat(), Qt::PlainText);
    }

    // clientSize is also the minimum and maximum size, so every window is fixed in size; only the
    // finish window is an ordinary window without stay-on-top.
    void windowsHaveTheirSizesAndFrames_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QSize>("clientSize");
        QTest::addColumn<bool>("tool");
        QTest::addColumn<bool>("onTop");
        QTest::addColumn<bool>("frameless");
        QTest::newRow("box") << QStringLiteral("box") << QSize(288, 166) << true << true << false;
        QTest::newRow("dialog") << QStringLiteral("dialog") << QSize(292, 166) << true << true
                                << false;
        QTest::newRow("waiting") << QStringLiteral("waiting") << QSize(200, 100) << true << true
                                 << true;
        QTest::newRow("finish") << QStringLiteral("finish") << QSize(297, 172) << false << false
                                << false;
    }

    void windowsHaveTheirSizesAndFrames() {
        QFETCH(QString, window);
        QFETCH(QSize, clientSize);
        QFETCH(bool, tool);
        QFETCH(bool, onTop);
        QFETCH(bool, frameless);
        // this-> is needed because the fetched local named window hides the member function
        // window.
        QWidget& w = this->window(window);
        const Qt::WindowFlags flags = w.windowFlags();
        QCOMPARE(w.size(), clientSize);
        QCOMPARE(w.minimumSize(), clientSize);
        QCOMPARE(w.maximumSize(), clientSize);
        QCOMPARE(w.parentWidget(), nullptr);
        // Tool is a window type made of several bits, not a single flag, so it is compared on the
        // masked type bits.
        QCOMPARE((flags & Qt::WindowType_Mask) == Qt::Tool, tool);
        QCOMPARE(flags.testFlag(Qt::WindowStaysOnTopHint), onTop);
        QCOMPARE(flags.testFlag(Qt::FramelessWindowHint), frameless);
        // Framed tool windows must offer a close button but no minimize button.
        if (tool && !frameless) {
            QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
            QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        }
    }

    void controlsSitAtTheirPlaces_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("text");
        const QString label = QStringLiteral("QLabel");
        const QString tntLabel = QStringLiteral("vistrel::TTntLabel");
        const QString tntButton = QStringLiteral("vistrel::TTntButton");
        // Each row is named after the window and the control, for example "box Image1"; text
        // defaults to empty and is compared for buttons only.
        const auto row = [](const char* window, const char* name, QRect geometry,
                            const QString& className, const char* text = "") {
            QTest::addRow("%s %s", window, name)
                << QString::fromLatin1(window) << QString::fromLatin1(name) << geometry << className
                << QString::fromLatin1(text);
        };
        // The background image starts left of and above the box and overhangs its 288 × 166 client
        // area.
        row("box", "Image1", QRect(-8, -1, 297, 169), label);
        row("box", "Label_Message", QRect(16, 8, 257, 97), label);
        row("box", "Button_Message_Box_OK", QRect(85, 120, 120, 25), tntButton, "OK");
        row("dialog", "Image1", QRect(0, -1, 297, 175), label);
        row("dialog", "Label_Message", QRect(40, 8, 209, 62), label);
        row("dialog", "Button_Message_Dialog_OK", QRect(30, 120, 100, 25), tntButton, "OK");
        row("dialog", "Button_Message_Dialog_Cancel", QRect(160, 120, 100, 25), tntButton,
            "Cancel");
        row("waiting", "Image_Back", QRect(0, 0, 201, 113), label);
        row("finish", "Image1", QRect(0, 0, 297, 172), label);
        row("finish", "Label_Message", QRect(25, 0, 257, 81), label);
        row("finish", "Label_Link", QRect(25, 83, 257, 33),
            QStringLiteral("vistrel::ClickableLabel"));
        row("finish", "Button_Message_Box_OK", QRect(94, 125, 120, 25), tntButton, "OK");
    }

    void controlsSitAtTheirPlaces() {
        QFETCH(QString, window);
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, className);
        QFETCH(QString, text);
        // Finds the child at any depth by object name.
        auto* widget = this->window(window).findChild<QWidget*>(name);
        QVERIFY(widget != nullptr);
        QCOMPARE(widget->geometry(), geometry);
        // Compares the exact most-derived class name, so a QLabel subclass does not pass for
        // QLabel or the other way round.
        QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), className);
        // Only buttons have their text compared; the text column of label rows stays empty.
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            QCOMPARE(button->text(), text);
        }
    }

    void waitingTextIsWhiteArialAtItsPlace() {
        auto* wait = waiting->findChild<TTntLabel*>(QStringLiteral("TntLabel_Wait"));
        QVERIFY(wait != nullptr);
        QCOMPARE(wait->pos(), QPoint(60, 40));
        QCOMPARE(wait->text(), QStringLiteral("Searching..."));
        QCOMPARE(wait->font().family(), QStringLiteral("Arial"));
        QCOMPARE(wait->font().pixelSize(), 16);
        QCOMPARE(wait->palette().color(QPalette::WindowText), QColor(Qt::white));
        // The waiting window is placed at a fixed screen position.
        QCOMPARE(waiting->pos(), QPoint(637, 491));
    }
};

} // namespace vistrel

// QTEST_MAIN creates a QApplication, which the widgets under test need.
QTEST_MAIN(vistrel::MessageWindowsTest)
#include "message_windows_test.moc"
