// The push dispatcher on its own centres: parsing by data type, delivery by registered name on
// the main queue, registration bookkeeping.
#include "YRKMarketPushDataModule.h"

#include "DLCommonFunc.h"
#include "DLTestSupport.h"
#include "MRDPushPackageData.h"

#include "Foundation/RunLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace YRKMarketPushDataModule_test {

using fnd::Bytes;
using fnd::Value;
using namespace yrk;

// Recording observer: every delivery is appended to got with its name, its user info and whether
// the main run loop was current, so a test can check count, order and thread once the queue has
// been drained.
class PushReceiver : public fnd::Object {
 public:
  struct Delivery {
    std::string name;
    Value userInfo;
    bool onMain;
  };
  std::vector<Delivery> got;
  void responsePushData(const fnd::Notification& n) {
    got.push_back({n.name, n.userInfo, fnd::RunLoop::main().isCurrent()});
  }
  static YRKMarketPushDataModule::Selector selector() {
    return CMNotificationCenter::selector<PushReceiver>(&PushReceiver::responsePushData);
  }
};

// Builds the raw packet in the order zero byte, data type, 0x20, body length, body. The length
// field has 16 bits, so a body must stay below 65,536 bytes to be announced correctly; Bytes{1, 2,
// 3} is announced as 3.
Bytes pushPacket(int16_t type, const Bytes& body) {
  Bytes p{0x00};
  DLCommonFunc::writeShort(p, type);
  DLCommonFunc::writeUnsignedShort(p, 0x20);
  DLCommonFunc::writeUnsignedShort(p, static_cast<uint16_t>(body.size()));
  p.insert(p.end(), body.begin(), body.end());
  return p;
}

// A body with the single row SH600000; the 1234 written last is the number the first test reads
// back through newprice().
Bytes quoteRows() {
  Bytes b;
  DLCommonFunc::writeIntNum(b, 0x1000);
  DLCommonFunc::writeShort(b, 0);
  DLCommonFunc::writeShort(b, 1);
  DLCommonFunc::writeString(b, "SH600000");
  DLCommonFunc::writeIntNum(b, 1234);
  return b;
}

// A reply class that refuses every packet, as a class may where its own layout says so.
class MRDPackageData2997 : public YRKMarketResponseDataBase {
  FND_CLASS(MRDPackageData2997)
 public:
  uint32_t parseFromData(const fnd::Bytes&, uint32_t) override { return 0; }
};

// gtest builds a new fixture for each test, so registrations and added reply classes never carry
// over. The module listens on a private source centre and delivers on a private target centre.
class PushDispatcher : public ::testing::Test {
 protected:
  void SetUp() override {
    registerPushReplyClasses(registry);
    module = YRKMarketPushDataModule::create(source, target, registry);
  }

  // Posts the push as the market data manager does and runs the main queue until the
  // dispatcher's hops are done.
  Value push(int16_t type, const Bytes& body) {
    Value rsp = Value::dictionary();
    // The raw packet sits two levels deep, at RspData then RspMetaData; the dispatcher puts the
    // parsed object under the same key on the top level.
    rsp.set("RspMetaData", Value::data(pushPacket(type, body)));
    Value msg = Value::dictionary();
    msg.set("RspData", rsp);
    source.post(YRKMarketPushDataModule::kPushingDataNotif, nullptr, msg);
    // Delivery is queued on the main run loop, so without this drain the expectations would run
    // before any receiver was called.
    fnd::RunLoop::main().runUntilIdle();
    return msg;
  }

  // Centres and registry are declared ahead of module because members are destroyed in reverse
  // order: the fixture releases the module while the objects it was created with still exist.
  fnd::NotificationCenter source;
  CMNetLayerNotificationCenter target;
  fnd::ClassRegistry registry;
  std::shared_ptr<YRKMarketPushDataModule> module;
};

TEST_F(PushDispatcher, ReceiversOfTheTypeGetTheParsedPushInRegistrationOrderOnMain) {
  auto minute = std::make_shared<PushReceiver>();
  auto kline = std::make_shared<PushReceiver>();
  auto other = std::make_shared<PushReceiver>();
  module->setObserverNotificationForObserver(minute, "MinutePush2978", 2978, PushReceiver::selector());
  module->setObserverNotificationForObserver(kline, "KLinePush2978", 2978, PushReceiver::selector());
  module->setObserverNotificationForObserver(other, "Advertisment", 2988, PushReceiver::selector());

  const Value msg = push(2978, quoteRows());
  // ASSERT rather than EXPECT, since got[0] is read below and a failed size check has to end the
  // test first.
  ASSERT_EQ(minute->got.size(), 1u);
  ASSERT_EQ(kline->got.size(), 1u);
  // This receiver is registered for 2988, so a push of type 2978 must pass it by.
  EXPECT_TRUE(other->got.empty());
  EXPECT_EQ(minute->got[0].name, "MinutePush2978");
  EXPECT_TRUE(minute->got[0].onMain);

  const Value info = kline->got[0].userInfo;
  EXPECT_EQ(info["responseFlag"].intValue(), 1);
  auto parsed = info["RspMetaData"].objectAs<MRDPackageData2978>();
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->resultData()[0].objectAs<ProductListItem>()->newprice(), 1234);
  EXPECT_TRUE(info["RspData"]["RspMetaData"].isData());
  // The poster's dictionary is left as it was.
  EXPECT_FALSE(msg.hasKey("responseFlag"));
}

TEST_F(PushDispatcher, OrderFollowsTheNameList) {
  auto receiver = std::make_shared<PushReceiver>();
  module->setObserverNotificationForObserver(receiver, "HomeStock2978", 2978, PushReceiver::selector());
  module->setObserverNotificationForObserver(receiver, "MinutePush2978", 2978, PushReceiver::selector());
  // One push gives one delivery per registered name, even though both names belong to the same
  // object.
  push(2978, quoteRows());
  ASSERT_EQ(receiver->got.size(), 2u);
  EXPECT_EQ(receiver->got[0].name, "HomeStock2978");
  EXPECT_EQ(receiver->got[1].name, "MinutePush2978");
}

TEST_F(PushDispatcher, RegisteringTwiceListsOnceButDeliversTwiceUnlessCheckedFirst) {
  auto twice = std::make_shared<PushReceiver>();
  module->setObserverNotificationForObserver(twice, "HomeStock2978", 2978, PushReceiver::selector());
  module->setObserverNotificationForObserver(twice, "HomeStock2978", 2978, PushReceiver::selector());
  // The name list holds the name once, while the centre keeps both registrations; that is why the
  // single push below reaches this object twice.
  EXPECT_EQ(module->observerDic().at(2978), std::vector<std::string>{"HomeStock2978"});

  auto careful = std::make_shared<PushReceiver>();
  // The first pass registers the name; the second finds it listed and skips, which leaves one
  // registration and one delivery.
  for (int i = 0; i < 2; ++i)
    if (!module->checkIsRegisterObserveWithNotifName("KLinePush2978", 2978))
      module->setObserverNotificationForObserver(careful, "KLinePush2978", 2978, PushReceiver::selector());

  push(2978, quoteRows());
  EXPECT_EQ(twice->got.size(), 2u);
  EXPECT_EQ(careful->got.size(), 1u);
}

TEST_F(PushDispatcher, TypeWithoutReplyClassArrivesWithFlagZeroAndNoParsedObject) {
  auto receiver = std::make_shared<PushReceiver>();
  module->setObserverNotificationForObserver(receiver, "Unknown", 2977, PushReceiver::selector());
  push(2977, Bytes{1, 2, 3});
  ASSERT_EQ(receiver->got.size(), 1u);
  EXPECT_EQ(receiver->got[0].userInfo["responseFlag"].intValue(), 0);
  EXPECT_FALSE(receiver->got[0].userInfo.hasKey("RspMetaData"));
}

TEST_F(PushDispatcher, RefusedPushStillReachesReceiversWithFlagZero) {
  auto receiver = std::make_shared<PushReceiver>();
  // Adds the refusing class to this test's own registry, so the push gets as far as a parser that
  // answers 0 instead of ending at a type without a class.
  registry.add<MRDPackageData2997>();
  module->setObserverNotificationForObserver(receiver, "Refused2997", 2997, PushReceiver::selector());
  push(2997, quoteRows());
  ASSERT_EQ(receiver->got.size(), 1u);
  EXPECT_EQ(receiver->got[0].userInfo["responseFlag"].intValue(), 0);
}

TEST_F(PushDispatcher, RemovedNameIsNoLongerListedNorDelivered) {
  auto receiver = std::make_shared<PushReceiver>();
  auto stays = std::make_shared<PushReceiver>();
  module->setObserverNotificationForObserver(receiver, "MinutePush2978", 2978, PushReceiver::selector());
  module->setObserverNotificationForObserver(stays, "KLinePush2978", 2978, PushReceiver::selector());
  // Only the pair of this object and this name goes; the other name of type 2978 stays listed and
  // is still served by the push below.
  module->removeObserverNotificationForObjserver(receiver.get(), "MinutePush2978", 2978);
  EXPECT_FALSE(module->checkIsRegisterObserveWithNotifName("MinutePush2978", 2978));
  EXPECT_TRUE(module->checkIsRegisterObserveWithNotifName("KLinePush2978", 2978));

  push(2978, quoteRows());
  EXPECT_TRUE(receiver->got.empty());
  EXPECT_EQ(stays->got.size(), 1u);
  // Garbage that is no packet is dropped without a delivery.
  Value msg = Value::dictionary();
  // RspData is present but holds no RspMetaData, so there is no packet to read a type from; the
  // count of 1 below is still the one from the earlier push.
  msg.set("RspData", Value::dictionary());
  source.post(YRKMarketPushDataModule::kPushingDataNotif, nullptr, msg);
  fnd::RunLoop::main().runUntilIdle();
  EXPECT_EQ(stays->got.size(), 1u);
}

TEST_F(PushDispatcher, PostInMainThreadIsAsynchronousOnTheDefaultCentre) {
  test::NotificationCounter counter("PushDispatcherTestNotif");
  YRKMarketPushDataModule::postNotificatonInfoInMainThread("PushDispatcherTestNotif", nullptr, Value());
  // A count of 0 straight after the call shows that the post was queued, not delivered inside the
  // call; the wait below then lets it arrive.
  EXPECT_EQ(counter.count(), 0u);
  ASSERT_TRUE(test::waitUntil([&] { return counter.count() == 1; }));
  EXPECT_TRUE(counter.postedOnMain(0));
}

}  // namespace YRKMarketPushDataModule_test
