// The open-fund data centre against the loopback market server: the fund requests go out as one
// group, each parsed reply is cached under its interface number and the group's answer hands the
// cache to the delegate (or reports an error when nothing was cached).

#include "YRKOpenFundDataCenter.h"

#include "DLCommonFunc.h"
#include "MRDPackageData2310.h"
#include "MarketDataCenterTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace yrk {
namespace YRKOpenFundDataCenter_test {

using quillon::peers::MarketPacket;
using quillon::peers::MarketReply;

constexpr const char* kCode = "OF110022";

fnd::Bytes basicInfoBody() {
  fnd::Bytes body;
  DLCommonFunc::writeString(body, kCode);
  DLCommonFunc::writeString(body, "易方达消费");
  DLCommonFunc::writeByte(body, 7);
  DLCommonFunc::writeByte(body, 4);
  return body;
}

fnd::Bytes trendBody() {
  fnd::Bytes body;
  DLCommonFunc::writeShort(body, 2);
  for (int32_t v : {20240102, 10100, 10050, 20240103, 10200, 10100}) DLCommonFunc::writeIntNum(body, v);
  return body;
}

// The code a fund request carries as its body.
std::string requestedCode(const MarketPacket& request) {
  int32_t pos = 0;
  return DLCommonFunc::readString(request.body, pos);
}

class YRKOpenFundDataCenterTest : public test::MarketDataCenterTest {
 protected:
  void SetUp() override {
    MarketDataCenterTest::SetUp();
    center = std::make_shared<YRKOpenFundDataCenter>();
    center->setDelegate(delegate);
  }
  void TearDown() override {
    center.reset();
    MarketDataCenterTest::TearDown();
  }

  std::shared_ptr<YRKOpenFundDataCenter> center;
};

TEST_F(YRKOpenFundDataCenterTest, GroupRepliesAreCachedUnderTheirInterfaceNumbers) {
  market.setHandler(2310, [](const MarketPacket& r) {
    return std::vector<MarketReply>{MarketReply(requestedCode(r) == kCode ? basicInfoBody() : fnd::Bytes{})};
  });
  market.setHandler(2311, [](const MarketPacket&) { return std::vector<MarketReply>{MarketReply(trendBody())}; });

  center->request2310WithCode(kCode);
  center->request2311WithCode(kCode);
  center->sendAllRequestWithKey("fundPage");
  fnd::Value call = onlyCall();
  EXPECT_EQ(call.stringFor("key"), "fundPage");
  const fnd::Value cache = call["cache"];
  EXPECT_EQ(cache.count(), 2u);
  auto basic = cache["2310"].objectAs<MRDPackageData2310>();
  ASSERT_TRUE(basic);
  EXPECT_EQ(basic->name(), "易方达消费");
  EXPECT_EQ(basic->decimal(), 4);
  auto trend = cache["2311"].objectAs<MRDPackageData2311>();
  ASSERT_TRUE(trend);
  ASSERT_EQ(trend->rows().size(), 2u);
  EXPECT_EQ(trend->rows()[1]->value(), 10200);

  // Both went out once, carrying the code; the centre's cache was emptied after the hand-over.
  EXPECT_EQ(market.receivedCount(2310), 1u);
  EXPECT_EQ(market.receivedCount(2311), 1u);
  for (const MarketPacket& p : market.receivedPackets()) {
    if (p.type == 2311) {
      EXPECT_EQ(requestedCode(p), kCode);
    }
  }
  EXPECT_EQ(center->cacheSnapshot().count(), 0u);
}

TEST_F(YRKOpenFundDataCenterTest, FailedItemsLeaveNoEntry) {
  // An empty answer carries no reply to parse: a failed item.
  const auto broken = [](const MarketPacket&) { return std::vector<MarketReply>{MarketReply(fnd::Bytes{})}; };
  const auto good2310 = [](const MarketPacket&) { return std::vector<MarketReply>{MarketReply(basicInfoBody())}; };
  const auto good2316 = [](const MarketPacket&) {
    fnd::Bytes body;
    DLCommonFunc::writeShort(body, 1);
    DLCommonFunc::writeIntNum(body, 20240102);
    DLCommonFunc::writeIntNum(body, 23456);
    return std::vector<MarketReply>{MarketReply(body)};
  };

  // The money-fund tab: 2310 answers, 2316 breaks.
  market.setHandler(2310, good2310);
  market.setHandler(2316, broken);
  center->request2310WithCode(kCode);
  center->request2316WithCode(kCode);
  center->sendAllRequestWithKey("money");
  fnd::Value call = onlyCall();
  EXPECT_EQ(call["cache"].count(), 1u);
  EXPECT_TRUE(call["cache"].hasKey("2310"));

  // Now 2316 answers and 2310 breaks.
  market.setHandler(2310, broken);
  market.setHandler(2316, good2316);
  center->request2310WithCode(kCode);
  center->request2316WithCode(kCode);
  center->sendAllRequestWithKey("money");
  call = onlyCall();
  EXPECT_EQ(call["cache"].count(), 1u);
  auto money = call["cache"]["2316"].objectAs<MRDPackageData2316>();
  ASSERT_TRUE(money);
  ASSERT_EQ(money->rows().size(), 1u);
  EXPECT_EQ(money->rows()[0]->lastValue(), 23456);
  EXPECT_EQ(money->rows()[0]->value(), 0);

  // Both break: the delegate hears an error, with no error object.
  market.setHandler(2316, broken);
  center->request2310WithCode(kCode);
  center->request2316WithCode(kCode);
  center->sendAllRequestWithKey("money");
  call = onlyCall();
  EXPECT_TRUE(call.boolFor("error"));
  EXPECT_TRUE(call.boolFor("errorIsAbsent"));
}

TEST_F(YRKOpenFundDataCenterTest, DelegateMaySendTheNextGroupFromItsCall) {
  market.setHandler(2310, [](const MarketPacket&) { return std::vector<MarketReply>{MarketReply(basicInfoBody())}; });
  market.setHandler(2315, [](const MarketPacket&) {
    fnd::Bytes body;
    DLCommonFunc::writeString(body, "基金简介");
    return std::vector<MarketReply>{MarketReply(body)};
  });
  delegate->onData = [this] {
    delegate->onData = nullptr;
    center->clearAllRequest();
    center->request2315WithCode(kCode);
    center->sendAllRequestWithKey("second");
  };
  center->request2310WithCode(kCode);
  center->sendAllRequestWithKey("first");
  ASSERT_TRUE(delegate->calls.waitForCount(2));
  EXPECT_EQ(delegate->calls.at(0).stringFor("key"), "first");
  const fnd::Value second = delegate->calls.at(1);
  EXPECT_EQ(second.stringFor("key"), "second");
  EXPECT_EQ(second["cache"].count(), 1u);
  auto text = second["cache"]["2315"].objectAs<MRDPackageData2315>();
  ASSERT_TRUE(text);
  EXPECT_EQ(text->basicInfo(), "基金简介");
}

TEST_F(YRKOpenFundDataCenterTest, ClearedRequestsCallNothing) {
  market.setStopAnswering(true);
  center->request2315WithCode(kCode);
  center->sendAllRequestWithKey("desc");
  ASSERT_TRUE(market.waitForReceived(2315, 1, 5.0));
  center->safeAddObject(fnd::Value(), "2315");  // absent and null replies are not stored
  center->safeAddObject(fnd::Value::null(), "2315");
  EXPECT_EQ(center->cacheSnapshot().count(), 0u);
  center->safeAddObject(fnd::Value("x"), "2315");
  center->clearAllRequest();
  EXPECT_EQ(center->cacheSnapshot().count(), 0u);
  // The time-out answer finds no callback any more.
  clock->clock().advance(10.0);
  test::waitUntil([] { return fnd::DispatchQueue::allIdle(); }, 0.5);
  EXPECT_EQ(delegate->calls.size(), 0u);
}

}  // namespace YRKOpenFundDataCenter_test
}  // namespace yrk
