// The fund trade home on the loopback gateway: the fund account's totals with the fund flag,
// the holdings with their buttons, the empty list's picture, and its look in both themes.

#include <gtest/gtest.h>

#include "FundAtone.h"
#include "FundEntrustSG.h"
#include "FundTradeViewController.h"
#include "Graphics/testing/ImageCompare.h"
#include "TestSupport/SourcePath.h"
#include "UIKit/Render.h"
#include "UIKit/Screen.h"
#include "UIScrollView+LoadingFunc.h"
#include "UIViewController+HUD.h"
#include "WTListBaseController.h"
#include "WTMenuBases.h"
#include "YRKUIThemeManger.h"
#include "testing/TradeTabTestSupport.h"
#include "testing/TradeGoldenTestSupport.h"

namespace yrk::trade_test {
namespace FundTradeViewController_test {

class FundTradeHomeTest : public TradeTabTest {
 protected:
  std::shared_ptr<FundTradeViewController> open() {
    show(CMViewController::create<CMViewController>());
    auto page = std::dynamic_pointer_cast<FundTradeViewController>(WTMenuBases::page("FundTradeViewController"));
    EXPECT_TRUE(page);
    push(page);
    return page;
  }
  // "x.yy" of fen.
  static std::string yuan(int64_t cents) {
    return fnd::format("%lld.%02lld", static_cast<long long>(cents / 100), static_cast<long long>(cents % 100));
  }
};

// The totals of 11104 with the fund flag and the holdings of 11906 (their money and income as
// the gateway values them); a row's "买入" and "卖出" open the fund pages with its code.
TEST_F(FundTradeHomeTest, TotalsHoldingsAndTheRowButtons) {
  ASSERT_TRUE(logIn());
  auto page = open();
  EXPECT_EQ(page->title(), "基金");
  ASSERT_TRUE(until([&] { return page->fundDataList().count() > 0 && !busy(); }));
  bool fundFlag = false;
  for (const auto& c : peers.gateway().checks())
    if (c.function == 11104) fundFlag = c.actual.find(std::string("\x01") + "6098=1\x01") != std::string::npos;
  EXPECT_TRUE(fundFlag);
  const auto book = peers.gateway().book().account("880001");
  EXPECT_EQ(page->expendableFundLabel()->text(), yuan(book.moneyCents - book.frozenCents));
  const auto [value, income] = peers.gateway().funds().fundTotalsCents("880001");
  EXPECT_EQ(page->marketValueLabel()->text(), yuan(value));
  EXPECT_EQ(page->totalProfitLossLabel()->text(), quillon::tradegateway::TradeGatewayFunds::centsText(income));
  EXPECT_TRUE(page->noDataImageView()->isHidden());
  EXPECT_FALSE(page->hasLoadMore());  // fewer than 16 holdings
  EXPECT_EQ(page->curReqPos(), 0);

  auto cell = std::dynamic_pointer_cast<FundTradeTableViewCellMyFund>(
      page->cellForRowAtIndexPath(*page->tableView(), ui::IndexPath(0, 0)));
  ASSERT_TRUE(cell);
  const fnd::Value first = page->fundDataList().at(0);
  EXPECT_EQ(cell->titleLabel()->text(), first.stringFor("1091"));
  EXPECT_EQ(cell->value1Label()->text(), first.stringFor("1266"));
  // The shown row's own buttons, as a person taps them.
  auto shown = [&] { return std::dynamic_pointer_cast<FundTradeTableViewCellMyFund>(page->tableView()->cellForRowAtIndexPath(ui::IndexPath(0, 0))); };
  ASSERT_TRUE(shown());
  ASSERT_TRUE(driver.tap(*shown()->buyBtn()));
  pass(1);
  auto buy = topAs<FundEntrustSG>();
  ASSERT_TRUE(buy);
  EXPECT_EQ(buy->stockCode(), first.stringFor("1090"));
  shell->nav->popToViewController(page, false);
  pass(1);
  ASSERT_TRUE(shown());
  ASSERT_TRUE(driver.tap(*shown()->btn()));
  pass(1);
  auto sell = topAs<FundAtone>();
  ASSERT_TRUE(sell);
  EXPECT_EQ(sell->fundCode(), first.stringFor("1090"));
}

// The progress display stays up from the totals until the holdings answer; a failed totals
// request asks for no holdings and leaves the display to its time-out.
TEST_F(FundTradeHomeTest, TheProgressLastsUntilTheHoldingsAnswer) {
  ASSERT_TRUE(logIn());
  peers.gateway().setHoldAnswersOf(11906);
  auto page = open();
  ASSERT_TRUE(until([&] { return peers.gateway().receivedCount(11906) > 0; }));
  pass(0.5);
  EXPECT_FALSE(page->marketValueLabel()->text().empty());
  EXPECT_TRUE(busy());
  peers.gateway().setHoldAnswersOf(0);
  peers.gateway().releaseHeldAnswers();
  ASSERT_TRUE(until([&] { return page->fundDataList().count() > 0 && !busy(); }));

  peers.gateway().funds().setShares("880001", {});
  peers.gateway().refuseNext(11104, "-1", "查询失败");
  const size_t totals = peers.gateway().receivedCount(11104), holdings = peers.gateway().receivedCount(11906);
  auto again = open();
  ASSERT_TRUE(until([&] { return peers.gateway().receivedCount(11104) > totals; }));
  pass(1);
  EXPECT_TRUE(busy());
  EXPECT_FALSE(again->noDataImageView()->isHidden());
  ASSERT_TRUE(until([&] { return ui::test::find(ui::test::Query::withText(UIViewController_HUD::kTimeOutText)) != nullptr; }, 10));
  EXPECT_EQ(peers.gateway().receivedCount(11906), holdings);
}

// The cell base hands a table's reused cell back, or makes one of the asked class on the page's
// ground, passing a new cell (only) to the page's block; the holding rows at 375 points carry the
// block's line across the row's foot and no selection highlight.
TEST_F(FundTradeHomeTest, RowsComeFromTheCellBase) {
  ASSERT_TRUE(logIn());
  auto page = open();
  ASSERT_TRUE(until([&] { return page->fundDataList().count() > 1 && !busy(); }));
  auto& table = *page->tableView();
  int rendered = 0;
  const auto made = FundTradeTableViewCellBase::reusableCellWithIdentifier<FundTradeTableViewCellMyFund>(
      "fundCell", table, ui::TableViewCellStyle::Default, [&](FundTradeTableViewCellMyFund&) { ++rendered; });
  ASSERT_TRUE(made);
  EXPECT_EQ(rendered, 1);
  EXPECT_EQ(made->backgroundColor(), gfx::Color::fromRGB(238, 239, 239));
  EXPECT_EQ(made->reuseIdentifier(), "fundCell");

  const auto first = std::dynamic_pointer_cast<FundTradeTableViewCellMyFund>(table.cellForRowAtIndexPath(ui::IndexPath(0, 0)));
  ASSERT_TRUE(first);
  EXPECT_EQ(first->frame().width(), 375);
  EXPECT_EQ(first->selectionStyle(), ui::TableViewCellSelectionStyle::None);
  int lines = 0;
  for (const auto& v : first->subviews())
    if (v->frame() == gfx::Rect{0, 74.5, 375, 0.5} && v->backgroundColor() == gfx::Color::fromRGB(208, 213, 218)) ++lines;
  EXPECT_EQ(lines, 1);
  // Reloaded, the rows take their cells from the pool: no second line is added.
  table.reloadData();
  for (int64_t row = 0; row < 2; ++row) {
    auto cell = table.cellForRowAtIndexPath(ui::IndexPath(0, row));
    ASSERT_TRUE(cell);
    int count = 0;
    for (const auto& v : cell->subviews())
      if (v->frame() == gfx::Rect{0, 74.5, 375, 0.5}) ++count;
    EXPECT_EQ(count, 1) << row;
  }
}

// The pull-up strip, once attached, is driven by the table's own scrolling: a finger pushing the
// list's foot up asks for the next 15 holdings from position 15, and the strip's loading ends.
TEST_F(FundTradeHomeTest, PullingTheListsFootUpAsksTheNextHoldings) {
  ASSERT_TRUE(logIn());
  auto page = open();
  ASSERT_TRUE(until([&] { return page->fundDataList().count() > 0 && !busy(); }));
  const size_t shown = page->fundDataList().count();
  const size_t asked = peers.gateway().receivedCount(11906);
  page->addTableViewUpload();  // as a first page of more than 15 holdings does
  ASSERT_TRUE(page->hasLoadMore());
  auto& list = *page->tableView();
  list.layoutIfNeeded();
  ASSERT_TRUE(driver.dragFrom(list, {180, list.bounds().maxY() - 40}, 0, -320, 120));
  ASSERT_TRUE(until([&] { return page->curReqPos() == 15; }));
  EXPECT_EQ(peers.gateway().receivedCount(11906), asked + 1);
  std::string body;
  for (const auto& c : peers.gateway().checks())
    if (c.function == 11906) body = c.actual;
  EXPECT_NE(body.find(std::string("\x01") + "1206=15\x01"), std::string::npos) << body;
  EXPECT_NE(body.find(std::string("\x01") + "1277=15"), std::string::npos) << body;
  auto strip = UIScrollView_LoadingFunc::upToLoadingView(list);
  ASSERT_TRUE(strip);
  EXPECT_TRUE(until([&] { return strip->currentState() == CMLoadingViewBase::kStateNormal; }));
  EXPECT_GE(page->fundDataList().count(), shown);
}

// The tool bar's buttons, tapped: the fund pages they open (with the list types).
TEST_F(FundTradeHomeTest, TheToolBarOpensTheFundPages) {
  ASSERT_TRUE(logIn());
  auto page = open();
  ASSERT_TRUE(until([&] { return page->fundDataList().count() > 0 && !busy(); }));
  struct Case {
    const char* tool;
    const char* opens;
    int32_t listType;
  };
  const Case cases[] = {{"FundTool0", "FundEntrustSG", 0},
                        {"FundTool1", "FundAtone", 0},
                        {"FundTool2", "WTFundListController", 1201},
                        {"FundTool3", "WTFundListController", 1204},
                        {"FundTool4", "OpenFundationMenu", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tool);
    auto tool = ui::test::find(ui::test::Query::withIdentifier(c.tool));
    ASSERT_TRUE(tool);
    EXPECT_EQ(tool->frame().width(), 75);
    ASSERT_TRUE(driver.tap(*tool));
    pass(1);
    EXPECT_EQ(topName(), c.opens);
    if (c.listType) {
      auto list = topAs<WTListBaseController>();
      ASSERT_TRUE(list);
      EXPECT_EQ(list->listType(), c.listType);
    }
    shell->nav->popToViewController(page, false);
    ASSERT_TRUE(until([&] { return !busy(); }));
  }
}

// No holding: the picture in the table; the totals still shown. On a 375-point screen the table
// runs from y 222 to 286 points above the foot, and the picture stands at half its pixel size,
// centred across the table and 30 points below its middle.
TEST_F(FundTradeHomeTest, NoHoldingShowsThePicture) {
  ASSERT_TRUE(logIn());
  peers.gateway().funds().setShares("880001", {});
  auto page = open();
  ASSERT_TRUE(until([&] { return peers.gateway().receivedCount(11906) == 1 && !busy(); }));
  pass(1);
  EXPECT_EQ(page->fundDataList().count(), 0u);
  EXPECT_FALSE(page->noDataImageView()->isHidden());
  EXPECT_EQ(page->marketValueLabel()->text(), "0.00");

  const gfx::Rect screen = ui::Screen::main().bounds();
  ASSERT_EQ(screen.width(), 375);
  const double tableHeight = screen.height() - 286;
  EXPECT_EQ(page->tableView()->frame(), (gfx::Rect{0, 222, 375, tableHeight}));
  EXPECT_EQ(page->noDataImageView()->superview(), page->tableView());
  EXPECT_EQ(page->noDataImageView()->frame(),
            (gfx::Rect{(375 - 208) / 2.0, (tableHeight - 181) / 2 + 30, 208, 181}));
}

// The load-more strip on the page's light background: black texts and a grey indicator in
// either theme.
TEST_F(FundTradeHomeTest, TheLoadMoreStripIsBlackInEitherTheme) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const ScopedThemeRestore keptTheme;
  ASSERT_TRUE(logIn());
  for (const uint64_t theme : {uint64_t(0), uint64_t(1)}) {
    themes.changeThemeWithIndex(theme);
    auto page = open();
    ASSERT_TRUE(until([&] { return page->fundDataList().count() > 0 && !busy(); }));
    page->addTableViewUpload();
    auto more = UIScrollView_LoadingFunc::upToLoadingView(*page->tableView());
    ASSERT_TRUE(more);
    EXPECT_EQ(more->labelTitle()->textColor(), gfx::Color::black()) << theme;
    EXPECT_EQ(more->labelSubTitle()->textColor(), gfx::Color::black()) << theme;
    EXPECT_EQ(more->busyIndicator()->style(), ui::ActivityIndicatorStyle::Gray) << theme;
  }
}

TEST_F(FundTradeHomeTest, Goldens) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const ScopedThemeRestore keptTheme;
  const auto goldens = quillon::test::sourceFolderOf(__FILE__) / "testdata";
  ASSERT_TRUE(logIn());
  for (const auto& [theme, themeName] : {std::pair<uint64_t, std::string>{1, "light"}, {0, "dark"}}) {
    themes.changeThemeWithIndex(theme);
    auto page = open();
    ASSERT_TRUE(until([&] { return page->fundDataList().count() > 0 && !busy(); }));
    pass(1);
    EXPECT_TRUE(gfx::test::matchesGolden(ui::renderScreen(1), goldens / ("FundTradeHome_" + themeName + ".png"), 8, 0.01));
  }
}

}  // namespace FundTradeViewController_test
}  // namespace yrk::trade_test
