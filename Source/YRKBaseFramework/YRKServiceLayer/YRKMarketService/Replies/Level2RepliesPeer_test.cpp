// Level-2 requests through the real market channel to the simulated exchange on loopback: the
// parsed book, queues and log-in agree with the exchange's model.
#include "ReplyTestSupport.h"
#include "MRDPackageData2915.h"
#include "MRDPackageData2917.h"
#include "MRDPackageData2936.h"
#include "MarketServer.h"
#include "SimExchange.h"
#include "SimExchangeLevel2.h"
#include "YRKLevel2ReplyClasses.h"
#include "YRKMarketDataInterface+Level2.h"
#include "YRKMarketDataManagement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>

namespace Level2RepliesPeer_test {

using fnd::Value;
using quillon::peers::MarketServer;
using quillon::peers::SimExchange;
using quillon::peers::SimExchangeLevel2;
using namespace yrk;
namespace L = yrk::YRKMarketDataInterfaceLevel2;

// Fixture for the Level-2 tests: the exchange object serves the requests and also provides the
// expected values, both for the same fixed time.
class Level2RepliesPeer : public ::testing::Test, protected test::ReplyPeer {
 protected:
  void SetUp() override {
    registerLevel2ReplyClasses(fnd::ClassRegistry::shared());
    at = SimExchange::beijingTime(2024, 3, 13, 10, 15);
    quillon::peers::installLevel2(server, exchange, clock());
    ASSERT_TRUE(connect("level2-peer-test"));
    // The stock is taken from the exchange's own list, so the tests do not depend on a particular
    // code, but the lookup has to follow the setup that makes the exchange available.
    stock = test::firstSecurity(*exchange, quillon::peers::kSimStock);
    ASSERT_FALSE(stock.empty());
  }
  void TearDown() override { disconnect(); }

  std::string stock;
};

TEST_F(Level2RepliesPeer, BookMatchesTheExchangeOrderBook) {
  const auto book = exchange->orderBook(stock, at, SimExchangeLevel2::kLevels);
  ASSERT_EQ(book.asks.size(), 10u);
  // Tag 5 has to come back in the reply, which is how an answer is matched to its request.
  auto r = ask<MRDPackageData2915>(L::makeRequestLevel2BuySellInfo(stock, 5, true));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->reqTag(), 5);
  ASSERT_EQ(r->sellData().size(), 10u);
  ASSERT_EQ(r->buyData().size(), 10u);
  int64_t bidVolume = 0, bidWeighted = 0;
  for (size_t i = 0; i < 10; ++i) {
    // Asks arrive farthest first, bids best first.
    EXPECT_EQ(r->sellData()[9 - i]->price(), book.asks[i].price) << i;
    EXPECT_EQ(r->sellData()[9 - i]->volume(), book.asks[i].volume) << i;
    EXPECT_EQ(r->buyData()[i]->price(), book.bids[i].price) << i;
    EXPECT_EQ(r->buyData()[i]->volume(), book.bids[i].volume) << i;
    bidVolume += book.bids[i].volume;
    // The price is widened before multiplying, so the product and the sum are formed in 64 bits.
    bidWeighted += int64_t{book.bids[i].price} * book.bids[i].volume;
  }
  EXPECT_EQ(r->buyVolume(), bidVolume);
  // Adding half the volume rounds the average to the nearest integer, halves upwards. Two shares
  // at 100 and two at 101 give (402 + 2) / 4 = 101.
  EXPECT_EQ(r->weightedAveBuyPrice(), (bidWeighted + bidVolume / 2) / bidVolume);
  EXPECT_GT(r->weightedAveSellPrice(), r->weightedAveBuyPrice());
}

TEST_F(Level2RepliesPeer, QueuesAgreeWithTheBestLevels) {
  const auto book = exchange->orderBook(stock, at, SimExchangeLevel2::kLevels);
  const auto want = SimExchangeLevel2::queues(*exchange, stock, at);
  ASSERT_EQ(want.size(), 2u);
  // Query id 0 says that the caller holds no earlier answer.
  auto r = ask<MRDPackageData2917>(L::makeRequestDelegateQueue(stock, 0, 6, true));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->wtqueryid(), SimExchangeLevel2::queryId(*exchange, stock, at));
  // The id is sent back in the second request below, where 0 would look like a first request
  // again.
  EXPECT_NE(r->wtqueryid(), 0);
  EXPECT_EQ(r->wttype1_sell(), 2);
  auto askQueue = r->askQueue();
  auto bidQueue = r->bidQueue();
  ASSERT_TRUE(askQueue && bidQueue);
  EXPECT_EQ(askQueue->price, book.asks[0].price);
  EXPECT_EQ(bidQueue->price, book.bids[0].price);
  for (const auto& w : want) {
    SCOPED_TRACE(w.ask ? "ask" : "bid");
    const auto& got = w.ask ? *askQueue : *bidQueue;
    // The total counts every order at the price, while the list is cut at kMaxListedOrders, so the
    // two may differ. Only the listed head of the queue is compared.
    EXPECT_EQ(got.orderTotal, static_cast<int32_t>(w.orders.size()));
    const size_t listed = std::min<size_t>(w.orders.size(), SimExchangeLevel2::kMaxListedOrders);
    EXPECT_EQ(*got.orders, std::vector<int32_t>(w.orders.begin(), w.orders.begin() + static_cast<std::ptrdiff_t>(listed)));
  }

  // The id of the answer sent back: the same minute gives the same queues.
  auto again = ask<MRDPackageData2917>(L::makeRequestDelegateQueue(stock, r->wtqueryid(), 7, true));
  ASSERT_TRUE(again);
  EXPECT_EQ(again->wtqueryid(), r->wtqueryid());
  EXPECT_EQ(again->sellList(), r->sellList());
}

TEST_F(Level2RepliesPeer, LoginGivesSessionAndDatedRights) {
  const auto want = SimExchangeLevel2::login(*exchange, "13912345678", "secret", at);
  auto r = ask<MRDPackageData2936>(L::makeRequestUserL2Login(1, "13912345678", "user", "secret", true));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->login_result(), 0);
  EXPECT_TRUE(r->islogin());
  EXPECT_EQ(r->login_sessionid(), want.sessionId);
  // The rights are a bit mask in which bit j belongs to entry j of the power list.
  EXPECT_EQ(static_cast<uint64_t>(r->login_power()), want.rights);
  size_t dated = 0;
  for (size_t j = 0; j < r->powerlist().size(); ++j) {
    const UserPowerItem& item = *r->powerlist()[j];
    if ((want.rights >> j) & 1u) {
      UserPowerItem expect;
      // Dates are sent only for rights that are set, so they need an index of their own. With
      // rights 101 in binary, entries 0 and 2 take dates[0] and dates[1], and entry 1 stays blank.
      // The expected end year comes from the same setter that decodes a date.
      expect.setPowerDate(want.dates[dated++]);
      // A right begins on the day of the log-in, which is the fixture's date.
      EXPECT_EQ(item.beginyear, 2024) << j;
      EXPECT_EQ(item.beginmonth, 3) << j;
      EXPECT_EQ(item.beginday, 13) << j;
      EXPECT_EQ(item.endyaer, expect.endyaer) << j;
      EXPECT_GT(item.endyaer, 2024) << j;
      EXPECT_FALSE(item.strprompt().empty()) << j;
    } else {
      EXPECT_EQ(item.beginmonth, 0) << j;
      EXPECT_TRUE(item.strprompt().empty()) << j;
    }
  }
  // Every date must have been used, otherwise rights and dates would be out of step.
  EXPECT_EQ(dated, want.dates.size());

  auto refused = ask<MRDPackageData2936>(L::makeRequestUserL2Login(1, "12345", "user", "secret", true));
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->login_result(), 1);
  EXPECT_FALSE(refused->islogin());
  EXPECT_EQ(refused->login_sessionid(), 0u);
  // A refused log-in still yields the full list of 15 entries, so code that indexes it by right
  // needs no check for an empty list.
  EXPECT_EQ(refused->powerlist().size(), 15u);
}

}  // namespace Level2RepliesPeer_test
