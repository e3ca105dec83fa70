/*
 * Runs a search: it empties the list, tells the view through the hooks, clears the new-camera
 * names and broadcasts the discovery request. A delayed search is armed by requestDelayedSearch
 * and started by a later runPendingSearch.
 */
#include "discovery/search_cycle.h"

namespace vistrel {

namespace {

// Hooks may be left empty, and calling an empty std::function throws.
void run(const std::function<void()>& hook) {
    if (hook) {
        hook();
    }
}

} // namespace

SearchCycle::SearchCycle(CameraList& list, CameraDiscovery& discovery, DatagramSender& sender,
                         const RequestTemplates& templates, SearchViewHooks hooks)
    : list_(list), discovery_(discovery), sender_(sender), templates_(templates),
      hooks_(std::move(hooks)) {}

void SearchCycle::Image_Search_CameraClick() {
    list_.removeAllRows();
    run(hooks_.listEmptied);
    discovery_.clearNewCameraNames();
    // The highlighted index would otherwise point at whichever camera takes that row next.
    highlightedRow_ = -1;
    run(hooks_.focusCameraList);
    sendDiscovery();
}

void SearchCycle::sendDiscovery() {
    sender_.SendDatagram(templates_.DiscoveryRequest);
    run(hooks_.discoverySent);
}

void SearchCycle::requestDelayedSearch() {
    // Resetting to 0 also makes busy() true until the next tick is counted.
    TimerTicks = 0;
    SearchPending = true;
}

bool SearchCycle::runPendingSearch() {
    // With ticks reset to 0, calls that see 1 to 4 wait, and the first call that sees 5 starts the
    // search.
    if (!SearchPending || TimerTicks <= 4) {
        return false;
    }
    // Cleared first so that later ticks do not start it again.
    SearchPending = false;
    Image_Search_CameraClick();
    return true;
}

} // namespace vistrel
