#include "discovery/camera_discovery.h"

#include <unordered_set>

namespace vistrel {

CameraDiscovery::CameraDiscovery(CameraList& list, TDeviceItem& selectedCamera)
    : list_(list), selectedCamera_(selectedCamera) {}

int CameraDiscovery::addDiscoveredCameras(std::vector<DiscoveredCamera> cameras) {
    std::vector<CameraListRow> rows;
    rows.reserve(cameras.size());
    std::unordered_set<std::string_view> batchCaptions;
    const long long notListedBefore = list_.notListed();
    for (DiscoveredCamera& camera : cameras) {
        // Every reply of the tracked camera tells where it is now, also one of a camera that
        // is listed already: the wizard's own searches do not empty the list.
        trackAddress(camera.row.columns[kColumnMac], camera.row.columns[kColumnIp]);
        const std::string& caption = camera.row.caption();
        if (list_.containsCaption(caption) || batchCaptions.contains(caption)) {
            continue; // a camera gets one row per search, however often it answers
        }
        if (static_cast<int>(rows.size()) >= list_.freeRows()) {
            list_.countNotListed(); // nor is it noted for the wizard
            continue;
        }
        batchCaptions.insert(caption);
        noteAddedCamera(camera);
        rows.push_back(std::move(camera.row));
    }
    const auto added = static_cast<int>(rows.size());
    if (added > 0) {
        list_.addBatchAndOrder(std::move(rows));
    }
    if ((added > 0 || list_.notListed() != notListedBefore) && listChanged_) {
        listChanged_();
    }
    return added;
}

bool CameraDiscovery::addDiscoveredCamera(const DiscoveryReply& reply) {
    std::optional<DiscoveredCamera> camera = discoveredCameraOf(reply);
    if (!camera) {
        return false;
    }
    std::vector<DiscoveredCamera> one;
    one.push_back(std::move(*camera));
    return addDiscoveredCameras(std::move(one)) == 1;
}

// What a new row tells beyond the list, in arrival order: the name-table selector and the new
// cameras for the wizard.
void CameraDiscovery::noteAddedCamera(const DiscoveredCamera& camera) {
    const CameraListRow& row = camera.row;
    if (camera.nameTableSelectorText) {
        nameTableSelectorText_ = *camera.nameTableSelectorText;
    }
    if (row.columns[kColumnState] == std::to_string(kStateNew)) {
        newCameraNames_.push_back(row.columns[kColumnName]);
    }
}

void CameraDiscovery::trackAddress(const std::string& macText, const std::string& ipText) {
    if (trackCameraAddress_ && macText == selectedCamera_.macText) {
        selectedCamera_.ipText = ipText;
        cameraAddress_ = ipText;
    }
}

} // namespace vistrel
