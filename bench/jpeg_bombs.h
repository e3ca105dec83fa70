#pragma once
// Pictures a hostile camera sends to make a decoder work without end, for the soak benchmark's
// hostile LAN: small files that cost a decoder far more than their size.

#include <cstdint>
#include <vector>

namespace vistrel::bench {

// A grey progressive picture of side × side pixels whose last scan is repeated `repeats` times
// before its end: every repeat is decoded again over the whole picture.
std::vector<std::uint8_t> manyScanProgressivePicture(int side, int repeats);

// A progressive picture whose frame claims side × side pixels: a progressive decoder keeps the
// coefficients of the whole frame until its last scan, however small it scales the picture.
std::vector<std::uint8_t> oversizedProgressivePicture(int side);

} // namespace vistrel::bench
