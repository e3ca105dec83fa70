/*
 * Tests how discovery replies become rows of the camera list. A reply is decoded, turned into a
 * DiscoveredCamera, then added alone or in a batch. A row is added only for a camera whose MAC is
 * not listed yet, and the names of new cameras are kept for the wizard. A call that adds rows or
 * grows the count of left-out replies notifies the views once. The list stops at
 * kMaxListedCameras. With tracking on, a reply from the selected camera's MAC updates its address.
 */
#include "discovery/camera_discovery.h"
#include "discovery/model_names.h"
#include "support/datagram_fixtures.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using test::DiscoveryReplyFields;

// discovery holds list and selected by reference, so both must be declared before it to be built
// first.
struct Discovery : ::testing::Test {
    CameraList list;
    TDeviceItem selected;
    CameraDiscovery discovery{list, selected};

    // Builds a datagram from the fields, decodes it and adds it; returns whether a row was added.
    bool add(const DiscoveryReplyFields& fields) {
        return discovery.addDiscoveredCamera(decodeDiscoveryReply(test::discoveryReply(fields)));
    }
};

DiscoveryReplyFields withFlags(std::uint8_t a, std::uint8_t b) {
    DiscoveryReplyFields fields;
    fields.setupFlagA = a;
    fields.setupFlagB = b;
    return fields;
}

TEST_F(Discovery, SetUpFlagsGiveStateAndView) {
    struct Case {
        std::uint8_t a, b;
        int state, view;
        bool isNew;
    };
    // Each case gives flags A and B, then the expected state, view and whether the camera counts
    // as new. A 0 with B 2 or 1 is new with state 1 and view 1; (3, 2) gives state 3 and (5, 1)
    // state 4. (0, 0), (1, 0) and (1, 3) all give state 5.
    const Case cases[]{
        {0, 2, 1, 1, true},  {0, 1, 1, 1, true},  {3, 2, 3, 2, false}, {5, 1, 4, 2, false},
        {0, 0, 5, 2, false}, {1, 0, 5, 2, false}, {1, 3, 5, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "A=" << int(c.a) << " B=" << int(c.b));
        // The list and the new names are cleared, so every case adds the same default camera
        // afresh.
        list.removeAllRows();
        discovery.clearNewCameraNames();
        ASSERT_TRUE(add(withFlags(c.a, c.b)));
        EXPECT_EQ(list.entry(0).state, c.state);
        EXPECT_EQ(list.entry(0).view, c.view);
        EXPECT_EQ(list.row(0).columns[kColumnState], std::to_string(c.state));
        EXPECT_EQ(discovery.newCameraNames(),
                  c.isNew ? std::vector<std::string>{"Garden"} : std::vector<std::string>{});
    }
}

TEST_F(Discovery, RowCarriesTheCamerasTexts) {
    ASSERT_TRUE(add({}));
    const CameraListRow& row = list.row(0);
    EXPECT_EQ(row.columns[kColumnMac], "00:1a:2b:3c:4d:5e");
    EXPECT_EQ(row.columns[kColumnIp], "192.168.  2.  3");
    EXPECT_EQ(row.columns[kColumnName], "Garden");
    EXPECT_EQ(row.columns[kColumnModel], ModelNameOf(3, 0, "0"));
    EXPECT_NE(row.columns[kColumnModel], kUnknownModelName);
}

TEST_F(Discovery, OneRowPerCameraAndOnlyForCameras) {
    DiscoveryReplyFields newCamera = withFlags(0, 2);
    EXPECT_TRUE(add(newCamera));
    // The same MAC a second time adds no row, and device class 4 is refused, so one row and one
    // new name remain.
    EXPECT_FALSE(add(newCamera));
    DiscoveryReplyFields notACamera;
    notACamera.mac[5] = 0x77;
    notACamera.deviceClass = 4;
    EXPECT_FALSE(add(notACamera));
    EXPECT_EQ(list.rowCount(), 1);
    EXPECT_EQ(discovery.newCameraNames().size(), 1u);
}

// Dereferences without a check; every reply used here decodes to a camera.
DiscoveredCamera cameraOf(const DiscoveryReplyFields& fields) {
    return *discoveredCameraOf(decodeDiscoveryReply(test::discoveryReply(fields)));
}

// Flags (0, 2) make the camera new; the last MAC byte keeps cameras apart, so an equal byte marks
// a repeat of the same camera.
DiscoveryReplyFields newCameraNamed(const char* name, std::uint8_t macByte) {
    DiscoveryReplyFields fields = withFlags(0, 2);
    fields.name = name;
    fields.mac[5] = macByte;
    return fields;
}

// A batch does what its replies one by one would: one row per camera, across batches too, the
// new cameras for the wizard in arrival order, and one notice to the views per batch.
TEST_F(Discovery, ABatchAddsEachCameraOnceAndNotesItInArrivalOrder) {
    int notices = 0;
    discovery.setListChanged([&notices] { ++notices; });
    // The third reply repeats MAC byte 1, so two rows are added, and "A again" does not replace
    // A's name.
    EXPECT_EQ(discovery.addDiscoveredCameras({cameraOf(newCameraNamed("A", 1)),
                                              cameraOf(newCameraNamed("B", 2)),
                                              cameraOf(newCameraNamed("A again", 1))}),
              2);
    EXPECT_EQ(discovery.addDiscoveredCameras(
                  {cameraOf(newCameraNamed("B again", 2)), cameraOf(newCameraNamed("C", 3))}),
              1);
    // A batch that adds nothing sends no notice, so three batches give two notices.
    EXPECT_EQ(discovery.addDiscoveredCameras({cameraOf(newCameraNamed("C again", 3))}), 0);
    EXPECT_EQ(notices, 2);
    EXPECT_EQ(list.rowCount(), 3);
    EXPECT_EQ(discovery.newCameraNames(), (std::vector<std::string>{"A", "B", "C"}));
}

// The low 24 bits of number fill the last three MAC bytes, so each number below 2^24 gets its own
// MAC.
DiscoveredCamera inventedCamera(int number) {
    DiscoveryReplyFields fields = withFlags(0, 2);
    fields.mac = {0x02,
                  0x66,
                  0,
                  static_cast<std::uint8_t>(number >> 16),
                  static_cast<std::uint8_t>(number >> 8),
                  static_cast<std::uint8_t>(number)};
    fields.name = "flood";
    return cameraOf(fields);
}

// A host that answers with invented cameras fills the list and no more: the cameras listed
// before stay and still tell where they are, the replies left out are counted (every reply,
// also repeats), and neither the list nor the wizard's new cameras grow past the cap. The next
// search starts with an empty list and count.
TEST_F(Discovery, AFloodOfInventedCamerasStopsAtTheCapAndIsCounted) {
    static_assert(kMaxListedCameras >= 10000);
    int notices = 0;
    discovery.setListChanged([&notices] { ++notices; });
    selected.macText = "00:1a:2b:3c:4d:5e";
    discovery.setTrackCameraAddress(true);
    ASSERT_TRUE(add({})); // the real camera, before the flood

    const int flood = kMaxListedCameras + 500;
    std::vector<DiscoveredCamera> batch;
    for (int number = 0; number < flood; ++number) {
        batch.push_back(inventedCamera(number));
    }
    // The real camera took one place, so the batch adds kMaxListedCameras − 1 and leaves out flood
    // − (kMaxListedCameras − 1) = 501 replies.
    EXPECT_EQ(discovery.addDiscoveredCameras(std::move(batch)), kMaxListedCameras - 1);
    EXPECT_EQ(list.rowCount(), kMaxListedCameras);
    EXPECT_EQ(list.notListed(), 501);
    EXPECT_TRUE(list.containsCaption("00:1a:2b:3c:4d:5e"));
    EXPECT_TRUE(list.containsCaption(inventedCamera(0).row.caption()));
    EXPECT_FALSE(list.containsCaption(inventedCamera(flood - 1).row.caption()));
    EXPECT_EQ(discovery.newCameraNames().size(), static_cast<std::size_t>(kMaxListedCameras - 1));

    notices = 0;
    DiscoveryReplyFields moved;
    moved.ip = {192, 168, 2, 40};
    // The moved real camera is tracked without a new row, and both repeats of one invented camera
    // are counted: 501 + 2 = 503. No row is added, but the count changed, so one notice goes out.
    EXPECT_EQ(discovery.addDiscoveredCameras(
                  {cameraOf(moved), inventedCamera(flood), inventedCamera(flood)}),
              0);
    EXPECT_EQ(discovery.cameraAddress(), "192.168.  2. 40");
    EXPECT_EQ(list.notListed(), 503);
    EXPECT_EQ(notices, 1); // the views show the new count

    // Removing all rows resets the left-out count, so the camera refused before now fits.
    list.removeAllRows();
    EXPECT_EQ(list.notListed(), 0);
    EXPECT_EQ(discovery.addDiscoveredCameras({inventedCamera(flood)}), 1);
}

TEST_F(Discovery, TheLastAddedTableLookupSetsTheSelectorAndTheTrackedCameraItsAddress) {
    selected.macText = "00:1a:2b:3c:4d:02";
    discovery.setTrackCameraAddress(true);
    DiscoveryReplyFields second = newCameraNamed("tracked", 2);
    second.ip = {10, 0, 0, 9};
    second.nameTableSelector = 2;
    DiscoveryReplyFields fixedModel = withFlags(0, 2); // a set-up model: no table lookup
    fixedModel.modelNumber = 20;
    fixedModel.vendorCode = 0;
    fixedModel.nameTableSelector = 1;
    fixedModel.mac[5] = 3;
    // The tracked MAC ends in 02, as second's does. The last camera, a set-up model, does no table
    // lookup, so the selector stays at second's 2.
    discovery.addDiscoveredCameras(
        {cameraOf(newCameraNamed("first", 1)), cameraOf(second), cameraOf(fixedModel)});
    EXPECT_EQ(discovery.nameTableSelectorText(), "2");
    EXPECT_EQ(selected.ipText, " 10.  0.  0.  9");
    EXPECT_EQ(discovery.cameraAddress(), " 10.  0.  0.  9");
}

TEST_F(Discovery, EveryNewCameraIsKeptForTheWizard) {
    // 70 new cameras, more than 64; all keep their names.
    for (int i = 0; i < 70; ++i) {
        DiscoveryReplyFields fields = withFlags(0, 2);
        fields.mac[4] = static_cast<std::uint8_t>(i);
        const std::string name = "New " + std::to_string(i);
        fields.name = name;
        ASSERT_TRUE(add(fields));
    }
    ASSERT_EQ(discovery.newCameraNames().size(), 70u);
    EXPECT_EQ(discovery.newCameraNames()[64], "New 64");
}

TEST_F(Discovery, SelectorOfTheLastTableLookupChoosesTheTable) {
    DiscoveryReplyFields fields;
    fields.modelNumber = 5;
    fields.vendorCode = 24;
    fields.nameTableSelector = 2;
    ASSERT_TRUE(add(fields));
    EXPECT_EQ(discovery.nameTableSelectorText(), "2");
    EXPECT_EQ(list.row(0).columns[kColumnModel], ModelNameOf(5, 24, "2"));

    // A set-up-capable model of the maker takes its name from the fixed list and leaves the
    // selector text as it was.
    DiscoveryReplyFields fixed = withFlags(0, 2);
    fixed.mac[5] = 0x01;
    fixed.modelNumber = 20;
    fixed.nameTableSelector = 1;
    ASSERT_TRUE(add(fixed));
    EXPECT_EQ(discovery.nameTableSelectorText(), "2");
    EXPECT_EQ(list.entry(0).model, DiscoveryModelName(20, 0, 2, "2"));
    EXPECT_NE(list.entry(0).model, ModelNameOf(20, 0, "2"));
}

TEST_F(Discovery, TracksTheSelectedCamerasAddressOnlyWhenAsked) {
    selected.macText = "00:1a:2b:3c:4d:5e";
    selected.ipText = "192.168.  2.200";
    // Tracking is off by default, so even a reply from the selected MAC leaves its IP text alone.
    ASSERT_TRUE(add({}));
    EXPECT_EQ(selected.ipText, "192.168.  2.200");

    list.removeAllRows();
    discovery.setTrackCameraAddress(true);
    DiscoveryReplyFields other;
    other.mac[5] = 0x01;
    other.ip = {10, 0, 0, 9};
    ASSERT_TRUE(add(other));
    // Another MAC leaves the selected camera's address untouched even with tracking on.
    EXPECT_EQ(selected.ipText, "192.168.  2.200");
    ASSERT_TRUE(add({}));
    EXPECT_EQ(selected.ipText, "192.168.  2.  3");
    EXPECT_EQ(discovery.cameraAddress(), "192.168.  2.  3");

    // A camera listed already, answering at a new address: the wizard's own searches leave the
    // list as it is, and its answer to them still tells where it is.
    DiscoveryReplyFields moved;
    moved.ip = {192, 168, 2, 40};
    EXPECT_FALSE(add(moved));
    EXPECT_EQ(discovery.cameraAddress(), "192.168.  2. 40");
}

TEST_F(Discovery, ViewsHearOfEveryAddedRow) {
    int changes = 0;
    discovery.setListChanged([&] { ++changes; });
    add({});
    add({});
    // The second add repeats the same camera and adds no row, so it sends no notice.
    EXPECT_EQ(changes, 1);
}

} // namespace
} // namespace vistrel
