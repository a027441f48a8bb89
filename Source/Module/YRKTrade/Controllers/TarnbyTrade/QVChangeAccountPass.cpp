/*
 * Builds the three-field password form, checks what was entered and sends the change over the
 * channel that YunLoginType gives at the moment of the tap. The button leads to iconAction, which
 * lets AccountPass judge the entries and then hands them to the trade protocol's TradeLoginModel
 * or to sendPlatformChange. Both senders answer through callbacks that hold the page weakly, so a
 * reply after the page is gone does nothing. The alert kept in okmsg_ is what ties a successful
 * change to the log-out.
 */
#include "QVChangeAccountPass.h"

#include <cmath>

#include "AccountPass.h"
#include "DLDataManagement.h"
#include "JSONFormatFunc.h"
#include "TradeArtwork.h"
#include "TradeLoginModel.h"
#include "UIKit/Screen.h"
#include "UIViewController+HUD.h"
#include "WTUIUtil.h"
#include "YRKHSYHTTPDataInterface.h"
#include "YRKTradeDataManagement.h"
#include "YRKTradeDataRequest.h"

namespace yrk {

namespace qv_change_account_pass {

namespace HUD = UIViewController_HUD;

constexpr gfx::Color kGround = gfx::Color::fromRGB(238, 239, 239);

DLDataManagement& data() { return DLDataManagement::sharedDLDataManagement(); }

// The caps are half the picture's size, rounded up: a 9 x 5 picture gets caps of 5 and 3. A
// picture that failed to load is handed back before its size is read.
gfx::Image stretched(const char* name) {
  gfx::Image image = TradeArtwork::image(name);
  if (!image) return image;
  const gfx::Size s = image.size();
  return image.stretchableWithLeftCap(std::ceil(s.width / 2), std::ceil(s.height / 2));
}

}  // namespace qv_change_account_pass

namespace qcap = qv_change_account_pass;

std::string QVChangeAccountPass::maskAccount(const std::string& account) { return AccountPass::maskAccount(account); }

void QVChangeAccountPass::loadUIData() {
  WTViewBaseController::loadUIData();
  if (title().empty()) setTitle(kTitle);
  const gfx::Size screen = ui::Screen::main().bounds().size;
  findView_ = std::make_shared<ui::View>(gfx::Rect{0, 0, screen.width, screen.height});
  findView_->setBackgroundColor(qcap::kGround);
  findView_->setIdentifier("Default");
  // The dictionary and findView_ refer to the same view object, so a change made through one is
  // seen through the other.
  findViewDict_ = fnd::Value::dictionary();
  findViewDict_.set("Default", fnd::Value(std::static_pointer_cast<fnd::Object>(findView_)));
  auto self = std::dynamic_pointer_cast<ui::TextFieldDelegate>(sharedAs<QVChangeAccountPass>());
  // Adds one white strip with its caption and secure field at height y and returns the field. The
  // field starts at 90 and is 110 narrower than the screen, which leaves 20 free at the right: 265
  // wide on a 375 screen.
  auto row = [&](double y, const char* caption, const char* identifier) {
    auto ground = std::make_shared<ui::View>(gfx::Rect{0, y, screen.width, 44});
    ground->setBackgroundColor(gfx::Color::white());
    findView_->addSubview(ground);
    auto label = WTUIUtil::createLabelWithFrameText({15, y, 70, 44}, caption);
    label->setTextColor(gfx::Color::black());
    findView_->addSubview(label);
    auto field = WTUIUtil::createTextFieldKeyboardType({90, y, screen.width - 110, 44}, ui::KeyboardType::NumbersAndPunctuation);
    field->setTextColor(gfx::Color::black());
    field->layer()->setBorderColor(gfx::Color::clear());
    field->setSecureTextEntry(true);
    field->setClearsOnBeginEditing(true);
    field->setDelegate(self);
    field->setIdentifier(identifier);
    findView_->addSubview(field);
    return field;
  };
  // The old password stands apart from the other two: its row ends at 59 and the next begins at
  // 75, while the new password's row ends at 119, one point above the confirmation.
  tx1_ = row(15, "旧密码", "QVPassOld");
  tx2_ = row(75, "新密码", "QVPassNew");
  tx3_ = row(120, "确认密码", "QVPassConfirm");
  submitButton_ = WTUIUtil::createBackGroundImageButton({15, 234, screen.width - 30, 35}, "确  认",
                                                        "QVPurchase_normal@2x.png", "QVPurchase_highlight@2x.png");
  submitButton_->setBackgroundImage(qcap::stretched("QVPurchase_normal@2x.png"));
  submitButton_->setBackgroundImage(qcap::stretched("QVPurchase_highlight@2x.png"), ui::ControlState::Highlighted);
  submitButton_->setTitleColor(gfx::Color::white());
  submitButton_->setTitleColor(gfx::Color::white(), ui::ControlState::Highlighted);
  submitButton_->titleLabel()->setFont(gfx::Font::systemFont(15));
  submitButton_->setTag(0);
  submitButton_->setIdentifier("QVPassSubmit");
  // The page owns the button and the button owns this handler, so a strong reference here would
  // keep the page alive for ever.
  std::weak_ptr<QVChangeAccountPass> weak = sharedAs<QVChangeAccountPass>();
  submitButton_->addTarget([weak](ui::Control& sender, const ui::Event*) {
    if (auto page = weak.lock()) page->iconAction(sender.tag());
  }, ui::ControlEvents::TouchUpInside);
  findView_->addSubview(submitButton_);
  view()->addSubview(findView_);
}

void QVChangeAccountPass::viewWillDisappear(bool animated) {
  WTViewBaseController::viewWillDisappear(animated);
  emptyFields();
  resignAll();
}

// Judges the inserted text alone, not the range or what the field would hold afterwards: "aB3." is
// taken, "a-b" is refused as a whole.
bool QVChangeAccountPass::textFieldShouldChangeCharactersInRangeReplacementString(ui::TextField&, gfx::TextRange,
                                                                                 const std::string& replacement) {
  return AccountPass::acceptsReplacement(replacement);
}

// The fields are told apart by address. The confirmation, being last, falls to the final branch
// and gives up the keyboard.
bool QVChangeAccountPass::textFieldShouldReturn(ui::TextField& field) {
  if (&field == tx1_.get()) {
    tx2_->becomeFirstResponder();
  } else if (&field == tx2_.get()) {
    tx3_->becomeFirstResponder();
  } else {
    field.resignFirstResponder();
  }
  return true;
}

void QVChangeAccountPass::resignAll() {
  // The fields are null until loadUIData has run, hence the test here and in emptyFields.
  for (const auto& f : {tx1_, tx2_, tx3_})
    if (f) f->resignFirstResponder();
}

void QVChangeAccountPass::emptyFields() {
  for (const auto& f : {tx1_, tx2_, tx3_})
    if (f) f->setText("");
}

// The alert has no delegate, so closing it never reaches clickedButtonAtIndex and the login stays.
void QVChangeAccountPass::checkFailed(const std::string& message) {
  auto alert = std::make_shared<ui::AlertView>(WTViewBaseController::kTitle, message, nullptr, "返回");
  alert->show();
}

void QVChangeAccountPass::iconAction(int64_t tag) {
  resignAll();
  // Any other tag only closes the keyboard. The three fields are created together, so testing the
  // first covers them all.
  if (tag != 0 || !tx1_) return;
  const std::string old = tx1_->text(), fresh = tx2_->text(), confirm = tx3_->text();
  const int32_t channel = qcap::data().YunLoginType();
  // No value means that the device cannot judge the old password and the comparison is skipped. An
  // empty string, used when there is no login on the trade protocol, still compares, so whatever
  // was typed as the old password counts as wrong.
  std::optional<std::string> current;
  if (channel == 0) {
    auto info = qcap::data().yrkTradeDataManagement().tradeLoginInfo();
    current = info ? info->fields().password : std::string();
  }
  // A failed check leaves the fields as they are, so the user can correct one entry without typing
  // all three again.
  if (auto problem = AccountPass::changeProblem(old, fresh, confirm, current)) return checkFailed(*problem);
  // This comes after the checks, so a mistyped confirmation is reported first on this channel too.
  if (channel == 2) {
    emptyFields();
    return checkFailed(kNoGatewayChangeText);
  }
  if (channel == 1) {
    sendPlatformChange(old, fresh);
  } else {
    std::weak_ptr<QVChangeAccountPass> weak = sharedAs<QVChangeAccountPass>();
    // Only the new password is passed on; the old one has already been compared with the login's
    // above. The model is a temporary that ends with this statement, so the callbacks capture
    // nothing but the page.
    TradeLoginModel(tradeDataRequest())
        .changePassword(
            *this, fresh,
            [weak](const std::string& message) {
              if (auto page = weak.lock()) page->showChanged(message);
            },
            [weak](const std::string& text) {
              if (auto page = weak.lock()) page->showFailure(text);
            });
  }
  // The senders work from the copies taken above, so emptying the fields does not touch the
  // request.
  emptyFields();
}

void QVChangeAccountPass::sendPlatformChange(const std::string& old, const std::string& fresh) {
  const fnd::Value request =
      YRKHSYHTTPDataInterface::makeRequestHSYPassword(AESCryptPassword(old), "2", AESCryptPassword(fresh));
  std::weak_ptr<QVChangeAccountPass> weak = sharedAs<QVChangeAccountPass>();
  httpTradeRequest()->sendTradeRequest(
      request,
      [weak](const fnd::Value&) {
        if (auto page = weak.lock()) qcap::HUD::hideHudDefault(*page);
      },
      [weak](const fnd::Value& reply) {
        auto page = weak.lock();
        if (!page) return;
        auto parsed = reply.objectAs<YRKHSYHTTPDataParse>();
        // A reply of another type leaves parsed null and records without an array, which ends in
        // the unknown-outcome text below.
        const fnd::Value records = parsed ? parsed->responseData()["data"] : fnd::Value();
        if (!records.isArray()) return page->showFailure("");
        if (records.count() == 0) return;
        const fnd::Value& first = records[size_t(0)];
        if (JSONFormatFunc::strValueForKey("error_no", first) == "0")
          page->showChanged(kChangedText);
        else
          page->showAlertMessage(JSONFormatFunc::strValueForKey("error_info", first));
      },
      [weak](const fnd::Value& failure) {
        auto page = weak.lock();
        if (!page) return;
        // No value shows nothing here, while an empty text becomes the unknown outcome in
        // showFailure.
        if (auto text = page->getHSYAlertMessage(failure)) page->showFailure(*text);
      });
  qcap::HUD::showHudWithAnimation(*this, true);
}

void QVChangeAccountPass::showFailure(const std::string& text) {
  showAlertMessage(text.empty() ? std::string(kUnknownOutcomeText) : text);
}

void QVChangeAccountPass::showChanged(const std::string& message) {
  // The alert is kept so that clickedButtonAtIndex can recognise it among the page's alerts.
  okmsg_ = std::make_shared<ui::AlertView>(WTViewBaseController::kTitle, message, this, kOkTitle);
  okmsg_->show();
}

void QVChangeAccountPass::clickedButtonAtIndex(ui::AlertView& alert, int64_t) {
  // Identity decides, not the button index. Once okmsg_ is reset, a second call for the same alert
  // stops here, so the log-out runs once.
  if (&alert != okmsg_.get()) return;
  // This may release the last reference to the alert, so it must not be used below.
  okmsg_.reset();
  AccountPass::logOutToLoginPage(*this);
}

}  // namespace yrk
