/*
 * Builds and drives the batch set-up dialog: the form gathers the address mode, the addresses and
 * the passwords, and startBatch checks them, turns them into a BatchSetupRun::Request and hands it
 * to run_. The run's progressed and finished signals replace batchRows_ and current_ and redraw
 * the table through showResults. updateControls is rerun on every edit, at start and at the end,
 * so what can be clicked follows running() and the typed input. batchRows_ and networks_ stay
 * index-aligned with the cameras shown, which countLeavesNetworks relies on.
 */
#include "shell/batch_setup_window.h"

#include "cli/command_line_options.h"
#include "localization/language_keys.h"
#include "localization/windows/localization.h"
#include "net/address_conflict.h"
#include "net/counted_addresses.h"
#include "net/subnet_rule.h"
#include "platform/camera_text.h"
#include "protocol/address_text.h"
#include "ui/plain_text.h"
#include "wizard/address_edit_validator.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>
#include <algorithm>

namespace vistrel {

namespace {

namespace keys = language_keys;

constexpr QSize kWindowSize{640, 520};

// Blank or unreadable text gives no value; changes() leaves such a gateway or DNS unset, while the
// counting falls back to a default Ipv4Address.
std::optional<Ipv4Address> addressIn(const QLineEdit& edit) {
    return parseDottedDecimal(edit.text().trimmed().toStdString());
}

QLineEdit* passwordEdit(const char* name, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setEchoMode(QLineEdit::Password);
    return edit;
}

} // namespace

// The wait starts at the default for apply mode and can be replaced through setWaitMilliseconds
// before a batch starts.
BatchSetupWindow::BatchSetupWindow(std::function<QString()> languageSection, QWidget* parent)
    : QDialog(parent), languageSection_(std::move(languageSection)),
      waitMilliseconds_(defaultWaitMilliseconds(Mode::Apply)) {
    setObjectName(QStringLiteral("Form_Batch_Setup"));
    resize(kWindowSize);
    buildControls();
    // progressed is posted queued and finished comes from the thread's finished signal with this
    // window as context, so both slots run on the GUI thread and may touch the widgets.
    connect(&run_, &BatchSetupRun::progressed, this, &BatchSetupWindow::onProgress);
    connect(&run_, &BatchSetupRun::finished, this, &BatchSetupWindow::onFinished);
    // Run last because it reads every control buildControls made; with no rows yet, Start stays
    // disabled.
    updateControls();
}

void BatchSetupWindow::buildControls() {
    // A caption is its field's buddy, which names the field for screen readers.
    const auto label = [this](const char* key, QWidget* field) {
        auto* caption = new QLabel(this);
        caption->setObjectName(QLatin1String(key));
        usePlainText(*caption);
        caption->setBuddy(field);
        return caption;
    };
    dhcp_ = new QRadioButton(this);
    dhcp_->setObjectName(QStringLiteral("Batch_Setup_Dhcp"));
    dhcp_->setChecked(true);
    fixed_ = new QRadioButton(this);
    fixed_->setObjectName(QStringLiteral("Batch_Setup_Fixed"));
    // One form, so that the captions of the addresses and the passwords share their column.
    auto* form = new QFormLayout;
    // Both arrays run parallel to addresses_: index 0 is the start address, 1 the netmask, 2 the
    // gateway and 3 the DNS, and the rest of the class reads the edits by these indexes.
    const char* const addressKeys[] = {"Batch_Setup_First_Address", "Batch_Setup_Netmask",
                                       "Batch_Setup_Gateway", "Batch_Setup_Dns"};
    const char* const editNames[] = {"Edit_Batch_First_Address", "Edit_Batch_Netmask",
                                     "Edit_Batch_Gateway", "Edit_Batch_Dns"};
    for (std::size_t i = 0; i < addresses_.size(); ++i) {
        addresses_[i] = new QLineEdit(this);
        addresses_[i]->setObjectName(QLatin1String(editNames[i]));
        addresses_[i]->setMaxLength(15);
        new AddressEditValidator(addresses_[i]);
        form->addRow(label(addressKeys[i], addresses_[i]), addresses_[i]);
    }
    // With a netmask already filled in, fixed addresses need only a start address before Start is
    // enabled.
    addresses_[1]->setText(QStringLiteral("255.255.255.0"));

    password_ = passwordEdit("Edit_Batch_Password", this);
    newPasswordWanted_ = new QCheckBox(this);
    newPasswordWanted_->setObjectName(QStringLiteral("Batch_Setup_New_Password"));
    newPassword_ = passwordEdit("Edit_Batch_New_Password", this);
    confirmation_ = passwordEdit("Edit_Batch_Confirmation", this);
    form->addRow(label("Batch_Setup_Password", password_), password_);
    // The check box sits in the caption column and stands as the new password's caption.
    form->addRow(newPasswordWanted_, newPassword_);
    form->addRow(label("Batch_Setup_Confirm_Password", confirmation_), confirmation_);

    rows_ = new QTreeWidget(this);
    rows_->setObjectName(QStringLiteral("Batch_Setup_Rows"));
    // The four columns follow the Column enum, from kMacColumn to kResultColumn.
    rows_->setColumnCount(4);
    rows_->setRootIsDecorated(false);
    rows_->setSelectionMode(QAbstractItemView::NoSelection);
    rows_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    rows_->header()->setStretchLastSection(true);

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("Label_Batch_Status"));
    usePlainText(*status_);
    status_->setWordWrap(true);
    start_ = new QPushButton(this);
    start_->setObjectName(QStringLiteral("Batch_Setup_Start"));
    start_->setDefault(true);
    cancel_ = new QPushButton(this);
    cancel_->setObjectName(QStringLiteral("Batch_Setup_Cancel"));
    close_ = new QPushButton(this);
    close_->setObjectName(QStringLiteral("Batch_Setup_Close"));
    // Every edit and toggle reruns updateControls, so Start follows inputComplete while the user
    // types.
    for (QLineEdit* edit : addresses_) {
        connect(edit, &QLineEdit::textChanged, this, &BatchSetupWindow::updateControls);
    }
    connect(fixed_, &QRadioButton::toggled, this, &BatchSetupWindow::updateControls);
    connect(newPasswordWanted_, &QCheckBox::toggled, this, &BatchSetupWindow::updateControls);
    connect(start_, &QPushButton::clicked, this, &BatchSetupWindow::startBatch);
    // Cancel only asks the run to stop before the next camera; disabling the button shows the
    // request was taken, and updateControls enables it again for the next run.
    connect(cancel_, &QPushButton::clicked, this, [this] {
        run_.cancel();
        cancel_->setEnabled(false);
    });
    connect(close_, &QPushButton::clicked, this, &QDialog::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(status_, 1);
    buttons->addWidget(start_);
    buttons->addWidget(cancel_);
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(dhcp_);
    layout->addWidget(fixed_);
    layout->addLayout(form);
    layout->addWidget(rows_, 1);
    layout->addLayout(buttons);
}

QString BatchSetupWindow::text(std::string_view key) const {
    return LookupText(languageSection_(), key);
}

void BatchSetupWindow::showCameras(std::vector<BatchCamera> cameras,
                                   std::vector<CameraNetworks> networks) {
    // While a batch runs, the rows belong to the thread's progress, so a new selection is ignored
    // and the window is only brought forward.
    if (!run_.running()) {
        networks_ = std::move(networks);
        // Pads with empty lists, meaning networks not known, or trims, so that networks_[i] always
        // goes with batchRows_[i]; three cameras and no networks give three empty entries.
        networks_.resize(cameras.size());
        batchRows_.clear();
        for (BatchCamera& camera : cameras) {
            // Each row starts as Waiting, with nothing asked and nothing reported yet.
            batchRows_.push_back({std::move(camera), {}, BatchResult::Waiting, {}, {}, {}, {}});
        }
        current_ = -1;
        status_->clear();
        showResults();
        updateControls();
    }
    // Set on every call, since the language may have changed while the window was hidden.
    setWindowTitle(text(keys::kBatchSetupTitle));
    show();
    raise();
    activateWindow();
}

// Start needs what the chosen kind of address uses: a start address and a netmask for fixed
// addresses. A gateway or DNS left empty keeps what each camera has. Whether the values pass is
// said when Start is clicked.
bool BatchSetupWindow::inputComplete() const {
    // An empty selection can never be started.
    if (batchRows_.empty()) {
        return false;
    }
    // DHCP needs nothing typed; fixed addresses need a non-blank start address and netmask, and
    // whether they are valid is decided in startBatch.
    return !fixed_->isChecked() || (!addresses_[0]->text().trimmed().isEmpty() &&
                                    !addresses_[1]->text().trimmed().isEmpty());
}

BatchFormEntries BatchSetupWindow::formEntries() const {
    BatchFormEntries entries;
    entries.fixedAddresses = fixed_->isChecked();
    // The addresses are trimmed so that surrounding spaces do not fail the checks; the passwords
    // below are taken as typed.
    const auto typed = [](const QLineEdit* edit) { return toCameraText(edit->text().trimmed()); };
    entries.firstAddress = typed(addresses_[0]);
    entries.netmask = typed(addresses_[1]);
    entries.gateway = typed(addresses_[2]);
    entries.dns = typed(addresses_[3]);
    // Without the check box, the new password and its confirmation stay empty in the entries.
    if (newPasswordWanted_->isChecked()) {
        entries.newPassword = toCameraText(newPassword_->text());
        entries.confirmation = toCameraText(confirmation_->text());
    }
    return entries;
}

// The form can be mended and started again after a run.
void BatchSetupWindow::updateControls() {
    const bool running = run_.running();
    // The form can be edited only while no batch runs; Close is likewise disabled until the run
    // ends.
    const bool editable = !running;
    dhcp_->setEnabled(editable);
    fixed_->setEnabled(editable);
    for (QLineEdit* edit : addresses_) {
        edit->setEnabled(editable && fixed_->isChecked());
    }
    password_->setEnabled(editable);
    newPasswordWanted_->setEnabled(editable);
    newPassword_->setEnabled(editable && newPasswordWanted_->isChecked());
    confirmation_->setEnabled(editable && newPasswordWanted_->isChecked());
    start_->setEnabled(editable && inputComplete());
    cancel_->setEnabled(running);
    close_->setEnabled(!running);
}

// With DHCP only the address mode is sent, so any netmask, gateway or DNS left typed in the form
// is ignored.
CameraChanges BatchSetupWindow::changes() const {
    CameraChanges changes;
    if (!fixed_->isChecked()) {
        changes.address = AddressChange::Dhcp;
        return changes;
    }
    // No ip is set here; the addresses to count go to the batch separately, as options().sequence.
    changes.address = AddressChange::Next;
    changes.netmask = addressIn(*addresses_[1]);
    changes.gateway = addressIn(*addresses_[2]);
    changes.dns = addressIn(*addresses_[3]);
    return changes;
}

net::CountedAddresses BatchSetupWindow::countedAddresses() const {
    // startBatch has checkBatchForm pass the typed values before countLeavesNetworks and options()
    // count with them.
    return net::countAddresses(addressIn(*addresses_[0]).value_or(Ipv4Address{}),
                               addressIn(*addresses_[1]).value_or(Ipv4Address{}), networks_);
}

BatchOptions BatchSetupWindow::options() const {
    BatchOptions options;
    if (fixed_->isChecked()) {
        const Ipv4Address start = addressIn(*addresses_[0]).value_or(Ipv4Address{});
        // The sequence runs from the typed start to the last address the count reached for the
        // whole selection.
        options.sequence = AddressSequence{start, countedAddresses().last};
    }
    return options;
}

// Counted addresses go to every camera of the selection, so each one must be a host address of
// the typed subnet and of the network each camera answered on: otherwise a camera would end up
// unreachable. Counting past addresses in use stops at the last such address.
QString BatchSetupWindow::countLeavesNetworks() const {
    if (!fixed_->isChecked()) {
        return {};
    }
    const net::CountedAddresses counted = countedAddresses();
    // No problem gives an empty text, which startBatch takes as leave to go on.
    if (!counted.problem) {
        return {};
    }
    const net::CountProblem& problem = *counted.problem;
    const auto dotted = [](const Ipv4Address& address) {
        return QString::fromStdString(formatDottedDecimal(address));
    };
    // The typed start address is the first argument of each of the three messages.
    const QString first = dotted(addressIn(*addresses_[0]).value_or(Ipv4Address{}));
    switch (problem.kind) {
    case net::CountProblem::Kind::FirstOutside: {
        // problem.camera indexes batchRows_ and networks_ alike, which showCameras keeps aligned.
        const BatchCamera& camera = batchRows_[problem.camera].camera;
        return text(keys::kBatchFirstAddressOutside)
            .arg(first, QString::fromStdString(net::cameraDescription(camera.name, camera.mac)),
                 QString::fromStdString(net::networksText(networks_[problem.camera])));
    }
    case net::CountProblem::Kind::Outside:
        return text(keys::kBatchCountedAddressOutside)
            .arg(first, dotted(problem.address),
                 QString::fromStdString(net::formatInterfaceAddress(problem.network)));
    case net::CountProblem::Kind::NotAHost:
        return text(keys::kBatchCountedAddressRefused)
            .arg(first, dotted(problem.address),
                 warningText(notAHostWarning(problem.place).value_or(Warning{}),
                             languageSection_()));
    }
    // Reached only for a kind outside the three cases above.
    return {};
}

void BatchSetupWindow::startBatch() {
    // Repeats the enabling rules, so a start can happen only with complete input and no batch
    // running.
    if (run_.running() || !inputComplete()) {
        return;
    }
    // Values a settings check refuses would be refused for every camera after its login.
    if (const CheckResult check = checkBatchForm(formEntries()); !check.passed()) {
        status_->setText(warningText(*check.warning, languageSection_())); // nothing is sent
        return;
    }
    if (const QString refused = countLeavesNetworks(); !refused.isEmpty()) {
        status_->setText(refused); // nothing is sent
        return;
    }
    BatchSetupRun::Request request;
    const CameraChanges asked = changes();
    // Every camera gets the same changes, and they are stored on batchRows_ as well, so the rows
    // keep what was asked until the run's progress replaces them.
    for (BatchRow& row : batchRows_) {
        row.camera.changes = asked;
        request.cameras.push_back(row.camera);
    }
    request.options = options();
    request.password = SecretText(toCameraText(password_->text()));
    if (newPasswordWanted_->isChecked()) {
        request.fresh = PasswordOutcome{SecretText(toCameraText(newPassword_->text())),
                                        SecretText(toCameraText(confirmation_->text())),
                                        {}};
    }
    // Taken at each start, so a wait set after construction applies to the next batch.
    request.waitMilliseconds = waitMilliseconds_;
    status_->clear();
    run_.start(std::move(request));
    // run_.start has already set its thread, so running() is true here and the form locks while
    // Cancel is enabled.
    updateControls();
}

void BatchSetupWindow::onProgress(const std::vector<BatchRow>& rows, int current) {
    // The thread's copy replaces the window's rows whole, so results and the values asked come
    // only from the run.
    batchRows_ = rows;
    current_ = current;
    showResults();
}

void BatchSetupWindow::onFinished(bool portUsable) {
    // Cleared so that no row still reads as being worked on after the end.
    current_ = -1;
    if (!portUsable) {
        // Without the port nothing was done, so every row still reads as waiting and the hint says
        // why.
        status_->setText(text(keys::kHintPortUsed));
    }
    showResults();
    updateControls();
    emit batchFinished();
}

// The old address, and the new one after an arrow once the camera applied it.
QString BatchSetupWindow::addressText(const BatchRow& row) const {
    QString before = row.camera.address
                         ? QString::fromStdString(formatDottedDecimal(*row.camera.address))
                         : QString();
    // Only an applied row shows a new address; a checked one keeps the old address alone.
    if (row.result != BatchResult::Applied) {
        return before;
    }
    QString after;
    if (row.asked.address == AddressChange::Dhcp) {
        after = QStringLiteral("DHCP");
    } else if (row.asked.ip) {
        after = QString::fromStdString(formatDottedDecimal(*row.asked.ip));
    }
    return after.isEmpty() ? before : before + QStringLiteral(" \u2192 ") + after;
}

QString BatchSetupWindow::resultText(const BatchRow& row, bool working) const {
    switch (row.result) {
    case BatchResult::Waiting:
        return text(working ? keys::kBatchWorking : keys::kBatchWaiting);
    case BatchResult::Applied:
    // Checked reads the same as Applied here, while addressText draws no arrow for it.
    case BatchResult::Checked:
        return text(keys::kBatchApplied);
    case BatchResult::WrongPassword:
        return text(keys::kBatchWrongPassword);
    case BatchResult::Refused:
        // The refusal's warning is filled in, or an empty text when the row carries none.
        return text(keys::kBatchRefused)
            .arg(row.refusal ? warningText(*row.refusal, languageSection_()) : QString());
    case BatchResult::AddressInUse:
        // A camera that holds the address is named as "name (MAC)"; any other device gets the
        // general text.
        if (row.addressUser && row.addressUser->cameraMac) {
            return text(keys::kBatchUsedByCamera)
                .arg(fromCameraText(row.addressUser->cameraName) + QStringLiteral(" (") +
                     QString::fromStdString(formatMacText(*row.addressUser->cameraMac)) +
                     QLatin1Char(')'));
        }
        return text(keys::kBatchUsedByDevice);
    case BatchResult::NoFreeAddress:
        return text(keys::kBatchNoFreeAddress);
    case BatchResult::NotBack:
        return text(keys::kBatchNotBack);
    case BatchResult::NotFound:
        return text(keys::kBatchNotFound);
    case BatchResult::Skipped:
        return text(keys::kBatchSkipped);
    }
    return {};
}

void BatchSetupWindow::showResults() {
    setWindowTitle(text(keys::kBatchSetupTitle));
    // Neither has a label that screen readers would read: the check box is the new password's
    // caption, and the table is what the window is about.
    newPassword_->setAccessibleName(newPasswordWanted_->text());
    rows_->setAccessibleName(windowTitle());
    // Items are reused rather than rebuilt: surplus ones are deleted from the end and missing ones
    // created below, so the table always has one item per row.
    while (rows_->topLevelItemCount() > static_cast<int>(batchRows_.size())) {
        delete rows_->takeTopLevelItem(rows_->topLevelItemCount() - 1);
    }
    for (std::size_t index = 0; index < batchRows_.size(); ++index) {
        const BatchRow& row = batchRows_[index];
        QTreeWidgetItem* item = rows_->topLevelItem(static_cast<int>(index));
        if (!item) {
            item = new QTreeWidgetItem(rows_);
        }
        item->setText(kMacColumn, QString::fromStdString(formatMacText(row.camera.mac)));
        item->setText(kNameColumn, fromCameraText(row.camera.name));
        item->setText(kAddressColumn, addressText(row));
        // A waiting row reads as working only while it is the one current_ points to.
        const QString result = resultText(row, static_cast<int>(index) == current_);
        item->setText(kResultColumn, result);
        item->setToolTip(kResultColumn, plainToolTip(result));
    }
    // The captions of another language take other widths, also while the window is hidden.
    layout()->activate();
}

// Closing while a batch runs cancels it; the window stays until the camera being worked on is
// done, so that its result is seen.
void BatchSetupWindow::closeEvent(QCloseEvent* event) {
    // A running batch is cancelled, not stopped, and the close is refused; once the run ends and
    // Close is enabled again, the window can close.
    if (run_.running()) {
        run_.cancel();
        cancel_->setEnabled(false);
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// Every way of closing (Close, the title bar, Escape) ends here: no password stays behind in a
// hidden window.
void BatchSetupWindow::done(int result) {
    // Cleared before QDialog::done, which every way of closing reaches, so reopening the window
    // shows empty password fields.
    for (QLineEdit* edit : {password_, newPassword_, confirmation_}) {
        edit->clear();
    }
    QDialog::done(result);
}

} // namespace vistrel
