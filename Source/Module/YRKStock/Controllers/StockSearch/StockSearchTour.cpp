#include "StockSearchTour.h"

#include "MarketTabTour.h"
#include "YRKkeyPadViewController.h"

namespace yrk {

namespace StockSearchTour_detail {

std::shared_ptr<YRKkeyPadViewController> searchPage(YRKTourWalker& walker) {
  return std::dynamic_pointer_cast<YRKkeyPadViewController>(walker.page());
}

}  // namespace StockSearchTour_detail

void registerStockSearchTourSteps(YRKTour& tour) {
  namespace d = StockSearchTour_detail;
  tour.add({"stock-search", 425,
            [](YRKTourWalker& walker) {
              if (!openMarketPage(walker, "基金期货", "基金") ||
                  !openMarketRow(walker, "CMMatrixRowCell", [&] {
                    auto page = walker.page();
                    return page && !page->isKindOf("MarketViewController");
                  }))
                return false;
              walker.pass(1);
              if (!walker.tapText("查询") || !walker.waitUntil([&] { return d::searchPage(walker) != nullptr; }, 5))
                return false;
              walker.pass(1);
              auto pad = d::searchPage(walker)->keyPadView();
              pad->layoutIfNeeded();
              return walker.tapTextIn(*pad, "600");
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = d::searchPage(walker);
              if (!page) return YRKTourChecks::pageIs(walker.page(), "YRKkeyPadViewController");
              if (page->queryTable()->state() != 1 || page->queryTable()->securityQueryData().empty())
                return "the search lists no hits";
              return {};
            }});
}

}  // namespace yrk
