// The two-tab new-stock container and the subscription from the news site's new-issue list,
// against the loopback gateway's new-share desk and the local web site: the list and the quota
// once a day, an issue picked, its maximum and its subscription answered once; the shareholder
// account found by the issue's market (or the code's lookup, or none); a second confirmation
// while the order is out and a lost answer; the choice forgotten after a memory warning; the two
// tabs with their usage counts; goldens of both tabs.

#include <gtest/gtest.h>

#include "LocalWebSite.h"
#include "SimExchange.h"
#include "TradeGateway.h"
#include "WTMenuBases.h"
#include "WTPurchasePages.h"
#include "YRKCommonRequestModule.h"
#include "subType103Item.h"
#include "testing/NewStockTestSupport.h"

namespace yrk::trade_test {
namespace WTPurchasePages_test {

using quillon::peers::SimExchange;
const int64_t kAt = SimExchange::beijingTime(2025, 3, 5, 10, 30);

fnd::Value issue(const char* symbol, const char* code, const char* name, double price) {
  return fnd::Value::dictionary(
      {{"DSymbol", symbol}, {"code", code}, {"name", name}, {"fxj", price}, {"sgsx", 1.2}, {"fxsl", 4800}});
}

class NewStockListTest : public NewStockFormTest {
 protected:
  void SetUp() override {
    TradeTabTest::SetUp();
    peers.setExchange(exchange, [] { return kAt; });
    ASSERT_TRUE(site.start(0));
    fnd::UserDefaults::standard().setString(site.base(), "NewsWebServer");
  }
  void TearDown() override {
    fnd::UserDefaults::standard().removeObjectForKey("NewsWebServer");
    site.stop();
    TradeTabTest::TearDown();
  }
  // Logged in, the container pushed by class name once its list and maximum-free form show.
  std::shared_ptr<WTNewStockViewController> openContainer(size_t issues = 3) {
    if (!trade().isTradeLogined() && !logIn()) return nullptr;
    auto page = std::dynamic_pointer_cast<WTNewStockViewController>(WTMenuBases::page("WTNewStockViewController"));
    if (!page) return nullptr;
    show(CMViewController::create<CMViewController>());
    push(page);
    if (!until([&] { return page->purchasePage()->datas().size() == issues && !busy(); })) return nullptr;
    return page;
  }
  // A tap on the issue of list row `index`, its maximum asked and shown.
  bool pick(WTPurchaseViewController& page, int64_t index) {
    const size_t asked = received(12124);
    page.tableView()->tapRowAtIndexPath({0, index + 2});
    return until([&] { return received(12124) > asked && maximumShown(page) && !busy(); });
  }
  static bool maximumShown(const WTPurchaseViewController& page) {
    return page.maxQuantityLabel()->text() != std::string(WTPurchaseViewController::kMaximumLead) + "0股";
  }
  size_t received(int function) { return peers.gateway().receivedCount(function); }
  int listAsked() const {
    int n = 0;
    for (const auto& path : site.served()) n += path == "/wap/news/xgfx/ns/nstock_80.json";
    return n;
  }
  static int uses(int64_t function) {
    int n = 0;
    for (const fnd::Value& v : YRKCommonRequestModule::sharedInstance().accountCommList().items())
      if (auto item = v.objectAs<subType103Item>(); item && item->funcId() == function)
        n += static_cast<int>(item->usetimes());
    return n;
  }

  std::shared_ptr<SimExchange> exchange = std::make_shared<SimExchange>();
  quillon::peers::LocalWebSite site{"", exchange};
};

TEST_F(NewStockListTest, AListedIssueIsSubscribedOnceAndTheQuotaAndListAreAskedOnceADay) {
  auto page = openContainer();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->title(), "新股申购");
  auto purchase = page->purchasePage();
  EXPECT_EQ(purchase->numberOfRowsInSection(*purchase->tableView(), 0), 5);
  EXPECT_EQ(purchase->limiteLabel()->text(), "沪市12000股，深市6000股");
  auto first = std::dynamic_pointer_cast<WTNewStockCell>(
      purchase->cellForRowAtIndexPath(*purchase->tableView(), {0, 2}));
  ASSERT_TRUE(first);
  EXPECT_EQ(first->nameLabel->text(), "华晨科技");
  EXPECT_EQ(first->codeLabel->text(), "732101");
  EXPECT_EQ(first->limitLabel->text(), "12000");
  EXPECT_EQ(first->circulationLabel->text(), "4800万");
  // The form and the header rows take no tap.
  purchase->tableView()->tapRowAtIndexPath({0, 0});
  purchase->tableView()->tapRowAtIndexPath({0, 1});
  EXPECT_FALSE(purchase->nowStockCode());

  // The same UTC+8 day: neither the quota nor the file is asked again when the page comes back.
  site.setJson("/wap/news/xgfx/ns/nstock_80.json",
               fnd::Value::dictionary({{"data", fnd::Value::array({issue("SH603101", "732101", "华晨科技", 12.58)})}}));
  push(CMViewController::create<CMViewController>());
  shell->nav->popViewController(false);
  driver.runUntilIdle();
  pass(2);
  EXPECT_EQ(received(12556), 1u);
  EXPECT_EQ(listAsked(), 1);
  EXPECT_EQ(purchase->datas().size(), 3u);

  ASSERT_TRUE(pick(*purchase, 0));
  EXPECT_EQ(purchase->codeField()->text(), "732101   华晨科技");
  EXPECT_EQ(purchase->priceField()->text(), "12.58");
  EXPECT_EQ(purchase->marketType().value_or("-"), "SH");
  EXPECT_EQ(purchase->accountType().value_or("-"), "3");
  EXPECT_EQ(purchase->maxQuantityLabel()->text(), "当前资金最大可申购12000股");
  ASSERT_NO_FATAL_FAILURE(subscribe(*purchase, "12000",
                                    "股东账号：A123456789\n申购代码：732101   华晨科技\n委托数量：12000\n委托价格：12.58\n是否交易？"));
  ASSERT_TRUE(until([&] { return alertSays("委托请求提交成功") && !busy(); }));
  const auto booked = peers.gateway().newShares().subscriptions("880001");
  ASSERT_EQ(booked.size(), 1u);
  EXPECT_EQ(booked.front().code, "732101");
  EXPECT_TRUE(alertSays("合同号为：" + booked.front().contract));
  EXPECT_EQ(received(12508), 1u);
  ASSERT_TRUE(tapIn("提示信息", "返回"));
  EXPECT_EQ(purchase->codeField()->text(), "");
  EXPECT_EQ(purchase->maxQuantityLabel()->text(), "当前资金最大可申购0股");
  for (const auto& c : peers.gateway().checks()) EXPECT_TRUE(c.ok()) << c.function << ": " << c.problem;
}

// The shareholder account of a picked issue: from its market, from the lookup of its
// subscription code when the code names no market, or none (the alert, nothing more is sent).
TEST_F(NewStockListTest, ThePickedIssuesShareholderAccountComesFromItsMarketOrItsLookup) {
  site.setJson("/wap/news/xgfx/ns/nstock_80.json",
               fnd::Value::dictionary({{"data", fnd::Value::array({issue("SZ301201", "301201", "瑞丰新材", 28.6),
                                                                   issue("BJ830001", "889001", "北岸精工", 9.8),
                                                                   issue("6", "732101", "华晨科技", 12.58)})}}));
  auto page = openContainer();
  ASSERT_TRUE(page);
  auto purchase = page->purchasePage();
  struct Case {
    int64_t row;
    const char* type;  // "" none
    bool noAccount;
    size_t lookups, maxima;
    const char* maximum;
  };
  const Case cases[] = {{0, "2", false, 0, 1, "当前资金最大可申购6000股"},
                        {1, "", true, 0, 0, "当前资金最大可申购0股"},
                        {2, "3", false, 1, 1, "当前资金最大可申购12000股"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    const size_t lookups = received(11102), maxima = received(12124);
    purchase->tableView()->tapRowAtIndexPath({0, c.row + 2});
    ASSERT_TRUE(until([&] {
      return (c.noAccount ? panel("提示") != nullptr : received(12124) > maxima && maximumShown(*purchase)) && !busy();
    }));
    pass(0.5);
    EXPECT_EQ(purchase->accountType().value_or(""), c.type);
    EXPECT_EQ(received(11102) - lookups, c.lookups);
    EXPECT_EQ(received(12124) - maxima, c.maxima);
    EXPECT_EQ(purchase->maxQuantityLabel()->text(), c.maximum);
    if (c.noAccount) {
      EXPECT_EQ(panel("提示")->message(), TradeNewStockModel::kNoAccountText);
      ASSERT_TRUE(tapIn("提示", "确定"));
      // Subscribing says it again and sends nothing.
      purchase->quantityField()->setText("1000");
      purchase->purchase();
      ASSERT_TRUE(panel("提示"));
      ASSERT_TRUE(tapIn("提示", "确定"));
      EXPECT_FALSE(panel("委托确认"));
    }
  }
  EXPECT_EQ(received(12508), 0u);
}

TEST_F(NewStockListTest, ASecondConfirmationSendsNothingAndALostAnswerIsUnknownAndNotSentAgain) {
  auto page = openContainer();
  ASSERT_TRUE(page);
  auto purchase = page->purchasePage();
  ASSERT_TRUE(pick(*purchase, 2));
  purchase->quantityField()->setText("500");
  peers.gateway().setCloseAfterTaking(12508);
  purchase->purchase();
  ASSERT_TRUE(tapIn("委托确认", "确定"));
  // "确定" again while the order is out (a second confirmation).
  purchase->commitRequestAction();
  ASSERT_TRUE(until([&] { return alertSays("申购结果未知"); }, 40)) << ::testing::PrintToString(alertTexts());
  EXPECT_EQ(received(12508), 1u);
  EXPECT_EQ(purchase->codeField()->text(), "");
  // The connection comes back; the subscription is not sent again.
  pass(30);
  EXPECT_EQ(received(12508), 1u);
  EXPECT_EQ(peers.gateway().newShares().subscriptions("880001").size(), 1u);
}

// After a memory warning off screen the code field may still show the issue, but its
// subscription code is gone: "申购" asks to pick it again and sends nothing.
TEST_F(NewStockListTest, AfterAMemoryWarningTheIssueIsPickedAgainBeforeAnythingGoes) {
  auto page = openContainer();
  ASSERT_TRUE(page);
  auto purchase = page->purchasePage();
  ASSERT_TRUE(pick(*purchase, 0));
  purchase->quantityField()->setText("1000");
  push(CMViewController::create<CMViewController>());
  purchase->didReceiveMemoryWarning();
  EXPECT_FALSE(purchase->nowStockCode());
  EXPECT_FALSE(purchase->jsonReqDate());
  shell->nav->popViewController(false);
  ASSERT_TRUE(until([&] { return purchase->datas().size() == 3 && !busy(); }));
  purchase->purchase();
  ASSERT_TRUE(panel("提示信息"));
  EXPECT_EQ(panel("提示信息")->message(), TradeNewStockModel::kChooseFromListText);
  EXPECT_EQ(received(11102), 0u);
  EXPECT_EQ(received(12508), 0u);
}

TEST_F(NewStockListTest, TheTwoTabsCountTheirUseAndAJumpBringsTheSubscriptionBack) {
  auto page = openContainer();
  ASSERT_TRUE(page);
  const int purchaseUses = uses(WTNewStockViewController::kPurchaseUsage);
  const int winningUses = uses(WTNewStockViewController::kWinningsUsage);
  page->segment()->setSelectedSegmentIndex(1);
  driver.runUntilIdle();
  EXPECT_EQ(page->shownChild(), page->winningPage());
  EXPECT_EQ(page->winningPage()->title(), "中签");
  EXPECT_EQ(page->winningPage()->headerKey(), "12025");
  ASSERT_TRUE(until([&] { return received(12024) == 1 && !busy(); }));
  EXPECT_EQ(uses(WTNewStockViewController::kWinningsUsage), winningUses + 1);
  // A page jump's issue: the subscription tab comes to the front with it.
  page->jumpIntoPurchaseWithPurchaseCode("301201", "SZ301201", "28.60", "瑞丰新材");
  driver.runUntilIdle();
  EXPECT_EQ(page->segment()->selectedSegmentIndex(), 0);
  EXPECT_EQ(page->shownChild(), page->purchasePage());
  EXPECT_EQ(uses(WTNewStockViewController::kPurchaseUsage), purchaseUses + 1);
  EXPECT_EQ(page->purchasePage()->codeField()->text(), "301201   瑞丰新材");
  ASSERT_TRUE(until([&] { return received(12124) == 1 && maximumShown(*page->purchasePage()) && !busy(); }));
  // Popped while the maximum is out: the page goes, no progress display stays.
  peers.gateway().setHoldAnswersOf(12124);
  page->purchasePage()->tableView()->tapRowAtIndexPath({0, 2});
  ASSERT_TRUE(until([&] { return received(12124) == 2; }));
  shell->nav->popViewController(false);
  page.reset();
  peers.gateway().setHoldAnswersOf(0);
  peers.gateway().releaseHeldAnswers();
  pass(2);
  EXPECT_FALSE(busy());
}

// Each tab drawn in both themes, the theme changed over the shown page as a person changes it.
TEST_F(NewStockListTest, GoldensOfTheTwoTabs) {
  ScopedThemeRestore restore;
  auto page = openContainer();
  ASSERT_TRUE(page);
  // The test shell's navigation bar takes the theme's colours when the theme changes: change it
  // once, so that the bar is drawn as the program draws it.
  kGoldenThemes[1].use();
  kGoldenThemes[0].use();
  ASSERT_TRUE(pick(*page->purchasePage(), 0));
  checkGoldenInBothThemes(__FILE__, "NewStockListPurchase");
  ASSERT_TRUE(tapTab(*page, "中签查询"));
  driver.runUntilIdle();
  ASSERT_TRUE(until([&] {
    auto grid = page->winningPage()->stockGridView();
    return grid && grid->responseData().count() > 0 && !busy();
  }));
  checkGoldenInBothThemes(__FILE__, "NewStockListWinnings");
}

}  // namespace WTPurchasePages_test
}  // namespace yrk::trade_test
