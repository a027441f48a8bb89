// The trade tab's root page: what each appearance shows or opens, its segment bar, and what it
// does with the broker list it refreshes (the older store migrated, renamed brokers followed).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AdvertimsmentPassthough.h"
#include "AdvertisementView.h"
#include "CurrentAccountView.h"
#include "Foundation/KeyedArchiver.h"
#include "Foundation/FileSystem.h"
#include "Foundation/NotificationCenter.h"
#include "UIKit/Application.h"
#include "WTLoginViews.h"
#include "YRKTradeRootHongKongLogin.h"
#include "YrkMarketConfigManage.h"
#include "WTSecurityCompanyListController.h"
#include "YRKSegmentControl.h"
#include "YRKTradeRootViewController.h"
#include "testing/TradeTabTestSupport.h"
#include "YRKCommonWebView.h"

namespace yrk::yrk_trade_root_view_controller_test {

using ::testing::ElementsAre;
using trade_test::account;
using trade_test::kBroker;

class TradeRootTest : public trade_test::TradeTabTest {
 protected:
  void SetUp() override {
    TradeTabTest::SetUp();
    if (HasFatalFailure()) return;
    saveLoopbackBrokers();
  }
  std::shared_ptr<YRKTradeRootViewController> showRoot() { return showNew<YRKTradeRootViewController>(); }
  // Taps the segment of that title as a person does.
  void tapSegment(YRKTradeRootViewController& root, const std::string& title) {
    for (const auto& item : root.yrkSegmentView()->segmentViews())
      if (item->config() && item->config()->text() == title) {
        ASSERT_TRUE(driver.tap(*item)) << title;
        driver.runUntilIdle();
        return;
      }
    FAIL() << "no segment " << title;
  }
};

// What an appearance of the page leads to (loadTradeLoginView).
TEST_F(TradeRootTest, EachAppearanceShowsTheEntryOrOpensTheLoginOrTheMenuOfTheAccount) {
  struct Case {
    const char* what;
    bool savedAccount;
    bool addedFlag;
    int loginType;  // -1: not logged in
    const char* broker;
    int yunLoginType;
    bool fromQuickTrade;
    int qvLoginSelected;
    const char* page;  // "" the page itself with the add-broker entry
    const char* title;
  };
  const Case cases[] = {
      {"nothing saved", false, false, -1, kBroker, 0, false, 0, "", nullptr},
      {"a broker was added", false, true, -1, kBroker, 0, false, 0, YRKTradePages::kLogin, nullptr},
      {"an account saved, logged out", true, false, -1, kBroker, 0, false, 0, YRKTradePages::kLogin, nullptr},
      {"margin account", true, false, 1, kBroker, 0, false, 0, YRKTradePages::kMarginMenu, kBroker},
      {"Hong Kong account", true, false, 3, trade_test::kHongKong, 0, false, 0, YRKTradePages::kHKMenu,
       trade_test::kHongKong},
      {"ordinary account", true, false, 0, kBroker, 0, false, 0, YRKTradePages::kCommonMenu, kBroker},
      {"the affiliated broker", true, false, 0, "衡远证券", 0, false, 0, YRKTradePages::kAffiliatedMenu, nullptr},
      {"an open-platform account", true, false, 0, quillon::peers::TradePeers::kHsyBroker, 1, false, 0,
       YRKTradePages::kAffiliatedMenu, nullptr},
      {"an A-share quick order from another segment", true, false, 0, kBroker, 0, true, 0, YRKTradePages::kLogin,
       nullptr},
      {"the affiliated broker's entry without its account", false, false, -1, kBroker, 0, false, -1,
       YRKTradePages::kBrokerList, nullptr},
      // The hand-over counts once: nothing saved now, and it is not kept for a later routing.
      {"an A-share quick order with nothing saved", false, false, -1, kBroker, 0, true, 0, "", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The last case's pages leave first: a root page that leaves keeps its segment.
    retireNavigation();
    trade_test::resetTradeState();
    tradeaccounts_test::clearStore();
    saveLoopbackBrokers();
    auto& defaults = fnd::UserDefaults::standard();
    if (c.savedAccount) WTUserManagement::saveTradeLoginAccountOperationType(account(c.broker, "880001"), 0);
    if (c.addedFlag) defaults.setBool(true, "isAddNewSecurityCompany");
    if (c.loginType >= 0) {
      auto current = account(c.broker, "880001", "0", c.loginType);
      current->setYunLoginType(c.yunLoginType);
      data->setTradeAccountInfo(current);
      trade().setLoginStatus(2);
    }
    if (c.fromQuickTrade) {
      data->setIsFromQuickTrade_AStock(true);
      defaults.setInteger(1, YRKTradeRootViewController::kSegmentIndexKey);
    }
    data->setQVLoginSelected(c.qvLoginSelected);
    auto root = showRoot();
    driver.runUntilIdle();
    EXPECT_FALSE(data->isFromQuickTrade_AStock());
    if (!*c.page) {
      EXPECT_EQ(top(), root);
      EXPECT_FALSE(root->addTradeButton()->isHidden());
      EXPECT_FALSE(root->addTradeLable()->isHidden());
      continue;
    }
    // The login page takes the added broker's flag when it appears, and the broker list's reply
    // then lays out the page under it anew: what the covered page shows there is no one's view.
    if (!c.addedFlag) {
      EXPECT_EQ(root->addTradeButton()->isHidden(), c.qvLoginSelected != -1);
    }
    EXPECT_EQ(topName(), c.page);
    if (c.title) { EXPECT_EQ(top()->title(), c.title); }
    if (c.fromQuickTrade) {
      EXPECT_EQ(trade().loginStatus(), 0);
      EXPECT_EQ(defaults.integerForKey(YRKTradeRootViewController::kSegmentIndexKey), 0);
    }
    if (c.qvLoginSelected == -1) {
      EXPECT_TRUE(topAs<WTSecurityCompanyListController>()->isAotuRegist());
      EXPECT_EQ(data->QVLoginSelected(), 0);
    }
  }
  data->setIsFromQuickTrade_AStock(false);
}

TEST_F(TradeRootTest, TheSegmentBarShowsTheTradeMenuAndRemembersTheChoice) {
  auto root = showRoot();
  ASSERT_EQ(root->menuEntries().size(), 3u);
  EXPECT_EQ(root->yrkSegmentView()->segments().size(), 3u);
  EXPECT_EQ(root->yrkSegmentView()->frame().width(), 3 * (375 - 110) / 4.0);
  for (const auto& [count, width] : std::vector<std::pair<int, double>>{{0, 66.25}, {1, 66.25}, {2, 132.5}, {4, 265}, {6, 265}})
    EXPECT_EQ(YRKTradeRootViewController::getSegmentFrame(count).width(), width) << count;
  EXPECT_EQ(root->frontContainer(), root->bgView());

  root->segmentAction(1);  // 港股交易
  EXPECT_EQ(root->navigationtype(), YRKTradeRootViewController::kHKTypeNavigation);
  EXPECT_EQ(root->frontContainer(), root->bgView2());
  root->segmentAction(2);  // 交易资讯: the web page of its link
  EXPECT_EQ(root->frontContainer(), root->bgView3());
  EXPECT_NE(root->finaceView()->webView()->request().url.find("/wap/trade/news.html"), std::string::npos)
      << root->finaceView()->webView()->request().url;
  EXPECT_EQ(fnd::UserDefaults::standard().integerForKey(YRKTradeRootViewController::kSegmentIndexKey), 2);

  // The next root page opens on the trade segment chosen last (a web segment is not reopened).
  auto fresh = showRoot();
  EXPECT_EQ(fresh->frontContainer(), fresh->bgView());
  fresh->segmentAction(1);
  auto next = showRoot();
  EXPECT_EQ(next->yrkSegmentView()->selectedSegmentIndex(), 1);
  EXPECT_EQ(next->frontContainer(), next->bgView2());
  fnd::UserDefaults::standard().removeObjectForKey(YRKTradeRootViewController::kSegmentIndexKey);
}

// The broker list that arrives: the older store becomes the current one; accounts and phone
// registrations of a broker renamed on the server follow it by its id; the Hong Kong brokers
// go to the trade connection.
TEST_F(TradeRootTest, TheArrivingBrokerListMigratesTheOlderStoreAndFollowsRenames) {
  registerTradeAccountClasses();
  auto group = std::make_shared<WTAccountVirud>(kBroker);
  auto old = std::make_shared<WTAccount>();
  old->accountID = "880002";
  old->accountTypeCode = "0";
  old->traderName = kBroker;
  old->phoneNumber = trade_test::kPhone;
  old->verifyCode = trade_test::kPassword;
  old->departmentCode = "0102";
  group->addAccount(old);
  auto& defaults = fnd::UserDefaults::standard();
  defaults.setObject(fnd::Value::array({fnd::Value::data(fnd::archivedData(fnd::Value(group)))}),
                     YRKTradeRootViewController::kLegacyGroupsKey);

  // Stored under a name the server no longer uses, with the id of 回环证券 (1).
  auto renamed = account("旧名证券", "880001");
  renamed->setSecurityCompanyId("1");
  WTUserManagement::saveTradeLoginAccountOperationType(renamed, 0);
  WTUserManagement::saveMobileAccountInfo(trade_test::phone("旧名证券", "13900139000", "135790", 1, "1"));
  defaults.setString("旧名证券", "CurrentSecurityName");

  auto root = showRoot();
  ASSERT_TRUE(until([&] { return defaults.objectForKey(YRKTradeRootViewController::kLegacyGroupsKey).isNil(); }, 10));
  driver.runUntilIdle();
  std::vector<std::string> numbers;
  for (const auto& a : WTUserManagement::tradeLoginAccounts(kBroker)) numbers.push_back(a->tradeAccount());
  EXPECT_THAT(numbers, ::testing::UnorderedElementsAre("880001", "880002"));
  EXPECT_TRUE(WTUserManagement::tradeLoginAccounts("旧名证券").empty());
  auto moved = WTUserManagement::getMobileAccountInfo(kBroker);
  ASSERT_TRUE(moved);
  EXPECT_FALSE(WTUserManagement::getMobileAccountInfo("旧名证券"));
  EXPECT_EQ(defaults.stringForKey("CurrentSecurityName").value_or("?"), "");
  EXPECT_EQ(trade().hkSecurityCompanyList().count(), 1u);
  // With accounts saved now, the page went on to the login.
  EXPECT_EQ(topName(), YRKTradePages::kLogin);
}

// A tab bar's refresh takes the page back to its root and, from a tab switch, forgets the
// quick-trade hand-over.
TEST_F(TradeRootTest, ARefreshFromTheTabBarPopsToTheRootAndForgetsTheQuickTrade) {
  auto root = showRoot();
  push(CMViewController::create<WTViewBaseController>());
  data->setTradeCode("600000");
  data->setWtfastType("110142");
  root->refreshData(fnd::Value::dictionary({{"switchIndex", "commonTabBarCtrlSwitchSelectedAtIndex:"}}));
  driver.runUntilIdle();
  EXPECT_EQ(top(), root);
  EXPECT_EQ(data->tradeCode(), "");
  EXPECT_EQ(data->wtfastType(), "");
}

// The compact list beside the add-broker entry: the brokers of the broker list while nothing is
// saved; a broker opens its registration as the broker list does, "券商设置" the settings.
TEST_F(TradeRootTest, TheAccountListBesideTheEntryOpensABrokersRegistration) {
  auto page = showRoot();
  auto list = page->accountListView();
  ASSERT_TRUE(list && !list->isHidden());
  EXPECT_EQ(list->superview(), page->bgView());
  EXPECT_EQ(list->brokerNames().size(), loopbackBrokers().size());
  EXPECT_EQ(list->brokerNames().front(), kBroker);
  ASSERT_TRUE(driver.tap(*list->actionButton()));
  EXPECT_TRUE(until([&] { return topName() == YRKTradePages::kBrokerSettings; }, 2));
  pass(1);
  shell->nav->popToRootViewController(false);
  ASSERT_TRUE(until([&] { return top() == page; }, 2));

  list->accountListTableView()->tapRowAtIndexPath({0, 1});
  EXPECT_EQ(fnd::UserDefaults::standard().stringForKey("LastLoginSecurityName").value_or(""), trade_test::kConcentrated);
  ASSERT_TRUE(until([&] { return topName() == YRKTradePages::kNormalRegist; }, 20)) << topName();

  // Nothing to list: no list.
  shell->nav->popToRootViewController(false);
  WTUserManagement::saveSecurityCompanyList({});
  page->reloadAccountList();
  EXPECT_TRUE(list->isHidden());
}

// The advertisements stand on the application frame (the screen less the status bar), so slot
// 112 ends inside the A-share page at 375 points; slot 112 going away moves 111 into its place,
// another slot going away does not.
TEST_F(TradeRootTest, TheAdvertisementsSitAboveThePagesBottomAndCloseUpWhenSlot112Goes) {
  auto root = showRoot();
  const double W = 375.0 / 480 * 70, h = 667 - 20;
  ASSERT_TRUE(root->ad111view() && root->ad112view() && root->ad140view() && root->ad141view());
  EXPECT_EQ(root->ad111view()->frame(), (gfx::Rect{17.5, h - 2 * W - 103, 340, W}));
  EXPECT_EQ(root->ad112view()->frame(), (gfx::Rect{17.5, h - W - 103, 340, W}));
  EXPECT_EQ(root->ad141view()->frame(), (gfx::Rect{50, 110, 305, 30}));
  EXPECT_EQ(root->ad140view()->frame(), root->ad112view()->frame());
  EXPECT_LE(root->ad112view()->frame().maxY(), root->bgView()->bounds().height());
  EXPECT_EQ(root->ad111view()->superview(), root->bgView());
  EXPECT_EQ(root->ad140view()->superview(), root->bgView2());

  // Slot 111 has its advertisements; 141 and then 112 have none left.
  root->ad111view()->config()->setIsAdvertismentViewShow(true);
  const double y111 = root->ad111view()->frame().y();
  root->ad141view()->delegate()->AdvertisementViewWillHide(*root->ad141view());
  pass(1);
  EXPECT_DOUBLE_EQ(root->ad111view()->frame().y(), y111);
  root->ad112view()->delegate()->AdvertisementViewWillHide(*root->ad112view());
  clock.clock().advance(0.25);
  const double halfway = root->ad111view()->layer()->presentationFrame().y();
  EXPECT_GT(halfway, y111);
  EXPECT_LT(halfway, h - W - 103) << "it moves over half a second";
  pass(0.5);
  EXPECT_DOUBLE_EQ(root->ad111view()->layer()->presentationFrame().y(), h - W - 103);
}

// Leaving the Hong Kong segment by its bar ends the editing of its form.
TEST_F(TradeRootTest, ChoosingAnotherSegmentEndsTheHongKongFormsEditing) {
  auto root = showRoot();
  tapSegment(*root, "港股交易");
  ASSERT_EQ(root->frontContainer(), root->bgView2());
  ASSERT_TRUE(root->hongKongLogin() && root->hongKongLogin()->loginView());
  for (const char* other : {"A股交易", "交易资讯"}) {
    SCOPED_TRACE(other);
    auto field = root->hongKongLogin()->loginView()->passwordField();
    ASSERT_TRUE(field->becomeFirstResponder());
    tapSegment(*root, other);
    EXPECT_NE(root->frontContainer(), root->bgView2());
    EXPECT_FALSE(field->isFirstResponder());
    tapSegment(*root, "港股交易");
  }
  fnd::UserDefaults::standard().removeObjectForKey(YRKTradeRootViewController::kSegmentIndexKey);
}

// An appearance chooses the stored segment again only when its entry is a trade page by its
// navigation type (22 or 23), whatever its id says.
TEST_F(TradeRootTest, AnAppearanceReturnsOnlyToATradeSegmentByItsNavigationType) {
  auto entry = [](int64_t id, int64_t type, const char* name, const char* link) {
    return fnd::Value::dictionary({{"Id", id}, {"countId", 0}, {"navigationname", name}, {"navigationtype", type},
                                   {"menuflag", 0}, {"linkurl", link}});
  };
  const std::string stored = YrkMarketConfigManage::sharedInstance().storedPath();
  ASSERT_FALSE(fnd::fs::exists(stored));
  struct Restore {
    std::string path;
    ~Restore() { fnd::fs::remove(path); }
  } restore{stored};
  // Second entry: the id of the Hong Kong page on a web page.
  const fnd::Value document = fnd::Value::dictionary(
      {{"data", fnd::Value::dictionary({{YrkMarketConfigManage::kTradeNewsMenuKey,
                                         fnd::Value::array({entry(22, 22, "A股交易", ""),
                                                            entry(23, 31, "资讯", "/wap/trade/news.html"),
                                                            entry(31, 23, "港股交易", "")})}})}});
  ASSERT_TRUE(fnd::fs::writeAtomically(stored, fnd::archivedData(document)));
  ASSERT_EQ(YRKTradeRootViewController::tradeNewsMenu().size(), 3u);
  auto& defaults = fnd::UserDefaults::standard();
  for (const auto& [index, selected] : std::vector<std::pair<int64_t, int64_t>>{{1, 0}, {2, 2}}) {
    SCOPED_TRACE(index);
    retireNavigation();
    defaults.setInteger(index, YRKTradeRootViewController::kSegmentIndexKey);
    auto root = showRoot();
    EXPECT_EQ(root->yrkSegmentView()->selectedSegmentIndex(), selected);
  }
  defaults.removeObjectForKey(YRKTradeRootViewController::kSegmentIndexKey);
}

// A verification that succeeded fills the Hong Kong form with the broker's saved accounts.
TEST_F(TradeRootTest, AVerificationThatSucceededFillsTheHongKongFormsAccounts) {
  auto root = showRoot();
  tapSegment(*root, "港股交易");
  ASSERT_TRUE(root->hongKongLogin() && root->hongKongLogin()->loginView());
  auto& form = *root->hongKongLogin()->loginView();
  const std::string broker = form.securityCompanyField()->textField()->text();
  ASSERT_FALSE(broker.empty());
  auto a = account(broker, "hk8001");
  a->setTradeLoginType(3);
  WTUserManagement::saveTradeLoginAccountOperationType(a, 0);
  EXPECT_TRUE(form.tradeAccountField()->listData().empty());
  fnd::NotificationCenter::defaultCenter().post("DProtocolSuccessNotification");
  EXPECT_EQ(form.tradeAccountField()->listData(), std::vector<std::string>{"hk8001"});
  fnd::UserDefaults::standard().removeObjectForKey(YRKTradeRootViewController::kSegmentIndexKey);
}

// A memory warning while a page covers the root drops its view; back on it, the rebuilt Hong
// Kong segment shows a login form of its own.
TEST_F(TradeRootTest, AfterAMemoryWarningTheRebuiltHongKongSegmentShowsItsForm) {
  auto root = showRoot();
  tapSegment(*root, "港股交易");
  ASSERT_TRUE(root->hongKongLogin() && root->hongKongLogin()->loginView());
  const auto before = root->bgView2();
  push(CMViewController::create<WTViewBaseController>());
  ui::Application::sharedApplication().simulateMemoryWarning();
  driver.runUntilIdle();
  ASSERT_FALSE(root->isViewLoaded());
  shell->nav->popToRootViewController(false);
  ASSERT_TRUE(until([&] { return top() == root; }, 2));
  driver.runUntilIdle();
  ASSERT_NE(root->bgView2(), before);
  EXPECT_EQ(root->frontContainer(), root->bgView2());
  ASSERT_TRUE(root->hongKongLogin()->loginView());
  EXPECT_EQ(root->hongKongLogin()->loginView()->superview(), root->bgView2());
  EXPECT_TRUE(root->ad111view() && root->ad111view()->superview() == root->bgView());
  fnd::UserDefaults::standard().removeObjectForKey(YRKTradeRootViewController::kSegmentIndexKey);
}

}  // namespace yrk::yrk_trade_root_view_controller_test
