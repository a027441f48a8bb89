#pragma once
// Test support: the lottery server on the sub-interface loopback and the test clock, with a
// user of the test's own, and one lottery request through a plain data provider (`fetch`: the
// first reply object, none when the request got no reply object). Included by tests only.

#include <gtest/gtest.h>

#include <atomic>

#include "DLUserManagementTestSupport.h"
#include "Foundation/Date.h"
#include "LotteryServer.h"
#include "SubInterfacePeerJson.h"
#include "YRKLTDataProvider.h"
#include "YRKLTReplyClasses.h"
#include "YRKLTRequestData.h"
#include "YRKSubInterTestSupport.h"

namespace yrk::test {

class ListProvider : public YRKLTDataProviderDefault {
  FND_CLASS(ListProvider)

 public:
  ListProvider(uint32_t service, int64_t type, fnd::Value extra) : service_(service), type_(type), extra_(extra) {}
  fnd::Value headerDic() override { return YRKLTRequestData::commonHeader(service_); }
  fnd::Value bodyDic() override {
    fnd::Value body = fnd::Value::dictionary({{"type", type_}});
    if (extra_.isDictionary()) body.addEntries(extra_);
    return body;
  }
  void processWithObject(const fnd::Value& userInfo) override {
    const fnd::Value replies = YRKLTRequestData::replyObjectsOfMessage(userInfo);
    if (replies.isArray()) reply = replies[0].objectAs<YRKLTSubInterfaceBase>();
    done.store(true);
  }
  std::shared_ptr<YRKLTSubInterfaceBase> reply;
  std::atomic<bool> done{false};

 private:
  uint32_t service_;
  int64_t type_;
  fnd::Value extra_;
};

// A loopback lottery server on the test clock, and one request through the client's provider.
class LotteryListsPeerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    registerLotteryReplyClasses();
    ASSERT_TRUE(net.start());
    net.setResponseTimeOut(SubInterfaceLoopback::kPageResponseTimeOut);
    lottery.install(json);
  }
  // The servers stop before the peers and the lottery server they call go away, whatever
  // TearDown a derived fixture has.
  ~LotteryListsPeerTest() override { net.stop(); }
  std::shared_ptr<YRKLTSubInterfaceBase> fetch(uint32_t service, int64_t type, fnd::Value extra = fnd::Value()) {
    auto p = std::make_shared<ListProvider>(service, type, extra);
    p->init();
    p->addToDataProviderCenterWithKey("list");
    p->requestNetData();
    EXPECT_TRUE(waitUntil([&] { return p->done.load(); }, 10));
    return p->reply;
  }
  void setTime(int64_t t) { net.clock->clock().setWallTime(static_cast<double>(t)); }

  static constexpr int64_t kOrigin = 1735689600;  // 2025-01-01 00:00 UTC
  ScopedUserManagement user;
  SubInterfaceLoopback net;
  quillon::peers::SubInterfacePeerJson json{net.peer};
  quillon::peers::LotteryServer lottery{
      quillon::peers::LotteryServer::Options{[] { return static_cast<int64_t>(fnd::Date::now().timeIntervalSince1970()); }}};
};

}  // namespace yrk::test
