#include "net/slice_sizer.h"

#include <algorithm>

namespace vistrel::net {

void SliceSizer::record(std::size_t replies, std::chrono::nanoseconds spent) {
    if (replies == 0) {
        return;
    }
    const long long nanoseconds = std::max<long long>(spent.count(), 1);
    // What fits the budget at this turn's cost per reply. A turn may at most quadruple the
    // next one, so that a cheap small slice (its fixed cost spread thin) cannot overshoot.
    const auto fits = static_cast<std::size_t>(
        std::min<long long>(kBudget.count() * static_cast<long long>(replies) / nanoseconds,
                            static_cast<long long>(kMost)));
    const std::size_t ceiling = std::min(kMost, 4 * std::max(next_, replies));
    next_ = std::clamp(fits, kFewest, ceiling);
}

} // namespace vistrel::net
