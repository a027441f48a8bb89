/*
 * Builds the password form, checks the input locally and sends the change through TradeLoginModel.
 * The answer returns through weak callbacks: a success opens okmsg_, and closing that alert runs
 * logOutToLoginPage, while a refusal only shows its text. The login info in YRKTradeDataManagement
 * is the shared state, read for the masked account and the old password and dropped after a
 * change. The text fields hold their contents only while the page is on screen.
 */
#include "AccountPass.h"

#include <algorithm>

#include "DLDataManagement.h"
#include "UIKit/NavigationController.h"
#include "TradeLoginModel.h"
#include "UIKit/Screen.h"
#include "UIViewController+HUD.h"
#include "WTUIUtil.h"
#include "YRKProjectContext+TradeRedirectFunc.h"
#include "YRKTradeDataManagement.h"
#include "YRKTradeDataRequest.h"
#include "YRKTradePages.h"

namespace yrk {

namespace wt_account_pass_detail {

YRKTradeDataManagement& trade() { return DLDataManagement::sharedDLDataManagement().yrkTradeDataManagement(); }

// The UTF-8 text cut into its characters.
std::vector<std::string> characters(const std::string& text) {
  std::vector<std::string> out;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte gives the length in bytes: 0x41 is one, while 0xE5, the start of many Chinese
    // characters, is below 0xF0 and gives three.
    const size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // substr stops at the end of the text, so a cut-off last character yields the bytes that are
    // left, and the loop then ends.
    out.push_back(text.substr(i, n));
    i += n;
  }
  return out;
}

}  // namespace wt_account_pass_detail

namespace ap = wt_account_pass_detail;

// Counts characters, not bytes, so a multi-byte character is not split. "12345678" becomes
// "12****78" and "12345" becomes "12*45"; with four or fewer there is nothing between the ends to
// hide and the text comes back whole.
std::string AccountPass::maskAccount(const std::string& account) {
  const auto chars = ap::characters(account);
  if (chars.size() <= 4) return account;
  std::string out = chars[0] + chars[1];
  out.append(chars.size() - 4, '*');
  return out + chars[chars.size() - 2] + chars[chars.size() - 1];
}

// Tests byte by byte, so a multi-byte character fails on its first byte. An empty replacement,
// which is what a deletion sends, passes.
bool AccountPass::acceptsReplacement(const std::string& replacement) {
  const std::string allowed = kAllowed;
  return std::all_of(replacement.begin(), replacement.end(), [&](char c) { return allowed.find(c) != std::string::npos; });
}

// The order decides which message shows when several checks fail: the three empty tests run first,
// so the comparisons see only filled fields.
std::optional<std::string> AccountPass::changeProblem(const std::string& old, const std::string& fresh,
                                                     const std::string& confirm,
                                                     const std::optional<std::string>& current) {
  if (old.empty()) return "  没有填写旧的密码！";
  if (fresh.empty()) return "  没有填写新的密码！";
  if (confirm.empty()) return "  没有填写确认密码！";
  if (current && old != *current) return "  旧的密码填写错误！";
  if (fresh != confirm) return "  确认密码与新的密码填写不一致！";
  return std::nullopt;
}

// The stored login is dropped before any navigation, so it is gone even when the page has no
// navigation controller.
void AccountPass::logOutToLoginPage(ui::ViewController& page) {
  auto& trade = ap::trade();
  trade.setTradeLoginInfo(nullptr);
  trade.setTransferAccountData(fnd::Value());
  // The remembered password is the old one now: left in memory, the login page would offer it and
  // a switch back to this account would send it.
  trade.clearWtLoginPasswords();
  YRKProjectContext_TradeRedirectFunc::loginOutTradeConnections();
  auto nav = page.navigationController();
  if (!nav) return;
  // Going back to a login page already in the stack avoids stacking a second one.
  if (auto login = YRKTradePages::findLoginPage(nav->viewControllers()))
    nav->popToViewController(login, true);
  else
    nav->pushViewController(YRKTradePages::make(YRKTradePages::kLogin), true);
}

void AccountPass::loadUIData() {
  WTViewBaseController::loadUIData();
  if (title().empty()) setTitle("修改交易密码");
  const double w = ui::Screen::main().bounds().width();
  findView_ = std::make_shared<ui::View>(view()->bounds());
  findView_->setIdentifier("Default");
  // The fields take the page as their delegate, which is how the character filter and the return
  // key reach it.
  auto self = std::dynamic_pointer_cast<ui::TextFieldDelegate>(sharedAs<AccountPass>());
  // Makes one caption and field pair and returns both, secure by default; the account row undoes
  // that below.
  auto row = [&](double y, const std::string& caption, const char* identifier) {
    auto label = WTUIUtil::createLabelWithFrameText({15, y, 72, 35}, caption);
    label->setTextColor(WTUIUtil::kLabelColor);
    label->setBackgroundColor(gfx::Color::clear());
    findView_->addSubview(label);
    auto field = WTUIUtil::createTextFieldKeyboardType({92, y, w - 107, 35}, ui::KeyboardType::NumbersAndPunctuation);
    field->setSecureTextEntry(true);
    field->setClearsOnBeginEditing(true);
    field->setDelegate(self);
    field->setIdentifier(identifier);
    findView_->addSubview(field);
    return std::pair{label, field};
  };
  // Shares y = 15 with the old password row. The two do not collide because both parts of this row
  // are hidden.
  auto account = row(15, "交易账号", "PassAccount");
  accountLabel_ = account.first;
  tx0_ = account.second;
  tx0_->setSecureTextEntry(false);
  tx0_->setEnabled(false);
  tx0_->setHidden(true);
  accountLabel_->setHidden(true);
  tx1_ = row(15, "旧的密码", "PassOld").second;
  tx2_ = row(60, "新的密码", "PassNew").second;
  tx3_ = row(105, "确认密码", "PassConfirm").second;
  submitButton_ = WTUIUtil::createButtonText({15, 165, w - 30, 40}, "修 改");
  submitButton_->setTag(0);
  submitButton_->setIdentifier("PassSubmit");
  // The page owns the button, so the handler must not own the page in return.
  std::weak_ptr<AccountPass> weak = sharedAs<AccountPass>();
  submitButton_->addTarget([weak](ui::Control& sender, const ui::Event*) {
    if (auto page = weak.lock()) page->iconAction(sender.tag());
  }, ui::ControlEvents::TouchUpInside);
  findView_->addSubview(submitButton_);
  findViewDict_.set("Default", fnd::Value(std::static_pointer_cast<fnd::Object>(findView_)));
  view()->addSubview(findView_);
  auto info = ap::trade().tradeLoginInfo();
  tx0_->setText(maskAccount(info ? info->fields().accountID : std::string()));
}

void AccountPass::viewWillAppear(bool animated) {
  WTViewBaseController::viewWillAppear(animated);
  auto info = ap::trade().tradeLoginInfo();
  // viewDidDisappear empties this field too, so the masked account is put back at each appearance.
  // The field is null until loadUIData has run.
  if (tx0_) tx0_->setText(maskAccount(info ? info->fields().accountID : std::string()));
}

void AccountPass::viewDidDisappear(bool animated) {
  WTViewBaseController::viewDidDisappear(animated);
  // Runs for a page covered by another one as well, so half-typed passwords are gone on return.
  for (const auto& f : {tx0_, tx1_, tx2_, tx3_})
    if (f) {
      f->setText("");
      f->resignFirstResponder();
    }
}

bool AccountPass::textFieldShouldReturn(ui::TextField& field) {
  field.resignFirstResponder();
  return true;
}

void AccountPass::resignAll() {
  for (const auto& f : {tx0_, tx1_, tx2_, tx3_})
    if (f) f->resignFirstResponder();
}

// The alert has no delegate, so closing it does not reach clickedButtonAtIndex and the form stays
// open with its contents.
void AccountPass::checkFailed(const std::string& message) {
  auto alert = std::make_shared<ui::AlertView>(kTitle, message, nullptr, "返回");
  alert->show();
}

void AccountPass::iconAction(int64_t tag) {
  resignAll();
  if (tag != 0) return;
  // Copies, because the fields are emptied at the end of this method.
  const std::string old = tx1_->text(), fresh = tx2_->text(), confirm = tx3_->text();
  auto info = ap::trade().tradeLoginInfo();
  // Without login info the comparison value is an empty string, not none, so an old password that
  // was typed is refused as wrong.
  if (auto problem = changeProblem(old, fresh, confirm, info ? info->fields().password : std::string()))
    return checkFailed(*problem);
  // The answer can come after the page has gone; the callbacks then do nothing.
  std::weak_ptr<AccountPass> weak = sharedAs<AccountPass>();
  TradeLoginModel(tradeDataRequest())
      .changePassword(
          *this, fresh,
          [weak](const std::string& message) {
            if (auto page = weak.lock()) page->answer(message);
          },
          [weak](const std::string& text) {
            if (auto page = weak.lock()) page->showAlertMessage(text);
          });
  for (const auto& f : {tx1_, tx2_, tx3_}) f->setText("");
}

// Kept in okmsg_ so that clickedButtonAtIndex can tell this alert by its address.
void AccountPass::answer(const std::string& message) {
  okmsg_ = std::make_shared<ui::AlertView>(kTitle, message, this, kOkTitle);
  okmsg_->show();
}

void AccountPass::clickedButtonAtIndex(ui::AlertView& alert, int64_t) {
  // The button index does not matter: however the success alert is closed, the old login must go.
  if (&alert != okmsg_.get()) return;
  logOutToLoginPage(*this);
}

}  // namespace yrk
