// The menu of the camera cards: what can be done with the cards selected. Each entry is one
// line of fillCardMenu, shown only where it applies.

#include "localization/language_keys.h"
#include "localization/windows/localization.h"
#include "net/system_interfaces.h"
#include "protocol/address_text.h"
#include "shell/batch_setup_window.h"
#include "shell/main_window.h"

#include <algorithm>

namespace vistrel {

namespace {

// The language applied, or English before the first one.
QString menuText(const LanguageState& language, std::string_view key) {
    const QString& section = language.languageSection();
    return LookupText(section.isEmpty() ? QStringLiteral("English") : section, key);
}

} // namespace

// The menu is cleared and rebuilt at each opening, so its entries always follow the selection of
// that moment. moveIntoThisNetwork works on selectedRow(), so the move entry is offered only when
// the one selected card is also the list's selected index; otherwise it would act on a different
// camera than the card under the menu.
void TMainForm::fillCardMenu(QMenu& menu) {
    menu.clear();
    const std::vector<int> selection = ListBox_IPCAM_->selectedIndices();
    const std::size_t selected = selection.size();
    // One card, the camera whose settings the selection brought in, outside its network.
    const CameraListRow* row = selectedRow();
    if (selected == 1 && selection.front() == cameraList_.selectedIndex() && row &&
        !row->inSubnet) {
        menu.addAction(menuText(language_, language_keys::kMoveIntoNetwork), this,
                       &TMainForm::moveIntoThisNetwork);
    }
    // Two or more cards get the batch entry. With no card selected, no entry applies and the menu
    // stays empty.
    if (selected >= 2) {
        menu.addAction(menuText(language_, language_keys::kBatchSetupMenu), this,
                       &TMainForm::openBatchSetup);
    }
}

// The menu is built on first use and then reused. Its parent is the main window, which deletes it
// with itself.
QMenu& TMainForm::cardMenu() {
    if (CardPopupMenu_ == nullptr) {
        CardPopupMenu_ = new QMenu(this);
        CardPopupMenu_->setObjectName(QStringLiteral("CardPopupMenu"));
    }
    return *CardPopupMenu_;
}

void TMainForm::openCardMenu(QPoint globalPosition) {
    QMenu& menu = cardMenu();
    fillCardMenu(menu);
    // An empty menu is not shown, for example for a single card that is inside its network.
    if (!menu.isEmpty()) {
        menu.popup(globalPosition);
    }
}

// Builds two parallel vectors: entry i of cameras and entry i of networks belong to the same card.
void TMainForm::openBatchSetup() {
    const std::vector<net::NetworkInterface> interfaces = net::readNetworkInterfaces();
    std::vector<BatchCamera> cameras;
    std::vector<BatchSetupWindow::CameraNetworks> networks;
    for (const int index : ListBox_IPCAM_->selectedIndices()) {
        const CameraListRow& row = cameraList_.row(index);
        const std::optional<MacAddress> mac = parseMacText(row.caption());
        // A card whose caption is no MAC address is skipped in both vectors, which keeps them
        // aligned.
        if (mac) {
            cameras.push_back({*mac,
                               row.columns[kColumnName],
                               parseDottedDecimal(removeBlanks(row.columns[kColumnIp])),
                               {}});
            const auto interface =
                std::ranges::find(interfaces, row.interfaceName, &net::NetworkInterface::name);
            // A card with no interface name, or with an interface no longer listed, gets an empty
            // set of networks.
            networks.push_back(row.interfaceName.empty() || interface == interfaces.end()
                                   ? BatchSetupWindow::CameraNetworks{}
                                   : interface->addresses);
        }
    }
    batchSetupWindow().showCameras(std::move(cameras), std::move(networks));
}

} // namespace vistrel
