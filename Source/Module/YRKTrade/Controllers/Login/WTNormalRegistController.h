#pragma once
// WTNormalRegistController: the generic phone registration with a broker. The user types the
// phone number, asks for the communication password ("获取密钥": on the trade protocol the
// registration request 13028 goes to the broker's servers, which send it by SMS; on the two
// outside channels the account service sends an SMS code), and types it; "验 证" hands the pair
// to the phone verification (the D exchange; on the outside channels the account service checks
// the code). The key button counts 30 seconds down ("剩余%d秒", disabled) after every request.
//
// Checks: "手机号码必须填写", "手机号码须为11位", "通信密码必须填写". A broker without saved trade
// servers has them fetched first and the verification resumes once they are there. A
// registration stored for the broker fills the fields on appearing.
// Main thread.

#include <memory>
#include <string>

#include "Foundation/Timer.h"
#include "UIKit/ScrollView.h"
#include "UIKit/TextField.h"
#include "WTViewBaseController.h"
#include "YRKTradePages.h"

namespace yrk {

class YRKAccountDataModule;

class WTNormalRegistController : public WTViewBaseController, public WTRegistrationPage, public ui::AlertViewDelegate {
  FND_CLASS(WTNormalRegistController)

 public:
  static constexpr int32_t kCountDownSeconds = 30;

  WTNormalRegistController();
  ~WTNormalRegistController() override;

  void init() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void backAction() override;

  void setCompanyName(const std::string& name) override { companyName_ = name; }
  void setLoginViewType(int32_t type) override { loginViewType_ = type; }
  const std::string& companyName() const { return companyName_; }
  int32_t loginViewType() const { return loginViewType_; }

  void stopEditing();
  void getVerifyCode();
  void countDown();
  // The first failing check, or none.
  std::optional<std::string> cellPhoneVerifyErrorMsg() const;
  void verfyCellPhoneSendD();
  void submitVerify();
  void phoneButtonAction();
  void requestSeverListSuccess(const std::shared_ptr<YRKSecurityListItem>& broker) override;
  void clickedButtonAtIndex(ui::AlertView& alert, int64_t index) override;
  void gotoLogin();
  // The phone a broker chose for the registration: shown (and kept) instead of a stored one.
  void presetCellPhone(const std::string& phone);

  const std::shared_ptr<ui::TextField>& cellPhoneVal() const { return cellPhoneVal_; }
  const std::shared_ptr<ui::TextField>& verifyCodeVal() const { return verifyCodeVal_; }
  const std::shared_ptr<ui::Button>& getVerifyCodeBtn() const { return getVerifyCodeBtn_; }
  int32_t currentSeconds() const { return currentSeconds_; }
  bool isCountingDown() const { return countTimer_ != nullptr; }

 private:
  void stopCountDown();
  void styleKeyButton(bool counting);

  std::string companyName_;
  std::string presetPhone_;
  int32_t loginViewType_ = 1;
  std::shared_ptr<ui::ScrollView> scrollView_;
  std::shared_ptr<ui::TextField> cellPhoneVal_;
  std::shared_ptr<ui::TextField> verifyCodeVal_;
  std::shared_ptr<ui::Button> getVerifyCodeBtn_;
  std::shared_ptr<fnd::Timer> countTimer_;
  int32_t currentSeconds_ = 0;
  std::shared_ptr<fnd::Object> textObserver_;
  std::shared_ptr<ui::AlertView> alert_;
  std::shared_ptr<YRKTradeDataRequest> registRequest_;
};

}  // namespace yrk
