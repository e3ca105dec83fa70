#pragma once
// The diagnostics report as text for people, in the user's language, the same for the window
// and the command line: every interface with its address, state, verdict and traffic, what went
// by the default route, the cameras found and the hints. Also the line an empty camera list
// shows and the text of a camera whose address lies outside its network.

#include "net/diagnosis_report.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vistrel::net {

// The text of a language key in the user's language; empty when the key has none.
using TextOfKey = std::function<std::string(std::string_view key)>;

// The interfaces a search went out of: those that sent a datagram, in the order the system
// lists them, then the default route's interface when a datagram went by the default route
// and it is not listed yet.
std::vector<std::string> searchedInterfaceNames(const DiagnosisInputs& inputs);

// "No camera answered on enp3s0, wlp2s0.", or "No camera answered." without a name.
std::string noCameraAnsweredText(const std::vector<std::string>& interfaceNames,
                                 const TextOfKey& text);

// A hint with its placeholders filled.
std::string hintText(const Hint& hint, const TextOfKey& text);

// The card's text for a camera outside its network: its address (without blanks), the
// interface it answered on and that interface's networks.
std::string outsideNetworkText(std::string_view cameraAddress, std::string_view interfaceName,
                               std::string_view networks, const TextOfKey& text);

// The whole report, one line per fact, lines ending in '\n'; when no camera answered, it starts
// with the line that says so and where the search went.
std::string diagnosisText(const DiagnosisReport& report,
                          const std::vector<std::string>& searchedInterfaces,
                          const TextOfKey& text);

} // namespace vistrel::net
