/*
 * Turns the rows of a batch into what --apply prints: MAC, name, old address, asked settings,
 * result with its reason, and where the camera answered last. formatBatchText builds a table of
 * strings, makes every cell inert for the terminal, pads the first four columns to their widest
 * cell and leaves the result column unpadded. formatBatchJson puts the same values into objects,
 * with null for unknown addresses. A row that was not sent because another failed takes its reason
 * from that failed row, found by index in the same vector.
 */
#include "cli/batch_report.h"

#include "cli/command_messages.h"
#include "platform/camera_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <algorithm>
#include <array>

namespace vistrel {

namespace {

// Empty when there is no address; askedSettingsText relies on this to fall back to "fixed
// address".
QString dotted(const std::optional<Ipv4Address>& address) {
    return address ? QString::fromStdString(formatDottedDecimal(*address)) : QString();
}

QString macOf(const BatchRow& row) {
    return QString::fromStdString(formatMacText(row.camera.mac));
}

// Why the row's own camera was not set up: the refusing check or who uses its address.
QString ownReasonText(const BatchRow& row) {
    // A refusal wins when a row has both a refusal and an address user.
    if (row.refusal) {
        return englishText(*row.refusal);
    }
    if (row.addressUser) {
        const AddressUser& user = *row.addressUser;
        const QString address = dotted(row.asked.ip);
        // Without a camera MAC the user is reported only as another device.
        if (!user.cameraMac) {
            return QStringLiteral("%1 is used by another device").arg(address);
        }
        const QString mac = QString::fromStdString(formatMacText(*user.cameraMac));
        // The camera's name comes first with its MAC in brackets; a nameless camera is named by
        // its MAC alone.
        return user.cameraName.empty()
                   ? QStringLiteral("%1 is used by %2").arg(address, mac)
                   : QStringLiteral("%1 is used by %2 (%3)")
                         .arg(address, QString::fromStdString(user.cameraName), mac);
    }
    // Empty when there is neither, so withReason prints the result alone.
    return {};
}

// "wrong password", "refused by a check: <its text>": the result, then the reason if any.
QString withReason(BatchResult result, const QString& reason) {
    const QString text = batchResultText(result);
    return reason.isEmpty() ? text : text + QStringLiteral(": ") + reason;
}

} // namespace

QString batchResultText(BatchResult result) {
    switch (result) {
    case BatchResult::Waiting:
        return QStringLiteral("not handled");
    case BatchResult::Applied:
        return QStringLiteral("applied");
    case BatchResult::WrongPassword:
        return QStringLiteral("wrong password");
    case BatchResult::Refused:
        return QStringLiteral("refused by a check");
    case BatchResult::AddressInUse:
        return QStringLiteral("address in use");
    case BatchResult::NoFreeAddress:
        return QStringLiteral("no free address");
    case BatchResult::NotBack:
        return QStringLiteral("did not come back");
    case BatchResult::NotFound:
        return QStringLiteral("not found");
    case BatchResult::Checked:
        return QStringLiteral("would be sent");
    case BatchResult::Skipped:
        return QStringLiteral("skipped");
    }
    // Reached only for a value outside the listed enumerators.
    return {};
}

QString askedSettingsText(const BatchRow& row) {
    const CameraChanges& asked = row.asked;
    QStringList parts;
    // Keep adds no address part at all. Any change other than Keep or Dhcp shows a fixed address,
    // taking the camera's current address when the plan names none.
    if (asked.address == AddressChange::Dhcp) {
        parts << QStringLiteral("DHCP");
    } else if (asked.address != AddressChange::Keep) {
        const QString ip = dotted(asked.ip ? asked.ip : row.camera.address);
        // When neither the plan nor the camera gives an address, the part reads "fixed address".
        parts << (ip.isEmpty() ? QStringLiteral("fixed address") : ip);
        if (asked.netmask) {
            parts << QStringLiteral("netmask ") + dotted(asked.netmask);
        }
        if (asked.gateway) {
            parts << QStringLiteral("gateway ") + dotted(asked.gateway);
        }
        if (asked.dns) {
            parts << QStringLiteral("DNS ") + dotted(asked.dns);
        }
    }
    if (asked.webPort) {
        parts << QStringLiteral("web port %1").arg(*asked.webPort);
    }
    if (asked.name) {
        parts << QStringLiteral("name ") + QString::fromStdString(*asked.name);
    }
    // A row asking for DHCP and the name Gate gives "DHCP, name Gate".
    return parts.isEmpty() ? QStringLiteral("no change") : parts.join(QStringLiteral(", "));
}

QString batchReasonText(const BatchRow& row, const std::vector<BatchRow>& rows) {
    // The index is checked against rows, so a failedRow past the end falls back to the row's own
    // reason. Otherwise the text shows the failed row's MAC, its result and its own reason, not
    // this row's.
    if (row.failedRow && *row.failedRow < rows.size()) {
        const BatchRow& failed = rows[*row.failedRow];
        return QStringLiteral("not sent: %1 %2")
            .arg(macOf(failed), withReason(failed.result, ownReasonText(failed)));
    }
    return ownReasonText(row);
}

QString formatBatchText(const std::vector<BatchRow>& rows) {
    std::vector<std::array<QString, 5>> table{
        {QStringLiteral("MAC"), QStringLiteral("NAME"), QStringLiteral("ADDRESS"),
         QStringLiteral("SETTINGS"), QStringLiteral("RESULT")}};
    for (const BatchRow& row : rows) {
        QString result = withReason(row.result, batchReasonText(row, rows));
        if (row.lastSeenAt) {
            result += QStringLiteral(", now at ") + dotted(row.lastSeenAt);
        }
        table.push_back({macOf(row), QString::fromStdString(row.camera.name),
                         dotted(row.camera.address), askedSettingsText(row), result});
    }
    // Names come from cameras and the plan: nothing in them may act on the terminal.
    for (auto& line : table) {
        for (QString& cell : line) {
            cell = terminalText(cell);
        }
    }
    // Four widths for five columns: the result column is last and is never padded, so a long
    // reason widens no other column.
    std::array<qsizetype, 4> widths{};
    for (const auto& line : table) {
        for (std::size_t column = 0; column < widths.size(); ++column) {
            widths[column] = std::max(widths[column], line[column].size());
        }
    }
    QString text;
    for (const auto& line : table) {
        for (std::size_t column = 0; column < widths.size(); ++column) {
            // Each of the first four cells is padded to its column's widest cell and followed by
            // two spaces. For example, a MAC column whose widest cell has 17 characters takes 19
            // on every line.
            text += line[column].leftJustified(widths[column]) + QStringLiteral("  ");
        }
        text += line[4] + QLatin1Char('\n');
    }
    return text;
}

QByteArray formatBatchJson(const std::vector<BatchRow>& rows) {
    QJsonArray array;
    // null rather than an empty string, so a reader can tell "no address" apart from text.
    const auto addressValue = [](const std::optional<Ipv4Address>& address) {
        return address ? QJsonValue(dotted(address)) : QJsonValue(QJsonValue::Null);
    };
    for (const BatchRow& row : rows) {
        array.append(QJsonObject{
            {QStringLiteral("mac"), macOf(row)},
            {QStringLiteral("name"), QString::fromStdString(row.camera.name)},
            {QStringLiteral("oldIp"), addressValue(row.camera.address)},
            {QStringLiteral("settings"), askedSettingsText(row)},
            {QStringLiteral("result"), batchResultText(row.result)},
            {QStringLiteral("reason"), batchReasonText(row, rows)},
            {QStringLiteral("ip"), addressValue(row.lastSeenAt)},
        });
    }
    // The indented output ends with the array's closing bracket and a newline added by
    // QJsonDocument.
    return QJsonDocument(array).toJson(QJsonDocument::Indented);
}

} // namespace vistrel
