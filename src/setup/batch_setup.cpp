/*
 * Implements the batch machine. step_ names the row and what it awaits, and each outcome method
 * acts only while step_ expects it, then finishes the row or moves on. Fixed addresses given to
 * rows go into assigned_ so later rows avoid them, and rows that sent nothing give them back.
 * Addresses found in use while counting go into inUse_. With checkAllFirst, a first pass logs in
 * and checks every row; afterChecks then ends the run or starts a second pass that only writes and
 * follows.
 */
#include "setup/batch_setup.h"

#include <algorithm>

namespace vistrel {

namespace {

// The address after this one; nullopt after 255.255.255.255.
std::optional<Ipv4Address> following(Ipv4Address address) {
    for (auto octet = address.rbegin(); octet != address.rend(); ++octet) {
        if (++*octet != 0) {
            return address;
        }
    }
    return std::nullopt;
}

// The results of a camera that was sent nothing and so gives its address back.
bool sentNothing(BatchResult result) {
    // Waiting, Applied, NotBack and Checked keep their addresses taken.
    switch (result) {
    case BatchResult::WrongPassword:
    case BatchResult::Refused:
    case BatchResult::AddressInUse:
    case BatchResult::NoFreeAddress:
    case BatchResult::NotFound:
    case BatchResult::Skipped:
        return true;
    case BatchResult::Waiting:
    case BatchResult::Applied:
    case BatchResult::NotBack:
    case BatchResult::Checked:
        break;
    }
    return false;
}

} // namespace

BatchSetup::BatchSetup(std::vector<BatchCamera> cameras, BatchOptions options) : options_(options) {
    for (BatchCamera& camera : cameras) {
        // Copied before the camera is moved into its row. The address steps fill in asked, while
        // camera.changes stays as given.
        CameraChanges asked = camera.changes;
        rows_.push_back(
            {std::move(camera), std::move(asked), BatchResult::Waiting, {}, {}, {}, {}});
    }
    // With no cameras, step_ stays Done and the batch is finished at once.
    if (!rows_.empty()) {
        startRow(0);
    }
}

void BatchSetup::startRow(std::size_t index) {
    step_ = {BatchStepKind::LogIn, index, {}};
    candidate_.reset();
}

void BatchSetup::loggedIn(const LoginReply& reply) {
    if (step_.kind != BatchStepKind::LogIn) {
        return;
    }
    BatchCamera& camera = row().camera;
    // Taken even when the login fails, so the row shows what the camera reported. An empty name or
    // an absent address keeps the listed one.
    if (!reply.name.empty()) {
        camera.name = reply.name;
    }
    if (reply.address) {
        camera.address = reply.address;
    }
    switch (reply.outcome) {
    case LoginOutcome::LoggedIn:
        chooseAddress();
        break;
    case LoginOutcome::WrongPassword:
        finishRow(BatchResult::WrongPassword);
        break;
    case LoginOutcome::NotFound:
        finishRow(BatchResult::NotFound);
        break;
    }
}

void BatchSetup::chooseAddress() {
    const CameraChanges& asked = row().asked;
    switch (asked.address) {
    case AddressChange::Keep:
    case AddressChange::Dhcp:
        break;
    case AddressChange::Fixed:
        if (!asked.ip) {
            break; // the camera keeps the address it has
        }
        // Another row of this batch already holds the address, so the row is refused without
        // asking the network, and that row's camera is named.
        if (const auto other = assignedTo(*asked.ip)) {
            const BatchCamera& user = rows_[*other].camera;
            row().addressUser = AddressUser{user.name, user.mac};
            finishRow(BatchResult::AddressInUse);
            return;
        }
        // With force, the address is given without a conflict check.
        if (!options_.force) {
            step_ = {BatchStepKind::CheckAddress, step_.row, *asked.ip};
            return;
        }
        assign(*asked.ip);
        break;
    case AddressChange::Auto:
        step_ = {BatchStepKind::FindFreeAddress, step_.row, {}};
        return;
    case AddressChange::Next:
        if (!options_.sequence) {
            finishRow(BatchResult::NoFreeAddress);
            return;
        }
        candidate_ = options_.sequence->start;
        nextCandidate();
        return;
    }
    step_ = {BatchStepKind::CheckSettings, step_.row, {}};
}

// From candidate_ upward, past the addresses given to other cameras of the batch and those
// earlier checks found in use (except by this very camera, which may keep its own).
void BatchSetup::nextCandidate() {
    const MacAddress& mac = row().camera.mac;
    const auto knownInUse = [this, &mac](const Ipv4Address& address) {
        return std::ranges::any_of(inUse_, [&](const auto& used) {
            return used.first == address && used.second.cameraMac != mac;
        });
    };
    while (candidate_ && *candidate_ <= options_.sequence->last &&
           (assignedTo(*candidate_) || knownInUse(*candidate_))) {
        candidate_ = following(*candidate_);
    }
    if (!candidate_ || *candidate_ > options_.sequence->last) {
        finishRow(BatchResult::NoFreeAddress);
        return;
    }
    step_ = {BatchStepKind::CheckAddress, step_.row, *candidate_};
}

void BatchSetup::addressChecked(const AddressVerdict& verdict) {
    if (step_.kind != BatchStepKind::CheckAddress) {
        return;
    }
    const Ipv4Address address = step_.address;
    // For Next, a used address is remembered for later rows and counting resumes after it. For
    // Fixed, a used address ends the row, naming the user found.
    if (row().asked.address == AddressChange::Next) {
        if (verdict.inUse) {
            inUse_.emplace_back(address, verdict.user);
            candidate_ = following(address);
            nextCandidate();
            return;
        }
        row().asked.ip = address;
    } else if (verdict.inUse) {
        row().addressUser = verdict.user;
        finishRow(BatchResult::AddressInUse);
        return;
    }
    assign(address);
    step_ = {BatchStepKind::CheckSettings, step_.row, {}};
}

void BatchSetup::freeAddressFound(const std::optional<FixedAddress>& found) {
    if (step_.kind != BatchStepKind::FindFreeAddress) {
        return;
    }
    // An address already given to another row ends the row; no other address is asked for.
    if (!found || assignedTo(found->ip)) {
        finishRow(BatchResult::NoFreeAddress);
        return;
    }
    // The netmask, gateway and DNS around the free address, unless the plan gives them.
    CameraChanges& asked = row().asked;
    asked.ip = found->ip;
    asked.netmask = asked.netmask.value_or(found->netmask);
    asked.gateway = asked.gateway.value_or(found->gateway);
    asked.dns = asked.dns.value_or(found->dns);
    assign(found->ip);
    step_ = {BatchStepKind::CheckSettings, step_.row, {}};
}

void BatchSetup::settingsChecked(const CheckResult& check) {
    if (step_.kind != BatchStepKind::CheckSettings) {
        return;
    }
    if (!check.passed()) {
        row().refusal = check.warning;
        finishRow(BatchResult::Refused);
        return;
    }
    // In a plan's first pass, a row that passes stays Waiting and keeps its address. The batch
    // then moves to the next row's login or, after the last row, to afterChecks.
    if (options_.checkAllFirst && !writing_) {
        advance();
        return;
    }
    step_ = {BatchStepKind::Write, step_.row, {}};
}

void BatchSetup::written() {
    if (step_.kind == BatchStepKind::Write) {
        step_ = {BatchStepKind::Follow, step_.row, {}};
    }
}

void BatchSetup::followed(const FollowReply& reply) {
    if (step_.kind != BatchStepKind::Follow) {
        return;
    }
    // Kept for Applied and NotBack alike.
    row().lastSeenAt = reply.lastSeenAt;
    finishRow(reply.cameBack ? BatchResult::Applied : BatchResult::NotBack);
}

void BatchSetup::cancel() {
    // Set before finishRow, so that advance marks every Waiting row Skipped and ends the batch. A
    // Follow step is left alone and ends the same way once followed() arrives.
    cancelled_ = true;
    // A camera already written is followed to its end; any other stops untouched.
    if (step_.kind != BatchStepKind::Follow && step_.kind != BatchStepKind::Done) {
        finishRow(BatchResult::Skipped);
    }
}

void BatchSetup::assign(const Ipv4Address& address) {
    assigned_.emplace_back(address, step_.row);
}

std::optional<std::size_t> BatchSetup::assignedTo(const Ipv4Address& address) const {
    const auto found = std::ranges::find_if(
        assigned_, [&](const auto& a) { return a.first == address && a.second != step_.row; });
    return found == assigned_.end() ? std::nullopt : std::optional(found->second);
}

std::vector<Ipv4Address> BatchSetup::assignedAddresses() const {
    std::vector<Ipv4Address> addresses;
    for (const auto& [address, row] : assigned_) {
        addresses.push_back(address);
    }
    return addresses;
}

void BatchSetup::finishRow(BatchResult result) {
    row().result = result;
    // Rows that sent nothing give their addresses back for later rows. A row a plan leaves Waiting
    // keeps them.
    if (sentNothing(result)) {
        std::erase_if(assigned_, [this](const auto& a) { return a.second == step_.row; });
    }
    advance();
}

void BatchSetup::advance() {
    const auto waiting = [](const BatchRow& r) { return r.result == BatchResult::Waiting; };
    if (cancelled_) {
        for (BatchRow& r : rows_) {
            r.result = waiting(r) ? BatchResult::Skipped : r.result;
        }
        step_ = {};
        return;
    }
    if (writing_) {
        // In the second pass, the next row still Waiting goes straight to Write, since its checks
        // were done in the first pass.
        const auto next = std::find_if(rows_.begin() + static_cast<std::ptrdiff_t>(step_.row) + 1,
                                       rows_.end(), waiting);
        step_ = next == rows_.end() ? BatchStep{}
                                    : BatchStep{BatchStepKind::Write,
                                                static_cast<std::size_t>(next - rows_.begin()),
                                                {}};
        return;
    }
    if (step_.row + 1 < rows_.size()) {
        startRow(step_.row + 1);
        return;
    }
    // After the last row, a plan goes on to the end of its first pass; otherwise the batch is
    // done.
    if (options_.checkAllFirst) {
        afterChecks();
        return;
    }
    step_ = {};
}

// The end of a plan's first pass: a dry run reports, a failure anywhere sends nothing (each
// camera that passed its checks is told which one failed), and otherwise the writing begins
// with the first camera.
void BatchSetup::afterChecks() {
    const auto failed =
        std::ranges::find_if(rows_, [](const BatchRow& r) { return sentNothing(r.result); });
    if (!options_.dryRun && failed == rows_.end()) {
        startWriting();
        return;
    }
    for (BatchRow& r : rows_) {
        if (r.result != BatchResult::Waiting) {
            continue;
        }
        // A dry run marks every Waiting row Checked, even when another row failed.
        if (options_.dryRun) {
            r.result = BatchResult::Checked;
        } else {
            r.result = BatchResult::Skipped;
            // For example, if rows 0 and 2 passed and row 1 was Refused, rows 0 and 2 become
            // Skipped with failedRow 1.
            r.failedRow = static_cast<std::size_t>(failed - rows_.begin());
        }
    }
    step_ = {};
}

void BatchSetup::startWriting() {
    writing_ = true;
    // Row 0 is still Waiting here, because no row failed the first pass.
    step_ = {BatchStepKind::Write, 0, {}};
}

bool BatchSetup::everyCameraApplied() const {
    // An empty batch counts as every camera applied.
    return std::ranges::all_of(rows_,
                               [](const BatchRow& r) { return r.result == BatchResult::Applied; });
}

} // namespace vistrel
