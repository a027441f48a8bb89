// The peers' own byte writer and reader: the wire forms by example (little-endian numbers, the
// length-prefixed text), reads that stop at the buffer's end, and agreement with the client's codec
// on the same bytes.
#include "PeerWire.h"

#include <gtest/gtest.h>

#include "DLCommonFunc.h"

namespace quillon::peers {
namespace PeerWire_test {

using fnd::Bytes;

TEST(PeerWire, WritesNumbersLittleEndianAndTextsWithTheirByteLength) {
  Bytes b;
  wire::put8(b, 0xF0);
  wire::put16(b, -2);
  wire::putU16(b, 0xABCD);
  wire::put32(b, 0x01020304);
  wire::put64(b, -1);
  wire::putU64(b, 0x1122334455667788ull);
  wire::putText(b, "价");
  wire::putText(b, "");
  wire::putBytes(b, Bytes{9, 8});
  const Bytes expected = {0xF0, 0xFE, 0xFF, 0xCD, 0xAB, 0x04, 0x03, 0x02, 0x01, 0xFF, 0xFF, 0xFF, 0xFF,
                          0xFF, 0xFF, 0xFF, 0xFF, 0x88, 0x77, 0x66, 0x55, 0x44, 0x33, 0x22, 0x11, 0x03,
                          0x00, 0xE4, 0xBB, 0xB7, 0x00, 0x00, 0x09, 0x08};
  EXPECT_EQ(b, expected);

  // The client's reader takes the same bytes for the same values.
  int32_t pos = 0;
  EXPECT_EQ(yrk::DLCommonFunc::readByte(b, pos), int8_t(-16));
  EXPECT_EQ(yrk::DLCommonFunc::readShort(b, pos), -2);
  EXPECT_EQ(yrk::DLCommonFunc::readUnsignedShortNumPpos(b, pos), 0xABCD);
  EXPECT_EQ(yrk::DLCommonFunc::readInt(b, pos), 0x01020304);
  EXPECT_EQ(yrk::DLCommonFunc::readInt64NumPpos(b, pos), -1);
  EXPECT_EQ(yrk::DLCommonFunc::readUInt64NumPpos(b, pos), 0x1122334455667788ull);
  EXPECT_EQ(yrk::DLCommonFunc::readString(b, pos), "价");
}

TEST(PeerWire, ReadsStopAtTheEndOfTheBuffer) {
  const Bytes b = {0x34, 0x12, 0x05, 0x00, 'a', 'b'};
  int32_t pos = 0;
  EXPECT_EQ(wire::get16(b, pos), 0x1234);
  EXPECT_EQ(wire::getU16(b, pos), 5);
  EXPECT_EQ(wire::get32(b, pos), 0);  // two bytes left: nothing read
  EXPECT_EQ(pos, 4);
  EXPECT_EQ(wire::get8(b, pos), 'a');

  struct Case {
    const char* what;
    Bytes bytes;
    std::string text;
    int32_t end;
  };
  const Case cases[] = {
      {"whole", {0x02, 0x00, 'o', 'k', 'x'}, "ok", 4},
      {"longer than the rest", {0x0A, 0x00, 'o', 'k'}, "", 2},
      {"empty", {0x00, 0x00, 'o'}, "", 2},
      {"negative length", {0xFF, 0xFF, 'o'}, "", 2},
      {"no length", {0x01}, "", 0},
  };
  for (const Case& c : cases) {
    int32_t at = 0;
    EXPECT_EQ(wire::getText(c.bytes, at), c.text) << c.what;
    EXPECT_EQ(at, c.end) << c.what;
  }
}

TEST(PeerWire, MarketNumbersAndChecksum) {
  EXPECT_EQ(wire::marketNumber("SH"), 1);
  EXPECT_EQ(wire::marketNumber("SG"), 13);
  EXPECT_EQ(wire::marketNumber("sh"), 0);
  EXPECT_EQ(wire::marketNumber(""), 0);
  const std::string text = "123456789";
  EXPECT_EQ(wire::crc32(reinterpret_cast<const uint8_t*>(text.data()), text.size()), 0xCBF43926u);
  EXPECT_EQ(wire::crc32(nullptr, 0), 0u);
}

}  // namespace PeerWire_test
}  // namespace quillon::peers
