// One finder per user: a second instance asks the first to show its window, over a socket that
// only the user can reach and that closes a silent connection. The same with two finder
// processes is in single_instance_process_test.cpp.

#include "shell/single_instance.h"

#include <QFileInfo>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QUuid>

namespace vistrel {

class SingleInstanceTest : public QObject {
    Q_OBJECT

private slots:
    void aSecondInstanceAsksTheFirstToShowItsWindow() {
        const QString title =
            QStringLiteral("single-instance test ") + QUuid::createUuid().toString();
        SingleInstance first(title);
        QVERIFY(first.becomePrimary());
        QSignalSpy shown(&first, &SingleInstance::showRequested);

        SingleInstance second(title);
        QVERIFY(!second.becomePrimary());
        QVERIFY(second.askPrimaryToShow());
        QVERIFY(shown.wait(5000));
    }

    // Another user can neither take the socket's name first nor connect to it.
    void socketSitsBesideItsLockInAPrivateDirectory() {
        SingleInstance first(QStringLiteral("private socket ") + QUuid::createUuid().toString());
        QVERIFY(first.becomePrimary());
        const QFileInfo socket(first.socketPath());
        const QFileInfo directory(socket.absolutePath());
        QCOMPARE(directory.absoluteFilePath(), QFileInfo(first.lockFileName()).absolutePath());
        QCOMPARE(directory.absoluteFilePath(),
                 QFileInfo(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation))
                     .absoluteFilePath());
        QVERIFY(socket.exists());
        constexpr QFile::Permissions kOthers = QFile::ReadGroup | QFile::WriteGroup |
                                               QFile::ExeGroup | QFile::ReadOther |
                                               QFile::WriteOther | QFile::ExeOther;
        QCOMPARE(directory.permissions() & kOthers, QFile::Permissions());
        QCOMPARE(socket.permissions() & kOthers, QFile::Permissions());
    }

    // A connection that sends nothing is closed; one that then asks is too late.
    void connectionThatSendsNothingIsClosed() {
        SingleInstance first(QStringLiteral("idle peer ") + QUuid::createUuid().toString());
        QVERIFY(first.becomePrimary());
        first.setRequestTimeout(std::chrono::milliseconds(100));
        QSignalSpy shown(&first, &SingleInstance::showRequested);

        QLocalSocket idle;
        idle.connectToServer(first.socketPath());
        QVERIFY(idle.waitForConnected(5000));
        QSignalSpy closed(&idle, &QLocalSocket::disconnected);
        QVERIFY(closed.wait(5000));
        QCOMPARE(shown.count(), 0);
    }

    // Nobody listens, however long it waits: a fraction of its three seconds tells as much.
    void withoutAFirstInstanceNobodyAnswers() {
        SingleInstance lone(QStringLiteral("nobody ") + QUuid::createUuid().toString());
        lone.setAnswerTimeout(std::chrono::milliseconds(300));
        QVERIFY(!lone.askPrimaryToShow());
    }
};

} // namespace vistrel

QTEST_GUILESS_MAIN(vistrel::SingleInstanceTest)
#include "single_instance_test.moc"
