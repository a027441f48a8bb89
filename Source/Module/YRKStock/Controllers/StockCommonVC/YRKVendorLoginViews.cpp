#include "YRKVendorLoginViews.h"

#include "CMLogMessage.h"
#include "DLUserManagement.h"
#include "UIControl+BlockActionInvoke.h"
#include "YRKAccountArtwork.h"
#include "YRKAccountBaseViewController.h"
#include "YRKAccountLinks.h"
#include "YRKVenderLoginManager.h"

namespace yrk {

namespace YRKVendorLoginViews_detail {

std::shared_ptr<ui::Button> fill(ui::View& view, const std::string& picture) {
  auto button = ui::Button::buttonWithType(ui::ButtonType::Custom);
  button->setFrame(view.bounds());
  button->setImage(YRKAccountArtwork::image(picture));
  view.addSubview(button);
  return button;
}

}  // namespace YRKVendorLoginViews_detail

namespace YRKVLVD = YRKVendorLoginViews_detail;

// ---------------------------------------------------------------- WeChat

std::shared_ptr<stkWeixinLoginView> stkWeixinLoginView::initWithDefault() {
  auto view = std::make_shared<stkWeixinLoginView>();
  std::weak_ptr<stkWeixinLoginView> weak = view;
  UIButton_Util::bindTouchUpInsideEventCallback(*view->button_, [weak](ui::Control&) {
    if (auto v = weak.lock()) v->tapped();
  });
  return view;
}

stkWeixinLoginView::stkWeixinLoginView() : ui::View(gfx::Rect{0, 0, 50, 50}) {
  setBackgroundColor(gfx::Color::clear());
  button_ = YRKVLVD::fill(*this, "wx_login");
}

stkWeixinLoginView::~stkWeixinLoginView() { stopObserving(); }

void stkWeixinLoginView::stopObserving() {
  if (observer_) fnd::NotificationCenter::defaultCenter().removeObserver(std::exchange(observer_, nullptr));
}

void stkWeixinLoginView::tapped() {
  stopObserving();
  std::weak_ptr<stkWeixinLoginView> weak = sharedAs<stkWeixinLoginView>();
  observer_ = fnd::NotificationCenter::defaultCenter().addObserverForName(
      "NotifyWeixinLogined", nullptr, [weak](const fnd::Notification& n) {
        auto view = weak.lock();
        if (!view) return;
        view->stopObserving();
        view->onResp(n.userInfo["weixinLoginData"].object());
      });
  sdk::WXApi::sendAuthReq(kWeixinLoginScope, kWeixinLoginState, weak);
}

void stkWeixinLoginView::onResp(const std::shared_ptr<fnd::Object>& response) {
  auto auth = std::dynamic_pointer_cast<sdk::SendAuthResp>(response);
  if (!auth || auth->errCode != sdk::kWXSuccess) return;
  code_ = auth->code;
  state_ = auth->state;
  DLUserManagement::sharedDLUserManagement().saveUserInfo(fnd::Value::dictionary({{kUikWeixinCode, code_}}));
  if (auto delegate = delegate_.lock()) delegate->WeixinLoginClicked(*this);
  // The code is a credential for the vendor login: the trace names the state only.
  CMLOG(CMLogLevelDebug, "code:%@,state:%@,errcode:%d", std::string("(hidden)"), state_, auth->errCode);
}

// ---------------------------------------------------------------- QQ

std::shared_ptr<stkQQLoginView> stkQQLoginView::initWithDefault() {
  auto view = std::make_shared<stkQQLoginView>();
  std::weak_ptr<stkQQLoginView> weak = view;
  UIButton_Util::bindTouchUpInsideEventCallback(*view->button_, [weak](ui::Control&) {
    if (auto v = weak.lock()) v->tapped();
  });
  return view;
}

stkQQLoginView::stkQQLoginView() : ui::View(gfx::Rect{0, 0, 50, 50}) {
  setBackgroundColor(gfx::Color::clear());
  button_ = YRKVLVD::fill(*this, "qq_login");
}

void stkQQLoginView::tapped() {
  YRKAccountBaseViewController::addOperationItem(YRKVenderLoginManager::kQQLoginOperation);
  oauth_ = std::make_shared<sdk::TencentOAuth>(YRKAccountLinks::qqAppId(), sharedAs<stkQQLoginView>());
  if (!oauth_->authorize({"get_user_info", "add_t"})) tencentDidNotNetWork();
}

void stkQQLoginView::tencentDidLogin() {
  if (!oauth_ || oauth_->accessToken().empty()) {
    YRKAccountBaseViewController::showToast("登录不成功 没有获取accesstoken");
    return;
  }
  openId_ = oauth_->openId();
  accessToken_ = oauth_->accessToken();
  DLUserManagement::sharedDLUserManagement().saveUserInfo(
      fnd::Value::dictionary({{kUikQQOpenId, openId_}, {kUikQQAccessToken, accessToken_}}));
  if (auto delegate = delegate_.lock()) delegate->qqLoginClicked(*this);
}

void stkQQLoginView::tencentDidNotLogin(bool cancelled) {
  YRKAccountBaseViewController::showToast(cancelled ? "用户取消登录" : "登录失败");
}

void stkQQLoginView::tencentDidNotNetWork() { YRKAccountBaseViewController::showToast("无网络连接，请设置网络"); }

void stkQQLoginView::tencentDidLogout() { YRKAccountBaseViewController::showToast("退出登录成功，请重新登录"); }

}  // namespace yrk
