#pragma once
// YRKLTVerifierPhoneNumberViewController ("验证手机号"): binds a mobile number to the account.
// A tip (setTipText), the number ("请输入手机号"), the SMS code ("请输入验证码"), "获取验证码",
// "提交" and "以后再说".
//
// "获取验证码": the number (the field's, else the one asked before; none: "请输入正确的手机号码！")
// goes to 2972/111; on success "验证码发送成功" and a 60-second countdown on the application
// clock ("剩余 59 秒" ... "剩余 1 秒", the button disabled; "获取验证码" again on the sixtieth
// tick); 1 "手机号码错误", other "其它错误". "提交": 2972/129 with the user's name and password
// (MD5 + RSA), the number the code was asked for and the code: 0 stores the number and
// calls VerifierSucceed (here: report 11; the improvement page may show a confirmation first); 1 "用户名密码错误", 2 "验证码错误", 3 asks "注意" / "该手机号已经绑定%@帐号，继续
// 操作将解除原绑定关系，是否继续?" and "继续" sends it again with force, 5 "该帐号已绑定手机号！",
// else "其他原因错误". Back and "以后再说" report 12. Main thread.

#include <memory>
#include <string>

#include "Foundation/Timer.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/TextField.h"
#include "YRKLTAccountBaseViewController.h"

namespace yrk {

class YRKLTVerifierPhoneNumberViewController : public YRKLTAccountBaseViewController {
  FND_CLASS(YRKLTVerifierPhoneNumberViewController)

 public:
  static constexpr int kCountdownSeconds = 60;
  ~YRKLTVerifierPhoneNumberViewController() override;

  void initExtendedData() override;
  void loadUIData() override;
  void setTipText(std::string tip);
  void btnAction(int64_t tag);
  void getVeriCode(const std::string& number);
  // The number has been bound.
  virtual void VerifierSucceed();

  int seconds() const { return seconds_; }
  bool isCounting() const { return timer_ != nullptr; }
  // The white panel holding every control (openers may move it).
  std::shared_ptr<ui::View> moveBackView() const { return panel_; }
  std::shared_ptr<ui::Label> attachTip() const { return tipLabel_; }
  std::shared_ptr<ui::TextField> mobileTextField() const { return mobile_; }
  std::shared_ptr<ui::TextField> vericodeTextField() const { return code_; }
  std::shared_ptr<ui::Button> getVericodeButton() const { return getCode_; }
  std::shared_ptr<ui::Button> submitButton() const { return submit_; }

 private:
  void startTimer();
  void releaseTimer();
  void tick();
  void submit(bool force);
  void setButtonEnabled(bool on);

  std::string tip_;
  std::string mobileNumber_;
  int seconds_ = 0;
  std::shared_ptr<fnd::Timer> timer_;
  std::shared_ptr<ui::View> panel_;
  std::shared_ptr<ui::Label> tipLabel_;
  std::shared_ptr<ui::TextField> mobile_, code_;
  std::shared_ptr<ui::Button> getCode_, submit_, later_;
};

}  // namespace yrk
