#pragma once
// DLCommonFunc: the binary field codec shared by the market and trade protocols.
//
// Wire rules:
// - Every multi-byte number is little-endian, whatever the host.
// - A read takes the packet and a signed 32-bit position. A read that finds its bytes advances
//   the position by the bytes it consumed; one that does not returns 0 (the empty text, no
//   buffer) and leaves the position alone, so callers detect truncation by comparing the
//   position with the buffer length. readData is the exception: it always advances by its count.
//   No read touches a byte outside its buffer, whatever the position (negative ones included).
// - Strings are a 2-byte signed length and that many UTF-8 bytes, without terminator.
// - Optional record fields are announced by a 32-bit field mask: the field of bit n is present
//   only when bit n is set (the bit number's low 5 bits count); a clear bit reads as 0 / none
//   and consumes nothing.
// - The expandable integer keeps a 30-bit mantissa and a scale code k in the top two bits; its
//   value is the mantissa shifted left by 4*k bits (k = 0: the 32-bit value itself).
//
// Names follow the protocol's selectors: a read or write whose name is shared by a plain and a
// field-mask form carries all its keywords (readLongPpos / readLongPposFieldTypeBitNum).
//
// Everything is a class operation and callable from any thread, except intervalSinceNow, which
// is an instance operation. The trade helpers change the field list they are given, so one list
// must not be used from two threads at once.

#include "Foundation/Value.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace yrk {

// The market packet header as the codec reads it: tag (1 byte), type (2), attrs (2), then the
// body length: 2 bytes, or 4 bytes when attrs bit 0x08 is set (9-byte header instead of 7).
struct YRK_NORMALHEAD_t {
  uint8_t tag = 0;
  int16_t type = 0;
  uint16_t attrs = 0;
  uint16_t length = 0;  // the 2-byte length at offset 5; see getHeaderPackageBodyLengthByData
};

// The 22-byte trade packet header. The codec itself uses only its size and length2.
struct CommPackInfo {
  int32_t crc = 0;
  int8_t compress = 0;
  int8_t type = 0;
  int32_t cookie = 0;
  int32_t sequence = 0;  // the packet's tag, at offset 10
  int32_t length = 0;
  int32_t length2 = 0;   // the body length, at offset 18
};

class DLCommonFunc {
 public:
  // Header sizes and the attrs bit that selects the long header.
  static constexpr int32_t kNormalHeaderLength = 7;
  static constexpr int32_t kLongHeaderLength = 9;
  static constexpr uint16_t kLongLengthAttr = 0x08;
  static constexpr int32_t kTradeHeaderLength = 22;

  // ---- reads at a position ----
  static int8_t readByte(const fnd::Bytes& data, int32_t& pos);
  static uint8_t readUnsignedByte(const fnd::Bytes& data, int32_t& pos);
  static int16_t readShort(const fnd::Bytes& data, int32_t& pos);
  static uint16_t readUnsignedShortNumPpos(const fnd::Bytes& data, int32_t& pos);
  // Three bytes, sign-extended from bit 23.
  static int32_t readInt24(const fnd::Bytes& data, int32_t& pos);
  static int32_t readInt(const fnd::Bytes& data, int32_t& pos);
  static int64_t readExpandInt(const fnd::Bytes& data, int32_t& pos);
  static float readFloat(const fnd::Bytes& data, int32_t& pos);
  static int64_t readLongPpos(const fnd::Bytes& data, int32_t& pos);
  static int64_t readLongLongPpos(const fnd::Bytes& data, int32_t& pos);
  static int64_t readInt64NumPpos(const fnd::Bytes& data, int32_t& pos);
  static uint64_t readUnsignedLong(const fnd::Bytes& data, int32_t& pos);
  static uint64_t readUInt64NumPpos(const fnd::Bytes& data, int32_t& pos);
  // An unsigned number of `width` bytes (1 to 4), zero-extended; another width reads nothing.
  static uint32_t readNum(const fnd::Bytes& data, int32_t& pos, int32_t width);
  // `count` bytes, or none when they are not all there. The position moves by `count` in both
  // cases, except for a negative count (none, no move) or a move that would overflow.
  static std::optional<fnd::Bytes> readData(const fnd::Bytes& data, int32_t& pos, int32_t count);
  // A string field. Never fails: the empty text when the field is short or its length is 0 or
  // negative (the position then stays after the length, as long as the length was there). The
  // text ends at the first zero byte; bytes that are no valid UTF-8 are read as Latin-1.
  static std::string readString(const fnd::Bytes& data, int32_t& pos);

  // ---- field-mask reads: the plain read when bit (bitNum & 31) of fieldType is set ----
  static int32_t readByteByFieldType(const fnd::Bytes& data, int32_t& pos, int32_t fieldType, int16_t bitNum);
  static int16_t readShortByFieldType(const fnd::Bytes& data, int32_t& pos, int32_t fieldType, int16_t bitNum);
  static uint16_t readUnsignedShortNumPposFieldTypeBitNum(const fnd::Bytes& data, int32_t& pos, int32_t fieldType,
                                                          int16_t bitNum);
  static int32_t readInt24ByFieldType(const fnd::Bytes& data, int32_t& pos, int32_t fieldType, int16_t bitNum);
  static int32_t readIntByFieldType(const fnd::Bytes& data, int32_t& pos, int32_t fieldType, int16_t bitNum);
  static float readFloatByFieldType(const fnd::Bytes& data, int32_t& pos, int32_t fieldType, int16_t bitNum);
  static int64_t readLongPposFieldTypeBitNum(const fnd::Bytes& data, int32_t& pos, int32_t fieldType, int16_t bitNum);
  static int64_t readLongLongPposFieldTypeBitNum(const fnd::Bytes& data, int32_t& pos, int32_t fieldType,
                                                 int16_t bitNum);
  static int64_t readInt64NumPposFieldTypeBitNum(const fnd::Bytes& data, int32_t& pos, int32_t fieldType,
                                                 int16_t bitNum);
  static uint64_t readUInt64NumPposFieldTypeBitNum(const fnd::Bytes& data, int32_t& pos, int32_t fieldType,
                                                   int16_t bitNum);
  static uint32_t readNumByFieldType(const fnd::Bytes& data, int32_t& pos, int32_t width, int32_t fieldType,
                                     int16_t bitNum);
  static std::optional<fnd::Bytes> readDataByFieldType(const fnd::Bytes& data, int32_t& pos, int32_t count,
                                                       int32_t fieldType, int16_t bitNum);
  // None (not the empty text) when the bit is clear.
  static std::optional<std::string> readStringByFieldType(const fnd::Bytes& data, int32_t& pos, int32_t fieldType,
                                                          int16_t bitNum);
  // Whether bit (bitNum & 31) of the mask is set.
  static bool hasField(int32_t fieldType, int16_t bitNum) {
    return ((static_cast<uint32_t>(fieldType) >> (static_cast<uint32_t>(bitNum) & 31u)) & 1u) != 0;
  }

  // ---- writes: append little-endian ----
  static void writeByte(fnd::Bytes& data, int8_t num);
  static void writeShort(fnd::Bytes& data, int16_t num);
  static void writeUnsignedShort(fnd::Bytes& data, uint16_t num);
  static void writeIntNum(fnd::Bytes& data, int32_t num);
  // pos < 0: appends and leaves pos alone. Otherwise writes the 4 bytes at pos (growing the
  // buffer when they reach past its end) and advances pos by 4; a pos beyond the end writes
  // nothing and leaves pos alone.
  static void writeIntNumPpos(fnd::Bytes& data, int32_t num, int32_t& pos);
  static void writeFloat(fnd::Bytes& data, float num);
  static void writeLong(fnd::Bytes& data, int64_t num);
  static void writeLongLong(fnd::Bytes& data, int64_t num);
  static void writeInt64Num(fnd::Bytes& data, int64_t num);
  static void writeUnsignedLongLong(fnd::Bytes& data, uint64_t num);
  static void writeData(fnd::Bytes& data, const fnd::Bytes& bytes);
  // A string field: 2-byte length (the UTF-8 byte count, low 16 bits), then the UTF-8 bytes.
  static void writeString(fnd::Bytes& data, std::string_view str);

  // ---- C-string fields on raw memory: 2-byte length L in host order, L characters ----
  // Writes the field and a terminating zero into `buf` when one is given and answers the field's
  // size, 2 + L (the zero not counted). With a buffer smaller than 3 + L nothing is written and
  // the answer is 0. A text longer than 65535 bytes answers 0 as well.
  static int32_t writeCString(std::string_view text, uint8_t* buf, size_t bufSize);
  // Copies the L characters of the field at `src` to `buf` with a terminating zero and answers
  // L + 2; 0 (nothing written) when the source holds less than the field or `buf` has no room.
  static int32_t readStringtoBuffer(const uint8_t* src, size_t srcSize, char* buf, size_t bufSize);

  // ---- market packet header (the packet starts at offset 0) ----
  // The header, or none when the buffer is not longer than 6 bytes.
  static std::optional<YRK_NORMALHEAD_t> getNormalHeadPtr(const fnd::Bytes& data);
  // 9 when attrs bit 0x08 is set, else 7; 0 without a header.
  static int32_t getHeaderPackageLength(const std::optional<YRK_NORMALHEAD_t>& head);
  static int32_t getPackageHeaderLengthByData(const fnd::Bytes& data);
  // The body length: 4 bytes at offset 5 when attrs bit 0x08 is set (0 when `data` is shorter
  // than the 9-byte header), else 2 bytes. 0 without a header.
  static uint32_t getHeaderPackageBodyLengthByData(const std::optional<YRK_NORMALHEAD_t>& head,
                                                   const fnd::Bytes& data);
  static uint32_t getPackageBodyLengthByData(const fnd::Bytes& data);
  // The data type; 0 without a header.
  static int16_t getHeaderPackageDataType(const std::optional<YRK_NORMALHEAD_t>& head);
  static int16_t getPackageDataType(const fnd::Bytes& data);
  // The tag as unsigned 8-bit; -1 without a header.
  static int32_t getHeaderPackageDataTag(const std::optional<YRK_NORMALHEAD_t>& head);
  // The same from the buffer; logs the packet's type at DEBUG.
  static int32_t getPackageDataTag(const fnd::Bytes& data);
  // {"tag": signed 8-bit, "type": signed 16-bit, "dataLength": unsigned, "headerLength": 7 or 9},
  // or absent when the buffer does not hold the whole header.
  static fnd::Value getPackageHeaderInfo(const fnd::Bytes& data);
  // The same lengths without a dictionary, for the stream cutter's per-packet read: false (and
  // both left alone) while the `size` bytes at `p` do not hold the whole header.
  static bool readPackageHeaderLengths(const uint8_t* p, size_t size, uint32_t& headerLength, uint32_t& dataLength);

  // ---- trade packet header ----
  // The header when the buffer holds at least 22 bytes.
  static std::optional<CommPackInfo> getTradeNormalHeadPtr(const fnd::Bytes& data);
  // {"dataLength": the second length (offset 18), "headerLength": 22}, or absent.
  static fnd::Value getTradePackageHeaderInfo(const fnd::Bytes& data);

  // ---- trade answers: `fields` is the array of "tag=value" texts of an answer body ----
  // The answer's request type when the first field is exactly "8=YRK1.0" (both first fields
  // are then consumed); 0 otherwise.
  static int32_t getTradeRequestType(fnd::Value& fields);
  // The text after the first "=" of the first field that begins with `tag` (a prefix test);
  // that field is consumed. None when nothing matches or the tag is empty.
  static std::optional<std::string> getValueByKey(std::string_view tag, fnd::Value& fields);
  // Dictionary tag -> value of all fields (values cut at the first zero byte); consumes nothing.
  static fnd::Value getTradeSingleData(const fnd::Value& fields);
  // The records of the list that starts at the front (21000 ... 21001), as an array of
  // dictionaries; consumes the fields up to and including the list end. `total` (may be null)
  // receives the announced count (tag 1289), or the number of records when none was announced.
  static fnd::Value getTradeListDataTotalCout(fnd::Value& fields, int32_t* total);
  static fnd::Value getTradeListData(fnd::Value& fields);

  // ---- checksum and inflate ----
  // The standard CRC-32 (reflected 0xEDB88320, as zlib); 0 for no bytes.
  static uint32_t getCrcValue(const uint8_t* bytes, size_t len);
  // zlib- or gzip-wrapped deflate data inflated; none when the stream is bad or truncated, or
  // when it would inflate beyond `maxSize` bytes. An empty input answers an empty buffer.
  static constexpr size_t kMaxInflatedSize = size_t(256) << 20;
  static std::optional<fnd::Bytes> uncompressZippedData(const fnd::Bytes& data, size_t maxSize = kMaxInflatedSize);

  // ---- dates, times and small helpers ----
  // Unpacks a period date: bits 0-6 begin year - 2000, 7-10 month, 11-15 day, 16-22 end year
  // - 2000, 23-26 month, 27-31 day.
  static void parsePowerDate(int32_t packed, int32_t& byear, int32_t& bmonth, int32_t& bday, int32_t& eyear,
                             int32_t& emonth, int32_t& eday);
  // "2016/06/05": month and day with a leading "0" below 10.
  static std::string formatDate(int32_t year, int32_t month, int32_t day);
  // Two-letter market prefix to market number ("SH" 1 ... "SG" 13); 0 for anything else.
  static int32_t converMarket(std::string_view market);
  // For a "yyyy-MM-dd HH:mm:ss" text: whether its "HH:mm:ss" lies within [from, to], compared
  // as texts. A text of another length (in UTF-16 units) answers true.
  static bool isTimeWith(std::string_view time, std::string_view from, std::string_view to);
  // English relative time ("5 minutes ago") from a time in seconds since 1970 to now
  // (fnd::Date::now()); four weeks and more give the date and time in the short styles of the
  // current locale.
  static std::string timestamp(int64_t seconds);
  // Chinese relative time ("5分钟前", "3小时前", "2天前") from a local "yyyy-MM-dd HH:mm:ss"
  // text to now; the empty text when the text does not parse.
  std::string intervalSinceNow(std::string_view time) const;
  // A random number in [0, 1].
  static double getRandomNum();
  static float radians(double degrees) { return static_cast<float>(degrees * 3.141592653589793 / 180.0); }
  // Euclidean distance of two points (anything with x and y).
  template <class Point>
  static float distanceBetweenPoints(const Point& a, const Point& b) {
    const double dx = static_cast<double>(b.x) - static_cast<double>(a.x);
    const double dy = static_cast<double>(b.y) - static_cast<double>(a.y);
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
  }
};

}  // namespace yrk
