/*
 * Tests decoding JPEG pictures into 32-bit pixel words, and the layout reading that guards the
 * decoder. Pictures come from fixtures that encode two-colour or noisy scenes, sometimes
 * progressive, and then edit their headers or scans. Each check reads single pixels through
 * pixelAt and compares them loosely with near. A JpegDecoder given a 320 × 240 box decodes at the
 * scale coveringScale gives for that box, as the sizes checked show, and every refused picture
 * must leave the decoder ready for the next one. Layout reading and withinDecodingLimits are
 * tested on their own, then together with decoding through hostile progressive pictures that must
 * be refused quickly.
 */
#include "camhttp/jpeg_decoder.h"
#include "camhttp/jpeg_layout.h"
#include "support/jpeg_fixtures.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <gtest/gtest.h>

namespace vistrel {
namespace {

// Two colours far apart in red and blue, so the tolerance of 12 in near can still tell them apart
// after lossy encoding.
constexpr test::Rgb kRed{220, 30, 30};
constexpr test::Rgb kBlue{30, 30, 220};

// The pixel's word 0xAARRGGBB.
std::uint32_t pixelAt(const DecodedPicture& picture, int x, int y) {
    std::uint32_t word = 0;
    // Reads four bytes at y * bytesPerLine() + x * 4 into a word in host byte order; for a picture
    // 320 wide with 1280 bytes per line, pixel (2, 2) starts at byte 2568. memcpy avoids reading
    // through a misaligned uint32_t pointer.
    std::memcpy(&word,
                picture.pixels.data() + static_cast<std::ptrdiff_t>(y) * picture.bytesPerLine() +
                    static_cast<std::ptrdiff_t>(x) * 4,
                4);
    return word;
}

// True only for a fully opaque pixel whose red, green and blue each lie within 12 of the wanted
// colour; alpha is the top byte, and each shifted channel is masked to its low eight bits before
// the difference is taken.
bool near(std::uint32_t word, test::Rgb colour) {
    const auto close = [](std::uint32_t channel, std::uint8_t wanted) {
        return std::abs(static_cast<int>(channel & 0xff) - wanted) <= 12;
    };
    return word >> 24 == 0xff && close(word >> 16, colour.r) && close(word >> 8, colour.g) &&
           close(word, colour.b);
}

// The marker at `marker` (0xC0: the frame header) in an encoded picture; its offset or npos.
std::size_t findMarker(const std::vector<std::uint8_t>& jpeg, std::uint8_t marker) {
    // Returns the first 0xFF followed by the marker byte, scanning from the start; the bound i + 1
    // < size keeps the pair inside the vector, so a picture shorter than two bytes gives npos.
    for (std::size_t i = 0; i + 1 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && jpeg[i + 1] == marker) {
            return i;
        }
    }
    return std::string::npos;
}

// Each expected scale is the smallest of 1, 1/2, 1/4 and 1/8 whose scaled sides both reach 320 ×
// 240, else 1/1. Traced: 1920 × 1080 at 1/4 is 480 × 270 and covers, while 1/8 gives 240 × 135 and
// does not; 1280 × 400 at 1/2 has only 200 rows, so 1/1; 160 × 120 is already smaller than the box
// and stays at 1/1.
TEST(JpegDecoder, CoveringScaleIsTheSmallestFastScaleThatFillsTheBox) {
    struct Case {
        int width;
        int height;
        DctScale scale;
    };
    const Case cases[]{
        {640, 480, {1, 2}},   {1280, 720, {1, 2}},  {1920, 1080, {1, 4}},
        {2560, 1920, {1, 8}}, {2560, 1440, {1, 4}}, {320, 240, {1, 1}},
        {160, 120, {1, 1}},   {639, 480, {1, 2}},  // 319.5 rounds up to 320
        {638, 480, {1, 1}},   {1000, 750, {1, 2}}, // not 3/8 (375 × 282): no fast path
        {1280, 400, {1, 1}},  {5000, 240, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        EXPECT_EQ(coveringScale(c.width, c.height, 320, 240), c.scale);
    }
}

// The decoded size is the encoded size times the covering scale: 1280 × 720 at 1/2 gives 640 ×
// 360, and 200 × 100, smaller than the box, stays full size. The pixel checks expect the first
// colour on the left (top left, and a quarter across on the bottom row) and the second near the
// right edge.
TEST(JpegDecoder, DecodesAtTheCoveringScaleWithPixelsQtTakesAsTheyAre) {
    struct Case {
        int width;
        int height;
        int decodedWidth;
        int decodedHeight;
    };
    const Case cases[]{
        {640, 480, 320, 240}, {1280, 720, 640, 360}, {1920, 1080, 480, 270}, {200, 100, 200, 100}};
    JpegDecoder decoder(320, 240);
    DecodedPicture decoded;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        const auto jpeg = test::encodeJpeg(test::twoHalves(c.width, c.height, kRed, kBlue));
        ASSERT_TRUE(decoder.decode(jpeg, decoded));
        EXPECT_EQ(decoded.width, c.decodedWidth);
        EXPECT_EQ(decoded.height, c.decodedHeight);
        // Four bytes per pixel with no padding, so bytesPerLine() is width * 4 here: 320 × 240
        // gives 307200 bytes.
        ASSERT_EQ(decoded.pixels.size(), std::size_t(c.decodedWidth * c.decodedHeight * 4));
        EXPECT_TRUE(near(pixelAt(decoded, 2, 2), kRed));
        EXPECT_TRUE(near(pixelAt(decoded, c.decodedWidth / 4, c.decodedHeight - 1), kRed));
        EXPECT_TRUE(near(pixelAt(decoded, c.decodedWidth - 3, 2), kBlue));
    }
}

// A second picture of the same size must be written into the same storage: the pointer stays the
// same, while the swapped colours at (2, 2) show the pixels were replaced and not left over from
// the first decode.
TEST(JpegDecoder, ReusesItsBufferForPicturesOfOneSize) {
    JpegDecoder decoder(320, 240);
    DecodedPicture decoded;
    const auto first = test::encodeJpeg(test::twoHalves(1280, 720, kRed, kBlue));
    const auto second = test::encodeJpeg(test::twoHalves(1280, 720, kBlue, kRed));
    ASSERT_TRUE(decoder.decode(first, decoded));
    const std::uint8_t* buffer = decoded.pixels.data();
    ASSERT_TRUE(decoder.decode(second, decoded));
    EXPECT_EQ(decoded.pixels.data(), buffer);
    EXPECT_TRUE(near(pixelAt(decoded, 2, 2), kBlue));
}

// A picture counts only when FF D8 are its first two bytes and FF D9 its last two; both
// hasJpegMarkers and decode() must refuse every case.
TEST(JpegDecoder, PicturesWithoutBothMarkersAreRefused) {
    const auto jpeg = test::encodeJpeg(test::twoHalves(64, 48, kRed, kBlue));
    ASSERT_TRUE(hasJpegMarkers(jpeg));
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<Case> cases{
        {"empty", {}},
        {"three bytes", {0xFF, 0xD8, 0xD9}},
        {"ends with the start marker", {0xFF, 0xD8, 0x00, 0xFF, 0xD8}},
        {"no start marker", std::vector<std::uint8_t>(jpeg.begin() + 2, jpeg.end())},
        {"no end marker", std::vector<std::uint8_t>(jpeg.begin(), jpeg.end() - 2)},
        {"a line end after the end marker", jpeg},
    };
    // CR LF is appended after the cases are built, so the last case is a valid picture followed by
    // a line end, which moves FF D9 off the end.
    cases.back().bytes.insert(cases.back().bytes.end(), {'\r', '\n'});
    JpegDecoder decoder(320, 240);
    DecodedPicture decoded;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(hasJpegMarkers(c.bytes));
        EXPECT_FALSE(decoder.decode(c.bytes, decoded));
    }
    // Four bytes are enough because the two markers may sit side by side; the three-byte case
    // shows they may not share a byte.
    EXPECT_TRUE(hasJpegMarkers(std::vector<std::uint8_t>{0xFF, 0xD8, 0xFF, 0xD9}));
}

// Each broken picture is followed by the same good one, which must decode with red at (2, 2), so a
// refusal leaves no state that spoils the next decode.
TEST(JpegDecoder, UndecodablePicturesAreRefusedAndTheDecoderGoesOn) {
    const auto good = test::encodeJpeg(test::twoHalves(640, 480, kRed, kBlue));
    // Offset of the frame header's FF C0; in the JPEG layout frame + 5 and + 6 hold the height and
    // frame + 7 and + 8 the width, both big-endian.
    const std::size_t frame = findMarker(good, 0xC0);
    ASSERT_NE(frame, std::string::npos);

    // 600 bytes of filler between valid markers, so the marker check passes and only the decoder
    // can refuse it.
    std::vector<std::uint8_t> garbage(600, 0x5A);
    garbage[0] = 0xFF, garbage[1] = 0xD8, garbage[598] = 0xFF, garbage[599] = 0xD9;
    std::vector<std::uint8_t> noFrameHeader = good;
    noFrameHeader[frame + 1] = 0xFE;       // the frame header becomes a comment
    std::vector<std::uint8_t> huge = good; // claims 60000 × 60000
    // Height and width both get the same two bytes, a size beyond the decoder's limit.
    huge[frame + 5] = huge[frame + 7] = 0xEA;
    huge[frame + 6] = huge[frame + 8] = 0x60;
    std::vector<std::uint8_t> zeroWidth = good;
    // Only the width bytes are zeroed; the height stays as encoded.
    zeroWidth[frame + 7] = zeroWidth[frame + 8] = 0;
    struct Case {
        const char* name;
        const std::vector<std::uint8_t>& bytes;
    };
    const Case cases[]{{"garbage between the markers", garbage},
                       {"no frame header", noFrameHeader},
                       {"a side past the limit", huge},
                       {"zero width", zeroWidth}};
    JpegDecoder decoder(320, 240);
    DecodedPicture decoded;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(decoder.decode(c.bytes, decoded));
        ASSERT_TRUE(decoder.decode(good, decoded)); // the next good picture decodes
        EXPECT_TRUE(near(pixelAt(decoded, 2, 2), kRed));
    }
}

TEST(JpegDecoder, ScanCutShortStillGivesAPicture) {
    // Cameras that lose the end of a scan send what they have and the end marker; the decoder
    // fills the rest, and the picture is shown rather than dropped.
    const auto good = test::encodeJpeg(test::noisyScene(640, 480, 1));
    // Keeps the first two thirds of the bytes, which ends the scan partway through, then adds the
    // end marker so the marker check still passes.
    std::vector<std::uint8_t> cut(good.begin(),
                                  good.begin() + static_cast<std::ptrdiff_t>(good.size() * 2 / 3));
    cut.insert(cut.end(), {0xFF, 0xD9});
    JpegDecoder decoder(320, 240);
    DecodedPicture decoded;
    ASSERT_TRUE(decoder.decode(cut, decoded));
    // 640 × 480 decodes at 1/2, so the filled-in picture keeps the full covering size.
    EXPECT_EQ(decoded.width, 320);
    EXPECT_EQ(decoded.height, 240);
}

// Layouts are listed as hasFrame, progressive, width, height, components, scans.
// withLastScanRepeated adds scans without touching the frame, withClaimedSize rewrites the frame
// without adding scans, and a picture cut at 700 bytes still yields its frame with only the first
// scan counted. Without a start marker nothing is read, and the layout must equal a default one.
TEST(JpegLayout, ReadsFrameAndCountsScans) {
    const auto baseline = test::encodeJpeg(test::twoHalves(640, 480, kRed, kBlue));
    const auto progressive =
        test::encodeJpeg(test::noisyScene(320, 240, 1), 85, TJFLAG_PROGRESSIVE);
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        JpegLayout layout;
    };
    const Case cases[]{
        {"baseline", baseline, {true, false, 640, 480, 3, 1}},
        {"progressive: ten scans for colour", progressive, {true, true, 320, 240, 3, 10}},
        {"the last scan three times more",
         test::withLastScanRepeated(progressive, 3),
         {true, true, 320, 240, 3, 13}},
        {"claims 8192 x 8192",
         test::withClaimedSize(progressive, 8192, 8192),
         {true, true, 8192, 8192, 3, 10}},
        {"cut in the first scan",
         std::vector<std::uint8_t>(progressive.begin(), progressive.begin() + 700),
         {true, true, 320, 240, 3, 1}},
        {"no start marker", std::vector<std::uint8_t>(baseline.begin() + 2, baseline.end()), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const JpegLayout layout = readJpegLayout(c.bytes);
        EXPECT_EQ(layout.hasFrame, c.layout.hasFrame);
        EXPECT_EQ(layout.progressive, c.layout.progressive);
        EXPECT_EQ(layout.width, c.layout.width);
        EXPECT_EQ(layout.height, c.layout.height);
        EXPECT_EQ(layout.components, c.layout.components);
        EXPECT_EQ(layout.scans, c.layout.scans);
    }
}

// withinDecodingLimits is tested on layouts alone. At 4096 × 4096 × 3, twelve progressive scans
// pass and thirteen fail; one row more fails even with one scan, and 8192 × 8192 fails even with
// one component, while a baseline 8192 × 8192 passes. kMaxScans caps every picture, the baseline
// one included.
TEST(JpegLayout, LimitsBoundProgressiveSizeAndScans) {
    struct Case {
        JpegLayout layout;
        bool within;
    };
    const Case cases[]{
        {{true, false, 8192, 8192, 3, 1}, true}, // baseline pictures decode row by row
        {{true, true, 1920, 1080, 3, 10}, true},
        {{true, true, 4096, 4096, 3, 12}, true},
        {{true, true, 4096, 4097, 3, 1}, false},
        {{true, true, 8192, 8192, 1, 1}, false},
        {{true, true, 4096, 4096, 3, 13}, false},
        {{true, true, 64, 64, 3, kMaxScans}, true},
        {{true, true, 64, 64, 3, kMaxScans + 1}, false},
        {{true, false, 64, 64, 3, kMaxScans + 1}, false},
    };
    for (const Case& c : cases) {
        const JpegLayout& l = c.layout;
        SCOPED_TRACE(testing::Message()
                     << (l.progressive ? "progressive " : "baseline ") << l.width << " x "
                     << l.height << " x " << l.components << ", " << l.scans << " scans");
        EXPECT_EQ(withinDecodingLimits(l), c.within);
    }
}

TEST(JpegDecoder, HostileProgressivePicturesAreRefusedAtOnceAndTheDecoderGoesOn) {
    // Each of these kept the decoder busy for seconds to minutes: every scan goes over every
    // coefficient of the frame, whatever the scale of the decode.
    const auto good =
        test::encodeJpeg(test::twoHalves(640, 480, kRed, kBlue), 85, TJFLAG_PROGRESSIVE);
    const auto small = test::encodeJpeg(test::noisyScene(320, 240, 2), 85, TJFLAG_PROGRESSIVE);
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    // Each case passes the marker check and differs from a good picture only in its layout: too
    // many scans, a side past 4096, or 4096 × 4096 with 200 extra scans.
    const Case cases[]{
        {"the last scan 2000 times more", test::withLastScanRepeated(small, 2000)},
        {"claims 8192 x 8192", test::withClaimedSize(small, 8192, 8192)},
        {"claims one row more than 4096 x 4096", test::withClaimedSize(small, 4096, 4097)},
        {"claims 4096 x 4096 with 200 scans more",
         test::withClaimedSize(test::withLastScanRepeated(small, 200), 4096, 4096)},
    };
    JpegDecoder decoder(320, 240);
    DecodedPicture decoded;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(hasJpegMarkers(c.bytes));
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(decoder.decode(c.bytes, decoded));
        // The refusal must come within half a second, before the scans' cost can build up.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
        ASSERT_TRUE(decoder.decode(good, decoded)); // a camera's progressive picture decodes
        EXPECT_EQ(decoded.width, 320);
        EXPECT_TRUE(near(pixelAt(decoded, 2, 2), kRed));
        // A progressive 640 × 480 decodes at 1/2, so (317, 237) is near the bottom-right corner of
        // the 320 × 240 result and must hold the second colour.
        EXPECT_TRUE(near(pixelAt(decoded, 317, 237), kBlue));
    }
}

} // namespace
} // namespace vistrel
