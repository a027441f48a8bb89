/*
 * Registers three tour steps, each pairing an action that drives the app with a check that looks
 * at the result. An action returns false when it cannot go on; a check returns an empty string for
 * success or a sentence saying what is wrong. The closing step works on the menu left open by the
 * long press, so the two belong in this order, while the adviser step finds its own way to a stock
 * page.
 */
#include "HomeRowMenuTour.h"

#include "HomeViewController.h"
#include "StockPageTour.h"
#include "UIKit/Window.h"
#include "YRKTrendViewController.h"
#include "YRKProjectContext.h"

namespace yrk {

namespace HomeRowMenuTour_detail {

std::shared_ptr<HomeViewController> shownHome(YRKTourWalker& walker) {
  return std::dynamic_pointer_cast<HomeViewController>(walker.page());
}

// Searches the whole app window by tag, not the home page's own views. Null means no window or no
// menu, and the closing step reads both as closed.
std::shared_ptr<ui::View> menuBackdrop() {
  auto window = YRKProjectContext::sharedInstance().appWindow();
  return window ? window->viewWithTag(HomeViewController::kMenuTag) : nullptr;
}

}  // namespace HomeRowMenuTour_detail

void registerHomeRowMenuTourSteps(YRKTour& tour) {
  namespace d = HomeRowMenuTour_detail;
  // A long press on the first self-stock row: the menu over it.
  tour.add({"home-row-menu", 114,
            [](YRKTourWalker& walker) {
              if (!walker.tapRootTab("自选")) return false;
              auto page = d::shownHome(walker);
              // The page is tested first because the waiting lambda dereferences it. Without rows
              // there would be no cell to press.
              if (!page || !walker.waitUntil([&] { return !page->selfStockArray().empty(); })) return false;
              // Sorted rows take no long press: the sort is cancelled first, as a person does.
              if (page->inSortState() && !walker.tapIdentifier("home-bar-cancel")) return false;
              walker.settle();
              // Section 1 holds the self stocks, so {1, 0} is the first of them.
              auto cell = page->tableView()->cellForRowAtIndexPath({1, 0});
              if (!cell || !walker.driver().longPress(*cell)) return false;
              walker.settle();
              return true;
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = d::shownHome(walker);
              if (!page) return YRKTourChecks::pageIs(walker.page(), "HomeViewController");
              if (page->inSortState()) return "the rows are still sorted";
              auto menu = page->rowMenu();
              if (!menu) return "the long press opened no menu";
              if (menu->buttons().empty()) return "the row menu has no buttons";
              return {};
            }});
  // A touch beside the menu closes it.
  tour.add({"home-row-menu-closed", 115,
            [](YRKTourWalker& walker) {
              auto backdrop = d::menuBackdrop();
              // With no menu open there is nothing to close, and the step's check passes as well.
              if (!backdrop) return true;
              // The point is measured from the backdrop's bottom left: on a height of 800 the
              // touch lands at (10, 680).
              walker.driver().tapAt(*backdrop, {10, backdrop->bounds().height() - 120});
              walker.settle();
              return true;
            },
            [](YRKTourWalker&) -> std::string { return d::menuBackdrop() ? "the row menu stayed open" : ""; }});
  // The stock page with the adviser's latest notice above its tabs.
  tour.add({"stock-adviser-bar", 406,
            [](YRKTourWalker& walker) {
              if (!openStockPageFromMarket(walker)) return false;
              // The wait's result is dropped on purpose of the flow: a bar that never comes is
              // reported by the check below, with a reason.
              walker.waitUntil([&] {
                auto bar = std::dynamic_pointer_cast<YrkTgdpAdvertisementView>(walker.find("YrkTgdpAdvertisementView"));
                return bar && bar->window() && bar->needShow();
              });
              walker.settle();
              return true;
            },
            [](YRKTourWalker& walker) -> std::string {
              auto bar = std::dynamic_pointer_cast<YrkTgdpAdvertisementView>(walker.find("YrkTgdpAdvertisementView"));
              if (!bar || !bar->window()) return "the stock page shows no adviser notice";
              if (bar->noticeLabel()->text().empty()) return "the adviser notice is empty";
              return {};
            }});
}

}  // namespace yrk
