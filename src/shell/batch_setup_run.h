#pragma once
// A set-up of several cameras run on a thread of its own, so that the windows keep painting
// while each camera is logged into, checked, written and followed. The thread talks through a
// UDP session of its own on port 13364 beside the main window's endpoint: cameras answer by
// broadcast, so both endpoints receive every reply. The progress of each step reaches the GUI
// thread as a copy of the rows.

#include "cli/password_prompt.h"
#include "setup/batch_setup.h"

#include <QObject>
#include <QThread>
#include <atomic>
#include <optional>
#include <vector>

namespace vistrel {

class BatchSetupRun : public QObject {
    Q_OBJECT

public:
    struct Request {
        std::vector<BatchCamera> cameras;
        BatchOptions options;
        SecretText password;                  // the current password, tried on each camera
        std::optional<PasswordOutcome> fresh; // the new password with its confirmation
        int waitMilliseconds = 0;             // for each camera's answer and its return
    };

    explicit BatchSetupRun(QObject* parent = nullptr);
    // Stops the batch and waits for its thread, which ends at once.
    ~BatchSetupRun() override;
    BatchSetupRun(const BatchSetupRun&) = delete;
    BatchSetupRun& operator=(const BatchSetupRun&) = delete;

    bool running() const { return thread_ != nullptr; }
    // Starts the batch unless one runs.
    void start(Request request);
    // The batch stops before the next camera: the one being worked on is finished, the ones
    // after it are skipped.
    void cancel() { cancelled_ = true; }
    // The batch ends at once, as when the finder quits: the waits for the camera being worked
    // on end, a camera already written is not followed, nothing more is sent.
    void stop();

signals:
    // After every step: the rows so far and the row being worked on, -1 once finished.
    void progressed(const std::vector<BatchRow>& rows, int current);
    // The batch is over; portUsable is false when the UDP port could not be had and nothing
    // was done.
    void finished(bool portUsable);

private:
    void run(Request& request);

    QThread* thread_ = nullptr;
    std::atomic<bool> cancelled_{false};
    std::atomic<bool> stopped_{false};
    std::atomic<bool> portUsable_{true};
};

} // namespace vistrel
