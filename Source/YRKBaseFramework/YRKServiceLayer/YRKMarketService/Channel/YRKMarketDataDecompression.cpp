#include "YRKMarketDataDecompression.h"

#include "DLCommonFunc.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace yrk {

namespace {

using Error = YRKDecompressError;

// ---- code tables ----

// One code table entry: the prefix code (its first stream bit in bit 0), the code's length, the
// payload bits after it, the kind, the literal ('E'; its high 16 bits are the shift of 'S') and
// the signed base.
struct CodeEntry {
  uint8_t code;
  uint8_t codeLength;
  uint8_t dataBits;
  char kind;
  uint32_t literal;
  int32_t base;
};

// An entry from its code written in stream order ("110": 1 first, then 1, then 0).
constexpr CodeEntry entry(const char* bits, uint8_t dataBits, char kind, int32_t base, uint32_t literal = 0) {
  uint8_t code = 0;
  uint8_t length = 0;
  for (; bits[length] != '\0'; ++length) {
    if (bits[length] == '1') code = static_cast<uint8_t>(code | (1u << length));
  }
  return CodeEntry{code, length, dataBits, kind, literal, base};
}

struct CodeTable {
  const CodeEntry* entries;
  size_t count;
};

constexpr CodeEntry kMinPrice[] = {
    entry("0", 0, 'E', 0),       entry("10", 2, 'b', 0),     entry("110", 4, 'b', 1),
    entry("1110", 8, 'b', 9),    entry("11110", 16, 'b', 137), entry("11111", 32, 'D', 0),
};
constexpr CodeEntry kMinVolume[] = {
    entry("10", 4, 'B', 0),        entry("0", 8, 'B', 16),        entry("110", 12, 'B', 272),
    entry("1110", 16, 'B', 4368), entry("11110", 24, 'B', 69904), entry("11111", 32, 'D', 0),
};
constexpr CodeEntry kKLineOpen[] = {
    entry("10", 8, 'b', 0), entry("0", 16, 'b', 128), entry("110", 24, 'b', 32896), entry("111", 32, 'D', 0),
};
constexpr CodeEntry kKLineRange[] = {
    entry("10", 8, 'B', 0), entry("0", 16, 'B', 256), entry("110", 24, 'B', 65792), entry("111", 32, 'D', 0),
};
constexpr CodeEntry kKLineVolume[] = {
    entry("10", 12, 'b', 0), entry("0", 16, 'b', 2048), entry("110", 24, 'b', 34816), entry("111", 32, 'D', 0),
};
constexpr CodeEntry kKLineAmount[] = {
    entry("110", 12, 'b', 0), entry("10", 16, 'b', 2048), entry("0", 24, 'b', 34816), entry("111", 32, 'D', 0),
};

template <size_t N>
constexpr CodeTable table(const CodeEntry (&entries)[N]) {
  return CodeTable{entries, N};
}

// A usable table: codes of 1 to 16 bits that fit their length, payloads of at most 32 bits,
// known kinds, a shift below 32, and no code that is the prefix of another (the decoder takes
// the first match, so a prefix would hide the longer code).
template <size_t N>
constexpr bool validTable(const CodeEntry (&t)[N]) {
  for (size_t i = 0; i < N; ++i) {
    const CodeEntry& e = t[i];
    if (e.codeLength < 1 || e.codeLength > 16 || e.dataBits > 32) return false;
    if (e.codeLength < 8 && (e.code >> e.codeLength) != 0) return false;
    const std::string_view kinds = "EPSZbmBDMs";
    if (kinds.find(e.kind) == std::string_view::npos) return false;
    if (e.kind == 'S' && (e.literal >> 16) >= 32) return false;
    for (size_t j = 0; j < N; ++j) {
      if (i == j || t[j].codeLength < e.codeLength) continue;
      const uint32_t mask = (1u << e.codeLength) - 1u;
      if ((t[j].code & mask) == e.code) return false;
    }
  }
  return true;
}
static_assert(validTable(kMinPrice) && validTable(kMinVolume) && validTable(kKLineOpen) && validTable(kKLineRange) &&
              validTable(kKLineVolume) && validTable(kKLineAmount));

// The fewest bits one value of a table can take.
template <size_t N>
constexpr uint32_t minBits(const CodeEntry (&t)[N]) {
  uint32_t best = 64;
  for (const CodeEntry& e : t) best = std::min<uint32_t>(best, e.codeLength + e.dataBits);
  return best;
}

// ---- the bit reader ----

class BitReader {
 public:
  BitReader(const uint8_t* bytes, size_t byteCount) : bytes_(bytes), byteCount_(byteCount), total_(uint64_t(byteCount) * 8) {}

  Error error() const { return error_; }
  bool failed() const { return error_ != Error::None; }
  uint64_t position() const { return pos_; }

  // Up to n bits (1 to 32) at the position without moving it; `got` receives how many there
  // were (fewer near the end, the missing high bits read 0).
  bool peek(unsigned n, uint32_t& value, unsigned& got) {
    if (n > 32) return fail(Error::GetBitLen);
    if (pos_ >= total_) return fail(Error::GetPosOutOfRange);
    got = static_cast<unsigned>(std::min<uint64_t>(n, total_ - pos_));
    const size_t first = static_cast<size_t>(pos_ >> 3);
    const unsigned shift = static_cast<unsigned>(pos_ & 7);
    uint64_t word = 0;
    const size_t avail = std::min<size_t>(8, byteCount_ - first);
    for (size_t i = 0; i < avail; ++i) word |= uint64_t(bytes_[first + i]) << (8 * i);
    word >>= shift;
    value = static_cast<uint32_t>(got == 32 ? word & 0xFFFFFFFFu : word & ((uint64_t(1) << got) - 1));
    return true;
  }

  bool move(uint64_t count) {
    if (count > total_ - pos_) return fail(Error::MoveToPosOutOfRange);
    pos_ += count;
    return true;
  }

  // Exactly n bits, moving past them. A payload cut short by the end of the area is an error:
  // the value would otherwise be taken from missing bits.
  bool read(unsigned n, uint32_t& value) {
    if (n == 0) {
      value = 0;
      return true;
    }
    unsigned got = 0;
    if (!peek(n, value, got)) return false;
    if (got < n) return fail(Error::GetPosOutOfRange);
    pos_ += got;
    return true;
  }

  // One value of `t`, then the delta against `ref` (or `ref` minus it when `opposite`). An
  // absolute kind ('D', 'M') or a zero reference gives the value itself.
  int32_t decodeDelta(const CodeTable& t, int32_t ref, bool opposite) {
    uint32_t peeked = 0;
    unsigned got = 0;
    if (!peek(16, peeked, got)) return 0;
    const CodeEntry* match = nullptr;
    for (size_t i = 0; i < t.count; ++i) {
      const CodeEntry& e = t.entries[i];
      if ((peeked & ((1u << e.codeLength) - 1u)) == e.code) {
        match = &e;
        break;
      }
    }
    if (!match) {
      fail(Error::DecodeNoMatch);
      return 0;
    }
    if (!move(match->codeLength)) return 0;
    uint32_t v = 0;
    if (!read(match->dataBits, v)) return 0;
    const int64_t value = applyKind(*match, v);
    if (match->kind == 'D' || match->kind == 'M' || ref == 0) return wrap(value);
    return opposite ? wrap(int64_t(ref) - value) : wrap(int64_t(ref) + value);
  }

  bool fail(Error e) {
    if (error_ == Error::None) error_ = e;
    return false;
  }

 private:
  static int32_t wrap(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }

  static int64_t applyKind(const CodeEntry& e, uint32_t v) {
    const unsigned n = e.dataBits;
    switch (e.kind) {
      case 'E': return int64_t(e.literal) + e.base;
      case 'P': return (v < 32 ? int64_t(uint32_t(1) << v) : 0) + e.base;
      case 'S': {
        const uint32_t shift = e.literal >> 16;
        return (shift < 32 ? int64_t(uint32_t(v << shift)) : 0) + e.base;
      }
      case 'Z': {
        int64_t scaled = int64_t(v >> 2) + e.base;
        for (uint32_t i = 0; i <= (v & 3); ++i) scaled = static_cast<int64_t>(static_cast<uint64_t>(scaled) * 10u);
        return scaled;
      }
      case 'b': {
        int64_t s = v;
        if (n > 0 && n < 64 && ((v >> (n - 1)) & 1u)) s -= int64_t(1) << n;
        return s >= 0 ? s + e.base : s - e.base;
      }
      case 'm': {
        const uint32_t high = n >= 32 ? 0u : ~((uint32_t(1) << n) - 1u);
        return int64_t(static_cast<int32_t>(v | high)) - e.base;
      }
      case 'B': return int64_t(v) + e.base;
      default: return static_cast<int32_t>(v);  // 'D', 'M', 's': the value as it stands
    }
  }

  const uint8_t* bytes_;
  size_t byteCount_;
  uint64_t total_;
  uint64_t pos_ = 0;
  Error error_ = Error::None;
};

// ---- trading periods and minute times ----

struct Periods {
  std::vector<MarketTimeInfo> times;
  std::vector<int64_t> ends;  // cumulative ends E_i
  int32_t dayTotal = 1;
};

uint16_t u16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

void put32(uint8_t* p, int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  p[0] = static_cast<uint8_t>(u);
  p[1] = static_cast<uint8_t>(u >> 8);
  p[2] = static_cast<uint8_t>(u >> 16);
  p[3] = static_cast<uint8_t>(u >> 24);
}

// The periods of a block of `size` bytes; false when the block announces periods it does not
// hold. A block shorter than 4 bytes has no periods.
bool readPeriods(const uint8_t* block, size_t size, std::vector<MarketTimeInfo>& out) {
  out.clear();
  if (size < 4) return true;
  const size_t count = std::min<size_t>(u16(block + 2), YRKMarketDataDecompression::kMaxMarketTimes);
  if (4 + count * 4 > size) return false;
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* p = block + 4 + i * 4;
    out.emplace_back(static_cast<int16_t>(u16(p)), static_cast<int16_t>(u16(p + 2)));
  }
  return true;
}

Periods makePeriods(std::vector<MarketTimeInfo> times, int32_t group) {
  Periods p;
  p.times = std::move(times);
  int64_t end = 0;
  int64_t total = 0;
  for (size_t i = 0; i < p.times.size(); ++i) {
    const int64_t open = p.times[i].openTime();
    const int64_t close = p.times[i].endTime();
    int64_t length = (close / 100 - open / 100) * 60 + close % 100 - open % 100;
    if (close < open) length += 1440;  // overnight
    end = i == 0 ? length + 1 : end + length;
    p.ends.push_back(end);
    total += length / group;
  }
  p.dayTotal = static_cast<int32_t>(total + 1);
  return p;
}

// The HHMM time of minute record i: its minute m = i * group falls into the first period whose
// cumulative end lies above m. The first period counts its open minute, later ones start one
// minute after their open.
int32_t minuteTime(const Periods& p, int64_t index, int32_t group) {
  const int64_t m = index * group;
  for (size_t k = 0; k < p.ends.size(); ++k) {
    if (m >= p.ends[k]) continue;
    const int64_t d = k == 0 ? m : m - p.ends[k - 1] + 1;
    const int64_t open = p.times[k].openTime();
    const int64_t hh = open / 100;
    const int64_t t = open % 100 + d % 60;
    int64_t hour = (hh + t / 60 + d / 60) % 24;
    return static_cast<int32_t>(hour * 100 + t % 60);
  }
  return 0;
}

// ---- K-line time codes ----

int32_t kindStep(uint8_t kind) {
  switch (kind) {
    case 1: return 1;
    case 2: return 5;
    case 3: return 15;
    case 4: return 30;
    case 5: return 60;
    case 6: return 0;
    case 7: return 1;
    case 8: return 7;
    case 9: return 100;
    default: return 0;
  }
}

// The packed minute time (minute in bits 0-5, hour in 6-10, date above). Code 0: the previous
// time plus the step; code 11: an absolute 32-bit time; code 10 is not used.
int32_t decodeMinuteTime(BitReader& r, int32_t prev, int32_t step) {
  uint32_t code = 0;
  unsigned got = 0;
  if (!r.peek(16, code, got)) {
    r.fail(Error::MinDateNoData);
    return 0;
  }
  if ((code & 1u) == 0) {
    r.move(1);
    const auto u = static_cast<uint32_t>(prev);
    const uint32_t minute = u & 0x3Fu;
    const uint32_t sum = minute + static_cast<uint32_t>(step);
    if (sum < 60) return static_cast<int32_t>((u & ~0x3Fu) | (sum & 0x3Fu));
    const uint32_t hour = ((u >> 6) + 1) & 0x1Fu;  // a carry out of the hour field is dropped
    return static_cast<int32_t>((u & ~0x7FFu) | (hour << 6) | ((sum - 60) & 0x3Fu));
  }
  // A lone 1 at the end of the area reads as code 10: the missing bit counts as 0.
  if ((code & 2u) == 0) {
    r.fail(Error::MinDate);
    return 0;
  }
  uint32_t value = 0;
  if (!r.move(2) || !r.read(32, value)) return 0;
  return static_cast<int32_t>(value);
}

// A yyyymmdd date. Code 0: the previous date plus the step; code 11: an absolute date; code 10
// and 5 bits d: day d of the next month.
int32_t decodeDate(BitReader& r, int32_t prev, int32_t step) {
  uint32_t code = 0;
  unsigned got = 0;
  if (!r.peek(16, code, got)) {
    r.fail(Error::DayDateNoData);
    return 0;
  }
  if ((code & 1u) == 0) {
    r.move(1);
    return static_cast<int32_t>(static_cast<uint32_t>(prev) + static_cast<uint32_t>(step));
  }
  if (got < 2) {
    r.fail(Error::MoveToPosOutOfRange);
    return 0;
  }
  r.move(2);
  uint32_t value = 0;
  if ((code & 2u) != 0) {
    if (!r.read(32, value)) return 0;
    return static_cast<int32_t>(value);
  }
  if (!r.read(5, value)) return 0;
  const int64_t p = prev;
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(p - p % 100 + 100 + value)));
}

// ---- results ----

// A plain packet: tag 0, the type, attrs 0 and the body length; the 9-byte header (attrs 0x08)
// when asked for or when the body length does not fit 16 bits. Body bytes are zero.
fnd::Bytes makePlainPacket(int16_t type, size_t bodyLength, bool longHeader, size_t& headerLength) {
  longHeader = longHeader || bodyLength > 0xFFFF;
  headerLength = longHeader ? DLCommonFunc::kLongHeaderLength : DLCommonFunc::kNormalHeaderLength;
  fnd::Bytes out(headerLength + bodyLength, 0);
  const auto t = static_cast<uint16_t>(type);
  out[1] = static_cast<uint8_t>(t);
  out[2] = static_cast<uint8_t>(t >> 8);
  if (longHeader) {
    out[3] = DLCommonFunc::kLongLengthAttr;
    put32(&out[5], static_cast<int32_t>(bodyLength));
  } else {
    out[5] = static_cast<uint8_t>(bodyLength);
    out[6] = static_cast<uint8_t>(bodyLength >> 8);
  }
  return out;
}

std::optional<fnd::Bytes> failWith(Error e, YRKDecompressError* error, bool print) {
  if (error) *error = e;
  if (print) {
    std::fprintf(stderr, "YRKMarketDataDecompression: %.*s\n",
                 static_cast<int>(YRKMarketDataDecompression::errorMessage(e).size()),
                 YRKMarketDataDecompression::errorMessage(e).data());
  }
  return std::nullopt;
}

// The body of a compressed packet of `type`: checks the header against `headerLen` and that
// the whole body is there. Null when it is not.
const uint8_t* compressedBody(const fnd::Bytes& data, int16_t type, uint32_t headerLen, uint32_t minBody,
                              uint32_t& bodyLength) {
  const auto head = DLCommonFunc::getNormalHeadPtr(data);
  if (!head || head->type != type) return nullptr;
  const int32_t own = DLCommonFunc::getHeaderPackageLength(head);
  if (static_cast<uint32_t>(own) != headerLen || data.size() < headerLen) return nullptr;
  bodyLength = DLCommonFunc::getHeaderPackageBodyLengthByData(head, data);
  if (bodyLength < minBody || bodyLength > data.size() - headerLen) return nullptr;
  return data.data() + headerLen;
}

}  // namespace

std::string_view YRKMarketDataDecompression::errorMessage(YRKDecompressError error) {
  switch (error) {
    case Error::GetBitLen: return "Get Bit Len Error";
    case Error::GetPosOutOfRange: return "Get Pos Out of Range";
    case Error::MoveToPosOutOfRange: return "Move To Pos Out of Range";
    case Error::DecodeNoMatch: return "Decode Cannot Find Match";
    case Error::MinDate: return "expand min date error";
    case Error::MinDateNoData: return "expand min date error:no data";
    case Error::DayDate: return "expand day date error";
    case Error::DayDateNoData: return "expand day date error:no data";
    case Error::BadPacket: return "Bad Packet Layout";
    case Error::InflateFailed: return "Inflate Failed";
    default: return "Run successfully";
  }
}

std::vector<MarketTimeInfo> YRKMarketDataDecompression::marketTimeData(const fnd::Bytes& block) {
  std::vector<MarketTimeInfo> times;
  if (!readPeriods(block.data(), block.size(), times)) times.clear();
  return times;
}

std::optional<fnd::Bytes> YRKMarketDataDecompression::expandMinLineData(const fnd::Bytes& data,
                                                                        std::vector<MarketTimeInfo>& /*marketTime*/,
                                                                        int32_t& minLineTotalNum, uint32_t headerLen,
                                                                        YRKDecompressError* error) {
  if (error) *error = Error::None;
  const auto head = DLCommonFunc::getNormalHeadPtr(data);
  if (!head) return failWith(Error::BadPacket, error, false);
  if ((head->attrs & kBitCompressedAttr) == 0) return data;

  uint32_t bodyLength = 0;
  const uint8_t* body = compressedBody(data, kMinLineType, headerLen, 22, bodyLength);
  if (!body) return failWith(Error::BadPacket, error, false);
  const bool hold = body[0] != 0;
  const size_t recordSize = hold ? 20 : 16;
  const size_t compressedCount = u16(body + 7);
  const size_t plainCount = u16(body + 9);
  const int32_t group = body[11];
  const size_t blockSize = body[12];
  if (group == 0 || 13 + blockSize > bodyLength) return failWith(Error::BadPacket, error, false);
  std::vector<MarketTimeInfo> times;
  if (!readPeriods(body + 13, blockSize, times)) return failWith(Error::BadPacket, error, false);
  const Periods periods = makePeriods(std::move(times), group);

  // The bit area: the compressed minutes from its first bit, the plain ones in its last bytes.
  const uint8_t* area = body + 13 + blockSize;
  const size_t areaSize = bodyLength - 13 - blockSize;
  const size_t tailSize = plainCount * (recordSize - 4);
  if (tailSize > areaSize) return failWith(Error::BadPacket, error, false);
  const size_t bitBytes = areaSize - tailSize;
  constexpr uint32_t kMinMinuteBits = minBits(kMinPrice) * 2 + minBits(kMinVolume);
  const uint64_t leastBits = uint64_t(compressedCount) * (kMinMinuteBits + (hold ? minBits(kMinPrice) : 0));
  if (leastBits > uint64_t(bitBytes) * 8) return failWith(Error::BadPacket, error, false);

  const size_t count = compressedCount + plainCount;
  size_t outHeader = 0;
  fnd::Bytes out = makePlainPacket(kMinLineType, 7 + count * recordSize, headerLen > 7, outHeader);
  std::memcpy(&out[outHeader], body, 7);
  uint8_t* record = &out[outHeader + 7];

  BitReader reader(area, bitBytes);
  int32_t price = 0, totalVol = 0, ave = 0, holdVol = 0;
  for (size_t i = 0; i < compressedCount; ++i, record += recordSize) {
    price = reader.decodeDelta(table(kMinPrice), price, false);
    totalVol = reader.decodeDelta(table(kMinVolume), totalVol, false);
    ave = reader.decodeDelta(table(kMinPrice), ave, false);
    if (hold) holdVol = reader.decodeDelta(table(kMinPrice), holdVol, false);
    if (reader.failed()) return failWith(reader.error(), error, true);
    put32(record, minuteTime(periods, static_cast<int64_t>(i), group));
    put32(record + 4, price);
    put32(record + 8, totalVol);
    put32(record + 12, ave);
    if (hold) put32(record + 16, holdVol);
  }
  const uint8_t* tail = area + bitBytes;
  for (size_t j = 0; j < plainCount; ++j, record += recordSize, tail += recordSize - 4) {
    put32(record, minuteTime(periods, static_cast<int64_t>(compressedCount + j), group));
    std::memcpy(record + 4, tail, recordSize - 4);
  }
  minLineTotalNum = periods.dayTotal;
  return out;
}

std::optional<fnd::Bytes> YRKMarketDataDecompression::expandKLineData(const fnd::Bytes& data, uint32_t headerLen,
                                                                      YRKDecompressError* error) {
  if (error) *error = Error::None;
  const auto head = DLCommonFunc::getNormalHeadPtr(data);
  if (!head) return failWith(Error::BadPacket, error, false);
  if ((head->attrs & kBitCompressedAttr) == 0) return data;

  uint32_t bodyLength = 0;
  const uint8_t* body = compressedBody(data, kKLineType, headerLen, 7, bodyLength);
  if (!body) return failWith(Error::BadPacket, error, false);
  const bool hold = body[0] != 0;
  const size_t recordSize = hold ? 32 : 28;
  const size_t count = u16(body + 3);
  const uint8_t kind = body[5];
  const int32_t step = kindStep(kind);
  const bool minuteKind = kind <= 5;

  const uint8_t* area = body + 6;
  const size_t areaSize = bodyLength - 6;
  constexpr uint32_t kMinBarBits = 1 + minBits(kKLineOpen) + 3 * minBits(kKLineRange) + minBits(kKLineVolume) +
                                   minBits(kKLineAmount);
  const uint64_t leastBits = uint64_t(count) * (kMinBarBits + (hold ? minBits(kKLineAmount) : 0));
  if (leastBits > uint64_t(areaSize) * 8) return failWith(Error::BadPacket, error, false);

  size_t outHeader = 0;
  fnd::Bytes out = makePlainPacket(kKLineType, 3 + count * recordSize, headerLen > 7, outHeader);
  out[outHeader] = body[0];
  out[outHeader + 1] = static_cast<uint8_t>(count);
  out[outHeader + 2] = static_cast<uint8_t>(count >> 8);
  uint8_t* record = &out[outHeader + 3];

  BitReader reader(area, areaSize);
  int32_t time = 0, close = 0, vol = 0, amount = 0, holdVol = 0;
  for (size_t i = 0; i < count; ++i, record += recordSize) {
    time = minuteKind ? decodeMinuteTime(reader, time, step) : decodeDate(reader, time, step);
    const int32_t open = reader.decodeDelta(table(kKLineOpen), close, false);
    const int32_t high = reader.decodeDelta(table(kKLineRange), open, false);
    const int32_t low = reader.decodeDelta(table(kKLineRange), open, true);
    close = reader.decodeDelta(table(kKLineRange), low, false);
    vol = reader.decodeDelta(table(kKLineVolume), vol, false);
    amount = reader.decodeDelta(table(kKLineAmount), amount, false);
    if (hold) holdVol = reader.decodeDelta(table(kKLineAmount), holdVol, false);
    if (reader.failed()) return failWith(reader.error(), error, true);
    put32(record, time);
    put32(record + 4, open);
    put32(record + 8, high);
    put32(record + 12, low);
    put32(record + 16, close);
    put32(record + 20, vol);
    put32(record + 24, amount);
    if (hold) put32(record + 28, holdVol);
  }
  return out;
}

std::optional<fnd::Bytes> YRKMarketDataDecompression::expandCodeList(const fnd::Bytes& data, uint32_t headerLen,
                                                                     int32_t stockCount, int32_t unzipCount,
                                                                     int32_t zipCount, int32_t pos,
                                                                     YRKDecompressError* error) {
  if (error) *error = Error::None;
  const auto head = DLCommonFunc::getNormalHeadPtr(data);
  if (!head || zipCount < 0) return failWith(Error::BadPacket, error, false);
  if ((head->attrs & kZipCompressedAttr) == 0) {
    if (pos < 0 || static_cast<uint64_t>(pos) + static_cast<uint64_t>(zipCount) > data.size()) {
      return failWith(Error::BadPacket, error, false);
    }
    return fnd::Bytes(data.begin() + pos, data.begin() + pos + zipCount);
  }
  if (stockCount < 1 || unzipCount < 1) return failWith(Error::BadPacket, error, false);
  const uint64_t start = uint64_t(headerLen) + 12;
  if (start + static_cast<uint64_t>(zipCount) > data.size()) return failWith(Error::BadPacket, error, false);

  // Inflate in steps so that memory follows the real output, never the announced size.
  z_stream zs{};
  if (inflateInit(&zs) != Z_OK) return failWith(Error::InflateFailed, error, false);
  zs.next_in = const_cast<Bytef*>(data.data() + start);
  zs.avail_in = static_cast<uInt>(zipCount);
  fnd::Bytes out;
  const size_t limit = std::min<size_t>(static_cast<size_t>(unzipCount), DLCommonFunc::kMaxInflatedSize);
  int rc = Z_OK;
  while (rc == Z_OK) {
    if (out.size() == limit) {
      // Full: the stream may only end here, with no byte left to give.
      uint8_t probe = 0;
      zs.next_out = &probe;
      zs.avail_out = 1;
      rc = inflate(&zs, Z_NO_FLUSH);
      if (zs.avail_out == 0) rc = Z_BUF_ERROR;
      break;
    }
    const size_t have = out.size();
    const size_t chunk = std::min<size_t>(limit - have, std::max<size_t>(have, 64 * 1024));
    out.resize(have + chunk);
    zs.next_out = out.data() + have;
    zs.avail_out = static_cast<uInt>(chunk);
    rc = inflate(&zs, Z_NO_FLUSH);
    out.resize(out.size() - zs.avail_out);
    if (rc == Z_BUF_ERROR && zs.avail_in == 0) break;  // the stream stops short
  }
  inflateEnd(&zs);
  if (rc != Z_STREAM_END) return failWith(Error::InflateFailed, error, false);
  return out;
}

}  // namespace yrk
