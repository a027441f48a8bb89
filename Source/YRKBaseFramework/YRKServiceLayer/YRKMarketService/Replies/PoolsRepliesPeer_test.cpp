// Stock-pool and account requests through the real market channel to the simulated exchange on
// loopback: the parsed replies agree with the exchange's pools, quotes, minute lines, K-lines and
// account store.
#include "ReplyTestSupport.h"
#include "MRDPackageData1902.h"
#include "MRDPackageData1904.h"
#include "MRDPackageData2904.h"
#include "MRDPackageData2911.h"
#include "MRDPackageData2949.h"
#include "MRDPackageData2950.h"
#include "MRDPackageData2951.h"
#include "MRDPackageData2952.h"
#include "MRDPackageData2953.h"
#include "MRDSimplyResult.h"
#include "MarketServer.h"
#include "SimExchange.h"
#include "SimExchangePools.h"
#include "SimExchangePoolsAccounts.h"
#include "YRKMarketDataInterface+Pools.h"
#include "YRKMarketDataManagement.h"
#include "YRKPoolsReplyClasses.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>

namespace PoolsRepliesPeer_test {

using fnd::Value;
using quillon::peers::MarketServer;
using quillon::peers::SimExchange;
using quillon::peers::SimExchangeAccounts;
using quillon::peers::SimExchangePools;
using quillon::peers::SimPoolEntry;
using namespace yrk;
namespace P = yrk::YRKMarketDataInterfacePools;

// Every expectation is computed from the same exchange object and the same instant `at` that the
// server answers from, so the tests compare two views of one state instead of fixed quotes. SetUp
// must register the classes, set the time, install the pools and connect, in that order.
class PoolsRepliesPeer : public ::testing::Test, protected test::ReplyPeer {
 protected:
  void SetUp() override {
    // Done before connecting, so the reply classes are known when the first reply arrives.
    registerPoolsReplyClasses(fnd::ClassRegistry::shared());
    // A fixed Wednesday morning within trading hours. The date 20240313 and the years 2024 and
    // 2025 expected further down follow from it.
    at = SimExchange::beijingTime(2024, 3, 13, 10, 15);
    accounts = quillon::peers::installPools(server, exchange, clock());
    // A fatal failure here makes the test framework skip the test body, while TearDown still runs.
    ASSERT_TRUE(connect("pools-peer-test"));
  }
  void TearDown() override { disconnect(); }

  // The securities of a pool in reply order, each with its entries.
  std::vector<std::pair<std::string, std::vector<SimPoolEntry>>> securities(int16_t poolId) const {
    // A vector searched linearly instead of a map, because the order of first appearance is the
    // order the replies are compared in. Entries for A, B, A give two elements: A with two
    // entries, then B with one.
    std::vector<std::pair<std::string, std::vector<SimPoolEntry>>> out;
    for (const SimPoolEntry& e : SimExchangePools::entries(*exchange, poolId, at)) {
      auto it = std::find_if(out.begin(), out.end(), [&](const auto& s) { return s.first == e.code; });
      if (it == out.end()) out.push_back({e.code, {e}});
      else it->second.push_back(e);
    }
    return out;
  }

  // The server's account store, created anew in each SetUp; tests read from it what the server
  // sent or saved.
  std::shared_ptr<SimExchangeAccounts> accounts;
};

TEST_F(PoolsRepliesPeer, ConfigurationMatchesTheExchangesPools) {
  auto r = ask<MRDPackageData2949>(P::makeRequestSPoolConfig(true));
  ASSERT_TRUE(r);
  const Value& d = r->dicStockPoolList();
  const auto& pools = SimExchangePools::pools();
  ASSERT_EQ(d["poolId"].items().size(), pools.size());
  // The sub-pool arrays are flat over all pools, so this index runs on and is not reset per pool.
  // With pools of 2 and 3 sub-pools, the first uses indexes 0 and 1, the second 2 to 4.
  size_t sub = 0;
  for (size_t p = 0; p < pools.size(); ++p) {
    EXPECT_EQ(d["poolName"][p].str(), pools[p].name);
    EXPECT_EQ(d["poolId"][p].intValue(), pools[p].id);
    // Fatal on mismatch, since a wrong count would shift the sub-pool comparisons that follow.
    ASSERT_EQ(d["poolNum"][p].intValue(), static_cast<int64_t>(pools[p].subPools.size()));
    for (const auto& s : pools[p].subPools) {
      EXPECT_EQ(d["spoolName"][sub].str(), s.name);
      EXPECT_EQ(d["spoolId"][sub].intValue(), s.id);
      EXPECT_EQ(d["dspType"][sub].intValue(), s.dspType);
      EXPECT_EQ(d["rgbVal"][sub].intValue(), s.rgb);
      ++sub;
    }
  }
  // Catches surplus sub-pools at the end of the reply, which the loop would not reach.
  EXPECT_EQ(d["spoolId"].items().size(), sub);
}

TEST_F(PoolsRepliesPeer, StockListMatchesEntriesAndQuotes) {
  const auto want = securities(1);
  // Keeps the comparison from passing on an empty or nearly empty pool.
  ASSERT_GT(want.size(), 2u);
  auto r = ask<MRDPackageData2950>(P::makeSPoolStockList(1, 0, 50, 4, true));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->reqTag(), 4);
  EXPECT_EQ(r->poolId(), 1);
  EXPECT_EQ(r->stockNum(), static_cast<int16_t>(want.size()));
  EXPECT_EQ(r->date(), 20240313);
  const auto rows = r->stocks();
  // Must hold before the loop, which uses one index for both lists. It also shows that the
  // requested 50 rows cover the whole pool.
  ASSERT_EQ(rows.size(), want.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    const auto& [code, entries] = want[i];
    SCOPED_TRACE(code);
    const auto q = *exchange->quote(code, at);
    const auto* sec = exchange->security(code);
    EXPECT_EQ(rows[i]->code(), code);
    EXPECT_EQ(rows[i]->name(), sec->name);
    EXPECT_EQ(rows[i]->decimal(), sec->decimal);
    EXPECT_EQ(rows[i]->lastclose(), q.prevClose);
    EXPECT_EQ(rows[i]->stopprice(), q.limitUp);
    EXPECT_EQ(rows[i]->stopfall(), q.limitDown);
    EXPECT_EQ(rows[i]->newprice(), q.last);
    // A security that is in several sub-pools has one row here, carrying the date and price of its
    // first entry; the 2951 reply below lists all of its entries.
    EXPECT_EQ(rows[i]->in_time(), entries.front().date);
    EXPECT_EQ(rows[i]->in_price(), entries.front().price);
  }
}

TEST_F(PoolsRepliesPeer, PoolListCarriesMembershipsAndSeries) {
  const auto want = securities(0);
  // More than three, so that the request for three rows returns a part of the pool and the total
  // can be told apart from the row count.
  ASSERT_GT(want.size(), 3u);
  // K-line series: day bars of the exchange.
  auto k = ask<MRDPackageData2951>(P::makeSPoolList(0, 0, 3, 2, 7, 5, true));
  ASSERT_TRUE(k);
  // The total is that of the whole pool, not of the three rows returned.
  EXPECT_EQ(k->totalNum(), static_cast<int16_t>(want.size()));
  EXPECT_EQ(k->minuteorkline(), 1);
  const auto items = k->items();
  ASSERT_EQ(items.size(), 3u);
  for (size_t i = 0; i < items.size(); ++i) {
    const auto& [code, entries] = want[i];
    SCOPED_TRACE(code);
    EXPECT_EQ(items[i]->code(), code);
    EXPECT_EQ(items[i]->highprice(), exchange->quote(code, at)->high);
    ASSERT_EQ(items[i]->subItems().size(), entries.size());
    for (size_t m = 0; m < entries.size(); ++m) {
      EXPECT_EQ(items[i]->subItems()[m]->poolId(), entries[m].subPoolId);
      EXPECT_EQ(items[i]->subItems()[m]->in_time(), entries[m].date);
      EXPECT_EQ(items[i]->subItems()[m]->in_price(), entries[m].price);
    }
    // The same K-line type 7 as in the request; the server attaches at most the number of bars
    // asked for here.
    const auto bars = exchange->klines(code, 7, SimExchangePools::kSeriesBars, at);
    // 2 marks a K-line series, 1 a minute series, as the second request shows.
    EXPECT_EQ(items[i]->attachType(), 2);
    ASSERT_EQ(items[i]->klineOrmin().size(), bars.size());
    for (size_t b = 0; b < bars.size(); ++b) {
      const auto& point = *items[i]->klineOrmin()[b];
      EXPECT_EQ(point.date(), bars[b].time);
      // For a K-line point price() holds the opening price; the close has its own field.
      EXPECT_EQ(point.price(), bars[b].open);
      EXPECT_EQ(point.highprice(), bars[b].high);
      EXPECT_EQ(point.lowprice(), bars[b].low);
      EXPECT_EQ(point.closeprice(), bars[b].close);
    }
  }

  // Minute series: the day's minute line, read back from a byte length.
  auto m = ask<MRDPackageData2951>(P::makeSPoolList(0, 1, 1, 1, 0, 6, true));
  ASSERT_TRUE(m);
  ASSERT_EQ(m->items().size(), 1u);
  const auto& item = *m->items()[0];
  // The request starts at row 1 and takes one row, so the answer is the second security of the
  // pool.
  EXPECT_EQ(item.code(), want[1].first);
  const auto line = exchange->minuteLine(item.code(), at);
  EXPECT_EQ(item.attachType(), 1);
  ASSERT_EQ(item.klineOrmin().size(), line.size());
  // With equal lengths, a matching last point shows that the series was read in step to its end.
  EXPECT_EQ(item.klineOrmin().back()->date(), line.back().time);
  EXPECT_EQ(item.klineOrmin().back()->price(), line.back().price);

  // No series asked: the flag byte is 0 and rows end after their memberships.
  auto plain = ask<MRDPackageData2951>(P::makeSPoolList(201, 0, 100, 0, 0, 7, true));
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->minuteorkline(), 0);
  EXPECT_EQ(plain->items().size(), securities(201).size());
}

TEST_F(PoolsRepliesPeer, NewestEntryAndNote) {
  // Relies on entries() listing the newest entry first.
  const SimPoolEntry newest = SimExchangePools::entries(*exchange, 3, at).front();
  auto r = ask<MRDPackageData2952>(P::makeSPoolNewer(3, 8, true));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->status(), 1);
  EXPECT_EQ(r->code(), newest.code);
  // The reply names the entry's sub-pool, so it is compared with that and not with the 3 of the
  // request.
  EXPECT_EQ(r->poolId(), newest.subPoolId);
  EXPECT_FALSE(r->prompt().empty());

  auto note = ask<MRDPackageData2953>(P::makeSPoolMessageNote(77, 9, true));
  ASSERT_TRUE(note);
  // The negative value shows that the result byte is read as signed.
  EXPECT_EQ(note->result(), -1);
}

// The steps build on each other: sign-up produces the message with the code, the code yields the
// user id, and the id is needed to synchronise. They cannot be reordered or split without
// repeating the earlier ones.
TEST_F(PoolsRepliesPeer, SignUpValidateAndSynchroniseByPhone) {
  const std::string phone = "13800138000";
  auto signUp = ask<MRDPackageData2903>(P::makeRequestSignUp(phone, true));
  ASSERT_TRUE(signUp);
  EXPECT_EQ(signUp->resultCode(), 0);
  ASSERT_EQ(accounts->sentMessages().size(), 1u);
  const std::string sms = accounts->sentMessages()[0].text;
  // Takes six characters from the first digit of the message, so the text must have no other
  // digits before the code.
  const int32_t code = std::stoi(sms.substr(sms.find_first_of("0123456789"), 6));

  // Picks a neighbouring code that still has six digits: 482913 becomes 482912, but 100000 becomes
  // 100001, because 99999 would be too short.
  auto wrong = ask<MRDPackageData2904>(P::makeRequestValidateSignUp(code == 100000 ? 100001 : code - 1, phone, true));
  ASSERT_TRUE(wrong);
  EXPECT_EQ(wrong->resultCode(), 1);
  EXPECT_TRUE(wrong->jurisdictionDate().empty());

  auto valid = ask<MRDPackageData2904>(P::makeRequestValidateSignUp(code, phone, true));
  ASSERT_TRUE(valid);
  EXPECT_EQ(valid->resultCode(), 0);
  EXPECT_EQ(valid->userId(), accounts->userIdOf(phone));
  EXPECT_EQ(valid->jurisdictionBitCode(), SimExchangeAccounts::kGrantedRights);
  // The list is indexed by the number of the right, so it has places for rights that were not
  // granted too.
  ASSERT_EQ(valid->jurisdictionDate().size(), 15u);
  EXPECT_EQ(valid->jurisdictionDate()[5]->beginyear, 2024);
  EXPECT_EQ(valid->jurisdictionDate()[5]->endyaer, 2025);
  EXPECT_EQ(valid->jurisdictionDate()[1]->beginmonth, 0);  // right 1 not granted

  const std::vector<std::string> codes = {"SH600000", "SZ000001"};
  auto upload = ask<MRDPackageData2911>(
      P::makeRequestSynchronizationStockByPhoneNo(1, valid->userId(), phone, codes, true));
  ASSERT_TRUE(upload);
  EXPECT_EQ(upload->result(), 0);
  EXPECT_EQ(upload->codes(), codes);
  // Checks the store as well as the reply, so an echo of the codes without saving them would fail.
  EXPECT_EQ(accounts->stocksOfPhone(phone), codes);

  auto stranger = ask<MRDPackageData2911>(
      P::makeRequestSynchronizationStockByPhoneNo(2, valid->userId() + 1, phone, {}, true));
  ASSERT_TRUE(stranger);
  EXPECT_EQ(stranger->result(), 1);
  // A refusal leaves no list at all, which differs from an empty list.
  EXPECT_FALSE(stranger->resultData().isArray());

  auto password = ask<MRDPackageData1904>(P::makeRequestCommunicationPwd(phone, true));
  ASSERT_TRUE(password);
  EXPECT_EQ(password->result(), 0);
  const std::string sent = accounts->sentMessages().back().text;
  // The eight digits sent by message must not occur in the reply, whose password field is
  // therefore not the plain text.
  EXPECT_EQ(password->password().find(sent.substr(sent.find_first_of("0123456789"), 8)), std::string::npos);

  auto recommend = ask<MRDPackageData2908>(P::makeRequestRecommendFriend(phone, {"13900000001"}, true));
  ASSERT_TRUE(recommend);
  EXPECT_EQ(recommend->resultCode(), 0);
}

TEST_F(PoolsRepliesPeer, SynchroniseByAccountAndUserName) {
  accounts->addBrokerAccount("880001", "s3cret", {"SH600519"});
  accounts->addUser("li", "pa55");
  // Operation 2 reads the stored list and so passes no codes; operation 1, used further down,
  // uploads one.
  auto read = ask<MRDPackageData1902>(P::makeRequestSecuritySynchronizationStock("880001", "s3cret", 2, {}, true));
  ASSERT_TRUE(read);
  // Here 1 means success and 0 refusal, the reverse of the 2911 and 2912 replies, where 0 is
  // success.
  EXPECT_EQ(read->result(), 1);
  EXPECT_EQ(read->codes(), (std::vector<std::string>{"SH600519"}));
  auto refused = ask<MRDPackageData1902>(P::makeRequestSecuritySynchronizationStock("880001", "nope", 2, {}, true));
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->result(), 0);
  EXPECT_FALSE(refused->resultData().isArray());

  auto upload = ask<MRDPackageData2912>(P::makeRequestSynchronizationStockByUserName(1, "pa55", "li", {"SZ000002"}, true));
  ASSERT_TRUE(upload);
  EXPECT_EQ(upload->result(), 0);
  EXPECT_EQ(upload->codes(), (std::vector<std::string>{"SZ000002"}));
}

}  // namespace PoolsRepliesPeer_test
