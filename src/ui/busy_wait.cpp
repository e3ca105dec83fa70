/*
 * Runs work away from the GUI thread under a wait cursor. runWithBusyCursor blocks in a local
 * event loop until its own thread ends. The detail functions let the header's template set the
 * cursor, start the work on the global pool and post the result back to the GUI thread, where the
 * cursor is restored first.
 */
#include "ui/busy_wait.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QThread>
#include <QThreadPool>
#include <memory>

namespace vistrel {

void runWithBusyCursor(const std::function<void()>& work) {
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    const std::unique_ptr<QThread> thread(QThread::create(work));
    QEventLoop loop;
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    thread->start();
    // Leaving out user input keeps clicks and keys queued until the work ends, while timers,
    // replies and painting still run.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // finished only quits the loop; wait makes sure the thread has stopped before the unique_ptr
    // deletes it.
    thread->wait();
    QGuiApplication::restoreOverrideCursor();
}

namespace busy_wait_detail {

void setBusyCursor() {
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void startOnPool(std::function<void()> work) {
    QThreadPool::globalInstance()->start(std::move(work));
}

void deliverOnGuiThread(std::function<void()> deliver) {
    QCoreApplication* application = QCoreApplication::instance();
    // Without an application the delivery is dropped, and the cursor is not restored.
    if (application == nullptr) {
        return; // the program is ending
    }
    QMetaObject::invokeMethod(
        application,
        [deliver = std::move(deliver)] {
            // Override cursors stack, so this restore balances the one set when the work started.
            QGuiApplication::restoreOverrideCursor();
            deliver();
        },
        Qt::QueuedConnection);
}

} // namespace busy_wait_detail

} // namespace vistrel
