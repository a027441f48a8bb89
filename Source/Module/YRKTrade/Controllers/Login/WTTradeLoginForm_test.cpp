// The trade login page's form and frame against the loopback gateway: the offline book's ways in
// and out, the tab bar's refresh, a memory warning while the page is covered, the segment the
// page comes back on, the account types, the saved accounts' clean-up and delete buttons, and the
// keyboard.
#include <gtest/gtest.h>

#include "AdvertisementView.h"
#include "Customizer.h"
#include "Foundation/KeyedArchiver.h"
#include "OfflineAccountListViewController.h"
#include "OfflinePositionPages.h"
#include "UIKit/Keyboard.h"
#include "WTTradeLoginController.h"
#include "YRKSegmentControl.h"
#include "YrkMarketConfigManage.h"
#include "testing/OfflineBookTestSupport.h"
#include "testing/TradeTabTestSupport.h"

namespace yrk::wt_trade_login_form_test {

using trade_test::kBroker;
using trade_test::kPassword;
using trade_test::kPhone;

class TradeLoginFormTest : public trade_test::TradeTabTest {
 protected:
  void SetUp() override {
    TradeTabTest::SetUp();
    if (HasFatalFailure()) return;
    saveLoopbackBrokers();
    clearDefaults();
    book = std::make_unique<offline_book_test::ScopedOfflineBook>();
  }
  void TearDown() override {
    book.reset();
    clearDefaults();
    fnd::fs::remove(YrkMarketConfigManage::sharedInstance().storedPath());
    TradeTabTest::TearDown();
  }
  static void clearDefaults() {
    auto& defaults = fnd::UserDefaults::standard();
    for (const char* key : {"LastLoginSecurityName", "CurrentSecurityName", "LastLoginType", "YRKTradeLastSegmentIndex",
                            "CurrentLoginTradeAccount", "DepartmentCode", "AccountInfo", "CashBoxJumpType",
                            WTUserManagement::kIndependentAPPInfoList, "NewsConfigServer"})
      defaults.removeObjectForKey(key);
    defaults.synchronize();
  }

  // The broker's phone verified, its trade server and account types stored, and these accounts
  // saved (the first one saved last, so it heads the list as after its login).
  void verified(const std::vector<std::pair<std::string, int32_t>>& accounts) {
    WTUserManagement::saveMobileAccountInfo(trade_test::phone(kBroker, kPhone, kPassword));
    WTUserManagement::saveTradeLoginWTAddressSecurityCompayNameOperationType({gatewayAddress()}, kBroker, 0);
    std::vector<std::shared_ptr<TradeSupportLoginType>> types;
    const auto model = peers.gateway().model();
    if (const auto* b = model.broker(kBroker))
      for (const auto& offer : b->loginTypes) {
        auto t = std::make_shared<TradeSupportLoginType>();
        t->setAccountType(offer.accountType);
        types.push_back(t);
      }
    WTUserManagement::saveSupportLoginTypeSecurityCompayNameOperationType(types, kBroker, 0);
    for (auto it = accounts.rbegin(); it != accounts.rend(); ++it)
      WTUserManagement::saveTradeLoginAccountOperationType(trade_test::account(kBroker, it->first, "0", it->second), 0);
    fnd::UserDefaults::standard().setString(kBroker, "CurrentSecurityName");
  }

  // Waits until the login page is on top, its form built and its servers come.
  std::shared_ptr<WTTradeLoginController> loginOnTop() {
    EXPECT_TRUE(until([&] { return topAs<WTTradeLoginController>() != nullptr; }, 10)) << topName();
    pass(1);
    auto login = topAs<WTTradeLoginController>();
    if (login) {
      EXPECT_TRUE(login->loginView());
    }
    return login;
  }

  void submit(WTTradeLoginController& page, const std::string& account, const std::string& password) {
    page.loginView()->tradeAccountField()->textField()->setText(account);
    page.loginView()->passwordField()->setText(password);
    ASSERT_TRUE(driver.tap(*page.loginView()->loginButton()));
    until([&] { return top().get() != &page || alertsShown() > 0; }, 20);
    pass(0.5);
  }

  std::unique_ptr<offline_book_test::ScopedOfflineBook> book;
};

// "同步" on a card of an account not logged in: the login page of that account alone, out of
// the segments and the tab bar; a hint another page left ("AccountInfo") does not empty it. Its
// login leaves the page.
TEST_F(TradeLoginFormTest, AnOfflineCardOpensTheLoginOfItsAccountAlone) {
  verified({{"880001", 0}, {"880003", 0}});
  (*book)->loadLocalData();
  show(CMViewController::create<CMViewController>());
  auto list = std::dynamic_pointer_cast<OfflineAccountListViewController>(YRKTradePages::make("OfflineAccountListViewController"));
  ASSERT_TRUE(list);
  push(list);
  fnd::UserDefaults::standard().setString("needClear", "AccountInfo");
  auto sync = ui::test::find(*list->view(), ui::test::Query::withIdentifier("OfflineSync880003"));
  ASSERT_TRUE(sync);
  ASSERT_TRUE(driver.tap(*sync));
  auto login = loginOnTop();
  ASSERT_TRUE(login && login->loginView());

  EXPECT_EQ(login->title(), "委托登录");
  EXPECT_FALSE(login->yrkSegmentView());
  EXPECT_FALSE(login->navigationItem().titleView());
  EXPECT_TRUE(login->navigationItem().leftBarButtonItem());
  EXPECT_FALSE(login->showTabBar());
  auto accountField = login->loginView()->tradeAccountField();
  EXPECT_EQ(accountField->listData(), std::vector<std::string>{"880003"});
  EXPECT_EQ(accountField->textField()->text(), "880003");
  EXPECT_FALSE(accountField->imageBtn()->isEnabled());
  EXPECT_FALSE(login->loginView()->accountTypeField()->imageBtn()->isEnabled());
  EXPECT_EQ(login->loginView()->passwordField()->text(), "");

  submit(*login, "880003", "333444");
  EXPECT_NE(top(), login);
  for (const auto& page : shell->nav->viewControllers()) EXPECT_NE(page, login);
  ASSERT_TRUE(data->tradeAccountInfo());
  EXPECT_EQ(data->tradeAccountInfo()->tradeAccount(), "880003");
}

// From the book's entrance the login returns to the book on the account just logged in.
TEST_F(TradeLoginFormTest, TheEntrancesLoginReturnsToTheBookOfThatAccount) {
  verified({{"880001", 0}});
  (*book)->loadLocalData();
  show(CMViewController::create<CMViewController>());
  auto entrance = std::dynamic_pointer_cast<OfflineEntranceController>(YRKTradePages::make("OfflineEntranceController"));
  ASSERT_TRUE(entrance);
  push(entrance);
  ASSERT_TRUE(driver.tap(*entrance->synchButton()));
  auto login = loginOnTop();
  ASSERT_TRUE(login && login->isFromOfflineEntranceController());
  submit(*login, "880001", "111111");
  ASSERT_TRUE(until([&] { return topAs<OfflineAccountListViewController>() != nullptr; }, 5)) << topName();
  auto list = topAs<OfflineAccountListViewController>();
  EXPECT_EQ(list->accountName(), "880001");
  EXPECT_EQ(list->security(), kBroker);
}

// The tab bar's refresh: a value that is no dictionary changes nothing; a tab switch clears the
// quick-trade presets, forgets a current broker without accounts and takes the stack to its root.
TEST_F(TradeLoginFormTest, ATabSwitchClearsTheQuickTradePresetsAndPopsToTheRoot) {
  verified({{"880001", 0}});
  fnd::UserDefaults::standard().setString("别家证券", "CurrentSecurityName");
  auto root = showNew<CMViewController>();
  push(CMViewController::create<WTTradeLoginController>());
  auto login = loginOnTop();
  ASSERT_TRUE(login);
  EXPECT_EQ(login->currentSecurityName(), "别家证券");

  data->setTradeCode("600000");
  data->setTradeType("1");
  data->setWtfastType("110142");
  data->setWtnewStockCode("780001");
  data->setWtnewStockName("新股");
  data->setWtnewStockPrice("9.99");
  Customizer::refreshData(*login, fnd::Value(false));
  driver.runUntilIdle();
  EXPECT_EQ(top(), login);
  EXPECT_EQ(data->tradeCode(), "600000");

  Customizer::refreshData(*login, fnd::Value::dictionary({{"switchIndex", "commonTabBarCtrlSwitchSelectedAtIndex:"}}));
  driver.runUntilIdle();
  EXPECT_EQ(top(), root);
  for (const std::string& preset : {data->tradeCode(), data->tradeType(), data->wtfastType(), data->wtnewStockCode(),
                                    data->wtnewStockName(), data->wtnewStockPrice()})
    EXPECT_EQ(preset, "");
  EXPECT_EQ(login->currentSecurityName(), "");
  EXPECT_EQ(fnd::UserDefaults::standard().stringForKey("CurrentSecurityName").value_or("?"), "");
}

// A memory warning while another page covers the login page: the view built again holds the
// form and the advertisement slots of the broker shown.
TEST_F(TradeLoginFormTest, AfterAMemoryWarningTheRebuiltViewHoldsTheFormAndTheSlots) {
  struct Case {
    const char* what;
    bool accounts;
    std::vector<uint64_t> slots;
  } cases[] = {{"no broker yet", false, {111, 112, 141}}, {"a saved broker", true, {142}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tradeaccounts_test::clearStore();
    saveLoopbackBrokers();
    if (c.accounts) verified({{"880001", 0}});
    auto login = show(CMViewController::create<WTTradeLoginController>());
    pass(1);
    push(CMViewController::create<CMViewController>());
    login->didReceiveMemoryWarning();
    ASSERT_FALSE(login->isViewLoaded());
    shell->nav->popViewController(false);
    driver.runUntilIdle();
    pass(1);
    ASSERT_EQ(top(), login);
    ASSERT_TRUE(login->mainView());
    EXPECT_EQ(login->mainView()->superview().get(), login->view().get());
    for (uint64_t code : c.slots) {
      auto slot = login->advertisement(code);
      ASSERT_TRUE(slot) << code;
      EXPECT_EQ(slot->superview().get(), login->mainView().get()) << code;
    }
    if (c.accounts) {
      ASSERT_TRUE(login->loginView());
      EXPECT_EQ(login->loginView()->superview().get(), login->mainView().get());
    }
  }
}

// The segment the page comes back on: an entry of the trade kinds (by its menu type) is
// selected again; a web entry is not, and the form stays.
TEST_F(TradeLoginFormTest, TheSegmentRestoredIsOneOfTheTradeKinds) {
  verified({{"880001", 0}});
  struct Case {
    const char* what;
    int64_t id, navigationtype;
    int64_t selected;  // the bar's index after set-up
  } cases[] = {{"a web entry", 31, 31, 0}, {"a Hong Kong entry", 24, 23, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto entry = [](int64_t id, int64_t type, const char* name) {
      return fnd::Value::dictionary({{"Id", id}, {"countId", int64_t(0)}, {"navigationname", name},
                                     {"navigationtype", type}, {"menuflag", int64_t(0)}, {"linkurl", ""}});
    };
    const fnd::Value menu = fnd::Value::array(
        {entry(22, 22, "A股交易"), entry(23, 23, "港股交易"), entry(c.id, c.navigationtype, "第三栏")});
    ASSERT_TRUE(fnd::archiveRootObject(fnd::Value::dictionary({{"data", fnd::Value::dictionary({{"transIndex", menu}})}}),
                                       YrkMarketConfigManage::sharedInstance().storedPath()));
    fnd::UserDefaults::standard().setInteger(2, "YRKTradeLastSegmentIndex");
    auto login = show(CMViewController::create<WTTradeLoginController>());
    pass(1);
    ASSERT_TRUE(login->yrkSegmentView());
    ASSERT_EQ(login->yrkSegmentView()->segments().size(), 3u);
    EXPECT_EQ(login->yrkSegmentView()->selectedSegmentIndex(), c.selected);
    if (c.selected == 0) {
      ASSERT_TRUE(login->loginView());
      EXPECT_EQ(login->navigationtype(), YRKTradeRootViewController::kATypeNavigation);
      EXPECT_EQ(login->loginView()->securityCompanyField()->textField()->text(), kBroker);
    }
  }
}

// The delete button of a row asks, then deletes the account that row shows, among the
// accounts of the trading kind shown.
TEST_F(TradeLoginFormTest, TheDeleteButtonOfARowDeletesTheAccountItShows) {
  verified({{"880003", 0}, {"880005", 0}, {"880001", 1}});
  auto login = showNew<WTTradeLoginController>();
  pass(1);
  auto box = login->loginView()->tradeAccountField();
  ASSERT_EQ(box->listData(), (std::vector<std::string>{"880003", "880005"}));
  auto removeRow = [&](int64_t row) {
    if (!box->isOpen()) box->changeShowStatus();
    driver.runUntilIdle();
    auto cell = box->listView()->cellForRowAtIndexPath({0, row});
    ASSERT_TRUE(cell);
    std::shared_ptr<ui::View> remove;
    for (const auto& v : cell->contentView()->subviews())
      if (std::dynamic_pointer_cast<ui::Button>(v)) remove = v;
    ASSERT_TRUE(remove);
    ASSERT_TRUE(until([&] { return !busy(); }, 10));
    ASSERT_TRUE(driver.tap(*remove));
    ASSERT_TRUE(panel("提示信息"));
    EXPECT_TRUE(alertSays(WTTradeLoginController::kDeleteQuestion));
  };
  auto numbers = [] {
    std::vector<std::string> out;
    for (const auto& a : WTUserManagement::tradeLoginAccounts(kBroker)) out.push_back(a->tradeAccount());
    return out;
  };
  removeRow(1);
  ASSERT_TRUE(tapIn("提示信息", "取消"));
  EXPECT_EQ(numbers().size(), 3u);
  box = login->loginView()->tradeAccountField();
  removeRow(1);
  ASSERT_TRUE(tapIn("提示信息", "确定"));
  EXPECT_EQ(numbers(), (std::vector<std::string>{"880003", "880001"}));
  EXPECT_EQ(login->loginView()->tradeAccountField()->listData(), std::vector<std::string>{"880003"});
}

// At set-up the accounts of a broker that now trades on the web leave the store with its phone
// record; a deletion elsewhere ("DeleteAccountNotification") reloads the form.
TEST_F(TradeLoginFormTest, TheSavedAccountsAreCleanedAtSetUpAndReloadedAfterADeletion) {
  auto brokers = loopbackBrokers();
  brokers.push_back(trade_test::broker("网上证券", 'N', {{5, 11}}));
  WTUserManagement::saveSecurityCompanyList(brokers);
  WTUserManagement::saveMobileAccountInfo(trade_test::phone("网上证券", kPhone, kPassword));
  WTUserManagement::saveTradeLoginAccountOperationType(trade_test::account("网上证券", "770001"), 0);
  verified({{"880001", 0}, {"880003", 0}});
  auto login = showNew<WTTradeLoginController>();
  pass(1);
  EXPECT_TRUE(WTUserManagement::tradeLoginAccounts("网上证券").empty());
  EXPECT_FALSE(WTUserManagement::getMobileAccountInfo("网上证券"));
  EXPECT_FALSE(login->allTradeAccount().hasKey(fnd::Value("网上证券")));
  ASSERT_TRUE(login->loginView());
  EXPECT_EQ(login->loginView()->securityCompanyField()->listData(), std::vector<std::string>{kBroker});
  EXPECT_EQ(WTUserManagement::tradeLoginAccounts(kBroker).size(), 2u);

  WTUserManagement::saveTradeLoginAccountOperationType(trade_test::account(kBroker, "880001"), 1);
  fnd::NotificationCenter::defaultCenter().post("DeleteAccountNotification");
  driver.runUntilIdle();
  EXPECT_EQ(login->loginView()->tradeAccountField()->listData(), std::vector<std::string>{"880003"});
}

// The account types: stored ones of today show at once and are not asked again; without stored
// ones the gateway's (12010) fill the list and are stored.
TEST_F(TradeLoginFormTest, AccountTypesComeFromTheStoreAndAreRefreshedOnceADay) {
  struct Case {
    const char* what;
    bool stored;
    size_t asked;  // 12010 requests
  } cases[] = {{"stored today", true, 0}, {"none stored", false, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tradeaccounts_test::clearStore();
    saveLoopbackBrokers();
    verified({{"880001", 0}});
    if (!c.stored) WTUserManagement::saveSupportLoginTypeSecurityCompayNameOperationType(std::nullopt, kBroker, 1);
    const size_t before = peers.gateway().receivedCount(12010);
    auto login = showNew<WTTradeLoginController>();
    if (c.stored) {
      ASSERT_TRUE(login->loginView());
      EXPECT_FALSE(login->loginView()->accountTypeField()->listData().empty());
    }
    pass(2);
    EXPECT_EQ(peers.gateway().receivedCount(12010) - before, c.asked);
    ASSERT_TRUE(login->loginView());
    EXPECT_EQ(login->loginView()->accountTypeField()->listData().front(), "资金账户");
    EXPECT_EQ(WTUserManagement::supportLoginAccountTypeDate(kBroker), WTUserManagement::today());
  }
}

// A keyboard that would cover the password: the form's scroll view moves it above the
// keyboard, and back when the keyboard goes.
TEST_F(TradeLoginFormTest, ThePasswordStaysAboveATallKeyboard) {
  struct ScopedKeyboardHeight {
    double saved = ui::Keyboard::shared().height();
    explicit ScopedKeyboardHeight(double h) { ui::Keyboard::shared().setHeight(h); }
    ~ScopedKeyboardHeight() { ui::Keyboard::shared().setHeight(saved); }
  } tall(500);
  verified({{"880001", 0}});
  auto login = showNew<WTTradeLoginController>();
  pass(1);
  ASSERT_TRUE(login->loginView());
  auto password = login->loginView()->passwordField();
  auto bottom = [&] { return password->convertRectToView(password->bounds(), nullptr).maxY(); };
  const double keyboardTop = window->bounds().height() - 500;
  ASSERT_GT(bottom(), keyboardTop) << "the keyboard would not cover the field";
  ASSERT_TRUE(password->becomeFirstResponder());
  pass(1);
  EXPECT_GT(login->mainView()->contentOffset().y, 0);
  EXPECT_LE(bottom(), keyboardTop);
  password->resignFirstResponder();
  pass(1);
  EXPECT_EQ(login->mainView()->contentOffset().y, 0);
}

}  // namespace yrk::wt_trade_login_form_test
