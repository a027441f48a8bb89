#include "PlateListsTour.h"

#include <memory>

#include "CMMatrixTable.h"
#include "MarketTabTour.h"
#include "UIKit/Button.h"
#include "YRKStockPlateListViewController.h"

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
}

}  // namespace yrk
