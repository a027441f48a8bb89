// Data providers: the centre keeps a provider under its keys until its reply has been processed;
// a provider stored under two keys leaves both at once; a reply reaches only its own provider.
#include <gtest/gtest.h>

#include <atomic>

#include "DLUserManagementTestSupport.h"
#include "LotteryServer.h"
#include "SubInterfacePeerJson.h"
#include "YRKLTDataProvider.h"
#include "YRKLTRequestData.h"
#include "YRKLTReplyClasses.h"
#include "YRKSubInterTestSupport.h"

namespace yrk {
namespace YRKLTDataProvider_test {

class HallProvider : public YRKLTDataProviderDefault {
  FND_CLASS(HallProvider)

 public:
  fnd::Value headerDic() override { return YRKLTRequestData::commonHeader(209, "1.2"); }
  fnd::Value bodyDic() override { return fnd::Value::dictionary({{"type", 101}}); }
  void processWithObject(const fnd::Value& userInfo) override {
    replies = YRKLTRequestData::replyObjectsOfMessage(userInfo);
    processed.store(true);
  }
  fnd::Value replies;
  std::atomic<bool> processed{false};
};

TEST(LotteryDataProviders, KeptUnderTheirKeysUntilTheirReply) {
  YRKLTDataProviderCenter center;
  auto a = std::make_shared<HallProvider>();
  a->init();
  center.addDataProvider(a, "one");
  center.addDataProvider(a, "two");
  center.addDataProvider(nullptr, "three");
  EXPECT_FALSE(center.providerForKey("three"));
  center.removeDataProvider(a.get());
  EXPECT_FALSE(center.providerForKey("one"));
  EXPECT_FALSE(center.providerForKey("two"));

  registerLotteryReplyClasses();
  test::ScopedUserManagement user;
  test::SubInterfaceLoopback net;
  ASSERT_TRUE(net.start());
  quillon::peers::SubInterfacePeerJson json{net.peer};
  quillon::peers::LotteryServer lottery;
  lottery.install(json);
  auto b = std::make_shared<HallProvider>();
  b->init();
  auto other = std::make_shared<HallProvider>();
  other->init();
  b->addToDataProviderCenterWithKey("cell-1");
  b->requestNetData();
  auto& shared = YRKLTDataProviderCenter::sharedDataProviderCenter();
  // Kept until its reply is processed (the reply may already have come and gone).
  const bool kept = shared.providerForKey("cell-1") == b;
  EXPECT_TRUE(kept || b->processed.load()) << "left before its reply";
  ASSERT_TRUE(test::waitUntil([&] { return b->processed.load(); }, 10));
  ASSERT_TRUE(b->replies.isArray());
  EXPECT_EQ(b->replies[0].objectAs<fnd::Object>()->className(), "YRKLTInterface209SubType101");
  EXPECT_TRUE(test::waitUntil([&] { return !shared.providerForKey("cell-1"); }, 5)) << "gone once processed";
  EXPECT_FALSE(other->processed.load()) << "the reply was addressed to its own provider";
}

}  // namespace YRKLTDataProvider_test
}  // namespace yrk
