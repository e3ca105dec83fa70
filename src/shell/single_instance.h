#pragma once
// Keeps the finder to one running instance per user. The first instance holds a lock file and
// listens on a local socket, both named after the application title and both in the user's own
// runtime directory, which no other user may enter; a second start tells the first to bring its
// window forward and then ends without showing a window. A connection that does not send its
// request in time is closed.

#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <chrono>
#include <memory>

namespace vistrel {

class SingleInstance : public QObject {
    Q_OBJECT

public:
    explicit SingleInstance(const QString& applicationTitle, QObject* parent = nullptr);

    // True for the first instance, which then listens for later starts. A lock that cannot be
    // used at all (no writable place for it) does not stop the finder: it runs unguarded.
    bool becomePrimary();
    // From a later start: asks the running instance to show its window, giving one that is
    // still starting a moment to listen. False when none answered.
    bool askPrimaryToShow();
    // The lock file, for the message of a start that the running instance did not answer.
    QString lockFileName() const { return lock_.fileName(); }
    // The socket the first instance listens on, beside its lock.
    const QString& socketPath() const { return socketPath_; }
    // How long askPrimaryToShow waits for an instance to listen, and then to take the request.
    static constexpr std::chrono::milliseconds kAnswerTimeout{3000};
    // How long the first instance waits for a connection's request before it closes it.
    static constexpr std::chrono::milliseconds kRequestTimeout{2000};
    // Seams for tests: other times than kAnswerTimeout and kRequestTimeout.
    void setAnswerTimeout(std::chrono::milliseconds timeout) { answerTimeout_ = timeout; }
    void setRequestTimeout(std::chrono::milliseconds timeout) { requestTimeout_ = timeout; }

signals:
    void showRequested();

private:
    void acceptConnection();
    void readRequest(QLocalSocket& socket);

    QString socketPath_; // empty without a private runtime directory
    std::chrono::milliseconds answerTimeout_ = kAnswerTimeout;
    std::chrono::milliseconds requestTimeout_ = kRequestTimeout;
    QLockFile lock_;
    QLocalServer server_;
};

} // namespace vistrel
