#pragma once
// WTJZYMZSMViewController: the disclaimer "免责申明" of the broker HTTP gateway channel, shown after
// a successful phone verification of such a broker. "阅读并同意" binds the phone number with the
// marketing-activity service and, once the service answers "成功", stores it under
// "<broker>JZYPhoneNO" and opens the trade login page (popped back to when one is in the stack,
// named with the broker; "AccountInfo" = "needClear"). Any other answer is shown as it is; a
// failure shows the failure text.
//
// The binding record {"Channel": "Web", "Mobile", "UserName": "yrk-crp-sms", "Remark":
// {"tradeName": broker}, "SourceNo": "5", "MarketCode": "3754"} is written as JSON, sealed with
// AES-128 under the setting "TradeActivityKey", Base64-encoded with "=" "/" "+" rewritten as
// "." "-" "*", and sent as "key" of "<TradeActivityServer>/mktact/services/common/
// confidentialapi?op=BindingMobile". Safety: it goes only to a configured host the system trusts
// (YRKAccountLinks::isTrustedUrl: https on a "TokenHosts" host, or a loopback http host); with no
// such host or no 16-character key nothing is sent and the page says "绑定服务不可用".
// Main thread.

#include <memory>
#include <optional>
#include <string>

#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/ScrollView.h"
#include "WTViewBaseController.h"

namespace yrk {

class YRKHTTPDataRequest;

class WTJZYMZSMViewController : public WTViewBaseController {
  FND_CLASS(WTJZYMZSMViewController)

 public:
  static constexpr char kTitle[] = "免责申明";
  static constexpr char kUnavailableText[] = "绑定服务不可用";
  static const char* disclaimerText();

  void init() override;
  void loadUIData() override;
  void setNameAndNO(const std::string& companyName, const std::string& phoneNO);
  void submitAction();
  void sendRequestActivity();
  void gotoLogin();
  // The binding address for this page's broker and phone; none without a trusted host and key.
  std::optional<std::string> activityUrl() const;
  // "=" "/" "+" -> "." "-" "*".
  static std::string base64encRepl(std::string text);

  const std::string& phoneNO() const { return phoneNO_; }
  const std::string& companyName() const { return companyName_; }
  const std::shared_ptr<ui::Button>& agreeButton() const { return agreeButton_; }

 private:
  std::string phoneNO_;
  std::string companyName_;
  std::shared_ptr<YRKHTTPDataRequest> httpRequest_;
  std::shared_ptr<ui::ScrollView> scrollView_;
  std::shared_ptr<ui::Button> agreeButton_;
};

}  // namespace yrk
