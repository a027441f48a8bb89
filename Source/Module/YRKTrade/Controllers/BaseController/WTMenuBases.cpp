#include "WTMenuBases.h"

#include <algorithm>

#include "DLDataManagement.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/UserDefaults.h"
#include "NavigationItemArtwork.h"
#include "NewsMenuEntity.h"
#include "TradeArtwork.h"
#include "UIImage+Util.h"
#include "UIKit/AlertView.h"
#include "UIKit/BarButtonItem.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/ShapeLayer.h"
#include "UIViewController+HUD.h"
#include "UIViewController+KeyboardButton.h"
#include "WTLoginViews.h"
#include "WTTradeLoginController.h"
#include "WTUIUtil.h"
#include "WTUserManagement.h"
#include "YRKCommonRequestModule.h"
#include "YRKPageJumpServices.h"
#include "YRKProjectContext.h"
#include "YRKSegmentControl.h"
#include "YRKThemeStyleBase.h"
#include "YRKTradeDataManagement.h"
#include "YRKTradePages.h"
#include "YRKTradeRootViewController.h"
#include "YRKTradeStandInPages.h"
#include "YRKProjectContext+TradeRedirectFunc.h"

namespace yrk {

namespace WTMenuBases {

double statusBarHeight() { return 20; }

ui::ViewControllerPtr page(const std::string& className, const fnd::Value& arguments) {
  auto& registry = fnd::ClassRegistry::shared();
  // The trade pages the browser's quick trades open are reached by the same names.
  if (!registry.contains(className)) registerTradeStandInPages(registry);
  auto made = YRKTradePages::make(className);
  if (arguments.isDictionary())
    if (auto receiver = std::dynamic_pointer_cast<YRKJumpArgumentsReceiver>(made)) receiver->applyJumpArguments(arguments);
  return made;
}

std::shared_ptr<ui::NavigationController> navigationOf(ui::ViewController& page) {
  if (auto nav = page.navigationController()) return nav;
  return YRKProjectContext::sharedInstance().currentNavigationViewControler();
}

void showLoginPage(ui::ViewController& from, const std::optional<std::string>& brokerName, bool animated,
                   bool needSetMargin) {
  auto nav = navigationOf(from);
  if (!nav) return;
  auto login = YRKTradePages::findLoginPage(nav->viewControllers());
  const bool inStack = login != nullptr;
  if (!login) {
    login = YRKTradePages::make(YRKTradePages::kLogin);
    if (brokerName) login->setTitle(*brokerName);
  }
  if (needSetMargin && inStack)
    if (auto real = std::dynamic_pointer_cast<WTTradeLoginController>(login)) real->setIsNeedSetMargin(true);
  if (inStack && brokerName)
    if (auto target = std::dynamic_pointer_cast<WTTradeLoginPage>(login)) target->SetCompanyName(*brokerName);
  if (inStack)
    nav->popToViewController(login, animated);
  else
    nav->pushViewController(login, animated);
}

bool isAffiliatedMenuLogin(const std::string& brokerName) {
  namespace Trade = YRKProjectContext_TradeRedirectFunc;
  return brokerName.find(Trade::kAffiliatedBroker) != std::string::npos || Trade::isTradeLoginWithHTAccount() ||
         Trade::isTradeLoginWithHSYAccount() || Trade::isTradeLoginWithJZYAccount() ||
         Trade::isTradeLoginWithTOP10Account();
}

ui::ViewControllerPtr menuAfterLogin(const TradeAccountInfo& account) {
  const std::string broker = account.securityCompanyName();
  ui::ViewControllerPtr next;
  switch (account.tradeLoginType()) {
    case 1:
      next = YRKTradePages::make(YRKTradePages::kMarginMenu);
      break;
    case 3:
      next = YRKTradePages::make(YRKTradePages::kHKMenu);
      break;
    case 0:
      if (isAffiliatedMenuLogin(broker)) return YRKTradePages::make(YRKTradePages::kAffiliatedMenu);
      next = YRKTradePages::make(YRKTradePages::kCommonMenu);
      break;
    default:
      return nullptr;
  }
  next->setTitle(broker);
  return next;
}

std::shared_ptr<ui::AlertView> showLogOutAlert(ui::AlertViewDelegate* delegate) {
  auto alert = std::make_shared<ui::AlertView>("系统提示", "您确定要退出委托吗？", delegate, "取消",
                                               std::vector<std::string>{"确定"});
  alert->show();
  return alert;
}

std::shared_ptr<ui::Button> setLogOutBarButton(WTViewBaseController& page, const std::string& identifier,
                                               std::function<void()> action) {
  auto button = ui::Button::buttonWithType(ui::ButtonType::Custom);
  button->setFrame({0, 0, 25, 25});
  button->imageView()->setContentMode(ui::ContentMode::Center);
  button->setImage(TradeArtwork::image("trade_tuichu_highLight.png"), ui::ControlState::Selected);
  button->setIdentifier(identifier);
  std::weak_ptr<ui::Button> weakButton = button;
  page.attachThemeChangeCallback(
      [weakButton](const fnd::Value&) {
        auto b = weakButton.lock();
        if (!b) return;
        auto theme = YRKProjectContext::sharedInstance().currentTheme();
        const gfx::Color ink = theme ? theme->colorWithID(203).value_or(gfx::Color::white()) : gfx::Color::white();
        b->setImage(UIImage_Util::fillImageWithColor(TradeArtwork::image("trade_tuichu.png"), ink));
      },
      identifier);
  button->addTarget([action = std::move(action)](ui::Control&, const ui::Event*) {
    if (action) action();
  }, ui::ControlEvents::TouchUpInside);
  page.navigationItem().setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(button));
  return button;
}

void replaceMenu(ui::ViewController& from, const ui::ViewControllerPtr& next) {
  auto nav = navigationOf(from);
  if (!nav || !next) return;
  nav->popViewController(false);
  if (auto current = YRKProjectContext::sharedInstance().currentNavigationViewControler())
    current->pushViewController(next, false);
  else
    nav->pushViewController(next, false);
}

}  // namespace WTMenuBases

namespace mb = WTMenuBases;

// ---- WTSubMenuController ----

std::shared_ptr<ui::TableView> WTSubMenuController::makeMenuTable(const gfx::Rect& frame) {
  auto table = std::make_shared<ui::TableView>(frame);
  table->setBackgroundColor(gfx::Color::clear());
  table->setSeparatorInset({0, 0, 0, 0});
  table->setTableFooterView(std::make_shared<ui::View>(gfx::Rect{0, 0, frame.width(), 0}));
  table->registerCellClass("Cell", [] { return std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, "Cell"); });
  return table;
}

ui::TableViewCellPtr WTSubMenuController::menuCell(ui::TableView& table, const ui::IndexPath& ip, const std::string& title) {
  auto cell = table.dequeueReusableCellWithIdentifierForIndexPath("Cell", ip);
  cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  cell->setBackgroundColor(gfx::Color::clear());
  cell->setAccessoryType(ui::TableViewCellAccessoryType::DisclosureIndicator);
  cell->textLabel()->setText(title);
  cell->textLabel()->setTextColor(mb::kTitleColor);
  cell->textLabel()->setFont(gfx::Font::systemFont(15));
  return cell;
}

void WTSubMenuController::loadUIData() {
  WTViewBaseController::loadUIData();
  const auto screen = ui::Screen::main().bounds();
  menuTableView_ = makeMenuTable({0, 0, screen.width(), screen.height() - 44 - mb::statusBarHeight()});
  auto self = sharedAs<WTSubMenuController>();
  menuTableView_->setDataSource(self);
  menuTableView_->setTableDelegate(self);
  menuTableView_->setIdentifier("TradeMenuTable");
  view()->addSubview(menuTableView_);
}

std::string WTSubMenuController::titleAt(int64_t row) const {
  return row >= 0 && row < static_cast<int64_t>(menuData_.size()) ? menuData_[static_cast<size_t>(row)] : std::string();
}

ui::TableViewCellPtr WTSubMenuController::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  return menuCell(table, ip, titleAt(ip.row));
}

void WTSubMenuController::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) {
  didClickMenuAtRow(static_cast<int32_t>(ip.row));
}

void WTSubMenuController::pushPage(const ui::ViewControllerPtr& page) {
  if (!page) return;
  if (auto nav = mb::navigationOf(*this)) nav->pushViewController(page, true);
}

// ---- WTCustomMenuBaseController ----

const std::vector<std::shared_ptr<NewsMenuEntity>>& WTCustomMenuBaseController::tradeMenu() {
  if (tradeMenu_.empty()) tradeMenu_ = YRKTradeRootViewController::tradeNewsMenu();
  return tradeMenu_;
}

void WTCustomMenuBaseController::loadUIData() {
  WTViewBaseController::loadUIData();
  isFromWebView_ = false;
  if (tradeMenu().size() > 2) createWebView();
}

void WTCustomMenuBaseController::createWebView() {
  const auto screen = ui::Screen::main().bounds();
  const gfx::Rect frame{0, 0, screen.width(), screen.height() - 44 - mb::statusBarHeight() - 49};
  const gfx::Color grey = gfx::Color::fromRGB(238, 239, 239);
  bgView_ = std::make_shared<ui::View>(frame);
  bgView_->setBackgroundColor(grey);
  view()->addSubview(bgView_);
  finaceView_ = WTFinaceView::create(frame);
  finaceView_->setBackgroundColor(grey);
  view()->addSubview(finaceView_);
}

gfx::Rect WTCustomMenuBaseController::getSegmentFrame(int32_t count) {
  const int32_t n = std::min(count <= 0 ? 1 : count, 4);
  const float unit = static_cast<float>((ui::Screen::main().bounds().width() - 110) * 0.25);
  return {0, 0, static_cast<double>(static_cast<float>(n) * unit), 28};
}

void WTCustomMenuBaseController::setSegmentViewBar() {
  const auto& menu = tradeMenu();
  std::vector<YRKSegmentConfigPtr> configs;
  for (const auto& entry : menu) configs.push_back(std::make_shared<YRKSegmentConfig>(entry->navigationname().stringValue()));
  auto bar = YRKSegmentControl::commonSegmentNavigationWithFrame(getSegmentFrame(static_cast<int32_t>(menu.size())));
  bar->setSegments(configs);
  bar->setExclusiveTouch(true);
  bar->setIdentifier("TradeMenuSegments");
  std::weak_ptr<WTCustomMenuBaseController> weak = sharedAs<WTCustomMenuBaseController>();
  bar->addTarget(
      [weak](ui::Control& sender, const ui::Event*) {
        auto page = weak.lock();
        auto* segments = dynamic_cast<YRKSegmentControl*>(&sender);
        if (page && segments) page->segmentAction(segments->selectedSegmentIndex());
      },
      ui::ControlEvents::ValueChanged);
  navigationItem().setTitleView(bar);
  yrkSegmentView_ = bar;
  for (size_t i = 0; i < menu.size(); ++i) {
    if (menu[i]->Id() != navType_) continue;
    isForGoto_ = true;
    bar->setSelectedSegmentIndex(static_cast<int64_t>(i), false, false);
    lastNavIndex_ = static_cast<int64_t>(i);
    break;
  }
}

void WTCustomMenuBaseController::segmentAction(int64_t selected) {
  if (isForGoto_) {
    isForGoto_ = false;
    return;
  }
  const auto& menu = tradeMenu();
  if (selected < 0 || static_cast<size_t>(selected) >= menu.size()) return;
  const auto entry = menu[static_cast<size_t>(selected)];
  if (entry->countId() > 0) YRKCommonRequestModule::sharedInstance().addOperationItem(entry->countId());
  const int64_t id = entry->Id();
  if (id != mb::kATrade && id != mb::kHKTrade) {
    UIViewController_KeyboardButton::endEditing(*view());
    if (bgView_) view()->bringSubviewToFront(bgView_.get());
    if (finaceView_) {
      view()->bringSubviewToFront(finaceView_.get());
      finaceView_->reload(entry->linkurl().stringValue());
    }
    isFromWebView_ = true;
    lastNavIndex_ = selected;
    return;
  }
  if (isFromWebView_ && id == navType_) {
    if (bgView_) view()->sendSubviewToBack(bgView_.get());
    if (finaceView_) view()->sendSubviewToBack(finaceView_.get());
    isFromWebView_ = false;
    lastNavIndex_ = selected;
    return;
  }
  auto& data = DLDataManagement::sharedDLDataManagement();
  auto remembered = id == mb::kATrade ? data.ATempTradeAccountInfo() : data.HKTempTradeAccountInfo();
  if (remembered) {
    setYRKTradeLastSegmentIndex(remembered->securityCompanyName());
    changeSegmentaccountInfo(remembered);
    if (auto bar = yrkSegmentView()) bar->setSelectedSegmentIndex(lastNavIndex_, false, false);
    return;
  }
  auto& defaults = fnd::UserDefaults::standard();
  defaults.setInteger(selected, YRKTradeRootViewController::kSegmentIndexKey);
  defaults.synchronize();
  auto nav = mb::navigationOf(*this);
  if (!nav) return;
  if (YRKTradePages::findLoginPage(nav->viewControllers()))
    nav->popViewController(false);
  else
    nav->pushViewController(YRKTradePages::make(YRKTradePages::kLogin), false);
}

void WTCustomMenuBaseController::setYRKTradeLastSegmentIndex(const std::string& brokerName) {
  ChangeAccountAlertView::setYRKTradeLastSegmentIndex(brokerName);
}

void WTCustomMenuBaseController::changeSegmentaccountInfo(const std::shared_ptr<TradeAccountInfo>& account) {
  if (!account) return;
  auto& data = DLDataManagement::sharedDLDataManagement();
  const auto saved = data.yrkTradeDataManagement().wtLoginPassword(account->securityCompanyName() + account->tradeAccount());
  if (saved && !saved->empty()) {
    showAlertView();
    changeTradeAccountWithAccountInfo(account);
    return;
  }
  WTUserManagement::reorderAccountInfoToFirst(account);
  YRKProjectContext_TradeRedirectFunc::loginOutTradeConnections();
  auto nav = mb::navigationOf(*this);
  auto login = nav ? YRKTradePages::findLoginPage(nav->viewControllers()) : nullptr;
  const bool inStack = login != nullptr;
  if (!login) login = YRKTradePages::make(YRKTradePages::kLogin);
  fnd::NotificationCenter::defaultCenter().post("changeTradeAccountWithoutPassword", nullptr,
                                                fnd::Value::dictionary({{"willChangeTradeAccountInfo", fnd::Value(account)}}));
  if (!nav) return;
  if (inStack)
    nav->popViewController(false);
  else
    nav->pushViewController(login, false);
}

void WTCustomMenuBaseController::showHudWhileLoggingIn(double seconds) {
  const auto status = DLDataManagement::sharedDLDataManagement().yrkTradeDataManagement().loginStatus();
  if (status == 0 || status == 2) return;
  UIViewController_HUD::showHudWithAnimation(*this, true);
  const uint64_t generation = ++loginHudGeneration_;
  std::weak_ptr<WTCustomMenuBaseController> weak = sharedAs<WTCustomMenuBaseController>();
  fnd::DispatchQueue::mainQueue().after(seconds, [weak, generation] {
    auto page = weak.lock();
    if (page && page->loginHudGeneration_ == generation) UIViewController_HUD::hideHudWithAnimation(*page, true);
  });
}

void WTCustomMenuBaseController::setRightBarButtonItemOfRefresh() {
  refreshButton_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  refreshButton_->setImage(NavigationItemArtwork::image("nav_refresh_highlight"), ui::ControlState::Highlighted);
  refreshButton_->setIdentifier("TradeMenuRefresh");
  tintBarButton(*this, refreshButton_, "nav_refresh", "setRightBarButtonItemOfRefresh");
  refreshButton_->sizeToFit();
  std::weak_ptr<WTCustomMenuBaseController> weak = sharedAs<WTCustomMenuBaseController>();
  refreshButton_->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto page = weak.lock()) page->RefreshAction();
  }, ui::ControlEvents::TouchUpInside);
  navigationItem().setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(refreshButton_));
}

// ---- MenuButton ----

MenuButton::MenuButton(const gfx::Rect& frame) : ui::View(frame) {
  const double w = frame.width(), h = frame.height();
  menuIcon_ = std::make_shared<ui::ImageView>(gfx::Rect{(w - 40) / 2, 15, 40, 45});
  menuIcon_->setContentMode(ui::ContentMode::ScaleAspectFit);
  addSubview(menuIcon_);
  menuText_ = WTUIUtil::createLabelWithFrameText({0, 60, w, 20}, "");
  menuText_->setTextAlignment(gfx::TextAlignment::Center);
  addSubview(menuText_);
  auto line = std::make_shared<ui::ShapeLayer>();
  gfx::Path path;
  path.moveTo({w - 1, 0});
  path.lineTo({w - 1, h - 1});
  path.lineTo({0, h - 1});
  line->setPath(path);
  line->setFillColor(gfx::Color::clear());
  line->setStrokeColor(kLineColor);
  layer()->addSublayer(line);
}

std::shared_ptr<MenuButton> MenuButton::initWithFrame(const gfx::Rect& frame) {
  auto button = std::make_shared<MenuButton>(frame);
  // The recogniser is the button's own: it may name it.
  auto* raw = button.get();
  button->tap_ = std::make_shared<ui::TapGestureRecognizer>([raw](ui::GestureRecognizer&) { raw->clickMenu(); });
  ui::addGestureRecognizer(*button, button->tap_);
  return button;
}

void MenuButton::setMenuData(const fnd::Value& entry) {
  if (!entry.isDictionary()) return;
  menuIcon_->setImage(TradeArtwork::image(entry.stringFor("imageName")));
  menuText_->setText(entry.stringFor("title"));
}

void MenuButton::clickMenu() {
  if (delegate_ && delegate_->answersMenuButtonClick()) delegate_->menuButtonClickWithTitle(*this, menuText_->text());
}

// ---- FunctionTitleWithRedPointCell ----

FunctionTitleWithRedPointCell::FunctionTitleWithRedPointCell(ui::TableViewCellStyle style, const std::string& reuseIdentifier)
    : ui::TableViewCell(style, reuseIdentifier) {
  configSubViewsUI();
}

void FunctionTitleWithRedPointCell::configSubViewsUI() {
  const gfx::Rect content = contentView()->bounds();
  minNameLabel_ = std::make_shared<ui::Label>(gfx::Rect{10, 0, content.width() - 40, content.height()});
  minNameLabel_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  minNameLabel_->setTextColor(mb::kTitleColor);
  minNameLabel_->setFont(gfx::Font::systemFont(15));
  minNameLabel_->setAdjustsFontSizeToFitWidth(true);
  contentView()->addSubview(minNameLabel_);
  redPointLabel_ = std::make_shared<ui::Label>(gfx::Rect{content.width() - 20, (content.height() - 8) / 2, 8, 8});
  redPointLabel_->setAutoresizingMask(ui::AutoresizingMask::FlexibleLeftMargin | ui::AutoresizingMask::FlexibleTopMargin |
                                      ui::AutoresizingMask::FlexibleBottomMargin);
  redPointLabel_->layer()->setCornerRadius(4);
  redPointLabel_->setClipsToBounds(true);
  redPointLabel_->setBackgroundColor(gfx::Color::red());
  redPointLabel_->setHidden(true);
  contentView()->addSubview(redPointLabel_);
}

void FunctionTitleWithRedPointCell::fillCellItemsDataWithDictionary(const fnd::Value& entry) {
  minNameLabel_->setText(entry.stringFor("minName"));
}

void FunctionTitleWithRedPointCell::setRedPointStatus(bool on) { redPointLabel_->setHidden(!on); }

}  // namespace yrk
