// The dragon-tiger block in a plain host view: the published list from a loopback HTTP server
// (and its malformed variants), the quotes of its codes from the simulated exchange over the
// market channel (request bytes, rows, reasons), the column titles, a tap, and what a bad
// document or a failed download leaves.

#include "LHBExtendObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DLCommonFunc.h"
#include "SimExchangeLists.h"
#include "UIColor+Util.h"
#include "YRKExtendContentHostView.h"
#include "YRKStockListItem+Tools.h"
#include "YRKStockPageEntry.h"
#include "testing/ExtendBlockTestFixture.h"

namespace yrk {
namespace LHBExtendObject_test {

using quillon::peers::SimExchangeLists;
using Bytes = fnd::Bytes;

TEST(LHBPublishedList, DocumentsGiveTheirEntriesOrNone) {
  struct Case {
    const char* text;
    std::optional<std::vector<std::string>> codes;
  };
  const Case cases[] = {
      {R"({"data":[{"stockcode":"SH600000","sszt":"a"},{"stockcode":"SZ000001"}]})",
       std::vector<std::string>{"SH600000", "SZ000001"}},
      {R"([{"data":[{"stockcode":"SH600000"}]},{"data":[]}])", std::vector<std::string>{"SH600000"}},
      // Entries without a code, or that are no objects, are left out.
      {R"({"data":[{"sszt":"x"},3,{"stockcode":""},{"stockcode":7},{"stockcode":"SZ000002"}]})",
       std::vector<std::string>{"SZ000002"}},
      {R"({"data":[]})", std::vector<std::string>{}},
      {R"([])", std::nullopt},
      {R"(not json)", std::nullopt},
      {R"({"list":[{"stockcode":"SH600000"}]})", std::nullopt},
      {R"({"data":{"stockcode":"SH600000"}})", std::nullopt},
      {R"(42)", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    const auto entries = LHBExtendObject::entriesFromDocument(c.text);
    ASSERT_EQ(entries.has_value(), c.codes.has_value()) << c.text;
    if (!entries) continue;
    std::vector<std::string> codes;
    for (const auto& e : *entries) codes.push_back(e["stockcode"].str());
    EXPECT_EQ(codes, *c.codes) << c.text;
  }
}

class LHBExtendTest : public test::ExtendBlockTest {
 protected:
  LHBExtendTest() : ExtendBlockTest(0) {}
  void SetUp() override {
    ExtendBlockTest::SetUp();
    auto model = std::make_shared<YRKStockModel>();
    model->setCode("SZ399006");
    model->setName("创业板指");
    block = LHBExtendObject::initWithModel(model);
    block->setNewsServer(news.urlFor(""));
    host->setExtendObject(block);
    SimExchangeLists::Query q;
    q.listId = 0;
    q.sortField = 1;
    q.reqCount = 4;
    shares = SimExchangeLists::pageCodes(*exchange, q, at);
    ASSERT_EQ(shares.size(), 4u);
  }
  void TearDown() override {
    block.reset();
    ExtendBlockTest::TearDown();
  }

  void publish(const std::vector<std::pair<std::string, std::string>>& entries) {
    fnd::Value data = fnd::Value::array();
    for (const auto& [code, reason] : entries)
      data.append(fnd::Value::dictionary({{"stockcode", code}, {"sszt", reason}}));
    news.setJson(LHBExtendObject::kListPath, fnd::Value::dictionary({{"data", data}}));
  }
  // Loads the list and waits until the download and everything it started are done.
  void load(size_t downloads) {
    block->loadData();
    ASSERT_TRUE(news.waitForRequests(LHBExtendObject::kListPath, downloads, 30));
    settle();
  }
  static Bytes codesBody(const std::vector<std::string>& codes) {
    Bytes b;
    DLCommonFunc::writeUnsignedShort(b, 107);
    DLCommonFunc::writeUnsignedShort(b, 1024);
    DLCommonFunc::writeShort(b, int16_t(codes.size()));
    for (const auto& c : codes) DLCommonFunc::writeString(b, c);
    return b;
  }
  std::shared_ptr<LHBStockListCell> cellAt(int64_t row) {
    return std::dynamic_pointer_cast<LHBStockListCell>(host->marketTableView()->cellForRowAtIndexPath({0, row}));
  }

  std::shared_ptr<LHBExtendObject> block;
  std::vector<std::string> shares;
};

TEST_F(LHBExtendTest, JoinsThePublishedListWithTheExchangesQuotes) {
  // The exchange does not know the second code: the rows after it keep their own reasons.
  publish({{shares[0], "连续三日涨幅偏离"}, {"SZ009999", "无此股票"}, {shares[1], "换手率达20%"}, {shares[2], "振幅达15%"}});
  load(1);
  ASSERT_TRUE(waitFor([&] { return block->listArray().size() == 3; }));
  const auto sent = newRequests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], codesBody({shares[0], "SZ009999", shares[1], shares[2]}));
  EXPECT_EQ(host->receivedCount(), 1);
  EXPECT_EQ(news.requests().at(0).request.method, "GET");

  auto* table = host->marketTableView().get();
  ASSERT_EQ(table->numberOfRowsInSection(0), 3);
  const std::vector<std::string> reasons = {"连续三日涨幅偏离", "换手率达20%", "振幅达15%"};
  const std::vector<std::string> codes = {shares[0], shares[1], shares[2]};
  for (int64_t row = 0; row < 3; ++row) {
    const auto& item = *block->listArray()[size_t(row)];
    EXPECT_EQ(item.code(), codes[size_t(row)]);
    auto cell = cellAt(row);
    ASSERT_TRUE(cell) << row;
    EXPECT_EQ(cell->nameLabel()->text(), item.name());
    EXPECT_EQ(cell->codeLabel()->text(), item.code());
    EXPECT_EQ(cell->zfLabel()->text(), YRKStockListItemTools::getZFString(item));
    EXPECT_EQ(cell->zfLabel()->textColor(), YRKStockListItemTools::getZFColor(item).color());
    EXPECT_EQ(cell->fiveZFLabel()->text(), YRKStockListItemTools::getZF7DayString(item));
    EXPECT_EQ(cell->resonLabel()->text(), reasons[size_t(row)]);
    EXPECT_EQ(cell->resonLabel()->textColor(), UIColor_RGB::color255WithRed(128, 128, 128));
  }

  // The column titles, with separators at the left edges of the second to fourth columns.
  auto header = std::dynamic_pointer_cast<StockListHeader>(table->headerViewForSection(0));
  ASSERT_TRUE(header);
  std::vector<std::string> titles;
  for (const auto& l : header->labels()) titles.push_back(l->text());
  EXPECT_EQ(titles, (std::vector<std::string>{"名称代码", "涨幅", "5日涨幅", "关注原因"}));
  ASSERT_EQ(header->imgViewArray().size(), 3u);
  EXPECT_DOUBLE_EQ(header->imgViewArray()[0]->frame().x(), 0.25 * 375);
  EXPECT_DOUBLE_EQ(header->imgViewArray()[1]->frame().x(), 0.4 * 375);
  EXPECT_DOUBLE_EQ(header->imgViewArray()[2]->frame().x(), 0.7 * 375);

  // The periodic refresh asks for the quotes again, without downloading the list.
  host->refreshTick();
  ASSERT_TRUE(waitFor([&] { return host->receivedCount() == 2; }));
  EXPECT_EQ(newRequests().size(), 1u);
  EXPECT_EQ(news.requestCount(LHBExtendObject::kListPath), 1u);

  table->tapRowAtIndexPath({0, 1});
  driver.advance(1);
  auto stock = std::dynamic_pointer_cast<YRKTrendContainerViewControllerStandIn>(shell->nav->topViewController());
  ASSERT_TRUE(stock);
  EXPECT_EQ(stock->source(), 1);
  EXPECT_EQ(stock->currentCode(), shares[1]);
  EXPECT_EQ(stock->stockList().size(), 3u);
}

TEST_F(LHBExtendTest, BadDocumentsClearTheEntriesAndFailedDownloadsKeepThem) {
  publish({{shares[0], "甲"}, {shares[1], "乙"}});
  load(1);
  ASSERT_TRUE(waitFor([&] { return block->listArray().size() == 2; }));
  newRequests();

  // Not JSON: no entries, nothing asked; the rows keep their quotes and lose their reasons.
  news.setBody(LHBExtendObject::kListPath, "<html>busy</html>");
  load(2);
  EXPECT_TRUE(block->dicArray().empty());
  EXPECT_TRUE(newRequests().empty());
  EXPECT_EQ(block->listArray().size(), 2u);
  host->reloadExtendContent();
  driver.runUntilIdle();
  ASSERT_TRUE(cellAt(0));
  EXPECT_EQ(cellAt(0)->resonLabel()->text(), "");

  // A good list again, then a download that fails: the entries stay and are asked again.
  publish({{shares[2], "丙"}});
  load(3);
  ASSERT_TRUE(waitFor([&] { return block->listArray().size() == 1; }));
  newRequests();
  news.setDropConnection(LHBExtendObject::kListPath);
  const int64_t received = host->receivedCount();
  block->loadData();
  ASSERT_TRUE(waitFor([&] { return host->receivedCount() > received; }));
  ASSERT_EQ(block->dicArray().size(), 1u);
  EXPECT_EQ(newRequests(), std::vector<Bytes>{codesBody({shares[2]})});
  EXPECT_EQ(cellAt(0)->resonLabel()->text(), "丙");
}

TEST_F(LHBExtendTest, EmptyListAsksNothingAndShowsOnlyTheHeader) {
  publish({});
  load(1);
  EXPECT_TRUE(newRequests().empty());
  EXPECT_EQ(host->marketTableView()->numberOfRowsInSection(0), 0);
  EXPECT_TRUE(host->marketTableView()->headerViewForSection(0));
  EXPECT_EQ(host->reloadCount(), 0);

  // A pull-down that finds nothing to ask for still ends.
  host->pullDown();
  ASSERT_TRUE(news.waitForRequests(LHBExtendObject::kListPath, 2, 30));
  settle();
  EXPECT_FALSE(host->isRefreshing());
  EXPECT_TRUE(newRequests().empty());
  EXPECT_EQ(host->reloadCount(), 0);

  host->memoryWarning();
  EXPECT_TRUE(block->dicArray().empty());
  EXPECT_TRUE(block->listArray().empty());
}

}  // namespace LHBExtendObject_test
}  // namespace yrk
