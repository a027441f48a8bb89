#include "SearchPagesTour.h"

#include "UIKit/BarButtonItem.h"
#include "UIKit/UITest.h"
#include "YRKSearchPages.h"

namespace yrk {

namespace search_pages_tour_detail {

// The home page's bar item at `index` (0 search, 1 edit), tapped.
bool tapHomeBarItem(YRKTourWalker& walker, size_t index) {
  if (!walker.tapRootTab("自选")) return false;
  walker.pass(0.5);
  auto page = std::dynamic_pointer_cast<YRKStockBaseViewController>(walker.page());
  if (!page) return false;
  const auto items = YRKStockBaseViewController_CustomNavigationItem::rightBarButtonItems(*page);
  if (items.size() <= index || !items[index] || !items[index]->customView()) return false;
  return walker.tapView(*items[index]->customView());
}

std::shared_ptr<YRKSearchViewController> searchPage(YRKTourWalker& walker) {
  return std::dynamic_pointer_cast<YRKSearchViewController>(walker.page());
}

}  // namespace search_pages_tour_detail

void registerSearchPagesTourSteps(YRKTour& tour) {
  namespace d = search_pages_tour_detail;
  tour.add({"search-people", 610,
            [](YRKTourWalker& walker) {
              if (!d::tapHomeBarItem(walker, 0)) return false;
              walker.pass(1);
              if (!walker.tapText("找人")) return false;
              walker.pass(0.5);
              auto field = ui::test::find(ui::test::Query::withIdentifier("PeopleSearchInput"));
              return field && walker.driver().typeText(*field, "王");
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = d::searchPage(walker);
              if (!page) return YRKTourChecks::pageIs(walker.page(), "YRKSearchViewController");
              auto people = page->persionSearchVC();
              if (page->currentController() != people) return "the people search is not shown";
              if (people->searchType() != 1 || people->dataList().count() == 0) return "no anchor found";
              return {};
            }});
}

}  // namespace yrk
