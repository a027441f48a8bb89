// The tour's steps of the stock order pages: logged in with the demonstration account 880001, the
// trade menu's "委托买入" opens the buy page and 600100 is typed (its quote from the gateway's book,
// refreshed while in front), the confirmation of 100 shares, and "委托卖出" the sell page with the
// account's positions under its form.

#include "EntrustTour.h"

#include "UIKit/AlertView.h"
#include "UIKit/NavigationController.h"
#include "WTEntrustPages.h"
#include "YRKTradePages.h"

namespace yrk {

namespace trade_tour_detail {
// From TradeTour.cpp.
bool openFromMenu(YRKTourWalker& walker, const std::string& title, const char* className);
bool typeInto(YRKTourWalker& walker, const char* identifier, const std::string& text);
std::string showsThenForgets(YRKTourWalker& walker, const char* className);
}  // namespace trade_tour_detail

namespace entrust_tour_detail {

namespace ttd = trade_tour_detail;

// Logged in, the menu's entry `title` opens the page of `className`; `code` is typed into it.
template <class Page>
std::shared_ptr<Page> openFromMenu(YRKTourWalker& walker, const char* title, const char* className, const std::string& code) {
  if (!ttd::openFromMenu(walker, title, className)) return nullptr;
  auto page = std::dynamic_pointer_cast<Page>(walker.page());
  if (!page || (!code.empty() && !ttd::typeInto(walker, "EntrustCode", code))) return nullptr;
  return page;
}

bool quoted(YRKTourWalker& walker, const WTEntrustBaseController& page) {
  return walker.waitUntil([&] { return page.priceData() && !page.availableAmountField()->text().empty(); }, 20);
}

std::string buyShows(YRKTourWalker& walker) {
  auto page = std::dynamic_pointer_cast<WTEntrustBuyController>(walker.page());
  if (!page) return "the buy page is not on top";
  if (page->stockNameField()->text().empty() || page->priceField()->text().empty()) return "no quote shows";
  return {};
}

}  // namespace entrust_tour_detail

void registerEntrustTourSteps(YRKTour& tour) {
  namespace d = entrust_tour_detail;
  tour.add({"trade-buy", 760,
            [](YRKTourWalker& walker) {
              auto page = d::openFromMenu<WTEntrustBuyController>(walker, "委托买入", "WTEntrustBuyController", "600100");
              return page && d::quoted(walker, *page);
            },
            [](YRKTourWalker& walker) -> std::string {
              if (auto wrong = d::buyShows(walker); !wrong.empty()) return wrong;
              return d::ttd::showsThenForgets(walker, "WTEntrustBuyController");
            }});
  tour.add({"trade-buy-confirmation", 761,
            [](YRKTourWalker& walker) {
              auto page = d::openFromMenu<WTEntrustBuyController>(walker, "委托买入", "WTEntrustBuyController", "600100");
              if (!page || !d::quoted(walker, *page)) return false;
              page->amountField()->setText("100");
              return walker.driver().tap(*page->submitBtn()) &&
                     walker.waitUntil([&] { return walker.driver().isAlertShown(); }, 5);
            },
            [](YRKTourWalker& walker) -> std::string {
              auto panel = std::dynamic_pointer_cast<ui::AlertPanelView>(
                  walker.driver().find(ui::test::Query::ofClass("AlertPanelView")));
              if (!panel || panel->title() != "买入确认") return "no buy confirmation shows";
              if (panel->message().find("委托数量：100") == std::string::npos) return "the confirmation lacks the quantity";
              return d::ttd::showsThenForgets(walker, "WTEntrustBuyController");
            }});
  tour.add({"trade-sell", 762,
            [](YRKTourWalker& walker) {
              auto page = d::openFromMenu<WTEntrustSellController>(walker, "委托卖出", "WTEntrustSellController", "");
              return page && walker.waitUntil([&] {
                       return page->stockGridView() && page->stockGridView()->responseData().count() > 0;
                     }, 20);
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<WTEntrustSellController>(walker.page());
              if (!page) return "the sell page is not on top";
              if (!page->stockGridView() || page->stockGridView()->responseData().count() == 0)
                return "the sell page lists no positions";
              return d::ttd::showsThenForgets(walker, "WTEntrustSellController");
            }});
}

}  // namespace yrk
