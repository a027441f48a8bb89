#pragma once
// QVEntrustBaseController: the order form of the affiliated broker's buy and sell pages, under
// the five-button quick-jump bar (WTQuickJumpViewController), on the levels form
// (WTMarketLevelsForm.h). Openers set busSellType (0 buy, 1 sell: colours, price field, default
// level) and may set stockCode (used when it has exactly six characters), as jump arguments too.
//
// Frames (W the screen width, a = W - 140, f = a/2 + 10): the account box (10, 40, a x 30;
// "<type name> <account>" rows); the code field (10, 80) with the name right-aligned from
// a/2 - 20 to a; the price field (10, 120); at y 159 "跌停:" and at f "涨停:", captions 40 wide,
// values 50 wide (shrunk to fit), each under an 85 x 20 button at y 161; the quantity field
// (10, 190) with the available quantity from f, a/2 - 5 wide; the value line (y 218) ending at x
// a + 10; the submit button (10, 235, a x 30); the five levels (a + 20, 40, W - a - 30, 225).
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
// Subclasses give the default price, the available quantity, the order and the positions.
// Main thread; answers do nothing once the page is gone.

#include <memory>
#include <string>

#include "TradeEntrustModel.h"
#include "WTMarketLevelsForm.h"

namespace yrk {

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

  const TradeEntrustModel& entrustModel() const { return *entrustModel_; }
  bool isBuySide() const { return busSellType() == 0; }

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
  void levelsShown() override;

 private:
  std::shared_ptr<TradeEntrustModel> entrustModel_;
};

}  // namespace yrk
