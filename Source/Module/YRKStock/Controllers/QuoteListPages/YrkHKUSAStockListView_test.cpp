// The combined Hong Kong and US overview: each market's batch asked through the market pages view
// over the market channel and answered by the simulated exchange, only for the market on show;
// the slide between the two; placement by tag; the 'more' buttons and pull-down of each market.

#include "YrkHKUSAStockListView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MRDPackageData2955.h"
#include "UIScrollView+LoadingFunc.h"
#include "YRKQuoteMarketFactory.h"
#include "testing/MarketOverviewsTestSupport.h"
#include "testing/SectionListTestSupport.h"

namespace yrk {
namespace YrkHKUSAStockListView_test {

using V = fnd::Value;
using Items = MarketSectionListView::Items;
using test::ListRequest;

// The default type 2955 is the one whose rows the view files; a test passes another number to
// build a record that has to be skipped.
V record(int64_t tag, const std::vector<std::string>& codes, int64_t type = 2955) {
  return test::listRecord(tag, codes, type);
}

// Takes a pointer because a section without rows answers null. Null becomes an empty list, so a
// missing section fails a size check instead of crashing, and an empty row pointer becomes "" so
// that the other codes keep their places.
std::vector<std::string> codesOf(const Items* rows) {
  std::vector<std::string> out;
  if (rows)
    for (const auto& row : *rows) out.push_back(row ? row->code() : "");
  return out;
}

// An owner that counts the refreshes it is asked for.
class CountingOwner : public fnd::Object, public MarketSectionListViewDelegate {
 public:
  // Only counts. It sends no replies, so a test that wants a pull to end early has to call
  // updateMarketData itself.
  void marketPullDownRefresh() override { ++refreshes; }
  int refreshes = 0;
};

class HKUSAViewTest : public test::OverviewExchangeTest {
 protected:
  // The view gets its owner as a weak pointer, so a test must hold the owner for as long as it
  // counts refreshes. The height of 500 is what the frames checked in the slide test are worked
  // out from.
  std::shared_ptr<YrkHKUSAStockListView> standalone(std::weak_ptr<fnd::Object> owner = {}) {
    return CMView::create<YrkHKUSAStockListView>(gfx::Rect{0, 0, 375, 500}, std::move(owner));
  }
  // Lets the slide finish.
  void finishSlide() { advance(0.5); }
};

TEST_F(HKUSAViewTest, OnlyTheMarketOnShowIsAskedAndFilled) {
  // Id 20 is the number marketTabViewByMarket looks up below, and it returns as the suffix of the
  // forwarded keys.
  pages = test::pagesWith(V::array({V::dictionary({{"type", 7}, {"id", 20}, {"name", "港美"}, {"countid", 1}})}),
                          *center, forward);
  auto view = std::dynamic_pointer_cast<YrkHKUSAStockListView>(pages->marketTabViewByMarket(20));
  ASSERT_NE(view, nullptr) << "the maker table gives the combined overview for market 20";
  // The replies come in later and in no fixed order, hence the wait and the sorted comparison. The
  // key list is not cleared during the test, so the later steps wait for 4 and then 6 keys and
  // compare only what follows the first 2 and 4.
  ASSERT_TRUE(test::waitUntil([&] { return forward->keys.size() >= 2; }, 10.0));
  EXPECT_EQ(test::sorted(forward->keys), (std::vector<std::string>{"HKotherStock_20", "HKthreeIndexGGT_20"}));

  // One request names the three indexes, then each list type adds the requests of pairOf. The
  // types stand in section order: 39 and 33 are also what the 'more' buttons of sections 0 and 5
  // open.
  std::vector<ListRequest> hk = {{107, 0, 0, 3, {"HKHSI", "HKHSCEI", "HKHSCCI"}}};
  for (uint16_t type : {39, 34, 31, 35, 32, 33})
    for (const auto& r : test::pairOf(type)) hk.push_back(r);
  EXPECT_EQ(test::sorted(test::listRequests(market)), test::sorted(hk));
  // The exchange ranks its three Hong Kong stocks: the top three, then the bottom three read
  // backwards - the same three again.
  for (int64_t section = 0; section < 6; ++section) {
    const auto codes = codesOf(view->marketDataInSection(section));
    // The size must be certain before the halves are cut at begin() + 3, which would run past the
    // end of a shorter list.
    ASSERT_EQ(codes.size(), 6u) << section;
    // With stocks ranked A B C, the top reply is A B C and the bottom reply C B A; read backwards,
    // the second gives A B C again, so both halves are equal.
    EXPECT_EQ(std::vector<std::string>(codes.begin(), codes.begin() + 3),
              std::vector<std::string>(codes.begin() + 3, codes.end()));
    for (const auto& code : codes) EXPECT_EQ(code.substr(0, 2), "HK") << section;
  }
  EXPECT_EQ(view->USAmarketListDataDic().count(), 0u);

  // To the US: the slide ends, the pages view asks again, for the US only.
  const size_t before = market.receivedPackets().size();
  view->touchUSATitleAction();
  finishSlide();
  ASSERT_TRUE(test::waitUntil([&] { return forward->keys.size() >= 4; }, 10.0));
  EXPECT_EQ(test::sorted(std::vector<std::string>(forward->keys.begin() + 2, forward->keys.end())),
            (std::vector<std::string>{"USAStockReq_20", "USAthreeIndex_20"}));
  std::vector<ListRequest> us = {{107, 0, 0, 3, {"USDJI", "USIXIC", "USSPX"}}};
  for (uint16_t type : {209, 211, 208, 210})
    for (const auto& r : test::pairOf(type)) us.push_back(r);
  EXPECT_EQ(test::sorted(test::listRequests(market, before)), test::sorted(us));
  EXPECT_FALSE(view->isDisplayHK());
  EXPECT_EQ(view->currentTableView(), view->USAmarketListView());
  for (int64_t section = 0; section < 4; ++section) {
    // Section numbers 0 to 3 exist in both markets, so the table says which one is meant. The form
    // without a table reads Hong Kong, even while the US is on show.
    const auto codes = codesOf(view->marketDataInSectionTableView(section, *view->USAmarketListView()));
    ASSERT_EQ(codes.size(), 4u) << "two US stocks, twice";
    for (const auto& code : codes) EXPECT_TRUE(code.starts_with("NS") || code.starts_with("NY")) << code << " " << section;
  }
  EXPECT_EQ(codesOf(view->marketDataInSection(0)).size(), 6u) << "the hidden market keeps its rows";

  // Back to Hong Kong: the Hong Kong batch again.
  view->touchHKTitleAction();
  finishSlide();
  ASSERT_TRUE(test::waitUntil([&] { return forward->keys.size() >= 6; }, 10.0));
  EXPECT_EQ(test::sorted(std::vector<std::string>(forward->keys.begin() + 4, forward->keys.end())),
            (std::vector<std::string>{"HKotherStock_20", "HKthreeIndexGGT_20"}));
}

// Works through the frames with a height of 500: the title bars are 30 high, so the US panel is
// 470 high and moves between y = 470, where only its bar is visible, and y = 30, where its lower
// edge meets the view's.
TEST_F(HKUSAViewTest, ThePanelSlidesAndTheArrowsFollow) {
  auto owner = std::make_shared<CountingOwner>();
  auto view = standalone(owner);
  const double h = 500;
  EXPECT_TRUE(view->isDisplayHK());
  EXPECT_EQ(view->usaBackgroundView()->frame(), (gfx::Rect{0, h - 30, 375, h - 30})) << "the US bar rests at the bottom";
  // The Hong Kong table runs from 30 to 470, exactly the space between its own bar and the resting
  // US bar.
  EXPECT_EQ(view->marketListView()->frame(), (gfx::Rect{0, 30, 375, h - 60}));
  EXPECT_EQ(view->USAmarketListView()->frame(), (gfx::Rect{0, 30, 375, h - 60}));
  EXPECT_EQ(view->usaTitleButton()->superview(), view->usaBackgroundView());
  // Relies on each bar holding an image view under kArrowTag; without one the cast gives null and
  // the lambda would dereference it.
  auto arrow = [](const std::shared_ptr<ui::Button>& bar) {
    return std::dynamic_pointer_cast<ui::ImageView>(bar->viewWithTag(YrkHKUSAStockListView::kArrowTag))->image();
  };
  // Both images must exist before the bitmap comparisons below can tell one arrow from the other.
  ASSERT_TRUE(view->upArrowImg());
  ASSERT_TRUE(view->downArrowImg());
  EXPECT_TRUE(arrow(view->hkTitleButton()).sharesBitmapWith(view->downArrowImg()));
  EXPECT_TRUE(arrow(view->usaTitleButton()).sharesBitmapWith(view->upArrowImg()));

  view->touchUSATitleAction();
  finishSlide();
  EXPECT_EQ(view->usaBackgroundView()->frame(), (gfx::Rect{0, 30, 375, h - 30}));
  EXPECT_TRUE(arrow(view->hkTitleButton()).sharesBitmapWith(view->upArrowImg()));
  EXPECT_TRUE(arrow(view->usaTitleButton()).sharesBitmapWith(view->downArrowImg()));
  EXPECT_EQ(owner->refreshes, 1);

  // Two taps in a row: back where it started, one refresh for each.
  view->touchHKTitleAction();
  view->touchUSATitleAction();
  finishSlide();
  EXPECT_FALSE(view->isDisplayHK());
  // The US is already on show here, so this tap on its own bar slides back to Hong Kong and the
  // next tap returns to the US: either bar toggles the panel. The refresh count is 1 from the
  // first slide plus 2 for each pair of taps, 5 in all.
  view->touchUSATitleAction();
  view->touchHKTitleAction();
  finishSlide();
  EXPECT_FALSE(view->isDisplayHK()) << "an even number of taps";
  EXPECT_EQ(owner->refreshes, 5);
  EXPECT_EQ(view->usaBackgroundView()->frame(), (gfx::Rect{0, 30, 375, h - 30}));
}

TEST_F(HKUSAViewTest, RecordsAreFiledByMarketAndTag) {
  auto view = standalone();
  view->touchUSATitleAction();
  // The tag decides the place. Tags 1 and 2 are the top and bottom lists of Hong Kong section 0,
  // and 107 and 108 those of US section 3, as (107 - 101) / 2 = 3. Tags 0 and 100 carry the index
  // rows. Tag 13 would be Hong Kong section 6 and tag 109 US section 4, each one past the last.
  view->updateMarketData(V::array({record(1, {"a", "b", "c"}), record(2, {"x", "y", "z"}), record(107, {"p", "q", "r"}),
                                   record(108, {"s", "t", "u"}), record(100, {"USDJI", "USIXIC"}),
                                   record(101, {"skip"}, 2938), record(13, {"skip"}), record(109, {"skip"}),
                                   record(0, {"HKHSI"})}));
  EXPECT_EQ(codesOf(view->marketDataInSection(0)), (std::vector<std::string>{"a", "b", "c", "z", "y", "x"}))
      << "Hong Kong replies fill Hong Kong while the US is shown";
  const auto& us = *view->USAmarketListView();
  EXPECT_EQ(codesOf(view->marketDataInSectionTableView(3, us)), (std::vector<std::string>{"p", "q", "r", "u", "t", "s"}));
  EXPECT_EQ(view->marketDataInSectionTableView(0, us), nullptr) << "another interface is skipped";
  EXPECT_EQ(view->marketDataInSection(6), nullptr) << "tag 13 is out of range";
  EXPECT_EQ(view->USAmarketListDataDic().count(), 1u) << "tag 109 is out of range";
  EXPECT_EQ(codesOf(&view->USAstockDataArray()), (std::vector<std::string>{"USDJI", "USIXIC"}));
  EXPECT_EQ(codesOf(&view->stockDataArray()), (std::vector<std::string>{"HKHSI"}));
  ASSERT_NE(us.tableHeaderView(), nullptr);
  EXPECT_DOUBLE_EQ(us.tableHeaderView()->frame().height(), 108);

  // Each table answers for its own market: titles, sections and rows.
  auto& hk = *view->marketListView();
  EXPECT_EQ(view->numberOfSectionsInTableView(hk), 6);
  EXPECT_EQ(view->numberOfSectionsInTableView(*view->USAmarketListView()), 4);
  // Section 3 has its two lists of three joined; section 1 has received nothing and answers the
  // placeholder count instead of 0.
  EXPECT_EQ(view->numberOfRowsInSection(*view->USAmarketListView(), 3), 6);
  EXPECT_EQ(view->numberOfRowsInSection(*view->USAmarketListView(), 1), MarketSectionListView::kEmptyRows);
  EXPECT_EQ(view->titleInSectionTableView(0, us), "中概股");
  EXPECT_EQ(view->titleInSectionTableView(0, hk), "港股通");

  view->updateMarketData(V::array());
  EXPECT_EQ(codesOf(view->marketDataInSection(0)).size(), 6u) << "an empty batch changes nothing";
}

TEST_F(HKUSAViewTest, MoreButtonsOpenTheShownMarketsLists) {
  auto view = standalone();
  // Passes the section as the button's tag and returns the top page only if the stack grew, so
  // null means that nothing was opened. Pages are never popped, which is why the size is taken
  // anew on each call.
  auto more = [&](int64_t section) {
    auto button = ui::Button::buttonWithType(ui::ButtonType::Custom);
    button->setTag(section);
    const size_t before = shell->nav->viewControllers().size();
    view->moreAction(*button);
    return shell->nav->viewControllers().size() > before ? shell->nav->topViewController() : nullptr;
  };
  // The counter may already hold earlier uses, so the test checks the increase and not the total.
  const int64_t uses = test::operationUses(1259);
  auto hk = std::dynamic_pointer_cast<YRKQuoteListPageStandIn>(more(0));
  ASSERT_NE(hk, nullptr);
  EXPECT_EQ(hk->pageClass(), "YRKHKStockListViewController");
  EXPECT_EQ(hk->userInfo().intFor("QuoteType"), 39);
  EXPECT_EQ(test::operationUses(1259), uses + 1);
  EXPECT_EQ(std::dynamic_pointer_cast<YRKQuoteListPageStandIn>(more(5))->userInfo().intFor("QuoteType"), 33);
  EXPECT_EQ(more(6), nullptr);

  // There is no wait for the slide: the market that the 'more' buttons serve changes with the tap
  // itself. Section 2 is the third US type, 208.
  view->touchUSATitleAction();
  auto us = std::dynamic_pointer_cast<YRKCommonStockListViewController>(more(2));
  ASSERT_NE(us, nullptr);
  EXPECT_EQ(us->currentListType(), 208);
  EXPECT_EQ(more(4), nullptr) << "the US has four sections";
}

TEST_F(HKUSAViewTest, APullOnTheUSTableAsksTheOwnerAndEndsAtTheRepliesOrAfterTwoSeconds) {
  auto owner = std::make_shared<CountingOwner>();
  auto view = standalone(owner);
  view->touchUSATitleAction();
  // The slide asks for one refresh of its own; letting it finish first keeps that one apart from
  // the pull's.
  advance(0.5);
  ASSERT_EQ(owner->refreshes, 1);
  UIScrollView_LoadingFunc::beginRefresh(*view->USAmarketListView());
  advance(0.6);
  EXPECT_EQ(owner->refreshes, 2);
  EXPECT_TRUE(view->isUSAPullRefreshing());
  view->updateMarketData(V::array({record(101, {"a"})}));
  EXPECT_FALSE(view->isUSAPullRefreshing()) << "the replies end the pull";

  // This second pull gets no replies, so only the time limit can end it.
  UIScrollView_LoadingFunc::beginRefresh(*view->USAmarketListView());
  advance(0.6);
  EXPECT_TRUE(view->isUSAPullRefreshing());
  // The pull's two seconds start when the main queue takes the pull up, which a loaded machine
  // may do a few of the clock's steps late: look before and well after, never at the edge.
  advance(1.0);
  EXPECT_TRUE(view->isUSAPullRefreshing()) << "1.6 s: still waiting for replies";
  // Brings the time since the pull to 0.6 + 1.0 + 1.5 = 3.1 s, well past the limit of 2.
  advance(1.5);
  EXPECT_FALSE(view->isUSAPullRefreshing()) << "no reply: the pull ends after 2 seconds";
}

}  // namespace YrkHKUSAStockListView_test
}  // namespace yrk
