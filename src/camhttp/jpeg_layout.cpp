/*
 * Reads a JPEG's marker structure without decoding it, to decide whether the decoder may take it
 * on. readJpegLayout walks segment by segment from the start marker, takes width, height,
 * components and progressiveness from the first frame, and counts scans, jumping over each scan's
 * entropy-coded data. withinDecodingLimits then weighs that layout against the scan limit and, for
 * progressive pictures, the limits on samples and on samples times scans.
 */
#include "camhttp/jpeg_layout.h"

#include <cstddef>
#include <cstdint>

namespace vistrel {

namespace {

constexpr std::uint8_t kStartOfFrameFirst = 0xC0;
constexpr std::uint8_t kStartOfFrameLast = 0xCF;
constexpr std::uint8_t kHuffmanTables = 0xC4;
constexpr std::uint8_t kArithmeticConditioning = 0xCC;
// 0xC4, 0xC8 and 0xCC lie in the C0 to CF range but are not frames, so isStartOfFrame leaves them
// out.
constexpr std::uint8_t kReservedExtension = 0xC8;
constexpr std::uint8_t kStartOfScan = 0xDA;
constexpr std::uint8_t kEndOfImage = 0xD9;
constexpr std::uint8_t kRestartFirst = 0xD0;
constexpr std::uint8_t kRestartLast = 0xD7;
constexpr std::uint8_t kTemporary = 0x01;

bool isStartOfFrame(std::uint8_t marker) {
    return marker >= kStartOfFrameFirst && marker <= kStartOfFrameLast &&
           marker != kHuffmanTables && marker != kReservedExtension &&
           marker != kArithmeticConditioning;
}

// SOF2, SOF6, SOF10 and SOF14: progressive with Huffman or arithmetic coding.
bool isProgressiveFrame(std::uint8_t marker) {
    // Example: SOF2 is 0xC2, SOF6 0xC6, SOF10 0xCA and SOF14 0xCE, all with low bits 10; SOF1,
    // 0xC1, has 01 and counts as sequential.
    return (marker & 0x03) == 0x02;
}

// These markers carry no length field, so the walk moves past their two bytes alone.
bool isStandalone(std::uint8_t marker) {
    return marker == kTemporary || (marker >= kRestartFirst && marker <= kRestartLast);
}

int bigEndian16(Bytes bytes, std::size_t at) {
    return bytes[at] << 8 | bytes[at + 1];
}

// The offset of the next marker's 0xFF after entropy-coded data that starts at `at`: stuffed
// zero bytes and restart markers belong to the data.
std::size_t skipEntropyCodedData(Bytes jpeg, std::size_t at) {
    // Two bytes must remain to tell a marker from stuffing; data that runs to the end gives the
    // whole size, which ends the caller's walk.
    while (at + 1 < jpeg.size()) {
        if (jpeg[at] != 0xFF) {
            ++at;
            continue;
        }
        const std::uint8_t next = jpeg[at + 1];
        if (next == 0x00 || (next >= kRestartFirst && next <= kRestartLast)) {
            at += 2;
        } else if (next == 0xFF) {
            ++at; // fill byte before a marker
        } else {
            return at;
        }
    }
    return jpeg.size();
}

void readFrame(Bytes segment, std::uint8_t marker, JpegLayout& layout) {
    // Precision, height, width, number of components.
    if (layout.hasFrame || segment.size() < 6) {
        return;
    }
    layout.hasFrame = true;
    layout.progressive = isProgressiveFrame(marker);
    layout.height = bigEndian16(segment, 1);
    layout.width = bigEndian16(segment, 3);
    layout.components = segment[5];
}

} // namespace

JpegLayout readJpegLayout(Bytes jpeg) {
    JpegLayout layout;
    // Without the start marker the layout stays all zero: no frame, not progressive, no scans.
    if (jpeg.size() < 2 || jpeg[0] != 0xFF || jpeg[1] != 0xD8) {
        return layout;
    }
    std::size_t at = 2;
    while (at + 1 < jpeg.size()) {
        if (jpeg[at] != 0xFF) {
            return layout; // not a marker where one belongs
        }
        const std::uint8_t marker = jpeg[at + 1];
        at += 2;
        if (marker == 0xFF) {
            // Both bytes were passed already; stepping back one makes the second 0xFF the new
            // candidate for the marker's introducer.
            --at; // fill byte
            continue;
        }
        if (marker == kEndOfImage) {
            return layout;
        }
        if (isStandalone(marker)) {
            continue;
        }
        if (at + 2 > jpeg.size()) {
            return layout;
        }
        const int length = bigEndian16(jpeg, at);
        // The length counts its own two bytes, so below 2 it is malformed. Example: a length of 8
        // at offset 20 covers bytes 20 to 27, the segment is 22 to 27, and the walk goes on at 28.
        if (length < 2 || at + static_cast<std::size_t>(length) > jpeg.size()) {
            return layout;
        }
        const Bytes segment = jpeg.subspan(at + 2, static_cast<std::size_t>(length) - 2);
        at += static_cast<std::size_t>(length);
        if (isStartOfFrame(marker)) {
            readFrame(segment, marker, layout);
        } else if (marker == kStartOfScan) {
            ++layout.scans;
            // The entropy-coded data follows the scan header, so the walk resumes at the next real
            // marker's 0xFF, or at the end.
            at = skipEntropyCodedData(jpeg, at);
        }
    }
    return layout;
}

bool withinDecodingLimits(const JpegLayout& layout) {
    // The scan limit holds for every picture, baseline too; the size limits below apply only to
    // progressive ones.
    if (layout.scans > kMaxScans) {
        return false;
    }
    if (!layout.progressive) {
        return true;
    }
    // The product is taken in long long, since 65535 × 65535 × 255 would overflow int. Example: a
    // 4096 × 4096 three-component picture equals kMaxProgressiveSamples and passes with at most 12
    // scans.
    const long long samples =
        static_cast<long long>(layout.width) * layout.height * layout.components;
    return samples <= kMaxProgressiveSamples &&
           samples * layout.scans <= kMaxProgressiveScanSamples;
}

} // namespace vistrel
