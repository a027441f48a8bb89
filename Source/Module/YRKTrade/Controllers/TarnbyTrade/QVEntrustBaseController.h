#pragma once
// QVEntrustBaseController: the order form of the affiliated broker's buy and sell pages, under
// the five-button quick-jump bar (WTQuickJumpViewController), on the levels form
// (WTMarketLevelsForm.h). Openers set busSellType (0 buy, 1 sell: colours, price field, default
// level) and may set stockCode (used when it has exactly six characters), as jump arguments too.
//
// Frames (W the screen width, a = W - 140, f = a/2 + 10): the account box (10, 40, a x 30;
// "<type name> <account>" rows); the code field (10, 80) with the name right-aligned from
// a/2 - 20 to a; the price field (10, 120); at y 159 "跌停:" and at f "涨停:", captions 40 wide,
// values 50 wide (shrunk to fit; the limit-up one in pure red), each under an 85 x 20 button at
// y 161; the quantity field (10, 190) with the available quantity from f, a/2 - 5 wide; the value
// line (y 218) ending at x a + 10; the submit button (10, 235, a x 30); the five levels
// (a + 20, 40, W - a - 30, 225).
// Identifiers "QV…" ("QVOrderValue" the value line).
//
// Channels: each request reads its channel from the data manager's YunLoginType when it is
// made (channel()). The quote (11102) goes on the trade protocol channel; the market's static
// and dynamic data through sendStaticDataRequest and sendLevelsRequest (the market socket on
// every channel). After the levels of the trade protocol channel, the limits take the price
// record's limit-up and limit-down texts (when the shown limit-up differs from the record's at
// its decimals), the default price is offered once per quote request and, while the available
// quantity is empty, the shareholder account of the security's market is chosen and the
// available quantity asked (requestAvailableAmount).
//
// The check before an order (first failing, in the trade alert): "无股东账号信息，不能下单" (the
// trade protocol channel only), "请输入股票代码", "请输入委托价格", "请输入数量",
// "股票代码必须为完整6位". Clearing also empties the quick-trade price hand-overs; leaving the
// page empties the quick-trade hand-overs (code, type, price) and stops the timer.
//
// The quote on the broker HTTP gateway channel (YunLoginType 2): the market's static data of the
// bare code answers with the securities of those digits; the first Shanghai or Shenzhen share
// (type 1 or 16) names the market code (JZYStockCode), whose static data sets the decimals, the
// limits, the previous close and the name (at the security's decimals: a mend of the two fixed
// decimals), then the levels, whose first answer with the price field empty gives the default
// price (buy: the ask 1, sell: the bid 1; else the latest, else the opening price; a quick-trade
// hand-over price wins) and asks the available quantity (QVEntrustGateway.cpp).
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

#include <memory>
#include <string>

#include "TradeEntrustModel.h"
#include "WTMarketLevelsForm.h"

namespace yrk {

class MRDPackageData2940;

class QVEntrustBaseController : public WTMarketLevelsForm<WTQuickJumpViewController> {
  FND_CLASS(QVEntrustBaseController)

 public:
  static constexpr gfx::Color kBuyBorder = gfx::Color::fromRGB(233, 48, 48);
  static constexpr gfx::Color kSellBorder = gfx::Color::fromRGB(53, 114, 241);

  // The channel of a request, read from the data manager's YunLoginType at each request.
  enum class Channel { Socket, Platform, Gateway };
  static Channel channel();

  void init() override;
  void viewWillDisappear(bool animated) override;
  void setpriceSynchronousWithHQ() override;

  void viewWillAppear(bool animated) override;
  void clearView(bool clearCode) override;

  const TradeEntrustModel& entrustModel() const { return *entrustModel_; }
  bool isBuySide() const { return busSellType() == 0; }

  // ---- the broker HTTP gateway's quote (QVEntrustGateway.cpp) ----
  // The static data of one market code ("SH"/"SZ" and the six digits).
  void requestJZYStaticData(const std::string& marketCode);
  // The default price from a levels answer: the side's best level, else the latest, else the
  // opening price, at the security's decimals; a quick-trade hand-over price wins.
  void initJZYPriceData(const MRDPackageData2940& data);
  const std::string& JZYStockCode() const { return JZYStockCode_; }
  int32_t stkType() const { return securityType(); }

  // ---- the open trading platform's quote ----
  // The real-time quote of a product code ("600100.SS").
  void requestMarketPrice(const std::string& productCode);
  // Takes a quote {"prod_name", "last_px", "preclose_px", "up_px", "down_px"}.
  void initHSYPriceData(const fnd::Value& quote);
  // The exchange prefix of a product code: nine characters with a "."; "SS" "SH", "SZ" "SZ", else "".
  static std::string getExchange(const std::string& productCode);
  const std::string& HSYStockCode() const { return HSYStockCode_; }

 protected:
  WTMarketLevelsFrames levelsFrames(double screenWidth) const override;
  bool buySide() const override { return isBuySide(); }
  void clearHandOvers() override;

  std::string formProblem() const override;
  bool isFormOfFamily(const ui::ViewController& page) const override;
  void requestQuote(const std::string& code, TradeRequestHelper::TypedHandler<TRDPackageData11102> onQuote) override;
  // The market data of the security, per channel.
  void sendStaticDataRequest(const std::string& marketCode) override;
  void sendLevelsRequest(const std::string& marketCode) override;
  void staticDataReplied(const fnd::Value& reply) override;
  void levelsReplied(const MRDPackageData2940& data) override;
  void levelsShown() override;
  // The exchange prefix the market data of the code is asked with, by channel (the platform's:
  // the product code's exchange), and the gateway's market code for the levels.
  std::string marketPrefix() const override;
  std::string levelsMarketCode() const override;

  // The platform's code wizard for a six-digit code, then its quote.
  void requestPlatformQuote(const std::string& code);
  // After the static data on the platform channel: limits and price at the security's decimals.
  void showPlatformPrices();
  // A static-data answer on the gateway channel: the security's static data (limits, previous
  // close, name, market code; then the levels), or the list a bare code is answered with.
  void jzyStaticDataAnswered(const fnd::Value& reply);

  std::string HSYStockCode_;
  float hsyLimitUp_ = 0, hsyLimitDown_ = 0, hsyCurrentPrice_ = 0;
  // The gateway's market code of the security, found by the static data.
  std::string JZYStockCode_;

 private:
  std::shared_ptr<TradeEntrustModel> entrustModel_;
};

}  // namespace yrk
