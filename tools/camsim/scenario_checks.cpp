/*
 * Checks a scenario's cameras before they are served and sorts what it finds into errors, which
 * main treats as fatal, and warnings, which are only printed. checkScenario runs the identity
 * check over all cameras together, then the size and finder-view checks on each camera, so a
 * single run reports every problem found. The finder-view check compares the layout each camera
 * sends with the layout the finder would choose for its model, which finderModelNameOf and
 * finderModelCodeOf work out.
 */
#include "camsim/scenario_checks.h"

#include "camsim/camera_state.h"
#include "camsim/settings_document.h"
#include "camsim/settings_reply.h"
#include "discovery/model_names.h"
#include "protocol/reply_layouts.h"
#include "protocol/settings_records.h"

#include <set>
#include <utility>

namespace vistrel::camsim {

namespace {

// One site-survey reply must fit one UDP datagram.
constexpr std::size_t kMaxNetworks = 64;

// Numbers cameras from 1, e.g. index 0 gives "camera 1 (" followed by the formatted MAC and ")".
std::string labelOf(std::size_t index, const CameraDescription& camera) {
    return "camera " + std::to_string(index + 1) + " (" + formatMacText(camera.mac) + ")";
}

void checkIdentity(const std::vector<CameraDescription>& cameras, ScenarioFindings& findings) {
    // Repeats are found through insert's second member, which is false when the value is already
    // in the set.
    std::set<MacAddress> macs;
    std::set<std::pair<Ipv4Address, std::uint16_t>> webServers;
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        const CameraDescription& camera = cameras[i];
        // The broadcast MAC and a value-initialized MAC are both rejected.
        if (camera.mac == kBroadcastMac || camera.mac == MacAddress{}) {
            findings.errors.push_back(labelOf(i, camera) + ": not a camera's MAC");
        }
        if (!macs.insert(camera.mac).second) {
            findings.errors.push_back(labelOf(i, camera) + ": MAC used twice");
        }
        // Two cameras may share an IP when their web ports differ; only a repeated address and
        // port pair is an error.
        if (!webServers.insert({camera.settings.ip, camera.settings.webPort}).second) {
            findings.errors.push_back(labelOf(i, camera) + ": another camera serves " +
                                      formatDottedDecimal(camera.settings.ip) + ":" +
                                      std::to_string(camera.settings.webPort));
        }
    }
}

void checkSizes(std::size_t i, const CameraDescription& camera, ScenarioFindings& findings) {
    if (camera.settings.name.size() > nameCapacityOf(camera.variant)) {
        findings.errors.push_back(labelOf(i, camera) + ": name longer than " +
                                  std::to_string(nameCapacityOf(camera.variant)) + " bytes");
    }
    // Only Xml cameras have their reply document composed and measured, from a CameraState built
    // just for this check.
    if (camera.variant == SettingsVariant::Xml &&
        composeReplyDocument(CameraState(camera)).size() > kMaxReplyDocumentSize) {
        findings.errors.push_back(labelOf(i, camera) +
                                  ": settings document longer than 1023 bytes");
    }
    // Exactly 64 networks are still accepted.
    if (camera.networks.size() > kMaxNetworks) {
        findings.errors.push_back(labelOf(i, camera) + ": more than 64 networks");
    }
}

void checkFinderView(std::size_t i, const CameraDescription& camera, ScenarioFindings& findings) {
    // Only a warning: the camera is still served, but the finder will not list it.
    if (camera.deviceClass != kDeviceClassCamera) {
        findings.warnings.push_back(labelOf(i, camera) + ": the finder lists only device class 5");
    }
    if (camera.variant == SettingsVariant::Xml) {
        // Xml cameras have neither a short nor a long layout, so the layout comparison is skipped
        // for them.
        return;
    }
    const std::uint8_t code = finderModelCodeOf(camera);
    const bool finderReadsShort = usesShortSettingsLayout(code);
    // Warns when the finder's layout choice differs from the camera's variant, e.g. a model code
    // the finder reads with the short layout on a camera set to the long one.
    if (finderReadsShort != (camera.variant == SettingsVariant::ShortLayout)) {
        findings.warnings.push_back(labelOf(i, camera) + ": the finder reads model \"" +
                                    finderModelNameOf(camera) + "\" (code " + std::to_string(code) +
                                    ") with the " + (finderReadsShort ? "short" : "long") +
                                    " layout");
    }
}

} // namespace

ScenarioFindings checkScenario(const std::vector<CameraDescription>& cameras) {
    ScenarioFindings findings;
    if (cameras.empty()) {
        findings.errors.emplace_back("no camera");
    }
    checkIdentity(cameras, findings);
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        checkSizes(i, cameras[i], findings);
        checkFinderView(i, cameras[i], findings);
    }
    return findings;
}

std::string finderModelNameOf(const CameraDescription& camera) {
    // The name table selector is passed as its decimal text, and finderModelCodeOf passes it the
    // same way.
    return DiscoveryModelName(camera.modelNumber, camera.vendorCode, camera.setupFlagB,
                              std::to_string(camera.nameTableSelector));
}

std::uint8_t finderModelCodeOf(const CameraDescription& camera) {
    return ModelCodeOf(finderModelNameOf(camera), std::to_string(camera.nameTableSelector));
}

} // namespace vistrel::camsim
