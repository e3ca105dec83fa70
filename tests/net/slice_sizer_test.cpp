// How many replies the GUI thread takes per turn: the first slice is small, cheap turns let the
// next ones grow (but not by a leap), costly turns shrink them to what fits the time budget.

#include "net/slice_sizer.h"

#include <gtest/gtest.h>

namespace vistrel::net {
namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;

TEST(SliceSizer, FollowsTheCostOfTheLastTurn) {
    SliceSizer sizer;
    EXPECT_EQ(sizer.next(), SliceSizer::kFirst);
    sizer.record(256, microseconds(10)); // cheap: grows, at most fourfold
    EXPECT_EQ(sizer.next(), 4 * SliceSizer::kFirst);
    sizer.record(1024, milliseconds(4)); // half the budget: twice as many fit
    EXPECT_EQ(sizer.next(), 2048u);
    sizer.record(2048, milliseconds(16)); // twice the budget: half as many
    EXPECT_EQ(sizer.next(), 1024u);
    sizer.record(1024, milliseconds(900)); // a very slow turn still takes some replies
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
