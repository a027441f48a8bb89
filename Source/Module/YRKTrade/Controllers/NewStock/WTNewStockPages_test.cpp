// The new-stock container and the subscription by quota against the loopback gateway's new-share
// desk: the three tabs, the quota and the issues once a day, an issue picked and subscribed, a
// repeated subscription answered from its record, an issue reply without a record, the margin
// functions of a margin login.

#include <gtest/gtest.h>

#include "SimExchange.h"
#include "TradeGateway.h"
#include "UIKit/Keyboard.h"
#include "WTMenuBases.h"
#include "WTNewStockPages.h"
#include "testing/NewStockTestSupport.h"

namespace yrk::trade_test {
namespace WTNewStockPages_test {

using quillon::peers::SimExchange;
const int64_t kAt = SimExchange::beijingTime(2025, 3, 5, 10, 30);

class NewStockTest : public NewStockFormTest {
 protected:
  void SetUp() override {
    TradeTabTest::SetUp();
    peers.setExchange(exchange, [] { return kAt; });
  }
  std::shared_ptr<WTNewStockOfNewRulesViewController> openContainer() {
    auto page = std::dynamic_pointer_cast<WTNewStockOfNewRulesViewController>(
        WTMenuBases::page("WTNewStockOfNewRulesViewController"));
    if (!page) return nullptr;
    show(CMViewController::create<CMViewController>());
    push(page);
    until([&] { return page->purchasePage()->stockGridView()->responseData().count() == 3 && !busy(); });
    return page;
  }
  size_t received(int function) { return peers.gateway().receivedCount(function); }
  std::shared_ptr<SimExchange> exchange = std::make_shared<SimExchange>();
};

TEST_F(NewStockTest, AnIssuePickedFromTheGridIsSubscribedOnceAndTheQuotaIsAskedOnceADay) {
  ASSERT_TRUE(logIn());
  auto page = openContainer();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->title(), "新股申购");
  auto purchase = page->purchasePage();
  EXPECT_EQ(purchase->limiteLabel()->text(), "沪市12000股，深市6000股");
  EXPECT_EQ(purchase->stockGridView()->responseData().count(), 3u);
  EXPECT_EQ(received(12556), 1u);
  EXPECT_EQ(received(12924), 1u);
  // The same UTC+8 day: neither is asked again when the page comes back.
  purchase->beginAppearanceTransition(false, false);
  purchase->endAppearanceTransition();
  purchase->beginAppearanceTransition(true, false);
  purchase->endAppearanceTransition();
  pass(1);
  EXPECT_EQ(received(12556), 1u);

  purchase->stockGridView()->setSelectedRow(0);
  purchase->gridViewDidSelectRowAtIndex(*purchase->stockGridView(), 0);
  EXPECT_EQ(purchase->codeField()->text(), "732101");
  EXPECT_EQ(purchase->priceField()->text(), "12.58");
  EXPECT_EQ(purchase->maxQuantityLabel()->text(), "最大可申购12000股");  // the smaller limit
  EXPECT_EQ(purchase->accountType().value_or("-"), "3");
  // An empty quantity is refused before anything goes.
  ASSERT_NO_FATAL_FAILURE(
      subscribe(*purchase, "12000", "股东账号：A123456789\n申购代码：732101\n委托数量：12000\n委托价格：12.58\n是否交易？"));
  ASSERT_TRUE(until([&] { return alertSays("委托请求提交成功"); }));
  const auto booked = peers.gateway().newShares().subscriptions("880001");
  ASSERT_EQ(booked.size(), 1u);
  EXPECT_TRUE(alertSays("合同号为：" + booked.front().contract));
  ASSERT_TRUE(tapIn("提示信息", "返回"));
  EXPECT_EQ(purchase->codeField()->text(), "");
  // The same issue again: the desk answers from its record, nothing is booked twice.
  purchase->gridViewDidSelectRowAtIndex(*purchase->stockGridView(), 0);
  purchase->quantityField()->setText("12000");
  purchase->purchase();
  ASSERT_TRUE(tapIn("委托确认", "确定"));
  ASSERT_TRUE(until([&] { return alertSays("委托请求提交成功") && !busy(); }));
  EXPECT_EQ(peers.gateway().newShares().subscriptions("880001").size(), 1u);
  for (const auto& c : peers.gateway().checks()) EXPECT_TRUE(c.ok()) << c.function << ": " << c.problem;
}

// A typed code the desk has no issue for: the reply holds no record, and the account type of the
// issue picked before is forgotten, so the subscription cannot go to that issue's market.
TEST_F(NewStockTest, AnIssueReplyWithoutRecordForgetsTheAccountType) {
  ASSERT_TRUE(logIn());
  auto page = openContainer();
  ASSERT_TRUE(page);
  auto purchase = page->purchasePage();
  purchase->gridViewDidSelectRowAtIndex(*purchase->stockGridView(), 2);
  EXPECT_EQ(purchase->accountType().value_or("-"), "2");
  purchase->codeField()->setText("");
  ASSERT_TRUE(driver.typeText(*purchase->codeField(), "732999"));
  ASSERT_TRUE(until([&] { return received(12924) == 2 && !busy(); }));
  pass(0.5);
  EXPECT_FALSE(purchase->accountType());
  // The sixth character sent the one query; a shorter code empties the form and asks nothing.
  ASSERT_TRUE(purchase->codeField()->becomeFirstResponder());
  ASSERT_TRUE(ui::Keyboard::shared().deleteBackward());
  pass(0.5);
  EXPECT_EQ(purchase->codeField()->text(), "73299");
  EXPECT_EQ(received(12924), 2u);
  EXPECT_EQ(purchase->maxQuantityLabel()->text(), "最大可申购0股");
}

// A code whose issue reply had no record is subscribed through the 11102 lookup of its account;
// a lookup answered after the code was changed is dropped, so no confirmation offers the other
// code with the first one's market.
TEST_F(NewStockTest, TheAccountLookupOfACodeNoLongerTypedIsDropped) {
  ASSERT_TRUE(logIn());
  auto page = openContainer();
  ASSERT_TRUE(page);
  auto purchase = page->purchasePage();
  struct Case {
    const char* changedTo;  // nullptr: the code stays
    bool confirms;
  };
  for (const Case& c : {Case{nullptr, true}, Case{"732102", false}}) {
    SCOPED_TRACE(c.changedTo ? c.changedTo : "kept");
    purchase->codeField()->setText("");
    ASSERT_TRUE(driver.typeText(*purchase->codeField(), "732999"));
    ASSERT_TRUE(until([&] { return !busy(); }));
    pass(0.5);
    ASSERT_FALSE(purchase->accountType());
    purchase->codeField()->setText("732101");
    purchase->quantityField()->setText("1000");
    const size_t lookups = received(11102);
    peers.gateway().setHoldAnswersOf(11102);
    purchase->purchase();
    ASSERT_TRUE(until([&] { return received(11102) == lookups + 1; }));
    if (c.changedTo) purchase->codeField()->setText(c.changedTo);
    peers.gateway().setHoldAnswersOf(0);
    peers.gateway().releaseHeldAnswers();
    ASSERT_TRUE(until([&] { return !busy(); }));
    pass(0.5);
    EXPECT_EQ(panel("委托确认") != nullptr, c.confirms);
    EXPECT_EQ(purchase->accountType().has_value(), c.confirms);
    if (c.confirms) {
      ASSERT_TRUE(tapIn("委托确认", "取消"));
    }
  }
  EXPECT_EQ(received(12508), 0u);
}

TEST_F(NewStockTest, TheTabsShowTheirChildrenAndAMarginLoginUsesTheMarginFunctions) {
  ASSERT_TRUE(logIn("880001", "111111", 1));
  data->setLoginType(1);
  auto page = openContainer();
  ASSERT_TRUE(page);
  EXPECT_EQ(received(12558), 1u);
  EXPECT_EQ(received(12938), 1u);
  EXPECT_EQ(received(12556), 0u);
  page->segment()->setSelectedSegmentIndex(1);
  driver.runUntilIdle();
  EXPECT_EQ(page->currentChild(), page->winningPage());
  EXPECT_EQ(page->winningPage()->title(), "中签查询");
  page->segment()->setSelectedSegmentIndex(2);
  driver.runUntilIdle();
  EXPECT_EQ(page->currentChild(), page->allotmentPage());
  EXPECT_EQ(page->allotmentPage()->title(), "配号查询");
  page->segment()->setSelectedSegmentIndex(0);
  driver.runUntilIdle();
  EXPECT_EQ(page->currentChild(), page->purchasePage());
}

// An issue handed in by a page jump (stockCode with the data manager's new-stock fields) comes
// to the front on the subscription tab at the next appearance, once; the tabs are tapped, and
// tapping the tab already shown changes nothing.
TEST_F(NewStockTest, AHandedInIssueIsPresetOnTheSubscriptionTabOnce) {
  ASSERT_TRUE(logIn());
  auto page = openContainer();
  ASSERT_TRUE(page);
  auto form = page->purchasePage();
  // Nothing in progress covers the tabs.
  ASSERT_TRUE(until([&] { return form->stockGridView()->responseData().count() == 3 && !busy(); }));
  pass(1);
  // A tap that finds the tab covered (by a fading indicator on a loaded machine) taps nothing:
  // tried again until it lands.
  ASSERT_TRUE(until([&] { return !busy() && tapTab(*page, "中签查询"); }));
  driver.runUntilIdle();
  ASSERT_EQ(page->currentChild(), page->winningPage());
  EXPECT_FALSE(form->view()->superview());
  // The winnings' own request shows its indicator over the tabs: tapped again once it is done.
  ASSERT_TRUE(until([&] { return !busy() && tapTab(*page, "中签查询"); }));
  driver.runUntilIdle();
  EXPECT_EQ(page->currentChild(), page->winningPage());
  EXPECT_TRUE(page->winningPage()->view()->superview());

  // Over another page, the browser's jump hands the issue in; coming back presets it.
  push(CMViewController::create<CMViewController>());
  data->setWtnewStockCode("732101");
  data->setWtfastCode("SH603101");
  data->setWtnewStockName("华晨科技");
  data->setWtnewStockPrice("12.58");
  page->setStockCode("732101");
  const size_t asked = received(12924);
  shell->nav->popViewController(false);
  driver.runUntilIdle();
  ASSERT_TRUE(until([&] { return received(12924) > asked && !busy(); }));
  EXPECT_EQ(page->segment()->selectedSegmentIndex(), 0);
  EXPECT_EQ(page->currentChild(), form);
  EXPECT_TRUE(form->view()->superview());
  EXPECT_EQ(form->codeField()->text(), "732101");
  EXPECT_EQ(form->nameField()->text(), "华晨科技");
  EXPECT_EQ(form->priceField()->text(), "12.58");

  // Used once: leaving clears it, and the next return presets nothing.
  push(CMViewController::create<CMViewController>());
  EXPECT_EQ(page->stockCode(), "");
  EXPECT_EQ(data->wtnewStockCode(), "");
  form->codeField()->setText("");
  shell->nav->popViewController(false);
  driver.runUntilIdle();
  EXPECT_EQ(form->codeField()->text(), "");
}

// Each tab drawn in both themes, the theme changed over the shown page as a person changes it.
TEST_F(NewStockTest, GoldensOfTheThreeTabs) {
  ScopedThemeRestore restore;
  ASSERT_TRUE(logIn());
  auto page = openContainer();
  ASSERT_TRUE(page);
  // The test shell's navigation bar takes the theme's colours when the theme changes: change it
  // once, so that the bar is drawn as the program draws it.
  kGoldenThemes[1].use();
  kGoldenThemes[0].use();
  page->purchasePage()->gridViewDidSelectRowAtIndex(*page->purchasePage()->stockGridView(), 0);
  checkGoldenInBothThemes(__FILE__, "NewStockPurchase");
  ASSERT_TRUE(tapTab(*page, "中签查询"));
  driver.runUntilIdle();
  checkGoldenInBothThemes(__FILE__, "NewStockWinnings");
  ASSERT_TRUE(tapTab(*page, "配号查询"));
  driver.runUntilIdle();
  checkGoldenInBothThemes(__FILE__, "NewStockAllotments");
}

}  // namespace WTNewStockPages_test
}  // namespace yrk::trade_test
