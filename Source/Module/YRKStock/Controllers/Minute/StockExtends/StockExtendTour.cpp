/*
 * Walks the running program to a stock page's content blocks and names the first thing absent
 * there. Each tour step pairs an opener, which returns false when a tap or page cannot be reached,
 * with a check, which returns a text for what is missing and an empty string when nothing is. The
 * two share only what the walker shows, so a check looks the page and its block up again. Openers
 * start again from a market page, then pick a tab, a menu entry or a row. Many waits drop their
 * result on purpose of order: the test after them decides and words the failure.
 */
#include "StockExtendTour.h"

#include "CMLargeOrderCells.h"
#include "CMNewsExtendObject.h"
#include "CMTransactionExtendObject.h"
#include "CMWebViewLoadExtendObject.h"
#include "MarketTabTour.h"
#include "SegmentBarsTour.h"
#include "StockListExtendObject.h"
#include "StockPageTour.h"
#include "YRKPopoverView.h"
#include "YRKDataSideViewController.h"
#include "YRKIndexContributeViewController.h"
#include "YRKTechnologyViewController.h"
#include "YRKTrendViewController.h"

namespace yrk {

namespace StockExtendTour_detail {

// Gives false when no stock page or no segment bar shows; otherwise the answer is that of the tap
// itself. The opener of a menu step uses this for the "更多" tab too, and then has to wait for the
// popover on its own.
bool tapTab(YRKTourWalker& walker, const std::string& title) {
  auto trend = shownStockPageTrend(walker);
  if (!trend || !trend->segmentView()) return false;
  // The outcome is not used: if the page is still incomplete when the wait ends, the tap is tried
  // anyway.
  walker.waitUntil([&] { return stockPageMissing(walker).empty(); });
  return tapSegmentTitled(walker, *trend->segmentView(), title);
}

// The selected block of the shown stock page, when it is a T.
template <class T>
std::shared_ptr<T> shownBlock(YRKTourWalker& walker) {
  // Null covers three cases alike: no stock page, no menu configuration, or a selected block of
  // another class. Callers that wait on the block's data therefore test the pointer first, inside
  // the wait as well.
  auto trend = shownStockPageTrend(walker);
  if (!trend || !trend->menuConfig()) return nullptr;
  return std::dynamic_pointer_cast<T>(trend->menuConfig()->selectSegmentObj());
}

// Goes from the outside in: page, selected tab, kind of block, data, drawn row. The first failing
// stage gives the text, so a wrong tab is not reported as an empty list. With tab 5 wanted and
// another one selected, the answer is "the tab 5 is not selected".
std::string newsMissing(YRKTourWalker& walker, int64_t tab) {
  if (auto missing = stockPageMissing(walker); !missing.empty()) return missing;
  // Used below without a null test, so it has to stay behind the return on stockPageMissing.
  auto trend = shownStockPageTrend(walker);
  if (trend->segmentType() != tab) return "the tab " + std::to_string(tab) + " is not selected";
  auto block = shownBlock<CMNewsExtendObject>(walker);
  if (!block) return "the tab shows no news list";
  // Only gives the data time to come; the list is tested again below so that a timeout gets its
  // own text.
  walker.waitUntil([&] { return !block->listArray().empty(); });
  if (block->listArray().empty()) return "the news list is empty";
  // A filled list does not prove that the table has drawn it, hence the separate look for a row.
  if (!walker.find("CMTransactionNewsCell")) return "no news row shows";
  return {};
}

// Needs both the web cell on screen and an address recorded in the block's cell. The cell alone
// would also pass for a tab that had started no load.
std::string f10Missing(YRKTourWalker& walker) {
  if (auto missing = stockPageMissing(walker); !missing.empty()) return missing;
  auto block = shownBlock<CMWebViewLoadExtendObject>(walker);
  if (!block) return "the F10 tab shows no web block";
  if (!walker.find("CMWebLoadCell")) return "the F10 page does not show";
  // Lets the page come to rest before lastUrl is read, since the cell can be on screen before its
  // address is set.
  walker.settle();
  auto cell = block->cell();
  if (!cell || !cell->lastUrl()) return "the F10 page was not loaded";
  return {};
}

// Serves shares and indexes alike, because nothing in it depends on the code shown or on the tab's
// position.
std::string stockBarMissing(YRKTourWalker& walker) {
  if (auto missing = stockPageMissing(walker); !missing.empty()) return missing;
  auto block = shownBlock<CMTransactionExtendObject>(walker);
  if (!block) return "the stock-bar tab shows no posts block";
  // A response type of 2 ends the wait even with an empty list, so that case is reported at once
  // instead of after the full wait.
  walker.waitUntil([&] { return !block->listArray().empty() || block->responseType() == 2; });
  if (block->listArray().empty()) return "the stock bar lists nothing";
  if (!walker.find("BullishStockCell")) return "the vote row does not show";
  // Hot recommendations come first and may fill the screen; the plain posts follow them.
  if (!walker.find("CMTransactionRecommendCell") && !walker.find("ReplyFloorCell")) return "no post row shows";
  return {};
}

// The row counts as opened once the predicate sees a stock page. If the market page cannot be
// opened, the row is not tried.
bool openIndex(YRKTourWalker& walker) {
  return openMarketPage(walker, "沪深", "指数") &&
         openMarketRow(walker, "CMStockBoard", [&] { return bool(shownStockPage(walker)); });
}
// The plate link page as the "更多" tab's menu opens it.
bool openPlateLink(YRKTourWalker& walker) {
  // The popover is reached through static calls on YRKPopoverView, not through the page, so it
  // must exist before currentPopoverView is asked for it. The limit of 5 bounds that wait.
  if (!openStockPageFromMarket(walker) || !tapTab(walker, "更多")) return false;
  if (!walker.waitUntil([] { return YRKPopoverView::isExists(); }, 5)) return false;
  auto menu = YRKPopoverView::currentPopoverView();
  // pageIs returns a text for a wrong page, so empty() is the sign of arrival. Waiting for it here
  // lets the plate-members step go on from the plate link page directly.
  return menu && walker.tapTextIn(*menu, "板块联动") &&
         walker.waitUntil([&] { return YRKTourChecks::pageIs(walker.page(), "YRKPlateLinkViewController").empty(); }, 5);
}
// Same shape as openIndex, but the rows of this page are found by another cell class.
bool openHongKong(YRKTourWalker& walker) {
  return openMarketPage(walker, "港美", "港股") &&
         openMarketRow(walker, "CMStockListViewCell", [&] { return bool(shownStockPage(walker)); });
}

// The Shanghai composite's stock page, its "更多" tab (the main indexes' own menu) and the menu's
// "指数贡献".
bool openIndexContribution(YRKTourWalker& walker) {
  // Opens the index by its code instead of taking the first board, because
  // indexContributionMissing later insists on SH000001.
  if (!openIndexPageFromMarket(walker, "SH000001") || !tapTab(walker, "更多")) return false;
  if (!walker.waitUntil([] { return YRKPopoverView::isExists(); }, 5)) return false;
  auto menu = YRKPopoverView::currentPopoverView();
  // Arrival is tested by casting the page to its class, the same cast the check uses to read its
  // lists.
  return menu && walker.tapTextIn(*menu, "指数贡献") &&
         walker.waitUntil([&] { return bool(std::dynamic_pointer_cast<YRKIndexContributeViewController>(walker.page())); }, 5);
}

// The contribution page of the composite: both sides' stocks from the exchange, drawn with their
// changes and contributions.
std::string indexContributionMissing(YRKTourWalker& walker) {
  // Must come first: the cast below is dereferenced without a test and relies on the page being of
  // this class.
  if (auto wrong = YRKTourChecks::pageIs(walker.page(), "YRKIndexContributeViewController"); !wrong.empty()) return wrong;
  auto page = std::dynamic_pointer_cast<YRKIndexContributeViewController>(walker.page());
  if (page->code() != "SH000001") return "the contribution page shows " + page->code();
  // Two stocks are the least accepted on either side. One riser gives "the rising side lists 1".
  // There is no wait for the lists here, unlike in newsMissing, so they must be filled by the time
  // the check runs.
  if (page->leftListArray().size() < 2) return "the rising side lists " + std::to_string(page->leftListArray().size());
  if (page->rightListArray().size() < 2) return "the falling side lists " + std::to_string(page->rightListArray().size());
  // Full lists are not enough: each side's view is also asked for its drawn figures, and the first
  // side that falls short ends the check.
  for (const auto& side : {page->leftLatticeView(), page->rightLatticeView()})
    if (auto missing = YRKTourChecks::showsFigures(side, 10, "a side of the contributions"); !missing.empty()) return missing;
  return {};
}

}  // namespace StockExtendTour_detail

// Adds the steps one by one. The openers and checks capture nothing, so they can outlive this
// call, and whatever a step needs it has to fetch through the walker it is handed.
void registerStockExtendTourSteps(YRKTour& tour) {
  namespace d = StockExtendTour_detail;
  // The large orders lie under the chart: a person scrolls up to the order split.
  tour.add({"stock-large-orders", 406,
            [](YRKTourWalker& walker) {
              if (!openStockPageFromMarket(walker)) return false;
              // The data is awaited before scrolling, so that the block's rows are there to scroll
              // to. The block is fetched anew on each pass because the selected one may not exist
              // at first.
              walker.waitUntil([&] {
                auto block = d::shownBlock<CMLargeSingleExtendObject>(walker);
                return stockPageMissing(walker).empty() && block && block->bigOrderData();
              });
              auto trend = shownStockPageTrend(walker);
              if (!trend || !trend->tableView()) return false;
              // Row 2 of the tab section holds the order split. The jump is made without animation
              // and then settled, so the check finds the cell in its final place.
              trend->tableView()->scrollToRowAtIndexPath({YRKExtendContentTable::kTabSection, 2},
                                                         ui::TableViewScrollPosition::Bottom, false);
              walker.settle();
              return true;
            },
            [](YRKTourWalker& walker) -> std::string {
              if (auto missing = stockPageMissing(walker); !missing.empty()) return missing;
              // Tests block, data and cell apart, so that a missing block, an answer that has not
              // come and a row out of view each give their own text.
              auto block = d::shownBlock<CMLargeSingleExtendObject>(walker);
              if (!block) return "the minute tab shows no large orders";
              if (!block->bigOrderData()) return "the large orders have not come";
              auto cell = walker.find("CMSingleCell");
              if (!cell) return "the order split does not show";
              return YRKTourChecks::showsFigures(cell, 6, "the order split");
            }});
  tour.add({"stock-news", 407,
            [](YRKTourWalker& walker) { return openStockPageFromMarket(walker) && d::tapTab(walker, "资讯"); },
            [](YRKTourWalker& walker) { return d::newsMissing(walker, 5); }});
  tour.add({"stock-bar", 408,
            [](YRKTourWalker& walker) { return openStockPageFromMarket(walker) && d::tapTab(walker, "股吧"); },
            d::stockBarMissing});
  // Differs from the step before only in its opener; the check is passed as the same function.
  tour.add({"stock-index-bar", 414,
            [](YRKTourWalker& walker) { return d::openIndex(walker) && d::tapTab(walker, "股吧"); },
            d::stockBarMissing});
  tour.add({"stock-f10", 405,
            [](YRKTourWalker& walker) { return openStockPageFromMarket(walker) && d::tapTab(walker, "F10"); },
            d::f10Missing});
  // The index is expected to have its news under the same segment type, 5, as a share.
  tour.add({"stock-index-news", 412,
            [](YRKTourWalker& walker) { return d::openIndex(walker) && d::tapTab(walker, "资讯"); },
            [](YRKTourWalker& walker) { return d::newsMissing(walker, 5); }});
  tour.add({"stock-hk-f10", 432,
            [](YRKTourWalker& walker) { return d::openHongKong(walker) && d::tapTab(walker, "F10"); }, d::f10Missing});
  // The "更多" tab's menu, and its plate-link entry.
  tour.add({"stock-more-plates", 409, d::openPlateLink,
            [](YRKTourWalker& walker) -> std::string {
              // The opener has already waited for this page, but the check asks again, as it does
              // not know how the page was reached.
              if (auto wrong = YRKTourChecks::pageIs(walker.page(), "YRKPlateLinkViewController"); !wrong.empty())
                return wrong;
              return YRKTourChecks::showsFigures(walker.page()->view(), 2, "the plate-link page");
            }});
  // A plate of the plate-link page: its members' list, the plate's own row first.
  tour.add({"stock-plate-members", 409,
            [](YRKTourWalker& walker) {
              // Builds on the whole plate-link opener, so a failure in the tab, the menu or the
              // page change ends this step too.
              if (!d::openPlateLink(walker)) return false;
              // The plate table's row buttons come with its first answer; row 1 is the first plate.
              ui::ViewPtr row;
              // Table and row are both looked up on each pass, and the row found is kept in the
              // outer variable. A timeout leaves it null, which the return below turns into false.
              walker.waitUntil([&] {
                auto table = walker.find("CMLatticeBaseView");
                row = table ? table->viewWithTag(1) : nullptr;
                return bool(row);
              });
              // Reports only whether the tap was taken; whether the members' page opened is left
              // to the check.
              return row && walker.tapView(*row);
            },
            [](YRKTourWalker& walker) -> std::string {
              if (auto wrong = YRKTourChecks::pageIs(walker.page(), "YRKSinglePlateListViewController"); !wrong.empty())
                return wrong;
              return YRKTourChecks::showsFigures(walker.page()->view(), 12, "the plate's members");
            }});
  tour.add({"stock-index-contribution", 411, d::openIndexContribution, d::indexContributionMissing});
  tour.add({"stock-more-technical", 410,
            [](YRKTourWalker& walker) {
              // Same way to the menu as openPlateLink, but it returns right after the tap on the
              // entry, without waiting for the new page.
              if (!openStockPageFromMarket(walker) || !d::tapTab(walker, "更多")) return false;
              if (!walker.waitUntil([] { return YRKPopoverView::isExists(); }, 5)) return false;
              auto menu = YRKPopoverView::currentPopoverView();
              return menu && walker.tapTextIn(*menu, "技术面");
            },
            [](YRKTourWalker& walker) -> std::string {
              if (auto wrong = YRKTourChecks::pageIs(walker.page(), "YRKTechnologyViewController"); !wrong.empty())
                return wrong;
              auto page = std::dynamic_pointer_cast<YRKTechnologyViewController>(walker.page());
              // Figures are counted only after the K-line data had time to arrive. The result is
              // dropped because showsFigures gives the verdict either way.
              walker.waitUntil([&] { return !page->dataHandler().dataItem()->klineArray.empty(); });
              return YRKTourChecks::showsFigures(page->view(), 6, "the technical page");
            }});
  tour.add({"stock-more-data", 413,
            [](YRKTourWalker& walker) {
              if (!openStockPageFromMarket(walker) || !d::tapTab(walker, "更多")) return false;
              if (!walker.waitUntil([] { return YRKPopoverView::isExists(); }, 5)) return false;
              auto menu = YRKPopoverView::currentPopoverView();
              return menu && walker.tapTextIn(*menu, "数据面");
            },
            [](YRKTourWalker& walker) -> std::string {
              if (auto wrong = YRKTourChecks::pageIs(walker.page(), "YRKDataBasicViewController"); !wrong.empty())
                return wrong;
              auto page = std::dynamic_pointer_cast<YRKDataBasicViewController>(walker.page());
              // The rows come by a request of their own, so the page can be right while its list
              // is still empty.
              walker.waitUntil([&] { return !page->rows().dataArray.empty(); });
              if (page->rows().dataArray.empty()) return "the data side lists nothing";
              if (!walker.find("KLineDataSideTableCell")) return "no data-side row shows";
              return {};
            }});
  // An item of the data side opens its detail: the first row's trading seats.
  tour.add({"stock-data-side-detail", 413,
            [](YRKTourWalker& walker) {
              if (!openStockPageFromMarket(walker) || !d::tapTab(walker, "更多")) return false;
              if (!walker.waitUntil([] { return YRKPopoverView::isExists(); }, 5)) return false;
              auto menu = YRKPopoverView::currentPopoverView();
              if (!menu || !walker.tapTextIn(*menu, "数据面")) return false;
              // Here a timeout does end the step, since without a row there is nothing to tap.
              if (!walker.waitUntil([&] { return bool(walker.find("KLineDataSideTableCell")); })) return false;
              walker.settle();
              // Looked up again after settling, so the tap goes to the row shown now and not to
              // the one the wait saw.
              auto row = walker.find("KLineDataSideTableCell");
              return row && walker.tapView(*row);
            },
            [](YRKTourWalker& walker) -> std::string {
              if (auto wrong = YRKTourChecks::pageIs(walker.page(), "YRKDataSideDetailViewController"); !wrong.empty())
                return wrong;
              auto page = std::dynamic_pointer_cast<YRKDataSideDetailViewController>(walker.page());
              // The lattice view may appear later than the page itself, so its existence is what
              // is awaited.
              walker.waitUntil([&] { return bool(page->latticeView()); });
              // Both a view and at least two data columns are required; a detail with a single
              // column counts as showing no figures.
              if (!page->latticeView() || page->dataColumnsArray().size() < 2) return "the detail shows no figures";
              return {};
            }});
  // The tick rows lie under the chart: a person scrolls up to their header.
  tour.add({"stock-futures-ticks", 440,
            [](YRKTourWalker& walker) {
              if (!openMarketPage(walker, "基金期货", "商品") ||
                  !openMarketRow(walker, "CMMatrixRowCell", [&] { return bool(shownStockPage(walker)); }))
                return false;
              // Ticks must be in the list before the scroll, for the same reason as with the large
              // orders.
              walker.waitUntil([&] {
                auto block = d::shownBlock<StockListExtendObject>(walker);
                return stockPageMissing(walker).empty() && block && !block->listArray().empty();
              });
              auto trend = shownStockPageTrend(walker);
              if (!trend || !trend->tableView()) return false;
              // Row 1 is the header of StockListExtendObject; its ticks begin at row 2.
              trend->tableView()->scrollToRowAtIndexPath({YRKExtendContentTable::kTabSection, 1},
                                                         ui::TableViewScrollPosition::Bottom, false);
              walker.settle();
              return true;
            },
            [](YRKTourWalker& walker) -> std::string {
              if (auto missing = stockPageMissing(walker); !missing.empty()) return missing;
              auto block = d::shownBlock<StockListExtendObject>(walker);
              if (!block) return "the contract shows no ticks";
              // Tested apart from the header, because the block draws its header even with no
              // ticks.
              if (block->listArray().empty()) return "the tick list is empty";
              if (!walker.find("StockListHeaderCell")) return "the tick list's header is not there";
              return {};
            }});
}

}  // namespace yrk
