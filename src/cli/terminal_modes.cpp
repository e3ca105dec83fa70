/*
 * Runs the modes that work without the window. Help and version are answered at once. Every other
 * mode first has its interface names checked and is then handed to its command, with stdout and
 * stderr as text streams and passwords taken from the environment or the controlling terminal.
 */
#include "cli/terminal_modes.h"

#include "cli/apply_command.h"
#include "cli/command_messages.h"
#include "cli/configure_command.h"
#include "cli/diagnose_command.h"
#include "cli/exit_codes.h"
#include "cli/headless_listing.h"
#include "cli/password_prompt.h"
#include "cli/show_command.h"
#include "cli/snapshot_command.h"

#include <QString>
#include <QTextStream>
#include <cstdio>
#include <cstdlib>

namespace vistrel {

int runTerminalMode(const CommandLine& line) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    ControllingTerminal terminal;
    const PasswordSources passwords{[](const char* name) { return std::getenv(name); }, terminal};
    switch (line.mode) {
    case Mode::Help:
    case Mode::Version:
        // Help and version come before the interface check, so they work whatever interface names
        // are given.
        out << QString::fromStdString(line.mode == Mode::Help ? helpText() : versionText());
        return kExitDone;
    default:
        break;
    }
    if (const int status = checkInterfaceNames(line, err); status != kExitDone) {
        return status;
    }
    switch (line.mode) {
    case Mode::List:
        return runHeadlessListing({line.json, line.waitMilliseconds, line.interfaceNames}, out,
                                  err);
    case Mode::Show:
        return runShow(line, out, err);
    case Mode::Configure:
        return runConfigure(line, passwords, out, err);
    case Mode::Apply:
        return runApply(line, passwords, out, err);
    case Mode::Snapshot:
        return runSnapshot(line, passwords, out, err);
    case Mode::Diagnose:
        return runDiagnose(line, out, err);
    default:
        break;
    }
    // Any mode not handled above needs the window and is refused as a usage error.
    return reportUsageError("this mode opens the window");
}

int reportUsageError(const std::string& error) {
    // The message goes straight to stderr with the program's name in front.
    std::fprintf(stderr, "vistrel-finder: %s\n", error.c_str());
    return kExitUsage;
}

} // namespace vistrel
