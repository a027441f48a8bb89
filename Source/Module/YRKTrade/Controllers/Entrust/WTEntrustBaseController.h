#pragma once
// WTEntrustBaseController: the common part of the stock order pages of the trade protocol (the
// buy and sell pages), on the order-form base (WTOrderFormBase.h: code rule, quote, refresh, check). It builds the order form, follows the security code as it is typed, asks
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

#include "EntrustPriceView.h"
#include "TradeEntrustModel.h"
#include "WTOrderFormBase.h"
#include "YRKPageJumpServices.h"

namespace yrk {

class WTEntrustBaseController : public WTQuotedOrderForm<WTViewBaseController>,
                                public EntrustPriceViewDelegate,
                                public YRKJumpArgumentsReceiver {
  FND_CLASS(WTEntrustBaseController)

 public:
  static constexpr double kPanelTop = 235;

  void init() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  // A page jump's "stockCode".
  void applyJumpArguments(const fnd::Value& arguments) override;

  // The text-changed notice of any text field (only the code field's count).
  void stopEditing(const fnd::Notification& notification) override;
  void clearView(bool clearCode) override;
  void selectPrice(const std::string& price) override { WTQuotedOrderForm::selectPrice(price); }

  // ---- form ----
  const std::shared_ptr<ui::Label>& availableAmountLabel() const { return availableAmountLabel_; }
  const std::shared_ptr<ui::Label>& entrustAmountLabel() const { return entrustAmountLabel_; }
  const std::shared_ptr<UpdownTextField>& amountField() const { return amountField_; }
  const std::shared_ptr<ui::Button>& submitBtn() const { return submitBtn_; }
  const std::shared_ptr<ui::Button>& clearBtn() const { return clearBtn_; }
  const std::shared_ptr<EntrustPriceView>& entrustPriceView() const { return entrustPriceView_; }
  // The order pages' requests and replies.
  const TradeEntrustModel& entrustModel() const { return *entrustModel_; }

  const std::string& stockCode() const { return stockCode_; }
  void setStockCode(const std::string& v) { stockCode_ = v; }

 protected:
  std::string formProblem() const override;
  bool isFormOfFamily(const ui::ViewController& page) const override;
  void requestQuote(const std::string& code, TradeRequestHelper::TypedHandler<TRDPackageData11102> onQuote) override;
  void showQuote(const TRDPackageData11102& data, int32_t digits) override;

 private:
  std::shared_ptr<ui::Label> availableAmountLabel_;
  std::shared_ptr<ui::Label> entrustAmountLabel_;
  std::shared_ptr<UpdownTextField> amountField_;
  std::shared_ptr<ui::Button> submitBtn_;
  std::shared_ptr<ui::Button> clearBtn_;
  std::shared_ptr<EntrustPriceView> entrustPriceView_;
  std::shared_ptr<TradeEntrustModel> entrustModel_;
  std::string stockCode_;
};

}  // namespace yrk
