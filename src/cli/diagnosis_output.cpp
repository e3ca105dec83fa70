/*
 * Turns a diagnosis report into output. The text form comes whole from net::diagnosisText. The
 * JSON form is built here from one object per interface, camera and hint, plus the traffic by the
 * default route. The TextOfKey function passed in resolves each language key to its wording.
 * Strings from the report are taken as UTF-8, except camera names, which go through
 * fromCameraText.
 */
#include "cli/diagnosis_output.h"

#include "platform/camera_text.h"
#include "protocol/address_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace vistrel {

namespace {

// QString::fromStdString decodes its input as UTF-8.
QString fromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

QJsonArray stringArray(const std::vector<std::string>& texts) {
    QJsonArray array;
    for (const std::string& text : texts) {
        array.append(fromUtf8(text));
    }
    return array;
}

QJsonObject trafficObject(const net::Traffic& traffic) {
    return {{QStringLiteral("datagramsSent"), traffic.datagramsSent},
            {QStringLiteral("repliesReceived"), traffic.repliesReceived}};
}

// The traffic counts are merged into the interface object itself, so each interface has
// datagramsSent and repliesReceived beside its name. The default route keeps them in a nested
// object.
QJsonObject interfaceObject(const net::InterfaceRow& row, const net::TextOfKey& text) {
    QJsonObject object{{QStringLiteral("name"), fromUtf8(row.name)},
                       {QStringLiteral("addresses"), stringArray(row.addresses)},
                       {QStringLiteral("up"), row.up},
                       {QStringLiteral("canBroadcast"), row.canBroadcast},
                       {QStringLiteral("searched"), row.searched},
                       {QStringLiteral("verdict"), fromUtf8(text(row.verdictKey))}};
    const QJsonObject traffic = trafficObject(row.traffic);
    for (auto field = traffic.begin(); field != traffic.end(); ++field) {
        object.insert(field.key(), field.value());
    }
    return object;
}

QJsonObject cameraObject(const net::FoundCamera& camera) {
    QJsonObject object{{QStringLiteral("mac"), fromUtf8(formatMacText(camera.mac))},
                       {QStringLiteral("ip"), fromUtf8(formatDottedDecimal(camera.address))},
                       {QStringLiteral("name"), fromCameraText(camera.name)},
                       {QStringLiteral("inSubnet"), camera.inSubnet}};
    // The interface key is left out when the camera has no interface name, rather than written as
    // an empty string.
    if (!camera.interfaceName.empty()) {
        object.insert(QStringLiteral("interface"), fromUtf8(camera.interfaceName));
    }
    return object;
}

} // namespace

QString formatDiagnosisText(const net::DiagnosisReport& report,
                            const std::vector<std::string>& searchedInterfaces,
                            const net::TextOfKey& text) {
    return fromUtf8(net::diagnosisText(report, searchedInterfaces, text));
}

QByteArray formatDiagnosisJson(const net::DiagnosisReport& report,
                               const std::vector<std::string>& searchedInterfaces,
                               const net::TextOfKey& text) {
    QJsonArray interfaces;
    for (const net::InterfaceRow& row : report.interfaces) {
        interfaces.append(interfaceObject(row, text));
    }
    QJsonArray cameras;
    for (const net::FoundCamera& camera : report.cameras) {
        cameras.append(cameraObject(camera));
    }
    QJsonArray hints;
    for (const net::Hint& hint : report.hints) {
        // Each hint carries both its key, for scripts to match on, and its worded text.
        hints.append(QJsonObject{{QStringLiteral("key"), fromUtf8(std::string(hint.key))},
                                 {QStringLiteral("text"), fromUtf8(net::hintText(hint, text))}});
    }
    const QJsonObject document{
        {QStringLiteral("searchedInterfaces"), stringArray(searchedInterfaces)},
        {QStringLiteral("interfaces"), interfaces},
        {QStringLiteral("defaultRoute"), trafficObject(report.byDefaultRoute)},
        {QStringLiteral("cameras"), cameras},
        {QStringLiteral("hints"), hints}};
    // QJsonObject keeps its keys sorted, so fields come out in alphabetical order, not in the
    // order written here.
    return QJsonDocument(document).toJson(QJsonDocument::Indented);
}

} // namespace vistrel
