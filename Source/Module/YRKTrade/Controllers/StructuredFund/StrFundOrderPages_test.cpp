// The structured funds' on-exchange subscription and redemption on the loopback trade gateway: the
// look-up chain (quote, available amount, the family's net value), the order at the gateway's net
// value under the 15-second wait (virtual clock), a late answer, an answer without a contract
// number, the net value's mends, and both pages in both themes.

#include "StrFundOrderPages.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "Graphics/testing/ImageCompare.h"
#include "SimExchange.h"
#include "TestSupport/SourcePath.h"
#include "TradeGateway.h"
#include "UIKit/Render.h"
#include "YRKUIThemeManger.h"
#include "testing/TradeTabTestSupport.h"
#include "testing/TradeGoldenTestSupport.h"

namespace yrk::trade_test {
namespace StrFundOrderPages_test {

using quillon::peers::SimExchange;

const int64_t kAt = SimExchange::beijingTime(2025, 3, 5, 10, 30);

class StrFundOrderTest : public TradeTabTest {
 protected:
  void SetUp() override {
    TradeTabTest::SetUp();
    peers.setExchange(exchange, [] { return kAt; });
  }
  template <class Page>
  std::shared_ptr<Page> open(const std::string& code = "") {
    EXPECT_TRUE(logIn());
    auto page = std::dynamic_pointer_cast<Page>(YRKTradePages::make(std::string(Page::staticClassName())));
    EXPECT_TRUE(page) << Page::staticClassName();
    if (page && !code.empty()) page->setStockCode(code);
    show(CMViewController::create<CMViewController>());
    push(page);
    return page;
  }
  bool looked(const StrFundOrderBase& page) {
    return until([&] { return !page.netValue().empty() && !page.availableAmountField()->text().empty(); });
  }
  void order(IFundEntrustBase& page, const std::string& amount, const char* confirmTitle) {
    page.amountField()->setText(amount);
    ASSERT_TRUE(driver.tap(*page.submitButton()));
    driver.runUntilIdle();
    ASSERT_TRUE(panel(confirmTitle)) << testing::PrintToString(alertTexts());
    ASSERT_TRUE(tapIn(confirmTitle, "确定"));
  }
  // The last request of `function` the gateway took, each such request expected to pass its checks.
  std::string lastBody(int function) { return TradeTabTest::lastBody(function, true); }
  std::shared_ptr<SimExchange> exchange = std::make_shared<SimExchange>();
};

TEST_F(StrFundOrderTest, ASubscriptionGoesAtTheFundsNetValue) {
  auto page = open<StrFundEntrustSG>("161100");
  EXPECT_EQ(page->title(), "场内申购");
  ASSERT_TRUE(looked(*page));
  EXPECT_EQ(page->fundNameField()->text(), "回环分级");
  EXPECT_EQ(page->netValue(), "1.0276");
  EXPECT_EQ(page->accountField()->textField()->text(), "0123456789");
  EXPECT_NE(lastBody(18010).find("1090=161100\x01"), std::string::npos);
  order(*page, "10276", "场内基金申购确认信息");
  ASSERT_TRUE(until([&] { return page->okmsg() && page->okmsg()->isVisible(); }));
  EXPECT_NE(page->okmsg()->message().find("委托请求提交成功。合同号为："), std::string::npos);
  EXPECT_FALSE(page->timerRunning());
  const std::string body = lastBody(12906);
  for (const char* field : {"1026=2\x01", "1021=2\x01", "1019=0123456789\x01", "1090=161100\x01", "1041=1.0276\x01",
                            "1040=10276\x01"})
    EXPECT_NE(body.find(field), std::string::npos) << field;
  // "确认" leaves the page.
  ASSERT_TRUE(tapIn("提示信息", "确认"));
  EXPECT_TRUE(until([&] { return top() != page; }, 3));
}

// A class's code takes the class's name and net value; a redemption asks the family after the
// holding (count 1) and sends type 3.
TEST_F(StrFundOrderTest, ARedemptionOfTheHeldParentAndAClassesOwnNetValue) {
  auto sg = open<StrFundEntrustSG>("150100");
  ASSERT_TRUE(looked(*sg));
  EXPECT_EQ(sg->fundNameField()->text(), "稳进分级A");
  EXPECT_EQ(sg->netValue(), "1.0120");

  auto page = open<StrFundAtone>("161100");
  EXPECT_EQ(page->title(), "场内赎回");
  ASSERT_TRUE(looked(*page));
  EXPECT_EQ(page->availableAmountField()->text(), "10000");
  EXPECT_NE(lastBody(11146).find("1019=0123456789\x01" "1036=161100\x01" "1206=0\x01" "1277=1\x01"), std::string::npos);
  order(*page, "4000", "场内基金赎回确认信息");
  ASSERT_TRUE(until([&] { return page->okmsg() && page->okmsg()->isVisible(); }));
  EXPECT_NE(lastBody(12906).find("1026=3\x01"), std::string::npos);
}

// Mends: deleting a digit forgets the net value, and without one the order is refused before
// its confirmation; no order goes out.
TEST_F(StrFundOrderTest, AnEditedCodeForgetsItsNetValue) {
  auto page = open<StrFundEntrustSG>("161100");
  ASSERT_TRUE(looked(*page));
  ASSERT_TRUE(driver.tap(*page->fundCodeField()));
  ASSERT_TRUE(page->fundCodeField()->deleteBackward());
  EXPECT_EQ(page->fundCodeField()->text(), "16110");
  EXPECT_EQ(page->netValue(), "");
  EXPECT_EQ(page->fundNameField()->text(), "");
  // A code the family look-up does not name: no net value, no order.
  page->fundCodeField()->setText("600100");
  page->amountField()->setText("1000");
  ASSERT_TRUE(driver.tap(*page->submitButton()));
  EXPECT_TRUE(alertSays(StrFundOrderBase::kNoNetValueText));
  EXPECT_FALSE(panel("场内基金申购确认信息"));
  EXPECT_EQ(peers.gateway().receivedCount(12906), 0u);
}

// Mend: a code typed over the whole field at once (no shorter code on the way) is another fund:
// the name, the available amount and the net value of the one before go, and the new code, which
// the family look-up does not name, cannot be ordered at the earlier fund's price.
TEST_F(StrFundOrderTest, ACodeTypedOverTheFieldForgetsTheFundBefore) {
  auto page = open<StrFundAtone>("161100");
  ASSERT_TRUE(looked(*page));
  const size_t asked = peers.gateway().receivedCount(11102);
  ASSERT_TRUE(driver.tap(*page->fundCodeField()));
  page->fundCodeField()->selectAll();
  ASSERT_TRUE(page->fundCodeField()->insertText("600100"));
  EXPECT_EQ(page->fundNameField()->text(), "");
  EXPECT_EQ(page->netValue(), "");
  ASSERT_TRUE(until([&] { return peers.gateway().receivedCount(11102) == asked + 1 && !busy(); }));
  pass(1);
  EXPECT_EQ(page->fundCodeField()->text(), "600100");
  EXPECT_EQ(page->fundNameField()->text(), "");
  EXPECT_EQ(page->netValue(), "");
  page->atoneAmountField()->setText("100");
  ASSERT_TRUE(driver.tap(*page->submitButton()));
  EXPECT_TRUE(alertSays(StrFundOrderBase::kNoNetValueText));
  EXPECT_FALSE(panel("场内基金赎回确认信息"));
  EXPECT_EQ(peers.gateway().receivedCount(12906), 0u);
}

// An answer that carries no contract number still says the order went through.
TEST_F(StrFundOrderTest, AnAnswerWithoutAContractNumberIsStillTheSuccess) {
  auto page = open<StrFundEntrustSG>("161100");
  ASSERT_TRUE(looked(*page));
  peers.gateway().setHoldAnswersOf(12906);
  order(*page, "2000", "场内基金申购确认信息");
  ASSERT_TRUE(page->timerRunning());
  page->orderAnswered(std::make_shared<TRDSimplyResult>());
  EXPECT_FALSE(page->timerRunning());
  EXPECT_FALSE(alertSays(IFundEntrustBase::kWaitingText));
  ASSERT_TRUE(page->okmsg() && page->okmsg()->isVisible());
  EXPECT_EQ(page->okmsg()->message(), "委托请求提交成功。合同号为：");
  // The gateway's own answer, later, shows nothing more.
  peers.gateway().setHoldAnswersOf(0);
  peers.gateway().releaseHeldAnswers();
  pass(2);
  EXPECT_EQ(alertsShown(), 1u) << testing::PrintToString(alertTexts());
  ASSERT_TRUE(tapIn("提示信息", "确认"));
  EXPECT_TRUE(until([&] { return top() != page; }, 3));
}

// Mend: an answer after the 15-second notice takes the notice's place once with its result.
TEST_F(StrFundOrderTest, ALateAnswerReplacesTheTimeOutNotice) {
  auto page = open<StrFundEntrustSG>("161100");
  ASSERT_TRUE(looked(*page));
  trade().setRspTimeOut(60);
  peers.gateway().setHoldAnswersOf(12906);
  order(*page, "2000", "场内基金申购确认信息");
  ASSERT_TRUE(until([&] { return alertSays(IFundEntrustBase::kTimeOutText); }, 16));
  peers.gateway().setHoldAnswersOf(0);
  peers.gateway().releaseHeldAnswers();
  ASSERT_TRUE(until([&] { return page->okmsg() && page->okmsg()->isVisible(); })) << testing::PrintToString(alertTexts());
  EXPECT_FALSE(alertSays(IFundEntrustBase::kTimeOutText));
  EXPECT_EQ(alertsShown(), 1u);
}

TEST_F(StrFundOrderTest, TheGatewaysRefusalIsShownAndTheFormKept) {
  auto page = open<StrFundEntrustSG>("161100");
  ASSERT_TRUE(looked(*page));
  order(*page, "600000", "场内基金申购确认信息");
  ASSERT_TRUE(until([&] { return alertSays("可用资金不足"); }));
  EXPECT_FALSE(page->timerRunning());
  EXPECT_EQ(page->amountField()->text(), "600000");
}

TEST_F(StrFundOrderTest, GoldensOfTheSubscriptionAndTheRedemption) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const ScopedThemeRestore keptTheme;
  const auto goldens = quillon::test::sourceFolderOf(__FILE__) / "testdata";
  for (const auto& [theme, themeName] : {std::pair<uint64_t, std::string>{1, "light"}, {0, "dark"}}) {
    themes.changeThemeWithIndex(theme);
    auto sg = open<StrFundEntrustSG>("150100");
    ASSERT_TRUE(looked(*sg));
    sg->sgAmountField()->setText("10000");
    pass(1);
    EXPECT_TRUE(gfx::test::matchesGolden(ui::renderScreen(1), goldens / ("StrFundSubscription_" + themeName + ".png"), 8, 0.01))
        << themeName;
    auto atone = open<StrFundAtone>("161100");
    ASSERT_TRUE(looked(*atone));
    atone->atoneAmountField()->setText("4000");
    pass(1);
    EXPECT_TRUE(gfx::test::matchesGolden(ui::renderScreen(1), goldens / ("StrFundRedemption_" + themeName + ".png"), 8, 0.01))
        << themeName;
    resetTradeState();
  }
}

}  // namespace StrFundOrderPages_test
}  // namespace yrk::trade_test
