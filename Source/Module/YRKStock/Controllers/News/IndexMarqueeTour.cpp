/*
 * Registers two tour steps, each an action that brings the fund page up and waits, and a check
 * that returns an empty string on success or a sentence naming what is wrong. Both actions go
 * through the same walk from the news tab to the fund page. They fail only when the page or its
 * strip cannot be reached: results of the waits for content are dropped, so a quote or advert that
 * never comes is reported by the check.
 */
#include "IndexMarqueeTour.h"

#include "AdvertisementMarquView.h"
#include "CMPopView.h"
#include "MarketExtendNewsViewController.h"
#include "NewsViewController.h"
#include "UIKit/Window.h"
#include "YRKMarqueeViewController.h"
#include "YRKProjectContext.h"
#include "YRKPublicMsgManager.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"

namespace yrk {

namespace IndexMarqueeTour_detail {

// The fund page from the news tab's menu, as a person opens it.
bool openFundPage(YRKTourWalker& walker) {
  // The walk ends at once when the fund page is already on top, so a step that follows another on
  // that page does not go through the menu again.
  if (std::dynamic_pointer_cast<FundWebViewController>(walker.page())) return true;
  if (!walker.tapRootTab("资讯")) return false;
  auto news = std::dynamic_pointer_cast<NewsViewController>(walker.page());
  if (!news) return false;
  walker.settle();
  // The menu button is tapped after the message tip has left the window. The result is not looked
  // at, so a tip that stays past the wait does not stop the walk.
  walker.waitUntil([] {
    auto window = YRKProjectContext::sharedInstance().appWindow();
    return !window || !window->viewWithTag(YRKPublicMsgManager::kTipTag);
  });
  const auto items = YRKStockBaseViewController_CustomNavigationItem::rightBarButtonItems(*news);
  // The order of the tests matters: the list must not be empty before its first item is read, and
  // that item needs a custom view before it can be tapped.
  if (items.empty() || !items[0]->customView() || !walker.tapView(*items[0]->customView())) return false;
  walker.settle();
  auto window = YRKProjectContext::sharedInstance().appWindow();
  auto menu = window ? window->viewWithTag(CMPopView::kContainerTag) : nullptr;
  if (!menu) return false;
  // The menu's entries are told apart by tag, and the second one carries tag 1. The tap alone is
  // not enough; the fund page must also come to the top.
  for (const auto& button : ui::test::findAll(*menu, ui::test::Query::ofClass("Button")))
    if (button->tag() == 1) return walker.tapView(*button) && walker.waitUntil([&] {
             return std::dynamic_pointer_cast<FundWebViewController>(walker.page()) != nullptr;
           });
  return false;
}

// Null when the marquee holds no stock item, so callers test the pointer before reading a price.
std::shared_ptr<YRKStockListItem> shownIndex(YRKMarqueeViewController& marquee) {
  return marquee.marqueeView()->item().objectAs<YRKStockListItem>();
}

}  // namespace IndexMarqueeTour_detail

void registerIndexMarqueeTourSteps(YRKTour& tour) {
  namespace d = IndexMarqueeTour_detail;
  // The index marquee turning to its next index (under the advert strip when that has content).
  tour.add({"market-title-marquee", 690,
            [](YRKTourWalker& walker) {
              if (!d::openFundPage(walker)) return false;
              const auto& marquee = YRKMarqueeViewController::shareInstance();
              // A price of 0 counts as no quote yet.
              walker.waitUntil([&] {
                auto shown = d::shownIndex(*marquee);
                return shown && shown->newprice() != 0;
              });
              // The marquee turns on to the next index (and that one's slide comes to rest).
              const auto first = d::shownIndex(*marquee);
              // Items are compared by pointer, and holding the first one keeps its address from
              // being reused. The limit is one more than the interval, so a full turn fits in. If
              // no item was there before, the first quoted one ends the wait.
              walker.waitUntil([&] {
                auto shown = d::shownIndex(*marquee);
                return shown && shown != first && shown->newprice() != 0;
              }, marquee->marqueeView()->interval() + 1);
              walker.settle();
              return true;
            },
            [](YRKTourWalker& walker) -> std::string {
              auto fund = std::dynamic_pointer_cast<FundWebViewController>(walker.page());
              if (!fund) return YRKTourChecks::pageIs(walker.page(), "FundWebViewController");
              const auto& marquee = YRKMarqueeViewController::shareInstance();
              // The marquee is one shared object whose view can have only one parent at a time, so
              // this tells whether the fund page holds it now.
              if (marquee->view()->superview() != fund->topTitleView()) return "the index marquee is not in the title bar";
              auto shown = d::shownIndex(*marquee);
              if (!shown || shown->newprice() == 0) return "the index marquee shows no quote";
              if (!marquee->isDataTimerRunning() || !marquee->marqueeView()->isRotating()) return "the index marquee stands still";
              return {};
            }});
  // The advert strip over it, once the advertising service pushed its marquee document.
  tour.add({"market-title-adverts", 691,
            [](YRKTourWalker& walker) {
              if (!d::openFundPage(walker)) return false;
              auto fund = std::dynamic_pointer_cast<FundWebViewController>(walker.page());
              auto strip = fund ? fund->marquView() : nullptr;
              if (!strip) return false;
              // The strip stays hidden until it has content, so this wait gets a limit of its own,
              // 20.
              walker.waitUntil([&] { return !strip->isHidden(); }, 20);
              walker.settle();
              return true;
            },
            [](YRKTourWalker& walker) -> std::string {
              auto fund = std::dynamic_pointer_cast<FundWebViewController>(walker.page());
              auto strip = fund ? fund->marquView() : nullptr;
              if (!strip) return "the fund page has no advert strip";
              if (strip->isHidden() || strip->viewArray().empty()) return "the advert strip shows nothing";
              return {};
            }});
}

}  // namespace yrk
