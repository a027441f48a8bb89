// The fundamentals block: the document address, the blocks numbered in list order with their
// heights and grids (from the documents peer's answer), the filler, and the no-data texts before
// an answer, after a failure, after an empty answer and after a reset that followed a failure.

#include "CMBasicSideExtendObject.h"

#include <gtest/gtest.h>

#include "CMLoadingStatusViews.h"
#include "KLineFundamentalSideNewData.h"
#include "MRDWebStockFundamentalSideParse.h"
#include "StockExtendTestSupport.h"
#include "UIKit/Screen.h"

namespace yrk {
namespace CMBasicSideExtendObject_test {

using Block = CMBasicSideExtendObject;

TEST(FundamentalsAddress, DocumentOfTheSecurity) {
  EXPECT_EQ(Block::documentUrl("http://news.test/", "SH600100", "20243131405"),
            "http://news.test/wap/data/ipad/stock/SH/00/600100/f10/F10_Jbm.json?keytime=20243131405");
  EXPECT_EQ(Block::documentUrl("http://news.test", "SZ000002", "1"),
            "http://news.test/wap/data/ipad/stock/SZ/02/000002/f10/F10_Jbm.json?keytime=1");
  EXPECT_EQ(Block::documentUrl("http://news.test", "SH", "1"), "");
}

class FundamentalsTest : public test::StockExtendTest {
 protected:
  void SetUp() override {
    StockExtendTest::SetUp();
    pageHost->setChartRowHeight(0);
    pageHost->setBlockSection(2);
  }
  std::shared_ptr<Block> shown(const std::string& code, const std::string& server) {
    auto block = Block::initWithCode(code);
    block->setNewsServer(server);
    pageHost->setExtendObject(block);
    return block;
  }
  std::string noDataText(Block& block) {
    auto cell = block.tableViewCellForRowAtIndex(*pageHost->marketTableView(), {2, 0});
    auto error = std::dynamic_pointer_cast<ErrorView>(cell->contentView()->viewWithTag(Block::kErrorViewTag));
    return error ? error->errorTextTip()->text() : "?";
  }
  double freeHeight() const { return ui::Screen::main().bounds().height() - 20 - 44 - 30; }
};

TEST_F(FundamentalsTest, BlocksFollowTheDocument) {
  auto block = shown("SH600100", content->base());
  EXPECT_EQ(noDataText(*block), "暂时无数据!");
  block->loadData();
  ASSERT_TRUE(waitFor([&] { return block->dataArray().count() > 0; }));
  ASSERT_EQ(block->numberOfRows(2), 5);
  auto& table = *pageHost->marketTableView();

  auto text = std::dynamic_pointer_cast<CMBasicContentSideCell>(block->tableViewCellForRowAtIndex(table, {2, 0}));
  ASSERT_TRUE(text);
  EXPECT_EQ(text->cellTitleView()->titleNumLabel()->text(), "1");
  EXPECT_EQ(text->cellTitleView()->titleLabel()->text(), "公司概况");
  EXPECT_NE(text->contentLabel()->text().find("江岳银行"), std::string::npos);
  EXPECT_EQ(block->heightForRowAtIndex({2, 0}), text->contentLabel()->frame().height() + 27 + 3);

  auto grid = std::dynamic_pointer_cast<CMBasicRectSideCell>(block->tableViewCellForRowAtIndex(table, {2, 2}));
  ASSERT_TRUE(grid);
  EXPECT_EQ(grid->cellTitleView()->titleNumLabel()->text(), "3.");
  EXPECT_EQ(grid->rectBaseView()->row(), 4);
  EXPECT_EQ(grid->rectBaseView()->frame().height(), 4 * 27);
  EXPECT_EQ(grid->rectBaseView()->dataArray().at(0).at(0), fnd::Value("每股收益"));
  EXPECT_EQ(block->heightForRowAtIndex({2, 2}), 4 * 27 + 27);
  auto shares = std::dynamic_pointer_cast<CMBasicRectSideCell>(block->tableViewCellForRowAtIndex(table, {2, 3}));
  ASSERT_TRUE(shares);
  EXPECT_EQ(shares->rectBaseView()->row(), 3);
  EXPECT_EQ(block->heightForRowAtIndex({2, 3}), 108);

  // The filler takes what the blocks leave, however often the table asks.
  double blocks = 0;
  for (int64_t r = 0; r < 4; ++r) blocks += block->heightForRowAtIndex({2, r});
  const double filler = block->heightForRowAtIndex({2, 4});
  EXPECT_DOUBLE_EQ(block->heightForRowAtIndex({2, 4}), filler);
  EXPECT_DOUBLE_EQ(filler, std::max(0.0, freeHeight() - blocks));

  // The request named the document with its five-minute key time.
  EXPECT_EQ(content->requestCount("/wap/data/ipad/stock/SH/00/600100/f10/F10_Jbm.json"), 1u);
}

TEST_F(FundamentalsTest, FailuresAndEmptyAnswers) {
  // A security the server does not list: the request fails.
  auto block = shown("SH699999", content->base());
  block->loadData();
  ASSERT_TRUE(waitFor([&] { return block->responseType() == 1; }));
  EXPECT_EQ(noDataText(*block), "数据请求失败!请刷新");
  EXPECT_EQ(block->heightForRowAtIndex({2, 0}), freeHeight());
  // A reset for another code keeps the failed state until the next answer.
  block->resetExtendContentWithCode("SH600100");
  EXPECT_EQ(noDataText(*block), "数据请求失败!请刷新");

  // An answer without items empties the list; one of another class changes nothing.
  block->setCode("SH600100");
  block->setNewsServer(content->base());
  block->loadData();
  ASSERT_TRUE(waitFor([&] { return block->responseType() == 0; }));
  ASSERT_EQ(block->dataArray().count(), 4u);
  auto other = std::make_shared<KLineFundamentalSideNewData>();
  block->answered(fnd::Value(std::static_pointer_cast<fnd::Object>(other)));
  EXPECT_EQ(block->dataArray().count(), 4u);
  auto empty = std::make_shared<MRDWebStockFundamentalSideParse>();
  empty->parseFromData(fnd::Bytes(), fnd::Value());
  block->answered(fnd::Value(std::static_pointer_cast<fnd::Object>(empty)));
  EXPECT_EQ(block->dataArray().count(), 0u);
  EXPECT_EQ(noDataText(*block), "数据请求失败!请刷新");
}

TEST_F(FundamentalsTest, TheServerWantsTheKeyTime) {
  // The documents peer refuses a document asked without its key time.
  quillon::peers::HttpRequest request;
  request.method = "GET";
  request.target = "/wap/data/ipad/stock/SH/00/600100/f10/F10_Jbm.json";
  auto answer = content->handle(request);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 400);
  request.target += "?keytime=20243131405";
  answer = content->handle(request);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 200);
}

}  // namespace CMBasicSideExtendObject_test
}  // namespace yrk
