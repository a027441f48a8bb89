// Search, ex-rights and attention requests through the real market channel to the simulated
// exchange on loopback: the parsed replies agree with the exchange's model, and the ex-rights
// factors the exchange sends are those the client computes from the events it sends.
#include "ReplyTestSupport.h"
#include "MRDPackageData2943.h"
#include "MRDPackageData2956.h"
#include "MRDPackageData2958.h"
#include "MRDPackageData2959.h"
#include "MRDPackageData2960.h"
#include "MRDPackageData2962.h"
#include "MRDPackageData2966.h"
#include "MRDPackageData2968.h"
#include "MRDPackageData2969.h"
#include "MRDPackageData2982.h"
#include "MarketServer.h"
#include "SimExchange.h"
#include "SimExchangeLists.h"
#include "SimExchangeSearch.h"
#include "YRKMarketCommonStockFunc.h"
#include "YRKMarketDataInterface+Search.h"
#include "YRKMarketDataInterface.h"
#include "YRKMarketReplyClasses.h"
#include "YRKMarketDataManagement.h"
#include "YRKSearchReplyClasses.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>

namespace SearchRepliesPeer_test {

using fnd::Value;
using quillon::peers::MarketServer;
using quillon::peers::SimExchange;
using quillon::peers::SimExchangeSearch;
using namespace yrk;
namespace S = yrk::YRKMarketDataInterfaceSearch;

// The fixture opens a fresh channel to the simulated exchange for each test and closes it again
// afterwards. A test sends a request with ask, which hands back the reply as the named class, and
// then puts the same question to the exchange object directly. Both sides must use the one moment
// held in at, because quotes, rankings and histories are worked out for a given time.
// Registration, time and handlers are set up before the connection is opened, so the first request
// already finds them in place.
class SearchRepliesPeer : public ::testing::Test, protected test::ReplyPeer {
 protected:
  void SetUp() override {
    registerSearchReplyClasses(fnd::ClassRegistry::shared());
    // A fixed moment, 20 June 2025 at 10:15 Beijing time, keeps the expected figures independent
    // of the day the test runs.
    at = SimExchange::beijingTime(2025, 6, 20, 10, 15);
    SimExchangeSearch::install(server, exchange, clock());
    // A fatal failure here makes gtest skip the test body but still run TearDown, so disconnect
    // also has to cope with a connection that never came up.
    ASSERT_TRUE(connect("search-peer-test"));
  }
  void TearDown() override { disconnect(); }

};

TEST_F(SearchRepliesPeer, SearchHitsAndBoardsMatchTheExchange) {
  // The number after the text is the request tag, and true asks for a parsed reply. Tags count up
  // within a test so that its requests stay distinct.
  auto plain = ask<MRDPackageData2943>(S::makeRequestSearchStockData("SZ30", 1, true));
  ASSERT_TRUE(plain);
  const auto want = SimExchangeSearch::search(*exchange, "SZ30");
  auto hits = plain->hits();
  ASSERT_EQ(hits.size(), want.size());
  // Without this check the test would pass with nothing compared if both sides found no match.
  ASSERT_FALSE(hits.empty());
  for (size_t i = 0; i < hits.size(); ++i) {
    // Hits are compared index by index, so the order of the exchange's search result is part of
    // what is checked.
    EXPECT_EQ(hits[i]->code(), want[i]->code) << i;
    EXPECT_EQ(hits[i]->type(), want[i]->kind) << i;
  }

  auto priced = ask<MRDPackageData2968>(S::makeRequestSearchStocksWithPrice("酒业", 2, true));
  ASSERT_TRUE(priced);
  hits = priced->hits();
  // The count is a literal here, not taken from the exchange's search, so a search that finds too
  // much or too little shows up by itself.
  ASSERT_EQ(hits.size(), 4u);
  for (const auto& hit : hits) {
    SCOPED_TRACE(hit->code());
    const auto q = exchange->quote(hit->code(), at);
    ASSERT_TRUE(q);
    EXPECT_EQ(hit->price(), q->last);
    EXPECT_EQ(hit->decimal(), exchange->security(hit->code())->decimal);
    // The rise is in hundredths of a percent, cut towards zero: a last price of 1050 after a close
    // of 1075 gives -25 * 10000 / 1075 = -232, or -2.32%. Widening to 64 bits first keeps the
    // product from overflowing, which 32 bits would do from a difference of about 214,749.
    EXPECT_EQ(hit->range(), (int64_t(q->last) - q->prevClose) * 10000 / q->prevClose);
  }

  auto boards = ask<MRDPackageData2969>(S::makeRequestStockBoards("BK", 3, true));
  ASSERT_TRUE(boards);
  const auto codes = quillon::peers::SimExchangeLists::plateCodes(*exchange);
  hits = boards->hits();
  ASSERT_EQ(hits.size(), codes.size());
  for (size_t i = 0; i < hits.size(); ++i) {
    EXPECT_EQ(hits[i]->code(), codes[i]);
    EXPECT_EQ(hits[i]->name(), quillon::peers::SimExchangeLists::plateName(*exchange, codes[i]));
    // Board ids count from 1 in the order of the plate codes, so the board at index 2 has id 3.
    EXPECT_EQ(hits[i]->boardID(), static_cast<int16_t>(i + 1));
    EXPECT_GT(hits[i]->price(), 0);
  }
}

// The code table of a market lists the exchange's own securities of that market, each one the
// quote requests know; asked again with its version, it is current and carries no list.
TEST_F(SearchRepliesPeer, CodeTablesListTheExchangesUniverse) {
  // The code list reply belongs to the general market classes, so these are registered in addition
  // to the search classes from SetUp.
  registerMarketReplyClasses(fnd::ClassRegistry::shared());
  struct Case {
    int16_t market;
    const char* prefix;
  };
  for (const Case& c : {Case{1, "SH"}, Case{2, "SZ"}, Case{3, "HK"}, Case{9, "SF"}}) {
    SCOPED_TRACE(c.prefix);
    // Version 0 stands for a client that holds no list yet, which brings the full table.
    auto table = ask<MRDPackageData2956>(YRKMarketDataInterface::makeRequestMarketCodeList(c.market, 0, 7, true));
    ASSERT_TRUE(table);
    const Value list = table->codeDic()["kMarketCodeList"];
    std::vector<std::string> want;
    for (const auto& sec : exchange->securities())
      if (sec.code.starts_with(c.prefix)) want.push_back(sec.code);
    // The filter above keeps the exchange's own order, so the listed codes can be matched to want
    // by index once the counts agree.
    ASSERT_EQ(list.count(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
      // Looking the security up by the listed code shows that the exchange knows it; the
      // comparison with want[i] then shows that it is in the right place.
      const auto* sec = exchange->security(list[i].stringFor(Value("kSCode")));
      ASSERT_TRUE(sec) << i;
      EXPECT_EQ(sec->code, want[i]);
      EXPECT_EQ(list[i].stringFor(Value("kSName")), sec->name);
      EXPECT_EQ(list[i].stringFor(Value("kSPinY")), SimExchangeSearch::initials(sec->name));
    }
    // The value is narrowed to the 32 bits the request carries. One with its top bit set turns
    // negative but keeps the same four bytes.
    const int32_t crc = static_cast<int32_t>(table->codeDic().intFor(Value("kCrc")));
    auto again = ask<MRDPackageData2956>(YRKMarketDataInterface::makeRequestMarketCodeList(c.market, crc, 8, true));
    ASSERT_TRUE(again);
    // The reply itself must still arrive. A nil dictionary is what tells an unchanged table from
    // one that is empty.
    EXPECT_TRUE(again->codeDic().isNil());
  }
}

// The client turns the events (2966) into factors with its own calculation; they are the factors
// the exchange sends (2958) for both kinds, to rounding.
TEST_F(SearchRepliesPeer, ExrightFactorsAreTheClientsCalculationOfTheEvents) {
  const std::string code = "SH600200";
  auto events = ask<MRDPackageData2966>(S::makeRequestStockEXRightOptional(code, 1, true));
  ASSERT_TRUE(events);
  ASSERT_EQ(events->events().size(), SimExchangeSearch::exrights(*exchange, code, at).size());
  // At least three events make the factors depend on several events together, and they also make
  // local.front() below valid.
  ASSERT_GE(events->events().size(), 3u);
  std::vector<YRKNewExrightItem> local;
  for (const StockEROptionalItem& e : events->events()) {
    // The two types name the same quantities differently: ration goes to pei, rationPrice to
    // peiPrice and dividend to profit. A swapped pair would give wrong factors without any error.
    YRKNewExrightItem item;
    item.setDate(e.date());
    item.setGive(e.give());
    item.setPei(e.ration());
    item.setPeiPrice(e.rationPrice());
    item.setProfit(e.dividend());
    local.push_back(item);
  }
  const int32_t today = exchange->tradingDay(code, at);
  struct Kind {
    int8_t type;
    int32_t reference;
  };
  // Each kind has its own reference date: forward factors are reckoned from the current trading
  // day, backward ones from the date of the first event.
  for (const Kind k : {Kind{YRKMarketCommonStockFunc::kExrightForward, today},
                       Kind{YRKMarketCommonStockFunc::kExrightBackward, local.front().date()}}) {
    SCOPED_TRACE(int(k.type));
    std::vector<YRKStockExrightItem> want;
    YRKMarketCommonStockFunc::calcExrightList(local, want, k.type, k.reference);
    auto got = ask<MRDPackageData2958>(S::makeRequestStockEXRight(code, k.type, 2, true));
    ASSERT_TRUE(got);
    ASSERT_EQ(got->factors().size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
      EXPECT_EQ(got->factors()[i].date(), want[i].date()) << i;
      // Both sides round to whole numbers, so a difference of 1 is accepted: 9523 against 9524
      // passes, 9523 against 9525 fails. Dates must match exactly.
      EXPECT_LE(std::abs(got->factors()[i].mutiplier() - want[i].multi()), 1) << i;
      EXPECT_LE(std::abs(got->factors()[i].addnumber() - want[i].plus()), 1) << i;
    }
  }
}

TEST_F(SearchRepliesPeer, RankingAndHistoryMatchTheExchange) {
  const auto ranking = SimExchangeSearch::ranking(*exchange, at);
  // The page starts at position 2 and asks for 3 rows, so it covers ranking[2] to ranking[4].
  auto page = ask<MRDPackageData2982>(S::makeRequestAttentionListInfo(2, 3, 0, 2982, 1, true));
  ASSERT_TRUE(page);
  // The total counts the whole ranking, not the three rows of this page.
  EXPECT_EQ(page->totalNum(), ranking.size());
  EXPECT_EQ(page->position(), 2);
  auto rows = page->rows();
  ASSERT_EQ(rows.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    const auto& w = ranking[2 + i];
    EXPECT_EQ(rows[i]->code(), w.security->code);
    EXPECT_EQ(rows[i]->name(), w.security->name);
    EXPECT_EQ(rows[i]->attention(), w.attention);
    EXPECT_EQ(rows[i]->zfVal(), w.risePercent);
    EXPECT_EQ(rows[i]->bit(), w.security->decimal);
    EXPECT_EQ(rows[i]->price(), exchange->quote(w.security->code, at)->last);
  }
  auto short2959 = ask<MRDPackageData2959>(S::makeRequestAttentionListInfo(0, 1, 0, 2959, 2, true));
  ASSERT_TRUE(short2959);
  ASSERT_EQ(short2959->rows().size(), 1u);
  EXPECT_EQ(short2959->rows()[0]->code(), ranking[0].security->code);
  // A 2959 row carries no price, so the field keeps its zero, while the 2982 rows above had one.
  EXPECT_EQ(short2959->rows()[0]->price(), 0);

  // The third of the ranking: its rank, and a history ending on today's figure.
  const std::string code = ranking[2].security->code;
  auto ranked = ask<MRDPackageData2960>(S::makeStockAttentionData(code, 1, 2960, 3, true));
  ASSERT_TRUE(ranked);
  // Ranks count from 1, so the entry at index 2 has rank 3.
  EXPECT_EQ(ranked->sortAttention(), 3);
  EXPECT_EQ(ranked->bit(), 2);
  ASSERT_EQ(ranked->days().size(), 1u);
  EXPECT_EQ(ranked->days()[0]->attention(), ranking[2].attention);

  auto named = ask<MRDPackageData2962>(S::makeStockAttentionData(code, 20, 2962, 4, true));
  ASSERT_TRUE(named);
  EXPECT_EQ(named->code(), code);
  EXPECT_EQ(named->name(), ranking[2].security->name);
  const auto want = SimExchangeSearch::attentionHistory(*exchange, code, 20, at);
  const auto days = named->days();
  // Both sizes are asserted before the loop, since it indexes the two lists up to 19.
  ASSERT_EQ(days.size(), 20u);
  ASSERT_EQ(want.size(), 20u);
  for (size_t i = 0; i < 20; ++i) {
    EXPECT_EQ(days[i]->date(), want[i].date) << i;
    EXPECT_EQ(days[i]->attention(), want[i].attention) << i;
    EXPECT_EQ(days[i]->price(), want[i].price) << i;
  }
  // Days run from oldest to newest, so the last one is the current trading day.
  EXPECT_EQ(days.back()->date(), exchange->tradingDay(code, at));
}

}  // namespace SearchRepliesPeer_test
