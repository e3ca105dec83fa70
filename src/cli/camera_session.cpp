/*
 * Reads one camera over the admin endpoint. CameraReading owns the camera list, the configuration,
 * the discovery and the search cycle, and it receives replies as a ReplyHandler.
 * CameraSession::read drives a reading from a local event loop with two timers: one repeats the
 * search or the queries, and one ends the wait at the deadline. Endpoint batches flow into the
 * reading until its settings arrive.
 */
#include "cli/camera_session.h"

#include "config/camera_selection.h"
#include "config/settings_reply_application.h"
#include "net/reply_delivery.h"

#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <limits>

namespace vistrel {

// discovery_ and search_ are built from list and config, so those members must stay declared
// before them.
CameraReading::CameraReading(DatagramSender& sender)
    : sender_(sender), discovery_(list, config.camera),
      search_(list, discovery_, sender, config.templates, {}) {}

void CameraReading::search() {
    search_.Image_Search_CameraClick();
}

bool CameraReading::select(std::string_view macText) {
    for (int index = 0; index < list.rowCount(); ++index) {
        // A row is matched by its caption against the MAC text; the first match is selected, and
        // its selection sends the queries.
        if (list.row(index).caption() == macText) {
            list.select(index);
            selectCamera(config, list, discovery_, sender_);
            return true;
        }
    }
    return false;
}

bool CameraReading::settingsArrived() const {
    // A fixed-layout reply counts only when the credential in it came from this camera's own MAC.
    return settingsReplied_ && (config.camera.xmlMode ||
                                config.credentials.credentialSourceMac == config.camera.macText);
}

void CameraReading::takeReplies(net::ReplyBatch batch) {
    net::deliverReplies(std::move(batch), discovery_, config.camera.macText, *this);
}

void CameraReading::onDiscoveryReply(const DiscoveryReply& reply) {
    discovery_.addDiscoveredCamera(reply);
}

void CameraReading::onSettingsReply(Bytes datagram) {
    applySettingsReply(config, datagram);
    settingsReplied_ = true;
}

CameraSession::CameraSession(std::vector<std::string> interfaceNames) {
    endpoint_.restrictToInterfaces(std::move(interfaceNames));
}

bool CameraSession::open() {
    return endpoint_.bind();
}

namespace {

int millisecondsLeft(const QDeadlineTimer& deadline) {
    const qint64 left = deadline.remainingTime();
    constexpr qint64 kLongest = std::numeric_limits<int>::max();
    // A negative remaining time, as a deadline that never expires gives, becomes the largest int;
    // any other time is capped to it so the timer can take it.
    return static_cast<int>(left < 0 ? kLongest : std::min(left, kLongest));
}

} // namespace

ReadingOutcome CameraSession::read(CameraReading& reading, std::string_view macText,
                                   const QDeadlineTimer& deadline) {
    if (QThread::currentThread()->isInterruptionRequested()) {
        return ReadingOutcome::NotFound; // the thread is told to end: nothing more is sent
    }
    QEventLoop loop;
    int queries = 0; // times the queries went out
    // queries becomes 1 on the first successful select, which has sent the queries once; later
    // batches then select nothing more.
    const auto selectOnceAnswered = [&] {
        if (queries == 0 && reading.select(macText)) {
            queries = 1;
        }
    };
    endpoint_.setBatchHandler([&](net::ReplyBatch batch) {
        reading.takeReplies(std::move(batch));
        selectOnceAnswered();
        if (reading.settingsArrived()) {
            loop.quit();
        }
    });
    QTimer repeat;
    repeat.setInterval(kRepeatMilliseconds);
    // Until the camera answers, the search repeats every interval. After it answers, the queries
    // go out again while queries is at most kQueryRepeats: 1 goes to 2 and 2 goes to 3, which
    // gives two repeats. After that the timer only waits for the deadline.
    QObject::connect(&repeat, &QTimer::timeout, &loop, [&] {
        if (queries == 0) {
            reading.search();
        } else if (queries <= kQueryRepeats) {
            reading.select(macText);
            ++queries;
        }
    });
    QTimer::singleShot(millisecondsLeft(deadline), &loop, &QEventLoop::quit);
    // The first search goes out at once, not after the first interval.
    reading.search();
    repeat.start();
    loop.exec();
    // The handler captures the loop and the local state by reference, so it must not outlive this
    // call.
    endpoint_.setBatchHandler({});

    if (reading.settingsArrived()) {
        return ReadingOutcome::Settings;
    }
    // A camera that answered but sent no settings within the deadline is told apart from one that
    // never answered.
    return queries > 0 ? ReadingOutcome::NoSettings : ReadingOutcome::NotFound;
}

void CameraSession::pause(const QDeadlineTimer& until) {
    QEventLoop loop;
    QTimer::singleShot(millisecondsLeft(until), &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace vistrel
