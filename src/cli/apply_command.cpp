/*
 * Runs --apply. It reads the plan file, gets the current password, and gets a new one only when
 * the new-password variable is set. It then opens the camera session, turns each plan row into a
 * batch camera with the row's MAC and changes, and lets runBatch work through them by way of
 * SessionOperations. The batch's rows are printed as text or JSON, and the exit status depends on
 * whether every row reached the result the mode expects.
 */
#include "cli/apply_command.h"

#include "cli/batch_report.h"
#include "cli/command_messages.h"
#include "cli/exit_codes.h"
#include "cli/plan_file.h"
#include "cli/session_operations.h"
#include "setup/batch_run.h"

#include <algorithm>

namespace vistrel {

int runApply(const CommandLine& line, const PasswordSources& sources, QTextStream& out,
             QTextStream& err) {
    std::vector<PlanRow> planRows;
    // A failing read passes its own exit status straight through, before any password is asked for
    // or the port is opened.
    if (const int status = readPlanFile(line.planFile, planRows, err); status != kExitDone) {
        return status;
    }
    const PasswordOutcome current = currentPassword(sources, "(every camera of the plan)");
    if (!current.obtained()) {
        reportError(err, QString::fromStdString(current.error));
        return kExitUsage;
    }
    std::optional<PasswordOutcome> fresh;
    // fresh stays empty unless the new-password variable is set, so SessionOperations then gets no
    // new password.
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
    // With --dry-run every row must end Checked, otherwise Applied; any other result, Skipped or
    // Waiting included, gives kExitBatchFailed. An empty plan passes, since all_of is true over no
    // rows.
    const bool allPassed = std::ranges::all_of(batch.rows(), [&](const BatchRow& row) {
        return row.result == (line.dryRun ? BatchResult::Checked : BatchResult::Applied);
    });
    return allPassed ? kExitDone : kExitBatchFailed;
}

} // namespace vistrel
