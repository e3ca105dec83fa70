// A camera's name made to act on a terminal, through every text output of the command line:
// it reaches standard output and standard error as visible escapes, on its own row, while the
// JSON outputs keep it as it is (JSON escapes it itself).

#include "cli/batch_report.h"
#include "cli/camera_listing_format.h"
#include "cli/camera_settings_report.h"
#include "cli/command_messages.h"
#include "cli/diagnosis_output.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace vistrel {
namespace {

// Retitles and clears the terminal, breaks the row with CR, LF and a tab, and ends in a C1
// control written in UTF-8.
constexpr char kHostileName[] = "\x1b]0;owned\a\x1b[2J\r\nrow\tcell\xc2\x9b";
const QString kShown = QStringLiteral("\\x1b]0;owned\\x07\\x1b[2J\\x0d\\x0arow\\x09cell\\u009b");

// The output has no control character but the line ends, and the name shows escaped.
void expectInert(const QString& output, int lines) {
    for (const QChar c : output) {
        const char16_t code = c.unicode();
        EXPECT_FALSE((code < 0x20 && code != u'\n') || (code >= 0x7f && code <= 0x9f))
            << "U+" << std::hex << int(code) << " in " << output.toStdString();
    }
    EXPECT_EQ(output.count(QLatin1Char('\n')), lines) << output.toStdString();
    EXPECT_TRUE(output.contains(kShown)) << output.toStdString();
}

TEST(TerminalOutput, EveryTextModeShowsACamerasNameAsEscapesOnItsOwnRow) {
    CameraList list;
    list.addAndOrder({{"00:1a:2b:3c:4d:5e", "192.168.  2.  3", kHostileName, "VC-210W", "3"}});
    expectInert(formatCameraTable(list), 2);

    CameraSettingsReport settings;
    settings.name = kHostileName;
    settings.model = "VC-210W";
    settings.form = "xml";
    const QString shown = formatSettingsText(settings);
    expectInert(shown, shown.count(QLatin1Char('\n')));
    EXPECT_EQ(shown.count(QLatin1Char('\n')), 14);
    expectInert(formatWhereaboutsText({"00:1a:2b:3c:4d:5e", "192.168.2.3", kHostileName}), 3);

    BatchRow row;
    row.camera = {{0x00, 0x1a, 0x2b, 0x3c, 0x4d, 0x5e}, kHostileName, {{192, 168, 2, 3}}, {}};
    row.result = BatchResult::AddressInUse;
    row.asked.address = AddressChange::Fixed;
    row.asked.ip = Ipv4Address{192, 168, 2, 9};
    row.addressUser = AddressUser{kHostileName, MacAddress{0x00, 0x1a, 0x2b, 0x3c, 0x4d, 0x77}};
    const QString batch = formatBatchText({row});
    expectInert(batch, 2);
    EXPECT_EQ(batch.count(kShown), 2); // its own name, and as the camera using the address

    net::DiagnosisReport report;
    net::FoundCamera camera;
    camera.name = kHostileName;
    report.cameras.push_back(camera);
    const QString diagnosis =
        formatDiagnosisText(report, {}, [](std::string_view key) { return std::string(key); });
    expectInert(diagnosis, static_cast<int>(diagnosis.count(QLatin1Char('\n'))));
    EXPECT_TRUE(diagnosis.contains(kShown));

    QString error;
    QTextStream err(&error);
    reportError(err, QStringLiteral("the camera came back with other settings: name ") +
                         QString::fromUtf8(kHostileName));
    expectInert(error, 1);
}

TEST(TerminalOutput, JsonKeepsTheNameAsItIs) {
    CameraList list;
    list.addAndOrder({{"00:1a:2b:3c:4d:5e", "192.168.  2.  3", kHostileName, "VC-210W", "3"}});
    const QJsonArray cameras = QJsonDocument::fromJson(formatCameraJson(list)).array();
    ASSERT_EQ(cameras.size(), 1);
    EXPECT_EQ(cameras[0].toObject().value(QStringLiteral("name")).toString(),
              QString::fromUtf8(kHostileName));
    CameraSettingsReport settings;
    settings.name = kHostileName;
    EXPECT_EQ(QJsonDocument::fromJson(formatSettingsJson(settings))
                  .object()
                  .value(QStringLiteral("name"))
                  .toString(),
              QString::fromUtf8(kHostileName));
}

} // namespace
} // namespace vistrel
