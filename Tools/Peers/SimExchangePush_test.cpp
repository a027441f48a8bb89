// Quote pushes of the simulated exchange read back by a plain socket client: registration
// answers, pushes with the registration's tag, cancel, and the row fields against the model.
#include "SimExchangePush.h"
#include "SimExchangeServer.h"

#include "DLCommonFunc.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace quillon::peers {
namespace SimExchangePush_test {

using fnd::Bytes;
using yrk::DLCommonFunc;

const int64_t kAt = SimExchange::beijingTime(2024, 3, 13, 10, 15);

Bytes registration(int8_t pushType, uint32_t mask1, int32_t mask2, const std::vector<std::string>& codes) {
  Bytes b;
  DLCommonFunc::writeByte(b, pushType);
  DLCommonFunc::writeIntNum(b, static_cast<int32_t>(mask1));
  DLCommonFunc::writeIntNum(b, mask2);
  DLCommonFunc::writeShort(b, static_cast<int16_t>(codes.size()));
  for (const auto& c : codes) DLCommonFunc::writeString(b, c);
  return b;
}

class SimExchangePushTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pusher = SimExchangePush::install(server, exchange, [] { return kAt; });
    ASSERT_TRUE(server.start());
    ASSERT_TRUE(client.connect(server.port()));
    ASSERT_TRUE(server.waitForTcpConnections(1, 5));
    for (const auto& sec : exchange->securities())
      if (sec.kind == kSimStock && codes.size() < 2) codes.push_back(sec.code);
  }

  void send(uint8_t tag, const Bytes& body) {
    ASSERT_TRUE(client.send(frameMarketPacket(tag, 2978, 0, body)));
    ASSERT_TRUE(server.waitForReceived(2978, ++sent, 5));
  }

  // The server counts a request before its handler runs: wait for the registrations to settle.
  bool waitForRegistrations(size_t count) {
    return pusher->waitForRegistrations([count](const auto& regs) { return regs.size() == count; }, 5);
  }

  // The next packet from the server; type 0 when none comes.
  MarketPacket next() {
    while (queue.empty()) {
      Bytes more = client.receiveSome(5);
      if (more.empty()) return {};
      pending.insert(pending.end(), more.begin(), more.end());
      auto packets = cutMarketPackets(pending);
      if (!packets) return {};
      queue.insert(queue.end(), packets->begin(), packets->end());
    }
    MarketPacket first = queue.front();
    queue.pop_front();
    return first;
  }

  std::shared_ptr<SimExchange> exchange = std::make_shared<SimExchange>(11);
  MarketServer server;
  std::shared_ptr<SimExchangePush> pusher;
  LoopbackClient client;
  Bytes pending;
  std::deque<MarketPacket> queue;
  std::vector<std::string> codes;
  size_t sent = 0;
};

TEST_F(SimExchangePushTest, RegistrationIsAnsweredWithTheRowsOfTheKnownCodes) {
  send(254, registration(2, 0x1000, 0, {codes[0], "XX999999"}));
  const MarketPacket answer = next();
  EXPECT_EQ(answer.type, 2978);
  EXPECT_EQ(answer.tag, 254);
  // Mask, ignored short, one row (the unknown code is left out), code, last price.
  int32_t pos = 0;
  EXPECT_EQ(DLCommonFunc::readInt(answer.body, pos), 0x1000);
  DLCommonFunc::readShort(answer.body, pos);
  EXPECT_EQ(DLCommonFunc::readShort(answer.body, pos), 1);
  EXPECT_EQ(DLCommonFunc::readString(answer.body, pos), codes[0]);
  EXPECT_EQ(DLCommonFunc::readInt(answer.body, pos), exchange->quote(codes[0], kAt)->last);
  EXPECT_EQ(static_cast<size_t>(pos), answer.body.size());
}

TEST_F(SimExchangePushTest, PushesCarryEachRegistrationUntilCancelled) {
  const uint32_t mask = 0xC00154A7u;
  send(250, registration(2, mask, 86020, codes));  // mask 2 set: no answer
  send(254, registration(2, 0x1000, 86020, {codes[1]}));
  ASSERT_TRUE(waitForRegistrations(2));

  EXPECT_EQ(pusher->pushOnce(), 2u);
  std::vector<MarketPacket> got = {next(), next()};
  for (const MarketPacket& p : got) {
    EXPECT_EQ(p.type, 2978);
    EXPECT_NE(p.attrs & 0x20, 0);
    const auto reg = pusher->registrations().at(p.tag);
    EXPECT_EQ(p.body, SimExchangePush::quoteRowsBody(*exchange, reg.codes, reg.fieldMask, kAt));
  }
  EXPECT_NE(got[0].tag, got[1].tag);

  send(0, Bytes{0});  // cancel
  ASSERT_TRUE(waitForRegistrations(0));
  EXPECT_EQ(pusher->pushOnce(), 0u);
}

// Each connection has its own registrations: a second client's registration under the same tag
// and its cancel leave the first one's alone, each hears only its own pushes, and a connection
// that ends takes its registrations with it.
TEST_F(SimExchangePushTest, RegistrationsBelongToTheirConnection) {
  send(254, registration(2, 0x1000, 86020, {codes[0]}));
  ASSERT_TRUE(waitForRegistrations(1));  // the first client's is in before the second's hides it
  LoopbackClient other;
  ASSERT_TRUE(other.connect(server.port()));
  ASSERT_TRUE(server.waitForTcpConnections(2, 5));
  ASSERT_TRUE(other.send(frameMarketPacket(254, 2978, 0, registration(2, 0x1000, 86020, {codes[1]}))));
  ASSERT_TRUE(server.waitForReceived(2978, ++sent, 5));
  ASSERT_TRUE(pusher->waitForRegistrations([&](const auto& regs) { return regs.count(254) && regs.at(254).codes[0] == codes[1]; }, 5));

  EXPECT_EQ(pusher->pushOnce(), 2u);
  MarketPacket mine = next();
  EXPECT_EQ(mine.body, SimExchangePush::quoteRowsBody(*exchange, {codes[0]}, 0x1000 | 86020, kAt));
  const Bytes theirs = other.receiveSome(5);
  EXPECT_FALSE(theirs.empty());

  ASSERT_TRUE(other.send(frameMarketPacket(0, 2978, 0, Bytes{0})));  // its cancel
  ASSERT_TRUE(server.waitForReceived(2978, ++sent, 5));
  ASSERT_TRUE(pusher->waitForRegistrations([&](const auto& regs) { return regs.count(254) && regs.at(254).codes[0] == codes[0]; }, 5));
  EXPECT_EQ(pusher->pushOnce(), 1u);
  EXPECT_EQ(next().body, SimExchangePush::quoteRowsBody(*exchange, {codes[0]}, 0x1000 | 86020, kAt));

  client.close();
  ASSERT_TRUE(server.waitForTcpConnectionsAtMost(1, 20));
  EXPECT_EQ(pusher->pushOnce(), 0u);
  EXPECT_TRUE(pusher->registrations().empty());
}

TEST_F(SimExchangePushTest, RowsFollowTheFieldMaskAndTheModel) {
  // Name, previous close, high/low, last, expandable volume, amount (an expandable word of units
  // of 10,000, as the lists carry it), and two order-book levels with volumes on the first only.
  const uint32_t mask =
      0x1u | 0x20u | 0x800u | 0x1000u | 0x4000u | 0x10000u | (1u << 20) | (1u << 21) | (1u << 22);
  const Bytes body = SimExchangePush::quoteRowsBody(*exchange, {codes[0]}, mask, kAt);
  const auto q = exchange->quote(codes[0], kAt);
  const auto book = exchange->orderBook(codes[0], kAt, 5);
  int32_t pos = 8;
  EXPECT_EQ(DLCommonFunc::readString(body, pos), codes[0]);
  EXPECT_EQ(DLCommonFunc::readString(body, pos), exchange->security(codes[0])->name);
  EXPECT_EQ(DLCommonFunc::readInt(body, pos), q->prevClose);
  EXPECT_EQ(DLCommonFunc::readInt(body, pos), q->high);
  EXPECT_EQ(DLCommonFunc::readInt(body, pos), q->low);
  EXPECT_EQ(DLCommonFunc::readInt(body, pos), q->last);
  EXPECT_EQ(static_cast<uint32_t>(DLCommonFunc::readInt(body, pos)), SimExchangeServer::expandWord(q->volume));
  EXPECT_EQ(static_cast<uint32_t>(DLCommonFunc::readInt(body, pos)), SimExchangeServer::expandWord(q->amount / 10000));
  const std::vector<int64_t> want = {book.asks[0].price,  book.bids[0].price, book.asks[0].volume,
                                     book.bids[0].volume, book.asks[1].price, book.bids[1].price};
  for (int64_t v : want) EXPECT_EQ(DLCommonFunc::readInt(body, pos), v);
  EXPECT_EQ(static_cast<size_t>(pos), body.size());
}

// A registration's rows carry the fields of both its masks, and the packet announces their union:
// the chart pages subscribe the quote (0x1000) with the set their right column needs.
TEST_F(SimExchangePushTest, PushesCarryTheFieldsOfBothMasks) {
  struct Case {
    const char* name;
    uint32_t mask1, mask2, rows;
  };
  const Case cases[] = {
      {"quote", 0x1000, 0x1000, 0x1000},
      {"ticks", 0x1000, 0x25200, 0x25200},
      {"order book", 0x1000, 0x3FF01001, 0x3FF01001},
      {"apart", 0x1, 0x1000, 0x1001},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    send(254, registration(2, c.mask1, static_cast<int32_t>(c.mask2), {codes[0]}));
    ASSERT_TRUE(pusher->waitForRegistrations(
        [&](const auto& regs) { return regs.count(254) && regs.at(254).fieldMask == c.rows; }, 5));
    ASSERT_EQ(pusher->pushOnce(), 1u);
    const MarketPacket p = next();
    EXPECT_EQ(p.tag, 254);
    int32_t pos = 0;
    EXPECT_EQ(static_cast<uint32_t>(DLCommonFunc::readInt(p.body, pos)), c.rows);
    EXPECT_EQ(p.body, SimExchangePush::quoteRowsBody(*exchange, {codes[0]}, c.rows, kAt));
  }
}

// The time (bit 9) is HHMMSS, and the quote's fields of a ticks' push follow it.
TEST_F(SimExchangePushTest, TimeIsSentWithSeconds) {
  const Bytes body = SimExchangePush::quoteRowsBody(*exchange, {codes[0]}, 0x25200, kAt);
  const auto q = exchange->quote(codes[0], kAt);
  ASSERT_EQ(q->time, 1015);
  int32_t pos = 8;
  EXPECT_EQ(DLCommonFunc::readString(body, pos), codes[0]);
  EXPECT_EQ(DLCommonFunc::readInt(body, pos), 101500);
  EXPECT_EQ(DLCommonFunc::readInt(body, pos), q->last);
  EXPECT_EQ(static_cast<uint32_t>(DLCommonFunc::readInt(body, pos)), SimExchangeServer::expandWord(q->volume));
  EXPECT_EQ(DLCommonFunc::readInt(body, pos), q->volume - q->outerVolume);
  EXPECT_EQ(static_cast<size_t>(pos), body.size());
}

TEST_F(SimExchangePushTest, TimerPushesUntilStopped) {
  send(254, registration(2, 0x1000, 86020, {codes[0]}));
  ASSERT_TRUE(waitForRegistrations(1));
  pusher->startPushing(0.005);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(next().type, 2978);
  pusher->stopPushing();
}

}  // namespace SimExchangePush_test
}  // namespace quillon::peers
