// Tick and trade-detail requests through the real market channel to the simulated exchange on
// loopback: the parsed replies agree with the exchange's ticks and minute line.
#include "ReplyTestSupport.h"
#include "MRDPackageData2941.h"
#include "MRDPackageData2970.h"
#include "MRDPackageData2971.h"
#include "MarketServer.h"
#include "SimExchange.h"
#include "SimExchangeTicks.h"
#include "YRKMarketDataInterface+Ticks.h"
#include "YRKMarketDataManagement.h"
#include "YRKTickReplyClasses.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>

namespace TickRepliesPeer_test {

using fnd::Value;
using quillon::peers::MarketServer;
using quillon::peers::SimExchange;
using quillon::peers::SimExchangeTicks;
using namespace yrk;
namespace T = yrk::YRKMarketDataInterfaceTicks;

// The fixture connects to the simulated exchange at a fixed trading time, 5 March 2024 at 14:00 in
// Beijing, and picks one futures security for all requests. Each test reads a stretch of ticks
// through the channel and compares it with the same stretch of the exchange's own list, taken at
// the same moment. Classes, time and handlers are in place before the connection is made.
class TickRepliesPeer : public ::testing::Test, protected test::ReplyPeer {
 protected:
  void SetUp() override {
    registerTickReplyClasses(fnd::ClassRegistry::shared());
    at = SimExchange::beijingTime(2024, 3, 5, 14, 0);
    SimExchangeTicks::install(server, exchange, clock());
    ASSERT_TRUE(connect("tick-peer-test"));
    futures = test::firstSecurity(*exchange, quillon::peers::kSimFutures);
    // An empty code would mean that the exchange lists no futures; the check stops the test before
    // any request is sent.
    ASSERT_FALSE(futures.empty());
  }
  void TearDown() override { disconnect(); }

  std::string futures;
};

TEST_F(TickRepliesPeer, LatestFuturesTicksMatchTheExchangeAndAreClassified) {
  const auto want = SimExchangeTicks::ticks(*exchange, futures, at);
  // More than 21 ticks are needed so that the latest 21 are a true part of the list and first is
  // at least 1.
  ASSERT_GT(want.size(), 21u);
  // A start of -1 with a count of -21 asks for the last 21 ticks, counted back from the newest.
  auto r = ask<MRDPackageData2941>(T::makeRequestMinuteTradeData(futures, -1, -21, 2941, 1, true));
  ASSERT_TRUE(r);
  // With 500 ticks, for example, the reply starts at 479 and ends at 499.
  const size_t first = want.size() - 21;
  EXPECT_EQ(r->pos(), static_cast<int32_t>(first));
  ASSERT_EQ(r->ticks().size(), 21u);
  for (size_t i = 0; i < 21; ++i) {
    const auto& got = r->ticks()[i];
    const auto& w = want[first + i];
    EXPECT_EQ(got.pos(), static_cast<int32_t>(first + i));
    EXPECT_EQ(got.time(), w.time) << i;
    EXPECT_EQ(got.dealPrice(), w.price) << i;
    EXPECT_EQ(got.isOuterPan(), w.outer) << i;
    EXPECT_EQ(got.dealVol(), w.volume) << i;
    EXPECT_EQ(got.holdVol(), w.position) << i;
    // incVol is the change in the open position since the tick before: from 1200 to 1195 it is -5.
    // The first tick has no predecessor in the reply and is left out.
    if (i > 0) {
      EXPECT_EQ(got.incVol(), w.position - want[first + i - 1].position) << i;
    }
  }
  EXPECT_EQ(r->ticks()[0].dealType(), 0);
}

TEST_F(TickRepliesPeer, MinuteAndOrderDetailMatchTheExchange) {
  const auto line = exchange->minuteLine(futures, at);
  ASSERT_GT(line.size(), 10u);
  auto minutes = ask<MRDPackageData2970>(T::makeRequestMinuteTradeData(futures, 0, 10, 2970, 2, true));
  ASSERT_TRUE(minutes);
  ASSERT_EQ(minutes->ticks().size(), 10u);
  for (size_t i = 0; i < 10; ++i) {
    // Reply times have two digits more than those of the minute line: 931 there is 93100 here.
    EXPECT_EQ(minutes->ticks()[i].time(), line[i].time * 100) << i;
    EXPECT_EQ(minutes->ticks()[i].dealPrice(), line[i].price) << i;
    EXPECT_EQ(minutes->ticks()[i].dealVol(), line[i].volume) << i;
    EXPECT_EQ(minutes->ticks()[i].holdVol(), line[i].position) << i;
  }

  const auto want = SimExchangeTicks::ticks(*exchange, futures, at);
  // Here the start is 5 and the count 3, so the reply covers want[5] to want[7]; the second 3 is
  // the tag.
  auto orders = ask<MRDPackageData2971>(T::makeRequestOrderTradeData(futures, 5, 3, 3, true));
  ASSERT_TRUE(orders);
  EXPECT_EQ(orders->pos(), 5);
  ASSERT_EQ(orders->ticks().size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(orders->ticks()[i].time(), want[5 + i].time) << i;
    EXPECT_EQ(orders->ticks()[i].dealPrice(), want[5 + i].price) << i;
    // Order detail gives no open position, so the field stays 0 although the exchange's tick has
    // one.
    EXPECT_EQ(orders->ticks()[i].holdVol(), 0) << i;
  }
}

}  // namespace TickRepliesPeer_test
