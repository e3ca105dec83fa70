// The main window's secondary windows: each is built hidden at its first use, connected to the
// main window and given the texts of the language applied so far, so that a window built late
// is the same as one built at start-up. A finder that never sets up a camera never builds the
// wizard.

#include "camhttp/windows/form_login.h"
#include "camhttp/windows/form_preview.h"
#include "shell/batch_setup_window.h"
#include "shell/main_window.h"
#include "shell/message_windows/form_finish.h"
#include "shell/message_windows/form_waiting.h"
#include "shell/message_windows/message_box_wchar.h"
#include "shell/message_windows/message_dialog_wchar.h"
#include "shell/message_windows/message_windows.h"
#include "wizard/form_wizard.h"

namespace vistrel {

// Builds the login dialog on the first call, makes the main window its host and registers it with
// language_ so it gets the texts of the language applied so far; later calls return the same
// object.
TForm_Login& TMainForm::loginDialog() {
    if (!TForm_Login_) {
        TForm_Login_ = std::make_unique<TForm_Login>();
        TForm_Login_->setHost(this);
        language_.addWindows({.login = TForm_Login_.get()});
    }
    return *TForm_Login_;
}

// Unlike the login dialog, the message box gets the main window through its constructor rather
// than through setHost; it is registered with language_ in the same way.
TMessage_Box_Wchar& TMainForm::messageBox() {
    if (!TMessage_Box_Wchar_) {
        TMessage_Box_Wchar_ = std::make_unique<TMessage_Box_Wchar>(*this);
        language_.addWindows({.messageBox = TMessage_Box_Wchar_.get()});
    }
    return *TMessage_Box_Wchar_;
}

TMessage_Dialog_Wchar& TMainForm::messageDialog() {
    if (!TMessage_Dialog_Wchar_) {
        TMessage_Dialog_Wchar_ = std::make_unique<TMessage_Dialog_Wchar>(*this);
        language_.addWindows({.messageDialog = TMessage_Dialog_Wchar_.get()});
    }
    return *TMessage_Dialog_Wchar_;
}

// The camera name is read through the callback each time the wizard asks for it, so the wizard
// sees later changes to config_ rather than the value at construction. The main window is both its
// host and its setup host.
TForm_Wizard& TMainForm::wizard() {
    if (!TForm_Wizard_) {
        TForm_Wizard_ = std::make_unique<TForm_Wizard>();
        TForm_Wizard_->setCameraNameSource([this] { return config_.camera.cameraName; });
        TForm_Wizard_->setHost(this);
        TForm_Wizard_->setSetupHost(this);
        language_.addWindows({.wizard = TForm_Wizard_.get()});
    }
    return *TForm_Wizard_;
}

// Not registered with language_ here; connectPreviewWindow does its wiring, and runs only once
// because the pointer is set before it is called.
TForm_Preview& TMainForm::previewWindow() {
    if (!TForm_Preview_) {
        TForm_Preview_ = std::make_unique<TForm_Preview>();
        connectPreviewWindow();
    }
    return *TForm_Preview_;
}

TForm_Waiting& TMainForm::waitingWindow() {
    if (!TForm_Waiting_) {
        TForm_Waiting_ = std::make_unique<TForm_Waiting>();
        language_.addWindows({.waiting = TForm_Waiting_.get()});
    }
    return *TForm_Waiting_;
}

// The finish window is built with the main window but is not registered with language_ in this
// file.
TForm_Finish& TMainForm::finishWindow() {
    if (!TForm_Finish_) {
        TForm_Finish_ = std::make_unique<TForm_Finish>(*this);
    }
    return *TForm_Finish_;
}

BatchSetupWindow& TMainForm::batchSetupWindow() {
    if (!batchSetupWindow_) {
        // The callback gives the current language section each time it is called, and "English"
        // while no section is applied.
        batchSetupWindow_ = std::make_unique<BatchSetupWindow>([this] {
            const QString& section = language_.languageSection();
            return section.isEmpty() ? QStringLiteral("English") : section;
        });
        // When a batch finishes, the main window restarts its search.
        connect(batchSetupWindow_.get(), &BatchSetupWindow::batchFinished, this,
                &TMainForm::RestartSearch);
        language_.addWindows({.batchSetup = batchSetupWindow_.get()});
    }
    return *batchSetupWindow_;
}

// Building the message helper also builds the message box, message dialog and finish window if
// they do not exist yet, because it takes references to all three.
MessageWindows& TMainForm::messages() {
    if (!messages_) {
        messages_ =
            std::make_unique<MessageWindows>(*this, messageBox(), messageDialog(), finishWindow());
    }
    return *messages_;
}

// Each accessor in the list builds its window if needed, so calling this builds every secondary
// window, the wizard included.
std::vector<QWidget*> TMainForm::allWindows() {
    return {this,
            &loginDialog(),
            &messageBox(),
            &messageDialog(),
            &wizard(),
            &previewWindow(),
            &waitingWindow(),
            &finishWindow(),
            &batchSetupWindow()};
}

} // namespace vistrel
