// The text of --help: every mode and option, where passwords come from, and the exit statuses
// from their table.

#include "cli/command_line_options.h"
#include "cli/exit_codes.h"

#include <algorithm>
#include <string_view>

namespace vistrel {

namespace {

// The help's lines are at most this wide.
constexpr std::size_t kHelpWidth = 92;
// Where the meaning of an exit status starts, on its first line and on the lines that follow.
constexpr std::string_view kMeaningIndent = "      ";

// Appends `words` to `line`, breaking lines at spaces before they grow wider than the help.
void appendWrapped(std::string& text, std::string line, std::string_view words) {
    // lineEmpty is true while the line holds only its prefix or indent, so the first word follows
    // it with no space and is never moved to a new line, even when that word alone passes the
    // width.
    bool lineEmpty = true;
    for (std::size_t at = 0; at < words.size();) {
        // find returns npos after the last space; clamping it to the size lets the last word run
        // to the end of the text.
        const std::size_t space = std::min(words.find(' ', at), words.size());
        const std::string_view word = words.substr(at, space - at);
        // After the last word this becomes size + 1, which ends the loop.
        at = space + 1;
        // A word moves to a new line only when the line already holds a word and the word with its
        // space would pass 92 characters: a line of 88 takes a three-letter word (88 + 1 + 3 = 92)
        // but not a four-letter one.
        if (!lineEmpty && line.size() + 1 + word.size() > kHelpWidth) {
            text += line + '\n';
            // Continuation lines start with the same six spaces at which the meaning begins on the
            // first line, so wrapped text lines up under it.
            line = kMeaningIndent;
            lineEmpty = true;
        }
        line += lineEmpty ? "" : " ";
        line += word;
        lineEmpty = false;
    }
    // The last line is always written, so each exit status gives at least one line even when its
    // meaning is empty.
    text += line + '\n';
}

// Builds the exit status section from the table in exit_codes.h, the heading first and then one
// wrapped entry per row in table order, so the help follows the table without being edited.
std::string exitStatusSection() {
    std::string text = "Exit status:\n";
    for (const ExitCodeMeaning& row : kExitCodeMeanings) {
        std::string line = "  " + std::to_string(row.code);
        // The code is indented by two spaces and padded to the meaning indent's width: code 7
        // becomes "  7" and then "  7   ", six characters, after which the meaning starts.
        line.resize(kMeaningIndent.size(), ' ');
        // line is passed by value, so each row starts its own wrapping from its padded code.
        appendWrapped(text, line, row.meaning);
    }
    return text;
}

} // namespace

// The raw string is printed exactly as written, with its line breaks and indentation; it is
// wrapped by hand, unlike the exit statuses, and its final blank line separates the options from
// the "Exit status:" heading.
std::string helpText() {
    return R"(Usage: vistrel-finder [MODE] [OPTIONS]
Finds Vistrel network cameras on the local network, configures them and saves their pictures.

Modes:
  (none)                 open the window
  --list                 search once and print the cameras that answered, each with the
                         interface it answered on and whether its address fits the network
                         there (NETWORK ok) or not (outside: its picture and web pages
                         cannot be reached until it gets an address of that network)
  --show MAC             print the settings of the camera with this MAC address
  --configure MAC CHANGE...
                         change the camera's settings, then follow it until it answers
                         with them and print where it is now
  --apply PLAN           set up the cameras of a plan file one after another: every row is
                         checked first and a failing row sends nothing at all; then each
                         camera is written and followed until it comes back (see below)
  --snapshot MAC|IP      save pictures of the camera's live stream as JPEG files; with a
                         MAC address the camera is searched for first, to learn its
                         address and web port
  --diagnose             search once and say why cameras may not answer: every network
                         interface (address, state, searched or skipped and why), the
                         datagrams sent and replies received, the cameras found, and
                         hints about the port, the firewall, the route and containers
  --screenshot FILE      open the window, save it as PNG after --wait seconds and exit
  --version              print the version and exit
  --help, -h             print this help and exit

Options:
  --json                 --list, --show, --configure, --apply, --diagnose: print JSON with
                         camelCase keys
  --wait SECONDS         --list, --diagnose: how long replies are collected (default 3)
                         --show: how long the camera has to answer (default 5)
                         --configure: how long the camera has to answer, and again how
                         long it has to come back with the new settings (default 20)
                         --apply: the same for each camera of the plan (default 20)
                         --snapshot: how long the search and the pictures may take
                         together (default 10)
                         --screenshot: when the window is saved (default 3)
  --interface NAME       --list, --show, --configure, --apply, --snapshot MAC, --diagnose:
                         search on this network interface only; give it again for more.
                         Without it a search goes out of every interface that is up and
                         can broadcast, except those of containers and virtual machines
                         (docker*, br-*, veth*, virbr*), and once by the default route

Options for --snapshot:
  --port PORT            the camera's web port (default: the port the camera reports, or
                         80 with an IP address)
  --output FILE          where the picture goes (default snapshot.jpg); with --count the
                         pictures are numbered before the extension: snapshot-001.jpg, ...
  --count N              how many pictures in a row, 1 to 10000 (default 1)

Changes for --configure (what is not given keeps the camera's value):
  --dhcp                 obtain the address from a DHCP server
  --ip ADDRESS           a fixed address; needs --netmask. A fixed address that another
                         camera or device uses stops the command with status 7
  --ip auto              a free address of the network the camera answered on, with that
                         network's netmask and gateway (also as DNS) unless given; printed
  --force                use the fixed address even when it is in use
  --netmask MASK         the netmask of a fixed address
  --gateway ADDRESS      the gateway of a fixed address
  --dns ADDRESS          the DNS server of a fixed address
  --port PORT            the web port, 1 to 65535
  --name NAME            the camera's name
  --change-password      set a new administrator password

Options for --apply:
  --dry-run              check every row and print what would be sent; send nothing
  --force                use fixed addresses even when they are in use
The plan is a CSV file with a header row, or a JSON array of objects, with the keys mac
(required), dhcp, ip (an address or auto), netmask, gateway, dns, webPort and name; what a
row leaves out keeps the camera's value; a plan is at most 1 MiB. The current password is
one for every camera; a new one is set on each when VISTREL_NEW_PASSWORD is given.

A MAC address may be written in upper or lower case, with ':' or '-' between its pairs.

Passwords are never taken from the command line, where every user of the machine can read
them. --configure and --apply take the camera's current administrator password from the
environment variable VISTREL_PASSWORD and the new one from VISTREL_NEW_PASSWORD; without
them they ask on the terminal, without echo (the new password twice; --apply asks for none
without VISTREL_NEW_PASSWORD). --snapshot takes the camera's administrator password the
same way.

VISTREL_LANGUAGE_FILE names a Language.ini to read in place of the installed one.

)" + exitStatusSection();
}

} // namespace vistrel
