/*
 * Binds a mobile number to the account: it requests an SMS code, counts down before another may be
 * requested, and submits number and code. The buttons, the back button included, all go through
 * btnAction with a tag. A code request that succeeds starts a one-second timer that keeps the
 * request button disabled until the count ends or the user submits. When the number belongs to
 * another account, the user is asked, and agreeing submits again with force. The page reports its
 * end through processAccountResult, as verified or skipped.
 */
#include "YRKLTVerifierPhoneNumberViewController.h"

#include <cstdlib>

#include "DLUserManagement.h"
#include "Foundation/Text.h"
#include "MRDCommonInterface2972Subtype.h"
#include "UIKit/Toast.h"
#include "UIViewController+HUD.h"
#include "YRKAccountDataModule.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace YRKLTVerifierPhoneNumberViewController_detail {

constexpr gfx::Color kBlue = gfx::Color::fromRGB(40, 120, 220);
constexpr gfx::Color kDisabled = gfx::Color::fromRGB(171, 171, 171);

std::shared_ptr<ui::TextField> field(const gfx::Rect& frame, const std::string& placeholder) {
  auto f = std::make_shared<ui::TextField>(frame);
  f->setPlaceholder(placeholder);
  f->setFont(gfx::Font::systemFont(15));
  f->setTextColor(gfx::Color::fromRGB(60, 60, 60));
  f->setBorderStyle(ui::TextBorderStyle::RoundedRect);
  f->setBackgroundColor(gfx::Color::fromRGB(248, 248, 248));
  f->setClearButtonMode(ui::TextFieldViewMode::WhileEditing);
  return f;
}

std::shared_ptr<ui::Button> button(const gfx::Rect& frame, const std::string& title, gfx::Color back, gfx::Color text) {
  auto b = std::make_shared<ui::Button>(frame);
  b->setTitle(title);
  b->titleLabel()->setFont(gfx::Font::systemFont(15));
  b->setTitleColor(text);
  b->setBackgroundColor(back);
  b->layer()->setCornerRadius(4);
  return b;
}

}  // namespace YRKLTVerifierPhoneNumberViewController_detail

namespace LTVP = YRKLTVerifierPhoneNumberViewController_detail;

YRKLTVerifierPhoneNumberViewController::~YRKLTVerifierPhoneNumberViewController() {
  // The timer repeats and would go on firing after the page is gone. Its handler holds the page
  // weakly, so a running timer does not keep this destructor from being reached.
  if (timer_) timer_->invalidate();
}

void YRKLTVerifierPhoneNumberViewController::initExtendedData() {
  YRKLTAccountBaseViewController::initExtendedData();
  setTitle("验证手机号");
}

// Works before and after the views are built: the text is kept in tip_, from which loadUIData
// fills the label.
void YRKLTVerifierPhoneNumberViewController::setTipText(std::string tip) {
  tip_ = std::move(tip);
  if (tipLabel_) tipLabel_->setText(tip_);
}

void YRKLTVerifierPhoneNumberViewController::loadUIData() {
  YRKLTAccountBaseViewController::loadUIData();
  const gfx::Rect area = visibleRect();
  const double w = area.width();
  view()->setBackgroundColor(gfx::Color::fromRGB(237, 237, 237));
  auto panel = panel_ = std::make_shared<ui::View>(gfx::Rect{0, area.y(), w, 200});
  panel->setBackgroundColor(gfx::Color::white());
  tipLabel_ = std::make_shared<ui::Label>(gfx::Rect{15, 0, w - 30, 45});
  tipLabel_->setText(tip_);
  tipLabel_->setFont(gfx::Font::systemFont(11));
  tipLabel_->setTextColor(gfx::Color::fromRGB(0, 116, 227));
  // Zero means no limit on lines, so a long tip wraps instead of being cut after one.
  tipLabel_->setNumberOfLines(0);
  panel->addSubview(tipLabel_);
  mobile_ = LTVP::field({20, 45, w - 40, 35}, "请输入手机号");
  mobile_->setKeyboardType(ui::KeyboardType::PhonePad);
  code_ = LTVP::field({20, 90, w - 150, 35}, "请输入验证码");
  code_->setKeyboardType(ui::KeyboardType::NumberPad);
  getCode_ = LTVP::button({w - 120, 90, 100, 35}, "获取验证码", LTVP::kBlue, gfx::Color::white());
  // For w = 320 each button is 140 - 20 = 120 wide, at x = 30 and x = 170, which leaves 20 between
  // them.
  const double bw = (w - 40) / 2 - 20;
  submit_ = LTVP::button({30, 140, bw, 40}, "提交", gfx::Color::fromRGB(250, 190, 40), gfx::Color::black());
  later_ = LTVP::button({(w - 40) / 2 + 30, 140, bw, 40}, "以后再说", gfx::Color::fromRGB(250, 190, 40),
                        gfx::Color::black());
  std::weak_ptr<YRKLTVerifierPhoneNumberViewController> weak = sharedAs<YRKLTVerifierPhoneNumberViewController>();
  // The tags are the case numbers in btnAction; the back button further down sends 0.
  for (const auto& [b, tag] : {std::pair{getCode_, 1}, std::pair{submit_, 2}, std::pair{later_, 3}}) {
    // Copied because a lambda cannot capture a structured binding before C++20.
    const int64_t t = tag;
    b->addTarget([weak, t](ui::Control&, const ui::Event*) {
      if (auto self = weak.lock()) self->btnAction(t);
    }, ui::ControlEvents::TouchUpInside);
    panel->addSubview(b);
  }
  panel->addSubview(mobile_);
  panel->addSubview(code_);
  view()->addSubview(panel);
  navigationItem().setLeftBarButtonItem(YRKLTUIUtil::createNavBackButtonWithTarget([weak](ui::Control&, const ui::Event*) {
    if (auto self = weak.lock()) self->btnAction(0);
  }));
}

void YRKLTVerifierPhoneNumberViewController::btnAction(int64_t tag) {
  switch (tag) {
    // Going back and "以后再说" give the same result, so leaving without a bound number is reported as
    // skipped either way.
    case 0:
    case 3: processAccountResult(YRKLTAccountResult::kPhoneSkipped); break;
    case 1: {
      const std::string typed = mobile_->text();
      // An empty field is an error only while no number is known; after an earlier request that
      // number is used again. A malformed number is left for the reply to report as status 1.
      if (mobileNumber_.empty() && typed.empty()) {
        ui::ToastCenter::shared().show("请输入正确的手机号码！");
        return;
      }
      if (!typed.empty()) mobileNumber_ = typed;
      getVeriCode(mobileNumber_);
      break;
    }
    case 2:
      // Ending the countdown frees the request button, so after a wrong code a new one can be
      // requested without waiting.
      releaseTimer();
      submit(false);
      break;
    default: break;
  }
}

void YRKLTVerifierPhoneNumberViewController::getVeriCode(const std::string& number) {
  // Kept because submit sends this number and not the field's text, so the code goes with the
  // number it was requested for even if the field is edited later.
  mobileNumber_ = number;
  // The count is set here because startTimer only starts the ticking.
  seconds_ = kCountdownSeconds;
  std::weak_ptr<YRKLTVerifierPhoneNumberViewController> weak = sharedAs<YRKLTVerifierPhoneNumberViewController>();
  YRKAccountDataModule::sharedInstance().doGetSMSVaildCodeWithClientType(
      0, number, [weak](const fnd::Value& reply, const DLErrorPtr&) {
        auto self = weak.lock();
        if (!self) return;
        auto sms = reply.objectAs<MRDCommonInterface2972Subtype111>();
        // The status byte is widened to int so that -1, for a reply of another type, differs from
        // each real value from 0 to 255 and ends in the general error text.
        const int status = sms ? static_cast<uint8_t>(sms->status()) : -1;
        if (status == 0) {
          self->startTimer();
          ui::ToastCenter::shared().show("验证码发送成功");
        } else if (status == 1) {
          ui::ToastCenter::shared().show("手机号码错误");
        } else {
          ui::ToastCenter::shared().show("其它错误");
        }
      });
}

void YRKLTVerifierPhoneNumberViewController::VerifierSucceed() {
  processAccountResult(YRKLTAccountResult::kPhoneVerified);
}

void YRKLTVerifierPhoneNumberViewController::startTimer() {
  // A timer still running must stop first, or two of them would count the seconds down at double
  // speed.
  if (timer_) timer_->invalidate();
  std::weak_ptr<YRKLTVerifierPhoneNumberViewController> weak = sharedAs<YRKLTVerifierPhoneNumberViewController>();
  timer_ = fnd::Timer::scheduledTimer(1, true, [weak](fnd::Timer&) {
    if (auto self = weak.lock()) self->tick();
  });
}

// A count of 3 shows 2, then 1, and the third tick restores the button, so 0 is not displayed.
void YRKLTVerifierPhoneNumberViewController::tick() {
  if (seconds_ <= 1) {
    releaseTimer();
    return;
  }
  --seconds_;
  setButtonEnabled(false);
  getCode_->setTitle(fnd::format("剩余 %d 秒", seconds_));
}

// Puts the count, the button and its title back together. It also works with no timer running, as
// when the user submits without having requested a code.
void YRKLTVerifierPhoneNumberViewController::releaseTimer() {
  if (timer_) timer_->invalidate();
  timer_.reset();
  seconds_ = 0;
  setButtonEnabled(true);
  getCode_->setTitle("获取验证码");
}

void YRKLTVerifierPhoneNumberViewController::setButtonEnabled(bool on) {
  getCode_->setEnabled(on);
  getCode_->setBackgroundColor(on ? LTVP::kBlue : gfx::Color::fromRGB(225, 225, 225));
  getCode_->setTitleColor(on ? gfx::Color::white() : LTVP::kDisabled);
}

// The force flag is false for a first try and true only after the user has agreed to take the
// number from another account.
void YRKLTVerifierPhoneNumberViewController::submit(bool force) {
  const auto user = DLUserManagement::sharedPointer();
  UIViewController_HUD::showHudWithAnimationDimBackground(*this, true, true);
  std::weak_ptr<YRKLTVerifierPhoneNumberViewController> weak = sharedAs<YRKLTVerifierPhoneNumberViewController>();
  // The reply handler gets its own copy, so the number saved on success is the one that was sent,
  // even if mobileNumber_ has changed meanwhile.
  const std::string number = mobileNumber_;
  YRKAccountDataModule::sharedInstance().doBindMobilePhoneWithUserName(
      user->userName(), passwordDigest(user->userPwd()), number, code_->text(), force,
      [weak, number](const fnd::Value& reply, const DLErrorPtr&) {
        auto self = weak.lock();
        if (!self) return;
        // Hidden before the status is looked at, so the waiting display ends with every outcome,
        // an unusable reply included.
        UIViewController_HUD::hideHudWithAnimation(*self, false);
        auto bind = reply.objectAs<MRDCommonInterface2972Subtype129>();
        // A reply of another type gives -1 and reaches the default. Case 3 can therefore use bind
        // without a null test.
        const int status = bind ? bind->status() : -1;
        switch (status) {
          case 0:
            // The number is saved before success is reported, so whatever follows the page finds
            // it in the user's data.
            DLUserManagement::sharedPointer()->saveUserInfo(fnd::Value::dictionary({{"uik_mobile", number}}));
            self->VerifierSucceed();
            break;
          case 1: ui::ToastCenter::shared().show("用户名密码错误"); break;
          case 2: ui::ToastCenter::shared().show("验证码错误"); break;
          case 3:
            showLotteryAlert("注意", fnd::format("该手机号已经绑定%@帐号，继续操作将解除原绑定关系，是否继续?", bind->userName()),
                             "取消", "继续", [weak](int64_t index) {
                               // Index 1 is "继续". The second submit sends the number again with
                               // the code still in the field, this time with force; if the page
                               // has gone, nothing is sent.
                               if (auto page = weak.lock(); page && index == 1) page->submit(true);
                             });
            break;
          case 5: ui::ToastCenter::shared().show("该帐号已绑定手机号！"); break;
          default: ui::ToastCenter::shared().show("其他原因错误"); break;
        }
      });
}

}  // namespace yrk
