#pragma once
// WTDHZQRegistController (registration kinds 3 and 51) and WTTPYZQRegistController (kind 7): the
// phone registration by text message. The page asks the broker (13056, or 13088 for the second
// kind; once the trade connection to the broker is up) for the text to send and the numbers to
// send it to, and shows "注册方法:用户需发送短信“<text>”至以下号码进行注册,..." with one row per
// number ("发送" opens the message composer with the text; "此设备没有短信功能" without one,
// "短信发送失败！" when the send fails).
//
// Registration numbers: one number, or a comma list read in pairs (label, number), each pair a
// row whose "发送" addresses the pair's number; an unpaired last entry is a row of its own.
//
// "验  证" checks the phone ("手机号码必须填写", "手机号码须为11位"), refreshes the broker's trade
// servers when none are saved (and resumes once they are there), clears the pending trade
// requests when the connection is up, and sends 13054 with the phone. Safety: a broker that puts
// the communication password into the reply has it decoded (WTCCZQRegist::decryptVerifyCode) into
// the phone verification only, never into a log or an alert; a broker that texts it (no code in
// the reply) gets the row "请输入短信收到的通信密码" under the numbers, where the user types it
// and "确  定" hands the pair to the verification.
// Main thread.

#include <memory>
#include <string>
#include <vector>

#include "TRDLoginReplies.h"
#include "UIKit/Label.h"
#include "UIKit/MessageComposeViewController.h"
#include "UIKit/TextField.h"
#include "WTViewBaseController.h"
#include "YRKTradePages.h"

namespace yrk {

class WTDHZQRegistController : public WTViewBaseController,
                               public WTRegistrationPage,
                               public ui::MessageComposeViewControllerDelegate {
  FND_CLASS(WTDHZQRegistController)

 public:
  static constexpr char kCodePrompt[] = "请输入短信收到的通信密码";

  ~WTDHZQRegistController() override;
  void init() override;
  void viewWillAppear(bool animated) override;
  void loadUIData() override;
  void backAction() override;

  void setCompanyName(const std::string& name) override { companyName_ = name; }
  void setLoginViewType(int32_t type) override { loginViewType_ = type; }
  const std::string& companyName() const { return companyName_; }
  int32_t loginViewType() const { return loginViewType_; }

  void addSMSMessageAndButton(const std::string& phoneMessage);
  void stopEditing();
  void sendMessage(int64_t tag);
  std::optional<std::string> cellPhoneVerifyErrorMsg() const;
  void verfyCellPhoneSendD();
  void submitVerify();
  // The texted code typed: hands the pair to the verification.
  void submitCode();
  void requestSeverListSuccess(const std::shared_ptr<YRKSecurityListItem>& broker) override;
  void messageComposeViewControllerDidFinishWithResult(ui::MessageComposeViewController& controller,
                                                       ui::MessageComposeResult result) override;

  const std::vector<std::string>& phoneArray() const { return phoneArray_; }
  const std::shared_ptr<TRDPackageData13056>& packageData13056() const { return packageData13056_; }
  const std::shared_ptr<ui::TextField>& cellPhoneField() const { return cellPhoneField_; }
  const std::shared_ptr<ui::TextField>& codeField() const { return codeField_; }
  const std::shared_ptr<ui::Label>& methodLabel() const { return methodLabel_; }
  // The "发送" buttons, by row.
  const std::vector<std::shared_ptr<ui::Button>>& sendButtons() const { return sendButtons_; }
  double yPos() const { return yPos_; }

 protected:
  // The registration text request (13056 here).
  virtual fnd::Value registrationTextRequest() const;
  // Frames of a paired row: first label, second label, button x.
  struct PairLayout {
    double firstX, firstWidth, secondX, secondWidth, buttonX;
  };
  virtual PairLayout pairLayout() const { return {20, 70, 90, 60, 160}; }

 private:
  std::shared_ptr<ui::Button> addSendButton(double x, int64_t tag);
  void showCodeRow();

  std::string companyName_;
  int32_t loginViewType_ = 1;
  double yPos_ = 10;
  std::vector<std::string> phoneArray_;
  std::shared_ptr<TRDPackageData13056> packageData13056_;
  std::shared_ptr<YRKTradeDataRequest> tradeRequest_;
  std::shared_ptr<ui::TextField> cellPhoneField_, codeField_;
  std::shared_ptr<ui::Label> methodLabel_;
  std::vector<std::shared_ptr<ui::Button>> sendButtons_;
  std::vector<std::shared_ptr<ui::View>> codeRow_;
  std::shared_ptr<fnd::Object> textObserver_;
};

class WTTPYZQRegistController : public WTDHZQRegistController {
  FND_CLASS(WTTPYZQRegistController)

 protected:
  fnd::Value registrationTextRequest() const override;
  PairLayout pairLayout() const override { return {20, 50, 70, 150, 232}; }
};

}  // namespace yrk
