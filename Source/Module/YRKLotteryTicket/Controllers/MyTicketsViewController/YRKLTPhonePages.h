#pragma once
// The two pages that lay the phone form (YRKLTPhoneAuthView) out on their own, both on
// YRKLTPhoneFormViewController: the back button pops; background 255/233/200; a light panel at
// (5, 5) of the visible area, the width less 10 by 254, with the form over it at the same frame;
// the return key moves from the number to the code and closes the keyboard from the code; a tap
// outside the fields closes the keyboard. No page opens either; they are made by class name.
//
// YRKLTBindingNewPhoneViewController ("绑定新手机"; captions "请输入新手机号码:", "请输入验证码:")
// is the form's delegate. "获取验证码" sends 2972/111 (purpose 0, the number) through the account
// module: status 0 "验证码发送成功！" and the countdown starts again; any other answer, or none,
// "验证码发送失败，请再试一次！". "提 交" (the form's checks passed) shows the dimmed progress
// display, keeps the number and binds it with 2972/129 for the logged-in user (the password as
// its digest, never forced): 0 stores the number as "uik_mobile" and pops the page; 1 "用户名密码错误",
// 2 "验证码错误", 3 "该手机号码已经被绑定，请更换手机号码", any other answer or none "其他原因错误".
//
// YRKLTUnbundlingOldPhoneViewController ("解绑旧手机"; captions "请输入旧手机号码:", "请输入验证码:"):
// the form without a delegate, so its buttons only run the form's input checks.
// Main thread; the account module's answers are taken on the main queue.

#include <memory>
#include <string>

#include "UIKit/TextField.h"
#include "YRKLTAccountBaseViewController.h"
#include "YRKLTSafeCenterViews.h"

namespace yrk {

class YRKLTPhoneFormViewController : public YRKLTAccountBaseViewController, public ui::TextFieldDelegate {
  FND_CLASS(YRKLTPhoneFormViewController)

 public:
  ~YRKLTPhoneFormViewController() override;
  void loadUIData() override;
  bool textFieldShouldReturn(ui::TextField& field) override;

  std::shared_ptr<YRKLTPhoneAuthView> phoneAuthView() const { return phoneAuthView_; }

 protected:
  // The captions over the two fields.
  virtual const char* numberCaption() const = 0;
  virtual const char* codeCaption() const = 0;
  // Whether the page hears the form's buttons.
  virtual bool answersForm() const { return false; }

 private:
  std::shared_ptr<YRKLTPhoneAuthView> phoneAuthView_;
};

class YRKLTBindingNewPhoneViewController : public YRKLTPhoneFormViewController, public YRKLTPhoneAuthViewDelegate {
  FND_CLASS(YRKLTBindingNewPhoneViewController)

 public:
  void initExtendedData() override;
  void getSecurityCode(const std::string& number) override;
  void submit(const fnd::Value& phoneAndCode) override;
  const std::string& phoneNumberStr() const { return phoneNumberStr_; }

 protected:
  const char* numberCaption() const override { return "请输入新手机号码:"; }
  const char* codeCaption() const override { return "请输入验证码:"; }
  bool answersForm() const override { return true; }

 private:
  std::string phoneNumberStr_;
};

class YRKLTUnbundlingOldPhoneViewController : public YRKLTPhoneFormViewController {
  FND_CLASS(YRKLTUnbundlingOldPhoneViewController)

 public:
  void initExtendedData() override;

 protected:
  const char* numberCaption() const override { return "请输入旧手机号码:"; }
  const char* codeCaption() const override { return "请输入验证码:"; }
};

}  // namespace yrk
