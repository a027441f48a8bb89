/*
 * Moves money between a customer's bank and securities account, asks bank balances and lists past
 * transfers, over channels told apart by one login number: 1 and 2 go through the HTTP request
 * object, other values through the trade protocol's row requests. Both transfer forms follow one
 * path: the bank information arrives after the page appears and sets bank, currency and password
 * needs; a submit checks the fields, a dialog asks for confirmation, and its answer sends the
 * request. The callbacks hold weak pointers to their page and do nothing once it is gone. The
 * records page uses the same bank request to learn which bank to query, and a menu page hosts the
 * three under a tab bar with swipes.
 */
#include "WTTransferPages.h"

#include <cmath>
#include <cstdio>

#include "AESCrypt.h"
#include "Base64Additions.h"
#include "DLDataManagement.h"
#include "Foundation/Date.h"
#include "JSONFormatFunc.h"
#include "TradeAccountModels.h"
#include "TradeArtwork.h"
#include "TradeRequestHelper.h"
#include "TradeTransferModel.h"
#include "UIKit/Screen.h"
#include "UIKit/SwipeGestureRecognizer.h"
#include "UIViewController+HUD.h"
#include "UIViewController+KeyboardButton.h"
#include "Graphics/TextLayout.h"
#include "UIKit/GestureRecognizer.h"
#include "UIKit/ImageView.h"
#include "WTDataHelper.h"
#include "WTEntrustPages.h"
#include "WTMenuBases.h"
#include "WTUIUtil.h"
#include "YRKAppContext.h"
#include "YRKHSYHTTPDataInterface.h"
#include "YRKJZYHTTPDataInterface.h"
#include "YRKJZYHTTPDataParse.h"
#include "YRKPageRegistration.h"
#include "YRKProjectContext+TradeRedirectFunc.h"
#include "YRKTradeDataManagement.h"
#include "YRKTradeDataRequest.h"
#include "YRKTradeResponseDataBase.h"

namespace yrk {

namespace wt_transfer_pages {

namespace HUD = UIViewController_HUD;
namespace M = TradeTransferModel;
namespace Trade = YRKProjectContext_TradeRedirectFunc;

DLDataManagement& data() { return DLDataManagement::sharedDLDataManagement(); }
// Read from the shared data at the time of the call. The request methods below copy it into their
// reply callbacks, so that an answer is parsed in the format of the channel that was asked, even
// if the login changes in between.
int32_t channel() { return data().YunLoginType(); }
std::string text(const fnd::Value& record, const char* key) { return JSONFormatFunc::strValueForKey(key, record); }
double screenWidth() { return ui::Screen::main().bounds().width(); }

// The platform's records ("data"; nil without a list) and the gateway's failure text.
fnd::Value platformRecords(const fnd::Value& reply) {
  auto parsed = reply.objectAs<YRKHSYHTTPDataParse>();
  // A reply of another type and a "data" entry that is no list both end as nil, so the callers
  // test isArray() before they count or index.
  if (!parsed) return {};
  const fnd::Value records = parsed->responseData()["data"];
  return records.isArray() ? records : fnd::Value();
}
// A failure may hold a parsed gateway answer, which has its own text, or a plain transport
// failure, which the helper words. requestBankTransfer makes the same type test to tell a refusal
// from an answer that was lost.
std::string gatewayText(const fnd::Value& failure) {
  if (auto parsed = failure.objectAs<YRKJZYHTTPDataBaseParse>()) return parsed->msgText();
  return TradeRequestHelper::failureText(failure);
}

std::string decimalText(const fnd::Value& v) { return WTDataHelper::recordText(v); }

// The gateway answers a refused transfer or balance as a successful answer whose record carries
// its own code and text: the text of such a refusal, none for a record of code 0 or none.
std::optional<std::string> refusedRecordText(const fnd::Value& code, const fnd::Value& message) {
  if (code.isNil()) return std::nullopt;
  const std::string c = decimalText(code);
  // Nullopt tells the caller to go on and read the record. A returned text is never empty: code 12
  // without a message gives "操作失败(12)".
  if (c.empty() || c == "0") return std::nullopt;
  const std::string text = decimalText(message);
  return text.empty() ? "操作失败(" + c + ")" : text;
}

// The button image stretched from its middle (its rounded ends kept).
gfx::Image stretched(const char* name) {
  gfx::Image image = TradeArtwork::image(name);
  if (!image) return image;
  const gfx::Size s = image.size();
  // The caps are half the size, rounded up: an image of 41 by 30 gets caps of 21 and 15. An image
  // that could not be had is returned above, before its size is asked.
  return image.stretchableWithLeftCap(std::ceil(s.width / 2), std::ceil(s.height / 2));
}

}  // namespace wt_transfer_pages

namespace wtp = wt_transfer_pages;

// ---- the password-encoding kit ----

namespace KDEncode {

// Adds to each byte the value of a key character less '0', repeating the key when the source is
// longer, and writes the sum as two upper-case hex digits behind "KD6". With source "12" and key
// "34", 0x31 + 3 = 0x34 and 0x32 + 4 = 0x36, so the result is "KD63436". An empty source gives
// "KD6" alone; another level, an empty key or more than 64 bytes give nullopt.
std::optional<std::string> encode(int level, const std::string& source, const std::string& key) {
  if (level != 6 || key.empty() || source.size() > 64) return std::nullopt;
  // Two digits for each byte and one spare zero, with room for at least 32 digits: 20 bytes give
  // 41, 5 bytes give 33. The spare zero ends the text that c_str() reads below, so the unused tail
  // of the buffer is dropped.
  const size_t capacity = std::max<size_t>(source.size() * 2, 32) + 1;
  std::string buffer(capacity, '\0');
  static const char kHex[] = "0123456789ABCDEF";
  size_t at = 0;
  for (size_t i = 0; i < source.size() && at + 2 < capacity; ++i) {
    // The sum is cut to eight bits, so a result above 255 wraps and still fits the two hex digits.
    const uint8_t byte = static_cast<uint8_t>(static_cast<uint8_t>(source[i]) + static_cast<uint8_t>(key[i % key.size()] - '0'));
    buffer[at++] = kHex[byte >> 4];
    buffer[at++] = kHex[byte & 15];
  }
  return "KD6" + std::string(buffer.c_str());
}

}  // namespace KDEncode

// ---- WTTransferBaseViewController ----

void WTTransferBaseViewController::viewWillAppear(bool animated) {
  // Starting modes, set again at each appearance. Only the numbers change here; the fields follow
  // when applyModes runs, after the bank information asked for in viewDidAppear has brought the
  // modes of a bank record.
  BtoFPasswordType_ = 1;
  FtoBPasswordType_ = 2;
  searchPasswordType_ = 1;
  WTViewBaseController::viewWillAppear(animated);
}

std::string WTTransferBankState::getBankNameFromCode(const std::string& code) {
  return TradeTransferModel::bankNameFromCode(code);
}

// The number is derived from the current time, so it is made while a request is being built and
// not kept for a later one.
std::string WTTransferBankState::getuuidAndTime() {
  return TradeTransferModel::serialNumber(fnd::Date::now().timeIntervalSince1970());
}

// ---- the bank forms' fields ----

namespace WTTransferForms {

// Turns a password mode into the state of the two fields. A needed field is emptied, enabled and
// masked; one not needed shows the fixed no-need text, greyed and disabled. A mode without known
// needs leaves both as they are. Each call with a known mode discards what was typed.
void applyMode(int64_t mode, ui::TextField& bank, ui::TextField& fund) {
  auto needs = TradeTransferModel::needsOfMode(mode);
  if (!needs) return;
  auto set = [](ui::TextField& field, bool needed) {
    field.setText(needed ? "" : TradeTransferModel::kNoNeedText);
    field.setEnabled(needed);
    // Masking goes off together with the need, because the no-need text would otherwise be drawn
    // as dots.
    field.setSecureTextEntry(needed);
    field.setTextColor(needed ? gfx::Color::black() : gfx::Color::lightGray());
  };
  set(bank, needs->bank);
  set(fund, needs->fund);
}

// The no-need text is stored as the field's real text, so reading the field directly could send it
// as a password. Such a field, and any disabled one, counts as empty.
std::string passwordOf(const ui::TextField& field) {
  if (!field.isEnabled() || field.text() == TradeTransferModel::kNoNeedText) return "";
  return field.text();
}

// Returns the text to show, or nullopt when the form may go on. The enabled flags travel with the
// passwords because passwordOf gives "" both for a field the bank does not need and for one the
// user left blank.
std::optional<std::string> problem(TradeTransferModel::Form form, const std::string& bankName,
                                   const std::string& amount, const ui::TextField& bank, const ui::TextField& fund) {
  TradeTransferModel::FormInput in;
  in.bankName = bankName;
  in.amount = amount;
  in.bankPassword = passwordOf(bank);
  in.fundPassword = passwordOf(fund);
  in.bankEnabled = bank.isEnabled();
  in.fundEnabled = fund.isEnabled();
  return TradeTransferModel::formProblem(form, in);
}

}  // namespace WTTransferForms

// ---- the bank information of every channel ----

namespace WTTransferBankInfo {

// Asks for the customer's banks and calls the handler that fits the channel: platform for 1,
// gateway for 2, trade for the rest, failure for an error text. A handler left unset is skipped,
// so a page sets just those it can use.
void request(WTViewBaseController& page, Handlers handlers) {
  // Several callbacks need the handlers after this method has returned, so they share one copy on
  // the heap.
  auto shared = std::make_shared<Handlers>(std::move(handlers));
  std::weak_ptr<WTViewBaseController> weak = page.sharedAs<WTViewBaseController>();
  auto failed = [shared](const std::string& text) {
    if (shared->failure) shared->failure(text);
  };
  const int32_t channel = wtp::channel();
  if (channel != 1 && channel != 2) {
    TradeRequestHelper(page.tradeDataRequest())
        .requestRows(page, TradeTransferModel::banksRequest(), TradeProgress::Shown,
                     [shared](const TradeRows& rows) {
                       if (shared->trade) shared->trade(rows.records);
                     },
                     failed);
    return;
  }
  const fnd::Value request =
      channel == 1 ? YRKHSYHTTPDataInterface::makeRequestHSYBankaccout() : YRKJZYHTTPDataInterface::makeJZYRequestBankInfo();
  page.httpTradeRequest()->sendTradeRequest(
      request,
      [weak](const fnd::Value&) {
        if (auto p = weak.lock()) wtp::HUD::hideHudDefault(*p);
      },
      [weak, shared, channel](const fnd::Value& reply) {
        if (!weak.lock()) return;
        if (channel == 1) {
          const fnd::Value records = wtp::platformRecords(reply);
          // An empty list and a reply of another type call no handler at all: the page keeps what
          // it showed and gets no message. The platform handlers may therefore read record 0
          // without a test of their own.
          if (records.isArray() && records.count() > 0 && shared->platform) shared->platform(records);
        } else if (auto info = reply.objectAs<YRKJZYBankInfoDataParse>(); info && !info->bankID().isNil()) {
          if (shared->gateway) shared->gateway(*info);
        }
      },
      [weak, failed, channel](const fnd::Value& failure) {
        auto p = weak.lock();
        if (!p) return;
        if (channel == 1) {
          // Nullopt means there is nothing to tell here, so the failure handler is not called.
          if (auto t = p->getHSYAlertMessage(failure)) failed(*t);
        } else {
          failed(wtp::gatewayText(failure));
        }
      });
  wtp::HUD::showHudWithAnimation(page, true);
}

}  // namespace WTTransferBankInfo

// ---- WTTransferFormPage ----

void WTTransferBaseViewController::addStrip(double y, const char* label) {
  // One white row, 40 high, with its label in the left 80. It must be added before the field of
  // the same row, since a later subview is drawn over an earlier one. A null or empty label leaves
  // the bare row.
  auto strip = std::make_shared<ui::View>(gfx::Rect{0, y, wtp::screenWidth(), 40});
  strip->setBackgroundColor(gfx::Color::white());
  mianView_->addSubview(strip);
  if (label && *label)
    mianView_->addSubview(WTUIUtil::createLabelWithFrameTextTextColorFontTextAlignment(
        {0, y, 80, 40}, label, gfx::Color::black(), gfx::Font::systemFont(15), gfx::TextAlignment::Right));
}

std::shared_ptr<ui::TextField> WTTransferBaseViewController::addField(double y, ui::KeyboardType type, bool secure,
                                                            const char* identifier) {
  // The field begins where the label ends and stops 15 short of the right edge: on a screen 320
  // wide it is 225 wide and ends at 305.
  auto field = WTUIUtil::createTextFieldKeyboardType({80, y, wtp::screenWidth() - 95, 40}, type);
  field->setBorderStyle(ui::TextBorderStyle::None);
  field->layer()->setBorderWidth(0);
  field->setBackgroundColor(gfx::Color::white());
  field->setTextAlignment(gfx::TextAlignment::Right);
  field->setSecureTextEntry(secure);
  field->setIdentifier(identifier);
  mianView_->addSubview(field);
  return field;
}

// The button keeps the action for as long as it lives, and the page keeps the button. An action
// that held the page strongly would therefore keep the page alive for good, which is why the
// callers capture a weak pointer.
std::shared_ptr<ui::Button> WTTransferBaseViewController::addButton(const gfx::Rect& frame, const char* title,
                                                          const char* identifier, std::function<void()> action) {
  auto button = ui::Button::buttonWithType(ui::ButtonType::Custom);
  button->setFrame(frame);
  button->setTitle(title);
  button->setTitleColor(gfx::Color::white());
  button->titleLabel()->setFont(gfx::Font::systemFont(15));
  button->setBackgroundImage(wtp::stretched("QVPurchase_normal@2x.png"));
  button->setBackgroundImage(wtp::stretched("QVPurchase_highlight@2x.png"), ui::ControlState::Highlighted);
  button->setIdentifier(identifier);
  button->addTarget([action = std::move(action)](ui::Control&, const ui::Event*) { action(); },
                    ui::ControlEvents::TouchUpInside);
  mianView_->addSubview(button);
  return button;
}

// Creates the scroll view that addStrip, addField and addButton add to, so it has to run before
// them. The combo box is created here but not added: loadUIData adds it as its last subview.
void WTTransferFormPage::buildBank(const char* label) {
  view()->setBackgroundColor(gfx::Color::fromRGB(246, 246, 246));
  const auto screen = ui::Screen::main().bounds();
  mianView_ = std::make_shared<ui::ScrollView>(gfx::Rect{0, 0, screen.width(), screen.height()});
  mianView_->setBackgroundColor(gfx::Color::clear());
  mianView_->setIdentifier("TransferScroll");
  view()->addSubview(mianView_);
  addStrip(0, label);
  bankNameField_ = ComboxView::create({100, 0, screen.width() - 115, 40});
  bankNameField_->setBorderColor(gfx::Color::clear());
  bankNameField_->setDelegate(sharedAs<WTTransferFormPage>());
  bankNameField_->setIdentifier("TransferBank");
}

void WTTransferBaseViewController::showAlert(const std::string& title, const std::string& message, int64_t tag,
                                   const char* cancel, std::vector<std::string> others) {
  lastAlert_ = showDialog(this, title, message, tag, cancel, std::move(others));
}

// The banks are asked at each appearance, not just the first, so coming back to the page loads
// them again. On the trade channels that also sets the selection back to the first bank.
void WTTransferFormPage::viewDidAppear(bool animated) {
  WTTransferBaseViewController::viewDidAppear(animated);
  requestBankInfo();
}

// Yields nil as long as no list has come. A row outside the list falls back to the first record:
// with three records, row 2 gives the third, while row -1 or 3 gives the first.
fnd::Value WTTransferFormPage::selectedRecord() const {
  if (!bankData_.isArray() || bankData_.count() == 0) return {};
  const int32_t row = bankNameField_ ? bankNameField_->selectedRow() : 0;
  if (row >= 0 && static_cast<size_t>(row) < bankData_.count()) return bankData_[static_cast<size_t>(row)];
  return bankData_[size_t(0)];
}

std::string WTTransferFormPage::selectedCurrency() const {
  // The record's key depends on the channel. Channel 2 leaves no record here, as its currency is
  // kept in jzcionType_.
  return wtp::text(selectedRecord(), wtp::channel() == 1 ? "money_type" : "1028");
}

void WTTransferFormPage::applyMode(int64_t mode, ui::TextField& bank, ui::TextField& fund) {
  WTTransferForms::applyMode(mode, bank, fund);
}

std::string WTTransferFormPage::passwordOf(const ui::TextField& field) { return WTTransferForms::passwordOf(field); }

void WTTransferFormPage::enablePasswordFlie() {
  // The modes come with the trade protocol's banks only; the HTTP channels ask both as built.
  if (wtp::channel() == 1 || wtp::channel() == 2) return;
  applyModes();
}

void WTTransferFormPage::requestBankInfo() {
  std::weak_ptr<WTTransferFormPage> weak = sharedAs<WTTransferFormPage>();
  // The bank's name and currency shown; the page goes on from there.
  auto named = [weak](const std::string& name, const std::string& currency) {
    auto page = weak.lock();
    // Without a name the text field keeps its content and bankInfoArrived is not called, so
    // whatever a page does next waits for a usable bank.
    if (!page || name.empty()) return;
    page->bankNameField_->textField()->setText(name + "(" + currency + ")");
    page->bankInfoArrived();
  };
  WTTransferBankInfo::Handlers handlers;
  handlers.platform = [weak, named](const fnd::Value& records) {
    auto page = weak.lock();
    if (!page) return;
    // The records must be stored before selectedRecord is called, because it reads them from
    // there.
    page->bankData_ = records;
    const fnd::Value record = page->selectedRecord();
    named(wtp::text(record, "bank_name"), TradeTransferModel::currencyName(1, wtp::text(record, "money_type")));
  };
  handlers.gateway = [weak, named](const YRKJZYBankInfoDataParse& info) {
    auto page = weak.lock();
    if (!page) return;
    // The gateway sends one bank and no list. Its two numbers are all that later transfer, balance
    // and money requests of this channel have to name bank and currency, so they are stored before
    // named lets the page go on.
    page->jzcionType_ = info.cionType().intValue();
    page->jzyBankID_ = info.bankID().intValue();
    named(TradeTransferModel::bankNameFromCode(wtp::decimalText(info.bankID())),
          TradeTransferModel::currencyName(2, wtp::decimalText(info.cionType())));
  };
  handlers.trade = [weak](const fnd::Value& records) {
    auto page = weak.lock();
    if (!page) return;
    page->bankData_ = records;
    if (records.count() > 0) {
      page->bankNameList_.clear();
      for (const auto& r : records.items()) page->bankNameList_.push_back(TradeTransferModel::bankLabel(r));
      // Row 0 is selected further down, so the password modes have to come from record 0 as well;
      // otherwise the fields would ask for the passwords of another bank.
      page->takeModesFrom(records[size_t(0)]);
      page->enablePasswordFlie();
      page->bankNameField_->setListData(page->bankNameList_);
      page->bankNameField_->setSelectedRow(0);
    }
    // Called for an empty list too, unlike on the HTTP channels, where a missing name stops the
    // chain.
    page->bankInfoArrived();
  };
  handlers.failure = [weak](const std::string& text) {
    auto page = weak.lock();
    if (!page) return;
    // The label is used just on channel 2, and there only if the page asks for it; other failures
    // open an alert.
    if (wtp::channel() == 2 && page->bankInfoFailureToLabel()) page->transferResultLab_->setText(text);
    else page->showAlertMessage(text);
  };
  WTTransferBankInfo::request(*this, std::move(handlers));
}

void WTTransferFormPage::comboxViewDidSelectRowAtIndex(ComboxView& view, int32_t row) {
  // The row comes from the view while the records come from the last answer, so the row is checked
  // against the list before it is used as an index.
  if (&view != bankNameField_.get() || row < 0 || static_cast<size_t>(row) >= bankData_.count()) return;
  if (wtp::channel() == 1 || wtp::channel() == 2) return;
  takeModesFrom(bankData_[static_cast<size_t>(row)]);
  enablePasswordFlie();
}

// Checks the form and asks for confirmation; nothing is sent from here. The name and amount in the
// dialog are for reading only: requestBankTransfer takes its values from the fields again, so
// these must not be cleared while the dialog is open.
void WTTransferFormPage::submitTransfer() {
  UIViewController_KeyboardButton::endEditing(*view());
  const std::string bankName = bankNameField_->textField()->text(), amount = moneyField_->text();
  if (auto problem = WTTransferForms::problem(TradeTransferModel::Form::Transfer, bankName, amount,
                                              *bankPasswordField_, *fundPasswordField_)) {
    showAlertMessage(*problem);
    return;
  }
  showAlert("提示信息", "银行名称：" + bankName + "\n转账金额：" + amount + "\n是否确认转账？", kConfirmTransferTag,
            "取消", {"确定"});
}

// Encrypts the bytes of the password with the key held in the shared data and returns them as
// base64 text, which fits a text field of the request. A failed encryption yields an empty string.
std::string WTTransferFormPage::AESCryptPassword(const std::string& text) {
  const std::string key = wtp::data().hsyPrivateKey();
  auto sealed = AESCrypt::AES256Encrypt(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()),
                                        key);
  if (!sealed) return "";
  return Base64Additions::base64StringFromData(*sealed, static_cast<int64_t>(sealed->size()));
}

// Used where the transfer may have gone through although no answer came. The text sends the user
// to the records list to look, and asks them not to transfer again.
std::string WTTransferFormPage::unknownOutcomeText(const std::string& reason, const std::string& listName) {
  return "转账结果未知（" + reason + "），转账可能已提交。请在“" + listName + "”中查看转账记录，勿重复转账。";
}

// Covers the direct subviews of the scroll view as they are now, so it belongs after the last
// addField; a field added later would have no close button.
void WTTransferFormPage::addCloseButtonToKeyboard() {
  if (mianView_) addCloseButtonToKeyboard(*mianView_);
}

void WTTransferFormPage::addCloseButtonToKeyboard(ui::View& container) {
  std::weak_ptr<WTTransferFormPage> weak = sharedAs<WTTransferFormPage>();
  for (const auto& sub : container.subviews()) {
    auto* field = dynamic_cast<ui::TextField*>(sub.get());
    if (!field) continue;
    auto bar = std::make_shared<ui::View>(gfx::Rect{0, 0, 320, 30});
    bar->setBackgroundColor(gfx::Color::clear());
    auto close = std::make_shared<ui::Button>(gfx::Rect{0, 0, 30, 30});
    close->setImage(TradeArtwork::image("trade_close.png"));
    close->setIdentifier("TransferKeyboardClose");
    // The field holds the bar, the bar the button and the button this closure, and the page holds
    // the field. The weak pointer keeps that chain from closing into a ring.
    close->addTarget([weak](ui::Control&, const ui::Event*) {
      if (auto page = weak.lock()) page->closeAction();
    }, ui::ControlEvents::TouchUpInside);
    bar->addSubview(close);
    field->setInputAccessoryView(bar);
  }
}

void WTTransferFormPage::closeAction() {
  // The test comes first because asking for the view of a page that is not loaded would load it.
  if (isViewLoaded()) UIViewController_KeyboardButton::endEditing(*view());
}

// Sends the confirmed transfer on the channel in use. The values are copied out of the fields at
// the start, because clickedButtonAtIndex clears the form as soon as this returns.
// transferInFlight_ goes up just before a send and comes down in each path that handles an answer;
// a path that let it stand would block later transfers on this page.
void WTTransferFormPage::requestBankTransfer() {
  if (transferInFlight_) return;  // one transfer at a time: a second tap sends nothing
  const int32_t channel = wtp::channel();
  const fnd::Value record = selectedRecord();
  const std::string amount = moneyField_->text();
  const std::string bankPassword = passwordOf(*bankPasswordField_), fundPassword = passwordOf(*fundPasswordField_);
  std::weak_ptr<WTTransferFormPage> weak = sharedAs<WTTransferFormPage>();
  // Ends a transfer that was refused or failed. On the trade channels a message that means a lost
  // answer is replaced by the warning about an unknown outcome. A replaced text goes to an alert,
  // as do channel 2 failures if the page wants that; other texts go to the red label.
  auto fail = [weak, channel](const std::string& message) {
    auto page = weak.lock();
    if (!page) return;
    page->transferInFlight_ = false;
    const std::string shown = channel != 1 && channel != 2 && WTEntrustPages::isLostAnswer(message)
                                  ? unknownOutcomeText(message)
                                  : message;
    if ((channel == 2 && page->transferFailureToAlert()) || shown != message) page->showAlertMessage(shown);
    else page->transferResultLab_->setText(shown);
    page->transferAnswered();
  };
  // Ends a transfer that was accepted. An empty message still releases the flag and tells the
  // page, but opens no dialog.
  auto succeed = [weak](const std::string& message) {
    auto page = weak.lock();
    if (!page) return;
    page->transferInFlight_ = false;
    if (!message.empty()) page->showAlert("提示信息", message, kSuccessTag, "返回", {});
    page->transferAnswered();
  };
  if (channel == 1 || channel == 2) {
    fnd::Value request;
    if (channel == 1) {
      // Direction 0 is from bank to securities and needs the bank password; the other direction
      // needs the fund password. Just the needed one is encrypted and sent, and the other place
      // stays empty.
      const bool in = direction() == 0;
      request = YRKHSYHTTPDataInterface::makeRequestHSYBanktransfer(
          in ? AESCryptPassword(bankPassword) : "", wtp::text(record, "money_type"), in ? "1" : "2",
          wtp::text(record, "bank_no"), in ? "" : AESCryptPassword(fundPassword), wtp::text(record, "client_account"),
          amount, "");
    } else {
      const std::string key = YRKConfiguredSetting("JZYPasswordEncodingKey").stringValue();
      // Both early returns of this branch come before the flag is set, so the user can try again
      // once the cause is gone.
      if (key.empty()) {
        showAlertMessage(kNoKeyText);
        return;
      }
      auto encoded = KDEncode::encode(6, direction() == 0 ? bankPassword : fundPassword, key);
      if (!encoded) {
        showAlertMessage("密码只能是1至16位数字");
        return;
      }
      const std::string currency = std::to_string(jzcionType_), bank = std::to_string(jzyBankID_);
      // The two calls differ in their last arguments: for money in, the password stands before the
      // serial number, for money out behind it. Both are strings, so a mix-up would not show in
      // the types.
      request = direction() == 0 ? YRKJZYHTTPDataInterface::makeRequestBankInWithCurrency(currency, amount, bank, *encoded,
                                                                                            getuuidAndTime())
                                 : YRKJZYHTTPDataInterface::makeRequestBankOutWithCurrency(currency, amount, bank,
                                                                                             getuuidAndTime(), *encoded);
    }
    // Raised before the send, so that a callback running inside the call could still lower it
    // last.
    transferInFlight_ = true;
    httpTradeRequest()->sendTradeRequest(
        request,
        [weak](const fnd::Value&) {
          if (auto page = weak.lock()) wtp::HUD::hideHudDefault(*page);
        },
        [succeed, fail, channel](const fnd::Value& reply) {
          std::string number;
          if (channel == 1) {
            const fnd::Value records = wtp::platformRecords(reply);
            if (records.isArray() && records.count() > 0) number = wtp::text(records[size_t(0)], "entrust_no");
          } else if (auto bank = reply.objectAs<YRKJZYBankDataParse>()) {
            // A refusal on this channel arrives in the success callback, so the record's own code
            // has to be checked before its number is reported as a completed transfer.
            if (auto refused = wtp::refusedRecordText(bank->resultCode(), bank->resultMessage())) return fail(*refused);
            number = wtp::decimalText(bank->resultID());
          }
          // An answer without a number passes an empty message: the transfer ends without a dialog
          // that would name a blank number.
          succeed(number.empty() ? "" : "转账成功，委托编号为" + number);
        },
        [weak, fail, channel](const fnd::Value& failure) {
          auto page = weak.lock();
          if (!page) return;
          // No answer of the channel (no connection, a time-out, a body that says nothing): the
          // transfer may have been taken, so the outcome is unknown and nothing is sent again.
          auto lost = [&](const std::string& reason) {
            page->transferInFlight_ = false;
            page->showAlertMessage(unknownOutcomeText(reason));
            page->transferAnswered();
          };
          if (channel == 1) {
            auto t = page->getHSYAlertMessage(failure);
            // On channel 1 an empty text stands for no answer, so it becomes the unknown outcome.
            // Nullopt goes to fail with an empty text instead of being dropped, because the flag
            // still has to be released.
            if (t && t->empty()) return lost("未收到应答");
            fail(t ? *t : "");
          } else if (!failure.objectAs<YRKJZYHTTPDataBaseParse>()) {
            const std::string reason = wtp::gatewayText(failure);
            lost(reason.empty() ? "未收到应答" : reason);
          } else {
            fail(wtp::gatewayText(failure));
          }
        });
    wtp::HUD::showHudWithAnimation(*this, true);
    return;
  }
  // An empty currency reads as 0, the value that requestAvailableAmount also takes for renminbi.
  const int currency = static_cast<int>(std::strtol(wtp::text(record, "1028").c_str(), nullptr, 10));
  // The fund password goes before the bank password here, the reverse of the order in which they
  // were read above.
  const fnd::Value request = TradeTransferModel::transferRequest(direction(), wtp::text(record, "1186"), fundPassword,
                                                                 bankPassword, amount, currency);
  transferInFlight_ = true;
  TradeRequestHelper(tradeDataRequest())
      .sendFor<TRDSimplyResult>(
          *this, request, TradeProgress::Shown,
          [succeed](const std::shared_ptr<TRDSimplyResult>& result) { succeed(result->resultMessage().value_or("")); },
          fail);
}

// Routes the dialogs by their tag. In the confirmations index 0 is the cancel button and 1 the
// confirming one. The tag of the balance query leads on only if this page is the
// bank-to-securities form, the one that has such a query.
void WTTransferFormPage::clickedButtonAtIndex(ui::AlertView& alert, int64_t index) {
  if (alert.tag() == kConfirmTransferTag) {
    if (index != 1) return;
    // The request must come before clearView, since it reads amount and passwords from the fields.
    // The form is cleared even when the request stops early, so a password is not left standing.
    requestBankTransfer();
    clearView();
  } else if (alert.tag() == kSuccessTag) {
    // Clearing blanks the transferable amount through onClear, so the new amount has to be asked
    // for after it, not before.
    clearView();
    transferAnswered();  // securities to bank asks the transferable money again
  } else if (alert.tag() == kConfirmSearchTag && index == 1) {
    if (auto self = dynamic_cast<WTBankToSecuritiesController*>(this)) self->requestBankSearch();
  }
}

void WTTransferFormPage::clearView() {
  moneyField_->setText("");
  // Disabled fields are passed over, so they keep the no-need text that applyMode wrote into them.
  // A new bank record sets it anew.
  for (auto* field : {bankPasswordField_.get(), fundPasswordField_.get()})
    if (field && field->isEnabled()) field->setText("");
  transferResultLab_->setText("");
  onClear();
}

// ---- WTBankToSecuritiesController ----

void WTBankToSecuritiesController::loadUIData() {
  WTTransferFormPage::loadUIData();
  const double w = wtp::screenWidth();
  buildBank("转出银行");
  addStrip(45, "转账金额");
  moneyField_ = addField(45, ui::KeyboardType::DecimalPad, false, "TransferAmount");
  addStrip(86, "银行密码");
  bankPasswordField_ = addField(86, ui::KeyboardType::NumberPad, true, "TransferBankPassword");
  addStrip(127, "资金密码");
  fundPasswordField_ = addField(127, ui::KeyboardType::NumberPad, true, "TransferFundPassword");
  transferResultLab_ = WTUIUtil::createLabelWithFrameTextTextColorFontTextAlignment(
      {15, 167, 300, 20}, "", gfx::Color::red(), gfx::Font::systemFont(13), gfx::TextAlignment::Left);
  mianView_->addSubview(transferResultLab_);
  std::weak_ptr<WTBankToSecuritiesController> weak = sharedAs<WTBankToSecuritiesController>();
  transferButton_ = addButton({25, 192, w - 50, 35}, "转入证券", "TransferSubmit", [weak] {
    if (auto p = weak.lock()) p->submitTransfer();
  });
  mianView_->addSubview(WTUIUtil::createLabelWithFrameTextTextColorFontTextAlignment(
      {10, 262, 300, 20}, "查询银行余额", gfx::Color::black(), gfx::Font::systemFont(13), gfx::TextAlignment::Left));
  addStrip(287, "银行密码");
  searchBankPasswordField_ = addField(287, ui::KeyboardType::NumberPad, true, "BalanceBankPassword");
  addStrip(328, "资金密码");
  searchFundPasswordField_ = addField(328, ui::KeyboardType::NumberPad, true, "BalanceFundPassword");
  bankBalanceLab_ = WTUIUtil::createLabelWithFrameTextTextColorFontTextAlignment(
      {15, 368, 300, 20}, "", gfx::Color::black(), gfx::Font::systemFont(13), gfx::TextAlignment::Left);
  mianView_->addSubview(bankBalanceLab_);
  searchResultLab_ = WTUIUtil::createLabelWithFrameTextTextColorFontTextAlignment(
      {15, 398, 300, 20}, "", gfx::Color::red(), gfx::Font::systemFont(13), gfx::TextAlignment::Left);
  mianView_->addSubview(searchResultLab_);
  searchButton_ = addButton({15, 423, w - 30, 35}, "查询", "BalanceSubmit", [weak] {
    if (auto p = weak.lock()) p->submitSearch();
  });
  // 200 more than the screen's height, so the page can be scrolled and the query at the bottom
  // brought further up.
  mianView_->setContentSize({w, ui::Screen::main().bounds().height() + 200});
  addCloseButtonToKeyboard();
  // The combo box unfolds over the rows below it.
  mianView_->addSubview(bankNameField_);
}

// A bank record carries one mode for the transfer and another for the balance query, so the two
// pairs of password fields can differ for the same bank. The last argument repeats the value
// viewWillAppear starts from.
void WTBankToSecuritiesController::takeModesFrom(const fnd::Value& record) {
  BtoFPasswordType_ = TradeTransferModel::modeOf(record, "1303", 1);
  searchPasswordType_ = TradeTransferModel::modeOf(record, "1340", 1);
}

// Needs the four password fields, so it cannot run before loadUIData. Both pairs are set again
// even if just one mode changed, which empties the needed fields in both.
void WTBankToSecuritiesController::applyModes() {
  applyMode(BtoFPasswordType_, *bankPasswordField_, *fundPasswordField_);
  applyMode(searchPasswordType_, *searchBankPasswordField_, *searchFundPasswordField_);
}

void WTBankToSecuritiesController::onClear() {
  // The password fields of the query follow the same rule as those of the transfer: a disabled one
  // keeps its no-need text.
  for (auto* field : {searchBankPasswordField_.get(), searchFundPasswordField_.get()})
    if (field->isEnabled()) field->setText("");
  bankBalanceLab_->setText("");
  searchResultLab_->setText("");
  // The gateway's bank and its currency stay: they come with the bank information only, and a
  // cleared currency would send the next balance or transfer in renminbi.
}

// The balance form has no amount, so an empty one is passed with the form's kind. As with a
// transfer, the request is sent only after the dialog is confirmed.
void WTBankToSecuritiesController::submitSearch() {
  UIViewController_KeyboardButton::endEditing(*view());
  if (auto problem = WTTransferForms::problem(TradeTransferModel::Form::Balance, bankNameField_->textField()->text(), "",
                                              *searchBankPasswordField_, *searchFundPasswordField_)) {
    showAlertMessage(*problem);
    return;
  }
  const int32_t channel = wtp::channel();
  const fnd::Value record = selectedRecord();
  std::string name, currency;
  // Name and currency are looked up where each channel keeps them: in the platform's record, in
  // the two stored gateway numbers, or in the trade protocol's record under its numbered keys.
  if (channel == 1) {
    name = wtp::text(record, "bank_name");
    currency = TradeTransferModel::currencyName(1, wtp::text(record, "money_type"));
  } else if (channel == 2) {
    name = getBankNameFromCode(std::to_string(jzyBankID_));
    currency = TradeTransferModel::currencyName(2, std::to_string(jzcionType_));
  } else {
    name = wtp::text(record, "1187");
    currency = TradeTransferModel::currencyName(0, wtp::text(record, "1028"));
  }
  showAlert("提示信息", "银行名称：" + name + "\n币种类型：" + currency + "\n是否确认银行余额查询？", kConfirmSearchTag, "取消",
            {"确定"});
}

// Sends the confirmed balance query. Its result goes to labels of its own, the balance in black
// and a failure in red, and it does not touch transferInFlight_, so a query does not hold up a
// transfer.
void WTBankToSecuritiesController::requestBankSearch() {
  const int32_t channel = wtp::channel();
  const fnd::Value record = selectedRecord();
  const std::string bankPassword = passwordOf(*searchBankPasswordField_), fundPassword = passwordOf(*searchFundPasswordField_);
  std::weak_ptr<WTBankToSecuritiesController> weak = sharedAs<WTBankToSecuritiesController>();
  auto show = [weak](const std::string& balance) {
    if (auto page = weak.lock()) page->bankBalanceLab_->setText("银行资金： " + balance);
  };
  auto fail = [weak](const std::string& message) {
    // An empty text would leave the label blank and look like no reaction, so the time-out text
    // takes its place.
    if (auto page = weak.lock()) page->searchResultLab_->setText(message.empty() ? wtp::HUD::kTimeOutText : message);
  };
  if (channel == 1 || channel == 2) {
    // Channel 1 sends the encrypted bank password with the record's currency, bank and account.
    // Channel 2 names just bank and currency, taken from the stored numbers.
    const fnd::Value request =
        channel == 1 ? YRKHSYHTTPDataInterface::makeRequestHSYBankbalance(
                           AESCryptPassword(bankPassword), wtp::text(record, "money_type"), wtp::text(record, "bank_no"), "",
                           wtp::text(record, "client_account"), "")
                     : YRKJZYHTTPDataInterface::makeRequestBankBalancesWithBankID(std::to_string(jzyBankID_),
                                                                                  std::to_string(jzcionType_));
    httpTradeRequest()->sendTradeRequest(
        request,
        [weak](const fnd::Value&) {
          if (auto page = weak.lock()) wtp::HUD::hideHudDefault(*page);
        },
        [show, fail, channel](const fnd::Value& reply) {
          if (channel == 1) {
            const fnd::Value records = wtp::platformRecords(reply);
            if (records.isArray() && records.count() > 0) show(wtp::text(records[size_t(0)], "occur_balance"));
            else fail("");  // an answer without the balance
          } else if (auto balances = reply.objectAs<YRKJZYBankBalancesDataParse>()) {
            // The refusal is checked before the balance, because a refused query also arrives as a
            // successful answer. A record with neither ends in the time-out text.
            if (auto refused = wtp::refusedRecordText(balances->resultCode(), balances->resultMessage())) fail(*refused);
            else if (!balances->bankBalances().isNil()) show(wtp::decimalText(balances->bankBalances()));
            else fail("");
          } else {
            fail("");
          }
        },
        [weak, fail, channel](const fnd::Value& failure) {
          auto page = weak.lock();
          if (!page) return;
          if (channel == 1) {
            auto t = page->getHSYAlertMessage(failure);
            fail(t ? *t : "");
          } else {
            fail(wtp::gatewayText(failure));
          }
        });
    wtp::HUD::showHudWithAnimation(*this, true);
  } else {
    const int currency = static_cast<int>(std::strtol(wtp::text(record, "1028").c_str(), nullptr, 10));
    TradeRequestHelper(tradeDataRequest())
        .requestRows(
            *this, TradeTransferModel::balanceRequest(wtp::text(record, "1186"), fundPassword, bankPassword, currency),
            TradeProgress::Shown,
            [show](const TradeRows& rows) {
              // An empty list shows neither a balance nor a failure.
              if (rows.records.count() > 0) show(wtp::text(rows.records[size_t(0)], "1194"));
            },
            fail);
  }
  // Clears both halves of the page, the result labels included. This must stay behind the reading
  // of the passwords above, and it relies on the answer arriving after this method has returned,
  // or the balance would be wiped at once.
  clearView();
}

// ---- WTSecuritiesToBankController ----

void WTSecuritiesToBankController::loadUIData() {
  WTTransferFormPage::loadUIData();
  const double w = wtp::screenWidth();
  buildBank("转入银行");
  addStrip(45, "转账金额");
  moneyField_ = addField(45, ui::KeyboardType::DecimalPad, false, "TransferAmount");
  addStrip(86, "可转金额");
  availableField_ = addField(86, ui::KeyboardType::DecimalPad, false, "TransferAvailable");
  // This field only shows an answer and takes no input; show in requestAvailableAmount writes to
  // it from code.
  availableField_->setEnabled(false);
  addStrip(127, "银行密码");
  bankPasswordField_ = addField(127, ui::KeyboardType::NumberPad, true, "TransferBankPassword");
  addStrip(168, "资金密码");
  fundPasswordField_ = addField(168, ui::KeyboardType::NumberPad, true, "TransferFundPassword");
  transferResultLab_ = WTUIUtil::createLabelWithFrameTextTextColorFontTextAlignment(
      {15, 208, 300, 20}, "", gfx::Color::red(), gfx::Font::systemFont(13), gfx::TextAlignment::Left);
  mianView_->addSubview(transferResultLab_);
  std::weak_ptr<WTSecuritiesToBankController> weak = sharedAs<WTSecuritiesToBankController>();
  transferButton_ = addButton({25, 233, w - 50, 35}, "转入银行", "TransferSubmit", [weak] {
    if (auto p = weak.lock()) p->submitTransfer();
  });
  mianView_->addSubview(bankNameField_);
}

void WTSecuritiesToBankController::takeModesFrom(const fnd::Value& record) {
  // This direction has its own key and its own starting mode 2, so one bank can ask for different
  // passwords for money in and money out.
  FtoBPasswordType_ = TradeTransferModel::modeOf(record, "1339", 2);
}

void WTSecuritiesToBankController::applyModes() {
  applyMode(FtoBPasswordType_, *bankPasswordField_, *fundPasswordField_);
}

// Called at the end of clearView, so the shown amount disappears with the rest of the form until
// it is asked for again.
void WTSecuritiesToBankController::onClear() { availableField_->setText(""); }

// Fills the transferable amount. It needs the bank information first, for the currency of channel
// 2 and of the trade channels. A failed request shows nothing and leaves the field as it was, so
// it does not get in the way of a transfer's own message.
void WTSecuritiesToBankController::requestAvailableAmount() {
  const int32_t channel = wtp::channel();
  std::weak_ptr<WTSecuritiesToBankController> weak = sharedAs<WTSecuritiesToBankController>();
  auto show = [weak](const std::string& amount) {
    if (auto page = weak.lock()) page->availableField_->setText(amount);
  };
  if (channel == 1 || channel == 2) {
    const fnd::Value request = channel == 1 ? YRKHSYHTTPDataInterface::makeRequestHSYCapital("")
                                            : YRKJZYHTTPDataInterface::makeRequestFundWithCionType(std::to_string(jzcionType_));
    httpTradeRequest()->sendTradeRequest(
        request,
        [weak](const fnd::Value&) {
          if (auto page = weak.lock()) wtp::HUD::hideHudDefault(*page);
        },
        [show, channel](const fnd::Value& reply) {
          if (channel == 1) {
            const fnd::Value records = wtp::platformRecords(reply);
            if (records.isArray() && records.count() > 0) show(wtp::text(records[size_t(0)], "fetch_balance"));
          } else if (auto fund = reply.objectAs<YRKJZYFundDataParse>(); fund && !fund->balances().isNil()) {
            show(wtp::decimalText(fund->balances()));
          }
        },
        [](const fnd::Value&) {});
    wtp::HUD::showHudWithAnimation(*this, true);
    return;
  }
  // The renminbi record unless the bank's currency names another.
  const std::string currency = selectedCurrency().empty() ? "0" : selectedCurrency();
  TradeRequestHelper(tradeDataRequest())
      .requestRows(
          *this, TradeTransferModel::availableRequest(), TradeProgress::Shown,
          [show, currency](const TradeRows& rows) {
            // The currencies are compared as text. With records for "0", "1" and "2" and a bank in
            // "1", the second record's money is shown; if none matches, the first record's is, and
            // an empty list leaves the field alone.
            for (const auto& r : rows.records.items())
              if (wtp::text(r, "1028") == currency) return show(wtp::text(r, "1079"));
            if (rows.records.count() > 0) show(wtp::text(rows.records[size_t(0)], "1079"));
          },
          [](const std::string&) {});
}

// ---- the record rows ----

void BankTransferHeadView::loadUIData(const gfx::Rect& frame) {
  setBackgroundColor(gfx::Color::white());
  // Three equal columns between margins of 10: a frame 320 wide gives 100 each, starting at 10,
  // 110 and 210. The cells work out the same thirds from the screen's width, so titles and values
  // line up while the list is as wide as the screen.
  const double w = (frame.size.width - 20) / 3;
  const gfx::Color grey = gfx::Color::fromRGB(163, 163, 163);
  auto add = [&](const gfx::Rect& f, const char* t, gfx::TextAlignment a) {
    addSubview(WTUIUtil::createLabelWithFrameTextTextColorFontTextAlignment(f, t, grey, gfx::Font::systemFont(12), a));
  };
  add({10, 0, w, 30}, "类型", gfx::TextAlignment::Left);
  add({10 + w, 0, w + 1, 30}, "转账金额", gfx::TextAlignment::Right);
  add({10 + 2 * w, 0, w + 4, 30}, "状态", gfx::TextAlignment::Right);
}

void BankTransferCellView::loadContentView() {
  const double w = (ui::Screen::main().bounds().width() - 20) / 3;
  auto make = [&](double x, gfx::TextAlignment a) {
    auto label = WTUIUtil::createLabelWithFrameTextTextColorFontTextAlignment({x, 4, w, 42}, "", gfx::Color::black(),
                                                                             gfx::Font::systemFont(13), a);
    // Long amounts and names are shrunk to fit, since a column cannot grow.
    label->setAdjustsFontSizeToFitWidth(true);
    contentView()->addSubview(label);
    return label;
  };
  typeLabel = make(10, gfx::TextAlignment::Left);
  amountLabel = make(10 + w, gfx::TextAlignment::Right);
  statusLabel = make(10 + 2 * w, gfx::TextAlignment::Right);
}

namespace bank_transfer_cell {
// A listed code's text, "" for an unlisted one, the value itself when it is missing or empty.
std::string lookUp(const std::string& value, std::initializer_list<std::pair<int, const char*>> table) {
  if (value.empty()) return value;
  char* end = nullptr;
  const long code = std::strtol(value.c_str(), &end, 10);
  // No digit was read. Without this test a text such as "abc" would count as code 0 and show the
  // first status of the table. Digits followed by other characters are accepted, as strtol stops
  // at the first one that does not fit.
  if (end == value.c_str()) return "";
  for (const auto& [c, t] : table)
    if (c == code) return t;
  return "";
}
}  // namespace bank_transfer_cell

// Codes of channel 1. A number missing from the table, such as 5, leaves the column blank.
std::string BankTransferCellView::getStatus(const std::string& status) {
  return bank_transfer_cell::lookUp(status, {{0, "未报"}, {1, "待报"}, {2, "已报"}, {3, "已报待撤"}, {4, "部成待撤"},
                                              {6, "已撤"}, {7, "部成"}, {8, "已成"}, {9, "废单"}});
}

// Channel 2 numbers its states differently: 2 is "成功" here but "已报" in getStatus. The tables must
// stay apart, and setData has to pick the one of the channel that sent the record.
std::string BankTransferCellView::jzyGetStatus(const std::string& status) {
  return bank_transfer_cell::lookUp(status, {{1, "已报"}, {2, "成功"}, {3, "失败"}, {4, "超时"}, {6, "已冲正"}});
}

std::string BankTransferCellView::jzyGetTransferType(const std::string& type) {
  return bank_transfer_cell::lookUp(type, {{1000, "转入"}, {1001, "转出"}, {1003, "查询余额"}});
}

void BankTransferCellView::setData(const fnd::Value& record) {
  WTPositionAccordionCell::setData(record);
  const int32_t channel = wtp::channel();
  if (channel == 1) {
    typeLabel->setText(wtp::text(record, "trans_name"));
    amountLabel->setText(wtp::text(record, "occur_balance"));
    statusLabel->setText(getStatus(wtp::text(record, "entrust_status")));
  } else if (channel == 2) {
    typeLabel->setText(jzyGetTransferType(wtp::text(record, "BIZ_CODE")));
    amountLabel->setText(wtp::text(record, "CPTL_AMT"));
    statusLabel->setText(jzyGetStatus(wtp::text(record, "STATUS")));
  } else {
    typeLabel->setText(wtp::text(record, "1083"));
    amountLabel->setText(wtp::text(record, "1192"));
    // The test is for the key, not for its content: a record that has 1274 uses it even if it is
    // empty, and 1043 serves only records without that key.
    statusLabel->setText(record.hasKey(fnd::Value("1274")) ? wtp::text(record, "1274") : wtp::text(record, "1043"));
  }
}

// ---- WTTransferSearchController ----

void WTTransferSearchController::loadUIData() {
  // A height of 0 means that no rectangle was given, and the view keeps its frame. It is set first
  // because the header and the list below take their width and height from the view.
  if (viewRect_.size.height != 0) view()->setFrame(viewRect_);
  auto info = wtp::data().yrkTradeDataManagement().tradeLoginInfo();
  // Has to be known before the base class runs, because layoutDateBar, called from there, places
  // its rows by it. A missing login record or an empty field counts as no dates.
  showsDates_ = std::strtol((info ? info->fields().str1403 : std::string()).c_str(), nullptr, 10) != 0;
  // The date base lays out the header (layoutDateBar) and its picker.
  WTDateBaseController::loadUIData();
  const double w = view()->bounds().width();
  const int32_t channel = wtp::channel();
  // The list starts where the header ends: the grey bar of layoutDateBar lies at 130 with dates
  // and at 85 without, and is 5 high. Channel 2 has no header and starts at 30.
  const double listTop = channel == 2 ? 30 : showsDates_ ? 135 : 90;
  double height = view()->bounds().height();
  // A page as high as the screen still has the status and navigation bars above it.
  if (height == ui::Screen::main().bounds().height()) height -= WTMenuBases::statusBarHeight() + 44;
  const gfx::Rect listFrame{0, listTop, w, height - listTop};
  // The grid replaces the list for one kind of login on the trade channels. requestPageData looks
  // at the same flag to choose who receives the rows, so it must not change after the view is
  // built.
  usesGrid_ = channel != 1 && channel != 2 && wtp::Trade::isTradeLoginWithTOP10Account() &&
              !wtp::Trade::isTradeLoginWithQVAccount() && !wtp::Trade::isTradeLoginWithHTAccount();
  if (usesGrid_) {
    // Index 0 puts the grid beneath the header that the base class has already built; the list
    // below is placed the same way.
    view()->insertSubviewAtIndex(makeGrid(listFrame, kGridHeaderKey, "TransferRecordsGrid"), 0);
  } else {
    listView_ = WTPositionListView::create(listFrame);
    listView_->setIdentifier("TransferRecords");
    listView_->setHeaderViewClass([](const gfx::Rect& f) -> std::shared_ptr<WTPositionHeaderView> {
      return WTPositionHeaderView::make<BankTransferHeadView>(f);
    });
    listView_->setAccordionCellClass<BankTransferCellView>();
    view()->insertSubviewAtIndex(listView_, 0);
  }
  // Created in layoutDateBar but added only now, so that it unfolds over the list and the header.
  // The date picker is then raised above it. On channel 2 there is no box.
  if (bankBox_) view()->addSubview(bankBox_);
  if (datePicker()) view()->bringSubviewToFront(datePicker().get());
}

// Reached from the base class's loadUIData, after showsDates_ is set and before the list exists.
void WTTransferSearchController::layoutDateBar() {
  // The gateway's records are not asked by bank or dates: no header at all.
  if (wtp::channel() == 2) return;
  const double w = view()->bounds().width();
  auto band = std::make_shared<ui::View>(gfx::Rect{0, 0, w, 40});
  band->setBackgroundColor(gfx::Color::white());
  view()->addSubview(band);
  view()->addSubview(WTUIUtil::createLabelWithFrameTextTextColorFontTextAlignment(
      {0, 0, 80, 40}, "查询银行", gfx::Color::black(), gfx::Font::systemFont(15), gfx::TextAlignment::Right));
  auto line = std::make_shared<ui::View>(gfx::Rect{0, 42, w, 3});
  line->setBackgroundColor(gfx::Color::fromRGB(246, 246, 246));
  line->setHidden(!showsDates_);
  view()->addSubview(line);
  auto makeDate = [&](const gfx::Rect& f, const char* id, gfx::TextAlignment a) {
    auto field = WTUIUtil::createTextFieldKeyboardType(f, ui::KeyboardType::Default);
    field->setText(WTDataHelper::getDateSinceToday(0));
    field->setBorderStyle(ui::TextBorderStyle::None);
    field->layer()->setBorderWidth(0);
    field->setTextAlignment(a);
    field->setUserInteractionEnabled(false);  // picked, never typed
    field->setIdentifier(id);
    return field;
  };
  // Both fields are made in either case and start with today's date, but they join the view only
  // when dates are shown.
  beginDate_ = makeDate({15, 60, 120, 30}, "TransferBeginDate", gfx::TextAlignment::Left);
  endDate_ = makeDate({w - 135, 60, 120, 30}, "TransferEndDate", gfx::TextAlignment::Right);
  if (showsDates_) {
    const gfx::Color grey = gfx::Color::fromRGB(163, 163, 163);
    view()->addSubview(WTUIUtil::createLabelWithFrameTextTextColorFontTextAlignment(
        {25, 50, 100, 14}, "起始时间", grey, gfx::Font::systemFont(12), gfx::TextAlignment::Left));
    view()->addSubview(WTUIUtil::createLabelWithFrameTextTextColorFontTextAlignment(
        {w - 125, 50, 100, 14}, "截止时间", grey, gfx::Font::systemFont(12), gfx::TextAlignment::Right));
    view()->addSubview(beginDate_);
    view()->addSubview(endDate_);
    // The fields take no touches. Buttons with the same frames lie over them and stand for the
    // begin or end date.
    beginButton_ = addDateButton(beginDate_->frame(), kBeginDate, "TransferBeginDateButton");
    endButton_ = addDateButton(endDate_->frame(), kEndDate, "TransferEndDateButton");
    auto icon = std::make_shared<ui::ImageView>(gfx::Rect{w / 2 - 15, 60, 30, 30});
    icon->setImage(TradeArtwork::image("QVsharing@2x.png"));
    view()->addSubview(icon);
  }
  queryButton_ = addQueryButton({25, showsDates_ ? 90.0 : 45.0, w - 50, 30}, "查  询", "TransferSearchButton");
  queryButton_->setBackgroundImage(wtp::stretched("QVPurchase_normal@2x.png"), ui::ControlState::Highlighted);
  queryButton_->titleLabel()->setFont(gfx::Font::systemFont(15));
  auto bar = std::make_shared<ui::View>(gfx::Rect{0, showsDates_ ? 130.0 : 85.0, w, 5});
  bar->setBackgroundColor(gfx::Color::fromRGB(225, 225, 225));
  view()->addSubview(bar);
  bankBox_ = ComboxView::create({100, 0, w - 120, 40});
  bankBox_->setBorderColor(gfx::Color::clear());
  bankBox_->setDelegate(sharedAs<WTTransferSearchController>());
  bankBox_->setIdentifier("TransferSearchBank");
}

void WTTransferSearchController::viewDidAppear(bool animated) {
  WTDateBaseController::viewDidAppear(animated);
  // The records follow from the bank, so each appearance asks for the bank first, and its handlers
  // then start the query. Coming back to the page therefore refreshes the list.
  requestBankInfo();
}

void WTTransferSearchController::requestBankInfo() {
  std::weak_ptr<WTTransferSearchController> weak = sharedAs<WTTransferSearchController>();
  WTTransferBankInfo::Handlers handlers;
  handlers.platform = [weak](const fnd::Value& records) {
    auto page = weak.lock();
    if (!page) return;
    page->currencyType_ = wtp::text(records[size_t(0)], "money_type");
    page->bankCode_ = wtp::text(records[size_t(0)], "bank_no");
    page->requestPageData(page->currencyType_, page->bankCode_);
  };
  handlers.gateway = [weak](const YRKJZYBankInfoDataParse& info) {
    auto page = weak.lock();
    if (!page) return;
    page->jzcionType_ = info.cionType().intValue();
    page->jzyBankID_ = info.bankID().intValue();
    // The two texts passed on play no part on this channel; the query is built from the numbers
    // stored just above.
    page->requestPageData(page->currencyType_, page->bankCode_);
  };
  handlers.trade = [weak](const fnd::Value& records) {
    auto page = weak.lock();
    if (!page) return;
    page->bankData_ = records;
    // Without a bank the page stops here, silently, and no records are requested.
    if (records.count() == 0) return;
    std::vector<std::string> labels;
    for (const auto& r : records.items()) labels.push_back(TradeTransferModel::bankLabel(r));
    if (page->bankBox_) {
      page->bankBox_->setListData(labels);
      page->bankBox_->setSelectedRow(0);
    }
    // Row 0 is selected in the box, so currency and code come from record 0 too. They are kept in
    // fields because the query button sends them again later.
    page->currencyType_ = wtp::text(records[size_t(0)], "1028");
    page->bankCode_ = wtp::text(records[size_t(0)], "1186");
    page->requestPageData(page->currencyType_, page->bankCode_);
  };
  handlers.failure = [weak](const std::string& text) {
    if (auto page = weak.lock()) page->showAlertMessage(text);
  };
  WTTransferBankInfo::request(*this, std::move(handlers));
}

// Asks for the transfer records. The two arguments matter on the trade channels only: channel 1
// asks without any, and channel 2 uses its stored currency and bank numbers.
void WTTransferSearchController::requestPageData(const std::string& currency, const std::string& bankCode) {
  std::weak_ptr<WTTransferSearchController> weak = sharedAs<WTTransferSearchController>();
  const int32_t channel = wtp::channel();
  auto fill = [weak](const fnd::Value& records) {
    auto page = weak.lock();
    // There is no list when the grid is in use; the grid gets its rows through showRows() instead.
    if (!page || !page->listView_) return;
    // The unfolded rows belong to the old records, so they are cleared before the new ones are set
    // and drawn.
    page->listView_->clearExpandCells();
    page->listView_->setDatas(records);
    page->listView_->reloadData();
  };
  if (channel == 1 || channel == 2) {
    const fnd::Value request =
        channel == 1 ? YRKHSYHTTPDataInterface::makeRequestHSYbanktransferqry()
                     : YRKJZYHTTPDataInterface::makeRequestBankSearchWithCionType(std::to_string(jzcionType_),
                                                                                  std::to_string(jzyBankID_), "");
    httpTradeRequest()->sendTradeRequest(
        request,
        [weak](const fnd::Value&) {
          if (auto page = weak.lock()) wtp::HUD::hideHudDefault(*page);
        },
        [fill, channel](const fnd::Value& reply) {
          if (channel == 1) {
            const fnd::Value records = wtp::platformRecords(reply);
            // An answer without a list leaves the old rows standing on channel 1, while channel 2
            // below empties the list in that case.
            if (records.isArray()) fill(records);
          } else if (auto parsed = reply.objectAs<YRKJZYHTTPDataBaseParse>()) {
            fill(parsed->ansData().isArray() ? parsed->ansData() : fnd::Value::array());
          }
        },
        [weak, channel](const fnd::Value& failure) {
          auto page = weak.lock();
          if (!page) return;
          const auto t = channel == 1 ? page->getHSYAlertMessage(failure) : page->getJZYAlertMessage(failure);
          // Nullopt shows nothing at all; an empty text is replaced by the time-out text, so that
          // the alert has words in it.
          if (t) page->showAlertMessage(t->empty() ? wtp::HUD::kTimeOutText : *t);
        });
    wtp::HUD::showHudWithAnimation(*this, true);
    return;
  }
  // Without a bank code there is nothing to ask for. This can happen when the query button is
  // pressed before the banks have come, or after they failed to.
  if (bankCode.empty()) {
    showAlertMessage(usesGrid_ ? "未获取到银行名称，不能查询" : "未获取到银行名称，不能转账");
    return;
  }
  const int c = static_cast<int>(std::strtol(currency.c_str(), nullptr, 10));
  TradeRequestHelper(tradeDataRequest())
      .requestRows(*this, TradeTransferModel::recordsRequest(bankCode, 0, 0, getBeginDate(), getEndDate(), c),
                   TradeProgress::Shown,
                   usesGrid_ ? showRows() : TradeRequestHelper::RowsHandler([fill](const TradeRows& rows) { fill(rows.records); }));
}

void WTTransferSearchController::gridViewDidSelectRowAtIndex(WTGridView& grid, int32_t) {
  showAlertMessage(grid.getShowMessage());
}

void WTTransferSearchController::queryData() { requestPageData(currencyType_, bankCode_); }

// The paging numbers are ignored: each call repeats the full query with the stored bank and dates.
void WTTransferSearchController::requestPageDataNum(int32_t, int32_t) { queryData(); }

void WTTransferSearchController::comboxViewDidSelectRowAtIndex(ComboxView& view, int32_t row) {
  if (&view != bankBox_.get() || row < 0 || static_cast<size_t>(row) >= bankData_.count()) return;
  // The fields are changed before the request, so the query button later asks about the bank
  // chosen here and not the first one.
  currencyType_ = wtp::text(bankData_[static_cast<size_t>(row)], "1028");
  bankCode_ = wtp::text(bankData_[static_cast<size_t>(row)], "1186");
  requestPageData(currencyType_, bankCode_);
}

// ---- TopChoiceScrollView ----

std::shared_ptr<TopChoiceScrollView> TopChoiceScrollView::initWithFrame(const gfx::Rect& frame,
                                                                        std::vector<std::string> items) {
  auto bar = std::make_shared<TopChoiceScrollView>(frame);
  bar->itemArray_ = std::move(items);
  bar->setBounces(false);
  bar->setShowsHorizontalScrollIndicator(false);
  bar->setShowsVerticalScrollIndicator(false);
  bar->setClipsToBounds(true);
  const gfx::Font font = gfx::Font::systemFont(16);
  std::vector<double> widths;
  double sum = 0;
  for (const auto& t : bar->itemArray_) {
    widths.push_back(gfx::measureText(t, font).width);
    sum += widths.back();
  }
  const double n = static_cast<double>(bar->itemArray_.size());
  // The room left over is shared by the gaps, one more than there are titles. Three titles of 200
  // in all on a bar of 320 get (320 - 200) / 4 = 30 each and just fill it; titles of 400 get the
  // least gap of 10, and the content of 440 scrolls.
  bar->titleIntervalWidth_ = std::max(10.0, (frame.size.width - sum) / (n + 1));
  bar->setContentSize({sum + bar->titleIntervalWidth_ * (n + 1), frame.size.height});
  double x = 0;
  // The bar holds the buttons and they hold their actions, so the actions refer back to the bar
  // weakly.
  std::weak_ptr<TopChoiceScrollView> weak = bar;
  for (size_t i = 0; i < bar->itemArray_.size(); ++i) {
    x += bar->titleIntervalWidth_;
    auto button = ui::Button::buttonWithType(ui::ButtonType::Custom);
    button->setFrame({x, 0, widths[i], frame.size.height});
    button->setTitle(bar->itemArray_[i]);
    button->setTitleColor(gfx::Color::black());
    button->setTitleColor(gfx::Color{0.18, 0.4, 0.96}, ui::ControlState::Selected);
    button->titleLabel()->setFont(font);
    button->titleLabel()->setAdjustsFontSizeToFitWidth(true);
    button->setTag(1000 + static_cast<int64_t>(i));
    button->setIdentifier("TopChoice" + std::to_string(i));
    button->addTarget([weak, i](ui::Control&, const ui::Event*) {
      if (auto b = weak.lock()) b->tapItem(static_cast<int64_t>(i));
    }, ui::ControlEvents::TouchUpInside);
    bar->addSubview(button);
    bar->buttons_.push_back(button);
    x += widths[i];
  }
  bar->select(0);
  return bar;
}

// Marks one title and scrolls it towards the middle. An index outside the row changes nothing.
void TopChoiceScrollView::select(int64_t index) {
  if (index < 0 || index >= static_cast<int64_t>(buttons_.size())) return;
  for (auto& b : buttons_) b->setSelected(false);
  buttons_[static_cast<size_t>(index)]->setSelected(true);
  currentIndex_ = index;
  const auto& f = buttons_[static_cast<size_t>(index)]->frame();
  const double maxOffset = std::max(0.0, contentSize().width - bounds().width());
  // On a bar 320 wide with content of 440, a title at 300 that is 60 wide has its middle at 330
  // and would need an offset of 170. The limit is 440 - 320 = 120, so the bar stops at its end
  // with no empty space shown.
  const double offset = std::clamp(f.origin.x + f.size.width / 2 - bounds().width() / 2, 0.0, maxOffset);
  setContentOffset({offset, 0}, true);
}

void TopChoiceScrollView::tapItem(int64_t index) {
  // A tap on the title already selected is ignored, so the page below it is not replaced and what
  // was typed there stays.
  if (index == currentIndex_ || index < 0 || index >= static_cast<int64_t>(buttons_.size())) return;
  select(index);
  if (tapItemAction_) tapItemAction_(index);
}

// For a page change that began elsewhere, such as a swipe: the title moves without the tap action,
// which would otherwise show the page a second time.
void TopChoiceScrollView::setSelectedItem(int64_t index) { select(index); }

// ---- WTTransferMenuController ----

const std::vector<std::string>& WTTransferMenuController::titlesArray() {
  // The order is tied to the cases of viewControllerAccordingToIndex, and showPage uses the same
  // index; a change here needs one there.
  static const std::vector<std::string> t = {"银行转证券", "证券转银行", "查询"};
  return t;
}

void WTTransferMenuController::init() {
  // A second call must not run the set-up again, as it would overwrite a choice that
  // applyJumpArguments has made since.
  if (isInitialised()) return;
  WTViewBaseController::init();
  isNeedMoreBtn_ = wtp::data().LoginType() == 0;
}

// Overrides the default taken from the login type, and only if the caller named the argument.
// loadUIData reads the flag once, so this has to come before the view is loaded.
void WTTransferMenuController::applyJumpArguments(const fnd::Value& arguments) {
  if (arguments.hasKey(fnd::Value("isNeedMoreBtn"))) isNeedMoreBtn_ = arguments.boolFor("isNeedMoreBtn");
}

ui::ViewControllerPtr WTTransferMenuController::viewControllerAccordingToIndex(int64_t index) {
  ui::ViewControllerPtr page;
  switch (index) {
    case 0: page = WTMenuBases::page("WTBankToSecuritiesController"); break;
    case 1: page = WTMenuBases::page("WTSecuritiesToBankController"); break;
    case 2: {
      auto search = std::dynamic_pointer_cast<WTTransferSearchController>(WTMenuBases::page("WTTransferSearchController"));
      const auto screen = ui::Screen::main().bounds();
      // The rectangle leaves out navigation bar, status bar and tab bar: 568 - 44 - 20 - 30 = 474.
      // It must be set before the view is loaded, because loadUIData of the search page lays out
      // its list by it.
      if (search) search->setViewRect({0, 30, screen.width(), screen.height() - 44 - WTMenuBases::statusBarHeight() - 30});
      page = search;
      break;
    }
    default: return nullptr;
  }
  if (page) page->setTitle(titlesArray()[static_cast<size_t>(index)]);
  return page;
}

void WTTransferMenuController::loadUIData() {
  WTViewBaseController::loadUIData();
  const double w = wtp::screenWidth();
  view()->setBackgroundColor(gfx::Color{0.93, 0.94, 0.94});
  // The button for more takes 30 at the right edge, and the tab bar gives up that width so the two
  // do not overlap.
  const double barWidth = isNeedMoreBtn_ ? w - 30 : w;
  if (isNeedMoreBtn_) {
    detailBtn_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
    detailBtn_->setFrame({w - 30, 2, 30, 26});
    detailBtn_->setImage(TradeArtwork::image("QVmore@2x.png"));
    detailBtn_->setImageEdgeInsets({5, 0, 5, 14});
    detailBtn_->setIdentifier("TransferMoreButton");
    std::weak_ptr<WTTransferMenuController> weak = sharedAs<WTTransferMenuController>();
    detailBtn_->addTarget([weak](ui::Control&, const ui::Event*) {
      auto page = weak.lock();
      if (!page) return;
      if (auto nav = WTMenuBases::navigationOf(*page))
        nav->pushViewController(WTMenuBases::page("WTTransferExtensionMenuController"), true);
    }, ui::ControlEvents::TouchUpInside);
    view()->addSubview(detailBtn_);
  }
  topChoiceView_ = TopChoiceScrollView::initWithFrame({0, 0, barWidth, 30}, titlesArray());
  topChoiceView_->setBackgroundColor(gfx::Color{0.93, 0.94, 0.94});
  topChoiceView_->setIdentifier("TransferTopChoice");
  std::weak_ptr<WTTransferMenuController> weak = sharedAs<WTTransferMenuController>();
  topChoiceView_->setTapItemAction([weak](int64_t index) {
    if (auto page = weak.lock()) page->showPage(index);
  });
  view()->addSubview(topChoiceView_);
  container_ = std::make_shared<ui::View>(gfx::Rect{0, 30, w, view()->bounds().height() - 30});
  container_->setIdentifier("TransferPages");
  // A left swipe goes on by one page and a right swipe back by one; at either end nothing happens,
  // there is no wrap-around. The page is changed first and the title then follows without its
  // action.
  auto swipe = [this, weak](ui::SwipeGestureRecognizerDirection d, int64_t step) {
    auto g = std::make_shared<ui::SwipeGestureRecognizer>([weak, step](ui::GestureRecognizer&) {
      auto page = weak.lock();
      if (!page) return;
      const int64_t next = page->currentPage_ + step;
      if (next < 0 || next >= static_cast<int64_t>(titlesArray().size())) return;
      page->showPage(next);
      page->topChoiceView_->setSelectedItem(next);
    });
    g->setDirection(d);
    ui::addGestureRecognizer(*container_, g);
  };
  swipe(ui::SwipeGestureRecognizerDirection::Left, 1);
  swipe(ui::SwipeGestureRecognizerDirection::Right, -1);
  view()->addSubview(container_);
  // The first page is put in here, since building the tab bar selected a title without calling the
  // action set above.
  showPage(currentPage_);
}

void WTTransferMenuController::showPage(int64_t index) {
  auto page = viewControllerAccordingToIndex(index);
  // The new page is fetched before the old one is taken out, so an index without a page leaves the
  // current one on screen.
  if (!page) return;
  // The pages' appearance goes through the containment transitions, once: while the menu is on
  // screen the switch drives them; while it is not yet, the menu's own appearance reaches the
  // page it holds (called here as well, the page appeared twice and asked its bank a second time
  // when the push ended, after a log-out too, whose refusal then covered the transfer's answer).
  const bool onScreen = appearState() == AppearState::Appeared || appearState() == AppearState::Appearing;
  if (shown_) {
    if (onScreen) shown_->beginAppearanceTransition(false, false);
    // The order of leaving is fixed by view controller containment: the child is told first, then
    // its view goes, then the link to the parent is cut. Entering below is the mirror of it: link,
    // view, then the notice.
    shown_->willMoveToParentViewController(nullptr);
    shown_->view()->removeFromSuperview();
    shown_->removeFromParentViewController();
    if (onScreen) shown_->endAppearanceTransition();
  }
  addChildViewController(page);
  // Asking for the view loads the page, so its layout is complete before the frame is set and the
  // appearance begins.
  auto pageView = page->view();
  if (index != 2) pageView->setFrame(container_->bounds());
  else pageView->setFrame({0, 0, container_->bounds().width(), container_->bounds().height()});
  if (onScreen) page->beginAppearanceTransition(true, false);
  container_->addSubview(pageView);
  page->didMoveToParentViewController(this);
  if (onScreen) page->endAppearanceTransition();
  shown_ = page;
  // The swipes count from this value, so it changes only once the new page is in place.
  currentPage_ = index;
  setTitle(titlesArray()[static_cast<size_t>(index)]);
  // The bar shows the new title: the same stack set again redraws it.
  if (auto nav = navigationController(); nav && nav->topViewController().get() == this)
    nav->setViewControllers(nav->viewControllers(), false);
}

// Makes the pages known to the registry together with their parent class. WTTransferFormPage is
// not registered itself, so the two forms name the class above it, which is registered first.
void registerTransferPages(fnd::ClassRegistry& registry) {
  registerPageClass<WTTransferBaseViewController, WTViewBaseController>(registry);
  registerPageClass<WTBankToSecuritiesController, WTTransferBaseViewController>(registry);
  registerPageClass<WTSecuritiesToBankController, WTTransferBaseViewController>(registry);
  registerPageClass<WTTransferSearchController, WTDateBaseController>(registry);
  registerPageClass<WTTransferMenuController, WTViewBaseController>(registry);
}

}  // namespace yrk
