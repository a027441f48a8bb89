// The gateway's own reading of the trade packet: the CRC, the cutter, the tag=value fields.

#include "TradeWire.h"

#include <gtest/gtest.h>

#include <cstring>

namespace quillon::tradegateway {
namespace TradeWire_test {

TEST(TradeWireTest, CrcAndFraming) {
  const std::string check = "123456789";
  EXPECT_EQ(crc32(reinterpret_cast<const uint8_t*>(check.data()), check.size()), 0xCBF43926u);
  EXPECT_EQ(crc32(nullptr, 0), 0u);

  Packet p;
  p.type = kRaw;
  p.cookie = 5;
  p.sequence = 9;
  p.body = {'a', 'b', 'c'};
  Bytes stream = framePacket(p);
  Bytes second = framePacket(Packet{});
  stream.insert(stream.end(), second.begin(), second.end() - 1);  // the second one cut short
  std::vector<Packet> out;
  std::vector<bool> crc;
  ASSERT_TRUE(cutPackets(stream, out, &crc));
  ASSERT_EQ(out.size(), 1u);
  EXPECT_TRUE(crc[0]);
  EXPECT_EQ(out[0].sequence, 9);
  EXPECT_EQ(out[0].body, p.body);
  EXPECT_EQ(stream.size(), second.size() - 1);

  // A length beyond 16 MiB, or below 0, is no packet.
  for (int32_t length : {int32_t(kMaxBodyLength + 1), int32_t(-1)}) {
    Bytes bad = framePacket(Packet{});
    std::memcpy(bad.data() + 18, &length, 4);
    std::vector<Packet> none;
    EXPECT_FALSE(cutPackets(bad, none));
  }
}

TEST(TradeWireTest, FieldsAndInnerRecords) {
  const Fields fields = splitFields("8=YRK1.0\x01" "21010=G\x01\x01" "9030=abc==\x01");
  ASSERT_EQ(fields.size(), 4u);
  EXPECT_EQ(fields[2].first, "");
  EXPECT_EQ(valueOf(fields, "9030"), "abc==");
  EXPECT_EQ(joinFields({{"1", "a"}, {"2", ""}}), "1=a\x01" "2=\x01");
  EXPECT_EQ(innerRecord(0, Bytes(3), 16).size(), 16u);
  EXPECT_EQ(innerRecord(0, Bytes(4), 16).size(), 32u);
  EXPECT_EQ(innerRecord(0, Bytes(3), 20).size(), 28u);
}

}  // namespace TradeWire_test
}  // namespace quillon::tradegateway
