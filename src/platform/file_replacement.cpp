#include "platform/file_replacement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vistrel {

namespace {

constexpr int kNameAttempts = 100;

// A new file beside the target, made here and nowhere else: O_EXCL refuses a name that exists
// (also as a link), so nobody can point it elsewhere first.
int createBeside(const QFileInfo& target, QByteArray& createdName) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const QString name =
            QStringLiteral(".%1.%2.tmp")
                .arg(target.fileName())
                .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        createdName = QFile::encodeName(target.dir().filePath(name));
        const int fd = ::open(createdName.constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// A regular file being replaced passes its permissions on; a link or a new name does not.
bool keepPermissions(int fd, const QByteArray& targetName) {
    struct stat existing {};
    if (::lstat(targetName.constData(), &existing) != 0 || !S_ISREG(existing.st_mode)) {
        return true;
    }
    return ::fchmod(fd, existing.st_mode & 07777) == 0;
}

} // namespace

bool replaceFile(const QString& path, const char* data, std::size_t size) {
    const QFileInfo target(path);
    const QByteArray targetName = QFile::encodeName(target.absoluteFilePath());
    QByteArray createdName;
    const int fd = createBeside(target, createdName);
    if (fd < 0) {
        return false;
    }
    const bool written =
        writeAll(fd, data, size) && keepPermissions(fd, targetName) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(createdName.constData(), targetName.constData()) != 0) {
        ::unlink(createdName.constData());
        return false;
    }
    return true;
}

} // namespace vistrel
