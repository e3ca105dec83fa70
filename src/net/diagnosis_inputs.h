#pragma once
// What the diagnostics report takes from this computer, read now. The caller adds what its
// search recorded: the traffic, the cameras found and whether the admin port could be had.

#include "net/diagnosis_report.h"

#include <string>
#include <vector>

namespace vistrel::net {

// The interfaces judged as a search judges them (restricted to these names when given, as
// --interface does), and the default route: files only, quick enough for every search.
DiagnosisInputs readInterfaceInputs(const std::vector<std::string>& restrictTo = {});

// Those, and the programs on the admin port other than this one, the firewall's rules (which
// asks nft or iptables-save) and the container markers.
DiagnosisInputs readDiagnosisInputs(const std::vector<std::string>& restrictTo = {});

} // namespace vistrel::net
