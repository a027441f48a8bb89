/*
 * Adds one step to the tour, made of two functions: the first drives the interface from a root tab
 * to the gallery's share row, the second judges the page that results. The first answers false as
 * soon as a required tap, lookup or long press fails. The second answers an empty string for
 * success, or a sentence naming the first thing it found missing.
 */
#include "ShareGalleryTour.h"

#include "UIKit/Window.h"
#include "YRKLTUIUtil.h"
#include "YRKShareGalleryViewController.h"
#include "YRKTour.h"
#include "YRKTransactionShareView.h"

namespace yrk {

void registerShareGalleryTourSteps(YRKTour& tour) {
  tour.add({"share-community-post", 920,
            [](YRKTourWalker& walker) {
              if (!walker.tapRootTab("自选") || !walker.openLeftMenu() || !walker.tapIdentifier("LeftMenuSetting"))
                return false;
              // The swipe below is best effort: without a loaded page or a table the step goes on,
              // and the tap on the about row decides whether it fails.
              walker.settle();
              // The about row lies near the end of the settings list: a swipe up brings it in.
              if (auto page = walker.page(); page && page->isViewLoaded())
                if (auto list = ui::test::find(*page->view(), ui::test::Query::ofClass("TableView")))
                  walker.driver().swipe(*list, ui::test::Driver::Direction::Up, 300);
              walker.settle(YRKTourWalker::kGlide);
              if (!walker.tapText("关于")) return false;
              walker.driver().runUntilIdle();
              auto version = ui::test::find(ui::test::Query::withIdentifier("AboutVersion"));
              if (!version || !walker.driver().longPress(*version)) return false;
              walker.driver().runUntilIdle();
              return walker.tapText(YRKShareGalleryViewController::kTransactionRow);
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<YRKShareGalleryViewController>(walker.page());
              // The cast is null both for no page and for a page of another class.
              if (!page) return YRKTourChecks::pageIs(walker.page(), "YRKShareGalleryViewController");
              auto panel = page->transactionShareView();
              // A panel can exist and still be hidden or out of any window, so all three are
              // checked.
              if (!panel || panel->isHidden() || !panel->window()) return "the community post share panel is not shown";
              if (!panel->coverShown()) return "the share panel has no cover";
              if (panel->shareText().empty()) return "the panel has no post to share";
              return {};
            }});
}

}  // namespace yrk
