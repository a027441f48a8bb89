#include "SearchPagesTour.h"

#include "UIKit/BarButtonItem.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKIntroduceWindow.h"
#include "YRKSearchPages.h"

namespace yrk {

namespace search_pages_tour_detail {

// Taps away a guide overlay on the key window, as a person does (a guide shows once). A guide
// the page presented after it covers is not seen, and a tap there would land on that page.
void tapAwayGuide(YRKTourWalker& walker) {
  for (int i = 0; i < 4; ++i) {
    auto window = ui::WindowRegistry::shared().keyWindow();
    auto guide = window ? window->viewWithTag(YRKIntroduceWindow::kOverlayTag) : nullptr;
    if (!guide || guide == window) return;
    auto hit = window->hitTest(ui::test::visibleRectInWindow(*guide).center());
    if (!hit || (hit != guide && !hit->isDescendantOf(guide.get()))) return;
    walker.tapView(*guide);
    walker.settle();
  }
}

// The home page's bar: its search item.
bool tapHomeSearchItem(YRKTourWalker& walker) {
  if (!walker.tapRootTab("自选")) return false;
  tapAwayGuide(walker);
  return walker.tapIdentifier("HomeSearchItem");
}

// The search page shows over the section's pages (presented: the page the person sees).
std::shared_ptr<YRKSearchViewController> searchPage() {
  return std::dynamic_pointer_cast<YRKSearchViewController>(ui::test::visiblePage());
}

// The home page's search page on its "找人" segment, or null when a finger could not get there.
std::shared_ptr<YRKSearchViewController> openPeopleSearch(YRKTourWalker& walker) {
  if (!tapHomeSearchItem(walker)) return nullptr;
  walker.settle();
  tapAwayGuide(walker);
  auto page = searchPage();
  if (!page || !page->segmentView() || page->segmentView()->segmentViews().size() < 2) return nullptr;
  if (!walker.tapView(*page->segmentView()->segmentViews()[1])) return nullptr;
  walker.settle();
  return page;
}

}  // namespace search_pages_tour_detail

// The people search is walked last: after the modal search page the walker's way back to the
// start leaves the side menu's edge drag unanswered (the left-menu steps then cannot open it). The
// hot anchor's step leaves no search page behind: choosing an anchor dismisses it.
void registerSearchPagesTourSteps(YRKTour& tour) {
  namespace d = search_pages_tour_detail;
  tour.add({"search-people", 960,
            [](YRKTourWalker& walker) {
              if (!d::openPeopleSearch(walker)) return false;
              auto field = ui::test::find(ui::test::Query::withIdentifier("PeopleSearchInput"));
              return field && walker.driver().typeText(*field, "王");
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = d::searchPage();
              if (!page) return YRKTourChecks::pageIs(ui::test::visiblePage(), "YRKSearchViewController");
              auto people = page->persionSearchVC();
              if (page->currentController() != people) return "the people search is not shown";
              if (people->searchType() != 1 || people->dataList().count() == 0) return "no anchor found";
              return {};
            }});
  // The people search's recommended anchors are the hot anchors on the air: a touch on the first
  // one opens its room (walked with the live rooms).
  tour.add({"live-room-hot-anchor", 824,
            [](YRKTourWalker& walker) {
              auto page = d::openPeopleSearch(walker);
              auto people = page ? page->persionSearchVC() : nullptr;
              if (!people || people->searchType() != 0 || people->adverList().empty()) return false;
              auto row = people->queryTable()->cellForRowAtIndexPath({0, 0});
              return row && walker.tapView(*row);
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = walker.page();
              if (!page || !page->isKindOf("YRKDodEdarViewController")) return "the hot anchor's live room is not on screen";
              return {};
            }});
}

}  // namespace yrk
