/*
 * Opens a camera's picture stream with a GET of kSnapshotPath through exchangeRequest, answering
 * at most one 401 challenge, and keeps the exchange that answered 200 so that readFrame reads
 * pictures from its reader. Every open first empties the kept exchange, so a failed reopen leaves
 * readFrame returning Closed. The Interruption is passed to every exchange and checked at the
 * start of open and readFrame, which is how interrupt() from another thread ends them.
 */
#include "camhttp/picture_stream.h"

namespace vistrel {

namespace {

// Only the failures of the exchange itself keep their own outcome; NoAnswer, and an Answered
// status that reaches here, become OtherStatus.
StreamOpening openingOf(ExchangeStatus status) {
    switch (status) {
    case ExchangeStatus::LookupFailed:
        return StreamOpening::LookupFailed;
    case ExchangeStatus::ConnectFailed:
        return StreamOpening::ConnectFailed;
    case ExchangeStatus::TimedOut:
        return StreamOpening::TimedOut;
    case ExchangeStatus::Interrupted:
        return StreamOpening::Interrupted;
    case ExchangeStatus::NoAnswer:
    case ExchangeStatus::Answered:
        break;
    }
    return StreamOpening::OtherStatus;
}

} // namespace

PictureStream::PictureStream(const HttpLimits& limits) : limits_(limits) {}

PictureStream::~PictureStream() = default;

StreamOpening PictureStream::open(const StreamTarget& target) {
    // Emptied before any early return, so no call leaves the previous connection in place.
    stream_ = HttpExchange{};
    lastStatusCode_ = 0;
    if (interruption_.triggered()) {
        return StreamOpening::Interrupted;
    }
    HttpRequest request{"GET", kSnapshotPath, {}, false};
    HttpChallenge challenge;
    bool challenged = false; // at most one retry, answering the first challenge
    // Turns at most twice: first without credentials, then once answering the challenge; a second
    // 401 ends in Refused.
    for (;;) {
        const std::string authorization =
            challenged ? cameraAuthorization(target, request, challenge, challenge.scheme)
                       : std::string();
        request.authorizationLine = authorization;
        HttpExchange answer = exchangeRequest(target, request, limits_, &interruption_);
        if (answer.status != ExchangeStatus::Answered) {
            return openingOf(answer.status);
        }
        lastStatusCode_ = answer.statusCode();
        if (lastStatusCode_ == 200) {
            stream_ = std::move(answer);
            return StreamOpening::Opened;
        }
        if (lastStatusCode_ != 401) {
            return StreamOpening::OtherStatus;
        }
        if (challenged) {
            return StreamOpening::Refused;
        }
        // A 401 without a challenge is asked once more without an answer, as before.
        challenge = Parse_Challenge(answer.header.text);
        challenged = true;
        // Digest is the stronger: once asked for, it is remembered.
        if (challenge.scheme > challengeScheme_.load()) {
            challengeScheme_.store(challenge.scheme);
        }
    }
}

// Once interrupted, this and every later call clear the picture and return Interrupted; without an
// opened stream, Closed.
FrameStatus PictureStream::readFrame(std::vector<std::uint8_t>& picture) {
    if (interruption_.triggered()) {
        picture.clear();
        return FrameStatus::Interrupted;
    }
    if (!stream_.reader) {
        picture.clear();
        return FrameStatus::Closed;
    }
    return stream_.reader->readFrame(picture);
}

void PictureStream::interrupt() {
    interruption_.trigger();
}

} // namespace vistrel
