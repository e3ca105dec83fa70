#include "net/slice_sizer.h"

#include <algorithm>

namespace vistrel::net {

void SliceSizer::record(std::size_t replies, std::chrono::nanoseconds spent) {
    if (replies == 0) {
        return;
    }
    // The cost per reply follows a costlier turn at once and a cheaper one halfway, so that one
    // cheap turn (caches warm, the thread not interrupted) does not make the next slice too big.
    const double cost =
        static_cast<double>(std::max<long long>(spent.count(), 1)) / static_cast<double>(replies);
    costPerReply_ = costPerReply_ == 0 || cost > costPerReply_ ? cost : (costPerReply_ + cost) / 2;
    const double fits = static_cast<double>(kBudget.count()) / costPerReply_;
    // A slice at most doubles the one before, as a small slice spreads its fixed cost thin.
    const std::size_t ceiling = std::min(kMost, 2 * std::max(next_, replies));
    next_ = std::clamp(static_cast<std::size_t>(std::min(fits, static_cast<double>(kMost))),
                       kFewest, ceiling);
}

} // namespace vistrel::net
