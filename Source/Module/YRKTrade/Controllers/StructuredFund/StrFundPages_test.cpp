// The structured-fund buy, sell and cancel pages and the query lists on the loopback trade
// gateway: the default price, the maximum quantity, the confirmation's warnings, the order and
// its answers, the positions under the form, the bar between the pages, the cancellation, the
// query menu and its four lists; the buy, sell and cancel pages in both themes.

#include "StrFundPages.h"
#include "StrFundQueryPages.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "Graphics/testing/ImageCompare.h"
#include "SimExchange.h"
#include "TestSupport/SourcePath.h"
#include "UIKit/Render.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "YRKUIThemeManger.h"
#include "testing/TradeTabTestSupport.h"

namespace yrk::trade_test {
namespace StrFundPages_test {

using quillon::peers::SimExchange;

const int64_t kAt = SimExchange::beijingTime(2025, 3, 5, 10, 30);

class StrFundPagesTest : public TradeTabTest {
 protected:
  void SetUp() override {
    TradeTabTest::SetUp();
    peers.setExchange(exchange, [] { return kAt; });
  }
  template <class Page>
  std::shared_ptr<Page> open(const std::string& code = "") {
    EXPECT_TRUE(logIn());
    auto page = std::dynamic_pointer_cast<Page>(YRKTradePages::make(std::string(Page::staticClassName())));
    EXPECT_TRUE(page);
    if (page && !code.empty()) page->setStockCode(code);
    show(CMViewController::create<CMViewController>());
    push(page);
    return page;
  }
  bool quoted(StrFundEntrustBaseController& page) {
    return until([&] { return page.priceData() && !page.availableAmountField()->text().empty(); });
  }
  std::shared_ptr<ui::AlertPanelView> panel(const std::string& title) const {
    for (const auto& view : ui::test::findAll(ui::test::Query::ofClass("AlertPanelView")))
      if (auto p = std::dynamic_pointer_cast<ui::AlertPanelView>(view); p && p->title() == title) return p;
    return nullptr;
  }
  bool tapIn(const std::string& title, const std::string& button) {
    auto p = panel(title);
    auto target = p ? ui::test::find(*p, ui::test::Query::withText(button)) : nullptr;
    return target && driver.tap(*target) && driver.runUntilIdle();
  }
  // The last request of `function` the gateway took, each such request expected to pass its checks.
  std::string lastBody(int function) { return TradeTabTest::lastBody(function, true); }
  std::shared_ptr<SimExchange> exchange = std::make_shared<SimExchange>();
};

TEST_F(StrFundPagesTest, BuyPageQuotesConfirmsAndPlacesTheOrder) {
  auto page = open<StrFundEntrustBuyController>("150100");
  EXPECT_EQ(page->title(), "买入");
  ASSERT_TRUE(quoted(*page));
  ASSERT_TRUE(until([&] { return page->stockGridView()->datas().count() == 5; }));
  // The default price is the first ask level.
  EXPECT_EQ(page->priceField()->text(), page->priceData()->level(5)->price);
  EXPECT_NE(page->availableAmountField()->text().find("可买"), std::string::npos);
  EXPECT_GT(page->availableAmount(), 0);
  EXPECT_EQ(page->accountField()->textField()->text(), "深A 0123456789");
  const std::string quantityBody = lastBody(11110);
  EXPECT_NE(quantityBody.find("1021=2\x01" "1019=0123456789\x01" "1003=\x01" "1036=150100\x01"), std::string::npos);

  page->amountField()->setText("1000");
  ASSERT_TRUE(until([&] { return !busy(); }));
  ASSERT_TRUE(driver.tap(*page->submitBtn()));
  auto confirm = panel("买入确认");
  ASSERT_TRUE(confirm);
  EXPECT_EQ(confirm->message(), "股票名称：稳进分级A\n委托数量：1000\n委托价格：" + page->priceField()->text() + "\n是否交易？");
  ASSERT_TRUE(tapIn("买入确认", "确定"));
  ASSERT_TRUE(until([&] { return alertSays("委托请求提交成功。合同号为："); }));
  const std::string body = lastBody(12906);
  for (const char* field : {"1026=4\x01", "1021=2\x01", "1019=0123456789\x01", "1090=150100\x01", "1040=1000\x01", "1396=\x01", "2315=0\x01"})
    EXPECT_NE(body.find(field), std::string::npos) << field;
  EXPECT_EQ(page->stockCodeField()->text(), "");
}

TEST_F(StrFundPagesTest, DefaultPriceAndTheConfirmationsWarnings) {
  auto page = open<StrFundEntrustBuyController>();
  auto quote = [](const char* ask, const char* latest, const char* close, int unit) {
    auto q = std::make_shared<TRDPackageData11102>();
    for (int i = 0; i < 10; ++i) {
      auto item = std::make_shared<PriceVolumnItem>();
      item->price = i == 5 ? ask : "1.000";
      q->buysellItems.append(fnd::Value(std::static_pointer_cast<fnd::Object>(item)));
    }
    q->latestPrice = latest;
    q->lastClosePrice = close;
    q->priceUnit = unit;
    return q;
  };
  page->setEntrustPrice(*quote("0", "1.234", "1.1", 3));
  EXPECT_EQ(page->priceField()->text(), "1.234");
  page->setEntrustPrice(*quote("0", "0", "1.1", 3));
  EXPECT_EQ(page->priceField()->text(), "1.100");
  DLDataManagement::sharedDLDataManagement().setWtfastPrice("0.955");
  page->setEntrustPrice(*quote("1.2", "1.234", "1.1", 3));
  EXPECT_EQ(page->priceField()->text(), "0.955");
  page->setEntrustPrice(*quote("1.2", "1.234", "1.1", 3));
  EXPECT_EQ(page->priceField()->text(), "1.200");

  struct Case {
    const char* what;
    const char* price;
    const char* quantity;
    const char* up;
    const char* down;
    int32_t maximum;
    const char* warning;
  };
  const Case cases[] = {
      {"above limit-up and the maximum: only limit-up", "1.200", "9000", "涨停：1.100", "跌停：0.900", 100,
       StrFundEntrustBuyController::kAboveLimitUp},
      {"limits not known yet", "1.000", "100", "--", "--", 1000, StrFundEntrustBuyController::kAboveLimitUp},
      {"below limit-down", "0.800", "100", "涨停：1.100", "跌停：0.900", 1000, StrFundEntrustBuyController::kBelowLimitDown},
      {"above the maximum", "1.000", "600", "涨停：1.100", "跌停：0.900", 500, StrFundEntrustBuyController::kAboveMaximum},
      {"nothing", "1.000", "100", "涨停：1.100", "跌停：0.900", 500, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    page->priceField()->setText(c.price);
    page->amountField()->setText(c.quantity);
    page->highPriceVal()->setTitle(c.up);
    page->lowPriceVal()->setTitle(c.down);
    page->setAvailableAmount(c.maximum);
    const std::string text = page->confirmationText();
    EXPECT_EQ(text.substr(text.rfind("\n", text.size() - 6) + 1 - (std::string(c.warning).empty() ? 0 : std::string(c.warning).size())),
              std::string(c.warning) + "是否交易？");
  }
}

TEST_F(StrFundPagesTest, ARefusedOrLostOrderKeepsTheFormAndATappedPositionFillsItsOwnCode) {
  auto page = open<StrFundEntrustBuyController>("150101");
  ASSERT_TRUE(quoted(*page));
  ASSERT_TRUE(until([&] { return page->stockGridView()->datas().count() == 5; }));
  page->amountField()->setText("150");
  // The grid's progress display takes the touches until it has faded.
  ASSERT_TRUE(until([&] { return !busy(); }));
  ASSERT_TRUE(driver.tap(*page->submitBtn()));
  ASSERT_TRUE(tapIn("买入确认", "确定"));
  // Refused: the broker's text over the form as typed.
  ASSERT_TRUE(until([&] { return alertSays("委托数量必须为100份的整数倍"); }));
  EXPECT_EQ(page->stockCodeField()->text(), "150101");
  EXPECT_EQ(page->amountField()->text(), "150");
  ASSERT_TRUE(tapIn("提示信息", "确定"));
  pass(1);

  // The child of the Shanghai family: its own code, not the family's.
  const fnd::Value& datas = page->stockGridView()->datas();
  int64_t index = -1;
  for (size_t i = 0; i < datas.count(); ++i)
    if (datas.at(i).stringFor("1090") == "502012") index = static_cast<int64_t>(i);
  ASSERT_GE(index, 0);
  driver.runUntilIdle();
  auto cell = page->stockGridView()->tableView()->cellForRowAtIndexPath(ui::IndexPath(0, index));
  ASSERT_TRUE(cell && driver.tap(*cell));
  EXPECT_EQ(page->stockCodeField()->text(), "502012");
  EXPECT_TRUE(until([&] { return page->stockNameField()->text() == "沪环B"; }));
  ASSERT_TRUE(quoted(*page));
  EXPECT_NE(page->availableAmountField()->text(), "可买-股");

  // Taken by the gateway, the connection cut before the answer: the outcome is unknown (it is
  // looked up under "撤单"), the form stays, and the order is not sent again on reconnecting.
  page->amountField()->setText("200");
  peers.gateway().setCloseAfterTaking(12906);
  ASSERT_TRUE(until([&] { return !busy(); }));
  ASSERT_TRUE(driver.tap(*page->submitBtn()));
  ASSERT_TRUE(tapIn("买入确认", "确定"));
  ASSERT_TRUE(until([&] { return alertSays("委托结果未知"); }, 40)) << ::testing::PrintToString(alertTexts());
  EXPECT_TRUE(alertSays("“撤单”"));
  EXPECT_FALSE(alertSays("合同号为"));
  EXPECT_EQ(page->stockCodeField()->text(), "502012");
  EXPECT_EQ(page->amountField()->text(), "200");
  passUntil([&] { return trade().isConnectedTradeServer(); }, 20);
  pass(12);
  EXPECT_EQ(peers.gateway().receivedCount(12906), 2u);
}

// An error message in an order answer keeps the form: "确定" sends the same order, "返回" empties it.
TEST_F(StrFundPagesTest, AnOrderWarningSendsTheSameOrderOrEmptiesTheForm) {
  auto page = open<StrFundEntrustBuyController>("150100");
  ASSERT_TRUE(quoted(*page));
  page->amountField()->setText("200");
  TRDPackageListData warned;
  warned.setErrorMessage("请确认分级基金风险");
  page->orderAnswered(warned);
  ASSERT_TRUE(panel("提示信息"));
  const size_t before = peers.gateway().receivedCount(12906);
  ASSERT_TRUE(tapIn("提示信息", "确定"));
  ASSERT_TRUE(until([&] { return peers.gateway().receivedCount(12906) == before + 1 && alertSays("合同号为："); }));
  EXPECT_NE(lastBody(12906).find("1040=200\x01"), std::string::npos);
  ASSERT_TRUE(tapIn("提示信息", "确认"));
  page->stockCodeField()->setText("150100");
  page->orderAnswered(warned);
  ASSERT_TRUE(tapIn("提示信息", "返回"));
  EXPECT_EQ(page->stockCodeField()->text(), "");
}

// The ladder beside the form shows both sides on a phone's width (the proposed ask among them);
// a tapped level sets the price, and another shareholder account asks the quantity again.
TEST_F(StrFundPagesTest, TheLadderShowsBothSidesAndAnotherAccountAsksTheQuantityAgain) {
  auto page = open<StrFundEntrustBuyController>("150100");
  ASSERT_TRUE(quoted(*page));
  ASSERT_TRUE(until([&] { return !busy(); }));
  ASSERT_EQ(ui::Screen::main().bounds().width(), 375);
  const gfx::Rect panel = ui::test::visibleRectInWindow(*page->entrustPriceView());
  EXPECT_EQ(panel.width(), page->entrustPriceView()->frame().width());
  // The best bid shows on the row of "买1", the best ask on the row of "卖1".
  for (const auto& [level, row] : {std::pair<size_t, size_t>{0, 5}, {5, 4}}) {
    const std::string price = page->priceData()->level(level)->price;
    SCOPED_TRACE(std::to_string(level) + " " + price);
    const auto& label = page->entrustPriceView()->priceLabels().at(row);
    EXPECT_EQ(label->text(), price);
    const gfx::Rect shown = ui::test::visibleRectInWindow(*label);
    EXPECT_EQ(shown.width(), label->frame().width());
    EXPECT_GE(shown.minX(), panel.minX());
    EXPECT_LE(shown.maxX(), panel.maxX());
    page->priceField()->setText("1.000");
    ASSERT_TRUE(driver.tap(*page->entrustPriceView()->rowButtons().at(row)));
    EXPECT_EQ(page->priceField()->text(), price);
  }

  const auto& box = *page->accountField();
  ASSERT_GE(box.listData().size(), 2u);
  const int32_t other = box.selectedRow() == 0 ? 1 : 0;
  // The maximum the tapped prices asked has come back before the account changes.
  pass(1);
  const size_t before = peers.gateway().receivedCount(11110);
  ASSERT_TRUE(driver.tap(*box.imageBtn()));
  driver.runUntilIdle();
  auto row = box.listView()->cellForRowAtIndexPath(ui::IndexPath(0, other));
  ASSERT_TRUE(row && driver.tap(*row));
  EXPECT_EQ(box.selectedRow(), other);
  ASSERT_TRUE(until([&] { return peers.gateway().receivedCount(11110) == before + 1; }));
  // The gateway records the request's body a moment after it counts it.
  const std::string account = box.listData()[static_cast<size_t>(other)];
  const std::string named = "1019=" + account.substr(account.rfind(' ') + 1) + "\x01";
  EXPECT_TRUE(until([&] { return lastBody(11110).find(named) != std::string::npos; }, 5)) << lastBody(11110);
  EXPECT_EQ(peers.gateway().receivedCount(11110), before + 1);
}

TEST_F(StrFundPagesTest, ACancellationWhoseAnswerIsLostIsReportedUnknown) {
  auto page = open<StrFundWithdrawController>();
  ASSERT_TRUE(until([&] { return page->stockGridView()->responseData().count() == 1; }));
  peers.gateway().setCloseAfterTaking(12910);
  page->stockGridView()->setSelectedRow(0);
  page->gridViewDidSelectRowAtIndex(*page->stockGridView(), 0);
  ASSERT_TRUE(tapIn("详细信息", "撤单"));
  ASSERT_TRUE(until([&] { return alertSays("撤单结果未知"); }, 40)) << ::testing::PrintToString(alertTexts());
  EXPECT_FALSE(alertSays("撤单请求已提交"));
  pass(30);
  EXPECT_EQ(peers.gateway().receivedCount(12910), 1u);
}

TEST_F(StrFundPagesTest, CancelPageListsCancelsAndReloads) {
  auto page = open<StrFundWithdrawController>();
  EXPECT_EQ(page->title(), "撤单");
  ASSERT_TRUE(until([&] { return page->stockGridView()->responseData().count() == 1; }));
  EXPECT_NE(lastBody(12912).find("1972=\x01" "1214=1\x01" "1206=0\x01" "1277=0\x01"), std::string::npos);
  // Nothing selected: nothing is sent.
  page->stockGridView()->setSelectedRow(-1);
  page->processStockWithdrawals();
  EXPECT_EQ(peers.gateway().receivedCount(12910), 0u);

  page->stockGridView()->setSelectedRow(0);
  page->gridViewDidSelectRowAtIndex(*page->stockGridView(), 0);
  ASSERT_TRUE(panel("详细信息"));
  ASSERT_TRUE(tapIn("详细信息", "撤单"));
  ASSERT_TRUE(until([&] { return alertSays("撤单请求已提交"); }));
  const std::string order = page->stockGridView()->responseData().at(0).stringFor("1042");
  EXPECT_NE(lastBody(12910).find("1042=" + order + "\x01"), std::string::npos);
  ASSERT_TRUE(tapIn("提示信息", "确认"));
  EXPECT_TRUE(until([&] { return page->stockGridView()->responseData().count() == 0; }));
}

// The bar pushes the cancel page over the buy page; appearing, it takes the buy page off.
TEST_F(StrFundPagesTest, TheBarSwitchesPagesAndKeepsOneOfThem) {
  auto page = open<StrFundEntrustBuyController>();
  auto cancel = page->segmentedControl()->viewWithTag(2);
  auto button = std::dynamic_pointer_cast<ui::Button>(cancel);
  ASSERT_TRUE(button);
  page->toolbarAction(*button);
  driver.runUntilIdle();
  EXPECT_EQ(topName(), "StrFundWithdrawController");
  for (const auto& p : shell->nav->viewControllers()) EXPECT_NE(p.get(), page.get());
  // Its own item does nothing.
  auto withdraw = topAs<StrFundWithdrawController>();
  auto own = std::dynamic_pointer_cast<ui::Button>(withdraw->segmentedControl()->viewWithTag(2));
  withdraw->toolbarAction(*own);
  EXPECT_EQ(top(), withdraw);
}


TEST_F(StrFundPagesTest, SellPageProposesTheBidAndSellsWhatIsHeld) {
  auto page = open<StrFundEntrustSellController>("150100");
  EXPECT_EQ(page->title(), "卖出");
  ASSERT_TRUE(quoted(*page));
  // The default price is the first bid level.
  EXPECT_EQ(page->priceField()->text(), page->priceData()->level(0)->price);
  EXPECT_EQ(page->availableAmountField()->text(), "可卖5000股");
  EXPECT_EQ(page->availableAmount(), 5000);
  EXPECT_NE(lastBody(11146).find("1019=0123456789\x01" "1036=150100\x01" "1206=0\x01" "1277=20\x01"), std::string::npos);
  ASSERT_TRUE(until([&] { return page->stockGridView()->datas().count() == 5; }));

  page->amountField()->setText("1000");
  ASSERT_TRUE(until([&] { return !busy(); }));
  ASSERT_TRUE(driver.tap(*page->submitBtn()));
  auto confirm = panel("卖出确认");
  ASSERT_TRUE(confirm);
  EXPECT_EQ(confirm->message(), "股票名称：稳进分级A\n委托数量：1000\n委托价格：" + page->priceField()->text() + "\n是否交易？");
  const std::string price = page->priceField()->text();
  ASSERT_TRUE(tapIn("卖出确认", "确定"));
  // The form empties as the order goes.
  EXPECT_EQ(page->stockCodeField()->text(), "");
  ASSERT_TRUE(until([&] { return alertSays("委托请求提交成功。合同号为："); }));
  const std::string body = lastBody(12906);
  for (std::string field : {std::string("1026=5\x01"), std::string("1090=150100\x01"), "1041=" + price + "\x01",
                            std::string("1040=1000\x01")})
    EXPECT_NE(body.find(field), std::string::npos) << field;
}

TEST_F(StrFundPagesTest, SellingMoreThanHeldIsWarnedAndRefused) {
  // Not held: nothing may be sold, and any quantity is warned about.
  auto page = open<StrFundEntrustSellController>("502011");
  ASSERT_TRUE(quoted(*page));
  EXPECT_EQ(page->availableAmountField()->text(), "可卖-股");
  page->amountField()->setText("100");
  EXPECT_NE(page->confirmationText().find(StrFundEntrustSellController::kAboveMaximum), std::string::npos);
  resetTradeState();

  auto held = open<StrFundEntrustSellController>("150100");
  ASSERT_TRUE(quoted(*held));
  held->amountField()->setText("6000");
  ASSERT_TRUE(until([&] { return !busy(); }));
  ASSERT_TRUE(driver.tap(*held->submitBtn()));
  ASSERT_TRUE(tapIn("卖出确认", "确定"));
  ASSERT_TRUE(until([&] { return alertSays("可用份额不足"); }));
  EXPECT_EQ(held->stockCodeField()->text(), "");
  EXPECT_EQ(held->amountField()->text(), "");
}

TEST_F(StrFundPagesTest, TheQueryMenuOpensTodaysAndTheRangesLists) {
  auto menu = open<StrFundSearchMenuController>();
  EXPECT_EQ(menu->title(), "查询");
  EXPECT_EQ(menu->menuData(), (std::vector<std::string>{"当日成交", "当日委托", "历史成交", "历史委托"}));
  menu->didClickMenuAtRow(1);
  ASSERT_TRUE(until([&] { return topAs<StrFundTodayDealListController>() != nullptr; }, 3));
  auto today = topAs<StrFundTodayDealListController>();
  EXPECT_EQ(today->title(), "当日委托");
  EXPECT_EQ(today->headerKey(), "12913");
  ASSERT_TRUE(until([&] { return today->stockGridView()->responseData().count() == 1; }));
  EXPECT_NE(lastBody(12912).find("1972=\x01" "1214=0\x01" "1206=0\x01" "1277=0\x01"), std::string::npos);
  // Paging on asks count 0 still.
  today->requestPageDataNum(15, 15);
  ASSERT_TRUE(until([&] { return lastBody(12912).find("1206=15\x01") != std::string::npos; }));
  EXPECT_NE(lastBody(12912).find("1206=15\x01" "1277=0\x01"), std::string::npos);
  shell->nav->popViewController(false);
  driver.runUntilIdle();

  menu->didClickMenuAtRow(3);
  ASSERT_TRUE(until([&] { return topAs<StrFundHistoryDealListController>() != nullptr; }, 3));
  auto history = topAs<StrFundHistoryDealListController>();
  EXPECT_EQ(history->title(), "历史委托");
  ASSERT_TRUE(until([&] { return history->stockGridView()->responseData().count() == 3; }));
  // The range of the date bar, with count 15; asked twice as the page first shows.
  const std::string range = "1022=" + history->getBeginDate() + "\x01" "1023=" + history->getEndDate() + "\x01";
  EXPECT_NE(lastBody(12918).find(range), std::string::npos);
  EXPECT_NE(lastBody(12918).find("1277=15\x01"), std::string::npos);
  EXPECT_TRUE(until([&] { return peers.gateway().receivedCount(12918) == 2; }));
  pass(1);
  EXPECT_EQ(peers.gateway().receivedCount(12918), 2u);
  // A tapped row shows its fields.
  history->stockGridView()->setSelectedRow(0);
  history->gridViewDidSelectRowAtIndex(*history->stockGridView(), 0);
  EXPECT_TRUE(alertSays("基金名称:"));
}

TEST_F(StrFundPagesTest, GoldensOfTheBuySellAndCancelPages) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const uint64_t start = themes.themeIndex();
  const auto goldens = quillon::test::sourceFolderOf(__FILE__) / "testdata";
  for (const auto& [theme, themeName] : {std::pair<uint64_t, std::string>{1, "light"}, {0, "dark"}}) {
    themes.changeThemeWithIndex(theme);
    auto buy = open<StrFundEntrustBuyController>("150100");
    ASSERT_TRUE(quoted(*buy));
    ASSERT_TRUE(until([&] { return buy->stockGridView()->datas().count() == 5; }));
    pass(1);
    EXPECT_TRUE(gfx::test::matchesGolden(ui::renderScreen(1), goldens / ("StrFundBuy_" + themeName + ".png"), 8, 0.01));
    auto sell = std::dynamic_pointer_cast<StrFundEntrustSellController>(YRKTradePages::make("StrFundEntrustSellController"));
    sell->setStockCode("150100");
    push(sell);
    ASSERT_TRUE(quoted(*sell));
    ASSERT_TRUE(until([&] { return sell->stockGridView()->datas().count() == 5; }));
    pass(1);
    EXPECT_TRUE(gfx::test::matchesGolden(ui::renderScreen(1), goldens / ("StrFundSell_" + themeName + ".png"), 8, 0.01));
    auto cancel = std::dynamic_pointer_cast<StrFundWithdrawController>(YRKTradePages::make("StrFundWithdrawController"));
    push(cancel);
    ASSERT_TRUE(until([&] { return cancel->stockGridView()->responseData().count() > 0; }));
    pass(1);
    EXPECT_TRUE(gfx::test::matchesGolden(ui::renderScreen(1), goldens / ("StrFundCancel_" + themeName + ".png"), 8, 0.01));
    resetTradeState();
  }
  themes.changeThemeWithIndex(start);
}

}  // namespace StrFundPages_test
}  // namespace yrk::trade_test
