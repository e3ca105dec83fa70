// Safe addresses on a computer cabled to two LANs (scripts/lans): a camera with another
// network's address moved into its LAN with --ip auto and found there afterwards; a fixed
// address used by another camera or by the printer stops --configure with nothing sent, unless
// --force; and a plan of three cameras applied with --apply, first as a dry run that sends
// nothing. Run through scripts/lans; skipped elsewhere.

#include "support/finder_process.h"
#include "support/lan_variables.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace vistrel {
namespace {

using test::environment;
using test::lanVariable;

// The settings writes a LAN's cameras received (0x0003, or 0x0022 for the XML layout), as the
// MACs they were addressed to.
QStringList writesSeenOn(char lan) {
    QFile log(lanVariable(lan, "CAMSIM_LOG"));
    QStringList cameras;
    if (log.open(QIODevice::ReadOnly)) {
        while (!log.atEnd()) {
            const QJsonObject line = QJsonDocument::fromJson(log.readLine()).object();
            const QString command = line.value(QStringLiteral("command")).toString();
            if (line.value(QStringLiteral("direction")).toString() == QLatin1String("in") &&
                (command == QLatin1String("0x0003") || command == QLatin1String("0x0022"))) {
                cameras << line.value(QStringLiteral("camera")).toString();
            }
        }
    }
    return cameras;
}

// The cameras --list --json printed, by MAC. The LANs' cameras answer within milliseconds; a
// second leaves room for a loaded machine.
std::map<QString, QJsonObject> listed() {
    const test::Finished finished =
        test::runFinder({QStringLiteral("--list"), QStringLiteral("--json"),
                         QStringLiteral("--wait"), QStringLiteral("1")});
    EXPECT_EQ(finished.exitCode, 0) << finished.err.toStdString() << finished.out.toStdString();
    std::map<QString, QJsonObject> cameras;
    for (const QJsonValue& camera : QJsonDocument::fromJson(finished.out).array()) {
        cameras[camera[QStringLiteral("mac")].toString()] = camera.toObject();
    }
    return cameras;
}

test::Finished configure(const QString& mac, const QString& password, QStringList options) {
    return test::runFinder(QStringList{QStringLiteral("--configure"), mac} + options +
                               QStringList{QStringLiteral("--wait"), QStringLiteral("8")},
                           {{QStringLiteral("VISTREL_PASSWORD"), password}});
}

class Lans : public ::testing::Test {
protected:
    void SetUp() override {
        if (environment("VISTREL_LANS").isEmpty()) {
            GTEST_SKIP() << "runs inside scripts/lans";
        }
    }
};

// The demo's LANs: Front door (DHCP, 192.168.50.21) and Living room (192.168.50.22) on LAN A
// with the printer on 192.168.50.30; Back yard on LAN B with an address of another network.
class DemoLans : public Lans {};

const QString kFrontDoor = QStringLiteral("02:56:49:00:00:01");
const QString kBackYard = QStringLiteral("02:56:49:00:00:07");

TEST_F(DemoLans, AFixedAddressInUseSendsNothingUnlessForced) {
    const struct {
        const char* address;
        const char* error;
    } used[] = {
        {"192.168.50.22", "The address 192.168.50.22 is already used by Living room "
                          "(02:56:49:00:00:03)."},
        {"192.168.50.30", "The address 192.168.50.30 is already used by another device on this "
                          "network."},
    };
    for (const auto& c : used) {
        SCOPED_TRACE(c.address);
        const test::Finished refused =
            configure(kFrontDoor, QStringLiteral("2580"),
                      {QStringLiteral("--ip"), QString::fromLatin1(c.address),
                       QStringLiteral("--netmask"), QStringLiteral("255.255.255.0")});
        EXPECT_EQ(refused.exitCode, 7);
        EXPECT_TRUE(refused.err.contains(c.error)) << refused.err.toStdString();
        EXPECT_EQ(refused.err.count('\n'), 1) << refused.err.toStdString();
        EXPECT_TRUE(refused.out.isEmpty());
    }
    EXPECT_FALSE(writesSeenOn('A').contains(kFrontDoor));

    const test::Finished forced = configure(
        kFrontDoor, QStringLiteral("2580"),
        {QStringLiteral("--ip"), QStringLiteral("192.168.50.30"), QStringLiteral("--netmask"),
         QStringLiteral("255.255.255.0"), QStringLiteral("--force"), QStringLiteral("--json")});
    ASSERT_EQ(forced.exitCode, 0) << forced.err.toStdString();
    EXPECT_EQ(forced.json()[QStringLiteral("ip")].toString(), QStringLiteral("192.168.50.30"));
    EXPECT_EQ(writesSeenOn('A').count(kFrontDoor), 1);
}

TEST_F(DemoLans, ACameraOutsideItsNetworkIsMovedIntoItWithAFreeAddress) {
    ASSERT_FALSE(listed()[kBackYard][QStringLiteral("inSubnet")].toBool());
    const test::Finished moved = configure(kBackYard, QStringLiteral("hedgehog"),
                                           {QStringLiteral("--ip"), QStringLiteral("auto")});
    ASSERT_EQ(moved.exitCode, 0) << moved.err.toStdString();
    // From the top of LAN B's /24; no route leads through LAN B, so the computer's address
    // there is the gateway and DNS server.
    const QString router = lanVariable('B', "ADDRESS");
    EXPECT_TRUE(moved.out.startsWith("free address on " + lanVariable('B', "INTERFACE").toUtf8() +
                                     ": 10.77.0.254, netmask 255.255.255.0, gateway " +
                                     router.toUtf8() + ", DNS " + router.toUtf8() + "\n"))
        << moved.out.toStdString();

    const QJsonObject found = listed()[kBackYard];
    EXPECT_EQ(found[QStringLiteral("ip")].toString(), QStringLiteral("10.77.0.254"));
    EXPECT_TRUE(found[QStringLiteral("inSubnet")].toBool());
    EXPECT_EQ(found[QStringLiteral("interface")].toString(), lanVariable('B', "INTERFACE"));
}

// A shop's LAN as LAN A (tests/netns/data/shop-lan.json): three cameras, one password.
class ShopLan : public Lans {};

// Before anything is sent: a plan that cannot be read or has a malformed row is a usage error,
// one whose value a settings check refuses exits 1, each with where the problem is.
TEST_F(ShopLan, APlanThatFailsItsChecksSendsNothing) {
    QTemporaryDir directory;
    const struct {
        const char* text; // nullptr: no such file
        int exitCode;
        const char* error;
    } plans[] = {
        {nullptr, 64, "cannot read the plan"},
        {"mac,ip\n02:56:49:00:10:01,auto\n02:56:49:00:10:02,auto,x\n", 64, "plan.csv:3:"},
        {"mac,colour\n02:56:49:00:10:01,red\n", 64, "plan.csv:1:5:"},
        {"mac,ip,netmask\n02:56:49:00:10:01,192.168.50.61,255.0.255.0\n", 1, "plan.csv:2:"},
        {"[{\"mac\": \"02:56:49:00:10:01\", \"ip\": \"192.168.50.61\", \"netmask\": "
         "\"255.255.255.0\"},\n {\"mac\": \"02:56:49:00:10:02\", \"ip\": \"192.168.50.61\", "
         "\"netmask\": \"255.255.255.0\"}]",
         64, "plan.csv:2:"},
    };
    for (const auto& c : plans) {
        SCOPED_TRACE(c.text ? c.text : "no file");
        const QString planFile = directory.filePath(QStringLiteral("plan.csv"));
        QFile::remove(planFile);
        if (c.text != nullptr) {
            QFile plan(planFile);
            ASSERT_TRUE(plan.open(QIODevice::WriteOnly));
            plan.write(c.text);
        }
        const test::Finished refused =
            test::runFinder({QStringLiteral("--apply"), planFile},
                            {{QStringLiteral("VISTREL_PASSWORD"), QStringLiteral("shop-2026")}});
        EXPECT_EQ(refused.exitCode, c.exitCode);
        EXPECT_TRUE(refused.err.contains(c.error)) << refused.err.toStdString();
        EXPECT_TRUE(refused.out.isEmpty());
    }
    EXPECT_TRUE(writesSeenOn('A').isEmpty());
}

TEST_F(ShopLan, APlanOfThreeCamerasIsCheckedByADryRunThenApplied) {
    QTemporaryDir directory;
    const QString planFile = directory.filePath(QStringLiteral("shop.csv"));
    QFile plan(planFile);
    ASSERT_TRUE(plan.open(QIODevice::WriteOnly));
    plan.write("mac,ip,netmask,name\n"
               "02:56:49:00:10:01,192.168.50.61,255.255.255.0,\n"
               "02:56:49:00:10:02,auto,,\n"
               "02:56:49:00:10:03,,,Front entrance\n");
    plan.close();
    const auto apply = [&](const QStringList& options) {
        return test::runFinder(QStringList{QStringLiteral("--apply"), planFile,
                                           QStringLiteral("--json"), QStringLiteral("--wait"),
                                           QStringLiteral("8")} +
                                   options,
                               {{QStringLiteral("VISTREL_PASSWORD"), QStringLiteral("shop-2026")}});
    };
    const auto results = [](const test::Finished& finished) {
        std::map<std::string, std::string> byMac;
        for (const QJsonValue& row : QJsonDocument::fromJson(finished.out).array()) {
            byMac[row[QStringLiteral("mac")].toString().toStdString()] =
                (row[QStringLiteral("result")].toString() + QLatin1Char(' ') +
                 row[QStringLiteral("ip")].toString(QStringLiteral("-")))
                    .toStdString();
        }
        return byMac;
    };

    const test::Finished dryRun = apply({QStringLiteral("--dry-run")});
    EXPECT_EQ(dryRun.exitCode, 0) << dryRun.err.toStdString();
    EXPECT_EQ(results(dryRun), (std::map<std::string, std::string>{
                                   {"02:56:49:00:10:01", "would be sent -"},
                                   {"02:56:49:00:10:02", "would be sent -"},
                                   {"02:56:49:00:10:03", "would be sent -"},
                               }));
    EXPECT_TRUE(writesSeenOn('A').isEmpty());

    const test::Finished applied = apply({});
    EXPECT_EQ(applied.exitCode, 0) << applied.err.toStdString();
    EXPECT_EQ(results(applied), (std::map<std::string, std::string>{
                                    {"02:56:49:00:10:01", "applied 192.168.50.61"},
                                    {"02:56:49:00:10:02", "applied 192.168.50.254"},
                                    {"02:56:49:00:10:03", "applied 192.168.50.43"},
                                }));
    EXPECT_EQ(writesSeenOn('A').size(), 3);
    EXPECT_EQ(listed()[QStringLiteral("02:56:49:00:10:03")][QStringLiteral("name")].toString(),
              QStringLiteral("Front entrance"));
}

} // namespace
} // namespace vistrel
