/*
 * Adds the margin account's steps to the tour, each made of an action that walks to a page and a
 * check that names what is lacking there. The actions begin with the margin login and a wait for
 * the asset figures, then go through the menu's icons or rows to a form or a list. Small openers
 * cover these routes, and waits poll the page on top until its data has come and, for most pages,
 * no progress display is left. Actions and checks share no variables, so the page must still be on
 * top when the check looks for it. No step here confirms an order; the furthest one stops at an
 * open confirmation.
 */
#include "MarginTour.h"

#include "MarginBalanceTable.h"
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
// Looks its field up by identifier, so the same call serves any form that uses the identifier;
// "MarginCode" is typed on both the order forms and two of the repayment forms.
bool typeInto(YRKTourWalker& walker, const char* identifier, const std::string& text);
// Comes last in each check, after the step's own tests, and its text becomes the check's result.
std::string showsThenForgets(YRKTourWalker& walker, const char* className);
bool noProgressShows();
}  // namespace trade_tour_detail

namespace margin_tour_detail {

namespace ttd = trade_tour_detail;

// Has to follow the login directly, because the menu is taken from the top of the screen without
// waiting for it. If another page is there the answer is false at once.
bool assetsShown(YRKTourWalker& walker) {
  auto menu = std::dynamic_pointer_cast<MarginTradeMenu>(walker.page());
  // The total reads "--" until the figures arrive. The progress test is added because the total
  // alone may be filled while another request is still running.
  return menu && walker.waitUntil([&] { return menu->totalAssetsLab()->text() != "--" && ttd::noProgressShows(); }, 20);
}

// The margin menu's icon `icon`, then 600100 typed: the quoted form of class `Page`.
template <class Page>
std::shared_ptr<Page> openForm(YRKTourWalker& walker, const std::string& icon) {
  // The order matters: the login brings up the menu, and only then can the assets be awaited on
  // it. Either failure gives null before any icon is tapped.
  if (!ttd::logInToMenuOfKind(walker, true) || !assetsShown(walker)) return nullptr;
  // The caller passes only the icon's name; "担保品买" becomes the identifier "MarginIcon担保品买".
  if (!walker.tapIdentifier("MarginIcon" + icon) ||
      !walker.waitUntil([&] { return std::dynamic_pointer_cast<Page>(walker.page()) != nullptr; }, 5))
    return nullptr;
  auto page = std::dynamic_pointer_cast<Page>(walker.page());
  if (!ttd::typeInto(walker, "MarginCode", "600100")) return nullptr;
  // The quote and the available quantity are separate values, so both are required, and progress
  // must have ended. This way a check can read price, name and quantity without waiting again.
  const bool quoted = walker.waitUntil(
      [&] { return page->priceData() && !page->availableAmountField()->text().empty() && ttd::noProgressShows(); }, 20);
  return quoted ? page : nullptr;
}

// Shared by the step that shows the form and the one that goes on to the confirmation, so both
// start from the same quoted state.
std::shared_ptr<WTMarginEntrustBuyController> openCollateralBuy(YRKTourWalker& walker) {
  return openForm<WTMarginEntrustBuyController>(walker, "担保品买");
}

// "担保品划转" of the menu: the ordinary account's login (the broker wants it), then the
// transfer-in page with the ordinary positions.
std::shared_ptr<WTMarginCollaterInViewController> openTransferPositions(YRKTourWalker& walker) {
  if (!ttd::logInToMenuOfKind(walker, true) || !assetsShown(walker)) return nullptr;
  // The transfer row lies below the fold: the menu is dragged up first, as a person scrolls.
  auto menu = std::dynamic_pointer_cast<MarginTradeMenu>(walker.page());
  // The drag is always made here, with no try beforehand, unlike openFromMenu, which taps first
  // and drags only if that fails.
  if (!menu || !walker.driver().drag(*menu->menuTableView(), 0, -400)) return nullptr;
  // Without this pause the tap could be aimed at a row that is still moving.
  walker.settle();
  if (!walker.tapIdentifier("MarginMenu担保品划转")) return nullptr;
  // The second login is optional: if its page does not come up within the limit, the code goes
  // straight on to wait for the transfer page. A login that appears but cannot be filled in or
  // confirmed ends the opening.
  if (walker.waitUntil([&] { return std::dynamic_pointer_cast<CollateralTransferLogin>(walker.page()) != nullptr; }, 5)) {
    if (!ttd::typeInto(walker, "CollateralLoginPassword", "111111") || !walker.tapIdentifier("CollateralLoginConfirm"))
      return nullptr;
  }
  // This longer wait covers both routes, with the extra login and without it.
  if (!walker.waitUntil([&] { return std::dynamic_pointer_cast<WTMarginCollaterInViewController>(walker.page()) != nullptr; }, 20))
    return nullptr;
  auto page = std::dynamic_pointer_cast<WTMarginCollaterInViewController>(walker.page());
  // At least one ordinary position must be listed, so an account without holdings gives null after
  // the wait.
  if (!walker.waitUntil([&] { return page->stockTop10GridView()->responseData().count() > 0 && ttd::noProgressShows(); }, 20))
    return nullptr;
  return page;
}

// The same with 600100 quoted.
std::shared_ptr<WTMarginCollaterInViewController> openTransferIn(YRKTourWalker& walker) {
  // Split from openTransferPositions because the transfer-out step needs the positions page but no
  // quoted code.
  auto page = openTransferPositions(walker);
  if (!page || !ttd::typeInto(walker, "CollateralCode", "600100")) return nullptr;
  // An empty field means that the transferable quantity has not been answered yet.
  return walker.waitUntil([&] { return !page->availabelField()->text().empty() && ttd::noProgressShows(); }, 20) ? page
                                                                                                                : nullptr;
}

// "综合查询" of the margin menu, then its row `row`: the list page of class `Page`, answered.
template <class Page>
std::shared_ptr<Page> openQuery(YRKTourWalker& walker, const char* row) {
  if (!ttd::logInToMenuOfKind(walker, true) || !assetsShown(walker)) return nullptr;
  // The query menu has to be in front before a row is tapped by its text, since the same words
  // could also be found on the margin menu.
  if (!walker.tapIdentifier("MarginMenu综合查询") ||
      !walker.waitUntil([&] { return std::dynamic_pointer_cast<WTComplexMenuController>(walker.page()) != nullptr; }, 5))
    return nullptr;
  if (!walker.tapText(row)) return nullptr;
  std::shared_ptr<Page> page;
  // The page is cast again at each poll, because the list may be pushed only after the tap
  // returns. Rows are not required here: an answered but empty list is accepted, and callers that
  // need rows count them themselves.
  const bool answered = walker.waitUntil([&] {
    page = std::dynamic_pointer_cast<Page>(walker.page());
    return page && page->stockGridView() && ttd::noProgressShows();
  }, 20);
  // The flag decides, not the pointer: page may already be set when the wait runs out with
  // progress still showing.
  return answered ? page : nullptr;
}

// What a margin list page lacks: its title, its columns, and rows or the empty-list picture.
std::string listMissing(const WTListBaseController& page, const char* title, WTGridView& grid) {
  // Tests go from the outside inwards and stop at the first lack: title, then columns, then
  // content. An empty result means that nothing is missing, and the callers test for exactly that.
  if (page.title() != title) return std::string("the list is not \"") + title + "\"";
  if (grid.columnHeaderItems().empty()) return "the list has no columns";
  // With rows the picture is not looked at. With 0 rows the picture must exist and not be hidden,
  // so a blank grid is reported while a properly marked empty list passes.
  const bool empty = grid.responseData().count() == 0;
  if (empty && !(grid.noDataImageView() && !grid.noDataImageView()->isHidden()))
    return "the empty list shows neither rows nor its empty-list picture";
  return "";
}

// The margin list `Page` on top once its list was answered: the rows, or the no-record picture.
template <class Page>
bool listAnswered(YRKTourWalker& walker) {
  // Stricter than the wait in openQuery: the end of progress is not enough, there must also be
  // rows or the visible no-record picture. That closes the gap between the answer and the drawing
  // of the list.
  return walker.waitUntil([&] {
    auto page = std::dynamic_pointer_cast<Page>(walker.page());
    if (!page || !page->stockGridView() || !ttd::noProgressShows()) return false;
    // The grid is bound to a reference only after the null test in the line above, which has to
    // stay in front of it.
    auto& grid = *page->stockGridView();
    return grid.responseData().count() > 0 || (grid.noDataImageView() && !grid.noDataImageView()->isHidden());
  }, 20);
}

// The margin menu's `row` (a broker function) or its icon `icon`, then `segment` of the
// quick-jump bar when given: the margin list `Page` answered.
template <class Page>
bool openList(YRKTourWalker& walker, const std::string& opener, const char* segment) {
  if (!ttd::logInToMenuOfKind(walker, true) || !assetsShown(walker)) return false;
  // The opener is the full identifier including its prefix, such as "MarginIcon撤单" or
  // "MarginMenu卖券还款", so one function serves icons and rows alike.
  if (!walker.tapIdentifier(opener)) return false;
  // A null segment means that the opener leads to the list directly. Otherwise a form comes first,
  // and the list is reached through its quick-jump bar.
  if (segment) {
    if (!walker.waitUntil([&] { return std::dynamic_pointer_cast<WTCommonQuickJumpViewController>(walker.page()) != nullptr; }, 5))
      return false;
    // The result is not used: this only holds the tap back while the form loads. If progress is
    // still showing at the limit, the segment is tried anyway.
    walker.waitUntil([] { return ttd::noProgressShows(); }, 20);
    if (!walker.tapText(segment)) return false;
  }
  return listAnswered<Page>(walker);
}

// What a margin list step misses: the page, its title, its list.
template <class Page>
std::string listMissing(YRKTourWalker& walker, const char* className, const std::string& title) {
  // An overload of the function above that finds the page itself. Page and className must name the
  // same class, as one drives the cast and the other is used in the message and handed to
  // showsThenForgets.
  auto page = std::dynamic_pointer_cast<Page>(walker.page());
  if (!page) return std::string("the page ") + className + " is not on top";
  // Both titles go into the message, so a wrong segment or row can be told from the text alone.
  if (page->title() != title) return "the list is titled \"" + page->title() + "\", not \"" + title + "\"";
  if (!page->stockGridView() || page->stockGridView()->columnHeaderItems().empty()) return "the list has no columns";
  return ttd::showsThenForgets(walker, className);
}

// The margin menu's row `name`: the page of class `Page` on top.
template <class Page>
std::shared_ptr<Page> openFromMenu(YRKTourWalker& walker, const std::string& name) {
  // Used for pages that need something other than the quoted form of openForm; it stops once the
  // page is on top and leaves waiting for data to the caller.
  if (!ttd::logInToMenuOfKind(walker, true) || !assetsShown(walker)) return nullptr;
  auto menu = std::dynamic_pointer_cast<MarginTradeMenu>(walker.page());
  if (!menu) return nullptr;
  // A row below the fold is reached as a person reaches it: the menu dragged up first.
  if (!walker.tapIdentifier("MarginMenu" + name, 1)) {
    // Only reached when the first tap found no row. The list is moved once by the same distance as
    // for the transfer row, and a second failed tap gives up.
    if (!walker.driver().drag(*menu->menuTableView(), 0, -400)) return nullptr;
    // The list can glide on after a drag, so this pause takes the walker's own glide value before
    // the row is looked up again.
    walker.settle(YRKTourWalker::kGlide);
    if (!walker.tapIdentifier("MarginMenu" + name)) return nullptr;
  }
  if (!walker.waitUntil([&] { return std::dynamic_pointer_cast<Page>(walker.page()) != nullptr; }, 5)) return nullptr;
  return std::dynamic_pointer_cast<Page>(walker.page());
}

}  // namespace margin_tour_detail

// The steps are independent of one another, as each action starts from the login. Some routes are
// written out in the action and others use the openers above; either way a failed stage returns
// false, and what the page then lacks is worded by the check.
void registerMarginTourSteps(YRKTour& tour) {
  namespace d = margin_tour_detail;
  tour.add({"trade-margin-menu", 795,
            [](YRKTourWalker& walker) { return d::ttd::logInToMenuOfKind(walker, true) && d::assetsShown(walker); },
            [](YRKTourWalker& walker) -> std::string {
              auto menu = std::dynamic_pointer_cast<MarginTradeMenu>(walker.page());
              if (!menu) return "the margin menu is not on top";
              // One entry is not enough: at least two are needed before the broker's functions
              // count as listed.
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
              // The action types only the code, so the name and the price shown here come from the
              // answer to it.
              if (page->stockNameField()->text().empty() || page->priceField()->text().empty()) return "no quote shows";
              return d::ttd::showsThenForgets(walker, "WTMarginEntrustBuyController");
            }});
  tour.add({"trade-margin-collateral-buy-confirmation", 797,
            [](YRKTourWalker& walker) {
              // Begins with the quoted form, since the confirmation needs a price and the step
              // itself sets only the quantity.
              auto page = d::openCollateralBuy(walker);
              if (!page) return false;
              page->amountField()->setText("100");
              // The button is tapped through the page and not by identifier. Any alert ends the
              // wait, so it is the check that makes sure it is the right one.
              return walker.driver().tap(*page->submitBtn()) &&
                     walker.waitUntil([&] { return walker.driver().isAlertShown(); }, 5);
            },
            [](YRKTourWalker& walker) -> std::string {
              auto panel = std::dynamic_pointer_cast<ui::AlertPanelView>(
                  walker.driver().find(ui::test::Query::ofClass("AlertPanelView")));
              // A refusal or hint would also be an alert panel, so the title has to match before
              // the message is read.
              if (!panel || panel->title() != "买入确认") return "no collateral buy confirmation shows";
              if (panel->message().find("委托数量：100") == std::string::npos) return "the confirmation lacks the quantity";
              return d::ttd::showsThenForgets(walker, "WTMarginEntrustBuyController");
            }});
  tour.add({"trade-margin-financing-buy", 798,
            [](YRKTourWalker& walker) { return d::openForm<WTLeveragedBuyController>(walker, "融资买") != nullptr; },
            [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<WTLeveragedBuyController>(walker.page());
              if (!page) return "the financing buy form is not on top";
              // The position must be 0, so the text has to begin with "可融". A missing word gives
              // npos, which is also not 0, so an empty field fails by the same test.
              if (page->availableAmountField()->text().find("可融") != 0) return "no financed quantity shows";
              return d::ttd::showsThenForgets(walker, "WTLeveragedBuyController");
            }});
  tour.add({"trade-margin-collateral-sell", 798,
            [](YRKTourWalker& walker) { return d::openForm<WTMarginEntrustSellController>(walker, "担保品卖") != nullptr; },
            [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<WTMarginEntrustSellController>(walker.page());
              if (!page) return "the collateral sell form is not on top";
              // The field must start with "可卖": "可卖500" is found at 0 and passes, while a plain
              // "500" fails.
              if (page->availableAmountField()->text().find("可卖") != 0) return "no saleable quantity shows";
              // openForm does not wait for positions, so their presence under the form is tested
              // here.
              if (page->stockTop10GridView()->responseData().count() == 0) return "no credit positions show";
              return d::ttd::showsThenForgets(walker, "WTMarginEntrustSellController");
            }});
  tour.add({"trade-margin-short-sell", 798,
            [](YRKTourWalker& walker) { return d::openForm<WTLeveragedSellController>(walker, "融券卖") != nullptr; },
            [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<WTLeveragedSellController>(walker.page());
              if (!page) return "the short sell form is not on top";
              // The short sell form uses the same leading word as the collateral sell form, so the
              // class cast above is what tells the two apart.
              if (page->availableAmountField()->text().find("可卖") != 0) return "no lendable quantity shows";
              return d::ttd::showsThenForgets(walker, "WTLeveragedSellController");
            }});
  tour.add({"trade-margin-repayment", 799,
            [](YRKTourWalker& walker) {
              if (!d::ttd::logInToMenuOfKind(walker, true) || !d::assetsShown(walker)) return false;
              // Taps the row straight away without the drag of openFromMenu, so the row has to be
              // within reach when the menu opens.
              if (!walker.tapIdentifier("MarginMenu卖券还款") ||
                  !walker.waitUntil([&] { return std::dynamic_pointer_cast<WTSellStockPayMoneyController>(walker.page()) != nullptr; }, 5))
                return false;
              auto page = std::dynamic_pointer_cast<WTSellStockPayMoneyController>(walker.page());
              if (!d::ttd::typeInto(walker, "MarginCode", "600100")) return false;
              // Only the quantity and the end of progress are awaited here; the quote is not part
              // of this condition as it is in openForm.
              return walker.waitUntil(
                  [&] { return !page->availableAmountField()->text().empty() && d::ttd::noProgressShows(); }, 20);
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<WTSellStockPayMoneyController>(walker.page());
              if (!page) return "the sell-to-repay form is not on top";
              // On this form the label behind downLimitTitle has to read "需还", which shows that
              // the debt has taken that place.
              if (page->downLimitTitle()->text() != "需还") return "the form shows no debt";
              return d::ttd::showsThenForgets(walker, "WTSellStockPayMoneyController");
            }});
  tour.add({"trade-margin-buy-to-return", 799,
            [](YRKTourWalker& walker) {
              // Goes through openFromMenu, so the row is found whether or not the menu must be
              // dragged first.
              auto page = d::openFromMenu<WTBuyStockPayStockController>(walker, "买券还券");
              if (!page || !d::ttd::typeInto(walker, "MarginCode", "600100")) return false;
              return walker.waitUntil(
                  [&] { return !page->availableAmountField()->text().empty() && d::ttd::noProgressShows(); }, 20);
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<WTBuyStockPayStockController>(walker.page());
              if (!page) return "the buy-to-return form is not on top";
              if (page->downLimitTitle()->text() != "需还") return "the form shows no debt";
              // Tested besides the debt label, because the form shows two things: what is owed and
              // how much can be bought.
              if (page->availableAmountField()->text().find("可买") != 0) return "no quantity to buy shows";
              return d::ttd::showsThenForgets(walker, "WTBuyStockPayStockController");
            }});
  tour.add({"trade-margin-cash-repayment", 799,
            [](YRKTourWalker& walker) {
              auto page = d::openFromMenu<WTCashPayMoneyController>(walker, "直接还款");
              // No code is typed, since cash is repaid and not a security; the available money
              // arrives with the page.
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
              // This form's code field is "RepayCode", not the "MarginCode" of the other repayment
              // forms.
              auto page = d::openFromMenu<WTHoldStockPayStockController>(walker, "直接还券");
              if (!page || !d::ttd::typeInto(walker, "RepayCode", "600100")) return false;
              // The name is the sign that the code was answered; the account is left to the check.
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
              // The ordinary account's holders come from the second login, so an empty list here
              // means that side did not load.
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
              // Rows are required, which the shared openQuery would not demand, so the route is
              // written out here.
              return walker.waitUntil([&] {
                auto page = std::dynamic_pointer_cast<WTMarginListSearchController>(walker.page());
                return page && page->stockGridView() && page->stockGridView()->responseData().count() > 0 &&
                       d::ttd::noProgressShows();
              }, 20);
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<WTMarginListSearchController>(walker.page());
              if (!page) return "the margin list page is not on top";
              // The same class also serves the target list, so the cast proves little. Title and
              // header key together identify the list.
              if (page->title() != "融券标的查询" || page->headerKey() != "12255") return "the list is not the lending targets";
              if (page->stockGridView()->responseData().count() == 0) return "no lending target shows";
              return d::ttd::showsThenForgets(walker, "WTMarginListSearchController");
            }});
  tour.add({"trade-margin-target-list", 799,
            [](YRKTourWalker& walker) {
              auto page = d::openQuery<WTMarginListSearchController>(walker, "标的证券");
              // Counted once without a further wait, as openQuery returns only after progress has
              // ended.
              return page && page->stockGridView()->responseData().count() > 0;
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<WTMarginListSearchController>(walker.page());
              if (!page) return "the margin target list is not on top";
              if (!page->segmentedControl()) return "the target list has no selector of the target kind";
              // Picks the overload that takes the page and its grid, which also judges the
              // empty-list picture.
              if (auto missing = d::listMissing(*page, "标的证券", *page->stockGridView()); !missing.empty()) return missing;
              return d::ttd::showsThenForgets(walker, "WTMarginListSearchController");
            }});
  tour.add({"trade-margin-history-deals", 799,
            [](YRKTourWalker& walker) { return d::openQuery<WTMarginListDateController>(walker, "历史成交") != nullptr; },
            [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<WTMarginListDateController>(walker.page());
              if (!page) return "the margin deal history is not on top";
              // The begin date must have eight characters and lie before the end date. Comparing
              // them as text gives the order in time when the digits run year, month, day. Equal
              // dates fail too, so the range has to span more than one day.
              if (page->getBeginDate().size() != 8 || page->getBeginDate() >= page->getEndDate())
                return "the date range is not set";
              if (auto missing = d::listMissing(*page, "历史成交查询", *page->stockGridView()); !missing.empty())
                return missing;
              return d::ttd::showsThenForgets(walker, "WTMarginListDateController");
            }});
  // An account without orders today still passes, provided that the list shows its empty-list
  // picture.
  tour.add({"trade-margin-today-entrusts", 799,
            [](YRKTourWalker& walker) { return d::openQuery<WTMarginStockListController>(walker, "当日委托") != nullptr; },
            [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<WTMarginStockListController>(walker.page());
              if (!page) return "the margin entrusts of today are not on top";
              if (auto missing = d::listMissing(*page, "当日委托", *page->stockGridView()); !missing.empty()) return missing;
              return d::ttd::showsThenForgets(walker, "WTMarginStockListController");
            }});
  tour.add({"trade-margin-collateral-transfer-out", 799,
            [](YRKTourWalker& walker) {
              // The result may be null; the pause after it does no harm then, and the null is
              // caught when the button is looked up.
              auto in = d::openTransferPositions(walker);
              walker.settle();  // the push of the page has ended before its bar is tapped
              // Tag 1 is the transfer-out button of the bar. A missing page or bar gives a null
              // button, so one test below covers all three cases.
              auto out = in && in->segmentedControl() ? in->segmentedControl()->buttonWithTag(1) : nullptr;
              if (!out || !walker.driver().tap(*out)) return false;
              // Waits for another page class, since the segment leads from the transfer-in page to
              // a page of its own. Margin accounts must be listed before it counts as loaded.
              return walker.waitUntil([&] {
                auto page = std::dynamic_pointer_cast<WTMarginCollaterOutViewController>(walker.page());
                return page && !page->marginAccountField()->listData().empty() && d::ttd::noProgressShows();
              }, 20);
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<WTMarginCollaterOutViewController>(walker.page());
              if (!page) return "the collateral transfer-out page is not on top";
              if (page->title() != "担保品转出" || page->availableLb()->text() != "可转出")
                return "the page is not the transfer out";
              // Only the columns are required, so a page without transferable positions is
              // accepted.
              if (page->stockTop10GridView()->columnHeaderItems().empty()) return "the positions have no columns";
              return d::ttd::showsThenForgets(walker, "WTMarginCollaterOutViewController");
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
              // The action waited for the positions; the capital figures are a separate value and
              // are tested here.
              if (page->capitalDict().count() == 0) return "no credit capital shows";
              return d::ttd::showsThenForgets(walker, "WTMarginAssertController");
            }});
  tour.add({"trade-margin-balance-sheet", 799,
            [](YRKTourWalker& walker) {
              if (!d::ttd::logInToMenuOfKind(walker, true) || !d::assetsShown(walker)) return false;
              if (!walker.tapIdentifier("MarginMenu资产负债查询")) return false;
              return walker.waitUntil([&] {
                auto page = std::dynamic_pointer_cast<MarginBalanceTable>(walker.page());
                // The first group is indexed only after the test that there is one. Its values
                // must be filled, because the groups may exist before their figures do.
                return page && !page->groups().empty() && !page->groups()[0].values.empty();
              }, 20);
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<MarginBalanceTable>(walker.page());
              if (!page) return "the balance sheet is not on top";
              // At least two segments are needed, one group alone would leave nothing to switch
              // between.
              if (page->segmentedControl()->numberOfSegments() < 2) return "the balance sheet shows no groups";
              if (page->menuView()->visibleCells().empty()) return "the balance sheet shows no rows";
              return d::ttd::showsThenForgets(walker, "MarginBalanceTable");
            }});
  tour.add({"trade-margin-cancellation", 799,
            [](YRKTourWalker& walker) {
              // The null segment makes openList expect the cancellation list right behind the
              // icon.
              return d::openList<WTMarginWithdranalsViewController>(walker, "MarginIcon撤单", nullptr);
            },
            [](YRKTourWalker& walker) -> std::string {
              return d::listMissing<WTMarginWithdranalsViewController>(walker, "WTMarginWithdranalsViewController", "撤单");
            }});
  tour.add({"trade-margin-debts", 799,
            [](YRKTourWalker& walker) {
              // There is no direct row for this list in the route: the sell-to-repay form is
              // opened first and its bar leads on. The segment reads "未偿还融资", while the page's
              // title, tested below, is "未偿还融资负债".
              return d::openList<WTMarginDebtViewController>(walker, "MarginMenu卖券还款", "未偿还融资");
            },
            [](YRKTourWalker& walker) -> std::string {
              return d::listMissing<WTMarginDebtViewController>(walker, "WTMarginDebtViewController", "未偿还融资负债");
            }});
  tour.add({"trade-margin-targets", 799,
            [](YRKTourWalker& walker) {
              return d::openList<WTMarginTargetListViewController>(walker, "MarginIcon融资买", "融资标的");
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<WTMarginTargetListViewController>(walker.page());
              // openList also accepts the no-record picture, so rows are demanded here. A page
              // that is not on top skips this line and is reported by listMissing.
              if (page && page->stockGridView()->responseData().count() == 0) return "no financing target shows";
              return d::listMissing<WTMarginTargetListViewController>(walker, "WTMarginTargetListViewController",
                                                                      "融资标的");
            }});
}

}  // namespace yrk
