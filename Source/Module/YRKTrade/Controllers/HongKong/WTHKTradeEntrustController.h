#pragma once
// WTHKTradeEntrustController "委托买入" / "委托卖出": the order page of the Hong Kong broker account
// for Hong Kong, US and Shanghai and Shenzhen codes, on the Hong Kong form base (WTHKEntrustForm.h:
// the price, quantity and maximum rows, the buttons, keyboard avoidance and the order's answers;
// under it the order-form base's code and name fields, refresh timer, check and dialogs).
// Openers set entrustDirection (0 buy, other
// sell) and, where they have one, stockCode (menu, asset rows, the stock page's quick trade, the
// browser).
//
// Form (W the screen width; labels at (10, y, 70 x 30), controls at x 80): y 10 "客户号" (the login's
// account), 45 "证券代码" (110 wide, letters, digits and "." only, upper-cased) with the name at x
// 200, 80 "委托方式" (the order types the broker offers for the code's market; Hong Kong prefers
// "E", "A" hides the price), 115 "委托价格" (with the currency inside at x W - 170), 150 the
// quantity, 185 the maximum quantity; at 225 the action button and "清空"; the quote panel
// (WTHKTradePriceView) from y 270, and a trade keypad (type 3) for the quantity whose position keys
// give 1, 1/2, 1/3 and 1/4 of the maximum.
//
// A typed code: a letter first is a US code ("美元", quote 1.5 s after the last key from the "NY"
// and the "NS" market), five digits Hong Kong ("港币", 1.5 s), six or more digits mainland
// ("人民币", at once; a Shanghai B share "美元", a Shenzhen B share "港币", the currencies they
// trade in, which the buyable quantity takes too). The quote fills the name, the panel and, for an empty price field, the best
// ask (buy) or bid (sell), else the latest price; decimals and steps by market (mainland 2 and
// 0.01 / 100; US 3 and 0.01 / 100; Hong Kong 3 and the tick table's step / shares a hand); a
// six-digit code is refreshed every 5 s; a quote that answers after the code was changed or the
// form emptied is dropped (it would propose another security's price). The maximum: a buy from
// the available funds (15004) in the code's currency by the rates (15050), a sell from the
// holdings (15002); both cached until a new code or an order.
//
// Sending: the checks ("请输入证券代码", "请输入委托价格", "请输入买入数量", "买入数量必须大于0",
// "买入价格必须大于0"; the sell texts for a sell), then the confirmation "提示信息" (unless switched
// off in the settings) with the code, name, order type, price, currency and quantity, then 15006.
// The form is emptied as the order goes. Answers:
// - an entrust number: "委托下单成功，委托编号<n>" ("详细信息");
// - the broker's message (no number): "提示" with "取消" / "确定"; "确定" sends the kept order
//   once more, as it went, with the confirm warning "Y" (the emptied form is never sent);
// - a refusal: its text; no answer, or an answer with neither message nor number: the outcome is
//   unknown and the page says so, pointing to today's orders, and never claims the order placed;
//   nothing is sent again by itself.
// An order without exchange name (Shenzhen A) or without an order type is not sent and says why.
// Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "MRDPackageData2939.h"
#include "MRDPackageData2940.h"
#include "TradeHKModel.h"
#include "WTHKEntrustForm.h"
#include "WTHKTradePriceView.h"
#include "YRKKeyPadView.h"

namespace yrk {

class YRKSocketDataRequest;

class WTHKTradeEntrustController : public WTHKEntrustForm<HKTradeOrder>,
                                   public RefreshQuotationButtonDelegate,
                                   public YRKKeyPadViewDelegate {
  FND_CLASS(WTHKTradeEntrustController)

 public:
  static constexpr double kQuoteDelay = 1.5;
  // The broker's message over an order (the risk alert of the form base).
  static constexpr int64_t kMessageTag = kRiskTag;

  WTHKTradeEntrustController();

  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  // A page jump's "stockCode", "entrustDirection" and "isFromQuickTrade".
  void applyJumpArguments(const fnd::Value& arguments) override;

  void stopEditing(const fnd::Notification& notification) override;
  void setOfferPlateType();
  void dropdownListDidSelectRowAtIndexPath(EntrustDropDownList& list, const ui::IndexPath& ip) override;
  // The confirmation, or the order when the settings switch it off.
  void submitEntrust() override;
  void sendTradeRequest() override;
  void clearView(bool clearCode) override;
  bool textFieldShouldChangeCharactersInRangeReplacementString(ui::TextField& field, gfx::TextRange range,
                                                               const std::string& text) override;
  void textFieldDidEndEditing(ui::TextField& field) override;
  void updownTextFieldChangeTextValue(UpdownTextField& field, const std::string& text) override;

  // ---- quote, steps, quantities ----
  void requestMarketData();
  void requestUSAMarketData();
  void request2940(const std::string& marketCode);
  void refreshQuotation() override;
  void showRefreshProgress() override;
  std::optional<int64_t> riseAndFallStyle() const override { return riseAndFallColorStyle_; }
  void setPriceData();
  void requestPriceList();
  void setPriceIncrement();
  void calculateAvailableAmount();
  void requestExchangeRate();
  void toCalculateCanBuyNumber();
  void toCalculateCanSellNumber();
  void YRKKeyPadViewPosition(YRKKeyPadView& pad, double scale) override;
  uint32_t keyPadOperations() const override { return kPosition; }
  std::string splicingStockCode() const;

  // ---- properties ----
  bool isFromQuickTrade() const { return isFromQuickTrade_; }
  HKTradeMarketType stockCodeMarketType() const { return stockCodeMarketType_; }
  bool whetherOrderConfirmation() const { return whetherOrderConfirmation_; }
  const std::shared_ptr<ui::Label>& accountLabel() const { return accountLabel_; }
  const std::shared_ptr<ui::TextField>& codeField() const { return codeField_; }
  const std::shared_ptr<ui::Label>& nameLabel() const { return nameField_; }
  const std::shared_ptr<EntrustDropDownList>& orderTypeList() const { return orderTypeList_; }
  const std::shared_ptr<ui::TextField>& cantEditpriceField() const { return cantEditpriceField_; }
  const std::shared_ptr<UpdownTextField>& quantityField() const { return quantityField_; }
  const std::shared_ptr<ui::Label>& currencyLabel() const { return currencyLabel_; }
  const std::shared_ptr<ui::Label>& maximumLabel() const { return maximumLabel_; }
  const std::shared_ptr<WTHKTradePriceView>& priceView() const { return priceView_; }
  const std::vector<std::string>& specifyQuotationPlateCodeArray() const { return plateCodes_; }
  const std::vector<std::string>& specifyQuotationPlateNameArray() const { return plateNames_; }
  const std::vector<PriceIncrement>& priceIncrementData() const { return priceIncrementData_; }
  const std::shared_ptr<MRDPackageData2939>& data2939() const { return data2939_; }
  const std::shared_ptr<fnd::Timer>& quoteTimer() const { return updateTime(); }
  std::string confirmationText() const;

 protected:
  std::string formProblem() const override;
  void refreshQuote() override { refreshQuotation(); }
  bool isFormOfFamily(const ui::ViewController& page) const override;
  void placeOrder(const HKTradeOrder& order) override;
  HKTradeOrder orderAfterRisk(HKTradeOrder order) const override;

 private:
  // The dynamic quote (2940) of a market code: kept, then `then` (failures only end the progress display).
  void requestLevels(const std::string& marketCode, std::function<void(WTHKTradeEntrustController&)> then);
  void scheduleQuote(double delay, bool us);
  void choosePriceField(const std::string& code);

  bool isFromQuickTrade_ = false;
  HKTradeMarketType stockCodeMarketType_ = 0;
  fnd::Value theOfferTypeArray_ = fnd::Value::array();
  std::vector<std::string> plateCodes_, plateNames_;
  bool whetherOrderConfirmation_ = true;
  int64_t riseAndFallColorStyle_ = 0;
  int32_t exchangeName_ = 0;
  std::shared_ptr<MRDPackageData2939> data2939_;
  std::shared_ptr<MRDPackageData2940> data2940_;
  std::vector<PriceIncrement> priceIncrementData_;
  // The available funds of the last balance answer (kept until a new code or an order).
  std::optional<double> availableFunds_;
  fnd::Value ownedSubsidiary_ = fnd::Value::array();
  fnd::Value exchangeRateArray_ = fnd::Value::array();
  bool isNeedReturnCalculate_ = false;
  bool isSuccessfulDeal_ = false;
  // Counts the forms cleared (every new code): a delayed quote or a quote answer asked under an
  // older count belongs to a code the form no longer holds and is dropped.
  uint64_t quoteGeneration_ = 0;
  std::shared_ptr<TradeHKModel> model_;
  std::shared_ptr<YRKSocketDataRequest> marketRequest_;
  std::shared_ptr<ui::Label> accountLabel_, currencyLabel_, maximumLabel_;
  std::shared_ptr<ui::TextField> cantEditpriceField_;
  std::shared_ptr<EntrustDropDownList> orderTypeList_;
  std::shared_ptr<UpdownTextField> quantityField_;
  std::shared_ptr<WTHKTradePriceView> priceView_;
  std::shared_ptr<YRKKeyPadView> keyPad_;
};

}  // namespace yrk
