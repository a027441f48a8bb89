#include "YRKVerificationPages.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "DLUserManagement.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Text.h"
#include "MD5Encoding.h"
#include "MRDCommonInterface2972Subtype.h"
#include "NSObject+Trace.h"
#include "NSString+Util.h"
#include "UIControl+BlockActionInvoke.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/TapGestureRecognizer.h"
#include "UINavigationController+CustomNaviAnimation.h"
#include "UIViewController+KeyboardManager.h"
#include "UIViewController+Util.h"
#include "YRKAccountDataModule.h"
#include "YRKAccountLinks.h"
#include "YRKAccountViews.h"
#include "YRKApnsPushModule.h"
#include "YRKAppContext.h"
#include "YRKCommonLoginViewController.h"
#include "YRKMarketDataSubInterNo2972.h"
#include "YRKProjectContext.h"

namespace yrk {

namespace YRKVerificationPages_detail {

namespace V = YRKAccountViews;

std::map<std::string, int>& counters() {
  static auto* c = new std::map<std::string, int>();
  return *c;
}

bool forceFlag = false;

// Asks for a code for the number in `phone`; the answer as described in the header.
void requestCode(YRKAccountBaseViewController& page, const std::string& pageClass, const std::shared_ptr<ui::Button>& button,
                 const std::string& phone, bool holdButton) {
  if (!NSString_Util::isValidPhoneNumber(phone)) {
    YRKAccountBaseViewController::showToast("请输入正确的手机号");
    return;
  }
  if (holdButton) button->setUserInteractionEnabled(false);
  std::weak_ptr<ui::Button> weakButton = button;
  page.accountService().doGetSMSVaildCodeWithClientType(0, phone, [weakButton, pageClass](const fnd::Value& reply,
                                                                                          const DLErrorPtr& error) {
    auto b = weakButton.lock();
    if (b) b->setUserInteractionEnabled(true);
    if (error) {
      YRKAccountBaseViewController::showToast(error->localizedDescription());
      return;
    }
    auto answer = reply.objectAs<MRDCommonInterface2972Subtype111>();
    const int status = answer ? answer->status() : -1;
    if (status == 0) {
      YRKAccountBaseViewController::showToast("验证码发送成功");
      if (b) YRKCodeCountdown::btnCountDown(pageClass, b, YRKCodeCountdown::kSeconds);
    } else if (status == 1) {
      YRKAccountBaseViewController::showToast("手机号码错误");
    } else {
      YRKAccountBaseViewController::showToast("服务器异常,请稍后再试");
    }
  });
}

std::shared_ptr<ui::Button> codeButton(const gfx::Rect& frame, std::function<void()> action) {
  auto b = V::groundButton(frame, "获取验证码", 15, "btnback_blue", std::move(action));
  b->setTitleColor(gfx::Color::fromWhite(1, 0.8), ui::ControlState::Disabled);
  return b;
}

void backToRoot(ui::ViewController& page) {
  auto nav = page.navigationController();
  if (!nav) nav = YRKProjectContext::sharedInstance().currentNavigationViewControler();
  if (nav) nav->popToRootViewController(true);
}

}  // namespace YRKVerificationPages_detail

namespace YRKVPD = YRKVerificationPages_detail;
namespace V = YRKAccountViews;

// ---------------------------------------------------------------- count-down

void YRKCodeCountdown::btnCountDown(const std::string& pageClass, const std::shared_ptr<ui::Button>& button, int seconds) {
  int& counter = YRKVPD::counters()[pageClass];
  const int taken = counter++;
  if (taken >= seconds) {
    counter = 0;
    if (button) button->setEnabled(true);
    return;
  }
  if (button) {
    button->setEnabled(false);
    button->setTitle(fnd::format("剩余%d秒", seconds - counter), ui::ControlState::Disabled);
  }
  std::weak_ptr<ui::Button> weak = button;
  // The count-down goes on after the page is left.
  fnd::DispatchQueue::mainQueue().after(1.0, [pageClass, weak, seconds] { btnCountDown(pageClass, weak.lock(), seconds); });
}

int YRKCodeCountdown::counter(const std::string& pageClass) {
  auto it = YRKVPD::counters().find(pageClass);
  return it == YRKVPD::counters().end() ? 0 : it->second;
}

void YRKCodeCountdown::reset(const std::string& pageClass) { YRKVPD::counters().erase(pageClass); }

// ---------------------------------------------------------------- YRKVerifyMobileViewController

YRKVerifyMobileViewController::~YRKVerifyMobileViewController() {
  if (isViewLoaded()) UIViewController_KeyboardManager::destroyKeyboardManager(*this);
}

void YRKVerifyMobileViewController::initExtendedData() {
  YRKAccountBaseViewController::initExtendedData();
  setTitle("手机验证");
}

void YRKVerifyMobileViewController::loadUIData() {
  YRKAccountBaseViewController::loadUIData();
  const double w = ui::Screen::main().bounds().width();
  std::weak_ptr<YRKVerifyMobileViewController> weak = sharedAs<YRKVerifyMobileViewController>();
  auto delegate = std::dynamic_pointer_cast<ui::TextFieldDelegate>(shared_from_this());
  ui::addGestureRecognizer(*view(), UIGestureRecognizer_TargetAction::initWithActionBlock<ui::TapGestureRecognizer>(
                                        [weak](ui::GestureRecognizer&) {
                                          if (auto page = weak.lock()) page->handleTapGesture();
                                        }));
  view()->addSubview(V::label({20, 20, w - 40, 40}, "为保护您的账户安全，请验证您的手机号码", 14, gfx::Color::gray()));
  const gfx::Color border = gfx::Color::fromRGB(210, 211, 211);
  viewMobile_ = std::make_shared<ui::View>(gfx::Rect{20, 70, w - 40, 44});
  viewCOde_ = std::make_shared<ui::View>(gfx::Rect{20, 126, w - 40 - 120, 44});
  for (const auto& frame : {viewMobile_, viewCOde_}) {
    frame->setBackgroundColor(gfx::Color::white());
    frame->layer()->setBorderWidth(0.5);
    frame->layer()->setBorderColor(border);
    frame->layer()->setCornerRadius(10);
    view()->addSubview(frame);
  }
  tfMobile_ = V::textField({12, 0, w - 64, 44}, {.placeholder = "请输入手机号",
                                                 .fontSize = 15,
                                                 .returnKey = ui::ReturnKeyType::Next,
                                                 .keyboard = ui::KeyboardType::NumberPad,
                                                 .clearButton = ui::TextFieldViewMode::WhileEditing});
  tfCode_ = V::textField({12, 0, w - 40 - 120 - 24, 44}, {.placeholder = "请输入验证码",
                                                          .fontSize = 15,
                                                          .returnKey = ui::ReturnKeyType::Done,
                                                          .keyboard = ui::KeyboardType::NumberPad});
  tfMobile_->setIdentifier("VerifyMobile");
  tfCode_->setIdentifier("VerifyCode");
  tfMobile_->setDelegate(delegate);
  tfCode_->setDelegate(delegate);
  viewMobile_->addSubview(tfMobile_);
  viewCOde_->addSubview(tfCode_);
  btnGetCode_ = YRKVPD::codeButton({w - 20 - 110, 126, 110, 44}, [weak] {
    if (auto page = weak.lock()) page->handleGetVerifyCode();
  });
  btnGetCode_->setBackgroundImage({});
  btnGetCode_->setBackgroundColor(gfx::Color::fromRGB(36, 135, 229));
  btnGetCode_->layer()->setCornerRadius(10);
  btnGetCode_->setIdentifier("VerifyGetCode");
  view()->addSubview(btnGetCode_);
  btnGO_ = V::textButton({20, 196, w - 40, 44}, "验证并登录", 17, gfx::Color::white(), [weak] {
    if (auto page = weak.lock()) page->handleGoToYRK();
  });
  btnGO_->setBackgroundColor(gfx::Color::fromRGB(251, 124, 35));
  btnGO_->layer()->setCornerRadius(10);
  btnGO_->setIdentifier("VerifyGo");
  view()->addSubview(btnGO_);
  UIViewController_KeyboardManager::buildKeyboardManager(*this);
  UIViewController_KeyboardManager::addTextFieldToManager(*this, tfMobile_);
  UIViewController_KeyboardManager::addTextFieldToManager(*this, tfCode_);
}

void YRKVerifyMobileViewController::handleTapGesture() {
  tfMobile_->resignFirstResponder();
  tfCode_->resignFirstResponder();
}

bool YRKVerifyMobileViewController::textFieldShouldReturn(ui::TextField& field) {
  if (&field == tfMobile_.get())
    tfCode_->becomeFirstResponder();
  else
    field.resignFirstResponder();
  return true;
}

void YRKVerifyMobileViewController::handleGetVerifyCode() {
  YRKVPD::requestCode(*this, std::string(staticClassName()), btnGetCode_, tfMobile_->text(), false);
}

void YRKVerifyMobileViewController::handleGoToYRK() {
  handleTapGesture();
  const std::string code = tfCode_->text();
  const std::string mobile = tfMobile_->text();
  if (code.empty() || mobile.empty()) return;
  YRKAppContext& app = YRKAppContext::sharedInstance();
  const fnd::Value request = YRKMarketDataSubInterNo2972::makeRequestSubType163WithApnsTokenAdvertiseIdVerifyCodeMobile(
      YRKApnsPushModule::sharedInstance().deviceToken(), app.deviceUnionId(), code, mobile);
  if (auto hud = UIViewController_Util::showIndicateHud(*this)) hud->setLabelText("正在加载...");
  auto answer = onMainQueue(whenAnswered<YRKVerifyMobileViewController>(
      Busy::Indicator, [mobile](YRKVerifyMobileViewController& page, const fnd::Value& reply) {
        auto device = reply.objectAs<MRDCommonInterface2972Subtype163>();
        if (!device) {
          showToast("服务器异常");
          return;
        }
        switch (device->status()) {
          case 0: case 1: case 2:
            YRKAppContext::sharedInstance().setBindMobile(MD5Encoding::md5EncodingToString(mobile));
            page.handleDeviceLoginSuccessWithName(device->userName(), device->userPwd(), device->hvCoins());
            break;
          case 3: case 5:
            showToast(device->errorMsg());
            break;
          case 4:
            showToast("服务器异常，请使用用户名密码注册");
            break;
          default:
            break;
        }
      }));
  if (request.isNil()) {
    answer(fnd::Value(), YRKAccountError("handleGoToYRK:", 0, "服务器异常"));
    return;
  }
  accountService().sendRequest(request, answer);
}

// ---------------------------------------------------------------- YRKForgetPasswordViewController

void YRKForgetPasswordViewController::initExtendedData() {
  YRKAccountBaseViewController::initExtendedData();
  setTitle("密码重置");
}

void YRKForgetPasswordViewController::loadUIData() {
  YRKAccountBaseViewController::loadUIData();
  view()->setBackgroundColor(gfx::Color::white());
  const double w = ui::Screen::main().bounds().width();
  const double h = view()->bounds().height();
  std::weak_ptr<YRKForgetPasswordViewController> weak = sharedAs<YRKForgetPasswordViewController>();
  auto delegate = std::dynamic_pointer_cast<ui::TextFieldDelegate>(shared_from_this());
  view()->addSubview(V::picture("textfield_disabledBG", {20, 15, 280, 38}));
  view()->addSubview(V::picture("textfield_disabledBG", {20, 65, 170, 38}));
  view()->addSubview(V::picture("textfield_disabledBG", {20, 115, 280, 38}));
  phone_ = V::textField({28, 15, 264, 38}, {.placeholder = "请输入您的手机号",
                                            .fontSize = 15,
                                            .textColor = gfx::Color::gray(),
                                            .returnKey = ui::ReturnKeyType::Next,
                                            .keyboard = ui::KeyboardType::NumberPad,
                                            .clearButton = ui::TextFieldViewMode::WhileEditing});
  code_ = V::textField({28, 65, 154, 38}, {.placeholder = "请输入验证码",
                                           .fontSize = 15,
                                           .returnKey = ui::ReturnKeyType::Next,
                                           .keyboard = ui::KeyboardType::NumberPad,
                                           .clearButton = ui::TextFieldViewMode::WhileEditing});
  password_ = V::textField({28, 115, 264, 38}, {.placeholder = "请输入密码",
                                                .fontSize = 13,
                                                .secure = true,
                                                .returnKey = ui::ReturnKeyType::Done});
  phone_->setIdentifier("ForgetPhone");
  code_->setIdentifier("ForgetCode");
  password_->setIdentifier("ForgetPassword");
  for (const auto& field : {phone_, code_, password_}) {
    field->setDelegate(delegate);
    view()->addSubview(field);
  }
  // The show/hide switch at the password field's right, always there.
  switch_ = V::textButton({0, 0, 60, 26.5}, "●●●", 11, gfx::Color::white(), nullptr);
  switch_->setTitle("ABC", ui::ControlState::Selected);
  switch_->setBackgroundColor(gfx::Color::fromRGB(170, 170, 170));
  switch_->layer()->setCornerRadius(13.25);
  UIButton_Util::bindTouchUpInsideEventCallback(*switch_, [weak](ui::Control& sender) {
    auto page = weak.lock();
    sender.setSelected(!sender.isSelected());
    sender.setBackgroundColor(sender.isSelected() ? gfx::Color::fromRGB(76, 217, 100) : gfx::Color::fromRGB(170, 170, 170));
    if (page) page->password_->setSecureTextEntry(!sender.isSelected());
  });
  password_->setRightView(switch_);
  password_->setRightViewMode(ui::TextFieldViewMode::Always);
  getCode_ = YRKVPD::codeButton({200, 65, 100, 38}, [weak] {
    if (auto page = weak.lock()) page->_handleGetVerifyCodeBtnPressed();
  });
  getCode_->setIdentifier("ForgetGetCode");
  view()->addSubview(getCode_);
  submit_ = V::groundButton({20, 220, 280, 40}, "提  交", 20, "loginButton", [weak] {
    if (auto page = weak.lock()) page->_handleSubmitBtnPressed();
  });
  submit_->setIdentifier("ForgetSubmit");
  view()->addSubview(submit_);
  auto band = std::make_shared<ui::View>(gfx::Rect{0, h - 200, w, 200});
  band->setBackgroundColor(gfx::Color::fromRGB(237, 237, 237));
  band->setAutoresizingMask(ui::AutoresizingMask::FlexibleTopMargin | ui::AutoresizingMask::FlexibleWidth);
  band->addSubview(V::label({20, 5, w - 40, 16}, "只有通过验证的手机号，才能重置密码，如有疑问，请联系：", 10,
                            gfx::Color::fromRGB(181, 181, 181)));
  const std::string phone = YRKAccountLinks::serviceTelephone();
  band->addSubview(V::textButton({20, 22, 120, 20}, phone, 10, gfx::Color::fromRGB(19, 146, 219),
                                 [phone] { NSObject_Trace::makeTellPhone(phone); }));
  view()->addSubview(band);
}

bool YRKForgetPasswordViewController::textFieldShouldReturn(ui::TextField& field) {
  if (&field == phone_.get())
    code_->becomeFirstResponder();
  else if (&field == code_.get())
    password_->becomeFirstResponder();
  else
    field.resignFirstResponder();
  return true;
}

void YRKForgetPasswordViewController::_handleGetVerifyCodeBtnPressed() {
  YRKVPD::requestCode(*this, std::string(staticClassName()), getCode_, phone_->text(), true);
}

void YRKForgetPasswordViewController::_handleSubmitBtnPressed() {
  if (phone_->text().empty()) {
    showToast("请先获取验证码");
    return;
  }
  if (code_->text().empty()) {
    showToast("请输入验证码");
    return;
  }
  if (password_->text().empty()) {
    showToast("请输入密码");
    return;
  }
  const int32_t code = static_cast<int32_t>(std::strtol(code_->text().c_str(), nullptr, 10));
  accountService().doResetPasswordWithUserName(
      "", password_->text(), phone_->text(), code,
      whenAnswered<YRKForgetPasswordViewController>(Busy::None, [](YRKForgetPasswordViewController& page,
                                                                   const fnd::Value& reply) {
        auto answer = reply.objectAs<MRDCommonInterface2972Subtype139>();
        const int status = answer ? answer->status() : -1;
        if (status == 0) {
          DLUserManagement::sharedDLUserManagement().saveUserInfo(fnd::Value::dictionary({{kUikUsername, answer->userName()}}));
          auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler();
          if (!nav) nav = page.navigationController();
          if (nav) nav->pushViewController(CMViewController::create<YRKFindPwdSuccessViewController>(), true);
        } else if (status == 1) {
          showToast("验证码错误");
        } else {
          showToast("服务器异常,请稍后再试");
        }
      }));
}

// ---------------------------------------------------------------- YRKFindPwdSuccessViewController

void YRKFindPwdSuccessViewController::initExtendedData() {
  YRKAccountBaseViewController::initExtendedData();
  setTitle("重置密码");
}

void YRKFindPwdSuccessViewController::loadUIData() {
  YRKAccountBaseViewController::loadUIData();
  const double w = ui::Screen::main().bounds().width();
  std::weak_ptr<YRKFindPwdSuccessViewController> weak = sharedAs<YRKFindPwdSuccessViewController>();
  V::addSuccessParts(*view(), w, "操作成功！", DLUserManagement::sharedDLUserManagement().userName(), 300, {15, 200, 290, 40},
                     "FindPwdDone", [weak] {
                       if (auto page = weak.lock()) page->handleDone();
                     });
}

void YRKFindPwdSuccessViewController::handleDone() {
  auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler();
  if (!nav) nav = navigationController();
  if (nav) UINavigationController_SM_UTIL::popToStackViewControllerWithName(*nav, "YRKCommonLoginViewController", true);
}

// ---------------------------------------------------------------- YRKCompleteAccountInfoViewController

bool YRKCompleteAccountInfoViewController::isForce() { return YRKVPD::forceFlag; }
void YRKCompleteAccountInfoViewController::setIsForce(bool on) { YRKVPD::forceFlag = on; }

void YRKCompleteAccountInfoViewController::initExtendedData() {
  YRKAccountBaseViewController::initExtendedData();
  setTitle("完善账号信息");
}

void YRKCompleteAccountInfoViewController::loadUIData() {
  YRKAccountBaseViewController::loadUIData();
  const double w = ui::Screen::main().bounds().width();
  std::weak_ptr<YRKCompleteAccountInfoViewController> weak = sharedAs<YRKCompleteAccountInfoViewController>();
  auto panel = std::make_shared<ui::View>(gfx::Rect{0, 0, w, 220});
  panel->setBackgroundColor(gfx::Color::white());
  // The note's two lines at 11 points take a little more than 30 points in the program's font;
  // the box keeps its top and width and grows just enough to show both.
  const double noteHeight = std::max(30.0, std::ceil(2 * gfx::Font::systemFont(11).lineHeight()));
  auto note = V::label({15, 10, 290, noteHeight}, "若不完善账户信息，您的账户下次可能无法找回，账号中的资金可能丢失", 11,
                       gfx::Color::fromRGB(15, 123, 228));
  note->setNumberOfLines(2);
  note->setLineBreakMode(gfx::LineBreakMode::WordWrap);
  panel->addSubview(note);
  panel->addSubview(V::picture("textfield_disabledBG", {15, 50, 290, 40}));
  panel->addSubview(V::picture("textfield_disabledBG", {15, 100, 150, 40}));
  phone_ = V::textField({23, 50, 274, 40}, {.placeholder = "请输入手机号验证",
                                            .fontSize = 15,
                                            .keyboard = ui::KeyboardType::NumberPad,
                                            .clearButton = ui::TextFieldViewMode::Always});
  code_ = V::textField({23, 100, 134, 40}, {.placeholder = "请输入验证码", .fontSize = 15, .keyboard = ui::KeyboardType::NumberPad});
  phone_->setIdentifier("CompletePhone");
  code_->setIdentifier("CompleteCode");
  panel->addSubview(phone_);
  panel->addSubview(code_);
  getCode_ = YRKVPD::codeButton({200, 101, 100, 38}, [weak] {
    if (auto page = weak.lock()) page->_handleGetVerifyCodeBtnPressed();
  });
  getCode_->setIdentifier("CompleteGetCode");
  panel->addSubview(getCode_);
  auto submit = V::groundButton({20, 160, 110, 38}, "提交", 17, "loginButton", [weak] {
    if (auto page = weak.lock()) page->_handleSubmitBtnPressed();
  });
  submit->setIdentifier("CompleteSubmit");
  auto cancel = V::groundButton({140, 160, 110, 38}, "放弃", 17, "loginButton", [weak] {
    if (auto page = weak.lock()) page->_handleCancelBtnPressed();
  });
  cancel->setIdentifier("CompleteCancel");
  panel->addSubview(submit);
  panel->addSubview(cancel);
  view()->addSubview(panel);
}

void YRKCompleteAccountInfoViewController::_handleGetVerifyCodeBtnPressed() {
  YRKVPD::requestCode(*this, std::string(staticClassName()), getCode_, phone_->text(), true);
}

void YRKCompleteAccountInfoViewController::_handleSubmitBtnPressed() {
  const std::string phone = phone_->text();
  const std::string code = code_->text();
  if (phone.empty() || code.empty()) return;
  UIViewController_Util::showBusyIndicatorHud(*this);
  DLUserManagement& user = DLUserManagement::sharedDLUserManagement();
  accountService().doBindMobilePhoneWithUserName(
      user.userName(), user.userPwd(), phone, code, isForce(),
      whenAnswered<YRKCompleteAccountInfoViewController>(Busy::Panel, [](YRKCompleteAccountInfoViewController& page,
                                                                         const fnd::Value& reply) {
        auto answer = reply.objectAs<MRDCommonInterface2972Subtype129>();
        const int status = answer ? answer->status() : -1;
        std::weak_ptr<YRKCompleteAccountInfoViewController> weak = page.sharedAs<YRKCompleteAccountInfoViewController>();
        auto later = [weak] {
          fnd::DispatchQueue::mainQueue().after(0.1, [weak] {
            if (auto p = weak.lock()) YRKVPD::backToRoot(*p);
          });
        };
        switch (status) {
          case 0:
            showToast("绑定成功！");
            later();
            break;
          case 1:
            showToast("您当前登录的用户名密码错误，请重新登录！");
            DLUserManagement::sharedDLUserManagement().clearUserInfo();
            later();
            break;
          case 2:
            showToast("校验码错误");
            break;
          case 3:
            UIAlertView_Util::showWithCompletion(
                UIAlertView_Util::initWithTitle("注意", "该手机号码已绑定其他账号，继续操作将解除原有绑定是否继续？", "取消", "继续"),
                [weak](int64_t index) {
                  if (index != 1) return;
                  setIsForce(true);
                  if (auto p = weak.lock()) p->_handleSubmitBtnPressed();
                });
            break;
          case 4:
            showToast("服务器异常，请稍后再试！");
            break;
          default:
            break;
        }
      }));
}

void YRKCompleteAccountInfoViewController::_handleCancelBtnPressed() {
  if (auto nav = navigationController()) nav->popViewController(true);
  fnd::DispatchQueue::mainQueue().async([] {
    UIAlertView_Util::showWithCompletion(
        UIAlertView_Util::initWithTitle("提示", "亲爱的用户，以保存的用户信息将被清除，您确定要退出登录吗？", "取消", "确定"),
        [](int64_t index) {
          if (index != 1) return;
          DLUserManagement::sharedDLUserManagement().clearUserInfo();
          if (auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler()) nav->popToRootViewController(true);
        });
  });
}

}  // namespace yrk
