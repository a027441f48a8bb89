#include "CMViewController.h"

#include "CMLogMessage.h"
#include "Customizer.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/Dispatch.h"
#include "UIViewController+HUD.h"
#include "UIKit/View.h"
#include "YRKUIThemeManger.h"

namespace yrk {

CMViewController::CMViewController() = default;

CMViewController::~CMViewController() {
  auto& center = fnd::NotificationCenter::defaultCenter();
  center.removeObserver(this, kThemeChangeNotification);
  center.removeObserver(this, fnd::UIApplicationWillChangeStatusBarFrameNotification);
  Customizer::setObjectTag(*this, fnd::Value());
  // An indicator over the window goes with its page.
  UIViewController_HUD::releaseHUD(*this);
  themeChangeActions_.clear();
  CMLOG(CMLogLevelInfo, "#>>>>>>>>>>>>>>>>>>>-Dealloc View Ctrl: %@", std::string(className()));
}

void CMViewController::init() {
  if (initialised_) return;
  initialised_ = true;
  Customizer::setObjectTag(*this, fnd::Value(Customizer::uuidString()));
  showNav_ = true;
  bInit_ = true;
  showTabBar_ = false;

  std::weak_ptr<CMViewController> weak = sharedAs<CMViewController>();
  auto& center = fnd::NotificationCenter::defaultCenter();
  center.addObserver(shared_from_this(), kThemeChangeNotification, nullptr, [weak](const fnd::Notification& n) {
    if (auto self = weak.lock()) self->vcMsgThemeChange(n);
  });
  center.addObserver(shared_from_this(), fnd::UIApplicationWillChangeStatusBarFrameNotification, nullptr,
                     [weak](const fnd::Notification& n) {
                       if (auto self = weak.lock()) self->vcStatusBarFrameChange(n);
                     });
  initExtendedData();
  CMLOG(CMLogLevelInfo, "#>>>>>>>>>>>>>>>>>>+Init View Ctrl: %@", std::string(className()));
}

void CMViewController::viewDidLoad() {
  ui::ViewController::viewDidLoad();
  // A page made without create() is initialised before it builds its views.
  if (!initialised_) init();
  // Shake-to-edit: only pages that declare they can become first responder take it.
  if (canBecomeFirstResponder()) becomeFirstResponder();
  loadUIData();
}

void CMViewController::viewWillAppear(bool animated) {
  ui::ViewController::viewWillAppear(animated);
  loadToolView();
}

void CMViewController::viewDidAppear(bool animated) {
  ui::ViewController::viewDidAppear(animated);
  std::weak_ptr<CMViewController> weak = sharedAs<CMViewController>();
  fnd::DispatchQueue::mainQueue().async([weak] {
    if (auto self = weak.lock(); self && self->bInit_) self->bInit_ = false;
  });
  if (auto* nav = dynamic_cast<CMForbidPushNavigation*>(navigationController().get())) nav->setForbidPush(false);
}

void CMViewController::didReceiveMemoryWarning() {
  // The platform drops an off-screen view; the page lets go of its subviews first.
  if (isViewLoaded() && !view()->window() && appearState() == AppearState::Disappeared) receiveLowMemoryWarning();
  ui::ViewController::didReceiveMemoryWarning();
}

void CMViewController::vcMsgThemeChange(const fnd::Notification& notification) {
  CMLOG(CMLogLevelInfo, "Class:%@, ReceiveThemeChangeNotification:%@", std::string(className()),
        notification.userInfo);
  if (themeChangeActions_.empty()) return;
  // A callback may attach another one; run the ones present when the change came.
  const ThemeChangeActions actions = themeChangeActions_;
  for (const auto& [identifier, callback] : actions)
    if (callback) callback(notification.userInfo);
}

void CMViewController::updateLayout() {
  if (isViewLoaded()) view()->layoutIfNeeded();
}

bool CMViewController::isVisible() const {
  auto* self = const_cast<CMViewController*>(this);
  return self->isViewLoaded() && self->view()->window() != nullptr;
}

void CMViewController::attachThemeChangeCallback(ThemeChangeCallback callback, const std::string& identifier) {
  if (!callback) return;
  callback(fnd::Value());
  themeChangeActions_[identifier] = std::move(callback);
}

}  // namespace yrk
