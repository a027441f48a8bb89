/*
 * Turns bytes into Base64 and back through one encoder and one decoder; the other functions only
 * adapt the argument type and fix the line-break flag. Both directions work on a 24-bit group held
 * in a uint32_t, three bytes on one side and four 6-bit values on the other. The decode table is
 * built from the encoder's alphabet at compile time, so the two cannot disagree.
 */
#include "Base64.h"

#include <array>

namespace yrk::Base64 {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Must stay a multiple of 3: encode tests it only at group starts.
constexpr size_t kBytesPerLine = 48;

// Alphabet character -> its 6-bit value; -1 for every byte the decoder skips.
constexpr std::array<int8_t, 256> makeDecodeTable() {
  std::array<int8_t, 256> table{};
  for (auto& v : table) v = -1;
  for (int i = 0; i < 64; ++i) table[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
  return table;
}

constexpr std::array<int8_t, 256> kDecode = makeDecodeTable();

fnd::Bytes decode(std::span<const uint8_t> text) {
  fnd::Bytes out;
  // Whole groups plus the two bytes a three-character tail can add: 7 characters reserve 5 and
  // give 5.
  out.reserve(text.size() / 4 * 3 + 2);
  uint32_t group = 0;
  int count = 0;
  for (uint8_t c : text) {
    const int8_t v = kDecode[c];
    if (v < 0) continue;
    group = group << 6 | static_cast<uint32_t>(v);
    if (++count == 4) {
      out.push_back(static_cast<uint8_t>(group >> 16));
      out.push_back(static_cast<uint8_t>(group >> 8));
      out.push_back(static_cast<uint8_t>(group));
      group = 0;
      count = 0;
    }
  }
  // Two characters carry 12 bits and three carry 18, so the low 4 or 2 bits are dropped. "Zg" is
  // 25 and 32, group 1632, and 1632 >> 4 is 102, 'f'.
  if (count == 2) {
    out.push_back(static_cast<uint8_t>(group >> 4));
  } else if (count == 3) {
    out.push_back(static_cast<uint8_t>(group >> 10));
    out.push_back(static_cast<uint8_t>(group >> 2));
  }
  return out;
}

std::span<const uint8_t> bytesOf(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace

std::string encode(std::span<const uint8_t> data, bool lineBreaks) {
  std::string out;
  const size_t groups = (data.size() + 2) / 3;
  out.reserve(groups * 4 + (lineBreaks ? data.size() / kBytesPerLine * 2 : 0));
  size_t i = 0;
  while (i < data.size()) {
    if (lineBreaks && i > 0 && i % kBytesPerLine == 0) out += "\r\n";
    const size_t left = data.size() - i;
    // Missing bytes count as zero bits: a lone 'f' gives 0x660000, indexes 25 and 32, hence
    // "Zg==".
    const uint32_t group = uint32_t(data[i]) << 16 | (left > 1 ? uint32_t(data[i + 1]) << 8 : 0) |
                           (left > 2 ? uint32_t(data[i + 2]) : 0);
    out.push_back(kAlphabet[group >> 18 & 0x3F]);
    out.push_back(kAlphabet[group >> 12 & 0x3F]);
    out.push_back(left > 1 ? kAlphabet[group >> 6 & 0x3F] : '=');
    out.push_back(left > 2 ? kAlphabet[group & 0x3F] : '=');
    i += 3;
  }
  return out;
}

std::string base64EncodedString(std::span<const uint8_t> data) { return encode(data, true); }

fnd::Bytes base64DataFromString(std::string_view text) {
  const std::string encoded = encode(bytesOf(text), true);
  return fnd::Bytes(encoded.begin(), encoded.end());
}

fnd::Bytes dataFromBase64String(std::string_view base64) { return decode(bytesOf(base64)); }

fnd::Bytes dataFromBase64Data(std::span<const uint8_t> base64) { return decode(base64); }

}  // namespace yrk::Base64
