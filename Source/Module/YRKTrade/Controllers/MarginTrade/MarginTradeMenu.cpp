/*
 * Builds the margin menu from two static tables, one for the icon row and one for the broker's
 * functions, and turns taps and pending jumps into pushed pages. Most routes end in open(), which
 * writes the quick type to the shared DLDataManagement and then creates and pushes the page. The
 * jump methods read requests that other pages left in that same shared object and empty them
 * afterwards. Asset figures take a separate path, from requestCapital() through the model's
 * callback into setCapitalInfo().
 */
#include "MarginTradeMenu.h"

#include "WTAccountAnalysisPages.h"

#include "DLDataManagement.h"
#include "UIKit/NavigationController.h"
#include "UIViewController+HUD.h"
#include "WTMarginCollateralPages.h"
#include "WTNetViewController.h"
#include "YRKCommonRequestModule.h"
#include "YRKProjectContext+TradeRedirectFunc.h"
#include "YRKProjectContext.h"
#include "YRKTradeDataManagement.h"
#include "YRKTradePages.h"

namespace yrk {

namespace margin_trade_menu {

namespace Trade = YRKProjectContext_TradeRedirectFunc;

DLDataManagement& data() { return DLDataManagement::sharedDLDataManagement(); }

void record(int64_t code) { YRKCommonRequestModule::sharedInstance().addOperationItem(code); }

}  // namespace margin_trade_menu

namespace mtm = margin_trade_menu;

const WTAssetMenuController::Style& MarginTradeMenu::style() const {
  static const Style s{"Margin", gfx::Color::fromRGB(239, 239, 244), 44, 44, 4.5, 36100, "virudRaise", 1};
  return s;
}

const std::vector<WTAssetMenuController::Icon>& MarginTradeMenu::icons() const {
  // The order pairs with iconPages(): the second icon, for example, opens the entry with id 2.
  // Reorder both lists together.
  static const std::vector<Icon> list = {{"担保品买", "dbpbuymai@2x.png"}, {"担保品卖", "dbpmaimai@2x.png"},
                                         {"融资买", "QVbuy@2x.png"},      {"融券卖", "QVsell@2x.png"},
                                         {"撤单", "QVwithdrawals@2x.png"}};
  return list;
}

bool MarginTradeMenu::knowsFunction(int64_t id) const {
  // A function counts as known once it has a row in menuPages(), so adding a row there also lets
  // it through here and in menuSections().
  for (const Entry& e : menuPages())
    if (e.id == id) return true;
  return false;
}

std::vector<std::vector<fnd::Value>> MarginTradeMenu::menuSections(const fnd::Value& virudRaise) {
  // Being static, this cannot call knowsFunction() and repeats its scan. Groups run only up to the
  // item count, so a single item with "virudId" 2 yields no section.
  return WTAssetMenuController::menuSections(virudRaise, [](int64_t id) {
    for (const Entry& e : menuPages())
      if (e.id == id) return true;
    return false;
  });
}

void MarginTradeMenu::initExtendedData() {
  // requestCapital() does nothing until the model created here exists.
  WTAssetMenuController::initExtendedData();
  marginModel_ = std::make_shared<TradeMarginModel>();
}

void MarginTradeMenu::afterLogOut(const std::string& broker) { WTMenuBases::showLoginPage(*this, broker, true, true); }

void MarginTradeMenu::buttonAction(int64_t) {
  push(WTMenuBases::page("WTTransferMenuController", fnd::Value::dictionary({{"isNeedMoreBtn", false}})), true);
}

const std::vector<MarginTradeMenu::Entry>& MarginTradeMenu::iconPages() {
  // iconAction() finds rows by id, but the jump methods use positions 0, 1 and 4, so inserting or
  // moving a row would send those jumps to another page.
  static const std::vector<Entry> icons = {
      {1, 1, "WTMarginEntrustBuyController", 0, true},
      {2, 1, "WTMarginEntrustSellController", 1, true},
      {3, 2, "WTLeveragedBuyController", 2, true},
      {4, 3, "WTLeveragedSellController", 3, true},
      {5, 1, "WTMarginWithdranalsViewController", -1, false},
  };
  return icons;
}

const std::vector<MarginTradeMenu::Entry>& MarginTradeMenu::menuPages() {
  static const std::vector<Entry> pages = {
      {36100, -1, "WTNewStockOfNewRulesViewController", -1, true},
      {36201, 1, "WTMarginAssertController", -1, true},
      {36200, 1, "WTComplexMenuController", -1, true},
      {36202, -1, "MarginBalanceTable", -1, true},
      {36301, 4, "WTCashPayMoneyController", -1, true},
      {36302, 4, "WTSellStockPayMoneyController", 4, true},
      {36303, 5, "WTHoldStockPayStockController", -1, true},
      {36304, 5, "WTBuyStockPayStockController", 5, true},
      {36400, 6, "WTMarginCollaterInViewController", -1, true},
      {30100, -1, "WTNetViewController", -1, true},
      {36500, -1, "AccountPass", -1, true},
      {30110, -1, "WTAccountAnalysisRootController", -1, true},
  };
  return pages;
}

void MarginTradeMenu::open(const Entry& entry, const std::string& code, const std::string& title) {
  if (entry.quickType >= 0) mtm::data().setMarginQuickType(entry.quickType);
  fnd::Value arguments = fnd::Value::dictionary();
  // The test is >= 0 because 0 is a real value: the collateral buy entry hands over 0, while -1
  // leaves the key out.
  if (entry.busSellType >= 0) arguments.set("busSellType", int64_t(entry.busSellType));
  if (!code.empty()) arguments.set("stockCode", code);
  auto page = WTMenuBases::page(entry.className, arguments);
  // Icons and jumps pass an empty title, which leaves the page with its own.
  if (page && !title.empty()) page->setTitle(title);
  push(page, entry.animated);
}

void MarginTradeMenu::iconAction(const ui::Button& button) {
  for (const Entry& e : iconPages())
    if (e.id == button.tag()) return open(e, "", "");
}

void MarginTradeMenu::didSelectItem(const fnd::Value& item) {
  const int64_t id = item["id"].intValue();
  const std::string name = item.stringFor("minName");
  for (const Entry& e : menuPages()) {
    if (e.id != id) continue;
    if (id == 30100) {
      // This page needs its address as well as its title, so it is built here and cast to the web
      // controller instead of going through open().
      auto page = YRKTradePages::make(e.className);
      if (auto net = std::dynamic_pointer_cast<WTNetViewController>(page)) net->setTitleWebWithURL(name, item.stringFor("url"));
      pushOnCurrent(page, true);
      return;
    }
    if (id == 30110) return openAccountAnalysisFromMenu(item.stringFor("url"));
    // The page class is chosen at tap time, so the class in the table row is not simply opened; a
    // tap can lead to CollateralTransferLogin first. The quick type is set here because open() is
    // bypassed.
    if (id == 36400) {
      // The ordinary account is proven by its own login unless the broker needs none or it
      // already was in this session.
      mtm::data().setMarginQuickType(6);
      push(WTMenuBases::page(WTMarginCollateral::transferEntryPage("WTMarginCollaterInViewController")), true);
      return;
    }
    return open(e, "", name);
  }
}

void MarginTradeMenu::requestCapital() {
  if (!marginModel_) return;
  // The callback holds the menu weakly, so a pending request does not keep it alive and an answer
  // arriving after it has gone is dropped.
  std::weak_ptr<MarginTradeMenu> weak = sharedAs<MarginTradeMenu>();
  marginModel_->requestCreditCapital(*this, [weak](const TradeRows& rows) {
    auto page = weak.lock();
    if (!page) return;
    const fnd::Value record = TradeMargin::mainCapitalRecord(rows.records);
    // An answer without a usable record leaves the figures already shown.
    if (record.isDictionary()) page->setCapitalInfo(record);
  });
}

void MarginTradeMenu::quickJump() {
  auto& d = mtm::data();
  const std::string type = d.tradeType();
  const std::string code = d.tradeCode();
  if (type == "unloginmr") {
    mtm::record(1362);
    open(iconPages()[0], code, "");
  } else if (type == "unloginmc") {
    mtm::record(1363);
    open(iconPages()[1], code, "");
  } else {
    // Reached for "unlogincd", for unknown types and for no type at all; each of these empties
    // both prices, whereas the two order jumps above leave them in place.
    if (type == "unlogincd") {
      mtm::record(1371);
      open(iconPages()[4], "", "");
    }
    d.setWtfastPrice("");
    d.setTradePrice("");
  }
  // Without this, coming back from the opened page would run the same jump again.
  d.setTradeCode("");
  d.setTradeType("");
}

void MarginTradeMenu::fastTradingjump() {
  auto& d = mtm::data();
  const std::string type = d.wtfastType();
  const std::string code = d.wtfastCode();
  // Only a showing without a fast trade asks for news and assets. An unknown type such as "999"
  // opens nothing, yet still skips both requests and is emptied below.
  if (type.empty()) {
    requestNewsJsonData();
    requestCapital();
    return;
  }
  if (type == "138") {
    open(iconPages()[0], code, "");
  } else if (type == "139") {
    open(iconPages()[1], code, "");
  } else if (type == "141") {
    // With the new-stock function configured, "141" opens the new-stock page and leaves the quick
    // type alone; otherwise it falls back to a collateral buy of the same code.
    if (!mtm::Trade::isTradeFunctionMenuConfig(mtm::Trade::kNewStockFunction).isNil()) {
      auto page = WTMenuBases::page("WTNewStockOfNewRulesViewController", fnd::Value::dictionary({{"stockCode", code}}));
      if (page) page->setTitle("新股");
      push(page, true);
    } else {
      // Set by hand, as this branch does not use open(); the value matches the buy entry in
      // iconPages().
      d.setMarginQuickType(1);
      auto page = WTMenuBases::page("WTMarginEntrustBuyController",
                                    fnd::Value::dictionary({{"busSellType", int64_t(0)}, {"stockCode", code}}));
      pushOnCurrent(page, true);
    }
  } else if (type == "183" || type == "184") {
    push(WTMenuBases::page("QVStockListDateController",
                           fnd::Value::dictionary({{"listType", int64_t(type == "183" ? 8 : 7)}})),
         true);
  }
  // Emptying the type is enough to end the jump, since the code is used only alongside a type.
  d.setWtfastType("");
  UIViewController_HUD::hideHudDefault(*this);
}

}  // namespace yrk
