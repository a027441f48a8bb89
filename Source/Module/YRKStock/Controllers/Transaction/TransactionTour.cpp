/*
 * Registers two UI tour steps that start from a stock page's "股吧" segment: one opens a post, the
 * other the hot list. Each step pairs an action, which navigates and returns false when it cannot
 * get there, with a check that returns a message, or an empty string when the page shows what it
 * should. The action must run first, since the check only inspects the page the walker is then on.
 */
#include "TransactionTour.h"

#include <algorithm>
#include <functional>

#include "CMSegmentControl.h"
#include "SegmentBarsTour.h"
#include "StockPageTour.h"
#include "UIKit/ScrollView.h"
#include "UIKit/UITest.h"
#include "YRKTransactionDetailViewController.h"
#include "YRKTransactionRecmdListViewController.h"
#include "YRKTrendViewController.h"

namespace yrk {

namespace TransactionTour_cpp {

bool openStockBar(YRKTourWalker& walker) {
  if (!openStockPageFromMarket(walker)) return false;
  auto trend = shownStockPageTrend(walker);
  if (!trend || !trend->segmentView()) return false;
  // The result of this wait is not used; whether the segment could be tapped decides the return
  // value.
  walker.waitUntil([&] { return stockPageMissing(walker).empty(); });
  return tapSegmentTitled(walker, *trend->segmentView(), "股吧");
}

// Taps the view `finder` answers, scrolling the stock page's list down a screen at a time until
// one shows (once the list shows its first rows).
bool tapShown(YRKTourWalker& walker, const std::function<ui::ViewPtr()>& finder) {
  ui::ViewPtr target;
  // The condition stores the finder's answer in `target` as it polls. It also ends on a first
  // recommendation cell, which proves the list has rows to scroll even if the target is further
  // down.
  walker.waitUntil([&] { return bool(target = finder()) || walker.find("CMTransactionRecommendCell"); }, 15);
  for (int screen = 0; screen < 8 && !target; ++screen) {
    // Each round gives the finder a short wait before scrolling, as rows may appear late.
    if (walker.waitUntil([&] { return bool(target = finder()); }, 1)) break;
    auto row = walker.find("CMTransactionRecommendCell");
    std::shared_ptr<ui::ScrollView> table;
    // Climbs from a visible cell to its nearest scroll view ancestor; with no cell or no such
    // ancestor the search gives up.
    for (auto v = row ? row->superview() : nullptr; v && !table; v = v->superview())
      table = std::dynamic_pointer_cast<ui::ScrollView>(v);
    if (!table) return false;
    const gfx::Point o = table->contentOffset();
    // Moving 0.6 of the height makes successive positions overlap: a table 500 high moves 300, so
    // 200 stays in view and a row cut off at the edge is not skipped.
    table->setContentOffset({o.x, o.y + table->bounds().height() * 0.6});
    walker.settle();
  }
  if (!target) return false;
  std::shared_ptr<ui::ScrollView> table;
  for (auto v = target->superview(); v && !table; v = v->superview()) table = std::dynamic_pointer_cast<ui::ScrollView>(v);
  if (table) {
    const gfx::Rect r = target->convertRectToView(target->bounds(), table.get());
    // Brings the target 100 below the table's top before the tap: y 640 gives offset 540, while y
    // 60 would give -40 and is held at 0.
    table->setContentOffset({0, std::max(0.0, r.y() - 100)});
    walker.settle();
  }
  return walker.tapView(*target);
}

// Null while the current page is of another type, so it serves both as a wait condition and as a
// typed lookup.
template <class Page>
std::shared_ptr<Page> shown(YRKTourWalker& walker) {
  return std::dynamic_pointer_cast<Page>(walker.page());
}

}  // namespace TransactionTour_cpp

namespace TT = TransactionTour_cpp;

void registerTransactionTourSteps(YRKTour& tour) {
  tour.add({"stock-bar-post", 416,
            [](YRKTourWalker& walker) {
              if (!TT::openStockBar(walker)) return false;
              if (!TT::tapShown(walker, [&] { return walker.find("CMTransactionRecommendCell"); })) return false;
              if (!walker.waitUntil([&] { return bool(TT::shown<YRKTransactionDetailViewController>(walker)); }))
                return false;
              // A timeout here does not fail the action; the check below then reports which part
              // is lacking, the post or its height.
              walker.waitUntil([&] {
                auto page = TT::shown<YRKTransactionDetailViewController>(walker);
                return page && page->loaded() && page->postHeight() > 10;
              });
              walker.settle();
              return true;
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = TT::shown<YRKTransactionDetailViewController>(walker);
              if (!page) return YRKTourChecks::pageIs(walker.page(), "YRKTransactionDetailViewController");
              if (page->listArray().empty()) return "the post did not load";
              if (page->postHeight() <= 10) return "the post's body reported no height";
              // Either cell will do: a comment or the default row.
              if (!walker.find("CMRecommendCommentCell") && !walker.find("CMRecommendDefaultCell"))
                return "no comment row shows";
              return "";
            }});
  tour.add({"stock-bar-hot-list", 417,
            [](YRKTourWalker& walker) {
              if (!TT::openStockBar(walker)) return false;
              // Searches by text rather than by cell class, so tapShown may have to scroll past
              // the recommendation rows to reach it.
              if (!TT::tapShown(walker, [&]() -> ui::ViewPtr {
                    return ui::test::find(ui::test::Query::withText("查看更多热门信息"));
                  }))
                return false;
              if (!walker.waitUntil([&] { return bool(TT::shown<YRKTransactionRecmdListViewController>(walker)); }))
                return false;
              walker.waitUntil([&] {
                auto page = TT::shown<YRKTransactionRecmdListViewController>(walker);
                return page && !page->listArray().empty();
              });
              walker.settle();
              return true;
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = TT::shown<YRKTransactionRecmdListViewController>(walker);
              if (!page) return YRKTourChecks::pageIs(walker.page(), "YRKTransactionRecmdListViewController");
              if (page->listArray().empty()) return "the hot list is empty";
              if (!walker.find("CMTransactionRecommendCell")) return "no recommendation row shows";
              return "";
            }});
}

}  // namespace yrk
