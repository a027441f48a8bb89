#pragma once
// The plain bank transfer menu and its pages (the common trade menu's and the "更多" menu's
// "银证转账"). Every page here talks to the trade protocol only, whatever the login channel.
//
// WTBankTransferMenuController "银证转账" (on WTSubMenuController): "银行转证券" and "证券转银行"
// (WTBankTransferController, view type 0 and 1), "转账查询" (WTTransferQueryController), "银行余额"
// (WTBankBalanceController); each pushed with animation; a title it does not know does nothing.
//
// WTBankBaseController: the two top rows: "银行名称" with the bank box (the 1187 names of the
// linked banks, 11130, asked once when the page is built) and "币种类型" with the currency box
// ("人民币", "美元", "港币": its row is the trade protocol's currency code; the person may change
// it). Labels at (15, y, 70, 30), boxes at (90, y, W - 105, 30), rows 35 apart from y 10; a
// subclass lays its rows from y 80. A bank reply or a bank chosen by hand (setControlState)
// selects the bank's currency (1028; no tag reads 0) and sets the password fields by the bank's
// mode (getInputPasswordType: 0 neither, 1 the bank password, 2 the fund password, 3 both; -1, the
// base's answer, leaves them). A field not needed shows "无需填写", is disabled and sends the empty
// text. Mend: mode 3 opens both fields; left as they were, a bank asking both after one asking
// one kept a needed field shut, and its transfers could only be refused.
//
// WTBankTransferController (view type 0 "银行转证券", mode 1303; 1 "证券转银行", mode 1339; another
// type: mode 0): the amount with "余额查询" beside it (pushes the balance page), the two passwords
// and "确 定". Checks in order: "未获取到银行名称，不能转账", "请输入转账金额", an amount to the fen
// ("转账金额不正确"), "请输入银行密码", "请输入资金密码", the passwords digits of at most 16
// ("密码只能是1至16位数字"). The confirmation ("银行名称：…\n币种类型：…\n转账金额：…\n是否确认转账？",
// "取消" / "确定") sends 11122 once (a second tap meanwhile sends nothing) and clears the form at
// once; the answer shows "提示信息" with the broker's message and "返回", which goes back to the menu;
// a failure shows in the trade alert, a lost answer says the outcome is unknown and points to
// "转账查询" (nothing is sent again).
//
// WTBankBalanceController "银行余额" (mode 1340): the two passwords and "确 定"; the same checks
// without the amount ("未获取到银行名称，不能转账" first); 11126 without a confirmation; the trade
// alert says "您的银行余额为：<1194 of the first record>" (nothing for a reply without records); the
// form keeps its values.
//
// WTTransferQueryController "转账查询": the two rows and "确 定" (15, 100, W - 30, 35): without a bank
// name "未获取到银行信息"; otherwise WTBankTransferDateListController is pushed with the chosen bank's
// 1186 and 1028 ("0" when empty); the currency box is not used.
//
// WTBankTransferDateListController (list type 0: "转账查询", grid of header "11125"; another type:
// no title, nothing sent): the date base's range (30 days before today to today), the grid from y
// 90, 11124 by pages of 15 from the first page when built and on every confirmed range. A row
// tapped shows its columns in the trade alert.
//
// Passwords are never logged. Main thread; replies after a page is gone are dropped.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ComboxView.h"
#include "UIKit/AlertView.h"
#include "UIKit/Button.h"
#include "UIKit/TextField.h"
#include "WTDateBaseController.h"
#include "WTMenuBases.h"
#include "WTViewBaseController.h"

namespace fnd {
class ClassRegistry;
}

namespace yrk {

class WTBankTransferMenuController : public WTSubMenuController {
  FND_CLASS(WTBankTransferMenuController)

 public:
  void loadUIData() override;
  void didClickMenuAtRow(int32_t row) override;
};

class WTBankBaseController : public WTViewBaseController, public ComboxViewDelegate {
  FND_CLASS(WTBankBaseController)

 public:
  static constexpr double kRowStep = 35;

  void loadUIData() override;
  void comboxViewDidSelectRowAtIndex(ComboxView& view, int32_t row) override;
  // The password mode of the bank at `row`; the base's -1 leaves the fields alone.
  virtual int64_t getInputPasswordType(int32_t row) const { return -1; }
  void setControlState(int32_t row);
  // The linked banks (11130), asked once when the page is built.
  void requestBanks();

  const fnd::Value& bankData() const { return bankData_; }
  void setBankData(const fnd::Value& banks) { bankData_ = banks; }
  const std::shared_ptr<ComboxView>& bankNameField() const { return bankNameField_; }
  const std::shared_ptr<ComboxView>& currencyTypeField() const { return currencyTypeField_; }
  const std::shared_ptr<ui::TextField>& bankPasswordField() const { return bankPasswordField_; }
  const std::shared_ptr<ui::TextField>& fundPasswordField() const { return fundPasswordField_; }
  const std::shared_ptr<ui::Button>& submitButton() const { return submitButton_; }

 protected:
  // The bank record at the bank box's row; nil when the row is not in the list.
  fnd::Value selectedBank() const;
  void nextRow();
  std::shared_ptr<ui::TextField> addRow(const char* label, ui::KeyboardType type, bool secure, const char* identifier);
  // The page's "确 定" at (15, y, W - 30, 35).
  std::shared_ptr<ui::Button> addSubmitButton(double y, std::function<void()> action);
  void pushPage(const ui::ViewControllerPtr& page);
  // The two boxes over the rows laid after them (their lists open downwards).
  void bringBoxesToFront();
  // The enabled field's text; the empty text for a field switched off.
  static std::string passwordOf(const ui::TextField& field);
  // The trade alert "提示信息" with `message` and `button`, this page its delegate.
  void showPageAlert(const std::string& message, int64_t tag, const std::string& cancel,
                     std::vector<std::string> others = {});

  gfx::Rect labelRect_, textFieldRect_;
  std::shared_ptr<ComboxView> bankNameField_, currencyTypeField_;
  std::shared_ptr<ui::TextField> bankPasswordField_, fundPasswordField_;
  std::shared_ptr<ui::Button> submitButton_;
  std::shared_ptr<ui::AlertView> pageAlert_;
  fnd::Value bankData_ = fnd::Value::array();
};

class WTBankTransferController : public WTBankBaseController, public ui::AlertViewDelegate {
  FND_CLASS(WTBankTransferController)

 public:
  static constexpr int64_t kConfirmTag = 1;
  static constexpr int64_t kResultTag = 2;

  void loadUIData() override;
  int64_t getInputPasswordType(int32_t row) const override;
  bool checkIsValid();
  void submitTransfer();
  void requestBankTransfer();
  void clearView();
  void queryBalance();
  void clickedButtonAtIndex(ui::AlertView& alert, int64_t index) override;

  int64_t viewType() const { return viewType_; }
  void setViewType(int64_t type) { viewType_ = type; }
  const std::shared_ptr<ui::TextField>& transferAmountField() const { return transferAmountField_; }
  const std::shared_ptr<ui::Button>& balanceButton() const { return balanceButton_; }

 private:
  std::shared_ptr<ui::TextField> transferAmountField_;
  std::shared_ptr<ui::Button> balanceButton_;
  int64_t viewType_ = 0;
  bool transferInFlight_ = false;
};

class WTBankBalanceController : public WTBankBaseController, public ui::AlertViewDelegate {
  FND_CLASS(WTBankBalanceController)

 public:
  void loadUIData() override;
  int64_t getInputPasswordType(int32_t row) const override;
  bool checkIsValid();
  void submitQuery();
  void requestBankBalance();
  void clickedButtonAtIndex(ui::AlertView& alert, int64_t index) override;
};

class WTTransferQueryController : public WTBankBaseController {
  FND_CLASS(WTTransferQueryController)

 public:
  void loadUIData() override;
  void queryBankTransfer();
};

class WTBankTransferDateListController : public WTDateBaseController {
  FND_CLASS(WTBankTransferDateListController)

 public:
  static constexpr char kHeaderKey[] = "11125";

  void loadUIData() override;
  void initData();
  void queryData() override;
  // The page's request (11124) from `position`; nil for a list type other than 0.
  fnd::Value getRequestParam(int32_t position, int32_t count) const;
  void requestPageDataNum(int32_t position, int32_t count) override;
  void gridViewDidSelectRowAtIndex(WTGridView& grid, int32_t row) override;

  const std::string& bankCode() const { return bankCode_; }
  void setBankCode(const std::string& code) { bankCode_ = code; }
  const std::string& currencyType() const { return currencyType_; }
  void setCurrencyType(const std::string& code) { currencyType_ = code; }
  const std::string& headerKey() const { return headerKey_; }

 private:
  std::string bankCode_, currencyType_, headerKey_;
};

void registerBankTransferMenuPages(fnd::ClassRegistry& registry);

}  // namespace yrk
