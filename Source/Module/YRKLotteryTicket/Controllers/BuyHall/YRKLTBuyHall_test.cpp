// The buy hall against the loopback lottery server: the fifteen games in the server's order with
// their countdowns, the rows the recent purchases, pinned and closed games move, the refresh rules
// (360 s, pull to refresh, the Quick3 and Poker3 deadline reload), a row opening its game through
// the lottery redirects, the banner of the buy-hall advertisement and the activity page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdvertisementConfig.h"
#include "AdvertisementView.h"
#include "DLDataManagement.h"
#include "DLUserManagementTestSupport.h"
#include "Foundation/FileSystem.h"
#include "Foundation/Sandbox.h"
#include "Foundation/Uuid.h"
#include "LotteryPagesTestSupport.h"
#include "NewsFixtureTree.h"
#include "NewsWebServer.h"
#include "UIKit/ActivityIndicator.h"
#include "UIKit/ImageView.h"
#include "UIKit/UITest.h"
#include "YRKAdvertiseItem.h"
#include "YRKAppContext.h"
#include "YRKLTBrowserViewController.h"
#include "YRKLTRedirectHandler.h"
#include "YRKLTSharedState.h"
#include "MRDCommonInterface2972Subtype.h"
#include "Foundation/RunLoop.h"
#include "Foundation/UserDefaults.h"
#include "LotteryServer.h"
#include "SubInterfacePeerJson.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Window.h"
#include "YRKLTBuyHallViewController.h"
#include "YRKLTImproveAccountViewController.h"
#include "YRKLTLuckyNUmberVC.h"
#include "YRKLTHallPages.h"
#include "YRKLTReplyClasses.h"
#include "YRKProjectContext.h"
#include "YRKSubInterTestSupport.h"

namespace yrk {
namespace YRKLTBuyHall_test {

using quillon::peers::LotteryServer;
using quillon::peers::NewsFixtureTree;
using quillon::peers::NewsWebServer;
using quillon::peers::SubInterfacePeerJson;

constexpr double kDay = 86400;
constexpr double kJan1 = 1735689600;  // 2025-01-01 00:00 UTC

TEST(BuyHallOrder, TheAlgorithmsRowsForRecentPinnedAndClosedGames) {
  using V = std::vector<int64_t>;
  const V& d = YRKLTBuyHallViewController::defaultLotteryIndexes();
  const V server = {1, 2, 3, 4, 5, 6, 7, 101, 102, 111, 127, 135, 204, 205, 207};
  struct Case {
    const char* what;
    V indexes;
    std::vector<std::string> recent, pinned, closed;
    V expected;
  } cases[] = {
      {"the default order", d, {}, {}, {}, d},
      {"a server order of fifteen is taken", server, {}, {}, {}, server},
      {"a short order falls back to the default", {2, 4, 205, 1, 3, 5, 6, 7, 101, 102}, {}, {}, {}, d},
      {"recent games in front, the last of them on top",
       d, {"2", "101"}, {}, {},
       {101, 2, 205, 4, 207, 127, 135, 111, 204, 1, 5, 6, 102, 7, 3}},
      {"a pinned game swaps with the first row", d, {}, {"204"}, {},
       {204, 2, 4, 207, 127, 135, 111, 205, 1, 5, 6, 102, 101, 7, 3}},
      {"a closed game swaps with the last row", d, {}, {}, {"205"},
       {3, 2, 4, 207, 127, 135, 111, 204, 1, 5, 6, 102, 101, 7, 205}},
      {"codes of no row and no number are passed over", d, {}, {"999", "x"}, {""}, d},
      {"pins swap in turn", d, {}, {"4", "7"}, {}, {7, 2, 205, 207, 127, 135, 111, 204, 1, 5, 6, 102, 101, 4, 3}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(YRKLTBuyHallViewController::sortLotterys(c.indexes, c.recent, c.pinned, c.closed), c.expected) << c.what;
}

class BuyHallPage : public ::testing::Test {
 protected:
  void SetUp() override {
    registerLotteryReplyClasses();
    registerLotteryHallPageClasses(fnd::ClassRegistry::shared());
    ASSERT_TRUE(net.start());
    lottery.install(json);
    // The advertisement document comes from the news web server of the test.
    ASSERT_TRUE(NewsFixtureTree("2025-01-01", "2024-12-31").write(newsFolder));
    ASSERT_TRUE(news.start());
    fnd::UserDefaults::standard().setObject(news.base(), "NewsWebServer");
    noAdvertisements();
    YRKProjectContext::sharedInstance().setCurrentModuleType(YRKProjectContext::kModuleLottery);
    fnd::UserDefaults::standard().removeObjectForKey(YRKLTBuyHallViewController::kRecentKey);
    setTime(12 * 3600 + 3);
    ui::WindowRegistry::shared().reset();
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
    window->makeKeyAndVisible();
  }
  void TearDown() override {
    if (window) ui::setRootViewController(*window, nullptr);
    hall.reset();
    nav.reset();
    settle();
    fnd::UserDefaults::standard().removeObjectForKey(YRKLTBuyHallViewController::kRecentKey);
    YRKProjectContext::sharedInstance().setCurrentModuleType(YRKProjectContext::kModuleStock);
    YRKLTRedirectHandler::sharedInstance().setIssuePageMaker(nullptr);
    noAdvertisements();
    fnd::UserDefaults::standard().removeObjectForKey("NewsWebServer");
    news.stop();
    fnd::fs::remove(newsFolder);
    window.reset();
    ui::WindowRegistry::shared().reset();
  }
  // The lottery context keeps an empty record: no banner for the tests that follow.
  static void noAdvertisements() {
    YRKLotteryContext::sharedInstance().setBuyHallAdsImageData(std::make_shared<YRKAdvertiseItem>());
  }
  // The wall time `seconds` into 2025-01-01 (UTC, the server's and the device's clock alike).
  void setTime(double seconds) { net.clock->clock().setWallTime(kJan1 + seconds); }
  void pass(double seconds) {
    net.clock->clock().advanceStepwise(seconds);
    settle();
  }
  void settle() { fnd::RunLoop::main().runUntil([] { return fnd::DispatchQueue::allIdle(); }, 5); }
  bool wait(const std::function<bool()>& condition) {
    return fnd::RunLoop::main().runUntil([&] { settle(); return condition(); }, 10);
  }
  void showHall() {
    hall = CMViewController::create<YRKLTBuyHallViewController>();
    nav = std::make_shared<ui::NavigationController>(hall);
    ui::setRootViewController(*window, nav);
    ASSERT_TRUE(wait([&] { return hall->buyHallObj() != nullptr; })) << "the buy hall's reply";
    settle();
  }
  std::shared_ptr<BuyHallTableViewCell> row(int64_t index) {
    return std::dynamic_pointer_cast<BuyHallTableViewCell>(
        hall->mainTableView()->cellForRowAtIndexPath(ui::IndexPath::forRow(index, 0)));
  }
  std::vector<std::string> names() {
    std::vector<std::string> out;
    for (int64_t i = 0; i < 15; ++i) {
      hall->mainTableView()->scrollToRowAtIndexPath(ui::IndexPath::forRow(i, 0), ui::TableViewScrollPosition::None, false);
      auto cell = row(i);
      out.push_back(cell ? cell->labelTitle()->text() : std::string("?"));
    }
    return out;
  }

  test::ScopedUserManagement user;
  std::string newsFolder = fnd::fs::joinPath(fnd::Sandbox::tmp(), "hall-news-" + fnd::uuidString());
  NewsWebServer news{newsFolder, [](const std::string&) -> std::optional<std::string> { return std::nullopt; }};
  test::SubInterfaceLoopback net;
  SubInterfacePeerJson json{net.peer};
  LotteryServer lottery{LotteryServer::Options{[] { return static_cast<int64_t>(fnd::Date::now().timeIntervalSince1970()); }}};
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<ui::NavigationController> nav;
  std::shared_ptr<YRKLTBuyHallViewController> hall;
};

TEST_F(BuyHallPage, ListsTheFifteenGamesWithTheirIssuesAndCountdowns) {
  showHall();
  EXPECT_EQ(hall->title(), "云澄彩票");
  EXPECT_EQ(lottery.hallRequests(), 1);
  // The hall's request: the short header of API version 1.2 and the type alone.
  std::vector<fnd::Value> hallItems;
  for (const auto& item : json.requestItems(3004))
    if (item["header"]["service"].str() == "209" && item["data"]["type"].intValue() == 101) hallItems.push_back(item);
  ASSERT_EQ(hallItems.size(), 1u);
  EXPECT_EQ(hallItems[0]["header"], fnd::Value::dictionary({{"service", "209"},
                                                            {"channelNum", YRKAppContext::sharedInstance().channelNo()},
                                                            {"apiVersion", "1.2"}}));
  EXPECT_EQ(hallItems[0]["data"], fnd::Value::dictionary({{"type", 101}}));
  EXPECT_EQ(hall->lotteryIndexes(), YRKLTBuyHallViewController::defaultLotteryIndexes());
  EXPECT_EQ(names(), (std::vector<std::string>{"快3", "双色球", "大乐透", "快乐扑克", "竞彩足球", "竞彩篮球", "北京单场",
                                               "11选5", "福彩3D", "排列三", "排列五", "任选九", "胜负彩", "七星彩",
                                               "七乐彩"}));
  // 12:00:03: Quick3's issue closes at 12:10, the daily games at 21:00.
  hall->mainTableView()->scrollToRowAtIndexPath(ui::IndexPath::forRow(0, 0), ui::TableViewScrollPosition::Top, false);
  auto quick3 = row(0);
  ASSERT_TRUE(quick3);
  EXPECT_EQ(quick3->labelDetail()->text(), "距25010119期截止： 9分57秒");
  EXPECT_TRUE(quick3->isListening());
  auto ssq = row(1);
  EXPECT_EQ(ssq->labelSubTitle()->text(), "奖池滚存：1亿2345万");
  EXPECT_EQ(ssq->labelDetail()->text(), "距2025001期截止： 8小时59分");
  EXPECT_FALSE(ssq->isListening()) << "nine hours away: no ticks";
  EXPECT_FALSE(row(2)->plusAwardView()->isHidden()) << "big happy has an extra prize";
  EXPECT_EQ(row(4)->labelDetail()->text().rfind("热门赛事:", 0), 0u);
  EXPECT_FALSE(row(4)->dgIcon()->isHidden());

  // The ticks count down on the clock.
  pass(2);
  EXPECT_EQ(quick3->labelDetail()->text(), "距25010119期截止： 9分55秒");
}

TEST_F(BuyHallPage, RecentPinnedAndClosedGamesMoveAsTheServerMarksThem) {
  fnd::UserDefaults::standard().setObject(fnd::Value::array({"2", "101"}), YRKLTBuyHallViewController::kRecentKey);
  lottery.setHallPinned({204});
  lottery.setHallClosed({7});
  showHall();
  // Recent first (101, 2), then 204 swapped with the top, 7 with the bottom.
  EXPECT_EQ(hall->lotteryIndexes(),
            (std::vector<int64_t>{204, 2, 205, 4, 207, 127, 135, 111, 101, 1, 5, 6, 102, 3, 7}));
  EXPECT_TRUE(hall->buyHallObj()->zdingArray.empty()) << "emptied once the rows are ordered";
  hall->mainTableView()->scrollToRowAtIndexPath(ui::IndexPath::forRow(14, 0), ui::TableViewScrollPosition::Bottom, false);
  auto closed = row(14);
  ASSERT_TRUE(closed);
  EXPECT_FALSE(closed->closeOverlay()->isHidden());
  // A tap on a closed game does nothing; on an open one the lottery redirects open that game
  // (a number game first looks for its saved lines).
  std::vector<std::string> asked;
  YRKLTRedirectHandler::sharedInstance().setIssuePageMaker(
      [&](const std::string& issueClass, int64_t game, int64_t service) -> ui::ViewControllerPtr {
        asked.push_back(issueClass + " " + std::to_string(game) + " " + std::to_string(service));
        return nullptr;
      });
  hall->didSelectRowAtIndexPath(*hall->mainTableView(), ui::IndexPath::forRow(14, 0));
  settle();
  EXPECT_TRUE(asked.empty()) << "seven star is closed";
  hall->mainTableView()->scrollToRowAtIndexPath(ui::IndexPath::forRow(0, 0), ui::TableViewScrollPosition::Top, false);
  hall->didSelectRowAtIndexPath(*hall->mainTableView(), ui::IndexPath::forRow(0, 0));
  settle();
  EXPECT_EQ(asked, std::vector<std::string>{"YRKLTElevnSelectFiveIssueViewController 204 206"});
}

TEST_F(BuyHallPage, TheBannerShowsTheHallsAdvertisementsFollowsTheirLinksAndHides) {
  showHall();
  // The forced refresh fetched the advertisement document: its groups are the context's record.
  ASSERT_TRUE(wait([&] { return YRKLTBuyHallViewController::hallAdsGroup(hall->adsItem()) != nullptr; }));
  const std::string archive = YRKLotteryContext::sharedInstance().getBuyHallAdsFilePath().value_or("");
  auto kept = YRKLotteryContext(archive.substr(0, archive.rfind("/BuyHallView"))).buyHallAdsImageData();
  ASSERT_TRUE(kept) << "the record is archived for the next start";
  EXPECT_EQ(YRKLTBuyHallViewController::hallAdsGroup(kept)->imagesArray().count(), 2u);
  auto banner = hall->bannerView();
  ASSERT_TRUE(banner);
  EXPECT_EQ(hall->mainTableView()->tableHeaderView(), banner);
  // Its pictures come from the news server; then it shows at their height (750 x 200 at 375).
  ASSERT_TRUE(wait([&] {
    pass(1.5);
    return !banner->isHidden() && banner->frame().height() > 0 && banner->scrollview();
  })) << "the banner's pictures";
  EXPECT_DOUBLE_EQ(banner->frame().height(), 100);
  EXPECT_EQ(hall->mainTableView()->tableHeaderView(), banner);
  EXPECT_FALSE(banner->closeBtn()->isHidden());

  // A tap follows the link: a page opens in the lottery browser on the hall; a "33?" link to an
  // address outside the lottery hosts opens nothing.
  banner->tapAdvertisementAtIndex(0);
  pass(1);
  ASSERT_EQ(nav->viewControllers().size(), 2u);
  auto browser = std::dynamic_pointer_cast<YRKLTBrowserViewController>(nav->topViewController());
  ASSERT_TRUE(browser);
  EXPECT_EQ(browser->urlString(), news.base() + "/wap/html/news/special.html");
  nav->popToRootViewController(false);
  pass(1);
  ASSERT_EQ(nav->viewControllers().size(), 1u);
  banner->tapAdvertisementAtIndex(1);
  pass(1);
  EXPECT_EQ(nav->viewControllers().size(), 1u);

  // Closed: its frame becomes empty and it stays the list's header, the first row at the top.
  ui::test::Driver driver;
  ASSERT_TRUE(driver.tap(*banner->closeBtn()));
  settle();
  EXPECT_TRUE(banner->isHidden());
  EXPECT_EQ(banner->frame().height(), 0);
  EXPECT_EQ(hall->mainTableView()->tableHeaderView(), banner);
  EXPECT_EQ(hall->mainTableView()->rectForRowAtIndexPath(ui::IndexPath::forRow(0, 0)).y(), 0);

  // A record without the hall's group takes the banner away.
  auto other = std::make_shared<YRKAdvertiseItem>();
  auto group = std::make_shared<YRKAdvertiseItem>();
  group->setItemId(13);
  group->setImagesArray(kept->imagesArray()[0].objectAs<YRKAdvertiseItem>()->imagesArray());
  other->setImagesArray(fnd::Value::array({fnd::Value(std::static_pointer_cast<fnd::Object>(group))}));
  hall->setAdsItem(other);
  EXPECT_FALSE(hall->bannerView());
  EXPECT_FALSE(hall->mainTableView()->tableHeaderView());
}

TEST_F(BuyHallPage, TheActivityPageOpensInTheLotteryBrowser) {
  showHall();
  fnd::UserDefaults::standard().setObject("https://127.0.0.1:9", "AdvertisementWebServer");
  hall->handleNavigationItemPressed();
  settle();
  fnd::UserDefaults::standard().removeObjectForKey("AdvertisementWebServer");
  ASSERT_EQ(nav->viewControllers().size(), 2u);
  auto browser = std::dynamic_pointer_cast<YRKLTBrowserViewController>(nav->topViewController());
  ASSERT_TRUE(browser);
  EXPECT_EQ(browser->title(), "活动专区");
  EXPECT_EQ(browser->urlString(), "https://127.0.0.1:9/adsFrontv/p2.php?service=enter");
}

TEST_F(BuyHallPage, RefreshesAfterSixMinutesOnPullAndWhenAFastIssueCloses) {
  showHall();
  ASSERT_EQ(lottery.hallRequests(), 1);
  auto other = std::make_shared<ui::ViewController>();
  // Back after five minutes: no request; after seven: one.
  nav->pushViewController(other, false);
  pass(300);
  nav->popViewController(false);
  settle();
  EXPECT_EQ(lottery.hallRequests(), 1);
  nav->pushViewController(other, false);
  pass(120);
  nav->popViewController(false);
  ASSERT_TRUE(wait([&] { return lottery.hallRequests() == 2 && !hall->isLoadingData(); }));

  // A pull past the list's head: the arrow turns up, and gives way to the busy indicator once
  // the finger lifts.
  auto& table = *hall->mainTableView();
  EXPECT_FALSE(hall->pullArrow()->image().isNull());
  table.setContentOffset({0, -YRKLTBuyHallViewController::kPullDistance - 5});
  EXPECT_NEAR(hall->pullArrow()->transform().a, -1, 1e-9) << "turned up";
  hall->scrollViewDidEndDragging(table, false);
  EXPECT_TRUE(hall->isPullRefreshing());
  EXPECT_TRUE(hall->pullArrow()->isHidden());
  EXPECT_TRUE(hall->pullSpinner()->isAnimating());
  ASSERT_TRUE(wait([&] { return lottery.hallRequests() == 3 && !hall->isPullRefreshing(); }));
  pass(0.3);
  EXPECT_FALSE(hall->pullSpinner()->isAnimating());
  EXPECT_FALSE(hall->pullArrow()->isHidden());
  EXPECT_NEAR(hall->pullArrow()->transform().a, 1, 1e-9) << "down again";
  // A shorter pull does not refresh.
  table.setContentOffset({0, -20});
  hall->scrollViewDidEndDragging(table, false);
  pass(1);
  EXPECT_EQ(lottery.hallRequests(), 3);
}

// Back to the stock section with the hall's request unanswered: the market channel drops it and
// answers it, so the hall's pull ends rather than waiting on a channel the stock pages now use.
TEST_F(BuyHallPage, BackToStockDropsTheLotteryRequestsWaitingOnTheMarketChannel) {
  showHall();
  const auto before = DLDataManagement::makeShared(net.manager);
  net.peer.setInterfaceHandler(3004, [](const quillon::peers::SubInterfaceRequest&) {
    quillon::peers::SubInterfaceAnswer held;
    held.silent = true;
    return held;
  });
  auto raw = net.manager->yrkMarketDataManagement()->rawNetworkManagement();
  auto& table = *hall->mainTableView();
  table.setContentOffset({0, -YRKLTBuyHallViewController::kPullDistance - 5});
  hall->scrollViewDidEndDragging(table, false);
  ASSERT_TRUE(wait([&] { return raw->requestCount() == 1; })) << "the hall's request waits on the channel";
  pass(1);
  EXPECT_TRUE(hall->isPullRefreshing());

  ui::test::Driver driver;
  auto back = driver.find(ui::test::Query::withIdentifier("BuyHallBackToStock"));
  ASSERT_TRUE(back);
  ASSERT_TRUE(driver.tap(*back));
  EXPECT_TRUE(wait([&] { return raw->requestCount() == 0 && !hall->isPullRefreshing(); }));
  // A manager once shared is kept for the process: this one is made deaf, so that it answers
  // none of the requests of the tests that follow.
  DLDataManagement::makeShared(before);
  net.manager->msgCenter().setDelegate(nullptr);
  net.manager->retire();
}

TEST_F(BuyHallPage, AClosedQuick3IssueReloadsTenSecondsLaterOnce) {
  setTime(12 * 3600 + 9 * 60 + 58);  // 12:09:58, the issue closes at 12:10
  showHall();
  const int before = lottery.hallRequests();
  pass(3);
  auto quick3 = row(0);
  EXPECT_EQ(quick3->labelDetail()->text(), BuyHallTableViewCell::kClosedText);
  pass(5);
  EXPECT_EQ(lottery.hallRequests(), before) << "not before ten seconds";
  pass(6);
  ASSERT_TRUE(wait([&] { return lottery.hallRequests() == before + 1; }));
  // The reload's answer arrives on its own time, before the clock goes on (a clock run ahead of
  // the answer would time the request out).
  EXPECT_TRUE(wait([&] { return row(0)->labelDetail()->text().rfind("距25010120期截止：", 0) == 0; }))
      << "the next issue, not " << row(0)->labelDetail()->text();
  pass(20);
  EXPECT_EQ(lottery.hallRequests(), before + 1) << "once per closed issue, for Quick3 and Poker3 together";
}

TEST_F(BuyHallPage, BeforeTheDaysFirstIssueQuick3ReloadsAtNineServerTime) {
  setTime(kDay + 8 * 3600);  // 2025-01-02 08:00: yesterday's last issue is closed
  showHall();
  const int before = lottery.hallRequests();
  EXPECT_EQ(row(0)->labelDetail()->text(), BuyHallTableViewCell::kClosedText);
  pass(2);
  pass(3600 - 10);
  EXPECT_EQ(lottery.hallRequests(), before) << "08:59:52";
  pass(20);
  ASSERT_TRUE(wait([&] { return lottery.hallRequests() == before + 1; })) << "09:00 on the server's clock";
}

TEST_F(BuyHallPage, AfterHoursAClosedIssueAsksForNothing) {
  setTime(23 * 3600);
  showHall();
  const int before = lottery.hallRequests();
  pass(30);
  EXPECT_EQ(row(0)->labelDetail()->text(), BuyHallTableViewCell::kClosedText);
  EXPECT_EQ(lottery.hallRequests(), before);
}

TEST_F(BuyHallPage, ABoundUserIsOfferedTheLatestPromotion) {
  struct Case {
    YRKLTBuyHallViewController::PromotionAnswer answer;
    std::vector<std::string> buttons;
    bool storesTime;
  } cases[] = {{{false, 0, "您有一个新的加奖活动"}, {"我的彩票", "立刻购彩"}, true},
               {{false, 1, "请验证手机"}, {"立即验证", "放弃"}, false},
               {{false, 5, "x"}, {}, false},
               {{true, 0, "x"}, {}, false}};
  user.logIn("demo", fnd::Value::dictionary({{"uik_userId", "8"}}));
  showHall();
  for (const auto& c : cases) {
    fnd::UserDefaults::standard().removeObjectForKey(YRKLTBuyHallViewController::kPromotionTimeKey);
    YRKLTBuyHallViewController::setPromotionQuery([&](auto done) { done(c.answer); });
    auto page = CMViewController::create<YRKLTBuyHallViewController>();
    page->loadRencentlyPromotion();
    settle();
    std::vector<std::string> buttons;
    if (auto alert = page->promotionAlert())
      for (int64_t i = 0; i < alert->numberOfButtons(); ++i) buttons.push_back(alert->buttonTitleAtIndex(i));
    EXPECT_EQ(buttons, c.buttons) << c.answer.status;
    EXPECT_EQ(fnd::UserDefaults::standard().objectForKey(YRKLTBuyHallViewController::kPromotionTimeKey).isNumber(),
              c.storesTime);
    if (auto alert = page->promotionAlert()) alert->dismissWithClickedButtonIndex(1, false);
  }
  YRKLTBuyHallViewController::setPromotionQuery(nullptr);
  fnd::UserDefaults::standard().removeObjectForKey(YRKLTBuyHallViewController::kPromotionTimeKey);
}

// "立即验证" of an unsafe account opens the improvement page for the hall; its result brings the
// user back to the hall.
TEST_F(BuyHallPage, AnUnsafeAccountIsOfferedTheImprovementPageThatReportsToTheHall) {
  user.logIn("demo", fnd::Value::dictionary({{"uik_userId", "8"}}));
  showHall();
  YRKLTBuyHallViewController::setPromotionQuery([](auto done) { done({false, 1, "请验证手机"}); });
  hall->loadRencentlyPromotion();
  settle();
  ASSERT_TRUE(hall->promotionAlert());
  hall->promotionAlert()->clickButton(0);  // "立即验证"
  std::shared_ptr<YRKLTImproveAccountViewController> improve;
  ASSERT_TRUE(wait([&] {
    pass(0.1);
    improve = std::dynamic_pointer_cast<YRKLTImproveAccountViewController>(nav->topViewController());
    return improve != nullptr;
  }));
  pass(0.5);
  EXPECT_EQ(improve->accountDelegate(), hall);
  EXPECT_EQ(improve->attachTip()->text(), "您的帐号安全性低，为了确保您的资金安全，请验证手机");
  improve->btnAction(3);  // "以后再说"
  pass(0.5);
  EXPECT_EQ(nav->topViewController(), hall);
  YRKLTBuyHallViewController::setPromotionQuery(nullptr);
  fnd::UserDefaults::standard().removeObjectForKey(YRKLTBuyHallViewController::kPromotionTimeKey);
}

TEST_F(BuyHallPage, ALotteryLoginSavesTheUserOnlyForTheStatusesOfALogin) {
  auto page = CMViewController::create<YRKLTBuyHallViewController>();
  int told = 0;
  auto token = fnd::NotificationCenter::defaultCenter().addObserverForName(
      "YRKAccountDataModule_UserLoginSuccessNotification", nullptr, [&](const fnd::Notification& n) {
        ++told;
        EXPECT_EQ(n.userInfo["class"].str(), "YRKLTBuyHallViewController");
      });
  for (auto [status, saves] : {std::pair{4, false}, {9, true}}) {
    auto reply = std::make_shared<MRDCommonInterface2972Subtype130>();
    reply->setStatus(static_cast<int8_t>(status));
    reply->setUserId("31");
    reply->setRealUserName("张三");
    reply->setNickName("cc-31");
    page->matching2972SubInterResponseData(reply);
    EXPECT_EQ(DLUserManagement::sharedDLUserManagement().isLoginWithLotteryBinded(), saves) << status;
  }
  EXPECT_EQ(told, 1);
  EXPECT_EQ(DLUserManagement::sharedDLUserManagement().userInfoDic()["uik_chengicainickname"].str(), "cc-31");
  fnd::NotificationCenter::defaultCenter().removeObserver(token);
}

// The hall's rows in the lottery section, where the redirects open the games: number games their
// saved lines or their bet page (Quick3 and Poker3 without a navigation of their own), the sports
// games their pages in a navigation of their own.
class BuyHallRows : public lottery_pages_test::LotteryPagesTest {};

TEST_F(BuyHallRows, ARowOpensItsGameAsTheLocalGameRedirectDoes) {
  root->switchTabBarViewCtrlWithIndex(5);
  root->lottery_->switchTabBarViewCtrlWithIndex(0);
  auto tab = std::dynamic_pointer_cast<ui::NavigationController>(root->lottery_->viewControllers()[0]);
  auto hall = CMViewController::create<YRKLTBuyHallViewController>();
  tab->pushViewController(hall, false);
  settle();
  handler().setIssuePageMaker([](const std::string&, int64_t game, int64_t) -> ui::ViewControllerPtr {
    return game == 4 ? YRKLTRedirectHandler::makePage("YRKLTDoubleColorBallIssueVC") : nullptr;
  });
  struct Case {
    int64_t row;
    const char* opened;
  } cases[] = {
      {0, "present YRKLTBetQuick3ViewController"},                       // 205
      {1, "present wrapped YRKLTDoubleColorBallViewConTroller"},         // 2
      {2, "push YRKLTDoubleColorBallIssueVC"},                           // 4, saved lines
      {3, "present YRKLTPoker3ViewController"},                          // 207
      {4, "present wrapped YRKLTSportsLotterySportsViewController"},     // 127
      {5, "present wrapped YRKLTLcHtLotteryViewController"},            // 135
      {6, "present wrapped YRKLTSportsLotterySingleFieldViewController"} // 111
  };
  for (const auto& c : cases) {
    hall->didSelectRowAtIndexPath(*hall->mainTableView(), ui::IndexPath::forRow(c.row, 0));
    settle();
    std::string seen = "none";
    if (root->presentedViewController()) seen = "present " + nameOf(root->presentedViewController());
    else if (tab->topViewController() != hall) seen = "push " + nameOf(tab->topViewController());
    EXPECT_EQ(seen, c.opened) << "row " << c.row;
    if (root->presentedViewController()) root->dismissViewController(false);
    tab->popToViewController(hall, false);
    settle();
  }
  tab->popToRootViewController(false);
  settle();
}

// The row under the games opens the lucky numbers as a person taps it: the lucky page itself,
// in a navigation of its own over the hall, which its "返回" takes away again.
TEST_F(BuyHallRows, TheLuckyRowUnderTheGamesOpensTheLuckyNumbers) {
  registerLotteryHallPageClasses(fnd::ClassRegistry::shared());
  root->switchTabBarViewCtrlWithIndex(5);
  root->lottery_->switchTabBarViewCtrlWithIndex(0);
  auto tab = std::dynamic_pointer_cast<ui::NavigationController>(root->lottery_->viewControllers()[0]);
  auto hall = CMViewController::create<YRKLTBuyHallViewController>();
  tab->pushViewController(hall, false);
  settle();
  auto table = hall->mainTableView();
  const ui::IndexPath lucky = ui::IndexPath::forRow(0, YRKLTBuyHallViewController::kLuckySection);
  EXPECT_EQ(table->numberOfRowsInSection(YRKLTBuyHallViewController::kGamesSection), 15)
      << "the games stay as they were";
  table->scrollToRowAtIndexPath(lucky, ui::TableViewScrollPosition::Bottom, false);
  settle();
  ui::test::Driver driver;
  auto row = driver.find(ui::test::Query::withIdentifier(YRKLTBuyHallViewController::kLuckyRowIdentifier));
  ASSERT_TRUE(row);
  EXPECT_TRUE(driver.findText("幸运选号"));
  ASSERT_TRUE(driver.tap(*row));
  settle();
  ASSERT_TRUE(root->presentedViewController());
  EXPECT_EQ(nameOf(root->presentedViewController()), "wrapped YRKLTLuckyNUmberVC");
  auto nav = std::dynamic_pointer_cast<ui::NavigationController>(root->presentedViewController());
  ASSERT_TRUE(nav);
  ASSERT_TRUE(std::dynamic_pointer_cast<YRKLTLuckyNUmberVC>(nav->topViewController())) << "the page, not a stand-in";
  ASSERT_TRUE(driver.tapText("返回"));
  settle();
  EXPECT_FALSE(root->presentedViewController());
  EXPECT_EQ(tab->topViewController(), hall);
  tab->popToRootViewController(false);
  settle();
}

}  // namespace YRKLTBuyHall_test
}  // namespace yrk
