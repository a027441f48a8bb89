// The broker list: its groups, search and segments, its refresh from the market server, and
// where a tap on each kind of broker leads.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UIKit/Application.h"
#include "UIViewController+HUD.h"
#include "WTNetViewController.h"
#include "WTNormalRegistController.h"
#include "WTSecurityCompanyListController.h"
#include "WTTradeLoginController.h"
#include "WTSecurityCompanySettingController.h"
#include "YRKSegmentControl.h"
#include "testing/AdvertisementTestSupport.h"
#include "testing/TradeTabTestSupport.h"

namespace yrk::wt_security_company_list_controller_test {

using ::testing::ElementsAre;
using ::testing::Pair;
using ::testing::SizeIs;
using trade_test::broker;

class BrokerListTest : public trade_test::TradeTabTest {
 protected:
  // The names the page shows in a group, by letter.
  static std::vector<std::pair<std::string, std::vector<std::string>>> names(const WTSecurityCompanyListController::Group& g) {
    std::vector<std::pair<std::string, std::vector<std::string>>> out;
    for (const auto& [letter, brokers] : g) {
      std::vector<std::string> list;
      for (const auto& b : brokers) list.push_back(b->name());
      out.emplace_back(letter, list);
    }
    return out;
  }
  // What the table shows: section titles and rows.
  static std::vector<std::string> shownRows(WTSecurityCompanyListController& page) {
    std::vector<std::string> out;
    auto& table = *page.securityCompanyTable();
    for (int64_t s = 0; s < page.numberOfSectionsInTableView(table); ++s)
      for (int64_t r = 0; r < page.numberOfRowsInSection(table, s); ++r)
        out.push_back(page.cellForRowAtIndexPath(table, {s, r})->textLabel()->text());
    return out;
  }
  // A tap on the broker's row, scrolled into view first.
  bool tapRow(WTSecurityCompanyListController& page, const std::string& name) {
    auto& table = *page.securityCompanyTable();
    for (int64_t s = 0; s < page.numberOfSectionsInTableView(table); ++s)
      for (int64_t r = 0; r < page.numberOfRowsInSection(table, s); ++r) {
        if (page.cellForRowAtIndexPath(table, {s, r})->textLabel()->text() != name) continue;
        table.scrollToRowAtIndexPath({s, r}, ui::TableViewScrollPosition::Middle, false);
        table.tapRowAtIndexPath({s, r});
        return driver.runUntilIdle();
      }
    return false;
  }
  void search(WTSecurityCompanyListController& page, const std::string& text) {
    page.searchField()->setText("");
    ASSERT_TRUE(driver.typeText(*page.searchField(), text));
    driver.runUntilIdle();
  }
};

TEST_F(BrokerListTest, BrokersAreGroupedByLetterAndSegmentAndFoundByTheirLetter) {
  auto list = loopbackBrokers();
  // Every loopback broker but the Hong Kong one is an A-share broker under "H".
  const size_t aShare = list.size() - 1;
  list.push_back(broker("安信测试", 'A', {{5, 1}}));
  list.push_back(broker("无属性证券", 'W', {{4, 1}}));  // no property 5: not shown
  WTUserManagement::saveSecurityCompanyList(list);
  auto page = showNew<WTSecurityCompanyListController>();
  driver.runUntilIdle();
  EXPECT_THAT(names(page->AgroupCompanyDict()),
              ElementsAre(Pair("A", ElementsAre("安信测试")), Pair("H", SizeIs(aShare))));
  EXPECT_THAT(names(page->HKgroupCompanyDict()), ElementsAre(Pair("H", ElementsAre(trade_test::kHongKong))));
  EXPECT_EQ(shownRows(*page).size(), aShare + 1);
  EXPECT_THAT(page->sectionIndexTitlesForTableView(*page->securityCompanyTable()), ElementsAre("A", "H"));

  // The search field takes a letter, either case: that section alone, without the index.
  search(*page, "a");
  EXPECT_THAT(shownRows(*page), ElementsAre("安信测试"));
  EXPECT_TRUE(page->sectionIndexTitlesForTableView(*page->securityCompanyTable()).empty());
  search(*page, "Z");
  EXPECT_TRUE(shownRows(*page).empty());

  // "港美": the Hong Kong group; the search is cleared.
  page->segmentAction(1);
  EXPECT_EQ(page->searchField()->text(), "");
  EXPECT_THAT(shownRows(*page), ElementsAre(trade_test::kHongKong));
}

// The list comes from the market server; a saved list is shown at once and replaced quietly.
TEST_F(BrokerListTest, TheListIsRefreshedFromTheMarketServer) {
  auto page = showNew<WTSecurityCompanyListController>();
  const size_t aShare = loopbackBrokers().size() - 1;
  ASSERT_TRUE(until([&] { return shownRows(*page).size() == aShare; }, 10)) << shownRows(*page).size();
  EXPECT_THAT(WTUserManagement::securityCompanyList(), SizeIs(loopbackBrokers().size()));
  EXPECT_EQ(WTUserManagement::securityCompanyId(trade_test::kBroker), 1);
  const auto crc = fnd::UserDefaults::standard().stringForKey(WTSecurityCompanyListController::kCrcKey);
  ASSERT_TRUE(crc);

  // A saved list of one: shown; the list that arrives is saved, not shown until the next page.
  WTUserManagement::saveSecurityCompanyList({broker("安信测试", 'A', {{5, 1}})});
  const size_t asked = market.receivedPackets().size();
  auto again = showNew<WTSecurityCompanyListController>();
  ASSERT_TRUE(until([&] { return WTUserManagement::securityCompanyList().size() > 1; }, 10));
  EXPECT_GT(market.receivedPackets().size(), asked);
  driver.runUntilIdle();
  EXPECT_THAT(shownRows(*again), ElementsAre("安信测试"));

  // An answer whose crc is 0 keeps the stored crc.
  market.setHandler(1003, [](const quillon::peers::MarketPacket&) {
    fnd::Bytes body{0, 0, 0, 0};
    return std::vector<quillon::peers::MarketReply>{quillon::peers::MarketReply(body)};
  });
  showNew<WTSecurityCompanyListController>();
  ASSERT_TRUE(until([&] { return WTUserManagement::securityCompanyList().empty(); }, 10));
  EXPECT_EQ(fnd::UserDefaults::standard().stringForKey(WTSecurityCompanyListController::kCrcKey), crc);
}

// A tap goes by the broker's first property 5.
TEST_F(BrokerListTest, ATapLeadsWhereTheBrokersKindSays) {
  saveLoopbackBrokers();
  auto page = showNew<WTSecurityCompanyListController>();
  auto tap = [&](const std::string& name) {
    show(page);
    ASSERT_TRUE(tapRow(*page, name)) << name;
  };
  using quillon::peers::TradePeers;

  // 8, the open trading platform: the registration with view type 8, then (a phone registered)
  // the login page.
  tap(TradePeers::kHsyBroker);
  EXPECT_EQ(data->YunLoginType(), 1);
  EXPECT_EQ(trade().hsyTargetcompid(), TradePeers::kHsyTargetCompId);
  auto regist = topAs<WTNormalRegistController>();
  ASSERT_TRUE(regist);
  EXPECT_EQ(regist->loginViewType(), 8);
  fnd::UserDefaults::standard().setString(TradePeers::kHsyPhone, std::string(TradePeers::kHsyBroker) + "HSYPhoneNO");
  tap(TradePeers::kHsyBroker);
  EXPECT_EQ(topName(), YRKTradePages::kLogin);
  ASSERT_TRUE(topAs<WTTradeLoginController>());
  EXPECT_EQ(topAs<WTTradeLoginController>()->currentSecurityName(), TradePeers::kHsyBroker);
  fnd::UserDefaults::standard().removeObjectForKey(std::string(TradePeers::kHsyBroker) + "HSYPhoneNO");

  // 10, its own application: the notice of the broker notices with its download link.
  tap("回环独立证券");
  ASSERT_TRUE(page->lastAlert() && page->lastAlert()->isVisible());
  EXPECT_EQ(page->lastAlert()->buttonTitleAtIndex(0), "打开委托");
  page->lastAlert()->dismissWithClickedButtonIndex(0, false);

  // 11, a web trading page: the web page on the broker's address.
  tap("回环网页证券");
  auto web = topAs<WTNetViewController>();
  ASSERT_TRUE(web);
  EXPECT_EQ(web->titleStr(), "交易");
  EXPECT_EQ(web->OpenUrl().rfind(peers.webBase() + "/broker/hall.html", 0), 0u) << web->OpenUrl();

  // Any other (after its servers): the registration of its kind.
  data->setYunLoginType(1);
  tap("回环东方证券");
  EXPECT_EQ(data->YunLoginType(), 0);
  EXPECT_TRUE(until([&] { return topName() == YRKTradePages::kDHZQRegist; }, 5)) << topName();
  // The push's animation ends here: left running, it would hold both pages into a later test
  // and bring the registration page up there.
  pass(1);

  // A broker without the address its kind needs says so.
  WTUserManagement::saveSecurityCompanyList({broker("无址证券", 'W', {{5, 11}})});
  page = showNew<WTSecurityCompanyListController>();
  tap("无址证券");
  ASSERT_TRUE(page->lastAlert());
  EXPECT_EQ(page->lastAlert()->message(), "  没有取到该券商网页地址！");
  page->lastAlert()->dismissWithClickedButtonIndex(0, false);
}

// "打开委托" keeps the broker as a saved account without a number and opens its application; the
// one broker whose application takes an order opens it with the pending order's kind and code.
TEST_F(BrokerListTest, OpeningABrokersApplicationKeepsTheBrokerAndHandsOverThePendingOrder) {
  auto& app = ui::Application::sharedApplication();
  app.registerInstalledScheme("htapp");
  app.clearOpenedURLs();
  WTUserManagement::saveSecurityCompanyList(
      {broker("海通证券", 'H', {{5, 10}}, {}, {tradeaccounts_test::address("htapp", 0)}),
       broker("回环应用证券", 'H', {{5, 10}}, {}, {tradeaccounts_test::address("htapp", 0)})});
  auto page = showNew<WTSecurityCompanyListController>();
  struct Case {
    const char* broker;
    const char* type;
    const char* opened;
  } cases[] = {
      {"海通证券", "unlogincd", "htapp://api=ht&type=trade&id=21003&code=600000&callback=yrkurl&app=yrk"},
      {"海通证券", "buy", "htapp://api=ht&type=trade&id=0&code=600000&callback=yrkurl&app=yrk"},
      {"回环应用证券", "unlogincd", "htapp:"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.broker) + " " + c.type);
    data->setTradeType(c.type);
    data->setTradeCode("600000");
    ASSERT_TRUE(tapRow(*page, c.broker));
    ASSERT_TRUE(page->lastAlert() && page->lastAlert()->isVisible());
    EXPECT_EQ(page->lastAlert()->buttonTitleAtIndex(1), "取消");
    ASSERT_TRUE(tapIn("提示信息", "打开委托"));
    ASSERT_FALSE(app.openedURLs().empty());
    EXPECT_EQ(app.openedURLs().back(), c.opened);
    const bool handedOver = std::string(c.broker) == "海通证券";
    EXPECT_EQ(data->tradeType(), handedOver ? "" : c.type);
    const auto saved = WTUserManagement::tradeLoginAccounts(c.broker);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved.front()->tradeAccount(), "");
  }
  data->setTradeType("");
  data->setTradeCode("");
  app.unregisterInstalledScheme("htapp");
  app.clearOpenedURLs();
}

// At 375 points: the table starts 50 points down, or below advertisement 143 while it shows,
// and goes back up in 0.5 s when the advertisement is closed; the letter index follows it.
TEST_F(BrokerListTest, TheTableStartsBelowAShownAdvertisementAndMovesUpWhenItCloses) {
  saveLoopbackBrokers();
  for (const bool withAdvertisement : {false, true}) {
    SCOPED_TRACE(withAdvertisement ? "advertisement" : "none");
    test::ScopedAdvertisements ads;
    if (withAdvertisement) ads.putSlot(ads.textSlot(143, {"开户送好礼"}, "1"));
    auto page = showNew<WTSecurityCompanyListController>();
    pass(1);
    const double w = page->view()->bounds().width(), h = page->view()->bounds().height();
    ASSERT_EQ(w, 375);
    EXPECT_EQ(page->searchField()->frame(), (gfx::Rect{15, 10, 345, 30}));
    const auto& ad = *page->ad143view();
    auto& table = *page->securityCompanyTable();
    auto& strip = *page->sectionIndexView();
    const double top = withAdvertisement ? ad.frame().height() + 55 : 50;
    if (withAdvertisement) {
      ASSERT_FALSE(ad.isHidden());
      EXPECT_DOUBLE_EQ(ad.frame().minX(), 15);
      EXPECT_DOUBLE_EQ(ad.frame().minY(), 45);
      EXPECT_DOUBLE_EQ(ad.frame().width(), 345);
      EXPECT_DOUBLE_EQ(ad.frame().height(), (667 - 20) * 70.0 / 480);
      EXPECT_GE(table.frame().minY(), ad.frame().maxY());
    }
    EXPECT_DOUBLE_EQ(table.frame().minY(), top);
    EXPECT_DOUBLE_EQ(table.frame().maxY(), h);
    EXPECT_EQ(table.frame().width(), w);
    EXPECT_DOUBLE_EQ(strip.frame().maxX(), w);
    EXPECT_DOUBLE_EQ(strip.frame().minY(), top);
    EXPECT_DOUBLE_EQ(strip.frame().maxY(), h);
    if (!withAdvertisement) continue;

    ASSERT_TRUE(ad.closeBtn() && !ad.closeBtn()->isHidden());
    ASSERT_TRUE(driver.tap(*ad.closeBtn()));
    EXPECT_DOUBLE_EQ(table.frame().minY(), 50);
    EXPECT_DOUBLE_EQ(table.frame().maxY(), h);
    const auto keys = table.layer()->animationKeys();
    ASSERT_FALSE(keys.empty());
    EXPECT_EQ(table.layer()->animationForKey(keys.front())->duration(), 0.5);
    pass(0.2);
    EXPECT_GT(table.layer()->presentationFrame().minY(), 50);
    pass(1);
    EXPECT_EQ(table.layer()->presentationFrame().minY(), 50);
  }
}

// The letters of the shown group down the table's right edge: a touch on one brings its section
// to the top; while a letter is searched for they are hidden.
TEST_F(BrokerListTest, TheLetterIndexScrollsToItsSection) {
  std::vector<std::shared_ptr<YRKSecurityListItem>> list;
  for (char letter = 'A'; letter <= 'Z'; ++letter)
    for (int i = 0; i < 3; ++i) list.push_back(broker(std::string(1, letter) + std::to_string(i) + "证券", letter, {{5, 1}}));
  WTUserManagement::saveSecurityCompanyList(list);
  auto page = showNew<WTSecurityCompanyListController>();
  driver.runUntilIdle();
  auto& table = *page->securityCompanyTable();
  auto strip = page->sectionIndexView();
  ASSERT_TRUE(strip && !strip->isHidden() && strip->window());
  auto m = ui::test::find(*strip, ui::test::Query::withText("M"));
  ASSERT_TRUE(m);
  EXPECT_GE(m->frame().minY(), 0);
  EXPECT_LE(strip->convertRectToView(m->frame(), nullptr).maxY(), window->bounds().height());
  ASSERT_TRUE(driver.tap(*m));
  driver.runUntilIdle();
  EXPECT_EQ(table.contentOffset().y, table.rectForSection(12).minY());

  search(*page, "b");
  EXPECT_TRUE(strip->isHidden());
  page->segmentAction(0);
  EXPECT_FALSE(strip->isHidden());
}

// A list that comes while "港美" is selected fills the Hong Kong group.
TEST_F(BrokerListTest, AListThatArrivesFillsTheGroupOfTheSelectedSegment) {
  fnd::UserDefaults::standard().setInteger(1, "YRKTradeLastSegmentIndex");
  auto page = showNew<WTSecurityCompanyListController>();
  ASSERT_EQ(page->yrkSegmentView()->selectedSegmentIndex(), 1);
  ASSERT_TRUE(until([&] { return !shownRows(*page).empty(); }, 10));
  driver.runUntilIdle();
  EXPECT_EQ(page->yrkSegmentView()->selectedSegmentIndex(), 1);
  EXPECT_THAT(shownRows(*page), ElementsAre(trade_test::kHongKong));
}

// Going to the background takes the progress display down; it does not come back by itself.
TEST_F(BrokerListTest, GoingToTheBackgroundTakesTheProgressDown) {
  saveLoopbackBrokers();
  auto page = showNew<WTSecurityCompanyListController>();
  UIViewController_HUD::showHudWithAnimation(*page, true);
  // Its fade-in runs on the clock.
  ASSERT_TRUE(passUntil([&] { return busy(); }, 1));
  auto& center = fnd::NotificationCenter::defaultCenter();
  center.post(fnd::UIApplicationWillResignActiveNotification);
  pass(1);
  EXPECT_FALSE(busy());
  center.post(fnd::UIApplicationDidBecomeActiveNotification);
  pass(1);
  EXPECT_FALSE(busy());
}

// A memory warning while a page is off screen drops its advertisement views; the page builds
// them again when it comes back.
TEST_F(BrokerListTest, AMemoryWarningDropsTheAdvertisementViewsOfPagesOffScreen) {
  saveLoopbackBrokers();
  auto list = showNew<WTSecurityCompanyListController>();
  auto settings = CMViewController::create<WTSecurityCompanySettingController>();
  push(settings);
  ASSERT_TRUE(settings->ad144view() && settings->ad145view());
  push(CMViewController::create<WTSecurityCompanyListController>());
  ASSERT_TRUE(list->ad143view());
  ui::Application::sharedApplication().simulateMemoryWarning();
  driver.runUntilIdle();
  EXPECT_FALSE(list->ad143view());
  EXPECT_FALSE(settings->ad144view());
  EXPECT_FALSE(settings->ad145view());
  shell->nav->popToViewController(list, false);
  driver.runUntilIdle();
  EXPECT_TRUE(list->ad143view());
}

}  // namespace yrk::wt_security_company_list_controller_test
