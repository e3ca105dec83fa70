#pragma once
// What --apply prints: one row per camera of the plan with its name, its address before, what
// was (or, with --dry-run, would be) sent to it, its result with the reason, and where it
// answered last. Text in aligned columns, or a JSON array of objects.

#include "setup/batch_setup.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace vistrel {

// "applied", "wrong password", "refused by a check", "address in use", ...
QString batchResultText(BatchResult result);

// The settings the row asks for: "DHCP" or the fixed address with its netmask, gateway and DNS,
// then the web port and name when they change; "no change" for none.
QString askedSettingsText(const BatchRow& row);

// Why the row's camera was not set up, in English: the refusing check, who uses the address, or
// for a row a plan did not send, which camera of `rows` failed and why ("not sent:
// 02:56:49:00:00:21 wrong password").
QString batchReasonText(const BatchRow& row, const std::vector<BatchRow>& rows);

QString formatBatchText(const std::vector<BatchRow>& rows);
// Objects with the keys mac, name, oldIp, settings, result, reason and ip (where it answered
// last; null when it was not written or not seen).
QByteArray formatBatchJson(const std::vector<BatchRow>& rows);

} // namespace vistrel
