// The loopback dispatch server: a type-1000 request over HTTP POST, its answer, and the faults.
#include "DispatchServer.h"

#include "DLCommonFunc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace DispatchServer_test {

using fnd::Bytes;
using namespace quillon::peers;
using yrk::DLCommonFunc;

Bytes dispatchRequest(uint8_t tag = 123) {
  Bytes body;
  DLCommonFunc::writeString(body, "3.1.0");
  DLCommonFunc::writeString(body, "chan-1");
  DLCommonFunc::writeString(body, "26");
  DLCommonFunc::writeByte(body, 0);
  DLCommonFunc::writeByte(body, 1);
  DLCommonFunc::writeShort(body, 1);
  DLCommonFunc::writeIntNum(body, 1);
  return frameMarketPacket(tag, 1000, 0, body);
}

std::vector<std::string> marketList(const Bytes& packet) {
  int32_t pos = 7;
  std::vector<std::string> out;
  const int16_t n = DLCommonFunc::readShort(packet, pos);
  for (int16_t i = 0; i < n; ++i) out.push_back(DLCommonFunc::readString(packet, pos));
  return out;
}

class DispatchServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.start());
    server.setMarketServers({"127.0.0.1:9100", "127.0.0.1:9101"});
  }
  DispatchServer server;
};

TEST_F(DispatchServerTest, AnswersWithTheMarketServersItWasGiven) {
  HttpClientResult r = httpPost(server.port(), dispatchRequest());
  ASSERT_EQ(r.status, 200);
  Bytes body = r.body;
  auto packets = cutMarketPackets(body);
  ASSERT_TRUE(packets && packets->size() == 1 && body.empty());
  EXPECT_EQ(packets->front().tag, 123);
  EXPECT_EQ(packets->front().type, 1000);
  EXPECT_EQ(r.body, frameMarketPacket(123, 1000, 0, encodeDispatchAnswerBody(server.answer())));
  EXPECT_EQ(marketList(r.body), (std::vector<std::string>{"127.0.0.1:9100", "127.0.0.1:9101"}));

  ASSERT_EQ(server.requests().size(), 1u);
  const DispatchRequest read = server.requests()[0];
  EXPECT_TRUE(read.wellFormed);
  EXPECT_EQ(read.version, "3.1.0");
  EXPECT_EQ(read.deviceId, "chan-1");
  EXPECT_EQ(read.deviceType, "26");
  EXPECT_EQ(read.operatorsFlag, 1);
  EXPECT_EQ(read.serverKinds, std::vector<int32_t>{1});

  // Not a dispatch request.
  EXPECT_EQ(httpPost(server.port(), frameMarketPacket(1, 2957, 0, {})).status, 400);
  EXPECT_FALSE(server.requests().back().wellFormed);
}

TEST_F(DispatchServerTest, FaultSwitches) {
  server.setFault(DispatchServer::Fault::Down);
  EXPECT_EQ(httpPost(server.port(), dispatchRequest()).status, 0);

  server.setFault(DispatchServer::Fault::HttpError);
  EXPECT_EQ(httpPost(server.port(), dispatchRequest()).status, 500);

  server.setFault(DispatchServer::Fault::ShortAnswer);
  HttpClientResult shortAnswer = httpPost(server.port(), dispatchRequest());
  EXPECT_EQ(shortAnswer.status, 200);
  EXPECT_LT(shortAnswer.body.size(), 6u);

  server.setFault(DispatchServer::Fault::Garbage);
  Bytes garbage = httpPost(server.port(), dispatchRequest()).body;
  EXPECT_GE(garbage.size(), 6u);
  auto cut = cutMarketPackets(garbage, 65535);
  EXPECT_TRUE(!cut || cut->empty());  // no whole packet in it

  server.setFault(DispatchServer::Fault::EmptyList);
  HttpClientResult empty = httpPost(server.port(), dispatchRequest(7));
  EXPECT_EQ(empty.status, 200);
  EXPECT_TRUE(marketList(empty.body).empty());
  EXPECT_EQ(empty.body[0], 7);

  server.setFault(DispatchServer::Fault::None);
  EXPECT_EQ(marketList(httpPost(server.port(), dispatchRequest()).body).size(), 2u);
  EXPECT_EQ(server.requestCount(), 6u);
}

}  // namespace DispatchServer_test
