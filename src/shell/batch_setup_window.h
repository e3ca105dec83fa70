#pragma once
// Form_Batch_Setup: the set-up of the cameras selected in the main window, one after another.
// The user chooses DHCP for all or fixed addresses counting up from a start address (past
// every address in use) with one netmask, gateway and DNS, types the current password once
// and optionally one new administrator password for all, and starts. A table shows each
// camera's MAC, name, old address (and new one, once applied) and result as the batch goes;
// Cancel stops after the camera being worked on. The typed values are checked by the settings
// checks' rules before any camera is logged into; the form stays editable after a run, and the
// passwords are forgotten when the window closes. The batch runs on a thread of its own
// (batch_setup_run.h), so the window never freezes. Controls are named by the Language.ini keys
// of their captions.

#include "net/counted_addresses.h"
#include "net/network_interface.h"
#include "setup/batch_form_check.h"
#include "setup/batch_setup.h"
#include "shell/batch_setup_run.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <array>
#include <functional>
#include <vector>

namespace vistrel {

class BatchSetupWindow : public QDialog {
    Q_OBJECT

public:
    // languageSection: the section the window's own texts are looked up in.
    explicit BatchSetupWindow(std::function<QString()> languageSection, QWidget* parent = nullptr);

    // Where a camera answered: the subnets the computer has on that interface; empty when they
    // are not known.
    using CameraNetworks = std::vector<net::InterfaceAddress>;

    // Lists the cameras, each waiting, and shows the window; while a batch runs the window is
    // only raised. `networks` go with the cameras, in their order.
    void showCameras(std::vector<BatchCamera> cameras, std::vector<CameraNetworks> networks = {});
    // The title and the rows' texts again, in the current language, and the controls laid out
    // for the captions it gave them.
    void showResults();

    bool running() const { return run_.running(); }
    int waitMilliseconds() const { return waitMilliseconds_; }
    // How long each camera may take to answer and to come back (tests shorten it).
    void setWaitMilliseconds(int milliseconds) { waitMilliseconds_ = milliseconds; }

    QTreeWidget& rowsView() { return *rows_; }
    const std::vector<BatchRow>& rows() const { return batchRows_; }

    // The columns of the table.
    enum Column { kMacColumn, kNameColumn, kAddressColumn, kResultColumn };

signals:
    // A batch has ended; the cameras may have new addresses.
    void batchFinished();

protected:
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;

private:
    void buildControls();
    void startBatch();
    void onProgress(const std::vector<BatchRow>& rows, int current);
    void onFinished(bool portUsable);
    void updateControls();
    bool inputComplete() const;
    BatchFormEntries formEntries() const;
    BatchOptions options() const;
    CameraChanges changes() const;
    QString text(std::string_view key) const;
    QString resultText(const BatchRow& row, bool working) const;
    QString addressText(const BatchRow& row) const;
    net::CountedAddresses countedAddresses() const;
    QString countLeavesNetworks() const;

    std::function<QString()> languageSection_;
    BatchSetupRun run_{this}; // a child, so that tests can hand it progress
    std::vector<BatchRow> batchRows_;
    std::vector<CameraNetworks> networks_; // of the cameras of batchRows_
    int current_ = -1;                     // the row being worked on
    int waitMilliseconds_ = 0;

    QRadioButton* dhcp_ = nullptr;
    QRadioButton* fixed_ = nullptr;
    std::array<QLineEdit*, 4> addresses_{}; // start, netmask, gateway, DNS
    QLineEdit* password_ = nullptr;
    QCheckBox* newPasswordWanted_ = nullptr;
    QLineEdit* newPassword_ = nullptr;
    QLineEdit* confirmation_ = nullptr;
    QTreeWidget* rows_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* start_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* close_ = nullptr;
};

} // namespace vistrel
