// The Shanghai-Shenzhen overview: its two groups asked through the market pages view over the
// real market channel and answered by the simulated exchange; the filing of records (plates and
// rankings joined strongest to weakest, counts summed per batch, foreign records skipped); the
// footer on the last section; 'more' buttons and index boards opening their pages.

#include "YrkHSMarketView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "MRDPackageData2206.h"
#include "MarketDataCenterTestSupport.h"
#include "SimExchange.h"
#include "SimExchangeMarket.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "YRKMarketListDataCenter.h"
#include "YRKPlateItemInfo.h"
#include "YRKProjectContext.h"
#include "YRKQuoteMarketFactory.h"
#include "YRKStockPageEntry.h"
#include "testing/MarketOverviewsTestSupport.h"
#include "testing/SectionListTestSupport.h"

namespace yrk {
namespace YrkHSMarketView_test {

using V = fnd::Value;
using Items = MarketSectionListView::Items;

// Stands in for the page that a tapped index board opens, and keeps the list and the current code
// it was handed so that a test can read them afterwards.
class RecordingContainer : public YRKTrendContainerInterface {
 public:
  void resetWithStockListCurrentCode(const Items& items, const std::string& code) override {
    list = items;
    current = code;
  }
  Items list;
  std::string current;
};

// The name repeats the code, so a row can be recognised by either one.
std::shared_ptr<YRKStockListItem> stock(const std::string& code) {
  auto item = std::make_shared<YRKStockListItem>();
  item->setCode(code);
  item->setName(code);
  return item;
}

// Each row is cast to fnd::Object because that is the pointer type wrapped in a Value here; the
// view has to find the item's real type again.
V rows(const std::vector<std::string>& codes) {
  auto array = V::array();
  for (const auto& code : codes) array.append(V(std::static_pointer_cast<fnd::Object>(stock(code))));
  return array;
}

// Builds the three keys a reply is filed by: the type says which interface answered, the tag which
// request of the batch it belongs to, and data holds the payload.
V record(int64_t type, int64_t tag, V data) {
  return V::dictionary({{"reqType", type}, {"reqTag", tag}, {"data", std::move(data)}});
}

// Mind the argument order: rise, flat, fall. The type is fixed at 2206, so a test varies only the
// tag and the numbers.
V counts(int64_t tag, int32_t rise, int32_t flat, int32_t fall) {
  auto reply = std::make_shared<MRDPackageData2206>();
  reply->setRiseCount(rise);
  reply->setUnChangeCount(flat);
  reply->setFallCount(fall);
  return record(2206, tag, V(std::static_pointer_cast<fnd::Object>(reply)));
}

// A waiting section (null) and an empty one both come back as an empty list, so a test that needs
// the difference must ask marketDataInSection itself.
std::vector<std::string> codesIn(const MarketSectionListView& view, int64_t section) {
  std::vector<std::string> codes;
  if (const Items* items = view.marketDataInSection(section)) {
    for (const auto& item : *items) codes.push_back(item ? item->code() : "");
  }
  return codes;
}

class HSMarketViewTest : public test::OverviewExchangeTest {
 protected:
  // The container maker and the services are set on the classes, not on one view, and they are in
  // place before the view is made. Both capture the fixture, which ties them to TearDown.
  void SetUp() override {
    OverviewExchangeTest::SetUp();
    // Every call returns the same container, so a test can read from the fixture what a tap sent.
    YRKTrendManager::setContainerMaker([this](int32_t) { return container; });
    YrkHSMarketView::setServices({[this](int64_t id) { counted.push_back(id); },
                                  [this](int64_t id, const std::string& path, const std::string& title) {
                                    news.push_back(std::to_string(id) + " " + path + " " + title);
                                  }});
    view = CMView::create<YrkHSMarketView>(gfx::Rect{0, 0, 375, 560}, std::weak_ptr<fnd::Object>());
  }
  // Takes the hooks off before the fixture goes away; left in place, the lambdas would write into
  // a destroyed object when a later test used the view.
  void TearDown() override {
    YrkHSMarketView::setServices({});
    YRKTrendManager::setContainerMaker(nullptr);
    OverviewExchangeTest::TearDown();
  }
  // Asks the view directly, so the count follows the data at once, without a table reload.
  int64_t rowsIn(int64_t section) { return view->numberOfRowsInSection(*view->marketListView(), section); }

  std::shared_ptr<YrkHSMarketView> view;
  std::shared_ptr<RecordingContainer> container = std::make_shared<RecordingContainer>();
  std::vector<int64_t> counted;
  std::vector<std::string> news;
};

TEST_F(HSMarketViewTest, ThePagesViewFillsEverySectionFromTheExchange) {
  // Uses a view made by the pages view for market 12, not the fixture's own, so the path from
  // request to filled section is covered as a whole.
  pages = test::pagesWith(V::array({V::dictionary({{"type", 7}, {"id", 12}, {"name", "沪深"}, {"countid", 1}})}),
                          *center, forward);
  auto hs = std::dynamic_pointer_cast<YrkHSMarketView>(pages->marketTabViewByMarket(12));
  ASSERT_NE(hs, nullptr) << "the maker table gives the overview for market 12";

  ASSERT_TRUE(test::waitUntil([&] { return forward->keys.size() >= 2; }, 10.0));
  EXPECT_EQ(test::sorted(forward->keys), (std::vector<std::string>{"HSMarketothser_12", "HSMarketstockIndex_12"}));
  // The exchange quotes the three stock indexes and the three index futures of the top boards.
  EXPECT_EQ(codesIn(*hs, 0),
            (std::vector<std::string>{"SH000001", "SZ399001", "SZ399006", "IF0001", "IC0001", "IH0001"}));
  // The plates: the model's three strongest, then its three weakest, strongest first. A plate
  // stands at the mean of its members' prices over their previous closes.
  const int64_t at = quillon::peers::SimExchange::beijingTime(2024, 3, 13, 10, 15);
  // For each plate, holds the sum of its members' price ratios and how many there are.
  std::map<std::string, std::pair<double, int>> members;
  for (const auto& s : exchange->securities()) {
    if (s.kind != quillon::peers::kSimStock || s.plate.empty()) continue;
    // A stock without a quote is left out of its plate's mean, and so is one with a previous close
    // of 0, which could not be divided by.
    if (auto q = exchange->quote(s.code, at); q && q->prevClose > 0) {
      members[s.plate].first += double(q->last) / double(q->prevClose);
      ++members[s.plate].second;
    }
  }
  std::vector<double> rises;  // percent
  // Ratios of 1.02 and 1.04, for example, have the mean 1.03, which is a rise of 3 percent.
  for (const auto& [plate, sum] : members) rises.push_back((sum.first / sum.second - 1) * 100);
  std::sort(rises.begin(), rises.end(), std::greater<>());
  // With fewer than six plates the three strongest and the three weakest would overlap, and with
  // fewer than three the unsigned n - 3 would wrap round.
  ASSERT_GE(rises.size(), 6u);
  const size_t n = rises.size();
  const std::vector<double> expected = {rises[0], rises[1], rises[2], rises[n - 3], rises[n - 2], rises[n - 1]};
  const Items* plates = hs->marketDataInSection(1);
  ASSERT_TRUE(plates);
  ASSERT_EQ(plates->size(), 6u);
  for (size_t i = 0; i < 6; ++i) {
    auto plate = std::dynamic_pointer_cast<YRKPlateItemInfo>((*plates)[i]);
    ASSERT_TRUE(plate) << i;
    // plantZF counts hundredths of a percent, so 123 means 1.23. The tolerance of 0.011 allows a
    // difference of one such step plus a little floating-point error.
    EXPECT_NEAR(plate->plantZF() / 100.0, expected[i], 0.011) << "plate row " << i << " " << plate->name();
  }
  EXPECT_EQ(codesIn(*hs, 2).size(), 5u);
  EXPECT_EQ(codesIn(*hs, 3).size(), 5u);
  // Five risers followed by five fallers.
  ASSERT_EQ(codesIn(*hs, 4).size(), 10u);
  const Items& ranked = *hs->marketDataInSection(4);
  // Compares the two price ratios by multiplying crosswise, which needs no division. A stock at 11
  // after 10 against one at 9 after 10 gives 11 * 10 >= 9 * 10.
  EXPECT_GE(ranked.front()->newprice() * ranked.back()->lastclose(), ranked.back()->newprice() * ranked.front()->lastclose())
      << "top riser first, top faller last";
  EXPECT_GT(hs->totalRise() + hs->totalFlat() + hs->totalFall(), 0);
  EXPECT_EQ(market.receivedCount(2206), 2u);
}

TEST_F(HSMarketViewTest, RecordsAreFiledByTag) {
  // Tags 0 and 1 with type 2984 are the strongest and weakest plates, tag 2 holds the index
  // boards, tags 5 and 6 the two halves of the ranking, and tags 7 and 8 the counts. Mixed in are
  // entries to be skipped: an unused tag, a foreign type, a plain string, and counts under a tag
  // that belongs to a ranking.
  view->updateMarketData(V::array({record(2984, 0, rows({"P1", "P2", "P3"})), record(2984, 1, rows({"P9", "P8", "P7"})),
                                   record(2955, 2, rows({"I1", "I2", "I3", "I4", "I5", "I6", "I7"})),
                                   record(2955, 5, rows({"a", "b", "c", "d", "e"})),
                                   record(2955, 6, rows({"z", "y", "x", "w", "v"})), record(2955, 9, rows({"skip"})),
                                   record(4444, 3, rows({"skip"})), V("not a record"), counts(7, 100, 10, 50),
                                   counts(8, 200, -1, 70), counts(5, 1000, 1000, 1000)}));
  // The second list comes weakest first, P9 P8 P7, and is turned round before joining, so that the
  // section falls steadily from top to bottom.
  EXPECT_EQ(codesIn(*view, 1), (std::vector<std::string>{"P1", "P2", "P3", "P7", "P8", "P9"}));
  EXPECT_EQ(codesIn(*view, 4), (std::vector<std::string>{"a", "b", "c", "d", "e", "v", "w", "x", "y", "z"}));
  // The only record with tag 3 was of type 4444. Dropping it must leave the section null, not
  // empty, because null is what marks it as waiting.
  EXPECT_EQ(view->marketDataInSection(2), nullptr) << "untouched sections keep waiting";
  // Three boards go on a line, so the seventh starts a third line.
  EXPECT_EQ(rowsIn(0), 3) << "seven boards need three lines";
  EXPECT_EQ(rowsIn(2), MarketSectionListView::kEmptyRows);
  // 100 + 200 = 300 rising and 50 + 70 = 120 falling; the thousands sent under tag 5 are in
  // neither sum.
  EXPECT_EQ(view->totalRise(), 300);
  EXPECT_EQ(view->totalFlat(), 10) << "a negative count adds nothing";
  EXPECT_EQ(view->totalFall(), 120);

  // A single count record is enough to restart the sums: the result is 5, not 305.
  view->updateMarketData(V::array({counts(8, 5, 6, 7)}));
  EXPECT_EQ(view->totalRise(), 5) << "a new batch restarts the totals";
  EXPECT_EQ(view->totalFall(), 7);
  // Neither an empty batch nor a value that is no array may touch the totals or the rows.
  view->updateMarketData(V::array());
  view->updateMarketData(V("junk"));
  EXPECT_EQ(view->totalRise(), 5);
  EXPECT_EQ(codesIn(*view, 1).size(), 6u);
}

TEST_F(HSMarketViewTest, IndexLinesAndTheFooterFollowTheData) {
  auto& table = *view->marketListView();
  EXPECT_EQ(rowsIn(0), 2) << "two lines of empty boards";
  // Six boards fill exactly two lines, so the row count stays what it was while the section was
  // empty.
  view->updateMarketData(V::array({record(2955, 2, rows({"I1", "I2", "I3", "I4", "I5", "I6"}))}));
  EXPECT_EQ(rowsIn(0), 2);
  // The last section is found from the number of titles, so the footer checks below hold only when
  // there are five.
  ASSERT_EQ(view->sectionTitleList().size(), 5u) << "titles from the shipped configuration ";
  for (int64_t section = 0; section < 5; ++section) {
    EXPECT_EQ(view->viewForFooterInSection(table, section) != nullptr, section == 4) << section;
    EXPECT_EQ(*view->heightForFooterInSection(table, section), section == 4 ? 30.0 : 0.0);
  }
  // Without titles no section is the last one, so not even section 0 gets a footer.
  view->sectionTitleList().clear();
  EXPECT_EQ(view->viewForFooterInSection(table, 0), nullptr);
}

TEST_F(HSMarketViewTest, MoreButtonsAndBoardsOpenTheirPages) {
  struct Case {
    int64_t section;
    int64_t operation;
    std::string pageClass;
  };
  // The operation numbers do not follow the section order: 1195 belongs to section 1 and 1196 to
  // section 4. An empty class name skips the name check; the plate page of section 1 is examined
  // after the loop instead.
  for (const Case& c : {Case{0, 1326, "YRKCommonStockListViewController"}, Case{1, 1195, ""},
                        Case{2, 1197, "YRKCommonStockListViewController"}, Case{3, 1198, ""},
                        Case{4, 1196, "YRKCommonStockListViewController"}}) {
    const size_t before = shell->nav->viewControllers().size();
    auto button = ui::Button::buttonWithType(ui::ButtonType::Custom);
    button->setTag(c.section);
    view->moreAction(*button);
    EXPECT_EQ(counted.back(), c.operation);
    // The pages pile up from pass to pass, so each one is measured against the size taken just
    // before its tap.
    ASSERT_EQ(shell->nav->viewControllers().size(), before + 1) << c.section;
    if (!c.pageClass.empty()) {
      EXPECT_EQ(shell->nav->topViewController()->className(), c.pageClass) << c.section;
    }
  }
  // Index 2 counts on one page being on the stack before the loop: section 0 then opened index 1
  // and section 1 index 2.
  auto plates = std::dynamic_pointer_cast<YRKQuoteListPageStandIn>(shell->nav->viewControllers()[2]);
  ASSERT_NE(plates, nullptr);
  EXPECT_EQ(plates->userInfo().intFor("QuoteSortField"), 1);

  view->updateMarketData(V::array({record(2955, 2, rows({"SH000001", "SZ399001", "SZ399006"}))}));
  // The cell is taken straight from the view, so no table layout is needed first. Three boards
  // make a single line, the first subview of the container.
  auto cell = view->cellForRowAtIndexPath(*view->marketListView(), {0, 0});
  auto line = std::dynamic_pointer_cast<IndexBoardLineView>(cell->viewWithTag(YrkHSMarketView::kIndexContainerTag)->subviews().at(0));
  ASSERT_NE(line, nullptr);
  ASSERT_EQ(line->boards().size(), 3u);
  ASSERT_TRUE(line->boards()[1]->delegate());
  // Calls the delegate the way a tapped board would. The page must receive the tapped code as the
  // current one together with all three indexes, not just the one tapped.
  line->boards()[1]->delegate()->stockBoardClicked(*line->boards()[1]);
  EXPECT_EQ(container->current, "SZ399001");
  EXPECT_EQ(container->list.size(), 3u);

  view->newsImportantAction();
  view->newsKanPanBaoAction();
  EXPECT_EQ(news, (std::vector<std::string>{"4 /wap/data/news/txs/page_1.json 要闻",
                                            "6 /wap/style/kpb/index.html?YRKSPECIAL=32 zez"}));
}

// The first two headers' news links, at 375 points wide: beside the 'more' button, tapped in the
// header they open their news pages.
TEST_F(HSMarketViewTest, NewsLinksInTheFirstHeadersOpenTheirPages) {
  auto& table = *view->marketListView();
  const double W = 375;
  // The sizes are given for a width of 320 and scaled: 375 / 320 * 20 = 23.4375 for the link's
  // height. In a header 35.15625 high, centring puts it at y = 5.859375.
  const double b = double(float(W / 320 * 20));
  for (const auto& [section, title, opened] :
       {std::tuple{0, "zez", "6 /wap/style/kpb/index.html?YRKSPECIAL=32 zez"},
        {1, "要闻", "4 /wap/data/news/txs/page_1.json 要闻"}}) {
    SCOPED_TRACE(title);
    auto header = view->viewForHeaderInSection(table, section);
    std::shared_ptr<ui::Button> link;
    // The link is looked up by the text of a label inside it, since its title is not on the button
    // itself.
    for (const auto& child : header->subviews()) {
      auto button = std::dynamic_pointer_cast<ui::Button>(child);
      if (!button) continue;
      for (const auto& inner : button->subviews()) {
        auto label = std::dynamic_pointer_cast<ui::Label>(inner);
        if (label && label->text() == title) link = button;
      }
    }
    ASSERT_NE(link, nullptr);
    // 375 - 128.90625 = 246.09375. With a width of 60 the link ends at about 306, and the 'more'
    // button may not begin before that.
    EXPECT_NEAR(link->frame().x(), 375 - W / 320 * 110, 1e-6);
    EXPECT_NEAR(link->frame().y(), (W / 320 * 30 - b) / 2, 1e-6);
    EXPECT_NEAR(link->frame().width(), 60, 1e-6);
    EXPECT_NEAR(link->frame().height(), b, 1e-6);
    for (const auto& child : header->subviews()) {
      if (std::dynamic_pointer_cast<ui::Button>(child) && child != link) {
        EXPECT_LE(link->frame().maxX(), child->frame().x()) << "left of the 'more' button";
      }
    }
    // Emptied for each header, so the exact comparisons below also prove that one tap opens one
    // page and counts one operation.
    news.clear();
    counted.clear();
    link->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
    EXPECT_EQ(news, std::vector<std::string>{opened});
    EXPECT_EQ(counted, std::vector<int64_t>{section == 0 ? 1418 : 1419});
  }
  auto plain = view->viewForHeaderInSection(table, 2);
  for (const auto& child : plain->subviews()) {
    if (!std::dynamic_pointer_cast<ui::Button>(child)) continue;
    for (const auto& inner : child->subviews()) {
      auto label = std::dynamic_pointer_cast<ui::Label>(inner);
      // A child that is no label passes; only a label carrying one of the two link titles fails.
      EXPECT_TRUE(!label || (label->text() != "zez" && label->text() != "要闻")) << "no news link further down";
    }
  }
}

// A plate row reused for a section that waits for its data again (the overview emptied on a
// memory warning) shows nothing of the earlier plates: no texts, no leader box.
TEST_F(HSMarketViewTest, APlateRowReusedForAWaitingSectionIsBlank) {
  auto& table = *view->marketListView();
  auto plates = V::array();
  for (int i = 0; i < 6; ++i) {
    // Each row has a leading stock, so the texts and the coloured leader box all have something to
    // show before the data is dropped.
    plates.append(V(std::static_pointer_cast<fnd::Object>(test::plateRow("板块" + std::to_string(i), 120, "浦发银行", 250))));
  }
  view->updateMarketData(V::array({record(2984, 1, plates)}));
  // The reload followed by a forced layout creates the visible cells; cellForRowAtIndexPath on the
  // table is read only after that.
  table.reloadData();
  table.layoutIfNeeded();
  auto filled = std::dynamic_pointer_cast<HSPlantListViewCell>(table.cellForRowAtIndexPath({1, 0}));
  ASSERT_NE(filled, nullptr);
  // The row must really have been filled and coloured first, or finding it blank later would prove
  // nothing. A newly made cell supplies the uncoloured state to compare with.
  ASSERT_FALSE(filled->codeName()->text().empty());
  ASSERT_NE(filled->plateLeaderBGView()->backgroundColor(), HSPlantListViewCell().plateLeaderBGView()->backgroundColor());

  // Puts the plate section back to waiting while the table and its cells live on, so the next
  // reload can hand the same filled cell out again.
  view->cleanRecreatedData();
  table.reloadData();
  table.layoutIfNeeded();
  auto blank = std::dynamic_pointer_cast<HSPlantListViewCell>(table.cellForRowAtIndexPath({1, 0}));
  ASSERT_NE(blank, nullptr);
  EXPECT_EQ(blank->codeName()->text(), "");
  EXPECT_EQ(blank->zflabel()->text(), "");
  EXPECT_EQ(blank->plantName()->text(), "");
  EXPECT_EQ(blank->plantZDAndZF()->text(), "");
  EXPECT_EQ(blank->plateLeaderBGView()->backgroundColor(), HSPlantListViewCell().plateLeaderBGView()->backgroundColor());
}

}  // namespace YrkHSMarketView_test
}  // namespace yrk
