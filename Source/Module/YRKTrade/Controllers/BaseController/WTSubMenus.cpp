/*
 * Runs the trade menus and the quick-jump pages: a tapped row or button is matched to a page,
 * which is made by class name and pushed on a navigation stack. Menu rows are matched by title,
 * quick-jump buttons by tag. Quick-jump pages replace each other: the new page is pushed without
 * animation, and once it has appeared it drops its siblings from the stack. The margin pages all
 * read one shared quick type, which decides their bar, their layout and their jump targets.
 * Leaving an account always reads the broker name before the login data is cleared.
 */
#include "WTSubMenus.h"

#include "DLDataManagement.h"
#include "Foundation/ClassRegistry.h"
#include "YRKPageRegistration.h"
#include "UIKit/Application.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "TradeMarginModel.h"
#include "UIKit/Window.h"
#include "WTCommonMenuController.h"
#include "WTTimeOutProtectView.h"
#include "YRKCommonRequestModule.h"
#include "YRKLTUIUtil.h"
#include "YRKProjectContext.h"
#include "YRKTradeDataManagement.h"
#include "YRKTradePages.h"
#include "AccountPass.h"
#include "WTTimoutProtectController.h"

namespace yrk {

namespace wt_sub_menus_detail {

std::shared_ptr<ui::Window> window() {
  // The app's own window is preferred, and the key window is the fallback; the result can still be
  // null, so callers test it.
  if (auto w = YRKProjectContext::sharedInstance().appWindow()) return w;
  return ui::WindowRegistry::shared().keyWindow();
}

std::string currentBroker() {
  auto account = DLDataManagement::sharedDLDataManagement().tradeAccountInfo();
  // The name is returned by value, so it stays usable after the account is cleared. Without an
  // account it is empty.
  return account ? account->securityCompanyName() : std::string();
}

void removeCover(ui::Window& w) {
  // Covers are found by tag alone, so several stacked covers all go at once.
  for (const auto& v : w.subviews())
    if (v->tag() == WTSettingMenuController::kCoverTag) v->removeFromSuperview();
}

}  // namespace wt_sub_menus_detail

namespace sm = wt_sub_menus_detail;

// ---- WTSettingMenuController ----

WTSettingMenuController::~WTSettingMenuController() {
  // The protect view hangs on the window, not on this page's view, so it would stay on screen if
  // the page did not take it off.
  if (protectView_) protectView_->removeFromSuperview();
}

void WTSettingMenuController::viewWillDisappear(bool animated) {
  WTSubMenuController::viewWillDisappear(animated);
  // For the same reason it must be hidden when the page leaves, or it would cover the next page.
  dismissProtectView();
}

void WTSettingMenuController::loadUIData() {
  WTSubMenuController::loadUIData();
  setTitle("委托设置");
  // "超时时间" (the fixed list of time-outs) comes after the menu's own two rows, so they keep their places.
  setMenuData({"超时保护", "更换账号", "超时时间"});
  menuTableView()->reloadData();
}

void WTSettingMenuController::didClickMenuAtRow(int32_t row) {
  // Rows are recognised by title, so they can be reordered freely, but a changed text must be
  // changed in loadUIData as well.
  const std::string title = titleAt(row);
  if (title == "超时保护")
    toggleProtectView();
  else if (title == "更换账号")
    changeAccount();
  else if (title == "超时时间")
    pushPage(WTMenuBases::page("WTTimoutProtectController"));
}

void WTSettingMenuController::toggleProtectView() {
  auto w = sm::window();
  if (!w) return;
  // The view is made on first use and starts hidden, so the flip below shows it on the first tap.
  if (!protectView_) {
    protectView_ = std::make_shared<WTTimeOutProtectView>(ui::Screen::main().bounds());
    protectView_->setDelegate(std::dynamic_pointer_cast<WTTimeOutProtectViewDelegate>(sharedAs<WTSettingMenuController>()));
    protectView_->setHidden(true);
  }
  if (!protectView_->superview()) w->addSubview(protectView_);
  protectView_->setHidden(!protectView_->isHidden());
  // The data is loaded again on each toggle, whether the view was just shown or just hidden.
  protectView_->initData();
  if (protectView_->isHidden()) {
    sm::removeCover(*w);
  } else {
    // The cover is added on top of everything, so the protect view must be brought forward after
    // it or it would lie underneath.
    w->addSubview(YRKLTUIUtil::coverViewWithFrame(w->bounds()));
    w->bringSubviewToFront(protectView_.get());
  }
}

void WTSettingMenuController::dismissProtectView() {
  // When nothing is showing, the window and its covers are left untouched.
  if (!protectView_ || protectView_->isHidden()) return;
  protectView_->setHidden(true);
  if (auto w = sm::window()) sm::removeCover(*w);
}

void WTSettingMenuController::changeAccount() {
  // The broker must be read before logging out, since it comes from the account data that the next
  // call clears.
  const std::string broker = sm::currentBroker();
  loginOutAndClearAccount();
  WTMenuBases::showLoginPage(*this, broker, true);
}

// ---- WTCommonHistoryMenuController ----

void WTCommonHistoryMenuController::loadUIData() {
  WTSubMenuController::loadUIData();
  setTitle("历史查询");
  setMenuData({"历史委托", "历史成交"});
  menuTableView()->reloadData();
}

void WTCommonHistoryMenuController::didClickMenuAtRow(int32_t row) {
  const std::string title = titleAt(row);
  // Zero means that no title matched, and then no page is pushed.
  int32_t listType = 0;
  if (title == "历史委托") listType = 4;
  if (title == "历史成交") listType = 6;
  if (listType) pushPage(WTMenuBases::page("WTStockListDateController", fnd::Value::dictionary({{"listType", listType}})));
}

// ---- WTMoreMenuController ----

WTMoreMenuController::~WTMoreMenuController() {
  // The alert was given this page as a raw pointer and may outlive it, so the link is cut before
  // the page goes.
  if (baseAlert_) baseAlert_->setDelegate(nullptr);
}

void WTMoreMenuController::loadUIData() {
  WTSubMenuController::loadUIData();
  setTitle("更多");
  setMenuData({"银证转账", "密码修改", "退出登录"});
  menuTableView()->reloadData();
}

void WTMoreMenuController::didClickMenuAtRow(int32_t row) {
  const std::string title = titleAt(row);
  if (title == "银证转账")
    pushPage(WTMenuBases::page("WTBankTransferMenuController"));
  else if (title == "密码修改")
    pushPage(WTMenuBases::page("AccountPass"));
  else if (title == "退出登录")
    startAlert();
}

void WTMoreMenuController::startAlert() {
  baseAlert_ = std::make_shared<ui::AlertView>("退出委托", "　　确定退出委托？\n", this, "取消", std::vector<std::string>{"确定"});
  baseAlert_->show();
}

void WTMoreMenuController::clickedButtonAtIndex(ui::AlertView& alert, int64_t index) {
  // Index 1 is "确定", the button after "取消". Comparing addresses ignores answers from an alert
  // other than the latest one.
  if (&alert == baseAlert_.get() && index == 1) jumpHomePage();
}

void WTMoreMenuController::jumpHomePage() {
  // As in changeAccount, the name is saved before the login data is cleared, because the login
  // page needs it afterwards.
  const std::string broker = sm::currentBroker();
  DLDataManagement::sharedDLDataManagement().yrkTradeDataManagement().setTradeLoginInfo(nullptr);
  loginOutAndClearAccount();
  WTMenuBases::showLoginPage(*this, broker, true, true);
}

// ---- WTCommonQuickJumpViewController ----

void WTCommonQuickJumpViewController::loadUIData() {
  WTViewBaseController::loadUIData();
  const int32_t quickType = DLDataManagement::sharedDLDataManagement().MarginQuickType();
  // Quick type 0 means no bar. segmentedControl_ then stays null, so code that uses the bar has to
  // test for it.
  if (quickType == 0) return;
  segmentedControl_ = WTCommonSegmentdView::initWithFrame({0, 0, ui::Screen::main().bounds().width(), 30}, quickType);
  // The page owns the bar and the bar holds the page weakly, so the two do not keep each other
  // alive.
  segmentedControl_->setDelegate(std::dynamic_pointer_cast<WTCommonSegmentdViewDelegate>(sharedAs<WTCommonQuickJumpViewController>()));
  segmentedControl_->setIdentifier("MarginQuickBar");
  view()->addSubview(segmentedControl_);
}

void WTCommonQuickJumpViewController::toolbarAction(ui::Button& button) {
  // Tapping the button of the page already shown does nothing. This works only if the page has set
  // the bar's index, which otherwise stays 0.
  if (!segmentedControl_ || button.tag() == segmentedControl_->selectedIndex()) return;
  const int32_t quickType = DLDataManagement::sharedDLDataManagement().MarginQuickType();
  const TradeMargin::QuickJump* jump = TradeMargin::quickJump(quickType, button.tag());
  // A type and tag without an entry in the jump table end the tap here.
  if (!jump) return;
  auto nav = WTMenuBases::navigationOf(*this);
  if (quickType == 1 && button.tag() == 4) {
    // The query menu is known by its class alone (its title is the broker's item name).
    if (className() == WTComplexMenuController::staticClassName()) return;
    // This page is made by class name alone and gets no parameters, unlike the jumps below.
    if (nav) nav->pushViewController(YRKTradePages::make(jump->className), false);
    return;
  }
  // The other pages are told apart by title, so a page whose title equals the target's does not
  // open a second copy of itself.
  if (title() == jump->title) return;
  const std::string property = jump->property;
  // An empty property name means that the target takes no parameter. Otherwise a dictionary with
  // that single entry is handed over.
  auto page = WTMenuBases::page(jump->className, property.empty() ? fnd::Value()
                                                                  : fnd::Value::dictionary({{property, jump->value}}));
  if (nav && page) nav->pushViewController(page, false);
}

bool WTCommonQuickJumpViewController::isFamilyPage(const ui::ViewController& page) {
  for (const char* name : TradeMargin::familyClasses())
    if (YRKTradePages::isPage(page, name)) return true;
  return false;
}

void WTCommonQuickJumpViewController::viewDidAppear(bool animated) {
  WTViewBaseController::viewDidAppear(animated);
  // Siblings are removed only now, when this page is on the stack and visible, rather than during
  // the push.
  removeToRootView(sharedAs<ui::ViewController>());
}

void WTCommonQuickJumpViewController::removeToRootView(const ui::ViewControllerPtr& keep) {
  auto nav = navigationController();
  if (!nav) return;
  std::vector<ui::ViewControllerPtr> stack;
  for (const auto& page : nav->viewControllers())
    if (page == keep || !page || !isFamilyPage(*page)) stack.push_back(page);
  // The stack is replaced only when something was dropped.
  if (stack.size() != nav->viewControllers().size()) nav->setViewControllers(stack, false);
}

// ---- WTComplexMenuController ----

const std::vector<WTComplexMenuController::Query>& WTComplexMenuController::queries() {
  // The rows are built once and give the menu its order. Each holds title, class, list type and a
  // flag for the navigation stack to use; a list type of 0 means none is passed. Titles serve as
  // lookup keys, so they must stay unique.
  static const std::vector<Query> rows = {
      {"当日成交", "WTMarginStockListController", 1101, false},
      {"当日委托", "WTMarginStockListController", 1102, false},
      {"历史成交", "WTMarginListDateController", 1103, false},
      {"历史委托", "WTMarginListDateController", 1104, false},
      {"合约查询", "WTContractMenuController", 0, false},
      {"担保品查询", "WTMarginListSearchController", 1112, false},
      {"融券标的", "WTMarginListSearchController", 1120, false},
      // Both kinds of margin targets on one list, switched by its selector.
      {"标的证券", "WTMarginListSearchController", 1111, false},
      {"资金流水", "WTMarginListDateController", 1118, false},
      {"新股中签", "QVStockListDateController", 8, true},
      {"新股配号", "QVStockListDateController", 7, true},
  };
  return rows;
}

void WTComplexMenuController::loadUIData() {
  WTCommonQuickJumpViewController::loadUIData();
  const auto screen = ui::Screen::main().bounds();
  const int32_t quickType = DLDataManagement::sharedDLDataManagement().MarginQuickType();
  // The table starts below the bar when there is one. On a screen 667 high with a status bar of
  // 20, its height is 667 - 44 - 20 - 30 = 573.
  const double top = quickType != 0 ? 30 : 0;
  menuTableView_ = WTSubMenuController::makeMenuTable(
      {0, top, screen.width(), screen.height() - 44 - WTMenuBases::statusBarHeight() - top});
  auto self = sharedAs<WTComplexMenuController>();
  menuTableView_->setDataSource(self);
  menuTableView_->setTableDelegate(self);
  menuTableView_->setIdentifier("TradeMenuTable");
  view()->addSubview(menuTableView_);
  if (auto bar = segmentedControl()) {
    // The query button is the last one in these bars: index 4 of five titles for type 1, index 3
    // of four for types 2 and 3.
    if (quickType == 1) bar->setTitleColor(4);
    if (quickType == 2 || quickType == 3) bar->setTitleColor(3);
  }
}

void WTComplexMenuController::viewWillAppear(bool animated) {
  WTCommonQuickJumpViewController::viewWillAppear(animated);
  // A title given by the opener is kept; the default fills in only when there is none.
  if (title().empty()) setTitle("综合查询");
  std::vector<std::string> titles;
  for (const auto& q : queries()) titles.push_back(q.title);
  // The rows are filled here, not in loadUIData, so the table has no titles until the page is
  // about to appear.
  menuData_ = titles;
  if (menuTableView_) menuTableView_->reloadData();
}

ui::TableViewCellPtr WTComplexMenuController::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  // A row outside the data gives a cell with an empty title instead of reading past the end.
  const std::string title =
      ip.row >= 0 && ip.row < static_cast<int64_t>(menuData_.size()) ? menuData_[static_cast<size_t>(ip.row)] : "";
  return WTSubMenuController::menuCell(table, ip, title);
}

void WTComplexMenuController::didClickMenuAtRow(int32_t row) {
  if (row < 0 || row >= static_cast<int32_t>(menuData_.size())) return;
  for (const auto& q : queries()) {
    // The tapped title is looked up in the table, and the first match wins.
    if (menuData_[static_cast<size_t>(row)] != q.title) continue;
    auto page = WTMenuBases::page(q.className, q.listType ? fnd::Value::dictionary({{"listType", q.listType}}) : fnd::Value());
    // Flagged rows open on the navigation controller currently in front, the others on the one
    // found for this page.
    auto nav = q.onCurrentModule ? YRKProjectContext::sharedInstance().currentNavigationViewControler()
                                 : WTMenuBases::navigationOf(*this);
    if (nav && page) nav->pushViewController(page, true);
    return;
  }
}

// ---- WTQuickJumpViewController ----

const std::vector<WTQuickJumpViewController::Jump>& WTQuickJumpViewController::jumps() {
  // A row's position is the tag of its button, so the order must match the five titles of the bar.
  // A type of -1 means no buy/sell parameter, and a last number of 0 means that no operation is
  // recorded.
  static const std::vector<Jump> rows = {
      {"买入", "QVEntrustBuyController", 0, 1350},
      {"卖出", "QVEntrustSellController", 1, 1351},
      {"撤单", "QVWithdranalsViewController", -1, 1352},
      {"持仓", "QVHoldStockViewController", -1, 0},
      {"查询", "QVSearchMenuController", -1, 0},
  };
  return rows;
}

bool WTQuickJumpViewController::isFamilyPage(const ui::ViewController& page) {
  for (const auto& j : jumps())
    if (YRKTradePages::isPage(page, j.className)) return true;
  return false;
}

void WTQuickJumpViewController::loadUIData() {
  WTViewBaseController::loadUIData();
  segmentedControl_ = segmentedView::initWithFrame({0, 0, ui::Screen::main().bounds().width(), 30}, 5);
  segmentedControl_->setDelegate(std::dynamic_pointer_cast<segmentedViewDelegate>(sharedAs<WTQuickJumpViewController>()));
  segmentedControl_->setIdentifier("QuickJumpBar");
  view()->addSubview(segmentedControl_);
}

void WTQuickJumpViewController::toolbarAction(ui::Button& button) {
  if (segmentedControl_ && button.tag() == segmentedControl_->selectedIndex()) return;
  // The tag is used as an index below, so a value outside the table must stop here.
  if (button.tag() < 0 || button.tag() >= static_cast<int64_t>(jumps().size())) return;
  const Jump& jump = jumps()[static_cast<size_t>(button.tag())];
  // The tap is recorded before the title test, so it counts even when no page is pushed.
  if (jump.statistics > 0) YRKCommonRequestModule::sharedInstance().addOperationItem(jump.statistics);
  if (title() == jump.title) return;
  auto page = WTMenuBases::page(
      jump.className, jump.busSellType >= 0 ? fnd::Value::dictionary({{"busSellType", jump.busSellType}}) : fnd::Value());
  if (auto nav = WTMenuBases::navigationOf(*this); nav && page) nav->pushViewController(page, false);
}

void WTQuickJumpViewController::viewDidAppear(bool animated) {
  WTViewBaseController::viewDidAppear(animated);
  removeToRootView(sharedAs<ui::ViewController>());
}

void WTQuickJumpViewController::removeToRootView(const ui::ViewControllerPtr& keep) {
  auto nav = navigationController();
  if (!nav) return;
  std::vector<ui::ViewControllerPtr> stack;
  for (const auto& page : nav->viewControllers())
    if (page == keep || !page || !isFamilyPage(*page)) stack.push_back(page);
  if (stack.size() != nav->viewControllers().size()) nav->setViewControllers(stack, false);
}

// ---- registration ----

void registerTradeMenuPages(fnd::ClassRegistry& registry) {
  // The second type is the class's page base. Bases registered in this list stand before the
  // classes that derive from them, and a new page should keep to that order.
  registerPageClass<WTSubMenuController, WTViewBaseController>(registry);
  registerPageClass<WTCustomMenuBaseController, WTViewBaseController>(registry);
  registerPageClass<WTCommonMenuController, WTCustomMenuBaseController>(registry);
  registerPageClass<WTSettingMenuController, WTSubMenuController>(registry);
  registerPageClass<WTCommonHistoryMenuController, WTSubMenuController>(registry);
  registerPageClass<WTMoreMenuController, WTSubMenuController>(registry);
  registerPageClass<WTCommonQuickJumpViewController, WTViewBaseController>(registry);
  registerPageClass<WTComplexMenuController, WTCommonQuickJumpViewController>(registry);
  registerPageClass<WTQuickJumpViewController, WTViewBaseController>(registry);
  registerPageClass<AccountPass, WTViewBaseController>(registry);
  registerPageClass<WTTimoutProtectController, WTViewBaseController>(registry);
}

}  // namespace yrk
