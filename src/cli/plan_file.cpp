/*
 * Reads an --apply plan file into rows and turns each failure into one error line and an exit
 * status. The file is read up to one byte past kMaxPlanBytes and parsed by readSetupPlan. The rows
 * reach the caller only when the plan parsed and names at least one camera.
 */
#include "cli/plan_file.h"

#include "cli/command_messages.h"
#include "cli/exit_codes.h"

#include <QFile>

namespace vistrel {

namespace {

QString problemMessage(const QString& fileName, const PlanProblem& problem) {
    // Builds a prefix such as "plan.txt:3:12: cam-a: " followed by the reason. The subject part is
    // left out when it is empty.
    QString message =
        QStringLiteral("%1:%2:%3: ").arg(fileName).arg(problem.line).arg(problem.column);
    if (!problem.subject.empty()) {
        message += QString::fromStdString(problem.subject) + QStringLiteral(": ");
    }
    return message + englishText(problem.reason) + QStringLiteral(" (nothing was sent)");
}

} // namespace

int readPlanFile(const std::string& fileName, std::vector<PlanRow>& rows, QTextStream& err) {
    QFile file(QString::fromLocal8Bit(fileName.c_str()));
    if (!file.open(QIODevice::ReadOnly)) {
        reportError(
            err,
            QStringLiteral("cannot read the plan %1: %2").arg(file.fileName(), file.errorString()));
        return kExitUsage;
    }
    // One byte past the limit tells a plan that is too large without reading all of it.
    const QByteArray text = file.read(static_cast<qint64>(kMaxPlanBytes) + 1);
    if (static_cast<std::size_t>(text.size()) > kMaxPlanBytes) {
        reportError(err, QStringLiteral("the plan %1 is larger than 1 MiB (%2 bytes); nothing "
                                        "was sent")
                             .arg(file.fileName())
                             .arg(kMaxPlanBytes));
        return kExitUsage;
    }
    SetupPlan plan = readSetupPlan(std::string_view(text.constData(), text.size()));
    if (plan.problem) {
        reportError(err, problemMessage(file.fileName(), *plan.problem));
        // A settings check's refusal is the values' fault, anything else the file's.
        return plan.problem->refusedByASettingsCheck() ? kExitCheckRefused : kExitUsage;
    }
    // A plan that parses but has no rows is a usage error too.
    if (plan.rows.empty()) {
        reportError(err, QStringLiteral("the plan %1 names no camera").arg(file.fileName()));
        return kExitUsage;
    }
    // rows is left untouched on every failure and filled only here.
    rows = std::move(plan.rows);
    return kExitDone;
}

} // namespace vistrel
