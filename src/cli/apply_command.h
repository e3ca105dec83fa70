#pragma once
// --apply PLAN: several cameras set up one after another from a plan file. Every row is read
// and checked before anything is sent, conflicts and the cameras' own checks included; a row
// that fails sends nothing to any camera. Then each camera is written and followed by its MAC
// until it comes back. --dry-run stops after the checks and prints what would be sent.

#include "cli/command_line_options.h"
#include "cli/password_prompt.h"

#include <QTextStream>

namespace vistrel {

// 0 when every camera was set up (--dry-run: passed its checks); 1 when a value of the plan
// fails a settings check; 2 when the port cannot be used; 8 when any camera was not set up;
// 64 when the plan cannot be read or no password could be had.
int runApply(const CommandLine& line, const PasswordSources& passwords, QTextStream& out,
             QTextStream& err);

} // namespace vistrel
