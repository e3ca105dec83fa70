/*
 * Turns a DiagnosisReport into the text people read; each piece goes through a TextOfKey lookup,
 * so the words follow the user's language. diagnosisText lays the report out in a fixed order: the
 * no-camera line when nothing answered, then the interface rows, the default route's traffic, the
 * cameras and the hints. The helpers build each section's lines, and fillPlaceholders puts counts,
 * names and addresses into the looked-up texts. searchedInterfaceNames gives the names the
 * no-camera line lists.
 */
#include "net/diagnosis_text.h"

#include "base/terminal_text.h"
#include "localization/language_keys.h"

#include <algorithm>

namespace vistrel::net {

namespace {

namespace keys = language_keys;

constexpr std::string_view kIndent = "  ";
constexpr std::string_view kFactIndent = "    ";
constexpr std::string_view kSeparator = " \xC2\xB7 "; // a middle dot between blanks

// The separator goes only between parts: {"a", "b"} with ", " gives "a, b", and an empty list
// gives an empty text.
std::string joined(const std::vector<std::string>& parts, std::string_view separator) {
    std::string text;
    for (const std::string& part : parts) {
        text += (text.empty() ? "" : std::string(separator)) + part;
    }
    return text;
}

std::string filled(std::string_view key, const std::vector<std::string>& arguments,
                   const TextOfKey& text) {
    return fillPlaceholders(text(key), arguments);
}

// One of four keys, from the two flags up and canBroadcast.
std::string_view stateKey(const InterfaceRow& row) {
    if (row.up) {
        return row.canBroadcast ? keys::kUpCanBroadcast : keys::kUpCannotBroadcast;
    }
    return row.canBroadcast ? keys::kDownCanBroadcast : keys::kDownCannotBroadcast;
}

std::string trafficText(std::string_view key, const Traffic& traffic, const TextOfKey& text) {
    return filled(key,
                  {std::to_string(traffic.datagramsSent), std::to_string(traffic.repliesReceived)},
                  text);
}

// Two lines per interface: name and addresses at two blanks, then the facts at four blanks joined
// by middle dots. Traffic is shown when the interface was searched or counted any traffic, so
// replies on a skipped interface still show.
std::string interfaceLines(const InterfaceRow& row, const TextOfKey& text) {
    const std::string addresses =
        row.addresses.empty() ? text(keys::kNoIpv4Address) : joined(row.addresses, ", ");
    std::vector<std::string> facts{text(stateKey(row)), text(row.verdictKey)};
    if (row.searched || row.traffic != Traffic{}) {
        facts.push_back(trafficText(keys::kTraffic, row.traffic, text));
    }
    return std::string(kIndent) + row.name + ": " + addresses + "\n" + std::string(kFactIndent) +
           joined(facts, kSeparator) + "\n";
}

// The camera chose its name: in the report, on a terminal or in the window, it stays on its
// line and cannot act on a terminal.
std::string cameraLines(const FoundCamera& camera, const TextOfKey& text) {
    const std::string address = formatDottedDecimal(camera.address);
    // Cells are joined by two blanks; the interface cell appears only when known, and a camera
    // outside its network gets an extra fact line.
    std::vector<std::string> cells{terminalSafeText(camera.name), address,
                                   formatMacText(camera.mac)};
    if (!camera.interfaceName.empty()) {
        cells.push_back(camera.interfaceName);
    }
    std::string lines = std::string(kIndent) + joined(cells, "  ") + "\n";
    if (!camera.inSubnet) {
        lines += std::string(kFactIndent) +
                 outsideNetworkText(address, camera.interfaceName, camera.networks, text) + "\n";
    }
    return lines;
}

} // namespace

std::vector<std::string> searchedInterfaceNames(const DiagnosisInputs& inputs) {
    std::vector<std::string> names;
    for (const InterfaceChoice& choice : inputs.interfaces.interfaces) {
        const auto traffic = inputs.trafficByInterface.find(choice.interface.name);
        // An interface counts only after sending at least one datagram; one without a traffic
        // entry is left out.
        if (traffic != inputs.trafficByInterface.end() && traffic->second.datagramsSent > 0) {
            names.push_back(choice.interface.name);
        }
    }
    // The default route's interface comes last and only once, even when it also sent datagrams of
    // its own.
    if (inputs.byDefaultRoute.datagramsSent > 0 && inputs.defaultRoute &&
        std::ranges::find(names, inputs.defaultRoute->interfaceName) == names.end()) {
        names.push_back(inputs.defaultRoute->interfaceName);
    }
    return names;
}

std::string noCameraAnsweredText(const std::vector<std::string>& interfaceNames,
                                 const TextOfKey& text) {
    // With no names, the plain key is used, which has no placeholder to fill.
    if (interfaceNames.empty()) {
        return text(keys::kNoCameraAnswered);
    }
    return filled(keys::kNoCameraAnsweredOn, {joined(interfaceNames, ", ")}, text);
}

std::string hintText(const Hint& hint, const TextOfKey& text) {
    return filled(hint.key, hint.arguments, text);
}

std::string outsideNetworkText(std::string_view cameraAddress, std::string_view interfaceName,
                               std::string_view networks, const TextOfKey& text) {
    return filled(keys::kCameraOutsideNetwork,
                  {std::string(cameraAddress), std::string(interfaceName), std::string(networks)},
                  text);
}

std::string diagnosisText(const DiagnosisReport& report,
                          const std::vector<std::string>& searchedInterfaces,
                          const TextOfKey& text) {
    std::string lines;
    // The opening line and a blank line appear only when no camera answered.
    if (report.cameras.empty()) {
        lines = noCameraAnsweredText(searchedInterfaces, text) + "\n\n";
    }
    lines += text(keys::kInterfacesHeading) + "\n";
    for (const InterfaceRow& row : report.interfaces) {
        lines += interfaceLines(row, text);
    }
    // The default-route traffic line is always written, even with both counts zero.
    lines += std::string(kIndent) +
             trafficText(keys::kDefaultRouteTraffic, report.byDefaultRoute, text) + "\n\n";
    // The heading gets the camera count, so an empty list reads with "0".
    lines += filled(keys::kCamerasHeading, {std::to_string(report.cameras.size())}, text) + "\n";
    for (const FoundCamera& camera : report.cameras) {
        lines += cameraLines(camera, text);
    }
    lines += "\n" + text(keys::kHintsHeading) + "\n";
    // An empty hint list still gets a line under its heading.
    if (report.hints.empty()) {
        lines += std::string(kIndent) + text(keys::kNoHints) + "\n";
    }
    for (const Hint& hint : report.hints) {
        lines += std::string(kIndent) + "- " + hintText(hint, text) + "\n";
    }
    return lines;
}

} // namespace vistrel::net
