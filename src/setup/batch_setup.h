#pragma once
// A set-up of several cameras, one after another. Each camera is logged into with the one
// current password, gets its address (DHCP, a fixed one checked for conflicts, a free one of
// its network, or the next free one counting up from a start address), has its settings
// checked, and only then is written and followed by its MAC until it comes back. Nothing is
// sent to a camera whose checks fail.
//
// The machine says which step comes next and takes each step's outcome, so that the window can
// run the steps asynchronously; runBatch (batch_run.h) runs them through an operations
// interface for the command line and the tests. A plan (checkAllFirst) checks every camera
// before it writes any, and one failure sends nothing at all. Cancelling skips what is not
// written yet and lets a camera already written be followed to its end.

#include "config/warning.h"
#include "setup/camera_changes.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace vistrel {

struct BatchCamera {
    MacAddress mac{};
    std::string name;                   // as listed; may be empty
    std::optional<Ipv4Address> address; // as listed, when known
    CameraChanges changes;
};

enum class BatchResult {
    Waiting,       // not handled yet
    Applied,       // it came back with what was asked
    WrongPassword, // nothing was sent
    Refused,       // a settings check refused; nothing was sent
    AddressInUse,  // its fixed address is used; nothing was sent
    NoFreeAddress, // no free address was found for it; nothing was sent
    NotBack,       // it was written but did not come back with what was asked
    NotFound,      // it did not answer; nothing was sent
    Checked,       // a dry run: every check passed; nothing was sent
    Skipped,       // cancelled, or another camera of the plan failed its checks; nothing was sent
};

// Who uses an address: a camera found (with its name and MAC) or another device (neither).
struct AddressUser {
    std::string cameraName;
    std::optional<MacAddress> cameraMac;

    bool operator==(const AddressUser&) const = default;
};

struct AddressVerdict {
    bool inUse = false;
    AddressUser user;
};

struct BatchRow {
    BatchCamera camera;
    CameraChanges asked; // the changes with the address chosen, as the checks get them
    BatchResult result = BatchResult::Waiting;
    std::optional<Warning> refusal;         // Refused
    std::optional<AddressUser> addressUser; // AddressInUse
    std::optional<Ipv4Address> lastSeenAt;  // Applied, NotBack: where it answered last
    std::optional<std::size_t> failedRow;   // Skipped by a plan: the first row that failed
};

// The addresses Next counts through: from `start` up to `last`, both included.
struct AddressSequence {
    Ipv4Address start{};
    Ipv4Address last{};
};

struct BatchOptions {
    bool checkAllFirst = false;              // a plan: every camera checked before any is written
    bool dryRun = false;                     // with checkAllFirst: check only
    bool force = false;                      // use fixed addresses that are in use
    std::optional<AddressSequence> sequence; // for AddressChange::Next
};

enum class BatchStepKind {
    LogIn,           // read the camera and try the current password
    CheckAddress,    // does another camera or device use `address`?
    FindFreeAddress, // a free address of the camera's network, none of assignedAddresses()
    CheckSettings,   // type row.asked into the camera's panel and run its checks; send nothing
    Write,           // send the settings checked before
    Follow,          // follow the camera by its MAC until it reports what was asked
    Done,
};

struct BatchStep {
    BatchStepKind kind = BatchStepKind::Done;
    std::size_t row = 0;
    Ipv4Address address{}; // CheckAddress

    bool operator==(const BatchStep&) const = default;
};

enum class LoginOutcome { LoggedIn, WrongPassword, NotFound };

struct LoginReply {
    LoginOutcome outcome = LoginOutcome::NotFound;
    std::string name;                   // as the camera reports it; empty when not read
    std::optional<Ipv4Address> address; // as the camera reports it
};

struct FollowReply {
    bool cameBack = false;
    std::optional<Ipv4Address> lastSeenAt;
};

class BatchSetup {
public:
    BatchSetup(std::vector<BatchCamera> cameras, BatchOptions options);

    BatchStep next() const { return step_; }

    // The outcome of the step next() gave; an outcome of any other step is ignored.
    void loggedIn(const LoginReply& reply);
    void addressChecked(const AddressVerdict& verdict);
    void freeAddressFound(const std::optional<FixedAddress>& found);
    void settingsChecked(const CheckResult& check);
    void written();
    void followed(const FollowReply& reply);

    void cancel();

    const std::vector<BatchRow>& rows() const { return rows_; }
    // The fixed addresses given to cameras of this batch so far.
    std::vector<Ipv4Address> assignedAddresses() const;
    bool finished() const { return step_.kind == BatchStepKind::Done; }
    bool everyCameraApplied() const;

private:
    BatchRow& row() { return rows_[step_.row]; }
    void startRow(std::size_t index);
    void chooseAddress();
    void nextCandidate();
    void assign(const Ipv4Address& address);
    void finishRow(BatchResult result);
    void afterChecks();
    void advance();
    void startWriting();
    // The other row this address is given to.
    std::optional<std::size_t> assignedTo(const Ipv4Address& address) const;

    std::vector<BatchRow> rows_;
    BatchOptions options_;
    BatchStep step_;
    bool writing_ = false; // a plan's second pass
    bool cancelled_ = false;
    std::optional<Ipv4Address> candidate_;                      // Next: the address being checked
    std::vector<std::pair<Ipv4Address, std::size_t>> assigned_; // address, row
    std::vector<std::pair<Ipv4Address, AddressUser>> inUse_;    // known from earlier checks
};

} // namespace vistrel
