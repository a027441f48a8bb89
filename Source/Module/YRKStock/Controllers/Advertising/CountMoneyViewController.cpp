#include "CountMoneyViewController.h"

#include <mutex>

#include "DLUserManagement.h"
#include "Foundation/Text.h"
#include "Foundation/ClassRegistry.h"
#include "UIControl+BlockActionInvoke.h"
#include "UIKit/BarButtonItem.h"
#include "UIKit/NavigationController.h"
#include "YRKAppContext.h"
#include "YRKTokenLinks.h"

namespace yrk {

namespace CountMoneyViewController_detail {

std::mutex& userGuard() {
  static auto* m = new std::mutex();
  return *m;
}

CountMoneyViewController::User& installedUser() {
  static auto* user = new CountMoneyViewController::User();
  return *user;
}

CountMoneyViewController::User user() {
  CountMoneyViewController::User u;
  {
    std::lock_guard lock(userGuard());
    u = installedUser();
  }
  if (!u.isLogin) u.isLogin = [] { return DLUserManagement::sharedDLUserManagement().isLogin(); };
  if (!u.browserValidToken)
    u.browserValidToken = [] { return DLUserManagement::sharedDLUserManagement().browserValidToken().value_or(""); };
  return u;
}

}  // namespace CountMoneyViewController_detail

namespace CMD = CountMoneyViewController_detail;

void CountMoneyViewController::setUser(User user) {
  std::lock_guard lock(CMD::userGuard());
  CMD::installedUser() = std::move(user);
}

CountMoneyViewController::CountMoneyViewController() : YRKCommonWebViewController() {}

void CountMoneyViewController::init() {
  YRKCommonWebViewController::init();
  setTitle(kTitle);
}

void CountMoneyViewController::initExtendedData() {
  YRKCommonWebViewController::initExtendedData();
  setHasBackBtn(true);
  setShowNav(true);
}

void CountMoneyViewController::loadUIData() {
  YRKCommonWebViewController::loadUIData();
  _addRightBarBtn();
  view()->setBackgroundColor(gfx::Color::white());
}

void CountMoneyViewController::viewWillAppear(bool animated) {
  YRKCommonWebViewController::viewWillAppear(animated);
  if (lumenCoinButton_) lumenCoinButton_->setHidden(!CMD::user().isLogin());
}

std::string CountMoneyViewController::getInitialUrl() const {
  return YRKConfiguredServer("AdvertWebServer") +
         fnd::format("/adsFrontv/financialStreet.php?service=index&marked=iphcloud&version=%@",
                     YRKAppContext::sharedInstance().currentVersionNum());
}

bool CountMoneyViewController::isHomePage() const {
  return webView() && webView()->request().url.find(kStartPath) != std::string::npos;
}

std::map<std::string, std::string> CountMoneyViewController::headersForUrl(const std::string& url) const {
  const auto u = CMD::user();
  if (!u.isLogin()) return {};
  const std::string token = u.browserValidToken();
  if (token.empty() || !YRKTokenLinks::mayCarryToken(url, YRKTokenLinks::tokenHosts())) return {};
  return {{"token", token}};
}

void CountMoneyViewController::_addRightBarBtn() {
  lumenCoinButton_ = std::make_shared<ui::Button>(gfx::Rect{0, 0, 60, 30});
  lumenCoinButton_->setTitle(kCoinTitle, ui::ControlState::Normal);
  lumenCoinButton_->titleLabel()->setFont(gfx::Font::systemFont(15));
  lumenCoinButton_->setTitleColor(gfx::Color::fromRGB(180, 189, 206), ui::ControlState::Normal);
  lumenCoinButton_->setTitleColor(gfx::Color::fromRGB(0, 172, 249), ui::ControlState::Highlighted);
  lumenCoinButton_->setHidden(true);
  std::weak_ptr<CountMoneyViewController> weak = sharedAs<CountMoneyViewController>();
  UIButton_Util::bindTouchUpInsideEventCallback(*lumenCoinButton_, [weak](ui::Control&) {
    if (auto self = weak.lock()) self->_lumenCoinButtonClick();
  });
  navigationItem().setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(lumenCoinButton_));
}

void CountMoneyViewController::_lumenCoinButtonClick() {
  auto page = fnd::ClassRegistry::shared().createAs<ui::ViewController>("YRKMyLumenCoinViewController");
  if (auto nav = navigationController(); nav && page) nav->pushViewController(page, true);
}

}  // namespace yrk
