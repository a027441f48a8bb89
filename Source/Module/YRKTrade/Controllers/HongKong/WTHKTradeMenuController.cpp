/*
 * Builds the trade home of a Hong Kong account from one static table. loadUIData turns its rows
 * into buttons, and a tapped button comes back through menuButtonClickWithTitle as a title, which
 * pageForTitle looks up in the same table before push shows the page. The shared DLDataManagement
 * carries state between pages: the current account and a trade waiting to be done, which
 * viewDidAppear uses up. After a new login the menu stays only for login type 3 and is otherwise
 * replaced.
 */
#include "WTHKTradeMenuController.h"

#include "DLDataManagement.h"
#include "TradeArtwork.h"
#include "UIImage+Util.h"
#include "UIKit/BarButtonItem.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"
#include "YRKTradePages.h"

namespace yrk {

namespace wt_hk_trade_menu {

DLDataManagement& data() { return DLDataManagement::sharedDLDataManagement(); }

// Gives an empty name when no account is current, which loadUIData takes as having no broker to
// put in the title.
std::string currentBroker() {
  auto account = data().tradeAccountInfo();
  return account ? account->securityCompanyName() : std::string();
}

// Direction 0 buys and 1 sells. The other two arguments are left out rather than sent empty or
// false, so the order page gets stockCode only when a code is waiting.
ui::ViewControllerPtr entrustPage(const std::string& code, int32_t direction, bool quick) {
  fnd::Value arguments = fnd::Value::dictionary({{"entrustDirection", direction}});
  if (!code.empty()) arguments.set("stockCode", code);
  if (quick) arguments.set("isFromQuickTrade", true);
  return WTMenuBases::page("WTHKTradeEntrustController", arguments);
}

}  // namespace wt_hk_trade_menu

namespace hkm = wt_hk_trade_menu;

// Built once, at the first call, and shared from then on. The row order is the order on screen,
// and titles must stay unique because pageForTitle stops at the first match.
const std::vector<WTHKTradeMenuController::Entry>& WTHKTradeMenuController::entries() {
  static const std::vector<Entry> list = {
      {"资金股份", "trade_menu_zccx.png", "WTHKTradeAssetQueryController", "listType", 1601, false},
      {"委托买入", "trade_menu_wtmr.png", "WTHKTradeEntrustController", "entrustDirection", 0, false},
      {"委托卖出", "trade_menu_wtmc.png", "WTHKTradeEntrustController", "entrustDirection", 1, false},
      {"委托撤单", "trade_menu_wtcd.png", "WTHKTradeCancellationsController", nullptr, 0, false},
      {"当日成交", "trade_menu_drcj.png", "WTHKTradeTodaySearchController", "listType", 1603, true},
      {"当日委托", "trade_menu_drwt.png", "WTHKTradeTodaySearchController", "listType", 1602, true},
      {"历史成交", "trade_menu_lscx.png", "WTHKTradeHistorySearchController", "listType", 1605, true},
      {"历史委托", "trade_menu_xgph.png", "WTHKTradeHistorySearchController", "listType", 1604, true},
      {"委托设置", "trade_menu_wtsz.png", "HKTradeSettingController", nullptr, 0, false},
  };
  return list;
}

ui::ViewControllerPtr WTHKTradeMenuController::pageForTitle(const std::string& title) {
  for (const Entry& e : entries()) {
    if (title != e.title) continue;
    // An entry without an argument name passes an empty value. The sell entry, for example, opens
    // its page with entrustDirection 1.
    auto page = WTMenuBases::page(e.className, e.argument ? fnd::Value::dictionary({{e.argument, e.value}}) : fnd::Value());
    if (page && e.titled) page->setTitle(e.title);
    return page;
  }
  return nullptr;
}

void WTHKTradeMenuController::initExtendedData() {
  setShowTabBar(true);
  WTCustomMenuBaseController::initExtendedData();
  // Set after the base's set-up, so the value given here is the one that stands.
  setShowBackBtn(false);
}

void WTHKTradeMenuController::loadUIData() {
  WTCustomMenuBaseController::loadUIData();
  setNavType(static_cast<int32_t>(WTMenuBases::kHKTrade));
  navigationItem().setLeftBarButtonItem(nullptr);
  navigationItem().setHidesBackButton(true);
  setSegmentViewBar();
  setMsgEntryToLeft();

  const double w = ui::Screen::main().bounds().width();
  setCurrentAccountView(CurrentAccountView::initWithFrame({0, 0, w, 65}, this));
  view()->addSubview(currentAccountView());
  // Without a broker name the title stays as it was.
  if (!hkm::currentBroker().empty()) setTitle(hkm::currentBroker());

  const auto& list = entries();
  for (size_t k = 0; k < list.size(); ++k) {
    // Column k % 4, row k / 4: k = 5 is the second button of the second row, at x = w/4 and y = 65
    // + 95 = 160. The 65 is the height of the account header above.
    auto button =
        MenuButton::initWithFrame({w / 4 * static_cast<double>(k % 4), 65 + 95 * static_cast<double>(k / 4), w / 4, 95});
    button->setDelegate(this);
    button->setMenuData(fnd::Value::dictionary({{"title", list[k].title}, {"imageName", list[k].imageName}}));
    button->setIdentifier(std::string("HKTradeMenu") + list[k].title);
    view()->addSubview(button);
    menuButtons_.push_back(button);
  }

  // The page keeps the button, so the handler holds the page only weakly; a strong hold could keep
  // both alive.
  std::weak_ptr<WTHKTradeMenuController> weak = sharedAs<WTHKTradeMenuController>();
  loginOutButton_ = WTMenuBases::setLogOutBarButton(*this, "HKTradeMenuLogOut", [weak] {
    if (auto page = weak.lock()) page->loginOutClick();
  });
  setShowTabBar(true);
}

// Accepts the null that pageForTitle gives for an unknown title, and does nothing without a
// navigation controller.
void WTHKTradeMenuController::push(const ui::ViewControllerPtr& page) {
  if (!page) return;
  if (auto nav = WTMenuBases::navigationOf(*this)) nav->pushViewController(page, true);
}

void WTHKTradeMenuController::viewDidAppear(bool animated) {
  WTCustomMenuBaseController::viewDidAppear(animated);
  auto& d = hkm::data();
  // A copy, so it stays valid when the shared field is emptied below or by viewWillDisappear.
  const std::string type = d.tradeType();
  if (type == "unloginmr")
    push(hkm::entrustPage(d.tradeCode(), 0, true));
  else if (type == "unloginmc")
    push(hkm::entrustPage(d.tradeCode(), 1, true));
  else if (type == "unlogincd")
    push(WTMenuBases::page("WTHKTradeCancellationsController"));
  // Emptied even when the type matched nothing, so coming back to this page does not open the same
  // trade again.
  d.setTradeCode("");
  d.setTradeType("");
}

void WTHKTradeMenuController::viewWillDisappear(bool animated) {
  WTCustomMenuBaseController::viewWillDisappear(animated);
  auto& d = hkm::data();
  d.setTradeType("");
  d.setTradeCode("");
  d.setWtfastCode("");
  d.setWtfastType("");
}

void WTHKTradeMenuController::menuButtonClickWithTitle(MenuButton&, const std::string& title) {
  push(pageForTitle(title));
}

void WTHKTradeMenuController::loginOutClick() {
  loginOutAlert_ = WTMenuBases::showLogOutAlert(this);
}

void WTHKTradeMenuController::clickedButtonAtIndex(ui::AlertView& alert, int64_t index) {
  // Only the log-out alert shown last counts, and only its button 1 goes on.
  if (&alert != loginOutAlert_.get() || index != 1) return;
  // Read before the logout clears the account, so the login page offers the same broker.
  const std::string broker = hkm::currentBroker();
  loginOutAndClearAccount();
  WTMenuBases::showLoginPage(*this, broker, true);
}

void WTHKTradeMenuController::accountListViewAccountInfo(const std::shared_ptr<TradeAccountInfo>& account) {
  changeTradeAccountFromList(account);
}

void WTHKTradeMenuController::requestUserLoginSuccessIsPostNotification(const std::shared_ptr<TradeAccountInfo>& account,
                                                                        bool post) {
  WTCustomMenuBaseController::requestUserLoginSuccessIsPostNotification(account, post);
  if (!account) return;
  if (account->tradeLoginType() == 3) {
    setTitle(account->securityCompanyName());
    if (currentAccountView()) currentAccountView()->setSubViewsData();
    return;
  }
  WTMenuBases::replaceMenu(*this, WTMenuBases::menuAfterLogin(*account));
}

void WTHKTradeMenuController::refreshData(const fnd::Value&) {
  if (auto nav = navigationController()) nav->popToRootViewController(false);
}

}  // namespace yrk
