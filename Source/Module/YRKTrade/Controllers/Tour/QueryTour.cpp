// The tour's steps of the stock query pages, logged in with the demonstration account 880001:
// a buy of 100 600100 at the day's limit-down price rests in the gateway's book ("合同号为"),
// the menu's "委托撤单" lists it and "撤单" cancels it; "当日委托" lists the day's orders; "历史查询"
// → "历史委托" the orders of the last 30 days, with the date picker brought up.

#include "QueryTour.h"

#include "TradeTourSupport.h"
#include "UIKit/AlertView.h"
#include "UIKit/NavigationController.h"
#include "WTEntrustPages.h"
#include "WTStockListPages.h"
#include "YRKTradePages.h"

namespace yrk {

namespace trade_tour_detail {
// From TradeTour.cpp.
bool openFromMenu(YRKTourWalker& walker, const std::string& title, const char* className);
bool typeInto(YRKTourWalker& walker, const char* identifier, const std::string& text);
std::string showsThenForgets(YRKTourWalker& walker, const char* className);
std::shared_ptr<ui::AlertPanelView> alertPanel(YRKTourWalker& walker);
bool noProgressShows();
}  // namespace trade_tour_detail

namespace query_tour_detail {

namespace ttd = trade_tour_detail;

using ttd::waitForAlert;

// Until the page's grid holds at least `count` records and nothing is asked.
template <class Page>
bool listed(YRKTourWalker& walker, const Page& page, size_t count) {
  return walker.waitUntil(
      [&] { return page.stockGridView() && page.stockGridView()->responseData().count() >= count && ttd::noProgressShows(); },
      20);
}

// A resting buy placed from the menu's buy page; back on the menu.
bool placeRestingBuy(YRKTourWalker& walker) {
  if (!ttd::openFromMenu(walker, "委托买入", "WTEntrustBuyController") || !ttd::typeInto(walker, "EntrustCode", "600100"))
    return false;
  auto buy = std::dynamic_pointer_cast<WTEntrustBuyController>(walker.page());
  if (!buy || !walker.waitUntil([&] { return buy->priceData() && !buy->availableAmountField()->text().empty(); }, 20))
    return false;
  buy->priceField()->setText(buy->entrustPriceView()->lowPriceVal()->text());
  buy->amountField()->setText("100");
  if (!walker.tapView(*buy->submitBtn())) return false;
  auto confirm = waitForAlert(walker, "买入确认", "", 5);
  if (!confirm || !walker.tapTextIn(*confirm, "确定")) return false;
  auto placed = waitForAlert(walker, "提示信息", "合同号为");
  return placed && walker.tapTextIn(*placed, "返回") &&
         walker.waitUntil([&] { return walker.page() != buy && ttd::noProgressShows(); }, 5);
}

// The grid's last record chosen as a tap on it reports it.
template <class Page>
void chooseLast(Page& page) {
  auto grid = page.stockGridView();
  const int32_t row = static_cast<int32_t>(grid->responseData().count()) - 1;
  grid->setSelectedRow(row);
  page.gridViewDidSelectRowAtIndex(*grid, row);
}

}  // namespace query_tour_detail

void registerQueryTourSteps(YRKTour& tour) {
  namespace d = query_tour_detail;
  tour.add({"trade-cancel", 770,
            [](YRKTourWalker& walker) {
              if (!d::placeRestingBuy(walker) || !d::ttd::openFromMenu(walker, "委托撤单", "WTStockListController"))
                return false;
              auto page = std::dynamic_pointer_cast<WTStockListController>(walker.page());
              if (!page || !d::listed(walker, *page, 1)) return false;
              d::chooseLast(*page);
              auto detail = d::waitForAlert(walker, WTStockListController::kDetailTitle, "合同号", 5);
              return detail && walker.tapTextIn(*detail, "撤单") && d::waitForAlert(walker, "提示信息", "撤单请求已提交");
            },
            [](YRKTourWalker& walker) -> std::string {
              auto panel = d::ttd::alertPanel(walker);
              if (!panel || panel->message().find("撤单请求已提交") == std::string::npos) return "no cancellation answer shows";
              return d::ttd::showsThenForgets(walker, "WTStockListController");
            }});
  tour.add({"trade-today-orders", 771,
            [](YRKTourWalker& walker) {
              if (!d::ttd::openFromMenu(walker, "当日委托", "WTStockListController")) return false;
              auto page = std::dynamic_pointer_cast<WTStockListController>(walker.page());
              return page && d::listed(walker, *page, 0);
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<WTStockListController>(walker.page());
              if (!page || page->title() != "当日委托") return "today's orders are not on top";
              // The orders of the steps before (the cancelled buy at least), once they came.
              if (!d::ttd::noProgressShows() || page->stockGridView()->responseData().count() == 0)
                return "today's orders have not come";
              if (auto none = YRKTourChecks::showsFigures(page->stockGridView(), 2, "the order list"); !none.empty())
                return none;
              return d::ttd::showsThenForgets(walker, "WTStockListController");
            }});
  tour.add({"trade-history-orders", 772,
            [](YRKTourWalker& walker) {
              if (!d::ttd::openFromMenu(walker, "历史查询", "WTCommonHistoryMenuController") || !walker.tapText("历史委托") ||
                  !walker.waitUntil([&] { return std::dynamic_pointer_cast<WTStockListDateController>(walker.page()) != nullptr; }, 5))
                return false;
              auto page = std::dynamic_pointer_cast<WTStockListDateController>(walker.page());
              return d::listed(walker, *page, 1) && walker.tapView(*page->beginDateButton());
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<WTStockListDateController>(walker.page());
              if (!page || page->title() != "历史委托") return "the order history is not on top";
              if (page->stockGridView()->responseData().count() == 0) return "the order history lists nothing";
              if (page->datePicker()->isHidden()) return "the date picker does not show";
              return d::ttd::showsThenForgets(walker, "WTStockListDateController");
            }});
}

}  // namespace yrk
