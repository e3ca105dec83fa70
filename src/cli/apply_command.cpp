#include "cli/apply_command.h"

#include "cli/batch_report.h"
#include "cli/camera_addresses.h"
#include "cli/camera_follow.h"
#include "cli/camera_login.h"
#include "cli/command_messages.h"
#include "cli/exit_codes.h"
#include "cli/panel_input.h"
#include "cli/requested_settings.h"
#include "config/panel_opening.h"
#include "config/settings_confirmation.h"
#include "setup/batch_run.h"
#include "setup/setup_plan.h"

#include <QFile>
#include <map>
#include <memory>

namespace vistrel {

namespace {

// The plan's changes as --configure's options, so that they go into the panel the same way.
ConfigureChanges configureChangesOf(const BatchRow& row) {
    const CameraChanges& asked = row.asked;
    ConfigureChanges changes;
    const auto dotted = [](const std::optional<Ipv4Address>& address) {
        return address ? std::optional(formatDottedDecimal(*address)) : std::nullopt;
    };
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
    if (asked.webPort) {
        changes.webPort = std::to_string(*asked.webPort);
    }
    changes.name = asked.name;
    return changes;
}

// The steps of the batch over the command line's UDP session, each camera read afresh. A camera
// keeps its reading from its login to its write, since a plan checks every camera first.
class SessionOperations : public BatchCameraOperations {
public:
    SessionOperations(CameraSession& session, const SecretText& password,
                      const std::optional<PasswordOutcome>& fresh, int waitMilliseconds)
        : session_(session), password_(password), fresh_(fresh), wait_(waitMilliseconds) {}

    LoginReply logIn(const BatchRow& row) override {
        Camera& camera = cameras_[row.camera.mac];
        camera.reading = std::make_unique<CameraReading>(session_.sender());
        CameraReading& reading = *camera.reading;
        const std::string mac = formatMacText(row.camera.mac);
        if (session_.read(reading, mac, QDeadlineTimer(wait_)) != ReadingOutcome::Settings) {
            return {LoginOutcome::NotFound, {}, {}};
        }
        LoginReply reply{LoginOutcome::LoggedIn, reading.config.camera.cameraName,
                         parseDottedDecimal(removeBlanks(reading.config.camera.ipText))};
        const LoginAttempt attempt = tryPassword(reading, password_);
        if (attempt.status == kExitCameraUnreachable) {
            reply.outcome = LoginOutcome::NotFound;
        } else if (attempt.status != kExitDone) {
            reply.outcome = LoginOutcome::WrongPassword;
        }
        return reply;
    }

    AddressVerdict checkAddress(const BatchRow& row, const Ipv4Address& address) override {
        const net::AddressConflict conflict = checkAddressFor(readingOf(row), address);
        AddressVerdict verdict{conflict.inUse(), {}};
        if (conflict.use == net::AddressUse::UsedByCamera) {
            verdict.user = {conflict.cameraName, conflict.cameraMac};
        }
        return verdict;
    }

    std::optional<FixedAddress> findFreeAddress(const BatchRow& row,
                                                const std::vector<Ipv4Address>& taken) override {
        return chooseFreeAddressFor(readingOf(row), taken).settings;
    }

    CheckResult checkSettings(const BatchRow& row) override {
        Camera& camera = cameras_[row.camera.mac];
        CameraConfiguration& config = camera.reading->config;
        LoadPanelFromCamera(config);
        InputResult typed = typeChanges(config, configureChangesOf(row));
        if (!typed.passed()) {
            return typed.check;
        }
        if (fresh_) {
            if (CheckResult check =
                    typeNewPassword(config.panel, fresh_->password, fresh_->confirmation);
                !check.passed()) {
                return check;
            }
        }
        camera.asked = requestedSettingsOf(config);
        ConfirmResult confirmed = Image_Settings_OKClick(config, password_.text(), true);
        if (confirmed.status == ConfirmStatus::Refused) {
            return CheckResult::refuse(*confirmed.warning);
        }
        if (confirmed.status == ConfirmStatus::NotBuilt) {
            return CheckResult::refuse(
                Warning::fixedText("the settings do not fit into a request"));
        }
        camera.datagram = std::move(confirmed.datagram);
        return CheckResult::pass();
    }

    void write(const BatchRow& row) override {
        session_.sender().SendDatagram(cameras_[row.camera.mac].datagram);
    }

    FollowReply follow(const BatchRow& row) override {
        const std::string expected = fresh_ ? fresh_->password.text() : password_.text();
        const FollowResult followed =
            followCamera(session_, formatMacText(row.camera.mac), cameras_[row.camera.mac].asked,
                         expected, QDeadlineTimer(wait_));
        return {followed.outcome == FollowOutcome::CameBack,
                parseDottedDecimal(followed.whereabouts.ip)};
    }

private:
    struct Camera {
        std::unique_ptr<CameraReading> reading;
        RequestedSettings asked;
        std::vector<std::uint8_t> datagram;
    };

    const CameraReading& readingOf(const BatchRow& row) {
        return *cameras_[row.camera.mac].reading;
    }

    CameraSession& session_;
    const SecretText& password_;
    const std::optional<PasswordOutcome>& fresh_;
    int wait_;
    std::map<MacAddress, Camera> cameras_;
};

// The plan's rows, or the exit status of a plan that cannot be read or fails its checks.
int readPlan(const std::string& fileName, std::vector<PlanRow>& rows, QTextStream& err) {
    QFile file(QString::fromLocal8Bit(fileName.c_str()));
    if (!file.open(QIODevice::ReadOnly)) {
        reportError(
            err,
            QStringLiteral("cannot read the plan %1: %2").arg(file.fileName(), file.errorString()));
        return kExitUsage;
    }
    const QByteArray text = file.readAll();
    SetupPlan plan = readSetupPlan(std::string_view(text.constData(), text.size()));
    if (plan.problem) {
        const PlanProblem& problem = *plan.problem;
        QString message =
            QStringLiteral("%1:%2:%3: ").arg(file.fileName()).arg(problem.line).arg(problem.column);
        if (!problem.subject.empty()) {
            message += QString::fromStdString(problem.subject) + QStringLiteral(": ");
        }
        reportError(err,
                    message + englishText(problem.reason) + QStringLiteral(" (nothing was sent)"));
        // A settings check's refusal is the values' fault, anything else the file's.
        return problem.reason.kind == Warning::Kind::LanguageKey ? kExitCheckRefused : kExitUsage;
    }
    if (plan.rows.empty()) {
        reportError(err, QStringLiteral("the plan %1 names no camera").arg(file.fileName()));
        return kExitUsage;
    }
    rows = std::move(plan.rows);
    return kExitDone;
}

} // namespace

int runApply(const CommandLine& line, const PasswordSources& sources, QTextStream& out,
             QTextStream& err) {
    std::vector<PlanRow> planRows;
    if (const int status = readPlan(line.planFile, planRows, err); status != kExitDone) {
        return status;
    }
    const PasswordOutcome current = currentPassword(sources, "(every camera of the plan)");
    if (!current.obtained()) {
        reportError(err, QString::fromStdString(current.error));
        return kExitUsage;
    }
    std::optional<PasswordOutcome> fresh;
    if (sources.environment(kNewPasswordVariable) != nullptr) {
        fresh = newPassword(sources);
    }

    CameraSession session(line.interfaceNames);
    if (!session.open()) {
        return reportPortUnavailable(session.errorString(), err);
    }
    std::vector<BatchCamera> cameras;
    for (const PlanRow& row : planRows) {
        cameras.push_back({row.mac, {}, {}, row.changes});
    }
    BatchSetup batch(std::move(cameras), {true, line.dryRun, line.force, std::nullopt});
    SessionOperations operations(session, current.password, fresh, line.waitMilliseconds);
    runBatch(batch, operations);

    out << (line.json ? QString::fromUtf8(formatBatchJson(batch.rows()))
                      : formatBatchText(batch.rows()));
    out.flush();
    const bool allPassed = std::ranges::all_of(batch.rows(), [&](const BatchRow& row) {
        return row.result == (line.dryRun ? BatchResult::Checked : BatchResult::Applied);
    });
    return allPassed ? kExitDone : kExitBatchFailed;
}

} // namespace vistrel
