// The star-plan pages' base: replies routed to the delegate in order, only to methods it answers;
// the follow reminder asking for the opposite state, and the plain requests' headers; the star
// plans answered by the lottery peer reaching the delegate as parsed replies; the loading
// indicator up while a request is out and down when its answer holds no reply; the way back from
// the account pages.
#include <gtest/gtest.h>

#include <future>
#include <mutex>
#include <string>
#include <vector>

#include "DLUserManagementTestSupport.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/RunLoop.h"
#include "LotteryServer.h"
#include "SubInterfacePeerJson.h"
#include "YRKLTReplyClasses.h"
#include "YRKLTStarPlanReplies.h"
#include "YRKLotteryDataSourceViewController.h"
#include "YRKProjectContext.h"
#include "UIViewController+HUD.h"
#include "YRKLTAccountBaseViewController.h"
#include "YRKLTPagePeerTestSupport.h"
#include "YRKLTPeerTestSupport.h"
#include "YRKSubInterTestSupport.h"

namespace yrk {
namespace YRKLotteryDataSource_test {

class Only152 : public YRKLotteryDataSourceDelegate {
 public:
  bool answers(std::string_view method) const override { return method == "matching208SubType152InterfaceData"; }
  void matchingInterfaceData(std::string_view method, const std::shared_ptr<YRKLTSubInterfaceBase>& reply) override {
    got.emplace_back(std::string(method) + " " + std::string(reply->className()));
  }
  std::vector<std::string> got;
};

std::shared_ptr<YRKLTSubInterfaceBase> replyOf(const std::string& name) {
  auto& registry = fnd::ClassRegistry::shared();
  if (!registry.contains(name)) registry.addAlias(name, std::string(YRKLTSubInterfaceBase::staticClassName()));
  return registry.createAs<YRKLTSubInterfaceBase>(name);
}

TEST(LotteryDataSource, RepliesReachOnlyTheMethodsTheDelegateAnswers) {
  registerLotteryReplyClasses();
  auto page = CMViewController::create<YRKLotteryDataSourceViewController>();
  EXPECT_EQ(page->delegate().get(), static_cast<YRKLotteryDataSourceDelegate*>(page.get())) << "itself at first";
  EXPECT_TRUE(page->isShowDefaultHud());
  auto only = std::make_shared<Only152>();
  page->setDelegate(only);
  for (const char* name : {"YRKLTInterface208SubType150", "YRKLTInterface208SubType152", "YRKLTInterface208SubType999"})
    page->matchingSubInterResponseData(replyOf(name));
  EXPECT_EQ(only->got, std::vector<std::string>{"matching208SubType152InterfaceData YRKLTInterface208SubType152"});
  // The routing order.
  const auto& routes = YRKLotteryDataSourceViewController::routes();
  ASSERT_EQ(routes.size(), 8u);
  EXPECT_EQ(routes[2].first, "YRKLTInterface207SubType139");
  EXPECT_EQ(routes[7].second, "matching206SubType205100InterfaceData");
}

// A data-source page talking to the lottery peer, in lottery mode while the test runs.
class LotteryDataSourcePeer : public test::LotteryPeerTest {
 protected:
  void SetUp() override {
    test::LotteryPeerTest::SetUp();
    if (HasFatalFailure()) return;
    page = CMViewController::create<YRKLotteryDataSourceViewController>();
    page->setShowDefaultHud(false);
  }
  void TearDown() override {
    page.reset();
    test::LotteryPeerTest::TearDown();
  }
  std::shared_ptr<YRKLotteryDataSourceViewController> page;
};

TEST_F(LotteryDataSourcePeer, TheFollowReminderAsksForTheOppositeState) {
  page->doRequest207SubType111WithTeamid("12", "p-1", true);
  page->doRequest207SubType111WithTeamid("13", "p-1", false);
  page->doRequest208subType152WithTeamId(77);
  ASSERT_TRUE(test::waitUntil([&] { return json.requestItems(3004).size() == 3; }, 10));
  const auto items = json.requestItems(3004);
  EXPECT_EQ(items[0]["header"]["service"].str(), "207");
  EXPECT_EQ(items[0]["header"]["client"].str(), "54");
  EXPECT_EQ(items[0]["data"]["type"].str(), "111");
  EXPECT_EQ(items[0]["data"]["remind_star_team_12"].str(), "0");
  EXPECT_EQ(items[0]["data"]["platform"].str(), "26");
  EXPECT_EQ(items[0]["data"]["platform_name"].str(), "云澄手机版本");
  EXPECT_EQ(items[1]["data"]["remind_star_team_13"].str(), "1");
  EXPECT_EQ(items[2]["header"]["service"].str(), "208");
  EXPECT_EQ(items[2]["data"]["teamId"].uintValue(), 77u);
}

// Takes the star plans; replies come on the network thread.
class StarPlans : public YRKLotteryDataSourceDelegate {
 public:
  bool answers(std::string_view method) const override {
    return method == "matching208SubType150InterfaceData" || method == "matching208SubType151InterfaceData" ||
           method == "matching208SubType152InterfaceData";
  }
  void matchingInterfaceData(std::string_view method, const std::shared_ptr<YRKLTSubInterfaceBase>& reply) override {
    std::lock_guard lock(mutex);
    got.emplace_back(std::string(method), reply);
  }
  size_t count() {
    std::lock_guard lock(mutex);
    return got.size();
  }
  template <class T>
  std::shared_ptr<T> replyOf(const std::string& method) {
    std::lock_guard lock(mutex);
    for (const auto& [m, reply] : got)
      if (m == method) return std::dynamic_pointer_cast<T>(reply);
    return nullptr;
  }
  std::mutex mutex;
  std::vector<std::pair<std::string, std::shared_ptr<YRKLTSubInterfaceBase>>> got;
};

TEST_F(LotteryDataSourcePeer, StarPlansFromThePeerReachTheDelegateParsed) {
  auto plans = std::make_shared<StarPlans>();
  page->setDelegate(plans);
  page->doRequest208subType150();
  page->doRequest208subType151();
  page->doRequest208subType152WithTeamId(12);
  ASSERT_TRUE(test::waitUntil([&] { return plans->count() == 3; }, 10));
  auto star = plans->replyOf<YRKLTInterface208SubType150>("matching208SubType150InterfaceData");
  ASSERT_TRUE(star && star->teamProject);
  ASSERT_EQ(star->teamProject->size(), 1u);
  EXPECT_FALSE(star->serverTime().empty());
  auto all = plans->replyOf<YRKLTInterface208SubType151>("matching208SubType151InterfaceData");
  ASSERT_TRUE(all && all->starProjections);
  EXPECT_EQ(all->starProjections->size(), 3u);
  auto history = plans->replyOf<YRKLTInterface208SubType152>("matching208SubType152InterfaceData");
  ASSERT_TRUE(history && history->teamInfo && history->records);
  EXPECT_EQ(history->teamInfo->teamId, 12u) << "the team asked for";
}

// A data-source page shown in a navigation stack on the lottery peer, with the indicator on.
class LotteryDataSourceShown : public test::LotteryPagePeerTest {
 protected:
  LotteryDataSourceShown() : LotteryPagePeerTest(1735689600) {}
  void SetUp() override {
    LotteryPagePeerTest::SetUp();
    if (HasFatalFailure()) return;
    page = CMViewController::create<YRKLotteryDataSourceViewController>();
    show(page);
  }
  void TearDown() override {
    page.reset();
    LotteryPagePeerTest::TearDown();
  }
  // Runs the main loop (the clock stands still, so the indicator's own time-out never fires) until
  // `done`, for up to ten seconds of real time.
  bool until(const std::function<bool()>& done) {
    return test::waitUntil([&] {
      driver.runUntilIdle();
      return done();
    }, 10);
  }
  std::shared_ptr<YRKLotteryDataSourceViewController> page;
};

TEST_F(LotteryDataSourceShown, TheIndicatorStaysUpWhileTheRequestIsOutAndGoesWhenTheAnswerHoldsNoReply) {
  // The peer holds its answer to the star plans until the test lets it go, then answers no reply.
  struct HeldAnswer {
    std::promise<void> promise;
    std::shared_future<void> released = promise.get_future().share();
    bool done = false;
    void release() {
      if (!done) promise.set_value();
      done = true;
    }
    ~HeldAnswer() { release(); }
  } held;
  // (The peer's handlers go by service; the operation is the data's "type".)
  const auto plans = json.connectionItemHandler(kLotteryRequests, 208, 0);
  json.setConnectionItemHandler(kLotteryRequests, 208, 0,
                                [released = held.released, plans](const fnd::Value& header, const fnd::Value& data,
                                                                  uint64_t connection) {
                                  if (data["type"].intValue() != 150) return plans(header, data, connection);
                                  released.wait();
                                  return fnd::Value();
                                });
  page->doRequest208subType150();
  ASSERT_TRUE(json.waitForItems(kLotteryRequests, 1, 10));
  ASSERT_TRUE(until([&] { return UIViewController_HUD::showing(*page); })) << "up while the request is out";
  EXPECT_TRUE(UIViewController_HUD::hud(*page)->isDescendantOf(page->view().get()));
  held.release();
  EXPECT_TRUE(until([&] { return !UIViewController_HUD::showing(*page); })) << "down once the empty answer came";

  // Pressed for memory, the page lets its indicator go; it comes back with the next appearance.
  page->receiveLowMemoryWarning();
  EXPECT_FALSE(UIViewController_HUD::hud(*page));
  page->viewDidAppear(false);
  EXPECT_TRUE(UIViewController_HUD::hud(*page));
}

TEST_F(LotteryDataSourceShown, AnAccountPageThatVerifiedOrSkippedThePhoneBringsTheStackBackToThePage) {
  struct Case {
    int code;
    bool back;
  };
  for (const Case c : {Case{YRKLTAccountResult::kPhoneVerified, true}, Case{YRKLTAccountResult::kPhoneSkipped, true},
                       Case{YRKLTAccountResult::kAccountQueried, false}}) {
    SCOPED_TRACE(c.code);
    nav->pushViewController(CMViewController::create<CMViewController>(), false);
    auto account = CMViewController::create<CMViewController>();
    nav->pushViewController(account, false);
    driver.advance(1);
    page->handAccountResultDelegate(c.code);
    driver.advance(1);
    EXPECT_EQ(nav->topViewController(), c.back ? std::static_pointer_cast<ui::ViewController>(page) : account);
    nav->popToViewController(page, false);
    driver.advance(1);
  }
}

}  // namespace YRKLotteryDataSource_test
}  // namespace yrk
