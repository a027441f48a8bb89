// The affiliated broker's cancellation page on a login of 990001 with 衡远证券回环 over the trade
// protocol, against the loopback gateway whose book holds the resting orders the tests place:
// reached from the main menu's "撤单", the list and its rows, the confirmation, the cancellation
// sent once, the list again; a lost answer, a refusal, the empty list; the goldens.

#include <gtest/gtest.h>

#include "Graphics/testing/ImageCompare.h"
#include "QVWithdranalsViewController.h"
#include "TestSupport/SourcePath.h"
#include "TradeGateway.h"
#include "UIKit/Render.h"
#include "WTDataHelper.h"
#include "WTMenuBases.h"
#include "WTMenuViewController.h"
#include "YRKUIThemeManger.h"
#include "testing/TradeMenuTestSupport.h"
#include "testing/TradeGoldenTestSupport.h"

namespace yrk::trade_test {
namespace QVWithdranalsViewController_test {

using quillon::peers::TradePeers;
using quillon::tradegateway::BookOrder;

class AffiliatedCancelTest : public TradeMenuTest {
 protected:
  bool logInAffiliated() {
    return logIn(TradePeers::kAffiliatedAccount, TradePeers::kAffiliatedPassword, 0, TradePeers::kAffiliatedBroker,
                 "13500135000", "975310");
  }
  // A buy of `quantity` 600100 at the day's limit-down price, resting in the book: its number.
  std::string placeRestingBuy(const char* quantity = "100") {
    auto q = TradePeers::bookQuote(*exchange, "600100", kAt);
    if (!q) return "";
    const std::string price = WTDataHelper::formatNumberWithDigit(q->limitDown / 100.0, 2);
    auto placed = send(YRKTradeDataInterface::makeRequestStockBuyOrSell(0, "3", "A990001001", "3", "600100", price, "1",
                                                                       quantity, "1", "0"));
    auto result = placed.value.objectAs<TRDSimplyResult>();
    return result && result->entrustNumber() ? *result->entrustNumber() : "";
  }
  // The page the menu's "撤单" icon opens.
  std::shared_ptr<QVWithdranalsViewController> openFromMenu() {
    auto menu = std::dynamic_pointer_cast<WTMenuViewController>(YRKTradePages::make(YRKTradePages::kAffiliatedMenu));
    if (!menu) return nullptr;
    show(menu);
    driver.tap(*menu->iconButtons()[2]);
    pass(1);
    return topAs<QVWithdranalsViewController>();
  }
  bool listed(QVWithdranalsViewController& page, size_t count) {
    return until([&] { return page.stockGridView()->datas().count() == count && !busy(); }, 40);
  }
  // The "撤单" buttons of the rows shown.
  std::vector<std::shared_ptr<ui::View>> cancelButtons(QVWithdranalsViewController& page) {
    return ui::test::findAll(*page.stockGridView(), ui::test::Query::withIdentifier("QVWithdrawButton"));
  }
  // The state of an order in the book (none: unknown number).
  std::optional<BookOrder::State> stateOf(const std::string& number) {
    for (const BookOrder& o : peers.gateway().book().account(TradePeers::kAffiliatedAccount).orders)
      if (o.entrustNumber == number) return o.state;
    return std::nullopt;
  }
};

TEST_F(AffiliatedCancelTest, TheMenusIconListsTheRestingOrdersAndCancelsTheConfirmedOneOnce) {
  ASSERT_TRUE(logInAffiliated());
  const std::string first = placeRestingBuy("100"), second = placeRestingBuy("200");
  ASSERT_FALSE(first.empty());
  ASSERT_FALSE(second.empty());
  auto page = openFromMenu();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->title(), "撤单");
  EXPECT_EQ(page->segmentedControl()->selectedIndex(), 2);
  EXPECT_FALSE(page->usesGrid());
  ASSERT_TRUE(listed(*page, 2));
  // Every cancellable order from the first: the record count is 0.
  EXPECT_NE(lastBody(11132).find("1206=0\x01" "1277=0\x01" "1026=2"), std::string::npos) << lastBody(11132);
  EXPECT_TRUE(page->stockGridView()->emptyImage() == nullptr || page->stockGridView()->emptyImage()->isHidden());

  // The rows: the buy's colour and the book's figures.
  auto cells = ui::test::findAll(*page->stockGridView(), ui::test::Query::ofClass("WTWithdranalsCellView"));
  ASSERT_EQ(cells.size(), 2u);
  auto row = std::dynamic_pointer_cast<WTWithdranalsCellView>(cells[0]);
  ASSERT_TRUE(row);
  EXPECT_TRUE(row->isBuy());
  EXPECT_EQ(row->_WithdranalsStatusLabel->text(), "已报");
  EXPECT_EQ(row->_WithdranalsAmountLabel->text(), row->listdata().stringFor("1040"));
  const std::string number = row->listdata().stringFor("1042");
  const std::string name = row->listdata().stringFor("1037");

  // "取消" sends nothing.
  auto buttons = cancelButtons(*page);
  ASSERT_EQ(buttons.size(), 2u);
  ASSERT_TRUE(driver.tap(*buttons[0]));
  driver.runUntilIdle();
  auto detail = panel("详细信息");
  ASSERT_TRUE(detail);
  EXPECT_EQ(detail->message(), "股票名称：" + name + "\n股票代码：600100\n是否确认撤单？\n");
  ASSERT_TRUE(tapIn("详细信息", "取消"));
  pass(1);
  EXPECT_EQ(peers.gateway().receivedCount(11114), 0u);

  // "撤单": the record's fields go out once; the broker's answer, then the list again.
  ASSERT_TRUE(driver.tap(*cancelButtons(*page)[0]));
  driver.runUntilIdle();
  ASSERT_TRUE(tapIn("详细信息", "撤单"));
  ASSERT_TRUE(until([&] { return panel("提示信息") != nullptr && !busy(); }, 40));
  EXPECT_TRUE(alertSays("撤单请求已提交"));
  EXPECT_EQ(peers.gateway().receivedCount(11114), 1u);
  const std::string cancel = lastBody(11114);
  for (const std::string& field :
       std::vector<std::string>{"1036=600100", "1026=0", "1042=" + number, "1019=A990001001", "1003=3"})
    EXPECT_NE(cancel.find(field), std::string::npos) << field;
  EXPECT_EQ(stateOf(number), BookOrder::Cancelled);
  const size_t lists = peers.gateway().receivedCount(11132);
  ASSERT_TRUE(tapIn("提示信息", "确定"));
  ASSERT_TRUE(until([&] { return peers.gateway().receivedCount(11132) == lists + 1; }));
  ASSERT_TRUE(listed(*page, 1));
  EXPECT_NE(page->stockGridView()->datas()[size_t(0)].stringFor("1042"), number);
  EXPECT_EQ(peers.gateway().receivedCount(11114), 1u);
  for (const auto& c : peers.gateway().checks()) EXPECT_TRUE(c.ok()) << c.function << ": " << c.problem;
}

TEST_F(AffiliatedCancelTest, ALostAnswerIsUnknownARefusalIsShownAndNeitherIsSentAgainOrListsAgain) {
  ASSERT_TRUE(logInAffiliated());
  const std::string number = placeRestingBuy();
  ASSERT_FALSE(number.empty());
  auto page = openFromMenu();
  ASSERT_TRUE(page && listed(*page, 1));

  // Refused: the broker's text; closing it lists nothing.
  peers.gateway().refuseNext(11114, "-51", "该委托不可撤单");
  page->positionAction(page->stockGridView()->datas()[size_t(0)]);
  ASSERT_TRUE(tapIn("详细信息", "撤单"));
  ASSERT_TRUE(until([&] { return alertSays("该委托不可撤单") && !busy(); }, 40));
  size_t lists = peers.gateway().receivedCount(11132);
  ASSERT_TRUE(tapIn("提示信息", "确定"));
  pass(1);
  EXPECT_EQ(peers.gateway().receivedCount(11132), lists);
  EXPECT_EQ(stateOf(number), BookOrder::Resting);

  // Taken by the gateway, the connection cut before the answer: the outcome is unknown, and
  // nothing goes out again once the connection is back.
  peers.gateway().setCloseAfterTaking(11114);
  const size_t sent = peers.gateway().receivedCount(11114);
  page->positionAction(page->stockGridView()->datas()[size_t(0)]);
  ASSERT_TRUE(tapIn("详细信息", "撤单"));
  ASSERT_TRUE(until([&] { return alertSays("撤单结果未知"); }, 40)) << ::testing::PrintToString(alertTexts());
  EXPECT_FALSE(alertSays("撤单请求已提交"));
  EXPECT_EQ(stateOf(number), BookOrder::Cancelled);
  passUntil([&] { return trade().isConnectedTradeServer(); }, 20);
  pass(12);
  EXPECT_EQ(peers.gateway().receivedCount(11114), sent + 1);
}

// A list answer that comes while the confirmation is up moves the rows under it; the tapped
// order is the one withdrawn.
TEST_F(AffiliatedCancelTest, TheConfirmationWithdrawsTheTappedOrderWhateverListComesMeanwhile) {
  ASSERT_TRUE(logInAffiliated());
  const std::string first = placeRestingBuy("100"), second = placeRestingBuy("200");
  ASSERT_FALSE(first.empty());
  ASSERT_FALSE(second.empty());
  auto page = openFromMenu();
  ASSERT_TRUE(page && listed(*page, 2));
  auto buttons = cancelButtons(*page);
  ASSERT_EQ(buttons.size(), 2u);
  auto cellOf = [&](const std::shared_ptr<ui::View>& button) {
    for (auto v = button->superview(); v; v = v->superview())
      if (auto cell = std::dynamic_pointer_cast<WTWithdranalsCellView>(v)) return cell;
    return std::shared_ptr<WTWithdranalsCellView>();
  };
  std::shared_ptr<ui::View> tapped;
  fnd::Value firstRecord;
  for (const auto& b : buttons) {
    auto cell = cellOf(b);
    ASSERT_TRUE(cell);
    if (cell->listdata().stringFor("1042") == second) tapped = b;
    if (cell->listdata().stringFor("1042") == first) firstRecord = cell->listdata();
  }
  ASSERT_TRUE(tapped);
  ASSERT_TRUE(firstRecord.isDictionary());
  ASSERT_TRUE(driver.tap(*tapped));
  driver.runUntilIdle();
  ASSERT_TRUE(panel("详细信息"));

  // Meanwhile the other order goes by another road and the list comes again, the tapped order
  // now in the first row.
  auto field = [&](const char* tag) { return firstRecord.stringFor(tag); };
  send(YRKTradeDataInterface::makeRequestStockWithdrawal(field("1036"), field("1037"), field("1026"), field("1042"),
                                                         field("1019"), field("1003"), field("1800")));
  ASSERT_EQ(stateOf(first), BookOrder::Cancelled);
  page->reloadDataAfterAutoLogin();
  ASSERT_TRUE(listed(*page, 1));
  ASSERT_TRUE(panel("详细信息"));

  ASSERT_TRUE(tapIn("详细信息", "撤单"));
  ASSERT_TRUE(until([&] { return alertSays("撤单请求已提交") && !busy(); }, 40));
  EXPECT_NE(lastBody(11114).find("1042=" + second), std::string::npos) << lastBody(11114);
  EXPECT_EQ(stateOf(second), BookOrder::Cancelled);
}

TEST_F(AffiliatedCancelTest, AnEmptyListShowsTheNoRecordPictureAndTheRefreshAsksAgain) {
  ASSERT_TRUE(logInAffiliated());
  auto page = openFromMenu();
  ASSERT_TRUE(page && listed(*page, 0));
  ASSERT_TRUE(page->stockGridView()->emptyImage());
  EXPECT_FALSE(page->stockGridView()->emptyImage()->isHidden());
  // An order placed meanwhile shows after the refresh button.
  ASSERT_FALSE(placeRestingBuy().empty());
  ASSERT_TRUE(page->refreshButton());
  ASSERT_TRUE(driver.tap(*page->refreshButton()));
  ASSERT_TRUE(listed(*page, 1));
  EXPECT_TRUE(page->stockGridView()->emptyImage()->isHidden());
  // Without a record nothing is sent.
  page->setSelectInfo(fnd::Value());
  page->processStockWithdrawals();
  pass(1);
  EXPECT_EQ(peers.gateway().receivedCount(11114), 0u);
}

TEST_F(AffiliatedCancelTest, AListedTopBrokersAccountPagesTheGridAndConfirmsWithTheRowsColumns) {
  markTopBroker();
  ASSERT_TRUE(logIn());
  auto q = TradePeers::bookQuote(*exchange, "600100", kAt);
  ASSERT_TRUE(q);
  auto placed = send(YRKTradeDataInterface::makeRequestStockBuyOrSell(
      0, "3", "A123456789", "3", "600100", WTDataHelper::formatNumberWithDigit(q->limitDown / 100.0, 2), "1", "100",
      "1", "0"));
  auto result = placed.value.objectAs<TRDSimplyResult>();
  ASSERT_TRUE(result && result->entrustNumber());
  const std::string number = *result->entrustNumber();

  show(CMViewController::create<CMViewController>());
  auto page = std::dynamic_pointer_cast<QVWithdranalsViewController>(WTMenuBases::page("QVWithdranalsViewController"));
  ASSERT_TRUE(page);
  push(page);
  ASSERT_TRUE(page->usesGrid());
  EXPECT_FALSE(page->stockGridView());
  auto grid = page->stockTop10GridView();
  ASSERT_TRUE(until([&] { return grid->responseData().count() == 1 && !busy(); }, 40));
  EXPECT_EQ(grid->totalCount(), 1);

  grid->setSelectedRow(0);
  page->gridViewDidSelectRowAtIndex(*grid, 0);
  driver.runUntilIdle();
  auto detail = panel("详细信息");
  ASSERT_TRUE(detail);
  EXPECT_EQ(detail->message(), grid->getShowMessage());
  EXPECT_NE(detail->message().find(number), std::string::npos) << detail->message();
  ASSERT_TRUE(tapIn("详细信息", "撤单"));
  ASSERT_TRUE(until([&] { return alertSays("撤单请求已提交") && !busy(); }, 40));
  EXPECT_NE(lastBody(11114).find("1042=" + number), std::string::npos);
  ASSERT_TRUE(tapIn("提示信息", "确定"));
  ASSERT_TRUE(until([&] { return grid->responseData().count() == 0 && !busy(); }, 40));
}

TEST_F(AffiliatedCancelTest, GoldensOfTheList) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const ScopedThemeRestore keptTheme;
  const auto goldens = quillon::test::sourceFolderOf(__FILE__) / "testdata";
  ASSERT_TRUE(logInAffiliated());
  ASSERT_FALSE(placeRestingBuy("100").empty());
  ASSERT_FALSE(placeRestingBuy("300").empty());
  for (const auto& [theme, themeName] : {std::pair<uint64_t, std::string>{1, "light"}, {0, "dark"}}) {
    themes.changeThemeWithIndex(theme);
    auto page = openFromMenu();
    ASSERT_TRUE(page && listed(*page, 2));
    pass(1);
    EXPECT_TRUE(
        gfx::test::matchesGolden(ui::renderScreen(1), goldens / ("AffiliatedCancel_" + themeName + ".png"), 8, 0.01))
        << themeName;
  }
}

}  // namespace QVWithdranalsViewController_test
}  // namespace yrk::trade_test
