/*
 * Turns the arguments after the program name into one CommandLine, or into a one-line error, in
 * fixed stages. A request for help wins before anything else is read. Otherwise every argument is
 * scanned into a Scan, which holds one value per option, the order of the options and the
 * interface names. Then exactly one mode is chosen, each option is checked against that mode, and
 * the values are read and checked for the mode. The first error stops the work, so later stages
 * can rely on what the earlier ones checked.
 */
#include "cli/command_line_options.h"

#include "protocol/address_text.h"
#include "protocol/hex_digit.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>

namespace vistrel {

namespace {

// Every Option that specOf or nameOf is asked about needs an entry in kOptions, because specOf
// dereferences its search result without checking it.
enum class Option {
    List,
    Show,
    Configure,
    Apply,
    Snapshot,
    Diagnose,
    Screenshot,
    Version,
    Json,
    Wait,
    Dhcp,
    Ip,
    Netmask,
    Gateway,
    Dns,
    Port,
    Name,
    ChangePassword,
    Output,
    Count,
    Interface,
    Force,
    DryRun,
};

// Error messages are built from valueName and value, so --wait given last, with no value, reports
// "--wait needs a number of seconds (--wait SECONDS)".
struct OptionEntry {
    Option option;
    std::string_view name;
    std::string_view valueName;  // empty: a flag
    std::string_view value = {}; // what the value is, in words
};

// Names are matched exactly, so abbreviations are unknown options; --help and -h are absent here
// because asksForHelp deals with them before any scanning.
constexpr std::array kOptions{
    OptionEntry{Option::List, "--list", ""},
    OptionEntry{Option::Show, "--show", "MAC", "a MAC address"},
    OptionEntry{Option::Configure, "--configure", "MAC", "a MAC address"},
    OptionEntry{Option::Apply, "--apply", "PLAN", "a plan file"},
    OptionEntry{Option::Snapshot, "--snapshot", "MAC|IP", "a MAC or IPv4 address"},
    OptionEntry{Option::Diagnose, "--diagnose", ""},
    OptionEntry{Option::Screenshot, "--screenshot", "FILE", "a file name"},
    OptionEntry{Option::Version, "--version", ""},
    OptionEntry{Option::Json, "--json", ""},
    OptionEntry{Option::Wait, "--wait", "SECONDS", "a number of seconds"},
    OptionEntry{Option::Dhcp, "--dhcp", ""},
    OptionEntry{Option::Ip, "--ip", "ADDRESS", "an address"},
    OptionEntry{Option::Netmask, "--netmask", "MASK", "a netmask"},
    OptionEntry{Option::Gateway, "--gateway", "ADDRESS", "an address"},
    OptionEntry{Option::Dns, "--dns", "ADDRESS", "an address"},
    OptionEntry{Option::Port, "--port", "PORT", "a port number"},
    OptionEntry{Option::Name, "--name", "NAME", "a name"},
    OptionEntry{Option::ChangePassword, "--change-password", ""},
    OptionEntry{Option::Output, "--output", "FILE", "a file name"},
    OptionEntry{Option::Count, "--count", "N", "a number of pictures"},
    OptionEntry{Option::Interface, "--interface", "NAME", "an interface name"},
    OptionEntry{Option::Force, "--force", ""},
    OptionEntry{Option::DryRun, "--dry-run", ""},
};

// Options that may be given more than once; each value counts.
constexpr std::array kRepeatableOptions{Option::Interface};

// Help is not among these, so it can never conflict with another mode; --version counts as a mode
// and so cannot be combined with another one.
constexpr std::array kModeOptions{Option::List,       Option::Show,     Option::Configure,
                                  Option::Apply,      Option::Snapshot, Option::Diagnose,
                                  Option::Screenshot, Option::Version};

// The same limit appears in the wording of the --wait error in readValues.
constexpr double kLongestWaitSeconds = 3600;

constexpr std::string_view kSeeHelp = " (vistrel-finder --help lists the options)";

const OptionEntry& specOf(Option option) {
    return *std::ranges::find(kOptions, option, &OptionEntry::option);
}

std::string nameOf(Option option) {
    return std::string(specOf(option).name);
}

// The options given, in the order given, with their values.
using GivenOptions = std::map<Option, std::string>;

// given is keyed by Option, so it is ordered by the enum and not by the command line; order keeps
// the command line's sequence, with an entry for each time an option appears, and an empty error
// means the scan succeeded.
struct Scan {
    GivenOptions given; // the first value of a repeatable option
    std::vector<Option> order;
    std::vector<std::string> interfaceNames; // every --interface
    std::string error;
};

// A lone "-" is not an option and is reported as an unexpected argument, while "-x" looks like one
// and fails as an unknown option.
bool looksLikeOption(std::string_view argument) {
    return argument.size() > 1 && argument.front() == '-';
}

// Reads "--name", "--name value" or "--name=value" at arguments[index]; advances index past
// what it read.
std::string readOption(const std::vector<std::string>& arguments, std::size_t& index, Scan& scan) {
    // The index moves on before any check, so each call consumes at least one argument and the
    // scan loop cannot stall.
    const std::string_view argument = arguments[index++];
    if (!looksLikeOption(argument)) {
        return "unexpected argument '" + std::string(argument) + "'" + std::string(kSeeHelp);
    }
    // The split is at the first '='; without one, substr(0, npos) keeps the whole argument as the
    // name.
    const auto equals = argument.find('=');
    const std::string_view name = argument.substr(0, equals);
    const auto entry = std::ranges::find(kOptions, name, &OptionEntry::name);
    if (entry == kOptions.end()) {
        return "unknown option " + std::string(name) + std::string(kSeeHelp);
    }
    const bool repeatable =
        std::ranges::find(kRepeatableOptions, entry->option) != kRepeatableOptions.end();
    // A second use of a repeatable option passes this check; emplace then leaves the map's first
    // value in place, while order still records it again.
    if (scan.given.contains(entry->option) && !repeatable) {
        return std::string(name) + " is given twice";
    }
    std::string value;
    // A flag refuses any '=', even an empty one, as in "--json=".
    if (entry->valueName.empty()) {
        if (equals != std::string_view::npos) {
            return std::string(name) + " takes no value";
        }
    } else if (equals != std::string_view::npos) {
        value = std::string(argument.substr(equals + 1));
    } else if (index < arguments.size() && !arguments[index].starts_with("--")) {
        value = arguments[index++];
    } else {
        return std::string(name) + " needs " + std::string(entry->value) + " (" +
               std::string(name) + " " + std::string(entry->valueName) + ")";
    }
    if (entry->option == Option::Interface) {
        if (value.empty()) {
            return std::string(name) + " needs " + std::string(entry->value);
        }
        // Names that repeat are dropped from the list, so "--interface eth0 --interface eth0"
        // searches eth0 once.
        if (std::ranges::find(scan.interfaceNames, value) == scan.interfaceNames.end()) {
            scan.interfaceNames.push_back(value);
        }
    }
    scan.given.emplace(entry->option, std::move(value));
    scan.order.push_back(entry->option);
    return {};
}

Scan scanArguments(const std::vector<std::string>& arguments) {
    Scan scan;
    // The scan stops at the first error, so only one problem is reported.
    for (std::size_t index = 0; index < arguments.size() && scan.error.empty();) {
        scan.error = readOption(arguments, index, scan);
    }
    return scan;
}

std::optional<double> secondsOf(std::string_view text) {
    double seconds = 0;
    // from_chars refuses leading spaces and a leading '+', and the end test refuses trailing text
    // such as "3s"; "inf" and "nan" can parse, but isfinite rejects them.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        !std::isfinite(seconds) || seconds < 0 || seconds > kLongestWaitSeconds) {
        return std::nullopt;
    }
    return seconds;
}

// Only options that pass kModeOptions reach here, so the default case can only be Version.
Mode modeOf(Option option) {
    switch (option) {
    case Option::List:
        return Mode::List;
    case Option::Show:
        return Mode::Show;
    case Option::Configure:
        return Mode::Configure;
    case Option::Apply:
        return Mode::Apply;
    case Option::Snapshot:
        return Mode::Snapshot;
    case Option::Diagnose:
        return Mode::Diagnose;
    case Option::Screenshot:
        return Mode::Screenshot;
    default:
        return Mode::Version;
    }
}

// The mode, or an error when two were given.
std::string chooseMode(const Scan& scan, Mode& mode) {
    std::vector<Option> modes;
    // Duplicate modes were already refused in readOption, so two entries here always name two
    // different modes, reported in the order they were given.
    std::ranges::copy_if(scan.order, std::back_inserter(modes), [](Option option) {
        return std::ranges::find(kModeOptions, option) != kModeOptions.end();
    });
    if (modes.size() > 1) {
        return nameOf(modes[0]) + " and " + nameOf(modes[1]) + " cannot be used together";
    }
    // With no mode option the window opens, which is the "(none)" mode of the help.
    mode = modes.empty() ? Mode::Window : modeOf(modes.front());
    return {};
}

struct Companion {
    Option option;
    std::vector<Mode> modes;
    std::string_view goesWith;
};

// Which options go with which modes.
const std::vector<Companion>& companions() {
    // Built once, on first use; mode options are not listed, so they never fail this check, and
    // options that are not in the table go with every mode.
    static const std::vector<Companion> table = [] {
        std::vector<Companion> list{
            {Option::Json,
             {Mode::List, Mode::Show, Mode::Configure, Mode::Apply, Mode::Diagnose},
             "--list, --show, --configure, --apply or --diagnose"},
            {Option::Wait,
             {Mode::List, Mode::Show, Mode::Configure, Mode::Apply, Mode::Snapshot, Mode::Diagnose,
              Mode::Screenshot},
             "--list, --show, --configure, --apply, --snapshot, --diagnose or --screenshot"},
            {Option::Port, {Mode::Configure, Mode::Snapshot}, "--configure or --snapshot"},
            {Option::Interface,
             {Mode::List, Mode::Show, Mode::Configure, Mode::Apply, Mode::Snapshot, Mode::Diagnose},
             "--list, --show, --configure, --apply, --snapshot MAC or --diagnose"},
            {Option::Force, {Mode::Configure, Mode::Apply}, "--configure or --apply"},
            {Option::DryRun, {Mode::Apply}, "--apply"}};
        // The address, name and password changes belong only to --configure, while --port also
        // serves --snapshot.
        for (Option option : {Option::Dhcp, Option::Ip, Option::Netmask, Option::Gateway,
                              Option::Dns, Option::Name, Option::ChangePassword}) {
            list.push_back({option, {Mode::Configure}, "--configure"});
        }
        for (Option option : {Option::Output, Option::Count}) {
            list.push_back({option, {Mode::Snapshot}, "--snapshot"});
        }
        return list;
    }();
    return table;
}

std::string checkCompanions(const Scan& scan, Mode mode) {
    // The first failing entry in table order is reported, not the first on the command line:
    // "--configure --dry-run" gives "--dry-run goes with --apply".
    for (const Companion& companion : companions()) {
        if (scan.given.contains(companion.option) &&
            std::ranges::find(companion.modes, mode) == companion.modes.end()) {
            return nameOf(companion.option) + " goes with " + std::string(companion.goesWith);
        }
    }
    return {};
}

std::optional<std::string> valueOf(const GivenOptions& given, Option option) {
    const auto found = given.find(option);
    return found == given.end() ? std::nullopt : std::optional(found->second);
}

std::string readChanges(const GivenOptions& given, ConfigureChanges& changes) {
    changes.dhcp = given.contains(Option::Dhcp);
    changes.ip = valueOf(given, Option::Ip);
    // "auto" leaves ip empty, so "--ip auto" passes the netmask rule below, and autoAddress still
    // makes changesAddress true, so "--dhcp --ip auto" is refused.
    if (changes.ip == "auto") {
        changes.ip.reset();
        changes.autoAddress = true;
    }
    changes.netmask = valueOf(given, Option::Netmask);
    changes.gateway = valueOf(given, Option::Gateway);
    changes.dns = valueOf(given, Option::Dns);
    // The web port is kept as the given text.
    changes.webPort = valueOf(given, Option::Port);
    changes.name = valueOf(given, Option::Name);
    changes.changePassword = given.contains(Option::ChangePassword);
    if (changes.dhcp && changes.changesAddress()) {
        return "--dhcp cannot be used with --ip, --netmask, --gateway or --dns";
    }
    if (changes.ip && !changes.netmask) {
        return "--ip needs --netmask (or --ip auto, which finds the netmask too)";
    }
    if (!changes.changesAnything()) {
        return "--configure needs a change: --dhcp, --ip, --netmask, --gateway, --dns, --port, "
               "--name or --change-password";
    }
    return {};
}

std::string readMac(const GivenOptions& given, Option option, std::string& mac) {
    // at() relies on the option being present, which holds because the mode was chosen from this
    // very option.
    const std::string& text = given.at(option);
    const auto normalized = normalizedMacText(text);
    if (!normalized) {
        return nameOf(option) + ": '" + text +
               "' is not a MAC address (six pairs of hexadecimal digits, such as "
               "00:1a:2b:3c:4d:5e)";
    }
    mac = *normalized;
    return {};
}

std::optional<long> wholeNumberOf(std::string_view text, long least, long most) {
    long value = 0;
    // Base 10 with no sign other than '-' and no trailing text, and the bounds are inclusive:
    // "80x" and "0" fail with least 1.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < least ||
        value > most) {
        return std::nullopt;
    }
    return value;
}

std::string readSnapshot(const GivenOptions& given, CommandLine& line) {
    SnapshotRequest& snapshot = line.snapshot;
    const std::string& camera = given.at(Option::Snapshot);
    // The MAC is tried first; a MAC's 17 characters with separators cannot also read as a dotted
    // address. A MAC leaves snapshot.ip empty and sets line.mac instead.
    if (const auto mac = normalizedMacText(camera)) {
        line.mac = *mac;
    } else if (const auto ip = parseDottedDecimal(camera)) {
        // Written again without leading zeros, which the system's lookup would read as octal.
        snapshot.ip = formatDottedDecimal(*ip);
        // --interface passed the companion check for Snapshot, so it is refused here only when an
        // address was given.
        if (given.contains(Option::Interface)) {
            return "--interface restricts a search; --snapshot with an IP address searches for "
                   "nothing";
        }
    } else {
        return "--snapshot: '" + camera +
               "' is neither a MAC address (such as 00:1a:2b:3c:4d:5e) nor an IPv4 address "
               "(such as 192.168.1.20)";
    }
    if (const auto port = valueOf(given, Option::Port)) {
        const auto number = wholeNumberOf(*port, 1, 65535);
        if (!number) {
            return "--port takes a port number from 1 to 65535, not '" + *port + "'";
        }
        // The bounds 1 to 65535 make the cast to 16 bits lossless.
        snapshot.port = static_cast<std::uint16_t>(*number);
    }
    if (const auto count = valueOf(given, Option::Count)) {
        const auto number = wholeNumberOf(*count, 1, kMostSnapshots);
        if (!number) {
            return "--count takes a number of pictures from 1 to " +
                   std::to_string(kMostSnapshots) + ", not '" + *count + "'";
        }
        snapshot.count = static_cast<int>(*number);
    }
    // Without --output the default "snapshot.jpg" stays; only "--output=" can make it empty.
    snapshot.output = valueOf(given, Option::Output).value_or(snapshot.output);
    return snapshot.output.empty() ? "--output needs a file name" : std::string();
}

std::string readValues(const Scan& scan, CommandLine& line) {
    const GivenOptions& given = scan.given;
    line.json = given.contains(Option::Json);
    line.interfaceNames = scan.interfaceNames;
    // The mode's default is set first and replaced only by a valid --wait: "2.5" gives 2500 ms,
    // "0.0004" rounds to 0, and 3600 gives 3,600,000, which fits in an int.
    line.waitMilliseconds = defaultWaitMilliseconds(line.mode);
    if (const auto wait = valueOf(given, Option::Wait)) {
        const auto seconds = secondsOf(*wait);
        if (!seconds) {
            return "--wait takes a number of seconds from 0 to 3600, not '" + *wait + "'";
        }
        line.waitMilliseconds = static_cast<int>(std::lround(*seconds * 1000));
    }
    switch (line.mode) {
    case Mode::Show:
        return readMac(given, Option::Show, line.mac);
    case Mode::Configure:
        // The MAC is checked before the changes, so a bad MAC is reported even when the changes
        // are wrong too.
        if (std::string error = readMac(given, Option::Configure, line.mac); !error.empty()) {
            return error;
        }
        line.force = given.contains(Option::Force);
        return readChanges(given, line.changes);
    case Mode::Apply:
        line.planFile = given.at(Option::Apply);
        line.force = given.contains(Option::Force);
        line.dryRun = given.contains(Option::DryRun);
        // An empty plan name can come only from "--apply="; a separate "--apply" followed by
        // nothing fails earlier as a missing value.
        return line.planFile.empty() ? "--apply needs a plan file" : std::string();
    case Mode::Snapshot:
        return readSnapshot(given, line);
    case Mode::Screenshot:
        line.screenshotFile = given.at(Option::Screenshot);
        return line.screenshotFile.empty() ? "--screenshot needs a file name" : std::string();
    // Window, List, Diagnose and Version need nothing beyond json, wait and interfaces.
    default:
        return {};
    }
}

bool asksForHelp(const std::vector<std::string>& arguments) {
    // Every argument is tested, even one in a value's place, so "--name -h" shows the help, and
    // errors elsewhere on the line are not reported.
    return std::ranges::any_of(arguments, [](const std::string& argument) {
        return argument == "--help" || argument == "-h";
    });
}

} // namespace

std::optional<std::string> normalizedMacText(std::string_view text) {
    // Six pairs of two digits plus five separators make 17 characters.
    constexpr std::size_t kMacTextLength = 17;
    if (text.size() != kMacTextLength) {
        return std::nullopt;
    }
    std::string normalized;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Separators sit at positions 2, 5, 8, 11 and 14; each may be ':' or '-' on its own, and
        // every one is written as ':'.
        if (i % 3 == 2) {
            if (c != ':' && c != '-') {
                return std::nullopt;
            }
            normalized += ':';
        } else if (const int value = hexDigitValue(c); value >= 0) {
            // A non-negative digit value indexes the lower-case digits, so "00-1A-2B-3C-4D-5E"
            // becomes "00:1a:2b:3c:4d:5e".
            normalized += "0123456789abcdef"[value];
        } else {
            return std::nullopt;
        }
    }
    return normalized;
}

std::string snapshotFileName(const std::string& output, int index, int count) {
    if (count == 1) {
        return output;
    }
    std::string number = std::to_string(index);
    // The width is at least three and grows with the count: count 10000 gives width 5, so picture
    // 7 becomes "00007".
    const std::size_t width = std::max<std::size_t>(3, std::to_string(count).size());
    number.insert(0, width - std::min(width, number.size()), '0');
    // The extension is the last dot's part of the file's own name, unless the name starts
    // with that dot (".jpg" is a name, not an extension).
    const std::size_t nameStart = output.find_last_of('/') + 1;
    const std::size_t dot = output.find_last_of('.');
    // "pics/out.jpg" gives "pics/out-002.jpg"; "dir.d/file" has its dot before the name and gives
    // "dir.d/file-002"; ".jpg" gives ".jpg-002".
    const bool hasExtension = dot != std::string::npos && dot > nameStart;
    const std::size_t cut = hasExtension ? dot : output.size();
    return output.substr(0, cut) + "-" + number + output.substr(cut);
}

int defaultWaitMilliseconds(Mode mode) {
    // These values are the defaults listed in the help; List, Diagnose and Screenshot take the
    // 3000 ms branch.
    switch (mode) {
    case Mode::Show:
        return 5000;
    case Mode::Snapshot:
        return 10000;
    case Mode::Configure:
    case Mode::Apply:
        return 20000;
    default:
        return 3000;
    }
}

ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    // Help is decided before scanning, so an unknown option elsewhere cannot hide it.
    if (asksForHelp(arguments)) {
        CommandLine help;
        help.mode = Mode::Help;
        return {help, {}};
    }
    const Scan scan = scanArguments(arguments);
    if (!scan.error.empty()) {
        return {std::nullopt, scan.error};
    }
    CommandLine line;
    std::string error = chooseMode(scan, line.mode);
    // Each stage runs only after the earlier ones pass; readValues relies on checkCompanions
    // having refused options that do not fit the mode.
    if (error.empty()) {
        error = checkCompanions(scan, line.mode);
    }
    if (error.empty()) {
        error = readValues(scan, line);
    }
    if (!error.empty()) {
        return {std::nullopt, error};
    }
    return {line, {}};
}

std::string versionText() {
    // The version joins the text as adjacent string literals, so VISTREL_VERSION must expand to a
    // string literal.
    return "vistrel-finder " VISTREL_VERSION "\n";
}

} // namespace vistrel
