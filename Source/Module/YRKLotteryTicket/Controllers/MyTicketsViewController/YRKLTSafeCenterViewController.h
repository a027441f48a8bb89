#pragma once
// The lottery account's security pages.
//
// YRKLTSafeCenterViewController ("安全中心"): a header with the display name (a tap opens the
// nickname page) and the level view, and three tabs, "提款密码", "实名认证", "手机认证", each
// showing its form or its "done" panel (YRKLTSafeCenterViews.h). Every appearance asks the
// account (207/100; a reply is taken only while one is outstanding): the withdrawal-password and
// real-name states come from the reply, the phone's from the device's stored "uik_mobile". A
// real-name submission is 207/136 (taken once; an error shows "errmsg"); the phone is bound with
// 2972/111 and 129 ("注意" asks before a forced binding). "finishedSetDrawPwd" turns the first tab
// to its "done" panel at once. Results 13 and 14 of the nickname page pop back here and post
// "observeRefreshRecords". The right bar button "登录密码" opens the login password setting
// (YRKLTSetPassWordViewController); its 15 and 16 pop back here.
//
// YRKLTSetWithdrawalPassWordViewController ("设置提款密码"): the login password, the new withdrawal
// password twice; checks in order "登录密码不能为空", "提款密码不能为空", "提款密码不一致，请重新输入",
// "密码由6-20为英文字母、数字或符号组成", "登录密码不正确，请重新输入" (the typed login password is
// compared with the stored one on the device first, as digests); then 207/125. The request still
// carries the login password for the server to check as well: a check on the device alone would
// let anyone holding the session set the password that guards withdrawals. Success posts "finishedSetDrawPwd" and
// "observeRefreshRecords" and pops; a refusal shows "errmsg".
//
// YRKLTChangePassWordViewController ("修改密码"): the current withdrawal password, the new one
// twice; "当前密码不能为空", "新密码不能为空" (either new field), "密码由6-20为英文字母、数字或符号组成",
// "新密码不一致，请重新输入"; then 207/126. "error" "0" posts "finishedSetDrawPwd" and pops.
//
// YRKLTChangeNickNameViewController ("修改昵称"): the nickname under YRKLTAccountChecks' rules
// ("请输入昵称", "昵称长度超过限制", "昵称包含特殊字符，不合法。请重新输入"), sent with 2972/142: 0
// stores "uik_chengicainickname" and reports 13, 1 "密码错误", 3 "该昵称已经存在", else
// "其它原因错误". Back reports 14.
// Main thread; replies reach the pages on the data layer's thread and are handled on the main
// queue.

#include <memory>
#include <string>

#include "UIKit/ScrollView.h"
#include "YRKLTAccountBaseViewController.h"
#include "YRKLTSafeCenterViews.h"

namespace yrk {

struct YRKLTAccountInfo;
class CustomSegmentControl;

inline constexpr char kFinishedSetDrawPwd[] = "finishedSetDrawPwd";

namespace YRKLTAccountResult {
inline constexpr int kNickNameSaved = 13;
inline constexpr int kNickNameAbandoned = 14;
}  // namespace YRKLTAccountResult

class YRKLTSafeCenterViewController : public YRKLTAccountBaseViewController,
                                      public YRKLTRealNameAuthenViewDelegate,
                                      public YRKLTPhoneAuthViewDelegate,
                                      public ui::ScrollViewDelegate {
  FND_CLASS(YRKLTSafeCenterViewController)

 public:
  ~YRKLTSafeCenterViewController() override;
  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void refreshData(const fnd::Value& userInfo) override;

  void doReq207100();
  void doReq207136WithName(const std::string& name, const std::string& idCard);
  void submitWithRealName(const std::string& name, const std::string& idNumber) override;
  void getSecurityCode(const std::string& number) override;
  void submit(const fnd::Value& phoneAndCode) override;
  void handAccountResultDelegate(int code) override;
  void goChangeNickName();
  // The right bar button "登录密码": the login password setting page, reporting back here.
  void goSetLoginPassword();
  void setScrollViewPage(int64_t page);

  void setIsSetDrawPassword(bool on);
  void setIsFinishedRealNameAuthen(bool on);
  void setIsFinishedPhoneAuthen(bool on);
  bool isSetDrawPassword() const { return isSetDrawPassword_; }
  bool isFinishedRealNameAuthen() const { return isFinishedRealNameAuthen_; }
  bool isFinishedPhoneAuthen() const { return isFinishedPhoneAuthen_; }
  std::shared_ptr<YRKLTAccountInfo> userInfo() const { return userInfo_; }
  std::shared_ptr<ui::Label> userNameLabel() const { return userNameLabel_; }
  std::shared_ptr<YRKLTSecurityLevelView> securityLevelView() const { return levelView_; }
  std::shared_ptr<CustomSegmentControl> segmentView() const { return segmentView_; }
  // The tab page's panel (0 withdrawal password, 1 real name, 2 phone).
  std::shared_ptr<ui::View> panel(int tab) const;

  void matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) override;
  void protectedRequestFailed(const fnd::Value& header, const fnd::Value& data, const fnd::Value& param) override;
  void scrollViewDidEndDecelerating(ui::ScrollView& scrollView) override;

 private:
  void takeAccount(const std::shared_ptr<YRKLTAccountInfo>& info);
  void bindPhone(bool force);
  std::shared_ptr<ui::View> tabPage(int tab, std::shared_ptr<ui::View> panel);

  std::shared_ptr<YRKLTAccountInfo> userInfo_;
  fnd::Value phoneNumberDict_;
  bool isSetDrawPassword_ = false, isFinishedRealNameAuthen_ = false, isFinishedPhoneAuthen_ = false;
  std::atomic<bool> isValidRequest100_{false}, isValidRequest136_{false};
  std::shared_ptr<ui::Label> userNameLabel_;
  std::shared_ptr<YRKLTSecurityLevelView> levelView_;
  std::shared_ptr<CustomSegmentControl> segmentView_;
  std::shared_ptr<ui::ScrollView> pager_;
  std::shared_ptr<ui::View> pages_[3];
  std::shared_ptr<YRKLTPhoneAuthView> phoneAuthView_;
  std::shared_ptr<YRKLTRealNameAuthenView> realNameAuthView_;
};

// The two withdrawal-password forms share their layout: three secure fields with captions and
// "提 交" on a card; the subclasses give the texts, the checks and the request.
class YRKLTDrawPasswordFormViewController : public YRKLTAccountBaseViewController {
  FND_CLASS(YRKLTDrawPasswordFormViewController)

 public:
  void loadUIData() override;
  std::shared_ptr<ui::TextField> field(int index) const { return fields_[index]; }
  std::shared_ptr<ui::Button> submitButton() const { return submit_; }
  virtual void buttonAction() {}
  void protectedRequestFailed(const fnd::Value& header, const fnd::Value& data, const fnd::Value& param) override;

 protected:
  struct Form {
    const char* captions[3];
    const char* placeholders[3];
    const char* hint;  // under the third field; may be empty
  };
  virtual Form form() const = 0;
  // A check's problem as a toast; without one, the request `data` builds goes out protected.
  bool send(const char* problem, const std::function<fnd::Value()>& data);
  // Runs `success` for a reply of class T with "error" "0"; shows "errmsg" for another error.
  template <class T>
  void answer(const std::shared_ptr<YRKLTSubInterfaceBase>& reply, std::function<void()> success);

 private:
  std::shared_ptr<ui::TextField> fields_[3];
  std::shared_ptr<ui::Button> submit_;
};

class YRKLTSetWithdrawalPassWordViewController : public YRKLTDrawPasswordFormViewController {
  FND_CLASS(YRKLTSetWithdrawalPassWordViewController)

 public:
  void initExtendedData() override;
  void buttonAction() override;
  void matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) override;
  std::shared_ptr<ui::TextField> loginPassWordTextField() const { return field(0); }

 protected:
  Form form() const override;
};

class YRKLTChangePassWordViewController : public YRKLTDrawPasswordFormViewController {
  FND_CLASS(YRKLTChangePassWordViewController)

 public:
  void initExtendedData() override;
  void buttonAction() override;
  void matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) override;

 protected:
  Form form() const override;
};

class YRKLTChangeNickNameViewController : public YRKLTAccountBaseViewController {
  FND_CLASS(YRKLTChangeNickNameViewController)

 public:
  void initExtendedData() override;
  void loadUIData() override;
  void buttonAction();
  void backAction();
  std::shared_ptr<ui::TextField> nickNameTextField() const { return field_; }
  std::shared_ptr<ui::Button> submitButton() const { return submit_; }

 private:
  std::shared_ptr<ui::TextField> field_;
  std::shared_ptr<ui::Button> submit_;
};

}  // namespace yrk
