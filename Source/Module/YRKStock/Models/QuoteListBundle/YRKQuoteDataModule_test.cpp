// The quote data module against the simulated exchange on loopback (dispatch server, data
// manager, market channel, message centre): pages of a sorted list land under their positions
// in the whole list, a reload replaces the cache, a merge keeps the rows outside the page, the
// quotes of a code list replace the cache in request order, and failures reach the observer (or
// the log) while the cache stays as it was.

#include "YRKQuoteDataModule.h"

#include "CMLogMessage.h"
#include "DLCommonFunc.h"
#include "MarketDataCenterTestSupport.h"
#include "SimExchange.h"
#include "SimExchangeLists.h"
#include "YRKMarketDataManagement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace yrk {
namespace YRKQuoteDataModule_test {

using quillon::peers::MarketPacket;
using quillon::peers::MarketReply;
using quillon::peers::SimExchange;
using quillon::peers::SimExchangeLists;

constexpr uint16_t kAShares = 0;
constexpr uint16_t kCodeList = 107;
// The same mask goes into the module's requests and into the exchange's own query in exchangePage,
// so both sides describe the same list.
constexpr uint16_t kFields = 33277;

// A snapshot of one notification. It copies keys and codes because the observer is handed the live
// cache, which later replies change.
struct Update {
  std::vector<uint64_t> keys;
  std::vector<std::string> codes;  // in key order
  int64_t maxCount = 0;
  // Has to be recorded inside the callback: the module clears the flag right after it returns, so
  // a test looking later would find it false.
  bool needReloadDuringCall = false;
};

class RecordingObserver : public YRKQuoteDataModuleDelegate {
 public:
  // With false the observer declines error messages, which sends them to the log instead; its
  // errors list must then stay empty.
  explicit RecordingObserver(bool answersErrors = true) : answersErrors_(answersErrors) {}
  void quoteDataModuleDidListItemsUpdatedMaxCount(YRKQuoteDataModule& module, const YRKQuoteListItemCache& listItems,
                                                  int64_t maxCount) override {
    Update u;
    for (const auto& [key, item] : listItems) {
      u.keys.push_back(key);
      u.codes.push_back(item ? item->code() : std::string());
    }
    u.maxCount = maxCount;
    u.needReloadDuringCall = module.needReload();
    updates.push_back(std::move(u));
  }
  bool answersFetchDataErrorWithMessage() const override { return answersErrors_; }
  void quoteDataModuleFetchDataErrorWithMessage(YRKQuoteDataModule&, const std::string& message) override {
    errors.push_back(message);
  }
  std::vector<Update> updates;
  std::vector<std::string> errors;

 private:
  bool answersErrors_;
};

// Connects a module to the simulated exchange and asks that same exchange, directly, for the
// expected rows. The tests therefore compare two views of one list and contain no fixed stock
// codes, apart from one that must be unknown.
class YRKQuoteDataModuleTest : public test::MarketDataCenterTest {
 protected:
  void SetUp() override {
    // A fixed moment keeps the exchange's figures, and with them the sort order, the same for the
    // module's request and for the direct query. The handler reads it through this, so both use
    // the same value.
    at = SimExchange::beijingTime(2024, 3, 13, 10, 15);
    SimExchangeLists::install(market, exchange, [this] { return at; });
    MarketDataCenterTest::SetUp();
    // Made last, after the base fixture has set up what the module sends its requests through.
    module = std::make_shared<YRKQuoteDataModule>(observer);
  }
  void TearDown() override {
    // Released before the base fixture takes its services down, the reverse of the order in SetUp.
    module.reset();
    MarketDataCenterTest::TearDown();
  }

  // The codes of the exchange's sorted list from `begin`, `count` rows.
  std::vector<std::string> exchangePage(int8_t sortField, int8_t sortType, int16_t begin, int16_t count) const {
    SimExchangeLists::Query q;
    q.listId = kAShares;
    q.mask = kFields;
    q.sortField = sortField;
    q.sortType = sortType;
    q.beginPos = begin;
    q.reqCount = count;
    return SimExchangeLists::pageCodes(*exchange, q, at);
  }
  // Counts the rows of one page that starts at 0 and asks for 32767, the largest count an int16_t
  // can hold. The result is the whole list as long as it is no longer than that.
  int64_t exchangeTotal() const { return int64_t(exchangePage(1, 0, 0, 32767).size()); }

  // Waits for at least n notifications in total since the start of the test, not for n new ones.
  bool waitForUpdates(size_t n) {
    return test::waitUntil([&] { return observer->updates.size() >= n; });
  }
  // Lets work already queued on the main loop run out. Tests call it before claiming that
  // something did not happen, since a late notification would otherwise go unnoticed.
  void settle() {
    EXPECT_TRUE(fnd::RunLoop::main().runUntilIdle());
  }

  // Consecutive keys beginning with from: range(0, 3) is 0, 1, 2. The second argument is a count,
  // not an end.
  static std::vector<uint64_t> range(uint64_t from, uint64_t count) {
    std::vector<uint64_t> keys;
    for (uint64_t k = from; k < from + count; ++k) keys.push_back(k);
    return keys;
  }

  std::shared_ptr<SimExchange> exchange = std::make_shared<SimExchange>();
  int64_t at = 0;
  std::shared_ptr<RecordingObserver> observer = std::make_shared<RecordingObserver>();
  std::shared_ptr<YRKQuoteDataModule> module;
};

TEST_F(YRKQuoteDataModuleTest, PagesFetchedOneByOneLandUnderTheirListPositions) {
  const int64_t total = exchangeTotal();
  // With at least 25 rows the last page starts at 22 or later, so it cannot overlap the rows 0-19
  // fetched before and the count of 23 below holds.
  ASSERT_GE(total, 25);

  module->setNeedReload(true);
  module->fetch2955ItemsWithListTypeFieldTypeSortFieldSortDirectionBeginPosReqCount(kAShares, kFields, 1, false, 0, 10);
  ASSERT_TRUE(waitForUpdates(1));
  // A reference into a vector that grows with each notification, so it must not be used after the
  // next fetch. The same goes for second below.
  const Update& first = observer->updates[0];
  EXPECT_TRUE(first.needReloadDuringCall);
  EXPECT_FALSE(module->needReload());
  EXPECT_EQ(first.maxCount, total);
  EXPECT_EQ(first.keys, range(0, 10));
  EXPECT_EQ(first.codes, exchangePage(1, 0, 0, 10));

  // The next page merges: rows 10-19 join rows 0-9, which stay.
  module->fetch2955ItemsWithListTypeFieldTypeSortFieldSortDirectionBeginPosReqCount(kAShares, kFields, 1, false, 10, 10);
  ASSERT_TRUE(waitForUpdates(2));
  const Update& second = observer->updates[1];
  EXPECT_FALSE(second.needReloadDuringCall);
  EXPECT_EQ(second.keys, range(0, 20));
  EXPECT_EQ(second.codes, exchangePage(1, 0, 0, 20));
  EXPECT_EQ(module->totalCount(), total);

  // The last page, short of a whole page, stays at its positions.
  const int16_t last = int16_t(total - 3);
  // Asks for 10 rows where only 3 are left. The reply then ends exactly at the total, the limit at
  // which a page still keeps its own positions.
  module->fetch2955ItemsWithListTypeFieldTypeSortFieldSortDirectionBeginPosReqCount(kAShares, kFields, 1, false, last, 10);
  ASSERT_TRUE(waitForUpdates(3));
  const auto& cache = module->listItemCache();
  // 10 + 10 + 3 rows. The positions between 20 and the last page are absent from the map rather
  // than filled with empty rows.
  EXPECT_EQ(cache.size(), 23u);
  const auto tail = exchangePage(1, 0, last, 10);
  ASSERT_EQ(tail.size(), 3u);
  for (size_t i = 0; i < tail.size(); ++i) {
    ASSERT_TRUE(cache.count(uint64_t(last) + i)) << i;
    EXPECT_EQ(cache.at(uint64_t(last) + i)->code(), tail[i]) << i;
  }
}

// Starts with 30 cached rows, more than the 5 of the second page, so any row that survived the
// reload would show up in the keys.
TEST_F(YRKQuoteDataModuleTest, AReloadReplacesTheCacheFromKeyZeroWhateverTheBeginPosition) {
  module->setNeedReload(true);
  module->fetch2955ItemsWithListTypeFieldTypeSortFieldSortDirectionBeginPosReqCount(kAShares, kFields, 4, true, 0, 30);
  ASSERT_TRUE(waitForUpdates(1));
  ASSERT_EQ(module->listItemCache().size(), 30u);

  // A new sort restarts the list: the page from 20 is stored under 0-4, nothing else is kept.
  module->setNeedReload(true);
  module->fetch2955ItemsWithListTypeFieldTypeSortFieldSortDirectionBeginPosReqCount(kAShares, kFields, 2, false, 20, 5);
  ASSERT_TRUE(waitForUpdates(2));
  EXPECT_TRUE(observer->updates[1].needReloadDuringCall);
  EXPECT_EQ(observer->updates[1].keys, range(0, 5));
  // The rows are those ranked 20-24 by the new sort, although their keys are 0-4: after such a
  // reload a key no longer equals the server-side position.
  EXPECT_EQ(observer->updates[1].codes, exchangePage(2, 0, 20, 5));
  EXPECT_FALSE(module->needReload());
}

// The list shrank between two pages: a page that reaches past the new total is stored from 0.
TEST_F(YRKQuoteDataModuleTest, APageReachingPastTheTotalIsStoredFromKeyZero) {
  // Shared with the handler, so a value written later in the test changes the replies from then
  // on. While it is 0 the replies keep their real total.
  const auto shrunk = std::make_shared<int16_t>(0);
  market.setHandler(2955, [this, shrunk](const MarketPacket& request) {
    auto query = SimExchangeLists::readRequest(request.body, false);
    fnd::Bytes body = SimExchangeLists::stockListBody(*exchange, *query, at);
    // Only the two bytes of the total, at offsets 4 and 5, are overwritten; the rows stay those of
    // the real list. The reply thus claims 25 rows in all while delivering ranks 20-29.
    if (*shrunk > 0) {
      fnd::Bytes total;
      DLCommonFunc::writeShort(total, *shrunk);
      body[4] = total[0];
      body[5] = total[1];
    }
    return std::vector<MarketReply>{MarketReply(body)};
  });
  module->setNeedReload(true);
  module->fetch2955ItemsWithListTypeFieldTypeSortFieldSortDirectionBeginPosReqCount(kAShares, kFields, 1, false, 0, 20);
  ASSERT_TRUE(waitForUpdates(1));

  *shrunk = 25;  // 10 rows from 20 would end at 30
  module->fetch2955ItemsWithListTypeFieldTypeSortFieldSortDirectionBeginPosReqCount(kAShares, kFields, 1, false, 20, 10);
  ASSERT_TRUE(waitForUpdates(2));
  EXPECT_EQ(observer->updates[1].maxCount, 25);
  // Still 20 keys: the 10 new rows replace keys 0-9, and the rows under 10-19 remain from the
  // first page, because this is a merge and not a reload.
  EXPECT_EQ(observer->updates[1].keys, range(0, 20));
  const auto page = exchangePage(1, 0, 20, 10);
  ASSERT_EQ(page.size(), 10u);
  for (size_t i = 0; i < page.size(); ++i) EXPECT_EQ(module->listItemCache().at(i)->code(), page[i]) << i;
}

TEST_F(YRKQuoteDataModuleTest, TheQuotesOfACodeListReplaceTheCacheInRequestOrder) {
  module->setNeedReload(true);
  module->fetch2955ItemsWithListTypeFieldTypeSortFieldSortDirectionBeginPosReqCount(kAShares, kFields, 1, false, 0, 30);
  ASSERT_TRUE(waitForUpdates(1));

  // Taken from a different sort and then reversed, so the order checked below can come only from
  // the request, not from a ranking.
  std::vector<std::string> codes = exchangePage(9, 1, 5, 3);
  std::reverse(codes.begin(), codes.end());
  // Inserted at index 1, which is why codes[0], codes[2] and codes[3] are the ones expected back.
  // The rows close up under keys 0-2 without a gap.
  codes.insert(codes.begin() + 1, "SH999998");  // unknown to the exchange: left out
  // Set so that the test can see it survive: a page reply would clear it.
  module->setNeedReload(true);
  module->fetch2955ItemsWithListTypeFieldTypeCodeList(kCodeList, kFields, codes);
  ASSERT_TRUE(waitForUpdates(2));
  const Update& u = observer->updates[1];
  EXPECT_EQ(u.keys, range(0, 3));
  EXPECT_EQ(u.codes, (std::vector<std::string>{codes[0], codes[2], codes[3]}));
  EXPECT_EQ(u.maxCount, 3);
  // A code-list reply neither reads nor clears the reload flag.
  EXPECT_TRUE(module->needReload());

  // An empty code list sends nothing and tells nobody.
  const size_t sent = market.receivedCount(2955);
  module->fetch2955ItemsWithListTypeFieldTypeCodeList(kCodeList, kFields, {});
  // Without this, the two counts below could be compared before a wrongly sent request had a
  // chance to arrive.
  settle();
  EXPECT_EQ(market.receivedCount(2955), sent);
  EXPECT_EQ(observer->updates.size(), 2u);
}

TEST_F(YRKQuoteDataModuleTest, AFailedPageReachesTheObserverAndLeavesTheCache) {
  module->setNeedReload(true);
  module->fetch2955ItemsWithListTypeFieldTypeSortFieldSortDirectionBeginPosReqCount(kAShares, kFields, 1, false, 0, 20);
  ASSERT_TRUE(waitForUpdates(1));
  const int64_t total = module->totalCount();

  // The request is accepted but gets no reply, so the failure can only be a time-out.
  market.setHandler(2955, [](const MarketPacket&) { return std::vector<MarketReply>{}; });
  // Asks for a reload, which would empty the cache on success. That makes the 20 rows checked
  // below proof that the failure touched nothing.
  module->setNeedReload(true);
  module->fetch2955ItemsWithListTypeFieldTypeSortFieldSortDirectionBeginPosReqCount(kAShares, kFields, 2, false, 0, 20);
  // Two requests counting the successful first page, because the count runs over the whole test.
  ASSERT_TRUE(market.waitForReceived(2955, 2, 5.0));
  // The server may see the request before the channel has armed its time-out: time passes
  // until the time-out is reported.
  ASSERT_TRUE(test::waitUntil([&] {
    clock->clock().advance(YRKMarketDataManagement::kResponseTimeOut + 0.1);
    return !observer->errors.empty();
  }));
  EXPECT_EQ(observer->errors[0], "网络不给力,请求超时");
  // Still the one update of the first page: a failure is reported as an error only, never as an
  // update as well.
  EXPECT_EQ(observer->updates.size(), 1u);
  EXPECT_EQ(module->listItemCache().size(), 20u);
  EXPECT_EQ(module->totalCount(), total);
  EXPECT_TRUE(module->needReload());
}

TEST_F(YRKQuoteDataModuleTest, WithoutTheErrorOperationTheFailureGoesToTheLog) {
  std::vector<std::string> logged;
  std::mutex mutex;
  // The sink collects log blocks under a mutex, and the wait below takes the same mutex before
  // reading them, so a block may be logged from any thread.
  CMLogSetSink([&](std::string_view block) {
    std::lock_guard<std::mutex> lock(mutex);
    logged.emplace_back(block);
  });
  auto quiet = std::make_shared<RecordingObserver>(false);
  // Replaces the fixture's observer, which would have accepted the message and kept it out of the
  // log.
  module->attachObserver(quiet);
  market.setHandler(2955, [](const MarketPacket&) { return std::vector<MarketReply>{}; });
  module->fetch2955ItemsWithListTypeFieldTypeSortFieldSortDirectionBeginPosReqCount(kAShares, kFields, 1, false, 0, 20);
  ASSERT_TRUE(market.waitForReceived(2955, 1, 5.0));
  const bool found = test::waitUntil([&] {
    clock->clock().advance(YRKMarketDataManagement::kResponseTimeOut + 0.1);
    std::lock_guard<std::mutex> lock(mutex);
    for (const auto& block : logged)
      if (block.find("ERROR") != std::string::npos && block.find("网络不给力,请求超时") != std::string::npos) return true;
    return false;
  });
  // The sink refers to local variables of this test, so it has to be removed before they go out of
  // scope.
  CMLogSetSink(nullptr);
  EXPECT_TRUE(found);
  EXPECT_TRUE(quiet->errors.empty());
}

TEST_F(YRKQuoteDataModuleTest, ADetachedObserverHearsNothingWhileTheCacheStillFills) {
  module->detachObserver();
  module->setNeedReload(true);
  module->fetch2955ItemsWithListTypeFieldTypeSortFieldSortDirectionBeginPosReqCount(kAShares, kFields, 1, false, 0, 20);
  // No notification will come to wait for, so the test watches the cache itself.
  ASSERT_TRUE(test::waitUntil([&] { return module->listItemCache().size() == 20; }));
  settle();
  EXPECT_TRUE(observer->updates.empty());
  // The flag is cleared even though nobody was told: the reload counts as done once its rows are
  // stored.
  EXPECT_FALSE(module->needReload());
}

}  // namespace YRKQuoteDataModule_test
}  // namespace yrk
