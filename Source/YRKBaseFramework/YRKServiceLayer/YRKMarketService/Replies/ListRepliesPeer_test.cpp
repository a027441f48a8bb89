// Quote-list requests through the real market channel to the simulated exchange on loopback:
// the parsed pages agree with the exchange's own model (rows, order, paging, groups).
#include "ReplyTestSupport.h"
#include "MRDPackageData2955.h"
#include "MRDPackageData2990.h"
#include "MarketServer.h"
#include "SimExchange.h"
#include "SimExchangeAnalysis.h"
#include "SimExchangeCapitalFlow.h"
#include "SimExchangeLists.h"
#include "SimExchangeServer.h"
#include "YRKListReplyClasses.h"
#include "YRKMarketCommonUtil.h"
#include "YRKMarketDataInterface+List.h"
#include "YRKMarketDataManagement.h"

#include "Foundation/Clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace ListRepliesPeer_test {

using fnd::Value;
using quillon::peers::MarketServer;
using quillon::peers::SimExchange;
using quillon::peers::SimExchangeLists;
using quillon::peers::SimExchangeServer;
using namespace yrk;
namespace L = yrk::YRKMarketDataInterfaceList;

class ListRepliesPeer : public ::testing::Test, protected test::ReplyPeer {
 protected:
  // The channel's reply time-out stands still: the exchange's first long list (every share's flows
  // of 60 days) may take longer than it on a busy machine, and these tests are about the replies.
  fnd::ScopedVirtualClock stillClock_;

  void SetUp() override {
    registerListReplyClasses(fnd::ClassRegistry::shared());
    // Both handler sets go onto the server, and the reply classes into the shared registry, before
    // connect(), so the first request already finds its handler and its reply class. The tests
    // compute their expected figures for the moment held in at.
    SimExchangeLists::install(server, exchange, clock());
    at = SimExchange::beijingTime(2024, 3, 5, 14, 0);
    SimExchangeServer::install(server, exchange, clock());
    ASSERT_TRUE(connect("list-peer-test"));
    // A failed assertion in SetUp makes the framework skip the test body, so the tests can use
    // code without checking it.
    code = test::firstSecurity(*exchange, quillon::peers::kSimStock);
    ASSERT_FALSE(code.empty());
  }
  void TearDown() override { disconnect(); }

  std::string code;
};

// Rise in millionths of the previous close: 1025 after 1000 gives 25 * 1000000 / 1000 = 25000, or
// 2.5 %. The price is widened first, since a move of 3000 times a million no longer fits 32 bits.
// Without a previous close the rise counts as 0, which avoids dividing by zero.
int64_t riseOf(const quillon::peers::SimQuote& q) {
  return q.prevClose > 0 ? (int64_t(q.last) - q.prevClose) * 1000000 / q.prevClose : 0;
}

TEST_F(ListRepliesPeer, SortedPageByRiseMatchesTheModel) {
  // The model's A shares sorted by rise, highest first, ties by code.
  std::vector<std::pair<int64_t, std::string>> all;
  for (const auto& sec : exchange->securities())
    if (sec.kind == quillon::peers::kSimStock)
      if (auto q = exchange->quote(sec.code, at)) all.emplace_back(riseOf(*q), sec.code);
  // The code as second key settles ties, so a position in the page has one right answer even when
  // two shares rose alike.
  std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first > b.first : a.second < b.second;
  });
  // The page below skips two rows and takes five, so it needs seven; with eight or more it also
  // ends before the list does.
  ASSERT_GE(all.size(), 8u);

  auto page = ask<MRDPackageData2955>(
      L::makeRequestStockListInfo(1, 0x0201, SimExchangeLists::kSortRise, 0, 2, 5, {}, 0, 1, true));
  ASSERT_TRUE(page);
  EXPECT_EQ(page->listType(), 1);
  EXPECT_EQ(page->fieldProperty(), 0x0201);
  EXPECT_EQ(page->total(), static_cast<int16_t>(all.size()));
  const auto rows = page->rows();
  ASSERT_EQ(rows.size(), 5u);
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rows[i]->code(), all[i + 2].second);
    const auto q = exchange->quote(rows[i]->code(), at);
    const auto* sec = exchange->security(rows[i]->code());
    ASSERT_TRUE(q && sec);
    EXPECT_EQ(rows[i]->name(), sec->name);
    EXPECT_EQ(rows[i]->newprice(), q->last);
    EXPECT_EQ(rows[i]->lastclose(), q->prevClose);
    EXPECT_EQ(rows[i]->high(), q->high);
    EXPECT_EQ(rows[i]->volumeUnit(), sec->volumeUnit);
    // The row is expected to hold a 32-bit volume, so a larger figure stands at the upper limit
    // instead of wrapping round.
    EXPECT_EQ(rows[i]->volume(), static_cast<int32_t>(std::min<int64_t>(q->volume, INT32_MAX)));
    // The expected amount, in units of 10,000, goes through expandWord because the row holds what
    // the packed word can express; comparing with the plain quotient could fail on rounding.
    EXPECT_EQ(static_cast<uint32_t>(rows[i]->amount()), SimExchangeServer::expandWord(q->amount / 10000));
    const auto book = exchange->orderBook(rows[i]->code(), at, 5);
    EXPECT_EQ(rows[i]->sellOne(), book.asks.empty() ? 0 : book.asks.front().price);
    EXPECT_EQ(rows[i]->buyOne(), book.bids.empty() ? 0 : book.bids.front().price);
  }

  // Ascending by code, past the end: the total stays, no row comes.
  auto tail = ask<MRDPackageData2955>(L::makeRequestStockListInfo(1, 0, SimExchangeLists::kSortCode, 1,
                                                                  static_cast<int16_t>(all.size()), 5, {}, 0, 2, true));
  ASSERT_TRUE(tail);
  EXPECT_EQ(tail->total(), static_cast<int16_t>(all.size()));
  // Past the end resultData() is nil rather than an empty list, so code that reads it directly
  // must allow for that.
  EXPECT_TRUE(tail->resultData().isNil());
}

// The client sends list column numbers as sort fields; the page comes in that column's order,
// largest first for direction 0, and agrees with the client's own sort of the same rows.
TEST_F(ListRepliesPeer, SortFieldsAreTheListColumns) {
  struct Case {
    int8_t column;
    uint16_t mask;  // the groups the column's figure travels in
  };
  const Case cases[] = {{1, 0}, {2, 0x0001}, {4, 0}, {9, 0}, {21, 0x0010}, {10, 0x0800}, {17, 0x1000}, {23, 0x0100}};
  for (const Case& c : cases) {
    for (int8_t direction : {int8_t{0}, int8_t{1}}) {
      SCOPED_TRACE(std::to_string(c.column) + (direction == 0 ? " largest first" : " smallest first"));
      // Asking for 100 rows from row 0 is meant to fetch the whole list in one page, which the
      // size check against total() confirms; a partial page could not show the order of the rest.
      auto page = ask<MRDPackageData2955>(
          L::makeRequestStockListInfo(1, c.mask, c.column, direction, 0, 100, {}, 0, 9, true));
      ASSERT_TRUE(page);
      const auto rows = page->rows();
      ASSERT_EQ(rows.size(), static_cast<size_t>(page->total()));
      ASSERT_GT(rows.size(), 8u);
      // Recomputes the sort figure from what the row carries. Prices are scaled by their own
      // decimals, since 12345 with three decimals is 12.345 and ranks below 1300 with two, which
      // is 13.00. Column 17 is the net inflow; both words go through convertVal before the
      // subtraction, because their packed forms are not plain numbers.
      const auto key = [&](const YRKStockListItem& r) -> double {
        switch (c.column) {
          case 1: return double(r.newprice() - r.lastclose()) / r.lastclose();
          case 2: return r.volume();
          case 4: return r.newprice() / std::pow(10.0, r.decimal());
          case 21: return r.turnover();
          case 10: return r.ddx();
          case 17:
            return double(YRKMarketCommonUtil::convertVal(r.fundIn()) - YRKMarketCommonUtil::convertVal(r.fundOut()));
          case 23: return r.syRatio();
          default: return 0;
        }
      };
      for (size_t i = 1; i < rows.size(); ++i) {
        if (c.column == 9) {
          // Codes are text and do not repeat, so the comparison is strict: true for ascending,
          // false for largest first. The numeric key is skipped here, as it would be 0 for this
          // column.
          EXPECT_EQ(rows[i - 1]->code() < rows[i]->code(), direction != 0) << i;
          continue;
        }
        const double a = key(*rows[i - 1]), b = key(*rows[i]);
        // Figures sent rounded may tie where the model's did not.
        if (direction == 0) EXPECT_GE(a, b) << i;
        else EXPECT_LE(a, b) << i;
      }
      if (c.column != 9) {
        // If a column arrived as zeros throughout, the neighbour checks above would still pass;
        // differing ends rule that out.
        EXPECT_NE(key(*rows.front()), key(*rows.back()));
      }
    }
  }
}

// The groups the exchange used to send as zeros carry the figures of the families that serve them.
TEST_F(ListRepliesPeer, RatioDDXFlowAndMainForceGroupsMatchTheirFamilies) {
  const uint16_t mask = (1 << 5) | (1 << 8) | (1 << 10) | (1 << 11) | (1 << 12) | (1 << 14);
  auto list = ask<MRDPackageData2955>(L::makeRequestStockListInfo(107, mask, 0, 0, 0, 0, {code}, 0, 10, true));
  ASSERT_TRUE(list);
  ASSERT_EQ(list->rows().size(), 1u);
  const auto& row = *list->rows()[0];
  const auto q = exchange->quote(code, at);
  const auto fin = quillon::peers::SimExchangeAnalysis::financials(*exchange, code, at);
  const auto stage = quillon::peers::SimExchangeAnalysis::stage(*exchange, code, at);
  ASSERT_TRUE(q && fin && stage);
  // The price ratio below divides by EPS, so zero must not get through. With a last price of 1050
  // and an EPS of 5000 the expected value is 10.50 / 0.50 * 100 = 2100; the tolerance of 1 allows
  // for rounding to whole hundredths.
  ASSERT_GT(fin->EPS, 0);
  // Price over earnings per share (ten-thousandths), in hundredths.
  EXPECT_NEAR(row.syRatio(), double(q->last) / 100 / (fin->EPS / 10000.0) * 100, 1);
  EXPECT_NEAR(row.sjRatio(), double(q->last) / 100 / (fin->BVPS / 10000.0) * 100, 1);
  EXPECT_EQ(row.riseRate7(), stage->zf7Days);
  EXPECT_EQ(row.turnoverRate30(), stage->hs30Days);

  const auto days = quillon::peers::SimExchangeCapitalFlow::days(*exchange, code, 0, 60, at);
  // The days run from oldest to newest, so back() is today. The checks below look at the last ten
  // and the last five days, and size() - 5 would wrap around on a list shorter than five.
  ASSERT_GT(days.size(), 10u);  // every trading day of the model up to 2024-03-05
  const auto& today = days.back().flow;
  EXPECT_EQ(row.ddx(), today.ddx());  // the day's point of the 2918 series
  EXPECT_EQ(row.ddy(), today.ddy());
  EXPECT_EQ(row.ddz(), today.ddz());
  int64_t ddx60 = 0;
  int positive10 = 0;
  for (size_t i = 0; i < days.size(); ++i) {
    ddx60 += days[i].flow.ddx();
    // Counts the rising days among the last ten: with 45 entries it starts at i = 35. Adding to i,
    // rather than subtracting from size(), keeps the unsigned arithmetic from wrapping.
    if (i + 10 >= days.size()) positive10 += days[i].flow.ddx() > 0;
  }
  EXPECT_EQ(row.ddx60Days(), ddx60);
  EXPECT_EQ(row.ddx10DaysRiseNum(), positive10);
  // The fund figures take big and super-big orders together; side 0 is buying, side 1 selling.
  const auto big = [](const quillon::peers::SimCapitalFlow& f, size_t side) {
    return f.amount[quillon::peers::kSimBigOrder][side] + f.amount[quillon::peers::kSimSuperBigOrder][side];
  };
  // Flows travel as expandable words of units of 10,000.
  EXPECT_NEAR(double(YRKMarketCommonUtil::convertVal(row.fundIn())), double(big(today, 0) / 10000), 16);
  EXPECT_NEAR(double(YRKMarketCommonUtil::convertVal(row.fundOut())), double(big(today, 1) / 10000), 16);
  int64_t amount5 = 0;
  for (size_t i = days.size() - 5; i < days.size(); ++i) amount5 += days[i].flow.totalAmount();
  EXPECT_NEAR(double(YRKMarketCommonUtil::convertVal(row.fundAmount5())), double(amount5 / 10000), 16);
  // Ties the two parts of the model together: today's flows must add up to the amount that the
  // quote reports.
  EXPECT_EQ(today.totalAmount(), q->amount);
  EXPECT_EQ(row.mainBuyOrder(), today.count[quillon::peers::kSimSuperBigOrder][0]);
  EXPECT_EQ(row.mainSellDeal(), today.count[quillon::peers::kSimBigOrder][1]);
  EXPECT_EQ(row.mainBuyAmount(), big(today, 0) / 10000);
  // The rise over the last five minutes.
  const auto line = exchange->minuteLine(code, at);
  // The last point is at size() - 1, so size() - 6 lies five points earlier, and the line must
  // have at least six. A move from 1000 to 1012 gives 12 * 10000 / 1000 = 120, in hundredths of a
  // percent.
  const int64_t before = line[line.size() - 6].price;
  EXPECT_EQ(row.speedUp(), (line.back().price - before) * 10000 / before);
}

// A plate's order-flow groups are those of its members' orders taken together.
TEST_F(ListRepliesPeer, PlateFlowsAddUpTheirMembers) {
  const int32_t mask = (1 << 11) | (1 << 12) | (1 << 14);
  auto page = ask<MRDPackageData2990>(L::makeRequestExtendStockListInfo(1, mask, 0, 0, 0, 100, {}, 0, 11, true));
  ASSERT_TRUE(page);
  const auto plates = page->plates();
  ASSERT_FALSE(plates.empty());
  for (const auto& plate : plates) {
    SCOPED_TRACE(plate->name());
    // The raw counts, volumes, amounts and capital are added first, and ddx() and ddz() are then
    // taken from the total, instead of adding up the members' own ddx and ddz.
    quillon::peers::SimCapitalFlow sum;
    int64_t buy30 = 0;
    int members = 0;
    for (const auto& sec : exchange->securities()) {
      if (sec.kind != quillon::peers::kSimStock || sec.plate != plate->name()) continue;
      const auto days = quillon::peers::SimExchangeCapitalFlow::days(*exchange, sec.code, 0, 30, at);
      ASSERT_FALSE(days.empty());
      const auto& f = days.back().flow;
      for (size_t c = 0; c < 4; ++c)
        for (size_t side = 0; side < 2; ++side) {
          sum.count[c][side] += f.count[c][side];
          sum.volume[c][side] += f.volume[c][side];
          sum.amount[c][side] += f.amount[c][side];
        }
      sum.circulatedCapital += f.circulatedCapital;
      for (const auto& d : days)
        buy30 += d.flow.amount[quillon::peers::kSimBigOrder][0] + d.flow.amount[quillon::peers::kSimSuperBigOrder][0];
      ++members;
    }
    // With a single member the test would pass even if the exchange sent that member's flows
    // without adding anything.
    ASSERT_GT(members, 1);
    EXPECT_EQ(plate->ddx(), sum.ddx());
    EXPECT_EQ(plate->ddz(), sum.ddz());
    EXPECT_EQ(plate->mainBuyOrder(), sum.count[quillon::peers::kSimSuperBigOrder][0]);
    EXPECT_NEAR(double(YRKMarketCommonUtil::convertVal(plate->fundIn30())), double(buy30 / 10000), 16);
  }
}

TEST_F(ListRepliesPeer, CodeListAndPlateMembers) {
  // Explicit codes come back in request order, the unknown one left out; futures carry their
  // open interest and settlement.
  const std::string futures = "SFIF2501";
  auto list = ask<MRDPackageData2955>(
      L::makeRequestStockListInfo(107, 0x2000, 0, 0, 0, 0, {futures, "XX000000", code}, 1, 3, true));
  ASSERT_TRUE(list);
  const auto rows = list->rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(list->total(), 2);
  EXPECT_EQ(rows[0]->code(), futures);
  EXPECT_EQ(rows[1]->code(), code);
  const auto fq = exchange->quote(futures, at);
  ASSERT_TRUE(fq);
  EXPECT_EQ(rows[0]->position(), fq->position);
  EXPECT_EQ(rows[0]->yposition(), fq->prevPosition);
  EXPECT_EQ(rows[0]->ysettlement(), fq->prevSettlement);

  // The members of the code's plate under list id 4095.
  const std::string plate = exchange->security(code)->plate;
  std::string plateCode;
  // A security gives its plate by name while list 4095 is asked with a plate code, so the code is
  // found by comparing names. The assertion after the loop stops the test if no plate matched.
  for (const auto& c : SimExchangeLists::plateCodes(*exchange))
    if (SimExchangeLists::plateName(*exchange, c) == plate) plateCode = c;
  ASSERT_FALSE(plateCode.empty());
  size_t members = 0;
  for (const auto& sec : exchange->securities()) members += sec.kind == quillon::peers::kSimStock && sec.plate == plate;
  auto page = ask<MRDPackageData2955>(
      L::makeRequestStockListInfo(4095, 0, SimExchangeLists::kSortPrice, 1, 0, 20, {plateCode}, 0, 4, true));
  ASSERT_TRUE(page);
  const auto memberRows = page->rows();
  EXPECT_EQ(page->total(), static_cast<int16_t>(members));
  // The total counts the whole plate, while the rows stop at the 20 asked for: a plate of 25 gives
  // a total of 25 and 20 rows.
  ASSERT_EQ(memberRows.size(), std::min<size_t>(members, 20));
  for (size_t i = 0; i < memberRows.size(); ++i) {
    EXPECT_EQ(exchange->security(memberRows[i]->code())->plate, plate);
    if (i > 0) {
      EXPECT_LE(memberRows[i - 1]->newprice(), memberRows[i]->newprice());
    }
  }
}

TEST_F(ListRepliesPeer, PlateListCountsAndLeaders) {
  const auto codes = SimExchangeLists::plateCodes(*exchange);
  ASSERT_FALSE(codes.empty());
  const int32_t mask = (1 << 18) | (1 << 20) | (1 << 21);
  auto page = ask<MRDPackageData2990>(L::makeRequestExtendStockListInfo(113, mask, 0, 0, 0, 100, {}, 0, 5, true));
  ASSERT_TRUE(page);
  EXPECT_EQ(page->extendFieldProperty(), mask);
  const auto plates = page->plates();
  ASSERT_EQ(plates.size(), codes.size());
  for (size_t i = 0; i < plates.size(); ++i) {
    SCOPED_TRACE(codes[i]);
    const auto& p = *plates[i];
    EXPECT_EQ(p.code(), codes[i]);
    EXPECT_EQ(p.boardID(), static_cast<int16_t>(i + 1));
    int up = 0, down = 0, flat = 0;
    int64_t best = INT64_MIN, worst = INT64_MAX;
    for (const auto& sec : exchange->securities()) {
      if (sec.kind != quillon::peers::kSimStock || sec.plate != p.name()) continue;
      const auto q = exchange->quote(sec.code, at);
      ASSERT_TRUE(q);
      (q->last > q->prevClose ? up : q->last < q->prevClose ? down : flat)++;
      best = std::max(best, riseOf(*q));
      worst = std::min(worst, riseOf(*q));
    }
    EXPECT_EQ(p.upJ(), up);
    EXPECT_EQ(p.downJ(), down);
    EXPECT_EQ(p.pingJ(), flat);
    const auto upQuote = exchange->quote(p.upCode(), at);
    const auto downQuote = exchange->quote(p.downCode(), at);
    ASSERT_TRUE(upQuote && downQuote);
    // Compares rises, not codes: when two members share the best rise, either may be named as the
    // leader.
    EXPECT_EQ(riseOf(*upQuote), best);
    EXPECT_EQ(riseOf(*downQuote), worst);
    EXPECT_EQ(p.upNewPrice(), upQuote->last);
    // The best rise is in millionths and upZF in hundredths of a percent, so 25000 becomes 250,
    // both meaning 2.5 %.
    EXPECT_EQ(p.upZF(), static_cast<int32_t>(best / 100));
  }
}

}  // namespace ListRepliesPeer_test
