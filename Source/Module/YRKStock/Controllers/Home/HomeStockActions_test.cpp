// The home rows' long-press menu on lists in memory: which rows open it and how wide it is by
// security, buy and sell handing the code to the quick order, delete, pin and unpin, adding a
// browsed stock to the self-stocks, and closing by a touch outside.

#include "HomeViewController.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "ScrollDelayCell.h"
#include "UIKit/EventDispatch.h"
#include "UIKit/NavigationController.h"
#include "UIKit/UITest.h"
#include "YRKIntroduceWindow.h"
#include "YRKProjectContext.h"
#include "testing/HomePageTestSupport.h"

namespace yrk {
namespace HomeStockActions_test {

std::shared_ptr<YRKStockListItem> stock(const std::string& code, int8_t type = 1) {
  auto item = std::make_shared<YRKStockListItem>();
  item->setCode(code);
  item->setName("N" + code.substr(2));
  item->setType(type);
  item->setDecimal(2);
  return item;
}

class HomeStockActionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    lists->self = {stock("SZ000100"), stock("HK00700", 3), stock("SH600100"), stock("SH600200")};
    lists->top = 1;
    for (const char* code : {"SH601001", "SH601002", "SH601003", "SH601004", "SH601005", "SH601006"})
      lists->history.push_back(stock(code));
    HomeViewController::setQuickTradeOpener(
        [this](int32_t type, const std::string& code) { trades.push_back(std::to_string(type) + " " + code); });
  }
  void TearDown() override {
    HomeViewController::setQuickTradeOpener(nullptr);
    HomeViewController::setFirstStartOfVersion(nullptr);
    HomeViewController::resetLongPressHint();
    if (window) ui::setRootViewController(*window, nullptr);
    driver.runUntilIdle();
    shell->nav.reset();
    page.reset();
    HomeViewController::setDefaultLists(nullptr);
    YRKProjectContext::sharedInstance().setShell(nullptr);
    ui::resetEventDispatch();
    ui::WindowRegistry::shared().reset();
  }
  void show() {
    ui::Screen::setMetrics({375, 1000}, 1);
    HomeViewController::setDefaultLists(lists);
    YRKProjectContext::sharedInstance().setShell(shell);
    window = std::make_shared<ui::Window>();
    window->makeKeyAndVisible();
    page = CMViewController::create<HomeViewController>();
    shell->nav = std::make_shared<ui::NavigationController>(page);
    ui::setRootViewController(*window, shell->nav);
    driver.runUntilIdle();
  }
  std::vector<std::string> codes(int64_t section) {
    std::vector<std::string> out;
    const auto& list = section == 1 ? page->selfStockArray() : page->historyStockArray();
    for (const auto& item : list) out.push_back(item->code());
    return out;
  }

  std::shared_ptr<test::MemoryHomeLists> lists = std::make_shared<test::MemoryHomeLists>();
  std::shared_ptr<test::HomeNavigationShell> shell = std::make_shared<test::HomeNavigationShell>();
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<HomeViewController> page;
  std::vector<std::string> trades;
  ui::test::Driver driver;
};

TEST(HomeRowTradable, ByPrefixAndType) {
  const struct {
    const char* code;
    int32_t type;
    bool tradable;
  } cases[] = {{"SH600100", 1, true},  {"SZ000100", 2, true},   {"ZH000001", 10, true}, {"SZ159901", 11, true},
               {"SH113001", 16, true}, {"SH000001", 0, false},  {"SH510050", 3, false}, {"SZ000100", 17, false},
               {"HK00700", 1, false},  {"IX000001", 1, false},  {"OF110022", 1, false}, {"BI991021", 2, false}};
  for (const auto& c : cases) EXPECT_EQ(HomeViewController::isTradable(c.code, c.type), c.tradable) << c.code;
}

TEST_F(HomeStockActionsTest, MenuWidthBySecurityAndItsRowsOnly) {
  show();
  const struct {
    ui::IndexPath ip;
    double width;
  } cases[] = {{{1, 0}, 240}, {{1, 2}, 220}, {{1, 1}, 110}, {{3, 0}, 220}};
  for (const auto& c : cases) {
    page->longPressRow(c.ip);
    auto menu = page->rowMenu();
    ASSERT_TRUE(menu) << c.ip.section << "/" << c.ip.row;
    EXPECT_EQ(menu->frame().width(), c.width) << c.ip.row;
    // Centred on the 375-point row by its width without the pinned row's extra 20, 50 above the
    // row's centre, in the window's coordinates.
    const double base = c.width == 240 ? 220 : c.width;
    EXPECT_EQ(menu->frame().x(), 375 / 2.0 - base / 2) << c.ip.row;
    auto cell = page->tableView()->cellForRowAtIndexPath(c.ip);
    ASSERT_TRUE(cell);
    const gfx::Rect row = cell->convertRectToView(cell->bounds(), window.get());
    EXPECT_EQ(menu->frame().y(), row.center().y - 50) << c.ip.row;
    EXPECT_EQ(menu->frame().height(), 40);
    EXPECT_EQ(menu->historyStock(), c.ip.section == 3);
    EXPECT_EQ(menu->tag(), HomeViewController::kMenuTag);
    EXPECT_EQ(page->tableView()->indexPathForSelectedRow(), std::optional<ui::IndexPath>(c.ip));
    page->closeRowMenu(true);
    driver.runUntilIdle();
    EXPECT_FALSE(window->viewWithTag(HomeViewController::kMenuTag));
  }
  page->longPressRow({0, 0});
  page->longPressRow({2, 0});
  EXPECT_FALSE(page->rowMenu()) << "the blank row and the history header have no menu";
}

TEST_F(HomeStockActionsTest, BuySellGoToTheQuickOrderAndATouchOutsideCloses) {
  show();
  page->longPressRow({1, 2});
  auto menu = page->rowMenu();
  ASSERT_TRUE(menu);
  page->selfStockPopViewSelectType(*menu, SelfStockPopView::kSelectBuy, {1, 2});
  EXPECT_FALSE(window->viewWithTag(HomeViewController::kMenuTag));
  page->longPressRow({3, 1});
  page->selfStockPopViewSelectType(*page->rowMenu(), SelfStockPopView::kSelectSell, {3, 1});
  page->longPressRow({3, 1});
  page->selfStockPopViewSelectType(*page->rowMenu(), 5, {3, 1});
  EXPECT_EQ(trades, (std::vector<std::string>{"0 SH600100", "1 SH601002"}));

  // The backdrop catches a touch outside the menu.
  page->longPressRow({1, 2});
  auto backdrop = window->viewWithTag(HomeViewController::kMenuTag);
  ASSERT_TRUE(backdrop);
  EXPECT_TRUE(driver.tapAt(*backdrop, {20, 900}));
  driver.runUntilIdle();
  EXPECT_FALSE(window->viewWithTag(HomeViewController::kMenuTag));
  EXPECT_FALSE(page->tableView()->indexPathForSelectedRow());
}

TEST_F(HomeStockActionsTest, DeletePinUnpinAndAdd) {
  show();
  auto act = [&](const ui::IndexPath& ip, const std::function<void(SelfStockPopView&)>& choose) {
    page->longPressRow(ip);
    auto menu = page->rowMenu();
    ASSERT_TRUE(menu);
    choose(*menu);
    driver.advance(1.1);
  };
  // Pin the third self-stock: it moves below the one pinned row.
  act({1, 2}, [&](SelfStockPopView& m) { page->rightBtnSelectPopView(m, {1, 2}); });
  EXPECT_EQ(codes(1), (std::vector<std::string>{"SZ000100", "SH600100", "HK00700", "SH600200"}));
  // Unpin the first: it goes to the end of the pinned rows.
  act({1, 0}, [&](SelfStockPopView& m) { page->selfStockPopViewSelectType(m, SelfStockPopView::kSelectUnpin, {1, 0}); });
  EXPECT_EQ(codes(1), (std::vector<std::string>{"SH600100", "SZ000100", "HK00700", "SH600200"}));
  // Delete a self-stock row.
  act({1, 2}, [&](SelfStockPopView& m) { page->deleteSelectPopView(m, {1, 2}); });
  EXPECT_EQ(codes(1), (std::vector<std::string>{"SH600100", "SZ000100", "SH600200"}));
  // Five browsed rows shown: deleting one pulls the next one in from the cache.
  act({3, 0}, [&](SelfStockPopView& m) { page->deleteSelectPopView(m, {3, 0}); });
  EXPECT_EQ(codes(3), (std::vector<std::string>{"SH601002", "SH601003", "SH601004", "SH601005", "SH601006"}));
  // Adding a browsed stock with five shown: it joins the self-stocks below the pinned ones.
  act({3, 0}, [&](SelfStockPopView& m) { page->rightBtnSelectPopView(m, {3, 0}); });
  EXPECT_EQ(codes(1), (std::vector<std::string>{"SH600100", "SH601002", "SZ000100", "SH600200"}));
  EXPECT_EQ(codes(3), (std::vector<std::string>{"SH601003", "SH601004", "SH601005", "SH601006"}));
  EXPECT_EQ(lists->edits, (std::vector<std::string>{"top SH600100", "untop SZ000100", "delete HK00700",
                                                   "unbrowse SH601001", "add SH601002", "unbrowse SH601002"}));
}

// After a deletion the header goes back to the top of what the table shows: at the scrolled
// offset, or at the table's top edge while it is pulled past it, the text strip then at the page's
// top (the strip lies above the table, so the header needs no room for it).
TEST_F(HomeStockActionsTest, TheHeaderIsPlacedAgainAfterADeletion) {
  lists->self.clear();
  for (int i = 0; i < 24; ++i) lists->self.push_back(stock("SH6001" + std::to_string(10 + i)));
  show();
  const struct {
    double offset;
    bool strip;
    double headerY;
  } cases[] = {{120, false, 120}, {-40, false, 0}, {-40, true, 0}, {120, true, 120}};
  for (const auto& c : cases) {
    page->ad149View()->setHidden(!c.strip);
    page->ad149View()->setFrame({0, -30, 375, 30});
    // Held past the top as the open pull-down advertisement holds it.
    page->tableView()->setContentInset({c.offset < 0 ? -c.offset : 0, 0, 0, 0});
    page->tableView()->setContentOffset({0, c.offset});
    page->longPressRow({1, 1});
    ASSERT_TRUE(page->rowMenu());
    page->deleteSelectPopView(*page->rowMenu(), {1, 1});
    driver.advance(0.3);
    EXPECT_EQ(page->stockHeaderView()->frame().y(), c.headerY) << c.offset << " strip " << c.strip;
    const bool stripMoved = c.strip && c.offset < 0;
    EXPECT_EQ(page->ad149View()->frame().y(), stripMoved ? 0 : -30) << c.offset << " strip " << c.strip;
    driver.advance(1);
  }
}

// A row moved by the menu keeps its quotes: the push registration names the codes of the rows
// as they now stand, the pinned or newly added stock among them.
TEST_F(HomeStockActionsTest, AMovedOrAddedRowIsRegisteredWhereItNowStands) {
  // Pressed and tapped as a person does, past the first run's guide.
  auto tapMenuButton = [&](const ui::IndexPath& ip, const std::string& title) {
    YRKIntroduceWindow::endInroduce();
    driver.runUntilIdle();
    auto cell = page->tableView()->cellForRowAtIndexPath(ip);
    ASSERT_TRUE(cell);
    ASSERT_TRUE(driver.longPress(*cell));
    auto menu = page->rowMenu();
    ASSERT_TRUE(menu);
    for (const auto& button : menu->buttons())
      if (button->currentTitle() == title) {
        ASSERT_TRUE(driver.tap(*button));
        driver.advance(1.1);
        return;
      }
    FAIL() << "no button " << title;
  };
  auto registered = [&](const std::string& code) {
    const auto& codes = page->registeredCodes();
    return std::find(codes.begin(), codes.end(), code) != codes.end();
  };
  // Five browsed rows shown: the one added joins the self-stocks.
  show();
  tapMenuButton({3, 0}, "添自选");
  ASSERT_EQ(page->selfStockArray()[1]->code(), "SH601001");
  EXPECT_TRUE(registered("SH601001")) << "the browsed stock added as a self-stock";
  EXPECT_EQ(page->selfStockCodeArray().size(), page->selfStockArray().size());
  TearDown();

  lists->self.clear();
  for (int i = 0; i < 30; ++i) lists->self.push_back(stock("SH6001" + std::to_string(10 + i)));
  show();
  ASSERT_FALSE(registered("SH600135")) << "a row far below the screen";
  page->tableView()->setContentOffset({0, 49.0 * 12});
  driver.runUntilIdle();
  tapMenuButton({1, 25}, "置顶");
  page->tableView()->setContentOffset({0, 0});
  driver.advance(1);
  ASSERT_EQ(page->selfStockArray()[1]->code(), "SH600135");
  page->registerVisibleStocks();
  EXPECT_TRUE(registered("SH600135")) << "the pinned row, now second";
}

TEST_F(HomeStockActionsTest, DeletingTheLastSelfStockShowsTheEmptyRowAndRegistersTheIndices) {
  lists->self = {stock("SH600100")};
  lists->top = 0;
  lists->history.clear();
  show();
  page->longPressRow({1, 0});
  page->deleteSelectPopView(*page->rowMenu(), {1, 0});
  driver.advance(1.1);
  EXPECT_TRUE(page->selfStockArray().empty());
  EXPECT_EQ(page->registeredCodes(), (std::vector<std::string>{"SH000001", "SZ399006"}));
  page->longPressRow({1, 0});
  EXPECT_FALSE(page->rowMenu()) << "the empty-list cell has no menu";
}

TEST_F(HomeStockActionsTest, NoMenuWhileSorted) {
  show();
  page->homeBarViewHomeBarType(*page->stockHeaderView()->barView(), 1);
  driver.runUntilIdle();
  ASSERT_TRUE(page->inSortState());
  page->longPressRow({1, 0});
  EXPECT_FALSE(page->rowMenu());
}

// The hint "请长按试试" sits on the promotion stock's row on the first start of a version only,
// and a long press on that row puts it away for the rest of the run.
TEST_F(HomeStockActionsTest, LongPressHintOnThePromotionRowUntilItIsPressed) {
  lists->self = {stock("SH600100"), stock(HomeViewController::kPromotionStockCode, 0)};
  lists->top = 0;
  auto hintShown = [&](int64_t row) {
    auto cell = std::dynamic_pointer_cast<ScrollDelayCell>(page->tableView()->cellForRowAtIndexPath({1, row}));
    return cell && !cell->remindLabel()->isHidden();
  };
  for (const bool firstStart : {false, true}) {
    HomeViewController::resetLongPressHint();
    HomeViewController::setFirstStartOfVersion([firstStart] { return firstStart; });
    show();
    EXPECT_FALSE(hintShown(0)) << "not the promotion stock";
    EXPECT_EQ(hintShown(1), firstStart);
    TearDown();
  }
  HomeViewController::setFirstStartOfVersion([] { return true; });
  show();
  page->longPressRow({1, 0});
  page->closeRowMenu(true);
  driver.runUntilIdle();
  EXPECT_TRUE(hintShown(1)) << "another row's long press leaves the hint";
  page->longPressRow({1, 1});
  EXPECT_FALSE(hintShown(1));
  page->closeRowMenu(true);
  driver.runUntilIdle();
  page->tableView()->reloadData();
  EXPECT_FALSE(hintShown(1)) << "gone for the rest of the run";
}

}  // namespace HomeStockActions_test
}  // namespace yrk
