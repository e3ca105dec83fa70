#pragma once
// The plan file of --apply, read and checked before anything else happens: a file over
// kMaxPlanBytes is refused without reading it further, and every error line names the file, the
// line and the column, with the control characters of the values it quotes escaped.

#include "setup/setup_plan.h"

#include <QTextStream>
#include <string>
#include <vector>

namespace vistrel {

// kExitDone with the plan's rows; kExitCheckRefused for a value a settings check refuses;
// kExitUsage for a file that cannot be read, is too large, is malformed or names no camera.
int readPlanFile(const std::string& fileName, std::vector<PlanRow>& rows, QTextStream& err);

} // namespace vistrel
