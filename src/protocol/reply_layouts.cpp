/*
 * Decodes camera replies by copying a fixed-size slice of the datagram into a layout and reading
 * fields at the header's offsets, so no field read depends on the datagram's length. Only the
 * settings-reply test looks at the real length, to tell a compressed document from a fixed layout
 * whose bytes happen to match its mark.
 */
#include "protocol/reply_layouts.h"

#include "base/byte_layout.h"
#include "protocol/compressed_document.h"
#include "protocol/settings_reply.h"

#include <tuple>

namespace vistrel {

DiscoveryReply decodeDiscoveryReply(Bytes datagram) {
    const auto layout = copyLayout<kDiscoveryReplySize>(datagram);
    DiscoveryReply reply;
    reply.mac = fieldOf<0, std::tuple_size_v<MacAddress>>(layout);
    reply.name = readText(layout, kDiscoveryName, kDiscoveryNameSize);
    reply.ip = fieldOf<kDiscoveryAddress, std::tuple_size_v<Ipv4Address>>(layout);
    reply.vendorCode = std::get<kDiscoveryVendorCode>(layout);
    reply.deviceClass = std::get<kDiscoveryDeviceClass>(layout);
    reply.modelNumber = std::get<kDiscoveryModelNumber>(layout);
    reply.setupFlagA = std::get<kDiscoverySetupFlagA>(layout);
    reply.setupFlagB = std::get<kDiscoverySetupFlagB>(layout);
    reply.nameTableSelector = std::get<kDiscoveryNameTableSelector>(layout);
    return reply;
}

std::uint8_t decodeStatusByte(Bytes datagram) {
    return std::get<kStatusByte>(copyLayout<kStatusReplySize>(datagram));
}

std::vector<SiteSurveyEntry> decodeSiteSurveyReply(Bytes datagram) {
    std::vector<SiteSurveyEntry> entries;
    // Entries start after the header and are taken while a whole 55 bytes remain. A datagram
    // holding two entries and 20 bytes more yields two entries.
    for (std::size_t offset = kHeaderSize; offset + kSiteSurveyEntrySize <= datagram.size();
         offset += kSiteSurveyEntrySize) {
        const auto entry = copyLayout<kSiteSurveyEntrySize>(datagram.subspan(offset));
        entries.push_back({readText(entry, kSurveySsid, kSurveySsidSize),
                           readText(entry, kSurveyText, kSurveyTextSize),
                           std::get<kSurveyChannel>(entry), std::get<kSurveyNetworkType>(entry),
                           std::get<kSurveySecurity>(entry), std::get<kSurveySignal>(entry)});
    }
    return entries;
}

WirelessRecord decodeWirelessRecordReply(Bytes datagram) {
    // The record is copied from byte 0 of the datagram; no header is skipped.
    return copyLayout<std::tuple_size_v<WirelessRecord>>(datagram);
}

bool isXmlSettingsReply(Bytes datagram) {
    // The size must exceed 85 for both mark bytes, at 84 and 85, to exist.
    const bool marked = datagram.size() > kXmlSettingsStreamOffset + 1 &&
                        datagram[kXmlSettingsStreamOffset] == kWireStreamMark0 &&
                        datagram[kXmlSettingsStreamOffset + 1] == kWireStreamMark1;
    if (!marked) {
        return false;
    }
    // A fixed layout holds its DNS server's last two octets here, the mark for x.x.172.237.
    const bool fixedLength =
        datagram.size() == kShortSettingsReplySize || datagram.size() == kLongSettingsReplySize;
    // A marked reply of any other length counts as a document without being inflated. Only a 398-
    // or 430-byte reply must inflate within kMaxSettingsDocumentSize to count.
    return !fixedLength ||
           inflateDocument(datagram.subspan(kXmlSettingsStreamOffset), kMaxSettingsDocumentSize)
               .has_value();
}

} // namespace vistrel
