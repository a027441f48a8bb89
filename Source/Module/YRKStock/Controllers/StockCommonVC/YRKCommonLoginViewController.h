#pragma once
// YRKCommonLoginViewController ("云澄登录"): login with a user name (or mobile number) and a
// password.
//
// Layout: a scroll view over the page (a tap beside the controls, or any scroll, dismisses the
// keyboard); the
// mark in a 100-point band; an 88-point panel (theme cell colour) with the name row and the
// password row (0.5-point separators, icons at x 20, fields from x 40, 14-point, clear buttons),
// filled with the stored user name and password when those are set; a 44-point row with
// "忘记密码" (the user-centre forgotten-password page) and "用户名注册" (the registration page,
// operation 1314); the "登录" button; at the foot "客服热线：" and the service number.
//
// Login: both fields are required ("用户名和密码不能为空！"); the keyboard goes, the button takes no
// touches, "正在登录" shows while the login runs with the texts as typed; then a failure toasts
// the error's text, a success toasts "登录成功！" and runs the login-success block 0.5 s later;
// the button takes touches again either way. Return in the name field moves to the password.
//
// Main thread.

#include <memory>

#include "UIKit/Button.h"
#include "UIKit/ScrollView.h"
#include "UIKit/TextField.h"
#include "YRKAccountBaseViewController.h"

namespace yrk {

class YRKCommonLoginViewController : public YRKAccountBaseViewController,
                                     public ui::TextFieldDelegate,
                                     public ui::ScrollViewDelegate {
  FND_CLASS(YRKCommonLoginViewController)

 public:
  void initExtendedData() override;
  void loadUIData() override;

  void handleLoginBtnPressed();
  void handleForgetPwdTapped();
  void _dismissKeyboard();
  bool textFieldShouldReturn(ui::TextField& field) override;
  void scrollViewDidScroll(ui::ScrollView& scrollView) override;
  void handleRefreshBtnPressed(const Sender& sender) override;

  // The forgotten-password page's address on the user-centre site.
  static std::string forgetPasswordUrl();

  const std::shared_ptr<ui::TextField>& tf_name() const { return tfName_; }
  const std::shared_ptr<ui::TextField>& tf_pwd() const { return tfPwd_; }
  const std::shared_ptr<ui::Button>& loginButton() const { return loginButton_; }
  const std::shared_ptr<ui::ScrollView>& scrollView() const { return scroll_; }

 private:
  std::shared_ptr<ui::ScrollView> scroll_;
  std::shared_ptr<ui::TextField> tfName_;
  std::shared_ptr<ui::TextField> tfPwd_;
  std::shared_ptr<ui::Button> loginButton_;
};

}  // namespace yrk
