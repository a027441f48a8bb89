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
              if (!walker.tapRootTab("自选")) return false;
              walker.pass(0.5);
              auto page = std::dynamic_pointer_cast<YRKStockBaseViewController>(walker.page());
              if (!page) return false;
              const auto items = YRKStockBaseViewController_CustomNavigationItem::rightBarButtonItems(*page);
              if (items.size() < 2 || !items[1] || !items[1]->customView()) return false;
              return walker.tapView(*items[1]->customView());
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<YRKSelfStockEditViewController>(walker.page());
              if (!page) return YRKTourChecks::pageIs(walker.page(), "YRKSelfStockEditViewController");
              if (page->dataList().empty()) return "the self list is empty";
              if (!ui::test::find(ui::test::Query::withText("置顶")) && !ui::test::find(ui::test::Query::withText("取消置顶")))
                return "no pin button shows";
              return {};
            }});
}

}  // namespace yrk
