// The simulated exchange behind a loopback market server: every answer, read back field by field
// by a plain socket client, carries the model's values.
#include "SimExchangeServer.h"

#include "DLCommonFunc.h"

#include <gtest/gtest.h>

#include <string>

namespace quillon::peers {
namespace SimExchangeServer_test {

using fnd::Bytes;
using yrk::DLCommonFunc;

// One fixed market time for both sides: the server's clock returns it, and each expectation asks
// the exchange for the same instant. It falls inside the morning session, so the minute line under
// test is a partial day.
const int64_t kAt = SimExchange::beijingTime(2024, 3, 13, 10, 15);

// A request body holding only the code. The minute-line and K-line tests append their further
// fields behind it, so the code stays first.
Bytes codeBody(std::string_view code) {
  Bytes b;
  DLCommonFunc::writeString(b, code);
  return b;
}

// gtest builds a new fixture for each test, so each one starts with its own server, an empty
// receive buffer and tag 0.
class SimExchangeServerTest : public ::testing::Test {
 protected:
  // Handlers go in before the server starts, and the port is asked for only after that. A failed
  // ASSERT here keeps the test body from running.
  void SetUp() override {
    SimExchangeServer::install(server, exchange, [] { return kAt; });
    ASSERT_TRUE(server.start());
    ASSERT_TRUE(client.connect(server.port()));
  }

  // Sends one request and returns the answer.
  MarketPacket ask(int16_t type, const Bytes& body, uint16_t attrs = 0) {
    // The tag is raised before sending, so the first request carries 1. The answer must repeat it,
    // which ties it to this request and not to an earlier one.
    EXPECT_TRUE(client.send(frameMarketPacket(++tag, type, attrs, body)));
    while (true) {
      // Cutting works on a copy that replaces the pending bytes only once a packet came out. A
      // half-received packet therefore stays whole in the buffer and is tried again after the next
      // read.
      Bytes copy = pending;
      auto packets = cutMarketPackets(copy);
      if (packets && !packets->empty()) {
        pending = copy;
        // Requests go out one at a time, so a second packet in the same cut would mean an answer
        // nobody asked for.
        EXPECT_EQ(packets->size(), 1u);
        EXPECT_EQ(packets->front().type, type);
        EXPECT_EQ(packets->front().tag, tag);
        return packets->front();
      }
      Bytes more = client.receiveSome(5);
      // An empty read ends the wait. The failure is recorded without stopping the test, and the
      // caller goes on with a default packet.
      if (more.empty()) {
        ADD_FAILURE() << "no answer to " << type;
        return {};
      }
      pending.insert(pending.end(), more.begin(), more.end());
    }
  }

  // The server answers from this same object, so expected and received values come from one model.
  // Members are destroyed in reverse order: the client goes before the server, the server before
  // the exchange.
  std::shared_ptr<SimExchange> exchange = std::make_shared<SimExchange>(11);
  MarketServer server;
  LoopbackClient client;
  // Bytes received but not yet cut into a packet; they carry over from one ask() to the next.
  Bytes pending;
  uint8_t tag = 0;
};

// Each read moves pos forward, so the order of the reads is the field order under test. One field
// too many or too few shifts all that follow.
TEST_F(SimExchangeServerTest, QuotePacketsCarryTheModelsQuote) {
  for (const char* code : {"SH600100", "SZ300500", "SFIF2501", "SH10000100", "HK00100"}) {
    SCOPED_TRACE(code);
    // The security and the quote are dereferenced unchecked here, so each code in the list must be
    // one the exchange knows.
    const SimSecurity* sec = exchange->security(code);
    const SimQuote q = *exchange->quote(code, kAt);
    // The two flags differ for options. Futures replace both capital fields of 2939, while options
    // keep the circulating capital and replace only the second field with the previous settlement.
    const bool futures = sec->kind == kSimFutures;
    const bool settles = sec->kind == kSimFutures || sec->kind == kSimOption;

    // 2939
    Bytes b = ask(2939, codeBody(code)).body;
    int32_t pos = 0;
    EXPECT_EQ(DLCommonFunc::readString(b, pos), code);
    EXPECT_EQ(DLCommonFunc::readString(b, pos), sec->name);
    EXPECT_EQ(DLCommonFunc::readByte(b, pos), wireTypeOf(sec->kind));
    EXPECT_EQ(DLCommonFunc::readByte(b, pos), sec->decimal);
    EXPECT_EQ(DLCommonFunc::readShort(b, pos), sec->volumeUnit);
    EXPECT_EQ(DLCommonFunc::readInt(b, pos), q.prevClose);
    EXPECT_EQ(DLCommonFunc::readInt(b, pos), q.limitUp);
    EXPECT_EQ(DLCommonFunc::readInt(b, pos), q.limitDown);
    if (futures) {
      EXPECT_EQ(DLCommonFunc::readInt(b, pos), q.prevPosition);
    } else {
      // The capital survives the expandable word up to the bits a shift drops.
      EXPECT_NEAR(DLCommonFunc::readExpandInt(b, pos), sec->circulatedCapital, 16 * 16);
    }
    if (settles) {
      EXPECT_EQ(DLCommonFunc::readInt(b, pos), q.prevSettlement);
    } else {
      EXPECT_NEAR(DLCommonFunc::readExpandInt(b, pos), sec->totalCapital, 16 * 16);
    }
    EXPECT_EQ(DLCommonFunc::readByte(b, pos), 0);
    EXPECT_EQ(DLCommonFunc::readInt(b, pos), sec->lotSize);
    EXPECT_EQ(DLCommonFunc::readByte(b, pos), 0);
    // Ending exactly at the body's size shows that no extra field trails the known ones.
    EXPECT_EQ(pos, static_cast<int32_t>(b.size()));

    // 2940
    b = ask(2940, codeBody(code)).body;
    pos = 0;
    EXPECT_EQ(DLCommonFunc::readByte(b, pos), settles ? 1 : 0);
    // The list is in wire order and widened to 64 bits because the quote mixes both widths. The
    // amount is cut to whole units of 10,000: 12,345,678 travels as 1,234.
    for (int64_t expected : {int64_t{q.last}, int64_t{q.open}, int64_t{q.high}, int64_t{q.low}, q.volume, q.amount / 10000,
                             q.outerVolume, q.lastVolume, int64_t{q.average}})
      EXPECT_EQ(DLCommonFunc::readInt(b, pos), expected);
    if (settles) {
      EXPECT_EQ(DLCommonFunc::readInt(b, pos), q.settlement);
      EXPECT_EQ(DLCommonFunc::readInt(b, pos), q.position);
      EXPECT_EQ(DLCommonFunc::readInt(b, pos), q.incPosition);
    }
    EXPECT_EQ(DLCommonFunc::readUnsignedShortNumPpos(b, pos), q.volumeRatio);
    const SimOrderBook book5 = exchange->orderBook(code, kAt, 5);
    ASSERT_EQ(DLCommonFunc::readShort(b, pos), 10);
    // Display order: the farthest ask down to the best bid.
    for (int i = 4; i >= 0; --i) {
      EXPECT_EQ(DLCommonFunc::readInt(b, pos), book5.asks[i].price);
      EXPECT_EQ(DLCommonFunc::readInt(b, pos), book5.asks[i].volume);
    }
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(DLCommonFunc::readInt(b, pos), book5.bids[i].price);
      EXPECT_EQ(DLCommonFunc::readInt(b, pos), book5.bids[i].volume);
    }
    EXPECT_EQ(pos, static_cast<int32_t>(b.size()));

    // 2204: ten levels a side.
    b = ask(2204, codeBody(code)).body;
    pos = 0;
    const SimOrderBook book10 = exchange->orderBook(code, kAt, 10);
    EXPECT_EQ(DLCommonFunc::readInt(b, pos), q.prevClose);
    ASSERT_EQ(DLCommonFunc::readShort(b, pos), 20);
    // Starts at the largest value so that the first ask passes. The farthest ask comes first, so
    // each further price must be strictly lower. A price of 0 is skipped and not remembered, or
    // the next non-zero ask would be compared with 0 and fail.
    int32_t previous = INT32_MAX;
    for (int i = 9; i >= 0; --i) {
      int32_t price = DLCommonFunc::readInt(b, pos);
      EXPECT_EQ(price, book10.asks[i].price);
      EXPECT_EQ(DLCommonFunc::readInt(b, pos), book10.asks[i].volume);
      if (price != 0) {
        EXPECT_LT(price, previous);
        previous = price;
      }
    }
    for (int i = 0; i < 10; ++i) {
      EXPECT_EQ(DLCommonFunc::readInt(b, pos), book10.bids[i].price);
      EXPECT_EQ(DLCommonFunc::readInt(b, pos), book10.bids[i].volume);
    }
  }
}

TEST_F(SimExchangeServerTest, IndexListAndRiseFallCounts) {
  Bytes b = ask(2207, {}).body;
  int32_t pos = 0;
  const auto indices = exchange->indexCodes();
  ASSERT_EQ(DLCommonFunc::readShort(b, pos), static_cast<int16_t>(indices.size()));
  for (const auto& code : indices) {
    const SimQuote q = *exchange->quote(code, kAt);
    EXPECT_EQ(DLCommonFunc::readString(b, pos), exchange->security(code)->name);
    // Each index is expected to be shown with two decimals.
    EXPECT_EQ(DLCommonFunc::readByte(b, pos), 2);
    EXPECT_EQ(DLCommonFunc::readInt(b, pos), q.last);
    EXPECT_EQ(DLCommonFunc::readInt(b, pos), q.prevClose);
    EXPECT_EQ(DLCommonFunc::readInt(b, pos), q.amount / 10000);
  }
  EXPECT_EQ(pos, static_cast<int32_t>(b.size()));

  b = ask(2206, codeBody("SZ399006")).body;
  pos = 0;
  int rise = 0, same = 0, fall = 0, members = 0;
  for (const auto& sec : exchange->securities()) {
    // The members are counted here from the security list itself, so the three counts are checked
    // against a tally made apart from riseFall(). The kind test drops other securities whose code
    // shares the prefix.
    if (sec.kind != kSimStock || !sec.code.starts_with("SZ300")) continue;
    const SimQuote q = *exchange->quote(sec.code, kAt);
    ++members;
    // Each comparison adds 0 or 1, and exactly one of the three holds for a member, so the counts
    // add up to the number of members.
    rise += q.last > q.prevClose;
    same += q.last == q.prevClose;
    fall += q.last < q.prevClose;
  }
  // With too few members the counts would prove little.
  ASSERT_GT(members, 2);
  EXPECT_EQ(DLCommonFunc::readShort(b, pos), rise);
  EXPECT_EQ(DLCommonFunc::readShort(b, pos), same);
  EXPECT_EQ(DLCommonFunc::readShort(b, pos), fall);
  EXPECT_EQ(DLCommonFunc::readInt(b, pos), exchange->riseFall("SZ399006", kAt).averagePrice);
}

TEST_F(SimExchangeServerTest, PlainMinuteLineFromTheAskedPosition) {
  struct Case {
    const char* code;
    int16_t points;  // minute points up to 10:15
  };
  // With one point a minute and both ends counted, 46 points up to 10:15 begin at 9:30 and 61
  // begin at 9:15.
  for (const Case& c : {Case{"SH600100", 46}, Case{"SFIF2501", 61}}) {
    const char* code = c.code;
    SCOPED_TRACE(code);
    const auto line = exchange->minuteLine(code, kAt);
    ASSERT_EQ(line.size(), static_cast<size_t>(c.points));
    const bool hold = std::string_view(code) == "SFIF2501";
    // The starts are the first point, one inside the line, one just past its end and one far
    // beyond it.
    for (int16_t from : {int16_t{0}, int16_t{40}, c.points, int16_t{500}}) {
      Bytes req = codeBody(code);
      DLCommonFunc::writeShort(req, from);
      MarketPacket answer = ask(2942, req);
      EXPECT_EQ(answer.attrs & 0x02, 0);
      const Bytes& b = answer.body;
      int32_t pos = 0;
      EXPECT_EQ(DLCommonFunc::readByte(b, pos), hold ? 1 : 0);
      // Two bytes behind the kind byte are passed over unchecked; the start position and the count
      // follow them.
      pos += 2;
      // A start past the end is answered with the line's length and no records: 500 on a line of
      // 46 gives position 46 and count 0, while 40 gives position 40 and count 6.
      const int16_t first = std::min<int16_t>(from, c.points);
      EXPECT_EQ(DLCommonFunc::readShort(b, pos), first);
      ASSERT_EQ(DLCommonFunc::readShort(b, pos), c.points - first);
      for (size_t i = static_cast<size_t>(first); i < line.size(); ++i) {
        EXPECT_EQ(DLCommonFunc::readInt(b, pos), line[i].time);
        EXPECT_EQ(DLCommonFunc::readInt(b, pos), line[i].price);
        // The day's volume so far: each minute's own volume is the step from the one before.
        const int32_t total = DLCommonFunc::readInt(b, pos);
        EXPECT_EQ(total, line[i].totalVolume);
        // The minute before comes from the model's full line, not from the answer. For a start at
        // 40 the first total already includes points 0 to 39, which were not sent.
        EXPECT_EQ(total - (i > 0 ? line[i - 1].totalVolume : 0), line[i].volume);
        EXPECT_EQ(DLCommonFunc::readInt(b, pos), line[i].average);
        if (hold) {
          EXPECT_EQ(DLCommonFunc::readInt(b, pos), line[i].position);
        }
      }
      EXPECT_EQ(pos, static_cast<int32_t>(b.size()));
    }
  }
  // An unknown code gets an empty packet; so do the quote requests.
  Bytes req = codeBody("SH999999");
  DLCommonFunc::writeShort(req, 0);
  // Attrs 0x02 with position 0 asks for the compressed form, so the unknown code is checked on
  // that path too.
  EXPECT_TRUE(ask(2942, req, 0x02).body.empty());
  EXPECT_TRUE(ask(2940, codeBody("SH999999")).body.empty());
}

TEST_F(SimExchangeServerTest, PlainKLinesOfAPeriodAndCount) {
  struct Case {
    const char* code;
    int8_t period;
    int32_t endDate;
    int16_t count;
  };
  // An end date of 0 sets no limit. The count is asserted below, so each case needs at least that
  // many bars in the model.
  for (const Case& c : {Case{"SH600100", kSimDay, 0, 30}, Case{"SFIF2501", kSimDay, 20240301, 5},
                        Case{"SZ300500", kSimMin5, 0, 12}, Case{"SH000001", kSimWeek, 0, 4}}) {
    SCOPED_TRACE(std::string(c.code) + " period " + std::to_string(c.period));
    Bytes req = codeBody(c.code);
    // The server reads the fields by position: period as a byte, end date in 32 bits, count in 16.
    DLCommonFunc::writeByte(req, c.period);
    DLCommonFunc::writeIntNum(req, c.endDate);
    DLCommonFunc::writeShort(req, c.count);
    const Bytes b = ask(2944, req).body;
    const auto bars = exchange->klines(c.code, c.period, c.count, kAt, c.endDate);
    ASSERT_EQ(bars.size(), static_cast<size_t>(c.count));
    const bool hold = std::string_view(c.code) == "SFIF2501";
    int32_t pos = 0;
    EXPECT_EQ(DLCommonFunc::readByte(b, pos), hold ? 1 : 0);
    ASSERT_EQ(DLCommonFunc::readShort(b, pos), c.count);
    for (const auto& bar : bars) {
      for (int32_t v : {bar.time, bar.open, bar.high, bar.low, bar.close}) EXPECT_EQ(DLCommonFunc::readInt(b, pos), v);
      // The volume travels as an expandable word and may lose low bits. A shift of 8 bits loses at
      // most 255, which the tolerance of 256 covers.
      EXPECT_NEAR(DLCommonFunc::readExpandInt(b, pos), bar.volume, 16 * 16);
      // Amounts in units of 10,000.
      EXPECT_EQ(DLCommonFunc::readInt(b, pos), std::min<int64_t>(bar.amount / 10000, INT32_MAX));
      if (hold) {
        EXPECT_EQ(DLCommonFunc::readInt(b, pos), bar.position);
      }
    }
    EXPECT_EQ(pos, static_cast<int32_t>(b.size()));
    if (c.endDate != 0) {
      // The end date itself is excluded: with 20240301 the last daily bar may be dated 20240229 at
      // the latest.
      EXPECT_LT(bars.back().time, c.endDate);
    }
  }
}

TEST(SimExchangeServerExpandWord, ShiftsOnlyWhenNeeded) {
  struct Case {
    int64_t value;
    uint32_t word;
  };
  // The top two bits count shifts of 4 and the low 30 hold the shifted value. 2^30 is the first
  // value that needs a shift and becomes 2^26 with count 1. 2^40 needs count 3, because a shift of
  // 8 leaves 2^32, too wide for 30 bits, while 12 leaves 2^28. Negative values become 0.
  for (const Case& c : {Case{0, 0}, Case{(1 << 30) - 1, (1u << 30) - 1}, Case{int64_t(1) << 30, (1u << 30) | (1u << 26)},
                        Case{int64_t(1) << 40, (3u << 30) | (1u << 28)}, Case{-5, 0}}) {
    EXPECT_EQ(SimExchangeServer::expandWord(c.value), c.word) << c.value;
    Bytes b;
    DLCommonFunc::writeIntNum(b, static_cast<int32_t>(c.word));
    int32_t pos = 0;
    // The round trip is exact here because the bits shifted out of these values are zero; other
    // large values would come back slightly smaller.
    EXPECT_EQ(DLCommonFunc::readExpandInt(b, pos), std::max<int64_t>(c.value, 0)) << c.value;
  }
}

}  // namespace SimExchangeServer_test
}  // namespace quillon::peers
