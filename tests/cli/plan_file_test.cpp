// The plan file of --apply: refused before parsing when too large, a row with a field too many,
// and the error line of a value that holds control characters.

#include "cli/exit_codes.h"
#include "cli/plan_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(PlanFile, RefusesWhatCannotBeTrustedWithOneSafeLine) {
    const std::string mac = "00:1a:2b:3c:4d:01";
    const struct {
        const char* name;
        std::string text;
        int status;
        std::string errorPart; // the error line holds this
    } cases[] = {
        {"one byte over 1 MiB", "mac\n" + mac + "\n" + std::string(kMaxPlanBytes - 21, ' '),
         kExitUsage, "is larger than 1 MiB (1048576 bytes); nothing was sent"},
        {"a field too many", "mac,name\n" + mac + ",Porch,extra\n", kExitUsage,
         ":2:25: this row has more fields than the header has columns"},
        {"a value with escape sequences",
         "mac,name\n00:1a:2b:3c:4d:0g\x1b]0;owned\x07\x1b[2J,Porch\n", kExitUsage,
         ":2:1: mac '00:1a:2b:3c:4d:0g\\x1b]0;owned\\x07\\x1b[2J': not a MAC address"},
        {"a key with a line break", "mac,\"na\r\nme\"\n", kExitUsage,
         ":1:5: unknown key 'na\\x0d\\x0ame'"},
    };
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case writes the same path, and Truncate removes the previous case's longer text.
        const QString path = directory.filePath(QStringLiteral("plan.csv"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.text.data(), static_cast<qint64>(c.text.size()));
        file.close();

        QString errors;
        QTextStream err(&errors);
        std::vector<PlanRow> rows;
        EXPECT_EQ(readPlanFile(path.toStdString(), rows, err), c.status);
        // A refused plan must yield no rows at all, not the rows read before the error.
        EXPECT_TRUE(rows.empty());
        const std::string line = errors.toStdString();
        EXPECT_NE(line.find(c.errorPart), std::string::npos) << line;
        // The escapes in the input must appear only as visible text, and the message must be
        // exactly one line ending in its only newline.
        EXPECT_EQ(line.find_first_of("\x1b\x07\r"), std::string::npos) << line;
        EXPECT_EQ(line.find('\n'), line.size() - 1) << line;
    }
}

TEST(PlanFile, APlanOfExactly1MiBIsRead) {
    const std::string head = "mac\n00:1a:2b:3c:4d:01\n";
    // The 22-byte head is padded with line ends up to exactly kMaxPlanBytes. The blank lines add
    // no rows, so one row is read.
    const std::string text = head + std::string(kMaxPlanBytes - head.size(), '\n');
    QTemporaryDir directory;
    const QString path = directory.filePath(QStringLiteral("plan.csv"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.data(), static_cast<qint64>(text.size()));
    file.close();

    QString errors;
    QTextStream err(&errors);
    std::vector<PlanRow> rows;
    EXPECT_EQ(readPlanFile(path.toStdString(), rows, err), kExitDone) << errors.toStdString();
    EXPECT_EQ(rows.size(), 1U);
}

} // namespace
} // namespace vistrel
