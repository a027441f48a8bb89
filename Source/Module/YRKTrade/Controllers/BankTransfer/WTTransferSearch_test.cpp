// The transfer records page "查询" of the paged transfer menu and the menu's top choice bar, on the
// loopback gateway's linked banks: the top brokers' grid in the list's place, the page without the
// date row, the frames at 375 points by channel, the row texts by channel; the bar's gaps,
// centring and taps, and the swipes between the menu's pages.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Graphics/testing/ImageCompare.h"
#include "TestSupport/SourcePath.h"
#include "TradeGateway.h"
#include "TradeTransferModel.h"
#include "UIKit/Label.h"
#include "WTDataHelper.h"
#include "WTGridView.h"
#include "WTMenuBases.h"
#include "WTMenuViewController.h"
#include "WTMultiAccountPages.h"
#include "WTTransferPages.h"
#include "UIKit/Render.h"
#include "YRKUIThemeManger.h"
#include "testing/TradeGoldenTestSupport.h"
#include "Graphics/TextLayout.h"
#include "testing/TradeMenuTestSupport.h"

namespace yrk::trade_test {
namespace WTTransferSearch_test {

using quillon::peers::TradePeers;
using quillon::tradegateway::TradeGatewayTransfers;

// A view of `root` showing `text`, shown or not (the page is laid out off screen).
ui::ViewPtr anyWithText(ui::View& root, const char* text) {
  auto q = ui::test::Query::withText(text);
  q.visibleOnly = false;
  return ui::test::find(root, q);
}

// Frames compared to a hundredth of a point (the thirds of the row are not whole).
::testing::AssertionResult sameFrame(const gfx::Rect& a, const gfx::Rect& b) {
  const double d = std::max({std::abs(a.origin.x - b.origin.x), std::abs(a.origin.y - b.origin.y),
                             std::abs(a.size.width - b.size.width), std::abs(a.size.height - b.size.height)});
  if (d < 0.01) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.origin.x << ", " << a.origin.y << ", " << a.size.width << ", "
                                       << a.size.height << ") is not (" << b.origin.x << ", " << b.origin.y << ", "
                                       << b.size.width << ", " << b.size.height << ")";
}

class TransferSearchTest : public TradeMenuTest {
 protected:
  bool logInAffiliated() {
    return logIn(TradePeers::kAffiliatedAccount, TradePeers::kAffiliatedPassword, 0, TradePeers::kAffiliatedBroker,
                 "13500135000", "975310");
  }
  // The menu a new login leads to, its "银证转账" tapped: the paged transfer menu.
  std::shared_ptr<WTTransferMenuController> openTransfers() {
    auto account = data->tradeAccountInfo();
    if (!account) return nullptr;
    auto menu = WTMenuBases::menuAfterLogin(*account);
    if (!menu) return nullptr;
    show(menu);
    pass(1);
    auto entry = ui::test::find(*menu->view(), ui::test::Query::withText("银证转账"));
    if (!entry || !driver.tap(*entry)) return nullptr;
    pass(1);
    return topAs<WTTransferMenuController>();
  }
  // The menu's "查询" tapped once its first page has its banks.
  std::shared_ptr<WTTransferSearchController> openSearch(WTTransferMenuController& menu) {
    if (!until([&] { return !busy(); }, 40)) return nullptr;
    if (!driver.tap(*menu.topChoiceView()->buttons()[2])) return nullptr;
    pass(1);
    return std::dynamic_pointer_cast<WTTransferSearchController>(menu.shownPage());
  }
  // A transfer of `amount` from the first linked bank of `account`, booked by the gateway.
  bool transferIn(const std::string& amount) {
    const auto placed = send(TradeTransferModel::transferRequest(0, "1001", "", TradeGatewayTransfers::kDemoBankPassword,
                                                                 amount, 0));
    return placed.kind == "success";
  }
};

// A top broker's login over the trade protocol: the grid of header "11125" in the list's place,
// filled with the records and their count; a row tapped shows its columns; without a bank the
// query says so in the grid's words and nothing goes out.
TEST_F(TransferSearchTest, ATopBrokersLoginListsTheTransfersInTheGrid) {
  markTopBroker();
  ASSERT_TRUE(logIn());
  ASSERT_TRUE(transferIn("88"));
  ASSERT_TRUE(transferIn("12.50"));
  auto menu = openTransfers();
  ASSERT_TRUE(menu) << topName();
  auto page = openSearch(*menu);
  ASSERT_TRUE(page);
  ASSERT_TRUE(page->usesTopBrokerGrid());
  EXPECT_FALSE(page->listView());
  auto grid = page->stockGridView();
  ASSERT_TRUE(grid);
  EXPECT_EQ(grid->frame(), (gfx::Rect{0, 135, 375, 667 - 64 - 30 - 135}));
  ASSERT_TRUE(until([&] { return grid->responseData().count() == 2 && !busy(); }, 40));
  EXPECT_EQ(grid->totalCount(), 2);
  const std::string body = lastBody(11124);
  for (const char* field : {"1186=1001", "1206=0", "1277=0"})
    EXPECT_NE(body.find(field), std::string::npos) << field << " in " << body;
  auto cell = ui::test::find(*grid, ui::test::Query::withText("12.50"));
  ASSERT_TRUE(cell);
  ASSERT_TRUE(driver.tap(*cell));
  driver.runUntilIdle();
  auto shown = panel("提示信息");
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->message(), grid->getShowMessage());
  EXPECT_NE(shown->message().find("12.50"), std::string::npos) << shown->message();
  ASSERT_TRUE(tapIn("提示信息", "确定"));

  // No linked bank: the bank answer is empty, no query follows; "查  询" refuses.
  peers.gateway().transfers().setBanks("880001", {});
  const size_t asked = peers.gateway().receivedCount(11124);
  ASSERT_TRUE(driver.tap(*menu->topChoiceView()->buttons()[0]));
  page = openSearch(*menu);
  ASSERT_TRUE(page);
  ASSERT_TRUE(until([&] { return peers.gateway().receivedCount(11130) >= 4 && !busy(); }, 40));
  pass(2);
  EXPECT_EQ(peers.gateway().receivedCount(11124), asked);
  EXPECT_TRUE(page->stockGridView()->responseData().count() == 0);
  EXPECT_TRUE(page->bankBox()->listData().empty());
  ASSERT_TRUE(driver.tap(*page->queryButton()));
  driver.runUntilIdle();
  EXPECT_TRUE(alertSays("未获取到银行名称，不能查询")) << ::testing::PrintToString(alertTexts());
  EXPECT_EQ(peers.gateway().receivedCount(11124), asked);
}

// The page's frames at 375 points: with the login's 1403 at 1 the date row, at 0 none (the query
// still sends today as both dates); on the broker gateway only the list, from 30.
TEST_F(TransferSearchTest, TheFramesFollowTheDateFlagAndTheChannel) {
  ASSERT_TRUE(logInAffiliated());
  struct Case {
    const char* flag;
    int32_t channel;
    double listTop, buttonTop, lineY;
    bool dates;
  };
  for (const Case& c : {Case{"1", 0, 135, 90, 42, true}, Case{"0", 0, 90, 45, 42, false}, Case{"1", 2, 30, -1, -1, false}}) {
    SCOPED_TRACE(std::string(c.flag) + "/" + std::to_string(c.channel));
    trade().tradeLoginInfo()->update([&](TradeLoginInfo::Fields& f) { f.str1403 = c.flag; });
    data->setYunLoginType(c.channel);
    auto page = std::dynamic_pointer_cast<WTTransferSearchController>(WTMenuBases::page("WTTransferSearchController"));
    ASSERT_TRUE(page);
    page->setViewRect({0, 30, 375, 667 - 44 - 20 - 30});
    const double h = page->view()->bounds().height();
    EXPECT_EQ(h, 573);
    ASSERT_TRUE(page->listView());
    EXPECT_EQ(page->listView()->frame(), (gfx::Rect{0, c.listTop, 375, h - c.listTop}));
    EXPECT_EQ(page->showsDates(), std::string(c.flag) == "1");
    EXPECT_EQ(bool(page->beginDateButton()), c.dates);
    EXPECT_EQ(bool(anyWithText(*page->view(), "起始时间")), c.dates);
    if (c.channel == 2) {
      EXPECT_FALSE(page->bankBox());
      EXPECT_FALSE(page->queryButton());
      EXPECT_FALSE(anyWithText(*page->view(), "查询银行"));
      continue;
    }
    ASSERT_TRUE(page->bankBox() && page->queryButton());
    EXPECT_EQ(page->bankBox()->frame(), (gfx::Rect{100, 0, 255, 40}));
    EXPECT_EQ(page->queryButton()->frame(), (gfx::Rect{25, c.buttonTop, 325, 30}));
    if (c.dates) {
      EXPECT_EQ(page->beginDateField()->frame(), (gfx::Rect{15, 60, 120, 30}));
      EXPECT_EQ(page->endDateField()->frame(), (gfx::Rect{240, 60, 120, 30}));
      auto begin = anyWithText(*page->view(), "起始时间");
      EXPECT_EQ(begin->frame().origin, (gfx::Point{25, 50}));
    }
  }
  data->setYunLoginType(0);
  // Without a rectangle from the menu the page is laid out as high as the screen: its list still
  // ends above the status and navigation bars' height.
  {
    auto alone = std::dynamic_pointer_cast<WTTransferSearchController>(WTMenuBases::page("WTTransferSearchController"));
    ASSERT_TRUE(alone);
    ASSERT_EQ(alone->view()->bounds().height(), 667);
    ASSERT_TRUE(alone->listView());
    EXPECT_EQ(alone->listView()->frame(), (gfx::Rect{0, 135, 375, 667 - 20 - 44 - 135}));
  }

  // Without the date row the records of today are asked, today as both dates.
  trade().tradeLoginInfo()->update([](TradeLoginInfo::Fields& f) { f.str1403 = "0"; });
  auto menu = openTransfers();
  ASSERT_TRUE(menu) << topName();
  auto page = openSearch(*menu);
  ASSERT_TRUE(page);
  ASSERT_FALSE(page->showsDates());
  ASSERT_TRUE(until([&] { return peers.gateway().receivedCount(11124) == 1 && !busy(); }, 40));
  const std::string today = WTDataHelper::getDateSinceToday(0);
  const std::string digits = today.substr(0, 4) + today.substr(5, 2) + today.substr(8, 2);
  const std::string body = lastBody(11124);
  for (const std::string& field : std::vector<std::string>{"1022=" + digits, "1023=" + digits, "1186=1001"})
    EXPECT_NE(body.find(field), std::string::npos) << field << " in " << body;
}

// The row's three texts by channel: the tables of the platform and the gateway (an unlisted code
// shows nothing, an empty value stays empty), the trade protocol's 1274 before its 1043.
TEST_F(TransferSearchTest, TheRowsReadTheirChannelsFields) {
  auto cell = WTPositionAccordionCell::make<BankTransferCellView>("Row");
  const double w = (375.0 - 20) / 3;
  EXPECT_TRUE(sameFrame(cell->typeLabel->frame(), {10, 4, w, 42}));
  EXPECT_TRUE(sameFrame(cell->amountLabel->frame(), {10 + w, 4, w, 42}));
  EXPECT_TRUE(sameFrame(cell->statusLabel->frame(), {10 + 2 * w, 4, w, 42}));
  EXPECT_FALSE(cell->needExpand());
  struct Case {
    int32_t channel;
    fnd::Value record;
    const char *type, *amount, *status;
  };
  using D = fnd::Value;
  const Case cases[] = {
      {1, D::dictionary({{"trans_name", "银行转证券"}, {"occur_balance", "100.00"}, {"entrust_status", "6"}}), "银行转证券",
       "100.00", "已撤"},
      {1, D::dictionary({{"entrust_status", "5"}}), "", "", ""},
      {1, D::dictionary({{"entrust_status", "8"}}), "", "", "已成"},
      {1, D::dictionary({{"entrust_status", ""}}), "", "", ""},
      {2, D::dictionary({{"BIZ_CODE", "1001"}, {"CPTL_AMT", "50.25"}, {"STATUS", "6"}}), "转出", "50.25", "已冲正"},
      {2, D::dictionary({{"BIZ_CODE", "1003"}, {"STATUS", "5"}}), "查询余额", "", ""},
      {2, D::dictionary({{"BIZ_CODE", "1002"}, {"STATUS", "2"}}), "", "", "成功"},
      {0, D::dictionary({{"1083", "银行转证券"}, {"1192", "88.00"}, {"1274", "成功"}, {"1043", "2"}}), "银行转证券", "88.00",
       "成功"},
      {0, D::dictionary({{"1083", "证券转银行"}, {"1192", "1.00"}, {"1043", "已报"}}), "证券转银行", "1.00", "已报"},
  };
  for (const Case& c : cases) {
    data->setYunLoginType(c.channel);
    cell->setData(c.record);
    EXPECT_EQ(cell->typeLabel->text(), c.type) << c.channel << " " << c.type;
    EXPECT_EQ(cell->amountLabel->text(), c.amount) << c.channel << " " << c.amount;
    EXPECT_EQ(cell->statusLabel->text(), c.status) << c.channel << " " << c.status;
  }
  data->setYunLoginType(0);
  auto header = WTPositionHeaderView::make<BankTransferHeadView>({0, 0, 375, 30});
  struct Column {
    const char* text;
    gfx::Rect frame;
  };
  for (const Column& c : {Column{"类型", {10, 0, w, 30}}, Column{"转账金额", {10 + w, 0, w + 1, 30}},
                          Column{"状态", {10 + 2 * w, 0, w + 4, 30}}}) {
    auto label = anyWithText(*header, c.text);
    ASSERT_TRUE(label) << c.text;
    EXPECT_TRUE(sameFrame(label->frame(), c.frame)) << c.text;
  }
}

// The bar spreads short titles with equal gaps and gives titles wider than itself 10-point gaps;
// a tap selects, calls back once and centres its title within the content; a tap on the selected
// title and setSelectedItem call nothing.
TEST_F(TransferSearchTest, TheTopChoiceBarSpacesCentresAndCallsBack) {
  const gfx::Font font = gfx::Font::systemFont(16);
  const std::vector<std::string> titles = WTTransferMenuController::titlesArray();
  std::vector<double> widths;
  double sum = 0;
  for (const auto& t : titles) sum += widths.emplace_back(gfx::measureText(t, font).width);
  struct Case {
    double barWidth, gap;
  };
  for (const Case& c : {Case{375, (375 - sum) / 4}, Case{sum + 40, 10}, Case{120, 10}}) {
    SCOPED_TRACE(c.barWidth);
    auto bar = TopChoiceScrollView::initWithFrame({0, 0, c.barWidth, 30}, titles);
    EXPECT_DOUBLE_EQ(bar->titleIntervalWidth(), c.gap);
    const double content = sum + 4 * c.gap;
    EXPECT_DOUBLE_EQ(bar->contentSize().width, content);
    double x = 0;
    for (size_t i = 0; i < titles.size(); ++i) {
      x += c.gap;
      EXPECT_EQ(bar->buttons()[i]->frame(), (gfx::Rect{x, 0, widths[i], 30})) << i;
      EXPECT_EQ(bar->buttons()[i]->tag(), int64_t(1000 + i));
      x += widths[i];
    }
    EXPECT_EQ(bar->currentIndex(), 0);
    EXPECT_TRUE(bar->buttons()[0]->isSelected());
    std::vector<int64_t> taps;
    bar->setTapItemAction([&](int64_t i) { taps.push_back(i); });
    bar->tapItem(0);
    EXPECT_TRUE(taps.empty());
    bar->tapItem(2);
    pass(1);
    EXPECT_EQ(taps, std::vector<int64_t>{2});
    EXPECT_EQ(bar->currentIndex(), 2);
    EXPECT_TRUE(bar->buttons()[2]->isSelected() && !bar->buttons()[0]->isSelected());
    const gfx::Rect& f = bar->buttons()[2]->frame();
    const double offset = std::clamp(f.origin.x + f.size.width / 2 - c.barWidth / 2, 0.0, std::max(0.0, content - c.barWidth));
    EXPECT_NEAR(bar->contentOffset().x, offset, 0.01);
    if (c.barWidth == 120) { EXPECT_GT(bar->contentOffset().x, 0); }
    bar->setSelectedItem(1);
    pass(1);
    EXPECT_EQ(bar->currentIndex(), 1);
    EXPECT_EQ(taps.size(), 1u);
  }
}

// Swipes walk the pages in order and stop at both ends; the title and the bar follow.
TEST_F(TransferSearchTest, SwipesShowTheNeighbouringPagesAndStopAtTheEnds) {
  ASSERT_TRUE(logInAffiliated());
  auto menu = openTransfers();
  ASSERT_TRUE(menu) << topName();
  auto pages = ui::test::find(*menu->view(), ui::test::Query::withIdentifier("TransferPages"));
  ASSERT_TRUE(pages);
  struct Step {
    ui::test::Driver::Direction direction;
    int64_t page;
    const char* title;
  };
  using Dir = ui::test::Driver::Direction;
  for (const Step& s : {Step{Dir::Right, 0, "银行转证券"}, Step{Dir::Left, 1, "证券转银行"}, Step{Dir::Left, 2, "查询"},
                        Step{Dir::Left, 2, "查询"}, Step{Dir::Right, 1, "证券转银行"}}) {
    ASSERT_TRUE(until([&] { return !busy(); }, 40));
    driver.swipe(*pages, s.direction);
    pass(1);
    EXPECT_EQ(menu->currentPage(), s.page) << s.title;
    EXPECT_EQ(menu->title(), s.title);
    EXPECT_EQ(menu->shownPage()->title(), s.title);
    EXPECT_EQ(menu->topChoiceView()->currentIndex(), s.page);
  }
  EXPECT_TRUE(std::dynamic_pointer_cast<WTSecuritiesToBankController>(menu->shownPage()));
}

// An ordinary login's paged menu, made by name, has its "more" button beside a narrower bar; the
// extension menu it opens lets go of the tapped row, which opens its page.
TEST_F(TransferSearchTest, TheMoreButtonOpensTheExtensionMenuWhichLetsGoOfTheTappedRow) {
  ASSERT_TRUE(logIn());
  auto menu = std::dynamic_pointer_cast<WTTransferMenuController>(WTMenuBases::page("WTTransferMenuController"));
  ASSERT_TRUE(menu);
  show(menu);
  ASSERT_TRUE(until([&] { return !busy(); }, 40));
  pass(1);
  ASSERT_TRUE(menu->detailBtn());
  EXPECT_EQ(menu->detailBtn()->frame(), (gfx::Rect{345, 2, 30, 26}));
  EXPECT_EQ(menu->topChoiceView()->frame(), (gfx::Rect{0, 0, 345, 30}));
  ASSERT_TRUE(driver.tap(*menu->detailBtn()));
  pass(1);
  auto extension = topAs<WTTransferExtensionMenuController>();
  ASSERT_TRUE(extension) << topName();
  auto row = ui::test::find(*extension->menuTableView(), ui::test::Query::withText("当日内转流水"));
  ASSERT_TRUE(row && driver.tap(*row));
  pass(1);
  auto list = topAs<WTBankAndSercurityListController>();
  ASSERT_TRUE(list) << topName();
  EXPECT_EQ(list->listType(), 1);
  EXPECT_FALSE(extension->menuTableView()->indexPathForSelectedRow());
}

// The top brokers' grid with two transfers, in both themes.
TEST_F(TransferSearchTest, GoldensOfTheTopBrokersGrid) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const ScopedThemeRestore keptTheme;
  const auto goldens = quillon::test::sourceFolderOf(__FILE__) / "testdata";
  markTopBroker();
  ASSERT_TRUE(logIn());
  ASSERT_TRUE(transferIn("88"));
  ASSERT_TRUE(transferIn("12.50"));
  for (const auto& [theme, themeName] : {std::pair<uint64_t, std::string>{1, "light"}, {0, "dark"}}) {
    SCOPED_TRACE(themeName);
    themes.changeThemeWithIndex(theme);
    auto menu = openTransfers();
    ASSERT_TRUE(menu) << topName();
    auto page = openSearch(*menu);
    ASSERT_TRUE(page && page->stockGridView());
    ASSERT_TRUE(until([&] { return page->stockGridView()->responseData().count() == 2 && !busy(); }, 40));
    pass(1);
    EXPECT_TRUE(gfx::test::matchesGolden(ui::renderScreen(1), goldens / ("TransferRecordsGrid_" + themeName + ".png"), 8, 0.01));
    shell->nav->popToRootViewController(false);
    pass(1);
  }
}

}  // namespace WTTransferSearch_test
}  // namespace yrk::trade_test
