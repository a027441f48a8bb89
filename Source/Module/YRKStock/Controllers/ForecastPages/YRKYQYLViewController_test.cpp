// The profit forecast list through the quote list router, headless, against the loopback news
// server: the period files it asks, its header and rows from the documents, the pull-up through
// the next-page addresses to the last page, period changes, row taps; malformed documents; and
// a reload and a page load that never write the page's rows at the same time.

#include "YRKYQYLViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CMMatrixCellView+Kinds.h"
#include "ForecastPages.h"
#include "JSONFormatFunc.h"
#include "NSDictionary+YQYLModel.h"
#include "UIKit/TableView.h"
#include "UIScrollView+LoadingFunc.h"
#include "YRKStockPageEntry.h"
#include "testing/NewsServerPageTest.h"

namespace yrk {
namespace YRKYQYLViewController_test_detail {

namespace CC = CMMatrixCellView_ComplexCell;
namespace Loading = UIScrollView_LoadingFunc;

const std::string kDay = "/wap/data/ipad/stock/list/1/0.json";

fnd::Value row(const std::string& code, const std::string& name, const std::string& change = "0.5",
               const std::string& nextChange = "-0.5") {
  return fnd::Value::dictionary({{"stockname", name},
                                 {"stockcode", code},
                                 {"mgsyprice", "0.82"},
                                 {"stockbd", change},
                                 {"mgsypricenext", "0.95"},
                                 {"stocknextbd", nextChange},
                                 {"forecastcount", "12"}});
}

// A forecast page of `count` rows numbered from `first`, naming `next` as the next page.
fnd::Value forecastPage(int first, int count, const std::string& next) {
  fnd::Value rows = fnd::Value::array();
  for (int i = first; i < first + count; ++i)
    rows.append(row("SH6" + std::to_string(100000 + i).substr(1), "股票" + std::to_string(i)));
  return fnd::Value::dictionary({{"forecastYear", "2024预测"},
                                 {"mgsyprice", "每股收益"},
                                 {"stockbd", "变动"},
                                 {"forecastNextYear", "2025预测"},
                                 {"mgsypricenext", "每股收益"},
                                 {"stocknextbd", "变动"},
                                 {"forecastcount", "机构数"},
                                 {"nextPage", next},
                                 {"stockList", rows}});
}

class YQYLPageTest : public test::NewsServerPageTest {
 protected:
  void SetUp() override {
    NewsServerPageTest::SetUp();
    registerForecastPages(router(), registry);
    stock = CMViewController::create<YRKTrendContainerViewControllerStandIn>(1);
    showInNavigation(CMViewController::create<YRKStockBaseViewController>());
  }
  void TearDown() override {
    router().setPageMaker(kProfitForecastKind, nullptr);
    NewsServerPageTest::TearDown();
  }
  static YRKQuoteMarketFactory& router() { return YRKQuoteMarketFactory::sharedInstance(); }

  std::shared_ptr<YRKYQYLViewController> open() {
    router().redirectToQuoteListByType(kProfitForecastKind);
    driver.advance(1);
    return std::dynamic_pointer_cast<YRKYQYLViewController>(shell->nav->topViewController());
  }
  CMMatrixCellView& cell(YRKYQYLViewController& page, int64_t r, size_t col) {
    return *page.stockList()->rowCellAt(r)->matrixCells().at(col);
  }
  CMMatrixCellView& header(YRKYQYLViewController& page, int64_t col) {
    return col == 0 ? *page.stockList()->rootCell() : *page.stockList()->columnHeaders().at(col);
  }
  // Pulls the list up past its end (the strip's own loading path).
  void pullUp(YRKYQYLViewController& page) {
    Loading::beginLoading(*page.stockList()->contentTable());
    driver.advance(1);
  }

  fnd::ClassRegistry registry;
  std::shared_ptr<YRKTrendContainerViewControllerStandIn> stock;
};

TEST_F(YQYLPageTest, ReadsThePeriodPageByPageToTheLastAndOpensAStock) {
  news.setJson(kDay, forecastPage(0, 20, "/wap/data/ipad/stock/list/1/1.json"));
  news.setJson("/wap/data/ipad/stock/list/1/1.json", fnd::Value::array({forecastPage(20, 5, "")}));
  auto page = open();
  ASSERT_TRUE(page) << "page kind 16 opens the profit forecast list";
  EXPECT_EQ(page->customTitle(), "盈利预期");
  EXPECT_EQ(page->dropDownViewTitles(), (std::vector<std::string>{"1日", "3日", "1周", "2周", "1月", "3月"}));
  EXPECT_FALSE(page->refreshTimer()) << "no periodic refresh";
  ASSERT_TRUE(settle([&] { return page->stockItems().size() == 20; }));
  EXPECT_EQ(news.requestCount(kDay), 1u);
  const auto asked = news.requests();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].request.method, "GET");
  EXPECT_EQ(asked[0].request.target, kDay);
  EXPECT_EQ(asked[0].request.header("httpyrk"), JSONFormatFunc::clientIdentification());
  EXPECT_EQ(page->stockList()->maxRowCount(), 20);

  // Header from the page, rows from its dictionaries.
  EXPECT_EQ(header(*page, 0).defaultLabel()->text(), "沪深A股");
  EXPECT_EQ(CC::topTitle(header(*page, 1)), "2024预测");
  EXPECT_EQ(CC::subTitle1(header(*page, 1)), "每股收益");
  EXPECT_EQ(CC::subTitle2(header(*page, 1)), "变动↓");
  EXPECT_EQ(CC::topTitle(header(*page, 2)), "2025预测");
  EXPECT_EQ(CC::subTitle2(header(*page, 2)), "变动");
  EXPECT_EQ(header(*page, 3).labelText(), "机构数");
  EXPECT_EQ(page->matrixTableWidthForColumnIndex(*page->stockList(), 1), 200);
  EXPECT_EQ(page->matrixTableWidthForColumnIndex(*page->stockList(), 3), 100);
  EXPECT_EQ(cell(*page, 1, 0).stockNameText(), "股票1");
  EXPECT_EQ(cell(*page, 1, 0).stockCode(), "SH600001");
  EXPECT_EQ(CC::label1(cell(*page, 1, 1))->text(), "0.82");
  EXPECT_EQ(CC::label2(cell(*page, 1, 1))->text(), "0.5");
  EXPECT_EQ(CC::label2(cell(*page, 1, 1))->textColor(), gfx::Color::red());
  EXPECT_EQ(CC::label2(cell(*page, 1, 2))->textColor(), gfx::Color::green());
  EXPECT_EQ(cell(*page, 1, 3).labelText(), "12");
  EXPECT_EQ(cell(*page, 1, 3).labelColor(), gfx::Color::fromRGB(124, 135, 148));
  EXPECT_FALSE(page->shouldSortColumnWithColumnIndex(1));

  // A tapped row opens the stock page; back on the list nothing is read again.
  ASSERT_TRUE(driver.tap(cell(*page, 2, 1)));
  driver.advance(1);
  auto first = std::dynamic_pointer_cast<YRKTrendContainerViewControllerStandIn>(shell->nav->topViewController());
  ASSERT_TRUE(first);
  EXPECT_EQ(first->currentCode(), "SH600002");
  shell->nav->popViewController(false);
  driver.advance(1);
  ASSERT_EQ(shell->nav->topViewController(), page);
  EXPECT_EQ(news.requestCount(kDay), 1u);

  // Pull-up: the named next page (a list of one page) is appended.
  pullUp(*page);
  ASSERT_TRUE(settle([&] { return page->stockItems().size() == 25; }));
  EXPECT_EQ(page->stockList()->maxRowCount(), 25);
  EXPECT_EQ(NSDictionary_YQYLModel::stockcode(page->stockItems()[24]), "SH600024");
  // The last page names none: the pull-up sends nothing and says so.
  news.clearRequests();
  pullUp(*page);
  driver.advance(1);
  EXPECT_TRUE(news.requests().empty());
  EXPECT_EQ(Loading::upToLoadingView(*page->stockList()->contentTable())->labelSubTitle()->text(),
            YRKYQYLViewController::kNoMoreText);

  // A tap on row 22: the stock page on all 25 rows at that code; past the rows nothing.
  page->handleStockListRowSelectedWithRowIndex(25);
  driver.advance(1);
  EXPECT_EQ(shell->nav->topViewController(), page);
  page->handleStockListRowSelectedWithRowIndex(22);
  driver.advance(1);
  auto container = std::dynamic_pointer_cast<YRKTrendContainerViewControllerStandIn>(shell->nav->topViewController());
  ASSERT_TRUE(container);
  EXPECT_EQ(container->currentCode(), "SH600022");
  ASSERT_EQ(container->stockList().size(), 25u);
  EXPECT_EQ(container->stockList()[3]->name(), "股票3");
  EXPECT_EQ(container->stockList()[3]->stockType(), 1);
}

TEST_F(YQYLPageTest, ChangeColoursBySign) {
  struct Case {
    std::string change;
    gfx::Color colour;
  };
  const Case cases[] = {{"-0.5", gfx::Color::green()}, {"0", gfx::Color::fromRGB(124, 135, 148)},
                        {"1.2", gfx::Color::red()},    {"1.2%", gfx::Color::red()},
                        {"--", gfx::Color::fromRGB(124, 135, 148)}};
  fnd::Value rows = fnd::Value::array();
  for (const Case& c : cases) rows.append(row("SH600000", "浦发银行", c.change, c.change));
  fnd::Value doc = forecastPage(0, 0, "");
  doc.set("stockList", rows);
  news.setJson(kDay, doc);
  auto page = open();
  ASSERT_TRUE(settle([&] { return page->stockItems().size() == std::size(cases); }));
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(CC::label2(cell(*page, int64_t(i), 1))->textColor(), cases[i].colour) << cases[i].change;
    EXPECT_EQ(CC::label2(cell(*page, int64_t(i), 2))->textColor(), cases[i].colour) << cases[i].change;
  }
}

TEST_F(YQYLPageTest, AnotherPeriodDropsTheRowsAndReadsItsFile) {
  news.setJson(kDay, forecastPage(0, 20, ""));
  news.setJson("/wap/data/ipad/stock/list/3/0.json", forecastPage(100, 3, ""));
  auto page = open();
  ASSERT_TRUE(settle([&] { return page->stockItems().size() == 20; }));
  page->handleTitleViewItemSelectedAtIndex(2, "1周");
  EXPECT_TRUE(page->stockItems().empty()) << "rows are dropped before the new file arrives";
  EXPECT_EQ(page->stockList()->maxRowCount(), 0);
  ASSERT_TRUE(settle([&] { return page->stockItems().size() == 3; }));
  EXPECT_EQ(page->currentTitleIdx(), 2u);
  EXPECT_EQ(cell(*page, 0, 0).stockNameText(), "股票100");
  // The same period again reloads its first page in place.
  page->handleTitleViewItemSelectedAtIndex(2, "1周");
  EXPECT_EQ(page->stockItems().size(), 3u);
  ASSERT_TRUE(settle([&] { return news.requestCount("/wap/data/ipad/stock/list/3/0.json") == 2; }));
  // The refresh button reads it again as well, and so does pulling the list down.
  page->handleRefreshBtnPressed(nullptr);
  ASSERT_TRUE(settle([&] { return news.requestCount("/wap/data/ipad/stock/list/3/0.json") == 3; }));
  EXPECT_EQ(page->stockItems().size(), 3u);
  Loading::beginRefresh(*page->stockList()->contentTable());
  driver.advance(1);
  ASSERT_TRUE(settle([&] { return news.requestCount("/wap/data/ipad/stock/list/3/0.json") == 4; }));
}

TEST_F(YQYLPageTest, MalformedDocuments) {
  news.setJson(kDay, forecastPage(0, 4, "/wap/data/ipad/stock/list/1/1.json"));
  auto page = open();
  ASSERT_TRUE(settle([&] { return page->stockItems().size() == 4; }));

  // A failed download keeps the rows and the page they came from.
  news.setDropConnection(kDay);
  page->reloadStockListData();
  ASSERT_TRUE(settle([&] { return !page->isReloading(); }));
  EXPECT_EQ(page->stockItems().size(), 4u);
  EXPECT_TRUE(page->model().isDictionary());

  // Rows that are no dictionaries are dropped; a "stockList" that is no list gives none.
  fnd::Value mixed = forecastPage(0, 2, "");
  fnd::Value list = mixed["stockList"];
  list.append(fnd::Value("not a row"));
  list.append(fnd::Value(7));
  news.setJson(kDay, mixed);
  page->reloadStockListData();
  ASSERT_TRUE(settle([&] { return !page->isReloading(); }));
  EXPECT_EQ(page->stockItems().size(), 2u);
  fnd::Value noList = forecastPage(0, 0, "");
  noList.set("stockList", "x");
  news.setJson(kDay, noList);
  page->reloadStockListData();
  ASSERT_TRUE(settle([&] { return !page->isReloading(); }));
  EXPECT_TRUE(page->stockItems().empty());

  // Text that is not JSON, an empty body, a document that is no object: no page, no rows,
  // every cell "--".
  for (const std::string body : {"<html>gateway error</html>", "", "[]", "42"}) {
    news.setJson(kDay, forecastPage(0, 4, ""));
    page->reloadStockListData();
    ASSERT_TRUE(settle([&] { return !page->isReloading(); }));
    ASSERT_EQ(page->stockItems().size(), 4u);
    news.setBody(kDay, body);
    page->reloadStockListData();
    ASSERT_TRUE(settle([&] { return !page->isReloading(); })) << body;
    EXPECT_TRUE(page->model().isNil()) << body;
    EXPECT_TRUE(page->stockItems().empty()) << body;
    EXPECT_EQ(CC::topTitle(header(*page, 1)), "--") << body;
    EXPECT_EQ(header(*page, 3).labelText(), "--") << body;
  }
  page->stockList()->setMaxRowCount(1);
  page->stockList()->refreshView();
  driver.runUntilIdle();
  EXPECT_EQ(cell(*page, 0, 0).stockNameText(), "--");
  EXPECT_EQ(cell(*page, 0, 2).labelText(), "--");
}

TEST_F(YQYLPageTest, ANextPageOffTheNewsServerEndsTheList) {
  quillon::peers::JsonHttpServer other;
  ASSERT_TRUE(other.start(0));
  other.setJson("/more.json", forecastPage(50, 5, ""));
  news.setJson(kDay, forecastPage(0, 3, other.urlFor("/more.json")));
  auto page = open();
  ASSERT_TRUE(settle([&] { return page->stockItems().size() == 3; }));
  pullUp(*page);
  driver.advance(1);
  EXPECT_EQ(other.requestCount("/more.json"), 0u);
  EXPECT_EQ(page->stockItems().size(), 3u);
  EXPECT_EQ(Loading::upToLoadingView(*page->stockList()->contentTable())->labelSubTitle()->text(),
            YRKYQYLViewController::kNoMoreText);
  other.stop();
}

// A page whose fetches wait for the test.
class HeldPage : public YRKYQYLViewController {
 public:
  test::HeldFetches* held = nullptr;
  void fetchDocument(const std::string& url, std::function<void(YRKNewsDocument::Result)> done) override {
    held->add(url, std::move(done));
  }
};

std::string pageText(int first, int count, const std::string& next) {
  return *JSONFormatFunc::stringFromjsonObject(forecastPage(first, count, next));
}

TEST_F(YQYLPageTest, AReloadAndAPageLoadNeverWriteTheRowsTogether) {
  test::HeldFetches held;
  auto page = CMViewController::create<HeldPage>();
  page->held = &held;
  page->setNewsServer("http://127.0.0.1:1");
  shell->nav->pushViewController(page, false);
  driver.runUntilIdle();
  ASSERT_EQ(held.fetches.size(), 1u) << "the first period is read on appearance";
  EXPECT_EQ(held.fetches[0].url, "http://127.0.0.1:1" + kDay);
  held.answer(0, pageText(0, 20, "/p/1.json"));
  ASSERT_EQ(page->stockItems().size(), 20u);

  // A pull-up while a reload runs sends nothing: the page it continues is being replaced.
  page->reloadStockListData();
  page->requestNextPageData();
  ASSERT_EQ(held.fetches.size(), 2u);
  held.answer(1, pageText(0, 20, "/p/1.json"));
  EXPECT_EQ(page->stockItems().size(), 20u);

  // A reload started while a next page is on its way: the late next page is dropped.
  page->requestNextPageData();
  ASSERT_EQ(held.fetches.size(), 3u);
  EXPECT_EQ(held.fetches[2].url, "http://127.0.0.1:1/p/1.json");
  page->reloadStockListData();
  held.answer(3, pageText(200, 10, "/p/1.json"));
  held.answer(2, pageText(20, 20, ""));
  ASSERT_EQ(page->stockItems().size(), 10u) << "the reload's rows only";
  EXPECT_EQ(NSDictionary_YQYLModel::stockname(page->stockItems()[0]), "股票200");
  EXPECT_EQ(NSDictionary_YQYLModel::nextPage(page->model()), "/p/1.json");
  EXPECT_FALSE(page->isLoadingNextPage());

  // Two reloads: the earlier one's late answer is dropped.
  page->reloadStockListData();
  page->reloadStockListData();
  ASSERT_EQ(held.fetches.size(), 6u);
  held.answer(5, pageText(300, 2, ""));
  held.answer(4, pageText(400, 7, ""));
  ASSERT_EQ(page->stockItems().size(), 2u);
  EXPECT_EQ(NSDictionary_YQYLModel::stockname(page->stockItems()[0]), "股票300");
  EXPECT_FALSE(page->isReloading());
}

TEST(ForecastPagesRegistration, PageJumpsFindTheRealPageByName) {
  fnd::ClassRegistry registry;
  YRKQuoteMarketFactory router;
  registerForecastPages(router, registry);
  auto made = std::dynamic_pointer_cast<YRKYQYLViewController>(registry.create("YRKYQYLViewController"));
  ASSERT_TRUE(made);
  EXPECT_EQ(made->className(), "YRKYQYLViewController");
}

}  // namespace YRKYQYLViewController_test_detail
}  // namespace yrk
