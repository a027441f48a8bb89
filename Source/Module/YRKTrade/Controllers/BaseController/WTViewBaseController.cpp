#include "WTViewBaseController.h"

#include "CMLogMessage.h"
#include "DLDataManagement.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/Dispatch.h"
#include "Foundation/RunLoop.h"
#include "Foundation/Text.h"
#include "JSONFormatFunc.h"
#include "NavigationItemArtwork.h"
#include "TRDLoginReplies.h"
#include "TradeRequestHelper.h"
#include "UIImage+Util.h"
#include "UIKit/AlertController.h"
#include "UIKit/BarButtonItem.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/TextView.h"
#include "UIKit/Window.h"
#include "UIView+RedPointExt.h"
#include "UIViewController+HUD.h"
#include "UIViewController+Util.h"
#include "WTAccountAnalysisDataManagement.h"
#include "YRKHSYHTTPDataInterface.h"
#include "YRKJZYHTTPDataParse.h"
#include "YRKLTUIUtil.h"
#include "YRKProjectContext.h"
#include "YRKPublicMsgManager.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"
#include "YRKThemeStyleBase.h"
#include "YRKTradeDataRequest.h"
#include "YRKTradePages.h"
#include "CMTipView.h"

namespace yrk {

namespace wt_view_base_detail {

namespace HUD = UIViewController_HUD;
namespace CNI = YRKStockBaseViewController_CustomNavigationItem;

// The message entry's red point shows the unread count whenever it shows or hides.
class MsgEntryCounter : public fnd::Object, public RedPointDelegate {
 public:
  void RedPoint(ui::View& point, bool) override {
    if (auto* red = dynamic_cast<RedNoticePointView*>(&point)) red->setCount(CNI::services()->leftMsgCount());
  }
};

std::shared_ptr<ui::Window> appWindow() {
  if (auto w = YRKProjectContext::sharedInstance().appWindow()) return w;
  return ui::WindowRegistry::shared().keyWindow();
}

std::shared_ptr<ui::Button> backButton(double width, double height) {
  auto button = ui::Button::buttonWithType(ui::ButtonType::Custom);
  button->setFrame({0, 0, width, height});
  button->setImage(NavigationItemArtwork::image("nav_back"));
  button->setImage(NavigationItemArtwork::image("nav_back_highlight"), ui::ControlState::Highlighted);
  button->setContentMode(ui::ContentMode::Left);
  button->imageView()->setContentMode(ui::ContentMode::Left);
  return button;
}

}  // namespace wt_view_base_detail

namespace vb = wt_view_base_detail;

WTViewBaseController::WTViewBaseController() = default;

WTViewBaseController::~WTViewBaseController() {
  fnd::RunLoop::main().cancelPerforms(this);
  fnd::NotificationCenter::defaultCenter().removeObserver(this);
  for (const auto& token : observerTokens_) fnd::NotificationCenter::defaultCenter().removeObserver(token);
  // The fetch's client must never call a page that is gone.
  if (serverFetch_) serverFetch_->cancel();
  if (alertLabel_) alertLabel_->removeFromSuperview();
  if (loggedOutHudTimer_) loggedOutHudTimer_->invalidate();
  for (const auto& alert : dialogs_) alert->setDelegate(nullptr);
}

std::weak_ptr<WTViewBaseController> WTViewBaseController::weakSelf() {
  return std::dynamic_pointer_cast<WTViewBaseController>(shared_from_this());
}

bool WTViewBaseController::holdWhileTradeLoggedOut() {
  if (DLDataManagement::sharedDLDataManagement().yrkTradeDataManagement().loginStatus() == 2) return false;
  wt_view_base_detail::HUD::showHudWithAnimation(*this, true);
  if (loggedOutHudTimer_) loggedOutHudTimer_->invalidate();
  loggedOutHudTimer_ = fnd::Timer::scheduledTimer(kLoggedOutHudSeconds, false, [weak = weakSelf()](fnd::Timer&) {
    if (auto page = weak.lock()) wt_view_base_detail::HUD::hideHudDefault(*page);
  });
  return true;
}

void WTViewBaseController::init() {
  if (isInitialised()) return;
  CMViewController::init();
  isviewupdate_ = false;
  vb::HUD::markTradePage(*this);
  registerSessionObservers();
}

void WTViewBaseController::registerSessionObservers() {
  auto& center = fnd::NotificationCenter::defaultCenter();
  std::weak_ptr<WTViewBaseController> weak = weakSelf();
  auto on = [&](const char* name, void (WTViewBaseController::*handler)()) {
    observerTokens_.push_back(center.addObserverForName(name, nullptr, [weak, handler](const fnd::Notification&) {
      if (auto page = weak.lock()) ((*page).*handler)();
    }));
  };
  on(fnd::UIApplicationWillResignActiveNotification, &WTViewBaseController::loginOutTradeBackground);
  on(fnd::UIApplicationDidBecomeActiveNotification, &WTViewBaseController::loginAgainForeground);
  on(kTradeProtectNotification, &WTViewBaseController::processTradeProtect);
  on(kNetChangedTradeAutoLoginNotification, &WTViewBaseController::commonTradeUserAutoLogin);
}

void WTViewBaseController::initExtendedData() {
  CMViewController::initExtendedData();
  showBackBtn_ = true;
}

void WTViewBaseController::viewDidLoad() {
  CMViewController::viewDidLoad();
  vb::HUD::initHUDAtWindow(*this);
  isviewupdate_ = true;
}

void WTViewBaseController::loadUIData() {
  CMViewController::loadUIData();
  view()->setBackgroundColor(gfx::Color::white());
  if (showBackBtn_) setBackBtn();
  tradeDataRequest();
  httpTradeRequest();
  serverFetch();
}

const std::shared_ptr<YRKTradeDataRequest>& WTViewBaseController::tradeDataRequest() {
  if (!tradeDataRequest_) tradeDataRequest_ = YRKTradeDataRequest::create();
  return tradeDataRequest_;
}

const std::shared_ptr<YRKTradeHttpRequest>& WTViewBaseController::httpTradeRequest() {
  if (!httpTradeRequest_) httpTradeRequest_ = YRKTradeDataRequest::create<YRKTradeHttpRequest>();
  return httpTradeRequest_;
}

std::shared_ptr<YRKManageServerModule> WTViewBaseController::yrkScheduleManagement() { return serverFetch()->client(); }

const std::shared_ptr<WTBrokerServerFetch>& WTViewBaseController::serverFetch() {
  if (serverFetch_) return serverFetch_;
  std::weak_ptr<WTViewBaseController> weak = weakSelf();
  serverFetch_ = WTBrokerServerFetch::create(
      {[weak](const std::shared_ptr<YRKSecurityListItem>& broker) {
         if (auto page = weak.lock()) {
           UIViewController_HUD::hideHudWithAnimation(*page, true);
           page->requestSeverListSuccess(broker);
         }
       },
       [weak] {
         auto page = weak.lock();
         if (!page || !UIViewController_HUD::showing(*page)) return;
         UIViewController_HUD::hideHudWithAnimation(*page, true);
         UIViewController_HUD::showHudWithAnimation(*page, true);
       },
       {}});
  return serverFetch_;
}

void WTViewBaseController::viewWillAppear(bool animated) {
  CMViewController::viewWillAppear(animated);
  UIViewController_Util::setEnableSideGesture(*this, false);
  UIViewController_Util::setDisableScreenEdgeGesture(*this, true);
  isviewupdate_ = true;
  if (DLDataManagement::sharedDLDataManagement().yrkTradeDataManagement().loginStatus() == 3) tradeUserAutoLogin();
}

void WTViewBaseController::viewDidAppear(bool animated) {
  CMViewController::viewDidAppear(animated);
  isviewupdate_ = true;
}

void WTViewBaseController::viewWillDisappear(bool animated) {
  CMViewController::viewWillDisappear(animated);
  UIViewController_Util::setDisableScreenEdgeGesture(*this, false);
  isviewupdate_ = false;
}

void WTViewBaseController::viewDidDisappear(bool animated) {
  CMViewController::viewDidDisappear(animated);
  isviewupdate_ = false;
  vb::HUD::hideHudWithAnimation(*this, false);
}

void WTViewBaseController::loadToolView() {
  CMViewController::loadToolView();
  if (!showTabBar() || !isViewLoaded()) return;
  auto tabBar = YRKProjectContext::sharedInstance().cmTabBar(false);
  if (!tabBar) return;
  tabBar->setHidden(false);
  gfx::Rect f = tabBar->frame();
  f.origin.y = view()->bounds().height() - f.height();
  tabBar->setFrame(f);
  view()->addSubview(tabBar);
}

void WTViewBaseController::vcMsgThemeChange(const fnd::Notification& notification) {
  CMViewController::vcMsgThemeChange(notification);
  if (auto theme = YRKProjectContext::sharedInstance().currentTheme()) theme->setupNavigationStyleForViewCtrl(*this);
}

// ---- navigation bar ----

void WTViewBaseController::tintBarButton(CMViewController& page, const std::shared_ptr<ui::Button>& button,
                                         const std::string& imageName, const std::string& identifier) {
  // In the bar's item colour of the theme (203), again at every theme change.
  std::weak_ptr<ui::Button> weakButton = button;
  page.attachThemeChangeCallback(
      [weakButton, imageName](const fnd::Value&) {
        auto b = weakButton.lock();
        if (!b) return;
        auto theme = YRKProjectContext::sharedInstance().currentTheme();
        const gfx::Color ink = theme ? theme->colorWithID(203).value_or(gfx::Color::white()) : gfx::Color::white();
        b->setImage(UIImage_Util::fillImageWithColor(NavigationItemArtwork::image(imageName), ink));
      },
      identifier);
}

std::shared_ptr<ui::Button> WTViewBaseController::setRefreshBarButton(CMViewController& page,
                                                                      const std::string& identifier,
                                                                      std::function<void()> action) {
  auto refresh = ui::Button::buttonWithType(ui::ButtonType::Custom);
  refresh->setFrame({0, 0, 30, 30});
  refresh->setIdentifier(identifier);
  tintBarButton(page, refresh, "nav_refresh", identifier);
  refresh->addTarget([action = std::move(action)](ui::Control&, const ui::Event*) {
    if (action) action();
  }, ui::ControlEvents::TouchUpInside);
  page.navigationItem().setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(refresh));
  return refresh;
}

std::shared_ptr<ui::AlertView> WTViewBaseController::showDialog(ui::AlertViewDelegate* delegate,
                                                                const std::string& title, const std::string& message,
                                                                int64_t tag, const std::string& cancel,
                                                                std::vector<std::string> others) {
  auto alert = std::make_shared<ui::AlertView>(title, message, delegate, cancel, std::move(others));
  alert->setTag(tag);
  // Closed dialogs are forgotten as new ones come.
  std::erase_if(dialogs_, [](const std::shared_ptr<ui::AlertView>& a) { return !a->isVisible(); });
  dialogs_.push_back(alert);
  alert->show();
  return alert;
}

std::shared_ptr<ui::Button> WTViewBaseController::barBackButton(CMViewController& page, double width,
                                                                const std::string& identifier) {
  auto button = vb::backButton(width, 30);
  tintBarButton(page, button, "nav_back", identifier);
  return button;
}

void WTViewBaseController::setBackBtn() {
  auto button = barBackButton(*this, 35, "setBackBtn");
  std::weak_ptr<WTViewBaseController> weak = weakSelf();
  button->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto page = weak.lock()) page->backAction();
  }, ui::ControlEvents::TouchUpInside);
  button->setIdentifier("TradeBackButton");
  // A fixed space pulls the arrow to the bar's edge, as on every other page.
  vb::CNI::setLeftBarButtonItems(
      *this, {std::make_shared<CMFixedSpaceBarItem>(-15), std::make_shared<ui::BarButtonItem>(button)});
}

void WTViewBaseController::backAction() {
  if (auto nav = navigationController()) nav->popViewController(true);
}

void WTViewBaseController::setChangeAccountBtn() {
  auto button = barBackButton(*this, 25, "setChangeAccountBtn");
  std::weak_ptr<WTViewBaseController> weak = weakSelf();
  button->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto page = weak.lock()) page->backToRootViewAction();
  }, ui::ControlEvents::TouchUpInside);
  button->setIdentifier("TradeBackButton");
  // Without the back item the place stays empty: the bar must not put its own back button there.
  navigationItem().setLeftBarButtonItem(
      std::make_shared<ui::BarButtonItem>(showBackBtn_ ? ui::ViewPtr(button) : std::make_shared<ui::View>()));
}

void WTViewBaseController::backToRootViewAction() {
  auto& data = DLDataManagement::sharedDLDataManagement();
  data.setTradeCode("");
  data.setTradeType("");
  data.setWtfastType("");
  auto nav = navigationController();
  if (!nav) return;
  if (showBackBtn_)
    nav->popViewController(true);
  else
    nav->popToRootViewController(true);
}

void WTViewBaseController::setMsgEntryToLeft() {
  auto button = ui::Button::buttonWithType(ui::ButtonType::Custom);
  button->setFrame({0, 0, 40, 44});
  button->setContentMode(ui::ContentMode::Center);
  button->setIdentifier("TradeMsgEntry");
  tintBarButton(*this, button, "lp_msgEntry", "setMsgEntryToLeft");
  std::weak_ptr<WTViewBaseController> weak = weakSelf();
  button->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto page = weak.lock()) page->handleShowMsgCenter();
  }, ui::ControlEvents::TouchUpInside);
  vb::CNI::setLeftBarButtonItems(
      *this, {std::make_shared<CMFixedSpaceBarItem>(-10), std::make_shared<ui::BarButtonItem>(button)});
  msgEntryButton_ = button;
  if (auto point = UIView_RedPointExt::redNoticePoint(*button)) {
    point->setFrame({26, 6, 14, 14});
    point->layer()->setCornerRadius(6);
    auto counter = std::make_shared<vb::MsgEntryCounter>();
    msgEntryCounter_ = counter;
    point->setRpDelegate(counter);
    vb::CNI::services()->registRedPoint(point, 1);
  }
}

void WTViewBaseController::handleShowMsgCenter() { vb::CNI::services()->showLeftController(true); }

// ---- account lists ----

void WTViewBaseController::accountListViewButtonAction(int64_t buttonTag) {
  auto& data = DLDataManagement::sharedDLDataManagement();
  if (buttonTag == 1001) {
    if (auto nav = navigationController()) nav->pushViewController(YRKTradePages::make(YRKTradePages::kBrokerSettings), true);
  } else if (buttonTag == 1000) {
    logOutBothConnections();
    if (auto nav = navigationController()) {
      nav->popViewController(false);
      nav->pushViewController(YRKTradePages::make(YRKTradePages::kBrokerList), true);
    }
    data.setQVLoginSelected(0);
    data.setQVisFirst(false);
  }
  data.setTradeCode("");
  data.setTradeType("");
}

void WTViewBaseController::accountListViewSecurityCompanyName(const std::string&) {
  auto& data = DLDataManagement::sharedDLDataManagement();
  data.setTradeCode("");
  data.setTradeType("");
}

// ---- alerts and progress ----

std::shared_ptr<ui::AlertView> WTViewBaseController::showAlertMessage(const std::string& message) {
  return TradeRequestHelper::showAlert(message);
}

std::shared_ptr<ui::AlertView> WTViewBaseController::showSelfClosingAlert(const std::string& message, double seconds) {
  auto alert = std::make_shared<ui::AlertView>(kTitle, message, nullptr, kOkTitle);
  alert->show();
  std::weak_ptr<ui::AlertView> weak = alert;
  fnd::DispatchQueue::mainQueue().after(seconds, [weak] {
    if (auto a = weak.lock(); a && a->isVisible()) a->dismissWithClickedButtonIndex(0, true);
  });
  return alert;
}

void WTViewBaseController::showAlertMessageTitle(const std::string& message, const std::string&) {
  // The systems of today take the alert with the text view (the given title is not used there).
  showAlertViewOnIOS8WithMessage(message);
}

void WTViewBaseController::showAlertViewOnIOS8WithMessage(const std::string& message) {
  auto alert = ui::AlertController::make("提示", "\n\n\n\n\n\n\n", ui::AlertController::Style::Alert);
  alert->addAction(ui::AlertAction::make("返回", ui::AlertAction::Style::Default, nullptr));
  // The line breaks of the message keep the room in the alert's box for this text view, 50 points
  // under the box's top. The alert's view covers the whole screen, its box in the middle.
  const ui::ViewPtr& host = alert->view();
  const gfx::Rect box = alert->panel() ? alert->panel()->panelRect() : host->bounds();
  auto text = std::make_shared<ui::TextView>(gfx::Rect{box.origin.x, box.origin.y + 50, 270, 120});
  text->setBackgroundColor(gfx::Color::fromRGB(240, 240, 242));
  text->setEditable(false);
  text->setTextColor(gfx::Color::black());
  text->setFont(gfx::Font::systemFont(13));
  text->setText(message);
  host->addSubview(text);
  presentViewController(alert, true);
}

std::shared_ptr<ui::ProgressHUD> WTViewBaseController::showIndicateHud() { return showIndicateHudWithTimeOut(15); }

std::shared_ptr<ui::ProgressHUD> WTViewBaseController::showIndicateHudWithTimeOut(double seconds) {
  auto hud = ui::ProgressHUD::showHUDAddedTo(*view(), true);
  if (seconds > 0) {
    std::weak_ptr<ui::ProgressHUD> weak = hud;
    fnd::DispatchQueue::mainQueue().after(seconds, [weak] {
      if (auto h = weak.lock()) h->hide(true);
    });
  }
  return hud;
}

void WTViewBaseController::showDProtocolFailedMessage(const fnd::Value& object) {
  std::string message;
  if (auto reply = object.objectAs<TRDPackageDataDProtocol>()) {
    if (reply->result == 2)
      message = reply->errorMessage.value_or("") + "\n连接失败！\n 请您清除委托数据重新验证!";
    else if (reply->result == 1)
      message = kWrongPasswordText;
    else
      return;
  } else if (object.isString() && !object.str().empty()) {
    message = object.str();
  } else {
    return;
  }
  if (auto window = vb::appWindow()) ui::ProgressHUD::hideHUDForView(*window, true);
  showAlertMessage(message);
}

std::optional<std::string> WTViewBaseController::getHSYAlertMessage(const fnd::Value& object) {
  std::string text;
  auto fromDictionary = [](const fnd::Value& d) {
    if (d.hasKey(fnd::Value("error_info"))) return d.stringFor("error_info");
    if (d.hasKey(fnd::Value("error_description"))) return d.stringFor("error_description");
    return std::string();
  };
  if (auto reply = object.objectAs<YRKHSYHTTPDataParse>()) {
    text = reply->responseData().stringFor("error_info");
  } else if (object.isDictionary()) {
    text = fromDictionary(object);
  } else if (object.isString()) {
    const fnd::Value parsed = JSONFormatFunc::jsonObjectFromString(object.str());
    if (parsed.isDictionary()) text = fromDictionary(parsed);
  }
  if (text != "访问令牌无效或已过期!") return text;
  logOutForExpiredSession(text);
  return std::nullopt;
}

void WTViewBaseController::logOutForExpiredSession(const std::string& text) {
  // Half a second after the alert: the session is to be renewed, the broker kept for the login
  // page, and the current login ended.
  showAlertMessage(text + "请重新登录。");
  std::weak_ptr<WTViewBaseController> weak = weakSelf();
  fnd::DispatchQueue::mainQueue().after(0.5, [weak] {
    auto page = weak.lock();
    if (!page) return;
    auto& data = DLDataManagement::sharedDLDataManagement();
    data.yrkTradeDataManagement().setLoginStatus(3);
    auto account = data.tradeAccountInfo();
    fnd::UserDefaults::standard().setString(account ? account->securityCompanyName() : "", "CurrentSecurityName");
    fnd::UserDefaults::standard().synchronize();
    page->wtLoginOut();
  });
}

std::optional<std::string> WTViewBaseController::getJZYAlertMessage(const fnd::Value& object) {
  // The gateway's message text: that of its reply (what the HTTP sender hands a failure), a text
  // as it is, or "MSG_TEXT" of a reply dictionary.
  std::string text;
  if (auto reply = object.objectAs<YRKJZYHTTPDataBaseParse>())
    text = reply->msgText();
  else if (object.isString())
    text = object.str();
  else if (object.isDictionary())
    text = object.stringFor("MSG_TEXT");
  if (text != "SESSION") return text;
  logOutForExpiredSession(text);
  return std::nullopt;
}

void WTViewBaseController::showPublicMsgViewWithAnimationShowTime(bool animated, double showTime) {
  YRKPublicMsgManager::placeTip(navigationController(), animated, showTime);
}

void WTViewBaseController::showAlertView() {
  auto window = vb::appWindow();
  if (!window) return;
  if (!alertLabel_) {
    const double w = ui::Screen::main().bounds().width();
    alertLabel_ = std::make_shared<ui::Label>(gfx::Rect{15, 230, w - 30, 50});
    alertLabel_->setBackgroundColor(gfx::Color::white());
    alertLabel_->setTextAlignment(gfx::TextAlignment::Center);
    alertLabel_->setTextColor(gfx::Color::black());
    alertLabel_->setFont(gfx::Font::systemFont(14));
    alertLabel_->setHidden(true);
  }
  alertLabel_->setText(kSwitchingText);
  if (!alertLabel_->window()) window->addSubview(alertLabel_);
  alertLabel_->setHidden(!alertLabel_->isHidden());
  if (!alertLabel_->isHidden()) {
    window->addSubview(YRKLTUIUtil::coverViewWithFrame(window->bounds()));
    window->bringSubviewToFront(alertLabel_.get());
  } else if (auto cover = window->viewWithTag(YRKLTUIUtil::kCoverViewTag)) {
    cover->removeFromSuperview();
  }
  std::weak_ptr<WTViewBaseController> weak = weakSelf();
  fnd::RunLoop::main().performAfterDelay(this, "showTimeoutAlertView", kOverlayTimeOut, [weak] {
    if (auto page = weak.lock()) page->showTimeoutAlertView();
  });
}

void WTViewBaseController::showTimeoutAlertView() {
  DLDataManagement::sharedDLDataManagement().yrkTradeDataManagement().setLoginStatus(3);
  if (alertLabel_) alertLabel_->setText(kSwitchTimeOutText);
  std::weak_ptr<WTViewBaseController> weak = weakSelf();
  fnd::DispatchQueue::mainQueue().after(2, [weak] {
    if (auto page = weak.lock()) page->dismissAlertView();
  });
}

void WTViewBaseController::dismissAlertView() {
  fnd::RunLoop::main().cancelPerforms(this, "showTimeoutAlertView");
  if (!alertLabel_ || alertLabel_->isHidden()) return;
  alertLabel_->setHidden(true);
  if (auto window = vb::appWindow())
    if (auto cover = window->viewWithTag(YRKLTUIUtil::kCoverViewTag)) cover->removeFromSuperview();
}

// ---- hooks ----

void WTViewBaseController::reloadDataAfterAutoLogin() { vb::HUD::hideHudDefault(*this); }

void WTViewBaseController::requestUserLoginSuccessIsPostNotification(const std::shared_ptr<TradeAccountInfo>& account,
                                                                     bool) {
  if (!account) return;
  auto& data = DLDataManagement::sharedDLDataManagement();
  if (account->tradeLoginType() == 3)
    data.setHKTempTradeAccountInfo(account);
  else
    data.setATempTradeAccountInfo(account);
  data.setTradeAccountInfo(account);
}

void WTViewBaseController::requestSeverListSuccess(const std::shared_ptr<YRKSecurityListItem>&) {
  if (!visiblePageIsTradePage()) return;
  if (isAutoLoginSendDProtocol_)
    commonTradeUserAutoLogin();
  else if (isChangeAccountSendDProtocol_)
    changeCommonTradeAccountWithAccountInfo(currentTradeAccountInfo_);
}

bool WTViewBaseController::visiblePageIsTradePage() {
  auto page = YRKProjectContext::sharedInstance().currentVisibleViewControler();
  return page && vb::HUD::isTradePage(*page);
}

std::shared_ptr<WTViewBaseController> WTViewBaseController::visibleTradePage() {
  return std::dynamic_pointer_cast<WTViewBaseController>(YRKProjectContext::sharedInstance().currentVisibleViewControler());
}

}  // namespace yrk
