/*
 * Builds a CameraSettingsReport from a camera's configuration, optionally adding the list row's
 * interface and subnet state, and prints it as aligned label-value lines or an indented JSON
 * object. Text that came from the camera goes through terminalText for the terminal and through
 * fromCameraText for JSON. Wireless values are filled only for cameras in XML mode, taken from the
 * settings panel and the wlan codes, and firmware only for the long layout. Whereabouts print the
 * same way, with only MAC, IP and name.
 */
#include "cli/camera_settings_report.h"

#include "config/decimal_text.h"
#include "config/wireless_tab.h"
#include "platform/camera_text.h"
#include "protocol/address_text.h"
#include "protocol/settings_records.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <utility>
#include <vector>

namespace vistrel {

namespace {

using Line = std::pair<QString, QString>;

// The camera's code as a word, or the code itself when it has none.
std::string wordOf(const std::string& code,
                   std::initializer_list<std::pair<std::string_view, std::string_view>> words) {
    // Auth code "3" gives "wpa-psk"; a code not in the list, such as "7", is returned unchanged.
    for (const auto& [known, word] : words) {
        if (code == known) {
            return std::string(word);
        }
    }
    return code;
}

WirelessReport wirelessReportOf(const CameraConfiguration& config) {
    const SettingsPanel& panel = config.panel;
    WirelessReport wireless;
    wireless.enabled = panel.RadioButton_Enable.checked;
    wireless.ssid = panel.MEMO_SETTING_SSID_EDIT.text;
    wireless.channel = leadingInteger(config.wlan.channel);
    wireless.security = wordOf(config.wlan.auth,
                               {{"0", "none"}, {"2", "wep"}, {"3", "wpa-psk"}, {"4", "wpa2-psk"}});
    wireless.cipher =
        wordOf(config.wlan.encryption, {{"0", "none"}, {"1", "wep"}, {"2", "tkip"}, {"3", "aes"}});
    // keySet follows the security combo box's index, not the wlan auth code. WEP looks at the WEP
    // key field, and WPA and WPA2 look at the WPA field. Any other index leaves keySet at its
    // default.
    switch (panel.ComboBox_SS.itemIndex) {
    case kSecurityWep:
        wireless.keySet = !panel.MEMO_SETTING_EDIT_WEP.text.empty();
        break;
    case kSecurityWpa:
    case kSecurityWpa2:
        wireless.keySet = !panel.MEMO_SETTING_EDIT_WPA.text.empty();
        break;
    default:
        break;
    }
    return wireless;
}

std::string formOf(const TDeviceItem& camera) {
    if (camera.xmlMode) {
        return "xml";
    }
    // Both non-XML forms depend only on the model code.
    return usesShortSettingsLayout(camera.modelCode) ? "short" : "long";
}

// A camera's text in JSON, which escapes it itself.
QString text(const std::string& cameraText) {
    return fromCameraText(cameraText);
}

// A camera's text on a terminal.
QString shown(const std::string& cameraText) {
    return terminalText(cameraText);
}

QString yesNo(bool value, const char* yes, const char* no) {
    return QString::fromLatin1(value ? yes : no);
}

// Labels are padded to the longest label plus two spaces. With "Model code" (10 characters) as the
// longest, every value starts at column 12. A line whose value is empty prints its label alone.
QString aligned(const std::vector<Line>& lines) {
    qsizetype width = 0;
    for (const auto& [label, value] : lines) {
        width = std::max(width, label.size());
    }
    QString output;
    for (const auto& [label, value] : lines) {
        output +=
            (value.isEmpty() ? label : label.leftJustified(width + 2) + value) + QLatin1Char('\n');
    }
    return output;
}

std::vector<Line> wirelessLines(const WirelessReport& wireless) {
    // Channel 0 means automatic; any other channel is printed as its number.
    const QString channel =
        wireless.channel == 0 ? QStringLiteral("automatic") : QString::number(wireless.channel);
    return {{QStringLiteral("Wireless"), yesNo(wireless.enabled, "on", "off")},
            {QStringLiteral("  SSID"), shown(wireless.ssid)},
            {QStringLiteral("  Channel"), channel},
            {QStringLiteral("  Security"), shown(wireless.security)},
            {QStringLiteral("  Cipher"), shown(wireless.cipher)},
            {QStringLiteral("  Key"), yesNo(wireless.keySet, "set", "not set")}};
}

QJsonObject wirelessJson(const WirelessReport& wireless) {
    return {{QStringLiteral("enabled"), wireless.enabled},
            {QStringLiteral("ssid"), text(wireless.ssid)},
            {QStringLiteral("channel"), wireless.channel},
            {QStringLiteral("security"), text(wireless.security)},
            {QStringLiteral("cipher"), text(wireless.cipher)},
            {QStringLiteral("keySet"), wireless.keySet}};
}

QString interfaceText(const CameraSettingsReport& report) {
    // The text form says "not known" here, while the JSON form gives null for the same case.
    return report.interfaceName.empty() ? QStringLiteral("not known")
                                        : QString::fromLocal8Bit(report.interfaceName.c_str());
}

// "ok", or "outside" with the networks the camera's address should be in.
QString networkText(const CameraSettingsReport& report) {
    if (report.inSubnet) {
        return QStringLiteral("ok");
    }
    return QStringLiteral("outside (%1 is on %2)")
        .arg(interfaceText(report), QString::fromLocal8Bit(report.interfaceNetworks.c_str()));
}

QByteArray indented(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

} // namespace

CameraSettingsReport settingsReportOf(const CameraConfiguration& config) {
    const TDeviceItem& camera = config.camera;
    CameraSettingsReport report;
    report.mac = camera.macText;
    report.ip = removeBlanks(camera.ipText);
    report.netmask = removeBlanks(camera.netmaskText);
    report.gateway = removeBlanks(camera.gatewayText);
    report.dns = removeBlanks(camera.dnsText);
    report.dhcp = camera.dhcpFlag != 0;
    report.webPort = camera.webPort;
    report.name = camera.cameraName;
    report.model = camera.modelName;
    report.modelCode = camera.modelCode;
    report.form = formOf(camera);
    // Only the long layout fills firmware; otherwise it stays empty and prints as "not reported"
    // or null.
    if (report.form == "long") {
        report.firmware = camera.firmwareVersion;
    }
    // Wireless is filled only from an XML settings reply; without it, the text output has no
    // wireless lines and the JSON has null.
    if (camera.xmlMode) {
        report.wireless = wirelessReportOf(config);
    }
    return report;
}

// The same report, plus where the camera answered and whether its address lies in that interface's
// networks.
CameraSettingsReport settingsReportOf(const CameraConfiguration& config, const CameraListRow& row) {
    CameraSettingsReport report = settingsReportOf(config);
    report.interfaceName = row.interfaceName;
    report.interfaceNetworks = row.interfaceNetworks;
    report.inSubnet = row.inSubnet;
    return report;
}

QString formatSettingsText(const CameraSettingsReport& report) {
    std::vector<Line> lines{
        {QStringLiteral("MAC"), shown(report.mac)},
        {QStringLiteral("IP"), shown(report.ip)},
        {QStringLiteral("Netmask"), shown(report.netmask)},
        {QStringLiteral("Gateway"), shown(report.gateway)},
        {QStringLiteral("DNS"), shown(report.dns)},
        {QStringLiteral("DHCP"), yesNo(report.dhcp, "yes", "no")},
        {QStringLiteral("Web port"), QString::number(report.webPort)},
        {QStringLiteral("Name"), shown(report.name)},
        {QStringLiteral("Model"), shown(report.model)},
        {QStringLiteral("Model code"), QString::number(report.modelCode)},
        {QStringLiteral("Firmware"),
         report.firmware.empty() ? QStringLiteral("not reported") : shown(report.firmware)},
        {QStringLiteral("Form"), shown(report.form)},
        {QStringLiteral("Interface"), interfaceText(report)},
        {QStringLiteral("Network"), networkText(report)},
    };
    // The wireless lines follow the network line and share the same label width.
    if (report.wireless) {
        const std::vector<Line> wireless = wirelessLines(*report.wireless);
        lines.insert(lines.end(), wireless.begin(), wireless.end());
    }
    return aligned(lines);
}

QByteArray formatSettingsJson(const CameraSettingsReport& report) {
    QJsonObject object{
        {QStringLiteral("mac"), text(report.mac)},
        {QStringLiteral("ip"), text(report.ip)},
        {QStringLiteral("netmask"), text(report.netmask)},
        {QStringLiteral("gateway"), text(report.gateway)},
        {QStringLiteral("dns"), text(report.dns)},
        {QStringLiteral("dhcp"), report.dhcp},
        {QStringLiteral("webPort"), report.webPort},
        {QStringLiteral("name"), text(report.name)},
        {QStringLiteral("model"), text(report.model)},
        {QStringLiteral("modelCode"), report.modelCode},
        {QStringLiteral("firmware"),
         report.firmware.empty() ? QJsonValue() : QJsonValue(text(report.firmware))},
        {QStringLiteral("form"), text(report.form)},
        {QStringLiteral("interface"),
         report.interfaceName.empty() ? QJsonValue() : QJsonValue(interfaceText(report))},
        {QStringLiteral("inSubnet"), report.inSubnet},
        {QStringLiteral("wireless"),
         report.wireless ? QJsonValue(wirelessJson(*report.wireless)) : QJsonValue()},
    };
    return indented(object);
}

// The labels are padded with the same rule as the full report, but only these three lines are
// measured.
QString formatWhereaboutsText(const CameraWhereabouts& whereabouts) {
    return aligned({{QStringLiteral("MAC"), shown(whereabouts.mac)},
                    {QStringLiteral("IP"), shown(whereabouts.ip)},
                    {QStringLiteral("Name"), shown(whereabouts.name)}});
}

QByteArray formatWhereaboutsJson(const CameraWhereabouts& whereabouts) {
    return indented({{QStringLiteral("mac"), text(whereabouts.mac)},
                     {QStringLiteral("ip"), text(whereabouts.ip)},
                     {QStringLiteral("name"), text(whereabouts.name)}});
}

} // namespace vistrel
