// The widget's page against the quote service of the simulated exchange: which codes it asks
// for, the rows it shows, its updates and failures, and the URLs its taps open.
#include "TodayViewController.h"

#include <gtest/gtest.h>

#include "Foundation/Json.h"
#include "Graphics/testing/ImageCompare.h"
#include "TestSupport/SourcePath.h"
#include "UIKit/Render.h"
#include "UIKit/UITest.h"
#include "WidgetTestSupport.h"

namespace yrk::TodayViewController_test {

using widget_testing::WidgetFixture;

const std::vector<std::string> kIndices{"SH000001", "SZ399001", "SZ399006"};

std::vector<std::string> join(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class TodayViewControllerTest : public WidgetFixture {
 protected:
  int64_t rows() { return page->mainTableView()->numberOfRowsInSection(0); }
  double rowsHeight() {
    double total = 0;
    for (int64_t r = 0; r < rows(); ++r) total += page->mainTableView()->rectForRowAtIndexPath({0, r}).height();
    return total;
  }
  ui::TableViewCellPtr cell(int64_t row) {
    page->mainTableView()->scrollToRowAtIndexPath({0, row}, ui::TableViewScrollPosition::None, false);
    return page->mainTableView()->cellForRowAtIndexPath({0, row});
  }
  std::string codeShown(int64_t row) {
    auto c = std::dynamic_pointer_cast<CMWidgetNormalCell>(cell(row));
    return c ? c->codeLabel()->text() : "";
  }
  std::vector<std::string> requested() const {
    const auto targets = server.requestTargets();
    if (targets.empty()) return {};
    std::vector<std::string> codes;
    std::string list = targets.back().substr(targets.back().find("stockcode=") + 10);
    for (size_t at = 0; at <= list.size();) {
      const size_t comma = std::min(list.find(',', at), list.size());
      codes.push_back(list.substr(at, comma - at));
      at = comma + 1;
    }
    return codes;
  }
};

TEST_F(TodayViewControllerTest, AsksForTheIndicesAndTheFirstTenValidStocksAndShowsUpToSeven) {
  const auto stocks = stockCodes(12);
  fnd::Value gappy = listOf(stocks);
  // Among the first ten: one without a type, one without a code, one with a code that is no
  // market code (it would change the request); they still count toward the ten.
  gappy[1].remove("type");
  gappy[4].set("code", "");
  gappy[6].set("code", "SH600000,../x");
  struct Case {
    std::string name;
    fnd::Value list;
    double height;
    std::vector<std::string> codes;
    int64_t rows;
    double rowsHeight;
    bool more;
  } cases[] = {
      {"no list", fnd::Value(), 70, kIndices, 1, 70, false},
      {"seven", listOf({stocks.begin(), stocks.begin() + 7}), 420, join(kIndices, {stocks.begin(), stocks.begin() + 7}), 8,
       420, false},
      {"eight", listOf({stocks.begin(), stocks.begin() + 8}), 470, join(kIndices, {stocks.begin(), stocks.begin() + 8}), 9,
       460, true},
      {"twelve", listOf(stocks), 570, join(kIndices, {stocks.begin(), stocks.begin() + 10}), 9, 460, true},
      {"gaps", gappy, 570,
       join(kIndices, {stocks[0], stocks[2], stocks[3], stocks[5], stocks[7], stocks[8], stocks[9]}), 8, 420, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.list.isAbsent())
      shared.removeObjectForKey(TodayViewController::kSelfStockKey);
    else
      storeList(c.list);
    local.removeObjectForKey(TodayViewController::kLocalStockKey);
    ASSERT_EQ(show(), WidgetUpdateResult::NewData);
    EXPECT_EQ(page->preferredContentSize(), gfx::Size(375, c.height));
    EXPECT_EQ(host->window()->frame().size, gfx::Size(375, c.height));
    EXPECT_EQ(requested(), c.codes);
    EXPECT_EQ(page->selfStockDicArray().count(), c.codes.size());
    EXPECT_EQ(rows(), c.rows);
    EXPECT_EQ(rowsHeight(), c.rowsHeight);
    // The rows show the answer's stocks in request order.
    for (int64_t r = 1; r < rows() - (c.more ? 1 : 0); ++r) {
      EXPECT_EQ(codeShown(r), c.codes[size_t(r) + 2].substr(2)) << r;
    }
    if (c.more) {
      EXPECT_TRUE(ui::test::find(*cell(8), ui::test::Query::withText("查看更多...")));
    }
    // The header shows the three indices.
    auto head = std::dynamic_pointer_cast<CMWidgetHeadTableViewCell>(cell(0));
    ASSERT_TRUE(head);
    EXPECT_EQ(head->box(0)->nameLabel()->text(), exchange->security("SH000001")->name);
    EXPECT_EQ(head->box(2)->nameLabel()->text(), exchange->security("SZ399006")->name);
  }
}

TEST_F(TodayViewControllerTest, TapsOpenTheApplicationOnTheIndexOrStockTapped) {
  auto stocks = stockCodes(9);
  fnd::Value list = listOf(stocks, "1");
  list[0].set("type", "3");
  // A self-stock that is also an index: asked twice, opened as an index.
  list[1].set("code", "SZ399001");
  list[1].set("type", "5");
  storeList(list);
  ASSERT_EQ(show(), WidgetUpdateResult::NewData);
  const auto codes = requested();
  EXPECT_EQ(std::count(codes.begin(), codes.end(), "SZ399001"), 2);
  ui::test::Driver driver;
  auto head = std::dynamic_pointer_cast<CMWidgetHeadTableViewCell>(cell(0));
  ASSERT_TRUE(head);
  EXPECT_TRUE(driver.tap(*head->box(2)));
  // A selection of the header row that no box takes opens nothing.
  page->mainTableView()->tapRowAtIndexPath({0, 0});
  page->mainTableView()->tapRowAtIndexPath({0, 1});
  page->mainTableView()->tapRowAtIndexPath({0, 2});
  page->mainTableView()->tapRowAtIndexPath({0, 3});
  page->mainTableView()->tapRowAtIndexPath({0, 8});
  EXPECT_EQ(opened, (std::vector<std::string>{
                        "yrktovra://params?WidgetType=0&WidgetCode=SZ399006",
                        "yrktovra://params?WidgetType=3&WidgetCode=" + stocks[0],
                        "yrktovra://params?WidgetType=0&WidgetCode=SZ399001",
                        "yrktovra://params?WidgetType=1&WidgetCode=" + stocks[2],
                        "yrktovra://params?WidgetType=&WidgetCode=more",
                    }));
  EXPECT_EQ(logged, std::vector<std::string>(5, "open url result:1"));
  EXPECT_FALSE(page->mainTableView()->indexPathForSelectedRow());
}

TEST_F(TodayViewControllerTest, TheChangeButtonSwitchesEveryRowUntilTheNextLoad) {
  storeList(listOf(stockCodes(3)));
  ASSERT_EQ(show(), WidgetUpdateResult::NewData);
  auto titles = [&] {
    std::vector<std::string> out;
    for (int64_t r = 1; r < rows(); ++r)
      out.push_back(std::dynamic_pointer_cast<CMWidgetNormalCell>(cell(r))->changeButton()->currentTitle());
    return out;
  };
  auto expected = [&](const char* key) {
    std::vector<std::string> out;
    for (size_t i = 3; i < page->selfStockDicArray().count(); ++i) {
      const std::string v = page->selfStockDicArray()[i].stringFor(key);
      out.push_back(widgetNumber(v) > 0 ? "+" + v : v);
    }
    return out;
  };
  EXPECT_EQ(titles(), expected("updnratio"));
  ui::test::Driver driver;
  EXPECT_TRUE(driver.tap(*std::dynamic_pointer_cast<CMWidgetNormalCell>(cell(2))->changeButton()));
  EXPECT_EQ(page->categoryType(), 1);
  EXPECT_EQ(titles(), expected("updn"));
  // A new page starts with the ratio again.
  host.reset();
  ASSERT_EQ(show(), WidgetUpdateResult::NewData);
  EXPECT_EQ(page->categoryType(), 0);
  EXPECT_EQ(titles(), expected("updnratio"));
}

TEST_F(TodayViewControllerTest, UpdatesReportNewDataNoChangeAndFailureTruthfully) {
  const auto stocks = stockCodes(4);
  storeList(listOf({stocks[0], stocks[1], stocks[2]}));
  ASSERT_EQ(show(), WidgetUpdateResult::NewData);
  EXPECT_EQ(update(), WidgetUpdateResult::NoData);
  // A stock added to the self list shows at the next update.
  storeList(listOf(stocks));
  EXPECT_EQ(update(), WidgetUpdateResult::NewData);
  EXPECT_EQ(rows(), 5);
  EXPECT_EQ(codeShown(4), stocks[3].substr(2));
  const fnd::Value good = page->selfStockDicArray();
  EXPECT_EQ(local.arrayForKey(TodayViewController::kLocalStockKey), good);

  // Answers that carry nothing leave the last good rows.
  for (const char* body : {R"({"data":[]})", R"({"result":1})", "<html>busy</html>", R"({"data":[1,"x"]})"}) {
    SCOPED_TRACE(body);
    server.setReplyOverride(body);
    EXPECT_EQ(update(), WidgetUpdateResult::Failed);
    EXPECT_EQ(page->selfStockDicArray(), good);
    EXPECT_EQ(rows(), 5);
  }
  // An empty answer after a good one while a stock left the list: the earlier rows, with the
  // types of the list as it is now (the stock gone opens as type "1").
  fnd::Value list = listOf({stocks[0], stocks[1], stocks[2]}, "2");
  storeList(list);
  EXPECT_EQ(update(), WidgetUpdateResult::NewData);
  EXPECT_EQ(rows(), 5);
  page->mainTableView()->tapRowAtIndexPath({0, 1});
  page->mainTableView()->tapRowAtIndexPath({0, 4});
  EXPECT_EQ(opened, (std::vector<std::string>{"yrktovra://params?WidgetType=2&WidgetCode=" + stocks[0],
                                              "yrktovra://params?WidgetType=1&WidgetCode=" + stocks[3]}));
  // The answer bounds what is taken: never more entries than codes asked.
  server.setReplyOverride(server.answerFor(join(kIndices, stocks), widget_testing::kAt));
  EXPECT_EQ(update(), WidgetUpdateResult::NewData);
  EXPECT_EQ(page->selfStockDicArray().count(), 6u);
  server.setReplyOverride(std::nullopt);
  // No service at all.
  server.stop();
  EXPECT_EQ(update(), WidgetUpdateResult::Failed);
  EXPECT_EQ(page->selfStockDicArray().count(), 6u);
  EXPECT_EQ(rows(), 4);
}

TEST_F(TodayViewControllerTest, TheRequestNeverHoldsThePageAndTimesOut) {
  const auto stocks = stockCodes(2);
  storeList(listOf(stocks));
  ASSERT_EQ(show(), WidgetUpdateResult::NewData);
  const fnd::Value good = page->selfStockDicArray();
  // A new page shows the local copy at once, while the request waits on the service.
  server.setHeld(true);
  TodayViewController::Options o = options();
  o.timeoutSeconds = 0.5;
  const size_t before = results.size();
  startPage(o);
  EXPECT_TRUE(page->isRequesting());
  EXPECT_EQ(page->selfStockDicArray(), good);
  EXPECT_EQ(rows(), 3);
  // The time-out ends the wait; the page shows what it showed (the local copy, new to the host).
  EXPECT_EQ(waitForResult(before), WidgetUpdateResult::NewData);
  EXPECT_FALSE(page->isRequesting());
  EXPECT_EQ(page->selfStockDicArray(), good);
  // An update that times out changed nothing: a failure.
  EXPECT_EQ(update(), WidgetUpdateResult::Failed);
  EXPECT_EQ(rows(), 3);
  server.setHeld(false);
  EXPECT_EQ(update(), WidgetUpdateResult::NoData);
}

TEST_F(TodayViewControllerTest, WithoutAnAnswerOrALocalCopyTheHeaderAloneKeepsItsPlaceholders) {
  storeList(listOf(stockCodes(5)));
  TodayViewController::Options o = options();
  o.quoteServer = "file:///etc/passwd";
  EXPECT_EQ(show(o), WidgetUpdateResult::NewData);  // the list was read; nothing was fetched
  EXPECT_TRUE(server.requestTargets().empty());
  EXPECT_EQ(rows(), 1);
  auto head = std::dynamic_pointer_cast<CMWidgetHeadTableViewCell>(cell(0));
  EXPECT_EQ(head->box(0)->nameLabel()->text(), "--");
  EXPECT_EQ(head->box(0)->priceLabel()->text(), "--");
  EXPECT_EQ(update(), WidgetUpdateResult::Failed);
}

// The widget as it shows: the header alone, seven stocks, and the "more" row.
TEST_F(TodayViewControllerTest, Goldens) {
  struct Case {
    const char* name;
    size_t stocks;
  } cases[] = {{"widget-header-only", 0}, {"widget-seven-rows", 7}, {"widget-more-row", 12}};
  const auto goldens = quillon::test::sourceFolderOf(__FILE__) / "testdata" / "goldens";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    storeList(listOf(stockCodes(c.stocks)));
    host.reset();
    ASSERT_EQ(show(), WidgetUpdateResult::NewData);
    const gfx::Image image = ui::renderToImage(*host->window(), 2);
    EXPECT_TRUE(gfx::test::matchesGolden(image, goldens / (std::string(c.name) + ".png"), 8, 0.01));
  }
}

}  // namespace yrk::TodayViewController_test
