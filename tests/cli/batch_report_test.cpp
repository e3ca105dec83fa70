// What --apply prints for the rows of a plan: a row that was not sent because another row failed
// its checks says which camera failed and why, in the table and in JSON.

#include "cli/batch_report.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace vistrel {
namespace {

BatchRow row(std::uint8_t id, BatchResult result) {
    BatchRow made;
    made.camera.mac = {0x02, 0x56, 0x49, 0x00, 0x00, id};
    made.camera.address = Ipv4Address{192, 168, 50, static_cast<std::uint8_t>(20 + id)};
    made.asked.address = AddressChange::Dhcp;
    made.result = result;
    return made;
}

// The second row fails as given; the first and third were not sent because of it.
std::vector<BatchRow> planWithFailedSecondRow(const BatchRow& failed) {
    std::vector<BatchRow> rows{row(1, BatchResult::Skipped), failed, row(3, BatchResult::Skipped)};
    rows[0].failedRow = 1;
    rows[2].failedRow = 1;
    return rows;
}

TEST(BatchReport, ARowNotSentNamesTheCameraThatFailedAndWhy) {
    BatchRow refused = row(2, BatchResult::Refused);
    refused.refusal = Warning::fixedText("the settings do not fit into a request");
    BatchRow inUse = row(2, BatchResult::AddressInUse);
    inUse.asked.ip = Ipv4Address{192, 168, 50, 30};
    inUse.addressUser = AddressUser{};
    const struct {
        BatchRow failed;
        QString reason;
    } cases[] = {
        {row(2, BatchResult::WrongPassword),
         QStringLiteral("not sent: 02:56:49:00:00:02 wrong password")},
        {row(2, BatchResult::NotFound), QStringLiteral("not sent: 02:56:49:00:00:02 not found")},
        {refused, QStringLiteral("not sent: 02:56:49:00:00:02 refused by a check: the settings do "
                                 "not fit into a request")},
        {inUse, QStringLiteral("not sent: 02:56:49:00:00:02 address in use: 192.168.50.30 is "
                               "used by another device")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason.toStdString());
        const std::vector<BatchRow> rows = planWithFailedSecondRow(c.failed);
        const QJsonArray json = QJsonDocument::fromJson(formatBatchJson(rows)).array();
        ASSERT_EQ(json.size(), 3);
        for (const int skipped : {0, 2}) {
            const QJsonObject object = json[skipped].toObject();
            EXPECT_EQ(object.value(QStringLiteral("result")).toString().toStdString(), "skipped");
            EXPECT_EQ(object.value(QStringLiteral("reason")).toString().toStdString(),
                      c.reason.toStdString());
        }
        const QStringList lines = formatBatchText(rows).split(QLatin1Char('\n'));
        ASSERT_GE(lines.size(), 4);
        EXPECT_TRUE(lines[1].endsWith(QStringLiteral("  skipped: ") + c.reason))
            << lines[1].toStdString();
    }
}

// A row skipped for another reason (a cancel) has none to give.
TEST(BatchReport, ARowSkippedWithoutAFailureHasNoReason) {
    EXPECT_TRUE(batchReasonText(row(1, BatchResult::Skipped), {}).isEmpty());
}

} // namespace
} // namespace vistrel
