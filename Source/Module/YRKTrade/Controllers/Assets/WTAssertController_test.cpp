// The assets page on the loopback trade gateway: the capital block from the capital reply's
// table header, the currency switch, the positions grid, the offline position book fed, a
// tapped position sold, and a failed capital request that still lists the positions.

#include "WTAssertController.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Graphics/testing/ImageCompare.h"
#include "SimExchange.h"
#include "TestSupport/SourcePath.h"
#include "TradeGateway.h"
#include "UIKit/Render.h"
#include "WTEntrustPages.h"
#include "WTUserManagement.h"
#include "YRKUIThemeManger.h"
#include "testing/OfflineBookTestSupport.h"
#include "testing/TradeTabTestSupport.h"
#include "testing/TradeGoldenTestSupport.h"

namespace yrk::trade_test {
namespace WTAssertController_test {

using quillon::peers::SimExchange;

// A fixed weekday morning within trading hours, so that results do not depend on when the tests
// run.
const int64_t kAt = SimExchange::beijingTime(2025, 3, 5, 10, 30);

// Runs the page against the loopback gateway with a simulated exchange at a fixed time and an
// offline book of its own for each test. The helpers open the page, wait for its replies and look
// up labels by field key.
class AssetsPageTest : public TradeTabTest {
 protected:
  void SetUp() override {
    TradeTabTest::SetUp();
    peers.setExchange(exchange, [] { return kAt; });
    book = std::make_unique<offline_book_test::ScopedOfflineBook>();
  }
  void TearDown() override {
    // Set up and torn down in opposite order: the book is made after the base fixture and must go
    // before it.
    book.reset();
    TradeTabTest::TearDown();
  }
  // Searches everything the gateway has received so far, so a true answer does not tell which step
  // of the test caused the request.
  bool asked(int function) {
    const auto got = peers.gateway().receivedFunctions();
    return std::count(got.begin(), got.end(), function) > 0;
  }
  // Makes the page by its registered name, as the app's menus would, and pushes it over a plain
  // root page, so that it has a navigation controller for the sell page and can be popped.
  std::shared_ptr<WTAssertController> open() {
    auto page = std::dynamic_pointer_cast<WTAssertController>(YRKTradePages::make("WTAssertController"));
    EXPECT_TRUE(page);
    show(CMViewController::create<CMViewController>());
    push(page);
    return page;
  }
  // Waits for the row count and for the progress display to go. A wait after a new request proves
  // something only if the count changes, as in the paging test with 15, 5 and 15 rows.
  bool listed(const WTAssertController& page, size_t count = 2) {
    return until([&] { return page.stockGridView() && page.stockGridView()->responseData().count() == count && !busy(); });
  }
  std::shared_ptr<ui::Label> valueOf(const WTAssertController& page, int64_t tag) const {
    for (const auto& label : page.valueLables())
      if (label->tag() == tag) return label;
    return nullptr;
  }
  // The gateway's renminbi capital record as a client of the gateway reads it.
  fnd::Value capital() {
    // Expected figures are asked from the gateway instead of being written into the tests. The
    // first record is taken as the renminbi one; a failed request gives a null value.
    auto list = send(YRKTradeDataInterface::makeRequestCommonCapital("")).value.objectAs<TRDPackageListData>();
    return list && list->listData().count() > 0 ? list->listData()[0] : fnd::Value();
  }

  std::shared_ptr<SimExchange> exchange = std::make_shared<SimExchange>();
  std::unique_ptr<offline_book_test::ScopedOfflineBook> book;
};

TEST(AssetsRulesTest, OneCapitalRecordPerCurrencyAndTheBlockRows) {
  // Only the fields that matter here: currency, main account mark and an amount that tells the
  // records apart.
  auto record = [](const char* currency, const char* flag, const char* assets) {
    return fnd::Value::dictionary({{"1028", currency}, {"1415", flag}, {"1087", assets}});
  };
  struct Case {
    const char* what;
    fnd::Value records;
    const char* renminbiAssets;
  };
  // In the third case "1" is kept first, the unmarked "2" cannot replace it, and the marked "3"
  // does. The fourth puts a marked record of another currency first, which must not touch the
  // renminbi one.
  const Case cases[] = {
      {"the first of two unmarked", fnd::Value::array({record("0", "", "1"), record("0", "", "2")}), "1"},
      {"a later main account wins", fnd::Value::array({record("0", "", "1"), record("0", "1", "2")}), "2"},
      {"the last main account wins", fnd::Value::array({record("0", "1", "1"), record("0", "0", "2"), record("0", "1", "3")}),
       "3"},
      {"other currencies apart", fnd::Value::array({record("1", "1", "9"), record("0", "", "4")}), "4"},
      {"no records", fnd::Value::array(), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // With no records the key "0" is absent and its field reads as an empty string.
    EXPECT_EQ(WTAssertController::capitalByCurrency(c.records)["0"].stringFor("1087"), c.renminbiAssets);
  }
  // Five entries: rows at 35, 65 and 95, the band at 125, the grid from 130.
  EXPECT_DOUBLE_EQ(WTAssertController::gridTop(5), 130);
  // A sixth entry fills the free half of the third row, so the grid stays where it was.
  EXPECT_DOUBLE_EQ(WTAssertController::gridTop(6), 130);
  // One row: 35 + 30 + 5 = 70. Without entries there is neither row nor band, so the grid starts
  // at 35.
  EXPECT_DOUBLE_EQ(WTAssertController::gridTop(2), 70);
  EXPECT_DOUBLE_EQ(WTAssertController::gridTop(0), 35);
}

TEST_F(AssetsPageTest, CapitalAndPositionsShowAndFeedTheOfflinePositionBook) {
  ASSERT_TRUE(logIn());
  // The account keeps US dollars but no Hong Kong dollars.
  auto held = peers.gateway().book().account("880001");
  // Without this entry the gateway sends no record for currency "2". The change must be made
  // before the page opens, as loading it asks for the capital.
  held.foreignCents.erase("2");
  peers.gateway().book().setAccount("880001", held);
  auto page = open();
  EXPECT_EQ(page->title(), "资产查询");
  ASSERT_TRUE(listed(*page));

  // The block follows the gateway's header of the capital reply, without the currency.
  const auto model = peers.gateway().model();
  const auto& titles = model.columnTitles.at("11105");
  ASSERT_EQ(page->titleLabels().size(), titles.size() - 1);
  // Column 0 is the currency, which the page leaves out, so title i of the gateway belongs to
  // label i - 1.
  for (size_t i = 1; i < titles.size(); ++i) {
    EXPECT_EQ(page->titleLabels()[i - 1]->text(), titles[i].second);
    EXPECT_EQ(page->valueLables()[i - 1]->tag(), std::stoi(titles[i].first));
  }
  // Label 2 is the first of the second row: 35 + 30 = 65.
  EXPECT_DOUBLE_EQ(page->titleLabels()[2]->frame().origin.y, 65);
  EXPECT_DOUBLE_EQ(page->stockGridView()->frame().origin.y, 130);

  const fnd::Value money = capital();
  for (const char* tag : {"1087", "1065", "1078", "1079", "1064"}) {
    auto label = valueOf(*page, std::stoi(tag));
    ASSERT_TRUE(label) << tag;
    EXPECT_EQ(label->text(), money.stringFor(tag)) << tag;
  }
  // US dollars from their own record; no record of Hong Kong dollars: "--" everywhere.
  page->segmentControl()->setSelectedSegmentIndex(1);
  EXPECT_EQ(valueOf(*page, 1087)->text(), "10000.00");
  // "0.00" is a zero the record really holds, unlike the "--" of a currency without a record.
  EXPECT_EQ(valueOf(*page, 1065)->text(), "0.00");
  page->segmentControl()->setSelectedSegmentIndex(2);
  for (const auto& label : page->valueLables()) EXPECT_EQ(label->text(), "--");
  page->segmentControl()->setSelectedSegmentIndex(0);
  EXPECT_EQ(valueOf(*page, 1087)->text(), money.stringFor("1087"));

  // The positions grid, and what the offline book was given.
  EXPECT_EQ(page->stockGridView()->columnHeaderItems().front()->columnFieldKey, "1037");
  EXPECT_EQ(page->stockGridView()->responseData()[1].stringFor("1036"), "600100");
  // The account's renminbi totals, not the dollars after them; right after the positions the
  // book's totals are the broker's.
  ASSERT_EQ((*book)->listArray().size(), 1u);
  auto entry = (*book)->accountInfoWithAccountName("880001", kBroker);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->totalAssert, money.stringFor("1087"));
  EXPECT_EQ(entry->totalMarketPrice, money.stringFor("1065"));
  EXPECT_EQ(entry->offlineType, "1");
  EXPECT_TRUE(entry->isSynchronised());
  EXPECT_EQ(entry->listArray.size(), 2u);
  EXPECT_EQ(entry->positionStatus, 0);  // new holdings: today's deals are asked for
  // The request for the deals may reach the gateway only after the grid has its rows, hence the
  // wait.
  ASSERT_TRUE(until([&] { return asked(11140); }, 10));
  for (const auto& c : peers.gateway().checks()) EXPECT_TRUE(c.ok()) << c.function << ": " << c.problem;
}

TEST_F(AssetsPageTest, ATappedPositionIsOfferedForSaleAndConfirmingOpensTheSellPage) {
  ASSERT_TRUE(logIn());
  auto page = open();
  ASSERT_TRUE(listed(*page));
  auto& grid = *page->stockGridView();
  auto tapRow = [&](int64_t row) {
    driver.runUntilIdle();
    auto cells = grid.listView()->rowCellAt(row);
    // An ASSERT in a lambda leaves only the lambda: the failure is recorded, but the test goes on
    // after the call.
    ASSERT_TRUE(cells);
    ASSERT_TRUE(driver.tap(*cells->matrixCells()[1]));
  };
  tapRow(1);
  ASSERT_TRUE(page->sellAlert() && page->sellAlert()->isVisible());
  EXPECT_EQ(page->sellAlert()->title(), "委托卖出");
  EXPECT_NE(page->sellAlert()->message().find("证券代码:600100\n"), std::string::npos);
  ASSERT_TRUE(driver.answerAlert("取消"));
  driver.runUntilIdle();
  // Cancelling leaves the assets page on top; nothing was pushed.
  EXPECT_EQ(top(), page);

  tapRow(0);
  ASSERT_TRUE(driver.answerAlert("确定"));
  ASSERT_TRUE(until([&] { return topAs<WTEntrustSellController>() != nullptr; }, 5));
  auto sell = topAs<WTEntrustSellController>();
  // The code may appear in the field later than the page itself, so it gets its own wait.
  ASSERT_TRUE(until([&] { return sell->stockCodeField()->text() == "000100"; }, 10));
}

TEST_F(AssetsPageTest, AFailedCapitalRequestStillListsThePositionsAndHidesTheIndicator) {
  ASSERT_TRUE(logIn());
  // Done after the login, which needs the account, and before the page opens and sends its
  // requests.
  data->setTradeAccountInfo(nullptr);  // no account known: the book is given nothing
  // Refuses one capital request only; the positions request that follows is answered as usual.
  peers.gateway().refuseNext(11104, "-1", "资金查询暂不可用");
  auto page = open();
  ASSERT_TRUE(listed(*page));
  EXPECT_TRUE(alertSays("资金查询暂不可用"));
  // A single alert, since the positions succeed and add no failure of their own.
  EXPECT_EQ(alertsShown(), 1u);
  for (const auto& label : page->valueLables()) EXPECT_EQ(label->text(), "--");
  EXPECT_FALSE(busy());
  EXPECT_TRUE((*book)->listArray().empty());
  // With no entry in the book there is nothing to bring up to date, so the deals are not asked.
  EXPECT_FALSE(asked(11140));
}

TEST_F(AssetsPageTest, ThePositionsGridPagesThroughTheGatewayAndANewCapitalReplyStartsOver) {
  ASSERT_TRUE(logIn());
  // With the account's own two this makes 20 positions: one page of 15 and one of 5.
  holdMorePositions(18);
  auto page = open();
  ASSERT_TRUE(listed(*page, 15));
  auto& grid = *page->stockGridView();
  EXPECT_EQ(grid.totalCount(), 20);
  EXPECT_EQ(grid.pullUpText(), "查看16~20条(共20条)");

  grid.pullToNextPage();
  ASSERT_TRUE(listed(*page, 5));
  EXPECT_EQ(grid.pos(), 15);
  // The fifth row of the second page is the last of the 20; the rows of the first page are gone
  // from the grid.
  EXPECT_EQ(grid.responseData()[4].stringFor("1036"), "601017");
  EXPECT_EQ(grid.pullDownText(), "查看1~15条(共20条)");
  EXPECT_EQ(grid.pullUpText(), "已加载到最后一页");

  // The capital reply asks for position 0, which resets the grid's paging, so it returns from 15
  // to 0 without a pull.
  page->requestCapital();
  ASSERT_TRUE(listed(*page, 15));
  EXPECT_EQ(grid.pos(), 0);
  EXPECT_EQ(grid.pullUpText(), "查看16~20条(共20条)");
}

// The screen in both themes against the goldens beside this file.
TEST_F(AssetsPageTest, GoldensOfTheAssetsPage) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  // Declared before the loop so that the former theme comes back even when an ASSERT ends the test
  // early.
  const ScopedThemeRestore keptTheme;
  const auto goldens = quillon::test::sourceFolderOf(__FILE__) / "testdata" / "gallery";
  ASSERT_TRUE(logIn());
  for (const auto& [theme, themeName] : {std::pair<uint64_t, std::string>{1, "light"}, {0, "dark"}}) {
    // The theme is changed before the page is made, so the page is built in it from the start.
    themes.changeThemeWithIndex(theme);
    auto page = open();
    ASSERT_TRUE(listed(*page));
    pass(1);  // the progress display's fade ends
    EXPECT_TRUE(gfx::test::matchesGolden(ui::renderScreen(1), goldens / ("Assets_" + themeName + ".png"), 8, 0.01))
        << themeName;
    // Popped without animation, so that the first page is gone before the next theme's page opens.
    shell->nav->popViewController(false);
    driver.runUntilIdle();
  }
}

}  // namespace WTAssertController_test
}  // namespace yrk::trade_test
