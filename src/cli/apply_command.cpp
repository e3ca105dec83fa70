#include "cli/apply_command.h"

#include "cli/batch_report.h"
#include "cli/command_messages.h"
#include "cli/exit_codes.h"
#include "cli/session_operations.h"
#include "setup/batch_run.h"
#include "setup/setup_plan.h"

#include <QFile>
#include <algorithm>

namespace vistrel {

namespace {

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
        return problem.refusedByASettingsCheck() ? kExitCheckRefused : kExitUsage;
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
