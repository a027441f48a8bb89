// The affiliated broker's buy, sell and positions pages on a login of 990001 at the loopback
// gateway, whose book trades on the simulated exchange at a fixed time: from the main menu's icons
// to the quote, the confirmation and the contract number; the positions and a sale from a row;
// the broker's warning, refusals and lost answers; the rules behind them as tables; the goldens
// (the grid ones on a login of a listed top brokerage).

#include <gtest/gtest.h>

#include "DLCoreDataCommon.h"
#include "Foundation/KeyedArchiver.h"
#include "Graphics/testing/ImageCompare.h"
#include "QVEntrustPages.h"
#include "QVHoldStockViewController.h"
#include "TestSupport/SourcePath.h"
#include "TradeAccountModels.h"
#include "TradeGateway.h"
#include "TradeMarginModel.h"
#include "UIKit/Render.h"
#include "WTDataHelper.h"
#include "WTMenuViewController.h"
#include "WTTransferPages.h"
#include "WTViewBaseController.h"
#include "YRKStockPageEntry.h"
#include "YRKUIThemeManger.h"
#include "testing/OfflineBookTestSupport.h"
#include "testing/TradeMenuTestSupport.h"
#include "testing/TradeGoldenTestSupport.h"

namespace yrk::trade_test {
namespace QVEntrustPages_test {

using quillon::peers::TradePeers;

std::string price(int64_t value, int decimals) { return WTDataHelper::formatNumberWithDigit(value / 100.0, decimals); }

TEST(QVEntrustRules, ExchangePrefixesAndQuoteCodes) {
  for (auto [type, prefix] : std::vector<std::pair<const char*, const char*>>{
           {"1", ""}, {"2", "SZ"}, {"3", "SH"}, {"7", "SH"}, {"9", "SZ"}, {"10", "SZ"}, {"11", ""}, {"-2", ""}, {"", ""}})
    EXPECT_EQ(QVEntrustBaseController::prefixWithExchangeCode(type), prefix) << type;
  for (auto [code, quote] : std::vector<std::pair<const char*, const char*>>{
           {"300001", "SZ300001"}, {"600100", "SH600100"}, {"3", "SH3"}, {"000001", "SZ000001"}})
    EXPECT_EQ(QVHoldStockViewController::quoteCode(code), quote) << code;
}

class QVPagesTest : public TradeMenuTest {
 protected:
  bool logInAffiliated() {
    return logIn(TradePeers::kAffiliatedAccount, TradePeers::kAffiliatedPassword, 0, TradePeers::kAffiliatedBroker,
                 "13500135000", "975310");
  }
  // Logged in, the main menu on screen with its assets.
  std::shared_ptr<WTMenuViewController> openMenu() {
    EXPECT_TRUE(logInAffiliated());
    auto menu = std::dynamic_pointer_cast<WTMenuViewController>(YRKTradePages::make(YRKTradePages::kAffiliatedMenu));
    EXPECT_TRUE(menu);
    show(menu);
    EXPECT_TRUE(until([&] { return menu->totalAssetsLab()->text() != "--" && !busy(); }));
    return menu;
  }
  // The menu's icon `index` tapped: the page on top.
  template <class Page>
  std::shared_ptr<Page> tapIcon(WTMenuViewController& menu, size_t index) {
    driver.tap(*menu.iconButtons().at(index));
    pass(1);
    return topAs<Page>();
  }
  bool quoted(QVEntrustBaseController& page) {
    return until([&] {
      return page.priceData() && !page.availableAmountField()->text().empty() &&
             !page.entrustPriceView()->priceLabels()[4]->text().empty() && !busy();
    });
  }
  void typeCode(QVEntrustBaseController& page, const std::string& code) {
    page.stockCodeField()->setText("");
    ASSERT_TRUE(driver.typeText(*page.stockCodeField(), code));
  }
  void submit(QVEntrustBaseController& page, const std::string& amount) {
    page.amountField()->setText(amount);
    driver.tap(*page.submitBtn());
    driver.runUntilIdle();
  }
  bool confirmAndWait(const char* confirmTitle) {
    const size_t before = peers.gateway().receivedCount(11116);
    if (!tapIn(confirmTitle, "确定")) return false;
    return until([&] { return peers.gateway().receivedCount(11116) > before && panel("提示信息") && !busy(); }, 40);
  }
  std::string lastOrderBody() {
    std::string body;
    for (const auto& c : peers.gateway().checks())
      if (c.function == 11116) body = c.actual;
    return body;
  }
  std::optional<quillon::tradegateway::BookQuote> bookQuote(const std::string& code) const {
    return TradePeers::bookQuote(*exchange, code, kAt);
  }
  quillon::tradegateway::BookAccount book() { return peers.gateway().book().account(TradePeers::kAffiliatedAccount); }
  // A row of a grid tapped as a person taps it (on its second column).
  bool tapGridRow(WTGridView& grid, int64_t row) {
    driver.runUntilIdle();
    auto r = grid.listView()->rowCellAt(row);
    if (!r || r->matrixCells().size() < 2 || !driver.tap(*r->matrixCells()[1])) return false;
    driver.runUntilIdle();
    return true;
  }
  // A login of 880001 at 回环证券, marked a listed top brokerage in the broker list: the grids.
  bool logInTopBrokerage() {
    auto brokers = loopbackBrokers();
    for (auto& b : brokers)
      if (b->name() == kBroker) {
        auto p = std::make_shared<YRKSecurityExtendPropertyItem>();
        p->setPropertyNo(8);
        p->setPropertyVal(1);
        b->mutableExtendPropertyData().push_back(p);
      }
    WTUserManagement::saveSecurityCompanyList(brokers);
    return logIn();
  }
  // The position list's rows shown.
  bool listed(const WTPositionListView& list) {
    return until([&] { return list.datas().count() > 0 && !busy(); });
  }
};

TEST_F(QVPagesTest, BuyFromTheMenuQuotesConfirmsAndShowsTheContractNumber) {
  auto menu = openMenu();
  auto page = tapIcon<QVEntrustBuyController>(*menu, 0);
  ASSERT_TRUE(page) << topName();
  EXPECT_EQ(page->title(), "买入");
  EXPECT_EQ(page->busSellType(), 0);
  EXPECT_EQ(page->segmentedControl()->selectedIndex(), 0);
  EXPECT_EQ(page->amountField()->placeholder(), "买入量");

  typeCode(*page, "60010");
  EXPECT_EQ(peers.gateway().receivedCount(11102), 0u);
  ASSERT_TRUE(driver.typeText(*page->stockCodeField(), "0"));
  ASSERT_TRUE(quoted(*page));
  const auto q = bookQuote("600100");
  ASSERT_TRUE(q);
  EXPECT_EQ(page->stockNameField()->text(), q->name);
  // The default price is the ask 1 of the price record; the limits are the record's.
  EXPECT_EQ(page->priceField()->text(), price(q->asks[0].first, 2));
  EXPECT_EQ(page->upLimitLabel()->text(), price(q->limitUp, 2));
  EXPECT_EQ(page->downLimitLabel()->text(), price(q->limitDown, 2));
  EXPECT_EQ(page->decimalPoint(), 2);
  // The levels come from the market server; "卖1" is the ask the market server shows.
  EXPECT_FALSE(page->entrustPriceView()->priceLabels()[5]->text().empty());
  // The Shanghai account and the money's whole lots at that price.
  EXPECT_EQ(page->accountField()->selectedRow(), 0);
  EXPECT_EQ(page->availableAmountField()->text().rfind("可买", 0), 0u);
  EXPECT_GT(page->availableAmount(), 0);

  // The value line and the position keys.
  page->amountField()->setText("");
  page->YRKKeyPadViewPosition(*page->keyPad(), 1.0 / 3);
  EXPECT_EQ(page->amountField()->text(), std::to_string(TradeMargin::positionQuantity(page->availableAmount(), 1.0 / 3)));
  EXPECT_EQ(std::stoll(page->amountField()->text()) % 100, 0);

  submit(*page, "100");
  auto confirm = panel("买入确认");
  ASSERT_TRUE(confirm);
  EXPECT_EQ(confirm->message(), "股东账号：A990001001\n股票名称：" + q->name + "\n委托数量：100\n委托价格：" +
                                    page->priceField()->text() + "\n是否交易？");
  ASSERT_TRUE(confirmAndWait("买入确认"));
  auto done = panel("提示信息");
  ASSERT_TRUE(done);
  EXPECT_EQ(done->message().rfind("委托请求提交成功。合同号为：2025", 0), 0u) << done->message();
  EXPECT_EQ(page->stockCodeField()->text(), "");
  EXPECT_EQ(page->upLimitLabel()->text(), "--");
  EXPECT_NE(lastOrderBody().find("1026=0\x01" "1021=3\x01" "1019=A990001001\x01"), std::string::npos) << lastOrderBody();
  EXPECT_NE(lastOrderBody().find("1396=1\x01" "1515=0\x01"), std::string::npos);
  ASSERT_EQ(book().orders.size(), 1u);
  EXPECT_EQ(book().orders[0].quantity, 100);
  // "确认" keeps the page.
  ASSERT_TRUE(tapIn("提示信息", "确认"));
  EXPECT_EQ(top(), page);
}

TEST_F(QVPagesTest, ThePositionsShowTheCapitalAndSellFromARow) {
  auto menu = openMenu();
  auto page = tapIcon<QVHoldStockViewController>(*menu, 3);
  ASSERT_TRUE(page) << topName();
  EXPECT_EQ(page->title(), "持仓");
  EXPECT_EQ(page->segmentedControl()->selectedIndex(), 3);
  ASSERT_TRUE(page->stockGridView());
  ASSERT_TRUE(listed(*page->stockGridView()));
  // Every position of the book (the count 0 asks for all), and the run's cache holds them.
  EXPECT_EQ(page->stockGridView()->datas().count(), book().positions.size());
  EXPECT_EQ(data->HoldStockList().count(), book().positions.size());
  EXPECT_FALSE(page->holdInfoView()->pageLabels(0).assets->text().empty());
  EXPECT_TRUE(page->capitalDict().hasKey(fnd::Value("0")));

  // The first row opens its actions; "卖出" the sell page for its code.
  const fnd::Value first = page->stockGridView()->datas().at(0);
  const std::string code = WTDataHelper::recordText(first["1036"]);
  page->positionActionData(WTPositionActionDelegate::kSell, first);
  pass(1);
  auto sell = topAs<QVEntrustSellController>();
  ASSERT_TRUE(sell) << topName();
  EXPECT_EQ(sell->busSellType(), 1);
  EXPECT_EQ(sell->title(), "卖出");
  ASSERT_TRUE(quoted(*sell));
  EXPECT_EQ(sell->stockCodeField()->text(), code);
  const auto held = book().positions.at(code);
  EXPECT_EQ(sell->availableAmountField()->text(), "可卖" + std::to_string(held.available) + "股");
  // The sell side's default is the bid 1.
  EXPECT_EQ(sell->priceField()->text(), price(bookQuote(code)->bids[0].first, 2));

  submit(*sell, "100");
  ASSERT_TRUE(panel("卖出确认"));
  ASSERT_TRUE(confirmAndWait("卖出确认"));
  EXPECT_TRUE(alertSays("委托请求提交成功。合同号为：2025"));
  EXPECT_TRUE(tapIn("提示信息", "返回"));
  EXPECT_NE(lastOrderBody().find("1026=1\x01"), std::string::npos);
  EXPECT_NE(lastOrderBody().find("1396=0\x01" "1515=1\x01"), std::string::npos);
  ASSERT_EQ(book().orders.size(), 1u);
  EXPECT_EQ(book().orders[0].side, 1);
  EXPECT_EQ(sell->stockCodeField()->text(), "");

  // Back on the positions: asked again, the sold quantity no longer available.
  const size_t asked = peers.gateway().receivedCount(11104);
  shell->nav->popViewController(false);
  driver.runUntilIdle();
  ASSERT_TRUE(until([&] { return peers.gateway().receivedCount(11104) > asked && !busy(); }));
  // A page built later shows the run's positions before its own answer.
  auto later = std::dynamic_pointer_cast<QVHoldStockViewController>(YRKTradePages::make("QVHoldStockViewController"));
  ASSERT_TRUE(later);
  later->view();
  EXPECT_EQ(later->stockGridView()->datas().count(), data->HoldStockList().count());
}

TEST_F(QVPagesTest, AWarningIsSentAgainForcedOnlyOnConfirmAndFailuresKeepTheForm) {
  peers.gateway().book().setSuitabilityCodes({"600100"});
  auto menu = openMenu();
  auto page = tapIcon<QVEntrustBuyController>(*menu, 0);
  ASSERT_TRUE(page);
  typeCode(*page, "600100");
  ASSERT_TRUE(quoted(*page));
  submit(*page, "100");
  ASSERT_TRUE(confirmAndWait("买入确认"));
  auto warning = panel("提示信息");
  ASSERT_TRUE(warning);
  EXPECT_EQ(warning->message(), quillon::tradegateway::TradeGatewayBook::kSuitabilityMessage);
  EXPECT_EQ(page->amountField()->text(), "100");
  EXPECT_TRUE(book().orders.empty());
  ASSERT_TRUE(tapIn("提示信息", "确定"));
  ASSERT_TRUE(until([&] { return alertSays("合同号为") && !busy(); }, 40));
  EXPECT_NE(lastOrderBody().find("1396=0\x01" "1515=1\x01"), std::string::npos);
  EXPECT_EQ(peers.gateway().receivedCount(11116), 2u);
  EXPECT_EQ(book().orders.size(), 1u);
  tapIn("提示信息", "确认");

  // A refusal: its text, the form kept.
  typeCode(*page, "600100");
  ASSERT_TRUE(quoted(*page));
  page->priceField()->setText("10.001");
  submit(*page, "100");
  ASSERT_TRUE(confirmAndWait("买入确认"));
  EXPECT_TRUE(alertSays("委托价格不正确"));
  EXPECT_EQ(page->stockCodeField()->text(), "600100");
  EXPECT_EQ(page->amountField()->text(), "100");
  tapIn("提示信息", "确定");

  // Taken, the connection cut before the answer: unknown, never shown as placed, not sent again.
  peers.gateway().book().setSuitabilityCodes({});
  page->priceField()->setText(price(bookQuote("600100")->asks[0].first, 2));
  peers.gateway().setCloseAfterTaking(11116);
  submit(*page, "100");
  const size_t sent = peers.gateway().receivedCount(11116);
  ASSERT_TRUE(tapIn("买入确认", "确定"));
  ASSERT_TRUE(until([&] { return alertSays("委托结果未知"); }, 40)) << ::testing::PrintToString(alertTexts());
  EXPECT_FALSE(alertSays("合同号为"));
  EXPECT_EQ(page->amountField()->text(), "100");
  passUntil([&] { return trade().isConnectedTradeServer(); }, 20);
  pass(12);
  EXPECT_EQ(peers.gateway().receivedCount(11116), sent + 1);
  EXPECT_EQ(book().orders.size(), 2u);
}

TEST_F(QVPagesTest, TheFormChecksTheLimitsAndClears) {
  auto menu = openMenu();
  auto page = tapIcon<QVEntrustBuyController>(*menu, 0);
  ASSERT_TRUE(page);
  // The checks in order; the quote asked once for six digits, a pasted seventh cut.
  struct Case {
    const char* code;
    const char* price;
    const char* amount;
    const char* expected;
  };
  for (const Case& c : {Case{"", "", "", "请输入股票代码"}, Case{"60010", "", "", "请输入委托价格"},
                        Case{"60010", "1", "", "请输入数量"}, Case{"60010", "1", "100", "股票代码必须为完整6位"}}) {
    page->clearView(true);
    page->stockCodeField()->setText(c.code);
    page->priceField()->setText(c.price);
    page->amountField()->setText(c.amount);
    EXPECT_FALSE(page->checkIsValid());
    EXPECT_TRUE(alertSays(c.expected)) << c.expected << ::testing::PrintToString(alertTexts());
    tapIn("提示信息", "确定");
  }
  // A pasted seven-digit code (one edit) is cut to six and asks nothing.
  page->clearView(true);
  ASSERT_TRUE(driver.tap(*page->stockCodeField()));
  ASSERT_TRUE(page->stockCodeField()->insertText("6001001"));
  EXPECT_EQ(page->stockCodeField()->text(), "600100");
  pass(1);
  EXPECT_EQ(peers.gateway().receivedCount(11102), 0u);

  typeCode(*page, "600100");
  ASSERT_TRUE(quoted(*page));
  EXPECT_EQ(peers.gateway().receivedCount(11102), 1u);
  // The value line: 100 at 10.5.
  page->priceField()->setText("10.5");
  page->amountField()->setText("100");
  page->setRMBContent();
  EXPECT_EQ(page->RMBLabel()->text(), "￥1050.000");
  // A limit price taken by its button; a price above the limit warns in the confirmation.
  driver.tap(*page->upLimitButton());
  EXPECT_EQ(page->priceField()->text(), page->upLimitLabel()->text());
  page->priceField()->setText("999");
  EXPECT_NE(page->confirmationText().find("买入的价格高于涨停价,交易可能不会成功!\n"), std::string::npos);
  page->priceField()->setText(page->downLimitLabel()->text());
  page->amountField()->setText(std::to_string(page->availableAmount() + 100));
  EXPECT_NE(page->confirmationText().find("买入数量大于最大可买,交易可能不会成功!\n"), std::string::npos);

  // Deleting a digit keeps the typed ones and empties the rest.
  ASSERT_TRUE(driver.tap(*page->stockCodeField()));
  ASSERT_TRUE(page->stockCodeField()->deleteBackward());
  EXPECT_EQ(page->stockCodeField()->text(), "60010");
  EXPECT_EQ(page->stockNameField()->text(), "");
  EXPECT_EQ(page->upLimitLabel()->text(), "--");
  EXPECT_EQ(page->entrustPriceView()->priceLabels()[4]->text(), "");
  // Leaving the page stops the refresh.
  push(CMViewController::create<CMViewController>());
  EXPECT_FALSE(page->updateTime());
}

// A code typed over before its quote came: the late answer of the first code is dropped, so the
// name and the default price are the second code's.
TEST_F(QVPagesTest, AQuoteOfACodeTypedOverMeanwhileIsDropped) {
  auto menu = openMenu();
  auto page = tapIcon<QVEntrustBuyController>(*menu, 0);
  ASSERT_TRUE(page);
  const auto q = bookQuote("600300");
  ASSERT_TRUE(q);
  // Both codes asked before any answer is taken.
  page->stockCodeField()->setText("600100");
  page->requestMarket();
  page->stockCodeField()->setText("600300");
  page->requestMarket();
  ASSERT_TRUE(quoted(*page));
  pass(1);
  EXPECT_EQ(peers.gateway().receivedCount(11102), 2u);
  EXPECT_EQ(page->stockNameField()->text(), q->name);
  EXPECT_EQ(page->priceField()->text(), price(q->asks[0].first, 2));
}

// The shareholder account is the trade protocol's: its check comes first there (even before the
// code), and the HTTP channels skip it. A limit still at "--" takes no price but the value line and
// the maximum quantity are asked again.
TEST_F(QVPagesTest, TheAccountIsCheckedOnTheTradeProtocolOnlyAndAnUnknownLimitTakesNoPrice) {
  auto menu = openMenu();
  auto page = tapIcon<QVEntrustBuyController>(*menu, 0);
  ASSERT_TRUE(page);
  auto& data = DLDataManagement::sharedDLDataManagement();
  page->accountField()->setListData({});
  ASSERT_EQ(page->accountField()->textField()->text(), "");
  for (auto [channel, expected] : std::vector<std::pair<int32_t, const char*>>{
           {0, "无股东账号信息，不能下单"}, {1, "请输入股票代码"}, {2, "请输入股票代码"}}) {
    SCOPED_TRACE(channel);
    data.setYunLoginType(channel);
    EXPECT_FALSE(page->checkIsValid());
    EXPECT_TRUE(alertSays(expected)) << ::testing::PrintToString(alertTexts());
    tapIn("提示信息", "确定");
  }
  data.setYunLoginType(0);

  page->priceField()->setText("8.70");
  page->amountField()->setText("100");
  page->RMBLabel()->setText("");
  ASSERT_EQ(page->upLimitLabel()->text(), "--");
  driver.tap(*page->upLimitButton());
  EXPECT_EQ(page->priceField()->text(), "8.70");
  EXPECT_EQ(page->RMBLabel()->text(), "￥870.000");
}

// The form on a 375-point screen (a = 235, f = 127.5), buy and sell side: frames, side colours,
// the limit colours and the five levels beside it.
TEST_F(QVPagesTest, TheFormsFramesAndColoursOnANarrowScreen) {
  auto menu = openMenu();
  for (size_t icon : {0u, 1u}) {
    auto page = tapIcon<QVEntrustBaseController>(*menu, icon);
    ASSERT_TRUE(page) << topName();
    SCOPED_TRACE(page->isBuySide() ? "buy" : "sell");
    const gfx::Color side = page->isBuySide() ? QVEntrustBaseController::kBuyBorder : QVEntrustBaseController::kSellBorder;
    EXPECT_EQ(page->accountField()->frame(), (gfx::Rect{10, 40, 235, 30}));
    EXPECT_EQ(page->stockCodeField()->frame(), (gfx::Rect{10, 80, 235, 30}));
    EXPECT_EQ(page->stockNameField()->frame(), (gfx::Rect{97.5, 80, 137.5, 30}));
    EXPECT_EQ(page->priceField()->frame(), (gfx::Rect{10, 120, 235, 30}));
    EXPECT_EQ(page->isBuySide(), !std::dynamic_pointer_cast<PriceSellUpdownTextField>(page->priceField()));
    EXPECT_EQ(page->downLimitTitle()->frame(), (gfx::Rect{10, 159, 40, 25}));
    EXPECT_EQ(page->downLimitLabel()->frame(), (gfx::Rect{50, 159, 50, 25}));
    EXPECT_EQ(page->downLimitButton()->frame(), (gfx::Rect{10, 161, 85, 20}));
    EXPECT_EQ(page->upLimitTitle()->frame(), (gfx::Rect{127.5, 159, 40, 25}));
    EXPECT_EQ(page->upLimitLabel()->frame(), (gfx::Rect{167.5, 159, 50, 25}));
    EXPECT_EQ(page->upLimitButton()->frame(), (gfx::Rect{127.5, 161, 85, 20}));
    EXPECT_EQ(page->downLimitLabel()->textColor(), gfx::Color::fromRGB(62, 163, 81));
    EXPECT_EQ(page->upLimitLabel()->textColor(), gfx::Color::red());
    EXPECT_EQ(page->amountField()->frame(), (gfx::Rect{10, 190, 235, 30}));
    EXPECT_EQ(page->availableAmountField()->frame(), (gfx::Rect{127.5, 190, 112.5, 30}));
    EXPECT_EQ(page->RMBLabel()->frame().maxX(), 245);
    EXPECT_EQ(page->submitBtn()->frame(), (gfx::Rect{10, 235, 235, 30}));
    EXPECT_EQ(page->entrustPriceView()->frame(), (gfx::Rect{255, 40, 110, 225}));
    EXPECT_EQ(page->entrustPriceView()->rowButtons()[9]->frame(), (gfx::Rect{0, 201, 108, 17}));
    for (ui::View* v : {static_cast<ui::View*>(page->stockCodeField().get()), static_cast<ui::View*>(page->priceField().get()),
                        static_cast<ui::View*>(page->amountField().get()),
                        static_cast<ui::View*>(page->entrustPriceView().get())})
      EXPECT_EQ(v->layer()->borderColor(), side) << v->identifier();
    shell->nav->popToRootViewController(false);
    driver.runUntilIdle();
  }
}

TEST_F(QVPagesTest, PositionsUnderTheBuyFormFillTheCodeAndComeByMarketValue) {
  auto menu = openMenu();
  auto page = tapIcon<QVEntrustBuyController>(*menu, 0);
  ASSERT_TRUE(page);
  ASSERT_TRUE(listed(*page->stockGridView()));
  EXPECT_FALSE(page->stockTop10GridView());
  const fnd::Value rows = page->stockGridView()->datas();
  EXPECT_EQ(rows.count(), book().positions.size());
  // A tap on the second row: its code quoted.
  ASSERT_GE(rows.count(), 2u);
  page->accordionViewDoWithNoExpandAtCellIndexPathModelIndexPath(*page->stockGridView(),
                                                                 *std::make_shared<YRKLTSportsLotteryAccordionCell>(
                                                                     ui::TableViewCellStyle::Default, "x"),
                                                                 {0, 1}, {0, 1});
  EXPECT_EQ(page->stockCodeField()->text(), WTDataHelper::recordText(rows.at(1)["1036"]));
  ASSERT_TRUE(quoted(*page));
  // A row past the list clears and asks nothing.
  const size_t asked = peers.gateway().receivedCount(11102);
  page->accordionViewDoWithNoExpandAtCellIndexPathModelIndexPath(*page->stockGridView(),
                                                                 *std::make_shared<YRKLTSportsLotteryAccordionCell>(
                                                                     ui::TableViewCellStyle::Default, "x"),
                                                                 {0, 40}, {0, 40});
  EXPECT_EQ(page->stockCodeField()->text(), "");
  pass(1);
  EXPECT_EQ(peers.gateway().receivedCount(11102), asked);
}

// The roads a person taps on the positions and order pages: a position row's actions, the
// capital view's transfer button and the refresh button of the positions page; a row under the
// buy form.
TEST_F(QVPagesTest, TheRowsAndButtonsOfThePositionsAndOrderPagesLeadWhereTheySay) {
  auto menu = openMenu();
  auto hold = tapIcon<QVHoldStockViewController>(*menu, 3);
  ASSERT_TRUE(hold) << topName();
  auto list = hold->stockGridView();
  ASSERT_TRUE(list && listed(*list));
  auto row = [&](WTPositionListView& l, int64_t index) {
    driver.runUntilIdle();
    return l.tableView()->cellForRowAtIndexPath(ui::IndexPath(0, index));
  };
  const std::string code = WTDataHelper::recordText(list->datas().at(0)["1036"]);
  auto first = row(*list, 0);
  ASSERT_TRUE(first && driver.tap(*first));
  auto actions = std::dynamic_pointer_cast<WTPositionExpandCell>(row(*list, 1));
  ASSERT_TRUE(actions);
  ASSERT_TRUE(driver.tap(*actions->buttonWithTag(WTPositionActionDelegate::kSell)));
  pass(1);
  auto sell = topAs<QVEntrustSellController>();
  ASSERT_TRUE(sell) << topName();
  EXPECT_EQ(sell->busSellType(), 1);
  EXPECT_EQ(sell->stockCode(), code);
  // The sell page took the positions' place among the module's pages.
  shell->nav->popToRootViewController(false);
  driver.runUntilIdle();
  hold = tapIcon<QVHoldStockViewController>(*menu, 3);
  ASSERT_TRUE(hold);
  list = hold->stockGridView();
  ASSERT_TRUE(list && listed(*list));

  // The capital view's "银证转账": the transfer menu without its "more" button.
  auto transfer = ui::test::find(*hold->holdInfoView(), ui::test::Query::withText("银证转账"));
  ASSERT_TRUE(transfer && driver.tap(*transfer));
  pass(1);
  EXPECT_EQ(topName(), "WTTransferMenuController");
  if (auto transfers = topAs<WTTransferMenuController>()) { EXPECT_FALSE(transfers->detailBtn()); }
  shell->nav->popViewController(false);
  driver.runUntilIdle();
  ASSERT_TRUE(until([&] { return top() == hold && !busy(); }));

  // The refresh button asks the capital, then the positions, again.
  const size_t capital = peers.gateway().receivedCount(11104), positions = peers.gateway().receivedCount(11146);
  auto refresh = std::dynamic_pointer_cast<ui::Button>(ui::test::find(*window, ui::test::Query::withIdentifier("QVHoldRefresh")));
  ASSERT_TRUE(refresh);
  EXPECT_FALSE(refresh->imageForState(ui::ControlState::Highlighted).isNull());
  ASSERT_TRUE(driver.tap(*refresh));
  EXPECT_TRUE(until([&] {
    return peers.gateway().receivedCount(11104) > capital && peers.gateway().receivedCount(11146) > positions && !busy();
  }));

  // A row's "行情": the stock page of its code behind its exchange.
  const std::string name = WTDataHelper::recordText(list->datas().at(0)["1037"]);
  first = row(*list, 0);
  ASSERT_TRUE(first && driver.tap(*first));
  actions = std::dynamic_pointer_cast<WTPositionExpandCell>(row(*list, 1));
  ASSERT_TRUE(actions && driver.tap(*actions->buttonWithTag(WTPositionActionDelegate::kQuote)));
  pass(1);
  auto stock = topAs<YRKTrendContainerViewControllerStandIn>();
  ASSERT_TRUE(stock) << topName();
  EXPECT_EQ(stock->title(), name);
  EXPECT_EQ(stock->currentCode(), QVHoldStockViewController::quoteCode(WTDataHelper::recordText(list->datas().at(0)["1036"])));
  shell->nav->popToRootViewController(false);
  driver.runUntilIdle();

  // A row under the buy form puts its code in the form.
  auto buy = tapIcon<QVEntrustBuyController>(*menu, 0);
  ASSERT_TRUE(buy && listed(*buy->stockGridView()));
  ASSERT_GE(buy->stockGridView()->datas().count(), 2u);
  auto second = row(*buy->stockGridView(), 1);
  ASSERT_TRUE(second && driver.tap(*second));
  EXPECT_EQ(buy->stockCodeField()->text(), WTDataHelper::recordText(buy->stockGridView()->datas().at(1)["1036"]));
  EXPECT_TRUE(quoted(*buy));
}

// An automatic re-login while the buy page shows asks its positions and its quote again and keeps
// the code in the form.
TEST_F(QVPagesTest, AnAutomaticReloginRefreshesTheBuyPage) {
  auto menu = openMenu();
  auto buy = tapIcon<QVEntrustBuyController>(*menu, 0);
  ASSERT_TRUE(buy);
  typeCode(*buy, "600100");
  ASSERT_TRUE(quoted(*buy));
  const size_t positions = peers.gateway().receivedCount(11146), quotes = peers.gateway().receivedCount(11102);
  trade().setLoginStatus(0);
  fnd::NotificationCenter::defaultCenter().post(kNetChangedTradeAutoLoginNotification);
  ASSERT_TRUE(until([&] { return trade().loginStatus() == 2 && !busy(); }));
  EXPECT_TRUE(until([&] {
    return peers.gateway().receivedCount(11146) > positions && peers.gateway().receivedCount(11102) > quotes && !busy();
  }));
  EXPECT_EQ(buy->stockCodeField()->text(), "600100");
}

// After each way the session is renewed by itself (the network comes back, the application returns
// from the background), the positions page opened from the menu shows the account's positions: the
// renewed session still acts for the account.
TEST_F(QVPagesTest, ThePositionsShowAfterEachAutomaticRelogin) {
  auto& center = fnd::NotificationCenter::defaultCenter();
  const std::vector<std::pair<const char*, std::function<void()>>> renewals = {
      // What the application does when the network comes back on a logged-in session.
      {"network back",
       [&] {
         trade().clearRequestQueue();
         trade().setLoginStatus(0);
         center.post(kNetChangedTradeAutoLoginNotification);
       }},
      {"back from the background",
       [&] {
         center.post(fnd::UIApplicationWillResignActiveNotification);
         clock.clock().advance(30);
         center.post(fnd::UIApplicationDidBecomeActiveNotification);
       }},
  };
  auto menu = openMenu();
  ASSERT_TRUE(menu);
  for (const auto& [how, renew] : renewals) {
    SCOPED_TRACE(how);
    const size_t verifications = peers.gateway().dCount();
    renew();
    ASSERT_TRUE(until([&] { return trade().loginStatus() == 2 && !busy(); }));
    EXPECT_GT(peers.gateway().dCount(), verifications);
    auto hold = tapIcon<QVHoldStockViewController>(*menu, 3);
    ASSERT_TRUE(hold) << topName();
    ASSERT_TRUE(hold->stockGridView());
    EXPECT_TRUE(listed(*hold->stockGridView())) << ::testing::PrintToString(alertTexts());
    EXPECT_EQ(hold->stockGridView()->datas().count(), book().positions.size());
    EXPECT_EQ(trade().loginStatus(), 2);
    shell->nav->popViewController(false);
    driver.runUntilIdle();
  }
}

TEST(QVEntrustOrdering, ByMarketValueOnlyWithItsColumnLaterEqualsFirst) {
  auto rows = [](std::vector<const char*> values) {
    fnd::Value out = fnd::Value::array();
    for (size_t i = 0; i < values.size(); ++i) {
      fnd::Value r = fnd::Value::dictionary({{"1036", std::to_string(i)}});
      if (*values[i]) r.set("1065", values[i]);
      out.append(r);
    }
    return out;
  };
  auto codes = [](const fnd::Value& v) {
    std::string s;
    for (const auto& r : v.items()) s += r.stringFor("1036");
    return s;
  };
  struct Case {
    std::vector<const char*> values;
    const char* expected;
  };
  for (const Case& c : {Case{{"5", "9", "9", "1"}, "2103"}, Case{{"5", "7", "5"}, "120"}, Case{{"", "3", ""}, "120"},
                        Case{{}, ""}})
    EXPECT_EQ(codes(TradeMargin::orderByMarketValue(rows(c.values), true)), c.expected);
  // The pages sort only when the positions' layout ("11147") has the 1065 column.
  registerTradeAccountClasses();
  auto& store = DLCoreDataCommon::sharedDLCoreDataCommon();
  auto layout = [&](std::vector<const char*> keys) {
    fnd::Value columns = fnd::Value::array();
    for (const char* k : keys) columns.append(fnd::Value(std::make_shared<TableHeaderInfo>(k, k)));
    store.insertTradeTableHeader(fnd::Value::array(
        {fnd::Value::dictionary({{"requestType", "11147"}, {"headerData", fnd::Value::data(fnd::archivedData(columns))}})}));
  };
  layout({"1036", "1037"});
  EXPECT_EQ(codes(QVEntrustPositionsPage::queueData(rows({"5", "9", "9", "1"}))), "0123");
  layout({"1036", "1065"});
  EXPECT_EQ(codes(QVEntrustPositionsPage::queueData(rows({"5", "9", "9", "1"}))), "2103");
  EXPECT_EQ(QVEntrustPositionsPage::queueData(fnd::Value()).count(), 0u);
  store.deleteEntityAllData(kTradeTableHeaderEntity);
}

TEST_F(QVPagesTest, Goldens) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const ScopedThemeRestore keptTheme;
  const auto goldens = quillon::test::sourceFolderOf(__FILE__) / "testdata";
  ASSERT_TRUE(logInAffiliated());
  auto menu = std::dynamic_pointer_cast<WTMenuViewController>(YRKTradePages::make(YRKTradePages::kAffiliatedMenu));
  show(menu);
  ASSERT_TRUE(until([&] { return menu->totalAssetsLab()->text() != "--" && !busy(); }));
  for (const auto& [theme, themeName] : {std::pair<uint64_t, std::string>{1, "light"}, {0, "dark"}}) {
    themes.changeThemeWithIndex(theme);
    auto buy = tapIcon<QVEntrustBuyController>(*menu, 0);
    ASSERT_TRUE(buy);
    typeCode(*buy, "600100");
    ASSERT_TRUE(quoted(*buy));
    ASSERT_TRUE(listed(*buy->stockGridView()));
    buy->amountField()->setText("200");
    buy->setRMBContent();
    pass(1);
    EXPECT_TRUE(gfx::test::matchesGolden(ui::renderScreen(1), goldens / ("QVBuy_" + themeName + ".png"), 8, 0.01))
        << themeName;
    shell->nav->popToRootViewController(false);
    driver.runUntilIdle();

    auto hold = tapIcon<QVHoldStockViewController>(*menu, 3);
    ASSERT_TRUE(hold);
    ASSERT_TRUE(listed(*hold->stockGridView()));
    pass(1);
    EXPECT_TRUE(gfx::test::matchesGolden(ui::renderScreen(1), goldens / ("QVPositions_" + themeName + ".png"), 8, 0.01))
        << themeName;
    hold->positionActionData(WTPositionActionDelegate::kSell, hold->stockGridView()->datas().at(0));
    pass(1);
    auto sell = topAs<QVEntrustSellController>();
    ASSERT_TRUE(sell);
    ASSERT_TRUE(quoted(*sell));
    ASSERT_TRUE(listed(*sell->stockGridView()));
    pass(1);
    EXPECT_TRUE(gfx::test::matchesGolden(ui::renderScreen(1), goldens / ("QVSellList_" + themeName + ".png"), 8, 0.01))
        << themeName;
    shell->nav->popToRootViewController(false);
    driver.runUntilIdle();
  }
}

// The positions grids of a top brokerage page by 15 rows: the offline book keeps every position of
// the first reply, and a later page, a part of them only, does not replace them.
TEST_F(QVPagesTest, ALaterPageOfThePositionsGridLeavesTheOfflineBookWhole) {
  offline_book_test::ScopedOfflineBook offline;
  ASSERT_TRUE(logInTopBrokerage());
  ASSERT_TRUE(QVEntrustPositionsPage::wantsGrid());
  auto entry = std::make_shared<OfflineDataItem>();
  entry->accountName = "880001";
  entry->securityName = kBroker;
  entry->date = "01-03 10:30";
  entry->offlineType = "1";
  offline->addOfflineAccount(entry);
  auto stored = [&] {
    auto e = offline->accountInfoWithAccountName("880001", kBroker);
    return e ? e->listArray.size() : size_t(0);
  };
  holdMorePositions(18);
  const size_t all = peers.gateway().book().account("880001").positions.size();
  ASSERT_GT(all, 15u);

  for (const char* name : {"QVHoldStockViewController", "QVEntrustSellController"}) {
    SCOPED_TRACE(name);
    offline->accountInfoWithAccountName("880001", kBroker)->listArray.clear();
    show(CMViewController::create<CMViewController>());
    auto page = std::string(name) == "QVHoldStockViewController"
                    ? YRKTradePages::make(name)
                    : WTMenuBases::page(name, fnd::Value::dictionary({{"busSellType", int64_t(1)}}));
    ASSERT_TRUE(page);
    push(page);
    std::shared_ptr<WTGridView> grid;
    if (auto hold = std::dynamic_pointer_cast<QVHoldStockViewController>(page)) grid = hold->stockTop10GridView();
    if (auto sell = std::dynamic_pointer_cast<QVEntrustSellController>(page)) grid = sell->stockTop10GridView();
    ASSERT_TRUE(grid);
    ASSERT_TRUE(until([&] { return grid->responseData().count() == all && !busy(); }));
    EXPECT_EQ(stored(), all);
    grid->pullToNextPage();
    ASSERT_TRUE(until([&] { return grid->responseData().count() == all - 15 && !busy(); }));
    EXPECT_EQ(stored(), all);
    shell->nav->popToRootViewController(false);
    driver.runUntilIdle();
  }
}

// A listed top brokerage's login (回环证券 marked so in the broker list): the grids.
TEST_F(QVPagesTest, GridGoldensOfATopBrokerage) {
  ASSERT_TRUE(logInTopBrokerage());
  ASSERT_TRUE(QVEntrustPositionsPage::wantsGrid());
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const auto goldens = quillon::test::sourceFolderOf(__FILE__) / "testdata";
  {
    const ScopedThemeRestore keptTheme;
    for (const auto& [theme, themeName] : {std::pair<uint64_t, std::string>{1, "light"}, {0, "dark"}}) {
      themes.changeThemeWithIndex(theme);
      show(CMViewController::create<CMViewController>());
      auto sell = std::dynamic_pointer_cast<QVEntrustSellController>(
          WTMenuBases::page("QVEntrustSellController", fnd::Value::dictionary({{"busSellType", int64_t(1)}})));
      ASSERT_TRUE(sell);
      push(sell);
      ASSERT_TRUE(sell->stockTop10GridView());
      ASSERT_TRUE(until([&] { return sell->stockTop10GridView()->responseData().count() > 0 && !busy(); }));
      EXPECT_TRUE(sell->stockGridView()->isHidden());
      // A tapped grid row fills the code.
      ASSERT_TRUE(tapGridRow(*sell->stockTop10GridView(), 0));
      EXPECT_EQ(sell->stockCodeField()->text(),
                WTDataHelper::recordText(sell->stockTop10GridView()->responseData().at(0)["1036"]));
      ASSERT_TRUE(quoted(*sell));
      pass(1);
      EXPECT_TRUE(gfx::test::matchesGolden(ui::renderScreen(1), goldens / ("QVSellGrid_" + themeName + ".png"), 8, 0.01))
          << themeName;
      shell->nav->popToRootViewController(false);
      driver.runUntilIdle();
    }
  }

  // The positions in the grid: a row's operation bar lies on a cover of the window; "卖出"
  // puts both away and opens the sell page for the row.
  auto hold = std::dynamic_pointer_cast<QVHoldStockViewController>(YRKTradePages::make("QVHoldStockViewController"));
  push(hold);
  ASSERT_TRUE(hold->stockTop10GridView());
  EXPECT_FALSE(hold->stockGridView());
  ASSERT_TRUE(until([&] { return hold->stockTop10GridView()->responseData().count() > 0 && !busy(); }));
  // A tap beside the bar puts it away; a row tapped again brings it back.
  ASSERT_TRUE(tapGridRow(*hold->stockTop10GridView(), 0));
  auto cover = window->viewWithTag(QVHoldStockViewController::kCoverTag);
  ASSERT_TRUE(cover);
  EXPECT_FALSE(hold->operationView()->isHidden());
  EXPECT_EQ(hold->operationView()->frame().y(), hold->stockTop10GridView()->selectedRowHight() + 50);
  ASSERT_TRUE(driver.tapAt(*window, {187, 640}));
  EXPECT_FALSE(window->viewWithTag(QVHoldStockViewController::kCoverTag));
  EXPECT_TRUE(hold->operationView()->isHidden());
  ASSERT_TRUE(tapGridRow(*hold->stockTop10GridView(), 0));
  ASSERT_TRUE(window->viewWithTag(QVHoldStockViewController::kCoverTag));
  const std::string code =
      WTDataHelper::recordText(hold->stockTop10GridView()->responseData().at(0)["1036"]);
  auto sellButton = ui::test::find(*hold->operationView(), ui::test::Query::withIdentifier("QVOperation卖出"));
  ASSERT_TRUE(sellButton && driver.tap(*sellButton));
  pass(1);
  EXPECT_FALSE(window->viewWithTag(QVHoldStockViewController::kCoverTag));
  EXPECT_TRUE(hold->operationView()->isHidden());
  auto sold = topAs<QVEntrustSellController>();
  ASSERT_TRUE(sold) << topName();
  EXPECT_EQ(sold->stockCode(), code);
  EXPECT_EQ(sold->busSellType(), 1);
}

}  // namespace QVEntrustPages_test
}  // namespace yrk::trade_test
