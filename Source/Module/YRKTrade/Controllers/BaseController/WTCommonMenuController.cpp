/*
 * Builds a trade home page whose button grid comes from a property list, while a static table
 * decides which page a tapped title opens. loadUIData lays out the views for the current login
 * name; each appearance then refreshes the header and, in viewDidAppear, consumes trade requests
 * left in the shared DLDataManagement. Later logins and log-outs either update this page or lead
 * to another one. The title strings join the configuration, the filter and the table, so a title
 * renamed in one place must be renamed in the others too.
 */
#include "WTCommonMenuController.h"

#include <algorithm>

#include "AdvertisementConfig.h"
#include "AdvertisementView.h"
#include "AdvertisementViewDelegate.h"
#include "DLDataManagement.h"
#include "Foundation/Bundle.h"
#include "Foundation/Dispatch.h"
#include "Foundation/FileSystem.h"
#include "Foundation/PropertyList.h"
#include "Foundation/UserDefaults.h"
#include "TradeArtwork.h"
#include "UIImage+Util.h"
#include "UIKit/BarButtonItem.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIViewController+HUD.h"
#include "YRKCommonRequestModule.h"
#include "YRKProjectContext+TradeRedirectFunc.h"
#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"
#include "YRKTradeDataManagement.h"
#include "YRKTradePages.h"

namespace yrk {

namespace wt_common_menu_detail {

namespace Trade = YRKProjectContext_TradeRedirectFunc;

DLDataManagement& data() { return DLDataManagement::sharedDLDataManagement(); }

// Without login information the result is empty, which shownEntries takes as "hide nothing".
std::string loginName() {
  auto info = data().yrkTradeDataManagement().tradeLoginInfo();
  return info ? info->fields().LoginName : std::string();
}

// Empty when there is no account, so the broker test in viewDidAppear fails and no fast trade is
// opened.
std::string currentBroker() {
  auto account = data().tradeAccountInfo();
  return account ? account->securityCompanyName() : std::string();
}

void record(int64_t code) {
  if (code > 0) YRKCommonRequestModule::sharedInstance().addOperationItem(code);
}

fnd::Value withCode(const std::string& code) { return fnd::Value::dictionary({{"stockCode", code}}); }

}  // namespace wt_common_menu_detail

namespace cm = wt_common_menu_detail;

// A lookup table only: the order and presence of grid buttons come from the configuration. Rows
// may share a class and differ by listType, as the titles opening WTStockListController with 2, 3
// and 5 do.
const std::vector<WTCommonMenuController::MenuPage>& WTCommonMenuController::menuPages() {
  static const std::vector<MenuPage> pages = {
      {"资产查询", 20036, "WTAssertController", 0},
      {"委托买入", 20037, "WTEntrustBuyController", 0},
      {"委托卖出", 20038, "WTEntrustSellController", 0},
      {"委托撤单", 20039, "WTStockListController", 2},
      {"当日委托", 20042, "WTStockListController", 3},
      {"当日成交", 20041, "WTStockListController", 5},
      {"历史查询", 20043, "WTCommonHistoryMenuController", 0},
      {"银证转账", 20040, "WTBankTransferMenuController", 0},
      {"新股配号", 20044, "WTStockListDateController", 7},
      {"基金交易", 0, "FundationMenu", 0},
      {"理财产品", 1359, "OTCMenu", 0},
      {"掌上网厅", 0, "WTNetCenter", 0},
      {"网络投票", 1360, "VoteByPhoneController", 0},
      {"委托设置", 20045, "WTSettingMenuController", 0},
      {"港股通", 0, "HKStockMenu", 0},
      {"集合计划", 0, "CollectionPlanMenu", 0},
      // The "more" menu (bank transfer, password change, log-out) is offered from the grid.
      {"更多", 0, "WTMoreMenuController", 0},
  };
  return pages;
}

fnd::Value WTCommonMenuController::menuConfig() {
  // The trade resource bundle's copy first, then the application's configuration folder.
  const std::string bundled = fnd::fs::joinPath(
      fnd::fs::joinPath(fnd::fs::joinPath(fnd::Bundle::main().resourcePath(), "YRKTradeResource.bundle"), "Config"),
      "TradeMenuConfig.plist");
  std::optional<std::string> path;
  if (fnd::fs::isFile(bundled)) path = bundled;
  if (!path) path = fnd::Bundle::main().pathForResource("TradeMenuConfig", "plist");
  const fnd::Value config = path ? fnd::plist::readFile(*path) : fnd::Value();
  // A missing file, or one whose root is not an array, becomes an empty array, so callers can
  // iterate without a check and the grid simply has no buttons.
  return config.isArray() ? config : fnd::Value::array();
}

std::vector<fnd::Value> WTCommonMenuController::shownEntries(const fnd::Value& config, const std::string& loginName) {
  static const std::vector<std::string> otherBrokerHidden = {"基金交易", "理财产品", "网络投票", "掌上网厅", "港股通", "集合计划"};
  std::vector<fnd::Value> out;
  for (const fnd::Value& entry : config.items()) {
    if (!entry.isDictionary()) continue;
    const std::string title = entry.stringFor("title");
    bool skip = false;
    // The empty name has to be tested first: it contains no broker name and would otherwise fall
    // to the last branch, which hides six titles.
    if (loginName.empty())
      skip = false;
    else if (loginName.find(cm::Trade::kAffiliatedBroker) != std::string::npos)
      skip = title == "网络投票";
    else
      skip = std::find(otherBrokerHidden.begin(), otherBrokerHidden.end(), title) != otherBrokerHidden.end();
    if (!skip) out.push_back(entry);
  }
  return out;
}

WTCommonMenuController::~WTCommonMenuController() { releaseAdView(); }

void WTCommonMenuController::initExtendedData() {
  setShowTabBar(true);
  WTCustomMenuBaseController::initExtendedData();
  setShowBackBtn(false);
}

void WTCommonMenuController::loadUIData() {
  WTCustomMenuBaseController::loadUIData();
  setNavType(static_cast<int32_t>(WTMenuBases::kATrade));
  navigationItem().setLeftBarButtonItem(nullptr);
  navigationItem().setHidesBackButton(true);
  setSegmentViewBar();
  setMsgEntryToLeft();

  const auto screen = ui::Screen::main().bounds();
  // The cast drops the fraction: a width of 320 gives 46.67, kept as 46. The content frame uses
  // this same integer, so strip and content meet without a gap.
  heightAd_ = static_cast<int32_t>(screen.width() / 480 * 70);
  auto config = AdvertisementConfig::initWithPcode(kAdvertSlot);
  ad148view_ = AdvertisementView::viewWithFrame({0, 0, screen.width(), static_cast<double>(heightAd_)}, config);
  ad148view_->setBackgroundColor(gfx::Color::clear());
  adDelegate_ = std::make_shared<WTMenuBases::AdvertHideHooks<WTCommonMenuController>>(sharedAs<WTCommonMenuController>());
  ad148view_->setDelegate(adDelegate_);
  view()->addSubview(ad148view_);

  const gfx::Rect frame = view()->frame();
  // With an advert the content starts below the strip and is shortened by it: in a view 568 high
  // with a strip of 46 it runs from 46 for 522. A null configuration counts as no advert and gives
  // the full height.
  contentView_ = std::make_shared<ui::View>(config && config->isAdvertismentViewShow()
                                                ? gfx::Rect{frame.x(), static_cast<double>(heightAd_), frame.width(),
                                                            frame.height() - heightAd_}
                                                : gfx::Rect{frame.x(), 0, frame.width(), frame.height()});
  contentView_->setIdentifier("TradeMenuContent");
  contentView_->setBackgroundColor(gfx::Color::white());

  setCurrentAccountView(CurrentAccountView::initWithFrame({0, 0, screen.width(), 65}, this));
  contentView_->addSubview(currentAccountView());

  const double w = screen.width();
  const auto entries = shownEntries(menuConfig(), cm::loginName());
  for (size_t k = 0; k < entries.size(); ++k) {
    // Column is k % 4 and row is the integer quotient k / 4; rows start at 65, right under the
    // header. For k = 5 at width 320 the button sits at x 80, y 160.
    auto button = MenuButton::initWithFrame({w / 4 * static_cast<double>(k % 4), 65 + 95 * static_cast<double>(k / 4), w / 4, 95});
    button->setDelegate(this);
    button->setMenuData(entries[k]);
    button->setIdentifier("TradeMenu" + entries[k].stringFor("title"));
    contentView_->addSubview(button);
    menuButtons_.push_back(button);
  }
  view()->addSubview(contentView_);

  // The page keeps the button in loginOutButton_, so a handler holding the page strongly could
  // form a cycle that keeps both alive.
  std::weak_ptr<WTCommonMenuController> weak = sharedAs<WTCommonMenuController>();
  loginOutButton_ = WTMenuBases::setLogOutBarButton(*this, "TradeMenuLogOut", [weak] {
    if (auto page = weak.lock()) page->loginOutClick();
  });
  setShowTabBar(true);
}

void WTCommonMenuController::viewWillAppear(bool animated) {
  WTCustomMenuBaseController::viewWillAppear(animated);
  auto& defaults = fnd::UserDefaults::standard();
  defaults.setInteger(0, "LastLoginType");
  defaults.synchronize();
  if (currentAccountView()) currentAccountView()->setSubViewsData();
  showHudWhileLoggingIn(kLoginHudSeconds);
}

void WTCommonMenuController::reloadDataAfterAutoLogin() {
  if (isviewupdate()) UIViewController_HUD::hideHudWithAnimation(*this, true);
}

// A null page or a missing navigation controller makes this do nothing, so callers can pass on the
// result of WTMenuBases::page unchecked.
void WTCommonMenuController::push(const ui::ViewControllerPtr& page) {
  if (!page) return;
  if (auto nav = WTMenuBases::navigationOf(*this)) nav->pushViewController(page, true);
}

void WTCommonMenuController::viewDidAppear(bool animated) {
  WTCustomMenuBaseController::viewDidAppear(animated);
  auto& d = cm::data();
  const std::string fastType = d.wtfastType();
  if (cm::currentBroker().find(cm::Trade::kAffiliatedBroker) != std::string::npos && !fastType.empty()) {
    if (fastType == "139") {
      cm::record(1351);
      push(WTMenuBases::page("WTEntrustSellController", cm::withCode(d.wtfastCode())));
    } else if (fastType == "138") {
      cm::record(1350);
      push(WTMenuBases::page("WTEntrustBuyController", cm::withCode(d.wtfastCode())));
    }
    // Reached for any non-empty fast type, even one matching neither code above, so the login HUD
    // is hidden though no page was pushed.
    UIViewController_HUD::hideHudWithAnimation(*this, true);
  }
  const std::string type = d.tradeType();
  if (type == "unloginmr")
    push(WTMenuBases::page("WTEntrustBuyController", cm::withCode(d.tradeCode())));
  else if (type == "unloginmc")
    push(WTMenuBases::page("WTEntrustSellController", cm::withCode(d.tradeCode())));
  else {
    // Nested in the else so that the cancellation list and an ordinary appearance with no type
    // both go on to empty the prices.
    if (type == "unlogincd")
      push(WTMenuBases::page("WTStockListController", fnd::Value::dictionary({{"listType", 2}})));
    // No order page takes the handed-over price: it must not become the starting price of a
    // later order.
    d.setWtfastPrice("");
    d.setTradePrice("");
  }
  // viewDidAppear runs again when the pushed page is popped; a type left in place would open the
  // same page once more.
  d.setTradeCode("");
  d.setTradeType("");
}

// Titles are compared exactly and an unlisted one does nothing. "当日委托" records 20042 and opens the
// list page with listType 3; "掌上网厅" has code 0, so record skips it, and listType 0, so its page
// gets a nil argument.
void WTCommonMenuController::menuButtonClickWithTitle(MenuButton&, const std::string& title) {
  for (const auto& row : menuPages()) {
    if (title != row.title) continue;
    cm::record(row.statistics);
    push(WTMenuBases::page(row.className,
                           row.listType ? fnd::Value::dictionary({{"listType", row.listType}}) : fnd::Value()));
    return;
  }
}

// The alert is kept so that clickedButtonAtIndex can tell it from other alerts reporting to this
// delegate.
void WTCommonMenuController::loginOutClick() {
  loginOutAlert_ = WTMenuBases::showLogOutAlert(this);
}

void WTCommonMenuController::clickedButtonAtIndex(ui::AlertView& alert, int64_t index) {
  if (&alert != loginOutAlert_.get() || index != 1) return;
  // Read before the log-out clears the account, since currentBroker could afterwards return an
  // empty name and the login page would lose its broker.
  const std::string broker = cm::currentBroker();
  loginOutAndClearAccount();
  WTMenuBases::showLoginPage(*this, broker, true);
}

// Gives the strip's height back to the content, but only while this page is the visible one and
// its content view has been built.
void WTCommonMenuController::AdvertisementViewWillHide() {
  auto visible = YRKProjectContext::sharedInstance().currentVisibleViewControler();
  if (visible.get() == this && contentView_) contentView_->setFrame(view()->bounds());
}

void WTCommonMenuController::accountListViewAccountInfo(const std::shared_ptr<TradeAccountInfo>& account) {
  changeTradeAccountFromList(account);
}

void WTCommonMenuController::requestUserLoginSuccessIsPostNotification(const std::shared_ptr<TradeAccountInfo>& account,
                                                                       bool post) {
  WTCustomMenuBaseController::requestUserLoginSuccessIsPostNotification(account, post);
  if (!account) return;
  // Only login type 0 with a broker outside the affiliated menu stays on this page; each other
  // combination falls through to the replacement below.
  if (account->tradeLoginType() == 0 && !WTMenuBases::isAffiliatedMenuLogin(account->securityCompanyName())) {
    setTitle(account->securityCompanyName());
    if (currentAccountView()) currentAccountView()->setSubViewsData();
    return;
  }
  WTMenuBases::replaceMenu(*this, WTMenuBases::menuAfterLogin(*account));
}

// The content of info is not read: any value but nil returns the stack to its root without
// animation.
void WTCommonMenuController::refreshData(const fnd::Value& info) {
  if (info.isNil()) return;
  if (auto nav = navigationController()) nav->popToRootViewController(false);
}

void WTCommonMenuController::receiveLowMemoryWarning() {
  WTCustomMenuBaseController::receiveLowMemoryWarning();
  releaseAdView();
}

// The delegate is detached first because the superview also holds the advert view, which can
// therefore outlive this reference. The null check lets the destructor call this again after a low
// memory warning has already released everything.
void WTCommonMenuController::releaseAdView() {
  if (ad148view_) ad148view_->setDelegate(nullptr);
  ad148view_.reset();
  adDelegate_.reset();
}

}  // namespace yrk
