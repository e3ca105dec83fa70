/*
 * Carries out each step of a batch set-up against one shared camera session, keeping a Camera
 * entry per MAC in cameras_. logIn creates the entry's fresh reading, and checkAddress,
 * findFreeAddress and checkSettings dereference that reading, so logIn must run first for the same
 * row. checkSettings types the plan's changes into the panel and stores the requested settings and
 * the built datagram. write sends that datagram, and follow then waits for the camera by its MAC,
 * using the password it should now accept.
 */
#include "cli/session_operations.h"

#include "cli/camera_addresses.h"
#include "cli/camera_follow.h"
#include "cli/camera_login.h"
#include "cli/exit_codes.h"
#include "cli/panel_input.h"
#include "config/panel_opening.h"
#include "config/settings_confirmation.h"

namespace vistrel {

namespace {

// The plan's changes as --configure's options, so that they go into the panel the same way.
ConfigureChanges configureChangesOf(const BatchRow& row) {
    const CameraChanges& asked = row.asked;
    ConfigureChanges changes;
    // An absent value stays absent, so a group the plan leaves out stays unset in the options; for
    // example, no netmask in the plan gives changes.netmask nullopt.
    const auto dotted = [](const std::optional<Ipv4Address>& address) {
        return address ? std::optional(formatDottedDecimal(*address)) : std::nullopt;
    };
    // Keep touches no address option and Dhcp only sets the flag; the three fixed kinds all fill
    // the address groups in the same way.
    switch (asked.address) {
    case AddressChange::Keep:
        break;
    case AddressChange::Dhcp:
        changes.dhcp = true;
        break;
    case AddressChange::Fixed:
    case AddressChange::Auto:
    case AddressChange::Next:
        // A fixed address without one keeps the address the camera has.
        changes.ip = dotted(asked.ip ? asked.ip : row.camera.address);
        changes.netmask = dotted(asked.netmask);
        changes.gateway = dotted(asked.gateway);
        changes.dns = dotted(asked.dns);
        break;
    }
    // The port goes in as decimal text, as an option would give it; for example, 8080 becomes
    // "8080".
    if (asked.webPort) {
        changes.webPort = std::to_string(*asked.webPort);
    }
    changes.name = asked.name;
    return changes;
}

} // namespace

SessionOperations::SessionOperations(CameraSession& session, const SecretText& password,
                                     const std::optional<PasswordOutcome>& fresh,
                                     int waitMilliseconds)
    : session_(session), password_(password), fresh_(fresh), wait_(waitMilliseconds) {}

LoginReply SessionOperations::logIn(const BatchRow& row) {
    // operator[] creates the entry on first use; a second login for the same MAC replaces its
    // reading.
    Camera& camera = cameras_[row.camera.mac];
    camera.reading = std::make_unique<CameraReading>(session_.sender());
    CameraReading& reading = *camera.reading;
    const std::string mac = formatMacText(row.camera.mac);
    // Anything but a settings reply within the wait counts as not found, and no password is tried.
    if (session_.read(reading, mac, QDeadlineTimer(wait_)) != ReadingOutcome::Settings) {
        return {LoginOutcome::NotFound, {}, {}};
    }
    // Name and address are taken from the reading before the password try, so a wrong-password
    // reply still carries them.
    LoginReply reply{LoginOutcome::LoggedIn, reading.config.camera.cameraName,
                     parseDottedDecimal(removeBlanks(reading.config.camera.ipText))};
    const LoginAttempt attempt = tryPassword(reading, password_);
    // Losing the camera during the password try reads as not found; any other failing status reads
    // as a wrong password.
    if (attempt.status == kExitCameraUnreachable) {
        reply.outcome = LoginOutcome::NotFound;
    } else if (attempt.status != kExitDone) {
        reply.outcome = LoginOutcome::WrongPassword;
    }
    return reply;
}

AddressVerdict SessionOperations::checkAddress(const BatchRow& row, const Ipv4Address& address) {
    const CameraReading& reading = readingOf(row);
    // The plan's netmask wins over the camera's current one, so the conflict check uses the subnet
    // the address will have.
    const std::optional<Ipv4Address> netmask =
        row.asked.netmask ? row.asked.netmask
                          : parseDottedDecimal(removeBlanks(reading.config.camera.netmaskText));
    const net::AddressConflict conflict = checkAddressFor(reading, address, netmask);
    AddressVerdict verdict{conflict.inUse(), {}};
    // Only a conflict with another camera names a user; any other use leaves the user empty.
    if (conflict.use == net::AddressUse::UsedByCamera) {
        verdict.user = {conflict.cameraName, conflict.cameraMac};
    }
    return verdict;
}

std::optional<FixedAddress>
SessionOperations::findFreeAddress(const BatchRow& row, const std::vector<Ipv4Address>& taken) {
    return chooseFreeAddressFor(readingOf(row), taken).settings;
}

CheckResult SessionOperations::checkSettings(const BatchRow& row) {
    Camera& camera = cameras_[row.camera.mac];
    CameraConfiguration& config = camera.reading->config;
    // The panel is loaded from the camera's reading first, so fields the plan leaves out keep the
    // camera's values.
    LoadPanelFromCamera(config);
    InputResult typed = typeChanges(config, configureChangesOf(row));
    if (!typed.passed()) {
        return typed.check;
    }
    // A new password is typed and checked only when one was given.
    if (fresh_) {
        if (CheckResult check =
                typeNewPassword(config.panel, fresh_->password, fresh_->confirmation);
            !check.passed()) {
            return check;
        }
    }
    // The requested settings are kept now so that follow can compare the camera against them after
    // the write.
    camera.asked = requestedSettingsOf(config);
    ConfirmResult confirmed = Image_Settings_OKClick(config, password_.text(), true);
    if (confirmed.status == ConfirmStatus::Refused) {
        return CheckResult::refuse(*confirmed.warning);
    }
    if (confirmed.status == ConfirmStatus::NotBuilt) {
        return CheckResult::refuse(Warning::fixedText("the settings do not fit into a request"));
    }
    // The datagram waits in the entry until write sends it.
    camera.datagram = std::move(confirmed.datagram);
    return CheckResult::pass();
}

void SessionOperations::write(const BatchRow& row) {
    session_.sender().SendDatagram(cameras_[row.camera.mac].datagram);
}

FollowReply SessionOperations::follow(const BatchRow& row) {
    // After the write the camera should accept the new password if one was set, otherwise the
    // current one.
    const std::string expected = fresh_ ? fresh_->password.text() : password_.text();
    const FollowResult followed =
        followCamera(session_, formatMacText(row.camera.mac), cameras_[row.camera.mac].asked,
                     expected, QDeadlineTimer(wait_));
    return {followed.outcome == FollowOutcome::CameBack,
            parseDottedDecimal(followed.whereabouts.ip)};
}

} // namespace vistrel
