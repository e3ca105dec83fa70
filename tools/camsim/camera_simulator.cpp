/*
 * Runs every camera of a scenario behind one UDP service and one web server per camera, and keeps
 * each server on its camera's current address. The constructor builds the servers over the stored
 * camera states and connects the UDP service's settingsChanged signal to followCameraAddress;
 * start binds UDP, then has every server follow its camera once.
 */
#include "camsim/camera_simulator.h"

#include "camsim/address_adoption.h"

namespace vistrel::camsim {

CameraSimulator::CameraSimulator(const std::vector<CameraDescription>& cameras, EventLog& log,
                                 std::ostream& errors, QObject* parent)
    : QObject(parent), cameras_(cameras.begin(), cameras.end()), log_(log), errors_(errors),
      handler_(cameras_), udp_(handler_, log, errors) {
    for (CameraState& camera : cameras_) {
        webServers_.push_back(std::make_unique<CameraHttpServer>(camera, log));
    }
    connect(&udp_, &UdpService::settingsChanged, this, &CameraSimulator::followCameraAddress);
}

bool CameraSimulator::start() {
    if (!udp_.bind()) {
        return false;
    }
    for (std::size_t i = 0; i < cameras_.size(); ++i) {
        followCameraAddress(i);
    }
    return true;
}

void CameraSimulator::followCameraAddress(std::size_t camera) {
    const CameraSettings& settings = cameras_[camera].settings();
    CameraHttpServer& server = *webServers_[camera];
    // A server that was already listening and still is needs no log line; only new listening and
    // failures are written.
    const bool wasListening = server.listening();
    bool listening = server.followCameraAddress();
    std::string adoptionError;
    // Only when the server cannot listen and adoption is switched on is the address added to this
    // host and the server tried once more.
    if (!listening && adoptAddresses_ && adoptAddress(settings.ip, adoptionError)) {
        listening = server.followCameraAddress();
    }
    if (listening && wasListening) {
        return;
    }
    LogEntry entry;
    entry.peer = formatDottedDecimal(settings.ip) + ":" + std::to_string(settings.webPort);
    entry.direction = "local";
    entry.command = "listen";
    entry.camera = cameras_[camera].macText();
    // An adoption error, when there is one, is reported in place of the server's own error text.
    const std::string reason = adoptionError.empty() ? server.errorText() : adoptionError;
    entry.verdict = listening ? "listening" : "no web server: " + reason;
    log_.write(entry);
    if (!listening) {
        errors_ << "vistrel-camsim: " << entry.camera << " has no web server on " << entry.peer
                << ": " << reason << std::endl;
    }
}

} // namespace vistrel::camsim
