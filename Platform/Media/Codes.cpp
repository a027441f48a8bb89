/*
 * Scans pictures for codes through zbar and draws QR and EAN-13 pictures. For a scan, the wanted
 * part of the picture is cut out in pixels, turned into a tight grey buffer and given to a scanner
 * that lives as long as its reader, so settings made earlier hold for later scans. Both encoders
 * work out which modules are dark and pass that as a function to one shared drawing routine; their
 * quiet zone is part of the grid, answered as not dark.
 */
#include "Media/Codes.h"

#include <qrencode.h>
#include <zbar.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Graphics/Context.h"

namespace media {

// zbar's C interface sits in its own namespace when included from C++.
using namespace zbar;

namespace Codes_detail {

zbar_symbol_type_t zbarType(CodeReader::Symbology s) {
  switch (s) {
    case CodeReader::Symbology::InterleavedTwoOfFive: return ZBAR_I25;
    case CodeReader::Symbology::Ean13: return ZBAR_EAN13;
    case CodeReader::Symbology::QRCode: return ZBAR_QRCODE;
    case CodeReader::Symbology::Code128: return ZBAR_CODE128;
  }
  return ZBAR_NONE;
}

// The grey value (0 black .. 255 white) of a premultiplied ARGB pixel over white.
uint8_t grey(uint32_t argb) {
  // Premultiplied channels already carry their share of alpha, so only the white showing through
  // is added. Black at alpha 128 gives lum 0 + over 127 = 127; opaque red gives 255 * 299 / 1000 =
  // 76.
  const uint32_t a = argb >> 24, r = (argb >> 16) & 255, g = (argb >> 8) & 255, b = argb & 255;
  const uint32_t over = 255 - a;  // white under a translucent pixel
  const uint32_t lum = (r * 299 + g * 587 + b * 114) / 1000;
  // A channel larger than its alpha could push the sum past 255, which would wrap to a dark value
  // in the cast.
  return static_cast<uint8_t>(std::min<uint32_t>(255, lum + over));
}

// The picture measures columns * module by rows * module points, with scale pixels to the point.
// White goes down first, so only the dark modules need drawing.
gfx::Image drawModules(int columns, int rows, double module, double scale, const std::function<bool(int, int)>& dark) {
  gfx::Context ctx({columns * module, rows * module}, scale);
  ctx.setFillColor(gfx::Color::white());
  ctx.fillRect({0, 0, columns * module, rows * module});
  // Keeps module edges hard: with a fractional module size, smoothing would leave grey seams
  // between neighbouring dark modules.
  ctx.setShouldAntialias(false);
  ctx.setFillColor(gfx::Color::black());
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < columns; ++x)
      if (dark(x, y)) ctx.fillRect({x * module, y * module, module, module});
  return ctx.makeImage();
}

}  // namespace Codes_detail

namespace CD = Codes_detail;

struct CodeReader::Impl {
  zbar_image_scanner_t* scanner = nullptr;
};

CodeReader::CodeReader() : impl_(new Impl) {
  impl_->scanner = zbar_image_scanner_create();
  // ZBAR_NONE addresses all symbologies at once, so a new reader starts with everything on and
  // setSymbologyEnabled changes single ones from there.
  zbar_image_scanner_set_config(impl_->scanner, ZBAR_NONE, ZBAR_CFG_ENABLE, 1);
}

CodeReader::~CodeReader() {
  if (impl_->scanner) zbar_image_scanner_destroy(impl_->scanner);
  delete impl_;
}

void CodeReader::setSymbologyEnabled(Symbology symbology, bool enabled) {
  zbar_image_scanner_set_config(impl_->scanner, CD::zbarType(symbology), ZBAR_CFG_ENABLE, enabled ? 1 : 0);
}

std::vector<CodeSymbol> CodeReader::decode(const gfx::Image& image, std::optional<gfx::Rect> region) const {
  std::vector<CodeSymbol> out;
  if (image.isNull()) return out;
  const double scale = image.scale();
  int x0 = 0, y0 = 0, x1 = image.pixelWidth(), y1 = image.pixelHeight();
  if (region) {
    // The near edges round down and the far edges up, so a pixel the region only touches is still
    // read: at scale 2, x from 10.25 to 50.25 becomes pixels 20 to 101.
    x0 = std::clamp(static_cast<int>(std::floor(region->x() * scale)), 0, x1);
    y0 = std::clamp(static_cast<int>(std::floor(region->y() * scale)), 0, y1);
    // x1 is still the picture's width here. With x0 as the lower bound the width cannot go
    // negative; a region wholly to the right ends as x0 == x1 and decodes to nothing.
    x1 = std::clamp(static_cast<int>(std::ceil(region->maxX() * scale)), x0, x1);
    y1 = std::clamp(static_cast<int>(std::ceil(region->maxY() * scale)), y0, y1);
  }
  const int w = x1 - x0, h = y1 - y0;
  if (w <= 0 || h <= 0) return out;
  std::vector<uint8_t> greyPixels(static_cast<size_t>(w) * static_cast<size_t>(h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) greyPixels[static_cast<size_t>(y) * w + x] = CD::grey(image.pixelARGB(x0 + x, y0 + y));
  zbar_image_t* frame = zbar_image_create();
  zbar_image_set_format(frame, zbar_fourcc('Y', '8', '0', '0'));
  zbar_image_set_size(frame, static_cast<unsigned>(w), static_cast<unsigned>(h));
  // With no cleanup handler zbar does not free the buffer: greyPixels keeps ownership and has to
  // outlive frame.
  zbar_image_set_data(frame, greyPixels.data(), greyPixels.size(), nullptr);
  // Zero means no symbol and a negative result a failed scan; both answer the empty list.
  if (zbar_scan_image(impl_->scanner, frame) > 0) {
    // The symbols belong to frame, so their texts are copied into out before it is destroyed.
    for (const zbar_symbol_t* s = zbar_image_first_symbol(frame); s; s = zbar_symbol_next(s))
      out.push_back({zbar_get_symbol_name(zbar_symbol_get_type(s)), zbar_symbol_get_data(s)});
  }
  zbar_image_destroy(frame);
  return out;
}

gfx::Image qrCodeImage(const std::string& text, double module) {
  // Version 0 lets libqrencode pick the smallest size that holds the text; null comes back for a
  // text too long for the largest.
  QRcode* code = QRcode_encodeString8bit(text.c_str(), 0, QR_ECLEVEL_M);
  if (!code) return {};
  const int width = code->width;
  constexpr int kQuiet = 4;
  const unsigned char* data = code->data;
  // The smallest code is 21 modules wide, so its grid is 29 by 29: at module 4 that is 116 points,
  // or 232 pixels at scale 2.
  gfx::Image image = CD::drawModules(width + 2 * kQuiet, width + 2 * kQuiet, module, 2, [&](int x, int y) {
    const int cx = x - kQuiet, cy = y - kQuiet;
    // The bounds tests come first so that the quiet zone never indexes data. Only the lowest bit
    // of a byte is the colour; the others describe the module's role.
    return cx >= 0 && cy >= 0 && cx < width && cy < width && (data[cy * width + cx] & 1);
  });
  // The drawing reads data through the lambda, so the code can be freed only after it.
  QRcode_free(code);
  return image;
}

gfx::Image ean13Image(const std::string& given, double module) {
  if (given.size() != 12 && given.size() != 13) return {};
  if (!std::all_of(given.begin(), given.end(), [](char c) { return c >= '0' && c <= '9'; })) return {};
  std::string digits = given.substr(0, 12);
  int sum = 0;
  // Weights alternate 1 and 3 from the left. For 690123456789 the sum is 26 + 3 * 34 = 128, so the
  // check digit is 10 - 8 = 2; the last % 10 below turns a 10 into 0.
  for (int i = 0; i < 12; ++i) sum += (digits[i] - '0') * (i % 2 ? 3 : 1);
  digits.push_back(static_cast<char>('0' + (10 - sum % 10) % 10));
  // Seven modules a digit, '1' being a bar. kR is kL with bars and spaces exchanged, and kG is kR
  // read backwards.
  static const char* kL[] = {"0001101", "0011001", "0010011", "0111101", "0100011",
                             "0110001", "0101111", "0111011", "0110111", "0001011"};
  static const char* kG[] = {"0100111", "0110011", "0011011", "0100001", "0011101",
                             "0111001", "0000101", "0010001", "0001001", "0010111"};
  static const char* kR[] = {"1110010", "1100110", "1101100", "1000010", "1011100",
                             "1001110", "1010000", "1000100", "1001000", "1110100"};
  static const char* kParity[] = {"LLLLLL", "LLGLGG", "LLGGLG", "LLGGGL", "LGLLGG",
                                  "LGGLLG", "LGGGLL", "LGLGLG", "LGLGGL", "LGGLGL"};
  std::string bits = "101";
  // The first digit gets no bars of its own; it shows in the choice of kL or kG for the next six.
  // A leading 6 picks LGGGLL.
  const char* parity = kParity[digits[0] - '0'];
  for (int i = 1; i <= 6; ++i) bits += (parity[i - 1] == 'L' ? kL : kG)[digits[i] - '0'];
  bits += "01010";
  for (int i = 7; i <= 12; ++i) bits += kR[digits[i] - '0'];
  bits += "101";
  constexpr int kQuiet = 11;
  // 3 + 42 + 5 + 42 + 3 = 95 modules, and 117 columns with both quiet zones.
  const int columns = static_cast<int>(bits.size()) + 2 * kQuiet;
  return CD::drawModules(columns, 60, module, 2, [&](int x, int) {
    const int b = x - kQuiet;
    return b >= 0 && b < static_cast<int>(bits.size()) && bits[static_cast<size_t>(b)] == '1';
  });
}

}  // namespace media
