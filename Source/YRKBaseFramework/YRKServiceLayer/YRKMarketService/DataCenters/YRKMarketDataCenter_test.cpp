// The market data centre of a page against the simulated exchange on loopback: a page's requests
// go out as one group, each reply comes back cached under its data type and agrees with the
// exchange's model; failed items leave no entry; a cleared centre hears nothing more; the quote
// push of the shown security is registered and cancelled at once, outside the group.

#include "YRKMarketDataCenter.h"

#include "DLCommonFunc.h"
#include "MRDPackageData2204.h"
#include "MRDPackageData2939.h"
#include "MRDPackageData2940.h"
#include "MRDPackageData2942.h"
#include "MRDPackageData2944.h"
#include "MarketDataCenterTestSupport.h"
#include "SimExchange.h"
#include "SimExchangeMarket.h"
#include "YRKMarketDataManagement.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace yrk {
namespace YRKMarketDataCenter_test {

using quillon::peers::MarketPacket;
using quillon::peers::MarketReply;
using quillon::peers::SimExchange;
using quillon::peers::SimExchangePush;

class YRKMarketDataCenterTest : public test::MarketDataCenterTest {
 protected:
  void SetUp() override {
    at = SimExchange::beijingTime(2024, 3, 13, 10, 15);
    pusher = quillon::peers::installWholeExchange(market, exchange, [this] { return at; }).pusher;
    MarketDataCenterTest::SetUp();
    center = std::make_shared<YRKMarketDataCenter>();
    center->setDelegate(delegate);
    for (const auto& sec : exchange->securities())
      if (sec.kind == quillon::peers::kSimStock) {
        code = sec.code;
        break;
      }
    ASSERT_FALSE(code.empty());
  }
  void TearDown() override {
    center.reset();
    MarketDataCenterTest::TearDown();
    pusher.reset();
  }

  // The pending group's item records, in the order they were added.
  std::vector<fnd::Value> pendingItems() const {
    std::vector<fnd::Value> items;
    auto virud = center->socketRequest()->virud();
    if (!virud) return items;
    const fnd::Value& list = virud->singleRequestData();
    for (const auto& entry : list.entries()) items.push_back(entry.second);
    return items;
  }

  std::shared_ptr<SimExchange> exchange = std::make_shared<SimExchange>();
  std::shared_ptr<SimExchangePush> pusher;
  int64_t at = 0;
  std::string code;
  std::shared_ptr<YRKMarketDataCenter> center;
};

TEST_F(YRKMarketDataCenterTest, OneGroupHandsBackEveryReplyByDataType) {
  center->request2939WithCode(code);
  center->request2940WithCode(code);
  center->request2204WithCode(code);
  center->request2942WithCode(code, 0);
  center->request2944WithCode(code, 7, 0, 30);
  center->sendAllRequestWithKey("RefreshMinuteVirud");
  const fnd::Value call = onlyCall();
  EXPECT_EQ(call.stringFor("key"), "RefreshMinuteVirud");
  const fnd::Value cache = call["cache"];
  EXPECT_EQ(cache.count(), 5u);

  const auto sec = exchange->security(code);
  const auto quote = exchange->quote(code, at);
  ASSERT_TRUE(sec && quote);
  auto staticData = cache["2939"].objectAs<MRDPackageData2939>();
  ASSERT_TRUE(staticData);
  EXPECT_EQ(staticData->name(), sec->name);
  EXPECT_EQ(staticData->closeprice(), quote->prevClose);
  auto dynamic = cache["2940"].objectAs<MRDPackageData2940>();
  ASSERT_TRUE(dynamic);
  EXPECT_EQ(dynamic->newprice(), quote->last);
  EXPECT_EQ(dynamic->highprice(), quote->high);
  EXPECT_TRUE(cache["2204"].objectAs<MRDPackageData2204>());
  auto minutes = cache["2942"].objectAs<MRDPackageData2942>();
  ASSERT_TRUE(minutes);
  const auto modelMinutes = exchange->minuteLine(code, at);
  ASSERT_EQ(minutes->minuteLineInfo().size(), modelMinutes.size());
  EXPECT_EQ(minutes->minuteLineInfo().back().price(), modelMinutes.back().price);
  auto bars = cache["2944"].objectAs<MRDPackageData2944>();
  ASSERT_TRUE(bars);
  const auto modelBars = exchange->klines(code, 7, 30, at);
  ASSERT_EQ(bars->klines().size(), modelBars.size());
  EXPECT_EQ(bars->klines().back().closeprice(), modelBars.back().close);

  // Sent as one group; the cache was emptied after the hand-over and nothing is pending.
  EXPECT_EQ(market.receivedCount(2939), 1u);
  EXPECT_EQ(market.receivedCount(2944), 1u);
  EXPECT_EQ(center->cacheSnapshot().count(), 0u);
  EXPECT_FALSE(center->socketRequest()->virud());
}

TEST_F(YRKMarketDataCenterTest, LevelTwoAndAnalysisPageGroup) {
  center->request2915WithCode(code);
  center->request2917WithCode(code, 0);
  center->request2918WithCode(code, 0, 30);
  center->request2922WithCode(code, 0);
  center->request2933WithCode(code, 0, 30);
  center->request2958WithCode(code, 1);
  center->request2974WithCode(code);
  center->sendAllRequestWithKey("level2");
  const fnd::Value cache = onlyCall()["cache"];
  for (const char* key : {"2915", "2917", "2918", "2922", "2933", "2958", "2974"}) {
    const auto reply = cache[key].objectAs<YRKMarketResponseDataBase>();
    ASSERT_TRUE(reply) << key;
    EXPECT_EQ(std::string(reply->className()), std::string("MRDPackageData") + key);
  }
}

TEST_F(YRKMarketDataCenterTest, AnUnansweredItemLeavesTheOthers) {
  market.setHandler(2942, [](const MarketPacket&) { return std::vector<MarketReply>{}; });
  center->request2939WithCode(code);
  center->request2940WithCode(code);
  center->request2942WithCode(code, 0);
  center->sendAllRequestWithKey("page");
  ASSERT_TRUE(market.waitForReceived(2942, 1, 5.0));
  // The answers that came are handled; the missing one ends in the channel's time-out.
  ASSERT_TRUE(test::waitUntil([&] { return center->cacheSnapshot().count() == 2; }));
  EXPECT_EQ(delegate->calls.size(), 0u);
  clock->clock().advance(YRKMarketDataManagement::kResponseTimeOut + 0.1);
  const fnd::Value call = onlyCall();
  const fnd::Value cache = call["cache"];
  EXPECT_EQ(cache.count(), 2u);
  EXPECT_TRUE(cache.hasKey("2939"));
  EXPECT_TRUE(cache.hasKey("2940"));
  EXPECT_FALSE(cache.hasKey("2942"));
}

TEST_F(YRKMarketDataCenterTest, NothingUsableIsAnError) {
  market.setEmptyAnswer(2939);
  market.setEmptyAnswer(2940);
  center->request2939WithCode("ZZ999999");
  center->request2940WithCode(code);
  center->sendAllRequestWithKey("page");
  const fnd::Value call = onlyCall();
  EXPECT_TRUE(call.boolFor("error"));
  EXPECT_TRUE(call.boolFor("errorIsAbsent"));
}

TEST_F(YRKMarketDataCenterTest, RepliesAfterClearingAreDropped) {
  center->request2939WithCode(code);
  center->request2940WithCode(code);
  center->sendAllRequestWithKey("page");
  // The answers are only handled on the main queue, which has not run yet.
  center->clearAllRequest();
  // Every answer has come back and been handed on when the channel's table is empty.
  const auto channel = manager->yrkMarketDataManagement()->rawNetworkManagement();
  ASSERT_TRUE(test::waitUntil([&] { return channel->requestCount() == 0; }));
  ASSERT_TRUE(clock->clock().advanceStepwise(30.0));
  EXPECT_EQ(delegate->calls.size(), 0u);
  EXPECT_EQ(center->cacheSnapshot().count(), 0u);

  // The centre works again for the next group.
  center->request2940WithCode(code);
  center->sendAllRequestWithKey("again");
  EXPECT_EQ(onlyCall()["cache"].count(), 1u);
}

TEST_F(YRKMarketDataCenterTest, RequestRecordsCarryTheirArguments) {
  struct Case {
    std::function<void()> add;
    int type;
    int64_t reqTag;
  };
  const std::vector<Case> cases = {
      {[&] { center->request2944WithCode(code, 5, 20240301, 100); }, 2944, 5},
      {[&] { center->request2942WithCode(code, 30); }, 2942, 30},
      {[&] { center->request2941WithCode(code, 7, 50); }, 2941, 0},
      {[&] { center->request2965WithCode("SH000001", 3); }, 2965, 0},
      {[&] { center->request2957WithCode(code, 20240301); }, 2957, 0},
      {[&] { center->request2915WithCode(code); }, 2915, 0},
      {[&] { center->request2917WithCode(code, 2); }, 2917, 0},
      {[&] { center->request2918WithCode(code, 20240301, 30); }, 2918, 0},
      {[&] { center->request2919WithCode(code, 20240301, 30); }, 2919, 0},
      {[&] { center->request2920WithCode(code, 20240301, 30); }, 2920, 0},
      {[&] { center->request2928WithCode(code, 20240301, 30); }, 2928, 0},
      {[&] { center->request2933WithCode(code, 20240301, 30); }, 2933, 0},
      {[&] { center->request2922WithCode(code, 0); }, 2922, 0},
      {[&] { center->request2923WithCode(code, 0); }, 2923, 0},
      {[&] { center->request2924WithCode(code, 0); }, 2924, 0},
      {[&] { center->request2958WithCode(code, 1); }, 2958, 0},
      {[&] { center->request2974WithCode(code); }, 2974, 0},
      {[&] { center->request2987WithCode(code); }, 2987, 0},
      {[&] { center->request2994WithCode(code); }, 2994, 0},
  };
  for (const Case& c : cases) {
    center = std::make_shared<YRKMarketDataCenter>();
    c.add();
    const auto items = pendingItems();
    ASSERT_EQ(items.size(), 1u) << c.type;
    EXPECT_EQ(items[0].intFor("reqType"), c.type);
    EXPECT_EQ(items[0].intFor("ReqTag"), c.reqTag) << c.type;
    EXPECT_TRUE(items[0].boolFor("NeedParserRspData")) << c.type;
  }
}

TEST_F(YRKMarketDataCenterTest, RequestBodiesNarrowArgumentsToTheirWireFields) {
  // Little-endian fields written out by hand, so the builders are checked against the layout
  // and not against themselves.
  const auto le16 = [](int64_t v) { return fnd::Bytes{uint8_t(v), uint8_t(v >> 8)}; };
  const auto le32 = [](int64_t v) { return fnd::Bytes{uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)}; };
  const auto join = [](std::initializer_list<fnd::Bytes> parts) {
    fnd::Bytes all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  };
  const std::string c = "SH600000";
  const fnd::Bytes text = join({le16(int64_t(c.size())), fnd::Bytes(c.begin(), c.end())});
  struct Case {
    const char* name;
    std::function<void()> add;
    int type;
    fnd::Bytes body;
    int64_t reqTag;
  };
  const std::vector<Case> cases = {
      // K-line type as one byte (300 -> 44), end date whole, count as 16 bits (70000 -> 4464).
      {"2944", [&] { center->request2944WithCode(c, 300, 20240301, 70000); }, 2944,
       join({text, fnd::Bytes{44}, le32(20240301), le16(4464)}), 300},
      // Begin position whole (negative stays negative), count as 16 bits (40000 -> -25536).
      {"2941", [&] { center->request2941WithCode(c, -5, 40000); }, 2941, join({text, le32(-5), le16(40000)}), 0},
      // Begin position as 16 bits (70000 -> 4464).
      {"2965", [&] { center->request2965WithCode(c, 70000); }, 2965, join({text, le16(4464)}), 0},
      {"2942", [&] { center->request2942WithCode(c, 65537); }, 2942, join({text, le16(1)}), 65537},
      {"2917", [&] { center->request2917WithCode(c, -2); }, 2917, join({text, le32(-2)}), 0},
      {"2918", [&] { center->request2918WithCode(c, 20240301, -1); }, 2918, join({text, le32(20240301), le16(-1)}), 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    center = std::make_shared<YRKMarketDataCenter>();
    k.add();
    const auto items = pendingItems();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].intFor("reqType"), k.type);
    EXPECT_EQ(items[0]["ReqNSData"].bytes(), k.body);
    EXPECT_EQ(items[0].intFor("ReqTag"), k.reqTag);
  }
}

TEST_F(YRKMarketDataCenterTest, SecurityRowAsksForCapitalInflowFieldsOnlyWhenTold) {
  const auto fieldOf = [&](bool inflow) {
    center = std::make_shared<YRKMarketDataCenter>();
    center->request2955WithCode(code, inflow);
    const auto items = pendingItems();
    EXPECT_EQ(items.size(), 1u);
    const fnd::Bytes body = items.empty() ? fnd::Bytes{} : items[0]["ReqNSData"].bytes();
    int32_t pos = 0;
    const int list = static_cast<uint16_t>(DLCommonFunc::readShort(body, pos));
    EXPECT_EQ(list, 60102);
    return static_cast<uint16_t>(DLCommonFunc::readShort(body, pos));
  };
  EXPECT_EQ(fieldOf(true), 4416);
  EXPECT_EQ(fieldOf(false), 320);
}

TEST_F(YRKMarketDataCenterTest, QuotePushIsRegisteredAndCancelledAtOnce) {
  center->registerPushDataWithCode(code, 4096, 4096);
  EXPECT_EQ(center->propertyField(), 4096);
  ASSERT_TRUE(market.waitForReceived(2978, 1, 5.0));
  ASSERT_TRUE(test::waitUntil([&] { return pusher->registrations().count(254) == 1; }));
  const auto reg = pusher->registrations().at(254);
  EXPECT_EQ(reg.codes, std::vector<std::string>{code});
  EXPECT_EQ(reg.fieldMask, 4096u);
  EXPECT_FALSE(center->socketRequest()->virud());  // not part of a group
  EXPECT_EQ(center->socketRequest()->callBackCount(), 0u);

  // An empty code keeps the mask but sends nothing.
  center->registerPushDataWithCode("", 1, 64);
  EXPECT_EQ(center->propertyField(), 64);
  center->unRegisterPushData();
  EXPECT_EQ(center->propertyField(), 0);
  ASSERT_TRUE(market.waitForReceived(2978, 2, 5.0));
  ASSERT_TRUE(test::waitUntil([&] { return pusher->registrations().empty(); }));
  test::waitUntil([] { return fnd::DispatchQueue::allIdle(); });
  EXPECT_EQ(market.receivedCount(2978), 2u);
}

}  // namespace YRKMarketDataCenter_test
}  // namespace yrk
