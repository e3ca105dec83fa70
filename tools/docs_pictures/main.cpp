// vistrel-docs-pictures: draws two of the windows that docs/ shows, from this build, over the
// network it runs in; scripts/make-docs-pictures runs it on the computer of scripts/lans.
//   vistrel-docs-pictures diagnostics FILE
//       the diagnostics window after a search that no camera answered (LANs without cameras)
//   vistrel-docs-pictures batch FILE
//       the set-up of the cameras of LAN A (VISTREL_LAN_A_INTERFACE) after its run: fixed
//       addresses counted up from .40 of its network, the factory password
// The finder's main window needs no help: vistrel-finder --screenshot draws it.

#include "discovery/views/diagnosis_window.h"
#include "protocol/address_text.h"
#include "protocol/factory_defaults.h"
#include "shell/batch_setup_window.h"
#include "shell/main_window.h"
#include "ui/screenshot.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextStream>
#include <QThread>
#include <functional>

namespace vistrel {
namespace {

constexpr int kSearchMs = 15000;
constexpr int kBatchMs = 180000; // each camera read, written and followed

// Serves events until the condition holds; false when the time ran out first.
bool waitFor(const std::function<bool()>& condition, int milliseconds) {
    const QDeadlineTimer deadline(milliseconds);
    while (!condition()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
    }
    return true;
}

int fail(const QString& why) {
    QTextStream(stderr) << "vistrel-docs-pictures: " << why << '\n';
    return 1;
}

int save(QWidget& window, const QString& file) {
    QCoreApplication::processEvents(); // the last layout and paint
    return saveWindowScreenshot(window, file) ? 0 : fail(QStringLiteral("cannot write ") + file);
}

void pressKey(QWidget& control, int key, Qt::KeyboardModifiers modifiers) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(&control, &press);
}

int drawDiagnostics(TMainForm& finder, const QString& file) {
    CameraCardList& list = finder.ListBox_IPCAM();
    if (!waitFor([&] { return list.emptyListLink().isVisible(); }, kSearchMs)) {
        return fail(QStringLiteral("the list never said that no camera answered"));
    }
    finder.openDiagnosis();
    if (!waitFor([&] { return !finder.readingDiagnosis(); }, kSearchMs)) {
        return fail(QStringLiteral("the diagnostics report was never ready"));
    }
    return save(*finder.diagnosisWindow(), file);
}

// Selects the cards of the cameras that answered on `interfaceName` from the keyboard: the
// focus goes from card to card and Ctrl+Space takes each one.
int selectCardsOf(TMainForm& finder, const std::string& interfaceName) {
    CameraCardList& list = finder.ListBox_IPCAM();
    pressKey(list, Qt::Key_Home, Qt::ControlModifier);
    int selected = 0;
    for (int index = 0; index < finder.cameraList().rowCount(); ++index) {
        if (finder.cameraList().row(index).interfaceName == interfaceName) {
            pressKey(list, Qt::Key_Space, Qt::ControlModifier);
            ++selected;
        }
        pressKey(list, Qt::Key_Down, Qt::ControlModifier);
    }
    return selected;
}

void type(BatchSetupWindow& window, const char* edit, const QString& text) {
    window.findChild<QLineEdit*>(QLatin1String(edit))->setText(text);
}

int drawBatch(TMainForm& finder, const QString& file) {
    const std::string interfaceName = qEnvironmentVariable("VISTREL_LAN_A_INTERFACE").toStdString();
    const QString network =
        qEnvironmentVariable("VISTREL_LAN_A_ROUTER").section(QLatin1Char('.'), 0, 2);
    if (interfaceName.empty() || network.isEmpty()) {
        return fail(QStringLiteral("runs on the computer of scripts/lans"));
    }
    const qsizetype cameras = qEnvironmentVariable("VISTREL_LAN_A_MACS")
                                  .split(QLatin1Char(' '), Qt::SkipEmptyParts)
                                  .size();
    const auto listed = [&] {
        int count = 0;
        for (int index = 0; index < finder.cameraList().rowCount(); ++index) {
            count += finder.cameraList().row(index).interfaceName == interfaceName ? 1 : 0;
        }
        return count;
    };
    if (!waitFor([&] { return listed() == cameras && !finder.searchCycle().busy(); }, kSearchMs)) {
        return fail(QStringLiteral("the cameras of LAN A did not all answer"));
    }
    if (selectCardsOf(finder, interfaceName) < 2) {
        return fail(QStringLiteral("LAN A has fewer than two cameras"));
    }
    finder.openBatchSetup(); // as the cards' menu does
    BatchSetupWindow& window = finder.batchSetupWindow();
    window.findChild<QRadioButton*>(QStringLiteral("Batch_Setup_Fixed"))->setChecked(true);
    type(window, "Edit_Batch_First_Address", network + QStringLiteral(".40"));
    type(window, "Edit_Batch_Netmask", QStringLiteral("255.255.255.0"));
    type(window, "Edit_Batch_Gateway", network + QStringLiteral(".1"));
    type(window, "Edit_Batch_Dns", network + QStringLiteral(".1"));
    type(window, "Edit_Batch_Password",
         QString::fromLatin1(kFactoryAdminPassword.data(),
                             static_cast<qsizetype>(kFactoryAdminPassword.size())));
    window.findChild<QPushButton*>(QStringLiteral("Batch_Setup_Start"))->click();
    if (!window.running() || !waitFor([&] { return !window.running(); }, kBatchMs)) {
        return fail(QStringLiteral("the batch did not run to its end"));
    }
    return save(window, file);
}

} // namespace
} // namespace vistrel

int main(int argc, char* argv[]) {
    using namespace vistrel;
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QString picture = arguments.value(1);
    if (arguments.size() != 3 ||
        (picture != QLatin1String("diagnostics") && picture != QLatin1String("batch"))) {
        QTextStream(stderr) << "usage: vistrel-docs-pictures diagnostics|batch FILE\n";
        return 64;
    }
    TMainForm finder;
    finder.Form_OnCreate();
    finder.show();
    return picture == QLatin1String("diagnostics") ? drawDiagnostics(finder, arguments[2])
                                                   : drawBatch(finder, arguments[2]);
}
