#pragma once
// vistrel-finder as a process for command-line integration tests: run to its end in a session
// of its own, so that it has no terminal to ask on, and without a display, which no
// command-line mode needs.

#include "support/test_programs.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <map>
#include <unistd.h>

namespace vistrel::test {

struct Finished {
    int exitCode = -1; // -1 when the finder crashed or did not end within the limit
    QByteArray out;
    QByteArray err;

    QJsonObject json() const { return QJsonDocument::fromJson(out).object(); }
};

// Runs the finder with the arguments and environment variables (passwords are taken from
// the environment only when given here), in the working directory when one is given.
inline Finished runFinder(const QStringList& arguments,
                          const std::map<QString, QString>& variables = {},
                          const QString& workingDirectory = {}) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "VISTREL_PASSWORD",
                             "VISTREL_NEW_PASSWORD"}) {
        environment.remove(QString::fromLatin1(name));
    }
    for (const auto& [name, value] : variables) {
        environment.insert(name, value);
    }
    QProcess finder;
    finder.setProcessEnvironment(environment);
    finder.setChildProcessModifier([] { setsid(); });
    if (!workingDirectory.isEmpty()) {
        finder.setWorkingDirectory(workingDirectory);
    }
    finder.start(vistrel::test::finderProgram(), arguments);
    Finished finished;
    const bool ended = finder.waitForFinished(45000);
    if (!ended) {
        finder.kill();
        finder.waitForFinished();
    }
    finished.out = finder.readAllStandardOutput();
    finished.err = finder.readAllStandardError();
    if (!ended || finder.exitStatus() != QProcess::NormalExit) {
        // What it wrote tells the test's reader why it did not end.
        finished.err +=
            ended ? "\n(the finder crashed)\n" : "\n(the finder did not end within 45 s)\n";
        return finished;
    }
    finished.exitCode = finder.exitCode();
    return finished;
}

} // namespace vistrel::test
