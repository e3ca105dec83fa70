#include "base/base64.h"
#include "base/md5.h"
#include "camhttp/http_authorization.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vistrel {
namespace {

using namespace std::string_literals;

// Hands out the given tick counts in order; reading more than given fails the test.
struct FakeTicks {
    std::vector<std::uint32_t> values;
    std::size_t reads = 0;

    TickCountSource source() {
        return [this] { return values.at(reads++); };
    }
};

// The text between the quotes following ", <key>" in an Authorization line.
std::string quotedAfter(const std::string& line, const std::string& key) {
    const std::size_t at = line.find(", " + key + '"');
    if (at == std::string::npos) {
        return {};
    }
    const std::size_t open = at + key.size() + 3;
    return line.substr(open, line.find('"', open) - open);
}

bool isLowerHex(const std::string& text, std::size_t width) {
    return text.size() == width && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// The example exchange of RFC 2617 section 3.5.
const HttpChallenge kRfcChallenge = {AuthScheme::Digest, "testrealm@host.com",
                                     "dcd98b7102dd2f0e8b11d0f600bfb0c093", "auth"};

class AuthorizationLine : public ::testing::Test {
protected:
    std::string build(AuthScheme scheme, const HttpChallenge& challenge = kRfcChallenge) {
        return authorizationLine("Mufasa", "Circle Of Life", "GET", "/dir/index.html", challenge,
                                 scheme, ticks.source());
    }

    FakeTicks ticks{{0x00000001, 0x0a4f113b}};
};

TEST_F(AuthorizationLine, BasicEncodesUserColonPassword) {
    EXPECT_EQ(authorizationLine("Aladdin", "open sesame", "", "", {}, AuthScheme::Basic),
              "\r\nAuthorization: Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ==");
}

TEST_F(AuthorizationLine, BasicCredentialsAreCutAt1023Characters) {
    const std::string user(1020, 'u');
    EXPECT_EQ(authorizationLine(user, "secret", "", "", {}, AuthScheme::Basic),
              "\r\nAuthorization: Basic " + base64Encode(user + ":se"));
}

TEST_F(AuthorizationLine, DigestWithQopAnswersTheRfcExample) {
    // Anchors the hash inputs to the RFC's own numbers; its cnonce "0a4f113b" is 8 digits,
    // while ours are 16, so the full line below carries a response computed for ours.
    const std::string ha1 = md5HexLower(md5Of("Mufasa:testrealm@host.com:Circle Of Life"));
    const std::string ha2 = md5HexLower(md5Of("GET:/dir/index.html"));
    ASSERT_EQ(ha1, "939e7578ed9e3c518a452acee763bce9");
    ASSERT_EQ(ha2, "39aff3a2bab6126f332b942af96d3366");
    ASSERT_EQ(md5HexLower(
                  md5Of(ha1 + ":dcd98b7102dd2f0e8b11d0f600bfb0c093:00000001:0a4f113b:auth:" + ha2)),
              "6629fae49393a05397450978507c4ef1");

    const std::string expected =
        "\r\nAuthorization: Digest username=\"Mufasa\", realm=\"testrealm@host.com\", "
        "nonce=\"dcd98b7102dd2f0e8b11d0f600bfb0c093\", uri=\"/dir/index.html\", qop=\"auth\", "
        "nc=\"00000001\", cnonce=\"000000000a4f113b\", "
        "response=\"200bbb5f76fd61b77fed994e6165d3b1\"";
    EXPECT_EQ(build(AuthScheme::Digest), expected);
    EXPECT_EQ(ticks.reads, 2u);
}

TEST_F(AuthorizationLine, DigestWithoutQopUsesTheShortForm) {
    HttpChallenge challenge = kRfcChallenge;
    challenge.qop.clear();
    const std::string expected =
        "\r\nAuthorization: Digest username=\"Mufasa\", realm=\"testrealm@host.com\", "
        "nonce=\"dcd98b7102dd2f0e8b11d0f600bfb0c093\", uri=\"/dir/index.html\", "
        "response=\"670fd8c2df070c60b045671b8b24ff02\"";
    EXPECT_EQ(build(AuthScheme::Digest, challenge), expected);
    EXPECT_EQ(ticks.reads, 0u);
}

TEST_F(AuthorizationLine, TickCountsFormatAsFixedWidthHex) {
    ticks.values = {0xfedcba98, 0};
    EXPECT_NE(build(AuthScheme::Digest).find("nc=\"fedcba98\", cnonce=\"0000000000000000\""),
              std::string::npos);
}

// The default tick source: nc and cnonce have their shapes and the response covers them.
TEST_F(AuthorizationLine, DefaultTickSourceFeedsTheResponse) {
    const std::string line = authorizationLine("Mufasa", "Circle Of Life", "GET", "/dir/index.html",
                                               kRfcChallenge, AuthScheme::Digest);
    const std::string nc = quotedAfter(line, "nc=");
    const std::string cnonce = quotedAfter(line, "cnonce=");
    EXPECT_TRUE(isLowerHex(nc, 8)) << nc;
    EXPECT_TRUE(isLowerHex(cnonce, 16) && cnonce.starts_with("00000000")) << cnonce;
    const std::string expected = md5HexLower(
        md5Of("939e7578ed9e3c518a452acee763bce9:dcd98b7102dd2f0e8b11d0f600bfb0c093:" + nc + ":" +
              cnonce + ":auth:39aff3a2bab6126f332b942af96d3366"));
    EXPECT_TRUE(line.ends_with(", response=\"" + expected + "\"")) << line;
}

TEST_F(AuthorizationLine, RefusesWhatWouldCorruptTheHeader) {
    const HttpChallenge noRealm = {AuthScheme::Digest, "", "n", "auth"};
    const HttpChallenge noNonce = {AuthScheme::Digest, "r", "", "auth"};
    const HttpChallenge nulRealm = {AuthScheme::Digest, "r\0x"s, "n", ""};
    const struct {
        const char* name;
        std::string user, password, method, uri;
        HttpChallenge challenge;
        AuthScheme scheme;
    } cases[] = {
        {"empty password, basic", "admin", "", "GET", "/", kRfcChallenge, AuthScheme::Basic},
        {"empty password, digest", "admin", "", "GET", "/", kRfcChallenge, AuthScheme::Digest},
        {"empty user", "", "pw", "GET", "/", kRfcChallenge, AuthScheme::Basic},
        {"scheme none", "admin", "pw", "GET", "/", kRfcChallenge, AuthScheme::None},
        {"scheme out of range", "admin", "pw", "GET", "/", kRfcChallenge,
         static_cast<AuthScheme>(7)},
        {"no method", "admin", "pw", "", "/", kRfcChallenge, AuthScheme::Digest},
        {"no uri", "admin", "pw", "GET", "", kRfcChallenge, AuthScheme::Digest},
        {"no realm", "admin", "pw", "GET", "/", noRealm, AuthScheme::Digest},
        {"no nonce", "admin", "pw", "GET", "/", noNonce, AuthScheme::Digest},
        {"quote in user", "ad\"min", "pw", "GET", "/", kRfcChallenge, AuthScheme::Digest},
        {"line break in uri", "admin", "pw", "GET", "/\r\nX: y", kRfcChallenge, AuthScheme::Digest},
        {"NUL in realm", "admin", "pw", "GET", "/", nulRealm, AuthScheme::Digest},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(authorizationLine(c.user, c.password, c.method, c.uri, c.challenge, c.scheme,
                                    ticks.source()),
                  "");
    }
}

} // namespace
} // namespace vistrel
