// The check before pages 2, 9 and 12 send a fixed address that changed: whether another camera
// or a device of the network already uses it runs off the GUI thread under a busy cursor, so
// the window keeps working; an address in use asks whether to use it anyway. The check belongs
// to the camera it was started for: cancelling the page, closing the wizard, switching its page
// or selecting another camera while it runs sends nothing.

#include "localization/language_keys.h"
#include "platform/camera_text.h"
#include "ui/busy_wait.h"
#include "wizard/form_wizard.h"
#include "wizard/wizard_host.h"

#include <QLineEdit>
#include <QRadioButton>

namespace vistrel {

void TForm_Wizard::sendWhenAddressFree(const RadioPair& radios, const AddressEdits& edits,
                                       const std::function<void()>& send) {
    if (addressCheckRunning_) {
        return; // one check at a time; its end decides
    }
    const std::optional<Ipv4Address> address =
        radios.staticIp->isChecked()
            ? parseDottedDecimal(removeBlanks(toCameraText(edits[0]->text())))
            : std::nullopt;
    // An address whose first number is out of 1 to 223 is left to the page's checks to refuse.
    const bool checkable = address && (*address)[0] >= 1 && (*address)[0] <= 223;
    std::function<net::AddressConflict()> check =
        checkable && host_ ? host_->addressUseCheck(*address) : nullptr;
    if (!check) {
        send(); // DHCP, an address the checks will refuse, or the one the camera has
        return;
    }
    addressCheckRunning_ = true;
    addressCheckCamera_ = host_->configuration().camera.macText;
    const int attempt = ++addressCheckAttempt_;
    QLineEdit* const addressEdit = edits[0];
    startWithBusyCursor<net::AddressConflict>(
        this, std::move(check),
        [this, attempt, addressEdit, address = *address, send](const net::AddressConflict& use) {
            if (attempt != addressCheckAttempt_) {
                return; // cancelled meanwhile
            }
            addressCheckRunning_ = false;
            const std::optional<net::KeyedText> statement = net::conflictStatement(use, address);
            if (!statement || askUseAddressAnyway(*statement)) {
                send();
                return;
            }
            addressEdit->setFocus(Qt::OtherFocusReason);
            addressEdit->selectAll();
        });
}

bool TForm_Wizard::askUseAddressAnyway(const net::KeyedText& statement) {
    if (!host_) {
        return false;
    }
    QString text = host_->wizardText(statement.key);
    for (const std::string& argument : statement.arguments) {
        text = text.arg(QString::fromStdString(argument));
    }
    return host_->askUseAddressAnyway(text);
}

void TForm_Wizard::cancelAddressCheck() {
    ++addressCheckAttempt_;
    addressCheckRunning_ = false;
    addressCheckCamera_.clear();
}

void TForm_Wizard::selectedCameraChanged(std::string_view macText) {
    if (addressCheckRunning_ && macText != addressCheckCamera_) {
        cancelAddressCheck(); // its page's settings were for the camera selected before
    }
}

} // namespace vistrel
