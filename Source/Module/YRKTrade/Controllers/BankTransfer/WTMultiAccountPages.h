#pragma once
// The pages of a customer's several capital accounts behind one ordinary trade login, opened
// from the paged transfer menu's "more" button.
//
// WTTransferExtensionMenuController "银证转账": rows 44 high (15-point text in 64/74/125 with a
// disclosure mark): "资金账号明细" (WTBankAndSercurityListController, list type 0), "资金归集"
// (WTYZZZMoneyCollectionController), "资金内转" (WTYZZZMoneyInternalTransferController), "当日内转流水"
// (WTBankAndSercurityListController, 1), "历史内转流水" (WTBankAndSercurityDateListController, 0).
// A tapped row lets go of its selection (animated) before its page is pushed.
//
// WTCapitalAccountsFormPage, the twins' common part (on the transfer page base): every appearance
// forgets the choices, reads the login's capital-password flag (1563: "1" the password field is
// masked, enabled and empty; otherwise in the clear, disabled, "无需填写") and asks the capital
// accounts (12092, TradeCapitalAccountsModel for the default account, labels and currencies).
// The keyboard: a field whose top lies less than 280 points above the page's bottom scrolls up to
// the top of the form while it is edited, and the form scrolls back when editing ends.
// Confirming checks the form, asks "取消" / "确定", then sends once: the waiting alert "提示信息" /
// "  委托提交中，请稍后......" / "返回" shows until the answer, which closes it before it is handled.
// Success: the fields emptied, the broker's message (1208) in "提示信息" / "确定", the accounts
// asked again. Failure: the fields emptied, the text in the trade alert.
// A field close to the bottom of the page (less than 280 points above it) scrolls to the top of
// the form while it is edited.
// Mends: a confirmation while a move is out sends nothing; an answer that reaches neither
// success nor failure (the session refused and dropped by the request layer) still closes the
// waiting alert and says so; an answer lost on the way (time-out, broken connection) says the
// outcome is unknown and points to "当日内转流水" (nothing is sent again). The capital password is
// only put into the request: never logged, kept or shown.
//
// WTYZZZMoneyInternalTransferController "资金内转": "币种类别" (currency box), "转出账户", "转入账户"
// (account boxes, every account), "可转金额" (the transfer-out account's 1078 / 1079 by the
// login's 1562), "转出金额", "资金密码", "确 定" at 282; sends 12094. An account box whose choice
// was forgotten on appearing and not made again (the accounts did not come) counts as showing no
// account in the checks, so the form says so instead of confirming a move it cannot send.
// WTYZZZMoneyCollectionController "资金归集": "归集账号" (the default account only), "归集币种",
// "可转金额" (the other accounts of its currency, "%.2f"), "资金密码", "确 定" at 196; sends 12100.
//
// WTBankAndSercurityListController (list page base): list type 0 "资金账号明细" (12092, header
// "12093", the whole list on every page), 1 "当日内转流水" (12098, currency "9", header "12099");
// WTBankAndSercurityDateListController (the dated query base): 0 "历史内转流水" (12096, currency
// "9", the range of the date row, header "12097"). Another list type: no title, nothing sent. A
// tap on a row shows every column ("<title>:<value>\n") in the trade alert.
//
// Main thread; replies after a page is gone are dropped.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "ComboxView.h"
#include "QVQueryPages.h"
#include "TradeCapitalAccountsModel.h"
#include "UIKit/Label.h"
#include "UIKit/TextField.h"
#include "WTListBaseController.h"
#include "WTMenuBases.h"
#include "WTTransferPages.h"

namespace fnd {
class ClassRegistry;
}

namespace yrk {

class WTTransferExtensionMenuController : public WTSubMenuController {
  FND_CLASS(WTTransferExtensionMenuController)

 public:
  static constexpr double kRowHeight = 44;
  void loadUIData() override;
  void didClickMenuAtRow(int32_t row) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return kRowHeight; }
};

class WTCapitalAccountsFormPage : public WTTransferBaseViewController, public ui::TextFieldDelegate {
  FND_CLASS(WTCapitalAccountsFormPage)

 public:
  static constexpr int64_t kButtonTag = 100;
  static constexpr int64_t kConfirmTag = 1;
  static constexpr int64_t kWaitingTag = 2;
  static constexpr int64_t kResultTag = 3;
  static constexpr char kTodayListName[] = "当日内转流水";

  void viewWillAppear(bool animated) override;
  void requestCapitalAccountDetailsData(int32_t position, int32_t count);
  void btnAction(int64_t tag);
  void clickedButtonAtIndex(ui::AlertView& alert, int64_t index) override;
  bool textFieldShouldReturn(ui::TextField& field) override;
  // A field whose top lies less than kLiftDistance above the bottom of the page scrolls to the
  // top of the form while it is edited (the keyboard would cover it); the form scrolls back after.
  static constexpr double kLiftDistance = 280;
  void textFieldDidBeginEditing(ui::TextField& field) override;
  void textFieldDidEndEditing(ui::TextField& field) override;
  virtual void resetSomething();

  const TradeCapitalAccountsModel::Accounts& accounts() const { return accounts_; }
  const std::shared_ptr<ComboxView>& currencyBox() const { return currencyBox_; }
  const std::shared_ptr<ui::TextField>& passwordField() const { return passwordField_; }
  const std::shared_ptr<ui::Label>& availableLabel() const { return availableLabel_; }
  const std::shared_ptr<ui::Button>& confirmButton() const { return confirmButton_; }
  int currencyIndex() const { return currencyIndex_; }
  bool moveInFlight() const { return inFlight_; }
  // The text of a move whose answer was lost.
  static std::string unknownOutcomeText(const std::string& reason);
  // The text of a move the request layer dropped without an answer.
  static constexpr char kDroppedText[] = "交易登录已失效，本次操作未完成，请重新登录后在“当日内转流水”中查看";

 protected:
  // The form: rows on the page's scroll view, the password row at `passwordTop`, "确 定" at
  // `buttonTop`.
  void buildForm(const char* title, double scrollTop, double passwordTop, double buttonTop);
  std::shared_ptr<ComboxView> addBox(double y, const char* label, const char* identifier);
  std::string currencyCode() const;
  std::string passwordText() const;
  bool passwordNeeded() const { return passwordFlag_ == "1"; }
  const std::string& str1562() const { return str1562_; }
  void setCurrencyFor(const std::string& code);
  virtual void accountsArrived() = 0;
  virtual std::optional<std::string> formProblem() const = 0;
  virtual std::string confirmation() const = 0;
  virtual fnd::Value moveRequest() const = 0;
  virtual void clearFields();

  TradeCapitalAccountsModel::Accounts accounts_;
  std::shared_ptr<ComboxView> currencyBox_;
  std::shared_ptr<ui::TextField> passwordField_;
  std::shared_ptr<ui::Label> availableLabel_;
  std::shared_ptr<ui::Button> confirmButton_;
  std::shared_ptr<ui::AlertView> waitingAlert_;
  int currencyIndex_ = -1;
  std::string passwordFlag_, str1562_;

 private:
  void sendMove();
  bool inFlight_ = false;
};

class WTYZZZMoneyInternalTransferController : public WTCapitalAccountsFormPage {
  FND_CLASS(WTYZZZMoneyInternalTransferController)

 public:
  void loadUIData() override;
  void comboxViewDidSelectRowAtIndex(ComboxView& view, int32_t row) override;
  void resetSomething() override;

  const std::shared_ptr<ComboxView>& outBox() const { return outBox_; }
  const std::shared_ptr<ComboxView>& inBox() const { return inBox_; }
  const std::shared_ptr<ui::TextField>& amountField() const { return amountField_; }
  int outIndex() const { return outIndex_; }
  int inIndex() const { return inIndex_; }

 protected:
  void viewWillAppear(bool animated) override;
  void accountsArrived() override;
  std::optional<std::string> formProblem() const override;
  std::string confirmation() const override;
  fnd::Value moveRequest() const override;
  void clearFields() override;

 private:
  TradeCapitalAccountsModel::TransferForm form() const;
  std::shared_ptr<ComboxView> outBox_, inBox_;
  std::shared_ptr<ui::TextField> amountField_;
  int outIndex_ = -1, inIndex_ = -1;
};

class WTYZZZMoneyCollectionController : public WTCapitalAccountsFormPage {
  FND_CLASS(WTYZZZMoneyCollectionController)

 public:
  void loadUIData() override;
  void comboxViewDidSelectRowAtIndex(ComboxView& view, int32_t row) override;

  const std::shared_ptr<ComboxView>& accountBox() const { return accountBox_; }
  int collectionIndex() const { return collectionIndex_; }

 protected:
  void viewWillAppear(bool animated) override;
  void accountsArrived() override;
  std::optional<std::string> formProblem() const override;
  std::string confirmation() const override;
  fnd::Value moveRequest() const override;

 private:
  TradeCapitalAccountsModel::CollectionForm form() const;
  std::shared_ptr<ComboxView> accountBox_;
  int collectionIndex_ = -1;
};

// What the two lists share: the title and header key of a list type.
namespace WTBankAndSercurityLists {
struct Kind {
  const char* title;
  const char* headerKey;
};
// The title and header key of a list type of the plain list (0, 1) or the dated one (0); none
// for another type.
std::optional<Kind> kindOf(bool dated, int32_t listType);
}  // namespace WTBankAndSercurityLists

class WTBankAndSercurityListController : public WTListBaseController {
  FND_CLASS(WTBankAndSercurityListController)

 public:
  void loadUIData() override;
  void initData();
  fnd::Value getRequestParam(int32_t position, int32_t count) const;
  void requestPageDataNum(int32_t position, int32_t count) override;
  void gridViewDidSelectRowAtIndex(WTGridView& grid, int32_t row) override;
  const std::string& headerKey() const { return headerKey_; }

 private:
  std::string headerKey_;
};

class WTBankAndSercurityDateListController : public QVQueryBaseViewController {
  FND_CLASS(WTBankAndSercurityDateListController)

 public:
  void loadUIData() override;
  void initData();
  fnd::Value getRequestParam(int32_t position, int32_t count) const;
  void requestPageDataNum(int32_t position, int32_t count) override;
  void gridViewDidSelectRowAtIndex(WTGridView& grid, int32_t row) override;
  void queryData() override;
  const std::string& headerKey() const { return headerKey_; }

 private:
  std::string headerKey_;
};

void registerMultiAccountPages(fnd::ClassRegistry& registry);

}  // namespace yrk
