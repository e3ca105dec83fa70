// vistrel-camsim: test cameras for the finder. Answers the admin protocol on UDP port 13364
// for every camera of a scenario and serves each camera's pictures over HTTP.

#include "camsim/camera_simulator.h"
#include "camsim/camera_summary.h"
#include "camsim/event_log.h"
#include "camsim/quick_camera.h"
#include "camsim/scenario_checks.h"
#include "camsim/scenario_reader.h"
#include "netns/private_network.h"

#include <QCommandLineParser>
#include <QFile>
#include <QGuiApplication>
#include <fstream>
#include <iostream>
#include <memory>

namespace {

using namespace vistrel::camsim;

// Returned for every problem with the options, the scenario or the log file, before anything is
// served.
constexpr int kExitUsage = 64;
// Returned only when start cannot bind the UDP port.
constexpr int kExitPortUnavailable = 2;

// The program's own options; the quick camera's options are added to the parser separately. lan,
// adopt-addresses and addresses take no value and act as switches.
struct Options {
    QCommandLineOption scenario{QStringLiteral("scenario"),
                                QStringLiteral("JSON file that describes the cameras."),
                                QStringLiteral("FILE")};
    QCommandLineOption log{QStringLiteral("log"),
                           QStringLiteral("Write one JSON line per datagram and HTTP request."),
                           QStringLiteral("FILE")};
    QCommandLineOption readyFile{
        QStringLiteral("ready-file"),
        QStringLiteral("Create this file once every camera answers, for scripts to wait on."),
        QStringLiteral("FILE")};
    QCommandLineOption lan{QStringLiteral("lan"),
                           QStringLiteral("Also run on a real network, where finders of other "
                                          "people would list these cameras.")};
    QCommandLineOption adoptAddresses{
        QStringLiteral("adopt-addresses"),
        QStringLiteral("When a settings write moves a camera to an address of a network of this "
                       "host, add the address here so that its web server answers there (the "
                       "LANs of scripts/lans).")};
    QCommandLineOption addresses{
        QStringLiteral("addresses"),
        QStringLiteral("Print each camera's MAC and IPv4 address, one camera a line, and exit; "
                       "scripts give the cameras' addresses to the network before starting.")};
};

// The scenario's cameras, then the quick camera; the quick camera alone without a scenario.
ScenarioReading camerasOf(const QCommandLineParser& parser, const Options& options) {
    ScenarioReading reading;
    if (parser.isSet(options.scenario)) {
        reading = readScenarioFile(parser.value(options.scenario));
    }
    // The quick camera is added when it is asked for or when no scenario is given, never after a
    // scenario read error. E.g. --scenario alone serves only the file's cameras, and no options at
    // all serve the quick camera alone. Its error, which may be empty, becomes the reading's
    // error.
    if (reading.error.empty() &&
        (quickCameraRequested(parser) || !parser.isSet(options.scenario))) {
        ScenarioReading quick = quickCamera(parser);
        reading.error = quick.error;
        reading.cameras.insert(reading.cameras.end(), quick.cameras.begin(), quick.cameras.end());
    }
    return reading;
}

// The reading error, or every warning and error from checkScenario, goes to stderr; only errors
// make the cameras unusable.
bool camerasUsable(const ScenarioReading& reading) {
    if (!reading.error.empty()) {
        std::cerr << "vistrel-camsim: " << reading.error << '\n';
        return false;
    }
    const ScenarioFindings findings = checkScenario(reading.cameras);
    for (const std::string& warning : findings.warnings) {
        std::cerr << "vistrel-camsim: warning: " << warning << '\n';
    }
    for (const std::string& error : findings.errors) {
        std::cerr << "vistrel-camsim: " << error << '\n';
    }
    return findings.errors.empty();
}

// One line per camera: the formatted MAC, a space, then the dotted IPv4 address from the scenario.
void printAddresses(const std::vector<CameraDescription>& cameras) {
    for (const CameraDescription& camera : cameras) {
        std::cout << vistrel::formatMacText(camera.mac) << ' '
                  << vistrel::formatDottedDecimal(camera.settings.ip) << '\n';
    }
}

// The ready line is flushed with endl before the ready file is created, so a script waiting on the
// file finds the camera list already printed. The file is created empty; failing to create it is
// reported but does not stop the program.
void announceReady(const std::vector<CameraDescription>& cameras, const QString& readyFile) {
    std::cout << "vistrel-camsim: " << cameras.size() << " cameras on UDP port 13364\n";
    for (const CameraDescription& camera : cameras) {
        std::cout << "  " << cameraSummary(camera) << '\n';
    }
    std::cout << "vistrel-camsim: ready" << std::endl;
    if (!readyFile.isEmpty()) {
        QFile file(readyFile);
        if (!file.open(QIODevice::WriteOnly)) {
            std::cerr << "vistrel-camsim: cannot create " << readyFile.toStdString() << '\n';
        }
    }
}

// The event log, writing to the file of --log when given. False when the file cannot be written.
bool openLog(const QCommandLineParser& parser, const Options& options, std::ofstream& file,
             EventLog& log) {
    if (!parser.isSet(options.log)) {
        return true;
    }
    const std::string path = parser.value(options.log).toStdString();
    // trunc empties an existing log file, so each run starts a new log.
    file.open(path, std::ios::out | std::ios::trunc);
    if (!file) {
        std::cerr << "vistrel-camsim: cannot write " << path << '\n';
        return false;
    }
    // log now writes into file, so the caller must keep file alive as long as log; main declares
    // both before the simulator that uses them.
    log = EventLog(file);
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    // Pictures are drawn without a display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        // A QT_QPA_PLATFORM that the caller has already set is kept.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("vistrel-camsim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Test cameras for the Vistrel finder: answers on UDP port 13364 and over HTTP."));
    parser.addHelpOption();
    const Options options;
    parser.addOptions({options.scenario, options.log, options.readyFile, options.lan,
                       options.adoptAddresses, options.addresses});
    addQuickCameraOptions(parser);
    // process handles --help and unknown options itself and ends the program.
    parser.process(app);
    const ScenarioReading reading = camerasOf(parser, options);
    if (!camerasUsable(reading)) {
        return kExitUsage;
    }
    if (parser.isSet(options.addresses)) { // sends nothing, so it needs no private network
        printAddresses(reading.cameras);
        return 0;
    }
    // Test cameras broadcast their replies: on a real network every finder there would list them.
    if (!parser.isSet(options.lan) && !vistrel::inPrivateNetworkNamespace()) {
        std::cerr << "vistrel-camsim: this is not a private network namespace; run it through "
                     "scripts/netns, or give --lan to answer on this network\n";
        return kExitUsage;
    }

    // Adding addresses to a real network's interfaces could take someone else's.
    if (parser.isSet(options.adoptAddresses) && !vistrel::inPrivateNetworkNamespace()) {
        std::cerr << "vistrel-camsim: --adopt-addresses works only in a private network "
                     "namespace\n";
        return kExitUsage;
    }

    std::ofstream logFile;
    EventLog log;
    if (!openLog(parser, options, logFile, log)) {
        return kExitUsage;
    }
    // Adoption must be switched on before start, because start already has every web server follow
    // its camera's address once.
    CameraSimulator simulator(reading.cameras, log, std::cerr);
    if (parser.isSet(options.adoptAddresses)) {
        simulator.adoptAddresses();
    }
    if (!simulator.start()) {
        std::cerr << "vistrel-camsim: cannot listen on UDP port 13364: "
                  << simulator.errorString().toStdString() << '\n';
        return kExitPortUnavailable;
    }
    // Announced only after start succeeds, so the ready file appears once UDP is bound and every
    // web server has tried its address.
    announceReady(reading.cameras, parser.value(options.readyFile));
    // Runs the Qt event loop, which delivers the UDP and HTTP traffic; its return value becomes
    // the exit code.
    return QGuiApplication::exec();
}
