#include "shell/batch_setup_run.h"

#include "cli/camera_session.h"
#include "cli/session_operations.h"
#include "setup/batch_run.h"

namespace vistrel {

BatchSetupRun::BatchSetupRun(QObject* parent) : QObject(parent) {}

BatchSetupRun::~BatchSetupRun() {
    if (thread_) {
        stop();
        thread_->wait();
        delete thread_;
    }
}

// The session's waits are event loops of the batch's thread: quitting the thread ends the one
// that runs and lets no other start, and the interruption keeps the session from sending.
void BatchSetupRun::stop() {
    stopped_ = true;
    cancelled_ = true;
    if (thread_) {
        thread_->requestInterruption();
        thread_->quit();
    }
}

void BatchSetupRun::start(Request request) {
    if (thread_) {
        return;
    }
    cancelled_ = false;
    stopped_ = false;
    portUsable_ = true;
    thread_ = QThread::create([this, request = std::move(request)]() mutable { run(request); });
    thread_->setObjectName(QStringLiteral("batch set-up"));
    connect(thread_, &QThread::finished, this, [this] {
        thread_->deleteLater();
        thread_ = nullptr;
        emit finished(portUsable_);
    });
    thread_->start();
}

// On the batch's thread. The session's endpoint is made here, so that its replies come to
// this thread's event loop, which the session runs while it waits.
void BatchSetupRun::run(Request& request) {
    CameraSession session;
    if (!session.open()) {
        portUsable_ = false;
        return;
    }
    BatchSetup batch(std::move(request.cameras), request.options);
    SessionOperations operations(session, request.password, request.fresh,
                                 request.waitMilliseconds);
    // Asked before each step; a cancel takes effect where the next camera would begin, a stop at
    // once.
    const auto cancelled = [&] {
        return stopped_ || (cancelled_ && batch.next().kind == BatchStepKind::LogIn);
    };
    const auto progress = [this](const BatchSetup& now) {
        const int current = now.finished() ? -1 : static_cast<int>(now.next().row);
        QMetaObject::invokeMethod(
            this, [this, rows = now.rows(), current] { emit progressed(rows, current); },
            Qt::QueuedConnection);
    };
    runBatch(batch, operations, cancelled, progress);
}

} // namespace vistrel
