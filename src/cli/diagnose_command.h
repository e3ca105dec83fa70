#pragma once
// --diagnose: one search, then the report of what this computer's networks, port, firewall,
// route and container say about it, with the cameras that answered.

#include "cli/command_line_options.h"

#include <QTextStream>

namespace vistrel {

// Exit status 0 when at least one camera answered, kExitCameraUnreachable when none did and
// kExitPortUnavailable when the admin port cannot be had (the report then names who has it).
int runDiagnose(const CommandLine& line, QTextStream& out, QTextStream& err);

} // namespace vistrel
