// The loopback market server: packet framing, built-in answers, counters, pushes, the HTTP
// variant and every fault switch, seen by a plain socket client.
#include "MarketServer.h"

#include "DLCommonFunc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace MarketServer_test {

using fnd::Bytes;
using namespace quillon::peers;
using yrk::DLCommonFunc;

// Joins the packets into one buffer, so that a single client.send() hands the server a whole group
// in one write.
Bytes cat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

TEST(MarketPackets, FrameAndCut) {
  // 2957 is 0x0B8D, hence 8D 0B on the wire. The attrs go in as 0x0C and come out as 0x04, because
  // without longHeader the bit for a 4-byte length must not stay set.
  const Bytes shortPacket = frameMarketPacket(9, 2957, 0x0C, {1, 2, 3});
  EXPECT_EQ(shortPacket, (Bytes{9, 0x8D, 0x0B, 0x04, 0, 3, 0, 1, 2, 3}));  // 0x08 cleared: 2-byte length
  // Here the attrs go in as 0 and longHeader alone sets 0x08; the length then takes four bytes, 01
  // 00 00 00.
  const Bytes longPacket = frameMarketPacket(10, 2955, 0, {7}, true);
  EXPECT_EQ(longPacket, (Bytes{10, 0x8B, 0x0B, 0x08, 0, 1, 0, 0, 0, 7}));

  // Two packets of 10 bytes each and then 8 bytes of a third, one byte short of its 9-byte header:
  // 28 bytes in, 20 cut off, 8 left.
  Bytes stream = cat({shortPacket, longPacket, Bytes(longPacket.begin(), longPacket.begin() + 8)});
  auto packets = cutMarketPackets(stream);
  ASSERT_TRUE(packets);
  ASSERT_EQ(packets->size(), 2u);
  EXPECT_EQ((*packets)[0].type, 2957);
  EXPECT_EQ((*packets)[0].body, (Bytes{1, 2, 3}));
  EXPECT_EQ((*packets)[1].attrs, 0x08);
  EXPECT_EQ((*packets)[1].body, Bytes{7});
  EXPECT_EQ(stream.size(), 8u);  // the partial packet waits

  // The header is whole and gives the length 0x7FFFFFFF, far over the limit of 1024, so the cut
  // must refuse the buffer instead of waiting for a body.
  Bytes huge{1, 0, 0, 0x08, 0, 0xFF, 0xFF, 0xFF, 0x7F};
  EXPECT_FALSE(cutMarketPackets(huge, 1024));
}

class MarketServerTest : public ::testing::Test {
 protected:
  // The server has to start first, as the client connects to the port it reports afterwards. Every
  // test thus begins with one connection of its own.
  void SetUp() override {
    ASSERT_TRUE(server.start());
    ASSERT_TRUE(client.connect(server.port()));
  }
  // One whole packet from the client's stream.
  std::optional<MarketPacket> nextPacket(double timeout = 5) {
    // Tries the bytes left over from earlier reads before reading again, since one read may bring
    // several packets or only a part of one. The time-out holds for each read, not for the whole
    // call.
    while (true) {
      // The cut removes every whole packet from its buffer, but only the first is handed out here.
      // Working on a copy keeps the later ones in `pending` for the next call.
      Bytes copy = pending;
      auto packets = cutMarketPackets(copy);
      if (packets && !packets->empty()) {
        const MarketPacket first = packets->front();
        // The header length follows from the packet's own attrs: an empty answer takes 7 bytes, or
        // 9 with bit 0x08.
        const size_t size = (first.attrs & 0x08 ? 9 : 7) + first.body.size();
        pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(size));
        return first;
      }
      Bytes more = client.receiveSome(timeout);
      if (more.empty()) return std::nullopt;
      pending.insert(pending.end(), more.begin(), more.end());
    }
  }

  MarketServer server;
  LoopbackClient client;
  Bytes pending;
};

TEST_F(MarketServerTest, GroupAnsweredInOrderHeartbeatsCountedNotAnswered) {
  Bytes body2957;
  DLCommonFunc::writeString(body2957, "SH600001");
  DLCommonFunc::writeIntNum(body2957, 930);
  // Four packets with one tag in one write. The 2925 packet counts as a heartbeat although it has
  // a body; the 2963 packet does so because it has none.
  ASSERT_TRUE(client.send(cat({frameMarketPacket(9, 2957, 0, body2957), frameMarketPacket(9, 2925, 0, Bytes(8, 1)),
                               frameMarketPacket(9, 2963, 0, {}), frameMarketPacket(9, 2986, 0, {1, 0, 0, 0})})));
  auto first = nextPacket();
  auto second = nextPacket();
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->tag, 9);
  EXPECT_EQ(first->type, 2957);
  EXPECT_EQ(first->body, MarketFixtures::infoMineTimeBody());
  EXPECT_EQ(second->tag, 9);
  EXPECT_EQ(second->type, 2986);
  EXPECT_EQ(second->body, MarketFixtures::sessionBody());
  // The heartbeats stood between the two answered requests, so silence after the second answer
  // shows that neither got a reply.
  EXPECT_FALSE(nextPacket(0.1));

  EXPECT_EQ(server.receivedTotal(), 4u);
  EXPECT_EQ(server.heartbeatCount(), 2u);
  EXPECT_EQ(server.receivedCount(2957), 1u);
  EXPECT_EQ(server.receivedPackets()[0].body, body2957);
  server.resetCounters();
  EXPECT_EQ(server.receivedTotal(), 0u);
}

TEST_F(MarketServerTest, BuiltInCodeListPackedOnlyWhenAsked) {
  Bytes request;
  DLCommonFunc::writeShort(request, 1);
  DLCommonFunc::writeIntNum(request, 0);
  // The same request twice, differing in attrs 4 only; the tags 3 and 4 tell the two apart.
  ASSERT_TRUE(client.send(cat({frameMarketPacket(3, 2956, 4, request), frameMarketPacket(4, 2956, 0, request)})));
  auto packed = nextPacket();
  auto plain = nextPacket();
  ASSERT_TRUE(packed && plain);
  EXPECT_EQ(packed->attrs, 4);
  EXPECT_EQ(plain->attrs, 0);
  EXPECT_EQ(packed->body, MarketFixtures::codeListBody(1, true));
  EXPECT_EQ(plain->body, MarketFixtures::codeListBody(1, false));
  // The list version sits after the first six body bytes.
  int32_t pos = 6;
  EXPECT_EQ(DLCommonFunc::readInt(plain->body, pos), MarketFixtures::kCodeListVersion);
}

TEST_F(MarketServerTest, HandlersServerTimeAndEmptyAnswers) {
  // One request may yield several packets. The echo asks for attrs 0x02 and a long header, which
  // arrives as 0x0A; the second reply keeps the defaults.
  server.setHandler(3001, [](const MarketPacket& p) {
    MarketReply echo(p.body, 0x02);
    echo.longHeader = true;
    return std::vector<MarketReply>{echo, MarketReply({9})};
  });
  server.setEmptyAnswer(2947);
  server.setAnswerServerTime(true);
  // Four answers are due from four requests: none for 2999, two for 3001, one each for 2947 and
  // 2963.
  ASSERT_TRUE(client.send(cat({frameMarketPacket(1, 2999, 0, {5}),  // no handler: no answer
                               frameMarketPacket(2, 3001, 0, {5, 6}), frameMarketPacket(3, 2947, 0, {}),
                               frameMarketPacket(4, 2963, 0, {})})));
  std::vector<MarketPacket> got;
  for (int i = 0; i < 4; ++i)
    if (auto p = nextPacket()) got.push_back(*p);
  ASSERT_EQ(got.size(), 4u);
  EXPECT_EQ(got[0].attrs, 0x0A);
  EXPECT_EQ(got[0].body, (Bytes{5, 6}));
  EXPECT_EQ(got[1].body, Bytes{9});
  EXPECT_EQ(got[2].type, 2947);
  EXPECT_TRUE(got[2].body.empty());
  EXPECT_EQ(got[3].body, MarketFixtures::serverTimeBody());
}

TEST_F(MarketServerTest, Pushes) {
  // The client's connect can return before the server has registered the connection, and a push
  // sent too early would reach nobody and answer 0.
  ASSERT_TRUE(server.waitForTcpConnections(1, 5));
  EXPECT_EQ(server.push(2955, {1}), 1u);
  EXPECT_EQ(server.push(2907, {2}, false), 1u);
  auto push = nextPacket();
  auto account = nextPacket();
  ASSERT_TRUE(push && account);
  EXPECT_EQ(push->attrs, 0x20);
  EXPECT_EQ(account->type, 2907);
  EXPECT_EQ(account->attrs, 0);
}

TEST_F(MarketServerTest, StopAnsweringAndGarbage) {
  const Bytes prompt = frameMarketPacket(5, 2947, 0, {});
  server.setStopAnswering(true);
  ASSERT_TRUE(client.send(prompt));
  // Waiting for the counter first proves that the request arrived, so the silence checked next
  // means it was left unanswered.
  ASSERT_TRUE(server.waitForReceived(2947, 1, 5));
  EXPECT_TRUE(client.receiveSome(0.1).empty());
  EXPECT_FALSE(client.ended());

  server.setStopAnswering(false);
  server.setAnswerGarbage(true);
  server.setGarbageBytes({0xDE, 0xAD});
  ASSERT_TRUE(client.send(prompt));
  EXPECT_EQ(client.receive(2, 5), (Bytes{0xDE, 0xAD}));
}

TEST_F(MarketServerTest, ClosingSwitches) {
  server.setCloseOnNextRequest(true);
  ASSERT_TRUE(client.send(frameMarketPacket(5, 2947, 0, {})));
  // This read is there to notice the end of the connection, which ended() reports afterwards.
  client.receive(1, 5);
  EXPECT_TRUE(client.ended());

  // The switch acts once: a new connection is served again, until all connections are cut.
  LoopbackClient second;
  ASSERT_TRUE(second.connect(server.port()));
  ASSERT_TRUE(second.send(frameMarketPacket(6, 2957, 0, {})));
  EXPECT_EQ(second.receive(11, 5).size(), 11u);  // the 2957 answer
  server.closeConnections();
  second.receive(1, 5);
  EXPECT_TRUE(second.ended());
  // Counts accepted connections, so both are included although both have been cut by now.
  EXPECT_EQ(server.connectionCount(), 2u);
}

TEST_F(MarketServerTest, SplitAndJoinedWrites) {
  server.setEmptyAnswer(2947);
  // The pause keeps the pieces apart long enough for the first read to see 3 of the 14 bytes.
  server.setSplitWrites(3, 0.05);
  ASSERT_TRUE(client.send(cat({frameMarketPacket(5, 2947, 0, {}), frameMarketPacket(6, 2947, 0, {})})));
  // The answers arrive 3 bytes at a time, and still make whole packets.
  pending = client.receiveSome(5);
  EXPECT_EQ(pending.size(), 3u);
  auto first = nextPacket();
  auto second = nextPacket();
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->tag, 5);
  EXPECT_EQ(second->tag, 6);
  // Splitting must be off before joining is tested, or the 14 joined bytes would arrive in pieces
  // again.
  server.setSplitWrites(0);

  server.setJoinWrites(2);
  ASSERT_TRUE(client.send(frameMarketPacket(7, 2947, 0, {})));
  EXPECT_TRUE(client.receiveSome(0.1).empty());  // held
  ASSERT_TRUE(client.send(frameMarketPacket(8, 2947, 0, {})));
  EXPECT_EQ(client.receiveSome(5).size(), 14u);  // both answers in one write
}

TEST_F(MarketServerTest, HttpVariantOnTheSamePort) {
  HttpClientResult result =
      httpPost(server.port(), cat({frameMarketPacket(1, 2986, 0, {}), frameMarketPacket(1, 2957, 0, {})}));
  EXPECT_EQ(result.status, 200);
  EXPECT_EQ(result.body, cat({frameMarketPacket(1, 2986, 0, MarketFixtures::sessionBody()),
                              frameMarketPacket(1, 2957, 0, MarketFixtures::infoMineTimeBody())}));
  EXPECT_EQ(server.httpRequestCount(), 1u);
  EXPECT_EQ(server.receivedCount(2986), 1u);

  // Three bytes cannot hold even a 7-byte header, so the body is refused as a bad request.
  EXPECT_EQ(httpPost(server.port(), {1, 2, 3}).status, 400);
  server.setStopAnswering(true);
  EXPECT_EQ(httpPost(server.port(), frameMarketPacket(1, 2986, 0, {})).status, 0);  // cut, no answer
}

}  // namespace MarketServer_test
