// The pan/tilt request against scripted cameras over real sockets: what it sends, Basic first
// only to a camera whose stream asked for Basic, the challenge answered otherwise, never Basic
// to a camera that asked for Digest, and each outcome. Runs inside the private network
// namespace of scripts/netns.

#include "base/base64.h"
#include "camhttp/pan_tilt_request.h"
#include "support/private_network.h"
#include "support/scripted_camera.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using namespace std::chrono_literals;
using test::answer;
using test::answerAndWait;
using test::ScriptedHttpServer;
using test::targetOf;
using test::unauthorized;

// A complete 200 answer whose Content-Length of 3 covers the body, OK followed by a newline.
const std::string kOk = "HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nOK\n";

class PanTiltRequest : public ::testing::Test {
protected:
    void SetUp() override { VISTREL_REQUIRE_PRIVATE_NETWORK(); }
};

TEST_F(PanTiltRequest, PostsWithHostLengthAndBasicCredentialsToABasicCamera) {
    // With Basic as the stream's scheme the credentials go in the first request, so one connection
    // is enough.
    ScriptedHttpServer server({answer(kOk)});
    const PanTiltResult result =
        sendPanTilt(targetOf(server, "garage42"), "upright", AuthScheme::Basic);
    EXPECT_EQ(result.outcome, PanTiltOutcome::Accepted);
    EXPECT_EQ(result.statusCode, 200);
    ASSERT_EQ(server.requests().size(), 1u);
    // The whole request byte for byte: the direction as the move query, Host with the port, Basic
    // credentials for user admin, and an explicit zero Content-Length for the empty body.
    EXPECT_EQ(server.requests()[0],
              "POST /camera-cgi/com/ptz.cgi?move=upright HTTP/1.1\r\nHost: 127.0.0.1:" +
                  std::to_string(server.port()) + "\r\nAuthorization: Basic " +
                  base64Encode("admin:garage42") + "\r\nContent-Length: 0\r\n\r\n");
    EXPECT_EQ(describePanTilt(result), "accepted (200)");
}

TEST_F(PanTiltRequest, AnswersADigestChallengeWithDigest) {
    // A Basic camera gets Basic first, as before; any other is asked without credentials.
    const struct {
        AuthScheme streamScheme;
        const char* firstAuthorization;
    } cases[] = {
        {AuthScheme::Basic, "\r\nAuthorization: Basic "},
        {AuthScheme::Digest, nullptr},
        {AuthScheme::None, nullptr},
    };
    for (const auto& c : cases) {
        // Only the stream's scheme differs; the camera answers the first request with a Digest
        // challenge and the second with 200.
        SCOPED_TRACE(static_cast<int>(c.streamScheme));
        ScriptedHttpServer server({answer(unauthorized(test::kDigestChallenge)), answer(kOk)});
        const PanTiltResult result = sendPanTilt(targetOf(server), "downleft", c.streamScheme);
        EXPECT_EQ(result.outcome, PanTiltOutcome::Accepted);
        const auto requests = server.requests();
        ASSERT_EQ(requests.size(), 2u);
        // For Basic, the first Authorization line found must be the Basic one; for the others,
        // both finds give npos, so the first request has no Authorization line at all.
        EXPECT_EQ(requests[0].find("\r\nAuthorization: "),
                  c.firstAuthorization ? requests[0].find(c.firstAuthorization) : std::string::npos)
            << requests[0];
        // The Digest answer names the full request target, query included, as its uri.
        EXPECT_NE(requests[1].find("\r\nAuthorization: Digest username=\"admin\", realm=\"Vistrel "
                                   "camera\", nonce=\"5c0ffee5\", "
                                   "uri=\"/camera-cgi/com/ptz.cgi?move=downleft\", qop=\"auth\""),
                  std::string::npos)
            << requests[1];
        EXPECT_NE(requests[1].find("\r\nContent-Length: 0\r\n\r\n"), std::string::npos);
    }
}

TEST_F(PanTiltRequest, ThePasswordGoesAsBasicOnlyWhereNoDigestWasAsked) {
    // Whoever answers a pan/tilt request in a Digest camera's place and challenges for Basic
    // must not learn the password.
    const struct {
        const char* name;
        AuthScheme streamScheme;
        PanTiltOutcome outcome;
        int connections;
        bool basicSent;
    } cases[] = {
        {"Digest stream, Basic challenge: refused unanswered", AuthScheme::Digest,
         PanTiltOutcome::Refused, 1, false},
        {"no challenge on the stream: Basic answered", AuthScheme::None, PanTiltOutcome::Accepted,
         2, true},
        {"Basic stream: Basic first", AuthScheme::Basic, PanTiltOutcome::Accepted, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Basic is refused once with a challenge, then (or at once with credentials) accepted.
        ScriptedHttpServer server({[](test::ScriptedPeer& peer) {
            const std::string request = peer.readRequest().value_or("");
            peer.send(request.find("Authorization: Basic ") != std::string::npos
                          ? kOk
                          : unauthorized(test::kBasicChallenge));
        }});
        const PanTiltResult result = sendPanTilt(targetOf(server), "left", c.streamScheme);
        EXPECT_EQ(result.outcome, c.outcome);
        // The connection count shows whether the client went back after the challenge: only with
        // no scheme remembered from the stream does it retry, with Basic.
        EXPECT_EQ(server.connections(), c.connections);
        bool basicSent = false;
        for (const std::string& request : server.requests()) {
            basicSent = basicSent || request.find("Authorization: Basic ") != std::string::npos;
        }
        EXPECT_EQ(basicSent, c.basicSent);
    }
}

TEST_F(PanTiltRequest, RefusalsAndFailuresAreReported) {
    const struct {
        const char* name;
        ScriptedHttpServer::Script script;
        PanTiltOutcome outcome;
        int statusCode;
        int connections;
        // The default receive timeout is long enough that only the silent case runs out.
        std::chrono::milliseconds receiveTimeout = 3000ms; // short only where it runs out
    } cases[] = {
        {"a Basic challenge: the password is wrong, no second try",
         answer(unauthorized(test::kBasicChallenge)), PanTiltOutcome::Refused, 401, 1},
        {"a Digest challenge answered and refused again",
         answer(unauthorized(test::kDigestChallenge)), PanTiltOutcome::Refused, 401, 2},
        {"forbidden", answer("HTTP/1.0 403 Forbidden\r\n\r\n"), PanTiltOutcome::Refused, 403, 1},
        {"closed without an answer", answer(""), PanTiltOutcome::NoAnswer, 0, 1},
        {"silent", answerAndWait(""), PanTiltOutcome::TimedOut, 0, 1, 300ms},
    };
    // Each case sends Basic first. A Basic challenge after that means a wrong password and ends at
    // once, while a Digest challenge gets one answered retry; without any answer the status code
    // stays 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedHttpServer server({c.script});
        HttpLimits limits;
        // 300 ms only for the silent camera, so it reports TimedOut quickly.
        limits.receiveTimeout = c.receiveTimeout;
        const PanTiltResult result = sendPanTilt(targetOf(server), "up", AuthScheme::Basic, limits);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(result.statusCode, c.statusCode);
        EXPECT_EQ(server.connections(), c.connections);
    }
    // describePanTilt gives the outcome word followed by the status code in brackets.
    EXPECT_EQ(describePanTilt({PanTiltOutcome::Refused, 401}), "refused (401)");
}

TEST_F(PanTiltRequest, NothingIsSentForAnUnknownDirectionOrWithoutACamera) {
    ScriptedHttpServer server({answer(kOk)});
    // An empty direction, an unknown one, one carrying a header line and one in the wrong case are
    // all refused before any connection is made.
    for (const char* direction : {"", "middle", "up HTTP/1.1\r\nX: y", "Up"}) {
        EXPECT_EQ(sendPanTilt(targetOf(server), direction, AuthScheme::Basic).outcome,
                  PanTiltOutcome::NotSent);
    }
    EXPECT_EQ(server.connections(), 0);
    // Nothing listens on port 1, so the connection fails.
    EXPECT_EQ(sendPanTilt({"127.0.0.1", 1, "pw"}, "left", AuthScheme::Basic).outcome,
              PanTiltOutcome::NoConnection);
}

} // namespace
} // namespace vistrel
