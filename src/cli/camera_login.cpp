/*
 * Tries a password on a camera whose settings were read. The configure login is prepared first,
 * which gives the password field's length limit. A password longer than that limit is refused at
 * once, without any check against the camera. Otherwise the login check decides whether the result
 * is logged in, a wrong password, or a camera that could not be reached.
 */
#include "cli/camera_login.h"

#include "cli/command_messages.h"
#include "cli/exit_codes.h"
#include "cli/panel_input.h"
#include "config/login_check.h"
#include "config/panel_opening.h"
#include "config/warning_keys.h"

namespace vistrel {

LoginAttempt tryPassword(CameraReading& reading, const SecretText& password) {
    const ConfigureResult opened = prepareConfigureLogin(reading.config, &reading.selectedRow());
    const int limit = opened.login.passwordMaxLength;
    // The length is counted in characters, not bytes, so a limit of 8 allows 8 non-ASCII
    // characters.
    if (characterCount(password.text()) > limit) {
        return {kExitAuthentication,
                englishText(Warning::key(warning_keys::kWrongPassword)) +
                    QStringLiteral(" This camera takes passwords of at most %1 characters.")
                        .arg(limit)};
    }
    const LoginResult login = checkLoginPassword(reading.config, password.text());
    if (login.passed()) {
        return {kExitDone, {}};
    }
    // A settings-not-received warning means the camera did not answer, so it gives the unreachable
    // status rather than the authentication one.
    return {login.warning->text == warning_keys::kSettingsNotReceived ? kExitCameraUnreachable
                                                                      : kExitAuthentication,
            englishText(*login.warning)};
}

} // namespace vistrel
