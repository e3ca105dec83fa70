#pragma once
// Blocking work that the user waits for, such as the reachability probe, run so that the
// windows keep painting: the work runs on a thread of its own under a busy cursor. Either the
// GUI thread serves timers, network replies and painting until it ends while user input waits,
// or the caller goes on and gets the result later.

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

namespace vistrel {

// Returns when the work has ended.
void runWithBusyCursor(const std::function<void()>& work);

// Starts the work on a thread of the global pool under a busy cursor and returns at once: the
// user may go on, and cancel what the work was for. `done` gets the result on the GUI thread,
// unless `receiver` was destroyed meanwhile. The application waits for the pool when it ends.
template <typename Result>
void startWithBusyCursor(QObject* receiver, std::function<Result()> work,
                         std::function<void(const Result&)> done);

namespace busy_wait_detail {
void setBusyCursor();
void startOnPool(std::function<void()> work);
// Runs `deliver` on the GUI thread after restoring the cursor.
void deliverOnGuiThread(std::function<void()> deliver);
} // namespace busy_wait_detail

template <typename Result>
void startWithBusyCursor(QObject* receiver, std::function<Result()> work,
                         std::function<void(const Result&)> done) {
    busy_wait_detail::setBusyCursor();
    busy_wait_detail::startOnPool(
        [receiver = QPointer<QObject>(receiver), work = std::move(work), done = std::move(done)] {
            auto result = std::make_shared<const Result>(work());
            busy_wait_detail::deliverOnGuiThread([receiver, done, result] {
                if (receiver) {
                    done(*result);
                }
            });
        });
}

} // namespace vistrel
