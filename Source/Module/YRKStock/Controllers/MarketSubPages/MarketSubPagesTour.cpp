#include "MarketSubPagesTour.h"

#include <memory>
#include <string>

#include "UIKit/WebView.h"
#include "YrkMarketBaseViewController.h"

namespace yrk {

namespace MarketSubPagesTour_detail {

// The left menu's entry that opens the information page in the in-app browser.
constexpr char kBrowserEntry[] = "资讯首页";

// The information page loaded in the browser and its link holding `part` tapped; then the page
// of `className` in front.
bool openFromLink(YRKTourWalker& walker, const std::string& part, const std::string& className) {
  if (!walker.tapRootTab("自选") || !walker.openLeftMenu() || !walker.tapMenuEntry(kBrowserEntry)) return false;
  std::shared_ptr<ui::WebView> web;
  gfx::Point at;
  const bool shown = walker.waitUntil([&] {
    web = std::dynamic_pointer_cast<ui::WebView>(walker.find("YRKCommonWebView"));
    return web && !web->isLoading() && !YRKTourChecks::linkShown(*web, part, &at).empty();
  });
  if (!shown || !walker.settle() || !walker.tapViewAt(*web, at)) return false;
  return walker.waitUntil([&] { return walker.page() && walker.page()->isKindOf(className); }) && walker.settle();
}

// What the page must show: itself, and the figures of its sections (the rankings' prices and
// ratios, the index boards).
std::string pageShowsFigures(YRKTourWalker& walker, const std::string& className, size_t least) {
  if (auto wrong = YRKTourChecks::pageIs(walker.page(), className); !wrong.empty()) return wrong;
  auto page = std::dynamic_pointer_cast<YrkMarketBaseViewController>(walker.page());
  if (!page || !page->marketView()) return "the page hosts no overview";
  return YRKTourChecks::showsFigures(page->marketView(), least, "the market's figures");
}

void addStep(YRKTour& tour, const char* name, int order, const char* link, const char* className, size_t least) {
  tour.add({name, order, [link, className](YRKTourWalker& walker) { return openFromLink(walker, link, className); },
            [className, least](YRKTourWalker& walker) { return pageShowsFigures(walker, className, least); }});
}

}  // namespace MarketSubPagesTour_detail

void registerMarketSubPagesTourSteps(YRKTour& tour) {
  namespace d = MarketSubPagesTour_detail;
  d::addStep(tour, "market-sub-hk", 295, "screen=172", "YrkMarketHKViewController", 12);
  d::addStep(tour, "market-sub-us", 296, "screen=171", "YrkMarketUSAViewController", 12);
  d::addStep(tour, "market-sub-index", 297, "screen=135", "YrkMarketIndexViewController", 6);
}

}  // namespace yrk
