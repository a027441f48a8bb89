#include "PeerWire.h"

#include <zlib.h>

#include <algorithm>
#include <array>

namespace quillon::peers::wire {

namespace peer_wire_detail {

void putLittle(fnd::Bytes& out, uint64_t v, int width) {
  for (int i = 0; i < width; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// The `width` bytes at `pos` as an unsigned little-endian number, advancing `pos`; false (and
// `pos` unchanged) when they are not all there.
bool takeLittle(const fnd::Bytes& in, int32_t& pos, int width, uint64_t& v) {
  if (pos < 0 || static_cast<uint64_t>(pos) + static_cast<uint64_t>(width) > in.size()) return false;
  v = 0;
  for (int i = 0; i < width; ++i) v |= uint64_t{in[static_cast<size_t>(pos) + static_cast<size_t>(i)]} << (8 * i);
  pos += width;
  return true;
}

}  // namespace peer_wire_detail

using peer_wire_detail::putLittle;
using peer_wire_detail::takeLittle;

void put8(fnd::Bytes& out, uint8_t v) { out.push_back(v); }
void put16(fnd::Bytes& out, int16_t v) { putLittle(out, static_cast<uint16_t>(v), 2); }
void putU16(fnd::Bytes& out, uint16_t v) { putLittle(out, v, 2); }
void put32(fnd::Bytes& out, int32_t v) { putLittle(out, static_cast<uint32_t>(v), 4); }
void put64(fnd::Bytes& out, int64_t v) { putLittle(out, static_cast<uint64_t>(v), 8); }
void putU64(fnd::Bytes& out, uint64_t v) { putLittle(out, v, 8); }
void putBytes(fnd::Bytes& out, const fnd::Bytes& bytes) { out.insert(out.end(), bytes.begin(), bytes.end()); }

void putText(fnd::Bytes& out, std::string_view text) {
  putLittle(out, static_cast<uint16_t>(text.size()), 2);
  out.insert(out.end(), text.begin(), text.end());
}

int8_t get8(const fnd::Bytes& in, int32_t& pos) {
  uint64_t v = 0;
  return takeLittle(in, pos, 1, v) ? static_cast<int8_t>(v) : 0;
}

int16_t get16(const fnd::Bytes& in, int32_t& pos) {
  uint64_t v = 0;
  return takeLittle(in, pos, 2, v) ? static_cast<int16_t>(v) : 0;
}

uint16_t getU16(const fnd::Bytes& in, int32_t& pos) {
  uint64_t v = 0;
  return takeLittle(in, pos, 2, v) ? static_cast<uint16_t>(v) : 0;
}

int32_t get32(const fnd::Bytes& in, int32_t& pos) {
  uint64_t v = 0;
  return takeLittle(in, pos, 4, v) ? static_cast<int32_t>(static_cast<uint32_t>(v)) : 0;
}

std::string getText(const fnd::Bytes& in, int32_t& pos) {
  uint64_t v = 0;
  if (!takeLittle(in, pos, 2, v)) return {};
  const int16_t length = static_cast<int16_t>(v);
  if (length <= 0 || static_cast<uint64_t>(pos) + static_cast<uint64_t>(length) > in.size()) return {};
  std::string text(in.begin() + pos, in.begin() + pos + length);
  pos += length;
  return text;
}

uint32_t crc32(const uint8_t* bytes, size_t size) {
  if (size == 0) return 0;
  uLong crc = ::crc32(0L, Z_NULL, 0);
  while (size > 0) {
    const uInt chunk = static_cast<uInt>(std::min<size_t>(size, 1u << 30));
    crc = ::crc32(crc, bytes, chunk);
    bytes += chunk;
    size -= chunk;
  }
  return static_cast<uint32_t>(crc);
}

int32_t marketNumber(std::string_view prefix) {
  static constexpr std::array<std::string_view, 13> kMarkets = {"SH", "SZ", "HK", "IX", "CK", "FE", "OF",
                                                                "BI", "SF", "SC", "ZC", "DC", "SG"};
  for (size_t i = 0; i < kMarkets.size(); ++i)
    if (kMarkets[i] == prefix) return static_cast<int32_t>(i) + 1;
  return 0;
}

}  // namespace quillon::peers::wire
