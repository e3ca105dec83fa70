#pragma once
// The login of the command line: the camera's current password tried as the login dialog tries
// it, on a camera whose settings were read.

#include "cli/camera_session.h"
#include "cli/password_prompt.h"

#include <QString>

namespace vistrel {

struct LoginAttempt {
    int status = 0;  // kExitDone, kExitAuthentication or kExitCameraUnreachable
    QString message; // what went wrong, in English; empty when logged in
};

// The password field takes no more characters than its limit, so a longer password cannot be
// the right one.
LoginAttempt tryPassword(CameraReading& reading, const SecretText& password);

} // namespace vistrel
