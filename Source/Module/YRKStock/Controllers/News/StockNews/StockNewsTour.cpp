/*
 * Registers two tour steps, each an action that drives the app and a check that returns an empty
 * string on success or the reason for a failure. The action of the second step runs the action of
 * the first and goes on from there, so each can run alone. Several waits drop their result on
 * purpose: the action goes on and the check then names what is missing.
 */
#include "StockNewsTour.h"

#include <algorithm>

#include "CMMixedExtendObject.h"
#include "CMSegmentControl.h"
#include "SegmentBarsTour.h"
#include "StockMenuBaseExtend.h"
#include "StockPageTour.h"
#include "UIKit/ScrollView.h"
#include "UIKit/UITest.h"
#include "YRKStockNewsViewController.h"
#include "YRKTour.h"
#include "YRKTrendViewController.h"

namespace yrk {

namespace StockNewsTour_cpp {

// Null also when the selected segment holds another kind of object, so callers can poll this while
// the tab is still changing.
std::shared_ptr<CMMixedExtendObject> shownMixedBlock(YRKTourWalker& walker) {
  auto trend = shownStockPageTrend(walker);
  if (!trend || !trend->menuConfig()) return nullptr;
  return std::dynamic_pointer_cast<CMMixedExtendObject>(trend->menuConfig()->selectSegmentObj());
}

bool openKLineNews(YRKTourWalker& walker) {
  if (!openStockPageFromMarket(walker)) return false;
  auto trend = shownStockPageTrend(walker);
  if (!trend || !trend->segmentView()) return false;
  // A timeout does not end the action here; the step's check calls stockPageMissing again and
  // reports its text.
  walker.waitUntil([&] { return stockPageMissing(walker).empty(); });
  if (!tapSegmentTitled(walker, *trend->segmentView(), "K线")) return false;
  walker.waitUntil([&] {
    auto block = shownMixedBlock(walker);
    return block && !block->newsListArray().empty();
  });
  // Down the page to the news under the chart (a bar over the page may have pushed them off the
  // first screen).
  auto table = trend->tableView();
  if (!table) return false;
  // The offset stays within the content: 1000 high in a table of 700 gives 300, 2000 high gives
  // the cap of 420, and content shorter than the table gives 0.
  const double bottom = std::max(0.0, table->contentSize().height - table->bounds().height());
  table->setContentOffset({0, std::min(bottom, 420.0)});
  walker.settle();
  return walker.waitUntil([&] { return bool(walker.find("CMTransactionNewsCell")); });
}

// Scrolls the view's table until the view shows, then taps it.
bool scrollToAndTap(YRKTourWalker& walker, const ui::ViewPtr& target) {
  if (!target) return false;
  std::shared_ptr<ui::ScrollView> table;
  // Climbs to the nearest enclosing scroll view. A target outside of one leaves table null and is
  // tapped where it is.
  for (auto v = target->superview(); v && !table; v = v->superview()) table = std::dynamic_pointer_cast<ui::ScrollView>(v);
  if (table) {
    const gfx::Rect r = target->convertRectToView(target->bounds(), table.get());
    // Leaves 200 points above the target, so a bar at the top does not cover it: y 650 gives
    // offset 450, y 120 gives 0.
    table->setContentOffset({0, std::max(0.0, r.y() - 200)});
    walker.settle();
  }
  return walker.tapView(*target);
}

}  // namespace StockNewsTour_cpp

namespace SNT = StockNewsTour_cpp;

void registerStockNewsTourSteps(YRKTour& tour) {
  tour.add({"stock-kline-news", 419, SNT::openKLineNews, [](YRKTourWalker& walker) -> std::string {
              if (auto missing = stockPageMissing(walker); !missing.empty()) return missing;
              auto block = SNT::shownMixedBlock(walker);
              if (!block) return "the K-line tab shows no mixed news block";
              if (block->newsListArray().empty()) return "the mixed news block lists nothing";
              if (!walker.find("CMTransactionNewsCell")) return "no news row shows";
              return {};
            }});
  tour.add({"stock-news-page", 419,
            [](YRKTourWalker& walker) {
              if (!SNT::openKLineNews(walker)) return false;
              if (auto row = walker.find("CMTransactionNewsCell")) {
                std::shared_ptr<ui::ScrollView> table;
                for (auto v = row->superview(); v && !table; v = v->superview())
                  table = std::dynamic_pointer_cast<ui::ScrollView>(v);
                // Goes to the very end, without the cap of openKLineNews, before the search for
                // the cell with the button.
                if (table) table->setContentOffset({0, std::max(0.0, table->contentSize().height - table->bounds().height())});
                walker.settle();
              }
              ui::ViewPtr more;
              // The assignment inside the condition keeps the view that the last poll found, for
              // use after the wait.
              if (!walker.waitUntil([&] { return bool(more = walker.find("MixMoreViewCell")); }, 15)) return false;
              auto cell = std::dynamic_pointer_cast<MixMoreViewCell>(more);
              if (!cell || !SNT::scrollToAndTap(walker, cell->moreButton())) return false;
              if (!walker.waitUntil([&] { return bool(std::dynamic_pointer_cast<YRKStockNewsViewController>(walker.page())); }))
                return false;
              // The page is pushed before its list has loaded, so the rows need a wait of their
              // own.
              walker.waitUntil([&] {
                auto page = std::dynamic_pointer_cast<YRKStockNewsViewController>(walker.page());
                return page && !page->listArray().empty();
              });
              walker.settle();
              return true;
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<YRKStockNewsViewController>(walker.page());
              if (!page) return YRKTourChecks::pageIs(walker.page(), "YRKStockNewsViewController");
              if (page->listArray().empty()) return "the stock news page lists nothing";
              if (!walker.find("CMTransactionNewsCell")) return "no news row shows";
              return {};
            }});
}

}  // namespace yrk
