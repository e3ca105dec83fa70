/*
 * Names the security codes of a site survey and turns a survey answer into the rows the wizard's
 * list should gain. securityName picks the extended or the basic table and falls back to
 * hexadecimal; surveyRowsToAdd seeds one set with the SSIDs already listed, so a single pass drops
 * repeated networks and stops at the list's limit.
 */
#include "setup/site_survey.h"

#include <array>
#include <cstdio>
#include <string_view>
#include <unordered_set>

namespace vistrel {

namespace {

// Indexed by the security code 0 … 8; an empty name falls back to the code in hexadecimal.
constexpr std::array<std::string_view, 9> kExtendedNames{
    kSecurityDisabled, kSecurityWep,   kSecurityWep,    "WPAPSK(TKIP)", "WPAPSK(AES)",
    "WPA2PSK(TKIP)",   "WPA2PSK(AES)", "WPANone(TKIP)", "WPANone(AES)"};
// Codes 2, 5, 7 and 8 have no name in this list and show in hexadecimal, so code 7 reads "7".
constexpr std::array<std::string_view, 9> kBasicNames{
    kSecurityDisabled, kSecurityWep, "", "WPAPSK(TKIP)", "WPA2PSK(AES)", "",
    "WPA2PSK(AES)",    "",           ""};

// A uint8_t has at most two hexadecimal digits, so four characters hold it with its terminator;
// 200 gives "C8".
std::string hexadecimalCode(std::uint8_t code) {
    std::array<char, 4> text{};
    std::snprintf(text.data(), text.size(), "%X", static_cast<unsigned>(code));
    return text.data();
}

} // namespace

std::string securityName(std::uint8_t code, bool extendedSecurityModes) {
    const auto& names = extendedSecurityModes ? kExtendedNames : kBasicNames;
    // Codes 9 and above are past both tables and also fall back to hexadecimal; 12 gives "C".
    if (code < names.size() && !names[code].empty()) {
        return std::string(names[code]);
    }
    return hexadecimalCode(code);
}

std::vector<SurveyRow> surveyRowsToAdd(const std::vector<std::string>& listedSsids,
                                       const std::vector<SiteSurveyEntry>& entries,
                                       bool extendedSecurityModes) {
    // Counting the listed SSIDs in the set makes the limit cover the whole list, not just this
    // answer; the views stay valid because both vectors outlive the set.
    std::unordered_set<std::string_view> seen(listedSsids.begin(), listedSsids.end());
    std::vector<SurveyRow> rows;
    for (const SiteSurveyEntry& entry : entries) {
        // Checked before the insert, so with 250 names listed at most 6 new rows are added.
        if (seen.size() >= kSurveyListLimit) {
            break;
        }
        // The insert fails for a name already listed or seen earlier in this answer, so the first
        // row for a network is the one kept.
        if (!seen.insert(entry.ssid).second) {
            continue;
        }
        rows.push_back({entry.ssid, std::to_string(entry.signal),
                        securityName(entry.security, extendedSecurityModes),
                        std::to_string(entry.channel)});
    }
    return rows;
}

} // namespace vistrel
