/*
 * Carries the working steps of an order form from typed code to submitted order, as templates
 * layered on any page base. Text changes reach the page through a notification; followCode cuts
 * the code to six characters, and requestMarket asks for its quote. The answer fills in name,
 * price step and account, then starts a repeating refresh timer. The code field, the timer and the
 * quiet-edit flag are shared by both layers. Deriving pages supply hooks such as clearView,
 * formProblem and requestQuote, and submission passes through checkIsValid first.
 */
#pragma once
// The definitions of WTOrderFormBase and WTQuotedOrderForm, included only where a page base's
// instance is made (WTOrderFormBase.cpp, StrFundPages.cpp).

#include <algorithm>

#include "DLDataManagement.h"
#include "Foundation/Text.h"
#include "UIViewController+HUD.h"
#include "UIViewController+KeyboardButton.h"
#include "WTDataHelper.h"
#include "WTOrderFormBase.h"
#include "YRKProjectContext.h"

namespace yrk {

namespace wt_order_form_base {

constexpr char kTextDidChange[] = "UITextFieldTextDidChangeNotification";

}  // namespace wt_order_form_base

// ---- WTOrderFormBase ----

template <class Page>
WTOrderFormBase<Page>::~WTOrderFormBase() {
  fnd::NotificationCenter::defaultCenter().removeObserver(this);
  // A repeating timer can outlast the page, since its callback holds the page only weakly;
  // invalidating it here ends the ticks.
  if (updateTime_) updateTime_->invalidate();
}

template <class Page>
size_t WTOrderFormBase<Page>::textLength(const std::string& text) {
  // Lengths count UTF-16 units, not bytes: a common Chinese character counts 1 although it takes
  // three bytes in UTF-8.
  return fnd::text::utf16Length(text);
}

template <class Page>
std::string WTOrderFormBase<Page>::orderFormProblem(const std::string& account, const std::string& code,
                                                    const std::string& price, const std::string& amount) {
  // The first failing test decides the message, and an empty result means no problem. The length
  // test runs last, so a five-digit code with an empty price reports the missing price.
  if (account.empty()) return kNoAccountText;
  if (code.empty()) return kNoCodeText;
  if (price.empty()) return kNoPriceText;
  if (amount.empty()) return kNoAmountText;
  if (textLength(code) != 6) return kShortCodeText;
  return {};
}

template <class Page>
void WTOrderFormBase<Page>::observeTextChanges() {
  // The callback holds the page weakly, so the observer does not keep a closed page alive.
  std::weak_ptr<WTOrderFormBase> weak = this->template sharedAs<WTOrderFormBase>();
  fnd::NotificationCenter::defaultCenter().addObserver(
      this->shared_from_this(), wt_order_form_base::kTextDidChange, nullptr, [weak](const fnd::Notification& n) {
        if (auto page = weak.lock()) page->stopEditing(n);
      });
}

template <class Page>
void WTOrderFormBase<Page>::viewWillDisappear(bool animated) {
  Page::viewWillDisappear(animated);
  stopRefreshTimer();
}

template <class Page>
typename WTOrderFormBase<Page>::CodeEdit WTOrderFormBase<Page>::followCode() {
  const std::string code = codeField_->text();
  const size_t length = textLength(code);
  // A field that is not being edited counts as Short even when it holds six characters, so text
  // set by code never ends as Complete.
  if (length < 6 || !codeField_->isEditing()) {
    clearView(false);
    return CodeEdit::Short;
  }
  UIViewController_KeyboardButton::endEditing(*this->view());
  if (length == 6) return CodeEdit::Complete;
  // "6005191" becomes "600519" here; the quiet set marks the change as the form's own.
  setTextQuietly(*codeField_, fnd::text::utf16Substring(code, 0, 6));
  return CodeEdit::Cut;
}

template <class Page>
void WTOrderFormBase<Page>::setTextQuietly(ui::TextField& field, const std::string& text) {
  // The flag is up only while setText runs, so a handler called from within it can tell this
  // change from typing. Calls must not be nested, because the inner one would lower the flag
  // early.
  settingText_ = true;
  field.setText(text);
  settingText_ = false;
}

template <class Page>
bool WTOrderFormBase<Page>::checkIsValid() {
  UIViewController_KeyboardButton::endEditing(*this->view());
  const std::string problem = formProblem();
  if (problem.empty()) return true;
  showFormProblem(problem);
  return false;
}

template <class Page>
void WTOrderFormBase<Page>::formAction(int64_t tag) {
  // Tag 1 clears the form with its code, and tag 0 submits once the check passes; other tags do
  // nothing.
  if (tag == 1) {
    clearView(true);
  } else if (tag == 0 && checkIsValid()) {
    submitEntrust();
  }
}

template <class Page>
void WTOrderFormBase<Page>::iconAction(const ui::Button& button) {
  formAction(button.tag());
}

template <class Page>
void WTOrderFormBase<Page>::startRefreshInFront() {
  auto front = YRKProjectContext::sharedInstance().currentVisibleViewControler();
  // A running timer is left alone, so its period is not restarted by each quote. An answer that
  // arrives when a page outside the family is in front starts nothing.
  if (updateTime_ || !front || !isFormOfFamily(*front)) return;
  startRefreshTimer();
}

template <class Page>
void WTOrderFormBase<Page>::startRefreshTimer() {
  // Stopping first keeps the page to one timer at a time.
  stopRefreshTimer();
  std::weak_ptr<WTOrderFormBase> weak = this->template sharedAs<WTOrderFormBase>();
  updateTime_ = fnd::Timer::scheduledTimer(kRefreshSeconds, true, [weak](fnd::Timer&) {
    if (auto page = weak.lock()) page->refreshQuote();
  });
}

template <class Page>
void WTOrderFormBase<Page>::stopRefreshTimer() {
  if (updateTime_) updateTime_->invalidate();
  // A null updateTime_ means no timer is running, which startRefreshInFront relies on.
  updateTime_.reset();
}

template <class Page>
std::shared_ptr<ui::AlertView> WTOrderFormBase<Page>::showDialog(const std::string& title, const std::string& message,
                                                                 int64_t tag, const std::string& cancel,
                                                                 std::vector<std::string> others) {
  return Page::showDialog(this, title, message, tag, cancel, std::move(others));
}

// ---- WTQuotedOrderForm ----

template <class Page>
void WTQuotedOrderForm<Page>::reloadDataAfterAutoLogin() {
  if (!this->isviewupdate()) return;
  UIViewController_HUD::hideHudDefault(*this);
  requestMarket();
}

template <class Page>
void WTQuotedOrderForm<Page>::showHandedCode(const std::string& code) {
  if (this->textLength(code) != 6 || !this->codeField_) return;
  this->setTextQuietly(*this->codeField_, code);
  // The code was set quietly, so the quote is asked for here rather than left to the text-change
  // handling.
  requestMarket();
}

template <class Page>
void WTQuotedOrderForm<Page>::requestMarket() {
  if (!this->codeField_ || this->holdWhileTradeLoggedOut()) return;
  // This hook runs before the length test, so it is also called when the code is incomplete and no
  // request follows.
  quoteWillBeAsked();
  const std::string code = this->codeField_->text();
  if (this->textLength(code) != 6) {
    this->stopRefreshTimer();
    return;
  }
  std::weak_ptr<WTQuotedOrderForm> weak = this->template sharedAs<WTQuotedOrderForm>();
  // A quote of a code typed over meanwhile would put that security's name and default price
  // beside the new code: only the answer for the code in the field counts.
  requestQuote(code, [weak, code](const std::shared_ptr<TRDPackageData11102>& quote) {
    auto page = weak.lock();
    if (page && page->codeField_->text() == code) page->quoteAnswered(quote);
  });
}

template <class Page>
void WTQuotedOrderForm<Page>::keepQuote(const std::shared_ptr<TRDPackageData11102>& data) {
  // The quote is dereferenced on the next line, so data must not be null.
  priceData_ = data;
  this->nameField_->setText(data->stockName.value_or(""));
}

template <class Page>
void WTQuotedOrderForm<Page>::setPriceDigits(int32_t digits) {
  priceField_->setDigit(digits);
  float step = 1;
  // The step is one unit of the last decimal: 2 digits give 0.01, 3 give 0.001 and 0 leave 1.
  for (int32_t i = 0; i < digits; ++i) step /= 10;
  priceField_->setIncrement(step);
}

template <class Page>
int32_t WTQuotedOrderForm<Page>::applyPriceUnit(int32_t priceUnit) {
  // Units outside 0 to 8 are pulled to the nearer end, so 12 gives 8 and -1 gives 0.
  const int32_t digits = std::clamp(priceUnit, 0, 8);
  setPriceDigits(digits);
  return digits;
}

template <class Page>
void WTQuotedOrderForm<Page>::selectAccountOfType() {
  const int32_t row = WTDataHelper::getMatchedRowByAccountType(accountType_);
  // A negative row means no account matched, and the present selection stays.
  if (row >= 0) accountField_->setSelectedRow(row);
}

template <class Page>
void WTQuotedOrderForm<Page>::clearQuotedFields(bool clearCode, ui::TextField& amount) {
  if (clearCode) this->setTextQuietly(*this->codeField_, "");
  this->nameField_->setText("");
  priceField_->setText("");
  availableAmountField_->setText("");
  this->setTextQuietly(amount, "");
  availableAmount_ = 0;
}

template <class Page>
std::string WTQuotedOrderForm<Page>::quotedFormProblem(const ui::TextField& amount) const {
  return this->orderFormProblem(accountField_->textField()->text(), this->codeField_->text(), priceField_->text(),
                                amount.text());
}

template <class Page>
void WTQuotedOrderForm<Page>::initPriceData(const std::shared_ptr<TRDPackageData11102>& data) {
  keepQuote(data);
  // A price is filled in only when the field is empty, so a later quote does not overwrite what
  // the user entered.
  if (priceField_->text().empty() && data->buysellItems.count() >= 6) setEntrustPrice(*data);
  showQuote(*data, applyPriceUnit(data->priceUnit));
  if (this->textLength(this->codeField_->text()) == 6) this->startRefreshInFront();
  // An amount already shown is kept, so repeated quotes do not ask again. accountType_ must be set
  // before selectAccountOfType, which reads it.
  if (availableAmountField_->text().empty()) {
    accountType_ = data->accountType.value_or("");
    selectAccountOfType();
    requestAvailableAmount();
  }
}

template <class Page>
void WTQuotedOrderForm<Page>::selectPrice(const std::string& price) {
  if (price.empty()) return;
  priceField_->setText(price);
  updateOrderAmount();
  requestAvailableAmount();
}

template <class Page>
void WTQuotedOrderForm<Page>::updownTextFieldChangeTextValue(UpdownTextField& field, const std::string&) {
  updateOrderAmount();
  // Each stepper change updates the order amount, but only a new price asks again for the
  // available amount.
  if (&field == priceField_.get()) requestAvailableAmount();
}

template <class Page>
void WTQuotedOrderForm<Page>::textFieldDidEndEditing(ui::TextField& field) {
  if (&field != priceField_.get()) return;
  updateOrderAmount();
  requestAvailableAmount();
}

}  // namespace yrk
