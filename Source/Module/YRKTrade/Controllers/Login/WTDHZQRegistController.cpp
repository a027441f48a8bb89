/*
 * Registers a phone by text message: the page shows the text to send and the numbers to send it
 * to, then verifies the phone the user enters. Loading the view starts the broker connection and
 * requests that text; the reply adds one row per number or pair of numbers, each with a button
 * that opens the message composer. Submitting checks the phone and requests a code, which is
 * either decoded and handed over at once or typed by the user into an extra row. The vertical
 * position yPos_ is shared by the number rows and the code row, so it must advance with each row
 * added.
 */
#include "WTDHZQRegistController.h"

#include "DLDataManagement.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Text.h"
#include "TradeLoginModel.h"
#include "UIKit/AlertView.h"
#include "UIKit/Application.h"
#include "UIViewController+HUD.h"
#include "UIViewController+KeyboardButton.h"
#include "WTCCZQRegist.h"
#include "WTUIUtil.h"
#include "WTUserManagement.h"
#include "WTVerifyCellPhone.h"
#include "YRKTradeDataInterface.h"
#include "YRKTradeDataManagement.h"
#include "YRKTradeDataRequest.h"

namespace yrk {

namespace wt_dhzq_regist_detail {

namespace HUD = UIViewController_HUD;
const gfx::Color kSendInk = gfx::Color::fromRGB(64, 74, 125);
// The rows start below the method text, which covers 150 to 210.
constexpr double kRowsTop = 220, kRowHeight = 30;

std::shared_ptr<ui::Label> rowLabel(const gfx::Rect& frame, const std::string& text) {
  auto label =
      ui::makeLabel(frame, gfx::Font::systemFont(15), gfx::Color::fromRGB(51, 51, 51), text, gfx::TextAlignment::Left);
  // A number wider than its column shrinks rather than losing digits.
  label->setAdjustsFontSizeToFitWidth(true);
  return label;
}


}  // namespace wt_dhzq_regist_detail

namespace dh = wt_dhzq_regist_detail;

WTDHZQRegistController::~WTDHZQRegistController() {
  // The observer exists only after init has run, so a page destroyed before that has nothing to
  // remove.
  if (textObserver_) fnd::NotificationCenter::defaultCenter().removeObserver(textObserver_);
}

void WTDHZQRegistController::init() {
  // A second run would register another observer and lose the token of the first, which the
  // destructor could then no longer remove.
  if (isInitialised()) return;
  WTViewBaseController::init();
  tradeRequest_ = YRKTradeDataRequest::create();
  std::weak_ptr<WTDHZQRegistController> weak = sharedAs<WTDHZQRegistController>();
  // No sender is given, so changes in other text fields arrive as well; stopEditing sorts them out
  // by checking its own field.
  textObserver_ = fnd::NotificationCenter::defaultCenter().addObserverForName(
      fnd::UITextFieldTextDidChangeNotification, nullptr, [weak](const fnd::Notification&) {
        if (auto page = weak.lock()) page->stopEditing();
      });
}

// loadUIData sends whatever this returns, so a page with another registration request replaces
// just this method and keeps the layout and reply handling.
fnd::Value WTDHZQRegistController::registrationTextRequest() const {
  return YRKTradeDataInterface::makeRequestPhoneNumberAndContent();
}

fnd::Value WTTPYZQRegistController::registrationTextRequest() const {
  return YRKTradeDataInterface::makeRequestPhoneNumberAndContentTPY();
}

void WTDHZQRegistController::loadUIData() {
  WTViewBaseController::loadUIData();
  setTitle(companyName_);
  const double w = view()->bounds().width();
  yPos_ = 10;
  view()->addSubview(WTUIUtil::createLabelWithFrameText({20, yPos_, w - 40, 30}, "请输入您的手机号"));
  cellPhoneField_ = WTUIUtil::createTextFieldKeyboardType({20, 50, w - 40, 36}, ui::KeyboardType::NumberPad);
  cellPhoneField_->setIdentifier("SMSRegistPhone");
  view()->addSubview(cellPhoneField_);
  auto submit = WTUIUtil::createButtonText({(w - 280) / 2, 100, 280, 35}, "验  证");
  submit->setIdentifier("SMSRegistSubmit");
  std::weak_ptr<WTDHZQRegistController> weak = sharedAs<WTDHZQRegistController>();
  submit->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto page = weak.lock()) page->submitVerify();
  }, ui::ControlEvents::TouchUpInside);
  view()->addSubview(submit);
  methodLabel_ = std::make_shared<ui::Label>(gfx::Rect{20, 150, w - 40, 60});
  methodLabel_->setNumberOfLines(6);
  methodLabel_->setLineBreakMode(gfx::LineBreakMode::CharWrap);
  methodLabel_->setFont(gfx::Font::systemFont(13));
  methodLabel_->setTextColor(gfx::Color::fromRGB(102, 102, 102));
  view()->addSubview(methodLabel_);
  // Set before the request goes out, because the reply handler stacks the number rows from this
  // position.
  yPos_ = dh::kRowsTop;
  UIViewController_KeyboardButton::addCloseButtonToKeyboard(*this);

  WTVerifyCellPhone::sharedInstance().initTradeServerInfoRspTimeOut(companyName_, 15);
  TradeLoginModel(tradeRequest_).requestRegistrationText(
      *this, registrationTextRequest(),
      [weak](const std::shared_ptr<TRDPackageData13056>& answer) {
        auto page = weak.lock();
        if (!page) return;
        // Kept beyond the reply, since sendMessage later takes the message body from it.
        page->packageData13056_ = answer;
        page->methodLabel_->setText(fnd::format(
            "注册方法:用户需发送短信“%@”至以下号码进行注册,注册成功后,在上方输入框中输入您手的机号码点击验证即可登录软件",
            answer->content.value_or("")));
        page->addSMSMessageAndButton(answer->phoneMessage.value_or(""));
      },
      [weak](const std::string& message) {
        if (auto page = weak.lock()) page->showAlertMessage(message);
      });
}

// Places the button in the row at the current yPos_: 3 above, 24 high and 3 below fill the row
// height of 30. The caller must therefore advance yPos_ after this call, not before. `tag` is the
// index in phoneArray_ of the number the button writes to.
std::shared_ptr<ui::Button> WTDHZQRegistController::addSendButton(double x, int64_t tag) {
  auto button = ui::Button::buttonWithType(ui::ButtonType::Custom);
  button->setFrame({x, yPos_ + 3, 80, 24});
  button->setTitle("发送");
  button->setTitleColor(dh::kSendInk);
  button->titleLabel()->setFont(gfx::Font::systemFont(15));
  button->layer()->setBorderWidth(1);
  button->layer()->setBorderColor(dh::kSendInk);
  button->setTag(tag);
  button->setIdentifier("SMSRegistSend" + std::to_string(tag));
  std::weak_ptr<WTDHZQRegistController> weak = sharedAs<WTDHZQRegistController>();
  button->addTarget([weak, tag](ui::Control&, const ui::Event*) {
    if (auto page = weak.lock()) page->sendMessage(tag);
  }, ui::ControlEvents::TouchUpInside);
  view()->addSubview(button);
  sendButtons_.push_back(button);
  return button;
}

// Example with "106,107,108": the first row at 220 shows 106 and 107 with a button tagged 1, so it
// writes to 107; the second at 250 shows 108 with a button tagged 2. yPos_ ends at 280, where the
// code row may follow.
void WTDHZQRegistController::addSMSMessageAndButton(const std::string& phoneMessage) {
  for (const auto& b : sendButtons_) b->removeFromSuperview();
  sendButtons_.clear();
  // An empty text also takes this path: it gives a blank row whose button opens the composer
  // without a recipient.
  if (phoneMessage.find(',') == std::string::npos) {
    phoneArray_ = {phoneMessage};
    view()->addSubview(dh::rowLabel({20, yPos_, 70, dh::kRowHeight}, phoneMessage));
    addSendButton(160, 0);
    yPos_ += dh::kRowHeight;
    return;
  }
  phoneArray_ = fnd::text::split(phoneMessage, ',');
  const PairLayout l = pairLayout();
  for (size_t i = 0; i < phoneArray_.size(); i += 2) {
    view()->addSubview(dh::rowLabel({l.firstX, yPos_, l.firstWidth, dh::kRowHeight}, phoneArray_[i]));
    // An unpaired last entry is a row of its own, its button addressing it.
    const bool paired = i + 1 < phoneArray_.size();
    if (paired) view()->addSubview(dh::rowLabel({l.secondX, yPos_, l.secondWidth, dh::kRowHeight}, phoneArray_[i + 1]));
    addSendButton(l.buttonX, static_cast<int64_t>(paired ? i + 1 : i));
    yPos_ += dh::kRowHeight;
  }
}

void WTDHZQRegistController::sendMessage(int64_t tag) {
  std::string recipient;
  // An index outside the list leaves the recipient empty, and the composer still opens for the
  // user to fill in.
  if (tag >= 0 && tag < static_cast<int64_t>(phoneArray_.size())) recipient = phoneArray_[static_cast<size_t>(tag)];
  // Checked before a composer is created, so a device that cannot send texts shows the alert
  // instead of an unusable composer.
  if (!ui::MessageComposeViewController::canSendText()) {
    auto alert = std::make_shared<ui::AlertView>("提示", "此设备没有短信功能", nullptr, "确定");
    alert->show();
    return;
  }
  auto composer = std::make_shared<ui::MessageComposeViewController>();
  composer->setMessageComposeDelegate(this);
  composer->setBody(packageData13056_ ? packageData13056_->content.value_or("") : std::string());
  // An empty number becomes an empty list rather than a list holding one empty recipient.
  composer->setRecipients(recipient.empty() ? std::vector<std::string>{} : std::vector<std::string>{recipient});
  presentViewController(composer, true);
}

void WTDHZQRegistController::messageComposeViewControllerDidFinishWithResult(ui::MessageComposeViewController& controller,
                                                                             ui::MessageComposeResult result) {
  // The composer is closed for every result; of these, a failure alone is reported, while sending
  // and cancelling end silently.
  controller.dismissViewController(false);
  if (result == ui::MessageComposeResult::Failed) {
    auto alert = std::make_shared<ui::AlertView>("提示", "短信发送失败！", nullptr, "确定");
    alert->show();
  }
}

void WTDHZQRegistController::viewWillAppear(bool animated) {
  WTViewBaseController::viewWillAppear(animated);
  // Fills in the stored phone only while the field is empty, so a number the user has typed
  // survives leaving the page and coming back.
  if (cellPhoneField_ && cellPhoneField_->text().empty())
    if (auto stored = WTUserManagement::getMobileAccountInfo(companyName_)) cellPhoneField_->setText(stored->cellPhone());
}

// Going back gives up the trade the user was heading for, so its code and type must not linger for
// a later login.
void WTDHZQRegistController::backAction() {
  WTViewBaseController::backAction();
  auto& data = DLDataManagement::sharedDLDataManagement();
  data.setTradeCode("");
  data.setTradeType("");
}

// Closes the keyboard once the phone is complete: 10 units keep it open, the 11th ends editing.
// The editing check also keeps typing in the code field from having an effect here.
void WTDHZQRegistController::stopEditing() {
  if (!cellPhoneField_ || !cellPhoneField_->isEditing()) return;
  if (fnd::text::utf16Length(cellPhoneField_->text()) > 10) cellPhoneField_->resignFirstResponder();
}

// Returns the message to show, or nothing when the phone may be submitted. A field that does not
// exist yet counts as empty, so callers need no check of their own.
std::optional<std::string> WTDHZQRegistController::cellPhoneVerifyErrorMsg() const {
  const std::string phone = cellPhoneField_ ? cellPhoneField_->text() : std::string();
  if (phone.empty()) return "手机号码必须填写";
  if (fnd::text::utf16Length(phone) != 11) return "手机号码须为11位";
  return std::nullopt;
}

void WTDHZQRegistController::submitVerify() {
  UIViewController_KeyboardButton::closeAction(*this);
  if (auto message = cellPhoneVerifyErrorMsg()) {
    showAlertMessage(*message);
    return;
  }
  verfyCellPhoneSendD();
}

// Entered from the submit button and again from requestSeverListSuccess. Both check the phone
// first, which also guarantees that the field read below exists.
void WTDHZQRegistController::verfyCellPhoneSendD() {
  auto& verifier = WTVerifyCellPhone::sharedInstance();
  // Must be set before the early return below, because requestSeverListSuccess resumes the
  // verification only while this flag is set.
  verifier.setIsVerifyCellPhone(true);
  // Without a server for the broker there is nothing to connect to, so the attempt stops here and
  // can continue when a server list arrives.
  if (WTVerifyCellPhone::securityCompanyServerList(companyName_).empty()) {
    clearSecurityServerAddress(companyName_);
    return;
  }
  auto& trade = DLDataManagement::sharedDLDataManagement().yrkTradeDataManagement();
  // An open connection is reused after dropping the requests still queued on it; otherwise a new
  // one is started before the code is requested.
  if (trade.isConnect())
    trade.clearRequestQueue();
  else
    verifier.initTradeServerInfoRspTimeOut(companyName_, 15);
  // Copied now and captured by value: the code must be decoded with the number it was requested
  // for, even if the user edits the field before the reply.
  const std::string phone = cellPhoneField_->text();
  std::weak_ptr<WTDHZQRegistController> weak = sharedAs<WTDHZQRegistController>();
  TradeLoginModel(tradeRequest_).requestVerifyCode(
      *this, phone,
      [weak, phone](const std::shared_ptr<TRDPackageData13054>& answer) {
        auto page = weak.lock();
        if (!page) return;
        const std::string code = answer->verifyCode.value_or("");
        // No code in the reply means the user has to type it, so the page grows a row for it
        // instead of handing over.
        if (code.empty()) {
          page->showCodeRow();
          return;
        }
        handOverRegistration(page->companyName_, phone, WTCCZQRegist::decryptVerifyCode(code, phone),
                             page->loginViewType_);
      },
      [weak](const std::string& message) {
        if (auto page = weak.lock()) page->showAlertMessage(message);
      });
}

// Builds the row once; later calls just move the focus to the existing field, so repeated
// submissions do not stack up rows. With yPos_ at 280 the prompt starts at 290, the field at 325
// and the button at 375.
void WTDHZQRegistController::showCodeRow() {
  if (codeField_) {
    codeField_->becomeFirstResponder();
    return;
  }
  const double w = view()->bounds().width();
  const double top = yPos_ + 10;
  auto prompt = WTUIUtil::createLabelWithFrameText({20, top, w - 40, 30}, kCodePrompt);
  codeField_ = WTUIUtil::createTextFieldKeyboardType({20, top + 35, w - 40, 36}, ui::KeyboardType::NumberPad);
  codeField_->setSecureTextEntry(true);
  codeField_->setIdentifier("SMSRegistCode");
  auto ok = WTUIUtil::createButtonText({(w - 280) / 2, top + 85, 280, 35}, "确  定");
  ok->setIdentifier("SMSRegistCodeSubmit");
  std::weak_ptr<WTDHZQRegistController> weak = sharedAs<WTDHZQRegistController>();
  ok->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto page = weak.lock()) page->submitCode();
  }, ui::ControlEvents::TouchUpInside);
  for (const ui::ViewPtr& v : std::vector<ui::ViewPtr>{prompt, codeField_, ok}) {
    view()->addSubview(v);
    codeRow_.push_back(v);
  }
  // A number pad has no return key, so the new field needs the close button too; the call in
  // loadUIData ran before this field existed.
  UIViewController_KeyboardButton::addCloseButtonForTextFields(*this, {codeField_});
}

void WTDHZQRegistController::submitCode() {
  UIViewController_KeyboardButton::closeAction(*this);
  // The phone is checked again because its field stays editable while the code row is open.
  if (auto message = cellPhoneVerifyErrorMsg()) {
    showAlertMessage(*message);
    return;
  }
  if (!codeField_ || codeField_->text().empty()) {
    showAlertMessage("通信密码必须填写");
    return;
  }
  // The typed code is passed on as it stands; decoding applies just to a code that came in the
  // reply.
  handOverRegistration(companyName_, cellPhoneField_->text(), codeField_->text(), loginViewType_);
}

// Continues a verification that stopped for lack of servers. The three conditions keep a list that
// arrives for another reason, while the page is hidden or with an incomplete phone, from starting
// a request the user did not ask for.
void WTDHZQRegistController::requestSeverListSuccess(const std::shared_ptr<YRKSecurityListItem>&) {
  if (WTVerifyCellPhone::sharedInstance().isVerifyCellPhone() && isVisible() && !cellPhoneVerifyErrorMsg())
    verfyCellPhoneSendD();
}

}  // namespace yrk
