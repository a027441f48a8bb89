#pragma once
// YRKMarketDataDecompression: expands the three market answers that can arrive compressed, so
// that the reply classes read them as plain packets with the field codec.
//
// - Minute line (type 2942) and K-line (type 2944), attrs bit 0x02: the system's bit-level delta
//   coding. A compressed area is a bit stream read least significant bit first (stream bit k is
//   bit k % 8 of byte k / 8); each value is a prefix code from a fixed code table, followed by a
//   payload, and is mostly a delta against the previous record's field.
// - Code list (type 2956), attrs bit 0x04: one zlib stream.
//
// Result packets: tag 0, the data type, attrs 0 and the body length, then the plain body. The
// header is 7 bytes (2-byte body length) unless the packet came with the 9-byte header or the
// body does not fit 16 bits (long histories): then it is 9 bytes, attrs 0x08 and a 4-byte body
// length. Readers should therefore read the result from its own header length
// (DLCommonFunc::getPackageHeaderLengthByData), which equals the given one for every packet that
// fits the short header.
//
// Output grows with the data: there is no fixed output buffer, so a long K-line history is never
// cut. Hostile input (truncated bits, counts the bit area cannot hold, a period block that does
// not hold its periods, a zero minute group, a truncated packet) answers an error; allocations
// are bounded by what the input can encode (at most 65535 records of 32 bytes).
//
// Decoding errors (codes 1 to 8) are printed, one line each, to the standard error stream, as
// the protocol's own diagnostics; they are not logged. Every operation is a class operation
// without state and may be called from any thread.

#include "MarketTimeInfo.h"

#include "Foundation/Value.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace yrk {

// Why an expansion failed. Codes 1 to 8 are the bit reader's.
enum class YRKDecompressError : int32_t {
  None = 0,
  GetBitLen = 1,            // more than 32 bits asked for
  GetPosOutOfRange = 2,     // reading at or beyond the last bit (also a payload cut by the end)
  MoveToPosOutOfRange = 3,  // moving before the start or beyond the end
  DecodeNoMatch = 4,        // no code table entry matches
  MinDate = 5,              // minute-time code 10
  MinDateNoData = 6,        // no bits for a minute-time code
  DayDate = 7,              // (not produced)
  DayDateNoData = 8,        // no bits for a date code
  BadPacket = 9,            // wrong type, truncated or inconsistent layout, impossible counts
  InflateFailed = 10,       // the code list's zlib stream is bad, truncated or too large
};

class YRKMarketDataDecompression {
 public:
  static constexpr uint16_t kBitCompressedAttr = 0x02;
  static constexpr uint16_t kZipCompressedAttr = 0x04;
  static constexpr int16_t kMinLineType = 2942;
  static constexpr int16_t kKLineType = 2944;
  // Periods beyond the eighth of a period block are ignored.
  static constexpr size_t kMaxMarketTimes = 8;

  // The message printed for an error: "Get Bit Len Error" ... "expand day date error:no data"
  // for codes 1 to 8; "Run successfully" for None.
  static std::string_view errorMessage(YRKDecompressError error);

  // Expands a compressed minute line. Returns the packet itself when attrs bit 0x02 is clear;
  // none when the expansion fails (`error`, when given, says why). On success
  // `minLineTotalNum` receives the number of minute records of a full trading day; on failure
  // it is left alone. `marketTime` is left as it is: the periods are not handed back here
  // (marketTimeData reads them from a period block). `headerLen` must be the packet's own
  // header length (7, or 9 with attrs 0x08).
  // Plain body: bytes 7-13 of the compressed packet (hold-volume flag, info-bomb count, star
  // value, position, minute count), then per minute time (HHMM), price, totalVol, ave and, with
  // the flag, holdVol, each a signed 32-bit word.
  static std::optional<fnd::Bytes> expandMinLineData(const fnd::Bytes& data, std::vector<MarketTimeInfo>& marketTime,
                                                     int32_t& minLineTotalNum, uint32_t headerLen,
                                                     YRKDecompressError* error = nullptr);

  // Expands a compressed K-line. Returns the packet itself when attrs bit 0x02 is clear; none
  // when the expansion fails. Plain body: the hold-volume flag (1 byte), the bar count (16-bit),
  // then per bar time, openprice, highprice, lowprice, closeprice, vol (the expandable integer
  // word), amount and, with the flag, holdVol (signed 32-bit words).
  static std::optional<fnd::Bytes> expandKLineData(const fnd::Bytes& data, uint32_t headerLen,
                                                   YRKDecompressError* error = nullptr);

  // The code list's bytes. With attrs bit 0x04 clear: the `zipCount` bytes at `pos`, none when
  // they are not all in the packet. Otherwise none when `stockCount` or `unzipCount` is below 1;
  // else the `zipCount` bytes that start 12 bytes after the header, inflated as one complete
  // zlib stream into at most `unzipCount` bytes (none when the stream is bad, truncated or
  // inflates beyond that).
  static std::optional<fnd::Bytes> expandCodeList(const fnd::Bytes& data, uint32_t headerLen, int32_t stockCount,
                                                  int32_t unzipCount, int32_t zipCount, int32_t pos,
                                                  YRKDecompressError* error = nullptr);

  // The trading periods of a period block (2 bytes unused, 16-bit period count, then per period
  // open and close time, 16-bit HHMM each): the first min(count, 8). Empty when the block is
  // shorter than 4 bytes, has no periods, or does not hold the periods it announces.
  static std::vector<MarketTimeInfo> marketTimeData(const fnd::Bytes& block);
};

}  // namespace yrk
