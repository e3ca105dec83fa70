// A set-up of several cameras run against scripted cameras: the order of the steps, the
// addresses counted up past those in use, the results, and that a camera whose checks fail, or
// any camera of a plan with one such row, is sent nothing.

#include "setup/batch_run.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>

namespace vistrel {
namespace {

// Only the last byte differs between test cameras, and the log names each camera by that byte.
MacAddress mac(std::uint8_t id) {
    return {0x02, 0x56, 0, 0, 0, id};
}

Ipv4Address lan(std::uint8_t host) {
    return {192, 168, 1, host};
}

// These defaults describe a camera that does everything right. A MAC missing from cameras gets
// them too, because map::operator[] inserts a default entry on first use.
struct ScriptedCamera {
    bool answers = true;
    bool rightPassword = true;
    std::optional<Warning> refusal; // what its settings checks refuse
    bool comesBack = true;
};

// Cameras and a network that answer as scripted, and the log of what was asked of them.
class ScriptedCameras : public BatchCameraOperations {
public:
    std::map<MacAddress, ScriptedCamera> cameras;
    // An address found here is reported in use, together with its stored user; any other address
    // is free.
    std::map<Ipv4Address, AddressUser> used; // on the network
    // Tried in list order; the first entry whose ip is not among the addresses already taken is
    // returned.
    std::vector<FixedAddress> free;          // what a search for a free address finds
    std::vector<std::string> log;

    // A camera that answers reports a name built from its last MAC byte, and the setup copies that
    // name into the row.
    LoginReply logIn(const BatchRow& row) override {
        note("login", row);
        const ScriptedCamera& camera = cameras[row.camera.mac];
        if (!camera.answers) {
            return {LoginOutcome::NotFound, {}, {}};
        }
        return {camera.rightPassword ? LoginOutcome::LoggedIn : LoginOutcome::WrongPassword,
                "Camera " + std::to_string(row.camera.mac[5]), lan(100)};
    }
    // Logged by its last octet without the camera, so the log shows which addresses were asked
    // about and in what order.
    AddressVerdict checkAddress(const BatchRow&, const Ipv4Address& address) override {
        log.push_back("address " + std::to_string(address[3]));
        const auto found = used.find(address);
        return found == used.end() ? AddressVerdict{false, {}}
                                   : AddressVerdict{true, found->second};
    }
    std::optional<FixedAddress> findFreeAddress(const BatchRow& row,
                                                const std::vector<Ipv4Address>& taken) override {
        note("free", row);
        for (const FixedAddress& address : free) {
            if (std::ranges::find(taken, address.ip) == taken.end()) {
                return address;
            }
        }
        return std::nullopt;
    }
    CheckResult checkSettings(const BatchRow& row) override {
        note("check", row);
        const auto& refusal = cameras[row.camera.mac].refusal;
        return refusal ? CheckResult::refuse(*refusal) : CheckResult::pass();
    }
    void write(const BatchRow& row) override { note("write", row); }
    // Reports the camera back at the address it was asked to take, or not back when scripted so;
    // the setup keeps that address as lastSeenAt either way.
    FollowReply follow(const BatchRow& row) override {
        note("follow", row);
        return {cameras[row.camera.mac].comesBack, row.asked.ip};
    }

private:
    // Entries read as the step followed by the camera's last MAC byte, for example login 1.
    void note(const std::string& what, const BatchRow& row) {
        log.push_back(what + " " + std::to_string(row.camera.mac[5]));
    }
};

BatchCamera camera(std::uint8_t id, AddressChange address,
                   std::optional<Ipv4Address> ip = std::nullopt) {
    CameraChanges changes;
    changes.address = address;
    changes.ip = ip;
    changes.netmask = Ipv4Address{255, 255, 255, 0};
    return {mac(id), "", std::nullopt, changes};
}

std::vector<BatchResult> resultsOf(const BatchSetup& batch) {
    std::vector<BatchResult> results;
    for (const BatchRow& row : batch.rows()) {
        results.push_back(row.result);
    }
    return results;
}

// Any warning will do here; the tests only compare it.
const Warning kRefusal = Warning::key("CameraName_Too_Long");

// Going by how the tests below set them, all three flags are off: no plan, no dry run, and no
// forcing of an address in use. Addresses are counted from first to last.
BatchOptions counting(std::uint8_t first, std::uint8_t last) {
    return {false, false, false, AddressSequence{lan(first), lan(last)}};
}

TEST(BatchSetup, CountsUpPastAddressesInUseAndSendsNothingToCamerasThatFail) {
    ScriptedCameras network;
    network.cameras[mac(2)].rightPassword = false;
    network.cameras[mac(3)].refusal = kRefusal;
    network.used[lan(21)] = {"", std::nullopt};
    BatchSetup batch({camera(1, AddressChange::Next), camera(2, AddressChange::Next),
                      camera(3, AddressChange::Next), camera(4, AddressChange::Next)},
                     counting(20, 254));
    // Camera 1 takes .20 and camera 2 stops at its wrong password. Camera 3 finds .21 in use,
    // takes .22, is refused and frees it. Camera 4 then starts at .22 again and gets it.
    runBatch(batch, network);

    EXPECT_EQ(resultsOf(batch), (std::vector{BatchResult::Applied, BatchResult::WrongPassword,
                                             BatchResult::Refused, BatchResult::Applied}));
    // The refused camera gives its address back; .21 is known to be in use and not asked again.
    EXPECT_EQ(network.log, (std::vector<std::string>{
                               "login 1", "address 20", "check 1", "write 1", "follow 1", "login 2",
                               "login 3", "address 21", "address 22", "check 3", "login 4",
                               "address 22", "check 4", "write 4", "follow 4"}));
    EXPECT_EQ(batch.rows()[0].asked.ip, lan(20));
    EXPECT_EQ(batch.rows()[3].asked.ip, lan(22));
    // A camera that comes back is last seen at the address it was asked to take.
    EXPECT_EQ(batch.rows()[3].lastSeenAt, lan(22));
    EXPECT_EQ(batch.rows()[2].refusal, kRefusal);
    EXPECT_EQ(batch.rows()[0].camera.name, "Camera 1"); // as the camera reported it
    // One row that was not applied is enough for false.
    EXPECT_FALSE(batch.everyCameraApplied());
}

TEST(BatchSetup, CountingStopsAtTheEndOfItsRange) {
    ScriptedCameras network;
    network.used[lan(254)] = {"Garage", mac(9)};
    BatchSetup batch({camera(1, AddressChange::Next), camera(2, AddressChange::Next)},
                     counting(253, 254));
    // Camera 1 takes .253. For camera 2, .254 is in use and the range ends there, so it gets no
    // address.
    runBatch(batch, network);
    EXPECT_EQ(resultsOf(batch), (std::vector{BatchResult::Applied, BatchResult::NoFreeAddress}));
    EXPECT_EQ(batch.rows()[0].asked.ip, lan(253));
}

TEST(BatchSetup, AFixedAddressInUseIsSentOnlyWhenForced) {
    ScriptedCameras network;
    network.used[lan(30)] = {"Garage", mac(9)};
    BatchSetup refused({camera(1, AddressChange::Fixed, lan(30))}, {});
    // Default options do not force, so the row stops after the address check and is neither
    // checked nor written.
    runBatch(refused, network);
    EXPECT_EQ(refused.rows()[0].result, BatchResult::AddressInUse);
    EXPECT_EQ(refused.rows()[0].addressUser, (AddressUser{"Garage", mac(9)}));
    EXPECT_EQ(network.log, (std::vector<std::string>{"login 1", "address 30"}));

    network.log.clear();
    BatchSetup forced({camera(1, AddressChange::Fixed, lan(30))}, {false, false, true, {}});
    // When forced, the address is not even looked up: the log has no address entry.
    runBatch(forced, network);
    EXPECT_EQ(forced.rows()[0].result, BatchResult::Applied);
    EXPECT_EQ(network.log, (std::vector<std::string>{"login 1", "check 1", "write 1", "follow 1"}));
}

TEST(BatchSetup, NeverGivesOneAddressToTwoCamerasOfTheBatch) {
    ScriptedCameras network;
    BatchSetup batch(
        {camera(1, AddressChange::Fixed, lan(30)), camera(2, AddressChange::Fixed, lan(30))},
        {false, false, true, {}});
    runBatch(batch, network);
    // Forcing only overrides users on the network. The second camera collides with the address the
    // batch gave the first, and is told the first camera's reported name and MAC.
    EXPECT_EQ(resultsOf(batch), (std::vector{BatchResult::Applied, BatchResult::AddressInUse}));
    EXPECT_EQ(batch.rows()[1].addressUser, (AddressUser{"Camera 1", mac(1)}));
}

TEST(BatchSetup, AFreeAddressComesWithItsGatewayAndDnsUnlessGiven) {
    ScriptedCameras network;
    network.free = {{lan(254), {255, 255, 0, 0}, lan(1), lan(1)},
                    {lan(253), {255, 255, 0, 0}, lan(1), lan(1)}};
    BatchCamera second = camera(2, AddressChange::Auto);
    // With the netmask left out, the free address's netmask is used instead; the DNS given here is
    // kept.
    second.changes.netmask.reset();
    second.changes.dns = lan(53);
    BatchSetup batch({camera(1, AddressChange::Auto), second}, {});
    runBatch(batch, network);
    EXPECT_EQ(resultsOf(batch), (std::vector{BatchResult::Applied, BatchResult::Applied}));
    const CameraChanges& first = batch.rows()[0].asked;
    EXPECT_EQ(first.ip, lan(254));
    EXPECT_EQ(first.netmask, (Ipv4Address{255, 255, 255, 0})); // given
    // No gateway was given, so it comes from the free address found.
    EXPECT_EQ(first.gateway, lan(1));
    const CameraChanges& next = batch.rows()[1].asked;
    EXPECT_EQ(next.ip, lan(253)); // .254 went to the first camera
    EXPECT_EQ(next.netmask, (Ipv4Address{255, 255, 0, 0}));
    EXPECT_EQ(next.dns, lan(53));
    // Listed in row order, as they were assigned.
    EXPECT_EQ(batch.assignedAddresses(), (std::vector{lan(254), lan(253)}));

    network.free.clear();
    BatchSetup none({camera(3, AddressChange::Auto)}, {});
    runBatch(none, network);
    // With nothing free, an Auto camera gets NoFreeAddress.
    EXPECT_EQ(none.rows()[0].result, BatchResult::NoFreeAddress);
}

TEST(BatchSetup, APlanChecksEveryCameraBeforeItWritesAny) {
    const std::vector<BatchCamera> plan{camera(1, AddressChange::Dhcp),
                                        camera(2, AddressChange::Fixed, lan(40))};
    // The first flag makes a plan: every row is logged into and checked before the first write, as
    // the log below shows.
    const BatchOptions planOptions{true, false, false, {}};
    ScriptedCameras network;
    BatchSetup applied(plan, planOptions);
    runBatch(applied, network);
    EXPECT_EQ(resultsOf(applied), (std::vector{BatchResult::Applied, BatchResult::Applied}));
    EXPECT_EQ(network.log,
              (std::vector<std::string>{"login 1", "check 1", "login 2", "address 40", "check 2",
                                        "write 1", "follow 1", "write 2", "follow 2"}));
    EXPECT_TRUE(applied.everyCameraApplied());

    network.log.clear();
    // Adding the second flag makes a dry run: the five entries are the logins, the one address
    // check and the two checks, with no write.
    BatchSetup dryRun(plan, {true, true, false, {}});
    runBatch(dryRun, network);
    EXPECT_EQ(resultsOf(dryRun), (std::vector{BatchResult::Checked, BatchResult::Checked}));
    EXPECT_EQ(network.log.size(), 5u); // the checks only

    network.log.clear();
    network.cameras[mac(2)].refusal = kRefusal;
    BatchSetup refused(plan, planOptions);
    runBatch(refused, network);
    // One refused row holds back every other row of the plan; failedRow points the held-back rows
    // at it, and the refused row itself carries none.
    EXPECT_EQ(resultsOf(refused), (std::vector{BatchResult::Skipped, BatchResult::Refused}));
    EXPECT_EQ(refused.rows()[0].failedRow, 1u); // the row that kept it from being sent
    EXPECT_EQ(refused.rows()[1].failedRow, std::nullopt);
    EXPECT_EQ(std::ranges::count_if(network.log,
                                    [](const std::string& s) { return s.starts_with("write"); }),
              0);
}

TEST(BatchSetup, CancelLetsTheCameraBeingFollowedFinishAndSendsNothingMore) {
    const std::vector<BatchCamera> cameras{camera(1, AddressChange::Dhcp),
                                           camera(2, AddressChange::Dhcp),
                                           camera(3, AddressChange::Dhcp)};
    ScriptedCameras network;
    BatchSetup whileFollowing(cameras, {});
    // Cancel is asked for once camera 1 has been written; its follow still runs, and then cameras
    // 2 and 3 are Skipped.
    runBatch(whileFollowing, network,
             [&network] { return !network.log.empty() && network.log.back() == "write 1"; });
    EXPECT_EQ(resultsOf(whileFollowing),
              (std::vector{BatchResult::Applied, BatchResult::Skipped, BatchResult::Skipped}));
    EXPECT_EQ(network.log.back(), "follow 1");

    network.log.clear();
    BatchSetup whileChecking(cameras, {});
    // Cancelling after camera 2's login stops with no further step, so camera 2 is not checked and
    // is Skipped like camera 3.
    runBatch(whileChecking, network,
             [&network] { return !network.log.empty() && network.log.back() == "login 2"; });
    EXPECT_EQ(resultsOf(whileChecking),
              (std::vector{BatchResult::Applied, BatchResult::Skipped, BatchResult::Skipped}));
    EXPECT_EQ(network.log.back(), "login 2");
}

// The window shows each row as it goes: told before the first step, after each step and after
// the cancel, with the row being worked on and the results so far.
TEST(BatchSetup, TellsItsProgressAfterEveryStep) {
    ScriptedCameras network;
    network.cameras[mac(2)].rightPassword = false;
    BatchSetup batch({camera(1, AddressChange::Dhcp), camera(2, AddressChange::Dhcp),
                      camera(3, AddressChange::Dhcp)},
                     {});
    std::vector<std::string> seen;
    // Cancel becomes true after the fifth step, which is camera 2's login.
    runBatch(
        batch, network, [&network] { return network.log.size() == 5; },
        [&seen](const BatchSetup& progress) {
            std::string line = progress.finished() ? std::string("done")
                                                   : "row " + std::to_string(progress.next().row);
            for (const BatchRow& row : progress.rows()) {
                line += " " + std::to_string(static_cast<int>(row.result));
            }
            seen.push_back(line);
        });
    // Results: 0 waiting, 1 applied, 2 wrong password, 9 skipped.
    EXPECT_EQ(seen,
              (std::vector<std::string>{"row 0 0 0 0", "row 0 0 0 0", "row 0 0 0 0", "row 0 0 0 0",
                                        "row 1 1 0 0", "row 2 1 2 0", "done 1 2 9"}));
    EXPECT_EQ(network.log.size(), 5u); // login, check, write, follow of 1; login of 2
}

TEST(BatchSetup, ReportsCamerasThatDidNotAnswerOrComeBack) {
    ScriptedCameras network;
    network.cameras[mac(1)].comesBack = false;
    // Camera 1 takes its fixed address but does not come back; camera 2 does not answer its login,
    // so nothing else is asked of it.
    network.cameras[mac(2)].answers = false;
    BatchSetup batch({camera(1, AddressChange::Fixed, lan(50)), camera(2, AddressChange::Dhcp)},
                     {});
    runBatch(batch, network);
    EXPECT_EQ(resultsOf(batch), (std::vector{BatchResult::NotBack, BatchResult::NotFound}));
    EXPECT_EQ(batch.rows()[0].lastSeenAt, lan(50));
    EXPECT_EQ(network.log.back(), "login 2");
}

TEST(BatchSetup, IgnoresTheOutcomeOfAStepItDidNotAskFor) {
    BatchSetup batch({camera(1, AddressChange::Dhcp)}, {});
    // Outcomes that arrive before their steps are asked for leave the batch where it was: still at
    // row 0's login, with the result Waiting.
    batch.written();
    batch.followed({true, lan(9)});
    batch.settingsChecked(CheckResult::pass());
    EXPECT_EQ(batch.next(), (BatchStep{BatchStepKind::LogIn, 0, {}}));
    EXPECT_EQ(batch.rows()[0].result, BatchResult::Waiting);
    // A batch of no cameras is finished before any step.
    EXPECT_TRUE(BatchSetup({}, {}).finished());
}

} // namespace
} // namespace vistrel
