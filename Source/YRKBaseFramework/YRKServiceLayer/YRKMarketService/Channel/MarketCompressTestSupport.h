#pragma once
// Test support: an encoder for the bit-compressed minute line (2942) and K-line (2944), and
// generators of realistic series, so that tests, the fuzz target and the benchmark can check
// decode(encode(x)) == x. Header-only; compiled into test programs only.

#include "MarketBitEncoder.h"

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace yrk::test {

// The protocol's encoder core (bit writer, code tables, value and delta rules) is shared with the
// simulated exchange.
using quillon::peers::bits::BitWriter;
using quillon::peers::bits::EncEntry;
using quillon::peers::bits::EncTable;
using quillon::peers::bits::encodeDelta;
using quillon::peers::bits::encodeValue;
using quillon::peers::bits::kAmountTable;
using quillon::peers::bits::kOpenTable;
using quillon::peers::bits::kRangeTable;
using quillon::peers::bits::kVolumeTable;
using quillon::peers::bits::minPriceTable;
using quillon::peers::bits::minVolumeTable;

// ---- minute line ----

struct Minute {
  int32_t time = 0;  // filled by expectedMinuteTimes, not encoded
  int32_t price = 0;
  int32_t totalVol = 0;
  int32_t ave = 0;
  int32_t holdVol = 0;
  bool operator==(const Minute&) const = default;
};

struct MinuteSeries {
  bool hold = false;
  uint8_t infoBomb = 0;
  uint8_t star = 0;
  uint16_t pos = 0;
  uint16_t plainCountField = 0;  // bytes 12-13, passed through
  uint8_t group = 1;
  std::vector<std::pair<int16_t, int16_t>> periods;  // HHMM open, close
  std::vector<Minute> compressed;
  std::vector<Minute> plain;
};

inline void putLE(std::vector<uint8_t>& out, uint64_t v, int width) {
  for (int i = 0; i < width; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

inline std::vector<uint8_t> periodBlock(const std::vector<std::pair<int16_t, int16_t>>& periods) {
  std::vector<uint8_t> block;
  putLE(block, 0, 2);
  putLE(block, periods.size(), 2);
  for (const auto& [open, close] : periods) {
    putLE(block, static_cast<uint16_t>(open), 2);
    putLE(block, static_cast<uint16_t>(close), 2);
  }
  return block;
}

// The bit area of the compressed minutes alone.
inline BitWriter encodeMinuteBits(const MinuteSeries& s) {
  BitWriter w;
  Minute prev;
  for (const Minute& m : s.compressed) {
    encodeDelta(w, minPriceTable(), prev.price, m.price);
    encodeDelta(w, minVolumeTable(), prev.totalVol, m.totalVol);
    encodeDelta(w, minPriceTable(), prev.ave, m.ave);
    if (s.hold) encodeDelta(w, minPriceTable(), prev.holdVol, m.holdVol);
    prev = m;
  }
  return w;
}

// A whole compressed 2942 packet with the 7-byte header (body length must fit 16 bits).
inline std::vector<uint8_t> encodeMinLine(const MinuteSeries& s) {
  std::vector<uint8_t> body;
  body.push_back(s.hold ? 1 : 0);
  body.push_back(s.infoBomb);
  body.push_back(s.star);
  putLE(body, s.pos, 2);
  putLE(body, s.plainCountField, 2);
  putLE(body, s.compressed.size(), 2);
  putLE(body, s.plain.size(), 2);
  body.push_back(s.group);
  const std::vector<uint8_t> block = s.periods.empty() ? std::vector<uint8_t>() : periodBlock(s.periods);
  body.push_back(static_cast<uint8_t>(block.size()));
  body.insert(body.end(), block.begin(), block.end());
  const BitWriter bits = encodeMinuteBits(s);
  body.insert(body.end(), bits.bytes().begin(), bits.bytes().end());
  for (const Minute& m : s.plain) {
    putLE(body, static_cast<uint32_t>(m.price), 4);
    putLE(body, static_cast<uint32_t>(m.totalVol), 4);
    putLE(body, static_cast<uint32_t>(m.ave), 4);
    if (s.hold) putLE(body, static_cast<uint32_t>(m.holdVol), 4);
  }
  while (body.size() < 22) body.push_back(0);  // the shortest body the protocol sends
  std::vector<uint8_t> packet = {0x2A};
  putLE(packet, 2942, 2);
  putLE(packet, 0x02, 2);
  putLE(packet, body.size(), 2);
  packet.insert(packet.end(), body.begin(), body.end());
  return packet;
}

// The HHMM of every minute of a trading day, walked minute by minute: the first period from its
// open to its close, each later one from the minute after its open to its close.
inline std::vector<int32_t> dayMinutes(const std::vector<std::pair<int16_t, int16_t>>& periods) {
  std::vector<int32_t> out;
  for (size_t k = 0; k < periods.size() && k < 8; ++k) {
    int h = periods[k].first / 100, m = periods[k].first % 100;
    const int endH = periods[k].second / 100, endM = periods[k].second % 100;
    if (k > 0 && ++m == 60) m = 0, h = (h + 1) % 24;
    for (int guard = 0; guard < 2000; ++guard) {
      out.push_back(h * 100 + m);
      if (h == endH && m == endM) break;
      if (++m == 60) m = 0, h = (h + 1) % 24;
    }
  }
  return out;
}

// Minute times of records 0 .. n-1 for a minute group g: record i is minute i*g of the day.
inline std::vector<int32_t> expectedMinuteTimes(const std::vector<std::pair<int16_t, int16_t>>& periods, size_t n,
                                                int g) {
  const std::vector<int32_t> day = dayMinutes(periods);
  std::vector<int32_t> out;
  for (size_t i = 0; i < n; ++i) out.push_back(i * g < day.size() ? day[i * g] : 0);
  return out;
}

// ---- K-line ----

struct Bar {
  int32_t time = 0;
  int32_t open = 0;
  int32_t high = 0;
  int32_t low = 0;
  int32_t close = 0;
  int32_t vol = 0;  // the expandable integer word
  int32_t amount = 0;
  int32_t holdVol = 0;
  bool operator==(const Bar&) const = default;
};

struct KLineSeries {
  bool hold = false;
  uint8_t kind = 6;
  std::vector<Bar> bars;
};

inline int32_t kindStepOf(uint8_t kind) {
  static const int32_t steps[] = {0, 1, 5, 15, 30, 60, 0, 1, 7, 100};
  return kind <= 9 ? steps[kind] : 0;
}

// The packed minute time after `prev` by one step (minute field carries into the hour field).
inline int32_t nextPackedMinute(int32_t prev, int32_t step) {
  const uint32_t u = static_cast<uint32_t>(prev);
  const uint32_t m = (u & 0x3F) + static_cast<uint32_t>(step);
  if (m < 60) return static_cast<int32_t>((u & ~0x3Fu) | m);
  const uint32_t h = ((u >> 6) + 1) & 0x1F;
  return static_cast<int32_t>((u & ~0x7FFu) | (h << 6) | ((m - 60) & 0x3F));
}

inline void encodeTime(BitWriter& w, uint8_t kind, int32_t prev, int32_t time) {
  const int32_t step = kindStepOf(kind);
  if (kind <= 5) {
    if (time == nextPackedMinute(prev, step)) return w.putCode("0");
  } else {
    if (int64_t(time) == int64_t(prev) + step) return w.putCode("0");
    const int64_t base = int64_t(prev) - prev % 100 + 100;
    if (time - base >= 0 && time - base < 32) {
      w.putCode("10");
      w.put(static_cast<uint64_t>(time - base), 5);
      return;
    }
  }
  w.putCode("11");
  w.put(static_cast<uint32_t>(time), 32);
}

inline BitWriter encodeKLineBits(const KLineSeries& s) {
  BitWriter w;
  Bar prev;
  for (const Bar& b : s.bars) {
    encodeTime(w, s.kind, prev.time, b.time);
    encodeDelta(w, kOpenTable(), prev.close, b.open);
    encodeDelta(w, kRangeTable(), b.open, b.high);
    // The low is the open minus a range value, or the plain value when the open is 0.
    encodeValue(w, kRangeTable(), b.open == 0 ? int64_t(b.low) : int64_t(b.open) - b.low, b.low);
    encodeDelta(w, kRangeTable(), b.low, b.close);
    encodeDelta(w, kVolumeTable(), prev.vol, b.vol);
    encodeDelta(w, kAmountTable(), prev.amount, b.amount);
    if (s.hold) encodeDelta(w, kAmountTable(), prev.holdVol, b.holdVol);
    prev = b;
  }
  return w;
}

// A whole compressed 2944 packet; the 9-byte header when the body does not fit 16 bits.
inline std::vector<uint8_t> encodeKLine(const KLineSeries& s) {
  std::vector<uint8_t> body;
  body.push_back(s.hold ? 1 : 0);
  putLE(body, 0, 2);
  putLE(body, s.bars.size(), 2);
  body.push_back(s.kind);
  const BitWriter bits = encodeKLineBits(s);
  body.insert(body.end(), bits.bytes().begin(), bits.bytes().end());
  while (body.size() < 7) body.push_back(0);
  std::vector<uint8_t> packet = {0x11};
  putLE(packet, 2944, 2);
  if (body.size() > 0xFFFF) {
    putLE(packet, 0x02 | 0x08, 2);
    putLE(packet, body.size(), 4);
  } else {
    putLE(packet, 0x02, 2);
    putLE(packet, body.size(), 2);
  }
  packet.insert(packet.end(), body.begin(), body.end());
  return packet;
}

// ---- generators ----

// a + b with 32-bit wrap-around (series that jumped to an arbitrary word keep moving).
inline int32_t addw(int32_t a, int64_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(int64_t(a) + b)));
}

// A trading day of `periods` with a random walk of prices; `compressed` + `plain` minutes.
inline MinuteSeries makeMinuteSeries(std::mt19937& rng, std::vector<std::pair<int16_t, int16_t>> periods,
                                     size_t compressed, size_t plain, bool hold, uint8_t group = 1) {
  MinuteSeries s;
  s.hold = hold;
  s.group = group;
  s.periods = std::move(periods);
  s.infoBomb = static_cast<uint8_t>(rng());
  s.star = static_cast<uint8_t>(rng());
  s.pos = static_cast<uint16_t>(rng());
  s.plainCountField = static_cast<uint16_t>(compressed + plain);
  std::uniform_int_distribution<int> pick(0, 99);
  Minute m;
  m.price = 1000 + static_cast<int32_t>(rng() % 500000);
  m.ave = m.price;
  m.holdVol = hold ? static_cast<int32_t>(rng() % 1000000) : 0;
  auto step = [&](int32_t v) -> int32_t {
    const int r = pick(rng);
    if (r < 30) return v;                                           // unchanged
    if (r < 70) return addw(v, int64_t(rng() % 17) - 8);             // small moves
    if (r < 90) return addw(v, int64_t(rng() % 301) - 150);
    if (r < 97) return addw(v, int64_t(rng() % 60001) - 30000);
    return static_cast<int32_t>(rng());                             // anything (absolute code)
  };
  for (size_t i = 0; i < compressed + plain; ++i) {
    m.price = step(m.price);
    m.ave = step(m.ave);
    if (hold) m.holdVol = step(m.holdVol);
    const int r = pick(rng);
    if (r < 10) m.totalVol = addw(m.totalVol, 0);
    else if (r < 50) m.totalVol = addw(m.totalVol, rng() % 300);
    else if (r < 90) m.totalVol = addw(m.totalVol, rng() % 100000);
    else if (r < 98) m.totalVol = addw(m.totalVol, rng() % 20000000);
    else m.totalVol = static_cast<int32_t>(rng());  // a reset or wrap (absolute code)
    (i < compressed ? s.compressed : s.plain).push_back(m);
  }
  return s;
}

// `n` bars of K-line `kind`, consecutive in time with occasional gaps.
inline KLineSeries makeKLineSeries(std::mt19937& rng, uint8_t kind, size_t n, bool hold) {
  KLineSeries s;
  s.kind = kind;
  s.hold = hold;
  std::uniform_int_distribution<int> pick(0, 99);
  int32_t close = 500 + static_cast<int32_t>(rng() % 200000);
  int32_t vol = static_cast<int32_t>(rng() % 100000);
  int32_t amount = static_cast<int32_t>(rng() % 1000000);
  int32_t holdVol = static_cast<int32_t>(rng() % 100000);
  // Times: packed minutes from 09:30 of day 3, or dates from 2001-01-02.
  int32_t time = kind <= 5 ? static_cast<int32_t>((3u << 11) | (9u << 6) | 30u) : 20010102;
  const int32_t step = kindStepOf(kind);
  for (size_t i = 0; i < n; ++i) {
    Bar b;
    if (i > 0) {
      const int r = pick(rng);
      if (kind <= 5) {
        if (r < 90) time = nextPackedMinute(time, step);
        else time = static_cast<int32_t>((uint32_t(rng() % 31 + 1) << 11) | (uint32_t(9 + rng() % 6) << 6) | (rng() % 60));
      } else {
        const int32_t day = time % 100;
        if (r < 80 && day + step % 100 <= 28 && (step != 100 || time % 10000 / 100 < 12)) time += step;
        else if (r < 95 && time % 10000 / 100 < 12) time = time - day + 100 + static_cast<int32_t>(rng() % 28 + 1);
        else time = (time / 10000 + 1) * 10000 + 101 + static_cast<int32_t>(rng() % 5);  // new year: absolute
      }
    }
    b.time = time;
    const int r = pick(rng);
    b.open = r < 3 ? 0 : addw(close, int64_t(rng() % 201) - 100);
    if (r >= 3 && r < 6) b.open = addw(close, int64_t(rng() % 2000001) - 1000000);
    b.low = std::max<int32_t>(r < 5 ? 0 : 1, addw(b.open, -int64_t(rng() % (r < 95 ? 300 : 400000))));
    b.high = addw(b.open, rng() % (r < 95 ? 300 : 400000));
    const int64_t range = int64_t(b.high) - b.low;
    b.close = range < 0 ? b.low : addw(b.low, int64_t(rng() % (uint64_t(range) + 1)));
    if (r == 99) b.high = addw(b.open, -5);  // inconsistent bars still travel (absolute code)
    vol = pick(rng) < 97 ? std::max<int32_t>(0, addw(vol, int64_t(rng() % 20001) - 10000))
                         : static_cast<int32_t>(rng());  // expandable words with a scale code
    amount = pick(rng) < 95 ? addw(amount, int64_t(rng() % 60001) - 30000) : static_cast<int32_t>(rng());
    if (hold) holdVol = addw(holdVol, int64_t(rng() % 5001) - 2500);
    b.vol = vol;
    b.amount = amount;
    b.holdVol = hold ? holdVol : 0;
    close = b.close;
    s.bars.push_back(b);
  }
  return s;
}

}  // namespace yrk::test
