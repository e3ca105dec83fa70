/*
 * Turns the command line's failures into single lines on standard error and picks the exit status
 * for each. Warnings are resolved to English by englishText, either as fixed text or as a key
 * looked up in the language file. Every message goes through reportError, which adds the program
 * name, makes the text inert for the terminal and flushes. The check and report helpers each
 * return an ExitCode value, so callers can pass the result straight up.
 */
#include "cli/command_messages.h"

#include "cli/exit_codes.h"
#include "config/warning_keys.h"
#include "localization/language_file.h"
#include "net/interface_filter.h"
#include "net/system_interfaces.h"
#include "platform/camera_text.h"
#include "platform/data_paths.h"
#include "protocol/admin_datagram.h"

#include <QFile>
#include <QStringList>

namespace vistrel {

QString englishText(const Warning& warning) {
    // A fixed-text warning is returned as it stands. A keyed one is looked up in the English
    // section of the language file, which is opened again on every call, and the key itself is
    // returned when the lookup gives nothing.
    if (warning.kind == Warning::Kind::FixedText) {
        return QString::fromStdString(warning.text);
    }
    const QByteArray path = QFile::encodeName(languageFilePath());
    LanguageFile file(std::filesystem::path(path.toStdString()));
    const std::string text = file.lookup("English", warning.text);
    return QString::fromStdString(text.empty() ? warning.text : text);
}

// Messages quote cameras' names and the values of files, so the line is made inert for the
// terminal as a whole: it stays one line and nothing in it acts on the terminal.
void reportError(QTextStream& err, const QString& message) {
    // Flushing after each line sends the message out before the caller goes on or the process
    // exits.
    err << "vistrel-finder: " << terminalText(message) << '\n';
    err.flush();
}

void reportError(QTextStream& err, const Warning& warning) {
    reportError(err, englishText(warning));
}

int checkInterfaceNames(const CommandLine& line, QTextStream& err) {
    // Without --interface, nothing is read from the system.
    if (line.interfaceNames.empty()) {
        return kExitDone;
    }
    const std::vector<net::NetworkInterface> interfaces = net::readNetworkInterfaces();
    const net::InterfaceSelection selection =
        net::chooseInterfaces(interfaces, line.interfaceNames);
    if (selection.unknownNames.empty()) {
        return kExitDone;
    }
    // For the names eth9 and eth0 this gives 'eth9', 'eth0'. Each name is decoded with the local
    // 8-bit encoding.
    const auto quoted = [](const std::vector<std::string>& names) {
        QStringList list;
        for (const std::string& name : names) {
            list << QLatin1Char('\'') + QString::fromLocal8Bit(name.c_str()) + QLatin1Char('\'');
        }
        return list.join(QStringLiteral(", "));
    };
    // Every interface read is listed here, not only the ones chooseInterfaces would pick.
    std::vector<std::string> present;
    for (const net::NetworkInterface& interface : interfaces) {
        present.push_back(interface.name);
    }
    reportError(err, QStringLiteral("--interface: this computer has no interface named %1 (it has "
                                    "%2)")
                         .arg(quoted(selection.unknownNames), quoted(present)));
    return kExitUsage;
}

int reportPortUnavailable(const QString& reason, QTextStream& err) {
    reportError(err,
                QStringLiteral("cannot listen on UDP port %1: %2").arg(kAdminPort).arg(reason));
    return kExitPortUnavailable;
}

int reportReadFailure(ReadingOutcome outcome, const CommandLine& line, QTextStream& err) {
    // The wait is shown in seconds, so 2500 ms reads as 2.5 s. Any other outcome is reported as
    // settings not received, and both end with kExitCameraUnreachable.
    if (outcome == ReadingOutcome::NotFound) {
        reportError(err, QStringLiteral("no camera with the MAC address %1 answered within %2 s")
                             .arg(QString::fromStdString(line.mac))
                             .arg(line.waitMilliseconds / 1000.0));
    } else {
        reportError(err, Warning::key(warning_keys::kSettingsNotReceived));
    }
    return kExitCameraUnreachable;
}

} // namespace vistrel
