// The advertising feature against the loopback market server, whose advertising side is written
// from the formats alone: the subscription carries the stored checksum, a checksum push is kept,
// public messages come as an answer and as pushes, and the pull-down strip asks for its page.
#include <gtest/gtest.h>

#include "AdUpPullInfoItem.h"
#include "AdvertisingPeer.h"
#include "CMLoadingAdverView.h"
#include "MRDPushPackageData.h"
#include "SubInterfacePeerJson.h"
#include "YRKPublicMsgManager.h"
#include "YRKSubInterTestSupport.h"
#include "YRKWebMarketJsonClasses.h"
#include "testing/AdvertisementTestSupport.h"

namespace yrk {
namespace AdvertisingLoopback_test {

using quillon::peers::AdvertisingPeer;

TEST(AdvertisingLoopback, SubscriptionPushesMessagesAndPullDownPagesGoOverTheMarketChannel) {
  registerPushReplyClasses();
  registerWebMarketJsonClasses();
  test::SubInterfaceLoopback net;
  ASSERT_TRUE(net.start());
  quillon::peers::SubInterfacePeerJson json(net.peer);
  AdvertisingPeer peer(net.market);
  peer.installPullDown(json);

  // The factory subscribes with the checksum it keeps and takes the pushed one.
  test::ScopedAdvertisements ads;
  AdvertisementFactory::Options options;
  options.archiveFolder = ads.factory->archiveFolder();
  options.poolFolder = ads.factory->poolFolder();
  auto factory = AdvertisementFactory::create(options);
  factory->setCrc(31);
  factory->register2988AdvertisementInterFace();
  ASSERT_TRUE(net.market.waitForReceived(2988, 1, 5));
  EXPECT_EQ(peer.subscriptions(), std::vector<int32_t>{31});
  peer.pushChecksum(77);
  ASSERT_TRUE(test::waitUntil([&] { return factory->crc() == 77; }));

  // Public messages: the answer to the request, then a push with its list address.
  fnd::UserDefaults defaults("advertising-loopback");
  defaults.removeObjectForKey(YRKPublicMsgManager::kCrcKey);
  defaults.removeObjectForKey(YRKPublicMsgManager::kLastUrlListKey);
  auto messages = YRKPublicMsgManager::create({.defaults = &defaults});
  peer.setPublicMessage(AdvertisingPeer::PublicMessage{5, 1, "开市提醒", "https://127.0.0.1/m5", "", ""});
  messages->registerPublicMessage();
  ASSERT_TRUE(test::waitUntil([&] { return messages->publicTitle() == "开市提醒"; }));
  EXPECT_EQ(peer.publicMessageRequests(), std::vector<int32_t>{0}) << "nothing stored: check value 0";
  EXPECT_EQ(messages->crc(), 5);
  EXPECT_EQ(messages->lastUrlList(), "") << "an answer leaves the list entry alone";
  peer.pushPublicMessage({6, 1, "停牌公告", "https://127.0.0.1/m6", "https://127.0.0.1/list", ""});
  ASSERT_TRUE(test::waitUntil([&] { return messages->crc() == 6; }));
  EXPECT_EQ(messages->url(), "https://127.0.0.1/m6");
  EXPECT_EQ(messages->lastUrlList(), "https://127.0.0.1/list");
  messages->registerPublicMessage();
  ASSERT_TRUE(test::waitUntil([&] { return peer.publicMessageRequests().size() == 2; }));
  EXPECT_EQ(peer.publicMessageRequests().back(), 6);

  // The pull-down strip asks for the first page and shows its first item of its kind.
  peer.setPullDownPage("1100001/1", "1100001/1", "1100001/2",
                       fnd::Value::array({fnd::Value::dictionary({{"content", "成交额破万亿"}, {"type", 1}, {"view", 2},
                                                                  {"urlPage", "https://127.0.0.1/p"}, {"id", 4}})}));
  auto strip = CMLoadingAdverView::create({5, 0, 365, 0});
  strip->setType(1);
  strip->beginDownLoad();
  ASSERT_TRUE(test::waitUntil([&] { return strip->upPullInfoItem() != nullptr; }));
  EXPECT_EQ(peer.pullDownKeysAsked(), std::vector<std::string>{"1100001/1"});
  EXPECT_EQ(strip->upPullInfoItem()->content(), "成交额破万亿");
  EXPECT_EQ(strip->upPullInfoItem()->Id(), 4);
  EXPECT_EQ(strip->newxtPageKey(), "1100001/2");
}

}  // namespace AdvertisingLoopback_test
}  // namespace yrk
