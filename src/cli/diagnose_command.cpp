/*
 * Runs --diagnose. It binds the admin endpoint on the chosen interfaces and reads what the system
 * says about its networks. If the port could be bound, it sends one discovery request and collects
 * replies for the wait. The cameras found, the traffic per interface and the bind result are
 * copied into one DiagnosisInputs, from which the report is made and printed. The report is
 * printed even when the port could not be bound, and the port error then follows on standard
 * error.
 */
#include "cli/diagnose_command.h"

#include "cli/command_messages.h"
#include "cli/diagnosis_output.h"
#include "cli/exit_codes.h"
#include "discovery/camera_discovery.h"
#include "localization/language_file.h"
#include "net/admin_endpoint.h"
#include "net/diagnosis_inputs.h"
#include "net/found_cameras.h"
#include "net/reply_delivery.h"
#include "platform/data_paths.h"
#include "protocol/request_templates.h"

#include <QEventLoop>
#include <QFile>
#include <QTimer>

namespace vistrel {

namespace {

// The one search: out of every interface chosen and by the default route, taking replies for the
// wait. What went out and came in, by interface, goes into the inputs.
void search(AdminEndpoint& endpoint, CameraDiscovery& discovery, int waitMilliseconds,
            net::DiagnosisInputs& inputs) {
    // The handler below captures this local by reference, so the handler must be cleared before
    // the function returns.
    const std::string noSelection; // the report selects no camera
    endpoint.setBatchHandler([&](net::ReplyBatch batch) {
        net::deliverReplies(std::move(batch), discovery, noSelection, discovery);
    });
    endpoint.SendDatagram(RequestTemplates().DiscoveryRequest);
    QEventLoop loop;
    // The nested loop runs until the single-shot timer quits it, and replies are delivered from
    // within it.
    QTimer::singleShot(waitMilliseconds, &loop, &QEventLoop::quit);
    loop.exec();
    endpoint.setBatchHandler({});
    // Traffic is read after the wait, so it counts every reply taken during it.
    const net::TrafficByRoute traffic = endpoint.traffic();
    inputs.trafficByInterface = traffic.byInterface;
    inputs.byDefaultRoute = traffic.byDefaultRoute;
}

net::TextOfKey englishTexts() {
    const QByteArray path = QFile::encodeName(languageFilePath());
    // Shared, so every copy of the returned function uses the one opened file, which stays alive
    // as long as any copy does.
    auto file = std::make_shared<LanguageFile>(std::filesystem::path(path.toStdString()));
    return [file](std::string_view key) {
        const std::string text = file->lookup("English", key);
        // An unknown key shows as the key itself.
        return text.empty() ? std::string(key) : text;
    };
}

} // namespace

int runDiagnose(const CommandLine& line, QTextStream& out, QTextStream& err) {
    TDeviceItem selectedCamera;
    CameraList list;
    CameraDiscovery discovery(list, selectedCamera);
    AdminEndpoint endpoint;
    endpoint.restrictToInterfaces(line.interfaceNames);
    const bool portUsable = endpoint.bind();
    // Read whether or not the bind succeeded, so the report can still describe the interfaces.
    net::DiagnosisInputs inputs = net::readDiagnosisInputs(line.interfaceNames);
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
