#pragma once
// QVEntrustBaseController: the order form of the affiliated broker's buy and sell pages, under
// the five-button quick-jump bar (WTQuickJumpViewController), on the order-form base
// (WTOrderFormBase.h). Openers set busSellType (0 buy, 1 sell: colours, price field, default
// level) and may set stockCode (used when it has exactly six characters), as jump arguments too.
//
// Form (W the screen width, a = W - 140, f = a/2 + 10; the bar 30 high on top): the shareholder
// account box (10, 40, a x 30; "<type name> <account>" rows); the code field (10, 80, "股票代码")
// with the name right-aligned over its right half; the price field (10, 120; buy
// PriceUpdownTextField, sell PriceSellUpdownTextField; step 0.01 and 2 decimals until the
// security's decimals are known); at y 159 "跌停:" (value green 62/163/81) and at f "涨停:"
// (value red), "--" until a quote, each under a button taking its value as the price; the
// quantity field (10, 190) with the position keypad (YRKKeyPadView type 3) as its keyboard and
// the available quantity right-aligned over its right half (grey 163, font 12); the value line
// (y 218, font 13, 84/79/86) ending at x a + 10; the submit button (10, 235, a x 30) with the
// side's picture; the five levels (QVEntrustPriceView) at (a + 20, 40, W - a - 30, 225). The side
// colour (buy 233/48/48, sell 53/114/241) borders the box, the three fields and the levels. The
// navigation bar's refresh button reloads the page's positions (requestHoldList).
//
// The quote (trade protocol channel): the code's price record (11102; logged out, the progress
// display shows for at most 20 s and nothing is sent) gives the name, the account type, the
// price decimals (priceUnit), the previous close and, once per quote request with the price
// field empty, the default price (setEntrustPrice); then the market's static data (2939, the
// account type's exchange prefix before the code) sets the decimals (the price field's digits,
// step and step pictures) and the dynamic data (2940) fills the five levels against the previous
// close; after each of those the limits take the price record's limit-up and limit-down texts
// and, while the available quantity is empty, the shareholder account of the security's market is
// chosen and the available quantity asked (requestAvailableAmount). Until the decimals are known
// a levels reply only asks the static data again (and the levels follow it at once). While a
// form of this family is in front, a 5-second timer asks the levels again. Failures change
// nothing (a static-data failure leaves the decimals unknown).
//
// The quote on the broker HTTP gateway channel (YunLoginType 2): the market's static data of the
// bare code answers with the securities of those digits; the first Shanghai or Shenzhen share
// (type 1 or 16) names the market code (JZYStockCode), whose static data sets the decimals, the
// limits, the previous close and the name (at the security's decimals: a mend of the two fixed
// decimals), then the levels, whose first answer with the price field empty gives the default
// price (buy: the ask 1, sell: the bid 1; else the latest, else the opening price; a quick-trade
// hand-over price wins) and asks the available quantity (QVEntrustGateway.cpp).
//
// The code field: a text change with fewer than six characters, or while it is not edited,
// clears the form but the code; six end editing and ask the quote; more are cut to six and ask
// nothing. Quantity and price changes recompute the value line ("￥%0.3f" of quantity × price,
// empty for 0); the quantity is cut to nine characters. Position keys ("全仓", "半仓", "1/3仓",
// "1/4仓"): the available quantity times the fraction, cut to whole hundreds.
//
// The check before an order (first failing, in the trade alert): "无股东账号信息，不能下单" (the
// trade protocol channel only), "请输入股票代码", "请输入委托价格", "请输入数量",
// "股票代码必须为完整6位". Clearing (clearView) empties the name, price, available quantity,
// quantity and value, the limits back to "--", the levels, and the quick-trade price hand-overs.
// Leaving the page empties the quick-trade hand-overs and stops the timer.
//
// The quote (open trading platform channel, QVPlatformChannel.cpp): the platform's code wizard
// ("SS,SZ") gives the product code (HSYStockCode, "600100.SS"), its real-time quote the name,
// the latest price, the previous close and the limits; the price (the latest, else the previous
// close, when the field is empty; a quick-trade hand-over price wins) and the limits show at the
// security's decimals once the market's static data (the product's exchange prefix) gave them;
// then the levels as above. Refusals of the wizard or the quote change nothing.
//
// Subclasses give the default price, the available quantity, the order and the positions.
// Main thread; answers do nothing once the page is gone.

#include <cstdint>
#include <memory>
#include <string>

#include "QVEntrustPriceView.h"
#include "TradeEntrustModel.h"
#include "WTOrderFormBase.h"
#include "WTSubMenus.h"
#include "YRKKeyPadView.h"
#include "YRKPageJumpServices.h"
#include "YRKSocketDataRequest.h"

namespace yrk {

class MRDPackageData2940;

extern template class WTOrderFormBase<WTQuickJumpViewController>;
extern template class WTQuotedOrderForm<WTQuickJumpViewController>;

class QVEntrustBaseController : public WTQuotedOrderForm<WTQuickJumpViewController>,
                                public QVEntrustPriceViewDelegate,
                                public YRKKeyPadViewDelegate,
                                public YRKJumpArgumentsReceiver {
  FND_CLASS(QVEntrustBaseController)

 public:
  static constexpr char kNoLimit[] = "--";
  static constexpr gfx::Color kBuyBorder = gfx::Color::fromRGB(233, 48, 48);
  static constexpr gfx::Color kSellBorder = gfx::Color::fromRGB(53, 114, 241);

  // The channel of a request, read from the data manager's YunLoginType at each request.
  enum class Channel { Socket, Platform, Gateway };
  static Channel channel();

  void init() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  // "busSellType", "stockCode".
  void applyJumpArguments(const fnd::Value& arguments) override;

  void stopEditing(const fnd::Notification& notification) override;
  void clearView(bool clearCode) override;
  void setRMBContent();
  void priceClick(const ui::Button& button);
  void initPriceData(const std::shared_ptr<TRDPackageData11102>& data) override;
  void requestStaticData();
  void requestMarketFormHQ();
  void setpriceSynchronousWithHQ();
  void selectPrice(const std::string& price) override { WTQuotedOrderForm::selectPrice(price); }
  uint32_t keyPadOperations() const override { return kPosition; }
  void YRKKeyPadViewPosition(YRKKeyPadView& keyPad, double scale) override;

  // Reloads the positions under the form.
  virtual void requestHoldList() {}

  // ---- the broker HTTP gateway's quote (QVEntrustGateway.cpp) ----
  // The static data of one market code ("SH"/"SZ" and the six digits).
  void requestJZYStaticData(const std::string& marketCode);
  // The default price from a levels answer: the side's best level, else the latest, else the
  // opening price, at the security's decimals; a quick-trade hand-over price wins.
  void initJZYPriceData(const MRDPackageData2940& data);
  const std::string& JZYStockCode() const { return JZYStockCode_; }
  int32_t stkType() const { return stkType_; }

  // The exchange prefix of an account type: 2, 4, 6, 8, 9, 10 "SZ"; 3, 5, 7 "SH"; else "".
  static std::string prefixWithExchangeCode(const std::string& accountType);

  // ---- the open trading platform's quote ----
  // The real-time quote of a product code ("600100.SS").
  void requestMarketPrice(const std::string& productCode);
  // Takes a quote {"prod_name", "last_px", "preclose_px", "up_px", "down_px"}.
  void initHSYPriceData(const fnd::Value& quote);
  // The exchange prefix of a product code: nine characters with a "."; "SS" "SH", "SZ" "SZ", else "".
  static std::string getExchange(const std::string& productCode);
  const std::string& HSYStockCode() const { return HSYStockCode_; }

  // ---- form ----
  const std::shared_ptr<ui::Label>& upLimitLabel() const { return upLimitLabel_; }
  const std::shared_ptr<ui::Label>& downLimitLabel() const { return downLimitLabel_; }
  const std::shared_ptr<ui::Button>& upLimitButton() const { return upLimitButton_; }
  const std::shared_ptr<ui::Button>& downLimitButton() const { return downLimitButton_; }
  const std::shared_ptr<ui::TextField>& amountField() const { return amountField_; }
  const std::shared_ptr<ui::Label>& RMBLabel() const { return RMBLabel_; }
  const std::shared_ptr<ui::Button>& submitBtn() const { return submitBtn_; }
  const std::shared_ptr<QVEntrustPriceView>& entrustPriceView() const { return entrustPriceView_; }
  const std::shared_ptr<YRKKeyPadView>& keyPad() const { return keyPad_; }
  const TradeEntrustModel& entrustModel() const { return *entrustModel_; }

  int32_t busSellType() const { return busSellType_; }
  void setBusSellType(int32_t v) { busSellType_ = v; }
  bool isBuySide() const { return busSellType_ == 0; }
  const std::string& stockCode() const { return stockCode_; }
  void setStockCode(const std::string& v) { stockCode_ = v; }
  int32_t decimalPoint() const { return decimalPoint_; }
  float lastClosePrice() const { return lastClosePrice_; }

 protected:
  // Sets the price field's decimals, step and step pictures.
  void setPriceDigits(int32_t digits) override;
  // The bottom of the five levels, where a subclass puts its positions.
  double formBottom() const;

  std::string formProblem() const override;
  bool isFormOfFamily(const ui::ViewController& page) const override;
  void requestQuote(const std::string& code, TradeRequestHelper::TypedHandler<TRDPackageData11102> onQuote) override;
  void quoteWillBeAsked() override { noNeedRefreshPrice_ = false; }
  void quoteAnswered(const std::shared_ptr<TRDPackageData11102>& data) override;
  void refreshQuote() override { requestMarketFormHQ(); }
  void updateOrderAmount() override { setRMBContent(); }
  // The default price once per quote request (the price field empty, the quote with its levels).
  void offerDefaultPrice(const TRDPackageData11102& data);
  // The exchange prefix the market data of the code is asked with, by channel.
  std::string marketPrefix() const;
  // The platform's code wizard for a six-digit code, then its quote.
  void requestPlatformQuote(const std::string& code);
  // After the static data on the platform channel: limits and price at the security's decimals.
  void showPlatformPrices();

  std::string HSYStockCode_;
  float hsyLimitUp_ = 0, hsyLimitDown_ = 0, hsyCurrentPrice_ = 0;

  // A static-data answer on the gateway channel: the security's static data (limits, previous
  // close, name, market code; then the levels), or the list a bare code is answered with.
  void jzyStaticDataAnswered(const fnd::Value& reply);

 private:
  std::shared_ptr<ui::Label> upLimitTitle_, downLimitTitle_, upLimitLabel_, downLimitLabel_;
  std::shared_ptr<ui::Button> upLimitButton_, downLimitButton_;
  std::shared_ptr<ui::TextField> amountField_;
  std::shared_ptr<ui::Label> RMBLabel_;
  std::shared_ptr<ui::Button> submitBtn_;
  std::shared_ptr<QVEntrustPriceView> entrustPriceView_;
  std::shared_ptr<YRKKeyPadView> keyPad_;
  std::shared_ptr<TradeEntrustModel> entrustModel_;
  std::shared_ptr<YRKSocketDataRequest> socketHelper_;

  int32_t busSellType_ = 0;
  std::string stockCode_;
  int32_t decimalPoint_ = -1;
  int32_t stkType_ = 0;
  float lastClosePrice_ = 0;
  bool noNeedRefreshPrice_ = false;
  // A levels reply came before the decimals and was set aside: asked again once they come.
  bool levelsAwaitDigits_ = false;
  // The gateway's market code of the security, found by the static data.
  std::string JZYStockCode_;
};

}  // namespace yrk
