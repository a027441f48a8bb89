#include "PlateListsTour.h"

#include <memory>
#include <string>

#include "CMMatrixTable.h"
#include "CMPlateExtendCells.h"
#include "MarketTabTour.h"
#include "StockPageTour.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/Window.h"
#include "YRKMarketDataInterface+List.h"
#include "YRKSVZJLViewController.h"
#include "YRKStockPlateListViewController.h"
#include "YRKTrendViewController.h"

namespace yrk {

namespace PlateListsTour_detail {

bool isPage(YRKTourWalker& walker, const char* className) {
  auto page = walker.page();
  return page && page->isKindOf(className);
}

// The more button of the "领涨板块" section of the Shanghai-Shenzhen market page, tapped as a
// person does; true once the plates page shows. A tap the page takes for the end of a scroll
// opens nothing: a second one does.
bool openPlates(YRKTourWalker& walker) {
  if (!openMarketPage(walker, "沪深", "沪深")) return false;
  for (int attempt = 0; attempt < 2; ++attempt) {
    auto title = scrollMarketPageTo(walker, [&]() -> ui::ViewPtr {
      auto page = shownMarketPage(walker);
      return page ? ui::test::find(*page, ui::test::Query::withText("领涨板块")) : nullptr;
    });
    // The section's header also holds a news link: the more button is the rightmost button.
    ui::ViewPtr more;
    if (title && title->superview())
      for (const auto& button : ui::test::findAll(*title->superview(), ui::test::Query::ofClass("Button")))
        if (!more || button->frame().maxX() > more->frame().maxX()) more = button;
    if (!more || !walker.tapView(*more)) return false;
    if (walker.waitUntil([&] { return isPage(walker, "YRKStockPlateListViewController"); }, 5)) return true;
  }
  return false;
}

// The plates page's first row once its figures came, or null.
std::shared_ptr<CMMatrixCellView> firstPlateCell(YRKTourWalker& walker) {
  auto page = std::dynamic_pointer_cast<YRKStockPlateListViewController>(walker.page());
  auto table = page ? page->stockList() : nullptr;
  if (!table || !walker.waitUntil([&] { return page->stockListItems().count(0) && table->rowCellAt(0); })) return nullptr;
  auto row = table->rowCellAt(0);
  return row && row->matrixCells().size() > 1 ? row->matrixCells()[1] : nullptr;
}

// The "更多" of the capital overview's caption `title` ("板块资金" or "个股资金") under the minute
// chart of the Shanghai composite's stock page, the page scrolled up to it as a finger does; true
// once the capital ranking shows.
bool openCapitalRanking(YRKTourWalker& walker, const std::string& title) {
  if (!openIndexPageFromMarket(walker, "SH000001")) return false;
  walker.waitUntil([&] { return stockPageMissing(walker).empty(); });
  auto trend = shownStockPageTrend(walker);
  auto table = trend ? trend->tableView() : nullptr;
  if (!table) return false;
  // The more button once it shows whole and takes a finger (not under the tab row or the tool bar).
  const auto reachableMore = [&]() -> ui::ViewPtr {
    for (const auto& view : ui::test::findAll(*table, ui::test::Query::ofClass("CMPlateHeaderCell"))) {
      auto caption = std::dynamic_pointer_cast<CMPlateHeaderCell>(view);
      if (!caption || !caption->titleLabel() || caption->titleLabel()->text() != title || !caption->moreBtn()) continue;
      auto more = caption->moreBtn();
      auto window = more->window();
      const gfx::Rect shown = ui::test::visibleRectInWindow(*more);
      if (!window || shown.height() < more->bounds().height() - 0.5) continue;
      auto hit = window->hitTest(shown.center());
      if (hit && (hit == more || hit->isDescendantOf(more.get()))) return more;
    }
    return nullptr;
  };
  for (int scroll = 0; scroll < 6; ++scroll) {
    if (auto more = reachableMore()) {
      if (!walker.tapView(*more)) return false;
      return walker.waitUntil([&] { return isPage(walker, "YRKSVZJLViewController"); }, 5);
    }
    walker.driver().drag(*table, 0, -200, 600);
    walker.settle(YRKTourWalker::kGlide);
  }
  return false;
}

// The capital ranking of the list type `listType` with its rows (at least `rows`: the exchange
// quotes six plates) and their figures.
std::string capitalRankingMissing(YRKTourWalker& walker, uint16_t listType, size_t rows, const char* what) {
  if (auto wrong = YRKTourChecks::pageIs(walker.page(), "YRKSVZJLViewController"); !wrong.empty()) return wrong;
  auto page = std::dynamic_pointer_cast<YRKSVZJLViewController>(walker.page());
  if (page->currentListType() != listType)
    return std::string(what) + " shows list type " + std::to_string(page->currentListType());
  if (page->stockListItems().empty()) return std::string(what) + " lists nothing";
  if (auto missing = YRKTourChecks::showsRows(page->view(), rows, what); !missing.empty()) return missing;
  return YRKTourChecks::showsFigures(page->view(), rows * 3, what);
}

}  // namespace PlateListsTour_detail

void registerPlateListsTourSteps(YRKTour& tour) {
  namespace d = PlateListsTour_detail;
  tour.add({"plate-list", 305, d::openPlates, [](YRKTourWalker& walker) -> std::string {
              if (auto wrong = YRKTourChecks::pageIs(walker.page(), "YRKStockPlateListViewController"); !wrong.empty())
                return wrong;
              return YRKTourChecks::showsFigures(walker.page()->view(), 24, "the plates list");
            }});
  tour.add({"plate-members", 306,
            [](YRKTourWalker& walker) {
              if (!d::openPlates(walker)) return false;
              auto cell = d::firstPlateCell(walker);
              if (!cell || !walker.tapView(*cell)) return false;
              return walker.waitUntil([&] { return d::isPage(walker, "YRKSinglePlateListViewController"); }, 5);
            },
            [](YRKTourWalker& walker) -> std::string {
              if (auto wrong = YRKTourChecks::pageIs(walker.page(), "YRKSinglePlateListViewController"); !wrong.empty())
                return wrong;
              return YRKTourChecks::showsFigures(walker.page()->view(), 12, "the plate's member list");
            }});
  // The capital rankings behind the "更多" of the capital overview an index's stock page shows
  // under its minute chart: the stocks' (A shares) and the plates' (the plate market, 105).
  tour.add({"stock-index-capital-stocks", 307,
            [](YRKTourWalker& walker) { return d::openCapitalRanking(walker, "个股资金"); },
            [](YRKTourWalker& walker) { return d::capitalRankingMissing(walker, 0, 10, "the stocks' capital ranking"); }});
  tour.add({"stock-index-capital-plates", 308,
            [](YRKTourWalker& walker) { return d::openCapitalRanking(walker, "板块资金"); },
            [](YRKTourWalker& walker) {
              return d::capitalRankingMissing(walker, YRKMarketDataInterfaceList::kListBoard, 5, "the plates' capital ranking");
            }});
}

}  // namespace yrk
