// The structured funds' query menu on the loopback trade gateway, tapped through: each row opens
// its list page (class, title, columns, list type, request and the grid's place at 375 points),
// a list keeps its rows when a later page of it is refused; the menu and a list in both themes.

#include "StrFundQueryPages.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "DLDataManagement+QVListType.h"
#include "Graphics/testing/ImageCompare.h"
#include "SimExchange.h"
#include "TestSupport/SourcePath.h"
#include "UIKit/Render.h"
#include "UIKit/UITest.h"
#include "YRKUIThemeManger.h"
#include "testing/TradeTabTestSupport.h"
#include "testing/TradeGoldenTestSupport.h"

namespace yrk::trade_test {
namespace StrFundQueryPages_test {

using quillon::peers::SimExchange;

const int64_t kAt = SimExchange::beijingTime(2025, 3, 5, 10, 30);

class StrFundQueryTest : public TradeTabTest {
 protected:
  void SetUp() override {
    TradeTabTest::SetUp();
    peers.setExchange(exchange, [] { return kAt; });
  }
  void TearDown() override {
    DLDataManagement_QVListType::setQvListType(*data, 0);
    TradeTabTest::TearDown();
  }
  std::shared_ptr<StrFundSearchMenuController> openMenu() {
    EXPECT_TRUE(logIn());
    auto menu =
        std::dynamic_pointer_cast<StrFundSearchMenuController>(YRKTradePages::make("StrFundSearchMenuController"));
    EXPECT_TRUE(menu);
    show(CMViewController::create<CMViewController>());
    push(menu);
    return menu;
  }
  // Taps the menu's row of that title.
  bool tapRow(StrFundSearchMenuController& menu, const std::string& title) {
    auto row = ui::test::find(*menu.menuTableView(), ui::test::Query::withText(title));
    return row && driver.tap(*row) && driver.runUntilIdle();
  }
  // The last request of `function` the gateway took, each such request expected to pass its checks.
  std::string lastBody(int function) { return TradeTabTest::lastBody(function, true); }
  std::shared_ptr<SimExchange> exchange = std::make_shared<SimExchange>();
};

TEST_F(StrFundQueryTest, EachRowOpensItsList) {
  struct Case {
    const char* title;
    bool dated;
    const char* headerKey;
    int32_t listType;
    int function;
  };
  const Case cases[] = {{"当日成交", false, "12915", 5, 12914},
                        {"当日委托", false, "12913", 3, 12912},
                        {"历史成交", true, "12921", 6, 12920},
                        {"历史委托", true, "12919", 4, 12918}};
  auto menu = openMenu();
  ASSERT_TRUE(menu);
  EXPECT_EQ(menu->title(), "查询");
  const gfx::Rect table = menu->menuTableView()->frame();
  EXPECT_EQ(table.y(), 30);
  EXPECT_EQ(table.width(), 375);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    const size_t before = peers.gateway().receivedCount(c.function);
    ASSERT_TRUE(tapRow(*menu, c.title));
    ASSERT_TRUE(until([&] { return top() != menu; }, 3));
    std::shared_ptr<WTListBaseController> list;
    std::string beginDate, endDate;
    if (c.dated) {
      auto page = topAs<StrFundHistoryDealListController>();
      ASSERT_TRUE(page) << topName();
      EXPECT_EQ(page->headerKey(), c.headerKey);
      beginDate = page->getBeginDate();
      endDate = page->getEndDate();
      list = page;
    } else {
      auto page = topAs<StrFundTodayDealListController>();
      ASSERT_TRUE(page) << topName();
      EXPECT_EQ(page->headerKey(), c.headerKey);
      list = page;
    }
    EXPECT_EQ(list->title(), c.title);
    EXPECT_EQ(DLDataManagement_QVListType::qvListType(*data), c.listType);
    ASSERT_TRUE(until([&] { return peers.gateway().receivedCount(c.function) > before && !busy(); }));
    const std::string body = lastBody(c.function);
    if (c.dated) {
      // The bar's range without separators, 15 rows.
      EXPECT_EQ(beginDate.find('-'), std::string::npos);
      EXPECT_NE(body.find("1022=" + beginDate + "\x01" "1023=" + endDate + "\x01"), std::string::npos) << body;
      EXPECT_NE(body.find("1277=15\x01"), std::string::npos) << body;
    } else {
      EXPECT_NE(body.find("1206=0\x01" "1277=0\x01"), std::string::npos) << body;
    }
    // Below the date bar, or over the whole page; the page's width at 375 points.
    const gfx::Rect grid = list->stockGridView()->frame();
    EXPECT_EQ(grid.y(), c.dated ? 90 : 0);
    EXPECT_EQ(grid.width(), 375);
    // The columns the gateway stored at login for the header key.
    EXPECT_FALSE(list->stockGridView()->columnHeaderItems().empty());
    // The push's animation ends before the way back.
    pass(1);
    shell->nav->popViewController(false);
    ASSERT_TRUE(until([&] { return top() == menu; }, 3));
  }
}

// A refused page of a list shows the gateway's text and leaves the rows shown before.
TEST_F(StrFundQueryTest, ARefusedPageKeepsTheRowsShown) {
  auto menu = openMenu();
  ASSERT_TRUE(menu);
  ASSERT_TRUE(tapRow(*menu, "当日委托"));
  ASSERT_TRUE(until([&] { return topAs<StrFundTodayDealListController>() != nullptr; }, 3));
  auto today = topAs<StrFundTodayDealListController>();
  ASSERT_TRUE(until([&] { return today->stockGridView()->responseData().count() == 1 && !busy(); }));
  const fnd::Value rows = today->stockGridView()->responseData();
  peers.gateway().refuseNext(12912, "-1", "查询服务暂不可用");
  today->requestPageDataNum(0, 15);
  ASSERT_TRUE(until([&] { return alertSays("查询服务暂不可用"); }));
  EXPECT_EQ(today->stockGridView()->responseData().count(), rows.count());
}

TEST_F(StrFundQueryTest, GoldensOfTheMenuAndAList) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const ScopedThemeRestore keptTheme;
  const auto goldens = quillon::test::sourceFolderOf(__FILE__) / "testdata";
  for (const auto& [theme, themeName] : {std::pair<uint64_t, std::string>{1, "light"}, {0, "dark"}}) {
    themes.changeThemeWithIndex(theme);
    auto menu = openMenu();
    ASSERT_TRUE(menu);
    pass(1);
    EXPECT_TRUE(gfx::test::matchesGolden(ui::renderScreen(1), goldens / ("StrFundQueryMenu_" + themeName + ".png"), 8, 0.01))
        << themeName;
    ASSERT_TRUE(tapRow(*menu, "历史委托"));
    ASSERT_TRUE(until([&] { return topAs<StrFundHistoryDealListController>() != nullptr; }, 3));
    auto history = topAs<StrFundHistoryDealListController>();
    ASSERT_TRUE(until([&] { return history->stockGridView()->responseData().count() == 3 && !busy(); }));
    pass(1);
    EXPECT_TRUE(gfx::test::matchesGolden(ui::renderScreen(1), goldens / ("StrFundHistoryEntrusts_" + themeName + ".png"), 8, 0.01))
        << themeName;
    resetTradeState();
  }
}

}  // namespace StrFundQueryPages_test
}  // namespace yrk::trade_test
