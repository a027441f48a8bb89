/*
 * Registers a phone number with a broker in two network steps. submitVerify checks the phone and
 * asks the broker's saved market address for a server list; the answer goes into the shared market
 * channel and starts requestVerifyCode. That reply either carries the password, which is handed
 * over at once, or a message, after which showCodeRow lets the user type the code and submitCode
 * hands it over. Leaving the page puts the saved server list back into the channel. The company
 * name must be set before the view loads, because the title and the address are taken from it
 * then.
 */
#include "WTGTJARegistController.h"

#include "DLDataManagement.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/PropertyList.h"
#include "Foundation/Text.h"
#include "MRDPackageData1904.h"
#include "UIKit/Application.h"
#include "UIViewController+HUD.h"
#include "UIViewController+KeyboardButton.h"
#include "WTCCZQRegist.h"
#include "WTDHZQRegistController.h"
#include "WTUIUtil.h"
#include "WTUserManagement.h"
#include "YRKAppContext.h"
#include "YRKDataRequest.h"
#include "YRKMarketDataInterface+Pools.h"
#include "YRKSocketDataRequest.h"

namespace yrk {

namespace wt_gtja_regist_detail {

namespace HUD = UIViewController_HUD;

// Passes the server module's answer on to the page. The page owns this object through
// dispatchDelegate_, so a strong pointer back would keep both alive; with the weak one, an answer
// that comes after the page is gone is dropped.
class DispatchHooks : public YRKManageServerModuleDelegate {
 public:
  explicit DispatchHooks(std::weak_ptr<WTGTJARegistController> page) : page_(std::move(page)) {}
  void manageServerModuleGetMarketServerInfoServerArray(YRKManageServerModule&, const fnd::Value& list) override {
    if (auto page = page_.lock()) page->manageServerModuleGetMarketServerInfo(list);
  }

 private:
  std::weak_ptr<WTGTJARegistController> page_;
};

}  // namespace wt_gtja_regist_detail

namespace gt = wt_gtja_regist_detail;

// The observer is null when init never ran. Detaching the delegate stops a request still under way
// from reporting to a page being destroyed.
WTGTJARegistController::~WTGTJARegistController() {
  if (textObserver_) fnd::NotificationCenter::defaultCenter().removeObserver(textObserver_);
  if (dispatch_) dispatch_->setDelegate(nullptr);
}

void WTGTJARegistController::init() {
  // A second run would register another observer and lose the token of the first, which the
  // destructor could then no longer remove.
  if (isInitialised()) return;
  WTViewBaseController::init();
  std::weak_ptr<WTGTJARegistController> weak = sharedAs<WTGTJARegistController>();
  // No sender is given, so text changes in other fields arrive too; stopEditing therefore checks
  // that the phone field is the one being edited.
  textObserver_ = fnd::NotificationCenter::defaultCenter().addObserverForName(
      fnd::UITextFieldTextDidChangeNotification, nullptr, [weak](const fnd::Notification&) {
        if (auto page = weak.lock()) page->stopEditing();
      });
  tradeRequest_ = YRKDataRequest::create<YRKSocketDataRequest>();
}

// Takes the first market address only. An unknown broker or an empty list leaves addressItem_
// null, and submitVerify then refuses to start.
void WTGTJARegistController::initAddressItem() {
  // The store is a file read; done when the page is built, which is when the name is known.
  addressItem_.reset();
  if (auto broker = WTUserManagement::securityCompany(companyName_); broker && !broker->hqAddressList().empty())
    addressItem_ = broker->hqAddressList().front();
}

void WTGTJARegistController::loadUIData() {
  WTViewBaseController::loadUIData();
  setTitle(companyName_);
  initAddressItem();
  const double w = view()->bounds().width();
  std::weak_ptr<WTGTJARegistController> weak = sharedAs<WTGTJARegistController>();
  view()->addSubview(WTUIUtil::createLabelWithFrameText({20, 10, w - 40, 30}, "请输入您的手机号"));
  cellPhoneField_ = WTUIUtil::createTextFieldKeyboardType({20, 50, w - 40, 36}, ui::KeyboardType::NumberPad);
  cellPhoneField_->setIdentifier("GTJARegistPhone");
  view()->addSubview(cellPhoneField_);
  // Centred by halving the leftover width: a view 320 wide puts the 280 wide button at x = 20.
  auto submit = WTUIUtil::createButtonText({(w - 280) / 2, 100, 280, 35}, "验  证");
  submit->setIdentifier("GTJARegistSubmit");
  submit->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto page = weak.lock()) page->submitVerify();
  }, ui::ControlEvents::TouchUpInside);
  view()->addSubview(submit);
  auto hint = std::make_shared<ui::Label>(gfx::Rect{20, 150, w - 40, 40});
  hint->setNumberOfLines(0);
  hint->setLineBreakMode(gfx::LineBreakMode::CharWrap);
  hint->setFont(gfx::Font::systemFont(13));
  hint->setTextColor(gfx::Color::fromRGB(102, 102, 102));
  hint->setText("提示:激活前请发送短信8到95521或拨打95521－9－1免费注册。");
  view()->addSubview(hint);
  view()->addSubview(WTUIUtil::createLabelWithFrameText({20, 200, 130, 30}, "如未注册，请发送"));
  auto sms = ui::Button::buttonWithType(ui::ButtonType::Custom);
  sms->setFrame({160, 203, 80, 24});
  sms->setTitle("短信");
  const gfx::Color ink = gfx::Color::fromRGB(64, 74, 125);
  sms->setTitleColor(ink);
  sms->titleLabel()->setFont(gfx::Font::systemFont(15));
  sms->layer()->setBorderWidth(1);
  sms->layer()->setBorderColor(ink);
  sms->setIdentifier("GTJARegistSMS");
  sms->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto page = weak.lock()) page->sendMessage();
  }, ui::ControlEvents::TouchUpInside);
  view()->addSubview(sms);
  UIViewController_KeyboardButton::addCloseButtonToKeyboard(*this);
}

void WTGTJARegistController::viewWillAppear(bool animated) {
  WTViewBaseController::viewWillAppear(animated);
  // Fills in the stored number only when the field is empty, so coming back to the page does not
  // overwrite what the user typed.
  if (cellPhoneField_ && cellPhoneField_->text().empty())
    if (auto stored = WTUserManagement::getMobileAccountInfo(companyName_)) cellPhoneField_->setText(stored->cellPhone());
}

// The trade code and type are shared data and are cleared only on the back action;
// viewWillDisappear also runs when another page merely covers this one.
void WTGTJARegistController::backAction() {
  WTViewBaseController::backAction();
  auto& data = DLDataManagement::sharedDLDataManagement();
  data.setTradeCode("");
  data.setTradeType("");
}

void WTGTJARegistController::viewWillDisappear(bool animated) {
  WTViewBaseController::viewWillDisappear(animated);
  // The data manager's "ServerInfo.plist" (in the caches folder).
  auto& data = DLDataManagement::sharedDLDataManagement();
  const fnd::Value saved = fnd::plist::readFile(data.serverInfoFilePath());
  // A file that cannot be read, or one without a server array, leaves the channel as it is.
  if (saved.isDictionary() && saved["MarketServers"].isArray()) data.marketChannel().setMarketServerInfo(saved["MarketServers"]);
}

void WTGTJARegistController::stopEditing() {
  if (!cellPhoneField_ || !cellPhoneField_->isEditing()) return;
  // The keyboard goes away at the eleventh character, the length submitVerify requires; at ten it
  // stays.
  if (fnd::text::utf16Length(cellPhoneField_->text()) > 10) cellPhoneField_->resignFirstResponder();
}

void WTGTJARegistController::sendMessage() {
  auto& app = ui::Application::sharedApplication();
  // Opens the message composer with the recipient only. Where the device cannot handle the
  // address, the tap does nothing.
  if (app.canOpenURL("sms:95521")) app.openURL("sms:95521");
}

// The checks run in order and the first failure ends the call, so one alert is shown at a time and
// no request is sent.
void WTGTJARegistController::submitVerify() {
  UIViewController_KeyboardButton::closeAction(*this);
  const std::string phone = cellPhoneField_->text();
  if (phone.empty()) {
    showAlertMessage("手机号码必须填写");
    return;
  }
  if (fnd::text::utf16Length(phone) != 11) {
    showAlertMessage("手机号码须为11位");
    return;
  }
  if (!addressItem_) {
    showAlertMessage(kNoMarketAddress);
    return;
  }
  auto& app = YRKAppContext::sharedInstance();
  // Detaches the module of an earlier tap, so its late answer cannot start a second password
  // request.
  if (dispatch_) dispatch_->setDelegate(nullptr);
  dispatch_ = YRKManageServerModule::create();
  dispatchDelegate_ = std::make_shared<gt::DispatchHooks>(sharedAs<WTGTJARegistController>());
  dispatch_->setDelegate(dispatchDelegate_);
  dispatch_->setDeviceType(app.terminalId());
  dispatch_->setVersion(app.currentVersionNum());
  dispatch_->setChannelId(app.channelNo());
  // The cast keeps the low 16 bits, so a port stored as a negative number still comes out between
  // 0 and 65535: -25536 is sent as "40000".
  dispatch_->requestMarketServerDataTimeout(
      fnd::Value::array({fnd::Value::dictionary(
          {{"host", addressItem_->address()}, {"port", std::to_string(static_cast<uint16_t>(addressItem_->port()))}})}),
      10);
  gt::HUD::showHudWithAnimation(*this, true);
}

void WTGTJARegistController::manageServerModuleGetMarketServerInfo(const fnd::Value& serverArray) {
  if (!serverArray.isArray() || serverArray.count() == 0) return;
  // The channel alone: "ServerInfo.plist" keeps the ordinary servers, which leaving the page
  // gives back.
  DLDataManagement::sharedDLDataManagement().marketChannel().setMarketServerInfo(serverArray);
  // Must follow the line above: sent earlier, the request would go out while the channel still
  // listed the ordinary servers.
  requestVerifyCode();
}

// The phone is captured by value, so the password is handed over with the number it was requested
// for, even if the field is edited while the reply is on its way.
void WTGTJARegistController::requestVerifyCode() {
  const std::string phone = cellPhoneField_->text();
  std::weak_ptr<WTGTJARegistController> weak = sharedAs<WTGTJARegistController>();
  tradeRequest_->sendRequestCompletionSuccessFailure(
      YRKMarketDataInterfacePools::makeRequestCommunicationPwd(phone, true),
      [weak](const fnd::Value&) {
        if (auto page = weak.lock()) gt::HUD::hideHudWithAnimation(*page, true);
      },
      [weak, phone](const fnd::Value& reply) {
        auto page = weak.lock();
        auto answer = reply.objectAs<MRDPackageData1904>();
        if (!page || !answer) return;
        // The result decides what password() holds. Any value but 0, such as 1, means it is the
        // password itself; 0 means it is text for the user, which is shown in an alert before the
        // code row appears.
        if (answer->result() != 0) {
          handOverRegistration(page->companyName_, phone, answer->password(), page->loginViewType_);
          return;
        }
        page->showAlertMessage(answer->password());
        page->showCodeRow();
      },
      nullptr);
}

void WTGTJARegistController::showCodeRow() {
  // The field doubles as the flag that the row exists, so another reply with result 0 keeps the
  // row and anything typed in it.
  if (codeField_) return;
  const double w = view()->bounds().width();
  // The "短信" row above ends at 230, so this one starts at 240, with the field at 275 to 311 and
  // the button from 325.
  const double top = 240;
  view()->addSubview(WTUIUtil::createLabelWithFrameText({20, top, w - 40, 30}, WTDHZQRegistController::kCodePrompt));
  codeField_ = WTUIUtil::createTextFieldKeyboardType({20, top + 35, w - 40, 36}, ui::KeyboardType::NumberPad);
  codeField_->setSecureTextEntry(true);
  codeField_->setIdentifier("GTJARegistCode");
  view()->addSubview(codeField_);
  auto ok = WTUIUtil::createButtonText({(w - 280) / 2, top + 85, 280, 35}, "确  定");
  ok->setIdentifier("GTJARegistCodeSubmit");
  std::weak_ptr<WTGTJARegistController> weak = sharedAs<WTGTJARegistController>();
  ok->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto page = weak.lock()) page->submitCode();
  }, ui::ControlEvents::TouchUpInside);
  view()->addSubview(ok);
  // This field did not exist when loadUIData set up the keyboard's close button, so it needs its
  // own call.
  UIViewController_KeyboardButton::addCloseButtonForTextFields(*this, {codeField_});
}

void WTGTJARegistController::submitCode() {
  UIViewController_KeyboardButton::closeAction(*this);
  const std::string phone = cellPhoneField_->text();
  // Checked again because the number can have been changed since the request; the value now in the
  // field is the one handed over.
  if (phone.empty() || fnd::text::utf16Length(phone) != 11) {
    showAlertMessage(phone.empty() ? "手机号码必须填写" : "手机号码须为11位");
    return;
  }
  if (!codeField_ || codeField_->text().empty()) {
    showAlertMessage("通信密码必须填写");
    return;
  }
  // The code is not compared with anything here; this page only makes sure that it is not empty.
  handOverRegistration(companyName_, phone, codeField_->text(), loginViewType_);
}

}  // namespace yrk
