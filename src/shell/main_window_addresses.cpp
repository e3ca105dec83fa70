// The main window's part in giving a camera a fixed address: the check whether another camera
// or device already uses it, with the cameras of the list as they are when OK is clicked, and
// the question whether to use such an address anyway; and moving a camera whose address lies
// outside its network into the computer's network there, with a free address filled in.

#include "localization/language_keys.h"
#include "localization/windows/localization.h"
#include "net/address_use_check.h"
#include "net/found_cameras.h"
#include "net/system_interfaces.h"
#include "protocol/address_text.h"
#include "shell/main_window.h"
#include "shell/message_windows/message_windows.h"
#include "ui/busy_wait.h"
#include "ui/plain_text.h"
#include "wizard/form_wizard.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <algorithm>

namespace vistrel {

std::function<net::AddressConflict()> TMainForm::addressUseCheck(const Ipv4Address& address) {
    const TDeviceItem& camera = config_.camera;
    net::AddressConflictInputs inputs;
    inputs.camera = parseMacText(camera.macText).value_or(MacAddress{});
    inputs.oldAddress = parseDottedDecimal(camera.ipTextNoBlanks).value_or(Ipv4Address{});
    inputs.newAddress = address;
    if (inputs.oldAddress == address) {
        return nullptr;
    }
    inputs.cameras = net::foundCamerasOf(cameraList_);
    return [check = addressUseCheck_, inputs = std::move(inputs)] { return check(inputs); };
}

void TMainForm::setAddressUseCheck(AddressUseCheck check) {
    addressUseCheck_ = std::move(check);
}

// The system's neighbour table and addresses, and the probe (port 80 where no ICMP socket is
// allowed), as the command line checks.
net::AddressConflict TMainForm::systemAddressUseCheck(const net::AddressConflictInputs& inputs) {
    return net::checkAddressUse(inputs, 80);
}

bool TMainForm::askUseAddressAnyway(const QString& statement) {
    QWidget* const above = TForm_Wizard_ && TForm_Wizard_->isVisible()
                               ? static_cast<QWidget*>(TForm_Wizard_.get())
                               : this;
    QMessageBox question(QMessageBox::Warning, above->windowTitle(),
                         statement + QStringLiteral("\n\n") +
                             wizardText(language_keys::kUseAddressAnyway),
                         QMessageBox::Yes | QMessageBox::No, above);
    question.setObjectName(QStringLiteral("Address_Use_Question"));
    usePlainText(question); // the statement names a camera as the camera named itself
    question.button(QMessageBox::Yes)->setText(wizardText("TntButton_T4_Yes"));
    question.button(QMessageBox::No)->setText(wizardText("TntButton_T4_No"));
    question.setDefaultButton(QMessageBox::No);
    return question.exec() == QMessageBox::Yes;
}

void TMainForm::moveIntoThisNetwork() {
    const CameraListRow* row = selectedRow();
    if (row == nullptr || row->inSubnet) {
        return;
    }
    // The login as Configure asks it; a passed one opens the wizard through openSetUpWizard.
    movingIntoNetwork_ = true;
    Image_ConfigClick();
    movingIntoNetwork_ = false;
}

void TMainForm::setMoveSuggestion(MoveSuggester suggest) {
    moveSuggestion_ = std::move(suggest);
}

net::MoveSuggestion TMainForm::systemMoveSuggestion(const MoveRequest& request) {
    const std::vector<net::NetworkInterface> interfaces = net::readNetworkInterfaces();
    const auto interface =
        std::ranges::find(interfaces, request.interfaceName, &net::NetworkInterface::name);
    if (request.interfaceName.empty() || interface == interfaces.end()) {
        return {}; // no network to move into
    }
    return net::suggestMoveIntoNetwork(
        {*interface, net::ownIpv4Addresses(), request.cameraAddresses, {}});
}

// The free address is looked for off the GUI thread. The wizard writes to the selected camera,
// so it opens only while that is still the camera the login was for.
void TMainForm::showWizardWithFreeAddress() {
    MoveRequest request;
    if (const CameraListRow* row = selectedRow()) {
        request.interfaceName = row->interfaceName;
    }
    for (int i = 0; i < cameraList_.rowCount(); ++i) {
        const std::string ip = removeBlanks(cameraList_.row(i).columns[kColumnIp]);
        if (const std::optional<Ipv4Address> address = parseDottedDecimal(ip)) {
            request.cameraAddresses.push_back(*address);
        }
    }
    startWithBusyCursor<net::MoveSuggestion>(
        this, [suggest = moveSuggestion_, request] { return suggest(request); },
        [this, interfaceName = request.interfaceName,
         mac = config_.camera.macText](const net::MoveSuggestion& suggestion) {
            if (config_.camera.macText != mac) {
                return; // another camera was selected meanwhile
            }
            if (suggestion.settings) {
                fillFixedAddress(*suggestion.settings);
            }
            wizard().show();
            if (!suggestion.settings) {
                messages().ShowMessageBox(textOf(Warning::key(language_keys::kNoFreeAddress))
                                              .arg(QString::fromStdString(interfaceName)),
                                          QStringLiteral("Warning"));
            }
        });
}

// Static IP with the suggested settings on pages 2 and 12, page 12 on its network tab.
void TMainForm::fillFixedAddress(const net::AddressSuggestion& settings) {
    WizardPages& pages = wizard().pages();
    pages.network.radios.staticIp->setChecked(true); // sets the other pages and the panel too
    const std::array<Ipv4Address, 4> values{settings.ip, settings.netmask, settings.gateway,
                                            settings.dns};
    for (std::size_t i = 0; i < values.size(); ++i) {
        const QString text = QString::fromStdString(formatDottedDecimal(values[i]));
        pages.network.edits[i]->setText(text);
        pages.oldNetwork.edits[i]->setText(text);
    }
    pages.oldNetwork.tabs->setCurrentWidget(pages.oldNetwork.lanTab);
}

} // namespace vistrel
