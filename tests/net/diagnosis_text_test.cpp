// The report as people read it, in English from the shipped language file: which interfaces a
// search names, the empty list's line, and the whole text of a search that found a camera
// outside its network and of one that found nothing.

#include "localization/shipped_language_file.h"
#include "net/diagnosis_text.h"

#include <gtest/gtest.h>

namespace vistrel::net {
namespace {

// Passed to the text functions as their lookup, so the expected strings are whatever the shipped
// English file holds for each key.
std::string english(std::string_view key) {
    return test::shippedTexts().lookup("English", key);
}

// Every interface starts up, able to broadcast and with one address; callers then switch off flags
// for the loopback and down cases.
NetworkInterface interfaceNamed(const char* name, int index, InterfaceAddress address) {
    NetworkInterface interface;
    interface.name = name;
    interface.index = index;
    interface.up = true;
    interface.canBroadcast = true;
    interface.addresses = {address};
    return interface;
}

// A laptop on cable and Wi-Fi with a container bridge; the default route is the Wi-Fi.
DiagnosisInputs laptop() {
    // The five interfaces cover each skip reason in the expected report (loopback, down, container
    // bridge) beside two that are searched.
    DiagnosisInputs inputs;
    NetworkInterface loopback = interfaceNamed("lo", 1, {{127, 0, 0, 1}, 8});
    loopback.loopback = true;
    loopback.canBroadcast = false;
    NetworkInterface cable = interfaceNamed("enp3s0", 2, {{10, 77, 0, 10}, 24});
    NetworkInterface unplugged = interfaceNamed("enp4s0", 3, {});
    unplugged.up = false;
    // interfaceNamed put one empty address in the list; clearing it leaves none, which the report
    // shows as "No IPv4 address".
    unplugged.addresses.clear();
    // The report lists interfaces in this order, lo to docker0, as the expected text shows.
    inputs.interfaces = chooseInterfaces({loopback, cable, unplugged,
                                          interfaceNamed("wlp2s0", 4, {{192, 168, 50, 10}, 24}),
                                          interfaceNamed("docker0", 5, {{172, 17, 0, 1}, 16})},
                                         {});
    // searchedInterfaceNames adds this interface's name when the default route sent anything.
    inputs.defaultRoute = DefaultRoute{"wlp2s0", InterfaceKind::Wireless};
    // Read with no findings, so the expected hints hold none about the firewall.
    inputs.firewall = {FirewallStatus::Read, {}};
    return inputs;
}

TEST(SearchedInterfaceNames, AreThoseThatSentThenTheDefaultRoutes) {
    struct Case {
        const char* name;
        std::map<std::string, Traffic> byInterface;
        Traffic byDefaultRoute;
        std::vector<std::string> names;
    };
    // Traffic is {sent, received}. A name appears only for an interface that sent something, and
    // wlp2s0, both sent on and the default route, is listed once.
    const Case cases[] = {
        {"by the default route only", {}, {1, 0}, {"wlp2s0"}},
        {"out of each interface and by the default route",
         {{"wlp2s0", {1, 0}}, {"enp3s0", {1, 0}}},
         {1, 0},
         {"enp3s0", "wlp2s0"}},
        {"an interface that sent nothing", {{"enp3s0", {0, 0}}}, {1, 0}, {"wlp2s0"}},
        {"nothing sent", {}, {0, 0}, {}},
    };
    for (const Case& c : cases) {
        DiagnosisInputs inputs = laptop();
        inputs.trafficByInterface = c.byInterface;
        inputs.byDefaultRoute = c.byDefaultRoute;
        EXPECT_EQ(searchedInterfaceNames(inputs), c.names) << c.name;
    }
    // Without a default route, its traffic names no interface, so the list is empty even though a
    // datagram was sent.
    DiagnosisInputs noRoute = laptop();
    noRoute.defaultRoute.reset();
    noRoute.byDefaultRoute = {1, 0};
    EXPECT_TRUE(searchedInterfaceNames(noRoute).empty());
}

TEST(NoCameraAnsweredText, NamesWhereTheSearchWent) {
    // The names are joined with ", "; with none, the "on ..." part is dropped.
    EXPECT_EQ(noCameraAnsweredText({"enp3s0", "wlp2s0"}, english),
              "No camera answered on enp3s0, wlp2s0.");
    EXPECT_EQ(noCameraAnsweredText({}, english), "No camera answered.");
}

TEST(DiagnosisText, ShowsInterfacesTrafficCamerasAndHints) {
    DiagnosisInputs inputs = laptop();
    inputs.trafficByInterface = {{"enp3s0", {2, 1}}, {"wlp2s0", {2, 0}}};
    inputs.byDefaultRoute = {2, 0};
    inputs.cameras = {{{0x02, 0x56, 0x49, 0, 0, 7},
                       "Garage",
                       {192, 168, 1, 20},
                       "enp3s0",
                       false,
                       "10.77.0.0/24"}};
    // Any container name gives the hint that Finder runs inside one.
    inputs.container = "Docker";
    const DiagnosisReport report = makeDiagnosisReport(inputs);

    // The \xC2\xB7 bytes are a UTF-8 middle dot separating the parts of each interface's status
    // line.
    EXPECT_EQ(diagnosisText(report, searchedInterfaceNames(inputs), english),
              "Network interfaces\n"
              "  lo: 127.0.0.1/8\n"
              "    Up, cannot broadcast \xC2\xB7 Skipped: loopback, this computer only\n"
              "  enp3s0: 10.77.0.10/24\n"
              "    Up, can broadcast \xC2\xB7 Included in the search \xC2\xB7 Datagrams sent: 2, "
              "replies received: 1\n"
              "  enp4s0: No IPv4 address\n"
              "    Down, can broadcast \xC2\xB7 Skipped: the interface is down\n"
              "  wlp2s0: 192.168.50.10/24\n"
              "    Up, can broadcast \xC2\xB7 Included in the search \xC2\xB7 Datagrams sent: 2, "
              "replies received: 0\n"
              "  docker0: 172.17.0.1/16\n"
              "    Up, can broadcast \xC2\xB7 Skipped: a network of containers or virtual "
              "machines\n"
              "  By the default route, datagrams sent: 2, replies received: 0\n"
              "\n"
              "Cameras found: 1\n"
              "  Garage  192.168.1.20  02:56:49:00:00:07  enp3s0\n"
              "    This camera has the address 192.168.1.20, which is outside the network this "
              "computer has on enp3s0 (10.77.0.0/24). Its picture and web pages cannot be "
              "reached until it gets an address in that network.\n"
              "\n"
              "Hints\n"
              "  - Vistrel Finder runs inside a container (Docker), which usually has a network "
              "of its own. Run it on the computer itself, or give the container the computer's "
              "network.\n");
}

TEST(DiagnosisText, StartsWithTheEmptyResultAndSaysWhenNothingIsAmiss) {
    DiagnosisInputs inputs = laptop();
    // Only the default route sent, and no camera answered, so the text opens with the line naming
    // wlp2s0 and the hints say nothing was found.
    inputs.byDefaultRoute = {1, 0};
    const std::string text =
        diagnosisText(makeDiagnosisReport(inputs), searchedInterfaceNames(inputs), english);
    EXPECT_TRUE(text.starts_with("No camera answered on wlp2s0.\n\nNetwork interfaces\n")) << text;
    EXPECT_NE(text.find("\nCameras found: 0\n\nHints\n  Nothing was found"), std::string::npos)
        << text;
}

} // namespace
} // namespace vistrel::net
