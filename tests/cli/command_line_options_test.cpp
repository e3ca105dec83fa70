/*
 * Checks the command-line parser, from text arguments to a CommandLine. A table of usage errors
 * must each be refused with a one-line message holding a given fragment. Valid lines must yield
 * the chosen mode, its wait in milliseconds, the interface names, the configure changes and the
 * snapshot settings. The parsed helper wraps parseCommandLine and records a failure whenever a
 * line is refused, so every test that uses it expects success. Further tests check that help is
 * chosen over any other argument and lists every option, how snapshotFileName numbers pictures,
 * and which spellings normalizedMacText accepts and how it rewrites them.
 */
#include "cli/command_line_options.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using Arguments = std::vector<std::string>;

// kMac is in the lower-case, colon-separated form the parser produces, so tests that pass other
// spellings, such as 02-56-49-00-01-0A, compare the parsed mac against it.
constexpr const char* kMac = "02:56:49:00:01:0a";

// One refused command line: a name for the trace, the arguments without the program name, and a
// fragment the error must contain.
struct UsageErrorCase {
    const char* name;
    Arguments arguments;
    const char* error; // a part of the one-line message
};

// Fragments are matched with find, so a short one such as 'cannot be used together' checks only
// the kind of error, while a long one also pins the wording and any hint in parentheses. The cases
// cover unknown options, missing or malformed values, modes that conflict, options outside the
// modes they go with, and numbers out of range, such as a wait of 3601 seconds or a port of 65536.
// In 'MAC taken for an option', --dhcp is not consumed as the MAC.
const UsageErrorCase kUsageErrors[] = {
    {"unknown option", {"--bogus"}, "unknown option --bogus (vistrel-finder --help lists"},
    {"unknown short option", {"-x"}, "unknown option -x"},
    {"unknown option after a mode", {"--list", "--colour"}, "unknown option --colour"},
    {"stray argument", {"--list", "now"}, "unexpected argument 'now' (vistrel-finder --help"},
    {"mode without its MAC", {"--show"}, "--show needs a MAC address (--show MAC)"},
    {"MAC taken for an option", {"--configure", "--dhcp"}, "--configure needs a MAC address"},
    {"value missing at the end", {"--list", "--wait"}, "--wait needs a number of seconds"},
    {"short MAC", {"--show", "02:56:49:00:01"}, "is not a MAC address"},
    {"MAC with a letter beyond f", {"--show", "02:56:49:00:01:0g"}, "is not a MAC address"},
    {"MAC with one-digit pairs", {"--show", "2:56:49:0:1:a:00"}, "is not a MAC address"},
    {"MAC with dots", {"--configure", "02.56.49.00.01.0a", "--dhcp"}, "is not a MAC address"},
    {"two modes", {"--list", "--show", kMac}, "--list and --show cannot be used together"},
    {"version and a mode", {"--version", "--list"}, "cannot be used together"},
    {"option given twice", {"--list", "--list"}, "--list is given twice"},
    {"flag with a value", {"--list", "--json=yes"}, "--json takes no value"},
    {"json without a mode",
     {"--json"},
     "--json goes with --list, --show, --configure, --apply or --diagnose"},
    {"diagnose with a change", {"--diagnose", "--dhcp"}, "--dhcp goes with --configure"},
    {"diagnose and a mode", {"--diagnose", "--list"}, "cannot be used together"},
    {"json with the window", {"--screenshot", "a.png", "--json"}, "--json goes with"},
    {"wait without a mode", {"--wait", "2"}, "--wait goes with"},
    {"change without --configure", {"--show", kMac, "--dhcp"}, "--dhcp goes with --configure"},
    {"password flag with --list", {"--list", "--change-password"}, "goes with --configure"},
    {"configure without a change", {"--configure", kMac}, "--configure needs a change"},
    {"dhcp and an address",
     {"--configure", kMac, "--dhcp", "--dns", "1.1.1.1"},
     "--dhcp cannot be used with --ip, --netmask, --gateway or --dns"},
    {"ip without netmask", {"--configure", kMac, "--ip", "10.0.0.2"}, "--ip needs --netmask"},
    {"wait not a number", {"--list", "--wait", "soon"}, "--wait takes a number of seconds"},
    {"wait negative", {"--list", "--wait", "-1"}, "--wait takes"},
    {"wait too long", {"--show", kMac, "--wait", "3601"}, "--wait takes"},
    {"wait infinite", {"--list", "--wait=inf"}, "--wait takes"},
    {"wait not a number at all", {"--list", "--wait=nan"}, "--wait takes"},
    {"wait with a decimal comma", {"--list", "--wait", "1,5"}, "--wait takes"},
    {"wait empty", {"--list", "--wait="}, "--wait takes"},
    {"screenshot without a file", {"--screenshot="}, "--screenshot needs a file name"},
    {"snapshot without a camera", {"--snapshot"}, "--snapshot needs a MAC or IPv4 address"},
    {"snapshot of a host name", {"--snapshot", "camera.local"}, "is neither a MAC address"},
    {"snapshot of a short address", {"--snapshot", "192.168.1"}, "is neither a MAC address"},
    {"snapshot of an octet above 255", {"--snapshot", "192.168.1.256"}, "is neither"},
    {"snapshot of an address with a port", {"--snapshot", "10.0.0.2:80"}, "is neither"},
    {"snapshot port zero", {"--snapshot", kMac, "--port", "0"}, "--port takes a port number"},
    {"snapshot port too large", {"--snapshot", kMac, "--port=65536"}, "from 1 to 65535"},
    {"snapshot port not a number", {"--snapshot", kMac, "--port", "http"}, "not 'http'"},
    {"count zero", {"--snapshot", kMac, "--count", "0"}, "--count takes a number of pictures"},
    {"count too large", {"--snapshot", kMac, "--count", "10001"}, "from 1 to 10000"},
    {"count negative", {"--snapshot", kMac, "--count=-2"}, "--count takes"},
    {"count with a fraction", {"--snapshot", kMac, "--count", "1.5"}, "--count takes"},
    {"empty output", {"--snapshot", kMac, "--output="}, "--output needs a file name"},
    {"output without snapshot", {"--list", "--output", "a.jpg"}, "--output goes with --snapshot"},
    {"count without snapshot", {"--show", kMac, "--count", "2"}, "--count goes with --snapshot"},
    {"port with --show", {"--show", kMac, "--port", "80"}, "--configure or --snapshot"},
    {"snapshot and a change", {"--snapshot", kMac, "--dhcp"}, "--dhcp goes with --configure"},
    {"snapshot with json", {"--snapshot", kMac, "--json"}, "--json goes with"},
    {"interface without a name", {"--list", "--interface"}, "--interface needs an interface"},
    {"interface empty", {"--list", "--interface="}, "--interface needs an interface name"},
    {"interface with the window", {"--interface", "eth0"}, "--interface goes with --list"},
    {"dhcp and a free address",
     {"--configure", kMac, "--dhcp", "--ip", "auto"},
     "--dhcp cannot be used with --ip"},
    {"force without a fixed address", {"--list", "--force"}, "--force goes with --configure"},
    {"dry run of a configure", {"--configure", kMac, "--dhcp", "--dry-run"}, "goes with --apply"},
    {"apply without a plan", {"--apply"}, "--apply needs a plan file (--apply PLAN)"},
    {"apply of an empty name", {"--apply="}, "--apply needs a plan file"},
    {"apply with a change", {"--apply", "plan.csv", "--ip", "auto"}, "--ip goes with --configure"},
    {"apply and configure", {"--apply", "p.csv", "--configure", kMac}, "cannot be used together"},
    {"interface for an address",
     {"--snapshot", "10.0.0.2", "--interface", "eth0"},
     "--snapshot with an IP address searches for nothing"},
};

TEST(CommandLineOptions, RefusesWhatMakesNoSenseWithOneLine) {
    for (const UsageErrorCase& c : kUsageErrors) {
        // All cases run inside one test, so SCOPED_TRACE labels each failure with its case name.
        SCOPED_TRACE(c.name);
        const ParsedCommandLine parsed = parseCommandLine(c.arguments);
        // A refused line carries no CommandLine at all, only the error text.
        EXPECT_FALSE(parsed.commandLine);
        // The error is streamed on failure, so the actual message shows beside the expected
        // fragment.
        EXPECT_NE(parsed.error.find(c.error), std::string::npos) << parsed.error;
        EXPECT_EQ(parsed.error.find('\n'), std::string::npos);
    }
}

// Parses a line that is expected to be valid and shows the error if it is refused. A default
// CommandLine comes back in that case, so the caller's own checks still run and fail rather than
// crash.
CommandLine parsed(const Arguments& arguments) {
    ParsedCommandLine result = parseCommandLine(arguments);
    EXPECT_TRUE(result.commandLine) << result.error;
    return result.commandLine.value_or(CommandLine{});
}

TEST(CommandLineOptions, ChoosesTheModeAndItsDefaultWait) {
    // wait is the expected waitMilliseconds. Without --wait each mode has its own default: 3000
    // for window, list, screenshot, version and diagnose, 5000 for show, 10000 for snapshot and
    // 20000 for configure and apply. Seconds that are given are multiplied by 1000, so 1.5 gives
    // 1500, 0 gives 0, and 3600, the largest accepted, gives 3600000.
    const struct {
        Arguments arguments;
        Mode mode;
        int wait;
    } cases[] = {
        {{}, Mode::Window, 3000},
        {{"--list"}, Mode::List, 3000},
        {{"--show", kMac}, Mode::Show, 5000},
        {{"--configure", kMac, "--dhcp"}, Mode::Configure, 20000},
        {{"--screenshot", "finder.png"}, Mode::Screenshot, 3000},
        {{"--version"}, Mode::Version, 3000},
        {{"--list", "--wait", "1.5"}, Mode::List, 1500},
        {{"--show", kMac, "--wait=0"}, Mode::Show, 0},
        {{"--configure", kMac, "--name", "x", "--wait", "3600"}, Mode::Configure, 3600000},
        {{"--snapshot", kMac}, Mode::Snapshot, 10000},
        {{"--apply", "plan.csv"}, Mode::Apply, 20000},
        {{"--snapshot", "10.0.0.2", "--wait", "2.5"}, Mode::Snapshot, 2500},
        {{"--diagnose"}, Mode::Diagnose, 3000},
        {{"--diagnose", "--json", "--wait", "1"}, Mode::Diagnose, 1000},
    };
    for (const auto& c : cases) {
        const CommandLine line = parsed(c.arguments);
        EXPECT_EQ(line.mode, c.mode);
        EXPECT_EQ(line.waitMilliseconds, c.wait);
    }
    // needsWindow is true for Window and Screenshot and false for each mode in the loop below.
    EXPECT_TRUE(needsWindow(Mode::Window));
    EXPECT_TRUE(needsWindow(Mode::Screenshot));
    for (Mode mode : {Mode::List, Mode::Show, Mode::Configure, Mode::Snapshot, Mode::Diagnose,
                      Mode::Version, Mode::Help}) {
        EXPECT_FALSE(needsWindow(mode));
    }
}

// --interface may be repeated; each name counts once, in the order given.
TEST(CommandLineOptions, InterfacesNamedForASearch) {
    // With no --interface, the list is empty rather than holding a default.
    EXPECT_TRUE(parsed({"--list"}).interfaceNames.empty());
    // eth1, given twice, is kept once at its first position, and both the spaced form and the '='
    // form add a name.
    EXPECT_EQ(parsed({"--list", "--interface", "eth1", "--interface=wlan0", "--interface", "eth1"})
                  .interfaceNames,
              (std::vector<std::string>{"eth1", "wlan0"}));
    // --interface is accepted with show, configure and a snapshot by MAC, not only with list; the
    // error table shows that a snapshot by IP address refuses it.
    for (const Arguments& arguments :
         {Arguments{"--show", kMac, "--interface", "eth1"},
          Arguments{"--configure", kMac, "--dhcp", "--interface", "eth1"},
          Arguments{"--snapshot", kMac, "--interface", "eth1"}}) {
        EXPECT_EQ(parsed(arguments).interfaceNames, std::vector<std::string>{"eth1"});
    }
}

TEST(CommandLineOptions, HelpWinsOverEverythingElse) {
    // Help is chosen even when the same line holds an unknown option that would otherwise be
    // refused.
    for (const Arguments& arguments :
         {Arguments{"--help"}, Arguments{"-h"}, Arguments{"--list", "--bogus", "--help"}}) {
        EXPECT_EQ(parsed(arguments).mode, Mode::Help);
    }
    // The help text must name every option with its argument placeholder, the numbered snapshot
    // file name and the two password environment variables.
    const std::string help = helpText();
    for (const char* option : {"--list",
                               "--show MAC",
                               "--configure MAC",
                               "--diagnose",
                               "--screenshot FILE",
                               "--version",
                               "--help",
                               "--json",
                               "--wait SECONDS",
                               "--dhcp",
                               "--ip ADDRESS",
                               "--netmask MASK",
                               "--gateway ADDRESS",
                               "--dns ADDRESS",
                               "--port PORT",
                               "--name NAME",
                               "--change-password",
                               "--snapshot MAC|IP",
                               "--output FILE",
                               "--count N",
                               "snapshot-001.jpg",
                               "VISTREL_PASSWORD",
                               "VISTREL_NEW_PASSWORD"}) {
        EXPECT_NE(help.find(option), std::string::npos) << option;
    }
}

TEST(CommandLineOptions, ConfigureKeepsOnlyTheChangesGivenAsTyped) {
    // The MAC is given with dashes and upper case and must come back normalised. 'Front -- door'
    // is taken whole as the value of --name, even though it contains a double dash.
    const CommandLine line =
        parsed({"--configure", "02-56-49-00-01-0A", "--ip", "10.0.0.2", "--netmask=255.0.0.0",
                "--port", "8080", "--name", "Front -- door", "--json"});
    EXPECT_EQ(line.mac, kMac);
    EXPECT_TRUE(line.json);
    const ConfigureChanges& changes = line.changes;
    // Changes that are not on the line stay empty. The port is kept as the text typed, '8080'.
    EXPECT_FALSE(changes.dhcp);
    EXPECT_EQ(changes.ip, "10.0.0.2");
    EXPECT_EQ(changes.netmask, "255.0.0.0");
    EXPECT_FALSE(changes.gateway);
    EXPECT_FALSE(changes.dns);
    EXPECT_EQ(changes.webPort, "8080");
    EXPECT_EQ(changes.name, "Front -- door");
    EXPECT_FALSE(changes.changePassword);

    // "auto" asks for a free address, which needs no netmask; any other address does.
    const CommandLine automatic = parsed({"--configure", kMac, "--ip", "auto", "--dns", "1.1.1.1"});
    // With --ip auto, ip stays unset and autoAddress is set instead; --force is false unless it is
    // given.
    EXPECT_TRUE(automatic.changes.autoAddress);
    EXPECT_FALSE(automatic.changes.ip);
    EXPECT_EQ(automatic.changes.dns, "1.1.1.1");
    EXPECT_FALSE(automatic.force);
    EXPECT_TRUE(
        parsed({"--configure", kMac, "--ip", "10.0.0.2", "--netmask", "255.0.0.0", "--force"})
            .force);

    // A value that starts with a dash needs the '=' form only when it starts with two.
    EXPECT_EQ(parsed({"--configure", kMac, "--name=--x--"}).changes.name, "--x--");
    EXPECT_EQ(parsed({"--configure", kMac, "--name", "-x"}).changes.name, "-x");
    // --change-password takes no value and counts as a change by itself, so --configure accepts it
    // with nothing else.
    EXPECT_TRUE(parsed({"--configure", kMac, "--change-password"}).changes.changePassword);
}

TEST(CommandLineOptions, ApplyTakesItsPlanWithTheDryRunAndForce) {
    // A plan path containing a space is kept whole. --dry-run, --json, --wait and --interface are
    // all accepted with --apply, and --force is off unless given.
    const CommandLine line = parsed(
        {"--apply", "shop plan.csv", "--dry-run", "--json", "--wait", "5", "--interface", "eth1"});
    EXPECT_EQ(line.planFile, "shop plan.csv");
    EXPECT_TRUE(line.dryRun);
    EXPECT_FALSE(line.force);
    EXPECT_EQ(line.interfaceNames, std::vector<std::string>{"eth1"});
    // --apply also takes its plan in the '=' form, and --force and --dry-run are set independently
    // of each other.
    const CommandLine forced = parsed({"--apply=plan.json", "--force"});
    EXPECT_TRUE(forced.force);
    EXPECT_FALSE(forced.dryRun);
}

TEST(CommandLineOptions, SnapshotTakesAMacOrAnAddressAndItsFiles) {
    // Given a MAC, the snapshot has no IP and no port, and it defaults to one picture saved as
    // snapshot.jpg.
    const CommandLine byMac = parsed({"--snapshot", "02-56-49-00-01-0A"});
    EXPECT_EQ(byMac.mac, kMac);
    EXPECT_EQ(byMac.snapshot.ip, "");
    EXPECT_FALSE(byMac.snapshot.port);
    EXPECT_EQ(byMac.snapshot.output, "snapshot.jpg");
    EXPECT_EQ(byMac.snapshot.count, 1);

    // Leading zeros go: the system's lookup would read "010" as octal.
    const CommandLine byIp = parsed({"--snapshot", "192.168.001.010", "--port", "8080", "--output",
                                     "/tmp/door.jpeg", "--count=25"});
    // Given an IPv4 address, mac stays empty, so only one of the two identifies the camera.
    EXPECT_EQ(byIp.mac, "");
    EXPECT_EQ(byIp.snapshot.ip, "192.168.1.10");
    EXPECT_EQ(byIp.snapshot.port, 8080);
    EXPECT_EQ(byIp.snapshot.output, "/tmp/door.jpeg");
    EXPECT_EQ(byIp.snapshot.count, 25);
}

TEST(CommandLineOptions, NumbersSnapshotFilesBeforeTheExtension) {
    // Numbering uses as many digits as count needs, but never fewer than three. A count of 1
    // leaves the name unchanged, a count of 999 with index 12 gives snapshot-012.jpg, and a count
    // of 10000 needs five digits, giving snapshot-00007.jpg.
    const struct {
        const char* output;
        int index;
        int count;
        const char* name;
    } cases[] = {
        {"snapshot.jpg", 1, 1, "snapshot.jpg"},
        {"snapshot.jpg", 1, 3, "snapshot-001.jpg"},
        {"snapshot.jpg", 12, 999, "snapshot-012.jpg"},
        {"snapshot.jpg", 7, 10000, "snapshot-00007.jpg"},
        {"door", 2, 2, "door-002"},
        {"a.b/door", 2, 2, "a.b/door-002"},
        {"pictures/.jpg", 1, 2, "pictures/.jpg-001"},
        {"./x.tar.jpg", 1, 2, "./x.tar-001.jpg"},
    };
    // The number goes before the last dot of the final path component only. A dot in a directory
    // name such as a.b is ignored, a name whose only dot leads it, such as '.jpg', takes the
    // number at its end, and x.tar.jpg becomes x.tar-001.jpg.
    for (const auto& c : cases) {
        EXPECT_EQ(snapshotFileName(c.output, c.index, c.count), c.name) << c.output;
    }
}

TEST(CommandLineOptions, NormalisesMacAddressesToTheListsForm) {
    const struct {
        const char* text;
        const char* normalized; // nullptr: not a MAC address
    } cases[] = {
        {"02:56:49:00:01:0a", "02:56:49:00:01:0a"},
        {"02:56:49:00:01:0A", "02:56:49:00:01:0a"},
        {"AA-BB-CC-DD-EE-FF", "aa:bb:cc:dd:ee:ff"},
        {"aa:bb-cc:dd-ee:ff", "aa:bb:cc:dd:ee:ff"},
        {"aabbccddeeff", nullptr},
        {"aa:bb:cc:dd:ee:ff:", nullptr},
        {"aa:bb:cc:dd:ee:f", nullptr},
        {"aa:bb:cc:dd:ee:fg", nullptr},
        {"aa bb cc dd ee ff", nullptr},
        {"", nullptr},
    };
    // Pairs may be split by colons or dashes, mixed freely, and hex digits of either case are
    // lowered. No separator, a trailing separator, a one-digit pair, a non-hex digit, spaces or an
    // empty string give no value.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto normalized = normalizedMacText(c.text);
        // ASSERT returns from the whole test on a mismatch, so the remaining cases go unchecked;
        // the dereference below runs only when a value is present.
        ASSERT_EQ(normalized.has_value(), c.normalized != nullptr);
        if (normalized) {
            EXPECT_EQ(*normalized, c.normalized);
        }
    }
}

} // namespace
} // namespace vistrel
