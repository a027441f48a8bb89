// The split and merge pages reached from the structured-fund home's tool bar, on the loopback
// trade gateway: choosing a fund (list, typed code), the ratio and the classes, the available
// amount by market, the split's second confirmation over its cover, the merge sent at once, the
// orders' answers, and both pages in both themes.

#include "StructuredFundSplitPages.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "Graphics/testing/ImageCompare.h"
#include "SimExchange.h"
#include "StructuredFundViewController.h"
#include "TestSupport/SourcePath.h"
#include "UIKit/Pasteboard.h"
#include "UIKit/Render.h"
#include "UIViewController+KeyboardManager.h"
#include "YRKUIThemeManger.h"
#include "testing/TradeTabTestSupport.h"
#include "testing/TradeGoldenTestSupport.h"

namespace yrk::trade_test {
namespace StructuredFundSplitPages_test {

using quillon::peers::SimExchange;

const int64_t kAt = SimExchange::beijingTime(2025, 3, 5, 10, 30);

class SplitPagesTest : public TradeTabTest {
 protected:
  void SetUp() override {
    TradeTabTest::SetUp();
    peers.setExchange(exchange, [] { return kAt; });
  }
  // The home's tool "合并" (index 0) or "分拆" (1).
  template <class Page>
  std::shared_ptr<Page> open(int tool) {
    EXPECT_TRUE(logIn());
    auto home = std::dynamic_pointer_cast<StructuredFundViewController>(YRKTradePages::make("StructuredFundViewController"));
    show(CMViewController::create<CMViewController>());
    push(home);
    EXPECT_TRUE(until([&] { return home->strFundDataList().count() > 0; }));
    pass(1);
    home->toolAction(1, tool);
    EXPECT_TRUE(until([&] { return topAs<Page>() != nullptr; }, 3));
    pass(1);
    return topAs<Page>();
  }
  bool choose(StructuredBaseViewController& page, const std::string& code) {
    if (!driver.typeText(*page.fundCodeField(), code)) return false;
    // The progress display takes the touches until it has faded.
    return until([&] { return page.availableLabel()->text() != "--"; }) && until([&] { return !busy(); });
  }
  // The last request of `function` the gateway took, each such request expected to pass its checks.
  std::string lastBody(int function) { return TradeTabTest::lastBody(function, true); }
  std::shared_ptr<SimExchange> exchange = std::make_shared<SimExchange>();
};

TEST_F(SplitPagesTest, ASplitOfAShenzhenParentIsConfirmedTwice) {
  auto page = open<FundSplitViewController>(1);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->title(), "基金分拆");
  ASSERT_TRUE(choose(*page, "161100"));
  ASSERT_TRUE(page->fundCell());
  // The list was not open while the code was typed: its arrow stays down.
  EXPECT_FALSE(page->dropButton()->isSelected());
  EXPECT_EQ(page->fundCell()->nameLabel()->text(), "回环分级");
  EXPECT_EQ(page->fundCell()->marketLabel()->text(), "深");
  EXPECT_EQ(page->ratioLabel()->text(), "2:3");
  EXPECT_EQ(page->netValueLabel()->text(), "1.0276");
  EXPECT_EQ(page->aNameLabel()->text(), "稳进分级A");
  EXPECT_EQ(page->aQuantityLabel()->text(), "5000");
  EXPECT_EQ(page->bQuantityLabel()->text(), "5000");
  EXPECT_EQ(page->availableLabel()->text(), "10000");
  EXPECT_EQ(page->subscribeAmountLabel()->text(), "0.00");
  EXPECT_NE(lastBody(12922).find("1026=1\x01" "1021=2\x01" "1019=0123456789\x01" "1090=161100\x01" "1041=1.0276\x01" "6125=1\x01"),
            std::string::npos);

  page->amountField()->setText("1000");
  ASSERT_TRUE(driver.tap(*page->confirmButton()));
  ASSERT_TRUE(page->specialRemindView());
  EXPECT_TRUE(driver.findText("1.预估可能拆分数量仅供参考 \n \n2.为了保障分拆成功，建议分拆数量可少于(预估可能分拆数量+可拆分数量)"));
  EXPECT_EQ(peers.gateway().receivedCount(12908), 0u);
  ASSERT_TRUE(driver.tap(*page->submitAgainBtn()));
  EXPECT_FALSE(page->specialRemindView());
  // The form starts again as the order goes.
  EXPECT_EQ(page->fundCodeField()->text(), "");
  EXPECT_FALSE(page->fundCell());
  ASSERT_TRUE(until([&] { return alertSays("委托请求提交成功。合同号为："); }));
  EXPECT_NE(lastBody(12908).find("1026=1\x01" "1021=2\x01" "1019=0123456789\x01" "1090=161100\x01" "1040=1000\x01"),
            std::string::npos);
}

TEST_F(SplitPagesTest, AShanghaiParentHidesTheSubscriptionBlockUntilItsRowCloses) {
  auto page = open<FundSplitViewController>(1);
  ASSERT_TRUE(page);
  ASSERT_TRUE(choose(*page, "502010"));
  EXPECT_EQ(page->fundCell()->marketLabel()->text(), "沪");
  EXPECT_EQ(page->ratioLabel()->text(), "1:1");
  // 20,000 units are under the Shanghai minimum of 50,000.
  EXPECT_EQ(page->availableLabel()->text(), "0");
  EXPECT_TRUE(page->subscribeView()->isHidden());
  EXPECT_EQ(page->childView()->frame().y(), 160);
  ASSERT_TRUE(driver.tap(*page->fundCell()->closeButton()));
  EXPECT_FALSE(page->fundCell());
  EXPECT_FALSE(page->subscribeView()->isHidden());
  EXPECT_EQ(page->childView()->frame().y(), 245);
  EXPECT_EQ(page->ratioLabel()->text(), "--");
  // No fund is chosen now: "计算一下" asks nothing.
  const size_t asked = peers.gateway().receivedCount(12922);
  ASSERT_TRUE(driver.tap(*page->calculateButton()));
  pass(1);
  EXPECT_EQ(peers.gateway().receivedCount(12922), asked);
  // One tap opens the list again.
  ASSERT_TRUE(driver.tap(*page->dropButton()));
  EXPECT_FALSE(page->fundListView()->isHidden());
  ASSERT_TRUE(driver.tap(*page->dropButton()));
  EXPECT_TRUE(page->fundListView()->isHidden());
  // A tap on the split's cover closes its panel; nothing is sent.
  ASSERT_TRUE(choose(*page, "161100"));
  page->amountField()->setText("500");
  ASSERT_TRUE(driver.tap(*page->confirmButton()));
  auto cover = ui::test::find(ui::test::Query::withIdentifier("StrFundSplitCover"));
  ASSERT_TRUE(cover);
  ASSERT_TRUE(driver.tap(*cover));
  EXPECT_FALSE(page->specialRemindView());
  EXPECT_EQ(peers.gateway().receivedCount(12908), 0u);
}

TEST_F(SplitPagesTest, TheFormsChecks) {
  auto page = open<FundSplitViewController>(1);
  ASSERT_TRUE(page);
  ASSERT_TRUE(driver.tap(*page->confirmButton()));
  EXPECT_TRUE(alertSays("请输入母基金代码"));
  ASSERT_TRUE(tapIn("提示信息", "确定"));
  // Seven characters (pasted) are cut to six and not looked up.
  struct ScopedPasteboard {
    ~ScopedPasteboard() { ui::Pasteboard::generalPasteboard().clear(); }
  } pasteboard;
  ASSERT_TRUE(page->fundCodeField()->becomeFirstResponder());
  ui::Pasteboard::generalPasteboard().setString("1611000");
  ASSERT_TRUE(page->fundCodeField()->paste());
  driver.runUntilIdle();
  EXPECT_EQ(page->fundCodeField()->text(), "161100");
  EXPECT_FALSE(page->fundCell());
  // A code no record has: nothing; without a chosen fund nothing is sent.
  page->amountField()->setText("100");
  ASSERT_TRUE(driver.tap(*page->confirmButton()));
  EXPECT_TRUE(alertSays("请选择母基金"));
  EXPECT_EQ(peers.gateway().receivedCount(12922), 0u);
}

// The form's fields are the keyboard manager's: the page stays where it is while one is edited,
// and a touch outside the fields closes the keyboard.
TEST_F(SplitPagesTest, ATouchOutsideTheFieldsClosesTheKeyboard) {
  namespace km = UIViewController_KeyboardManager;
  auto page = open<FundSplitViewController>(1);
  ASSERT_TRUE(page);
  EXPECT_EQ(km::textFields(*page).size(), 3u);  // code, amount, subscription rate
  EXPECT_FALSE(km::shouldChangeFrameWhenShowKeyboard(*page));
  const gfx::Rect before = page->view()->frame();
  ASSERT_TRUE(page->amountField()->becomeFirstResponder());
  pass(1);
  EXPECT_EQ(page->view()->frame(), before);
  ASSERT_TRUE(km::disappearKeyboardGesture(*page) && km::disappearKeyboardGesture(*page)->isEnabled());
  ASSERT_TRUE(driver.tapAt(*page->view(), {300, 500}));
  pass(1);
  EXPECT_FALSE(page->amountField()->isFirstResponder());
}

TEST_F(SplitPagesTest, AMergeFromTheListIsSentAtOnce) {
  auto page = open<FundCombinationViewController>(0);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->title(), "基金合并");
  // One row per parent, ascending.
  ASSERT_EQ(page->fundListView()->dataList().count(), 2u);
  EXPECT_EQ(page->fundListView()->dataList().at(0).stringFor("6111"), "161100");
  EXPECT_EQ(page->fundListView()->dataList().at(1).stringFor("6111"), "502010");
  EXPECT_FALSE(page->fundListView()->tableView()->showsHorizontalScrollIndicator());
  ASSERT_TRUE(driver.tap(*page->dropButton()));
  EXPECT_FALSE(page->fundListView()->isHidden());
  // Its title in line with the rows' codes, whole within the 20-point header.
  auto title = std::dynamic_pointer_cast<ui::Label>(
      ui::test::find(*page->fundListView(), ui::test::Query::withIdentifier("StrFundListTitle")));
  ASSERT_TRUE(title);
  EXPECT_EQ(title->text(), "我的母基金");
  EXPECT_EQ(title->frame().x(), 15);
  EXPECT_LE(title->sizeThatFits({1000, 1000}).height, 20);
  auto row = page->fundListView()->tableView()->cellForRowAtIndexPath(ui::IndexPath(0, 0));
  ASSERT_TRUE(row && driver.tap(*row));
  EXPECT_TRUE(page->fundListView()->isHidden());
  ASSERT_TRUE(until([&] { return page->availableLabel()->text() != "--"; }) && until([&] { return !busy(); }));
  EXPECT_EQ(page->availableLabel()->text(), "8330");
  // What the held classes (5000 A, 5000 B at 2:3) would merge into.
  EXPECT_EQ(page->getCombinationAmount(), 8330);
  EXPECT_EQ(page->fundCodeField()->text(), "161100");
  page->amountField()->setText("500");
  ASSERT_TRUE(driver.tap(*page->confirmButton()));
  EXPECT_FALSE(page->specialRemindView());
  EXPECT_EQ(page->fundCodeField()->text(), "");
  ASSERT_TRUE(until([&] { return alertSays("委托请求提交成功。合同号为："); }));
  EXPECT_NE(lastBody(12908).find("1026=2\x01" "1021=2\x01" "1019=0123456789\x01" "1090=161100\x01" "1040=500\x01"),
            std::string::npos);
  // A refused merge shows the gateway's text.
  ASSERT_TRUE(tapIn("提示信息", "确认"));
  ASSERT_TRUE(choose(*page, "161100"));
  page->amountField()->setText("501");
  ASSERT_TRUE(driver.tap(*page->confirmButton()));
  EXPECT_TRUE(until([&] { return alertSays("数量必须为5份的整数倍"); }));
}

// The list's rows show code and name for the two page kinds only; the badge follows the market.
TEST(StructuredFundCellTest, WhatARowShowsByFundType) {
  const fnd::Value shanghai = fnd::Value::dictionary({{"6111", "502010"}, {"6128", "沪回环"}, {"1021", "3"}});
  const fnd::Value elsewhere = fnd::Value::dictionary({{"6111", "161100"}, {"6128", "回环分级"}, {"1021", "9"}});
  struct Case {
    int64_t fundType;
    const char* code;
    const char* badge;
  };
  for (const Case& c : {Case{0, "502010", "沪"}, {1, "502010", "沪"}, {2, "", "沪"}}) {
    StructuredFundCell cell("structuredFundCell");
    cell.refreashDataFundType(shanghai, c.fundType);
    EXPECT_EQ(cell.codeLabel()->text(), c.code) << c.fundType;
    EXPECT_EQ(cell.nameLabel()->text(), *c.code ? "沪回环" : "") << c.fundType;
    EXPECT_EQ(cell.marketLabel()->text(), c.badge) << c.fundType;
    // Another market keeps the badge as it was.
    cell.refreashData(elsewhere);
    EXPECT_EQ(cell.codeLabel()->text(), "161100");
    EXPECT_EQ(cell.marketLabel()->text(), "沪");
  }
}

TEST_F(SplitPagesTest, GoldensOfSplitAndMerge) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const ScopedThemeRestore keptTheme;
  const auto goldens = quillon::test::sourceFolderOf(__FILE__) / "testdata";
  for (const auto& [theme, themeName] : {std::pair<uint64_t, std::string>{1, "light"}, {0, "dark"}}) {
    themes.changeThemeWithIndex(theme);
    auto split = open<FundSplitViewController>(1);
    ASSERT_TRUE(split && choose(*split, "161100"));
    pass(1);
    EXPECT_TRUE(gfx::test::matchesGolden(ui::renderScreen(1), goldens / ("StrFundSplit_" + themeName + ".png"), 8, 0.01));
    resetTradeState();
    auto merge = open<FundCombinationViewController>(0);
    ASSERT_TRUE(merge && choose(*merge, "161100"));
    pass(1);
    EXPECT_TRUE(gfx::test::matchesGolden(ui::renderScreen(1), goldens / ("StrFundMerge_" + themeName + ".png"), 8, 0.01));
    resetTradeState();
  }
}

}  // namespace StructuredFundSplitPages_test
}  // namespace yrk::trade_test
