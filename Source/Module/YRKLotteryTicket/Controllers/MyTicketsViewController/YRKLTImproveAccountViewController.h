#pragma once
// The account improvement pages, which ask a user without a bound mobile number to bind one.
//
// YRKLTImproveAccountViewController ("完善帐号信息"): the phone verification page under another
// title. After a successful binding it reports 11 at once, or, with isNeedComplete, pushes the
// confirmation page ("验证成功!" / "您可以使用验证过的手机号进行帐号找回") whose account
// delegate is this page's own, so that the confirmation reports straight to the page that opened
// this one. The recharge page and the buy hall open it.
//
// YRKLTImproveCompletedViewController ("完善帐号信息"): the confirmation. An operation line (bold
// 18, orange-red, centred) over a white panel 200 high (at 40 with an operation text, at the top
// without) holding the tip (grey 11, centred) and "完成"; "完成" and the back button report 11.
// The texts may be given before the page is shown. Main thread.

#include <memory>
#include <string>

#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "YRKLTVerifierPhoneNumberViewController.h"

namespace yrk {

class YRKLTImproveAccountViewController : public YRKLTVerifierPhoneNumberViewController {
  FND_CLASS(YRKLTImproveAccountViewController)

 public:
  void initExtendedData() override;
  void VerifierSucceed() override;

  bool isNeedComplete() const { return isNeedComplete_; }
  void setIsNeedComplete(bool on) { isNeedComplete_ = on; }

 private:
  bool isNeedComplete_ = false;
};

class YRKLTImproveCompletedViewController : public YRKLTAccountBaseViewController {
  FND_CLASS(YRKLTImproveCompletedViewController)

 public:
  void initExtendedData() override;
  void loadUIData() override;
  void setOperationText(std::string operation, std::string tip);
  void btnAction(int64_t tag);

  std::shared_ptr<ui::View> moveBackView() const { return panel_; }
  std::shared_ptr<ui::Label> operationLable() const { return operation_; }
  std::shared_ptr<ui::Label> attachTip() const { return tip_; }
  std::shared_ptr<ui::Button> doneButton() const { return done_; }

 private:
  void layoutTexts();
  std::string operationText_, tipText_;
  std::shared_ptr<ui::View> panel_;
  std::shared_ptr<ui::Label> operation_, tip_;
  std::shared_ptr<ui::Button> done_;
};

}  // namespace yrk
