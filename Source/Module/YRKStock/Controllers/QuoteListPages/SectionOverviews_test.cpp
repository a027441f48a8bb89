// The section overviews: HK's three-plus-three merge, the index board rows, and the third board's
// own batch answered by the simulated exchange over the market channel and filed by tag.

#include "SectionOverviews.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>
#include <vector>

#include "MRDPackageData2955.h"
#include "MRDPackageData2984.h"
#include "MarketDataCenterTestSupport.h"
#include "SimExchange.h"
#include "SimExchangeMarket.h"
#include "SimExchangeProducts.h"
#include "UIKit/Screen.h"
#include "YRKMarketListDataCenter.h"
#include "YRKProjectContext.h"
#include "YRKQuoteListRoutes.h"
#include "YRKQuoteMarketFactory.h"
#include "testing/MarketOverviewsTestSupport.h"
#include "testing/MarketPagesTestSupport.h"
#include "testing/SectionListTestSupport.h"

namespace yrk {
namespace SectionOverviews_test {

using V = fnd::Value;

// Puts the interface number first, so that a batch reads as interface, tag, codes.
V record(int64_t type, int64_t tag, const std::vector<std::string>& codes) { return test::listRecord(tag, codes, type); }

// Lists a section's codes in display order. A section without data and one with zero rows both
// give an empty list, so tests that must tell them apart ask marketDataInSection() for null
// themselves.
std::vector<std::string> codesIn(const MarketSectionListView& view, int64_t section) {
  std::vector<std::string> out;
  if (const auto* rows = view.marketDataInSection(section)) {
    for (const auto& row : *rows) out.push_back(row->code());
  }
  return out;
}

TEST(SectionOverviews, HongKongMergesThreePlusThreeReadingTheSecondBackwards) {
  // Sets the screen size and scale before a view is created, so the layout does not depend on what
  // an earlier test left behind.
  ui::Screen::setMetrics({375, 667}, 1);
  auto hk = CMView::create<HKStockListView>(gfx::Rect{0, 0, 375, 500}, std::weak_ptr<fnd::Object>());
  EXPECT_EQ(hk->threeIndexList().size(), 3u);
  EXPECT_EQ(hk->sectionTitleList().size(), 6u);
  // Tags 1 and 2 feed section 0, tags 3 and 4 section 1, and so on: the section is (tag - 1) / 2.
  // By that rule tag 13 would be section 6, one past the last, and tag 5 would be section 2, but
  // its record comes from interface 2938 and is skipped. Tag 0 carries the three indexes of the
  // header.
  hk->updateMarketData(V::array({record(2955, 1, {"a", "b", "c"}), record(2955, 2, {"x", "y", "z"}),
                                 record(2955, 3, {"d", "e", "f"}), record(2955, 4, {"u", "v"}),
                                 record(2955, 13, {"skip"}), record(2938, 5, {"skip"}),
                                 record(2955, 0, {"HKHSI", "HKHSCEI", "HKHSCCI"})}));
  // The odd tag gives the first three rows, and the even tag's x, y, z follow in reverse. In
  // section 1 the even tag brings only two rows, five in all, and nothing is reversed.
  EXPECT_EQ(codesIn(*hk, 0), (std::vector<std::string>{"a", "b", "c", "z", "y", "x"}));
  EXPECT_EQ(codesIn(*hk, 1), (std::vector<std::string>{"d", "e", "f", "u", "v"})) << "five rows stay in reply order";
  EXPECT_EQ(hk->marketDataInSection(6), nullptr) << "tag 13 is out of range";
  EXPECT_EQ(hk->marketDataInSection(2), nullptr) << "another interface is skipped";
  EXPECT_EQ(hk->stockDataArray().size(), 3u);
  ASSERT_NE(hk->marketListView()->tableHeaderView(), nullptr);
  EXPECT_DOUBLE_EQ(hk->marketListView()->tableHeaderView()->frame().height(), 108);

  // The section starts afresh with each batch that carries it: the six earlier rows are gone, and
  // the three new ones stay in reply order.
  hk->updateMarketData(V::array({record(2955, 2, {"p", "q", "r"})}));
  EXPECT_EQ(codesIn(*hk, 0), (std::vector<std::string>{"p", "q", "r"})) << "an even tag alone appends to an empty array";
  hk->updateMarketData(V::array());
  // A batch without records leaves the section as it was.
  EXPECT_EQ(codesIn(*hk, 0), (std::vector<std::string>{"p", "q", "r"}));
}

TEST(SectionOverviews, IndexSectionsShowThreeBoardsToARow) {
  ui::Screen::setMetrics({375, 667}, 1);
  auto index = CMView::create<StockIndexListView>(gfx::Rect{0, 0, 375, 500}, std::weak_ptr<fnd::Object>());
  ASSERT_GE(index->indexSectionList().size(), 3u);
  auto& table = *index->marketListView();
  EXPECT_EQ(index->numberOfRowsInSection(table, 0), 2) << "no data: two empty rows";
  // Here the tag is the section number itself, unlike on the Hong Kong page. Four boards take 4 /
  // 3 rounded up, two rows; seven take three. The empty section 1 still keeps the minimum of two
  // rows.
  index->updateMarketData(V::array({record(2955, 0, {"1", "2", "3", "4"}), record(2955, 1, {}),
                                    record(2955, 4, {"1", "2", "3", "4", "5", "6", "7"})}));
  EXPECT_EQ(index->numberOfRowsInSection(table, 0), 2);
  EXPECT_EQ(index->numberOfRowsInSection(table, 1), 2);
  EXPECT_EQ(index->numberOfRowsInSection(table, 4), 3);
}

// Runs the overviews against a whole simulated exchange, with a data center of their own and the
// real quote list routes. Tests that need other routes replace the shared ones in their body.
class OverviewExchangeTest : public test::MarketDataCenterTest {
 protected:
  void SetUp() override {
    ui::Screen::setMetrics({375, 667}, 1);
    // The clock is fixed to a weekday morning, so the exchange's answers do not depend on when the
    // tests run.
    quillon::peers::installWholeExchange(market, exchange,
                                         [] { return quillon::peers::SimExchange::beijingTime(2024, 3, 13, 10, 15); });
    MarketDataCenterTest::SetUp();
    center = std::make_unique<YRKMarketListDataCenter>();
    registerQuoteListRoutes();
  }
  void TearDown() override {
    // The routes are shared by the whole process and must not reach the next test. The data center
    // goes next, while the base fixture is still up, in the reverse order of SetUp.
    YRKQuoteListRoutes::setShared(nullptr);
    center.reset();
    MarketDataCenterTest::TearDown();
  }
  // Created with the fixture object, because SetUp hands it to the installer before anything else
  // could make it.
  std::shared_ptr<quillon::peers::SimExchange> exchange = std::make_shared<quillon::peers::SimExchange>();
  std::unique_ptr<YRKMarketListDataCenter> center;
};

// Notes the key of each delivered batch and passes the records on to one view. The view is held
// weakly, so a batch arriving after it is gone is still noted but goes nowhere.
class KeyDelegate : public YRKMarketListDataCenterDelegate {
 public:
  void didReceiveData(const V& records, const std::string& key) override {
    keys.push_back(key);
    if (auto v = view.lock()) v->updateMarketData(records);
  }
  std::weak_ptr<MarketSectionListView> view;
  std::vector<std::string> keys;
};

// The plate page's rows reused while a section waits again keep no leader box of earlier data.
TEST_F(OverviewExchangeTest, APlateRowReusedForAWaitingSectionHasNoLeaderBox) {
  // The shell's theme colours the leader box.
  struct Restore {
    // Clears the shared shell at the end of the scope, also when a fatal assertion leaves the test
    // early.
    ~Restore() { YRKProjectContext::sharedInstance().setShell(nullptr); }
  } restore;
  YRKProjectContext::sharedInstance().setShell(std::make_shared<test::OverviewNavigationShell>());
  auto plates = CMView::create<PlateStockListView>(gfx::Rect{0, 0, 375, 500}, std::weak_ptr<fnd::Object>());
  auto& table = *plates->marketListView();
  auto rows = V::array();
  for (int i = 0; i < 3; ++i) {
    // The row is cast to the base object type before it is wrapped in a value. The reply below is
    // wrapped in the same way.
    rows.append(V(std::static_pointer_cast<fnd::Object>(test::plateRow("板块" + std::to_string(i), 120, "浦发银行", 250))));
  }
  auto reply = std::make_shared<MRDPackageData2984>();
  reply->setResultData(rows);
  // One record in the form of a delivered batch: interface, tag and reply object. Tag 1 is the
  // plate page's first section, where the cell is read below.
  plates->updateMarketData(V::array(
      {V::dictionary({{"reqType", 2984}, {"reqTag", 1}, {"data", V(std::static_pointer_cast<fnd::Object>(reply))}})}));
  table.reloadData();
  // Lays the table out at once, so that the cell for the new data can be fetched from it.
  table.layoutIfNeeded();
  auto filled = std::dynamic_pointer_cast<HSPlantListViewCell>(table.cellForRowAtIndexPath({0, 0}));
  ASSERT_NE(filled, nullptr);
  // The background of a cell that was never filled is the reference, so the test does not depend
  // on a particular colour.
  const auto none = HSPlantListViewCell().plateLeaderBGView()->backgroundColor();
  // Makes sure the leader box was coloured to begin with. Otherwise the last check would pass
  // without showing that the colour had been taken back.
  ASSERT_NE(filled->plateLeaderBGView()->backgroundColor(), none);
  // Empties the sections but keeps the table, so the second reload can reuse cells that were
  // filled before.
  plates->cleanRecreatedData();
  table.reloadData();
  table.layoutIfNeeded();
  auto blank = std::dynamic_pointer_cast<HSPlantListViewCell>(table.cellForRowAtIndexPath({0, 0}));
  ASSERT_NE(blank, nullptr);
  // The empty name shows that this is the row of a waiting section and not the earlier plate.
  EXPECT_EQ(blank->codeName()->text(), "");
  EXPECT_EQ(blank->plateLeaderBGView()->backgroundColor(), none);
}

TEST_F(OverviewExchangeTest, TheThirdBoardFillsItsFiveSectionsFromOneGroupedRequest) {
  auto threed = CMView::create<ThreedBoardListView>(gfx::Rect{0, 0, 375, 500}, std::weak_ptr<fnd::Object>());
  auto delegate = std::make_shared<KeyDelegate>();
  delegate->view = threed;
  center->setDelegate(delegate);
  // The number passed here comes back as the end of the batch key, "HSMarketothser_178".
  threed->sendOverviewRequests(*center, 178);
  ASSERT_TRUE(test::waitUntil([&] { return !delegate->keys.empty(); }, 60.0));
  EXPECT_EQ(delegate->keys, std::vector<std::string>{"HSMarketothser_178"});
  // Five requests go out, one for each section, yet the delegate hears of them once, under a
  // single key.
  EXPECT_EQ(market.receivedCount(2955), 5u);
  for (int64_t section = 0; section < 5; ++section) {
    const auto* rows = threed->marketDataInSection(section);
    ASSERT_NE(rows, nullptr) << section;
    EXPECT_FALSE(rows->empty()) << section;
  }
}

TEST_F(OverviewExchangeTest, RegisteredPlateAndRankingPagesFillFromThePagesViewBatches) {
  // Must come before the menu is built: the pages view finds the page for a market id through the
  // registered makers.
  registerSectionOverviews();
  auto forward = std::make_shared<test::PagesForward>();
  center->setDelegate(forward);
  auto pages = CMView::create<YrkMarketPagesView>(gfx::Rect{0, 0, 375, 560}, std::weak_ptr<fnd::Object>());
  pages->setDataCenter(*center);
  forward->pages = pages;
  auto entry = [](int64_t id) { return V::dictionary({{"type", 7}, {"id", id}, {"name", "p"}, {"urlPath", ""}}); };
  // The order of the entries gives the tab positions: the plate page is segment 0 and the ranking
  // page segment 1.
  pages->buildMarketMenu(V::array({entry(2), entry(4)}));
  auto plate = std::dynamic_pointer_cast<PlateStockListView>(pages->marketTabViewByMarket(2));
  auto hs = std::dynamic_pointer_cast<HSStockListView>(pages->marketTabViewByMarket(4));
  ASSERT_NE(plate, nullptr);
  ASSERT_NE(hs, nullptr);
  ASSERT_TRUE(test::waitUntil([&] { return !forward->keys.empty(); }, 60.0));
  // Only the tab being shown has sent its batch. The ranking page waits until its segment is
  // chosen.
  EXPECT_EQ(forward->keys, std::vector<std::string>{"HSPlate_2"});
  for (int64_t section = 0; section < 5; ++section) {
    const auto* rows = plate->marketDataInSection(section);
    ASSERT_NE(rows, nullptr) << section;
    // The simulated exchange models no region plates (type 2): that section stays empty.
    if (section != 4) {
      EXPECT_EQ(rows->size(), 6u) << section;
    }
    // The cast proves that the rows are plate items, not ordinary stock rows. For the empty
    // section the loop has nothing to check.
    for (const auto& row : *rows) EXPECT_NE(std::dynamic_pointer_cast<YRKPlateItemInfo>(row), nullptr);
  }
  const auto* speed = plate->marketDataInSection(1);
  // Section 1 is the list whose 'more' button opens with sort field 25, and its rows carry the
  // same number as their info type.
  EXPECT_EQ(std::dynamic_pointer_cast<YRKPlateItemInfo>((*speed)[0])->infoType(), 25);

  pages->setMarketSegmentIndex(1);
  // Choosing the ranking tab must bring at least two more batches after the plate one. Waiting for
  // a single one could check the sections before all of them are filled.
  ASSERT_TRUE(test::waitUntil([&] { return forward->keys.size() >= 3; }, 60.0));
  for (int64_t section = 0; section < 5; ++section) EXPECT_NE(hs->marketDataInSection(section), nullptr) << section;
  // The makers are kept by the class and not by a view, so they are taken out again for the tests
  // that follow.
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
    // Searches all keys instead of comparing the list, because the pages view may deliver other
    // batches before or after this one.
    return std::find(forward->keys.begin(), forward->keys.end(), "HSMarketothser_178") != forward->keys.end();
  }, 60.0));
  for (int64_t section = 0; section < 5; ++section) {
    const auto* rows = threed->marketDataInSection(section);
    ASSERT_NE(rows, nullptr) << section;
    EXPECT_FALSE(rows->empty()) << section;
  }
  for (int64_t id : {18, 17, 4, 2, 6, 5, 178}) YrkMarketPagesView::setOverviewMaker(id, nullptr);
}


// The routes a 'more' button takes, as "kind info".
class RecordingRoutes : public YRKQuoteListRoutes {
 public:
  void redirectToQuoteListByType(int32_t kind, const V& info) override {
    // Nil info is written as "-", so a route without parameters is "22 -". Other info is written
    // through description(), the same way the expected texts are built, so both sides format a
    // dictionary alike.
    opened.push_back(std::to_string(kind) + " " + (info.isNil() ? std::string("-") : info.description()));
  }
  std::vector<std::string> opened;
};

// Every section's 'more' button, tapped in its header: the operation counted and the list opened
// through the router. The category pages open from an empty tree here: the global NYMEX page
// then opens nothing, the index futures page opens all the same.
TEST_F(OverviewExchangeTest, MoreButtonsOpenEachSectionsFullList) {
  // Declared before `restore` on purpose. Locals are destroyed in reverse order, so the shared
  // pointer is cleared while this object still exists; TearDown would run too late for that.
  RecordingRoutes routes;
  YRKQuoteListRoutes::setShared(&routes);
  struct Restore {
    ~Restore() { YRKQuoteListRoutes::setShared(nullptr); }
  } restore;
  const auto info = [](std::initializer_list<std::pair<V, V>> entries) {
    return V::dictionary(entries).description();
  };
  const auto type = [&](int64_t t) { return info({{"QuoteType", t}}); };
  // `item` is the kind of plate and `field` the column the list is sorted by. plate(0, 25) is item
  // 0 sorted by field 25.
  const auto plate = [&](int64_t item, int64_t field) { return info({{"QuotePlateItem", item}, {"QuoteSortField", field}}); };
  struct Case {
    std::shared_ptr<MarketSectionListView> view;
    int64_t section;
    int64_t operation;  // 0: none
    std::string opened;  // empty: nothing opens
  };
  const gfx::Rect frame{0, 0, 375, 500};
  const std::weak_ptr<fnd::Object> none;
  auto hk = CMView::create<HKStockListView>(frame, none);
  auto us = CMView::create<USAStockListView>(frame, none);
  auto hs = CMView::create<HSStockListView>(frame, none);
  auto plates = CMView::create<PlateStockListView>(frame, none);
  auto global = CMView::create<ForeignStockListView>(frame, none);
  auto index = CMView::create<StockIndexListView>(frame, none);
  auto threed = CMView::create<ThreedBoardListView>(frame, none);
  // The expected text starts with the router's page kind: {hk, 0, ...} opens kind 4 with quote
  // type 39. Sections 2 to 4 of the third board share quote type 29 and differ only in sort field
  // or direction. The global page's section 5 counts its use but opens nothing, as the tree is
  // empty.
  const Case cases[] = {
      {hk, 0, 1259, "4 " + type(39)}, {hk, 1, 1200, "4 " + type(34)}, {hk, 2, 1201, "4 " + type(31)},
      {hk, 3, 1202, "4 " + type(35)}, {hk, 4, 0, "4 " + type(32)},    {hk, 5, 0, "4 " + type(33)},
      {us, 0, 0, "5 " + type(209)},   {us, 1, 0, "5 " + type(211)},   {us, 2, 0, "5 " + type(208)},
      {us, 3, 0, "5 " + type(210)},   {hs, 0, 1196, "22 -"},          {hs, 1, 1196, "23 -"},
      {hs, 2, 1197, "15 -"},          {hs, 3, 1198, "13 -"},          {hs, 4, 1199, "3 -"},
      {plates, 0, 1396, "1 " + plate(0, 1)}, {plates, 1, 0, "1 " + plate(0, 25)},
      {plates, 2, 0, "1 " + plate(0, 17)},   {plates, 3, 1397, "1 " + plate(1, 1)},
      {plates, 4, 1398, "1 " + plate(2, 1)}, {global, 0, 1203, "6 " + type(102)},
      {global, 1, 1204, "6 " + type(109)},   {global, 2, 1205, "6 " + type(104)}, {global, 5, 1208, ""},
      {index, 0, 1326, "0 " + info({{"QuoteType", 101}, {"QuoteListTitle", "沪深市场"}})},
      {index, 1, 1327, "7 -"},               {index, 2, 0, "7 -"},                {index, 4, 1328, "6 " + type(102)},
      {threed, 0, 0, "0 " + type(125)},      {threed, 1, 0, "0 " + type(124)},
      {threed, 2, 0, "0 " + info({{"QuoteType", 29}, {"QuoteSortField", 2}})},
      {threed, 3, 0, "0 " + info({{"QuoteType", 29}, {"QuoteSortField", 1}})},
      {threed, 4, 0, "0 " + info({{"QuoteType", 29}, {"QuoteSortField", 1}, {"QuoteInfo_ListDirection", true}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.view->className()) + " section " + std::to_string(c.section));
    // The header is asked from the view directly, so the table needs no layout. The 'more' button
    // is the last subview added to it.
    auto header = c.view->viewForHeaderInSection(*c.view->marketListView(), c.section);
    ASSERT_NE(header, nullptr);
    auto more = std::dynamic_pointer_cast<ui::Button>(header->subviews().back());
    ASSERT_NE(more, nullptr) << "the header has its 'more' button";
    const int64_t before = c.operation ? test::operationUses(c.operation) : 0;
    // Emptied before each tap, so the comparison sees only the route taken by this one.
    routes.opened.clear();
    more->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
    if (c.operation) {
      EXPECT_EQ(test::operationUses(c.operation), before + 1);
    }
    // An empty expectation must become an empty list. A list holding one empty string would never
    // match a tap that opened nothing.
    EXPECT_EQ(routes.opened, c.opened.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.opened});
  }
  // The first pair spells out the base view type, which lets the other two be written as plain
  // braces. In these headers the last subview is something other than a button, so the cast gives
  // null.
  for (const auto& [view, section] : {std::pair{std::shared_ptr<MarketSectionListView>(global), 3},
                                      {global, 4}, {index, 3}}) {
    auto header = view->viewForHeaderInSection(*view->marketListView(), section);
    EXPECT_EQ(std::dynamic_pointer_cast<ui::Button>(header->subviews().back()), nullptr) << "no 'more' in section " << section;
  }
}

// The index page's A50 section, on the exchange's own product class tree: the tree names the A50
// futures list, the page asks for its codes before the index quotes and shows them as section
// 2, and that section's 'more' button opens the list's category.
TEST_F(OverviewExchangeTest, TheIndexPageShowsTheA50FuturesAndItsMoreButtonOpensTheirList) {
  // The shell and the makers are both shared, and this test has many fatal checks. Clearing them
  // in a destructor covers each early return.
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
  // The class tree is fetched and awaited before the pages view exists, so the id of the A50 list
  // is already known when the index page prepares its requests.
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
  // Waits for rows in section 2 and not for a key, since the quotes can be asked only after the
  // futures' codes have come back.
  ASSERT_TRUE(test::waitUntil([&] {
    const auto* rows = index->marketDataInSection(2);
    return rows && !rows->empty();
  }, 60.0));
  std::vector<const quillon::peers::MarketPacket*> asked;
  // `asked` points into this local list, so the list must stay alive and unchanged while the
  // pointers are used.
  const auto packets = market.receivedPackets();
  for (const auto& packet : packets) {
    if (packet.type == 2938) asked.push_back(&packet);
  }
  ASSERT_EQ(asked.size(), 1u) << "the codes are asked once";
  // Reads the body with the exchange's own parser, so the check covers what was really sent: the
  // list from the tree and a limit of six codes, enough for two rows of three boards.
  const auto query = quillon::peers::SimExchangeProducts::readProductRequest(asked[0]->body);
  ASSERT_TRUE(query);
  EXPECT_EQ(query->list, center->a50Id());
  EXPECT_EQ(query->num, 6);
  std::vector<std::string> codes;
  for (const auto& code : center->a50Codes().items()) codes.push_back(code.str());
  // Without this check two empty lists would compare equal below and the test would prove nothing.
  EXPECT_FALSE(codes.empty());
  // The codes must appear in both places in the same order: in the page's section list, used to
  // ask for the quotes, and in the rows shown.
  EXPECT_EQ(index->indexSectionList().at(2), codes);
  EXPECT_EQ(codesIn(*index, 2), codes) << "the A50 boards show the futures of the list";

  auto header = index->viewForHeaderInSection(*index->marketListView(), 2);
  auto more = std::dynamic_pointer_cast<ui::Button>(header->subviews().back());
  ASSERT_NE(more, nullptr);
  more->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
  // This test keeps the real routes from SetUp, so the tap goes through the router and pushes a
  // page onto the shell's navigation stack.
  auto list = std::dynamic_pointer_cast<YRKQuoteListPageStandIn>(shell->nav->topViewController());
  ASSERT_NE(list, nullptr) << "the A50 button opens the product list";
  EXPECT_EQ(list->userInfo()["kCategoryName"].str(), "富时A50指数期货");
  // The page receives exactly one id, the one the tree gave for the A50 list, and so cannot open a
  // wider category.
  ASSERT_EQ(list->userInfo()["kCategoryIdList"].items().size(), 1u);
  EXPECT_EQ(list->userInfo()["kCategoryIdList"].items()[0].intValue(), center->a50Id());
}

}  // namespace SectionOverviews_test
}  // namespace yrk
