#pragma once
// The security centre's panels, one per tab and state, and its header's level view:
//
// - YRKLTSettingDrawPasswordView (no withdrawal password yet): "设 置" runs its action (the
//   centre pushes the setting page).
// - YRKLTFinishedSetWithdrawalView (set): two rows, "修改提款密码" and "拨打客服找回提款密码"; a tap
//   runs the row action with the row index.
// - YRKLTRealNameAuthenView (no verified identity): name and identity number; "提 交" checks
//   ("姓名和身份证号不能为空", "姓名不能为空", "身份证号不能为空", "身份证号码输入错误，请重新输入":
//   YRKLTAccountChecks::validateIDCardNumber) and hands both texts as typed to its delegate.
// - YRKLTFinishedRealNameAuthView: the legal name and identity number, and "重新认证", which
//   does nothing: a verified identity is not changed from the application.
// - YRKLTPhoneAuthView (no phone bound): number and SMS code. "获取验证码" (enabled while the
//   number has 11 characters) needs "1" and ten digits ("请输入正确的手机号") and asks the delegate;
//   the delegate restarts the 60-second countdown (startTimer, on the application clock: "剩余 59
//   秒" ... "剩余 1 秒", then "获取验证码" again) once the code was sent. Editing the number stops
//   the countdown. "提 交" needs both fields ("手机号码和验证码不能为空", "手机号码不能为空",
//   "验证码不能为空") and hands {"PhoneNumber", "SecurityCode"} to the delegate.
// - YRKLTFinishedPhoneAuthView: the number masked (maskedPhoneNumber: from five characters on,
//   every one but the first two and the last two is "*").
// - YRKLTSecurityLevelView: three icons, green (1, 127, 1) for the items done, grey (160, 160,
//   160) for the open ones, and the hint "点击完善身份信息，领奖更方便！" while any is open.
// Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Foundation/Timer.h"
#include "Foundation/Value.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/TextField.h"
#include "UIKit/View.h"

namespace yrk {

struct YRKLTAccountInfo;

namespace YRKLTAccountFormLook {
inline constexpr gfx::Color kPageBackground = gfx::Color::fromRGB(255, 233, 200);
inline constexpr gfx::Color kPanelBackground = gfx::Color::fromRGB(255, 250, 238);
inline constexpr gfx::Color kDarkGrey = gfx::Color::fromRGB(80, 80, 80);
inline constexpr gfx::Color kOrange = gfx::Color::fromRGB(252, 83, 31);
std::shared_ptr<ui::Label> caption(const gfx::Rect& frame, const std::string& text, double size = 12,
                                   gfx::Color colour = kDarkGrey);
std::shared_ptr<ui::TextField> field(const gfx::Rect& frame, const std::string& placeholder, bool secure);
// The form's red-brown button; `action` runs on a tap.
std::shared_ptr<ui::Button> button(const gfx::Rect& frame, const std::string& title, std::function<void()> action);
std::string maskedPhoneNumber(const std::string& number);
}  // namespace YRKLTAccountFormLook

class YRKLTSettingDrawPasswordView : public ui::View {
  FND_CLASS(YRKLTSettingDrawPasswordView)

 public:
  YRKLTSettingDrawPasswordView(const gfx::Rect& frame, std::function<void()> settingAction);
  std::shared_ptr<ui::Button> settingButton() const { return settingButton_; }

 private:
  std::shared_ptr<ui::Button> settingButton_;
};

class YRKLTFinishedSetWithdrawalView : public ui::View {
  FND_CLASS(YRKLTFinishedSetWithdrawalView)

 public:
  YRKLTFinishedSetWithdrawalView(const gfx::Rect& frame, std::function<void(int row)> rowAction);
};

class YRKLTRealNameAuthenViewDelegate {
 public:
  virtual ~YRKLTRealNameAuthenViewDelegate() = default;
  virtual void submitWithRealName(const std::string& name, const std::string& idNumber) = 0;
};

class YRKLTRealNameAuthenView : public ui::View {
  FND_CLASS(YRKLTRealNameAuthenView)

 public:
  explicit YRKLTRealNameAuthenView(const gfx::Rect& frame);
  void setDelegate(std::weak_ptr<YRKLTRealNameAuthenViewDelegate> delegate) { delegate_ = std::move(delegate); }
  void buttonAction();
  std::shared_ptr<ui::TextField> userNameField() const { return userNameField_; }
  std::shared_ptr<ui::TextField> userNumberField() const { return userNumberField_; }
  std::shared_ptr<ui::Button> submitButton() const { return submitButton_; }

 private:
  std::weak_ptr<YRKLTRealNameAuthenViewDelegate> delegate_;
  std::shared_ptr<ui::TextField> userNameField_, userNumberField_;
  std::shared_ptr<ui::Button> submitButton_;
};

class YRKLTFinishedRealNameAuthView : public ui::View {
  FND_CLASS(YRKLTFinishedRealNameAuthView)

 public:
  YRKLTFinishedRealNameAuthView(const gfx::Rect& frame, const std::string& realName, const std::string& idNumber);
  // The nickname is not shown.
  void showNickName(const std::string& nickName, const std::string& realName, const std::string& idNumber);
  void buttonAction() {}
  std::shared_ptr<ui::Label> realNameLabel() const { return realNameLabel_; }
  std::shared_ptr<ui::Label> IDNumberLabel() const { return IDNumberLabel_; }
  std::shared_ptr<ui::Button> reIdentifyButton() const { return reIdentifyButton_; }

 private:
  std::shared_ptr<ui::Label> realNameLabel_, IDNumberLabel_;
  std::shared_ptr<ui::Button> reIdentifyButton_;
};

class YRKLTPhoneAuthViewDelegate {
 public:
  virtual ~YRKLTPhoneAuthViewDelegate() = default;
  virtual void getSecurityCode(const std::string& number) = 0;
  virtual void submit(const fnd::Value& phoneAndCode) = 0;
};

class YRKLTPhoneAuthView : public ui::View {
  FND_CLASS(YRKLTPhoneAuthView)

 public:
  static constexpr int kCountdownSeconds = 60;
  YRKLTPhoneAuthView(const gfx::Rect& frame, const std::string& text1, const std::string& text2);
  ~YRKLTPhoneAuthView() override;
  void setDelegate(std::weak_ptr<YRKLTPhoneAuthViewDelegate> delegate) { delegate_ = std::move(delegate); }
  void startTimer();
  void stopCountTimer();
  void releaseTimer();
  void getCodeAction();
  void submitAction();
  void valueChange();
  int seconds() const { return seconds_; }
  std::shared_ptr<ui::TextField> phoneNumberTextField() const { return phone_; }
  std::shared_ptr<ui::TextField> securityCodeTextField() const { return code_; }
  std::shared_ptr<ui::Button> getSecurityCodeButton() const { return getCode_; }
  std::shared_ptr<ui::Button> submitButton() const { return submit_; }

 private:
  void timerFire();
  void securityButtonStatus(bool enabled);
  std::weak_ptr<YRKLTPhoneAuthViewDelegate> delegate_;
  int seconds_ = kCountdownSeconds;
  std::shared_ptr<fnd::Timer> timer_;
  std::shared_ptr<ui::TextField> phone_, code_;
  std::shared_ptr<ui::Button> getCode_, submit_;
};

class YRKLTFinishedPhoneAuthView : public ui::View {
  FND_CLASS(YRKLTFinishedPhoneAuthView)

 public:
  YRKLTFinishedPhoneAuthView(const gfx::Rect& frame, const std::string& phoneNumber);
  std::shared_ptr<ui::Label> phoneNumber() const { return phoneNumber_; }

 private:
  std::shared_ptr<ui::Label> phoneNumber_;
};

class YRKLTSecurityLevelView : public ui::View {
  FND_CLASS(YRKLTSecurityLevelView)

 public:
  static constexpr gfx::Color kBound = gfx::Color::fromRGB(1, 127, 1);
  static constexpr gfx::Color kOpen = gfx::Color::fromRGB(160, 160, 160);
  explicit YRKLTSecurityLevelView(const gfx::Rect& frame);
  void setSafeInfo(const YRKLTAccountInfo& info);
  std::shared_ptr<ui::Label> passwordAuth() const { return icons_[0]; }
  std::shared_ptr<ui::Label> realnameAuth() const { return icons_[1]; }
  std::shared_ptr<ui::Label> phoneAuth() const { return icons_[2]; }
  std::shared_ptr<ui::Label> safeLevelLabel() const { return safeLevelLabel_; }

 private:
  std::shared_ptr<ui::Label> icons_[3];
  std::shared_ptr<ui::Label> safeLevelLabel_;
};

}  // namespace yrk
