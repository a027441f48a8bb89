/*
 * Adds one step to the program's tour and registers the page that the step opens. The step's first
 * function drives the app from the root tab to the edit button; its second function inspects the
 * page reached and returns a text naming the problem, or an empty one when the page passes.
 */
#include "SelfStockEditTour.h"

#include "UIKit/BarButtonItem.h"
#include "UIKit/UITest.h"
#include "YRKPageRegistration.h"
#include "YRKSelfStockEditViewController.h"

namespace yrk {

void registerSelfStockEditPage(fnd::ClassRegistry& registry) {
  registerPageClass<YRKSelfStockEditViewController, YRKStockBaseViewController>(registry);
}

void registerSelfStockEditTourSteps(YRKTour& tour) {
  tour.add({"self-stock-edit", 600,
            [](YRKTourWalker& walker) {
              // The home page's sort bar: its edit button.
              if (!walker.tapRootTab("自选")) return false;
              // A sorted list shows "取消排序" where the edit button sits: back to the own order first.
              auto cancel = ui::test::find(ui::test::Query::withIdentifier("home-bar-cancel"));
              // A hidden cancel button means the list is unsorted, so the tap and the wait are
              // skipped.
              if (cancel && !cancel->isHidden() && walker.tapView(*cancel)) walker.settle();
              return walker.tapIdentifier("home-bar-edit");
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<YRKSelfStockEditViewController>(walker.page());
              if (!page) return YRKTourChecks::pageIs(walker.page(), "YRKSelfStockEditViewController");
              if (page->dataList().empty()) return "the self list is empty";
              // Either title will do, since a list may be wholly pinned or wholly unpinned.
              if (!ui::test::find(ui::test::Query::withText("置顶")) && !ui::test::find(ui::test::Query::withText("取消置顶")))
                return "no pin button shows";
              return {};
            }});
}

}  // namespace yrk
