/*
 * Turns one parsed HTTP request to a simulated camera into an HttpAnswer: a flag that is true only
 * for the snapshot's picture stream, the response bytes and a log entry. answerRequest routes by
 * path and method; the snapshot and pan/tilt handlers check credentials against the camera's HTTP
 * auth scheme, and refusals and challenges write the entry's verdict. A Digest challenge issues a
 * nonce from the NonceBook that the digest check reads on later requests. answerMalformedRequest
 * logs and refuses a request whose first line could not be parsed.
 */
#include "camsim/http_exchange.h"

#include "camsim/http_responses.h"
#include "camsim/pan_tilt.h"

namespace vistrel::camsim {

namespace {

LogEntry requestEntry(const HttpRequest& request, const CameraState& camera) {
    LogEntry entry;
    entry.direction = "in";
    entry.command = request.method + " " + std::string(request.path());
    entry.camera = camera.macText();
    entry.fields.add("target", request.target);
    const std::string_view authorization = request.header("Authorization");
    // Only the scheme word of the Authorization header is logged, never the credentials; e.g.
    // "Basic abc" logs "Basic". Without a space, find gives npos and the whole value is kept.
    entry.fields.add("authorization", authorization.substr(0, authorization.find(' ')));
    return entry;
}

HttpAnswer refused(LogEntry entry, int status, std::string_view reason, const std::string& why) {
    entry.verdict = "refused: " + std::to_string(status) + " " + why;
    // The body repeats the reason phrase, e.g. a 404 answers "Not Found" and a newline.
    return {false, simpleResponse(status, reason, std::string(reason) + "\n"), std::move(entry)};
}

HttpAnswer challenge(LogEntry entry, const CameraState& camera, NonceBook& nonces, HttpAuth auth,
                     const std::string& why) {
    // Only Digest needs a nonce; a Basic challenge passes an empty one to challengeLine.
    const std::string nonce = auth == HttpAuth::Digest ? nonces.issue() : std::string();
    entry.verdict = "refused: 401 " + why;
    const std::string line = challengeLine(auth, camera.description().realm, nonce);
    return {false, unauthorizedResponse(line), std::move(entry)};
}

// Returns why the request fails the given scheme, or an empty string when it passes; None always
// passes.
std::string authRefusal(const HttpRequest& request, const CameraState& camera,
                        const NonceBook& nonces, HttpAuth auth) {
    const AuthCheck check{request.header("Authorization"), request.method, request.target,
                          camera.description().realm, camera.settings().password};
    switch (auth) {
    case HttpAuth::None:
        return {};
    case HttpAuth::Basic:
        return basicRefusal(check);
    case HttpAuth::Digest:
        return digestRefusal(check, nonces);
    }
    return {};
}

HttpAnswer answerSnapshot(const HttpRequest& request, CameraState& camera, NonceBook& nonces,
                          LogEntry entry) {
    const HttpAuth auth = camera.description().httpAuth;
    if (std::string why = authRefusal(request, camera, nonces, auth); !why.empty()) {
        return challenge(std::move(entry), camera, nonces, auth, why);
    }
    entry.verdict = "answered: 200 picture stream";
    return {true, pictureStreamHeader(), std::move(entry)};
}

// The pan/tilt request takes Basic credentials whatever the picture stream asks for, as clients
// that send Basic first expect, and also the camera's own scheme; a request without either is
// challenged with the camera's own scheme.
HttpAnswer answerPanTilt(const HttpRequest& request, CameraState& camera, NonceBook& nonces,
                         LogEntry entry) {
    const HttpAuth auth = camera.description().httpAuth;
    // The request is challenged only when both checks fail, e.g. on a Digest camera either valid
    // Digest or valid Basic credentials are accepted, and the challenge names the Digest reason.
    if (std::string why = authRefusal(request, camera, nonces, auth);
        !why.empty() && !authRefusal(request, camera, nonces, HttpAuth::Basic).empty()) {
        return challenge(std::move(entry), camera, nonces, auth, why);
    }
    const std::string_view direction = queryValue(request.query(), "move");
    entry.fields.add("move", direction);
    const auto step = panTiltStepOf(direction);
    // A move value that panTiltStepOf does not recognize gets 400 and leaves the view as it was.
    if (!step) {
        return refused(std::move(entry), 400, "Bad Request", "unknown direction");
    }
    // move returns false when the view is already at the end of its range; the request is still
    // answered 200, and the verdict notes it.
    const bool moved = camera.view().move(*step);
    entry.fields.add("pan", camera.view().pan()).add("tilt", camera.view().tilt());
    entry.verdict = moved ? "applied" : "applied: at the end of the range";
    return {false, simpleResponse(200, "OK", "OK\n"), std::move(entry)};
}

} // namespace

HttpAnswer answerRequest(const HttpRequest& request, CameraState& camera, NonceBook& nonces) {
    LogEntry entry = requestEntry(request, camera);
    const std::string_view path = request.path();
    if (path == kSnapshotPath) {
        // Snapshot accepts only GET and pan/tilt only POST; any other method gets 405 before
        // credentials are checked, and any other path gets 404.
        return request.method == "GET"
                   ? answerSnapshot(request, camera, nonces, std::move(entry))
                   : refused(std::move(entry), 405, "Method Not Allowed", "method");
    }
    if (path == kPanTiltPath) {
        return request.method == "POST"
                   ? answerPanTilt(request, camera, nonces, std::move(entry))
                   : refused(std::move(entry), 405, "Method Not Allowed", "method");
    }
    return refused(std::move(entry), 404, "Not Found", "no such page");
}

// The log entry records the unreadable first line and the parse error, and the client gets 400 Bad
// Request.
HttpAnswer answerMalformedRequest(const std::string& firstLine, const std::string& error,
                                  const CameraState& camera) {
    LogEntry entry;
    entry.direction = "in";
    entry.command = "(unreadable request)";
    entry.camera = camera.macText();
    entry.fields.add("firstLine", firstLine);
    return refused(std::move(entry), 400, "Bad Request", error);
}

} // namespace vistrel::camsim
