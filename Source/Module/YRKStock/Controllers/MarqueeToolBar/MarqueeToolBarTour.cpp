#include "MarqueeToolBarTour.h"

#include "CMMarqueeToolBar.h"
#include "StockPageTour.h"
#include "UIKit/Window.h"
#include "YRKShareView.h"
#include "YRKTrendContainerViewController.h"
#include "YRKProjectContext.h"

namespace yrk {

namespace MarqueeToolBarTour_detail {

std::shared_ptr<CMMarqueeToolBar> shownBar(YRKTourWalker& walker) {
  return std::dynamic_pointer_cast<CMMarqueeToolBar>(walker.find("CMMarqueeToolBar"));
}

std::string barMissing(YRKTourWalker& walker) {
  auto bar = shownBar(walker);
  if (!bar) return "the stock page shows no tool bar";
  if (!YRKTourChecks::isFigure(bar->colView()->priceText())) return "the index column shows \"" + bar->colView()->priceText() + "\"";
  if (CMMarqueeToolBar::titlesFor(bar->type()).empty()) return "the tool bar has no buttons";
  return {};
}

// What an earlier step left open over the window (the share panel, the delete sheet) is closed
// first, as a person would close it.
void closeOverlays() {
  auto window = YRKProjectContext::sharedInstance().appWindow();
  if (!window) return;
  for (int64_t tag : {CMMarqueeToolBar::kSheetTag, CMMarqueeToolBar::kCoverTag})
    while (auto view = window->viewWithTag(tag)) {
      if (view == window) break;
      view->removeFromSuperview();
    }
  for (const auto& child : window->subviews())
    if (std::dynamic_pointer_cast<YRKShareView>(child)) child->setHidden(true);
}

bool openBar(YRKTourWalker& walker) {
  closeOverlays();
  // A page that an earlier step left on its way out may still be leaving: a second try then.
  if (!openStockPageFromMarket(walker)) {
    // A guide that came up meanwhile over the window goes at a tap, as a person sends it away.
    if (auto window = YRKProjectContext::sharedInstance().appWindow()) {
      const auto views = window->subviews();
      if (views.size() > 1 && !views.back()->isHidden()) walker.tapView(*views.back());
    }
    walker.settle();
    if (!openStockPageFromMarket(walker)) return false;
  }
  if (!walker.waitUntil([&] { return barMissing(walker).empty(); })) return false;
  if (auto bar = shownBar(walker); bar && bar->isPanelUp()) {
    bar->minuteDown();
    walker.settle();
  }
  return true;
}

std::shared_ptr<ui::Window> windowOf(YRKTourWalker& walker) {
  auto page = walker.page();
  return page && page->isViewLoaded() ? page->view()->window() : nullptr;
}

}  // namespace MarqueeToolBarTour_detail

// The panel steps come last: what they leave open over the window (the index panel, the share
// panel over its cover, the delete sheet) stays for their screenshots, and each of them closes
// what the one before left.
void registerMarqueeToolBarTourSteps(YRKTour& tour) {
  namespace d = MarqueeToolBarTour_detail;
  tour.add({"stock-toolbar", 405, d::openBar, d::barMissing});
  tour.add({"stock-index-panel", 997,
            [](YRKTourWalker& walker) {
              if (!d::openBar(walker)) return false;
              if (!walker.tapIdentifier("toolbar-index", 2)) {
                auto bar = d::shownBar(walker);
                if (!bar || !walker.tapView(*bar->colView())) return false;
              }
              walker.settle();
              return true;
            },
            [](YRKTourWalker& walker) -> std::string {
              auto bar = d::shownBar(walker);
              if (!bar || !bar->isPanelUp()) return "the index panel did not open";
              return {};
            }});
  tour.add({"stock-share-panel", 998,
            [](YRKTourWalker& walker) {
              if (!d::openBar(walker) || !walker.tapText("更多操作")) return false;
              walker.settle();
              if (!walker.tapText("分享")) return false;
              walker.settle();
              return true;
            },
            [](YRKTourWalker& walker) -> std::string {
              auto bar = d::shownBar(walker);
              auto window = d::windowOf(walker);
              if (!bar || !bar->shareView() || bar->shareView()->isHidden()) return "the share panel did not show";
              if (!window || !window->viewWithTag(CMMarqueeToolBar::kCoverTag)) return "the share panel has no cover";
              return {};
            }});
  tour.add({"stock-delete-sheet", 999,
            [](YRKTourWalker& walker) {
              if (!d::openBar(walker)) return false;
              auto bar = d::shownBar(walker);
              if (bar->type() & CMMarqueeToolBar::kAdd) {
                if (!walker.tapText("加自选")) return false;
                walker.settle();
              }
              if (!walker.tapText("删自选")) return false;
              walker.settle();
              return true;
            },
            [](YRKTourWalker& walker) -> std::string {
              auto window = d::windowOf(walker);
              if (!window || !window->viewWithTag(CMMarqueeToolBar::kSheetTag)) return "the delete sheet did not show";
              return {};
            }});
}

}  // namespace yrk
