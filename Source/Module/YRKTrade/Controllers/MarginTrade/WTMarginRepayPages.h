#pragma once
// The direct repayments of the credit account, on the margin quick-jump bar (segment 0):
//
// WTCashPayMoneyController "直接还款" (quick type 4): the currency ("人民币"), the available money
// (1462) and the financing debt (1568) of 12124 kind "5" at every appearance, the amount to repay
// ("全部" copies the debt); "确 定" checks it ("请输入还款金额"), confirms "币种：", "可用金额：",
// "需还款额：", "还款金额：", "是否交易？" ("委托确认", "取消" / "确定") and sends 12026 kind "5" with the
// amount in the price tag (1041) and an empty quantity; success "委托请求提交成功。合同号为：" with
// "返回", and the figures again.
//
// WTHoldStockPayStockController "直接还券" (quick type 5): the shareholder account, the code (the
// sixth digit quotes it under the progress display, a seventh is cut without a quote, a shorter
// code empties the figures; a market without an account of its own leaves the box as it was),
// the largest quantity one may return (1462) and the quantity owed (1568) of 12124 kind "6"; checks
// "无股东账号信息，不能下单", "请输入股票代码", "请输入还券数量", "股票代码必须为完整6位"; the
// confirmation "股东账号：", "股票名称：", "最大可还：", "需还券量：", "还券券量："; 12026 kind "6" with
// the quantity in 1040 and an empty price.
//
// Both send an empty serial number; a repayment goes out once, when "确定" is tapped, and a lost
// answer says the outcome is unknown and points to "撤单". Main thread.

#include <cstdint>
#include <memory>
#include <string>

#include "ComboxView.h"
#include "TradeMarginModel.h"
#include "UIKit/AlertView.h"
#include "UIKit/Label.h"
#include "UIKit/TextField.h"
#include "WTSubMenus.h"

namespace fnd {
class ClassRegistry;
struct Notification;
}  // namespace fnd

namespace yrk {

// What the two forms share: the rows, the confirmation and the answer of the repayment.
class WTMarginRepayController : public WTCommonQuickJumpViewController,
                                public ComboxViewDelegate,
                                public ui::AlertViewDelegate {
  FND_CLASS(WTMarginRepayController)

 public:
  static constexpr char kConfirmTitle[] = "委托确认";
  static constexpr int64_t kConfirmTag = 1;
  static constexpr int64_t kSuccessTag = 3;

  ~WTMarginRepayController() override;
  void init() override;
  void clickedButtonAtIndex(ui::AlertView& alert, int64_t index) override;

  virtual void requestAvailableAmount() {}
  virtual bool checkIsValid() { return true; }
  virtual std::string confirmationText() const { return ""; }
  virtual void requestEntrust() {}
  void iconAction();
  void allAction();

  const std::shared_ptr<ui::TextField>& availableAmountField() const { return availableAmountField_; }
  const std::shared_ptr<ui::TextField>& needPayAmountField() const { return needPayAmountField_; }
  const std::shared_ptr<ui::TextField>& payAmountField() const { return payAmountField_; }
  const std::shared_ptr<ui::Button>& submitButton() const { return submitButton_; }
  const std::shared_ptr<ui::Button>& allButton() const { return allButton_; }

 protected:
  // A label and its field at `y`; the field from x 90, `width` wide.
  std::shared_ptr<ui::TextField> row(double y, const char* caption, double width, ui::KeyboardType keyboard,
                                     bool enabled, const char* identifier);
  void addButtons(double allY, double submitY, bool allCopiesAvailable);
  // Sends the repayment and shows its answer; `after` runs on success.
  void sendRepayment(const fnd::Value& request, std::function<void()> after);
  void showCheck(const std::string& text);

  std::shared_ptr<TradeMarginModel> marginModel_;
  std::shared_ptr<ui::TextField> availableAmountField_, needPayAmountField_, payAmountField_;
  std::shared_ptr<ui::Button> submitButton_, allButton_;
  std::shared_ptr<ui::AlertView> confirmAlert_, successAlert_;
  bool allCopiesAvailable_ = false;
};

class WTCashPayMoneyController : public WTMarginRepayController {
  FND_CLASS(WTCashPayMoneyController)

 public:
  static constexpr char kTitle[] = "直接还款";
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void reloadDataAfterAutoLogin() override;
  bool implementsReloadDataAfterAutoLogin() const override { return true; }
  void comboxViewDidSelectRowAtIndex(ComboxView& view, int32_t row) override { requestAvailableAmount(); }

  void requestAvailableAmount() override;
  bool checkIsValid() override;
  std::string confirmationText() const override;
  void requestEntrust() override;
  void clearView();
  const std::shared_ptr<ComboxView>& currencyField() const { return currencyField_; }

 private:
  std::shared_ptr<ComboxView> currencyField_;
};

class WTHoldStockPayStockController : public WTMarginRepayController {
  FND_CLASS(WTHoldStockPayStockController)

 public:
  static constexpr char kTitle[] = "直接还券";
  ~WTHoldStockPayStockController() override;
  void init() override;
  void loadUIData() override;

  void stopEditing(const fnd::Notification& notification);
  void clearView(bool clearCode);
  void requestMarket();
  // The quote of the code: its name, its market's account type and shareholder account, then the
  // quantities of the return.
  void initPriceData(const TRDPackageData11102& quote);
  void requestAvailableAmount() override;
  bool checkIsValid() override;
  std::string confirmationText() const override;
  void requestEntrust() override;

  const std::shared_ptr<ComboxView>& accountField() const { return accountField_; }
  const std::shared_ptr<ui::TextField>& stockCodeField() const { return stockCodeField_; }
  const std::shared_ptr<ui::Label>& stockNameField() const { return stockNameField_; }
  const std::string& accountType() const { return accountType_; }

 private:
  std::shared_ptr<ComboxView> accountField_;
  std::shared_ptr<ui::TextField> stockCodeField_;
  std::shared_ptr<ui::Label> stockNameField_;
  std::string accountType_;
};

void registerMarginRepayPages(fnd::ClassRegistry& registry);

}  // namespace yrk
