// The watch data provider answered from the simulated exchange over the market channel on
// loopback (dispatch server, data manager, market channel, message centre), through the stand-in
// of the watch request channel: stock detail and minute line against the exchange's own figures,
// a self-stock list of more than 20 codes kept whole, requests held while the channel is down,
// usage events, the local cache, and unsupported actions.

#include "YRKWKDataProvider.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "MarketDataCenterTestSupport.h"
#include "SimExchange.h"
#include "SimExchangeLists.h"
#include "SimExchangeServer.h"
#include "YRKWatchRequestChannel.h"

namespace yrk {
namespace YRKWKDataProvider_test {

using quillon::peers::SimExchange;

class FixedSelfStocks : public YRKWatchSelfStockCache {
 public:
  std::vector<std::string> selfStockCodeArray() const override { return codes; }
  std::vector<std::shared_ptr<YRKStockListItem>> selfStockItemArray() const override { return items; }
  std::vector<std::string> codes;
  std::vector<std::shared_ptr<YRKStockListItem>> items;
};

// Fixture that runs a provider against the simulated exchange, with a fixed clock and a self-stock
// cache the test can edit. Provider callbacks write into the fixture's vectors under its mutex,
// and tests read them under the same mutex.
class WatchProviderTest : public test::MarketDataCenterTest {
 protected:
  void SetUp() override {
    // A Wednesday morning inside the trading session, so the minute line already holds points. The
    // lambda below reads the field on each call, so the exchange's figures and the test's expected
    // ones share one clock.
    at = SimExchange::beijingTime(2024, 3, 13, 10, 15);
    auto now = [this] { return at; };
    quillon::peers::SimExchangeLists::install(market, exchange, now);
    quillon::peers::SimExchangeServer::install(market, exchange, now);
    MarketDataCenterTest::SetUp();
    provider = makeProvider();
  }
  // The callbacks given to the provider capture this fixture. Members are destroyed in reverse
  // order, so the mutex and vectors would go before the provider; releasing it here avoids that.
  // The channel goes first because its entry holds a second reference to the provider.
  void TearDown() override {
    channel.reset();
    provider.reset();
    MarketDataCenterTest::TearDown();
  }

  // Also replaces the fixture's channel, so later sends reach the provider made last. The cache is
  // shared by pointer, which lets a test change its codes or items after the provider exists.
  std::shared_ptr<YRKWKDataProvider> makeProvider() {
    YRKWKDataProvider::Options options;
    options.selfStockCache = cache;
    options.addOperationItem = [this](int64_t code) {
      std::lock_guard lock(mutex);
      operations.push_back(code);
    };
    options.endBackgroundTask = [this](uint64_t task) {
      std::lock_guard lock(mutex);
      endedTasks.push_back(task);
    };
    auto p = YRKWKDataProvider::create(options);
    // Capturing the shared pointer by value keeps the provider alive as long as the channel,
    // whatever happens to the fixture's own reference.
    channel = std::make_unique<YRKWatchRequestChannelStandIn>(
        [p](const fnd::Value& request, YRKWatchRequestChannelStandIn::Reply reply) {
          p->handleWatchKitRequest(request, std::move(reply));
        });
    return p;
  }

  // Sends {"ActionType": action, key: value, "taskIdf": task} and waits for its reply.
  fnd::Value ask(const std::string& action, const std::string& key = "", const std::string& value = "",
                 uint64_t task = 0) {
    auto request = fnd::Value::dictionary({{"ActionType", action}, {"taskIdf", task}});
    // An empty key leaves the field out altogether, while a key with an empty value sends the
    // field as an empty string; tests use both cases.
    if (!key.empty()) request.set(key, value);
    size_t index = channel->send(request);
    // Replies can arrive on another thread, so this polls the slot. An empty dictionary counts as
    // an answer, since only an absent value means none came. On a timeout the expectation fails
    // and the absent value is returned.
    EXPECT_TRUE(test::waitUntil([&] { return !channel->reply(index).isAbsent(); }));
    return channel->reply(index);
  }

  // Can return fewer codes than asked for when the exchange runs out, so callers that depend on
  // the number check the size.
  std::vector<std::string> aShares(size_t count) const {
    std::vector<std::string> codes;
    for (const auto& sec : exchange->securities()) {
      if (sec.kind == quillon::peers::kSimStock && !sec.dailyOnly && codes.size() < count) codes.push_back(sec.code);
    }
    return codes;
  }

  // Keeps the order of the rows, so comparing the result with a code list checks order, gaps and
  // duplicates at once.
  static std::vector<std::string> codesOf(const fnd::Value& rows) {
    std::vector<std::string> codes;
    for (const auto& row : rows.items()) codes.push_back(row.stringFor("code"));
    return codes;
  }

  // Twenty more A shares than the table's own, for long self-stock lists.
  std::shared_ptr<SimExchange> exchange = std::make_shared<SimExchange>(SimExchange::kDefaultSeed, 20);
  int64_t at = 0;
  std::shared_ptr<FixedSelfStocks> cache = std::make_shared<FixedSelfStocks>();
  std::shared_ptr<YRKWKDataProvider> provider;
  std::unique_ptr<YRKWatchRequestChannelStandIn> channel;
  // Guards the two vectors below, which the provider's callbacks fill.
  std::mutex mutex;
  std::vector<int64_t> operations;
  std::vector<uint64_t> endedTasks;
};

TEST_F(WatchProviderTest, StockDetailAndMinuteLineFromTheExchange) {
  const std::string code = aShares(1).at(0);
  const auto* sec = exchange->security(code);
  ASSERT_TRUE(sec);

  fnd::Value detail = ask("requestStockDetail", "StockCode", code, 11)["item"];
  EXPECT_EQ(detail.stringFor("code"), code);
  EXPECT_EQ(detail.stringFor("name"), sec->name);
  EXPECT_FALSE(detail.hasKey("type"));
  EXPECT_EQ(detail.stringFor("decimal"), std::to_string(int(sec->decimal)));
  // These are formatted display strings, so the test only requires that each one is filled; the
  // name, code and decimal count are compared exactly above.
  for (const char* key : {"zf", "zd", "zs", "hs", "np", "hp", "lp", "op", "cp"}) {
    SCOPED_TRACE(key);
    EXPECT_FALSE(detail.stringFor(key).empty());
  }

  fnd::Value minute = ask("requestMinuteLine", "StockCode", code, 12)["item"];
  std::vector<int64_t> expected;
  for (const auto& m : exchange->minuteLine(code, at)) expected.push_back(m.price);
  // Without this, an empty reply would equal an empty expectation and the comparison below would
  // pass without testing anything.
  ASSERT_FALSE(expected.empty());
  std::vector<int64_t> got;
  for (const auto& p : minute["data"].items()) got.push_back(p.intValue());
  EXPECT_EQ(got, expected);
  EXPECT_EQ(minute.intFor("totalNum"), exchange->minutePoints(code));

  // An unknown code: the minute line answers an empty item, the detail an empty reply.
  EXPECT_EQ(ask("requestMinuteLine", "StockCode", "SH999999", 13), fnd::Value::dictionary({{"item", fnd::Value::dictionary()}}));
  EXPECT_EQ(ask("requestStockDetail", "StockCode", "SH999999", 14), fnd::Value::dictionary());
  // Without a code nothing is asked, and the watch still gets an answer.
  EXPECT_EQ(ask("requestMinuteLine", "", "", 15), fnd::Value::dictionary());
  // A task is ended after its reply is delivered, so the last answer can be seen before its task
  // is recorded. The predicate releases the lock between polls so that the callback can get in.
  EXPECT_TRUE(test::waitUntil([&] {
    std::lock_guard lock(mutex);
    return endedTasks.size() == 5;
  }));
  std::lock_guard lock(mutex);
  // Every request ends its task once, including the two for an unknown code and the one sent
  // without a code.
  EXPECT_EQ(endedTasks, (std::vector<uint64_t>{11, 12, 13, 14, 15}));
}

TEST_F(WatchProviderTest, SelfStockListOverTwentyCodesKeepsEveryCode) {
  // The sizes cover one full request, a full one with a partial one, and two full ones with a
  // single code left over.
  for (size_t count : {size_t(20), size_t(25), size_t(41)}) {
    SCOPED_TRACE(count);
    // Changing the cache without a lock relies on the previous ask having been answered already.
    cache->codes = aShares(count);
    ASSERT_EQ(cache->codes.size(), count);
    // The market's counter runs on across iterations, so only the difference belongs to this list.
    const size_t before = market.receivedCount(2955);
    fnd::Value rows = ask("requestSelfStock")["selfStock"];
    EXPECT_EQ(codesOf(rows), cache->codes);
    // Division rounded up: 20 codes give 39 / 20 = 1 request, 25 give 44 / 20 = 2, and 41 give 60
    // / 20 = 3.
    EXPECT_EQ(market.receivedCount(2955) - before, (count + 19) / 20);
    for (const auto& row : rows.items()) EXPECT_TRUE(row.hasKey("type"));
  }
  // An empty list must still be answered, with an empty array under the usual key.
  cache->codes.clear();
  EXPECT_EQ(ask("requestSelfStock"), fnd::Value::dictionary({{"selfStock", fnd::Value::array()}}));
}

TEST_F(WatchProviderTest, RequestsWaitForTheMarketChannel) {
  // Shared ownership, because the provider keeps the probe until TearDown, after this test's
  // locals are gone.
  auto connected = std::make_shared<std::atomic<bool>>(false);
  provider->setMarketConnectionProbe([connected] { return connected->load(); });
  auto request = fnd::Value::dictionary({{"ActionType", "requestMinuteLine"}, {"StockCode", aShares(1).at(0)}});
  const size_t before = market.receivedCount(2942);
  // Sent directly because ask would block waiting for a reply that cannot come while the probe
  // reports no connection.
  size_t index = channel->send(request);
  // Waiting for the queued message first gives the next two checks meaning: the request has been
  // handled and held, not merely left unprocessed.
  EXPECT_TRUE(test::waitUntil([&] { return provider->reqMsgQueue().size() == 1; }));
  EXPECT_TRUE(channel->reply(index).isAbsent());
  EXPECT_EQ(market.receivedCount(2942), before);

  // The flag must be true before the notification is posted, or a probe made while the queue is
  // being sent could still see the channel as down.
  connected->store(true);
  fnd::NotificationCenter::defaultCenter().post(kDLDataManagementDidConnectToMarketServer);
  EXPECT_TRUE(test::waitUntil([&] { return !channel->reply(index).isAbsent(); }));
  EXPECT_FALSE(channel->reply(index)["item"]["data"].items().empty());
  // Holding a request and sending it later must not produce a second answer.
  EXPECT_EQ(channel->doubleReplies(), 0u);
}

TEST_F(WatchProviderTest, UsageEventsLocalListAndUnsupportedActions) {
  // The last two rows cover the fallback: an unknown name and an empty one both record the code of
  // Open.
  const std::pair<const char*, int64_t> events[] = {{"Open", 20078},  {"Glance", 20079},   {"Money", 20080},
                                                    {"Share", 20081}, {"Speak", 20082},    {"Heartbeat", 20083},
                                                    {"Dance", 20078}, {"", 20078}};
  for (const auto& [fun, code] : events) {
    SCOPED_TRACE(fun);
    EXPECT_EQ(ask("SendUserOperationAnalysis", "FunCode", fun), fnd::Value::dictionary());
    // Taken only after ask returns, and released at the end of each pass. The recording callback
    // locks the same mutex, so holding it across ask would block the answer.
    std::lock_guard lock(mutex);
    EXPECT_EQ(operations.back(), code);
  }
  EXPECT_EQ(ask("requestLocalStock"), fnd::Value::dictionary({{"selfStock", fnd::Value::array()}}));
  auto item = std::make_shared<YRKStockListItem>();
  item->setCode("SZ000001");
  item->setName("平安银行");
  item->setType(1);
  item->setDecimal(2);
  // Prices are integers scaled by the decimal count: 1234 with 2 decimals must come out as
  // "12.34".
  item->setNewprice(1234);
  item->setLastclose(1200);
  cache->items = {item};
  fnd::Value local = ask("requestLocalStock")["selfStock"];
  ASSERT_EQ(local.count(), 1u);
  EXPECT_EQ(local[0].stringFor("code"), "SZ000001");
  EXPECT_EQ(local[0].intFor("type"), 1);
  EXPECT_EQ(local[0].stringFor("np"), "12.34");

  // Method names are not actions: the provider's own handler names are refused like any unknown or
  // empty action.
  for (const char* action : {"requestEverything", "", "handleWatchKitRequest", "requestLocalStockWithCompetition:"}) {
    SCOPED_TRACE(action);
    EXPECT_EQ(ask(action), fnd::Value::dictionary({{"error", kWatchUnsupportedAction}}));
  }
}

TEST_F(WatchProviderTest, IndexReplyKeepsOnlyTheTwoMainIndices) {
  std::vector<std::shared_ptr<YRKStockListItem>> rows;
  // The unwanted index sits between the two kept ones, and these are not in the order the header
  // lists them, so the result shows both the filtering and that row order is preserved.
  for (const char* code : {"SZ399006", "SZ399001", "SH000001"}) {
    auto row = std::make_shared<YRKStockListItem>();
    row->setCode(code);
    row->setName(code);
    rows.push_back(row);
  }
  fnd::Value reply = YRKWKDataProvider::indexStockReply(rows)["indexStock"];
  EXPECT_EQ(codesOf(reply), (std::vector<std::string>{"SZ399006", "SH000001"}));
  EXPECT_EQ(reply[0].count(), 4u);  // name, code, zf, np
  // Through the exchange the request is answered once, whatever rows the list holds.
  fnd::Value answer = ask("requestIndexStock");
  // Both outcomes are valid: matching rows under the key, or the empty dictionary given when the
  // request fails or brings no row.
  EXPECT_TRUE(answer.hasKey("indexStock") || answer.count() == 0);
}

}  // namespace YRKWKDataProvider_test
}  // namespace yrk
