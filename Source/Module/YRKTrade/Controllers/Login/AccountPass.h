#pragma once
// AccountPass "修改交易密码": the change of the current account's trade password.
//
// Rows "交易账号" (hidden; the masked account: the first and last two characters kept, stars
// between), "旧的密码", "新的密码", "确认密码" (secure fields that take only letters, digits and
// "."; cleared when editing begins) and "修 改". The checks, in order, each an alert "提示信息" /
// "返回": "  没有填写旧的密码！", "  没有填写新的密码！", "  没有填写确认密码！", "  旧的密码填写错误！"
// (against the current login's password, kept in memory only), "  确认密码与新的密码填写不一致！".
// Passing them sends 11106 with the new password under the HUD and empties the three fields at
// once. The broker's message of a success is shown ("确定"); closing it forgets the login, logs
// out of both trade connections and shows the login page (popped back to, else pushed). A
// refusal shows the broker's text and keeps the login. Leaving the page empties every field.
// Passwords are never logged or kept beyond the request.
// Main thread.

#include <memory>
#include <optional>
#include <string>

#include "UIKit/AlertView.h"
#include "UIKit/Label.h"
#include "UIKit/TextField.h"
#include "WTViewBaseController.h"

namespace yrk {

class AccountPass : public WTViewBaseController, public ui::TextFieldDelegate, public ui::AlertViewDelegate {
  FND_CLASS(AccountPass)

 public:
  static constexpr char kAllowed[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789.";

  static std::string maskAccount(const std::string& account);
  // Whether a replacement text may be typed into a password field.
  static bool acceptsReplacement(const std::string& replacement);
  // The first check a change fails, as its alert text; none when it may be sent. The old
  // password is compared with `current` only when one is given (the server checks it otherwise).
  static std::optional<std::string> changeProblem(const std::string& old, const std::string& fresh,
                                                  const std::string& confirm,
                                                  const std::optional<std::string>& current);
  // After a change: the login forgotten, both trade connections logged out, and the login page
  // shown from `page` (popped back to when in the stack, else pushed).
  static void logOutToLoginPage(ui::ViewController& page);

  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void viewDidDisappear(bool animated) override;
  void iconAction(int64_t tag);
  void clickedButtonAtIndex(ui::AlertView& alert, int64_t index) override;

  bool textFieldShouldChangeCharactersInRangeReplacementString(ui::TextField&, gfx::TextRange,
                                                               const std::string& replacement) override {
    return acceptsReplacement(replacement);
  }
  bool textFieldShouldEndEditing(ui::TextField&) override { return true; }
  bool textFieldShouldReturn(ui::TextField& field) override;

  const std::shared_ptr<ui::TextField>& tx0() const { return tx0_; }
  const std::shared_ptr<ui::TextField>& tx1() const { return tx1_; }
  const std::shared_ptr<ui::TextField>& tx2() const { return tx2_; }
  const std::shared_ptr<ui::TextField>& tx3() const { return tx3_; }
  const std::shared_ptr<ui::View>& findView() const { return findView_; }
  // The page's containers by name; the controls' container is "Default".
  const fnd::Value& findViewDict() const { return findViewDict_; }
  const std::shared_ptr<ui::Button>& submitButton() const { return submitButton_; }
  const std::shared_ptr<ui::AlertView>& okmsg() const { return okmsg_; }

 private:
  // The broker's answer to the change, shown until closed.
  void answer(const std::string& message);
  void resignAll();
  void checkFailed(const std::string& message);

  std::shared_ptr<ui::TextField> tx0_, tx1_, tx2_, tx3_;
  std::shared_ptr<ui::Label> accountLabel_;
  std::shared_ptr<ui::View> findView_;
  fnd::Value findViewDict_ = fnd::Value::dictionary();
  std::shared_ptr<ui::Button> submitButton_;
  std::shared_ptr<ui::AlertView> okmsg_;
};

}  // namespace yrk
