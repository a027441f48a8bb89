#pragma once
// QVChangeAccountPass "修改交易密码" (unless the opener titled it): the change of the logged-in
// account's trade password, opened from the affiliated broker's main menu (function 31700).
//
// On a full-screen panel (RGB 238/239/239, kept under "Default" of findViewDict) three white
// rows 44 high at y 15, 75 and 120: "旧密码", "新密码", "确认密码" (labels at 15, 70 wide) with
// secure fields at 90 (screen width − 110 wide; numbers-and-punctuation keyboard, cleared when
// editing begins, only letters, digits and "." typed or pasted, a deletion always), and "确  认"
// (the "QVPurchase" pictures, white system 15, tag 0) at 15, 234, screen width − 30, 35. The
// return key moves from old to new to the confirmation and closes the keyboard there.
//
// "确  认": the keyboard goes; the checks in order, each an alert "提示信息" / "返回" that sends
// nothing: "  没有填写旧的密码！", "  没有填写新的密码！", "  没有填写确认密码！", on the trade protocol
// (YunLoginType 0) "  旧的密码填写错误！" when the old password is not the current login's (on the
// open platform the platform checks it), "  确认密码与新的密码填写不一致！". Then, under the progress
// display, with the three fields emptied at once:
//   - open platform (1): the password call with the old and the new password, each sealed with
//     AESCryptPassword (AES-256-ECB under the login's session key, Base64; the wire's cipher,
//     weak, kept for the platform), password type "2"; the first record of the reply's "data"
//     decides: error_no "0" the success alert "修改成功！", else its error_info; an empty "data"
//     shows nothing; a failure the platform's text (an expired token logs out), or, when it
//     has none (the connection lost, no body, a reply that is no object), that the outcome is
//     unknown: the change may have been made;
//   - trade protocol (other, not 2): 11106 with the new password (the current one travels in the
//     packet's common block); the broker's message is the success alert; a refusal its text
//     (the unknown outcome when it has none);
//   - broker HTTP gateway (2): it has no password call, so nothing is sent and an alert says so
//     (mend: the trade protocol's sender would drop the request silently, no session being there).
// The success alert ("提示信息" / message / "确定"), once closed, forgets the login, logs out of
// both trade connections and goes back to the trade login page (popped to, else pushed): the user
// logs in anew with the new password. A refusal keeps the login; the fields are already empty.
// Leaving the page empties the fields and closes the keyboard. No password is kept, logged or
// shown after it was sent.
// Main thread.

#include <cstdint>
#include <memory>
#include <string>

#include "UIKit/AlertView.h"
#include "UIKit/Button.h"
#include "UIKit/TextField.h"
#include "WTViewBaseController.h"

namespace yrk {

class QVChangeAccountPass : public WTViewBaseController, public ui::TextFieldDelegate, public ui::AlertViewDelegate {
  FND_CLASS(QVChangeAccountPass)

 public:
  static constexpr char kTitle[] = "修改交易密码";
  static constexpr char kChangedText[] = "修改成功！";
  static constexpr char kNoGatewayChangeText[] = "当前登录方式不支持在此修改交易密码，请联系券商修改。";
  // A failure with no readable text (the connection lost, no body, a reply that is no object):
  // the change may have been made.
  static constexpr char kUnknownOutcomeText[] =
      "修改结果未知（应答无法识别），交易密码可能已修改。请稍后重新登录确认，确认前请勿重复修改。";

  static std::string maskAccount(const std::string& account);

  void loadUIData() override;
  void viewWillDisappear(bool animated) override;
  void iconAction(int64_t tag);
  void clickedButtonAtIndex(ui::AlertView& alert, int64_t index) override;

  bool textFieldShouldChangeCharactersInRangeReplacementString(ui::TextField&, gfx::TextRange,
                                                               const std::string& replacement) override;
  bool textFieldShouldEndEditing(ui::TextField&) override { return true; }
  bool textFieldShouldReturn(ui::TextField& field) override;

  const std::shared_ptr<ui::TextField>& tx1() const { return tx1_; }
  const std::shared_ptr<ui::TextField>& tx2() const { return tx2_; }
  const std::shared_ptr<ui::TextField>& tx3() const { return tx3_; }
  const std::shared_ptr<ui::View>& findView() const { return findView_; }
  const fnd::Value& findViewDict() const { return findViewDict_; }
  const std::shared_ptr<ui::Button>& submitButton() const { return submitButton_; }
  const std::shared_ptr<ui::AlertView>& okmsg() const { return okmsg_; }

 private:
  void resignAll();
  void emptyFields();
  void checkFailed(const std::string& message);
  void showChanged(const std::string& message);
  // A refusal's text, or the unknown outcome when there is none to read.
  void showFailure(const std::string& text);
  void sendPlatformChange(const std::string& old, const std::string& fresh);

  std::shared_ptr<ui::TextField> tx1_, tx2_, tx3_;
  std::shared_ptr<ui::View> findView_;
  fnd::Value findViewDict_;
  std::shared_ptr<ui::Button> submitButton_;
  std::shared_ptr<ui::AlertView> okmsg_;
};

}  // namespace yrk
