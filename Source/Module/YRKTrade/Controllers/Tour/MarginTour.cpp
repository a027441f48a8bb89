#include "MarginTour.h"

#include "MarginTradeMenu.h"
#include "UIKit/AlertView.h"
#include "WTMarginAssertController.h"
#include "WTMarginCollateralPages.h"
#include "WTMarginEntrustPages.h"
#include "WTMarginListPages.h"
#include "WTMarginRepayPages.h"

namespace yrk {

namespace trade_tour_detail {
// From TradeTour.cpp.
bool logInToMenuOfKind(YRKTourWalker& walker, bool margin);
bool typeInto(YRKTourWalker& walker, const char* identifier, const std::string& text);
std::string showsThenForgets(YRKTourWalker& walker, const char* className);
bool noProgressShows();
}  // namespace trade_tour_detail

namespace margin_tour_detail {

namespace ttd = trade_tour_detail;

bool assetsShown(YRKTourWalker& walker) {
  auto menu = std::dynamic_pointer_cast<MarginTradeMenu>(walker.page());
  return menu && walker.waitUntil([&] { return menu->totalAssetsLab()->text() != "--" && ttd::noProgressShows(); }, 20);
}

// The margin menu's icon `icon`, then 600100 typed: the quoted form of class `Page`.
template <class Page>
std::shared_ptr<Page> openForm(YRKTourWalker& walker, const std::string& icon) {
  if (!ttd::logInToMenuOfKind(walker, true) || !assetsShown(walker)) return nullptr;
  if (!walker.tapIdentifier("MarginIcon" + icon) ||
      !walker.waitUntil([&] { return std::dynamic_pointer_cast<Page>(walker.page()) != nullptr; }, 5))
    return nullptr;
  auto page = std::dynamic_pointer_cast<Page>(walker.page());
  if (!ttd::typeInto(walker, "MarginCode", "600100")) return nullptr;
  const bool quoted = walker.waitUntil(
      [&] { return page->priceData() && !page->availableAmountField()->text().empty() && ttd::noProgressShows(); }, 20);
  return quoted ? page : nullptr;
}

std::shared_ptr<WTMarginEntrustBuyController> openCollateralBuy(YRKTourWalker& walker) {
  return openForm<WTMarginEntrustBuyController>(walker, "担保品买");
}

// "担保品划转" of the menu: the ordinary account's login (the broker wants it), then the
// transfer-in page with the ordinary positions and 600100 quoted.
std::shared_ptr<WTMarginCollaterInViewController> openTransferIn(YRKTourWalker& walker) {
  if (!ttd::logInToMenuOfKind(walker, true) || !assetsShown(walker)) return nullptr;
  // The transfer row lies below the fold: the menu is dragged up first, as a person scrolls.
  auto menu = std::dynamic_pointer_cast<MarginTradeMenu>(walker.page());
  if (!menu || !walker.driver().drag(*menu->menuTableView(), 0, -400)) return nullptr;
  walker.settle();
  if (!walker.tapIdentifier("MarginMenu担保品划转")) return nullptr;
  if (walker.waitUntil([&] { return std::dynamic_pointer_cast<CollateralTransferLogin>(walker.page()) != nullptr; }, 5)) {
    if (!ttd::typeInto(walker, "CollateralLoginPassword", "111111") || !walker.tapIdentifier("CollateralLoginConfirm"))
      return nullptr;
  }
  if (!walker.waitUntil([&] { return std::dynamic_pointer_cast<WTMarginCollaterInViewController>(walker.page()) != nullptr; }, 20))
    return nullptr;
  auto page = std::dynamic_pointer_cast<WTMarginCollaterInViewController>(walker.page());
  if (!walker.waitUntil([&] { return page->stockTop10GridView()->responseData().count() > 0 && ttd::noProgressShows(); }, 20))
    return nullptr;
  if (!ttd::typeInto(walker, "CollateralCode", "600100")) return nullptr;
  return walker.waitUntil([&] { return !page->availabelField()->text().empty() && ttd::noProgressShows(); }, 20) ? page
                                                                                                                : nullptr;
}

// The margin menu's row `name`: the page of class `Page` on top.
template <class Page>
std::shared_ptr<Page> openFromMenu(YRKTourWalker& walker, const std::string& name) {
  if (!ttd::logInToMenuOfKind(walker, true) || !assetsShown(walker)) return nullptr;
  auto menu = std::dynamic_pointer_cast<MarginTradeMenu>(walker.page());
  if (!menu) return nullptr;
  // A row below the fold is reached as a person reaches it: the menu dragged up first.
  if (!walker.tapIdentifier("MarginMenu" + name, 1)) {
    if (!walker.driver().drag(*menu->menuTableView(), 0, -400)) return nullptr;
    walker.settle(YRKTourWalker::kGlide);
    if (!walker.tapIdentifier("MarginMenu" + name)) return nullptr;
  }
  if (!walker.waitUntil([&] { return std::dynamic_pointer_cast<Page>(walker.page()) != nullptr; }, 5)) return nullptr;
  return std::dynamic_pointer_cast<Page>(walker.page());
}

}  // namespace margin_tour_detail

void registerMarginTourSteps(YRKTour& tour) {
  namespace d = margin_tour_detail;
  tour.add({"trade-margin-menu", 795,
            [](YRKTourWalker& walker) { return d::ttd::logInToMenuOfKind(walker, true) && d::assetsShown(walker); },
            [](YRKTourWalker& walker) -> std::string {
              auto menu = std::dynamic_pointer_cast<MarginTradeMenu>(walker.page());
              if (!menu) return "the margin menu is not on top";
              if (menu->TradeMenuList().size() < 2) return "the margin menu lists no functions of the broker";
              if (menu->totalAssetsLab()->text() == "--") return "no credit assets show";
              return d::ttd::showsThenForgets(walker, "MarginTradeMenu");
            }});
  tour.add({"trade-margin-collateral-buy", 796,
            [](YRKTourWalker& walker) { return d::openCollateralBuy(walker) != nullptr; },
            [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<WTMarginEntrustBuyController>(walker.page());
              if (!page) return "the collateral buy form is not on top";
              if (!page->segmentedControl()) return "the collateral buy form has no quick-jump bar";
              if (page->stockNameField()->text().empty() || page->priceField()->text().empty()) return "no quote shows";
              return d::ttd::showsThenForgets(walker, "WTMarginEntrustBuyController");
            }});
  tour.add({"trade-margin-collateral-buy-confirmation", 797,
            [](YRKTourWalker& walker) {
              auto page = d::openCollateralBuy(walker);
              if (!page) return false;
              page->amountField()->setText("100");
              return walker.driver().tap(*page->submitBtn()) &&
                     walker.waitUntil([&] { return walker.driver().isAlertShown(); }, 5);
            },
            [](YRKTourWalker& walker) -> std::string {
              auto panel = std::dynamic_pointer_cast<ui::AlertPanelView>(
                  walker.driver().find(ui::test::Query::ofClass("AlertPanelView")));
              if (!panel || panel->title() != "买入确认") return "no collateral buy confirmation shows";
              if (panel->message().find("委托数量：100") == std::string::npos) return "the confirmation lacks the quantity";
              return d::ttd::showsThenForgets(walker, "WTMarginEntrustBuyController");
            }});
  tour.add({"trade-margin-financing-buy", 798,
            [](YRKTourWalker& walker) { return d::openForm<WTLeveragedBuyController>(walker, "融资买") != nullptr; },
            [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<WTLeveragedBuyController>(walker.page());
              if (!page) return "the financing buy form is not on top";
              if (page->availableAmountField()->text().find("可融") != 0) return "no financed quantity shows";
              return d::ttd::showsThenForgets(walker, "WTLeveragedBuyController");
            }});
  tour.add({"trade-margin-repayment", 799,
            [](YRKTourWalker& walker) {
              if (!d::ttd::logInToMenuOfKind(walker, true) || !d::assetsShown(walker)) return false;
              if (!walker.tapIdentifier("MarginMenu卖券还款") ||
                  !walker.waitUntil([&] { return std::dynamic_pointer_cast<WTSellStockPayMoneyController>(walker.page()) != nullptr; }, 5))
                return false;
              auto page = std::dynamic_pointer_cast<WTSellStockPayMoneyController>(walker.page());
              if (!d::ttd::typeInto(walker, "MarginCode", "600100")) return false;
              return walker.waitUntil(
                  [&] { return !page->availableAmountField()->text().empty() && d::ttd::noProgressShows(); }, 20);
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<WTSellStockPayMoneyController>(walker.page());
              if (!page) return "the sell-to-repay form is not on top";
              if (page->downLimitTitle()->text() != "需还") return "the form shows no debt";
              return d::ttd::showsThenForgets(walker, "WTSellStockPayMoneyController");
            }});
  tour.add({"trade-margin-buy-to-return", 799,
            [](YRKTourWalker& walker) {
              auto page = d::openFromMenu<WTBuyStockPayStockController>(walker, "买券还券");
              if (!page || !d::ttd::typeInto(walker, "MarginCode", "600100")) return false;
              return walker.waitUntil(
                  [&] { return !page->availableAmountField()->text().empty() && d::ttd::noProgressShows(); }, 20);
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<WTBuyStockPayStockController>(walker.page());
              if (!page) return "the buy-to-return form is not on top";
              if (page->downLimitTitle()->text() != "需还") return "the form shows no debt";
              if (page->availableAmountField()->text().find("可买") != 0) return "no quantity to buy shows";
              return d::ttd::showsThenForgets(walker, "WTBuyStockPayStockController");
            }});
  tour.add({"trade-margin-cash-repayment", 799,
            [](YRKTourWalker& walker) {
              auto page = d::openFromMenu<WTCashPayMoneyController>(walker, "直接还款");
              return page && walker.waitUntil([&] {
                return !page->availableAmountField()->text().empty() && d::ttd::noProgressShows();
              }, 20);
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<WTCashPayMoneyController>(walker.page());
              if (!page) return "the cash repayment form is not on top";
              if (page->availableAmountField()->text().empty()) return "no available money shows";
              return d::ttd::showsThenForgets(walker, "WTCashPayMoneyController");
            }});
  tour.add({"trade-margin-stock-return", 799,
            [](YRKTourWalker& walker) {
              auto page = d::openFromMenu<WTHoldStockPayStockController>(walker, "直接还券");
              if (!page || !d::ttd::typeInto(walker, "RepayCode", "600100")) return false;
              return walker.waitUntil(
                  [&] { return !page->stockNameField()->text().empty() && d::ttd::noProgressShows(); }, 20);
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<WTHoldStockPayStockController>(walker.page());
              if (!page) return "the securities return form is not on top";
              if (page->accountField()->textField()->text().empty()) return "no shareholder account shows";
              if (page->stockNameField()->text().empty()) return "the code is not quoted";
              return d::ttd::showsThenForgets(walker, "WTHoldStockPayStockController");
            }});
  tour.add({"trade-margin-collateral-transfer", 799,
            [](YRKTourWalker& walker) { return d::openTransferIn(walker) != nullptr; },
            [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<WTMarginCollaterInViewController>(walker.page());
              if (!page) return "the collateral transfer-in page is not on top";
              if (page->accountField()->listData().empty()) return "no ordinary shareholder account shows";
              if (page->availabelField()->text().empty()) return "no transferable quantity shows";
              return d::ttd::showsThenForgets(walker, "WTMarginCollaterInViewController");
            }});
  tour.add({"trade-margin-queries", 799,
            [](YRKTourWalker& walker) {
              if (!d::ttd::logInToMenuOfKind(walker, true) || !d::assetsShown(walker)) return false;
              if (!walker.tapIdentifier("MarginMenu综合查询") ||
                  !walker.waitUntil([&] { return std::dynamic_pointer_cast<WTComplexMenuController>(walker.page()) != nullptr; }, 5))
                return false;
              if (!walker.tapText("融券标的")) return false;
              return walker.waitUntil([&] {
                auto page = std::dynamic_pointer_cast<WTMarginListSearchController>(walker.page());
                return page && page->stockGridView() && page->stockGridView()->responseData().count() > 0 &&
                       d::ttd::noProgressShows();
              }, 20);
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<WTMarginListSearchController>(walker.page());
              if (!page) return "the margin list page is not on top";
              if (page->title() != "融券标的查询" || page->headerKey() != "12255") return "the list is not the lending targets";
              if (page->stockGridView()->responseData().count() == 0) return "no lending target shows";
              return d::ttd::showsThenForgets(walker, "WTMarginListSearchController");
            }});
  tour.add({"trade-margin-assets", 799,
            [](YRKTourWalker& walker) {
              if (!d::ttd::logInToMenuOfKind(walker, true) || !d::assetsShown(walker)) return false;
              if (!walker.tapIdentifier("MarginMenu信用持仓")) return false;
              return walker.waitUntil([&] {
                auto page = std::dynamic_pointer_cast<WTMarginAssertController>(walker.page());
                return page && page->stockTop10GridView()->responseData().count() > 0 && d::ttd::noProgressShows();
              }, 20);
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<WTMarginAssertController>(walker.page());
              if (!page) return "the credit assets page is not on top";
              if (page->capitalDict().count() == 0) return "no credit capital shows";
              return d::ttd::showsThenForgets(walker, "WTMarginAssertController");
            }});
}

}  // namespace yrk
