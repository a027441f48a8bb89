// The tour's step of the assets page: logged in with the demonstration account 880001, the trade
// menu's "委托买入" buys 100 shares of 600101 at the offered price (the gateway's book fills it at
// once), the answer names the contract ("合同号为"), and the menu's "资产查询" shows the capital and
// the positions with 600101 among them.

#include "AssetsTour.h"

#include "UIKit/AlertView.h"
#include "UIKit/NavigationController.h"
#include "WTAssertController.h"
#include "WTEntrustPages.h"

namespace yrk {

namespace trade_tour_detail {
// From TradeTour.cpp.
bool openFromMenu(YRKTourWalker& walker, const std::string& title, const char* className);
bool typeInto(YRKTourWalker& walker, const char* identifier, const std::string& text);
std::string showsThenForgets(YRKTourWalker& walker, const char* className);
std::shared_ptr<ui::AlertPanelView> alertPanel(YRKTourWalker& walker);
}  // namespace trade_tour_detail

namespace assets_tour_detail {

namespace ttd = trade_tour_detail;

constexpr char kBought[] = "600101";

bool holds(const WTAssertController& page, const std::string& code) {
  if (!page.stockGridView()) return false;
  for (const fnd::Value& record : page.stockGridView()->responseData().items())
    if (record.stringFor("1036") == code) return true;
  return false;
}

// The buy page's order of 100 shares answered with a contract number, the answer closed.
bool buy(YRKTourWalker& walker) {
  if (!ttd::openFromMenu(walker, "委托买入", "WTEntrustBuyController")) return false;
  auto page = std::dynamic_pointer_cast<WTEntrustBuyController>(walker.page());
  if (!page || !ttd::typeInto(walker, "EntrustCode", kBought)) return false;
  if (!walker.waitUntil([&] { return page->priceData() && !page->availableAmountField()->text().empty(); }, 20))
    return false;
  page->amountField()->setText("100");
  if (!walker.driver().tap(*page->submitBtn())) return false;
  auto confirm = walker.waitUntil([&] { return ttd::alertPanel(walker) != nullptr; }, 5) ? ttd::alertPanel(walker) : nullptr;
  if (!confirm || confirm->title() != "买入确认" || !walker.tapTextIn(*confirm, "确定")) return false;
  std::shared_ptr<ui::AlertPanelView> answer;
  if (!walker.waitUntil([&] {
        answer = ttd::alertPanel(walker);
        return answer && answer->message().find("合同号为") != std::string::npos;
      }, 20))
    return false;
  return walker.tapTextIn(*answer, "返回") &&
         walker.waitUntil([&] { return !std::dynamic_pointer_cast<WTEntrustBuyController>(walker.page()); }, 5);
}

}  // namespace assets_tour_detail

void registerAssetsTourSteps(YRKTour& tour) {
  namespace d = assets_tour_detail;
  tour.add({"trade-assets", 763,
            [](YRKTourWalker& walker) {
              if (!d::buy(walker)) return false;
              auto nav = walker.page() ? walker.page()->navigationController() : nullptr;
              if (!nav || !walker.tapIdentifier("TradeMenu资产查询") ||
                  !walker.waitUntil([&] { return std::dynamic_pointer_cast<WTAssertController>(walker.page()) != nullptr; }, 5))
                return false;
              auto page = std::dynamic_pointer_cast<WTAssertController>(walker.page());
              return walker.waitUntil([&] { return d::holds(*page, d::kBought); }, 20);
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<WTAssertController>(walker.page());
              if (!page) return "the assets page is not on top";
              if (!d::holds(*page, d::kBought)) return "the assets page lists no 600101 after buying it";
              if (page->valueLables().empty() || page->valueLables().front()->text() == "--")
                return "the assets page shows no capital";
              return d::ttd::showsThenForgets(walker, "WTAssertController");
            }});
}

}  // namespace yrk
