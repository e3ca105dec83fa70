// Feeds arbitrary bytes to the preview's JPEG decoder twice in a row with one buffer, aborting
// when a decoded picture's size disagrees with its buffer, breaks the size limit, or passes the
// limits on a progressive picture's size and scans. An input that decodes slower than the
// time-out (-timeout) is reported as a hang.

#include "camhttp/jpeg_decoder.h"
#include "camhttp/jpeg_layout.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static vistrel::JpegDecoder decoder(320, 240);
    vistrel::DecodedPicture picture;
    for (int round = 0; round < 2; ++round) {
        if (decoder.decode(vistrel::Bytes(data, size), picture)) {
            check(vistrel::withinDecodingLimits(vistrel::readJpegLayout({data, size})));
            check(picture.width > 0 && picture.height > 0);
            check(picture.width <= vistrel::JpegDecoder::kMaxSide &&
                  picture.height <= vistrel::JpegDecoder::kMaxSide);
            check(picture.pixels.size() ==
                  static_cast<std::size_t>(picture.bytesPerLine()) * picture.height);
        }
    }
    return 0;
}
