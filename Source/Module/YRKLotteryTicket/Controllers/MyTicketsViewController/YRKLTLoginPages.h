#pragma once
// The lottery account's own login, registration and password pages. Every request goes through
// the account module (YRKAccountDataModule): passwords leave the device only RSA-protected
// (the login's as RSA of its MD5 digest), and the user name and password are kept by the user
// management alone (its keychain items), never in user defaults or files.
//
// YRKLTLoginViewController ("登录"), presented modally in a navigation controller: user name
// and password (a saved user name is filled in on each appearance), "忘记密码？" (tag 1: the user
// centre's page "/UserCenter/page/account/forgetPass?source=5" in the in-app browser), "登  录"
// (tag 2) and "注  册" (tag 4: pushes the registration page). Login: "登录名不能为空",
// "登录密码不能为空"; otherwise the current user is logged out and 2972/130 goes with the typed
// name and password (after a failed automatic login, reLoginAfterfailure: with the stored
// password, shown as "******", until either field is edited). Statuses 0, 6, 7, 9 and 10 are a
// login: the server token is asked for, and a reply without a lottery id queries the account
// (2972/141) before the page closes; 1 "用户名密码错误", others "其它原因". Closing
// (loginedAndReturn) posts the login notification when a lottery id is held, dismisses the page
// and reports checkAccounStatus. Back dismisses and reports 2. Results of the pages it opened:
// 2 back here with the stored name and "******"; 3, 4 close; 6 back here, then close; 7 pop one;
// 9 back here with the stored name, the link hidden; 10, 16 back here; 15 close when logged in.
//
// YRKLTRegisterViewController ("用户注册"): user name (leaving the field asks 2972/143: status 1
// shows "该用户名已被注册" under it), password with a switch ("Abc" shows it, "●●●" hides it),
// the agreement check box and link (the payment web server's "/rulesregister.jsp" in the lottery
// browser), "提交注册": "请输入用户名", "请输入密码", "请阅读并同意用户协议！", then 2972/126;
// success stores the new name and password (the user logged out) and pushes the registration
// completed page; 1 "该用户名已经存在", others "其它错误". Results: the completed page's 5 -> 6,
// 2 -> 2; back reports 7 (the opener closes the page). The redirect handler hands the opener
// as the jump argument "accountDelegate".
//
// YRKLTRegisterCompletedViewController ("用户注册"): "注册成功！" and three steps (tags 8000-8002:
// "完善个人身份信息", "充值购彩", "购彩大厅"; back is step 3). A step runs at once when the user is
// logged in with name, password and lottery id; otherwise the login chain runs first (130; 141
// when the reply has no lottery id; 151) and the step runs on the token's reply. Steps: 0 the
// lottery web server's "/lottery/index.php?r=user.bind&token=<device token>" in the lottery
// browser ("身份信息认证"; skipped without a device token); 1 the recharge page; 2 reports 5 and
// shows the buy hall; 3 reports 5. The browser's "mobile=<n>" stores the number and marks my
// lottery for a reload; its back without one pops it.
//
// YRKLTSetPwdAfterAutoRegisterViewController ("密码设置"): a password for an account the server
// made (2972/149, the password RSA-protected, an empty bind value): "请输入密码",
// "请阅读并同意用户协议！"; success stores the returned name and the password (logged out),
// removes any "AutoRegister.plist" an earlier version left, and pushes the account completed
// page (with its advertisements and the nickname reminder); a refusal "一键注册失败，请重新再试" (3 s). Results: 5 -> 15, 2 -> 2; back 16.
//
// YRKLTSetPassWordViewController ("密码设置", the security centre's "登录密码"): a new login
// password, shown in the clear until its switch ("Abc" / "●●●") hides it. "提交": "请输入密码";
// otherwise 2972/127 with the stored password as the old one (the account module protects
// both). Status 0 stores the new password (the module does), removes any "AutoRegister.plist"
// and pushes the phone completion page ("密码设置成功", "用户名：<name>" over it, needing the
// completion); its 11 or 12 report 15. 1 "原密码错误", others "其它错误". Back reports 16.
//
// YRKLTAccountCompletedViewController: the completion texts (setTitle...), the nickname
// reminder, "完成": logs the stored user in when nobody is (130, then 141 without a lottery id)
// and reports 5 (a refused login 2); back reports 5 at once. A failed request "操作失败，请重试".
// setIsNeedAds(true) asks the news web server's "/wap/data/mobile/advImg.json" at once; the
// pictures of its group 14 make a strip (0, 185, full width x 52) on the panel: one screen-wide
// page a picture in a paging scroll view (tags 10 + i), and a page indicator at (W - 70, 28,
// 50 x 30) that follows the scroll once it settles. A picture's tap follows its link (a "33?"
// link opens the rest outside the application after a confirmation, any other in the lottery
// browser). No reply, no group 14 or no pictures: no strip.
//
// YRKLTFindPasswordView: the overlay offering "手机号重置密码" (1), "联系客服：<number>" (3) and
// "取消" (0) to its FindPasswordDelegate, then removing itself.
// YRKLTFindPasswordByPhoneViewController ("密码重置"): number, SMS code, new password with its
// switch; "获取验证码" (tag 1: the lottery phone check, "请输入正确的手机号"; 2972/111: "验证码发送成功",
// "手机号码错误", "其它错误"), "提  交" (tag 3: "请先获取验证码", "请输入验证码", "请输入密码"; 2972/139
// with the code's leading digits as a signed 32-bit number: 0 stores the returned user name and
// pushes the completed page, 1 "验证码错误", others "其它问题"). Back reports 10; the completed
// page's 5 reports 9. YRKLTFindPasswordCompletedViewController ("密码重置"): "用户名: " and the
// name, "密码重置成功！", "完  成" (logs in as the account completed page does; 5 or 2).
// YRKLTFindPasswordByEmailViewController: an empty page with a back button.
// Main thread; replies are taken on the main queue.

#include <cstdint>
#include <memory>
#include <string>

#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/PageControl.h"
#include "UIKit/ScrollView.h"
#include "UIKit/Switch.h"
#include "UIKit/TextField.h"
#include "YRKLTAccountBaseViewController.h"
#include "YRKLTBrowserViewController.h"
#include "YRKPageJumpServices.h"

namespace yrk {

class WMDAdvertiseInfo;
class YRKHTTPDataRequest;

// Chosen reset methods: 1 by phone, 2 by e-mail, 3 the customer-service telephone, 0 cancel.
class FindPasswordDelegate {
 public:
  virtual ~FindPasswordDelegate() = default;
  virtual void findPasswordByMethod(int method) = 0;
};

// The customer-service telephone of the password pages (setting "LotteryServiceTelephone").
std::string lotteryServicePhone();
// The leading digits of a code as a signed 32-bit number (0 when it starts otherwise).
int32_t lotteryVerifyCodeValue(const std::string& code);

class YRKLTLoginViewController : public YRKLTAccountBaseViewController, public FindPasswordDelegate {
  FND_CLASS(YRKLTLoginViewController)

 public:
  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void setUserName(const std::string& name, const std::string& password);
  void loginButtonAction(int64_t tag);
  void handAccountResultDelegate(int code) override;
  void findPasswordByMethod(int method) override;
  void goToSetPassword(int improveType);
  void loginedAndReturn();
  void backAction();

  bool reLoginAfterfailure() const { return reLoginAfterfailure_; }
  std::shared_ptr<ui::TextField> userNameTextField() const { return userName_; }
  std::shared_ptr<ui::TextField> passwordTextField() const { return password_; }
  std::shared_ptr<ui::Button> forgetPasswordButton() const { return forget_; }

 private:
  void loginReply(int status, int64_t lotteryId);
  void dismissLogin();
  void popHere(bool animated);
  std::string usernameStr_, passwordStr_;
  bool reLoginAfterfailure_ = false;
  int oprationType_ = 0;
  std::shared_ptr<ui::TextField> userName_, password_;
  std::shared_ptr<ui::Button> forget_;
};

class YRKLTRegisterViewController : public YRKLTAccountBaseViewController, public YRKJumpArgumentsReceiver {
  FND_CLASS(YRKLTRegisterViewController)

 public:
  void initExtendedData() override;
  void loadUIData() override;
  void registerButtonAction(int64_t tag);
  void handAccountResultDelegate(int code) override;
  void backAction();
  // The user name field was left.
  void userNameEnded();
  void applyJumpArguments(const fnd::Value& arguments) override;

  std::shared_ptr<ui::TextField> userNameTextField() const { return userName_; }
  std::shared_ptr<ui::TextField> passWordTextField() const { return password_; }
  std::shared_ptr<ui::Label> remindLabel() const { return remind_; }
  std::shared_ptr<ui::Switch> showPassword() const { return show_; }
  std::shared_ptr<ui::Button> agreeProtocol() const { return agree_; }

 private:
  std::shared_ptr<ui::TextField> userName_, password_;
  std::shared_ptr<ui::Label> remind_;
  std::shared_ptr<ui::Switch> show_;
  std::shared_ptr<ui::Button> agree_;
};

class YRKLTRegisterCompletedViewController : public YRKLTAccountBaseViewController, public YRKLTBrowserDelegate {
  FND_CLASS(YRKLTRegisterCompletedViewController)

 public:
  void initExtendedData() override;
  void loadUIData() override;
  void buttonAction(int64_t tag);
  void backAction();
  static bool checkLoginStatus();
  void requestToken();
  void gotoFunction(int64_t step);
  void browserFinished(const std::string& url) override;
  void handAccountResultDelegate(int code) override;
  int64_t curFunctionIndex() const { return curFunctionIndex_; }

 private:
  void tokenReply(bool ok);
  int64_t curFunctionIndex_ = 0;
};

class YRKLTAccountCompletedViewController : public YRKLTAccountBaseViewController, public ui::ScrollViewDelegate {
  FND_CLASS(YRKLTAccountCompletedViewController)

 public:
  void initExtendedData() override;
  void loadUIData() override;
  void setTitle(const std::string& title, const std::string& completedText, const std::string& operationText,
                const std::string& passwordText, const std::string& attachText, const std::string& userName);
  using YRKLTAccountBaseViewController::setTitle;
  void setIsNeedChangeNickName(bool on);
  void setIsNeedAds(bool on);
  void btnAction();
  void backAction();
  void completedLogin();
  void handAccountResultDelegate(int code) override;
  // The advertisement list's answer (main queue).
  void getedAdvertiseData(const std::shared_ptr<WMDAdvertiseInfo>& info);
  // A tap on the picture of tag 10 + i.
  void asyncImageViewClicked(int64_t tag);
  void scrollViewDidEndDecelerating(ui::ScrollView& scrollView) override;

  std::shared_ptr<ui::Label> completedTipsLable() const { return completed_; }
  std::shared_ptr<ui::Label> operationTip() const { return operation_; }
  std::shared_ptr<ui::Label> nickNameReminder() const { return reminder_; }
  const fnd::Value& imageInfo() const { return imageInfo_; }
  std::shared_ptr<ui::View> adsImageView() const { return adsImageView_; }
  std::shared_ptr<ui::ScrollView> headlineScrollV() const { return headlineScrollV_; }
  std::shared_ptr<ui::PageControl> pageControl() const { return pageControl_; }

 private:
  void apply();
  void showAds();
  std::string completedText_, operationText_, passwordText_, attachText_, userName_;
  bool needNickName_ = false;
  std::shared_ptr<ui::View> panel_;
  std::shared_ptr<ui::Label> completed_, operation_, password_, attach_, reminder_;
  std::shared_ptr<YRKHTTPDataRequest> adsRequest_;
  fnd::Value imageInfo_ = fnd::Value::array();
  std::shared_ptr<ui::View> adsImageView_;
  std::shared_ptr<ui::ScrollView> headlineScrollV_;
  std::shared_ptr<ui::PageControl> pageControl_;
};

class YRKLTSetPassWordViewController : public YRKLTAccountBaseViewController {
  FND_CLASS(YRKLTSetPassWordViewController)

 public:
  void initExtendedData() override;
  void loadUIData() override;
  // 0 back, 1 the switch, 2 "提交".
  void buttonAction(int64_t tag);
  void handAccountResultDelegate(int code) override;
  std::shared_ptr<ui::TextField> password() const { return password_; }
  std::shared_ptr<ui::Switch> showPassword() const { return show_; }

 private:
  void passwordSet(int64_t status, const std::string& password);
  std::shared_ptr<ui::TextField> password_;
  std::shared_ptr<ui::Switch> show_;
};

class YRKLTSetPwdAfterAutoRegisterViewController : public YRKLTAccountBaseViewController {
  FND_CLASS(YRKLTSetPwdAfterAutoRegisterViewController)

 public:
  static constexpr char kAutoRegisterFile[] = "AutoRegister.plist";
  void initExtendedData() override;
  void loadUIData() override;
  void setImproveType(int type) { improveType_ = type; }
  void setIsNeedProtocal(bool on);
  void buttonAction(int64_t tag);
  void handAccountResultDelegate(int code) override;
  std::shared_ptr<ui::TextField> password() const { return password_; }
  std::shared_ptr<ui::Button> agreeProtocol() const { return agree_; }

 private:
  int improveType_ = 4;
  bool needProtocol_ = false;
  std::shared_ptr<ui::TextField> password_;
  std::shared_ptr<ui::Switch> show_;
  std::shared_ptr<ui::Button> agree_, link_;
};

class YRKLTFindPasswordView : public ui::View {
  FND_CLASS(YRKLTFindPasswordView)

 public:
  YRKLTFindPasswordView(const gfx::Rect& frame, std::weak_ptr<FindPasswordDelegate> delegate);
  void buttonAction(int method);

 private:
  std::weak_ptr<FindPasswordDelegate> delegate_;
};

class YRKLTFindPasswordByPhoneViewController : public YRKLTAccountBaseViewController {
  FND_CLASS(YRKLTFindPasswordByPhoneViewController)

 public:
  void initExtendedData() override;
  void loadUIData() override;
  void buttonAction(int64_t tag);
  void handAccountResultDelegate(int code) override;

  std::shared_ptr<ui::TextField> phoneNoTextField() const { return phone_; }
  std::shared_ptr<ui::TextField> vericodeTextField() const { return code_; }
  std::shared_ptr<ui::TextField> passwordTextField() const { return password_; }
  std::shared_ptr<ui::Switch> showPassword() const { return show_; }

 private:
  std::shared_ptr<ui::TextField> phone_, code_, password_;
  std::shared_ptr<ui::Switch> show_;
  std::string userName_;
};

class YRKLTFindPasswordCompletedViewController : public YRKLTAccountBaseViewController {
  FND_CLASS(YRKLTFindPasswordCompletedViewController)

 public:
  void initExtendedData() override;
  void loadUIData() override;
  void btnAction();
  void handAccountResultDelegate(int code) override;
  std::shared_ptr<ui::Label> operationTip() const { return operation_; }

 private:
  std::shared_ptr<ui::Label> operation_;
};

class YRKLTFindPasswordByEmailViewController : public YRKLTAccountBaseViewController {
  FND_CLASS(YRKLTFindPasswordByEmailViewController)

 public:
  void initExtendedData() override;
  void loadUIData() override;
};

}  // namespace yrk
