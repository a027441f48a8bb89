#include "OfflineTour.h"

#include <algorithm>

#include "OfflineAccountListViewController.h"
#include "OfflineDataUtil.h"
#include "OfflinePositionOverViewController.h"
#include "OfflinePositionPages.h"
#include "OfflinePositionSettingController.h"
#include "UIKit/NavigationController.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKProjectContext.h"
#include "YRKkeyPadViewController.h"

namespace yrk {

namespace trade_tour_detail {
// From TradeTour.cpp.
bool logInToMenu(YRKTourWalker& walker);
bool noProgressShows();
std::string showsThenForgets(YRKTourWalker& walker, const char* className);
}  // namespace trade_tour_detail

namespace offline_tour_detail {

namespace ttd = trade_tour_detail;

template <class Page>
std::shared_ptr<Page> onTop(YRKTourWalker& walker) {
  return std::dynamic_pointer_cast<Page>(walker.page());
}

// The left menu's "看盈亏": the book's first page.
bool openBook(YRKTourWalker& walker) {
  if (!walker.tapRootTab("自选") || !walker.openLeftMenu() || !walker.tapMenuEntry("看盈亏")) return false;
  return walker.waitUntil([&] {
    return onTop<OfflineEntranceController>(walker) || onTop<OfflineAccountListViewController>(walker) ||
           onTop<OfflinePositionOverViewController>(walker);
  }, 10) && walker.settle();
}

}  // namespace offline_tour_detail

void registerOfflineTourSteps(YRKTour& tour) {
  namespace d = offline_tour_detail;
  tour.add({"offline-entrance", 870, d::openBook, [](YRKTourWalker& walker) -> std::string {
              auto page = d::onTop<OfflineEntranceController>(walker);
              if (!page) return "the book's entrance is not on top";
              if (!ui::test::find(ui::test::Query::withText("看盈亏"))) return "the entrance does not say 看盈亏";
              return {};
            }});
  // The cards, the overview, its menu and the manual book have no steps yet: their walk from the
  // trade menu to the left menu fails in the window.
}

}  // namespace yrk
