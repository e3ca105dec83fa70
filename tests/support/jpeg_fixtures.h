#pragma once
// JPEG pictures for tests and benchmarks, encoded with libjpeg-turbo as cameras encode them
// (4:2:0 chroma subsampling).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <turbojpeg.h>
#include <vector>

namespace vistrel::test {

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
};

// Rows of R, G, B bytes.
struct RgbPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;
};

// `flags`: TurboJPEG's, such as TJFLAG_PROGRESSIVE.
inline std::vector<std::uint8_t> encodeJpeg(const RgbPicture& picture, int quality = 85,
                                            int flags = 0) {
    tjhandle handle = tjInitCompress();
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    std::vector<std::uint8_t> encoded;
    if (tjCompress2(handle, picture.bytes.data(), picture.width, picture.width * 3, picture.height,
                    TJPF_RGB, &jpeg, &size, TJSAMP_420, quality, flags) == 0) {
        encoded.assign(jpeg, jpeg + size);
    }
    tjFree(jpeg);
    tjDestroy(handle);
    return encoded;
}

// The left half in one colour, the right half in another.
inline RgbPicture twoHalves(int width, int height, Rgb left, Rgb right) {
    RgbPicture picture{width, height, {}};
    picture.bytes.reserve(static_cast<std::size_t>(width * height * 3));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Rgb& colour = x < width / 2 ? left : right;
            picture.bytes.insert(picture.bytes.end(), {colour.r, colour.g, colour.b});
        }
    }
    return picture;
}

// What a real camera sends: a scene of soft gradients and a few edges under sensor noise,
// which leaves the JPEG many non-zero coefficients to decode. `variant` shifts the scene and
// the noise, so that consecutive pictures differ.
inline RgbPicture noisyScene(int width, int height, unsigned variant) {
    RgbPicture picture{width, height, {}};
    picture.bytes.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    std::uint32_t noise = variant * 2654435761u + 1u;
    const auto grain = [&noise] { // about ±8 levels, most of them small (xorshift32)
        noise ^= noise << 13, noise ^= noise >> 17, noise ^= noise << 5;
        return static_cast<int>(noise & 7u) + static_cast<int>(noise >> 8 & 7u) +
               static_cast<int>(noise >> 16 & 3u) - 8;
    };
    std::uint8_t* out = picture.bytes.data();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int shifted = x + static_cast<int>(variant) * 3;
            const bool edge = (shifted / 97 + y / 61) % 5 == 0;
            const int base[3]{60 + 120 * x / width, 90 + 100 * y / height,
                              edge ? 200 : 70 + 40 * ((shifted / 13) % 3)};
            for (const int channel : base) {
                *out++ = static_cast<std::uint8_t>(std::clamp(channel + grain(), 0, 255));
            }
        }
    }
    return picture;
}

// The offset of the last marker `marker` (0xDA: start of scan) in an encoded picture, or npos.
inline std::size_t findLastMarker(const std::vector<std::uint8_t>& jpeg, std::uint8_t marker) {
    std::size_t found = std::string::npos;
    for (std::size_t i = 0; i + 1 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && jpeg[i + 1] == marker) {
            found = i;
        }
    }
    return found;
}

// A hostile picture: the last scan of a progressive picture, from its marker to the end
// marker, repeated `times` more times. The decoder goes over all coefficients once per scan.
inline std::vector<std::uint8_t> withLastScanRepeated(const std::vector<std::uint8_t>& jpeg,
                                                      int times) {
    const std::size_t scan = findLastMarker(jpeg, 0xDA);
    if (scan == std::string::npos || jpeg.size() < 2) {
        return jpeg;
    }
    const std::vector<std::uint8_t> last(jpeg.begin() + static_cast<std::ptrdiff_t>(scan),
                                         jpeg.end() - 2);
    std::vector<std::uint8_t> repeated(jpeg.begin(), jpeg.end() - 2);
    for (int i = 0; i < times; ++i) {
        repeated.insert(repeated.end(), last.begin(), last.end());
    }
    repeated.insert(repeated.end(), {0xFF, 0xD9});
    return repeated;
}

// A hostile picture: a frame header that claims `width` × `height`, with the scans of the
// small picture it was encoded as.
inline std::vector<std::uint8_t> withClaimedSize(std::vector<std::uint8_t> jpeg, int width,
                                                 int height) {
    for (std::size_t i = 0; i + 8 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && (jpeg[i + 1] == 0xC0 || jpeg[i + 1] == 0xC2)) {
            jpeg[i + 5] = static_cast<std::uint8_t>(height >> 8);
            jpeg[i + 6] = static_cast<std::uint8_t>(height);
            jpeg[i + 7] = static_cast<std::uint8_t>(width >> 8);
            jpeg[i + 8] = static_cast<std::uint8_t>(width);
            break;
        }
    }
    return jpeg;
}

} // namespace vistrel::test
