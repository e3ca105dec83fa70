/*
 * Checks how a camera's site-survey reply becomes rows for the list of wireless networks.
 * surveyAnswer builds a reply of a header and fixed-size entries, decodeSiteSurveyReply reads its
 * complete entries, and surveyRowsToAdd drops SSIDs already listed or seen earlier in the reply,
 * stopping once the list reaches kSurveyListLimit. securityName turns a security code into text
 * for the extended or the basic list, falling back to the code in hexadecimal.
 */
#include "base/byte_layout.h"
#include "protocol/admin_datagram.h"
#include "setup/site_survey.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vistrel {
namespace {

// The channel, security code and signal are stored as single raw bytes in each entry.
struct Network {
    std::string ssid;
    std::uint8_t channel;
    std::uint8_t security;
    std::uint8_t signal;
};

// A survey answer as a camera sends it: the header, then one 55-byte entry per network.
std::vector<std::uint8_t> surveyAnswer(const std::vector<Network>& networks) {
    // The size is exact, so an answer with no networks is the header alone, and trimming even one
    // byte cuts into the last entry.
    std::vector<std::uint8_t> datagram(kHeaderSize + networks.size() * kSiteSurveyEntrySize);
    writeHeader(datagram, MacAddress{0x02, 0, 0, 0, 0, 1}, AdminCommand::SiteSurvey);
    datagram[6] = 1; // a reply
    datagram[7] = 0x0A;
    for (std::size_t i = 0; i < networks.size(); ++i) {
        const std::size_t entry = kHeaderSize + i * kSiteSurveyEntrySize;
        // The SSID field has a fixed size; an SSID of exactly kSurveySsidSize characters fills it
        // with no terminator left.
        writeText(datagram, entry + kSurveySsid, kSurveySsidSize, networks[i].ssid);
        datagram[entry + kSurveyChannel] = networks[i].channel;
        datagram[entry + kSurveySecurity] = networks[i].security;
        datagram[entry + kSurveySignal] = networks[i].signal;
    }
    return datagram;
}

// By default nothing is listed yet and the extended names are used.
std::vector<SurveyRow> rowsOf(const std::vector<std::uint8_t>& datagram,
                              const std::vector<std::string>& listed = {}, bool extended = true) {
    return surveyRowsToAdd(listed, decodeSiteSurveyReply(datagram), extended);
}

TEST(SecurityName, ExtendedAndBasicListsNameTheCodesTheyKnow) {
    struct Case {
        std::uint8_t code;
        const char* extended;
        const char* basic;
    };
    // Codes a list does not name appear as upper-case hexadecimal without prefix: 9 stays "9" and
    // 0x1F becomes "1F". Code 4 is WPAPSK(AES) in the extended list but WPA2PSK(AES) in the basic
    // one, and the basic list leaves 2, 5, 7 and 8 as numbers.
    const Case cases[] = {
        {0, "Disabled", "Disabled"},
        {1, "WEP", "WEP"},
        {2, "WEP", "2"},
        {3, "WPAPSK(TKIP)", "WPAPSK(TKIP)"},
        {4, "WPAPSK(AES)", "WPA2PSK(AES)"},
        {5, "WPA2PSK(TKIP)", "5"},
        {6, "WPA2PSK(AES)", "WPA2PSK(AES)"},
        {7, "WPANone(TKIP)", "7"},
        {8, "WPANone(AES)", "8"},
        {9, "9", "9"},
        {0x1F, "1F", "1F"},
        {0xFF, "FF", "FF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.code));
        EXPECT_EQ(securityName(c.code, true), c.extended);
        EXPECT_EQ(securityName(c.code, false), c.basic);
    }
}

TEST(SurveyRows, OneRowPerSsidInTheAnswersOrderTheFirstKept) {
    // The second "Home" is dropped as a repeat and "Listed" as already shown; "home" stays because
    // SSIDs are compared with case.
    const auto rows = rowsOf(surveyAnswer({{"Home", 6, 6, 82},
                                           {"Cafe", 11, 0, 23},
                                           {"Home", 1, 3, 99},
                                           {"Listed", 3, 1, 50},
                                           {"home", 2, 1, 10}}),
                             {"Listed"});
    // Each row is SSID, signal, security text and channel, so Home's bytes 6, 6 and 82 become
    // "82", "WPA2PSK(AES)" and "6".
    const std::vector<SurveyRow> expected{{"Home", "82", "WPA2PSK(AES)", "6"},
                                          {"Cafe", "23", "Disabled", "11"},
                                          {"home", "10", "WEP", "2"}};
    EXPECT_EQ(rows, expected);
}

TEST(SurveyRows, TheBasicListNamesTheSameCodeDifferently) {
    const auto rows = rowsOf(surveyAnswer({{"Office", 11, 4, 90}}), {}, false);
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0].encryption, "WPA2PSK(AES)");
}

// A truncated answer lists its complete entries only and never reads past its end; an SSID of
// all 33 bytes without a terminator stays within its field.
TEST(SurveyRows, ATruncatedAnswerListsItsCompleteEntriesOnly) {
    auto datagram = surveyAnswer({{"First", 1, 0, 10}, {"Cut off", 2, 0, 20}});
    // Removing the last byte leaves the second entry one byte short, so only "First" is decoded.
    datagram.resize(datagram.size() - 1);
    const auto rows = rowsOf(datagram);
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0].ssid, "First");

    EXPECT_TRUE(rowsOf(surveyAnswer({})).empty());
    auto headerOnly = surveyAnswer({});
    // The header sets byte 7, so it is at least 8 bytes long; four bytes hold no complete header
    // and give no rows.
    headerOnly.resize(4);
    EXPECT_TRUE(rowsOf(headerOnly).empty());

    const std::string unterminated(kSurveySsidSize, 'S');
    const auto longRows = rowsOf(surveyAnswer({{unterminated, 1, 0, 10}}));
    ASSERT_EQ(longRows.size(), 1U);
    EXPECT_EQ(longRows[0].ssid, unterminated);
    EXPECT_EQ(longRows[0].signal, "10");
}

// Any device may answer with invented names, as often as it likes: the list stops growing at
// its limit, and names already listed still take no room.
TEST(SurveyRows, TheListStopsAtItsLimit) {
    std::vector<std::string> listed;
    // Written as i + 3 < limit so that it cannot underflow; it fills the list with
    // kSurveyListLimit - 3 names, leaving room for three.
    for (std::size_t i = 0; i + 3 < kSurveyListLimit; ++i) {
        listed.push_back("Listed " + std::to_string(i));
    }
    const auto answer = surveyAnswer({{"Listed 0", 1, 0, 10},
                                      {"New 1", 1, 0, 10},
                                      {"New 1", 1, 0, 10},
                                      {"New 2", 1, 0, 10},
                                      {"New 3", 1, 0, 10},
                                      {"New 4", 1, 0, 10}});
    // "Listed 0" is skipped, the second "New 1" counts once, "New 1" to "New 3" fill the three
    // free places, and "New 4" finds none.
    const auto rows = rowsOf(answer, listed);
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[2].ssid, "New 3");

    listed.push_back("New 1");
    listed.push_back("New 2");
    listed.push_back("New 3");
    // Now the list is at its limit: every name but "New 4" is already listed, and "New 4" has no
    // room.
    EXPECT_TRUE(rowsOf(answer, listed).empty());
}

} // namespace
} // namespace vistrel
