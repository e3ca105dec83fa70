/*
 * Carries out --configure in a fixed order. Every password is obtained first, then the named
 * camera is read and the login is tried. Next an automatic address is picked if asked, the options
 * are typed into the panel, the confirm operation checks them and builds the datagram, and a fixed
 * address is checked for conflicts; only then is the datagram sent. After sending, the camera is
 * followed until it answers or the wait ends, and that outcome decides the exit status. Each
 * helper returns kExitDone to go on or the status to stop with, and the first other status is
 * returned unchanged.
 */
#include "cli/configure_command.h"

#include "cli/camera_addresses.h"
#include "cli/camera_follow.h"
#include "cli/camera_login.h"
#include "cli/camera_session.h"
#include "cli/command_messages.h"
#include "cli/exit_codes.h"
#include "cli/named_camera.h"
#include "cli/panel_input.h"
#include "config/panel_opening.h"
#include "config/settings_confirmation.h"
#include "protocol/address_text.h"

namespace vistrel {

namespace {

// Holds the outcome of both password requests. fresh stays default-constructed unless
// --change-password was given and the current password was had.
struct Passwords {
    PasswordOutcome current;
    PasswordOutcome fresh; // --change-password: the new one and its repetition

    // The password the camera should take once it is back.
    const SecretText& expected(const CommandLine& line) const {
        return line.changes.changePassword ? fresh.password : current.password;
    }
};

// Every password is had before anything is sent, so that a missing one is a usage error.
bool obtainPasswords(const CommandLine& line, const PasswordSources& sources, Passwords& passwords,
                     QTextStream& err) {
    // The new password is asked for only once the current one was had, so a failure on the current
    // one is reported first and alone.
    passwords.current = currentPassword(sources, line.mac);
    if (passwords.current.obtained() && line.changes.changePassword) {
        passwords.fresh = newPassword(sources);
    }
    // The first outcome that was not obtained is reported with its own error text, and the search
    // stops there. The caller turns false into kExitUsage before the session is created.
    for (const PasswordOutcome* outcome : {&passwords.current, &passwords.fresh}) {
        if (!outcome->obtained()) {
            reportError(err, QString::fromStdString(outcome->error));
            return false;
        }
    }
    return true;
}

int logIn(CameraReading& reading, const SecretText& password, QTextStream& err) {
    // The attempt's status is passed up unchanged, so a wrong password keeps its own exit status.
    // The message is printed only when the status is not kExitDone.
    const LoginAttempt attempt = tryPassword(reading, password);
    if (attempt.status != kExitDone) {
        reportError(err, attempt.message);
    }
    return attempt.status;
}

// The options into the panel; a refusal is reported with the option it concerns.
bool typeEverything(CameraConfiguration& config, const ConfigureChanges& changes,
                    const Passwords& passwords, QTextStream& err) {
    // The addresses, port and name are typed first. The new password is typed only if they all
    // passed, and its refusal is labelled --change-password.
    InputResult result = typeChanges(config, changes);
    if (result.passed() && changes.changePassword) {
        result = {
            typeNewPassword(config.panel, passwords.fresh.password, passwords.fresh.confirmation),
            "--change-password"};
    }
    if (!result.passed()) {
        // The option is Latin-1 text such as --port, and the warning is dereferenced, so a failed
        // result must carry one. A message reads like "--name: " followed by the English warning.
        reportError(err, QString::fromLatin1(result.option.data(),
                                             static_cast<qsizetype>(result.option.size())) +
                             QStringLiteral(": ") + englishText(*result.check.warning));
    }
    return result.passed();
}

int reportFollowing(const FollowResult& followed, const CommandLine& line, QTextStream& out,
                    QTextStream& err) {
    // The wait in seconds for the messages: 4000 ms gives "4".
    const QString seconds = QString::number(line.waitMilliseconds / 1000.0);
    switch (followed.outcome) {
    // Only CameBack exits with kExitDone. The two cases that report an error still print the
    // whereabouts and exit with kExitNotConfirmed, while Lost prints nothing to standard output.
    case FollowOutcome::CameBack:
        break;
    case FollowOutcome::CameBackOtherwise: {
        QStringList differences;
        // Each difference is decoded with the local 8-bit encoding, and all are joined with "; "
        // into one line.
        for (const std::string& difference : followed.differences) {
            differences << QString::fromLocal8Bit(difference.c_str());
        }
        reportError(err, QStringLiteral("the camera came back with other settings: ") +
                             differences.join(QStringLiteral("; ")));
        break;
    }
    case FollowOutcome::AnsweredWithoutSettings:
        reportError(
            err,
            QStringLiteral("the camera answered but sent no settings within %1 s").arg(seconds));
        break;
    case FollowOutcome::Lost:
        reportError(err, QStringLiteral("the camera did not come back within %1 s").arg(seconds));
        return kExitNotConfirmed;
    }
    out << (line.json ? QString::fromUtf8(formatWhereaboutsJson(followed.whereabouts))
                      : formatWhereaboutsText(followed.whereabouts));
    out.flush();
    return followed.outcome == FollowOutcome::CameBack ? kExitDone : kExitNotConfirmed;
}

// --ip auto: a free address of the camera's network, with the netmask, gateway and DNS around
// it unless they are given. Says which it chose: on standard output, or beside the JSON on
// standard error.
int chooseAutoAddress(const CameraReading& reading, const CommandLine& line,
                      ConfigureChanges& changes, QTextStream& out, QTextStream& err) {
    // When no address is found, the reason from choice.error is reported and kExitAddressInUse is
    // returned before anything is typed.
    const FreeAddressChoice choice = chooseFreeAddressFor(reading, {});
    if (!choice.settings) {
        reportError(err, choice.error);
        return kExitAddressInUse;
    }
    const FixedAddress& found = *choice.settings;
    // Clearing autoAddress turns this copy into an ordinary fixed-address change for the typing
    // that follows. line.changes keeps the flag, and sendSettings reads it there to skip the
    // conflict check.
    changes.autoAddress = false;
    changes.ip = formatDottedDecimal(found.ip);
    changes.netmask = changes.netmask.value_or(formatDottedDecimal(found.netmask));
    changes.gateway = changes.gateway.value_or(formatDottedDecimal(found.gateway));
    changes.dns = changes.dns.value_or(formatDottedDecimal(found.dns));
    // Every optional holds a value by this point, since each was set just above.
    const auto text = [](const std::optional<std::string>& value) {
        return QString::fromStdString(*value);
    };
    const QString said = QStringLiteral("free address on %1: %2, netmask %3, gateway %4, DNS %5")
                             .arg(QString::fromStdString(choice.interfaceName), text(changes.ip),
                                  text(changes.netmask), text(changes.gateway), text(changes.dns));
    // With --json the choice goes to standard error, so standard output holds only the JSON.
    if (line.json) {
        reportError(err, said);
    } else {
        out << said << '\n';
        out.flush();
    }
    return kExitDone;
}

// A fixed address that changes and is used by another camera or device stops the command,
// unless --force is given.
int checkFixedAddress(const CameraReading& reading, const CommandLine& line,
                      const RequestedSettings& asked, QTextStream& err) {
    // A DHCP request or --force skips the probe. An ip text that does not parse also returns
    // kExitDone here.
    if (asked.dhcp || line.force) {
        return kExitDone;
    }
    const auto address = parseDottedDecimal(asked.ip);
    if (!address) {
        return kExitDone;
    }
    // The netmask may fail to parse, and its optional result is handed on as it is.
    const net::AddressConflict conflict =
        checkAddressFor(reading, *address, parseDottedDecimal(asked.netmask));
    if (!conflict.inUse()) {
        return kExitDone;
    }
    reportError(err, conflictText(conflict, *address) +
                         QStringLiteral(" Nothing was sent; --force uses it anyway."));
    return kExitAddressInUse;
}

// From the login to the request: nothing is sent unless every check passed.
int sendSettings(CameraSession& session, CameraReading& reading, const CommandLine& line,
                 const Passwords& passwords, RequestedSettings& asked, QTextStream& out,
                 QTextStream& err) {
    // Logging in comes first, so a wrong password stops the command before any address is chosen
    // or probed.
    if (const int status = logIn(reading, passwords.current.password, err); status != kExitDone) {
        return status;
    }
    // The options are copied because --ip auto fills in address fields that the command line did
    // not give.
    ConfigureChanges changes = line.changes;
    if (changes.autoAddress) {
        if (const int status = chooseAutoAddress(reading, line, changes, out, err);
            status != kExitDone) {
            return status;
        }
    }
    CameraConfiguration& config = reading.config;
    // The panel is filled from the reading's configuration, as after a login, before the options
    // are typed over it.
    LoadPanelFromCamera(config);
    if (!typeEverything(config, changes, passwords, err)) {
        return kExitCheckRefused;
    }
    // Taken from the panel after typing and before confirming. It feeds the conflict check below
    // and the following in runConfigure.
    asked = requestedSettingsOf(config);
    const ConfirmResult confirmed =
        Image_Settings_OKClick(config, passwords.current.password.text(), true);
    if (confirmed.status == ConfirmStatus::Refused) {
        reportError(err, *confirmed.warning);
        return kExitCheckRefused;
    }
    // NotBuilt means the checks passed but no datagram could be made from the values.
    if (confirmed.status == ConfirmStatus::NotBuilt) {
        reportError(err,
                    QStringLiteral("the settings do not fit into a request; nothing was sent"));
        return kExitCheckRefused;
    }
    // Last, since it probes the network: the values passed every check. The free address was
    // probed just now.
    if (!line.changes.autoAddress) {
        if (const int status = checkFixedAddress(reading, line, asked, err); status != kExitDone) {
            return status;
        }
    }
    // Reached only when every step above returned kExitDone.
    session.sender().SendDatagram(confirmed.datagram);
    return kExitDone;
}

} // namespace

int runConfigure(const CommandLine& line, const PasswordSources& sources, QTextStream& out,
                 QTextStream& err) {
    // Passwords are obtained before the session exists, so a missing one exits with kExitUsage
    // without touching the network.
    Passwords passwords;
    if (!obtainPasswords(line, sources, passwords, err)) {
        return kExitUsage;
    }
    CameraSession session(line.interfaceNames);
    CameraReading reading(session.sender());
    // Reading and following each get a fresh deadline of the full wait, so together they can take
    // up to twice waitMilliseconds.
    if (const int status =
            readNamedCamera(session, reading, line, QDeadlineTimer(line.waitMilliseconds), err);
        status != kExitDone) {
        return status;
    }
    RequestedSettings asked;
    if (const int status = sendSettings(session, reading, line, passwords, asked, out, err);
        status != kExitDone) {
        return status;
    }
    // The confirm operation searches again straight after sending; the following does.
    const FollowResult followed =
        followCamera(session, line.mac, asked, passwords.expected(line).text(),
                     QDeadlineTimer(line.waitMilliseconds));
    return reportFollowing(followed, line, out, err);
}

} // namespace vistrel
