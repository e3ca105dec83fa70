#pragma once
// The cameras of a camera list as the diagnostics report names them: MAC, name, address, the
// interface each one answered on and whether its address fits the network there.

#include "discovery/camera_list.h"
#include "net/diagnosis_report.h"

#include <vector>

namespace vistrel::net {

// In list order; a row whose MAC or IP text cannot be read keeps zeros there.
std::vector<FoundCamera> foundCamerasOf(const CameraList& list);

} // namespace vistrel::net
