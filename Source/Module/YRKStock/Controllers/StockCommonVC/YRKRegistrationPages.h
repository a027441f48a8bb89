#pragma once
// The registration pages.
//
// YRKUserRegistrationViewController ("用户注册"): a user name and a password of the user's choice
// (operation 1314 when made). "提交" (operation 1318, the busy panel) sends the registration;
// an error toasts its text, status 0 pushes the success page with the reply's coin grant (the
// module has stored the new name and password), other statuses end quietly. Empty fields end the
// action without a message. The agreement box enables "提交" only while ticked; its link pushes
// the registration rules ("<PaymentWebServer>/rulesregister.jsp"); the foot dials the service
// number. No page of the program opens it; it is registered by name.
//
// YRKOneKeyRegistrationViewController ("密码设置"): the password of the account a first WeChat
// (registType 3) or QQ (2) login created, or a one-key registration (0). An empty password
// toasts "还没输入密码哦~". "提交" (operation 1317, the busy panel):
//   type 0   creates the account (2972/149, empty bind value); status 0 stores the name, the
//            password and the login flag and pushes the success page; 2 "用户名不合法"; other
//            "服务器异常"
//   type 2/3 sets the password of the account bound to "keytp=qqid&key=<QQ open id>" /
//            "keytp=wxid&key=<WeChat union id>" (2972/148); a status other than 0 toasts
//            "修改密码出错,错误码:%d"; 0 stores the password and the login flag, then with a
//            grant below 1 toasts "注册成功" and finishes at once, else shows the coin reward and
//            finishes when it is tapped
// Finishing logs in with the stored name and password ("正在登录") and returns to the root
// whatever the result. Types 2 and 3 show "恭喜您注册成功\n您的默认密码为\n 461035" (the password
// in red) centred on a white 200 x 60 notice at y 20, the row then at y 80 (else at y 20); the
// agreement box sits 12 points below the row, "同意" 10 and the link 4 points below it.
//
// YRKOneKeyRegistSuccessViewController ("注册成功"): "恭喜，注册成功！", the account name, the
// nickname hint and "完成" (also the back item): with a grant below 1 it logs in (operation
// 1321) and runs its block or returns to the root; with a grant it logs in, then shows the coin
// reward (failure: the common login page sliding up, whose success does the same). Nothing
// happens while the stored name or password is empty. Advertisement slot 108 shows at the foot
// when it has something.
//
// Main thread.

#include <cstdint>
#include <memory>

#include "UIKit/Button.h"
#include "UIKit/TextField.h"
#include "YRKAccountBaseViewController.h"

namespace yrk {

class YRKUserRegistrationViewController : public YRKAccountBaseViewController, public ui::TextFieldDelegate {
  FND_CLASS(YRKUserRegistrationViewController)

 public:
  static constexpr int64_t kSubmitOperation = 1318;

  void initExtendedData() override;
  void loadUIData() override;
  void _handleSubmitBtnPressed();
  void _dismissKeyBoard();
  bool textFieldShouldReturn(ui::TextField& field) override;
  void handleRefreshBtnPressed(const Sender& sender) override;

  const std::shared_ptr<ui::TextField>& nameTf() const { return nameTf_; }
  const std::shared_ptr<ui::TextField>& pwdTf() const { return pwdTf_; }
  const std::shared_ptr<ui::Button>& submitButton() const { return submit_; }
  const std::shared_ptr<ui::Button>& agreementBox() const { return agreement_; }

 private:
  std::shared_ptr<ui::TextField> nameTf_;
  std::shared_ptr<ui::TextField> pwdTf_;
  std::shared_ptr<ui::Button> submit_;
  std::shared_ptr<ui::Button> agreement_;
};

class YRKOneKeyRegistrationViewController : public YRKAccountBaseViewController, public ui::TextFieldDelegate {
  FND_CLASS(YRKOneKeyRegistrationViewController)

 public:
  static constexpr int64_t kSubmitOperation = 1317;
  static constexpr char kDefaultPassword[] = "461035";

  void initExtendedData() override;
  void loadUIData() override;
  void setRegistType(int64_t type) { registType_ = type; }
  int64_t registType() const { return registType_; }
  bool isThirdPartyLoginResetPassword() const { return registType_ == 2 || registType_ == 3; }
  void setHvCoin(int64_t coins) { hvCoin_ = coins; }
  int64_t hvCoin() const { return hvCoin_; }
  // "keytp=qqid&key=<open id>" (type 2) or "keytp=wxid&key=<union id>" (type 3).
  std::string bindValue() const;

  void _handleSubmitBtnPressed();
  void _handleRegistFinish();
  void _dismissKeyboard();
  bool textFieldShouldReturn(ui::TextField& field) override;
  void handleRefreshBtnPressed(const Sender& sender) override;

  const std::shared_ptr<ui::TextField>& pwdTf() const { return pwdTf_; }
  const std::shared_ptr<ui::Button>& submitButton() const { return submit_; }

 private:
  int64_t registType_ = 0;
  int64_t hvCoin_ = 0;
  std::shared_ptr<ui::TextField> pwdTf_;
  std::shared_ptr<ui::Button> submit_;
};

class YRKOneKeyRegistSuccessViewController : public YRKAccountBaseViewController {
  FND_CLASS(YRKOneKeyRegistSuccessViewController)

 public:
  static constexpr int64_t kLoginOperation = 1321;
  static constexpr uint64_t kAdvertisementSlot = 108;

  void initExtendedData() override;
  void loadUIData() override;
  void setHvCoin(int64_t coins) { hvCoin_ = coins; }
  int64_t hvCoin() const { return hvCoin_; }

  void handleNaviBack(const Sender& sender) override;
  void _goToLogin();
  void _handleGetCoinsLogin();

 private:
  // Logs in with the stored credentials; on failure the common login page slides up with
  // `after` as its success. False when nothing is stored.
  bool loginThen(std::function<void()> after);
  void finish();

  int64_t hvCoin_ = 0;
};

}  // namespace yrk
