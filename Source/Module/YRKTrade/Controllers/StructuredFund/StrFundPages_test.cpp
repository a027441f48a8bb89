// The structured-fund buy, sell and cancel pages and the query lists on the loopback trade
// gateway: the default price, the maximum quantity, the confirmation's warnings, the order and
// its answers, the positions under the form, the bar between the pages, the cancellation, the
// query menu and its four lists; the buy, sell and cancel pages in both themes.

#include "StrFundPages.h"
#include "StrFundQueryPages.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "Graphics/testing/ImageCompare.h"
#include "SimExchange.h"
#include "SimExchangeServer.h"
#include "TestSupport/SourcePath.h"
#include "UIKit/Render.h"
#include "UIKit/Keyboard.h"
#include "WTDataHelper.h"
#include "WTStructuredFundCells.h"
#include "YRKCommonRequestModule.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "YRKUIThemeManger.h"
#include "subType103Item.h"
#include "testing/TradeTabTestSupport.h"
#include "testing/TradeGoldenTestSupport.h"

namespace yrk::trade_test {
namespace StrFundPages_test {

using quillon::peers::SimExchange;

const int64_t kAt = SimExchange::beijingTime(2025, 3, 5, 10, 30);

class StrFundPagesTest : public TradeTabTest {
 protected:
  void SetUp() override {
    TradeTabTest::SetUp();
    peers.setExchange(exchange, [] { return kAt; });
    quillon::peers::SimExchangeServer::install(market, exchange, [] { return kAt; });
  }
  template <class Page>
  std::shared_ptr<Page> open(const std::string& code = "") {
    EXPECT_TRUE(logIn());
    auto page = std::dynamic_pointer_cast<Page>(YRKTradePages::make(std::string(Page::staticClassName())));
    EXPECT_TRUE(page);
    if constexpr (std::is_base_of_v<StrFundEntrustBaseController, Page>)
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
      {"above limit-up and the maximum: only limit-up", "1.200", "9000", "1.100", "0.900", 100,
       StrFundEntrustBuyController::kAboveLimitUp},
      {"limits not known yet", "1.000", "100", "--", "--", 1000, StrFundEntrustBuyController::kAboveLimitUp},
      {"below limit-down", "0.800", "100", "1.100", "0.900", 1000, StrFundEntrustBuyController::kBelowLimitDown},
      {"above the maximum", "1.000", "600", "1.100", "0.900", 500, StrFundEntrustBuyController::kAboveMaximum},
      {"nothing", "1.000", "100", "1.100", "0.900", 500, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    page->priceField()->setText(c.price);
    page->amountField()->setText(c.quantity);
    page->highPriceVal()->setText(c.up);
    page->lowPriceVal()->setText(c.down);
    page->setAvailableAmount(c.maximum);
    const std::string text = page->confirmationText();
    EXPECT_EQ(text.substr(text.rfind("\n", text.size() - 6) + 1 - (std::string(c.warning).empty() ? 0 : std::string(c.warning).size())),
              std::string(c.warning) + "是否交易？");
  }
}

TEST_F(StrFundPagesTest, ARefusedOrLostOrderKeepsTheFormAndATappedPositionFillsItsOwnCode) {
  auto page = open<StrFundEntrustBuyController>("150101");
  ASSERT_TRUE(quoted(*page));
  EXPECT_NE(page->availableAmountField()->text(), "可买-股");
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

  // The child of the Shanghai family: its own code, not the family's, quoted on its own market.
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
  EXPECT_EQ(page->accountField()->textField()->text(), "沪A A123456789");
  EXPECT_EQ(page->entrustPriceView()->priceLabels().at(4)->text(), "1.089");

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

  auto& box = *page->accountField();
  ASSERT_GE(box.listData().size(), 2u);
  const int32_t other = box.selectedRow() == 0 ? 1 : 0;
  // The maximum the tapped prices asked has come back before the account changes.
  pass(1);
  const size_t before = peers.gateway().receivedCount(11110);
  // The box is hidden on this form (the quote's market picks the account): the pick goes through
  // its list as a tapped row would.
  ASSERT_TRUE(box.isHidden());
  box.didSelectRowAtIndexPath(*box.listView(), ui::IndexPath(0, other));
  driver.runUntilIdle();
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

// The bar's items, tapped: each records its operation and pushes its page with its side; once a
// page has appeared the family's pages of other classes are gone, the page under them stays.
TEST_F(StrFundPagesTest, TheBarSwitchesPagesAndKeepsOneOfThem) {
  auto page = open<StrFundEntrustBuyController>();
  auto uses = [](int64_t funcId) {
    int64_t n = 0;
    for (const fnd::Value& v : YRKCommonRequestModule::sharedInstance().accountCommList().items())
      if (auto item = v.objectAs<subType103Item>(); item && item->funcId() == funcId) n += item->usetimes();
    return n;
  };
  const int64_t buys = uses(1350), sells = uses(1351), cancels = uses(1352);
  auto tapItem = [&](int64_t tag) {
    ASSERT_TRUE(until([&] { return !busy(); }));  // the positions' progress display takes the touches
    auto jump = std::dynamic_pointer_cast<StrFundQuickJumpViewController>(top());
    ASSERT_TRUE(jump) << topName();
    auto button = jump->segmentedControl()->buttonWithTag(tag);
    ASSERT_TRUE(button);
    ASSERT_TRUE(driver.tap(*button));
    driver.runUntilIdle();
  };
  // Its own item is recorded and opens nothing.
  tapItem(0);
  EXPECT_EQ(top(), page);
  tapItem(1);
  auto sell = topAs<StrFundEntrustSellController>();
  ASSERT_TRUE(sell) << topName();
  EXPECT_EQ(sell->busSellType(), 1);
  tapItem(0);
  auto buy = topAs<StrFundEntrustBuyController>();
  ASSERT_TRUE(buy) << topName();
  EXPECT_NE(buy, page);
  EXPECT_EQ(buy->busSellType(), 0);
  // One order page above the page the family was opened from.
  auto stack = shell->nav->viewControllers();
  ASSERT_EQ(stack.size(), 2u);
  EXPECT_EQ(stack[1], buy);
  tapItem(2);
  EXPECT_EQ(topName(), "StrFundWithdrawController");
  EXPECT_EQ(shell->nav->viewControllers().size(), 2u);
  tapItem(3);
  EXPECT_EQ(topName(), "StrFundSearchMenuController");
  EXPECT_EQ(shell->nav->viewControllers().size(), 2u);
  EXPECT_EQ(uses(1350), buys + 2);
  EXPECT_EQ(uses(1351), sells + 1);
  EXPECT_EQ(uses(1352), cancels + 1);
}

// The sell form on the trade quote and the market's levels: the sixth digit asks the quote, whose
// price unit sets the decimals; the levels of the Shenzhen code follow and refresh every 5 s on
// the market only while the form is in front; limits, account and sellable quantity come with
// them. Then the code, quantity, limit and position-key rules.
TEST_F(StrFundPagesTest, TheSixthDigitQuotesAndTheLevelsRefreshInFront) {
  auto page = open<StrFundEntrustSellController>();
  EXPECT_EQ(page->stockCodeField()->placeholder(), "股票代码");
  EXPECT_TRUE(page->accountField()->isHidden());
  ASSERT_TRUE(driver.typeText(*page->stockCodeField(), "15010"));
  EXPECT_EQ(peers.gateway().receivedCount(11102), 0u);
  ASSERT_TRUE(driver.typeText(*page->stockCodeField(), "0"));
  EXPECT_FALSE(page->stockCodeField()->isEditing());
  ASSERT_TRUE(quoted(*page));
  EXPECT_EQ(peers.gateway().receivedCount(11102), 1u);
  EXPECT_EQ(market.receivedCount(2939), 0u);
  bool shenzhen = false;
  for (const auto& packet : market.receivedPackets())
    if (packet.type == 2940) shenzhen = shenzhen || std::string(packet.body.begin(), packet.body.end()).find("SZ150100") != std::string::npos;
  EXPECT_TRUE(shenzhen);

  const TRDPackageData11102& quote = *page->priceData();
  ASSERT_EQ(quote.priceUnit, 3);
  EXPECT_EQ(page->priceField()->digit(), 3);
  EXPECT_FLOAT_EQ(static_cast<float>(page->priceField()->increment()), 0.001f);
  EXPECT_EQ(page->highPriceVal()->text(), WTDataHelper::formatNumberWithDigit(std::stod(*quote.highPrice), 3));
  EXPECT_EQ(page->lowPriceVal()->text(), WTDataHelper::formatNumberWithDigit(std::stod(*quote.lowPrice), 3));
  // "卖1" (row 4) and "买1" (row 5) from the market, as the trade quote has them.
  EXPECT_EQ(page->entrustPriceView()->priceLabels()[4]->text(), quote.level(5)->price);
  EXPECT_EQ(page->entrustPriceView()->priceLabels()[5]->text(), quote.level(0)->price);
  EXPECT_EQ(page->availableAmountField()->text(), "可卖5000股");

  const size_t first = market.receivedCount(2940);
  for (size_t refresh = 1; refresh <= 2; ++refresh) {
    pass(5.1);
    EXPECT_TRUE(fnd::RunLoop::main().runUntil([&] { return market.receivedCount(2940) >= first + refresh; }, 30));
  }
  EXPECT_EQ(market.receivedCount(2940), first + 2);
  EXPECT_EQ(peers.gateway().receivedCount(11102), 1u);
  // Covered: no refresh, and the quick-trade hand-overs are forgotten.
  data->setWtfastCode("150100");
  data->setWtfastType("1");
  data->setWtfastPrice("1.000");
  push(CMViewController::create<CMViewController>());
  const size_t covered = market.receivedCount(2940);
  pass(11);
  EXPECT_EQ(market.receivedCount(2940), covered);
  EXPECT_EQ(data->wtfastCode(), "");
  EXPECT_EQ(data->wtfastType(), "");
  EXPECT_EQ(data->wtfastPrice(), "");
  shell->nav->popViewController(false);
  driver.runUntilIdle();

  // Quantity x price with three decimals; a tenth digit of quantity is cut.
  const std::string price = page->priceField()->text();
  ASSERT_TRUE(driver.typeText(*page->amountField(), "1000"));
  EXPECT_EQ(page->RMBLabel()->text(), "￥" + fnd::format("%0.3f", 1000 * std::stod(price)));
  page->amountField()->setText("");
  ASSERT_TRUE(driver.typeText(*page->amountField(), "1234567890"));
  EXPECT_EQ(page->amountField()->text(), "123456789");

  // A limit still "--" leaves the price, but the value line and the quantity are asked again.
  page->downLimitLabel()->setText("--");
  page->amountField()->setText("100");
  page->RMBLabel()->setText("");
  const size_t asks = peers.gateway().receivedCount(11146);
  ASSERT_TRUE(until([&] { return !busy(); }));
  ASSERT_TRUE(driver.tap(*page->downLimitButton()));
  EXPECT_EQ(page->priceField()->text(), price);
  EXPECT_EQ(page->RMBLabel()->text(), "￥" + fnd::format("%0.3f", 100 * std::stod(price)));
  EXPECT_TRUE(until([&] { return peers.gateway().receivedCount(11146) == asks + 1; }));
  ASSERT_TRUE(driver.tap(*page->upLimitButton()));
  EXPECT_EQ(page->priceField()->text(), page->upLimitLabel()->text());

  // Position keys: the sellable quantity times the share, down to whole hundreds.
  struct Key {
    int32_t available;
    double scale;
    const char* quantity;
  };
  for (const Key& k : {Key{1250, 0.5, "600"}, Key{250, 0.5, "100"}, Key{99, 1, "0"}, Key{99, 0.25, "0"}, Key{900, 1.0 / 3, "300"}}) {
    page->setAvailableAmount(k.available);
    page->YRKKeyPadViewPosition(*page->keyPad(), k.scale);
    EXPECT_EQ(page->amountField()->text(), k.quantity) << k.available << " x " << k.scale;
  }

  // A digit deleted: the form empties but for the code; a seventh character is cut, unasked.
  page->stockCodeField()->becomeFirstResponder();
  ASSERT_TRUE(ui::Keyboard::shared().deleteBackward());
  EXPECT_EQ(page->stockCodeField()->text(), "15010");
  for (const auto& label : {page->stockNameField(), page->availableAmountField(), page->RMBLabel()})
    EXPECT_EQ(label->text(), "");
  EXPECT_EQ(page->priceField()->text(), "");
  EXPECT_EQ(page->amountField()->text(), "");
  EXPECT_EQ(page->highPriceVal()->text(), "--");
  EXPECT_EQ(page->entrustPriceView()->priceLabels()[4]->text(), "");
  ASSERT_TRUE(driver.typeText(*page->stockCodeField(), "0"));
  ASSERT_TRUE(until([&] { return peers.gateway().receivedCount(11102) == 2 && quoted(*page); }))
      << peers.gateway().receivedCount(11102);
  page->stockCodeField()->becomeFirstResponder();
  ASSERT_TRUE(driver.typeText(*page->stockCodeField(), "9"));
  EXPECT_EQ(page->stockCodeField()->text(), "150100");
  EXPECT_FALSE(page->stockCodeField()->isEditing());
  pass(1);
  EXPECT_EQ(peers.gateway().receivedCount(11102), 2u);
}

// A structured-fund row: coloured by its profit or loss; a row used again for a record without
// price or cost shows no yield of the record before.
TEST(StrFundPositionCells, ColoursByProfitAndNoYieldLeftFromAnEarlierRecord) {
  auto cell = WTPositionAccordionCell::make<WTStructuredFundCellView>("PositionAccordion");
  EXPECT_TRUE(cell->needExpand());
  EXPECT_FALSE(WTPositionAccordionCell::make<WTStrFundNoExpandCellView>("PositionAccordion")->needExpand());
  struct Case {
    const char* profit;
    gfx::Color colour;
  };
  for (const Case& c : {Case{"0.00", gfx::Color::black()}, Case{"-0.01", gfx::Color::fromRGB(53, 114, 241)},
                        Case{"12.50", WTPositionAccordionCell::profitColor("1")}}) {
    cell->setData(fnd::Value::dictionary({{"1091", "稳进分级A"}, {"1064", c.profit}, {"1062", "1.000"}, {"1181", "1.050"}}));
    for (const auto& label : {cell->nameLabel, cell->marketValueLabel, cell->waningLabel, cell->yieldsLabel,
                              cell->positionLabel, cell->usableLabel, cell->costLabel, cell->priceLabel})
      EXPECT_EQ(label->textColor(), c.colour) << c.profit;
    EXPECT_EQ(cell->yieldsLabel->text(), "5.00%");
  }
  cell->setData(fnd::Value::dictionary({{"1091", "进取分级B"}, {"1064", "1.00"}, {"1062", "1.000"}}));
  EXPECT_EQ(cell->yieldsLabel->text(), "");
  EXPECT_EQ(cell->nameLabel->text(), "进取分级B");
}

// The header's four columns at 375 points: (width - 40) / 4 from 20.
TEST(StrFundPositionCells, HeaderColumnsAt375) {
  auto header = WTPositionHeaderView::make<WTStructuredFundHeadView>({0, 0, 375, 30});
  std::vector<std::shared_ptr<ui::Label>> labels;
  for (const auto& v : header->subviews())
    if (auto l = std::dynamic_pointer_cast<ui::Label>(v)) labels.push_back(l);
  ASSERT_EQ(labels.size(), 4u);
  const char* titles[] = {"名称/市值", "持仓/可用", "成本/现价", "盈亏/收益率"};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(labels[i]->text(), titles[i]);
    EXPECT_EQ(labels[i]->frame(), (gfx::Rect{20 + 83.75 * static_cast<double>(i), 0, 83.75, 30}));
    EXPECT_EQ(labels[i]->textAlignment(), i == 0 ? gfx::TextAlignment::Left : gfx::TextAlignment::Right);
  }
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
  auto page = open<StrFundEntrustSellController>("510100");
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
  const ScopedThemeRestore keptTheme;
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
}

}  // namespace StrFundPages_test
}  // namespace yrk::trade_test
