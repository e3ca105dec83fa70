#include "platform/data_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace vistrel {

namespace {

QString& testDataDirectory() {
    static QString directory;
    return directory;
}

// Where an installed finder keeps its data: the data directory of its installation, found
// from the executable's own place (bin/../share/vistrel-finder), so that the installation can
// be moved or unpacked anywhere. Empty before the application object exists.
QString installedDataDirectory() {
    if (QCoreApplication::instance() == nullptr) {
        return {};
    }
    return QDir(QCoreApplication::applicationDirPath())
        .absoluteFilePath(QStringLiteral(VISTREL_INSTALLED_DATA_DIR));
}

} // namespace

QString dataFilePath(const QString& name) {
    // An installed finder finds its own data; a finder in its build tree, and the tests, find
    // the data of the source tree they were built from.
    const QString buildTree = QStringLiteral(VISTREL_DATA_DIR);
    for (const QString& directory : {testDataDirectory(), installedDataDirectory(), buildTree}) {
        QString path = QDir(directory).filePath(name);
        if (!directory.isEmpty() && QFileInfo::exists(path)) {
            return path;
        }
    }
    return QDir(buildTree).filePath(name);
}

QString languageFilePath() {
    const QString named = qEnvironmentVariable(kLanguageFileVariable);
    return named.isEmpty() ? dataFilePath(QStringLiteral("Language.ini")) : named;
}

QString skinDirectory() {
    return dataFilePath(QStringLiteral("image_Quarel"));
}

void setTestDataDirectory(const QString& directory) {
    testDataDirectory() = directory;
}

} // namespace vistrel
