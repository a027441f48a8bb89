/*
 * Registers four tour steps for the home tab: the self-stock list, its order by price, the
 * browsing history and a newly added self stock. Each step has an action that taps through the app
 * and a check that returns an empty string for success or a message. The checks double as wait
 * conditions, so an action can hold until a page is filled before it taps on. The last step hands
 * the chosen stock's code from its action to its check through a static string.
 */
#include "HomeTour.h"

#include <algorithm>
#include <cmath>

#include "HomeViewController.h"
#include "StockPageTour.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "YRKProjectContext.h"
#include "YRKStockCachManager.h"
#include "YRKHistoryStockViewController.h"
#include "YRKTrendViewController.h"

namespace yrk {

namespace HomeTour_detail {

std::shared_ptr<HomeViewController> shownHome(YRKTourWalker& walker) {
  return std::dynamic_pointer_cast<HomeViewController>(walker.page());
}

// The codes of the self-stock rows on show, in order.
std::vector<std::string> rowCodes(HomeViewController& page) {
  std::vector<std::string> codes;
  // Null entries are skipped, so the result can be shorter than the array and its indexes need not
  // match the table rows.
  for (const auto& item : page.selfStockArray())
    if (item) codes.push_back(item->code());
  return codes;
}

// Tests run from the outside in: page type, data, first cell, then the figures in its price label
// and the Shanghai column. The first failure is returned, and the page test must stay first
// because the later lines dereference the page unchecked.
std::string homeMissing(YRKTourWalker& walker) {
  if (auto wrong = YRKTourChecks::pageIs(walker.page(), "HomeViewController"); !wrong.empty()) return wrong;
  auto page = shownHome(walker);
  if (page->selfStockArray().empty()) return "the home tab shows no self stocks";
  auto cell = std::dynamic_pointer_cast<HomeMatrixCellView>(page->tableView()->cellForRowAtIndexPath({1, 0}));
  if (!cell) return "the first self-stock row is not shown";
  if (!YRKTourChecks::isFigure(cell->priceLabel()->text())) return "the first row's price shows \"" + cell->priceLabel()->text() + "\"";
  auto sh = page->stockHeaderView()->shColView()->newPriceLabel()->text();
  if (!YRKTourChecks::isFigure(sh)) return "the Shanghai column shows \"" + sh + "\"";
  return {};
}

// The browsing history list the home tab's "更多" opens: a stock opened from the market list
// joins the history first.
bool openHistoryList(YRKTourWalker& walker) {
  if (!openStockPageFromMarket(walker)) return false;
  // Waits for the stock page to fill before leaving it; a timeout is not treated as a failure
  // here.
  walker.waitUntil([&] { return stockPageMissing(walker).empty(); });
  // Goes back to the root page without animation, so that the tab switch starts from there.
  if (auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler())
    nav->popToRootViewController(false);
  walker.settle();
  if (!walker.tapRootTab("自选")) return false;
  auto home = shownHome(walker);
  if (!home) return false;
  // The history block sits under the self stocks: down the table until its "更多" shows.
  if (auto table = home->tableView()) {
    // Section 3 is the history block. Its rows add to the content height, so they are awaited
    // before the bottom offset is worked out.
    walker.waitUntil([&] { return table->numberOfRowsInSection(3) > 0; });
    // The furthest scroll offset: content of 1500 in bounds of 600 gives 900. Content shorter than
    // the table would give a negative number, which max turns into 0.
    const double bottom = std::max(0.0, table->contentSize().height - table->bounds().height());
    table->setContentOffset({0, bottom});
    walker.settle();
  }
  return walker.tapIdentifier("home-history-more");
}

std::string historyListMissing(YRKTourWalker& walker) {
  if (auto wrong = YRKTourChecks::pageIs(walker.page(), "YRKHistoryStockViewController"); !wrong.empty()) return wrong;
  auto page = std::dynamic_pointer_cast<YRKHistoryStockViewController>(walker.page());
  const auto& rows = page->stockListItems();
  if (rows.empty()) return "the browsing history lists nothing";
  // The first entry in the container's own order; the empty test above makes begin() valid to
  // dereference.
  const auto& first = rows.begin()->second;
  if (!first || first->newprice() == 0) return "the first browsed stock has no price";
  return {};
}

// Returns a reference to one static string, so the action of "home-added" can assign it and the
// check can read it later. It stays empty until that action has reached a stock page.
std::string& addedCode() {
  static std::string code;
  return code;
}

}  // namespace HomeTour_detail

void registerHomeTourSteps(YRKTour& tour) {
  namespace d = HomeTour_detail;
  tour.add({"home-self", 110, [](YRKTourWalker& walker) { return walker.tapRootTab("自选"); }, d::homeMissing});
  tour.add({"home-sorted", 111,
            [](YRKTourWalker& walker) {
              if (!walker.tapRootTab("自选")) return false;
              // Lets the rows and prices arrive before the sort is tapped. The result is ignored,
              // since the check runs the same test again.
              walker.waitUntil([&] { return d::homeMissing(walker).empty(); });
              return walker.tapIdentifier("home-bar-price");
            },
            [](YRKTourWalker& walker) -> std::string {
              if (auto missing = d::homeMissing(walker); !missing.empty()) return missing;
              auto page = d::shownHome(walker);
              if (page->sortType() != 1) return "the rows are not sorted by price";
              const auto& items = page->selfStockArray();
              // Prices are integers scaled by each stock's own decimal count, so they are brought
              // to real values first: 1050 with 2 decimals is 10.5 and ranks above 9800 with 3,
              // which is 9.8. Equal prices pass, and 1e-9 absorbs rounding. Starting at 1 leaves a
              // single row nothing to compare.
              for (size_t i = 1; i < items.size(); ++i)
                if (items[i - 1]->newprice() * std::pow(10.0, -items[i - 1]->decimal()) <
                    items[i]->newprice() * std::pow(10.0, -items[i]->decimal()) - 1e-9)
                  return "row " + std::to_string(i) + " is dearer than the one above it";
              return {};
            }});
  tour.add({"home-history-list", 112, d::openHistoryList, d::historyListMissing});
  tour.add({"home-added", 113,
            [](YRKTourWalker& walker) {
              if (!openStockPageFromMarket(walker)) return false;
              walker.waitUntil([&] { return stockPageMissing(walker).empty(); });
              auto trend = shownStockPageTrend(walker);
              if (!trend) return false;
              // Stored while the stock page is still up, because the check runs on the home tab,
              // where this page is gone.
              d::addedCode() = trend->code();
              // The self-stock button is tapped in landscape, and the device is turned back to
              // portrait before the page is left.
              walker.driver().rotate(ui::DeviceOrientation::LandscapeLeft);
              walker.settle();
              // A stock that is a self stock already offers "删除自选" instead.
              if (!YRKStockCachManager::sharedInstance().assertIsSelfStockWith(d::addedCode()))
                walker.tapIdentifier("trend-self-stock", 3);
              walker.settle();
              walker.driver().rotate(ui::DeviceOrientation::Portrait);
              walker.settle();
              // Back to the market list, as the back button does, then over to the home tab.
              if (auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler())
                nav->popToRootViewController(false);
              walker.settle();
              return walker.tapRootTab("自选");
            },
            [](YRKTourWalker& walker) -> std::string {
              if (auto wrong = YRKTourChecks::pageIs(walker.page(), "HomeViewController"); !wrong.empty()) return wrong;
              // The page test above makes the dereference valid. The code may stand in any row,
              // since only its presence counts.
              const auto codes = d::rowCodes(*d::shownHome(walker));
              if (std::find(codes.begin(), codes.end(), d::addedCode()) == codes.end())
                return "the home tab does not list " + d::addedCode();
              return {};
            }});
}

}  // namespace yrk
