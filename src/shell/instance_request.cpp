/*
 * Checks whether received socket bytes contain the show request.
 */
#include "shell/instance_request.h"

namespace vistrel {

bool asksToShow(std::string_view received) {
    // Any substring match counts, so bytes around the request still ask.
    return received.find(kShowRequest) != std::string_view::npos;
}

} // namespace vistrel
