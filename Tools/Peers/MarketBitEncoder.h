#pragma once
// The encoder side of the market protocol's bit-compressed minute lines and K-lines: a bit writer
// (fields least significant bit first), the code tables and the value/delta rules. The simulated
// exchange compresses its answers with it, and the decoder's tests build their fixtures with it.
// It keeps its own copy of the code tables, written from the protocol's tables as code bits in
// stream order, so that a slip in the decoder's tables shows as a mismatch. Header-only.

#include <cstdint>
#include <string>
#include <vector>

namespace quillon::peers::bits {

class BitWriter {
 public:
  void put(uint64_t value, unsigned bits) {
    for (unsigned i = 0; i < bits; ++i) putBit((value >> i) & 1u);
  }
  // A code written in stream order ("110": 1, 1, 0).
  void putCode(const std::string& code) {
    for (char c : code) putBit(c == '1');
  }
  void putBit(bool bit) {
    if (bitCount_ % 8 == 0) bytes_.push_back(0);
    if (bit) bytes_.back() = static_cast<uint8_t>(bytes_.back() | (1u << (bitCount_ % 8)));
    ++bitCount_;
  }
  size_t bitCount() const { return bitCount_; }
  const std::vector<uint8_t>& bytes() const { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
  size_t bitCount_ = 0;
};

// One entry of a code table, in order of preference: its code, its payload width, and how the
// payload carries the delta: 'E' the delta is the base itself, 'b' a signed payload beyond
// +/- base, 'B' an unsigned payload above base, 'D' the absolute 32-bit value.
struct EncEntry {
  std::string code;
  unsigned dataBits;
  char kind;
  int64_t base;
};
using EncTable = std::vector<EncEntry>;

inline const EncTable& minPriceTable() {
  static const EncTable t = {{"0", 0, 'E', 0},      {"10", 2, 'b', 0},       {"110", 4, 'b', 1},
                             {"1110", 8, 'b', 9},   {"11110", 16, 'b', 137}, {"11111", 32, 'D', 0}};
  return t;
}
inline const EncTable& minVolumeTable() {
  static const EncTable t = {{"10", 4, 'B', 0},        {"0", 8, 'B', 16},          {"110", 12, 'B', 272},
                             {"1110", 16, 'B', 4368}, {"11110", 24, 'B', 69904}, {"11111", 32, 'D', 0}};
  return t;
}
inline const EncTable& kOpenTable() {
  static const EncTable t = {{"10", 8, 'b', 0}, {"0", 16, 'b', 128}, {"110", 24, 'b', 32896}, {"111", 32, 'D', 0}};
  return t;
}
inline const EncTable& kRangeTable() {
  static const EncTable t = {{"10", 8, 'B', 0}, {"0", 16, 'B', 256}, {"110", 24, 'B', 65792}, {"111", 32, 'D', 0}};
  return t;
}
inline const EncTable& kVolumeTable() {
  static const EncTable t = {{"10", 12, 'b', 0}, {"0", 16, 'b', 2048}, {"110", 24, 'b', 34816}, {"111", 32, 'D', 0}};
  return t;
}
inline const EncTable& kAmountTable() {
  static const EncTable t = {{"110", 12, 'b', 0}, {"10", 16, 'b', 2048}, {"0", 24, 'b', 34816}, {"111", 32, 'D', 0}};
  return t;
}

// Writes the first entry of `t` that can carry the delta `v`; the absolute entry carries
// `absolute` when none can.
inline void encodeValue(BitWriter& w, const EncTable& t, int64_t v, int32_t absolute) {
  for (const EncEntry& e : t) {
    switch (e.kind) {
      case 'E':
        if (v == e.base) {
          w.putCode(e.code);
          return;
        }
        break;
      case 'B': {
        const int64_t payload = v - e.base;
        if (payload >= 0 && payload < (int64_t(1) << e.dataBits)) {
          w.putCode(e.code);
          w.put(static_cast<uint64_t>(payload), e.dataBits);
          return;
        }
        break;
      }
      case 'b': {
        const int64_t half = int64_t(1) << (e.dataBits - 1);
        int64_t payload = 0;
        if (v >= e.base) payload = v - e.base;            // non-negative payloads
        else if (v <= -e.base - 1) payload = v + e.base;  // negative payloads
        else break;
        if (payload < -half || payload >= half || (v >= e.base) != (payload >= 0)) break;
        w.putCode(e.code);
        w.put(static_cast<uint64_t>(payload) & ((uint64_t(1) << e.dataBits) - 1), e.dataBits);
        return;
      }
      case 'D':
        w.putCode(e.code);
        w.put(static_cast<uint32_t>(absolute), 32);
        return;
    }
  }
}

// The decoder's delta rule: a zero reference makes the value absolute.
inline void encodeDelta(BitWriter& w, const EncTable& t, int32_t ref, int32_t value) {
  encodeValue(w, t, ref == 0 ? int64_t(value) : int64_t(value) - ref, value);
}

}  // namespace quillon::peers::bits
