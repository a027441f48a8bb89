#pragma once
// The login forms of the trade login page and of the trade root page, one view per way a broker
// logs in, all on WTLoginBaseView:
//   WTNormalLoginView          account and trade password (and the broker's own application or
//                              moved-in notice for built-in internal types 1, 2 and 3)
//   WTSingleVerifyLoginView    plus the communication password
//   WTMultipleVerifyLoginView  plus a verification kind and its input (a local code is shown
//                              for the kind "验证码")
//   WTHSYLoginView             the login through an outside trading platform (no trade type)
//   WTHKTradeLoginView         a Hong Kong broker's login (login type 3), see below
// WTLoginBaseView::create(kind, ...) makes the view of that kind. What the variants read back:
// the base answers "" / "" / 0 and clears nothing; getExtendPwdFlag is "1" (single) or the
// selected kind's code (multiple), getExtendPwd the extra input; getTradeLoginType the trade-type
// choice (0 without margin trading; 0 for "普通交易", else 1), 0 in the HSY form; clearView the
// password and the extra input.
//
// Rows are 30 high and 40 apart: "券       商" (broker drop-down, with "券商设置" unless locked),
// "交易类型" ("普通交易" / "融资融券", only for a broker with margin trading and not locked; the
// choice is "LastLoginType"), "账号类型", "账       号" (saved accounts with delete buttons; "添加"
// unless concentrated or locked), "密       码", the variant's rows, the keep-online control and
// "登  录". Locked: the broker cannot be changed (no settings, trade type or "添加").
//
// Validation alerts ("提示信息" / "确定"), in order: "未获取到账号类型", "请输入交易账号",
// "请输入交易密码", then "请输入通讯密码" or "请输入<kind>" / "您输入的验证码错误". Submitting type 0
// asks the delegate to send the login's verification (sendLoginDProtocol); types 1 and 2 open
// the broker's application, type 3 the broker list for that broker.
//
// WTHoldOnLineView: the keep-online control ("保持在线" with the protection time, 180 minutes
// unless changed; off removes "TradeProtectTime"; the panel that sets the time is
// WTTimeOutProtectView); WTFinaceView: a scrolling container with one web page.
// Main thread.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CheckBoxView.h"
#include "ComboxView.h"
#include "TradeAccountModels.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/ScrollView.h"
#include "UIKit/TextField.h"
#include "UIKit/WebView.h"
#include "WTTimeOutProtectView.h"

namespace fnd {
struct Notification;
}

namespace yrk {

class WTLoginBaseView;
class YRKTradeDataRequest;
class YRKSecurityListItem;
class WTBrokerServerFetch;

// What the login views ask of the page that shows them.
class WTLoginViewDelegate {
 public:
  virtual ~WTLoginViewDelegate() = default;
  virtual void requestUserLogin() {}
  virtual void sendLoginDProtocol() {}
  // The open trading platform's login of the form (the HSY form of a broker of that platform).
  virtual void requestOpenPlatformLogin() {}
  // The outside form's login through the broker HTTP gateway (YunLoginType 2).
  virtual void requestJZYUserLogin() {}
  virtual void changeSecurityCompany(const std::string& brokerName) {}
  virtual void loadSavedTradeAccount(const std::string& brokerName) {}
  virtual void changeTradeAccount(const std::string& account) {}
  virtual void deleteSecurityCompanyDeleteRowAtIndexTradeAccount(const std::string& brokerName, int32_t row,
                                                                 const std::string& account) {}
};

class WTHoldOnLineViewDelegate {
 public:
  virtual ~WTHoldOnLineViewDelegate() = default;
  virtual void settingProtectTime() {}
};


// The keep-online control of the login views, 135 x 20.
class WTHoldOnLineView : public ui::View {
  FND_CLASS(WTHoldOnLineView)

 public:
  explicit WTHoldOnLineView(const gfx::Rect& frame);
  // Tag 1 toggles keep-online; tag 2 asks the delegate to set the time.
  void buttonAction(int64_t tag);
  void updateData();
  bool isSettingTimeOut() const { return isSettingTimeOut_; }
  const std::shared_ptr<ui::Button>& timeOutSettingButton() const { return timeOutSettingButton_; }
  std::shared_ptr<WTHoldOnLineViewDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<WTHoldOnLineViewDelegate>& d) { delegate_ = d; }

 private:
  std::shared_ptr<ui::ImageView> chooseImageView_;
  std::shared_ptr<ui::Button> timeOutSettingButton_;
  bool isSettingTimeOut_ = true;
  std::weak_ptr<WTHoldOnLineViewDelegate> delegate_;
};

class YRKCommonWebView;

class WTFinaceView : public ui::ScrollView, public ui::WebViewDelegate {
  FND_CLASS(WTFinaceView)

 public:
  static std::shared_ptr<WTFinaceView> create(const gfx::Rect& frame);
  explicit WTFinaceView(const gfx::Rect& frame);
  void reload(const std::string& url);
  // The application's web view: its loads are themed and it stays its own platform delegate
  // (the bridge, PDF links), telling this view after it.
  const std::shared_ptr<YRKCommonWebView>& webView() const { return webView_; }

 private:
  std::shared_ptr<YRKCommonWebView> webView_;
};

class WTLoginBaseView : public ui::View,
                        public ComboxViewDelegate,
                        public CheckBoxViewDelegate,
                        public WTHoldOnLineViewDelegate,
                        public WTTimeOutProtectViewDelegate,
                        public ui::TextFieldDelegate {
  FND_CLASS(WTLoginBaseView)

 public:
  enum class Kind { Normal, SingleVerify, MultipleVerify, HSY, HongKong };
  static constexpr double kRowHeight = 30;
  static constexpr double kRowPitch = 40;
  static constexpr double kViewHeight = 350;

  // A view of `kind` laid out for the broker, built-in internal type and lock.
  static std::shared_ptr<WTLoginBaseView> create(Kind kind, const gfx::Rect& frame, const std::string& brokerName,
                                                 int32_t builtInInternalType, bool isLockedSecurity);
  WTLoginBaseView(Kind kind, const gfx::Rect& frame, const std::string& brokerName, int32_t builtInInternalType,
                  bool isLockedSecurity);

  Kind kind() const { return kind_; }
  virtual std::string getExtendPwdFlag() const { return ""; }
  virtual std::string getExtendPwd() const { return ""; }
  virtual int32_t getTradeLoginType() const { return 0; }
  virtual void clearView() {}

  // ---- actions ----
  void securityCompanySettingButtonAction();
  void addTradeAccountButtonAction();
  void submitLogin();
  bool checkIsVaild();
  int32_t loadTradeAccountTypeDidSelectRowAtIndex(const std::string& brokerName, int32_t row);
  int32_t loadTradeAccountDidSelectRowAtIndex(const std::string& brokerName, int32_t row);
  void setMarginClicked(bool margin);
  void setVerifyTypeData(const std::vector<std::pair<std::string, std::string>>& kinds);
  void setVerifyCodeStatus();

  // ---- delegates of the parts ----
  void comboxViewDidSelectRowAtIndex(ComboxView& view, int32_t row) override;
  void comboxViewDeleteRowAtIndexText(ComboxView& view, int32_t row, const std::string& text) override;
  void checkBoxViewClickCheckBox(CheckBoxView& box, bool selected) override;
  void settingProtectTime() override;
  void dismissProtectView() override;
  bool textFieldShouldReturn(ui::TextField& field) override;

  // ---- parts ----
  const std::shared_ptr<ComboxView>& securityCompanyField() const { return securityCompanyField_; }
  const std::shared_ptr<ComboxView>& accountTypeField() const { return accountTypeField_; }
  const std::shared_ptr<ComboxView>& tradeAccountField() const { return tradeAccountField_; }
  const std::shared_ptr<ui::TextField>& passwordField() const { return passwordField_; }
  const std::shared_ptr<ui::TextField>& verifyInputField() const { return verifyInputField_; }
  const std::shared_ptr<ComboxView>& verifyTypeField() const { return verifyTypeField_; }
  const std::shared_ptr<ui::Label>& randVerifyCodeLabel() const { return randVerifyCodeLabel_; }
  const std::shared_ptr<CheckBoxView>& chkCommonTrade() const { return chkCommonTrade_; }
  const std::shared_ptr<CheckBoxView>& chkMarginTrade() const { return chkMarginTrade_; }
  const std::shared_ptr<WTHoldOnLineView>& holdOnLineView() const { return holdOnLineView_; }
  const std::shared_ptr<WTTimeOutProtectView>& protectView() const { return protectView_; }
  const std::shared_ptr<ui::Button>& securityCompanySetting() const { return securityCompanySetting_; }
  const std::shared_ptr<ui::Button>& addTradeAccountButton() const { return addTradeAccountButton_; }
  const std::shared_ptr<ui::Button>& loginButton() const { return loginButton_; }
  const std::vector<std::string>& verifyTypeKeys() const { return verifyTypeKeys_; }
  const std::shared_ptr<TradeAccountInfo>& tradeLoginAccount() const { return tradeLoginAccount_; }
  void setTradeLoginAccount(std::shared_ptr<TradeAccountInfo> account) { tradeLoginAccount_ = std::move(account); }
  const std::string& securityCompanyName() const { return securityCompanyName_; }
  int32_t builtInInternalType() const { return builtInInternalType_; }
  bool isLockedSecurity() const { return isLockedSecurity_; }
  std::shared_ptr<WTLoginViewDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<WTLoginViewDelegate>& d) { delegate_ = d; }
  // Whether the trade-type row shows (a margin broker, not locked).
  bool showsTradeType() const { return showsTradeType_; }

 protected:
  void wire();
  void setSecurityCompanyName(std::string name) { securityCompanyName_ = std::move(name); }
  // The trade-type choice: 0 for a broker without margin trading or with "普通交易", else 1.
  int32_t tradeTypeChoice() const;

 private:
  void layOut();
  void layOutHongKong();
  void layOutNotice(double top, const std::string& text, const std::string& buttonTitle);
  std::shared_ptr<ComboxView> addCombox(double y, double width, bool deletable);
  void addLabel(double y, const std::string& text);
  bool marginBroker() const;

  Kind kind_;
  std::string securityCompanyName_;
  int32_t builtInInternalType_ = 0;
  bool isLockedSecurity_ = false;
  bool showsTradeType_ = false;
  std::shared_ptr<ComboxView> securityCompanyField_;
  std::shared_ptr<ComboxView> accountTypeField_;
  std::shared_ptr<ComboxView> tradeAccountField_;
  std::shared_ptr<ComboxView> verifyTypeField_;
  std::shared_ptr<ui::TextField> passwordField_;
  std::shared_ptr<ui::TextField> verifyInputField_;
  std::shared_ptr<ui::Label> randVerifyCodeLabel_;
  std::shared_ptr<CheckBoxView> chkCommonTrade_;
  std::shared_ptr<CheckBoxView> chkMarginTrade_;
  std::shared_ptr<WTHoldOnLineView> holdOnLineView_;
  std::shared_ptr<WTTimeOutProtectView> protectView_;
  std::shared_ptr<ui::Button> securityCompanySetting_;
  std::shared_ptr<ui::Button> addTradeAccountButton_;
  std::shared_ptr<ui::Button> loginButton_;
  std::vector<std::string> verifyTypeKeys_;
  std::shared_ptr<TradeAccountInfo> tradeLoginAccount_;
  std::weak_ptr<WTLoginViewDelegate> delegate_;
};

// Account and trade password; also the notices of a broker that trades in its own application.
class WTNormalLoginView : public WTLoginBaseView {
  FND_CLASS(WTNormalLoginView)

 public:
  WTNormalLoginView(const gfx::Rect& frame, const std::string& brokerName, int32_t builtInInternalType,
                    bool isLockedSecurity)
      : WTLoginBaseView(Kind::Normal, frame, brokerName, builtInInternalType, isLockedSecurity) {}
  int32_t getTradeLoginType() const override { return tradeTypeChoice(); }
  void clearView() override;
  // Hands over to the trade root page's account opening (no control of the view sends it).
  void openAccount();
};

// Plus the communication password.
class WTSingleVerifyLoginView : public WTLoginBaseView {
  FND_CLASS(WTSingleVerifyLoginView)

 public:
  WTSingleVerifyLoginView(const gfx::Rect& frame, const std::string& brokerName, bool isLockedSecurity)
      : WTLoginBaseView(Kind::SingleVerify, frame, brokerName, 0, isLockedSecurity) {}
  std::string getExtendPwdFlag() const override { return "1"; }
  std::string getExtendPwd() const override;
  int32_t getTradeLoginType() const override { return tradeTypeChoice(); }
  void clearView() override;
};

// Plus a verification kind and its input.
class WTMultipleVerifyLoginView : public WTLoginBaseView {
  FND_CLASS(WTMultipleVerifyLoginView)

 public:
  WTMultipleVerifyLoginView(const gfx::Rect& frame, const std::string& brokerName, bool isLockedSecurity)
      : WTLoginBaseView(Kind::MultipleVerify, frame, brokerName, 0, isLockedSecurity) {}
  std::string getExtendPwdFlag() const override;
  std::string getExtendPwd() const override;
  int32_t getTradeLoginType() const override { return tradeTypeChoice(); }
  void clearView() override;
};

// The login through an outside trading platform: no trade type.
class WTHSYLoginView : public WTLoginBaseView {
  FND_CLASS(WTHSYLoginView)

 public:
  WTHSYLoginView(const gfx::Rect& frame, const std::string& brokerName, bool isLockedSecurity)
      : WTLoginBaseView(Kind::HSY, frame, brokerName, 0, isLockedSecurity) {}
  void clearView() override;
};

// WTHKTradeLoginView: the login form of the Hong Kong broker accounts (login type 3). Rows at y
// 15, 55 and 95 (labels 15, y, 70 x 30; boxes at x 90, w - 105 wide): "券       商" (the broker box),
// "账       号" (saved accounts with delete buttons; every letter typed becomes upper case),
// "密       码" (secure, numbers and punctuation); the keep-online control at (15, 135, 135 x 20)
// and "登  录" at (15, 165, w - 30 x 35). A hidden account-type box holds "客户号".
//
// Submitting: "请输入交易账号" / "请输入交易密码" first; then, for a broker with a phone record,
// the delegate's verification (sendLoginDProtocol). A broker without one gets its trade servers
// saved as its login servers (from its broker-list entry, or, when the entry names dispatch
// servers, from those first under the visible page's HUD, as the broker list does; when none of
// them answers with servers, "未取到该券商的交易服务器地址,请稍后再试!"), the concentrated flag set,
// and a phone number asked of its trade server (13064, waiting for the connection, under the
// visible page's HUD). The code of that phone is texted to it, never put
// into a reply or the store: the record is saved with the phone alone (login view type 7, the
// broker's identifier), and the form shows the row "验证码" with "验证码已发送至<phone>" under the
// password. While the broker's record has no code the row stays, an empty code says
// "请输入短信验证码", and a typed one goes to this verification only (WTVerifyCellPhone
// setTypedVerifyCode), never into the store. A failed 13064 shows its text; nothing is stored.
class WTHKTradeLoginView : public WTLoginBaseView {
  FND_CLASS(WTHKTradeLoginView)

 public:
  static constexpr char kNoCodeText[] = "请输入短信验证码";

  static std::shared_ptr<WTHKTradeLoginView> create(const gfx::Rect& frame, const std::string& brokerName);
  WTHKTradeLoginView(const gfx::Rect& frame, const std::string& brokerName);
  ~WTHKTradeLoginView() override;
  int32_t getTradeLoginType() const override { return 3; }
  std::string getExtendPwdFlag() const override { return "1"; }
  void clearView() override;

  // The submit of a valid form (see above).
  void submitHongKong();
  void sendDProtocol();
  void getHKSecurityAddressList();
  void getSecurityAddressList(const std::shared_ptr<YRKSecurityListItem>& broker);
  void getRandomPhoneAndVerifyCode();
  void tradeAccountFieldTextChanged(const fnd::Notification& notification);
  // The code row shown while the broker's phone record has no code.
  void updateCodeRow();

  const std::shared_ptr<ui::TextField>& verifyCodeField() const { return verifyCodeField_; }
  const std::shared_ptr<ui::Label>& verifyCodeHint() const { return verifyCodeHint_; }

 private:
  // Made for a broker whose servers come from its dispatch servers.
  void fetchTradeServers(const std::shared_ptr<YRKSecurityListItem>& broker);

  std::shared_ptr<YRKTradeDataRequest> tradeRequest_;
  std::shared_ptr<WTBrokerServerFetch> serverFetch_;
  std::shared_ptr<ui::Label> verifyCodeLabel_;
  std::shared_ptr<ui::TextField> verifyCodeField_;
  std::shared_ptr<ui::Label> verifyCodeHint_;
};

}  // namespace yrk
