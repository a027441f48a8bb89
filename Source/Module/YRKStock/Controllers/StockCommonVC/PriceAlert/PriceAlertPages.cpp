#include "PriceAlertPages.h"

#include <cmath>

#include "Foundation/Text.h"
#include "MarketTabTour.h"
#include "UIKit/TableView.h"
#include "YRKSocketDataRequest.h"
#include "KeyPadTableView.h"
#include "YRKNewPriceAlertSettingVC.h"
#include "YRKProjectContext.h"
#include "YRKkeyPadViewController.h"
#include "YRKPageRegistration.h"
#include "YRKPriceAlertListViewController.h"

namespace yrk {

namespace PriceAlertPages_detail {

std::shared_ptr<YRKPriceAlertListViewController> shownList(YRKTourWalker& walker) {
  return std::dynamic_pointer_cast<YRKPriceAlertListViewController>(walker.page());
}

// From the start screen to the alert list, as a person does: the market tab's "其他" page, its
// "股价提醒" tile.
bool openList(YRKTourWalker& walker) {
  if (!openMarketPage(walker, "基金期货", "其他")) return false;
  // The tile sits below the page's first screen: scrolled into view as a finger does.
  auto tile = scrollMarketPageTo(walker, [&]() -> ui::ViewPtr {
    // The list keeps rows it took off the screen for reuse: the tile is the one that shows.
    auto page = shownMarketPage(walker);
    if (!page) return nullptr;
    for (const auto& tile : ui::test::findAll(*page, ui::test::Query::withText("股价提醒")))
      if (!ui::test::visibleRectInWindow(*tile).isEmpty()) return tile;
    return nullptr;
  });
  return tile && walker.tapView(*tile) && walker.waitUntil([&] { return shownList(walker) != nullptr; });
}

// The first alert row of the shown list once the server's list showed one (the stored list shows
// before it, and the server's answer lays the rows out anew).
ui::ViewPtr firstAlertRow(YRKTourWalker& walker) {
  ui::ViewPtr row;
  walker.waitUntil([&] {
    auto list = shownList(walker);
    if (!list || list->dataCenter()->socketDataRequest()->callBackCount() != 0) return false;
    if (list->contentDataArray().empty()) return false;
    row = ui::test::find(*list->view(), ui::test::Query::ofClass("CMPriceAlertListCell"));
    return row != nullptr;
  });
  return row;
}

std::string listShowsAlerts(YRKTourWalker& walker, bool wanted) {
  if (auto wrong = YRKTourChecks::pageIs(walker.page(), "YRKPriceAlertListViewController"); !wrong.empty()) return wrong;
  auto list = shownList(walker);
  if (wanted && list->contentDataArray().empty()) return "the list shows no alert";
  if (!wanted && !list->contentDataArray().empty()) return "the alert is still listed";
  if (!ui::test::find(*list->view(), ui::test::Query::withText("添加预警"))) return "the list has no add row";
  return {};
}

}  // namespace PriceAlertPages_detail

void registerPriceAlertPages(fnd::ClassRegistry& registry) {
  registerPageClass<YRKPriceAlertListViewController, YRKStockBaseViewController>(registry);
  registerPageClass<YRKNewPriceAlertSettingVC, YRKStockBaseViewController>(registry);
  // The list's add row opens the stock search in price-alert mode; a security chosen there opens
  // its setting page on the navigation stack the search was presented over.
  YRKPriceAlertListViewController::setSearchPageMaker([]() -> ui::ViewControllerPtr {
    auto search = CMViewController::create<YRKkeyPadViewController>();
    search->setType(KeyPadTableView::kTypePriceAlert);
    search->setNotAutoJumpSTK(true);
    return search;
  });
  KeyPadTableView::setPriceAlertOpener([](const std::shared_ptr<SubTypeCurrentAlertDataItem>& record) {
    if (!record) return;
    auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler();
    // The search closes itself first: while it slides away its own stack still counts as the
    // current one, and the page goes on the stack under it.
    if (nav && nav->isBeingDismissed()) {
      auto under = nav->presentingViewController();
      nav = std::dynamic_pointer_cast<ui::NavigationController>(under);
      if (!nav && under) nav = under->navigationController();
    }
    if (nav) nav->pushViewController(CMViewController::create<YRKNewPriceAlertSettingVC>(record), true);
  });
}

void registerPriceAlertTourSteps(YRKTour& tour) {
  namespace d = PriceAlertPages_detail;
  tour.add({"price-alerts", 610, d::openList, [](YRKTourWalker& walker) { return d::listShowsAlerts(walker, true); }});
  // The setting page of the listed alert, a target above the latest price typed: the bubble tells
  // how far it lies.
  tour.add({"price-alert-setting", 611,
            [](YRKTourWalker& walker) {
              if (!d::openList(walker)) return false;
              auto row = d::firstAlertRow(walker);
              if (!row || !walker.tapView(*row)) return false;
              std::shared_ptr<YRKNewPriceAlertSettingVC> page;
              if (!walker.waitUntil([&] {
                    page = std::dynamic_pointer_cast<YRKNewPriceAlertSettingVC>(walker.page());
                    return page && page->latestPrice().has_value();
                  }))
                return false;
              const double target = std::ceil(*page->latestPrice() * 1.05 * 10) / 10;
              std::string text = fnd::format("%.1f", target);
              if (text.size() > 6) text = fnd::format("%.0f", std::ceil(target));
              auto field = page->riseTextField();
              if (!walker.tapView(*field)) return false;
              field->setText("");
              return walker.driver().typeText(*field, text);
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<YRKNewPriceAlertSettingVC>(walker.page());
              if (!page) return YRKTourChecks::pageIs(walker.page(), "YRKNewPriceAlertSettingVC");
              if (!page->latestPrice()) return "the page shows no latest price";
              auto bubble = page->popImageView();
              if (!bubble || bubble->isHidden() || bubble->label()->text().rfind("较当前价涨", 0) != 0)
                return "no distance bubble over the target";
              return {};
            }});
  // A swipe on the alert's row and its "删除": the server deletes it and the row goes.
  tour.add({"price-alert-delete", 612,
            [](YRKTourWalker& walker) {
              if (!d::openList(walker)) return false;
              // A list that is laid out anew (a late answer of the server) closes the swiped row,
              // and a person swipes again.
              for (int attempt = 0; attempt < 3; ++attempt) {
                auto row = d::firstAlertRow(walker);
                if (!row || !walker.driver().swipe(*row, ui::test::Driver::Direction::Left)) return false;
                if (walker.tapText("删除", 2)) return true;
              }
              return false;
            },
            [](YRKTourWalker& walker) { return d::listShowsAlerts(walker, false); }});
}

}  // namespace yrk
