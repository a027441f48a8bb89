/*
 * Builds a page with a phone field, a code field and two buttons, and drives both requests behind
 * them. The value of YunLoginType, read again at each tap, decides whether a request goes to the
 * account service or to the broker's trade servers. Callbacks hold the page weakly and drop their
 * result once it is gone. On the trade path a verification can pause while servers are fetched;
 * the flag in WTVerifyCellPhone carries it over to requestSeverListSuccess. The company name has
 * to be set before the views load, since the title and the telephone row are built from it.
 */
#include "WTNormalRegistController.h"

#include "DLDataManagement.h"
#include "DLError.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Text.h"
#include "Foundation/UserDefaults.h"
#include "MRDCommonInterface2972Subtype.h"
#include "NSObject+Trace.h"
#include "TRDLoginReplies.h"
#include "TradeArtwork.h"
#include "TradeLoginModel.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIViewController+HUD.h"
#include "UIViewController+KeyboardButton.h"
#include "WTJZYMZSMViewController.h"
#include "WTUIUtil.h"
#include "WTUserManagement.h"
#include "WTVerifyCellPhone.h"
#include "YRKAccountDataModule.h"
#include "YRKAppContext.h"
#include "YRKPopoverView.h"
#include "YRKProjectContext.h"
#include "YRKTradeDataInterface.h"
#include "YRKTradeDataRequest.h"

namespace yrk {

namespace wt_normal_regist_detail {

namespace HUD = UIViewController_HUD;
// Compared with the whole company name in loadUIData; a match adds the telephone row under the
// submit button.
constexpr char kAffiliatedBroker[] = "衡远证券";
constexpr gfx::Color kIdleColor = gfx::Color::fromRGB(64, 74, 125);

// Lengths are counted in UTF-16 units, not bytes: eleven full-width digits count as 11 here,
// though they take 33 bytes in UTF-8.
size_t utf16Length(const std::string& text) { return fnd::text::utf16Length(text); }

}  // namespace wt_normal_regist_detail

namespace nr = wt_normal_regist_detail;

WTNormalRegistController::WTNormalRegistController() = default;

// The timer and the observer hold the page weakly, so neither keeps it alive, but both would stay
// registered after it if they were not ended here.
WTNormalRegistController::~WTNormalRegistController() {
  stopCountDown();
  if (textObserver_) fnd::NotificationCenter::defaultCenter().removeObserver(textObserver_);
}

// The early return keeps a second call from adding another observer, of which the destructor could
// remove just the last.
void WTNormalRegistController::init() {
  if (isInitialised()) return;
  WTViewBaseController::init();
  registRequest_ = YRKTradeDataRequest::create();
  std::weak_ptr<WTNormalRegistController> weak = sharedAs<WTNormalRegistController>();
  // No sender is given, so changes in other text fields arrive too; stopEditing sorts them out by
  // asking whether the phone field is being edited.
  textObserver_ = fnd::NotificationCenter::defaultCenter().addObserverForName(
      fnd::UITextFieldTextDidChangeNotification, nullptr, [weak](const fnd::Notification&) {
        if (auto page = weak.lock()) page->stopEditing();
      });
}

// Positions derive from the view's width: at 375 points the phone field spans 15 to 265 and the
// key button 275 to 360, leaving a gap of 10 and a margin of 15.
void WTNormalRegistController::loadUIData() {
  WTViewBaseController::loadUIData();
  setTitle(companyName_);
  const double w = view()->bounds().width(), h = view()->bounds().height();
  scrollView_ = std::make_shared<ui::ScrollView>(gfx::Rect{0, 0, w, h});
  // 60 points taller than the view, so that the page can scroll even though its rows would fit.
  scrollView_->setContentSize({w, h + 60});
  view()->addSubview(scrollView_);
  std::weak_ptr<WTNormalRegistController> weak = sharedAs<WTNormalRegistController>();
  // Turns a member function into a control callback. The page owns the controls, so a strong
  // pointer in the callback would make a cycle and keep the page alive.
  auto action = [weak](void (WTNormalRegistController::*fn)()) {
    return [weak, fn](ui::Control&, const ui::Event*) {
      if (auto page = weak.lock()) ((*page).*fn)();
    };
  };

  scrollView_->addSubview(WTUIUtil::createLabelWithFrameText({15, 15, w - 30, 30}, "请输入您的手机号"));
  cellPhoneVal_ = WTUIUtil::createTextFieldKeyboardType({15, 50, w - 30 - 95, 36}, ui::KeyboardType::NumberPad);
  cellPhoneVal_->setIdentifier("RegistPhone");
  scrollView_->addSubview(cellPhoneVal_);
  getVerifyCodeBtn_ = WTUIUtil::createBoardButton({w - 15 - 85, 50, 85, 36}, "获取密钥");
  getVerifyCodeBtn_->setIdentifier("RegistKeyButton");
  getVerifyCodeBtn_->addTarget(action(&WTNormalRegistController::getVerifyCode), ui::ControlEvents::TouchUpInside);
  scrollView_->addSubview(getVerifyCodeBtn_);
  scrollView_->addSubview(WTUIUtil::createLabelWithFrameText({15, 100, w - 30, 30}, "请输入通信密码"));
  verifyCodeVal_ = WTUIUtil::createTextFieldKeyboardType({15, 135, w - 30, 36}, ui::KeyboardType::NumberPad);
  verifyCodeVal_->setSecureTextEntry(true);
  verifyCodeVal_->setIdentifier("RegistCode");
  scrollView_->addSubview(verifyCodeVal_);
  auto submit = WTUIUtil::createButtonText({15, 195, w - 30, 40}, "验 证");
  submit->setIdentifier("RegistSubmit");
  submit->addTarget(action(&WTNormalRegistController::submitVerify), ui::ControlEvents::TouchUpInside);
  scrollView_->addSubview(submit);

  if (companyName_ == nr::kAffiliatedBroker) {
    auto lead = std::make_shared<ui::Label>(gfx::Rect{15, 250, 170, 20});
    lead->setText("如接收不到验证码，请拨打");
    lead->setFont(gfx::Font::systemFont(14));
    lead->setTextColor(gfx::Color::black());
    scrollView_->addSubview(lead);
    auto number = std::make_shared<UnderlineButton>(gfx::Rect{185, 250, 100, 20});
    number->setTitle(YRKConfiguredSetting("ServiceTelephone").stringValue());
    number->setTitleColor(gfx::Color::fromRGB(19, 129, 191));
    number->titleLabel()->setFont(gfx::Font::systemFont(14));
    number->addTarget(action(&WTNormalRegistController::phoneButtonAction), ui::ControlEvents::TouchUpInside);
    scrollView_->addSubview(number);
    auto tail = std::make_shared<ui::Label>(gfx::Rect{287, 250, 40, 20});
    tail->setText("-7-2");
    tail->setFont(gfx::Font::systemFont(14));
    scrollView_->addSubview(tail);
  }
  // Each text field gets the close bar of the registration page.
  for (const auto& field : {cellPhoneVal_, verifyCodeVal_}) {
    // Built once per field, because a view can sit in one place at a time and the two fields
    // cannot share a bar.
    auto bar = std::make_shared<ui::View>(gfx::Rect{0, 0, 320, 30});
    bar->setBackgroundColor(gfx::Color::clear());
    auto close = std::make_shared<ui::Button>(gfx::Rect{290, 0, 30, 30});
    close->setImage(TradeArtwork::image("trade_close.png"));
    close->addTarget([weak](ui::Control&, const ui::Event*) {
      if (auto page = weak.lock()) UIViewController_KeyboardButton::closeAction(*page);
    }, ui::ControlEvents::TouchUpInside);
    bar->addSubview(close);
    field->setInputAccessoryView(bar);
  }
  styleKeyButton(false);
}

// Before the views exist the number is just kept, and viewWillAppear fills it in; afterwards it
// replaces whatever the field holds at once.
void WTNormalRegistController::presetCellPhone(const std::string& phone) {
  presetPhone_ = phone;
  if (cellPhoneVal_) cellPhoneVal_->setText(phone);
}

// The preset goes in before the stored registration is considered. The stored phone and code are
// filled in as a pair, and only when both fields are empty, so a stored code is not put beside a
// preset or typed phone.
void WTNormalRegistController::viewWillAppear(bool animated) {
  WTViewBaseController::viewWillAppear(animated);
  if (cellPhoneVal_ && cellPhoneVal_->text().empty() && !presetPhone_.empty()) cellPhoneVal_->setText(presetPhone_);
  if (cellPhoneVal_ && cellPhoneVal_->text().empty() && verifyCodeVal_->text().empty()) {
    if (auto stored = WTUserManagement::getMobileAccountInfo(companyName_)) {
      cellPhoneVal_->setText(stored->cellPhone());
      verifyCodeVal_->setText(stored->verifyCode());
    }
  }
  // A server list that arrives after this does not start a verification until verfyCellPhoneSendD
  // has set the flag again.
  WTVerifyCellPhone::sharedInstance().setIsVerifyCellPhone(false);
}

// Leaving the page ends the countdown, so the key button is enabled again on return, whatever time
// was left.
void WTNormalRegistController::viewWillDisappear(bool animated) {
  WTViewBaseController::viewWillDisappear(animated);
  stopCountDown();
  styleKeyButton(false);
}

// The shared trade code and type are emptied on the way back only; gotoLogin leaves them as they
// are.
void WTNormalRegistController::backAction() {
  WTViewBaseController::backAction();
  auto& data = DLDataManagement::sharedDLDataManagement();
  data.setTradeCode("");
  data.setTradeType("");
}

// Moves on to the code field once the phone has its 11th character. Nothing is cut off: a pasted
// text of 13 characters also moves the focus, and the length check rejects it later. Without the
// isEditing test, typing in the code field would run this as well.
void WTNormalRegistController::stopEditing() {
  if (!cellPhoneVal_ || !cellPhoneVal_->isEditing()) return;
  if (nr::utf16Length(cellPhoneVal_->text()) > 10) {
    cellPhoneVal_->resignFirstResponder();
    verifyCodeVal_->becomeFirstResponder();
  }
}

// A failed check returns before the countdown, so the user can correct the number and ask again at
// once. After a request the countdown starts without waiting for the reply, and an error reply
// does not shorten it.
void WTNormalRegistController::getVerifyCode() {
  UIViewController_KeyboardButton::closeAction(*this);
  const std::string phone = cellPhoneVal_->text();
  if (phone.empty()) {
    showAlertMessage("手机号码必须填写");
    return;
  }
  if (nr::utf16Length(phone) != 11) {
    showAlertMessage("手机号码须为11位");
    return;
  }
  const int32_t channel = DLDataManagement::sharedDLDataManagement().YunLoginType();
  std::weak_ptr<WTNormalRegistController> weak = sharedAs<WTNormalRegistController>();
  if (channel == 1 || channel == 2) {
    YRKAccountDataModule::sharedInstance().doGetSMSVaildCodeWithClientType(
        0, phone, [weak](const fnd::Value& reply, const DLErrorPtr& error) {
          auto page = weak.lock();
          if (!page) return;
          if (error) {
            page->showAlertMessage(error->localizedDescription());
            return;
          }
          auto answer = reply.objectAs<MRDCommonInterface2972Subtype111>();
          // A reply of another type counts as -1 and so ends in the general server message.
          const int status = answer ? answer->status() : -1;
          page->showAlertMessage(status == 0 ? "验证码发送成功" : status == 1 ? "手机号码错误" : "服务器异常,请稍后再试");
        });
  } else {
    WTVerifyCellPhone::sharedInstance().initTradeServerInfoRspTimeOut(companyName_, 15);
    // Handed over for both callbacks of registCellPhone, so whichever one runs, its text is shown
    // as an alert.
    auto shows = [weak](const std::string& text) {
      if (auto page = weak.lock()) page->showAlertMessage(text);
    };
    TradeLoginModel(registRequest_).registCellPhone(*this, phone, shows, shows);
  }
  // An earlier timer has to go first: two running together would take two seconds off per second.
  // The seconds are set before styleKeyButton, which writes them into the title.
  stopCountDown();
  currentSeconds_ = kCountDownSeconds;
  // Disabled at once, so that a second tap cannot ask again before the first second passed.
  styleKeyButton(true);
  countTimer_ = fnd::Timer::scheduledTimer(1, true, [weak](fnd::Timer&) {
    if (auto page = weak.lock()) page->countDown();
  });
}

// Does nothing before loadUIData has made the button. The remaining seconds are a title of the
// disabled state, so title and enabled state have to change together.
void WTNormalRegistController::styleKeyButton(bool counting) {
  if (!getVerifyCodeBtn_) return;
  if (counting) {
    getVerifyCodeBtn_->setTitle(fnd::format("剩余%d秒", currentSeconds_), ui::ControlState::Disabled);
    getVerifyCodeBtn_->setEnabled(false);
    getVerifyCodeBtn_->setBackgroundColor(gfx::Color::fromRGB(238, 238, 238));
    getVerifyCodeBtn_->layer()->setBorderColor(gfx::Color::fromRGB(224, 234, 230));
    getVerifyCodeBtn_->setTitleColor(gfx::Color::fromRGB(160, 160, 160), ui::ControlState::Disabled);
    return;
  }
  getVerifyCodeBtn_->setTitle("获取密钥");
  getVerifyCodeBtn_->setEnabled(true);
  getVerifyCodeBtn_->setBackgroundColor(gfx::Color::white());
  getVerifyCodeBtn_->layer()->setBorderColor(nr::kIdleColor);
  getVerifyCodeBtn_->setTitleColor(nr::kIdleColor);
}

// Compares the value from before the decrement. From 30, the first tick shows 29 and the 29th
// shows 1; on the 30th the old value is 1, so the timer stops and the button returns to idle with
// currentSeconds_ at 0.
void WTNormalRegistController::countDown() {
  const int32_t before = currentSeconds_--;
  if (before > 1) {
    styleKeyButton(true);
    return;
  }
  stopCountDown();
  styleKeyButton(false);
}

// Invalidated before it is released, because dropping the pointer alone need not end a repeating
// timer. The reset also turns isCountingDown false. Calling it with no timer running is harmless.
void WTNormalRegistController::stopCountDown() {
  if (countTimer_) countTimer_->invalidate();
  countTimer_.reset();
}

// Fields not yet created count as empty, so this can be called before the views load. The phone is
// checked before the code, so with both empty the message is about the phone.
std::optional<std::string> WTNormalRegistController::cellPhoneVerifyErrorMsg() const {
  const std::string phone = cellPhoneVal_ ? cellPhoneVal_->text() : std::string();
  if (phone.empty()) return "手机号码必须填写";
  if (nr::utf16Length(phone) != 11) return "手机号码须为11位";
  if (!verifyCodeVal_ || verifyCodeVal_->text().empty()) return "通信密码必须填写";
  return std::nullopt;
}

// Reads the fields directly, so callers run cellPhoneVerifyErrorMsg first. The flag is set ahead
// of the server check because, with no saved servers, this returns early and
// requestSeverListSuccess resumes only while the flag is set.
void WTNormalRegistController::verfyCellPhoneSendD() {
  auto& verifier = WTVerifyCellPhone::sharedInstance();
  verifier.setIsVerifyCellPhone(true);
  if (WTVerifyCellPhone::securityCompanyServerList(companyName_).empty()) {
    clearSecurityServerAddress(companyName_);
    return;
  }
  auto account = std::make_shared<MobileAccountInfo>();
  account->setQsName(companyName_);
  account->setCellPhone(cellPhoneVal_->text());
  account->setVerifyCode(verifyCodeVal_->text());
  account->setLoginViewType(loginViewType_);
  // The id is left unset when the broker's name has none.
  if (auto id = WTUserManagement::securityCompanyId(companyName_)) account->setSecurityCompanyId(std::to_string(*id));
  verifier.firstSendD(account);
}

// Runs the checks again because the user may have edited the fields while the servers were being
// fetched. A page that is no longer visible does not resume.
void WTNormalRegistController::requestSeverListSuccess(const std::shared_ptr<YRKSecurityListItem>&) {
  if (WTVerifyCellPhone::sharedInstance().isVerifyCellPhone() && isVisible() && !cellPhoneVerifyErrorMsg())
    verfyCellPhoneSendD();
}

void WTNormalRegistController::submitVerify() {
  UIViewController_KeyboardButton::closeAction(*this);
  if (auto message = cellPhoneVerifyErrorMsg()) {
    showAlertMessage(*message);
    return;
  }
  const int32_t channel = DLDataManagement::sharedDLDataManagement().YunLoginType();
  if (channel != 1 && channel != 2) {
    verfyCellPhoneSendD();
    return;
  }
  std::weak_ptr<WTNormalRegistController> weak = sharedAs<WTNormalRegistController>();
  // The channel is captured with the request, so the reply is handled for the channel it was sent
  // on even if YunLoginType has changed meanwhile.
  YRKAccountDataModule::sharedInstance().doMobilePhoneVerification(
      cellPhoneVal_->text(), verifyCodeVal_->text(), "", "", [weak, channel](const fnd::Value& reply, const DLErrorPtr& error) {
        auto page = weak.lock();
        if (!page) return;
        if (error) {
          page->showAlertMessage(error->localizedDescription());
          return;
        }
        auto answer = reply.objectAs<MRDCommonInterface2972Subtype120>();
        const int status = answer ? answer->status() : -1;
        if (status == 0) {
          if (channel == 2) {
            auto disclaimer = YRKTradePages::make(YRKTradePages::kJZYDisclaimer);
            // Name and phone are handed over before the push, so the disclaimer page has them by
            // the time it appears.
            if (auto d = std::dynamic_pointer_cast<WTJZYMZSMViewController>(disclaimer))
              d->setNameAndNO(page->companyName_, page->cellPhoneVal_->text());
            if (auto nav = page->navigationController()) nav->pushViewController(disclaimer, true);
          } else {
            // Channel 1 goes on when the alert is answered. Tag 1 is what clickedButtonAtIndex
            // looks for, so it is set before the alert is shown.
            page->alert_ = std::make_shared<ui::AlertView>("提示信息", "验证成功", page.get(), "确定");
            page->alert_->setTag(1);
            page->alert_->show();
          }
          return;
        }
        page->showAlertMessage(status == 1 ? "验证码错误" : status == 2 ? "手机号码没有注册" : status == 3 ? "重试次数太多" : "其它原因错误");
      });
}

void WTNormalRegistController::phoneButtonAction() {
  NSObject_Trace::makeTellPhone(YRKConfiguredSetting("ServiceTelephone").stringValue());
}

// The index is ignored, as the success alert has a single button. The phone is stored under a key
// per broker: for "衡远证券" it is "衡远证券HSYPhoneNO".
void WTNormalRegistController::clickedButtonAtIndex(ui::AlertView& alert, int64_t) {
  if (alert.tag() != 1) return;
  fnd::UserDefaults::standard().setString(cellPhoneVal_->text(), companyName_ + "HSYPhoneNO");
  // The login page takes its broker from here when no account of it is saved yet (a first login),
  // as after a phone verification at a broker's trade server.
  fnd::UserDefaults::standard().setString(companyName_, "CurrentSecurityName");
  fnd::UserDefaults::standard().synchronize();
  gotoLogin();
}

// Returns to a login page already in the stack, or pushes a new one, so that a second one is not
// stacked on the first. Without a current navigation controller nothing happens.
void WTNormalRegistController::gotoLogin() {
  auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler();
  if (!nav) return;
  auto login = YRKTradePages::findLoginPage(nav->viewControllers());
  // Noted before login is overwritten by a new page, since the last line has to tell the two cases
  // apart.
  const bool found = login != nullptr;
  if (!found) {
    login = YRKTradePages::make(YRKTradePages::kLogin);
    nav->pushViewController(login, false);
  }
  // An existing login page gets the broker and the "needClear" mark before the pop brings it back;
  // a new one gets them right after its push.
  if (auto page = std::dynamic_pointer_cast<WTTradeLoginPage>(login)) {
    page->SetCompanyName(companyName_);
    fnd::UserDefaults::standard().setString("needClear", "AccountInfo");
    fnd::UserDefaults::standard().synchronize();
  }
  if (found) nav->popToViewController(login, false);
}

}  // namespace yrk
