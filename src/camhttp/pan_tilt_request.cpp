/*
 * Sends a camera a pan or tilt move as a POST to kPanTiltPath with ?move= and the direction,
 * answering at most one 401 challenge, and reduces the exchange to an outcome with a status code
 * that describePanTilt turns into text. A direction outside the fixed list is never sent.
 */
#include "camhttp/pan_tilt_request.h"

#include "camhttp/http_exchange.h"

#include <algorithm>
#include <array>

namespace vistrel {

namespace {

// The only direction words accepted; any other gives NotSent without contacting the camera.
constexpr std::array<std::string_view, 8> kDirections{"up",     "down",    "left",     "right",
                                                      "upleft", "upright", "downleft", "downright"};

PanTiltResult resultOf(const HttpExchange& exchange) {
    switch (exchange.status) {
    case ExchangeStatus::Answered: {
        const int code = exchange.statusCode();
        // Any 2xx counts as accepted; every other answered code, 401 included, is Refused with its
        // code kept.
        return {code >= 200 && code < 300 ? PanTiltOutcome::Accepted : PanTiltOutcome::Refused,
                code};
    }
    case ExchangeStatus::LookupFailed:
    case ExchangeStatus::ConnectFailed:
        return {PanTiltOutcome::NoConnection, 0};
    case ExchangeStatus::TimedOut:
    case ExchangeStatus::Interrupted:
        return {PanTiltOutcome::TimedOut, 0};
    case ExchangeStatus::NoAnswer:
        // NoAnswer leaves the switch for the shared return below it, also with code 0.
        break;
    }
    return {PanTiltOutcome::NoAnswer, 0};
}

} // namespace

bool isPanTiltDirection(std::string_view direction) {
    return std::ranges::find(kDirections, direction) != kDirections.end();
}

PanTiltResult sendPanTilt(const StreamTarget& target, std::string_view direction,
                          AuthScheme streamScheme, const HttpLimits& limits) {
    if (!isPanTiltDirection(direction)) {
        return {PanTiltOutcome::NotSent, 0};
    }
    const std::string path = std::string(kPanTiltPath) + "?move=" + std::string(direction);
    HttpRequest request{"POST", path, {}, true};
    // A stream opened with Basic gets Basic on the first request already; otherwise the first
    // request goes without credentials and the camera's challenge decides the scheme.
    const bool basicFirst = streamScheme == AuthScheme::Basic;
    // The request views its Authorization line: these own it.
    const std::string basic =
        basicFirst ? cameraAuthorization(target, request, {}, AuthScheme::Basic) : std::string();
    request.authorizationLine = basic;
    HttpExchange answer = exchangeRequest(target, request, limits, nullptr);
    // Any answer but a 401, or any failure to get one, is final: only a challenge earns a second
    // request.
    if (answer.status != ExchangeStatus::Answered || answer.statusCode() != 401) {
        return resultOf(answer);
    }
    const HttpChallenge challenge = Parse_Challenge(answer.header.text);
    // Basic sent already was refused; Basic to a camera that asked for Digest would give the
    // password away to whoever answers in its place.
    const bool answerable = challenge.scheme == AuthScheme::Digest ||
                            (challenge.scheme == AuthScheme::Basic && !basicFirst &&
                             streamScheme != AuthScheme::Digest);
    if (!answerable) {
        return resultOf(answer);
    }
    const std::string answerLine =
        cameraAuthorization(target, request, challenge, challenge.scheme);
    request.authorizationLine = answerLine;
    // This second answer is final even if it is another 401, which then reads as Refused (401).
    answer = exchangeRequest(target, request, limits, nullptr);
    return resultOf(answer);
}

std::string describePanTilt(const PanTiltResult& result) {
    // The code is shown only for Accepted and Refused, where it is a real HTTP code: {Accepted,
    // 204} gives "accepted (204)".
    const std::string code = " (" + std::to_string(result.statusCode) + ")";
    switch (result.outcome) {
    case PanTiltOutcome::Accepted:
        return "accepted" + code;
    case PanTiltOutcome::Refused:
        return "refused" + code;
    case PanTiltOutcome::NoConnection:
        return "no connection";
    case PanTiltOutcome::NoAnswer:
        return "no answer";
    case PanTiltOutcome::TimedOut:
        return "no answer in time";
    case PanTiltOutcome::NotSent:
        break;
    }
    return "not sent: unknown direction";
}

} // namespace vistrel
