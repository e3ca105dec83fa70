/*
 * Types the --configure options into the settings panel through the same key filters and checks
 * the window uses. Addresses are typed without a check. The port and the name each either fill
 * their field or return a refusal naming the option, and typing stops at the first refusal.
 * Lengths are measured by characterCount against each field's maxLength, and a refused field keeps
 * its previous text.
 */
#include "cli/panel_input.h"

#include "config/key_filters.h"
#include "config/lan_check.h"
#include "config/panel_addresses.h"
#include "config/warning_keys.h"

#include <QString>

namespace vistrel {

namespace {

CheckResult refuse(std::string_view key) {
    return CheckResult::refuse(Warning::key(key));
}

void typeAddresses(CameraConfiguration& config, const ConfigureChanges& changes) {
    // DHCP wins over any address options given with it, and those options are not typed.
    if (changes.dhcp) {
        config.addressChoice.RadioButton_T2_DHCPClick();
        return;
    }
    if (!changes.changesAddress()) {
        return; // the camera's own choice stays
    }
    config.addressChoice.RadioButton_T2_IPClick();
    // Each pair holds a reference to its optional, so nothing is copied. An absent group keeps
    // what the panel already holds.
    const std::pair<AddressGroup, const std::optional<std::string>&> given[] = {
        {AddressGroup::Ip, changes.ip},
        {AddressGroup::Netmask, changes.netmask},
        {AddressGroup::Gateway, changes.gateway},
        {AddressGroup::Dns, changes.dns}};
    for (const auto& [group, text] : given) {
        if (text) {
            typeDottedAddress(config.panel, group, *text);
        }
    }
}

// Check_WebPort_Press for every digit: no other character, and no digit after a leading zero.
CheckResult typeWebPort(CameraConfiguration& config, const std::string& port) {
    EditControl& field = config.panel.MEMO_SETTING_WebPort_EDIT;
    std::string typed;
    for (const char c : port) {
        // Each character is filtered against what was typed so far, so a leading zero is seen: for
        // "080" the 8 is refused after the 0. Any refusal is reported as the port-range warning.
        if (!Check_WebPort_Press(static_cast<unsigned char>(c), typed, false).accepted) {
            return refuse(warning_keys::kWebPortRange);
        }
        typed += c;
    }
    // The length is counted in characters, not bytes, against the field's limit.
    if (characterCount(typed) > field.maxLength) {
        return refuse(warning_keys::kWebPortRange);
    }
    field.text = typed;
    // The window disables the port of a camera on DHCP; the command line may change it.
    return config.addressChoice.wizardChoosesDhcp() ? Check_Web_Port(config) : CheckResult::pass();
}

// Check_CameraName_Press for every character; a character above 127 is refused like any
// other outside printable ASCII.
CheckResult typeName(CameraConfiguration& config, const std::string& name) {
    EditControl& field = config.panel.STATIC_SETTING_CAMERANAME_EDIT;
    // The length is checked before any character, so an overlong name is reported as too long even
    // if it holds refused characters.
    if (characterCount(name) > field.maxLength) {
        return refuse(warning_keys::kCameraNameTooLong);
    }
    for (const char c : name) {
        const KeyPressDecision decision =
            Check_CameraName_Press(static_cast<unsigned char>(c), config.camera.xmlMode);
        if (!decision.accepted) {
            // A refused character without its own warning falls back to the fixed ASCII-only text.
            return CheckResult::refuse(
                decision.warning.value_or(Warning::fixedText(warning_texts::kCameraNameAsciiOnly)));
        }
    }
    field.text = name;
    return CheckResult::pass();
}

} // namespace

// Counts the UTF-16 units of the text decoded with the local 8-bit encoding. In a UTF-8 locale "é"
// is 2 bytes but counts 1, and a character outside the Basic Multilingual Plane counts 2.
int characterCount(std::string_view text) {
    return static_cast<int>(
        QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size())).size());
}

InputResult typeChanges(CameraConfiguration& config, const ConfigureChanges& changes) {
    typeAddresses(config, changes);
    // The port is typed before the name, so when both are refused only --port is reported.
    if (changes.webPort) {
        if (CheckResult result = typeWebPort(config, *changes.webPort); !result.passed()) {
            return {std::move(result), "--port"};
        }
    }
    if (changes.name) {
        if (CheckResult result = typeName(config, *changes.name); !result.passed()) {
            return {std::move(result), "--name"};
        }
    }
    return {};
}

CheckResult typeNewPassword(SettingsPanel& panel, const SecretText& password,
                            const SecretText& confirmation) {
    // An empty password is refused as too short. Both entries are then held to the new-password
    // field's limit before either is written.
    if (password.empty()) {
        return refuse(warning_keys::kPasswordTooShort);
    }
    const int limit = panel.STATIC_SETTING_NEWPASSWORD_EDIT.maxLength;
    if (characterCount(password.text()) > limit || characterCount(confirmation.text()) > limit) {
        return refuse(warning_keys::kPasswordTooLong);
    }
    panel.STATIC_SETTING_NEWPASSWORD_EDIT.text = password.text();
    panel.STATIC_SETTING_CONFIRMPASSWORD_EDIT.text = confirmation.text();
    return CheckResult::pass();
}

} // namespace vistrel
