#pragma once
// The order-form base of the trade pages, on the page base of each account kind (the trade page
// WTViewBaseController, the margin quick-jump page, the structured-fund quick-jump page):
//
// - WTOrderFormBase<Page>: what every order form has (the stock, margin, Hong Kong, structured-fund
//   and collection-plan forms). The code field and the name label, the code rule, the refresh
//   timer, the form check before an order, the submit and clear buttons, and the page's dialogs.
//   The code rule (followCode): a text change of the code field with fewer than six characters,
//   or while the field is not edited, empties the form but the code (clearView(false)); six end
//   editing; more are cut to six and ask nothing. The form says what a full code asks.
//   checkIsValid ends editing and shows the first failing check (formProblem; by default the
//   stock form's: "无股东账号信息，不能下单", "请输入股票代码", "请输入委托价格", "请输入数量",
//   "股票代码必须为完整6位") through showFormProblem (the page's alert by default). Button tag 1
//   clears the form, tag 0 checks it and calls submitEntrust. Going off screen stops the timer.
// - WTQuotedOrderForm<Page>: the forms priced by the trade quote (11102: stock, margin and
//   structured fund) add the shareholder account box and the price stepper. A full code asks the
//   quote through the account kind's model (requestQuote; logged out, the progress display shows
//   for at most 20 s and nothing is sent; an answer for a code no longer in the field is dropped); a code handed over by an opener (showHandedCode) is
//   shown and quoted when the page appears, and the automatic re-login asks again. A quote
//   answer (quoteAnswered, initPriceData by default) is kept as priceData, shows the name, offers
//   the default price to an empty price field when the quote has its levels (setEntrustPrice),
//   sets the price decimals and step from priceUnit (0 to 8), shows the levels (showQuote),
//   starts the 5-second refresh (refreshQuote) while a form of the family is in front
//   (isFormOfFamily) and, while the maximum quantity is still empty, takes the account type of
//   the quote, picks its shareholder account and asks the maximum quantity
//   (requestAvailableAmount). A picked level, a stepped or edited price refresh the order amount
//   line (updateOrderAmount) and ask the maximum again.
//
// The hooks are the account kind's: its model (requestQuote), its checks (formProblem), its texts
// and its parts of the form (clearView, submitEntrust, setEntrustPrice, requestAvailableAmount,
// showQuote, updateOrderAmount). Main thread; answers do nothing once the page is gone.
//
// Instances: WTViewBaseController and WTCommonQuickJumpViewController (WTOrderFormBase.cpp),
// StrFundQuickJumpViewController (StrFundPages.cpp), each declared beside its page base's users;
// their definitions are in WTOrderFormBaseImpl.h.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ComboxView.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Timer.h"
#include "TRDOrderReplies.h"
#include "TradeRequestHelper.h"
#include "UIKit/AlertView.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/TextField.h"
#include "UpdownTextField.h"
#include "WTViewBaseController.h"

namespace yrk {

template <class Page>
class WTOrderFormBase : public Page, public ui::TextFieldDelegate, public ui::AlertViewDelegate {
 public:
  static constexpr double kRefreshSeconds = 5;
  static constexpr char kNoAccountText[] = "无股东账号信息，不能下单";
  static constexpr char kNoCodeText[] = "请输入股票代码";
  static constexpr char kNoPriceText[] = "请输入委托价格";
  static constexpr char kNoAmountText[] = "请输入数量";
  static constexpr char kShortCodeText[] = "股票代码必须为完整6位";

  ~WTOrderFormBase() override;

  void viewWillDisappear(bool animated) override;

  // The text-changed notice of any text field.
  virtual void stopEditing(const fnd::Notification& notification) = 0;
  virtual void clearView(bool clearCode) = 0;
  // The order of a checked form (a confirmation, or the order itself).
  virtual void submitEntrust() {}
  bool checkIsValid();
  void iconAction(const ui::Button& button);

  const std::shared_ptr<ui::TextField>& stockCodeField() const { return codeField_; }
  const std::shared_ptr<ui::Label>& stockNameField() const { return nameField_; }
  const std::shared_ptr<fnd::Timer>& updateTime() const { return updateTime_; }

  // The UTF-16 length the form's checks count.
  static size_t textLength(const std::string& text);
  // The stock form's check: the first failing rule's text, empty when the form is complete.
  static std::string orderFormProblem(const std::string& account, const std::string& code, const std::string& price,
                                      const std::string& amount);

 protected:
  WTOrderFormBase() = default;

  // Listens to the text-changed notice (stopEditing).
  void observeTextChanges();
  enum class CodeEdit { Short, Complete, Cut };
  // The code rule on the code field (see above); Short has emptied the form already.
  CodeEdit followCode();
  // Sets a field's text without following it as typed.
  void setTextQuietly(ui::TextField& field, const std::string& text);
  bool settingText() const { return settingText_; }

  // The first failing check, empty when the form may go.
  virtual std::string formProblem() const { return {}; }
  virtual void showFormProblem(const std::string& text) { this->showAlertMessage(text); }
  // iconAction by tag: 1 clears, 0 checks and submits.
  void formAction(int64_t tag);

  // The refresh: the timer asks refreshQuote every kRefreshSeconds while it runs.
  virtual void refreshQuote() {}
  virtual bool isFormOfFamily(const ui::ViewController& page) const = 0;
  // Starts the refresh unless it runs or another family's page is in front.
  void startRefreshInFront();
  void startRefreshTimer();
  void stopRefreshTimer();

  // An alert with the page as its delegate, kept until it closes or the page goes.
  std::shared_ptr<ui::AlertView> showDialog(const std::string& title, const std::string& message, int64_t tag,
                                            const std::string& cancel, std::vector<std::string> others = {});

  std::shared_ptr<ui::TextField> codeField_;
  std::shared_ptr<ui::Label> nameField_;

 private:
  std::shared_ptr<fnd::Timer> updateTime_;
  bool settingText_ = false;
};

template <class Page>
class WTQuotedOrderForm : public WTOrderFormBase<Page>, public UpdownTextFieldDelegate {
 public:
  void reloadDataAfterAutoLogin() override;
  bool implementsReloadDataAfterAutoLogin() const override { return true; }

  void requestMarket();
  virtual void initPriceData(const std::shared_ptr<TRDPackageData11102>& data);
  void selectPrice(const std::string& price);
  void updownTextFieldChangeTextValue(UpdownTextField& field, const std::string& text) override;
  void textFieldDidEndEditing(ui::TextField& field) override;

  // The default price of a quote, the maximum quantity: the account kind's.
  virtual void setEntrustPrice(const TRDPackageData11102&) {}
  virtual void requestAvailableAmount() {}

  const std::shared_ptr<ComboxView>& accountField() const { return accountField_; }
  const std::shared_ptr<UpdownTextField>& priceField() const { return priceField_; }
  const std::shared_ptr<ui::Label>& availableAmountField() const { return availableAmountField_; }
  const std::string& accountType() const { return accountType_; }
  void setAccountType(const std::string& v) { accountType_ = v; }
  const std::string& exchangeCode() const { return exchangeCode_; }
  void setExchangeCode(const std::string& v) { exchangeCode_ = v; }
  const std::shared_ptr<TRDPackageData11102>& priceData() const { return priceData_; }
  void setPriceData(std::shared_ptr<TRDPackageData11102> v) { priceData_ = std::move(v); }
  int32_t availableAmount() const { return availableAmount_; }
  void setAvailableAmount(int32_t v) { availableAmount_ = v; }

 protected:
  WTQuotedOrderForm() = default;

  // The account kind's model asks the quote of a code.
  virtual void requestQuote(const std::string& code, TradeRequestHelper::TypedHandler<TRDPackageData11102> onQuote) = 0;
  // What a quote answer fills (initPriceData).
  virtual void quoteAnswered(const std::shared_ptr<TRDPackageData11102>& data) { initPriceData(data); }
  // Just before a quote is asked (after the log-in check).
  virtual void quoteWillBeAsked() {}
  void refreshQuote() override { requestMarket(); }
  // The levels of a quote, with the price decimals.
  virtual void showQuote(const TRDPackageData11102&, int32_t) {}
  // The line of quantity times price, where the form has one.
  virtual void updateOrderAmount() {}
  // Sets the price stepper's decimals and step.
  virtual void setPriceDigits(int32_t digits);
  // priceUnit within 0 to 8, set on the stepper; the decimals set.
  int32_t applyPriceUnit(int32_t priceUnit);
  // The shareholder account of accountType in the box.
  void selectAccountOfType();
  // Empties the code (when asked), the name, the price, the maximum and the quantity.
  void clearQuotedFields(bool clearCode, ui::TextField& amount);
  // The stock form's check (orderFormProblem) on this form with its quantity field.
  std::string quotedFormProblem(const ui::TextField& amount) const;
  // A code an opener handed over: shown and quoted when it is a full one.
  void showHandedCode(const std::string& code);
  // Keeps the quote and shows its name.
  void keepQuote(const std::shared_ptr<TRDPackageData11102>& data);

  std::shared_ptr<ComboxView> accountField_;
  std::shared_ptr<UpdownTextField> priceField_;
  std::shared_ptr<ui::Label> availableAmountField_;
  std::string accountType_;
  std::string exchangeCode_;
  std::shared_ptr<TRDPackageData11102> priceData_;
  int32_t availableAmount_ = 0;
};

extern template class WTOrderFormBase<WTViewBaseController>;
extern template class WTQuotedOrderForm<WTViewBaseController>;

}  // namespace yrk
