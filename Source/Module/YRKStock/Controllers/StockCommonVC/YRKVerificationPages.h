#pragma once
// The pages that work with a mobile number and an SMS code.
//
// Asking for a code (all three pages): a text that is not "1" and ten digits toasts
// "请输入正确的手机号" and sends nothing. Otherwise the code request (client type 0) goes out
// (the forgotten-password and completion pages' button takes no touches meanwhile); an error
// toasts its text, status 0 "验证码发送成功" and starts the count-down on the button, 1
// "手机号码错误", other "服务器异常,请稍后再试". The count-down (one counter per page class, shared
// by its pages) disables the button, titled "剩余%d秒" from 59 down to 0, one step a second, and
// after 60 seconds enables it again ("获取验证码"); it runs on after the page is left.
//
// YRKVerifyMobileViewController ("手机验证"): the device login with a verified mobile. Send: empty
// code or number does nothing; the device login (push token, device id, code, number) behind
// "正在加载..."; an error toasts its text, another reply "服务器异常"; status 0-2 keep the number's
// MD5 as the bound mobile and log in with the account handed out (its block, bound by the login
// page, pops this page); 3 or 5 toast the reply's message; 4 "服务器异常，请使用用户名密码注册".
//
// YRKForgetPasswordViewController ("密码重置"): checks "请先获取验证码" (no number),
// "请输入验证码", "请输入密码", then resets the password of the account bound to the number
// (2972/139, the code read as a decimal integer); status 0 keeps the account's name and pushes
// the reset success page; 1 "验证码错误"; other "服务器异常,请稍后再试". The switch in the
// password field shows ("ABC") or hides ("●●●") the password.
//
// YRKFindPwdSuccessViewController ("重置密码"): "操作成功！", the account name and "完成", which
// pops back to the common login page when that is on the stack.
//
// YRKCompleteAccountInfoViewController ("完善账号信息"): binds a mobile number to the logged-in
// account (busy panel): 0 "绑定成功！" and back to the root 0.1 s later; 1 "您当前登录的用户名密码
// 错误，请重新登录！", a logout and back to the root; 2 "校验码错误"; 3 asks "注意" whether to take
// the number from the other account ("取消" / "继续": sends again, forced); 4 "服务器异常，请稍后
// 再试！". "放弃" pops the page and asks "提示" whether to log out ("确定": logout, back to root).
//
// Main thread.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "UIKit/Button.h"
#include "UIKit/TextField.h"
#include "YRKAccountBaseViewController.h"

namespace yrk {

// The count-down on a code button, one counter per page class.
class YRKCodeCountdown {
 public:
  static constexpr int kSeconds = 60;
  static void btnCountDown(const std::string& pageClass, const std::shared_ptr<ui::Button>& button, int seconds);
  static int counter(const std::string& pageClass);
  static void reset(const std::string& pageClass);
};

class YRKVerifyMobileViewController : public YRKAccountBaseViewController, public ui::TextFieldDelegate {
  FND_CLASS(YRKVerifyMobileViewController)

 public:
  ~YRKVerifyMobileViewController() override;
  void initExtendedData() override;
  void loadUIData() override;

  void handleGetVerifyCode();
  void handleGoToYRK();
  void handleTapGesture();
  bool textFieldShouldReturn(ui::TextField& field) override;

  const std::shared_ptr<ui::TextField>& tfMobile() const { return tfMobile_; }
  const std::shared_ptr<ui::TextField>& tfCode() const { return tfCode_; }
  const std::shared_ptr<ui::Button>& btnGetCode() const { return btnGetCode_; }
  const std::shared_ptr<ui::Button>& btnGO() const { return btnGO_; }

 private:
  std::shared_ptr<ui::View> viewMobile_;
  std::shared_ptr<ui::View> viewCOde_;
  std::shared_ptr<ui::TextField> tfMobile_;
  std::shared_ptr<ui::TextField> tfCode_;
  std::shared_ptr<ui::Button> btnGetCode_;
  std::shared_ptr<ui::Button> btnGO_;
};

class YRKForgetPasswordViewController : public YRKAccountBaseViewController, public ui::TextFieldDelegate {
  FND_CLASS(YRKForgetPasswordViewController)

 public:
  void initExtendedData() override;
  void loadUIData() override;

  void _handleGetVerifyCodeBtnPressed();
  void _handleSubmitBtnPressed();
  bool textFieldShouldReturn(ui::TextField& field) override;

  const std::shared_ptr<ui::TextField>& phoneNoTextField() const { return phone_; }
  const std::shared_ptr<ui::TextField>& vericodeTextField() const { return code_; }
  const std::shared_ptr<ui::TextField>& passwordTextField() const { return password_; }
  const std::shared_ptr<ui::Button>& getVericodeButton() const { return getCode_; }
  const std::shared_ptr<ui::Button>& submitButton() const { return submit_; }
  const std::shared_ptr<ui::Button>& switchShowPwd() const { return switch_; }

 private:
  std::shared_ptr<ui::TextField> phone_;
  std::shared_ptr<ui::TextField> code_;
  std::shared_ptr<ui::TextField> password_;
  std::shared_ptr<ui::Button> getCode_;
  std::shared_ptr<ui::Button> submit_;
  std::shared_ptr<ui::Button> switch_;
};

class YRKFindPwdSuccessViewController : public YRKAccountBaseViewController {
  FND_CLASS(YRKFindPwdSuccessViewController)

 public:
  void initExtendedData() override;
  void loadUIData() override;
  void handleDone();
};

class YRKCompleteAccountInfoViewController : public YRKAccountBaseViewController {
  FND_CLASS(YRKCompleteAccountInfoViewController)

 public:
  void initExtendedData() override;
  void loadUIData() override;

  void _handleGetVerifyCodeBtnPressed();
  void _handleSubmitBtnPressed();
  void _handleCancelBtnPressed();
  // The force flag of the binding: one for every page of the class, set by "继续", never cleared.
  static bool isForce();
  static void setIsForce(bool on);

  const std::shared_ptr<ui::TextField>& tf_phone() const { return phone_; }
  const std::shared_ptr<ui::TextField>& tf_verify() const { return code_; }
  const std::shared_ptr<ui::Button>& getCodeButton() const { return getCode_; }

 private:
  std::shared_ptr<ui::TextField> phone_;
  std::shared_ptr<ui::TextField> code_;
  std::shared_ptr<ui::Button> getCode_;
};

}  // namespace yrk
