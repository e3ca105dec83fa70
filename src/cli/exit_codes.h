/*
 * Defines the process exit statuses as an enum with fixed values and pairs each with an English
 * sentence. The statuses 1 to 9 each name one kind of failure shared across commands, and 64
 * covers every usage error.
 */
#pragma once
// The exit statuses of every command-line mode, one table for all of them: --help prints it,
// and the README's table says the same (a test compares them).

#include <array>
#include <string_view>

namespace vistrel {

// A plain enum over int, so a status converts to int without a cast.
enum ExitCode : int {
    kExitDone = 0,
    kExitCheckRefused = 1,
    kExitPortUnavailable = 2,
    kExitCameraUnreachable = 3,
    kExitAuthentication = 4,
    kExitNotConfirmed = 5,
    kExitNoPicture = 6,
    kExitAddressInUse = 7,
    kExitBatchFailed = 8,
    kExitOtherFinderSilent = 9,
    // 64 is the value sysexits.h gives EX_USAGE.
    kExitUsage = 64,
};

struct ExitCodeMeaning {
    ExitCode code;
    // Each meaning points at a string literal, so the text lives for the whole program.
    std::string_view meaning;
};

// There is one row per enumerator, in enum order. The array's size is deduced from its rows, so a
// new status needs a new row here to have a meaning. The port number in the kExitPortUnavailable
// row is written into the text rather than taken from a constant.
inline constexpr std::array kExitCodeMeanings{
    ExitCodeMeaning{kExitDone,
                    "done (--list also when no camera answered; --diagnose: at least one camera "
                    "answered)"},
    ExitCodeMeaning{kExitCheckRefused,
                    "a settings check refused the values; nothing was sent (--apply: a row of "
                    "the plan; --snapshot, --screenshot: the file cannot be written)"},
    ExitCodeMeaning{kExitPortUnavailable, "UDP port 13364 cannot be used"},
    ExitCodeMeaning{kExitCameraUnreachable,
                    "the camera was not found, did not answer, sent no settings within the "
                    "wait, or its picture stream cannot be connected to (--diagnose: no camera "
                    "answered)"},
    ExitCodeMeaning{kExitAuthentication,
                    "the password is wrong; nothing was sent (--snapshot: the camera refused "
                    "it)"},
    ExitCodeMeaning{kExitNotConfirmed,
                    "the camera did not come back with the requested settings within the wait"},
    ExitCodeMeaning{kExitNoPicture, "--snapshot: the pictures did not arrive within the wait"},
    ExitCodeMeaning{kExitAddressInUse,
                    "--configure: the fixed address is used by another camera or device, or "
                    "--ip auto found no free address; nothing was sent (--force uses it anyway)"},
    ExitCodeMeaning{kExitBatchFailed,
                    "--apply: a camera of the plan was not set up; each row says why"},
    ExitCodeMeaning{kExitOtherFinderSilent,
                    "the window: another finder of this user holds its lock but does not answer; "
                    "no window was opened"},
    ExitCodeMeaning{kExitUsage,
                    "usage error: unknown option, missing or malformed value, options that do "
                    "not go together, no password to be had, a plan that cannot be read"},
};

} // namespace vistrel
