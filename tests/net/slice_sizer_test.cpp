// How many replies the GUI thread takes per turn: the first slice is small, cheap turns let the
// next ones grow (but not by a leap), costly turns shrink them at once to what fits the time
// budget, and a single cheap turn after costly ones is not trusted fully.

#include "net/slice_sizer.h"

#include <gtest/gtest.h>

namespace vistrel::net {
namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;

TEST(SliceSizer, FollowsTheCostOfTheLastTurn) {
    SliceSizer sizer;
    EXPECT_EQ(sizer.next(), SliceSizer::kFirst);
    sizer.record(256, microseconds(10)); // cheap: grows, at most twofold
    EXPECT_EQ(sizer.next(), 2 * SliceSizer::kFirst);
    sizer.record(512, milliseconds(16)); // twice the budget: half as many
    EXPECT_EQ(sizer.next(), 256u);
    sizer.record(256, milliseconds(2));   // a cheap turn: the cost taken halfway down
    EXPECT_EQ(sizer.next(), 409u);        // 8 ms at (31.25 + 7.8125) / 2 us per reply
    sizer.record(409, milliseconds(900)); // a very slow turn still takes some replies
    EXPECT_EQ(sizer.next(), SliceSizer::kFewest);
    for (int turn = 0; turn < 20; ++turn) {
        sizer.record(sizer.next(), microseconds(0));
    }
    EXPECT_EQ(sizer.next(), SliceSizer::kMost);
}

TEST(SliceSizer, AnEmptyTurnChangesNothing) {
    SliceSizer sizer;
    sizer.record(0, milliseconds(50));
    EXPECT_EQ(sizer.next(), SliceSizer::kFirst);
}

} // namespace
} // namespace vistrel::net
