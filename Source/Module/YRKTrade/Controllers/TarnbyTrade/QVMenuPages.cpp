/*
 * Fills two table menus with row titles and turns a tapped row back into its title to choose the
 * page to push. The titles are set again at each appearance, so a change of login shows the next
 * time the page comes up. One menu dispatches through a chain of title comparisons, the other
 * through a static table that also supplies its titles. Both put a text button in the navigation
 * bar through a shared helper, and taps with a usage code are counted before their page opens.
 */
#include "QVMenuPages.h"

#include "DLDataManagement.h"
#include "UIKit/BarButtonItem.h"
#include "UIKit/Button.h"
#include "UIKit/NavigationController.h"
#include "UIViewController+HUD.h"
#include "WTMenuViewController.h"
#include "YRKCommonRequestModule.h"
#include "YRKPageRegistration.h"
#include "YRKProjectContext+TradeRedirectFunc.h"
#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"
#include "YRKTradeDataManagement.h"

namespace yrk {

namespace qv_menu_pages {

namespace Trade = YRKProjectContext_TradeRedirectFunc;

// Codes of 0 or less are dropped, so a table row with usage 0 opens its page uncounted.
void record(int64_t code) {
  if (code > 0) YRKCommonRequestModule::sharedInstance().addOperationItem(code);
}

DLDataManagement& data() { return DLDataManagement::sharedDLDataManagement(); }

}  // namespace qv_menu_pages

namespace qmp = qv_menu_pages;
namespace HUD = UIViewController_HUD;

std::shared_ptr<ui::Button> QVMenuPages::setBarButton(WTViewBaseController& page, const std::string& title,
                                                      const std::string& identifier, std::function<void()> action) {
  // The width counts three bytes as one character, which fits Chinese text in UTF-8: "更多" is 6
  // bytes and gives 60 points, "股票质押" is 12 and gives 90. Latin text would come out narrower,
  // three letters counting as one.
  auto button = std::make_shared<ui::Button>(gfx::Rect{0, 0, 30 + 15.0 * static_cast<double>(title.size() / 3), 30});
  button->setTitle(title);
  button->titleLabel()->setFont(gfx::Font::systemFont(15));
  button->setIdentifier(identifier);
  // The callback handed to the page holds the button weakly, so it doesn't keep a replaced button
  // alive.
  std::weak_ptr<ui::Button> weakButton = button;
  page.attachThemeChangeCallback(
      [weakButton](const fnd::Value&) {
        auto b = weakButton.lock();
        if (!b) return;
        auto theme = YRKProjectContext::sharedInstance().currentTheme();
        b->setTitleColor(theme ? theme->colorWithID(203).value_or(gfx::Color::white()) : gfx::Color::white());
      },
      identifier);
  button->addTarget([action = std::move(action)](ui::Control&, const ui::Event*) {
    if (action) action();
  }, ui::ControlEvents::TouchUpInside);
  page.navigationItem().setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(button));
  return button;
}

// ---- QVMoreMenuController ----

QVMoreMenuController::LoginKind QVMoreMenuController::currentLoginKind() {
  const int32_t yun = qmp::data().YunLoginType();
  // Tested before the gateway, so a top-broker login with type 2 still counts as OutsideOrTop.
  if (qmp::Trade::isTradeLoginWithHTAccount() || yun == 1 || qmp::Trade::isTradeLoginWithTOP10Account())
    return LoginKind::OutsideOrTop;
  if (yun == 2) return LoginKind::Gateway;
  return LoginKind::Affiliated;
}

std::vector<std::string> QVMoreMenuController::rowsFor(LoginKind kind) {
  switch (kind) {
    case LoginKind::OutsideOrTop: return {"银证转账", "修改交易密码", "退出委托"};
    case LoginKind::Gateway: return {"银证转账", "退出委托"};
    case LoginKind::Affiliated: break;
  }
  return {"银证转账", "衡远网厅", "修改交易密码", "退出委托"};
}

void QVMoreMenuController::loadUIData() {
  WTSubMenuController::loadUIData();
  // Weak because the page's navigation item holds the button and the button holds this action; a
  // shared pointer here would close a cycle and the page would never be freed.
  std::weak_ptr<QVMoreMenuController> weak = sharedAs<QVMoreMenuController>();
  QVMenuPages::setBarButton(*this, "产品", "QVMoreMenuProducts", [weak] {
    if (auto page = weak.lock()) page->pushPage(WTMenuBases::page("QVAddMenuController"));
  });
}

void QVMoreMenuController::viewWillAppear(bool animated) {
  WTSubMenuController::viewWillAppear(animated);
  setTitle("更多");
  setMenuData(rowsFor(currentLoginKind()));
  if (menuTableView()) menuTableView()->reloadData();
}

void QVMoreMenuController::didClickMenuAtRow(int32_t row) {
  // Matching by title keeps the actions right when rows shift: "修改交易密码" is row 1 for OutsideOrTop,
  // row 2 for Affiliated and absent for Gateway.
  const std::string title = titleAt(row);
  if (title == "银证转账") {
    qmp::record(1353);
    pushPage(WTMenuBases::page("WTTransferMenuController", fnd::Value::dictionary({{"isNeedMoreBtn", false}})));
  } else if (title == "修改交易密码") {
    qmp::record(20048);
    pushPage(WTMenuBases::page("QVChangeAccountPass"));
  } else if (title == "退出委托") {
    // Counted at the tap, so a log-out cancelled in the alert counts too.
    qmp::record(20049);
    loginOutClick();
  } else if (title == "衡远网厅") {
    gotoQVWT();
  }
}

// The kit is kept in a member until quitSjkh, its delegate call, dismisses and releases it.
void QVMoreMenuController::gotoQVWT() { videoKit_ = WTMenuViewController::presentVideoKit(*this, this); }

void QVMoreMenuController::quitSjkh() {
  dismissViewController(true);
  videoKit_.reset();
}

void QVMoreMenuController::loginOutClick() {
  // An earlier alert loses its delegate before being replaced, so a late answer to it can't reach
  // this page.
  if (loginOutAlert_) loginOutAlert_->setDelegate(nullptr);
  loginOutAlert_ = WTMenuBases::showLogOutAlert(this);
}

void QVMoreMenuController::clickedButtonAtIndex(ui::AlertView& alert, int64_t index) {
  // Only index 1 of the current alert, "确定", goes on to log out.
  if (&alert != loginOutAlert_.get() || index != 1) return;
  loginOutAndClearAccount();
  qmp::data().yrkTradeDataManagement().setTradeLoginInfo(nullptr);
  // As the main menu's exit: the broker current after the log-out (none) goes to the login page.
  auto account = qmp::data().tradeAccountInfo();
  WTMenuBases::showLoginPage(*this, account ? account->securityCompanyName() : std::string(), true);
}

// ---- QVAddMenuController ----

const std::vector<QVAddMenuController::Row>& QVAddMenuController::rows() {
  // Titles serve as both row text and lookup key, so they must stay distinct; a row added here
  // appears in the menu and opens without further code.
  static const std::vector<Row> table = {
      {"券商理财", 20063, "OTCMenu"},
      {"场内基金", 20064, "IFundationMenu"},
      {"集合计划", 20065, "CollectionPlanMenu"},
      {"港股通", 0, "HKStockMenu"},
  };
  return table;
}

void QVAddMenuController::initExtendedData() {
  WTSubMenuController::initExtendedData();
  setShowTabBar(true);
}

void QVAddMenuController::loadUIData() {
  WTSubMenuController::loadUIData();
  std::weak_ptr<QVAddMenuController> weak = sharedAs<QVAddMenuController>();
  QVMenuPages::setBarButton(*this, "股票质押", "QVAddMenuPledge", [weak] {
    if (auto page = weak.lock()) page->pushPage(WTMenuBases::page("QVPledgeToBuyNewController"));
  });
}

void QVAddMenuController::viewWillAppear(bool animated) {
  WTSubMenuController::viewWillAppear(animated);
  std::vector<std::string> titles;
  for (const Row& r : rows()) titles.push_back(r.title);
  setMenuData(titles);
  if (menuTableView()) menuTableView()->reloadData();
  if (qmp::data().yrkTradeDataManagement().loginStatus() != 2) {
    HUD::showHudWithAnimation(*this, true);
    // The timed hide ends the display if no automatic login arrives; reloadDataAfterAutoLogin ends
    // it sooner.
    HUD::hideHudWithAnimationAfterDelay(*this, true, kHudSeconds);
  }
}

void QVAddMenuController::didClickMenuAtRow(int32_t row) {
  const std::string title = titleAt(row);
  for (const Row& r : rows()) {
    if (title != r.title) continue;
    qmp::record(r.usage);
    return pushPage(WTMenuBases::page(r.className));
  }
}

void QVAddMenuController::reloadDataAfterAutoLogin() {
  if (view()) HUD::hideHudDefault(*this);
}

void registerQVMenuPages(fnd::ClassRegistry& registry) {
  registerPageClass<QVMoreMenuController, WTSubMenuController>(registry);
  registerPageClass<QVAddMenuController, WTSubMenuController>(registry);
}

}  // namespace yrk
