// Quote-list requests through the real market channel to the simulated exchange on loopback:
// the parsed pages agree with the exchange's own model (rows, order, paging, groups).
#include "MRDPackageData2955.h"
#include "MarketChannelTestSupport.h"
#include "MRDPackageData2990.h"
#include "MarketServer.h"
#include "SimExchange.h"
#include "SimExchangeLists.h"
#include "SimExchangeServer.h"
#include "YRKListReplyClasses.h"
#include "YRKMarketDataInterface+List.h"
#include "YRKMarketDataManagement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <vector>

using fnd::Value;
using quillon::peers::MarketServer;
using quillon::peers::SimExchange;
using quillon::peers::SimExchangeLists;
using quillon::peers::SimExchangeServer;
using namespace yrk;
namespace L = yrk::YRKMarketDataInterfaceList;

namespace {

using ListReplies = test::ChannelReplyCollector;

// Runs a simulated exchange, its loopback server and a real channel for each test. Expected values
// are computed from the same exchange object at the same moment `at`, so a test compares two views
// of one model. Members are destroyed in reverse order, which keeps the exchange and the server
// alive longer than the channel.
class ListRepliesPeer : public ::testing::Test {
 protected:
  void SetUp() override {
    registerListReplyClasses(fnd::ClassRegistry::shared());
    // The handler reads `at` through `this` when it is called, so it may be installed before `at`
    // gets its value; the server starts only after both are done.
    SimExchangeLists::install(server, exchange, [this] { return at; });
    at = SimExchange::beijingTime(2024, 3, 5, 14, 0);
    SimExchangeServer::install(server, exchange, [this] { return at; });
    ASSERT_TRUE(server.start());
    channel = YRKMarketDataManagement::create();
    replies = std::make_shared<ListReplies>();
    // The delegate is set before the channel learns the server's address, so that the connection
    // waited for below is reported to the collector.
    channel->setDelegate(replies);
    channel->setMarketServerInfo(Value::array({server.serverEntry()}));
    ASSERT_TRUE(replies->waitConnected());
    // The first stock in the exchange's own order becomes the sample code, so no test depends on a
    // fixed stock code.
    for (const auto& sec : exchange->securities())
      if (sec.kind == quillon::peers::kSimStock) {
        code = sec.code;
        break;
      }
    ASSERT_FALSE(code.empty());
  }
  // The channel is released before its server stops. This also runs when an assertion in SetUp
  // failed, and resetting a channel that was never created does no harm.
  void TearDown() override {
    channel.reset();
    server.stop();
  }

  // Sends one request and waits for its reply. Each call takes a new FuncID ("q1", then "q2"), so
  // a late reply to an earlier request can't be taken for this one. Callers check the pointer
  // before they use it, since a missing reply or one of another class gives no T.
  template <class T>
  std::shared_ptr<T> ask(const Value& request) {
    const std::string funcId = "q" + std::to_string(++sent_);
    channel->sendRequestBySocket(Value::dictionary({{"ComponentID", ""},
                                                    {"ObjectID", "list-peer-test"},
                                                    {"FuncID", funcId},
                                                    {"DataSource", "YRKMarket"},
                                                    {"ReqData", request},
                                                    {"RspData", Value::dictionary()}}));
    return replies->waitMeta(funcId).objectAs<T>();
  }

  std::shared_ptr<const SimExchange> exchange = std::make_shared<SimExchange>();
  MarketServer server;
  std::shared_ptr<YRKMarketDataManagement> channel;
  std::shared_ptr<ListReplies> replies;
  int64_t at = 0;
  std::string code;
  int sent_ = 0;
};

// The rise in millionths of the previous close, in whole numbers: 1000 to 1015 gives 15 * 1000000
// / 1000 = 15000, which is 1.5 %. Widening to 64 bits comes before the multiplication, which would
// overflow 32 bits. Without a previous close the rise is 0.
int64_t riseOf(const quillon::peers::SimQuote& q) {
  return q.prevClose > 0 ? (int64_t(q.last) - q.prevClose) * 1000000 / q.prevClose : 0;
}

TEST_F(ListRepliesPeer, SortedPageByRiseMatchesTheModel) {
  // The model's A shares sorted by rise, highest first, ties by code.
  std::vector<std::pair<int64_t, std::string>> all;
  for (const auto& sec : exchange->securities())
    if (sec.kind == quillon::peers::kSimStock)
      if (auto q = exchange->quote(sec.code, at)) all.emplace_back(riseOf(*q), sec.code);
  std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first > b.first : a.second < b.second;
  });
  // The page below covers all[2] to all[6]; with eight stocks at least one is left after it, so
  // the page ends because of its size and not because the list ran out.
  ASSERT_GE(all.size(), 8u);

  // Starts at row 2 and asks for 5 rows, highest rise first; row i of the page must therefore be
  // all[i + 2].
  auto page = ask<MRDPackageData2955>(
      L::makeRequestStockListInfo(1, 0x0201, SimExchangeLists::kSortRise, 0, 2, 5, {}, 0, 1, true));
  ASSERT_TRUE(page);
  EXPECT_EQ(page->listType(), 1);
  EXPECT_EQ(page->fieldProperty(), 0x0201);
  // The total counts the whole sorted list and not the five rows of this page.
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
    // The model's volume is 64 bits wide and the row's is 32, so a volume of 3000000000 is
    // expected as 2147483647.
    EXPECT_EQ(rows[i]->volume(), static_cast<int32_t>(std::min<int64_t>(q->volume, INT32_MAX)));
    EXPECT_EQ(static_cast<uint32_t>(rows[i]->amount()), SimExchangeServer::expandWord(q->amount / 10000));
    const auto book = exchange->orderBook(rows[i]->code(), at, 5);
    // An empty side of the book is expected as price 0.
    EXPECT_EQ(rows[i]->sellOne(), book.asks.empty() ? 0 : book.asks.front().price);
    EXPECT_EQ(rows[i]->buyOne(), book.bids.empty() ? 0 : book.bids.front().price);
  }

  // Ascending by code, past the end: the total stays, no row comes.
  auto tail = ask<MRDPackageData2955>(L::makeRequestStockListInfo(1, 0, SimExchangeLists::kSortCode, 1,
                                                                  static_cast<int16_t>(all.size()), 5, {}, 0, 2, true));
  ASSERT_TRUE(tail);
  EXPECT_EQ(tail->total(), static_cast<int16_t>(all.size()));
  EXPECT_TRUE(tail->resultData().isNil());
}

TEST_F(ListRepliesPeer, CodeListAndPlateMembers) {
  // Explicit codes come back in request order, the unknown one left out; futures carry their
  // open interest and settlement.
  const std::string futures = "SFIF2501";
  // Three codes are asked for and two rows come back; the total counts the rows found, not the
  // codes sent.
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
  // A security holds its plate's name while the request needs the plate's code, so the code is
  // looked up by comparing names.
  std::string plateCode;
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
  // The page is limited to 20 rows while the total is not: 25 members would give a total of 25 and
  // 20 rows.
  ASSERT_EQ(memberRows.size(), std::min<size_t>(members, 20));
  for (size_t i = 0; i < memberRows.size(); ++i) {
    EXPECT_EQ(exchange->security(memberRows[i]->code())->plate, plate);
    // Neighbours may have equal prices, so the ascending order is checked with "less or equal".
    if (i > 0) {
      EXPECT_LE(memberRows[i - 1]->newprice(), memberRows[i]->newprice());
    }
  }
}

TEST_F(ListRepliesPeer, PlateListCountsAndLeaders) {
  const auto codes = SimExchangeLists::plateCodes(*exchange);
  ASSERT_FALSE(codes.empty());
  // The three bits make 0x340000, and the reply has to return the same mask.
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
    // Board numbers start at 1 in the order of plateCodes, so the first plate has number 1.
    EXPECT_EQ(p.boardID(), static_cast<int16_t>(i + 1));
    int up = 0, down = 0, flat = 0;
    // Starting from the opposite extremes lets the first stock of the plate set both values; a
    // plate with a single stock ends with best equal to worst.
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
    // Leaders are compared by their rise and not by code, because several stocks of a plate may
    // share the best or worst rise.
    EXPECT_EQ(riseOf(*upQuote), best);
    EXPECT_EQ(riseOf(*downQuote), worst);
    EXPECT_EQ(p.upNewPrice(), upQuote->last);
    // Dividing by 100 turns millionths into hundredths of a percent: 15000 becomes 150, which is
    // 1.50 %.
    EXPECT_EQ(p.upZF(), static_cast<int32_t>(best / 100));
  }
}

}  // namespace
