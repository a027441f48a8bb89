#include "IFundEntrustPages.h"

#include <algorithm>

#include "DLDataManagement.h"
#include "Foundation/Text.h"
#include "TradeAccountModels.h"
#include "UIKit/Screen.h"
#include "UIViewController+HUD.h"
#include "UIViewController+KeyboardButton.h"
#include "WTEntrustPages.h"
#include "WTUIUtil.h"
#include "YRKPageRegistration.h"
#include "YRKTradeDataManagement.h"

namespace yrk {

namespace ifund_entrust_pages {

constexpr char kTextDidChange[] = "UITextFieldTextDidChangeNotification";
constexpr char kTitle[] = "提示信息";

constexpr IFundEntrustBase::Wording kSubscription = {
    "场内申购", "申购金额", "可用金额", "申 购", "0", "场内基金申购确认信息", "申购金额：", "可用资金：",
    "  基金代码和申购金额必须填写。", true};
constexpr IFundEntrustBase::Wording kRedemption = {
    "场内赎回", "赎回份额", "可赎份额", "赎 回", "1", "场内基金赎回确认信息", "赎回份额：", "可赎份额：",
    "  基金代码和赎回份额必须填写。", false};

constexpr IFundEntrustBase::Wording kInitialOffer = {
    "场内认购", "认购金额", "可用金额", "认 购", "2", "场内基金认购确认信息", "认购金额：", "可用资金：",
    "  基金代码和认购金额必须填写。", true};

size_t length(const std::string& text) { return fnd::text::utf16Length(text); }

// The shareholder records of the logged-in account, in the order of its list.
std::vector<std::shared_ptr<ShareholderInfo>> shareholders(bool* exists) {
  const fnd::Value list = DLDataManagement::sharedDLDataManagement().yrkTradeDataManagement().shareholderAccountData();
  std::vector<std::shared_ptr<ShareholderInfo>> out;
  *exists = list.isArray();
  for (size_t i = 0; i < list.count(); ++i)
    if (auto s = list.at(i).objectAs<ShareholderInfo>()) out.push_back(std::move(s));
  return out;
}

}  // namespace ifund_entrust_pages

namespace ifep = ifund_entrust_pages;
namespace HUD = UIViewController_HUD;

IFundEntrustBase::~IFundEntrustBase() {
  fnd::NotificationCenter::defaultCenter().removeObserver(this);
  if (WT_Timer_) WT_Timer_->invalidate();
  for (const auto& alert : {AlertMsg_, message_, okmsg_})
    if (alert) alert->setDelegate(nullptr);
}

void IFundEntrustBase::init() {
  if (isInitialised()) return;
  WTViewBaseController::init();
  fundModel_ = std::make_shared<TradeFundModel>();
}

void IFundEntrustBase::loadUIData() {
  WTViewBaseController::loadUIData();
  const auto screen = ui::Screen::main().bounds();
  const double W = screen.width();
  auto self = sharedAs<IFundEntrustBase>();
  // As high as the screen: an open account list reaches below the button and takes taps there.
  auto form = std::make_shared<ui::View>(gfx::Rect{0, 0, W, screen.height()});
  form->setBackgroundColor(gfx::Color::white());
  view()->setBackgroundColor(gfx::Color::white());
  view()->addSubview(form);
  findViewDict_.set("Default", fnd::Value(std::static_pointer_cast<fnd::Object>(form)));
  setTitle(wording_.title);

  const char* rows[] = {"股东账号", "基金代码", wording_.amountRow, wording_.availableRow, "基金名称"};
  for (int i = 0; i < 5; ++i) form->addSubview(WTUIUtil::createLabelWithFrameText({15, 10.0 + 40 * i, 80, 30}, rows[i]));

  accountField_ = EntrustDropDownList::create({90, 10, W - 105, 30});
  accountField_->setBorderStyle(static_cast<int64_t>(ui::TextBorderStyle::RoundedRect));
  accountField_->textField()->setPlaceholder("请选择");
  accountField_->setDelegate(self);
  accountField_->setIdentifier("IFundAccount");

  fundCodeField_ = WTUIUtil::createTextFieldKeyboardType({90, 50, W - 105, 30}, ui::KeyboardType::NumberPad);
  fundCodeField_->setIdentifier("IFundCode");
  fundCodeField_->setDelegate(self);
  amountField_ = WTUIUtil::createTextFieldKeyboardType(
      {90, 90, W - 105, 30}, wording_.decimalAmount ? ui::KeyboardType::DecimalPad : ui::KeyboardType::NumberPad);
  amountField_->setIdentifier("IFundAmount");
  amountField_->setDelegate(self);
  availableAmountField_ = WTUIUtil::createTextFieldKeyboardType({90, 130, W - 105, 30}, ui::KeyboardType::Default);
  availableAmountField_->setIdentifier("IFundAvailable");
  availableAmountField_->setDelegate(self);
  fundNameField_ = WTUIUtil::createTextFieldKeyboardType({90, 170, W - 105, 30}, ui::KeyboardType::Default);
  fundNameField_->setIdentifier("IFundName");
  for (const auto& disabled : {availableAmountField_, fundNameField_}) {
    disabled->setEnabled(false);
    disabled->setAlpha(0.6);
  }
  for (const auto& field : {fundCodeField_, amountField_, availableAmountField_, fundNameField_}) form->addSubview(field);

  submitButton_ = WTUIUtil::createButtonText({20, 210, W - 40, 35}, wording_.button);
  submitButton_->setTag(0);
  submitButton_->setIdentifier("IFundSubmit");
  std::weak_ptr<IFundEntrustBase> weak = self;
  submitButton_->addTarget([weak](ui::Control& control, const ui::Event*) {
    if (auto page = weak.lock()) page->iconAction(static_cast<const ui::Button&>(control));
  }, ui::ControlEvents::TouchUpInside);
  form->addSubview(submitButton_);
  // The account list opens over the rows under it.
  form->addSubview(accountField_);

  fnd::NotificationCenter::defaultCenter().addObserver(shared_from_this(), ifep::kTextDidChange, nullptr,
                                                       [weak](const fnd::Notification& n) {
                                                         if (auto page = weak.lock()) page->stopEditing(n);
                                                       });
  UIViewController_KeyboardButton::addCloseButtonToKeyboardView(*this, *form);
}

void IFundEntrustBase::viewWillAppear(bool animated) {
  WTViewBaseController::viewWillAppear(animated);
  selectrow_ = 0;
  mArray_.clear();
  accountTypeArray_.clear();
  accountListEmpty_ = false;
  if (!availableAmountField_) return;
  // The list's mark follows the account shown, the first, whatever was picked last time.
  accountField_->setCurrentRow(0);
  availableAmountField_->setText("");
  bool exists = false;
  const auto records = ifep::shareholders(&exists);
  accountListEmpty_ = exists && records.empty();
  if (!exists || records.empty()) return;
  accountField_->textField()->setText(fnd::format("%@", records.front()->shareholderAccount));
  for (const auto& r : records) {
    mArray_.push_back(r->shareholderAccount);
    accountTypeArray_.push_back(r->accountType);
  }
  accountField_->setList(mArray_);
}

void IFundEntrustBase::viewWillDisappear(bool animated) {
  WTViewBaseController::viewWillDisappear(animated);
  if (accountField_) accountField_->setShowList(false);
  for (const auto& field : {fundCodeField_, amountField_, availableAmountField_, fundNameField_})
    if (field) field->resignFirstResponder();
}

void IFundEntrustBase::viewDidDisappear(bool animated) {
  WTViewBaseController::viewDidDisappear(animated);
  selectrow_ = 0;
  if (!accountField_) return;
  accountField_->textField()->setText("");
  for (const auto& field : {fundCodeField_, amountField_, availableAmountField_, fundNameField_}) field->setText("");
}

void IFundEntrustBase::stopEditing(const fnd::Notification& notification) {
  if (cutting_ || !fundCodeField_ || notification.object.get() != fundCodeField_.get()) return;
  const std::string code = fundCodeField_->text();
  if (ifep::length(code) != 6) {
    availableAmountField_->setText("");
    fundNameField_->setText("");
    codeShortened();
  }
  if (ifep::length(code) >= 6 && fundCodeField_->isEditing()) {
    UIViewController_KeyboardButton::endEditing(*view());
    const std::string six = fnd::text::utf16Substring(code, 0, 6);
    cutting_ = true;
    fundCodeField_->setText(six);
    cutting_ = false;
    lookUp(six);
  }
}

void IFundEntrustBase::sendLookUp(const std::string& code) {
  std::weak_ptr<IFundEntrustBase> weak = sharedAs<IFundEntrustBase>();
  fundModel_->requestListedQuote(*this, code, [weak, code](const std::shared_ptr<TRDPackageData11102>& quote) {
    auto page = weak.lock();
    // A quote of a code no longer in the field would pick the account of another fund's market.
    if (page && page->fundCodeField_->text() == code) page->setInfoData(*quote);
  });
}

void IFundEntrustBase::setInfoData(const TRDPackageData11102& reply) {
  const std::string type = reply.accountType.value_or("");
  bool exists = false;
  const auto records = ifep::shareholders(&exists);
  if (exists && records.empty()) return;
  bool anyMaster = false;
  for (const auto& r : records)
    if (!r->masterSlaveFlag.empty()) anyMaster = true;
  int64_t chosen = selectrow_;
  if (!anyMaster) {
    for (size_t i = 0; i < records.size(); ++i)
      if (records[i]->accountType == type) chosen = static_cast<int64_t>(i);
  } else {
    int64_t firstOfType = -1, masterOfType = -1;
    for (size_t i = 0; i < records.size(); ++i) {
      if (records[i]->accountType != type) continue;
      if (firstOfType < 0) firstOfType = static_cast<int64_t>(i);
      if (masterOfType < 0 && records[i]->masterSlaveFlag == "1") masterOfType = static_cast<int64_t>(i);
    }
    chosen = masterOfType >= 0 ? masterOfType : (firstOfType >= 0 ? firstOfType : 0);
  }
  if (chosen >= 0 && static_cast<size_t>(chosen) < records.size()) {
    selectrow_ = chosen;
    accountField_->textField()->setText(records[static_cast<size_t>(chosen)]->shareholderAccount);
    accountField_->setCurrentRow(static_cast<int32_t>(chosen));
  }
  if (nameFromQuote()) fundNameField_->setText(reply.stockName.value_or(""));
  requestCapital();
  quoteTaken(fundCodeField_->text());
}

void IFundEntrustBase::requestCapital() {
  std::weak_ptr<IFundEntrustBase> weak = sharedAs<IFundEntrustBase>();
  const std::string code = fundCodeField_->text();
  fundModel_->requestListedAvailable(*this, side(), accountField_->textField()->text(), code,
                                     [weak, code](const std::string& amount) {
                                       auto page = weak.lock();
                                       // The field was emptied or holds another code since.
                                       if (!page || page->fundCodeField_->text() != code) return;
                                       page->availableAmountField_->setText(amount);
                                       page->availableTaken(code);
                                     });
}

void IFundEntrustBase::showNotice(const std::string& text, const std::string& button) {
  auto alert = std::make_shared<ui::AlertView>(ifep::kTitle, text, nullptr, button);
  std::erase_if(notices_, [](const std::shared_ptr<ui::AlertView>& a) { return !a->isVisible(); });
  notices_.push_back(alert);
  alert->show();
}

void IFundEntrustBase::iconAction(const ui::Button& button) {
  if (button.tag() != 0) return;
  if (accountTypeArray_.empty()) return showNotice("  股东账号不能为空。", "返回");
  if (fundCodeField_->text().empty() || amountField_->text().empty()) return showNotice(wording_.emptyText, "返回");
  if (ifep::length(fundCodeField_->text()) != 6) return showNotice("  基金代码必须为完整的6位。", "返回");
  if (const std::string problem = orderProblem(); !problem.empty()) return showNotice(problem, "返回");
  std::string text;
  text += "基金名称：" + fundNameField_->text() + "\n";
  text += std::string(wording_.amountLine) + amountField_->text() + "\n";
  text += std::string(wording_.availableLine) + availableAmountField_->text() + "\n";
  text += "   是否交易？";
  text += "\n";
  if (AlertMsg_) AlertMsg_->setDelegate(nullptr);
  AlertMsg_ = std::make_shared<ui::AlertView>(wording_.confirmTitle, text, this, "返回", std::vector<std::string>{"确定"});
  AlertMsg_->show();
}

void IFundEntrustBase::clickedButtonAtIndex(ui::AlertView& alert, int64_t index) {
  if (&alert == AlertMsg_.get()) {
    if (index == 1) sendOrder();
    return;
  }
  if (&alert == message_.get()) {
    stopTimer();
    showNotice(kSentText, "确定");
    return;
  }
  // The success alert: back to the page before.
  if (auto nav = navigationController()) nav->popViewController(true);
}

void IFundEntrustBase::sendOrder() {
  if (message_) message_->setDelegate(nullptr);
  message_ = std::make_shared<ui::AlertView>(ifep::kTitle, kWaitingText, this, "返回");
  message_->show();
  answerShown_ = false;
  timeOutNotice_.reset();
  const size_t row = static_cast<size_t>(selectrow_);
  const std::string type = row < accountTypeArray_.size() ? accountTypeArray_[row] : "";
  std::weak_ptr<IFundEntrustBase> weak = sharedAs<IFundEntrustBase>();
  placeOrder(
      type, accountField_->textField()->text(), fundCodeField_->text(), amountField_->text(),
      [weak](const std::string& number) {
        if (auto page = weak.lock()) page->numberAnswered(number);
      },
      [weak](const std::string& text) {
        if (auto page = weak.lock()) page->orderFailed(text);
      });
  TimeCounter();
}

void IFundEntrustBase::placeOrder(const std::string& accountType, const std::string& shareholder,
                                  const std::string& code, const std::string& amount,
                                  std::function<void(const std::string&)> onNumber,
                                  TradeRequestHelper::FailureHandler onFailure) {
  fundModel_->sendListedOrder(
      *this, wording_.direction, accountType, shareholder, code, amount,
      [onNumber = std::move(onNumber)](const std::shared_ptr<TRDSimplyResult>& result) {
        onNumber(result ? result->entrustNumber().value_or("") : "");
      },
      std::move(onFailure));
}

void IFundEntrustBase::TimeCounter() {
  stopTimer();
  std::weak_ptr<IFundEntrustBase> weak = sharedAs<IFundEntrustBase>();
  WT_Timer_ = fnd::Timer::scheduledTimer(kReplySeconds, false, [weak](fnd::Timer&) {
    if (auto page = weak.lock()) page->getResults();
  });
}

void IFundEntrustBase::stopTimer() {
  if (WT_Timer_) WT_Timer_->invalidate();
  WT_Timer_.reset();
}

void IFundEntrustBase::dismissWaiting() {
  if (message_ && message_->isVisible()) message_->dismissWithClickedButtonIndex(0, false);
}

bool IFundEntrustBase::takeAnswer() {
  if (answerShown_) return false;
  answerShown_ = true;
  dismissWaiting();
  // A late answer takes the place of the time-out note.
  if (timeOutNotice_ && timeOutNotice_->isVisible()) timeOutNotice_->dismissWithClickedButtonIndex(0, false);
  timeOutNotice_.reset();
  return true;
}

void IFundEntrustBase::orderAnswered(const std::shared_ptr<TRDSimplyResult>& result) {
  numberAnswered(result ? result->entrustNumber().value_or("") : "");
}

void IFundEntrustBase::numberAnswered(const std::string& number) {
  if (!takeAnswer()) return;
  // Any answer ends the wait: a reply without a contract number is no time-out.
  stopTimer();
  if (number.empty() && !wording_.successWithoutNumber) return;
  // The order went through: only now is the form emptied (a refused order keeps the input).
  setClear();
  if (okmsg_) okmsg_->setDelegate(nullptr);
  okmsg_ = std::make_shared<ui::AlertView>(ifep::kTitle, wording_.successText + number, this, wording_.successButton);
  okmsg_->show();
}

void IFundEntrustBase::orderFailed(const std::string& text) {
  if (!takeAnswer()) return;
  stopTimer();
  // An answer that never came (cut connection, time-out, unreadable) may hide an order that stands.
  showAlertMessage(WTEntrustPages::isLostAnswer(text) ? WTEntrustPages::unknownOutcomeText(text) : text);
}

void IFundEntrustBase::getResults() {
  WT_Timer_.reset();
  dismissWaiting();
  showNotice(kTimeOutText, "确定");
  timeOutNotice_ = notices_.back();
}

void IFundEntrustBase::setClear() {
  for (const auto& field : {fundCodeField_, amountField_, availableAmountField_, fundNameField_})
    if (field) field->setText("");
}

void IFundEntrustBase::dropdownListDidSelectRowAtIndexPath(EntrustDropDownList&, const ui::IndexPath& indexPath) {
  selectrow_ = indexPath.row;
}

void IFundEntrustBase::textFieldDidBeginEditing(ui::TextField& field) {
  if (&field == amountField_.get() || &field == availableAmountField_.get()) field.setText("");
}

bool IFundEntrustBase::isAmountText(const std::string& text) {
  // ^\d*(\d+\.\d*)?$: digits, and at most one point, which must follow a digit.
  bool point = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    if (ch >= '0' && ch <= '9') continue;
    if (ch != '.' || point || i == 0) return false;
    point = true;
  }
  return true;
}

bool IFundEntrustBase::isFieldText(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char ch) {
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '.';
  });
}

bool IFundEntrustBase::textFieldShouldChangeCharactersInRangeReplacementString(ui::TextField& field,
                                                                              gfx::TextRange range,
                                                                              const std::string& replacement) {
  if (!isFieldText(replacement)) return false;
  if (&field != amountField_.get() || !wording_.decimalAmount) return true;
  const std::string text = field.text();
  const size_t start = std::min(range.location, fnd::text::utf16Length(text));
  const std::string next = fnd::text::utf16Substring(text, 0, start) + replacement +
                           fnd::text::utf16Substring(text, std::min(start + range.length, fnd::text::utf16Length(text)), std::string::npos);
  return isAmountText(next);
}

bool IFundEntrustBase::textFieldShouldReturn(ui::TextField& field) {
  field.resignFirstResponder();
  return true;
}

// ---- subscription ----

IFundEntrustSG::IFundEntrustSG() : IFundEntrustBase(ifep::kSubscription) {}

void IFundEntrustSG::applyJumpArguments(const fnd::Value& arguments) {
  if (arguments.hasKey(fnd::Value("stockCode"))) setStockCode(arguments.stringFor("stockCode"));
}

void IFundEntrustSG::viewWillAppear(bool animated) {
  IFundEntrustBase::viewWillAppear(animated);
  // An account without shareholder accounts can order nothing: the code is not filled in.
  if (accountListEmpty()) return;
  if (ifep::length(stockCode_) == 6 && fundCodeField()) {
    fundCodeField()->setText(stockCode_);
    requestFundCodeInfo(stockCode_);
  }
}

void IFundEntrustSG::viewWillDisappear(bool animated) {
  IFundEntrustBase::viewWillDisappear(animated);
  auto& data = DLDataManagement::sharedDLDataManagement();
  data.setWtfastCode("");
  data.setWtfastType("");
}

void IFundEntrustSG::requestFundCodeInfo(const std::string& code) {
  if (ifep::length(code) != 6) return;
  if (holdWhileTradeLoggedOut()) return;
  sendLookUp(code);
}

void IFundEntrustSG::reloadDataAfterAutoLogin() {
  if (!isviewupdate()) return;
  HUD::hideHudDefault(*this);
  if (fundCodeField()) requestFundCodeInfo(fundCodeField()->text());
}

// ---- initial offer ----

IFundEntrustRG::IFundEntrustRG() : IFundEntrustBase(ifep::kInitialOffer) {}

// ---- redemption ----

IFundAtone::IFundAtone() : IFundEntrustBase(ifep::kRedemption) {}

void registerListedFundPages(fnd::ClassRegistry& registry) {
  registerPageClass<IFundEntrustSG, WTViewBaseController>(registry);
  registerPageClass<IFundAtone, WTViewBaseController>(registry);
  registerPageClass<IFundEntrustRG, WTViewBaseController>(registry);
}

}  // namespace yrk
