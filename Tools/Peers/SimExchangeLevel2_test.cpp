// Level-2 answers of the simulated exchange: the book and the queues derive from the model's
// order book, the log-in from the seed and the mobile.
#include "SimExchangeLevel2.h"

#include "DLCommonFunc.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>

namespace SimExchangeLevel2_test {

using namespace quillon::peers;
using yrk::DLCommonFunc;

class SimExchangeLevel2Test : public ::testing::Test {
 protected:
  std::string codeOfKind(int8_t kind) const {
    for (const auto& sec : ex.securities())
      if (sec.kind == kind) return sec.code;
    return {};
  }
  SimExchange ex;
  int64_t at = SimExchange::beijingTime(2024, 3, 13, 10, 15);
};

TEST_F(SimExchangeLevel2Test, BookBodyIsTheModelBookWithItsAverages) {
  const std::string stock = codeOfKind(kSimStock);
  const SimOrderBook book = ex.orderBook(stock, at, 10);
  const fnd::Bytes b = SimExchangeLevel2::bookBody(ex, stock, at);
  int32_t pos = 0;
  const int32_t aveBuy = DLCommonFunc::readInt(b, pos);
  const int32_t buyVolume = DLCommonFunc::readInt(b, pos);
  const int32_t aveSell = DLCommonFunc::readInt(b, pos);
  const int32_t sellVolume = DLCommonFunc::readInt(b, pos);
  ASSERT_EQ(DLCommonFunc::readShort(b, pos), 20);
  int64_t asks = 0, bids = 0;
  for (int i = 9; i >= 0; --i) {
    EXPECT_EQ(DLCommonFunc::readInt(b, pos), book.asks[static_cast<size_t>(i)].price) << i;
    EXPECT_EQ(DLCommonFunc::readInt(b, pos), book.asks[static_cast<size_t>(i)].volume) << i;
    asks += book.asks[static_cast<size_t>(i)].volume;
  }
  for (size_t i = 0; i < 10; ++i) {
    EXPECT_EQ(DLCommonFunc::readInt(b, pos), book.bids[i].price) << i;
    EXPECT_EQ(DLCommonFunc::readInt(b, pos), book.bids[i].volume) << i;
    bids += book.bids[i].volume;
  }
  EXPECT_EQ(static_cast<size_t>(pos), b.size());
  EXPECT_EQ(buyVolume, bids);
  EXPECT_EQ(sellVolume, asks);
  // The averages lie within their sides.
  EXPECT_LE(aveBuy, book.bids.front().price);
  EXPECT_GE(aveBuy, book.bids.back().price);
  EXPECT_GE(aveSell, book.asks.front().price);
  EXPECT_LE(aveSell, book.asks.back().price);

  // An index has no book; an unknown code no answer.
  const fnd::Bytes index = SimExchangeLevel2::bookBody(ex, ex.indexCodes().front(), at);
  EXPECT_EQ(index, fnd::Bytes(18, 0));
  EXPECT_TRUE(SimExchangeLevel2::bookBody(ex, "XX000000", at).empty());
}

TEST_F(SimExchangeLevel2Test, QueuesSplitTheBestLevelsDeterministically) {
  size_t beyondListed = 0;
  for (const auto& sec : ex.securities()) {
    const SimOrderBook book = ex.orderBook(sec.code, at, 10);
    const auto queues = SimExchangeLevel2::queues(ex, sec.code, at);
    const size_t sides = (!book.asks.empty() && book.asks[0].volume > 0) + (!book.bids.empty() && book.bids[0].volume > 0);
    ASSERT_EQ(queues.size(), sides) << sec.code;
    for (const SimOrderQueue& q : queues) {
      SCOPED_TRACE(sec.code + (q.ask ? " ask" : " bid"));
      const SimLevel& level = q.ask ? book.asks[0] : book.bids[0];
      EXPECT_EQ(q.price, level.price);
      EXPECT_EQ(std::accumulate(q.orders.begin(), q.orders.end(), int64_t{0}), level.volume);
      for (size_t i = 0; i + 1 < q.orders.size(); ++i) EXPECT_EQ(q.orders[i] % sec.tradingUnit(), 0) << i;
      for (int32_t v : q.orders) EXPECT_GT(v, 0);
      if (q.orders.size() > SimExchangeLevel2::kMaxListedOrders) ++beyondListed;
    }
    // Same seed, same time: same queues; the ask queue comes first.
    const auto again = SimExchangeLevel2::queues(SimExchange(), sec.code, at);
    ASSERT_EQ(again.size(), queues.size());
    for (size_t i = 0; i < queues.size(); ++i) EXPECT_EQ(again[i].orders, queues[i].orders);
    if (queues.size() == 2) {
      EXPECT_TRUE(queues[0].ask && !queues[1].ask);
    }
  }
  EXPECT_GT(beyondListed, 0u);  // some queue is longer than the listed part

  // Another seed splits the same level otherwise.
  const std::string stock = codeOfKind(kSimStock);
  SimExchange other(7);
  EXPECT_NE(SimExchangeLevel2::queues(other, stock, at)[0].orders, SimExchangeLevel2::queues(ex, stock, at)[0].orders);
}

TEST_F(SimExchangeLevel2Test, QueueBodyListsAtMostTheCapAndCountsAll) {
  for (const std::string& code : {codeOfKind(kSimStock), ex.indexCodes().front()}) {
    SCOPED_TRACE(code);
    const auto queues = SimExchangeLevel2::queues(ex, code, at);
    const fnd::Bytes b = SimExchangeLevel2::queueBody(ex, code, at);
    int32_t pos = 0;
    EXPECT_EQ(DLCommonFunc::readInt(b, pos), SimExchangeLevel2::queryId(ex, code, at));
    EXPECT_EQ(DLCommonFunc::readByte(b, pos), static_cast<int8_t>(queues.size()));
    const size_t blocks = std::max<size_t>(queues.size(), 1);  // an empty first block when none
    for (size_t i = 0; i < blocks; ++i) {
      const SimOrderQueue q = queues.empty() ? SimOrderQueue{} : queues[i];
      EXPECT_EQ(DLCommonFunc::readByte(b, pos), q.ask ? 1 : 0);
      EXPECT_EQ(DLCommonFunc::readInt(b, pos), q.price);
      EXPECT_EQ(DLCommonFunc::readInt(b, pos), static_cast<int32_t>(q.orders.size()));
      const int16_t listed = DLCommonFunc::readShort(b, pos);
      ASSERT_EQ(listed, static_cast<int16_t>(std::min<size_t>(q.orders.size(), SimExchangeLevel2::kMaxListedOrders)));
      for (int16_t k = 0; k < listed; ++k) EXPECT_EQ(DLCommonFunc::readInt(b, pos), q.orders[static_cast<size_t>(k)]);
    }
    EXPECT_EQ(static_cast<size_t>(pos), b.size());
  }
  // The query id names the minute of the book.
  EXPECT_EQ(SimExchangeLevel2::queryId(ex, codeOfKind(kSimStock), at), 3131015);
  EXPECT_TRUE(SimExchangeLevel2::queueBody(ex, "XX000000", at).empty());
}

TEST_F(SimExchangeLevel2Test, LoginRulesAndRights) {
  struct Case {
    const char* mobile;
    const char* password;
    int8_t result;
  };
  const Case cases[] = {
      {"13912345678", "pw", 0},
      {"1391234567", "pw", 1},   // ten digits
      {"23912345678", "pw", 1},  // not a mobile
      {"1391234567x", "pw", 1},
      {"13912345678", "", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mobile);
    const SimLevel2Login l = SimExchangeLevel2::login(ex, c.mobile, c.password, at);
    EXPECT_EQ(l.result, c.result);
    if (c.result != 0) {
      EXPECT_EQ(l.sessionId, 0u);
      EXPECT_EQ(l.rights, 0u);
      EXPECT_TRUE(l.dates.empty());
      // Failure body: result, mask, no dates, no prompts.
      EXPECT_EQ(SimExchangeLevel2::loginBody(ex, c.mobile, c.password, at).size(), 1u + 8 + 2 + 2);
      continue;
    }
    EXPECT_NE(l.sessionId, 0u);
    EXPECT_EQ(l.rights & 3u, 3u);
    EXPECT_EQ(l.rights >> 24, 0u);
    ASSERT_EQ(l.dates.size(), static_cast<size_t>(__builtin_popcountll(l.rights)));
    ASSERT_EQ(l.prompts.size(), l.dates.size());
    for (int32_t d : l.dates) {
      EXPECT_EQ(d & 0xFFFF, SimExchangeLevel2::packDates(20240313, 20240313) & 0xFFFF);
      const int endYear = ((d >> 16) & 0x7F) + 2000;
      EXPECT_GE(endYear, 2025);
      EXPECT_LE(endYear, 2027);
    }
    // Same seed and mobile: same session and rights; the password does not change them.
    const SimLevel2Login again = SimExchangeLevel2::login(SimExchange(), c.mobile, "other", at);
    EXPECT_EQ(again.sessionId, l.sessionId);
    EXPECT_EQ(again.rights, l.rights);
  }
  EXPECT_EQ(SimExchangeLevel2::packDates(20240313, 20261231),
            static_cast<int32_t>(24u | 3u << 7 | 13u << 11 | 26u << 16 | 12u << 23 | 31u << 27));
}

}  // namespace SimExchangeLevel2_test
