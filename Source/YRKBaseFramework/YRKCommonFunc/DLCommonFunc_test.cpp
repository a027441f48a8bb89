#include "DLCommonFunc.h"

#include "CMLogMessage.h"
#include "DLTradeFields.h"
#include "Foundation/Calendar.h"
#include "Foundation/Date.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace DLCommonFunc_test {

using fnd::Bytes;
using fnd::Value;
using yrk::DLCommonFunc;

Bytes bytesOf(std::initializer_list<int> v) {
  Bytes b;
  for (int x : v) b.push_back(static_cast<uint8_t>(x));
  return b;
}

Value fieldList(std::initializer_list<const char*> fields) {
  Value list = Value::array();
  for (const char* f : fields) list.append(Value(f));
  return list;
}

std::vector<std::string> texts(const Value& list) {
  std::vector<std::string> out;
  for (const Value& v : list.items()) out.push_back(v.str());
  return out;
}

// ---- numeric round trips ----------------------------------------------------------------------

TEST(DLCommonFuncCodec, WritesAreLittleEndian) {
  Bytes b;
  DLCommonFunc::writeIntNum(b, 0x01020304);
  DLCommonFunc::writeShort(b, 0x0506);
  DLCommonFunc::writeLong(b, 0x0708090A0B0C0D0ELL);
  EXPECT_EQ(b, bytesOf({0x04, 0x03, 0x02, 0x01, 0x06, 0x05, 0x0E, 0x0D, 0x0C, 0x0B, 0x0A, 0x09, 0x08, 0x07}));
}

TEST(DLCommonFuncCodec, EveryWidthRoundTripsItsExtremes) {
  Bytes b;
  const std::vector<int8_t> bytes = {0, 1, -1, INT8_MIN, INT8_MAX};
  const std::vector<int16_t> shorts = {0, -1, INT16_MIN, INT16_MAX};
  const std::vector<uint16_t> ushorts = {0, 1, UINT16_MAX};
  const std::vector<int32_t> ints = {0, -1, INT32_MIN, INT32_MAX};
  const std::vector<float> floats = {0.0f, -1.5f, 3.14159f, std::numeric_limits<float>::max()};
  const std::vector<int64_t> longs = {0, -1, INT64_MIN, INT64_MAX};
  const std::vector<uint64_t> ulongs = {0, UINT64_MAX, 0x8000000000000000ULL};
  for (auto v : bytes) DLCommonFunc::writeByte(b, v);
  for (auto v : shorts) DLCommonFunc::writeShort(b, v);
  for (auto v : ushorts) DLCommonFunc::writeUnsignedShort(b, v);
  for (auto v : ints) DLCommonFunc::writeIntNum(b, v);
  for (auto v : floats) DLCommonFunc::writeFloat(b, v);
  for (auto v : longs) DLCommonFunc::writeLong(b, v);
  for (auto v : longs) DLCommonFunc::writeLongLong(b, v);
  for (auto v : longs) DLCommonFunc::writeInt64Num(b, v);
  for (auto v : ulongs) DLCommonFunc::writeUnsignedLongLong(b, v);
  for (auto v : ulongs) DLCommonFunc::writeUnsignedLongLong(b, v);

  int32_t pos = 0;
  for (auto v : bytes) EXPECT_EQ(DLCommonFunc::readByte(b, pos), v);
  for (auto v : shorts) EXPECT_EQ(DLCommonFunc::readShort(b, pos), v);
  for (auto v : ushorts) EXPECT_EQ(DLCommonFunc::readUnsignedShortNumPpos(b, pos), v);
  for (auto v : ints) EXPECT_EQ(DLCommonFunc::readInt(b, pos), v);
  for (auto v : floats) EXPECT_EQ(DLCommonFunc::readFloat(b, pos), v);
  for (auto v : longs) EXPECT_EQ(DLCommonFunc::readLongPpos(b, pos), v);
  for (auto v : longs) EXPECT_EQ(DLCommonFunc::readLongLongPpos(b, pos), v);
  for (auto v : longs) EXPECT_EQ(DLCommonFunc::readInt64NumPpos(b, pos), v);
  for (auto v : ulongs) EXPECT_EQ(DLCommonFunc::readUnsignedLong(b, pos), v);
  for (auto v : ulongs) EXPECT_EQ(DLCommonFunc::readUInt64NumPpos(b, pos), v);
  EXPECT_EQ(pos, static_cast<int32_t>(b.size()));
}

TEST(DLCommonFuncCodec, UnsignedByteAndSignedByteReadTheSameBits) {
  const Bytes b = bytesOf({0xF0});
  int32_t p1 = 0, p2 = 0;
  EXPECT_EQ(DLCommonFunc::readByte(b, p1), -16);
  EXPECT_EQ(DLCommonFunc::readUnsignedByte(b, p2), 240);
  EXPECT_EQ(p1, 1);
  EXPECT_EQ(p2, 1);
}

TEST(DLCommonFuncCodec, Int24SignExtendsFromBit23) {
  struct Case {
    Bytes in;
    int32_t want;
  } cases[] = {
      {bytesOf({0x00, 0x00, 0x80}), -8388608},
      {bytesOf({0xFF, 0xFF, 0x7F}), 8388607},
      {bytesOf({0xFF, 0xFF, 0xFF}), -1},
      {bytesOf({0x01, 0x02, 0x03}), 0x030201},
  };
  for (const auto& c : cases) {
    int32_t pos = 0;
    EXPECT_EQ(DLCommonFunc::readInt24(c.in, pos), c.want);
    EXPECT_EQ(pos, 3);
  }
}

TEST(DLCommonFuncCodec, ExpandIntAppliesScaleCode) {
  struct Case {
    uint32_t wire;
    int64_t want;
  } cases[] = {
      {0x3FFFFFFFu, 1073741823},
      {0x00000000u, 0},
      {0x40000000u, 0},
      {0x40000005u, 80},
      {0x80000001u, 256},
      {0xC0000001u, 4096},
      {0xFFFFFFFFu, 4398046507008LL},
  };
  for (const auto& c : cases) {
    Bytes b;
    DLCommonFunc::writeIntNum(b, static_cast<int32_t>(c.wire));
    int32_t pos = 0;
    EXPECT_EQ(DLCommonFunc::readExpandInt(b, pos), c.want) << std::hex << c.wire;
    EXPECT_EQ(pos, 4);
  }
}

TEST(DLCommonFuncCodec, ReadNumZeroExtendsWidthsOneToFourAndRefusesOthers) {
  const Bytes b = bytesOf({0xFF, 0xFE, 0xFD, 0xFC, 0xFB});
  const uint32_t want[] = {0, 0xFF, 0xFEFF, 0xFDFEFF, 0xFCFDFEFF};
  for (int w = 1; w <= 4; ++w) {
    int32_t pos = 0;
    EXPECT_EQ(DLCommonFunc::readNum(b, pos, w), want[w]);
    EXPECT_EQ(pos, w);
  }
  for (int w : {0, 5, -1, 8}) {
    int32_t pos = 0;
    EXPECT_EQ(DLCommonFunc::readNum(b, pos, w), 0u);
    EXPECT_EQ(pos, 0) << "width " << w;
  }
}

// ---- truncated buffers ---------------------------------------------------------------------------

// Every fixed-width read: it fails (0, position unchanged) when one byte is missing, at the start,
// at an offset, from a negative position and from a position near the top of the range, and it
// succeeds with exactly its bytes.
TEST(DLCommonFuncCodec, ShortBuffersFailAtEveryReadKindWithoutMoving) {
  using Read = std::function<double(const Bytes&, int32_t&)>;
  struct Kind {
    const char* name;
    int width;
    Read read;
  } kinds[] = {
      {"byte", 1, [](const Bytes& b, int32_t& p) { return DLCommonFunc::readByte(b, p); }},
      {"ubyte", 1, [](const Bytes& b, int32_t& p) { return DLCommonFunc::readUnsignedByte(b, p); }},
      {"short", 2, [](const Bytes& b, int32_t& p) { return DLCommonFunc::readShort(b, p); }},
      {"ushort", 2, [](const Bytes& b, int32_t& p) { return DLCommonFunc::readUnsignedShortNumPpos(b, p); }},
      {"int24", 3, [](const Bytes& b, int32_t& p) { return DLCommonFunc::readInt24(b, p); }},
      {"int", 4, [](const Bytes& b, int32_t& p) { return DLCommonFunc::readInt(b, p); }},
      {"expand", 4, [](const Bytes& b, int32_t& p) { return double(DLCommonFunc::readExpandInt(b, p)); }},
      {"float", 4, [](const Bytes& b, int32_t& p) { return DLCommonFunc::readFloat(b, p); }},
      {"num3", 3, [](const Bytes& b, int32_t& p) { return DLCommonFunc::readNum(b, p, 3); }},
      {"long", 8, [](const Bytes& b, int32_t& p) { return double(DLCommonFunc::readLongPpos(b, p)); }},
      {"longlong", 8, [](const Bytes& b, int32_t& p) { return double(DLCommonFunc::readLongLongPpos(b, p)); }},
      {"int64", 8, [](const Bytes& b, int32_t& p) { return double(DLCommonFunc::readInt64NumPpos(b, p)); }},
      {"ulong", 8, [](const Bytes& b, int32_t& p) { return double(DLCommonFunc::readUnsignedLong(b, p)); }},
      {"uint64", 8, [](const Bytes& b, int32_t& p) { return double(DLCommonFunc::readUInt64NumPpos(b, p)); }},
  };
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.name);
    const Bytes full(static_cast<size_t>(k.width) + 2, 0x11);
    for (int32_t start : {0, 2}) {
      Bytes shortBuf(full.begin(), full.begin() + start + k.width - 1);
      int32_t pos = start;
      EXPECT_EQ(k.read(shortBuf, pos), 0.0);
      EXPECT_EQ(pos, start);
    }
    for (int32_t start : {-1, -k.width, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(),
                          std::numeric_limits<int32_t>::max() - k.width + 1}) {
      int32_t pos = start;
      EXPECT_EQ(k.read(full, pos), 0.0);
      EXPECT_EQ(pos, start);
    }
    int32_t pos = 2;
    EXPECT_NE(k.read(full, pos), 0.0);
    EXPECT_EQ(pos, 2 + k.width);
  }
}

TEST(DLCommonFuncCodec, ReadDataAdvancesEvenWhenBytesAreMissing) {
  const Bytes b = bytesOf({1, 2, 3, 4});
  int32_t pos = 1;
  EXPECT_EQ(DLCommonFunc::readData(b, pos, 3), bytesOf({2, 3, 4}));
  EXPECT_EQ(pos, 4);

  pos = 2;
  EXPECT_EQ(DLCommonFunc::readData(b, pos, 3), std::nullopt);
  EXPECT_EQ(pos, 5);

  pos = 4;
  EXPECT_EQ(DLCommonFunc::readData(b, pos, 0), Bytes());
  EXPECT_EQ(pos, 4);

  pos = 1;
  EXPECT_EQ(DLCommonFunc::readData(b, pos, -2), std::nullopt);
  EXPECT_EQ(pos, 1);

  pos = std::numeric_limits<int32_t>::max() - 1;
  EXPECT_EQ(DLCommonFunc::readData(b, pos, 10), std::nullopt);
  EXPECT_EQ(pos, std::numeric_limits<int32_t>::max() - 1);
}

// ---- strings -------------------------------------------------------------------------------------

TEST(DLCommonFuncCodec, WriteStringIsLengthThenUtf8) {
  Bytes b;
  DLCommonFunc::writeString(b, "价");
  EXPECT_EQ(b, bytesOf({0x03, 0x00, 0xE4, 0xBB, 0xB7}));
  DLCommonFunc::writeString(b, "");
  DLCommonFunc::writeString(b, "ab");
  int32_t pos = 0;
  EXPECT_EQ(DLCommonFunc::readString(b, pos), "价");
  EXPECT_EQ(DLCommonFunc::readString(b, pos), "");
  EXPECT_EQ(DLCommonFunc::readString(b, pos), "ab");
  EXPECT_EQ(pos, static_cast<int32_t>(b.size()));

  // A text past the 16-bit length: the field holds as many bytes as its length says, so the next
  // field still starts where the length leads.
  Bytes longer;
  DLCommonFunc::writeString(longer, std::string(0x10000 + 2, 'z'));
  DLCommonFunc::writeShort(longer, 7);
  EXPECT_EQ(longer.size(), 2u + 2u + 2u);
  EXPECT_EQ(longer, bytesOf({0x02, 0x00, 'z', 'z', 0x07, 0x00}));
}

TEST(DLCommonFuncCodec, ReadStringEdgeCases) {
  struct Case {
    const char* name;
    Bytes in;
    int32_t start;
    std::string want;
    int32_t wantPos;
  } cases[] = {
      {"zero length", bytesOf({0x00, 0x00, 'x'}), 0, "", 2},
      {"negative length", bytesOf({0xFF, 0xFF, 'x'}), 0, "", 2},
      {"length beyond end", bytesOf({0x0A, 0x00, 'a', 'b', 'c', 'd'}), 0, "", 2},
      {"one byte left", bytesOf({'x', 0x05}), 1, "", 1},
      {"nothing left", bytesOf({0x01, 0x00, 'a'}), 3, "", 3},
      {"negative position", bytesOf({0x01, 0x00, 'a'}), -1, "", -1},
      {"zero inside", bytesOf({0x05, 0x00, 'a', 'b', 0x00, 'c', 'd', 'z'}), 0, "ab", 7},
      {"not utf-8 reads as latin-1", bytesOf({0x03, 0x00, 'c', 0xE9, 0xFF}), 0, "c\xC3\xA9\xC3\xBF", 5},
      {"lone surrogate is no utf-8", bytesOf({0x03, 0x00, 0xED, 0xA0, 0x80}), 0, "\xC3\xAD\xC2\xA0\xC2\x80", 5},
  };
  for (const auto& c : cases) {
    int32_t pos = c.start;
    EXPECT_EQ(DLCommonFunc::readString(c.in, pos), c.want) << c.name;
    EXPECT_EQ(pos, c.wantPos) << c.name;
  }
}

TEST(DLCommonFuncCodec, WriteIntAtPositionReplacesOrAppends) {
  Bytes b = bytesOf({9, 9, 9, 9, 9, 9});
  int32_t pos = -1;
  DLCommonFunc::writeIntNumPpos(b, 1, pos);
  EXPECT_EQ(b.size(), 10u);
  EXPECT_EQ(pos, -1);

  pos = 1;
  DLCommonFunc::writeIntNumPpos(b, 0x04030201, pos);
  EXPECT_EQ(pos, 5);
  EXPECT_EQ(Bytes(b.begin(), b.begin() + 6), bytesOf({9, 1, 2, 3, 4, 9}));

  // Reaching past the end grows the buffer; starting past the end writes nothing.
  Bytes c = bytesOf({7, 7});
  pos = 1;
  DLCommonFunc::writeIntNumPpos(c, -1, pos);
  EXPECT_EQ(c, bytesOf({7, 0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(pos, 5);
  pos = 9;
  DLCommonFunc::writeIntNumPpos(c, 5, pos);
  EXPECT_EQ(c.size(), 5u);
  EXPECT_EQ(pos, 9);
}

// ---- field-mask reads ----------------------------------------------------------------------------

TEST(DLCommonFuncCodec, FieldMaskReadsOnlyPresentFields) {
  // A record with fields 0 (int), 2 (short), 3 (string) and 5 (int24) present; 1 and 4 absent.
  const int32_t mask = (1 << 0) | (1 << 2) | (1 << 3) | (1 << 5);
  Bytes b;
  DLCommonFunc::writeIntNum(b, 111);
  DLCommonFunc::writeShort(b, -2);
  DLCommonFunc::writeString(b, "x");
  b.insert(b.end(), {0xFE, 0xFF, 0xFF});

  int32_t pos = 0;
  EXPECT_EQ(DLCommonFunc::readIntByFieldType(b, pos, mask, 0), 111);
  EXPECT_EQ(DLCommonFunc::readLongPposFieldTypeBitNum(b, pos, mask, 1), 0);
  EXPECT_EQ(pos, 4);
  EXPECT_EQ(DLCommonFunc::readShortByFieldType(b, pos, mask, 2), -2);
  EXPECT_EQ(DLCommonFunc::readStringByFieldType(b, pos, mask, 3), std::optional<std::string>("x"));
  EXPECT_EQ(DLCommonFunc::readStringByFieldType(b, pos, mask, 4), std::nullopt);
  EXPECT_EQ(DLCommonFunc::readDataByFieldType(b, pos, 2, mask, 4), std::nullopt);
  EXPECT_EQ(DLCommonFunc::readInt24ByFieldType(b, pos, mask, 5), -2);
  EXPECT_EQ(pos, static_cast<int32_t>(b.size()));
}

TEST(DLCommonFuncCodec, FieldMaskUsesLowFiveBitsOfTheBitNumber) {
  const Bytes b = bytesOf({0x80, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08});
  struct Case {
    int32_t mask;
    int16_t bit;
    bool present;
  } cases[] = {
      {0x2, 33, true}, {0x2, 1, true}, {0x1, 33, false}, {INT32_MIN, 31, true}, {INT32_MIN, -1, true}, {0x0, 0, false},
  };
  using Read = std::function<double(const Bytes&, int32_t&, int32_t, int16_t)>;
  const Read reads[] = {
      [](const Bytes& d, int32_t& p, int32_t m, int16_t n) { return DLCommonFunc::readByteByFieldType(d, p, m, n); },
      [](const Bytes& d, int32_t& p, int32_t m, int16_t n) {
        return DLCommonFunc::readUnsignedShortNumPposFieldTypeBitNum(d, p, m, n);
      },
      [](const Bytes& d, int32_t& p, int32_t m, int16_t n) { return DLCommonFunc::readFloatByFieldType(d, p, m, n); },
      [](const Bytes& d, int32_t& p, int32_t m, int16_t n) {
        return double(DLCommonFunc::readLongLongPposFieldTypeBitNum(d, p, m, n));
      },
      [](const Bytes& d, int32_t& p, int32_t m, int16_t n) {
        return double(DLCommonFunc::readInt64NumPposFieldTypeBitNum(d, p, m, n));
      },
      [](const Bytes& d, int32_t& p, int32_t m, int16_t n) {
        return double(DLCommonFunc::readUInt64NumPposFieldTypeBitNum(d, p, m, n));
      },
      [](const Bytes& d, int32_t& p, int32_t m, int16_t n) { return DLCommonFunc::readNumByFieldType(d, p, 2, m, n); },
  };
  for (const auto& c : cases) {
    for (size_t r = 0; r < std::size(reads); ++r) {
      int32_t pos = 0;
      const double v = reads[r](b, pos, c.mask, c.bit);
      EXPECT_EQ(pos != 0, c.present) << "read " << r << " mask " << c.mask << " bit " << c.bit;
      if (!c.present) {
        EXPECT_EQ(v, 0.0);
      }
    }
  }
}

// ---- C-string buffer helpers --------------------------------------------------------------------

TEST(DLCommonFuncCodec, CStringBufferHelpersRoundTripAndRefuseShortBuffers) {
  EXPECT_EQ(DLCommonFunc::writeCString("hello", nullptr, 0), 7);

  uint8_t buf[16];
  std::memset(buf, 0xAA, sizeof buf);
  ASSERT_EQ(DLCommonFunc::writeCString("hello", buf, sizeof buf), 7);
  EXPECT_EQ(buf[7], 0);
  char out[16];
  EXPECT_EQ(DLCommonFunc::readStringtoBuffer(buf, 7, out, sizeof out), 7);
  EXPECT_STREQ(out, "hello");

  EXPECT_EQ(DLCommonFunc::writeCString("hello", buf, 7), 0);        // no room for the zero byte
  EXPECT_EQ(DLCommonFunc::readStringtoBuffer(buf, 6, out, 16), 0);  // source cut short
  EXPECT_EQ(DLCommonFunc::readStringtoBuffer(buf, 7, out, 5), 0);   // destination too small
}

// ---- market and trade headers -------------------------------------------------------------------

TEST(DLCommonFuncHeader, SevenByteHeader) {
  const Bytes p = bytesOf({0x7C, 0x6D, 0x0B, 0x20, 0x00, 0x03, 0x00, 'a', 'b', 'c'});
  const auto head = DLCommonFunc::getNormalHeadPtr(p);
  ASSERT_TRUE(head);
  EXPECT_EQ(DLCommonFunc::getHeaderPackageLength(head), 7);
  EXPECT_EQ(DLCommonFunc::getPackageHeaderLengthByData(p), 7);
  EXPECT_EQ(DLCommonFunc::getPackageBodyLengthByData(p), 3u);
  EXPECT_EQ(DLCommonFunc::getPackageDataType(p), 2925);
  EXPECT_EQ(DLCommonFunc::getPackageDataTag(p), 0x7C);
  const Value info = DLCommonFunc::getPackageHeaderInfo(p);
  EXPECT_EQ(info, Value::dictionary({{"tag", 124}, {"type", 2925}, {"dataLength", 3}, {"headerLength", 7}}));
}

TEST(DLCommonFuncHeader, NineByteHeaderWithFourByteLength) {
  const Bytes p = bytesOf({0x00, 0x7E, 0x0B, 0x08, 0x00, 0x10, 0x00, 0x00, 0x00});
  EXPECT_EQ(DLCommonFunc::getPackageHeaderInfo(p),
            Value::dictionary({{"tag", 0}, {"type", 2942}, {"headerLength", 9}, {"dataLength", 16}}));
  EXPECT_EQ(DLCommonFunc::getPackageHeaderLengthByData(p), 9);

  const Bytes big = bytesOf({0x01, 0x7E, 0x0B, 0x08, 0x00, 0x00, 0x00, 0x01, 0x00});
  EXPECT_EQ(DLCommonFunc::getPackageBodyLengthByData(big), 65536u);
  EXPECT_EQ(DLCommonFunc::getPackageHeaderInfo(big)["dataLength"].uintValue(), 65536u);
}

TEST(DLCommonFuncHeader, SignedTagInInfoUnsignedFromAccessor) {
  const Bytes p = bytesOf({0xF0, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00});
  EXPECT_EQ(DLCommonFunc::getPackageHeaderInfo(p)["tag"].intValue(), -16);
  EXPECT_EQ(DLCommonFunc::getHeaderPackageDataTag(DLCommonFunc::getNormalHeadPtr(p)), 240);
}

TEST(DLCommonFuncHeader, ShortPacketsHaveNoHeader) {
  const Bytes six = bytesOf({1, 2, 3, 4, 5, 6});
  EXPECT_FALSE(DLCommonFunc::getNormalHeadPtr(six));
  EXPECT_FALSE(DLCommonFunc::getNormalHeadPtr(Bytes()));
  EXPECT_EQ(DLCommonFunc::getPackageHeaderLengthByData(six), 0);
  EXPECT_EQ(DLCommonFunc::getPackageBodyLengthByData(six), 0u);
  EXPECT_EQ(DLCommonFunc::getPackageDataType(six), 0);
  EXPECT_EQ(DLCommonFunc::getPackageDataTag(six), -1);
  EXPECT_TRUE(DLCommonFunc::getPackageHeaderInfo(six).isAbsent());

  // The long-length bit with only 8 bytes: the header length is known, the body length is not.
  const Bytes eight = bytesOf({1, 0x7E, 0x0B, 0x08, 0x00, 0x10, 0x00, 0x00});
  EXPECT_EQ(DLCommonFunc::getPackageHeaderLengthByData(eight), 9);
  EXPECT_EQ(DLCommonFunc::getPackageBodyLengthByData(eight), 0u);
  EXPECT_TRUE(DLCommonFunc::getPackageHeaderInfo(eight).isAbsent());
}

// The plain header read the stream cutter uses agrees with the header dictionary on every form.
TEST(DLCommonFuncHeader, PlainLengthReadAgreesWithHeaderInfo) {
  const Bytes forms[] = {
      bytesOf({0x7C, 0x6D, 0x0B, 0x00, 0x00, 0x03, 0x00, 1, 2, 3}),
      bytesOf({0x01, 0x7E, 0x0B, 0x08, 0x00, 0x00, 0x00, 0x01, 0x00}),
      bytesOf({0x01, 0x7E, 0x0B, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}),
      bytesOf({1, 0x7E, 0x0B, 0x08, 0x00, 0x10, 0x00, 0x00}),
      bytesOf({1, 2, 3, 4, 5, 6}),
      Bytes(),
  };
  for (const Bytes& p : forms) {
    SCOPED_TRACE(p.size());
    const Value info = DLCommonFunc::getPackageHeaderInfo(p);
    uint32_t header = 77, body = 77;
    ASSERT_EQ(DLCommonFunc::readPackageHeaderLengths(p.data(), p.size(), header, body), !info.isAbsent());
    if (info.isAbsent()) {
      EXPECT_EQ(header, 77u);
      continue;
    }
    EXPECT_EQ(header, info["headerLength"].uintValue());
    EXPECT_EQ(body, info["dataLength"].uintValue());
  }
}

TEST(DLCommonFuncHeader, PackageDataTagLogsTypeAtDebug) {
  std::string logged;
  yrk::CMLogSetSink([&](std::string_view block) { logged += block; });
  const int64_t saved = yrk::CMLogGetLevel();
  yrk::CMLogSetLevel(yrk::CMLogLevelDebug);
  DLCommonFunc::getPackageDataTag(bytesOf({0x05, 0xD0, 0x07, 0, 0, 0, 0}));
  yrk::CMLogSetLevel(saved);
  yrk::CMLogSetSink(nullptr);
  EXPECT_NE(logged.find("[DEBUG]"), std::string::npos);
  EXPECT_NE(logged.find("接受到的数据请求类型为:2000"), std::string::npos);
}

TEST(DLCommonFuncHeader, TradeHeaderNeedsTwentyTwoBytes) {
  Bytes p;
  DLCommonFunc::writeIntNum(p, 0x11223344);  // crc
  DLCommonFunc::writeByte(p, 1);             // compress
  DLCommonFunc::writeByte(p, 15);            // type
  DLCommonFunc::writeIntNum(p, 77);          // cookie
  DLCommonFunc::writeIntNum(p, 4242);        // sequence
  DLCommonFunc::writeIntNum(p, 100);         // length
  DLCommonFunc::writeIntNum(p, 96);          // length again
  ASSERT_EQ(p.size(), 22u);
  const auto h = DLCommonFunc::getTradeNormalHeadPtr(p);
  ASSERT_TRUE(h);
  EXPECT_EQ(h->sequence, 4242);
  EXPECT_EQ(h->type, 15);
  EXPECT_EQ(DLCommonFunc::getTradePackageHeaderInfo(p), Value::dictionary({{"dataLength", 96}, {"headerLength", 22}}));

  p.pop_back();
  EXPECT_FALSE(DLCommonFunc::getTradeNormalHeadPtr(p));
  EXPECT_TRUE(DLCommonFunc::getTradePackageHeaderInfo(p).isAbsent());
}

// ---- trade answers --------------------------------------------------------------------------------

TEST(DLCommonFuncTrade, RequestType) {
  struct Case {
    const char* name;
    Value list;
    int32_t want;
    std::vector<std::string> left;
  } cases[] = {
      {"answer", fieldList({"8=YRK1.0", "9=1203", "a=1"}), 1203, {"a=1"}},
      {"wrong protocol", fieldList({"8=YRK2.0", "9=1203"}), 0, {"8=YRK2.0", "9=1203"}},
      {"one field", fieldList({"8=YRK1.0"}), 0, {"8=YRK1.0"}},
      {"second field not tag=value", fieldList({"8=YRK1.0", "9=1=2", "x=y"}), 0, {"x=y"}},
      {"empty", Value::array(), 0, {}},
  };
  for (auto& c : cases) {
    EXPECT_EQ(DLCommonFunc::getTradeRequestType(c.list), c.want) << c.name;
    EXPECT_EQ(texts(c.list), c.left) << c.name;
  }
  Value absent;
  EXPECT_EQ(DLCommonFunc::getTradeRequestType(absent), 0);
}

TEST(DLCommonFuncTrade, ValueByKeyIsAPrefixMatchThatConsumesTheField) {
  Value list = fieldList({"1=a", "12080=wide", "1208=narrow", "77"});
  EXPECT_EQ(DLCommonFunc::getValueByKey("1208", list), std::optional<std::string>("wide"));
  EXPECT_EQ(texts(list), (std::vector<std::string>{"1=a", "1208=narrow", "77"}));

  EXPECT_EQ(DLCommonFunc::getValueByKey("21009", list), std::nullopt);
  EXPECT_EQ(list.count(), 3u);
  EXPECT_EQ(DLCommonFunc::getValueByKey("", list), std::nullopt);
  EXPECT_EQ(list.count(), 3u);

  // A matching field without "=" answers none but is consumed all the same.
  EXPECT_EQ(DLCommonFunc::getValueByKey("77", list), std::nullopt);
  EXPECT_EQ(texts(list), (std::vector<std::string>{"1=a", "1208=narrow"}));
  EXPECT_EQ(DLCommonFunc::getValueByKey("1", list), std::optional<std::string>("a"));
}

TEST(DLCommonFuncTrade, SingleDataReadsAllFieldsAndKeepsTheList) {
  Value list = Value::array();
  list.append(Value("a=1"));
  list.append(Value("noequals"));
  list.append(Value("b=x=y"));
  list.append(Value(std::string("c=pad\0\0\0", 8)));
  list.append(Value("a=2"));
  const Value d = DLCommonFunc::getTradeSingleData(list);
  EXPECT_EQ(d, Value::dictionary({{"a", "2"}, {"b", "x=y"}, {"c", "pad"}}));
  EXPECT_EQ(list.count(), 5u);
}

TEST(DLCommonFuncTrade, ListDataReadsOneListAndConsumesIt) {
  Value list = fieldList({"1289=2", "21000=", "21002=", "a=1", "21003=", "21002=", "a=2", "21003=", "21001=", "9=x"});
  int32_t total = 0;
  const Value records = DLCommonFunc::getTradeListDataTotalCout(list, &total);
  EXPECT_EQ(records, Value::array({Value::dictionary({{"a", "1"}}), Value::dictionary({{"a", "2"}})}));
  EXPECT_EQ(total, 2);
  EXPECT_EQ(texts(list), std::vector<std::string>{"9=x"});
}

TEST(DLCommonFuncTrade, ListDataEdgeCases) {
  // Without an announced total the records are counted; a field after a record's end still
  // goes into that record; fields before the first record and fields without "=" are dropped.
  Value list = fieldList({"x=0", "21000=", "21002=", "a=1", "21003=", "b=late", "junk", "21001=", "21000=",
                          "21002=", "c=3", "21003=", "21001="});
  int32_t total = 0;
  Value first = DLCommonFunc::getTradeListDataTotalCout(list, &total);
  EXPECT_EQ(total, 1);
  EXPECT_EQ(first, Value::array({Value::dictionary({{"a", "1"}, {"b", "late"}})}));
  // The second list follows.
  EXPECT_EQ(DLCommonFunc::getTradeListData(list), Value::array({Value::dictionary({{"c", "3"}})}));
  EXPECT_EQ(list.count(), 0u);

  // No list end: everything is consumed.
  Value open = fieldList({"21002=", "a=1", "21003=", "z=9"});
  EXPECT_EQ(DLCommonFunc::getTradeListData(open).count(), 1u);
  EXPECT_EQ(open.count(), 0u);

  Value absent;
  EXPECT_EQ(DLCommonFunc::getTradeListDataTotalCout(absent, &total), Value::array());
}

TEST(DLCommonFuncTrade, ListReadStraightFromTheTextReadsAsTheCutFields) {
  // Reading the records from the text must give what reading the fields cut from it gives:
  // the same records, entries in the same order, the same total.
  std::string wide = "21000=\x01" "21002=\x01";
  for (int t = 0; t < 60; ++t) wide += std::to_string(1000 + t) + "=" + std::to_string(t) + "\x01";
  wide += "21003=\x01" "21002=\x01" "1059=again\x01" "21003=\x01" "21001=";
  const std::string cases[] = {
      "",
      "\x01",
      "21000=\x01" "1289=7\x01" "21002=\x01" "a=1\x01" "b=x=y\x01" "21003=\x01" "21001=\x01" "c=after",
      // No closing separator and no list end: the last field still counts.
      "21002=\x01" "a=1\x01" "21003=\x01" "21002=\x01" "a=2",
      "21002=\x01" "a=2\x01" "21003=",
      // A tag twice in a record: the last value, in the first place.
      "21002=\x01" "a=1\x01" "b=2\x01" "a=3\x01" "21003=\x01",
      // Fields outside records, without "=", empty ones, and a record end without its start.
      "x=0\x01" "junk\x01" "\x01" "21002=\x01" "a=1\x01" "21003=\x01" "21003=\x01" "b=late\x01" "21001=",
      "=1\x01" "21002=\x01" "=2\x01" "abc=\x01" "21003=\x01",
      wide,
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text);
    int32_t cutTotal = 0, textTotal = 0;
    size_t walked = 0;
    const Value cut = yrk::DLTradeFieldReading::listRecords(yrk::DLTradeFieldReading::split(text), &cutTotal, walked);
    const Value read = yrk::DLTradeFieldReading::listRecordsInText(text, &textTotal);
    EXPECT_EQ(read, cut);
    EXPECT_EQ(textTotal, cutTotal);
    ASSERT_EQ(read.count(), cut.count());
    for (size_t r = 0; r < read.count(); ++r) EXPECT_EQ(read[r].keys(), cut[r].keys());
  }
  // The text after the head, as a reply's head split leaves it.
  std::string_view unsplit;
  const auto head = yrk::DLTradeFieldReading::split("8=YRK1.0\x01" "21004=1\x01" "21002=", 2, &unsplit);
  EXPECT_EQ(head.size(), 2u);
  EXPECT_EQ(unsplit, "21002=");
  yrk::DLTradeFieldReading::split("8=YRK1.0\x01" "21004=1", 2, &unsplit);
  EXPECT_EQ(unsplit, "");
}

// ---- checksum and inflate -----------------------------------------------------------------------

TEST(DLCommonFuncCrc, StandardCrc32) {
  const std::string check = "123456789";
  EXPECT_EQ(DLCommonFunc::getCrcValue(reinterpret_cast<const uint8_t*>(check.data()), check.size()), 0xCBF43926u);
  EXPECT_EQ(DLCommonFunc::getCrcValue(nullptr, 0), 0u);

  std::mt19937 gen(7);
  for (size_t n : {1u, 3u, 255u, 4096u}) {
    Bytes b(n);
    for (auto& x : b) x = static_cast<uint8_t>(gen());
    EXPECT_EQ(DLCommonFunc::getCrcValue(b.data(), b.size()), crc32(0L, b.data(), static_cast<uInt>(b.size())));
  }
}

Bytes deflateWith(const Bytes& in, int windowBits) {
  z_stream zs{};
  EXPECT_EQ(deflateInit2(&zs, 9, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY), Z_OK);
  Bytes out(deflateBound(&zs, in.size()) + 32);
  zs.next_in = const_cast<Bytef*>(in.data());
  zs.avail_in = static_cast<uInt>(in.size());
  zs.next_out = out.data();
  zs.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(deflate(&zs, Z_FINISH), Z_STREAM_END);
  out.resize(zs.total_out);
  deflateEnd(&zs);
  return out;
}

TEST(DLCommonFuncInflate, ZlibAndGzipInflate) {
  std::string text;
  for (int i = 0; i < 2000; ++i) text += "{\"code\":\"SH600000\",\"price\":" + std::to_string(i) + "},";
  const Bytes plain(text.begin(), text.end());
  for (int bits : {15, 15 + 16}) {
    const Bytes packed = deflateWith(plain, bits);
    ASSERT_LT(packed.size() * 3, plain.size());  // forces the output to grow several times
    EXPECT_EQ(DLCommonFunc::uncompressZippedData(packed), plain) << "window bits " << bits;
  }
  EXPECT_EQ(DLCommonFunc::uncompressZippedData(Bytes()), Bytes());
}

TEST(DLCommonFuncInflate, BadStreamsGiveNothing) {
  const std::string s(500, 'q');
  const Bytes packed = deflateWith(Bytes(s.begin(), s.end()), 15);
  EXPECT_EQ(DLCommonFunc::uncompressZippedData(Bytes(packed.begin(), packed.end() - 6)), std::nullopt);
  Bytes corrupt = packed;
  corrupt[0] ^= 0xFF;
  EXPECT_EQ(DLCommonFunc::uncompressZippedData(corrupt), std::nullopt);
  EXPECT_EQ(DLCommonFunc::uncompressZippedData(bytesOf({0x42})), std::nullopt);
}

// ---- dates and small helpers --------------------------------------------------------------------

TEST(DLCommonFuncHelpers, PowerDateUnpacksSixParts) {
  const uint32_t packed = 16u | (6u << 7) | (25u << 11) | (17u << 16) | (12u << 23) | (31u << 27);
  int32_t by, bm, bd, ey, em, ed;
  DLCommonFunc::parsePowerDate(static_cast<int32_t>(packed), by, bm, bd, ey, em, ed);
  EXPECT_EQ(std::vector<int32_t>({by, bm, bd, ey, em, ed}), std::vector<int32_t>({2016, 6, 25, 2017, 12, 31}));
  EXPECT_EQ(DLCommonFunc::formatDate(by, bm, bd), "2016/06/25");
  EXPECT_EQ(DLCommonFunc::formatDate(2016, 12, 5), "2016/12/05");
}

TEST(DLCommonFuncHelpers, MarketCodes) {
  const char* codes[] = {"SH", "SZ", "HK", "IX", "CK", "FE", "OF", "BI", "SF", "SC", "ZC", "DC", "SG"};
  for (int i = 0; i < 13; ++i) EXPECT_EQ(DLCommonFunc::converMarket(codes[i]), i + 1) << codes[i];
  for (const char* other : {"sh", "", "S", "SHA", "XX"}) EXPECT_EQ(DLCommonFunc::converMarket(other), 0) << other;
}

TEST(DLCommonFuncHelpers, TimeWindow) {
  EXPECT_TRUE(DLCommonFunc::isTimeWith("2016-06-25 09:30:00", "09:30:00", "15:00:00"));
  EXPECT_TRUE(DLCommonFunc::isTimeWith("2016-06-25 15:00:00", "09:30:00", "15:00:00"));
  EXPECT_FALSE(DLCommonFunc::isTimeWith("2016-06-25 15:00:01", "09:30:00", "15:00:00"));
  EXPECT_FALSE(DLCommonFunc::isTimeWith("2016-06-25 09:29:59", "09:30:00", "15:00:00"));
  EXPECT_TRUE(DLCommonFunc::isTimeWith("09:30", "09:30:00", "15:00:00"));
  // Length counts characters, not bytes: 19 characters with a Chinese one still qualify.
  EXPECT_FALSE(DLCommonFunc::isTimeWith("2016年06-25 23:00:00", "09:30:00", "15:00:00"));
}

TEST(DLCommonFuncHelpers, Geometry) {
  EXPECT_FLOAT_EQ(DLCommonFunc::radians(180.0), 3.14159265f);
  struct P {
    double x, y;
  };
  EXPECT_FLOAT_EQ(DLCommonFunc::distanceBetweenPoints(P{1, 1}, P{4, 5}), 5.0f);
  for (int i = 0; i < 100; ++i) {
    const double r = DLCommonFunc::getRandomNum();
    EXPECT_GE(r, 0.0);
    EXPECT_LE(r, 1.0);
  }
}

// Relative-time texts read the platform clock; the fixture fixes it and the local zone.
class DLCommonFuncRelativeTime : public ::testing::Test {
 protected:
  void SetUp() override {
    fnd::TimeZone::setLocal(fnd::TimeZone::fixed(8 * 3600));
    fnd::Locale::setCurrent(fnd::Locale("en_US"));
    now_ = 1466818200.0;  // 2016-06-25 09:30:00 at GMT+8
    fnd::Date::setNowSource([this] { return fnd::Date(now_); });
  }
  void TearDown() override {
    fnd::Date::setNowSource(nullptr);
    fnd::TimeZone::setLocal(std::nullopt);
    fnd::Locale::setCurrent(std::nullopt);
  }
  double now_ = 0;
};

TEST_F(DLCommonFuncRelativeTime, ChineseTexts) {
  const DLCommonFunc codec;
  struct Case {
    double ago;
    const char* want;
  } cases[] = {
      {30 * 60, "30分钟前"},
      {59.5, "0分钟前"},
      {3599.99998, "60分钟前"},     // the six-decimal print rounds up
      {3600, ""},                   // exactly one hour
      {2 * 3600 + 59, "2小时前"},
      {86400, ""},                  // exactly one day
      {3 * 86400 + 100, "3天前"},
      {-30, "-0分钟前"},            // a time in the future
  };
  for (const auto& c : cases) {
    now_ = 1466818200.0 + c.ago;
    EXPECT_EQ(codec.intervalSinceNow("2016-06-25 09:30:00"), c.want) << c.ago;
  }
  for (const char* bad : {"", "2016-06-25", "2016-13-01 00:00:00", "2016-02-30 10:00:00", "2016/06/25 09:30:00"})
    EXPECT_EQ(codec.intervalSinceNow(bad), "") << bad;
}

TEST_F(DLCommonFuncRelativeTime, EnglishTexts) {
  struct Case {
    int64_t ago;
    const char* want;
  } cases[] = {
      {0, "0 seconds ago"},     {1, "1 second ago"},       {59, "59 seconds ago"},  {60, "1 minute ago"},
      {119, "1 minute ago"},    {120, "2 minutes ago"},    {3599, "59 minutes ago"}, {3600, "1 hour ago"},
      {7199, "1 hour ago"},     {7200, "2 hours ago"},     {86400, "1 day ago"},    {172800, "2 days ago"},
      {604800, "1 week ago"},   {1209600, "2 weeks ago"},  {2419199, "3 weeks ago"}, {-50, "0 seconds ago"},
  };
  const int64_t now = static_cast<int64_t>(now_);
  for (const auto& c : cases) EXPECT_EQ(DLCommonFunc::timestamp(now - c.ago), c.want) << c.ago;

  // Four weeks and more: the date and time in the current locale's short styles.
  EXPECT_EQ(DLCommonFunc::timestamp(now - 2419200), "5/28/16, 9:30\u202fAM");
  fnd::Locale::setCurrent(fnd::Locale("zh_CN"));
  EXPECT_EQ(DLCommonFunc::timestamp(now - 2419200), "2016/5/28 09:30");
  fnd::Locale::setCurrent(fnd::Locale("de_DE"));
  EXPECT_EQ(DLCommonFunc::timestamp(now - 2419200 - 86400), "27.05.16, 09:30");
}

}  // namespace DLCommonFunc_test
