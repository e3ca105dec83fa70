#include "jpeg_bombs.h"

#include "support/jpeg_fixtures.h"

namespace vistrel::bench {

std::vector<std::uint8_t> manyScanProgressivePicture(int side, int repeats) {
    const test::Rgb grey{128, 128, 128};
    const std::vector<std::uint8_t> picture =
        test::encodeJpeg(test::twoHalves(side, side, grey, grey), 85, TJFLAG_PROGRESSIVE);
    return test::withLastScanRepeated(picture, repeats);
}

std::vector<std::uint8_t> oversizedProgressivePicture(int side) {
    // The frame claims side × side over the scans of a small picture: the decoder sizes its
    // coefficient buffers by the frame header.
    const std::vector<std::uint8_t> picture =
        test::encodeJpeg(test::noisyScene(640, 480, 1), 85, TJFLAG_PROGRESSIVE);
    return test::withClaimedSize(picture, side, side);
}

} // namespace vistrel::bench
