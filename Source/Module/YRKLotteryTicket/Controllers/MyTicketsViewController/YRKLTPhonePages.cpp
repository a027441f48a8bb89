/*
 * Lays out a form with a phone number and a code, and carries the binding of a new number through
 * the account module. The base page builds the form from what its subclasses supply: two captions
 * and whether they answer the buttons. Answers are reduced to a status number and then handled on
 * the main queue, through a weak reference, so a page closed in the meantime is simply skipped.
 * The submitted number stays in the page until a successful answer writes it to the user info.
 */
#include "YRKLTPhonePages.h"

#include "DLUserManagement.h"
#include "Foundation/Dispatch.h"
#include "MRDCommonInterface2972Subtype.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Toast.h"
#include "UIViewController+HUD.h"
#include "UIViewController+KeyboardManager.h"
#include "YRKAccountDataModule.h"

namespace yrk {

namespace YRKLTPhonePages_detail {

void toast(const std::string& text) { ui::ToastCenter::shared().show(text); }
void onMain(std::function<void()> run) { fnd::DispatchQueue::mainQueue().async(std::move(run)); }

}  // namespace YRKLTPhonePages_detail

namespace LTPP = YRKLTPhonePages_detail;
namespace Look = YRKLTAccountFormLook;
namespace KM = UIViewController_KeyboardManager;

YRKLTPhoneFormViewController::~YRKLTPhoneFormViewController() { KM::destroyKeyboardManager(*this); }

void YRKLTPhoneFormViewController::loadUIData() {
  YRKLTAccountBaseViewController::loadUIData();
  const gfx::Rect area = visibleRect();
  view()->setBackgroundColor(Look::kPageBackground);
  // A visible area 320 wide that starts at y 64 gives {5, 69, 310, 254}.
  const gfx::Rect frame{5, area.y() + 5, area.width() - 10, 254};
  // The light panel the form stands on.
  auto panel = std::make_shared<ui::View>(frame);
  panel->setBackgroundColor(Look::kPanelBackground);
  panel->layer()->setCornerRadius(4);
  view()->addSubview(panel);
  // The form is a sibling of the panel, not its child, so the same frame fits both; it must be
  // added after the panel to lie on top.
  phoneAuthView_ = std::make_shared<YRKLTPhoneAuthView>(frame, numberCaption(), codeCaption());
  phoneAuthView_->setIdentifier("phone-form");
  auto self = sharedAs<YRKLTPhoneFormViewController>();
  // The base page is no form delegate itself, hence the cast at run time: a subclass that returns
  // true here must also inherit YRKLTPhoneAuthViewDelegate, or the cast yields null.
  if (answersForm())
    phoneAuthView_->setDelegate(std::dynamic_pointer_cast<YRKLTPhoneAuthViewDelegate>(self));
  phoneAuthView_->phoneNumberTextField()->setDelegate(self);
  phoneAuthView_->securityCodeTextField()->setDelegate(self);
  view()->addSubview(phoneAuthView_);
  KM::buildKeyboardManager(*this);
  KM::setTouchOutsideDisappearKeyboard(*this, true);
  KM::addTextFieldToManager(*this, phoneAuthView_->phoneNumberTextField());
  KM::addTextFieldToManager(*this, phoneAuthView_->securityCodeTextField());
}

bool YRKLTPhoneFormViewController::textFieldShouldReturn(ui::TextField& field) {
  // Until loadUIData has run there is no form to compare the field with.
  if (!phoneAuthView_) return true;
  // The fields are told apart by address, so whatever is not the number field counts as the last
  // one and closes the keyboard.
  if (&field == phoneAuthView_->phoneNumberTextField().get()) {
    phoneAuthView_->securityCodeTextField()->becomeFirstResponder();
  } else {
    field.resignFirstResponder();
  }
  return true;
}

void YRKLTBindingNewPhoneViewController::initExtendedData() {
  YRKLTPhoneFormViewController::initExtendedData();
  setTitle("绑定新手机");
}

void YRKLTBindingNewPhoneViewController::getSecurityCode(const std::string& number) {
  std::weak_ptr<YRKLTBindingNewPhoneViewController> weak = sharedAs<YRKLTBindingNewPhoneViewController>();
  YRKAccountDataModule::sharedInstance().doGetSMSVaildCodeWithClientType(
      0, number, [weak](const fnd::Value& reply, const DLErrorPtr&) {
        auto sms = reply.objectAs<MRDCommonInterface2972Subtype111>();
        // A missing reply or one of another type becomes -1, which no real status can equal, since
        // the cast keeps those within 0 to 255.
        const int status = sms ? static_cast<uint8_t>(sms->status()) : -1;
        LTPP::onMain([weak, status] {
          auto self = weak.lock();
          if (!self) return;
          UIViewController_HUD::hideHudWithAnimation(*self, false);
          if (status != 0) {
            LTPP::toast("验证码发送失败，请再试一次！");
            return;
          }
          LTPP::toast("验证码发送成功！");
          if (auto form = self->phoneAuthView()) {
            // Stopped first, so that a countdown still running is replaced by a fresh one.
            form->stopCountTimer();
            form->startTimer();
          }
        });
      });
}

void YRKLTBindingNewPhoneViewController::submit(const fnd::Value& phoneAndCode) {
  // Kept before the request goes out, because the success case below reads it when the answer
  // arrives.
  phoneNumberStr_ = phoneAndCode["PhoneNumber"].str();
  const auto user = DLUserManagement::sharedPointer();
  UIViewController_HUD::showHudWithAnimationDimBackground(*this, true, true);
  std::weak_ptr<YRKLTBindingNewPhoneViewController> weak = sharedAs<YRKLTBindingNewPhoneViewController>();
  YRKAccountDataModule::sharedInstance().doBindMobilePhoneWithUserName(
      user->userName(), passwordDigest(user->userPwd()), phoneNumberStr_, phoneAndCode["SecurityCode"].str(), false,
      [weak](const fnd::Value& reply, const DLErrorPtr&) {
        auto bind = reply.objectAs<MRDCommonInterface2972Subtype129>();
        const int status = bind ? bind->status() : -1;
        LTPP::onMain([weak, status] {
          auto self = weak.lock();
          if (!self) return;
          UIViewController_HUD::hideHudWithAnimation(*self, false);
          switch (status) {
            case 0:
              // Written only on status 0, so a refused number never reaches the local user info.
              DLUserManagement::sharedPointer()->saveUserInfo(
                  fnd::Value::dictionary({{"uik_mobile", self->phoneNumberStr_}}));
              if (auto nav = self->navigationController()) nav->popViewController(true);
              break;
            case 1: LTPP::toast("用户名密码错误"); break;
            case 2: LTPP::toast("验证码错误"); break;
            case 3: LTPP::toast("该手机号码已经被绑定，请更换手机号码"); break;
            default: LTPP::toast("其他原因错误"); break;
          }
        });
      });
}

void YRKLTUnbundlingOldPhoneViewController::initExtendedData() {
  YRKLTPhoneFormViewController::initExtendedData();
  setTitle("解绑旧手机");
}

}  // namespace yrk
