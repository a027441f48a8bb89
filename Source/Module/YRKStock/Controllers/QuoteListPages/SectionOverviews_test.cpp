// The section overviews: HK's three-plus-three merge, the index board rows, and the third board's
// own batch answered by the simulated exchange over the market channel and filed by tag.

#include "SectionOverviews.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>
#include <vector>

#include "MRDPackageData2955.h"
#include "MarketDataCenterTestSupport.h"
#include "SimExchange.h"
#include "SimExchangeMarket.h"
#include "SimExchangeProducts.h"
#include "UIKit/Screen.h"
#include "YRKMarketListDataCenter.h"
#include "YRKProjectContext.h"
#include "YRKQuoteMarketFactory.h"
#include "testing/MarketOverviewsTestSupport.h"
#include "testing/MarketPagesTestSupport.h"
#include "testing/SectionListTestSupport.h"

namespace yrk {
namespace SectionOverviews_test {

using V = fnd::Value;

V record(int64_t type, int64_t tag, const std::vector<std::string>& codes) { return test::listRecord(tag, codes, type); }

std::vector<std::string> codesIn(const MarketSectionListView& view, int64_t section) {
  std::vector<std::string> out;
  if (const auto* rows = view.marketDataInSection(section)) {
    for (const auto& row : *rows) out.push_back(row->code());
  }
  return out;
}

TEST(SectionOverviews, HongKongMergesThreePlusThreeReadingTheSecondBackwards) {
  ui::Screen::setMetrics({375, 667}, 1);
  auto hk = CMView::create<HKStockListView>(gfx::Rect{0, 0, 375, 500}, std::weak_ptr<fnd::Object>());
  EXPECT_EQ(hk->threeIndexList().size(), 3u);
  EXPECT_EQ(hk->sectionTitleList().size(), 6u);
  hk->updateMarketData(V::array({record(2955, 1, {"a", "b", "c"}), record(2955, 2, {"x", "y", "z"}),
                                 record(2955, 3, {"d", "e", "f"}), record(2955, 4, {"u", "v"}),
                                 record(2955, 13, {"skip"}), record(2938, 5, {"skip"}),
                                 record(2955, 0, {"HKHSI", "HKHSCEI", "HKHSCCI"})}));
  EXPECT_EQ(codesIn(*hk, 0), (std::vector<std::string>{"a", "b", "c", "z", "y", "x"}));
  EXPECT_EQ(codesIn(*hk, 1), (std::vector<std::string>{"d", "e", "f", "u", "v"})) << "five rows stay in reply order";
  EXPECT_EQ(hk->marketDataInSection(6), nullptr) << "tag 13 is out of range";
  EXPECT_EQ(hk->marketDataInSection(2), nullptr) << "another interface is skipped";
  EXPECT_EQ(hk->stockDataArray().size(), 3u);
  ASSERT_NE(hk->marketListView()->tableHeaderView(), nullptr);
  EXPECT_DOUBLE_EQ(hk->marketListView()->tableHeaderView()->frame().height(), 108);

  hk->updateMarketData(V::array({record(2955, 2, {"p", "q", "r"})}));
  EXPECT_EQ(codesIn(*hk, 0), (std::vector<std::string>{"p", "q", "r"})) << "an even tag alone appends to an empty array";
  hk->updateMarketData(V::array());
  EXPECT_EQ(codesIn(*hk, 0), (std::vector<std::string>{"p", "q", "r"}));
}

TEST(SectionOverviews, IndexSectionsShowThreeBoardsToARow) {
  ui::Screen::setMetrics({375, 667}, 1);
  auto index = CMView::create<StockIndexListView>(gfx::Rect{0, 0, 375, 500}, std::weak_ptr<fnd::Object>());
  ASSERT_GE(index->indexSectionList().size(), 3u);
  auto& table = *index->marketListView();
  EXPECT_EQ(index->numberOfRowsInSection(table, 0), 2) << "no data: two empty rows";
  index->updateMarketData(V::array({record(2955, 0, {"1", "2", "3", "4"}), record(2955, 1, {}),
                                    record(2955, 4, {"1", "2", "3", "4", "5", "6", "7"})}));
  EXPECT_EQ(index->numberOfRowsInSection(table, 0), 2);
  EXPECT_EQ(index->numberOfRowsInSection(table, 1), 2);
  EXPECT_EQ(index->numberOfRowsInSection(table, 4), 3);
}

class OverviewExchangeTest : public test::MarketDataCenterTest {
 protected:
  void SetUp() override {
    ui::Screen::setMetrics({375, 667}, 1);
    quillon::peers::installWholeExchange(market, exchange,
                                         [] { return quillon::peers::SimExchange::beijingTime(2024, 3, 13, 10, 15); });
    MarketDataCenterTest::SetUp();
    center = std::make_unique<YRKMarketListDataCenter>();
    registerQuoteListRoutes();
  }
  void TearDown() override {
    YRKQuoteListRoutes::setShared(nullptr);
    center.reset();
    MarketDataCenterTest::TearDown();
  }
  std::shared_ptr<quillon::peers::SimExchange> exchange = std::make_shared<quillon::peers::SimExchange>();
  std::unique_ptr<YRKMarketListDataCenter> center;
};

class KeyDelegate : public YRKMarketListDataCenterDelegate {
 public:
  void didReceiveData(const V& records, const std::string& key) override {
    keys.push_back(key);
    if (auto v = view.lock()) v->updateMarketData(records);
  }
  std::weak_ptr<MarketSectionListView> view;
  std::vector<std::string> keys;
};

TEST_F(OverviewExchangeTest, TheThirdBoardFillsItsFiveSectionsFromOneGroupedRequest) {
  auto threed = CMView::create<ThreedBoardListView>(gfx::Rect{0, 0, 375, 500}, std::weak_ptr<fnd::Object>());
  auto delegate = std::make_shared<KeyDelegate>();
  delegate->view = threed;
  center->setDelegate(delegate);
  threed->sendOverviewRequests(*center, 178);
  ASSERT_TRUE(test::waitUntil([&] { return !delegate->keys.empty(); }, 60.0));
  EXPECT_EQ(delegate->keys, std::vector<std::string>{"HSMarketothser_178"});
  EXPECT_EQ(market.receivedCount(2955), 5u);
  for (int64_t section = 0; section < 5; ++section) {
    const auto* rows = threed->marketDataInSection(section);
    ASSERT_NE(rows, nullptr) << section;
    EXPECT_FALSE(rows->empty()) << section;
  }
}

TEST_F(OverviewExchangeTest, RegisteredPlateAndRankingPagesFillFromThePagesViewBatches) {
  registerSectionOverviews();
  auto forward = std::make_shared<test::PagesForward>();
  center->setDelegate(forward);
  auto pages = CMView::create<YrkMarketPagesView>(gfx::Rect{0, 0, 375, 560}, std::weak_ptr<fnd::Object>());
  pages->setDataCenter(*center);
  forward->pages = pages;
  auto entry = [](int64_t id) { return V::dictionary({{"type", 7}, {"id", id}, {"name", "p"}, {"urlPath", ""}}); };
  pages->buildMarketMenu(V::array({entry(2), entry(4)}));
  auto plate = std::dynamic_pointer_cast<PlateStockListView>(pages->marketTabViewByMarket(2));
  auto hs = std::dynamic_pointer_cast<HSStockListView>(pages->marketTabViewByMarket(4));
  ASSERT_NE(plate, nullptr);
  ASSERT_NE(hs, nullptr);
  ASSERT_TRUE(test::waitUntil([&] { return !forward->keys.empty(); }, 60.0));
  EXPECT_EQ(forward->keys, std::vector<std::string>{"HSPlate_2"});
  for (int64_t section = 0; section < 5; ++section) {
    const auto* rows = plate->marketDataInSection(section);
    ASSERT_NE(rows, nullptr) << section;
    // The simulated exchange models no region plates (type 2): that section stays empty.
    if (section != 4) {
      EXPECT_EQ(rows->size(), 6u) << section;
    }
    for (const auto& row : *rows) EXPECT_NE(std::dynamic_pointer_cast<YRKPlateItemInfo>(row), nullptr);
  }
  const auto* speed = plate->marketDataInSection(1);
  EXPECT_EQ(std::dynamic_pointer_cast<YRKPlateItemInfo>((*speed)[0])->infoType(), 25);

  pages->setMarketSegmentIndex(1);
  ASSERT_TRUE(test::waitUntil([&] { return forward->keys.size() >= 3; }, 60.0));
  for (int64_t section = 0; section < 5; ++section) EXPECT_NE(hs->marketDataInSection(section), nullptr) << section;
  for (int64_t id : {18, 17, 4, 2, 6, 5, 178}) YrkMarketPagesView::setOverviewMaker(id, nullptr);
}

// A page whose batch the pages view does not build is asked for its own when shown.
TEST_F(OverviewExchangeTest, TheThirdBoardShownInThePagesViewSendsItsOwnBatch) {
  registerSectionOverviews();
  auto forward = std::make_shared<test::PagesForward>();
  center->setDelegate(forward);
  auto pages = CMView::create<YrkMarketPagesView>(gfx::Rect{0, 0, 375, 560}, std::weak_ptr<fnd::Object>());
  pages->setDataCenter(*center);
  forward->pages = pages;
  // The third board is found by its address (screen=178), as the pages view delivers it.
  pages->buildMarketMenu(
      V::array({V::dictionary({{"type", 7}, {"id", 178}, {"name", "三板"}, {"urlPath", "/wap/market/list.html?screen=178"}})}));
  auto threed = std::dynamic_pointer_cast<ThreedBoardListView>(pages->marketTabViewByMarket(178));
  ASSERT_NE(threed, nullptr);
  pages->processRefresh();
  ASSERT_TRUE(test::waitUntil([&] {
    return std::find(forward->keys.begin(), forward->keys.end(), "HSMarketothser_178") != forward->keys.end();
  }, 60.0));
  for (int64_t section = 0; section < 5; ++section) {
    const auto* rows = threed->marketDataInSection(section);
    ASSERT_NE(rows, nullptr) << section;
    EXPECT_FALSE(rows->empty()) << section;
  }
  for (int64_t id : {18, 17, 4, 2, 6, 5, 178}) YrkMarketPagesView::setOverviewMaker(id, nullptr);
}


// The index page's A50 section, on the exchange's own product class tree: the tree names the A50
// futures list, the page asks for its codes before the index quotes and shows them as section
// 2, and that section's 'more' button opens the list's category.
TEST_F(OverviewExchangeTest, TheIndexPageShowsTheA50FuturesAndItsMoreButtonOpensTheirList) {
  struct Restore {
    ~Restore() {
      YRKProjectContext::sharedInstance().setShell(nullptr);
      for (int64_t id : {18, 17, 4, 2, 6, 5, 178}) YrkMarketPagesView::setOverviewMaker(id, nullptr);
    }
  } restore;
  auto shell = std::make_shared<test::OverviewNavigationShell>();
  YRKProjectContext::sharedInstance().setShell(shell);
  registerSectionOverviews();
  auto forward = std::make_shared<test::PagesForward>();
  center->setDelegate(forward);
  center->request2981(1, true, nullptr, nullptr, nullptr);
  center->sendAllRequestWithKey("OtherProuctCategory_7");
  ASSERT_TRUE(test::waitUntil([&] { return !forward->keys.empty(); }, 60.0));
  EXPECT_NE(center->a50Id(), 0) << "the class tree names the A50 futures list";

  auto pages = CMView::create<YrkMarketPagesView>(gfx::Rect{0, 0, 375, 560}, std::weak_ptr<fnd::Object>());
  pages->setDataCenter(*center);
  forward->pages = pages;
  pages->buildMarketMenu(V::array({V::dictionary({{"type", 7}, {"id", 5}, {"name", "指数"}, {"urlPath", ""}})}));
  auto index = std::dynamic_pointer_cast<StockIndexListView>(pages->marketTabViewByMarket(5));
  ASSERT_NE(index, nullptr);
  ASSERT_TRUE(test::waitUntil([&] {
    const auto* rows = index->marketDataInSection(2);
    return rows && !rows->empty();
  }, 60.0));
  std::vector<const quillon::peers::MarketPacket*> asked;
  const auto packets = market.receivedPackets();
  for (const auto& packet : packets) {
    if (packet.type == 2938) asked.push_back(&packet);
  }
  ASSERT_EQ(asked.size(), 1u) << "the codes are asked once";
  const auto query = quillon::peers::SimExchangeProducts::readProductRequest(asked[0]->body);
  ASSERT_TRUE(query);
  EXPECT_EQ(query->list, center->a50Id());
  EXPECT_EQ(query->num, 6);
  std::vector<std::string> codes;
  for (const auto& code : center->a50Codes().items()) codes.push_back(code.str());
  EXPECT_FALSE(codes.empty());
  EXPECT_EQ(index->indexSectionList().at(2), codes);
  EXPECT_EQ(codesIn(*index, 2), codes) << "the A50 boards show the futures of the list";

  auto header = index->viewForHeaderInSection(*index->marketListView(), 2);
  auto more = std::dynamic_pointer_cast<ui::Button>(header->subviews().back());
  ASSERT_NE(more, nullptr);
  more->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
  auto list = std::dynamic_pointer_cast<YRKQuoteListPageStandIn>(shell->nav->topViewController());
  ASSERT_NE(list, nullptr) << "the A50 button opens the product list";
  EXPECT_EQ(list->userInfo()["kCategoryName"].str(), "富时A50指数期货");
  ASSERT_EQ(list->userInfo()["kCategoryIdList"].items().size(), 1u);
  EXPECT_EQ(list->userInfo()["kCategoryIdList"].items()[0].intValue(), center->a50Id());
}

}  // namespace SectionOverviews_test
}  // namespace yrk
