#include "StockPopMenuTour.h"

#include "CMPopTypeMenu.h"
#include "CMWebViewLoadExtendObject.h"
#include "MarketTabTour.h"
#include "SegmentBarsTour.h"
#include "StockPageTour.h"
#include "UIKit/Window.h"
#include "YRKLevel2ViewController.h"
#include "YRKPanKouViewController.h"
#include "YRKPlateLinkViewController.h"
#include "YRKCommonWebView.h"
#include "YRKPopoverView.h"
#include "YRKPriceVolumeViewController.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"
#include "YRKTour.h"
#include "YRKTrendContainerViewController.h"
#include "YRKTrendViewController.h"

namespace yrk {

namespace StockPopMenuTour_detail {

// The navigation bar's menu button: the right-most item the page added last.
bool tapMenuButton(YRKTourWalker& walker) {
  auto page = std::dynamic_pointer_cast<YRKStockBaseViewController>(walker.page());
  if (!page) return false;
  const auto items = YRKStockBaseViewController_CustomNavigationItem::rightBarButtonItems(*page);
  if (items.empty() || !items.back() || !items.back()->customView()) return false;
  return walker.tapView(*items.back()->customView());
}

std::shared_ptr<CMPopTypeMenu> menuOf(YRKTourWalker& walker) {
  if (auto plates = std::dynamic_pointer_cast<YRKPlateLinkViewController>(walker.page())) return plates->popMenu();
  if (auto level2 = std::dynamic_pointer_cast<YRKLevel2ViewController>(walker.page())) return level2->popMenu();
  if (auto stock = std::dynamic_pointer_cast<YRKTrendContainerViewController>(walker.page())) return stock->popMenu();
  return nullptr;
}

bool openPlateLinkMenu(YRKTourWalker& walker) {
  if (!openStockPageFromMarket(walker)) return false;
  walker.waitUntil([&] { return stockPageMissing(walker).empty(); });
  auto trend = shownStockPageTrend(walker);
  if (!trend || !trend->segmentView() || !tapSegmentTitled(walker, *trend->segmentView(), "更多")) return false;
  if (!walker.waitUntil([] { return YRKPopoverView::isExists(); }, 5)) return false;
  auto popover = YRKPopoverView::currentPopoverView();
  if (!popover || !walker.tapTextIn(*popover, "板块联动")) return false;
  if (!walker.waitUntil([&] { return bool(std::dynamic_pointer_cast<YRKPlateLinkViewController>(walker.page())); }, 5))
    return false;
  walker.settle();  // the push comes to rest
  return tapMenuButton(walker);
}

std::string menuMissing(YRKTourWalker& walker, const char* page, const char* item) {
  if (auto wrong = YRKTourChecks::pageIs(walker.page(), page); !wrong.empty()) return wrong;
  auto menu = menuOf(walker);
  if (!menu || !menu->isShown()) return "the pop menu is not open";
  if (!ui::test::find(*menu->menuView(), ui::test::Query::withText(item))) return std::string("the menu has no ") + item;
  return {};
}

// The handicap page opened from the menu: its latest price and its trades from the exchange.
std::string handicapMissing(YRKTourWalker& walker) {
  if (auto wrong = YRKTourChecks::pageIs(walker.page(), "YRKPanKouViewController"); !wrong.empty()) return wrong;
  auto page = std::dynamic_pointer_cast<YRKPanKouViewController>(walker.page());
  const std::string latest = page->itemData(0).leftString;
  if (!YRKTourChecks::isFigure(latest)) return "the latest price shows \"" + latest + "\"";
  if (page->minArray().empty()) return "the handicap page lists no trades";
  return {};
}

// A contract of the market tab's commodity futures, its stock page's menu, and its "量价".
bool openFuturesPriceVolume(YRKTourWalker& walker) {
  if (!openMarketPage(walker, "基金期货", "商品") ||
      !openMarketRow(walker, "CMMatrixRowCell", [&] { return bool(shownStockPage(walker)); }))
    return false;
  walker.waitUntil([&] { return stockPageMissing(walker).empty(); });
  walker.settle();
  if (!tapMenuButton(walker)) return false;
  auto menu = menuOf(walker);
  if (!menu || !menu->isShown() || !walker.tapTextIn(*menu->menuView(), "量价")) return false;
  return walker.waitUntil(
      [&] { return bool(std::dynamic_pointer_cast<YRKPriceVolumeViewController>(walker.page())); }, 5);
}

// The price-volume page with the contract's trades from the exchange.
std::string priceVolumeMissing(YRKTourWalker& walker) {
  if (auto wrong = YRKTourChecks::pageIs(walker.page(), "YRKPriceVolumeViewController"); !wrong.empty()) return wrong;
  auto page = std::dynamic_pointer_cast<YRKPriceVolumeViewController>(walker.page());
  if (page->datas().empty()) return "the price-volume page lists no trades";
  return YRKTourChecks::showsFigures(page->view(), 4, "the price-volume page");
}

// The plate link page's menu of a share and its "F10": the full F10 page (the stock page's own
// menu button shows its actions sheet for shares).
bool openFullF10(YRKTourWalker& walker) {
  if (!openPlateLinkMenu(walker)) return false;
  auto menu = menuOf(walker);
  if (!menu || !menu->isShown() || !walker.tapTextIn(*menu->menuView(), "F10")) return false;
  return walker.waitUntil([&] { return bool(std::dynamic_pointer_cast<F10ViewController>(walker.page())); }, 5);
}

// The full F10 page with the security's F10 document loaded from the web data server.
std::string fullF10Missing(YRKTourWalker& walker) {
  if (auto wrong = YRKTourChecks::pageIs(walker.page(), "F10ViewController"); !wrong.empty()) return wrong;
  auto page = std::dynamic_pointer_cast<F10ViewController>(walker.page());
  const std::string wanted = "/f10/f10.html";
  if (page->loadedUrl().find(wanted) == std::string::npos) return "the page did not load the F10 document of " + page->code();
  auto web = page->webView();
  if (!web || web->isLoading() || web->evaluateJavaScript("document.title").empty())
    return "the F10 document " + page->loadedUrl() + " has not loaded";
  return {};
}

}  // namespace StockPopMenuTour_detail

void registerStockPopMenuTourSteps(YRKTour& tour) {
  namespace d = StockPopMenuTour_detail;
  tour.add({"stock-plates-popmenu", 415, d::openPlateLinkMenu,
            [](YRKTourWalker& walker) { return d::menuMissing(walker, "YRKPlateLinkViewController", "盘口信息"); }});
  tour.add({"stock-popmenu-level2", 416,
            [](YRKTourWalker& walker) {
              if (!d::openPlateLinkMenu(walker)) return false;
              auto menu = d::menuOf(walker);
              if (!menu || !menu->menuView() || !walker.tapTextIn(*menu->menuView(), "Level2")) return false;
              if (!walker.waitUntil([&] { return bool(std::dynamic_pointer_cast<YRKLevel2ViewController>(walker.page())); }, 5))
                return false;
              walker.settle();
              return d::tapMenuButton(walker);
            },
            [](YRKTourWalker& walker) { return d::menuMissing(walker, "YRKLevel2ViewController", "刷新"); }});
  tour.add({"stock-popmenu-handicap", 416,
            [](YRKTourWalker& walker) {
              if (!d::openPlateLinkMenu(walker)) return false;
              auto menu = d::menuOf(walker);
              return menu && menu->menuView() && walker.tapTextIn(*menu->menuView(), "盘口信息");
            },
            d::handicapMissing});
  tour.add({"stock-popmenu-f10", 417, d::openFullF10, d::fullF10Missing});
  tour.add({"stock-futures-price-volume", 441, d::openFuturesPriceVolume, d::priceVolumeMissing});
}

}  // namespace yrk
