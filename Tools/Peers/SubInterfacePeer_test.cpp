// The sub-interface peer seen by a plain socket client: request bodies cut into their parts and
// recorded, per-subtype and per-interface handlers, the 3001 extend word, the JSON interfaces,
// refusals for unserved subtypes and silence for requests that expect no reply.
#include "SubInterfacePeer.h"

#include "DLCommonFunc.h"

#include <gtest/gtest.h>

namespace SubInterfacePeer_test {

using fnd::Bytes;
using namespace quillon::peers;
using yrk::DLCommonFunc;

class SubInterfacePeerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.start());
    ASSERT_TRUE(client.connect(server.port()));
  }
  // Sends one packet and returns the reply's body (none when nothing arrives in time).
  std::optional<MarketPacket> exchange(int16_t type, const Bytes& body, double timeout = 5) {
    EXPECT_TRUE(client.send(frameMarketPacket(7, type, 0, body)));
    while (true) {
      Bytes copy = pending;
      auto packets = cutMarketPackets(copy);
      if (packets && !packets->empty()) {
        pending = copy;
        return packets->front();
      }
      Bytes more = client.receiveSome(timeout);
      if (more.empty()) return std::nullopt;
      pending.insert(pending.end(), more.begin(), more.end());
    }
  }

  MarketServer server;
  SubInterfacePeer peer{server};
  LoopbackClient client;
  Bytes pending;
};

// result tag, subtype, attrs, length, [extend], data
Bytes requestBody(int8_t resultTag, int16_t subType, int16_t attrs, const Bytes& data,
                  std::optional<int32_t> extend = std::nullopt) {
  Bytes b;
  DLCommonFunc::writeByte(b, resultTag);
  DLCommonFunc::writeShort(b, subType);
  DLCommonFunc::writeShort(b, attrs);
  DLCommonFunc::writeShort(b, static_cast<int16_t>(data.size()));
  if (extend) DLCommonFunc::writeIntNum(b, *extend);
  DLCommonFunc::writeData(b, data);
  return b;
}

TEST_F(SubInterfacePeerTest, SubtypeHandlerSeesTheFieldsAndItsAnswerIsFramed) {
  peer.setSubtypeHandler(2972, 143, [](const SubInterfaceRequest& r) {
    SubInterfaceFieldReader reader(r.data);
    SubInterfaceAnswer a;
    a.data = SubInterfaceFieldWriter().i8(reader.str() == "taken" ? 1 : 0).take();
    return a;
  });
  auto reply = exchange(2972, requestBody(2, 143, 0, SubInterfaceFieldWriter().str("taken").take()));
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->type, 2972);
  EXPECT_EQ(reply->tag, 7);
  EXPECT_EQ(reply->body, (Bytes{0x00, 0x8F, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01}));

  auto seen = peer.lastRequest(2972, 143);
  ASSERT_TRUE(seen);
  EXPECT_TRUE(seen->complete);
  EXPECT_EQ(seen->resultTag, 2);
  EXPECT_EQ(seen->dataLength, 7);
  EXPECT_EQ(seen->data, SubInterfaceFieldWriter().str("taken").take());
  EXPECT_FALSE(seen->extend);
}

TEST_F(SubInterfacePeerTest, Interface3001CarriesTheExtendWordBothWays) {
  peer.setSubtypeAnswer(3001, 517, {.data = {0x05}, .subAttrs = 1, .extend = 0x11223344});
  auto reply = exchange(3001, requestBody(2, 517, 1, {0xAA}, 0x01020304));
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->body, (Bytes{0x00, 0x05, 0x02, 0x01, 0x00, 0x01, 0x00, 0x44, 0x33, 0x22, 0x11, 0x05}));
  auto seen = peer.lastRequest(3001, 517);
  ASSERT_TRUE(seen);
  EXPECT_EQ(seen->subAttrs, 1);
  EXPECT_EQ(seen->extend, 0x01020304);
  EXPECT_EQ(seen->data, Bytes{0xAA});
}

TEST_F(SubInterfacePeerTest, JsonInterfacesUnservedSubtypesAndSilentRequests) {
  // 3005: JSON right after the result byte, answered by the interface handler.
  peer.setInterfaceHandler(3005, [](const SubInterfaceRequest& r) {
    SubInterfaceAnswer a;
    a.data = r.data;  // echo
    return a;
  });
  Bytes json = {0x02, '[', ']'};
  auto echoed = exchange(3005, json);
  ASSERT_TRUE(echoed);
  EXPECT_EQ(echoed->body, (Bytes{0x00, '[', ']'}));
  EXPECT_EQ(peer.lastRequest(3005, 0)->data, (Bytes{'[', ']'}));

  // No handler: a refusal with the request's subtype and no data.
  auto refused = exchange(3008, requestBody(2, 150, 0, {}));
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->body, (Bytes{0x01, 0x96, 0x00, 0x00, 0x00, 0x00, 0x00}));

  // Result tag 0 expects no reply: recorded, not answered; the next request still is. Replies
  // come in request order, so an answer to the silent request would show up as the reply of the
  // request after it, and the refusal that follows would come one reply late.
  peer.setSubtypeAnswer(3000, 104, {.resultOnly = true});
  ASSERT_TRUE(client.send(frameMarketPacket(7, 3000, 0, requestBody(0, 104, 0, {}))));
  EXPECT_TRUE(peer.waitForRequests(3000, 104, 1, 10.0));
  auto bare = exchange(3000, requestBody(2, 104, 0, {}));
  ASSERT_TRUE(bare);
  EXPECT_EQ(bare->body, Bytes{0x00});
  auto next = exchange(3008, requestBody(2, 150, 0, {}));
  ASSERT_TRUE(next);
  EXPECT_EQ(next->body, refused->body) << "the silent request was answered";

  // A cut body is recorded as incomplete and refused without harm.
  auto cut = exchange(2972, {0x02, 0x82});
  ASSERT_TRUE(cut);
  EXPECT_EQ(cut->body[0], 1);
  EXPECT_FALSE(peer.requests().back().complete);
}

}  // namespace SubInterfacePeer_test
