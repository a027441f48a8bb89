#pragma once
// stkWeixinLoginView and stkQQLoginView: self-contained 50x50 WeChat and QQ login buttons for
// pages that want one button with a delegate (no page uses them at present).
//
// stkWeixinLoginView ("wx_login"): a tap observes "NotifyWeixinLogined" and sends the WeChat
// kit's authorisation request (the login scope, state "2015") with the view as the kit's
// delegate. An authorisation response with error code 0, through the notification or the kit,
// keeps its code and state, saves "uik_weixinCode" and tells the delegate (WeixinLoginClicked);
// other responses are ignored.
//
// stkQQLoginView ("qq_login"): a tap records operation 1316 and starts the QQ kit's
// authorisation ("get_user_info", "add_t") with the view as delegate. A login with an access
// token keeps openId and accessToken, saves "uik_qqopenid" and "uik_qqaccesstoken" and tells
// the delegate (qqLoginClicked); without one it toasts "登录不成功 没有获取accesstoken". Failures
// toast "用户取消登录" / "登录失败", "无网络连接，请设置网络", "退出登录成功，请重新登录".
//
// Main thread.

#include <memory>
#include <string>

#include "Foundation/NotificationCenter.h"
#include "SDK/TencentOAuth.h"
#include "SDK/WXApi.h"
#include "UIKit/Button.h"
#include "UIKit/View.h"

namespace yrk {

class stkWeixinLoginView;
class stkQQLoginView;

class stkWeixinLoginViewDelegate {
 public:
  virtual ~stkWeixinLoginViewDelegate() = default;
  virtual void WeixinLoginClicked(stkWeixinLoginView& view) {}
};

class stkQQLoginViewDelegate {
 public:
  virtual ~stkQQLoginViewDelegate() = default;
  virtual void qqLoginClicked(stkQQLoginView& view) {}
};

class stkWeixinLoginView : public ui::View, public sdk::WXApiDelegate {
  FND_CLASS(stkWeixinLoginView)

 public:
  static std::shared_ptr<stkWeixinLoginView> initWithDefault();
  stkWeixinLoginView();
  ~stkWeixinLoginView() override;

  void setDelegate(std::weak_ptr<stkWeixinLoginViewDelegate> delegate) { delegate_ = std::move(delegate); }
  void tapped();
  void onResp(const std::shared_ptr<fnd::Object>& response) override;

  const std::string& code() const { return code_; }
  const std::string& state() const { return state_; }
  const std::shared_ptr<ui::Button>& button() const { return button_; }

 private:
  void stopObserving();
  std::weak_ptr<stkWeixinLoginViewDelegate> delegate_;
  std::shared_ptr<ui::Button> button_;
  std::shared_ptr<fnd::Object> observer_;
  std::string code_;
  std::string state_;
};

class stkQQLoginView : public ui::View, public sdk::TencentSessionDelegate {
  FND_CLASS(stkQQLoginView)

 public:
  static std::shared_ptr<stkQQLoginView> initWithDefault();
  stkQQLoginView();

  void setDelegate(std::weak_ptr<stkQQLoginViewDelegate> delegate) { delegate_ = std::move(delegate); }
  void tapped();
  void tencentDidLogin() override;
  void tencentDidNotLogin(bool cancelled) override;
  void tencentDidNotNetWork() override;
  void tencentDidLogout() override;

  const std::string& openId() const { return openId_; }
  const std::string& accessToken() const { return accessToken_; }
  const std::shared_ptr<ui::Button>& button() const { return button_; }

 private:
  std::weak_ptr<stkQQLoginViewDelegate> delegate_;
  std::shared_ptr<ui::Button> button_;
  std::shared_ptr<sdk::TencentOAuth> oauth_;
  std::string openId_;
  std::string accessToken_;
};

}  // namespace yrk
