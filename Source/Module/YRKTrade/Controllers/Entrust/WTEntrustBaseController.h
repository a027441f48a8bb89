#pragma once
// WTEntrustBaseController: the common part of the stock order pages of the trade protocol (the
// buy and sell pages). It builds the order form, follows the security code as it is typed, asks
// for the security's quote (11102) and refreshes it every 5 seconds while an order page is in
// front, fills the quote panel, chooses the shareholder account of the security's market,
// checks the form and clears it. Subclasses give the default price (setEntrustPrice), the
// maximum quantity request (requestAvailableAmount), the order (submitEntrust), the texts of
// the quantity labels and the submit button, and what lies under the form.
//
// Form (W the screen width; titles at (15, y, 70 x 30)): y 10 "股东账号" with the account
// picker at (90, 10, W - 105, 30); y 45 "证券代码" with the code field (90, 45, 110 x 30, number
// pad) and the name label (210, 45, W - 210, 30); y 80 "委托价格" with the price stepper (90, 80,
// W - 105, 30; step 0.01, 2 decimals until the quote gives the precision); y 115 the maximum
// quantity title and value (90, 115, 75 x 30); y 150 the quantity title and stepper (90, 150,
// W - 105, 30; step 100, 0 decimals). At y 198, 30 high, the submit button (15, 135 wide, tag
// 0) and the bordered "清空" (W - 150, 135 wide, tag 1). The quote panel at (0, 235), full
// width, down to the bottom. The navigation bar's right item refreshes the quote.
//
// The code: every text change of the code field while it is edited with fewer than six
// characters empties the rest of the form; six characters end editing and ask the quote; more
// are cut to six and ask nothing. The quote while not logged in (login state not 2) shows the
// progress indicator for at most 20 seconds and sends nothing; the automatic re-login asks
// again (reloadDataAfterAutoLogin). A quote answer: kept as priceData, the name shown, the
// default price when the price field is empty (and the quote has its levels), the price step
// and decimals from priceUnit, the panel filled, the refresh timer started when an order page
// is in front, and, while the maximum quantity is still empty, the shareholder account of the
// security's market chosen and the maximum quantity asked. Quote failures change nothing.
//
// Form check before an order (first failing rule, in an alert): "无股东账号信息，不能下单",
// "请输入股票代码", "请输入委托价格", "请输入数量", "股票代码必须为完整6位".
//
// Main thread.

#include <cstdint>
#include <memory>
#include <string>

#include "ComboxView.h"
#include "EntrustPriceView.h"
#include "Foundation/Timer.h"
#include "TRDOrderReplies.h"
#include "TradeEntrustModel.h"
#include "UIKit/AlertView.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/TextField.h"
#include "UpdownTextField.h"
#include "WTViewBaseController.h"
#include "YRKPageJumpServices.h"

namespace yrk {


class WTEntrustBaseController : public WTViewBaseController,
                                public UpdownTextFieldDelegate,
                                public EntrustPriceViewDelegate,
                                public ui::TextFieldDelegate,
                                public ui::AlertViewDelegate,
                                public YRKJumpArgumentsReceiver {
  FND_CLASS(WTEntrustBaseController)

 public:
  static constexpr double kRefreshSeconds = 5;
  static constexpr double kPanelTop = 235;
  static constexpr char kNoAccountText[] = "无股东账号信息，不能下单";
  static constexpr char kNoCodeText[] = "请输入股票代码";
  static constexpr char kNoPriceText[] = "请输入委托价格";
  static constexpr char kNoAmountText[] = "请输入数量";
  static constexpr char kShortCodeText[] = "股票代码必须为完整6位";

  WTEntrustBaseController();
  ~WTEntrustBaseController() override;

  void init() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void reloadDataAfterAutoLogin() override;
  bool implementsReloadDataAfterAutoLogin() const override { return true; }
  // A page jump's "stockCode".
  void applyJumpArguments(const fnd::Value& arguments) override;

  // The text-changed notice of any text field (only the code field's count).
  void stopEditing(const fnd::Notification& notification);
  virtual void clearView(bool clearCode);
  bool checkIsValid();
  void iconAction(const ui::Button& button);
  void requestMarket();
  void initPriceData(const std::shared_ptr<TRDPackageData11102>& data);
  void selectPrice(const std::string& price) override;
  void updownTextFieldChangeTextValue(UpdownTextField& field, const std::string& text) override;
  void textFieldDidEndEditing(ui::TextField& field) override;

  virtual void setEntrustPrice(const TRDPackageData11102& data) {}
  virtual void requestAvailableAmount() {}
  virtual void submitEntrust() {}

  // ---- form ----
  const std::shared_ptr<ComboxView>& accountField() const { return accountField_; }
  const std::shared_ptr<ui::TextField>& stockCodeField() const { return stockCodeField_; }
  const std::shared_ptr<ui::Label>& stockNameField() const { return stockNameField_; }
  const std::shared_ptr<UpdownTextField>& priceField() const { return priceField_; }
  const std::shared_ptr<ui::Label>& availableAmountLabel() const { return availableAmountLabel_; }
  const std::shared_ptr<ui::Label>& availableAmountField() const { return availableAmountField_; }
  const std::shared_ptr<ui::Label>& entrustAmountLabel() const { return entrustAmountLabel_; }
  const std::shared_ptr<UpdownTextField>& amountField() const { return amountField_; }
  const std::shared_ptr<ui::Button>& submitBtn() const { return submitBtn_; }
  const std::shared_ptr<ui::Button>& clearBtn() const { return clearBtn_; }
  const std::shared_ptr<EntrustPriceView>& entrustPriceView() const { return entrustPriceView_; }
  // The order pages' requests and replies.
  const TradeEntrustModel& entrustModel() const { return *entrustModel_; }

  const std::shared_ptr<fnd::Timer>& updateTime() const { return updateTime_; }
  const std::string& accountType() const { return accountType_; }
  void setAccountType(const std::string& v) { accountType_ = v; }
  const std::string& exchangeCode() const { return exchangeCode_; }
  void setExchangeCode(const std::string& v) { exchangeCode_ = v; }
  const std::string& stockCode() const { return stockCode_; }
  void setStockCode(const std::string& v) { stockCode_ = v; }
  const std::shared_ptr<TRDPackageData11102>& priceData() const { return priceData_; }
  void setPriceData(std::shared_ptr<TRDPackageData11102> v) { priceData_ = std::move(v); }

  // The UTF-16 length the form's checks count.
  static size_t textLength(const std::string& text);

 protected:
  // Every alert the page shows keeps the page as its delegate until it closes or the page goes.
  std::shared_ptr<ui::AlertView> showDialog(const std::string& title, const std::string& message, int64_t tag,
                                            const std::string& cancel, std::vector<std::string> others = {});
  void stopRefreshTimer();

 private:
  std::shared_ptr<ComboxView> accountField_;
  std::shared_ptr<ui::TextField> stockCodeField_;
  std::shared_ptr<ui::Label> stockNameField_;
  std::shared_ptr<UpdownTextField> priceField_;
  std::shared_ptr<ui::Label> availableAmountLabel_;
  std::shared_ptr<ui::Label> availableAmountField_;
  std::shared_ptr<ui::Label> entrustAmountLabel_;
  std::shared_ptr<UpdownTextField> amountField_;
  std::shared_ptr<ui::Button> submitBtn_;
  std::shared_ptr<ui::Button> clearBtn_;
  std::shared_ptr<EntrustPriceView> entrustPriceView_;
  std::shared_ptr<TradeEntrustModel> entrustModel_;
  std::shared_ptr<fnd::Timer> updateTime_;
  std::string accountType_;
  std::string exchangeCode_;
  std::string stockCode_;
  std::shared_ptr<TRDPackageData11102> priceData_;
  bool cutting_ = false;
};

}  // namespace yrk
