/*
 * Gives the account pages their shared login, back and busy-sign behaviour on top of the stock
 * base page. A login starts by putting up a HUD, goes through accountService(), and comes back
 * through the block made by whenAnswered, which takes the sign away and stops on an error. Only a
 * successful answer reaches runLoginSuccessCallback, at once, after a delay or after the coin
 * overlay is tapped. The delayed steps hold the page weakly, so a page closed in the meantime is
 * neither kept alive nor called.
 */
#include "YRKAccountBaseViewController.h"

#include "CMLogMessage.h"
#include "DLUserManagement.h"
#include "Foundation/Dispatch.h"
#include "UIKit/NavigationController.h"
#include "UIKit/ProgressHUD.h"
#include "UIKit/Toast.h"
#include "UIViewController+Util.h"
#include "YRKAccountDataModule.h"
#include "YRKCommonRequestModule.h"
#include "YRKGetHVCoinsView.h"
#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"

namespace yrk {

YRKAccountBaseViewController::~YRKAccountBaseViewController() {
  loginSuccessCallback_ = nullptr;
  backNaviPressedCallback_ = nullptr;
}

void YRKAccountBaseViewController::initExtendedData() {
  YRKStockBaseViewController::initExtendedData();
  accountService_ = YRKAccountDataModule::sharedPointer();
}

YRKAccountDataModule& YRKAccountBaseViewController::accountService() const {
  // Falls back to the shared instance while accountService_ is still empty, that is before
  // initExtendedData has run, so callers always get a usable reference.
  return accountService_ ? *accountService_ : YRKAccountDataModule::sharedInstance();
}

void YRKAccountBaseViewController::loadUIData() {
  YRKStockBaseViewController::loadUIData();
  YRKStockBaseViewController_CustomNavigationItem::setBackBtn(*this);
  attachThemeChangeCallback(
      [this](const fnd::Value&) {
        if (auto theme = YRKProjectContext::sharedInstance().currentTheme())
          view()->setBackgroundColor(theme->colorForBackgroundView());
      },
      "YRKAccountBaseViewController.background");
}

bool YRKAccountBaseViewController::runLoginSuccessCallback() {
  if (!loginSuccessCallback_) return false;
  auto callback = loginSuccessCallback_;  // the page keeps its block
  callback(sharedAs<ui::ViewController>());
  return true;
}

void YRKAccountBaseViewController::handleNaviBack(const Sender&) {
  if (backNaviPressedCallback_) {
    // Runs a local copy, so the block stays valid while it runs even if it rebinds the member or
    // lets the page go.
    auto callback = backNaviPressedCallback_;
    callback(sharedAs<ui::ViewController>());
    return;
  }
  auto nav = navigationController();
  if (!nav) {
    dismissViewController(true);
    return;
  }
  // Only the top page may pop: popping from further down would remove whichever page lies above
  // this one.
  if (nav->topViewController().get() == this)
    nav->popViewController(true);
  else
    nav->dismissViewController(true);
}

void YRKAccountBaseViewController::endBusy(Busy busy) {
  // The value must name the sign the caller put up before its request, since each case removes
  // just its own kind and another sign would stay on screen.
  switch (busy) {
    case Busy::None: break;
    case Busy::Panel: UIViewController_Util::hideBusyIndicatorHud(*this); break;
    case Busy::Indicator: UIViewController_Util::hideIndicateHud(*this); break;
    case Busy::Progress: ui::ProgressHUD::hideHUDForView(*view(), true); break;
  }
}

YRKAccountCallback YRKAccountBaseViewController::onMainQueue(YRKAccountCallback callback) {
  // Reply and error arrive as references that may end with the call, so the queued block captures
  // copies of both.
  return [callback = std::move(callback)](const fnd::Value& reply, const DLErrorPtr& error) {
    fnd::DispatchQueue::mainQueue().async([callback, reply, error] { callback(reply, error); });
  };
}

void YRKAccountBaseViewController::logInAndRunBlock(const std::string& name, const std::string& password,
                                                    std::function<void()> finished) {
  // This HUD sits on the page's view, which is why the answer below is built with Busy::Progress.
  if (auto hud = ui::ProgressHUD::showHUDAddedTo(*view(), true)) hud->setLabelText("正在登录");
  auto answer = whenAnswered<YRKAccountBaseViewController>(Busy::Progress, [](YRKAccountBaseViewController& page,
                                                                              const fnd::Value&) {
    showToast("登录成功！");
    std::weak_ptr<YRKAccountBaseViewController> weak = page.sharedAs<YRKAccountBaseViewController>();
    fnd::DispatchQueue::mainQueue().after(0.5, [weak] {
      if (auto p = weak.lock()) p->runLoginSuccessCallback();
    });
  });
  accountService().doUserLoginWithUserName(
      name, password, [answer, finished](const fnd::Value& reply, const DLErrorPtr& error) {
        // Runs outside the block from whenAnswered, so it is called on failure too, and even when
        // the page is already gone.
        if (finished) finished();
        answer(reply, error);
      });
}

void YRKAccountBaseViewController::handleDeviceLoginSuccessWithName(const std::string& name, const std::string& password,
                                                                    int64_t hvCoins) {
  CMLOG(CMLogLevelInfo, "设备注册成功，使用返回的账户登录...");
  if (auto hud = UIViewController_Util::showIndicateHud(*this)) hud->setLabelText("正在登录...");
  // Read before the request starts, because the login itself may change the state that "ReLogin"
  // is meant to report.
  const bool wasLoggedIn = DLUserManagement::sharedDLUserManagement().isLogin();
  accountService().doUserLoginWithUserName(
      name, password, fnd::Value::dictionary({{"ReLogin", wasLoggedIn}, {kUikIsAutoLogin, false}}),
      whenAnswered<YRKAccountBaseViewController>(Busy::Indicator, [hvCoins](YRKAccountBaseViewController& page,
                                                                            const fnd::Value&) {
        // With 0 coins the block runs straight away; with 1 it waits for a tap on the overlay.
        if (hvCoins < 1) {
          page.runLoginSuccessCallback();
          return;
        }
        std::weak_ptr<YRKAccountBaseViewController> weak = page.sharedAs<YRKAccountBaseViewController>();
        auto coins = YRKGetHVCoinsView::coinViewWithCoins(hvCoins);
        coins->bindOverlayTapped([weak] {
          if (auto p = weak.lock()) p->runLoginSuccessCallback();
        });
        coins->show();
      }));
}

void YRKAccountBaseViewController::showToast(const std::string& text) {
  ui::ToastCenter::shared().show(text, kToastSeconds);
}

void YRKAccountBaseViewController::addOperationItem(int64_t code) {
  YRKCommonRequestModule::sharedInstance().addOperationItem(code);
}

}  // namespace yrk
