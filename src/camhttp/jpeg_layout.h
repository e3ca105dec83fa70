#pragma once
// What a JPEG picture's markers say before it is decoded: its frame and how many scans it has.
// A progressive picture keeps every coefficient of the whole frame in memory and goes over
// them once per scan, whatever scale it is decoded at, so its size and scans bound the
// decoder's memory and time.

#include "base/bytes.h"

namespace vistrel {

struct JpegLayout {
    bool hasFrame = false; // a start-of-frame marker was found
    bool progressive = false;
    int width = 0;
    int height = 0;
    int components = 0;
    int scans = 0; // start-of-scan markers up to the end marker or the end of the bytes
};

// Walks the marker segments from the start marker, skipping each scan's entropy-coded data.
// Damage ends the walk with what was read so far; the decoder judges the rest.
JpegLayout readJpegLayout(Bytes jpeg);

// Progressive pictures larger than a 4096 × 4096 colour picture are refused: no camera sends
// one, and its coefficients alone would take 96 MiB.
inline constexpr long long kMaxProgressiveSamples = 4096LL * 4096 * 3;
// A progressive picture's samples times its scans, the passes over its coefficients: a picture
// at the size limit with 12 scans (encoders use 10) is the most the preview waits for.
inline constexpr long long kMaxProgressiveScanSamples = kMaxProgressiveSamples * 12;
// TurboJPEG's own scan limit, which it enforces while decoding; counted here, a picture with
// more scans is refused before any of them is decoded.
inline constexpr int kMaxScans = 500;

// Whether a picture of this layout stays within the decoder's memory and time limits.
bool withinDecodingLimits(const JpegLayout& layout);

} // namespace vistrel
