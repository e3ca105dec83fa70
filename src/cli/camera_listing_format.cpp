/*
 * Formats a camera list for the command line: a table of seven columns padded to their widest
 * cell, or an indented JSON array. Each row joins the camera's discovery entry with the list row's
 * arrival interface and subnet state. Camera text goes through terminalText for the table and
 * through fromCameraText for JSON, which escapes it itself. The header row is measured along with
 * the data rows, so a column is never narrower than its heading.
 */
#include "cli/camera_listing_format.h"

#include "platform/camera_text.h"
#include "protocol/address_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <algorithm>
#include <array>

namespace vistrel {

namespace {

// Column count shared by the header, tableCells and the widths array; all three must keep this
// many entries in the same order.
constexpr std::size_t kColumns = 7;
using Cells = std::array<QString, kColumns>;

// The arrival interface's name; "-" when it is not known.
QString interfaceCell(const CameraListRow& row) {
    // The interface name is decoded from the local 8-bit encoding, as the system gives it.
    return row.interfaceName.empty() ? QStringLiteral("-")
                                     : QString::fromLocal8Bit(row.interfaceName.c_str());
}

// Every text a camera chose is made inert for the terminal; the JSON below escapes its own.
Cells tableCells(const CameraListRow& row, const _camdev& entry) {
    // The cell order must match the header in formatCameraTable; state is printed as its number.
    return {terminalText(entry.mac),
            terminalText(removeBlanks(entry.ip)),
            terminalText(entry.name),
            terminalText(entry.model),
            QString::number(entry.state),
            interfaceCell(row),
            row.inSubnet ? QStringLiteral("ok") : QStringLiteral("outside")};
}

QString joinPadded(const Cells& cells, const std::array<qsizetype, kColumns>& widths) {
    QString line;
    // Every cell except the last is padded to its column's width plus two spaces. The last is
    // appended unpadded, so lines carry no trailing blanks. With a widest IP of 13 characters, for
    // example, every IP cell takes 15.
    for (std::size_t i = 0; i + 1 < cells.size(); ++i) {
        line += cells[i].leftJustified(widths[i] + 2);
    }
    return line + cells.back() + QLatin1Char('\n');
}

} // namespace

QString formatCameraTable(const CameraList& list) {
    std::vector<Cells> rows{{QStringLiteral("MAC"), QStringLiteral("IP"), QStringLiteral("NAME"),
                             QStringLiteral("MODEL"), QStringLiteral("STATE"),
                             QStringLiteral("INTERFACE"), QStringLiteral("NETWORK")}};
    for (int i = 0; i < list.rowCount(); ++i) {
        rows.push_back(tableCells(list.row(i), list.entry(i)));
    }
    // Widths start at zero and include the header row, so each column is at least as wide as its
    // heading.
    std::array<qsizetype, kColumns> widths{};
    for (const auto& cells : rows) {
        for (std::size_t c = 0; c < cells.size(); ++c) {
            widths[c] = std::max(widths[c], cells[c].size());
        }
    }
    QString table;
    for (const auto& cells : rows) {
        table += joinPadded(cells, widths);
    }
    return table;
}

QByteArray formatCameraJson(const CameraList& list) {
    QJsonArray cameras;
    for (int i = 0; i < list.rowCount(); ++i) {
        const _camdev& entry = list.entry(i);
        const CameraListRow& row = list.row(i);
        // null in JSON where the table shows "-".
        const QJsonValue interface =
            row.interfaceName.empty() ? QJsonValue() : QJsonValue(interfaceCell(row));
        cameras.append(QJsonObject{
            {QStringLiteral("mac"), fromCameraText(entry.mac)},
            {QStringLiteral("ip"), fromCameraText(removeBlanks(entry.ip))},
            {QStringLiteral("name"), fromCameraText(entry.name)},
            {QStringLiteral("model"), fromCameraText(entry.model)},
            {QStringLiteral("state"), entry.state},
            {QStringLiteral("view"), entry.view},
            {QStringLiteral("interface"), interface},
            {QStringLiteral("inSubnet"), row.inSubnet},
        });
    }
    return QJsonDocument(cameras).toJson(QJsonDocument::Indented);
}

} // namespace vistrel
