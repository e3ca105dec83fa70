#include "shell/single_instance.h"

#include "shell/instance_request.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

namespace vistrel {

namespace {

constexpr int kRetryMs = 100;

// One name per user and title, safe as a file and socket name.
QString instanceKey(const QString& title) {
    const QByteArray identity = (title + QLatin1Char('@') + QDir::homePath()).toUtf8();
    const QByteArray digest = QCryptographicHash::hash(identity, QCryptographicHash::Sha1);
    return QStringLiteral("vistrel-finder-") + QString::fromLatin1(digest.toHex().left(16));
}

// The user's runtime directory when only its owner may enter it; empty otherwise. Anywhere
// else (such as /tmp) another user could take the socket's name first.
QString privateRuntimeDirectory() {
    const QString directory = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (directory.isEmpty()) {
        return {};
    }
    constexpr QFile::Permissions kOthers = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                           QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    const QFileInfo info(directory);
    return info.isDir() && (info.permissions() & kOthers) == 0 ? directory : QString();
}

QString pathIn(const QString& directory, const QString& name) {
    return directory.isEmpty() ? QString() : QDir(directory).filePath(name);
}

} // namespace

SingleInstance::SingleInstance(const QString& applicationTitle, QObject* parent)
    : QObject(parent), lock_(pathIn(privateRuntimeDirectory(),
                                    instanceKey(applicationTitle) + QStringLiteral(".lock"))) {
    socketPath_ = pathIn(privateRuntimeDirectory(),
                         instanceKey(applicationTitle) + QStringLiteral(".socket"));
    // A running instance's lock never goes stale by age; one whose process died is still
    // taken over.
    lock_.setStaleLockTime(0);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::acceptConnection);
}

bool SingleInstance::becomePrimary() {
    if (socketPath_.isEmpty()) {
        qWarning("vistrel-finder: no private runtime directory for the single-instance lock; "
                 "running anyway");
        return true;
    }
    if (!lock_.tryLock(0)) {
        if (lock_.error() == QLockFile::LockFailedError) {
            return false;
        }
        qWarning("vistrel-finder: cannot create the single-instance lock %s; running anyway",
                 qUtf8Printable(lock_.fileName()));
        return true;
    }
    QLocalServer::removeServer(socketPath_); // left behind by a crashed instance
    if (!server_.listen(socketPath_)) {
        qWarning("vistrel-finder: later starts cannot reach this one: %s",
                 qUtf8Printable(server_.errorString()));
    }
    return true;
}

bool SingleInstance::askPrimaryToShow() {
    if (socketPath_.isEmpty()) {
        return false;
    }
    const QDeadlineTimer deadline(answerTimeout_);
    QLocalSocket socket;
    do {
        socket.connectToServer(socketPath_);
        if (socket.waitForConnected(kRetryMs)) {
            socket.write(kShowRequest.data(), static_cast<qint64>(kShowRequest.size()));
            return socket.waitForBytesWritten(static_cast<int>(answerTimeout_.count()));
        }
        QThread::msleep(kRetryMs); // the first instance holds its lock a moment before it listens
    } while (!deadline.hasExpired());
    return false;
}

void SingleInstance::acceptConnection() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        // Only the request itself is buffered, and only for so long.
        socket->setReadBufferSize(static_cast<qint64>(kShowRequest.size()));
        auto* timeout = new QTimer(socket);
        timeout->setSingleShot(true);
        connect(timeout, &QTimer::timeout, socket, &QLocalSocket::abort);
        timeout->start(requestTimeout_);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readRequest(*socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void SingleInstance::readRequest(QLocalSocket& socket) {
    const auto requestSize = static_cast<qint64>(kShowRequest.size());
    if (socket.bytesAvailable() < requestSize) {
        return; // the rest is still on its way
    }
    const QByteArray received = socket.read(requestSize);
    if (asksToShow(
            std::string_view(received.constData(), static_cast<std::size_t>(received.size())))) {
        emit showRequested();
    }
    socket.disconnectFromServer();
}

} // namespace vistrel
