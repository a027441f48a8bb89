#include "YRKLTSafeCenterViews.h"

#include "Foundation/Dispatch.h"
#include "Foundation/Text.h"
#include "UIKit/Toast.h"
#include "YRKLTAccountChecks.h"
#include "YRKLTAccountReplies.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace YRKLTSafeCenterViews_detail {

constexpr gfx::Color kButton = gfx::Color::fromRGB(206, 72, 32);
constexpr gfx::Color kBrown = gfx::Color::fromRGB(120, 60, 20);
constexpr gfx::Color kDisabled = gfx::Color::fromRGB(171, 171, 171);

bool isLotteryPhoneNumber(const std::string& text) {
  if (text.size() != 11 || text[0] != '1') return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

void separator(ui::View& view, double y) {
  view.addSubview(YRKLTUIUtil::imageViewForHorizonSeparatorWithFrame({0, y, view.bounds().width(), 1}));
}

}  // namespace YRKLTSafeCenterViews_detail

namespace LTSV = YRKLTSafeCenterViews_detail;
namespace Look = YRKLTAccountFormLook;

std::shared_ptr<ui::Label> YRKLTAccountFormLook::caption(const gfx::Rect& frame, const std::string& text, double size,
                                                        gfx::Color colour) {
  auto l = std::make_shared<ui::Label>(frame);
  l->setText(text);
  l->setFont(gfx::Font::systemFont(size));
  l->setTextColor(colour);
  l->setBackgroundColor(gfx::Color::clear());
  l->setTextAlignment(gfx::TextAlignment::Left);
  return l;
}

std::shared_ptr<ui::TextField> YRKLTAccountFormLook::field(const gfx::Rect& frame, const std::string& placeholder,
                                                          bool secure) {
  auto f = std::make_shared<ui::TextField>(frame);
  f->setPlaceholder(placeholder);
  f->setFont(gfx::Font::systemFont(13));
  f->setTextColor(gfx::Color::fromRGB(60, 60, 60));
  f->setBorderStyle(ui::TextBorderStyle::RoundedRect);
  f->setBackgroundColor(gfx::Color::white());
  f->setClearButtonMode(ui::TextFieldViewMode::WhileEditing);
  f->setSecureTextEntry(secure);
  return f;
}

std::shared_ptr<ui::Button> YRKLTAccountFormLook::button(const gfx::Rect& frame, const std::string& title,
                                                        std::function<void()> action) {
  auto b = std::make_shared<ui::Button>(frame);
  b->setTitle(title);
  b->titleLabel()->setFont(gfx::Font::systemFont(14));
  b->setTitleColor(gfx::Color::white());
  b->setBackgroundColor(LTSV::kButton);
  b->layer()->setCornerRadius(4);
  b->addTarget([action = std::move(action)](ui::Control&, const ui::Event*) {
    if (action) action();
  }, ui::ControlEvents::TouchUpInside);
  return b;
}

std::string YRKLTAccountFormLook::maskedPhoneNumber(const std::string& number) {
  const std::u16string units = fnd::text::toUtf16(number);
  if (units.size() < 5) return number;
  std::u16string out = units;
  for (size_t i = 2; i + 2 < units.size(); ++i) out[i] = u'*';
  return fnd::text::fromUtf16(out);
}

// ---- withdrawal password ----

YRKLTSettingDrawPasswordView::YRKLTSettingDrawPasswordView(const gfx::Rect& frame, std::function<void()> settingAction)
    : ui::View(frame) {
  setBackgroundColor(Look::kPanelBackground);
  const double w = frame.width();
  auto badge = Look::caption({(w - 73.5) / 2, 27, 73.5, 73.5}, "密", 36, gfx::Color::white());
  badge->setTextAlignment(gfx::TextAlignment::Center);
  badge->setBackgroundColor(gfx::Color::fromRGB(240, 160, 60));
  badge->layer()->setCornerRadius(36.75);
  addSubview(badge);
  addSubview(Look::caption({25, 119, w - 50, 18}, "为了您的账户安全，请尽快设置提款密码", 14, gfx::Color::black()));
  addSubview(Look::caption({25, 140, w - 50, 16}, "*提款密码便于提现", 12, Look::kOrange));
  settingButton_ = Look::button({(w - 258) / 2, 211, 258, 29}, "设 置", std::move(settingAction));
  settingButton_->setTag(100);
  addSubview(settingButton_);
}

YRKLTFinishedSetWithdrawalView::YRKLTFinishedSetWithdrawalView(const gfx::Rect& frame,
                                                               std::function<void(int row)> rowAction)
    : ui::View(frame) {
  setBackgroundColor(Look::kPanelBackground);
  const char* rows[] = {"修改提款密码", "拨打客服找回提款密码"};
  for (int i = 0; i < 2; ++i) {
    auto row = std::make_shared<ui::Button>(gfx::Rect{0, 50.0 * i, frame.width(), 50});
    row->setBackgroundColor(gfx::Color::clear());
    row->addSubview(Look::caption({25, 0, 230, 49}, rows[i]));
    row->addSubview(Look::caption({frame.width() - 35, 15, 20, 20}, ">", 14, gfx::Color::fromRGB(150, 150, 150)));
    LTSV::separator(*row, 49);
    row->addTarget([rowAction, i](ui::Control&, const ui::Event*) {
      if (rowAction) rowAction(i);
    }, ui::ControlEvents::TouchUpInside);
    addSubview(row);
  }
}

// ---- real name ----

YRKLTRealNameAuthenView::YRKLTRealNameAuthenView(const gfx::Rect& frame) : ui::View(frame) {
  setBackgroundColor(Look::kPanelBackground);
  const double fw = std::min(257.5, frame.width() - 50);
  addSubview(Look::caption({25, 12, 200, 18}, "请输入您的姓名:"));
  userNameField_ = Look::field({25, 32, fw, 35}, "", false);
  userNameField_->setIdentifier("realname-name");
  userNameField_->setReturnKeyType(ui::ReturnKeyType::Next);
  userNameField_->setKeyboardType(ui::KeyboardType::NamePhonePad);
  addSubview(userNameField_);
  addSubview(Look::caption({25, 81, 200, 18}, "请输入身份证号码:"));
  userNumberField_ = Look::field({25, 103, fw, 35}, "", false);
  userNumberField_->setIdentifier("realname-number");
  addSubview(userNumberField_);
  addSubview(Look::caption({25, 140, 200, 18}, "*提款时身份验证使用", 12, Look::kOrange));
  submitButton_ = Look::button({27, 211, std::min(258.0, frame.width() - 54), 29}, "提 交", [this] { buttonAction(); });
  submitButton_->setTag(100);
  addSubview(submitButton_);
}

void YRKLTRealNameAuthenView::buttonAction() {
  const std::string name = userNameField_->text(), number = userNumberField_->text();
  const char* problem = nullptr;
  if (name.empty() && number.empty()) problem = "姓名和身份证号不能为空";
  else if (name.empty()) problem = "姓名不能为空";
  else if (number.empty()) problem = "身份证号不能为空";
  else if (!YRKLTAccountChecks::validateIDCardNumber(number)) problem = "身份证号码输入错误，请重新输入";
  if (problem) {
    ui::ToastCenter::shared().show(problem);
    return;
  }
  if (auto d = delegate_.lock()) d->submitWithRealName(name, number);
}

YRKLTFinishedRealNameAuthView::YRKLTFinishedRealNameAuthView(const gfx::Rect& frame, const std::string& realName,
                                                             const std::string& idNumber)
    : ui::View(frame) {
  setBackgroundColor(Look::kPanelBackground);
  addSubview(Look::caption({26, 18, 200, 16}, "已完成实名认证!"));
  LTSV::separator(*this, 49);
  LTSV::separator(*this, 120);
  addSubview(Look::caption({26, 67, 80, 16}, "真实姓名："));
  addSubview(Look::caption({26, 92, 80, 16}, "身份证号："));
  realNameLabel_ = Look::caption({106, 67, 150, 16}, realName);
  IDNumberLabel_ = Look::caption({106, 92, 170, 16}, idNumber);
  addSubview(realNameLabel_);
  addSubview(IDNumberLabel_);
  reIdentifyButton_ = Look::button({27, frame.height() - 43, std::min(259.0, frame.width() - 54), 28}, "重新认证",
                                   [this] { buttonAction(); });
  reIdentifyButton_->titleLabel()->setFont(gfx::Font::systemFont(12));
  addSubview(reIdentifyButton_);
}

void YRKLTFinishedRealNameAuthView::showNickName(const std::string&, const std::string& realName, const std::string& idNumber) {
  realNameLabel_->setText(realName);
  IDNumberLabel_->setText(idNumber);
}

// ---- phone ----

YRKLTPhoneAuthView::YRKLTPhoneAuthView(const gfx::Rect& frame, const std::string& text1, const std::string& text2)
    : ui::View(frame) {
  const double fw = std::min(258.5, frame.width() - 50);
  addSubview(Look::caption({26, 12, 200, 19}, text1));
  phone_ = Look::field({26, 32, fw, 35}, "", false);
  phone_->setKeyboardType(ui::KeyboardType::PhonePad);
  phone_->setIdentifier("phoneauth-number");
  phone_->addTarget([this](ui::Control&, const ui::Event*) { valueChange(); }, ui::ControlEvents::EditingChanged);
  addSubview(phone_);
  addSubview(Look::caption({26, 81, 200, 19}, text2));
  code_ = Look::field({26, 101, fw / 2 - 5, 35}, "", false);
  code_->setKeyboardType(ui::KeyboardType::NumberPad);
  code_->setIdentifier("phoneauth-code");
  addSubview(code_);
  getCode_ = Look::button({26 + fw / 2 + 5, 103, fw / 2 - 5, 28}, "获取验证码", [this] { getCodeAction(); });
  getCode_->titleLabel()->setFont(gfx::Font::systemFont(13));
  addSubview(getCode_);
  securityButtonStatus(false);
  addSubview(Look::caption({26, 140, 200, 16}, "*中大奖后我们会电话通知此号码", 12, Look::kOrange));
  submit_ = Look::button({26, 210, fw, 30}, "提 交", [this] { submitAction(); });
  addSubview(submit_);
}

YRKLTPhoneAuthView::~YRKLTPhoneAuthView() {
  if (timer_) timer_->invalidate();
}

void YRKLTPhoneAuthView::securityButtonStatus(bool enabled) {
  getCode_->setEnabled(enabled);
  getCode_->setBackgroundColor(enabled ? gfx::Color::fromRGB(250, 190, 40) : gfx::Color::fromRGB(225, 225, 225));
  getCode_->setTitleColor(enabled ? LTSV::kBrown : LTSV::kDisabled);
}

void YRKLTPhoneAuthView::valueChange() {
  stopCountTimer();
  getCode_->setTitle("获取验证码");
  securityButtonStatus(fnd::text::utf16Length(phone_->text()) == 11);
}

void YRKLTPhoneAuthView::getCodeAction() {
  const std::string number = phone_->text();
  if (!LTSV::isLotteryPhoneNumber(number)) {
    ui::ToastCenter::shared().show("请输入正确的手机号");
    return;
  }
  auto d = delegate_.lock();
  if (!d) return;
  seconds_ = kCountdownSeconds;
  d->getSecurityCode(number);
}

void YRKLTPhoneAuthView::submitAction() {
  const std::string number = phone_->text(), code = code_->text();
  const char* problem = number.empty() && code.empty() ? "手机号码和验证码不能为空"
                        : number.empty()               ? "手机号码不能为空"
                        : code.empty()                 ? "验证码不能为空"
                                                       : nullptr;
  if (problem) {
    ui::ToastCenter::shared().show(problem);
    return;
  }
  auto d = delegate_.lock();
  if (!d) return;
  releaseTimer();
  d->submit(fnd::Value::dictionary({{"PhoneNumber", number}, {"SecurityCode", code}}));
}

void YRKLTPhoneAuthView::startTimer() {
  if (timer_) timer_->invalidate();
  // The view owns the timer; the timer's action must not keep the view.
  auto* self = this;
  timer_ = fnd::Timer::scheduledTimer(1, true, [self](fnd::Timer&) { self->timerFire(); });
}

void YRKLTPhoneAuthView::stopCountTimer() {
  if (timer_) timer_->invalidate();
}

void YRKLTPhoneAuthView::releaseTimer() {
  if (!timer_) return;
  timer_->invalidate();
  securityButtonStatus(true);
  getCode_->setTitle("获取验证码");
}

void YRKLTPhoneAuthView::timerFire() {
  if (fnd::text::utf16Length(phone_->text()) != 11) {
    stopCountTimer();
    return;
  }
  if (seconds_ <= 1) {
    stopCountTimer();
    seconds_ = kCountdownSeconds;
    securityButtonStatus(true);
    getCode_->setTitle("获取验证码");
    return;
  }
  --seconds_;
  securityButtonStatus(false);
  getCode_->setTitle(fnd::format("剩余 %d 秒", seconds_));
}

YRKLTFinishedPhoneAuthView::YRKLTFinishedPhoneAuthView(const gfx::Rect& frame, const std::string& number)
    : ui::View(frame) {
  setBackgroundColor(Look::kPanelBackground);
  addSubview(Look::caption({26, 18, 110, 16}, "已完成手机认证!"));
  LTSV::separator(*this, 49);
  LTSV::separator(*this, 104);
  addSubview(Look::caption({26, 67, 80, 16}, "手机号："));
  phoneNumber_ = Look::caption({106, 67, 150, 16}, Look::maskedPhoneNumber(number), 14);
  addSubview(phoneNumber_);
}

// ---- level ----

YRKLTSecurityLevelView::YRKLTSecurityLevelView(const gfx::Rect& frame) : ui::View(frame) {
  setBackgroundColor(gfx::Color::clear());
  const char* marks[] = {"密", "证", "机"};
  for (int i = 0; i < 3; ++i) {
    auto icon = Look::caption({18.0 * i, 0, 15, 15}, marks[i], 10, gfx::Color::white());
    icon->setTextAlignment(gfx::TextAlignment::Center);
    icon->setBackgroundColor(kOpen);
    icon->layer()->setCornerRadius(3);
    icons_[i] = icon;
    addSubview(icon);
  }
  safeLevelLabel_ = Look::caption({0, 18, frame.width(), 12}, "点击完善身份信息，领奖更方便！", 10,
                                  gfx::Color::fromRGB(128, 128, 128));
  safeLevelLabel_->setHidden(true);
  addSubview(safeLevelLabel_);
}

void YRKLTSecurityLevelView::setSafeInfo(const YRKLTAccountInfo& info) {
  const bool bound[] = {info.isDrawPwdBound, info.isIDCardBound, info.isMbBound};
  for (int i = 0; i < 3; ++i) icons_[i]->setBackgroundColor(bound[i] ? kBound : kOpen);
  safeLevelLabel_->setHidden(bound[0] && bound[1] && bound[2]);
}

}  // namespace yrk
