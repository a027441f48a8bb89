#include "StockSearchTour.h"

#include "CMMatrixTable.h"
#include "MarketTabTour.h"
#include "YRKStockListBaseViewController.h"
#include "UIKit/NavigationController.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKkeyPadViewController.h"

namespace yrk {

namespace StockSearchTour_detail {

// The search page when it is what the person looks at: the visible page itself, or presented (in
// its navigation controller) over it or over the window's root.
std::shared_ptr<YRKkeyPadViewController> searchPageFrom(ui::ViewControllerPtr at) {
  for (int depth = 0; at && depth < 8; ++depth) {
    if (auto nav = std::dynamic_pointer_cast<ui::NavigationController>(at)) at = nav->topViewController();
    if (auto page = std::dynamic_pointer_cast<YRKkeyPadViewController>(at)) return page;
    if (!at) break;
    ui::ViewControllerPtr presented = at->presentedViewController();
    if (!presented)
      if (auto nav = at->navigationController()) presented = nav->presentedViewController();
    at = presented;
  }
  return nullptr;
}

std::shared_ptr<YRKkeyPadViewController> searchPage(YRKTourWalker& walker) {
  if (auto page = searchPageFrom(walker.page())) return page;
  return searchPageFrom(ui::test::visiblePage());
}

bool shownText(const std::string& text) {
  auto view = ui::test::find(ui::test::Query::withText(text));
  auto window = view ? view->window() : nullptr;
  if (!view || !window) return false;
  const gfx::Rect inWindow = view->convertRectToView(view->bounds(), window.get());
  return window->bounds().contains(gfx::Point{inWindow.x() + inWindow.width() / 2, inWindow.y() + inWindow.height() / 2});
}

// The market tab's other products, their fund kind `kind` and the first fund of its list: the
// fund's page.
bool openFirstFund(YRKTourWalker& walker, const char* kind) {
  const auto pageIs = [&](const char* name) {
    auto page = walker.page();
    return page && page->isKindOf(name);
  };
  if (!openMarketPage(walker, "基金期货", "其他")) return false;
  // The fund kinds stand low on the page: the finger moves the list up to them.
  auto others = walker.find("OtherStockListView");
  for (int i = 0; others && i < 6 && !shownText(kind); ++i) {
    walker.driver().drag(*others, 0, -250);
    walker.settle(YRKTourWalker::kGlide);
  }
  if (!walker.tapText(kind) || !walker.waitUntil([&] { return pageIs("YRKStockOpenFundListViewController"); }, 5))
    return false;
  auto list = std::dynamic_pointer_cast<YRKStockListBaseViewController>(walker.page());
  const auto firstRow = [&]() -> std::shared_ptr<CMMatrixRowCell> {
    return list && list->stockList() ? list->stockList()->rowCellAt(0) : nullptr;
  };
  if (!walker.waitUntil([&] { return firstRow() && firstRow()->matrixCells().size() > 1; }, 10)) return false;
  return walker.tapView(*firstRow()->matrixCells()[1]) &&
         walker.waitUntil([&] { return pageIs("YRKOpenFundViewController") || pageIs("YRKMonetaryFundViewController"); }, 5);
}

}  // namespace StockSearchTour_detail

void registerStockSearchTourSteps(YRKTour& tour) {
  namespace d = StockSearchTour_detail;
  tour.add({"stock-search", 440,
            [](YRKTourWalker& walker) {
              // Other products, all funds, the first fund, its "查询" button.
              if (!d::openFirstFund(walker, "全部基金")) return false;
              walker.settle();
              const bool opened = walker.tapText("查询") && walker.waitUntil([&] { return d::searchPage(walker) != nullptr; }, 5);
              if (!opened) return false;
              walker.settle();
              auto page = d::searchPage(walker);
              auto pad = page->keyPadView();
              pad->layoutIfNeeded();
              if (!walker.tapTextIn(*pad, "600")) return false;
              // Once the hits are listed the keypad is put away (its hide key), as a person does
              // to look through them.
              walker.waitUntil([&] { return page->queryTable()->state() == 1; }, 10);
              return walker.driver().tap(*pad->keys(0).front());
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = d::searchPage(walker);
              if (!page) return YRKTourChecks::pageIs(walker.page(), "YRKkeyPadViewController");
              if (page->queryTable()->state() != 1 || page->queryTable()->securityQueryData().empty())
                return "the search lists no hits";
              return {};
            }});
  // The money-market funds' list opens the money fund's page: its yields and their trend.
  tour.add({"money-fund", 441, [](YRKTourWalker& walker) { return d::openFirstFund(walker, "货币型"); },
            [](YRKTourWalker& walker) -> std::string {
              if (auto wrong = YRKTourChecks::pageIs(walker.page(), "YRKMonetaryFundViewController"); !wrong.empty())
                return wrong;
              return YRKTourChecks::showsFigures(walker.page()->view(), 6, "the money fund's yields");
            }});
}

}  // namespace yrk
