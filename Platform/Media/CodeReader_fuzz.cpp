// libFuzzer target: pictures from the camera read for codes, whole and within a region. Besides
// memory safety: every symbol found names its type.
//
// Input: byte 0 = picture width in pixels (8 to 263); byte 1 = scale (bits 0-1: 1, 2 or 3), the
// symbologies switched off (bits 2-5) and whether a region applies (bit 6); bytes 2-9 = the
// region (four signed 16-bit numbers, in quarter points: x, y, width, height); the rest = grey
// pixels, row by row (a partial last row is dropped).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

#include "Media/Codes.h"

namespace CodeReader_fuzz {

void check(bool ok) {
  if (!ok) std::abort();
}

double quarterPoints(const uint8_t* p) { return static_cast<int16_t>(p[0] | p[1] << 8) / 4.0; }

}  // namespace CodeReader_fuzz

// zbar 0.23 loses a few small blocks on some damaged EAN pictures inside its own decoder, which
// no caller can free; leaks of this program's own code are still reported.
extern "C" const char* __lsan_default_suppressions() { return "leak:libzbar.so\n"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace CodeReader_fuzz;
  constexpr size_t kHeader = 10;
  if (size < kHeader) return 0;
  const int width = 8 + data[0];
  const uint8_t options = data[1];
  const double scale = 1 + (options & 3) % 3;
  const int height = static_cast<int>((size - kHeader) / static_cast<size_t>(width));
  if (height == 0) return 0;
  std::vector<uint32_t> argb(static_cast<size_t>(width) * height);
  for (size_t i = 0; i < argb.size(); ++i) {
    const uint32_t g = data[kHeader + i];
    argb[i] = 0xFF000000u | g << 16 | g << 8 | g;
  }
  const gfx::Image picture = gfx::Image::fromARGB32(width, height, argb.data(), static_cast<size_t>(width) * 4, scale);
  check(!picture.isNull());

  media::CodeReader reader;
  using S = media::CodeReader::Symbology;
  const S all[] = {S::InterleavedTwoOfFive, S::Ean13, S::QRCode, S::Code128};
  for (int i = 0; i < 4; ++i) reader.setSymbologyEnabled(all[i], (options >> (2 + i) & 1) == 0);
  std::optional<gfx::Rect> region;
  if (options & 0x40) {
    region = gfx::Rect{quarterPoints(data + 2), quarterPoints(data + 4), quarterPoints(data + 6), quarterPoints(data + 8)};
  }
  for (const auto& symbol : reader.decode(picture, region)) check(!symbol.type.empty());
  return 0;
}
