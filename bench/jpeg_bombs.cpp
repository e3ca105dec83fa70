#include "jpeg_bombs.h"

#include <algorithm>
#include <cstddef>
#include <turbojpeg.h>

namespace vistrel::bench {

namespace {

using Bytes = std::vector<std::uint8_t>;

// A flat grey picture with a soft ramp, encoded progressive; empty when the encoder refuses.
Bytes encodeGreyProgressive(int side) {
    Bytes pixels(static_cast<std::size_t>(side) * static_cast<std::size_t>(side));
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        pixels[i] = static_cast<std::uint8_t>(96 + (i % static_cast<std::size_t>(side)) % 64);
    }
    tjhandle encoder = tjInitCompress();
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    const int status = tjCompress2(encoder, pixels.data(), side, 0, side, TJPF_GRAY, &jpeg, &size,
                                   TJSAMP_GRAY, 75, TJFLAG_PROGRESSIVE);
    Bytes encoded;
    if (status == 0) {
        encoded.assign(jpeg, jpeg + size);
    }
    tjFree(jpeg);
    tjDestroy(encoder);
    return encoded;
}

// Where the last start-of-scan marker (0xFF 0xDA) begins. Inside entropy-coded data every
// 0xFF byte is followed by 0x00, so the pair marks a scan only.
std::size_t lastScanStart(const Bytes& jpeg) {
    for (std::size_t i = jpeg.size() - 1; i > 0; --i) {
        if (jpeg[i - 1] == 0xFF && jpeg[i] == 0xDA) {
            return i - 1;
        }
    }
    return 0;
}

} // namespace

Bytes manyScanProgressivePicture(int side, int repeats) {
    const Bytes jpeg = encodeGreyProgressive(side);
    if (jpeg.size() < 4) {
        return jpeg;
    }
    const std::size_t scan = lastScanStart(jpeg);
    const std::size_t end = jpeg.size() - 2; // the end-of-image marker
    Bytes bomb(jpeg.begin(), jpeg.begin() + static_cast<std::ptrdiff_t>(end));
    for (int i = 0; i < repeats; ++i) {
        bomb.insert(bomb.end(), jpeg.begin() + static_cast<std::ptrdiff_t>(scan),
                    jpeg.begin() + static_cast<std::ptrdiff_t>(end));
    }
    bomb.insert(bomb.end(), {0xFF, 0xD9});
    return bomb;
}

Bytes oversizedProgressivePicture(int side) {
    return encodeGreyProgressive(side);
}

} // namespace vistrel::bench
