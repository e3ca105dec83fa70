// Why no camera answered: the line of an empty camera list, the diagnostics window behind its
// link with the report read off the GUI thread, and the warning of a card whose camera is
// outside its network.

#include "discovery/views/diagnosis_window.h"
#include "localization/language_keys.h"
#include "localization/windows/localization.h"
#include "net/diagnosis_inputs.h"
#include "net/found_cameras.h"
#include "protocol/address_text.h"
#include "shell/main_window.h"

#include <QThread>
#include <memory>

namespace vistrel {

// The timer fires at most once per search, kNoAnswerMilliseconds after onDiscoverySent restarts
// it.
void TMainForm::connectDiagnosis() {
    noAnswerTimer_.setSingleShot(true);
    noAnswerTimer_.setInterval(kNoAnswerMilliseconds);
    connect(&noAnswerTimer_, &QTimer::timeout, this, &TMainForm::showNoCameraAnswered);
    connect(ListBox_IPCAM_, &CameraCardList::emptyListLinkActivated, this,
            &TMainForm::openDiagnosis);
    // The card list asks for each card's warning by index, and cardWarning decides it.
    ListBox_IPCAM_->setWarningProvider([this](int index) { return cardWarning(index); });
}

// Every search starts its count and its wait for an answer again.
void TMainForm::onDiscoverySent() {
    // The record starts at one sent search, or at none when an endpoint is used but not bound. Its
    // second count starts at zero.
    const bool sent = !usesEndpoint_ || IdUDPServer_.isBound();
    searchTraffic_ = {sent ? 1 : 0, 0};
    noAnswerShown_ = false;
    // Clears the note of the previous search so that an old no-answer line does not stay shown.
    ListBox_IPCAM_->setEmptyListNote({}, {});
    noAnswerTimer_.start();
}

net::TextOfKey TMainForm::languageTexts() const {
    return [section = language_.languageSection()](std::string_view key) {
        return LookupText(section, key).toStdString();
    };
}

// Adds what the main window itself knows to inputs read elsewhere. Both the quick note and the
// full report call it, so they describe the same search.
void TMainForm::addSearchRecord(net::DiagnosisInputs& inputs) const {
    if (usesEndpoint_) {
        const net::TrafficByRoute traffic = IdUDPServer_.traffic();
        inputs.trafficByInterface = traffic.byInterface;
        inputs.byDefaultRoute = traffic.byDefaultRoute;
    } else {
        inputs.byDefaultRoute = searchTraffic_; // a test's sender counts nothing by interface
    }
    inputs.cameras = net::foundCamerasOf(cameraList_);
    inputs.adminPortUsable = !usesEndpoint_ || IdUDPServer_.isBound();
}

void TMainForm::showNoCameraAnswered() {
    // The timer can fire after cameras have answered; a list with rows gets no note.
    if (cameraList_.rowCount() > 0) {
        return;
    }
    const net::TextOfKey text = languageTexts();
    net::DiagnosisInputs inputs = net::readInterfaceInputs(); // files only, quick
    addSearchRecord(inputs);
    const std::vector<std::string> searched = net::searchedInterfaceNames(inputs);
    noAnswerShown_ = true;
    ListBox_IPCAM_->setEmptyListNote(
        QString::fromStdString(net::noCameraAnsweredText(searched, text)),
        QString::fromStdString(text(language_keys::kWhy)));
}

void TMainForm::openDiagnosis() {
    const net::TextOfKey text = languageTexts();
    // The window is created once and kept for later openings.
    if (!diagnosisWindow_) {
        diagnosisWindow_ = std::make_unique<DiagnosisWindow>(this);
    }
    // The window is shown at once with the wait text, and setReport replaces that text when the
    // reading ends.
    diagnosisWindow_->showReport(QString::fromStdString(text(language_keys::kDiagnosisTitle)),
                                 QString::fromStdString(text(language_keys::kWait)),
                                 QString::fromStdString(text(language_keys::kTrayClose)));
    if (readingDiagnosis_) {
        return; // the reading under way brings the report
    }
    readingDiagnosis_ = true;
    // The thread owns what it reads into; a main window gone meanwhile only loses the report.
    auto inputs = std::make_shared<net::DiagnosisInputs>();
    DiagnosisReader reader =
        diagnosisReader_ ? diagnosisReader_ : [] { return net::readDiagnosisInputs(); };
    QThread* thread = QThread::create([reader = std::move(reader), inputs] { *inputs = reader(); });
    // The thread object deletes itself after its run ends, so no one has to keep it.
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // finished is emitted from the other thread, so this handler is queued and runs on the GUI
    // thread, where it is allowed to touch the window.
    connect(thread, &QThread::finished, this,
            [this, inputs] { showDiagnosisReport(std::move(*inputs)); });
    thread->start();
}

void TMainForm::showDiagnosisReport(net::DiagnosisInputs inputs) {
    // Cleared first, so the next openDiagnosis starts a new read.
    readingDiagnosis_ = false;
    // The search record is added here, on the GUI thread, so the traffic counts are those at the
    // time the report is shown.
    addSearchRecord(inputs);
    const net::TextOfKey text = languageTexts();
    const net::DiagnosisReport report = net::makeDiagnosisReport(inputs);
    const std::string lines = net::diagnosisText(report, net::searchedInterfaceNames(inputs), text);
    diagnosisWindow_->setReport(QString::fromStdString(text(language_keys::kDiagnosisTitle)),
                                QString::fromStdString(lines),
                                QString::fromStdString(text(language_keys::kTrayClose)));
}

QString TMainForm::cardWarning(int index) const {
    // An index outside the list gives an empty text, which means no warning, just like a card
    // inside its network.
    if (index < 0 || index >= cameraList_.rowCount()) {
        return {};
    }
    const CameraListRow& row = cameraList_.row(index);
    if (row.inSubnet) {
        return {};
    }
    // Blanks are removed from the IP column before it goes into the text.
    return QString::fromStdString(net::outsideNetworkText(removeBlanks(row.columns[kColumnIp]),
                                                          row.interfaceName, row.interfaceNetworks,
                                                          languageTexts()));
}

} // namespace vistrel
