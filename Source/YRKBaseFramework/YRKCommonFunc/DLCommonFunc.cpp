/*
 * Reads and writes little-endian message bodies, decodes market and trade packet headers, takes
 * fields out of trade answers, and offers a CRC-32, an inflate and date texts. The reads share a
 * position owned by the caller, so they must be called in the order of the fields. Fixed-width
 * reads answer 0 and stay put when bytes are missing, and the field-mask variants also stay put
 * when hasField denies the field. Header queries go through one parsed head. getTradeRequestType,
 * getValueByKey and getTradeListDataTotalCout erase the fields they use, so their order matters as
 * well.
 */
#include "DLCommonFunc.h"

#include "CMLogMessage.h"
#include "DLTradeFields.h"
#include "Foundation/Calendar.h"
#include "Foundation/Date.h"
#include "Foundation/DateFormatter.h"
#include "Foundation/Text.h"

#include <zlib.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <limits>
#include <mutex>
#include <optional>
#include <random>

namespace yrk {

namespace {

// True when `width` bytes starting at `pos` lie inside the buffer. Computed in 64 bits so that
// neither a negative position nor one near the top of the range slips through.
inline bool fits(const fnd::Bytes& data, int32_t pos, int64_t width) {
  // A width of 0 at the very end of the buffer fits, which lets readData return an empty block
  // there.
  return pos >= 0 && width >= 0 && static_cast<int64_t>(pos) + width <= static_cast<int64_t>(data.size());
}

// Starts at the highest byte and shifts it up: the bytes 34 12 give 0x12, then 0x1234. There is no
// range check, so the caller must have made sure that width bytes are readable.
inline uint64_t loadLE(const uint8_t* p, int width) {
  uint64_t v = 0;
  for (int i = width - 1; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

// Reads `width` bytes little-endian when they are there; 0 and no move otherwise.
inline uint64_t readLE(const fnd::Bytes& data, int32_t& pos, int width) {
  // A 0 from here can be a real zero or missing bytes; an unchanged position is what tells them
  // apart.
  if (!fits(data, pos, width)) return 0;
  uint64_t v = loadLE(data.data() + pos, width);
  pos += width;
  return v;
}

// Keeps the low width bytes of the value, lowest first: -2 passed as a 16-bit number becomes FE
// FF. Working by shifts makes the result independent of the host's byte order.
inline void appendLE(fnd::Bytes& data, uint64_t v, int width) {
  const size_t at = data.size();
  data.resize(at + static_cast<size_t>(width));
  uint8_t* p = data.data() + at;
  for (int i = 0; i < width; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

// Strict UTF-8 check: no overlong forms, no surrogates, nothing above U+10FFFF.
bool isValidUtf8(const uint8_t* s, size_t n) {
  size_t i = 0;
  while (i < n) {
    uint8_t c = s[i];
    if (c < 0x80) {
      ++i;
      continue;
    }
    size_t len;
    uint32_t cp;
    // C0 and C1 could start nothing but overlong forms, and F5 upwards would exceed U+10FFFF, so
    // these lead bytes are refused here already.
    if (c >= 0xC2 && c <= 0xDF) len = 2, cp = c & 0x1F;
    else if (c >= 0xE0 && c <= 0xEF) len = 3, cp = c & 0x0F;
    else if (c >= 0xF0 && c <= 0xF4) len = 4, cp = c & 0x07;
    else return false;
    // Must precede the loop below, which reads the continuation bytes without a check of its own.
    if (i + len > n) return false;
    for (size_t k = 1; k < len; ++k) {
      if ((s[i + k] & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (s[i + k] & 0x3F);
    }
    // The lead byte alone doesn't rule out every bad form: E0 80 80 decodes to 0, which needs no
    // three bytes, and ED A0 80 decodes to the surrogate U+D800.
    if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF))
      return false;
    i += len;
  }
  return true;
}

// Each byte as the character of the same number (Latin-1), in UTF-8.
std::string latin1ToUtf8(const uint8_t* s, size_t n) {
  std::string out;
  out.reserve(n * 2);
  for (size_t i = 0; i < n; ++i) {
    uint8_t c = s[i];
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else {
      // A byte from 0x80 up takes two bytes: E9 becomes C3 A9.
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// UTF-16 code units of a UTF-8 text; a byte that starts no valid sequence counts as one unit.
std::u16string toUtf16(std::string_view s) {
  std::u16string out;
  out.reserve(s.size());
  size_t i = 0;
  const auto* p = reinterpret_cast<const uint8_t*>(s.data());
  while (i < s.size()) {
    uint8_t c = p[i];
    const size_t len = c < 0x80                  ? 1
                       : (c >= 0xC2 && c <= 0xDF) ? 2
                       : (c >= 0xE0 && c <= 0xEF) ? 3
                       : (c >= 0xF0 && c <= 0xF4) ? 4
                                                  : 0;
    // Single bytes and invalid ones both take the else branch below. isValidUtf8 sees exactly one
    // sequence here, so damage further on in the text doesn't affect this character.
    if (len > 1 && i + len <= s.size() && isValidUtf8(p + i, len)) {
      uint32_t cp = c & (len == 2 ? 0x1F : len == 3 ? 0x0F : 0x07);
      for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (p[i + k] & 0x3F);
      // Characters beyond U+FFFF need a surrogate pair: U+1F600 leaves 0xF600, whose upper bits
      // give D83D and whose lower ten bits give DE00.
      if (cp >= 0x10000) {
        cp -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (cp >> 10));
        out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
      } else {
        out += static_cast<char16_t>(cp);
      }
      i += len;
    } else {
      out += len == 1 ? static_cast<char16_t>(c) : u'\uFFFD';
      // Moves a single byte on after a bad one, so a valid sequence that starts right behind it is
      // still recognised.
      ++i;
    }
  }
  return out;
}

// Builds the table of the reflected CRC-32 polynomial, one entry per byte value, by running eight
// single-bit steps for each. It is evaluated at compile time, so getCrcValue needs no
// initialisation and no lock.
constexpr std::array<uint32_t, 256> makeCrcTable() {
  std::array<uint32_t, 256> t{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    t[n] = c;
  }
  return t;
}
constexpr std::array<uint32_t, 256> kCrcTable = makeCrcTable();

// Trade fields may arrive as other types than strings; those are turned into text, so that the
// callers can treat all fields alike.
std::string fieldText(const fnd::Value& v) { return v.isString() ? v.str() : v.stringValue(); }

// The integer part of a value as "%f" prints it with its last seven characters (".dddddd")
// cut: the rounding of the six-decimal print carries into the whole number, and a small
// negative value keeps its sign ("-0").
std::string wholePart(double v) {
  // The largest double prints 309 digits before the point, so 512 bytes hold any finite value.
  char buf[512];
  int n = std::snprintf(buf, sizeof buf, "%f", v);
  // Fewer than seven characters means that no ".dddddd" is there to cut, as with "nan" or "inf";
  // the answer is then empty.
  if (n < 7 || static_cast<size_t>(n) >= sizeof buf) return {};
  return std::string(buf, static_cast<size_t>(n) - 7);
}

// "yyyy-MM-dd HH:mm:ss" (exactly this layout, all digits) in the local zone.
std::optional<fnd::Date> parseLocalDateTime(std::string_view s) {
  if (s.size() != 19 || s[4] != '-' || s[7] != '-' || s[10] != ' ' || s[13] != ':' || s[16] != ':') return {};
  auto num = [&](size_t at, size_t len) -> int64_t {
    int64_t v = 0;
    for (size_t i = at; i < at + len; ++i) {
      // -1 lies below every lower bound tested after the parsing, so a single range check also
      // catches characters that aren't digits.
      if (s[i] < '0' || s[i] > '9') return -1;
      v = v * 10 + (s[i] - '0');
    }
    return v;
  };
  const int64_t y = num(0, 4), mo = num(5, 2), d = num(8, 2), h = num(11, 2), mi = num(14, 2), se = num(17, 2);
  if (y < 0 || mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 || mi > 59 || se < 0 || se > 59)
    return {};
  fnd::Calendar cal;
  fnd::DateComponents c;
  c.year = y;
  c.month = mo;
  c.day = d;
  c.hour = h;
  c.minute = mi;
  c.second = se;
  auto date = cal.date(c);
  // A day past the month's end would carry into the next month: not a date of this text.
  if (!date || cal.component(fnd::kUnitDay, *date) != d) return {};
  return date;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Reads

int8_t DLCommonFunc::readByte(const fnd::Bytes& data, int32_t& pos) {
  return static_cast<int8_t>(readLE(data, pos, 1));
}

uint8_t DLCommonFunc::readUnsignedByte(const fnd::Bytes& data, int32_t& pos) {
  return static_cast<uint8_t>(readLE(data, pos, 1));
}

int16_t DLCommonFunc::readShort(const fnd::Bytes& data, int32_t& pos) {
  return static_cast<int16_t>(readLE(data, pos, 2));
}

uint16_t DLCommonFunc::readUnsignedShortNumPpos(const fnd::Bytes& data, int32_t& pos) {
  return static_cast<uint16_t>(readLE(data, pos, 2));
}

int32_t DLCommonFunc::readInt24(const fnd::Bytes& data, int32_t& pos) {
  // Three bytes hold a signed number whose sign is bit 23, so that bit is spread over the top
  // byte: FE FF FF reads as 0xFFFFFE and becomes -2.
  uint32_t v = static_cast<uint32_t>(readLE(data, pos, 3));
  if (v & 0x800000u) v |= 0xFF000000u;
  return static_cast<int32_t>(v);
}

int32_t DLCommonFunc::readInt(const fnd::Bytes& data, int32_t& pos) {
  return static_cast<int32_t>(readLE(data, pos, 4));
}

// The top two bits of the 32-bit word select a scale and the lower 30 bits are the number,
// multiplied by 16 to the power of the scale. For example, 0x80000005 has scale 2 and number 5,
// giving 5 << 8 = 1280. The largest result stays below 2^42, so the 64-bit answer cannot overflow.
int64_t DLCommonFunc::readExpandInt(const fnd::Bytes& data, int32_t& pos) {
  const uint32_t v = static_cast<uint32_t>(readLE(data, pos, 4));
  const uint32_t k = v >> 30;
  if (k == 0) return v;
  return static_cast<int64_t>(static_cast<uint64_t>(v & 0x3FFFFFFFu) << (4 * k));
}

float DLCommonFunc::readFloat(const fnd::Bytes& data, int32_t& pos) {
  const uint32_t bits = static_cast<uint32_t>(readLE(data, pos, 4));
  float f;
  // Copies the bit pattern; a cast would convert the integer's value, and reading it through a
  // float pointer would break the aliasing rules.
  std::memcpy(&f, &bits, sizeof f);
  return f;
}

// Takes eight bytes whatever the size of long on the platform, as do the other 64-bit reads below.
int64_t DLCommonFunc::readLongPpos(const fnd::Bytes& data, int32_t& pos) {
  return static_cast<int64_t>(readLE(data, pos, 8));
}

int64_t DLCommonFunc::readLongLongPpos(const fnd::Bytes& data, int32_t& pos) {
  return static_cast<int64_t>(readLE(data, pos, 8));
}

int64_t DLCommonFunc::readInt64NumPpos(const fnd::Bytes& data, int32_t& pos) {
  return static_cast<int64_t>(readLE(data, pos, 8));
}

uint64_t DLCommonFunc::readUnsignedLong(const fnd::Bytes& data, int32_t& pos) { return readLE(data, pos, 8); }

uint64_t DLCommonFunc::readUInt64NumPpos(const fnd::Bytes& data, int32_t& pos) { return readLE(data, pos, 8); }

uint32_t DLCommonFunc::readNum(const fnd::Bytes& data, int32_t& pos, int32_t width) {
  // An unsupported width answers 0 without moving the position. Unlike readInt24, this read
  // extends no sign: FF FF FF with width 3 gives 16777215, not -1.
  if (width < 1 || width > 4) return 0;
  return static_cast<uint32_t>(readLE(data, pos, width));
}

std::optional<fnd::Bytes> DLCommonFunc::readData(const fnd::Bytes& data, int32_t& pos, int32_t count) {
  // A negative count neither reads nor moves, so the position cannot run backwards.
  if (count < 0) return std::nullopt;
  std::optional<fnd::Bytes> out;
  if (fits(data, pos, count)) out.emplace(data.begin() + pos, data.begin() + pos + count);
  // The position moves by the count even when the bytes were missing, so that a caller reading
  // a record of fixed layout stays in step; a move past the int32 range is not made.
  const int64_t next = static_cast<int64_t>(pos) + count;
  if (next <= std::numeric_limits<int32_t>::max()) pos = static_cast<int32_t>(next);
  return out;
}

std::string DLCommonFunc::readString(const fnd::Bytes& data, int32_t& pos) {
  if (!fits(data, pos, 2)) return {};
  // The length is signed: the bytes FF FF mean -1, which is treated like an empty text, with the
  // two length bytes consumed.
  const int16_t len = static_cast<int16_t>(loadLE(data.data() + pos, 2));
  pos += 2;
  // When the announced bytes are missing, the position stays just behind the length.
  if (len <= 0 || !fits(data, pos, len)) return {};
  const uint8_t* p = data.data() + pos;
  // Moves over the whole announced length before looking for a zero byte, so the next field is
  // found even when the text ends early: 05 00 'a' 'b' 00 'x' 'y' gives "ab" and moves seven
  // bytes.
  pos += len;
  const void* zero = std::memchr(p, 0, static_cast<size_t>(len));
  const size_t n = zero ? static_cast<size_t>(static_cast<const uint8_t*>(zero) - p) : static_cast<size_t>(len);
  // Validity is judged up to the zero byte, so filler behind it cannot turn good UTF-8 into the
  // Latin-1 fallback.
  if (isValidUtf8(p, n)) return std::string(reinterpret_cast<const char*>(p), n);
  return latin1ToUtf8(p, n);
}

// ---------------------------------------------------------------------------------------------
// Field-mask reads

int32_t DLCommonFunc::readByteByFieldType(const fnd::Bytes& data, int32_t& pos, int32_t fieldType, int16_t bitNum) {
  // For an absent field the read isn't called at all, so the position stays where the next present
  // field begins. The other variants below work in the same way.
  return hasField(fieldType, bitNum) ? readByte(data, pos) : 0;
}

int16_t DLCommonFunc::readShortByFieldType(const fnd::Bytes& data, int32_t& pos, int32_t fieldType, int16_t bitNum) {
  return hasField(fieldType, bitNum) ? readShort(data, pos) : int16_t(0);
}

uint16_t DLCommonFunc::readUnsignedShortNumPposFieldTypeBitNum(const fnd::Bytes& data, int32_t& pos,
                                                               int32_t fieldType, int16_t bitNum) {
  return hasField(fieldType, bitNum) ? readUnsignedShortNumPpos(data, pos) : uint16_t(0);
}

int32_t DLCommonFunc::readInt24ByFieldType(const fnd::Bytes& data, int32_t& pos, int32_t fieldType, int16_t bitNum) {
  return hasField(fieldType, bitNum) ? readInt24(data, pos) : 0;
}

int32_t DLCommonFunc::readIntByFieldType(const fnd::Bytes& data, int32_t& pos, int32_t fieldType, int16_t bitNum) {
  return hasField(fieldType, bitNum) ? readInt(data, pos) : 0;
}

float DLCommonFunc::readFloatByFieldType(const fnd::Bytes& data, int32_t& pos, int32_t fieldType, int16_t bitNum) {
  return hasField(fieldType, bitNum) ? readFloat(data, pos) : 0.0f;
}

int64_t DLCommonFunc::readLongPposFieldTypeBitNum(const fnd::Bytes& data, int32_t& pos, int32_t fieldType,
                                                  int16_t bitNum) {
  return hasField(fieldType, bitNum) ? readLongPpos(data, pos) : 0;
}

int64_t DLCommonFunc::readLongLongPposFieldTypeBitNum(const fnd::Bytes& data, int32_t& pos, int32_t fieldType,
                                                      int16_t bitNum) {
  return hasField(fieldType, bitNum) ? readLongLongPpos(data, pos) : 0;
}

int64_t DLCommonFunc::readInt64NumPposFieldTypeBitNum(const fnd::Bytes& data, int32_t& pos, int32_t fieldType,
                                                      int16_t bitNum) {
  return hasField(fieldType, bitNum) ? readInt64NumPpos(data, pos) : 0;
}

uint64_t DLCommonFunc::readUInt64NumPposFieldTypeBitNum(const fnd::Bytes& data, int32_t& pos, int32_t fieldType,
                                                        int16_t bitNum) {
  return hasField(fieldType, bitNum) ? readUInt64NumPpos(data, pos) : 0;
}

uint32_t DLCommonFunc::readNumByFieldType(const fnd::Bytes& data, int32_t& pos, int32_t width, int32_t fieldType,
                                          int16_t bitNum) {
  return hasField(fieldType, bitNum) ? readNum(data, pos, width) : 0;
}

std::optional<fnd::Bytes> DLCommonFunc::readDataByFieldType(const fnd::Bytes& data, int32_t& pos, int32_t count,
                                                            int32_t fieldType, int16_t bitNum) {
  // nullopt here means that the field is absent, but readData answers nullopt for missing bytes
  // too; in that case the position has usually moved by the count.
  if (!hasField(fieldType, bitNum)) return std::nullopt;
  return readData(data, pos, count);
}

std::optional<std::string> DLCommonFunc::readStringByFieldType(const fnd::Bytes& data, int32_t& pos,
                                                               int32_t fieldType, int16_t bitNum) {
  // Keeps an absent field (nullopt) apart from a present but empty or unreadable one, for which
  // readString gives an empty text.
  if (!hasField(fieldType, bitNum)) return std::nullopt;
  return readString(data, pos);
}

// ---------------------------------------------------------------------------------------------
// Writes

void DLCommonFunc::writeByte(fnd::Bytes& data, int8_t num) { data.push_back(static_cast<uint8_t>(num)); }

// The cast to the unsigned type of the same width keeps the bit pattern, so the matching read gets
// negative numbers back unchanged.
void DLCommonFunc::writeShort(fnd::Bytes& data, int16_t num) { appendLE(data, static_cast<uint16_t>(num), 2); }

void DLCommonFunc::writeUnsignedShort(fnd::Bytes& data, uint16_t num) { appendLE(data, num, 2); }

void DLCommonFunc::writeIntNum(fnd::Bytes& data, int32_t num) { appendLE(data, static_cast<uint32_t>(num), 4); }

void DLCommonFunc::writeIntNumPpos(fnd::Bytes& data, int32_t num, int32_t& pos) {
  // A negative position asks for a plain append and is left as it was.
  if (pos < 0) {
    writeIntNum(data, num);
    return;
  }
  const size_t at = static_cast<size_t>(pos);
  if (at > data.size()) return;  // no byte to start from
  // A write that starts inside the buffer may reach past its end, so the buffer grows just enough:
  // with 6 bytes and position 4 it becomes 8 bytes long, and the position ends at 8. Bytes already
  // there are overwritten, not shifted.
  if (data.size() < at + 4) data.resize(at + 4);
  const uint32_t u = static_cast<uint32_t>(num);
  for (int i = 0; i < 4; ++i) data[at + i] = static_cast<uint8_t>(u >> (8 * i));
  pos += 4;
}

void DLCommonFunc::writeFloat(fnd::Bytes& data, float num) {
  uint32_t bits;
  std::memcpy(&bits, &num, sizeof bits);
  appendLE(data, bits, 4);
}

void DLCommonFunc::writeLong(fnd::Bytes& data, int64_t num) { appendLE(data, static_cast<uint64_t>(num), 8); }

void DLCommonFunc::writeLongLong(fnd::Bytes& data, int64_t num) { appendLE(data, static_cast<uint64_t>(num), 8); }

void DLCommonFunc::writeInt64Num(fnd::Bytes& data, int64_t num) { appendLE(data, static_cast<uint64_t>(num), 8); }

void DLCommonFunc::writeUnsignedLongLong(fnd::Bytes& data, uint64_t num) { appendLE(data, num, 8); }

void DLCommonFunc::writeData(fnd::Bytes& data, const fnd::Bytes& bytes) {
  data.insert(data.end(), bytes.begin(), bytes.end());
}

void DLCommonFunc::writeString(fnd::Bytes& data, std::string_view str) {
  // The field carries as many bytes as its length says: a text longer than the 16-bit length
  // reaches is cut there rather than throwing the rest of the body out of step.
  const uint16_t length = static_cast<uint16_t>(str.size());
  appendLE(data, length, 2);
  data.insert(data.end(), str.begin(), str.begin() + length);
}

// ---------------------------------------------------------------------------------------------
// C-string fields on raw memory

int32_t DLCommonFunc::writeCString(std::string_view text, uint8_t* buf, size_t bufSize) {
  if (text.size() > 0xFFFF) return 0;
  const uint16_t len = static_cast<uint16_t>(text.size());
  if (buf) {
    // Room is needed for the two length bytes, the text and a closing zero, though the result
    // doesn't count that zero: "abc" needs 6 bytes and returns 5. Without a buffer the same number
    // comes back and nothing is written.
    if (bufSize < size_t(len) + 3) return 0;
    std::memcpy(buf, &len, 2);  // host order
    if (len) std::memcpy(buf + 2, text.data(), len);
    buf[2 + len] = 0;
  }
  return 2 + len;
}

int32_t DLCommonFunc::readStringtoBuffer(const uint8_t* src, size_t srcSize, char* buf, size_t bufSize) {
  // The length needs two readable bytes. A return of 0 means failure, while an empty text returns
  // 2, so the two can be told apart.
  if (!src || !buf || srcSize < 2) return 0;
  uint16_t len;
  std::memcpy(&len, src, 2);  // host order
  // The source need not end in a zero, but the target needs one byte more than the text for the
  // one added here. Both limits are checked before anything is copied.
  if (srcSize < size_t(len) + 2 || bufSize < size_t(len) + 1) return 0;
  if (len) std::memcpy(buf, src + 2, len);
  buf[len] = 0;
  return len + 2;
}

// ---------------------------------------------------------------------------------------------
// Market packet header

std::optional<YRK_NORMALHEAD_t> DLCommonFunc::getNormalHeadPtr(const fnd::Bytes& data) {
  // The fields lie at the odd offsets 1, 3 and 5, so they are put together byte by byte instead of
  // laying a structure over the buffer.
  if (data.size() < size_t(kNormalHeaderLength)) return std::nullopt;
  const uint8_t* p = data.data();
  YRK_NORMALHEAD_t h;
  h.tag = p[0];
  h.type = static_cast<int16_t>(loadLE(p + 1, 2));
  h.attrs = static_cast<uint16_t>(loadLE(p + 3, 2));
  h.length = static_cast<uint16_t>(loadLE(p + 5, 2));
  return h;
}

int32_t DLCommonFunc::getHeaderPackageLength(const std::optional<YRK_NORMALHEAD_t>& head) {
  if (!head) return 0;
  // The attribute bit says that the body length takes four bytes instead of two, which makes the
  // header longer.
  return (head->attrs & kLongLengthAttr) ? kLongHeaderLength : kNormalHeaderLength;
}

int32_t DLCommonFunc::getPackageHeaderLengthByData(const fnd::Bytes& data) {
  return getHeaderPackageLength(getNormalHeadPtr(data));
}

// With the long-length bit set, head->length holds just the lower half of the number, so the full
// one is read again from the buffer: 45 23 01 00 gives 0x2345 in the head but 74565 here. The data
// must therefore be the buffer that the head came from. A buffer too short for the long header
// answers 0, the same as an empty body.
uint32_t DLCommonFunc::getHeaderPackageBodyLengthByData(const std::optional<YRK_NORMALHEAD_t>& head,
                                                        const fnd::Bytes& data) {
  if (!head) return 0;
  if (!(head->attrs & kLongLengthAttr)) return head->length;
  if (data.size() < size_t(kLongHeaderLength)) return 0;
  return static_cast<uint32_t>(loadLE(data.data() + 5, 4));
}

uint32_t DLCommonFunc::getPackageBodyLengthByData(const fnd::Bytes& data) {
  return getHeaderPackageBodyLengthByData(getNormalHeadPtr(data), data);
}

int16_t DLCommonFunc::getHeaderPackageDataType(const std::optional<YRK_NORMALHEAD_t>& head) {
  return head ? head->type : int16_t(0);
}

int16_t DLCommonFunc::getPackageDataType(const fnd::Bytes& data) {
  return getHeaderPackageDataType(getNormalHeadPtr(data));
}

int32_t DLCommonFunc::getHeaderPackageDataTag(const std::optional<YRK_NORMALHEAD_t>& head) {
  // An absent head answers -1 here, whereas the type and length queries answer 0.
  return head ? int32_t(head->tag) : -1;
}

int32_t DLCommonFunc::getPackageDataTag(const fnd::Bytes& data) {
  const auto head = getNormalHeadPtr(data);
  CMLOG(CMLogLevelDebug, "接受到的数据请求类型为:%d", int(getHeaderPackageDataType(head)));
  return getHeaderPackageDataTag(head);
}

// Works on raw memory, so a receiver can test what has arrived without copying it. False means
// that the header is still incomplete, and both outputs are then left untouched. True says nothing
// about whether the body has arrived.
bool DLCommonFunc::readPackageHeaderLengths(const uint8_t* p, size_t size, uint32_t& headerLength,
                                            uint32_t& dataLength) {
  if (size < size_t(kNormalHeaderLength)) return false;
  const bool longLength = (loadLE(p + 3, 2) & kLongLengthAttr) != 0;
  const uint32_t header = longLength ? kLongHeaderLength : kNormalHeaderLength;
  // Needed a second time because the attribute bits, readable after the first check, may ask for
  // the longer header.
  if (size < header) return false;
  headerLength = header;
  dataLength = static_cast<uint32_t>(loadLE(p + 5, longLength ? 4 : 2));
  return true;
}

fnd::Value DLCommonFunc::getPackageHeaderInfo(const fnd::Bytes& data) {
  const auto head = getNormalHeadPtr(data);
  if (!head) return {};
  const int32_t headerLength = getHeaderPackageLength(head);
  // Refuses a long header that is cut off; without this, its body length would be reported as 0.
  if (data.size() < size_t(headerLength)) return {};
  const uint32_t dataLength = getHeaderPackageBodyLengthByData(head, data);
  return fnd::Value::dictionary({
      {"tag", static_cast<int>(static_cast<int8_t>(head->tag))},
      {"type", static_cast<int>(head->type)},
      {"dataLength", static_cast<unsigned long long>(dataLength)},
      {"headerLength", headerLength},
  });
}

// ---------------------------------------------------------------------------------------------
// Trade packet header

std::optional<CommPackInfo> DLCommonFunc::getTradeNormalHeadPtr(const fnd::Bytes& data) {
  // The fields read below take up the first 22 bytes, packed without gaps.
  if (data.size() < size_t(kTradeHeaderLength)) return std::nullopt;
  const uint8_t* p = data.data();
  CommPackInfo h;
  h.crc = static_cast<int32_t>(loadLE(p, 4));
  h.compress = static_cast<int8_t>(p[4]);
  h.type = static_cast<int8_t>(p[5]);
  h.cookie = static_cast<int32_t>(loadLE(p + 6, 4));
  h.sequence = static_cast<int32_t>(loadLE(p + 10, 4));
  h.length = static_cast<int32_t>(loadLE(p + 14, 4));
  h.length2 = static_cast<int32_t>(loadLE(p + 18, 4));
  return h;
}

fnd::Value DLCommonFunc::getTradePackageHeaderInfo(const fnd::Bytes& data) {
  const auto head = getTradeNormalHeadPtr(data);
  if (!head) return {};
  return fnd::Value::dictionary({
      {"dataLength", static_cast<long long>(head->length2)},
      {"headerLength", kTradeHeaderLength},
  });
}

// ---------------------------------------------------------------------------------------------
// Trade answers

int32_t DLCommonFunc::getTradeRequestType(fnd::Value& fields) {
  std::vector<fnd::Value>* items = fields.mutableItems();
  if (!items || items->size() < 2) return 0;
  // The texts are copied because the views below must point at memory that stays alive through the
  // call, whatever type the fields have.
  const std::string head[2] = {fieldText((*items)[0]), fieldText((*items)[1])};
  const std::string_view views[2] = {head[0], head[1]};
  size_t consumed = 0;
  const int32_t type = DLTradeFieldReading::requestType(views, consumed);
  // Removes as many leading fields as requestType reports, so later calls on the same list begin
  // behind the type.
  items->erase(items->begin(), items->begin() + static_cast<std::ptrdiff_t>(consumed));
  return type;
}

std::optional<std::string> DLCommonFunc::getValueByKey(std::string_view tag, fnd::Value& fields) {
  std::vector<fnd::Value>* items = fields.mutableItems();
  if (tag.empty() || !items) return std::nullopt;
  for (auto it = items->begin(); it != items->end(); ++it) {
    const std::string text = fieldText(*it);
    // Matches the start of the text, so the tag "AB" also takes a field "ABC=1". The first match
    // in the list wins.
    if (!std::string_view(text).starts_with(tag)) continue;
    // Taken out so that a repeated call finds the next field with this tag. The text is a copy and
    // outlives the erased item, and returning right away avoids using the invalid iterator.
    items->erase(it);
    return DLTradeFieldReading::valueOf(text);
  }
  return std::nullopt;
}

fnd::Value DLCommonFunc::getTradeSingleData(const fnd::Value& fields) {
  fnd::Value out = fnd::Value::dictionary();
  for (const fnd::Value& f : fields.items()) {
    const std::string text = fieldText(f);
    // Splits at the first equals sign, so the value may contain more of them: "A=b=c" gives "b=c"
    // under "A". Fields without one are skipped.
    const size_t eq = text.find('=');
    if (eq == std::string::npos) continue;
    std::string value = text.substr(eq + 1);
    const size_t zero = value.find('\0');
    // The value ends at its first zero byte; whatever follows is dropped.
    if (zero != std::string::npos) value.resize(zero);
    out.set(fnd::Value(text.substr(0, eq)), fnd::Value(std::move(value)));
  }
  return out;
}

fnd::Value DLCommonFunc::getTradeListDataTotalCout(fnd::Value& fields, int32_t* total) {
  std::vector<fnd::Value>* items = fields.mutableItems();
  // Returns before total is touched, so a caller should initialise it.
  if (!items) return fnd::Value::array();
  std::vector<std::string> texts;
  texts.reserve(items->size());
  for (const fnd::Value& item : *items) texts.push_back(fieldText(item));
  // The views point into texts, so that vector must be complete before this line and unchanged
  // until listRecords has returned.
  const std::vector<std::string_view> views(texts.begin(), texts.end());
  size_t walked = 0;
  fnd::Value result = DLTradeFieldReading::listRecords(views, total, walked);
  // Drops the fields that were walked, leaving at the front of the list what comes behind the
  // records.
  items->erase(items->begin(), items->begin() + static_cast<std::ptrdiff_t>(walked));
  return result;
}

fnd::Value DLCommonFunc::getTradeListData(fnd::Value& fields) { return getTradeListDataTotalCout(fields, nullptr); }

// ---------------------------------------------------------------------------------------------
// Checksum and inflate

uint32_t DLCommonFunc::getCrcValue(const uint8_t* bytes, size_t len) {
  // Null and empty input both answer 0, which is also the CRC-32 of no bytes.
  if (!bytes || len == 0) return 0;
  uint32_t c = 0xFFFFFFFFu;
  // Handles a byte per step through the table, with the usual all-ones start and final inversion:
  // "123456789" gives 0xCBF43926.
  for (size_t i = 0; i < len; ++i) c = kCrcTable[(c ^ bytes[i]) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

std::optional<fnd::Bytes> DLCommonFunc::uncompressZippedData(const fnd::Bytes& data, size_t maxSize) {
  if (data.empty()) return fnd::Bytes();
  // zlib counts in 32-bit units; larger inputs are no answer of ours.
  if (data.size() > std::numeric_limits<uInt>::max() / 2) return std::nullopt;

  const size_t half = data.size() / 2;
  // The first guess is one and a half times the input, within the limit set by maxSize.
  fnd::Bytes out(std::min(data.size() + half, maxSize + 1));
  z_stream zs{};
  zs.next_in = const_cast<Bytef*>(data.data());
  zs.avail_in = static_cast<uInt>(data.size());
  // 15 selects the largest window, and adding 32 makes zlib recognise a zlib or gzip header by
  // itself.
  if (inflateInit2(&zs, 15 + 32) != Z_OK) return std::nullopt;

  bool done = false;
  bool failed = false;
  while (!done) {
    // Reached when the buffer is full before the stream has ended. It grows by half each time: 100
    // input bytes start with 150, then 225, then 337. Failure leaves by break, not return, so that
    // inflateEnd still frees zlib's state.
    if (zs.total_out >= out.size()) {
      if (half == 0 || out.size() > maxSize) {
        failed = true;
        break;
      }
      out.resize(std::min(out.size() + std::max(half, out.size() / 2), maxSize + 1));
    }
    // Set anew on each round, because resize may have moved the buffer.
    zs.next_out = out.data() + zs.total_out;
    zs.avail_out = static_cast<uInt>(std::min<size_t>(out.size() - zs.total_out, std::numeric_limits<uInt>::max()));
    const int status = inflate(&zs, Z_SYNC_FLUSH);
    if (status == Z_STREAM_END) {
      done = true;
    } else if (status != Z_OK) {
      failed = true;
      break;
    }
  }
  const size_t produced = zs.total_out;
  if (inflateEnd(&zs) != Z_OK || failed) return std::nullopt;
  out.resize(produced);
  return out;
}

// ---------------------------------------------------------------------------------------------
// Dates, times and small helpers

void DLCommonFunc::parsePowerDate(int32_t packed, int32_t& byear, int32_t& bmonth, int32_t& bday, int32_t& eyear,
                                  int32_t& emonth, int32_t& eday) {
  // Two dates share one word, the first in the low 16 bits and the second in the high 16, each as
  // 7 bits of years since 2000, 4 of month and 5 of day. 15 March 2021 is 21 + (3 << 7) + (15 <<
  // 11) = 31125. The unsigned copy keeps the sign bit, part of the last day, from being smeared by
  // the shift. Nothing checks that month and day are real.
  const uint32_t v = static_cast<uint32_t>(packed);
  byear = static_cast<int32_t>(v & 0x7F) + 2000;
  bmonth = static_cast<int32_t>((v >> 7) & 0x0F);
  bday = static_cast<int32_t>((v >> 11) & 0x1F);
  eyear = static_cast<int32_t>((v >> 16) & 0x7F) + 2000;
  emonth = static_cast<int32_t>((v >> 23) & 0x0F);
  eday = static_cast<int32_t>((v >> 27) & 0x1F);
}

// Pads month and day to two digits but not the year: 2024, 3, 7 gives "2024/03/07".
std::string DLCommonFunc::formatDate(int32_t year, int32_t month, int32_t day) {
  std::string out = std::to_string(year);
  for (int32_t v : {month, day}) {
    out += '/';
    if (v < 10) out += '0';
    out += std::to_string(v);
  }
  return out;
}

int32_t DLCommonFunc::converMarket(std::string_view market) {
  // The place in this list is the market's number, from SH = 1 to SG = 13, so new entries belong
  // at the end; inserting one would renumber those behind it. Matching is exact and
  // case-sensitive, and 0 means unknown.
  static constexpr std::string_view kMarkets[] = {"SH", "SZ", "HK", "IX", "CK", "FE", "OF",
                                                  "BI", "SF", "SC", "ZC", "DC", "SG"};
  for (size_t i = 0; i < std::size(kMarkets); ++i)
    if (market == kMarkets[i]) return static_cast<int32_t>(i + 1);
  return 0;
}

bool DLCommonFunc::isTimeWith(std::string_view time, std::string_view from, std::string_view to) {
  const std::u16string t = toUtf16(time);
  // A text that isn't 19 units long, the size of "yyyy-MM-dd HH:mm:ss", counts as inside the
  // range.
  if (t.size() != 19) return true;
  const std::u16string hms = t.substr(11);
  // Compares as text, which follows the clock as long as all parts have two digits. Both bounds
  // are inclusive but should carry seconds: "15:00:00" sorts after "15:00" and would fall outside.
  // A range over midnight, with from later than to, matches nothing.
  return !(hms < toUtf16(from) || hms > toUtf16(to));
}

std::string DLCommonFunc::timestamp(int64_t seconds) {
  const double elapsed = fnd::Date::now().timeIntervalSince1970() - static_cast<double>(seconds);
  // A time in the future counts as zero and shows as "0 seconds ago".
  const int64_t s = elapsed > 0 ? static_cast<int64_t>(elapsed) : 0;
  auto text = [](int64_t n, const char* one, const char* many, bool single) {
    return std::to_string(n) + " " + (single ? one : many);
  };
  if (s < 60) return text(s, "second ago", "seconds ago", s == 1);
  // Divisions round down, and the singular holds until two full units have passed: 119 seconds is
  // "1 minute ago", 120 is "2 minutes ago". The later steps follow the same pattern, up to four
  // weeks.
  if (s < 3600) return text(s / 60, "minute ago", "minutes ago", s < 120);
  if (s < 86400) return text(s / 3600, "hour ago", "hours ago", s < 7200);
  if (s < 604800) return text(s / 86400, "day ago", "days ago", s < 172800);
  if (s < 2419200) return text(s / 604800, "week ago", "weeks ago", s < 1209600);
  // Older times show as a date with time in the current locale's short date and time styles.
  // The formatter is made on first use and kept; a change of the device's locale or time zone
  // makes it anew.
  static std::mutex formatterMutex;
  static std::optional<fnd::DateFormatter> formatter;
  const fnd::Locale locale = fnd::Locale::current();
  const fnd::TimeZone zone = fnd::TimeZone::local();
  // Held until the text is made, since another thread could otherwise replace the shared formatter
  // while it is in use.
  std::lock_guard<std::mutex> lock(formatterMutex);
  if (!formatter || !(formatter->locale() == locale) || !(formatter->timeZone() == zone)) {
    using Style = fnd::DateFormatter::Style;
    formatter.emplace(fnd::DateFormatter::localizedPattern(Style::Short, Style::Short, locale), locale, zone);
  }
  return formatter->string(fnd::Date(static_cast<double>(seconds)));
}

std::string DLCommonFunc::intervalSinceNow(std::string_view time) const {
  const auto date = parseLocalDateTime(time);
  if (!date) return {};
  const double s = fnd::Date::now() - *date;
  const double h = s / 3600.0;
  const double d = s / 86400.0;
  // The unit is chosen from the unrounded value but the number is printed rounded, so 3599.99999
  // seconds shows as 60 minutes. An age of 5400 seconds is 1.5 hours and shows as 1.
  if (h < 1) return wholePart(s / 60.0) + "分钟前";
  if (h > 1 && d < 1) return wholePart(h) + "小时前";
  if (d > 1) return wholePart(d) + "天前";
  return {};
}

double DLCommonFunc::getRandomNum() {
  static std::mutex m;
  static std::mt19937 gen(static_cast<uint32_t>(
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count()));
  // Drawing a number changes the generator's state, so concurrent callers must take turns.
  std::lock_guard<std::mutex> lock(m);
  // Keeps 31 bits and divides by the largest 31-bit number, so both 0.0 and 1.0 can come out. A
  // caller that scales the result to an index has to allow for the 1.0.
  return static_cast<double>(gen() & 0x7FFFFFFFu) / 2147483647.0;
}

}  // namespace yrk
