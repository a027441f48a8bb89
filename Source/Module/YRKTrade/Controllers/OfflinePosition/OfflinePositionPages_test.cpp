// The offline position book's pages against the loopback gateway and exchange: the entrance in
// its three states, the account cards synchronised from a login and following the prices, the
// overview with its menu and the Me-page alert, the manual book's settings with their checks, and
// the goldens of each.

#include <gtest/gtest.h>

#include "Graphics/testing/ImageCompare.h"
#include "OfflineAccountListViewController.h"
#include "OfflinePositionOverViewController.h"
#include "OfflinePositionPages.h"
#include "OfflinePositionSettingController.h"
#include "SimExchange.h"
#include "SimExchangeLists.h"
#include "TestSupport/SourcePath.h"
#include "UIKit/ImageView.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Render.h"
#include "UIKit/Screen.h"
#include "UIKit/Window.h"
#include "WTTradeLoginController.h"
#include "YRKCommonRequestModule.h"
#include "YRKCommonWebViewController.h"
#include "YRKThemeStyleBase.h"
#include "YRKUIThemeManger.h"
#include "YRKStockPageEntry.h"
#include "YRKkeyPadViewController.h"
#include "subType103Item.h"
#include "testing/OfflineBookTestSupport.h"
#include "testing/TradeTabTestSupport.h"
#include "testing/TradeGoldenTestSupport.h"

namespace yrk::trade_test {
namespace OfflinePositionPages_test {

using quillon::peers::SimExchange;

const int64_t kAt = SimExchange::beijingTime(2027, 1, 4, 10, 30);

// How often `funcId` stands in the shared operation log.
int64_t operationUses(int64_t funcId) {
  int64_t uses = 0;
  for (const auto& value : YRKCommonRequestModule::sharedInstance().accountCommList().items())
    if (auto item = value.objectAs<subType103Item>(); item && item->funcId() == int16_t(funcId)) uses += item->usetimes();
  return uses;
}

class OfflinePagesTest : public TradeTabTest {
 protected:
  void SetUp() override {
    TradeTabTest::SetUp();
    if (HasFatalFailure()) return;
    peers.setExchange(exchange, [] { return kAt; });
    quillon::peers::SimExchangeLists::install(market, exchange, [] { return kAt; });
    offline = std::make_unique<offline_book_test::ScopedOfflineBook>();
  }
  void TearDown() override {
    offline.reset();
    TradeTabTest::TearDown();
  }
  OfflineDataUtil& book() { return **offline; }
  template <class Page>
  std::shared_ptr<Page> make(const char* name, const fnd::Value& args = fnd::Value()) {
    auto page = std::dynamic_pointer_cast<Page>(YRKTradePages::make(name));
    if (page && args.isDictionary())
      if (auto receiver = std::dynamic_pointer_cast<YRKJumpArgumentsReceiver>(page)) receiver->applyJumpArguments(args);
    return page;
  }
  bool matches(const gfx::Image& image, const std::string& name, const std::string& theme) {
    const auto goldens = quillon::test::sourceFolderOf(__FILE__) / "testdata";
    return gfx::test::matchesGolden(image, goldens / ("Offline" + name + "_" + theme + ".png"), 8, 0.01);
  }
  void inBothThemes(const std::function<void(const std::string&)>& body) {
    auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
    const ScopedThemeRestore keptTheme;
    for (const auto& [theme, name] : {std::pair<uint64_t, std::string>{1, "light"}, {0, "dark"}}) {
      themes.changeThemeWithIndex(theme);
      body(name);
    }
  }
  void golden(const std::string& name) {
    inBothThemes([&](const std::string& theme) {
      driver.runUntilIdle();
      EXPECT_TRUE(matches(ui::renderScreen(1), name, theme)) << name << " " << theme;
    });
  }
  // 880001 logged in and synchronised from the account list, as the entrance leaves it.
  std::shared_ptr<OfflineAccountListViewController> syncedList() {
    if (!logIn()) return nullptr;
    book().loadLocalData();  // the login joins the book
    book().setSyncEntrance(true);
    book().setSyncAccountState();
    show(CMViewController::create<CMViewController>());
    auto list = make<OfflineAccountListViewController>("OfflineAccountListViewController",
                                                       fnd::Value::dictionary({{"accountName", "880001"}, {"security", kBroker}}));
    push(list);
    const bool synced = until([&] {
      auto r = book().accountInfoWithAccountName("880001", kBroker);
      return r && !r->listArray.empty() && !r->listArray[0]->lastClosePrice.empty() && !busy();
    }, 30);
    return synced ? list : nullptr;
  }

  std::shared_ptr<SimExchange> exchange = std::make_shared<SimExchange>();
  std::unique_ptr<offline_book_test::ScopedOfflineBook> offline;
};

TEST(OfflineCardRules, PositionShareAndFieldTexts) {
  const std::tuple<const char*, const char*, const char*> shares[] = {
      {"0", "120000", "空仓"}, {"30000", "0", "空仓"}, {"500", "500", "100%"}, {"30000", "120000", "25.00%"}};
  for (auto [market, assets, want] : shares)
    EXPECT_EQ(OfflineAccountListViewController::positionText(market, assets), want) << market << "/" << assets;
  // Fields take decimals of at most 12 characters, the change applied where it is made.
  struct Edit {
    const char* current;
    size_t at, length;
    const char* replacement;
    std::optional<std::string> want;
  };
  const Edit edits[] = {
      {"10", 2, 0, "5", "105"},  {"105", 2, 1, "", "10"},   {"1", 0, 1, "", ""},
      {"15", 1, 0, "0", "105"},  {"10", 2, 0, "a", std::nullopt}, {"1.5", 3, 0, ".", std::nullopt},
      {"12345678901", 11, 0, "2", "123456789012"}, {"123456789012", 12, 0, "3", std::nullopt},
  };
  for (const Edit& e : edits)
    EXPECT_EQ(offlineFieldText(e.current, {e.at, e.length}, e.replacement), e.want) << e.current << "+" << e.replacement;
}

TEST_F(OfflinePagesTest, TheEntranceInItsThreeStates) {
  // An empty book, logged out: synchronise or keep a manual book.
  show(CMViewController::create<CMViewController>());
  auto entrance = make<OfflineEntranceController>("OfflineEntranceController");
  ASSERT_TRUE(entrance);
  push(entrance);
  EXPECT_EQ(entrance->synchButton()->currentTitle(), "登录交易并同步资产");
  ASSERT_TRUE(entrance->manulButton());
  EXPECT_EQ(OfflineEntranceController::serviceUrl().find("/wap/style/other/qa/service.html") != std::string::npos, true);
  // The book's picture: a round square of side 667 × 2 / 5 = 266, centred at 28 from the top.
  auto picture = std::dynamic_pointer_cast<ui::ImageView>(
      ui::test::find(*entrance->view(), ui::test::Query::withIdentifier("WTentranceshow")));
  ASSERT_TRUE(picture) << "a picture, not a drawn stand-in";
  EXPECT_FALSE(picture->image().isNull());
  EXPECT_EQ(picture->frame(), (gfx::Rect{54.5, 28, 266, 266}));
  EXPECT_EQ(picture->layer()->cornerRadius(), 133);
  golden("EntranceLoggedOut");

  // "《服务协议》" opens the news server's agreement in the browser.
  auto& defaults = fnd::UserDefaults::standard();
  defaults.setString(peers.webBase(), "NewsConfigServer");
  auto agreement = ui::test::find(*entrance->view(), ui::test::Query::withText("《服务协议》"));
  ASSERT_TRUE(agreement);
  ASSERT_TRUE(driver.tap(*agreement));
  ASSERT_TRUE(until([&] { return std::dynamic_pointer_cast<YRKCommonWebViewController>(top()) != nullptr; }, 5));
  EXPECT_EQ(std::dynamic_pointer_cast<YRKCommonWebViewController>(top())->baseUrl(),
            peers.webBase() + "/wap/style/other/qa/service.html");
  defaults.removeObjectForKey("NewsConfigServer");
  top()->navigationController()->popViewController(false);
  ASSERT_TRUE(until([&] { return top() == entrance; }, 5));

  // Accounts in the book, logged out: the login page opens preset with the first one.
  auto saved = account(kBroker, "880002");
  WTUserManagement::saveTradeLoginAccountOperationType(saved, 0);
  book().loadLocalData();
  ASSERT_EQ(book().listArray().size(), 1u);
  ASSERT_TRUE(driver.tap(*entrance->synchButton()));
  ASSERT_TRUE(until([&] { return topAs<WTTradeLoginController>() != nullptr; }, 5));
  auto login = topAs<WTTradeLoginController>();
  EXPECT_TRUE(login->isFromOfflineEntranceController());
  EXPECT_EQ(login->currentSecurityName(), kBroker);
  EXPECT_TRUE(entrance->isGoToWT());

  // Logged in with accounts: "查看我的资产" opens the cards of the current account.
  ASSERT_TRUE(logIn());
  show(CMViewController::create<CMViewController>());
  entrance = make<OfflineEntranceController>("OfflineEntranceController");
  push(entrance);
  EXPECT_EQ(entrance->synchButton()->currentTitle(), "查看我的资产");
  golden("EntranceLoggedIn");
  const int64_t synchronisations = operationUses(20118);
  ASSERT_TRUE(driver.tap(*entrance->synchButton()));
  EXPECT_EQ(operationUses(20118), synchronisations + 1);
  ASSERT_TRUE(until([&] { return topAs<OfflineAccountListViewController>() != nullptr; }, 5));
  EXPECT_EQ(topAs<OfflineAccountListViewController>()->accountName(), "880001");
  EXPECT_TRUE(book().syncEntrance());

  // Manual mode: one button, to the settings.
  book().setEntranceType(true);
  show(CMViewController::create<CMViewController>());
  entrance = make<OfflineEntranceController>("OfflineEntranceController");
  push(entrance);
  EXPECT_EQ(entrance->synchButton()->currentTitle(), "手工记帐");
  EXPECT_FALSE(entrance->manulButton());
  golden("EntranceManual");
  const int64_t manualBooks = operationUses(20119);
  ASSERT_TRUE(driver.tap(*entrance->synchButton()));
  EXPECT_EQ(operationUses(20119), manualBooks + 1);
  ASSERT_TRUE(until([&] { return topAs<OfflinePositionSettingController>() != nullptr; }, 5));
}

// Logged out with an account in the book: the login opens on that account, and once it succeeds
// the book's cards of the account stand where the landing page was.
TEST_F(OfflinePagesTest, ALoginStartedHereComesBackOnTheCards) {
  saveLoopbackBrokers();
  WTUserManagement::saveMobileAccountInfo(phone(kBroker, kPhone, kPassword));
  WTUserManagement::saveTradeLoginWTAddressSecurityCompayNameOperationType({gatewayAddress()}, kBroker, 0);
  WTUserManagement::saveTradeLoginAccountOperationType(account(kBroker, "880002"), 0);
  book().loadLocalData();
  ASSERT_EQ(book().listArray().size(), 1u);
  auto root = CMViewController::create<CMViewController>();
  show(root);
  auto entrance = make<OfflineEntranceController>("OfflineEntranceController");
  push(entrance);
  ASSERT_TRUE(driver.tap(*entrance->synchButton()));
  ASSERT_TRUE(until([&] { return topAs<WTTradeLoginController>() != nullptr; }, 5));
  auto login = topAs<WTTradeLoginController>();
  pass(1);
  ASSERT_TRUE(login->loginView());
  EXPECT_EQ(login->loginView()->tradeAccountField()->textField()->text(), "880002");
  login->loginView()->passwordField()->setText("222222");
  ASSERT_TRUE(driver.tap(*login->loginView()->loginButton()));
  ASSERT_TRUE(until([&] { return topAs<OfflineAccountListViewController>() != nullptr; }, 20))
      << topName() << " " << trade().loginStatus() << " " << ::testing::PrintToString(alertTexts()) << " "
      << peers.gateway().receivedCount(11100);
  EXPECT_EQ(topAs<OfflineAccountListViewController>()->accountName(), "880002");
  EXPECT_EQ(trade().loginStatus(), 2);
  EXPECT_TRUE(book().syncEntrance()) << "the login's synchronise callback ran";
  for (const auto& page : top()->navigationController()->viewControllers())
    EXPECT_FALSE(std::dynamic_pointer_cast<OfflineEntranceController>(page)) << "the landing page gave way";
}

// "没有账户？我要手工记帐" starts a manual book afresh: the one kept so far is gone before the
// settings open on an empty list.
TEST_F(OfflinePagesTest, TheManualLinkDropsTheKeptManualBook) {
  auto kept = std::make_shared<OfflineDataItemElement>();
  kept->code = "SH600000";
  kept->name = "浦江银行";
  kept->costPrice = "10";
  kept->position = kept->alivePosition = "100";
  book().setReminderCash("1000");
  book().addDataManual({kept});
  ASSERT_TRUE(book().doAccountInfoIsMenuBook());
  show(CMViewController::create<CMViewController>());
  auto entrance = make<OfflineEntranceController>("OfflineEntranceController");
  push(entrance);
  ASSERT_TRUE(entrance->manulButton());
  ASSERT_TRUE(driver.tap(*entrance->manulButton()));
  ASSERT_TRUE(until([&] { return topAs<OfflinePositionSettingController>() != nullptr; }, 5));
  EXPECT_FALSE(book().doAccountInfoIsMenuBook());
  EXPECT_TRUE(topAs<OfflinePositionSettingController>()->listArray().empty());
}

TEST_F(OfflinePagesTest, CardsSynchroniseFromTheLoginAndFollowThePrices) {
  // Before: the saved login is a card with "同步".
  ASSERT_TRUE(logIn());
  book().loadLocalData();
  WTUserManagement::saveTradeLoginAccountOperationType(account("江岳证券", "12345678"), 0);
  book().loadLocalData();
  show(CMViewController::create<CMViewController>());
  auto unsynced = make<OfflineAccountListViewController>("OfflineAccountListViewController");
  push(unsynced);
  ASSERT_EQ(unsynced->accountList().size(), 2u);
  EXPECT_FALSE(unsynced->accountList()[0]->isSync);
  EXPECT_EQ(unsynced->accountList()[0]->tradeAccount, "880001") << "the logged-in account first while none is synchronised";
  golden("CardsUnsynced");

  // "同步" on the logged-in card: capital, positions, today's deals, then the prices.
  auto sync = ui::test::find(*unsynced->view(), ui::test::Query::withIdentifier("OfflineSync880001"));
  ASSERT_TRUE(sync);
  ASSERT_TRUE(driver.tap(*sync));
  ASSERT_TRUE(until([&] {
    auto r = book().accountInfoWithAccountName("880001", kBroker);
    return r && r->isSynchronised() && !r->listArray.empty() && !r->listArray[0]->lastClosePrice.empty() && !busy();
  }, 30));
  auto r = book().accountInfoWithAccountName("880001", kBroker);
  EXPECT_EQ(r->listArray.size(), 2u);
  EXPECT_EQ(r->listArray[0]->currentPrice.find('.'), r->listArray[0]->currentPrice.size() - 4) << "a price of three decimals";
  ASSERT_TRUE(until([&] { return !unsynced->accountList().empty() && unsynced->accountList()[0]->isSync && !busy(); }, 10));
  pass(1);  // the progress display fades
  EXPECT_EQ(unsynced->accountList()[0]->totalAsset, book().accountInfoWithAccountName("880001", kBroker)->totalAssert);
  EXPECT_NE(unsynced->accountList()[0]->position, "");
  golden("CardsSynced");

  // Another refresh 5 s later asks the exchange again, logged in or not (the list reads the book
  // from its file each time: the records are looked up afresh).
  trade().setLoginStatus(0);
  auto first = [&] { return book().accountInfoWithAccountName("880001", kBroker)->listArray[0]; };
  const std::string before = first()->lastClosePrice;
  first()->lastClosePrice.clear();
  pass(5.2);
  ASSERT_TRUE(until([&] { return !first()->lastClosePrice.empty(); }, 10));
  EXPECT_EQ(first()->lastClosePrice, before);

  // A swipe on the card shows "取消\n同步"; its tap cancels the only synchronised account: back
  // to the entrance.
  auto card = unsynced->mTableView()->cellForRowAtIndexPath({0, 0});
  ASSERT_TRUE(card);
  ASSERT_TRUE(driver.swipe(*card, ui::test::Driver::Direction::Left, 120));
  driver.runUntilIdle();
  ASSERT_TRUE(card->showsDeleteConfirmation());
  EXPECT_EQ(card->deleteConfirmationTitle(), "取消\n同步");
  const gfx::Rect cancel = card->deleteConfirmationRect();
  ASSERT_TRUE(driver.tapAt(*card, {cancel.midX(), cancel.midY()}));
  ASSERT_TRUE(until([&] { return topAs<OfflineEntranceController>() != nullptr; }, 5));
  EXPECT_FALSE(book().hasSyncOfflineData());
}

TEST_F(OfflinePagesTest, TheOverviewShowsTheBookAndItsMenu) {
  ASSERT_TRUE(syncedList());
  auto overview = make<OfflinePositionOverViewController>(
      "OfflinePositionOverViewController", fnd::Value::dictionary({{"type", 1}, {"security", kBroker}, {"accountName", "880001"}}));
  ASSERT_TRUE(overview);
  push(overview);
  ASSERT_TRUE(until([&] { return overview->stockGridView()->datas().count() == 2 && !busy(); }, 20));
  pass(1);  // the progress display fades
  auto r = book().accountInfoWithAccountName("880001", kBroker);
  EXPECT_EQ(overview->title(), kBroker);
  EXPECT_EQ(overview->totalAssetLabel()->text(), r->totalAssert);
  EXPECT_EQ(overview->totalFloatVLabel()->text(), OfflineDataUtil::getProfitText(r->totalProfit));
  EXPECT_EQ(overview->positionStockTimeLabel()->text().rfind("持仓股同步于 ", 0), 0u);
  golden("OverviewSynced");

  // The menu; a second tap closes it.
  EXPECT_EQ(overview->menuTitles(),
            (std::vector<std::string>{"同步持仓股", "取消同步当前帐户", "在“我”页面显示", "常见问题"}));
  overview->moreBtnClick();
  pass(0.5);  // the menu unfolds
  ASSERT_TRUE(YRKProjectContext::sharedInstance().appWindow()->viewWithTag(OfflinePositionOverViewController::kMenuTag));
  golden("OverviewPopMenu");
  overview->moreBtnClick();
  driver.runUntilIdle();
  EXPECT_FALSE(YRKProjectContext::sharedInstance().appWindow()->viewWithTag(OfflinePositionOverViewController::kMenuTag));

  // Another account already shown on the Me page: the masked alert, then "替换".
  auto other = std::make_shared<OfflineDataItem>();
  other->securityName = "江岳证券";
  other->accountName = "12345678";
  other->date = "01-04 09:00";
  other->offlineType = "1";
  book().addOfflineAccount(other);
  book().setAccountInfoShowInMine("12345678", "江岳证券");
  book().setSyncEntrance(true);
  overview->menuAction(2);
  EXPECT_TRUE(alertSays("帐户 ****5678(江岳证券)已经在“我”页面显示"));
  ASSERT_TRUE(driver.answerAlert("替换"));
  EXPECT_TRUE(book().doAccountInfoShowInfo("880001", kBroker));
  EXPECT_EQ(overview->menuTitles()[2], "取消在“我”页面显示");
}

TEST_F(OfflinePagesTest, TheManualBookIsSetUpCheckedAndShown) {
  show(CMViewController::create<CMViewController>());
  auto settings = make<OfflinePositionSettingController>("OfflinePositionSettingController");
  ASSERT_TRUE(settings);
  push(settings);
  EXPECT_EQ(settings->numberOfRowsInSection(*settings->tableView(), 0), 3);
  golden("SettingsEmpty");

  settings->addChosenSecurity("SH600000", "浦江银行");
  settings->addChosenSecurity("SZ000001", "深发展");
  settings->addChosenSecurity("SZ000002", "深发展");  // the same name again: nothing
  ASSERT_EQ(settings->listArray().size(), 2u);
  EXPECT_EQ(settings->numberOfRowsInSection(*settings->tableView(), 0), 4);

  struct Check {
    const char* cost0;
    const char* cash;
    const char* message;
  };
  const Check checks[] = {{"", "1000", "浦江银行 成本价或持仓不可小于0"}, {"0", "1000", "浦江银行 成本价或持仓不可小于0"},
                          {"10.5", "0", "可用余额不可小于0"}, {"10.5", "", "可用余额不可小于0"}};
  for (const Check& c : checks) {
    settings->listArray()[0]->costPrice = c.cost0;
    settings->listArray()[1]->costPrice = "8";
    book().setReminderCash(c.cash);
    settings->completeButtonClick();
    ASSERT_TRUE(settings->lastAlert()) << c.message;
    EXPECT_EQ(settings->lastAlert()->message(), c.message);
    pass(1.6);
    EXPECT_FALSE(settings->lastAlert()->isVisible()) << "gone by itself";
    EXPECT_EQ(top(), settings);
  }
  settings->listArray()[0]->costPrice = "10.5";
  settings->viewWillAppear(false);
  driver.runUntilIdle();
  golden("SettingsFilled");

  // The keypad of a quantity field.
  auto field = ui::test::find(*settings->view(), ui::test::Query::withIdentifier("OfflinePositionSH600000"));
  ASSERT_TRUE(field);
  ASSERT_TRUE(driver.tap(*field));
  driver.runUntilIdle();
  golden("SettingsKeypad");
  field->resignFirstResponder();

  // Stored: the manual overview opens, its prices from the exchange.
  book().setReminderCash("5000");
  settings->completeButtonClick();
  ASSERT_TRUE(until([&] { return topAs<OfflinePositionOverViewController>() != nullptr; }, 5));
  auto overview = topAs<OfflinePositionOverViewController>();
  EXPECT_EQ(overview->type(), 0);
  EXPECT_EQ(overview->title(), "手工记帐");
  ASSERT_TRUE(until([&] {
    const auto list = book().manualArray();
    return list.size() == 2 && list[0]->currentPrice != "0.00" && overview->stockGridView()->datas().count() == 2;
  }, 20));
  EXPECT_FALSE(book().menuBookItem()->date.empty());
  EXPECT_EQ(overview->menuTitles(), (std::vector<std::string>{"设置我的持仓股票", "删除手工记帐", "常见问题"}));
  golden("OverviewManual");

  // And after a restart the book is there (the running book's writes done, as at the end).
  book().flush();
  auto again = std::make_shared<OfflineDataUtil>();
  ASSERT_TRUE(again->doAccountInfoIsMenuBook());
  EXPECT_EQ(again->manualArray().size(), 2u);

  // The summary panel of the book's figures.
  auto preview = std::make_shared<OfflinePositionPreviewController>();
  preview->view()->setFrame({0, 0, 375, 80});
  preview->setValueWithDayBreakevenPositionBreakevenTotalValues("12.5", "-3", "1100.00");
  EXPECT_EQ(preview->dayBreakevenLabel->text(), "+12.5");
  EXPECT_EQ(preview->positionBreakevenLabel->text(), "-3");
  inBothThemes([&](const std::string& theme) {
    EXPECT_TRUE(matches(ui::renderToImage(*preview->view(), 1), "Preview", theme)) << theme;
  });
}

// The table of holdings: a holding let go on the cash or add row stays in its place, a deleted
// row fades out, the clear buttons report the emptied fields (so "完成" checks what shows), and
// the summary panel's border takes the theme's separator colour.
TEST_F(OfflinePagesTest, TheHoldingsTableMovesDeletesAndClearsAsItShows) {
  show(CMViewController::create<CMViewController>());
  auto settings = make<OfflinePositionSettingController>("OfflinePositionSettingController");
  ASSERT_TRUE(settings);
  push(settings);
  for (int i = 0; i < 3; ++i) settings->addChosenSecurity("SH60000" + std::to_string(i), "证券" + std::to_string(i));
  for (const auto& e : settings->listArray()) e->costPrice = "10.5";
  settings->viewWillAppear(false);
  driver.runUntilIdle();
  auto table = settings->tableView();
  auto nameAt = [&](int64_t row) {
    auto cell = std::dynamic_pointer_cast<OfflineSettingCell>(table->cellForRowAtIndexPath({0, row}));
    return cell ? cell->nameLabel->text() : std::string("<not a holding>");
  };
  for (int64_t onto : {0, 4}) {
    SCOPED_TRACE(onto);
    EXPECT_TRUE(table->moveRowFromIndexPath({0, 1}, {0, onto}));
    driver.runUntilIdle();
    EXPECT_EQ(settings->listArray()[0]->name, "证券0");
    EXPECT_EQ(nameAt(1), "证券0");
    EXPECT_EQ(nameAt(onto), "<not a holding>");
  }
  // Among the holdings a move is taken.
  EXPECT_TRUE(table->moveRowFromIndexPath({0, 1}, {0, 2}));
  driver.runUntilIdle();
  EXPECT_EQ(settings->listArray()[1]->name, "证券0");
  EXPECT_EQ(nameAt(2), "证券0");

  // A deletion: the row's picture fades where it was, then goes.
  ASSERT_TRUE(table->commitEditingForRowAtIndexPath({0, 3}));
  EXPECT_EQ(book().manualArray().size(), 2u);
  EXPECT_EQ(settings->numberOfRowsInSection(*table, 0), 4);
  auto fadingRow = [&]() -> ui::ViewPtr {
    for (const auto& v : table->subviews())
      if (v->identifier() == "OfflineSettingFadingRow") return v;
    return nullptr;
  };
  auto fading = fadingRow();
  ASSERT_TRUE(fading);
  EXPECT_EQ(fading->frame().y(), 80 + 100 + 2 * 50) << "under the figures, the cash row and two holdings";
  pass(0.15);
  EXPECT_GT(fading->layer()->presentation().opacity, 0.1);
  EXPECT_LT(fading->layer()->presentation().opacity, 0.9);
  pass(0.3);
  EXPECT_FALSE(fadingRow());

  // The clear buttons: the cost and the cash read empty, and "完成" refuses them.
  book().setReminderCash("5000");
  table->reloadData();
  driver.runUntilIdle();
  auto cost = std::dynamic_pointer_cast<ui::TextField>(
      ui::test::find(*table, ui::test::Query::withIdentifier("OfflineCost" + settings->listArray()[0]->code)));
  ASSERT_TRUE(cost && driver.tap(*cost));
  ASSERT_TRUE(cost->tapClearButton());
  EXPECT_EQ(settings->listArray()[0]->costPrice, "");
  settings->completeButtonClick();
  ASSERT_TRUE(settings->lastAlert());
  EXPECT_EQ(settings->lastAlert()->message(), settings->listArray()[0]->name + " 成本价或持仓不可小于0");
  pass(1.6);
  cost->resignFirstResponder();
  settings->listArray()[0]->costPrice = "10.5";
  auto cash = std::dynamic_pointer_cast<ui::TextField>(
      ui::test::find(*table, ui::test::Query::withIdentifier("OfflineCashField")));
  ASSERT_TRUE(cash && driver.tap(*cash));
  ASSERT_TRUE(cash->tapClearButton());
  EXPECT_EQ(book().reminderCash(), "");
  settings->completeButtonClick();
  ASSERT_TRUE(settings->lastAlert());
  EXPECT_EQ(settings->lastAlert()->message(), "可用余额不可小于0");
  pass(1.6);

  inBothThemes([&](const std::string& theme) {
    auto preview = std::make_shared<OfflinePositionPreviewController>();
    preview->view()->setFrame({0, 0, 375, 80});
    ASSERT_FALSE(preview->view()->subviews().empty());
    auto current = YRKProjectContext::sharedInstance().currentTheme();
    ASSERT_TRUE(current);
    EXPECT_EQ(preview->view()->subviews()[0]->layer()->borderColor(), current->colorForCellSperator()) << theme;
  });
}

// At 375 wide: the book's figures head the table (the summary panel, a margin above it), the
// rows follow; "空" and "添加股票" end an empty book, and the add row's button opens the search.
TEST_F(OfflinePagesTest, TheFiguresHeadTheTableAndTheAddRowOpensTheSearch) {
  show(CMViewController::create<CMViewController>());
  auto settings = make<OfflinePositionSettingController>("OfflinePositionSettingController");
  ASSERT_TRUE(settings);
  push(settings);
  driver.runUntilIdle();
  auto table = settings->tableView();
  auto preview = settings->preview();
  ASSERT_TRUE(preview && table->tableHeaderView());
  const auto panel = preview->view()->subviews().at(0);
  EXPECT_EQ(panel->convertRectToView(panel->bounds(), table.get()), (gfx::Rect{10, 10, 355, 70}));
  EXPECT_EQ(preview->dayBreakevenLabel->text(), "--");
  EXPECT_EQ(table->rectForRowAtIndexPath({0, 0}), (gfx::Rect{0, 80, 375, 100}));

  auto empty = std::dynamic_pointer_cast<OfflineNoDataCell>(table->cellForRowAtIndexPath({0, 1}));
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->label->text(), "空");
  EXPECT_EQ(empty->label->frame(), (gfx::Rect{0, 0, 375, 50}));
  auto add = std::dynamic_pointer_cast<OfflineAddDataCell>(table->cellForRowAtIndexPath({0, 2}));
  ASSERT_TRUE(add);
  EXPECT_EQ(add->adelegate, settings.get());
  EXPECT_EQ(add->addLabel->text(), "添加股票");
  EXPECT_EQ(add->addBtn->frame(), (gfx::Rect{30, 10, 315, 30}));
  EXPECT_EQ(add->addLabel->frame(), add->addBtn->frame());
  ASSERT_TRUE(driver.tap(*add->addBtn));
  ASSERT_TRUE(until([&] {
    auto presented = settings->presentedViewController();
    if (!presented && settings->navigationController()) presented = settings->navigationController()->presentedViewController();
    if (auto nav = std::dynamic_pointer_cast<ui::NavigationController>(presented)) presented = nav->topViewController();
    return std::dynamic_pointer_cast<YRKkeyPadViewController>(presented) != nullptr;
  }, 5)) << "the stock search is shown";

  // The figures the book computed for its holdings, as the overview leaves them.
  settings->addChosenSecurity("SH600000", "浦江银行");
  auto manual = book().accountInfoWithAccountName(OfflineDataUtil::kManualAccount, OfflineDataUtil::kManualSecurity);
  ASSERT_TRUE(manual);
  manual->currentProfit = "50.00";
  manual->totalProfit = "-20.00";
  manual->totalMarketPrice = "1100.00";
  settings->viewWillAppear(false);
  EXPECT_EQ(preview->dayBreakevenLabel->text(), "+50.00");
  EXPECT_EQ(preview->positionBreakevenLabel->text(), "-20.00");
  EXPECT_EQ(preview->totalValuesLabel->text(), "1100.00");
}

// A field that begins editing low on the page is kept above the keypad: the table scrolls its row
// up to the keypad's edge, without closing the keypad meanwhile; a row high enough stays put.
TEST_F(OfflinePagesTest, TheEditedRowIsKeptAboveTheKeypad) {
  show(CMViewController::create<CMViewController>());
  auto settings = make<OfflinePositionSettingController>("OfflinePositionSettingController");
  ASSERT_TRUE(settings);
  push(settings);
  for (int i = 0; i < 8; ++i) settings->addChosenSecurity("SH60000" + std::to_string(i), "证券" + std::to_string(i));
  settings->viewWillAppear(false);
  driver.runUntilIdle();
  auto table = settings->tableView();
  const double keypadEdge = ui::Screen::main().bounds().height() - 280;
  struct Case {
    const char* code;
    bool moves;
  };
  for (const Case c : {Case{"SH600000", false}, Case{"SH600007", true}}) {
    SCOPED_TRACE(c.code);
    table->setContentOffset({0, 0});
    driver.runUntilIdle();
    auto field = ui::test::find(*table, ui::test::Query::withIdentifier(std::string("OfflinePosition") + c.code));
    ASSERT_TRUE(field);
    auto cell = field->superview();
    while (cell && !std::dynamic_pointer_cast<OfflineSettingCell>(cell)) cell = cell->superview();
    ASSERT_TRUE(cell);
    const double bottom = table->convertRectToView(cell->frame(), nullptr).maxY();
    ASSERT_EQ(bottom > keypadEdge, c.moves);
    ASSERT_TRUE(driver.tap(*field));
    EXPECT_TRUE(field->isFirstResponder());
    EXPECT_EQ(table->tableDelegate() == nullptr, c.moves) << "detached while it scrolls";
    pass(0.4);
    EXPECT_TRUE(field->isFirstResponder()) << "the keypad stays";
    EXPECT_NEAR(table->convertRectToView(cell->frame(), nullptr).maxY(), c.moves ? keypadEdge : bottom, 0.5);
    pass(0.2);
    EXPECT_EQ(table->tableDelegate(), settings) << "attached again";
    field->resignFirstResponder();
  }
}

// The overview's grid: by market value (the shown "%.2f" of price times shares) for the manual
// book, the later of two values that show alike first; in book order otherwise.
TEST(OfflineOverviewGrid, RecordsAreOrderedByTheShownMarketValue) {
  auto holding = [](const char* code, const char* price, const char* shares) {
    auto e = std::make_shared<OfflineDataItemElement>();
    e->code = code;
    e->name = std::string("证券") + code;
    e->currentPrice = price;
    e->position = e->alivePosition = shares;
    return e;
  };
  struct Case {
    OfflineElementList book;
    bool byMarketValue;
    std::vector<std::string> codes, values;
  };
  const Case cases[] = {
      {{holding("A", "10.001", "1"), holding("B", "9.996", "1")}, true, {"B", "A"}, {"10.00", "10.00"}},
      {{holding("A", "2.5", "100"), holding("B", "5", "50"), holding("C", "30", "100")}, true, {"C", "B", "A"},
       {"3000.00", "250.00", "250.00"}},
      {{holding("A", "2.5", "100"), holding("C", "30", "100")}, false, {"A", "C"}, {"250.00", "3000.00"}},
      {{holding("A", "--", "100")}, true, {"A"}, {"0.00"}},
  };
  for (const Case& c : cases) {
    const fnd::Value rows = OfflinePositionOverViewController::gridRecords(c.book, c.byMarketValue);
    std::vector<std::string> codes, values;
    for (size_t i = 0; i < rows.count(); ++i) {
      codes.push_back(rows[i].stringFor("1036"));
      values.push_back(rows[i].stringFor("1065"));
    }
    EXPECT_EQ(codes, c.codes) << c.book.front()->currentPrice;
    EXPECT_EQ(values, c.values) << c.book.front()->currentPrice;
  }
}

// The overview's rows read the book's records whatever channel the trade login uses, and a tap
// on one opens that stock's minute chart.
TEST_F(OfflinePagesTest, TheOverviewRowsShowTheBookOnEveryLoginChannel) {
  for (const int32_t channel : {0, 1, 2}) {
    SCOPED_TRACE(channel);
    book().setReminderCash("1000");
    auto e = std::make_shared<OfflineDataItemElement>();
    e->code = "SH600000";
    e->name = "浦江银行";
    e->costPrice = "10";
    e->position = e->alivePosition = "100";
    book().deleteDataManual();
    book().setReminderCash("1000");
    book().addDataManual({e});
    data->setYunLoginType(channel);
    show(CMViewController::create<CMViewController>());
    auto overview = make<OfflinePositionOverViewController>("OfflinePositionOverViewController",
                                                             fnd::Value::dictionary({{"type", 0}}));
    ASSERT_TRUE(overview);
    push(overview);
    ASSERT_TRUE(until([&] { return book().manualArray().size() == 1 && book().manualArray()[0]->currentPrice != ""; }, 10));
    driver.runUntilIdle();
    auto row = std::dynamic_pointer_cast<WTPositionAccordionCell>(
        overview->stockGridView()->tableView()->cellForRowAtIndexPath({0, 0}));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->nameLabel->text(), "浦江银行");
    EXPECT_EQ(row->positionLabel->text(), "100");
    EXPECT_EQ(row->costLabel->text(), "10");
    ASSERT_TRUE(driver.tap(*row));
    ASSERT_TRUE(until([&] { return topAs<YRKTrendContainerViewControllerStandIn>() != nullptr; }, 5));
    EXPECT_EQ(topAs<YRKTrendContainerViewControllerStandIn>()->currentCode(), "SH600000");
    EXPECT_EQ(topAs<YRKTrendContainerViewControllerStandIn>()->source(), 1);
  }
  data->setYunLoginType(0);
}

// The cards' back item: over the entrance, once an account is synchronised, it goes back past the
// entrance to the start; otherwise one page back.
TEST_F(OfflinePagesTest, BackFromTheCardsPassesTheEntranceOnceAnAccountIsSynchronised) {
  for (const bool synced : {true, false}) {
    SCOPED_TRACE(synced);
    auto item = std::make_shared<OfflineDataItem>();
    item->securityName = "江岳证券";
    item->accountName = "12345678";
    item->offlineType = "1";
    item->date = synced ? "01-04 09:00" : "";
    book().addOfflineAccount(item);
    auto root = show(CMViewController::create<CMViewController>());
    auto entrance = make<OfflineEntranceController>("OfflineEntranceController");
    push(entrance);
    auto list = make<OfflineAccountListViewController>("OfflineAccountListViewController");
    push(list);
    ASSERT_EQ(top(), list);
    auto back = ui::test::find(*shell->nav->navigationBar(), ui::test::Query::withIdentifier("TradeBackButton"));
    ASSERT_TRUE(back);
    ASSERT_TRUE(driver.tap(*back));
    ASSERT_TRUE(until([&] { return top() != list; }, 5));
    pass(0.5);
    if (synced) EXPECT_EQ(top(), root);
    else EXPECT_EQ(top(), entrance);
    book().cancelSyncOfflineWithAccountName("12345678", "江岳证券");
  }
}

// The question mark beside "当日盈亏" shows the rules in front of the page, at 375 wide all of
// their text under the title and above "确定", which hides them again.
TEST_F(OfflinePagesTest, TheProfitRulesShowWholeAboveTheirButton) {
  show(CMViewController::create<CMViewController>());
  auto overview = make<OfflinePositionOverViewController>("OfflinePositionOverViewController",
                                                           fnd::Value::dictionary({{"type", 0}}));
  ASSERT_TRUE(overview);
  push(overview);
  auto panel = overview->attentionView();
  ASSERT_TRUE(panel && panel->isHidden());
  auto question = ui::test::find(*overview->view(), ui::test::Query::withIdentifier("OfflineQuestion"));
  ASSERT_TRUE(question);
  EXPECT_EQ(question->frame(), (gfx::Rect{375.0 / 2 + 28, 12, 15, 15}));
  ASSERT_TRUE(driver.tap(*question));
  EXPECT_FALSE(panel->isHidden());
  EXPECT_EQ(overview->view()->subviews().back(), panel) << "in front";

  auto rules = std::dynamic_pointer_cast<ui::Label>(ui::test::find(*panel, ui::test::Query::withIdentifier("OfflineRules")));
  auto ok = ui::test::find(*panel, ui::test::Query::withIdentifier("OfflineRulesOk"));
  ASSERT_TRUE(rules && ok);
  auto box = rules->superview();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->frame().x(), (375 - 300) / 2.0);
  EXPECT_EQ(box->frame().y(), 100);
  EXPECT_LE(rules->sizeThatFits({290, 1000}).height, rules->frame().height()) << "every line shows";
  EXPECT_GE(rules->frame().y() + (rules->frame().height() - rules->sizeThatFits({290, 1000}).height) / 2, 40)
      << "the text starts under the title";
  EXPECT_LE(rules->frame().maxY(), ok->frame().y());
  EXPECT_EQ(ok->frame().width(), 240);
  EXPECT_LE(ok->frame().maxY(), box->bounds().height());
  EXPECT_LE(box->frame().maxY(), panel->bounds().height());
  ASSERT_TRUE(driver.tap(*ok));
  EXPECT_TRUE(panel->isHidden());
  EXPECT_EQ(overview->view()->subviews().front(), panel) << "behind again";
}

// The cards: synchronised accounts first in book order, the others after them in reverse book
// order; a synchronised card shows its broker with the account's last four characters (a shorter
// account whole); a card archives and reads back under its property names.
TEST_F(OfflinePagesTest, TheCardsOrderMaskAndArchiveTheBooksAccounts) {
  for (const auto& [account, synced] : {std::pair<const char*, bool>{"A0001", false}, {"123", true}, {"C0003", false},
                                        {"12345678", true}}) {
    auto item = std::make_shared<OfflineDataItem>();
    item->securityName = "江岳证券";
    item->accountName = account;
    item->offlineType = "1";
    item->totalAssert = "120000";
    item->totalMarketPrice = "30000";
    item->date = synced ? "01-04 09:00" : "";
    book().addOfflineAccount(item);
  }
  std::vector<std::string> inBook;
  for (const auto& r : book().listArray()) inBook.push_back(r->accountName);
  ASSERT_EQ(inBook, (std::vector<std::string>{"A0001", "123", "C0003", "12345678"}));
  show(CMViewController::create<CMViewController>());
  auto list = make<OfflineAccountListViewController>("OfflineAccountListViewController");
  ASSERT_TRUE(list);
  push(list);
  std::vector<std::string> shown;
  for (const auto& card : list->accountList()) shown.push_back(card->tradeAccount);
  EXPECT_EQ(shown, (std::vector<std::string>{"123", "12345678", "C0003", "A0001"}));

  auto nameOf = [&](int64_t section) {
    auto cell = std::dynamic_pointer_cast<OfflineAccountCell>(list->mTableView()->cellForRowAtIndexPath({section, 0}));
    return cell ? cell->mSecurityName->text() : std::string("<not a synchronised card>");
  };
  EXPECT_EQ(nameOf(0), "江岳证券  123");
  EXPECT_EQ(nameOf(1), "江岳证券  ****5678");
  EXPECT_EQ(nameOf(2), "<not a synchronised card>");
  EXPECT_EQ(list->accountList()[1]->position, "25.00%");

  const auto& card = list->accountList()[1];
  auto back = std::dynamic_pointer_cast<OfflineAccountInfo>(fnd::unarchiveObject(fnd::archivedData(*card)));
  ASSERT_TRUE(back);
  EXPECT_EQ(std::tie(back->securityCompanyName, back->tradeAccount, back->totalAsset, back->position, back->offlineType,
                     back->isSync),
            std::tie(card->securityCompanyName, card->tradeAccount, card->totalAsset, card->position, card->offlineType,
                     card->isSync));
}

}  // namespace OfflinePositionPages_test
}  // namespace yrk::trade_test
