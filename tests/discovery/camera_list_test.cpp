/*
 * Tests CameraList, which keeps camera rows ordered by their state column and keeps a parallel
 * entry per row that must always equal entryFromRow of that row. Single additions and batches both
 * insert stably by state, so rows with equal states keep their arrival order. Rows whose caption
 * is already listed or repeated in a batch are dropped, and a size cap counts the rows it turns
 * away. Selection follows its row through insertions. Ordering by another column lasts only until
 * the next addition, which sorts by state again.
 */
#include "discovery/camera_list.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vistrel {
namespace {

// The MAC goes in the first column and comes back as the row's caption; the state is stored as
// decimal text, so rowOf("aa", 5) holds "5" in the state column.
CameraListRow rowOf(const std::string& mac, int state, const std::string& name = "cam") {
    return {{mac, "192.168.  2.  3", name, "Model", std::to_string(state)}};
}

// Captions in display order, for comparing a whole list in one expectation.
std::vector<std::string> captions(const CameraList& list) {
    std::vector<std::string> result;
    for (int i = 0; i < list.rowCount(); ++i) {
        result.push_back(list.row(i).caption());
    }
    return result;
}

// Entries are derived data, so after every change each one must equal what entryFromRow rebuilds
// from its row; SCOPED_TRACE names the failing index.
void expectEntriesMatchRows(const CameraList& list) {
    for (int i = 0; i < list.rowCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list.entry(i), entryFromRow(list.row(i)));
    }
}

using Captions = std::vector<std::string>;

TEST(CameraList, EveryAdditionKeepsTheRowsOrderedByState) {
    CameraList list;
    const std::vector<std::pair<std::string, int>> replies{
        {"m5a", 5}, {"m3a", 3}, {"m1a", 1}, {"m4a", 4}, {"m1b", 1}, {"m5b", 5}, {"m3b", 3}};
    for (const auto& [mac, state] : replies) {
        list.addAndOrder(rowOf(mac, state));
        for (int i = 1; i < list.rowCount(); ++i) {
            EXPECT_LE(list.entry(i - 1).state, list.entry(i).state);
        }
        expectEntriesMatchRows(list);
    }
    // Checked while adding: after each row the states never decrease from one position to the
    // next.
    EXPECT_EQ(list.rowCount(), 7);
    EXPECT_TRUE(list.containsCaption("m4a"));
    // Caption lookup is exact, so a different letter case is not found.
    EXPECT_FALSE(list.containsCaption("M4A"));
}

// A batch lands where adding its rows one by one would put them: ordered by state, each row
// after the rows that compare equal to it, earlier arrivals first.
TEST(CameraList, ABatchIsPlacedAsAdditionsOneByOneWouldBe) {
    const std::vector<std::pair<std::string, int>> listed{{"l5", 5}, {"l1", 1}, {"l3", 3}};
    // The empty third batch must leave the list as it stands.
    const std::vector<std::vector<std::pair<std::string, int>>> batches{
        {{"b3", 3}, {"b1", 1}, {"b5", 5}, {"c1", 1}, {"c3", 3}, {"a4", 4}},
        {{"x5", 5}, {"x4", 4}},
        {},
    };
    CameraList byBatch;
    CameraList oneByOne;
    for (const auto& [mac, state] : listed) {
        byBatch.addAndOrder(rowOf(mac, state));
        oneByOne.addAndOrder(rowOf(mac, state));
    }
    for (const auto& batch : batches) {
        std::vector<CameraListRow> rows;
        for (const auto& [mac, state] : batch) {
            rows.push_back(rowOf(mac, state));
            oneByOne.addAndOrder(rowOf(mac, state));
        }
        byBatch.addBatchAndOrder(std::move(rows));
        EXPECT_EQ(captions(byBatch), captions(oneByOne));
        expectEntriesMatchRows(byBatch);
    }
    // Equal states keep arrival order: l1 was listed first, then b1 and c1 came in that order
    // within the batch, and x4 follows a4 because its batch came later.
    EXPECT_EQ(captions(byBatch),
              (Captions{"l1", "b1", "c1", "l3", "b3", "c3", "a4", "x4", "l5", "b5", "x5"}));
}

// Batches small and large into a list of many rows with many equal states, as a flood brings
// them: the rows always stand as a stable sort of all arrivals by state would put them, and
// the selected row stays selected.
TEST(CameraList, BatchesOfEverySizeKeepTheArrivalOrderAmongEqualStates) {
    CameraList list;
    std::vector<std::pair<std::string, int>> arrivals;
    int next = 0;
    std::string selected;
    for (const int size : {100, 1, 3, 40, 2, 33, 32, 1, 7}) {
        std::vector<CameraListRow> rows;
        for (int i = 0; i < size; ++i, ++next) {
            // Cycles through 1, 3, 5, 2, 4 for next = 0..4 and repeats, so the 219 rows give every
            // state many equal neighbours.
            const int state = 1 + (next * 7) % 5;
            arrivals.emplace_back("m" + std::to_string(next), state);
            rows.push_back(rowOf(arrivals.back().first, state));
        }
        list.addBatchAndOrder(std::move(rows));
        // Only after the first batch of 100; every later batch must keep this same row selected.
        if (next == 100) {
            list.select(50);
            selected = list.row(50).caption();
        }
        auto expected = arrivals;
        std::stable_sort(expected.begin(), expected.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
        Captions expectedCaptions;
        for (const auto& arrival : expected) {
            expectedCaptions.push_back(arrival.first);
        }
        SCOPED_TRACE(size);
        EXPECT_EQ(captions(list), expectedCaptions);
        EXPECT_EQ(list.row(list.selectedIndex()).caption(), selected);
        expectEntriesMatchRows(list);
    }
}

TEST(CameraList, ABatchLeavesOutCaptionsListedOrRepeated) {
    CameraList list;
    list.addAndOrder(rowOf("aa", 5, "first"));
    list.addBatchAndOrder({rowOf("bb", 1, "first"), rowOf("aa", 1, "again"),
                           rowOf("bb", 3, "again"), rowOf("cc", 4)});
    EXPECT_EQ(captions(list), (Captions{"bb", "cc", "aa"}));
    EXPECT_EQ(list.row(0).columns[kColumnName], "first");
    EXPECT_EQ(list.row(2).columns[kColumnName], "first");
}

TEST(CameraList, AFullListLeavesOutNewRowsAndCountsThem) {
    // A limit of three rows. Duplicates are not counted: "aa" in the batch is skipped as listed,
    // "dd" and "ee" arrive when the list is full, so notListed is 2.
    CameraList list(3);
    list.addAndOrder(rowOf("aa", 5));
    list.addBatchAndOrder({rowOf("bb", 1), rowOf("aa", 1), rowOf("cc", 4), rowOf("dd", 1)});
    list.addAndOrder(rowOf("ee", 1));
    EXPECT_EQ(captions(list), (Captions{"bb", "cc", "aa"}));
    EXPECT_EQ(list.notListed(), 2);
    EXPECT_FALSE(list.containsCaption("dd"));
    list.removeAllRows();
    EXPECT_EQ(list.notListed(), 0);
}

TEST(CameraList, ABatchKeepsTheSelectionAndEndsDrawingStates) {
    CameraList list;
    list.addAndOrder(rowOf("set-up", 3));
    list.addAndOrder(rowOf("new", 1));
    list.select(1);
    list.setEntryState(0, kStateHighlighted);
    // Both rows are named "cam", so this changes the ordering column but not the order.
    list.Order(kColumnName);
    list.addBatchAndOrder({rowOf("n2", 1), rowOf("n3", 1)});
    EXPECT_EQ(list.tag(), kColumnState);
    EXPECT_EQ(list.row(list.selectedIndex()).caption(), "set-up");
    // The batch's two state-1 rows land after "new" and before "set-up", moving the selection from
    // 1 to 3.
    EXPECT_EQ(list.selectedIndex(), 3);
    expectEntriesMatchRows(list);
}

TEST(CameraList, EntriesFollowTheirRows) {
    CameraList list;
    list.addAndOrder(rowOf("aa", 5, "Porch"));
    list.addAndOrder(rowOf("bb", 1, "New one"));
    const _camdev& fresh = list.entry(0);
    EXPECT_EQ(fresh.name, "New one");
    EXPECT_EQ(fresh.mac, "bb");
    EXPECT_EQ(fresh.state, 1);
    // The view number follows the position: 1 for row 0, 2 for row 1.
    EXPECT_EQ(fresh.view, 1);
    EXPECT_EQ(list.entry(1).view, 2);
}

TEST(CameraList, ColumnSortIgnoresCase) {
    CameraList list;
    list.addAndOrder(rowOf("m1", 5, "beta"));
    list.addAndOrder(rowOf("m2", 5, "Alpha"));
    list.addAndOrder(rowOf("m3", 5, "GAMMA"));
    list.Order(kColumnName);
    EXPECT_EQ(list.tag(), kColumnName);
    // Alpha, beta, GAMMA ignoring case; a plain byte comparison would put GAMMA before beta.
    EXPECT_EQ(captions(list), (Captions{"m2", "m1", "m3"}));
    expectEntriesMatchRows(list);

    // The next addition orders by state again.
    list.addAndOrder(rowOf("m0", 1, "zulu"));
    EXPECT_EQ(list.tag(), kColumnState);
    EXPECT_EQ(list.row(0).caption(), "m0");
}

TEST(CameraList, DrawingStateLastsUntilTheNextAddition) {
    CameraList list;
    list.addAndOrder(rowOf("new", 1));
    list.setEntryState(0, kStateHighlighted);
    EXPECT_EQ(list.entry(0).state, kStateHighlighted);
    // The drawing state changes only the entry; the row's state text stays "1".
    EXPECT_EQ(list.row(0).columns[kColumnState], "1");

    list.addAndOrder(rowOf("other", 5));
    // The addition rebuilds entries from rows, so the row's "1" comes back as kStateNew.
    EXPECT_EQ(list.entry(0).state, kStateNew);
}

TEST(CameraList, SelectionFollowsTheRowWhenOthersAreInsertedBeforeIt) {
    CameraList list;
    list.addAndOrder(rowOf("set-up", 3));
    list.select(0);
    list.addAndOrder(rowOf("new", 1));
    EXPECT_EQ(list.selectedIndex(), 1);
    list.select(-1);
    EXPECT_EQ(list.selectedIndex(), -1);
    // An index past the end clears the selection, as -1 does.
    list.select(7);
    EXPECT_EQ(list.selectedIndex(), -1);
}

TEST(CameraList, RemovingAllRowsForgetsCaptionsAndSelection) {
    CameraList list;
    list.addAndOrder(rowOf("aa", 3));
    list.select(0);
    list.removeAllRows();
    EXPECT_EQ(list.rowCount(), 0);
    EXPECT_FALSE(list.containsCaption("aa"));
    EXPECT_EQ(list.selectedIndex(), -1);
}

TEST(TextComparison, IgnoresCaseOfAsciiLetters) {
    EXPECT_EQ(compareTextIgnoringCase("Alpha", "alpha"), 0);
    EXPECT_LT(compareTextIgnoringCase("alpha", "Beta"), 0);
    EXPECT_LT(compareTextIgnoringCase("ab", "abc"), 0);
    // A byte outside ASCII is not case-folded and compares above 'z'.
    EXPECT_GT(compareTextIgnoringCase("\xE9", "z"), 0);
}

} // namespace
} // namespace vistrel
