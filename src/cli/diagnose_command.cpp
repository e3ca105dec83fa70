#include "cli/diagnose_command.h"

#include "cli/command_messages.h"
#include "cli/diagnosis_output.h"
#include "cli/exit_codes.h"
#include "discovery/camera_discovery.h"
#include "localization/language_file.h"
#include "net/admin_endpoint.h"
#include "net/diagnosis_inputs.h"
#include "net/found_cameras.h"
#include "platform/data_paths.h"
#include "protocol/reply_dispatcher.h"
#include "protocol/request_templates.h"

#include <QEventLoop>
#include <QFile>
#include <QTimer>

namespace vistrel {

namespace {

// Passes discovery replies on to the camera list and counts them.
class CountedDiscovery : public ReplyHandler {
public:
    explicit CountedDiscovery(CameraDiscovery& discovery) : discovery_(discovery) {}

    void onDiscoveryReply(const DiscoveryReply& reply) override {
        ++replies;
        discovery_.addDiscoveredCamera(reply);
    }

    int replies = 0;

private:
    CameraDiscovery& discovery_;
};

// The one search: sends the discovery request by the default route and takes replies for the
// wait. What it sent and received goes into the inputs.
void search(AdminEndpoint& endpoint, CameraDiscovery& discovery, int waitMilliseconds,
            net::DiagnosisInputs& inputs) {
    TDeviceItem noSelection;
    CountedDiscovery counted(discovery);
    endpoint.setReceiveHandler(
        [&](Bytes datagram) { decodeReply(datagram, noSelection.macText, counted); });
    endpoint.SendDatagram(RequestTemplates().DiscoveryRequest);
    QEventLoop loop;
    QTimer::singleShot(waitMilliseconds, &loop, &QEventLoop::quit);
    loop.exec();
    endpoint.setReceiveHandler({});
    inputs.byDefaultRoute = {1, counted.replies};
}

net::TextOfKey englishTexts() {
    const QByteArray path = QFile::encodeName(dataFilePath(QStringLiteral("Language.ini")));
    auto file = std::make_shared<LanguageFile>(std::filesystem::path(path.toStdString()));
    return [file](std::string_view key) {
        const std::string text = file->lookup("English", key);
        return text.empty() ? std::string(key) : text;
    };
}

} // namespace

int runDiagnose(const CommandLine& line, QTextStream& out, QTextStream& err) {
    TDeviceItem selectedCamera;
    CameraList list;
    CameraDiscovery discovery(list, selectedCamera);
    AdminEndpoint endpoint;
    const bool portUsable = endpoint.bind();
    net::DiagnosisInputs inputs = net::readDiagnosisInputs();
    inputs.adminPortUsable = portUsable;
    if (portUsable) {
        search(endpoint, discovery, line.waitMilliseconds, inputs);
    }
    inputs.cameras = net::foundCamerasOf(list);

    const net::DiagnosisReport report = net::makeDiagnosisReport(inputs);
    const net::TextOfKey text = englishTexts();
    const std::vector<std::string> searched = net::searchedInterfaceNames(inputs);
    if (line.json) {
        out << formatDiagnosisJson(report, searched, text);
    } else {
        out << formatDiagnosisText(report, searched, text);
    }
    out.flush();
    if (!portUsable) {
        return reportPortUnavailable(endpoint.errorString(), err);
    }
    return report.cameras.empty() ? kExitCameraUnreachable : kExitDone;
}

} // namespace vistrel
