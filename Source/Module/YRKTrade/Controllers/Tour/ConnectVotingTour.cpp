// The tour's steps of the new shares, logged in with the demonstration account 880001:
//   trade-new-stock         the container pushed over the menu as the quick jump 141 pushes it
//                           (titled "新股"): the quota, the issues and one picked;
//   trade-new-stock-winnings  its "中签查询" tab.
// The connect and voting pages have no steps yet: the menu hides "港股通" and "网络投票" for the
// loopback broker the tour logs in with.

#include "ConnectVotingTour.h"

#include "UIKit/NavigationController.h"
#include "WTMenuBases.h"
#include "WTNewStockPages.h"

namespace yrk {

namespace trade_tour_detail {
// From TradeTour.cpp.
bool openFromMenu(YRKTourWalker& walker, const std::string& title, const char* className);
std::string showsThenForgets(YRKTourWalker& walker, const char* className);
bool noProgressShows();
}  // namespace trade_tour_detail

namespace connect_voting_tour_detail {

namespace ttd = trade_tour_detail;

std::string isOnTop(YRKTourWalker& walker, const char* className, const std::string& title) {
  auto page = walker.page();
  if (!page || !page->isKindOf(className)) return std::string(className) + " is not on top";
  if (!title.empty() && page->title() != title) return "the page is titled " + page->title();
  return ttd::showsThenForgets(walker, className);
}

}  // namespace connect_voting_tour_detail

void registerConnectVotingTourSteps(YRKTour& tour) {
  namespace d = connect_voting_tour_detail;
  auto openNewStock = [](YRKTourWalker& walker) -> std::shared_ptr<WTNewStockOfNewRulesViewController> {
    if (!d::ttd::openFromMenu(walker, "新股配号", "WTStockListDateController")) return nullptr;
    auto nav = walker.page() ? walker.page()->navigationController() : nullptr;
    auto page = std::dynamic_pointer_cast<WTNewStockOfNewRulesViewController>(
        WTMenuBases::page("WTNewStockOfNewRulesViewController"));
    if (!nav || !page) return nullptr;
    page->setTitle("新股");
    nav->pushViewController(page, false);
    // The tabs are made as the page's view loads, which the push may leave for a later turn.
    const bool listed = walker.waitUntil([&] {
      auto purchase = page->purchasePage();
      return purchase && purchase->stockGridView() && purchase->stockGridView()->responseData().count() > 0 &&
             d::ttd::noProgressShows();
    }, 20);
    return listed ? page : nullptr;
  };
  tour.add({"trade-new-stock", 804,
            [openNewStock](YRKTourWalker& walker) {
              auto page = openNewStock(walker);
              if (!page) return false;
              page->purchasePage()->gridViewDidSelectRowAtIndex(*page->purchasePage()->stockGridView(), 0);
              return true;
            },
            [](YRKTourWalker& walker) { return d::isOnTop(walker, "WTNewStockOfNewRulesViewController", "新股"); }});
  tour.add({"trade-new-stock-winnings", 805,
            [openNewStock](YRKTourWalker& walker) {
              auto page = openNewStock(walker);
              if (!page || !walker.tapText("中签查询")) return false;
              return walker.waitUntil([&] { return page->currentChild() == page->winningPage() && d::ttd::noProgressShows(); }, 10);
            },
            [](YRKTourWalker& walker) { return d::isOnTop(walker, "WTNewStockOfNewRulesViewController", "新股"); }});
}

}  // namespace yrk
