#pragma once
// WTMarginEntrustBaseController: the order form of the margin (credit) account, under the
// quick-jump bar of its margin task, on the order-form base (WTOrderFormBase.h). Openers set busSellType (the entrust kind, TradeMargin::
// entrustKind: page, side) and may set stockCode (six characters) and sellShareholderAccount
// (collateral sell from a position), as jump arguments too.
//
// Form (W the screen width, w = W - 140; the bar 30 high on top): the shareholder account box
// (10, 40, w x 30); the code field (10, 80; number pad, "股票代码") with the name right-aligned
// over its right half; the price stepper (10, 120; buy side PriceUpdownTextField, sell side
// PriceSellUpdownTextField; step 0.01 and 2 decimals until a quote); at y 159 "跌停:" (value green
// 62/163/81) and "涨停:" (value red), "--" until a quote, each pair under a button taking it as the
// price; the quantity field (10, 190) with the position keypad (YRKKeyPadView type 3) as its
// keyboard and the maximum quantity right-aligned over its right half (grey 163, font 12); the
// order amount (y 218, font 13, 84/79/86) ending at x w + 10; the submit button (10, 235, w x 30)
// with the side's picture; the five levels (QVEntrustPriceView) in the right column from y 40,
// 215 high. The side colour (buy 233/48/48, sell 53/114/241) borders the account box, the code,
// price and quantity fields and the five levels. The navigation bar's refresh button reloads the
// page's positions (requestHoldList).
//
// The code: a text change of the code field with fewer than six characters (or while it is not
// being edited) clears the form but keeps the code, and forgets sellShareholderAccount; six end
// editing and ask the quote; more are cut to six and ask nothing. The quote (11102, logged in
// only: logged out the progress display shows for at most 20 s) fills the name, the limits
// (not with margin quick type 4 or 5), the price decimals and step (3801, 2 when absent), the
// default price once per quote request (setEntrustPrice; the price field empty and the quote
// with its levels), the previous close, and starts the 5-second refresh while a margin order
// page is in front; then the market's static data (2939, the account type's market prefix
// before the code) sets the decimals, and the dynamic data (2940, again at every refresh while
// the name shows) fills the five levels, offers the default price, and, while the maximum
// quantity is empty, picks the shareholder account of the quote's market (a collateral sell
// given sellShareholderAccount: the box entry holding it) and asks the maximum quantity.
// Failures of the three change nothing (a 2939 failure leaves the decimals unknown, so the next
// 2940 answer asks for them again).
//
// Position keys ("全仓", "半仓", "1/3仓", "1/4仓"): the maximum quantity times the fraction, cut to
// whole hundreds. The amount line: quantity times price ("￥%0.3f"), empty when zero. The check
// before an order (first failing, in the trade alert): "无股东账号信息，不能下单", "请输入股票代码",
// "请输入委托价格", "请输入数量", "股票代码必须为完整6位".
//
// Subclasses give the default price, the maximum quantity, the order and the positions grid.
// Main thread; the answers do nothing once the page is gone.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "MRDPackageData2940.h"
#include "QVEntrustPriceView.h"
#include "TradeMarginModel.h"
#include "WTOrderFormBase.h"
#include "WTSubMenus.h"
#include "YRKKeyPadView.h"
#include "YRKPageJumpServices.h"
#include "YRKSocketDataRequest.h"

namespace yrk {

extern template class WTOrderFormBase<WTCommonQuickJumpViewController>;
extern template class WTQuotedOrderForm<WTCommonQuickJumpViewController>;

class WTMarginEntrustBaseController : public WTQuotedOrderForm<WTCommonQuickJumpViewController>,
                                      public QVEntrustPriceViewDelegate,
                                      public YRKKeyPadViewDelegate,
                                      public YRKJumpArgumentsReceiver {
  FND_CLASS(WTMarginEntrustBaseController)

 public:
  static constexpr double kFormTop = 40;
  static constexpr char kNoLimit[] = "--";

  void init() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  // "busSellType", "stockCode", "sellShareholderAccount".
  void applyJumpArguments(const fnd::Value& arguments) override;

  void stopEditing(const fnd::Notification& notification) override;
  void setRMBContent();
  void clearView(bool clearCode) override;
  void priceClick(const ui::Button& button);
  void initPriceData(const std::shared_ptr<TRDPackageData11102>& data) override;
  void requestStaticData();
  void requestMarketFormHQ();
  void setpriceSynchronousWithHQ();
  void selectPrice(const std::string& price) override { WTQuotedOrderForm::selectPrice(price); }
  uint32_t keyPadOperations() const override { return kPosition; }
  void YRKKeyPadViewPosition(YRKKeyPadView& keyPad, double scale) override;

  virtual void requestHoldList() {}

  // The market prefix of an account type (TradeMargin::marketPrefix).
  static std::string prefixWithExchangeCode(const std::string& accountType);

  // ---- form ----
  const std::shared_ptr<ui::Label>& upLimitTitle() const { return upLimitTitle_; }
  const std::shared_ptr<ui::Label>& downLimitTitle() const { return downLimitTitle_; }
  const std::shared_ptr<ui::Label>& upLimitLabel() const { return upLimitLabel_; }
  const std::shared_ptr<ui::Label>& downLimitLabel() const { return downLimitLabel_; }
  const std::shared_ptr<ui::Button>& upLimitButton() const { return upLimitButton_; }
  const std::shared_ptr<ui::Button>& downLimitButton() const { return downLimitButton_; }
  const std::shared_ptr<ui::TextField>& amountField() const { return amountField_; }
  const std::shared_ptr<ui::Label>& RMBLabel() const { return RMBLabel_; }
  const std::shared_ptr<ui::Button>& submitBtn() const { return submitBtn_; }
  const std::shared_ptr<QVEntrustPriceView>& entrustPriceView() const { return entrustPriceView_; }
  const std::shared_ptr<YRKKeyPadView>& keyPad() const { return keyPad_; }
  const TradeMarginModel& marginModel() const { return *marginModel_; }

  int32_t busSellType() const { return busSellType_; }
  void setBusSellType(int32_t v) { busSellType_ = v; }
  const TradeMargin::EntrustKind& entrustKind() const { return TradeMargin::entrustKind(busSellType_); }
  const std::string& stockCode() const { return stockCode_; }
  void setStockCode(const std::string& v) { stockCode_ = v; }
  const std::string& sellShareholderAccount() const { return sellShareholderAccount_; }
  void setSellShareholderAccount(const std::string& v) { sellShareholderAccount_ = v; }
  int32_t decimalPoint() const { return decimalPoint_; }
  float lastClosePrice() const { return lastClosePrice_; }

 protected:
  // Sets the price field's decimals, step and step pictures.
  void setPriceDigits(int32_t digits) override;
  // The bottom of the form (under the five levels), where a subclass adds its own views.
  double formBottom() const;

  std::string formProblem() const override;
  bool isFormOfFamily(const ui::ViewController& page) const override;
  void requestQuote(const std::string& code, TradeRequestHelper::TypedHandler<TRDPackageData11102> onQuote) override;
  void quoteWillBeAsked() override { noNeedRefreshPrice_ = false; }
  void quoteAnswered(const std::shared_ptr<TRDPackageData11102>& data) override;
  void refreshQuote() override { requestMarketFormHQ(); }
  void updateOrderAmount() override { setRMBContent(); }

 private:
  std::shared_ptr<ui::Label> upLimitTitle_, downLimitTitle_, upLimitLabel_, downLimitLabel_;
  std::shared_ptr<ui::Button> upLimitButton_, downLimitButton_;
  std::shared_ptr<ui::TextField> amountField_;
  std::shared_ptr<ui::Label> RMBLabel_;
  std::shared_ptr<ui::Button> submitBtn_;
  std::shared_ptr<QVEntrustPriceView> entrustPriceView_;
  std::shared_ptr<YRKKeyPadView> keyPad_;
  std::shared_ptr<TradeMarginModel> marginModel_;
  std::shared_ptr<YRKSocketDataRequest> socketHelper_;

  int32_t busSellType_ = 0;
  std::string stockCode_;
  std::string sellShareholderAccount_;
  int32_t decimalPoint_ = -1;
  float lastClosePrice_ = 0;
  bool noNeedRefreshPrice_ = false;
  // A five-level answer came before the price digits and was set aside: asked again once they come.
  bool levelsAwaitDigits_ = false;
};

}  // namespace yrk
