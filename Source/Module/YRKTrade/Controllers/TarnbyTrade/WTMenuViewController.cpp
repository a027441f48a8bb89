/*
 * Drives a broker's trade menu: fixed tables tie icon tags and function ids to page class names,
 * and taps look a row up and push the page it names. Other pages ask for jumps by leaving a type
 * and code in the shared DLDataManagement, which quickJump and fastTradingjump read when the menu
 * appears. With no fast jump waiting, the appearance asks for the capital instead, and the reply
 * passes through setCapitalInfo to the labels and usableMoney_. The waiting jump is wiped when the
 * menu disappears, but not while the jumps themselves are still running.
 */
#include "WTMenuViewController.h"

#include <tuple>

#include "WTAccountAnalysisPages.h"

#include "DLDataManagement.h"
#include "QVChangeAccountPass.h"
#include "QVEntrustBaseController.h"
#include "QVWithdranalsViewController.h"
#include "Foundation/ClassRegistry.h"
#include "OfflineDataUtil.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIViewController+HUD.h"
#include "WTDataHelper.h"
#include "WTNetViewController.h"
#include "WTUIUtil.h"
#include "YRKAppContext.h"
#include "YRKCommonRequestModule.h"
#include "YRKPageRegistration.h"
#include "YRKProjectContext+TradeRedirectFunc.h"
#include "YRKTradeDataManagement.h"
#include "YRKTradePages.h"

namespace yrk {

namespace wt_menu_view_controller {

namespace Trade = YRKProjectContext_TradeRedirectFunc;

DLDataManagement& data() { return DLDataManagement::sharedDLDataManagement(); }

// Entries and jumps without a usage code carry 0, so callers pass the field on unchecked and only
// positive codes are counted.
void record(int64_t code) {
  if (code > 0) YRKCommonRequestModule::sharedInstance().addOperationItem(code);
}

fnd::Value withCode(const std::string& code, fnd::Value arguments = fnd::Value::dictionary()) {
  arguments.set("stockCode", code);
  return arguments;
}

}  // namespace wt_menu_view_controller

namespace wmvc = wt_menu_view_controller;

// The initialisers go by position, so their order must follow Style's fields. The static is built
// once and handed out by reference.
const WTAssetMenuController::Style& WTMenuViewController::style() const {
  static const Style s{"QVMenu", gfx::Color::fromRGB(238, 239, 239), 40, 50, 0, 31100, "virudCommon", 0,
                       {100, 25}, {90, 25}, {100, 25}};
  return s;
}

// The order counts: the first icon answers to tag 1 in iconPages(), the second to tag 2 and so on,
// so moving an icon here means renumbering the entries there.
const std::vector<WTAssetMenuController::Icon>& WTMenuViewController::icons() const {
  static const std::vector<Icon> list = {{"买入", "QVbuy@2x.png"},
                                         {"卖出", "QVsell@2x.png"},
                                         {"撤单", "QVwithdrawals@2x.png"},
                                         {"持仓", "wt_position@2x.png"},
                                         {"查询", "QVsearch@2x.png"}};
  return list;
}

const std::vector<WTMenuViewController::Entry>& WTMenuViewController::iconPages() {
  static const std::vector<Entry> pages = {
      {1, "QVEntrustBuyController", 1350, 0},     {2, "QVEntrustSellController", 1351, 1},
      {3, "QVWithdranalsViewController", 1352, -1}, {4, "QVHoldStockViewController", 0, -1},
      {5, "QVSearchMenuController", 0, -1},
  };
  return pages;
}

// The table is also the menu's filter, through filteringIDFeatureList() and knowsFunction(): a row
// added here lets the broker's item of that id be listed and gives it a page to open. Ids that
// need more than a title get their own branch in didSelectItem().
const std::vector<WTMenuViewController::Entry>& WTMenuViewController::functionPages() {
  static const std::vector<Entry> pages = {
      {31100, "WTNewStockOfNewRulesViewController", 0, -1},
      {31200, "FundTradeViewController", 0, -1},
      {30100, "WTNetViewController", 0, -1},
      {31500, "OTCMenu", 20063, -1},
      {31300, "IFundationMenu", 20064, -1},
      {31400, "CollectionPlanMenu", 20065, -1},
      {31600, "HKStockMenu", 0, -1},
      {31700, "QVChangeAccountPass", 20048, -1},
      {32021, "QVFYBViewController", 0, -1},
      {32022, "CRHLoadVideoController", 0, -1},
      {30110, "WTAccountAnalysisRootController", 0, -1},
  };
  return pages;
}

bool WTMenuViewController::filteringIDFeatureList(int64_t id) {
  for (const Entry& e : functionPages())
    if (e.id == id) return true;
  return false;
}

// Works only from its arguments and opens nothing itself, so the whole mapping can be checked
// without a login or a screen. The first switch holds for a login with any broker, the second only
// when ownBroker is true.
std::optional<WTMenuViewController::Jump> WTMenuViewController::fastJump(
    int64_t type, const std::string& code, const std::function<bool(int64_t)>& configured, bool ownBroker) {
  using V = fnd::Value;
  // Leaves the title empty, which tells the caller to keep the page's own; 141 is the one case
  // that fills it in afterwards.
  auto page = [&](const char* name, V arguments, bool current = false, int64_t usage = 0) {
    return Jump{name, std::move(arguments), current, usage, ""};
  };
  const V buy = V::dictionary({{"stockCode", code}, {"busSellType", int64_t(0)}});
  const V sell = V::dictionary({{"stockCode", code}, {"busSellType", int64_t(1)}});
  const V withCode = V::dictionary({{"stockCode", code}});
  switch (type) {
    case 137:
      if (!configured(31500)) return std::nullopt;
      return page("WTOTCEntrustController", V::dictionary({{"stockCode", code}, {"entrustType", int64_t(1302)}}), true);
    case 138: return page("QVEntrustBuyController", buy, false, 1350);
    case 139: return page("QVEntrustSellController", sell, false, 1351);
    case 140:
      if (!configured(31200)) return std::nullopt;
      return page("FundEntrustSG", withCode);
    case 141:
      // Unlike the other conditional jumps, 141 does not give up when its function is missing: it
      // falls back to the buy page for the same code. That fallback counts no usage, whereas 138
      // opens the same page with 1350.
      if (configured(31100)) {
        Jump j = page("WTNewStockOfNewRulesViewController", withCode);
        j.title = "新股";
        return j;
      }
      return page("QVEntrustBuyController", buy);
    case 142:
      if (!configured(31300)) return std::nullopt;
      return page("IFundEntrustSG", withCode);
    case 181:
      if (!configured(31200)) return std::nullopt;
      return page("FundEntrustRG", withCode, true);
    // 183 and 184 open a list picked by listType alone, so the code is not handed on.
    case 183: return page("QVStockListDateController", V::dictionary({{"listType", int64_t(8)}}));
    case 184: return page("QVStockListDateController", V::dictionary({{"listType", int64_t(7)}}));
    default: break;
  }
  // Without the affiliated login the larger values open nothing, even where a smaller one leads to
  // the same page: 110143 gives nothing, while 139 still opens the sell page.
  if (!ownBroker) return std::nullopt;
  switch (type) {
    case 110142: return page("QVEntrustBuyController", buy);
    case 110143: return page("QVEntrustSellController", sell);
    case 110144: return page("FundEntrustSG", withCode);
    // This page takes the code under "fundCode", not the "stockCode" the neighbouring cases use.
    case 110145: return page("FundAtone", V::dictionary({{"fundCode", code}}));
    case 110146:
      return page("WTHKStockEntrustController", V::dictionary({{"stockCode", code}, {"entrustDirection", int64_t(0)}}));
    case 110147:
      return page("WTHKStockEntrustController", V::dictionary({{"stockCode", code}, {"entrustDirection", int64_t(1)}}));
    case 110148: return page("WTHKStockListController", V::dictionary({{"listType", int64_t(1400)}}));
    default: return std::nullopt;
  }
}

// Until this has run queryModel_ is null and requestCapital() returns without asking.
void WTMenuViewController::initExtendedData() {
  WTAssetMenuController::initExtendedData();
  queryModel_ = std::make_shared<TradeQueryModel>();
}

void WTMenuViewController::loadUIData() {
  WTAssetMenuController::loadUIData();
  if (menuTableView()) menuTableView()->setSeparatorInset({0, 0, 0, 0});
  // The broker's other panel offers stand hidden beside the bank transfers, in the same column.
  auto panel = totalAssetsLab() ? totalAssetsLab()->superview() : nullptr;
  if (!panel) return;
  // Left edge of the third column, with 20 points taken off the width before it is split in three:
  // at 375 points, 355 / 3 * 2 + 20 is about 256.67.
  const double x = (ui::Screen::main().bounds().width() - 20) / 3 * 2 + 20;
  const std::tuple<const char*, double, int64_t> offers[] = {{"余额增值", 20, 1}, {"一键避险", 50, 2}, {"衡远网厅", 79, 3}};
  // The page's view holds the buttons and the buttons hold their handlers, so a strong pointer
  // here would form a cycle and keep the page alive.
  std::weak_ptr<WTMenuViewController> weak = sharedAs<WTMenuViewController>();
  for (const auto& [title, y, tag] : offers) {
    auto button = WTUIUtil::createBackGroundImageButton({x, y, 80, 30}, title, "", "QVPurchase_highlight@2x.png");
    button->setTag(tag);
    button->setHidden(true);
    button->addTarget([weak](ui::Control& c, const ui::Event*) {
      if (auto page = weak.lock()) page->buttonAction(c.tag());
    }, ui::ControlEvents::TouchUpInside);
    panel->addSubview(button);
  }
}

// The base's call is where the jumps run, and a push inside it can call viewWillDisappear() before
// it returns. jumping_ marks that span; the disappearance then only leaves a note, and the wiping
// is done here once both jumps have read their values.
void WTMenuViewController::viewDidAppear(bool animated) {
  jumping_ = true;
  WTAssetMenuController::viewDidAppear(animated);
  jumping_ = false;
  if (forgetJumpAfterJumping_) {
    forgetJumpAfterJumping_ = false;
    forgetFastJump();
  }
}

void WTMenuViewController::viewWillDisappear(bool animated) {
  WTAssetMenuController::viewWillDisappear(animated);
  // A page the jumps push hides this one at once; "qvmc" must still be seen by fastTradingjump.
  if (jumping_) forgetJumpAfterJumping_ = true;
  else forgetFastJump();
}

void WTMenuViewController::forgetFastJump() {
  wmvc::data().setWtfastCode("");
  wmvc::data().setWtfastType("");
}

void WTMenuViewController::requestUserLoginSuccessIsPostNotification(const std::shared_ptr<TradeAccountInfo>& account,
                                                                    bool post) {
  // Another kind of login, or a broker whose menu is not the affiliated one, is left to the direct
  // base, which replaces this menu alone.
  if (!account || account->tradeLoginType() != 0 ||
      !WTMenuBases::isAffiliatedMenuLogin(account->securityCompanyName())) {
    WTAssetMenuController::requestUserLoginSuccessIsPostNotification(account, post);
    return;
  }
  // Calls the base's base on purpose: WTAssetMenuController's version would replace the menu
  // itself, and the stack is to be cleared here instead.
  WTCustomMenuBaseController::requestUserLoginSuccessIsPostNotification(account, post);
  auto next = WTMenuBases::menuAfterLogin(*account);
  // Both the next menu and the navigation are fetched before the pop, since popping to the root
  // takes this page off the stack. A stack of root, another page and this menu ends as root and
  // the new menu.
  auto nav = WTMenuBases::navigationOf(*this);
  if (!nav || !next) return;
  nav->popToRootViewController(false);
  if (auto current = YRKProjectContext::sharedInstance().currentNavigationViewControler())
    current->pushViewController(next, false);
  else
    nav->pushViewController(next, false);
}

void WTMenuViewController::afterLogOut(const std::string&) { WTMenuBases::showLoginPage(*this, currentBroker(), true); }

// The usage is counted before the page is made, so it counts the tap even if no page results. A
// busSellType of -1 and an empty code are left out of the arguments, not passed as values.
void WTMenuViewController::open(const Entry& entry, const std::string& code, const std::string& title) {
  wmvc::record(entry.usage);
  fnd::Value arguments = fnd::Value::dictionary();
  if (entry.busSellType >= 0) arguments.set("busSellType", int64_t(entry.busSellType));
  if (!code.empty()) arguments.set("stockCode", code);
  auto page = WTMenuBases::page(entry.className, arguments);
  if (page && !title.empty()) page->setTitle(title);
  push(page, true);
}

void WTMenuViewController::iconAction(const ui::Button& button) {
  for (const Entry& e : iconPages())
    if (e.id == button.tag()) return open(e, "", "");
}

// Tags come from the panel's buttons: loadUIData() gives out 1 to 3, and 4 belongs to the bank
// transfer button of the base. The fund passed for tag 1 is empty until a capital record has been
// shown.
void WTMenuViewController::buttonAction(int64_t tag) {
  switch (tag) {
    case 1:
      push(WTMenuBases::page("QVFYBViewController", fnd::Value::dictionary({{"availableFund", usableMoney_}})), true);
      break;
    case 3: gotoQVWTXDT(); break;
    case 4:
      wmvc::record(1353);
      push(WTMenuBases::page("WTTransferMenuController", fnd::Value::dictionary({{"isNeedMoreBtn", false}})), true);
      break;
    default: break;
  }
}

// The ids with their own needs are taken out before the general open(): 30100 and 30110 need the
// item's url, 32021 the usable money, and 32022 presents the kit instead of pushing a page. An id
// not in the table falls out of the loop and does nothing.
void WTMenuViewController::didSelectItem(const fnd::Value& item) {
  const int64_t id = item["id"].intValue();
  const std::string name = item.stringFor("minName");
  for (const Entry& e : functionPages()) {
    if (e.id != id) continue;
    if (id == 30100) {
      auto page = YRKTradePages::make(e.className);
      if (auto net = std::dynamic_pointer_cast<WTNetViewController>(page)) net->setTitleWebWithURL(name, item.stringFor("url"));
      return pushOnCurrent(page, true);
    }
    if (id == 32022) return gotoQVWTXDT();
    if (id == 30110) return openAccountAnalysisFromMenu(item.stringFor("url"));
    if (id == 32021) {
      auto page = WTMenuBases::page(e.className, fnd::Value::dictionary({{"availableFund", usableMoney_}}));
      if (page) page->setTitle(name);
      return push(page, true);
    }
    return open(e, "", name);
  }
}

void WTMenuViewController::requestCapital() {
  if (!queryModel_) return;
  if (QVEntrustBaseController::channel() == QVEntrustBaseController::Channel::Platform) {
    requestPlatformCapital();
    return;
  }
  // The reply can arrive after the menu is gone. The weak pointer then ends the handler before it
  // stores the records or touches a label.
  std::weak_ptr<WTMenuViewController> weak = sharedAs<WTMenuViewController>();
  queryModel_->requestCapital(
      *this,
      [weak](const fnd::Value& records) {
        auto page = weak.lock();
        if (!page) return;
        wmvc::data().setAssetsList(records);
        fnd::Value shown;
        // With records marked "0" and "1" the second is shown and goes to the offline book; with
        // none marked the first is shown and the book is left as it was. An empty reply leaves
        // shown nil, which setCapitalInfo() ignores.
        for (const fnd::Value& r : records.items())
          if (r.isDictionary() && WTDataHelper::recordText(r["1415"]) == "1") {
            shown = r;
            break;
          }
        // Only the record the counter marks is the account's own: it keeps the offline book's
        // figures of the account up to date.
        if (!shown.isNil()) {
          if (auto account = wmvc::data().tradeAccountInfo())
            OfflineDataUtil::sharedOfflineDataUtil().addOfflineAccount(
                OfflineDataUtil::itemFromCapital(shown, account->securityCompanyName(), account->tradeAccount()));
        } else if (records.count() > 0) {
          shown = records.items().front();
        }
        page->setCapitalInfo(shown);
      },
      [](const std::string&) {});
}

// Returns before the labels exist or when the record is no dictionary, so an empty reply cannot
// wipe the figures or usableMoney_.
void WTMenuViewController::setCapitalInfo(const fnd::Value& record) {
  if (!totalAssetsLab() || !record.isDictionary()) return;
  WTAssetMenuController::setCapitalInfo(record);
  usableMoney_ = WTDataHelper::recordText(record["1079"]);
}

void WTMenuViewController::quickJump() {
  auto& d = wmvc::data();
  // Shows the records kept from an earlier reply first, so the panel has figures at once, before
  // any new request is answered. The choice of record must match the one in requestCapital().
  const fnd::Value assets = d.AssetsList();
  if (assets.count() > 0) {
    fnd::Value shown;
    for (const fnd::Value& r : assets.items())
      if (r.isDictionary() && WTDataHelper::recordText(r["1415"]) == "1") {
        shown = r;
        break;
      }
    setCapitalInfo(shown.isNil() ? assets.items().front() : shown);
  }
  const std::string type = d.tradeType();
  const std::string code = d.tradeCode();
  if (type == "unloginmr") {
    push(WTMenuBases::page("QVEntrustBuyController", wmvc::withCode(code, fnd::Value::dictionary({{"busSellType", int64_t(0)}}))),
         true);
  } else if (type == "unloginmc") {
    // Set before the push so that fastTradingjump() finds a type that is not empty and skips its
    // requests. "qvmc" is no number, so it opens no second page either.
    d.setWtfastType("qvmc");
    push(WTMenuBases::page("QVEntrustSellController", wmvc::withCode(code, fnd::Value::dictionary({{"busSellType", int64_t(1)}}))),
         true);
  } else {
    if (type == "unlogincd") push(WTMenuBases::page("QVWithdranalsViewController"), true);
    // Only the paths that open no order page clear the prices; on a buy or sell jump they are left
    // in the shared data.
    d.setWtfastPrice("");
    d.setTradePrice("");
  }
  // Emptied on every path, so the next appearance does not repeat the jump.
  d.setTradeCode("");
  d.setTradeType("");
}

void WTMenuViewController::fastTradingjump() {
  auto& d = wmvc::data();
  // Without a current broker nothing is asked or opened.
  if (currentBroker().empty()) return;
  const std::string type = d.wtfastType();
  if (type.empty()) {
    requestNewsJsonData();
    requestCapital();
    return;
  }
  char* end = nullptr;
  const long long value = std::strtoll(type.c_str(), &end, 10);
  // Only text that is a number to its last character counts: "138" gives 138, while "qvmc" stops
  // at its first letter and gives 0, for which fastJump() has no page.
  const int64_t number = end && *end == '\0' ? value : 0;
  auto configured = [](int64_t id) { return !wmvc::Trade::isTradeFunctionMenuConfig(static_cast<int>(id)).isNil(); };
  // Only the stored type changes; number stays 141, so fastJump() below still takes the fallback
  // of 141 to the buy page.
  if (number == 141 && !configured(31100)) d.setWtfastType("138");
  if (auto jump = fastJump(number, d.wtfastCode(), configured, wmvc::Trade::isTradeLoginWithQVAccount())) {
    wmvc::record(jump->usage);
    auto page = WTMenuBases::page(jump->className, jump->arguments);
    if (page && !jump->title.empty()) page->setTitle(jump->title);
    if (jump->onCurrentStack) pushOnCurrent(page, true);
    else push(page, true);
  }
  UIViewController_HUD::hideHudDefault(*this);
}

// Static, so that other menus can present the kit over their own page. The delegate is a plain
// pointer and the caller keeps the returned kit; a missing account gives an empty user name.
std::shared_ptr<sdk::CRHLoadVideoController> WTMenuViewController::presentVideoKit(ui::ViewController& page,
                                                                                 sdk::CRHMainViewDelegate* delegate) {
  wmvc::record(1346);
  auto account = wmvc::data().tradeAccountInfo();
  auto kit = std::make_shared<sdk::CRHLoadVideoController>();
  kit->setDelegate(delegate);
  kit->setUsername(account ? account->tradeAccount() : std::string());
  // The kit is an outside firm's page: it is given no trade password.
  kit->setPassword("");
  kit->setType("0");
  const std::string server = YRKConfiguredServer("CRHKitServer");
  // An unset server gives an empty address, not the bare path. The two parts are joined as they
  // are, with no slash added or removed.
  kit->setConfigUrl(server.empty() ? std::string() : server + kKitServerListPath);
  page.presentViewController(kit, true);
  return kit;
}

// The kit is kept in videoKit_ until its delegate call quitSjkh() dismisses it and lets it go.
void WTMenuViewController::gotoQVWTXDT() { videoKit_ = presentVideoKit(*this, this); }

void WTMenuViewController::quitSjkh() {
  dismissViewController(true);
  videoKit_.reset();
}

// The tables above name their pages by string, which the compiler does not check: renaming a class
// registered here means changing its name there too.
void registerTarnbyTradePages(fnd::ClassRegistry& registry) {
  registerPageClass<WTMenuViewController, WTCustomMenuBaseController>(registry);
  registerPageClass<QVWithdranalsViewController, WTQuickJumpViewController>(registry);
  registerPageClass<QVChangeAccountPass, WTViewBaseController>(registry);
}

}  // namespace yrk
