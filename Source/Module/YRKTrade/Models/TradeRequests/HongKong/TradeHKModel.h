#pragma once
// TradeHKModel: the requests of the Hong Kong broker account's order page and what their replies
// say (the page wires it; the sums are here so that they are checked without a window).
// - market information (15048): the order types by market (1004 market, 9031 code, 9032 name);
// - exchange rates (15050): Hong Kong dollars a unit of "USD" and "CNY" (1311, 5002);
// - balance (15004): the available funds in Hong Kong dollars (1078) of the reply's last record;
// - holdings (15002, start 0 and count 0): the sellable quantity (1061) by code (1036);
// - the tick table (15064, type "0"): bands of 5005 step, 1175 start, 1174 end, 5006 type;
// - the order (15006) with the progress display; its result or failure text goes to the page.
// The queries go quietly: their failures only end the progress display.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "HKTradeUtils.h"
#include "TradeRequestHelper.h"

namespace yrk {

class TRDSimplyResult;

// One order as it went out (sent again as it was when the broker's message is confirmed).
struct HKTradeOrder {
  std::string direction, exchangeName, code, price, quantity, orderType;
  std::string confirmWarning = "N";
};

class TradeHKModel {
 public:
  static constexpr char kNoExchangeText[] = "该市场的证券暂不支持委托";
  static constexpr char kNoOrderTypeText[] = "未取得该市场的委托方式，请稍后再试";

  TradeHKModel() = default;
  explicit TradeHKModel(std::shared_ptr<YRKTradeDataRequest> sender) : requests_(std::move(sender)) {}

  void requestMarketInformation(ui::ViewController& page, TradeRequestHelper::RowsHandler onRows,
                                std::function<void()> onFailure) const;
  void requestExchangeRates(ui::ViewController& page, TradeRequestHelper::RowsHandler onRows) const;
  void requestBalance(ui::ViewController& page, TradeRequestHelper::RowsHandler onRows) const;
  void requestHoldings(ui::ViewController& page, TradeRequestHelper::RowsHandler onRows) const;
  void requestPriceList(ui::ViewController& page, TradeRequestHelper::RowsHandler onRows) const;
  void submitOrder(ui::ViewController& page, const HKTradeOrder& order,
                   TradeRequestHelper::TypedHandler<TRDSimplyResult> onResult,
                   TradeRequestHelper::FailureHandler onFailure) const;

  // Why an order may not go (an empty exchange name, no order type while the market offers some
  // or none arrived), or nothing.
  static std::optional<std::string> orderProblem(const HKTradeOrder& order);
  // The order types of a market number among the market information records: codes and names.
  static std::pair<std::vector<std::string>, std::vector<std::string>> offerTypes(const fnd::Value& records,
                                                                                  HKTradeMarketType market);
  // The rate of a currency among the rate records (a later record wins; 0 when missing).
  static double rate(const fnd::Value& records, const std::string& currency);
  static std::vector<PriceIncrement> bands(const fnd::Value& records);
  // The available funds (Hong Kong dollars) of the balance records: the last record's; 0 without.
  static double availableFunds(const fnd::Value& records);
  // The currency a six-digit code trades in: Shanghai B shares in US dollars, Shenzhen B shares
  // in Hong Kong dollars, the A shares (and codes of no known market) in renminbi.
  static std::string mainlandCurrencyText(HKTradeMarketType market);
  // The buyable quantity: funds (Hong Kong dollars) turned into the currency of the code's market
  // (US dollars for US codes and Shanghai B shares, renminbi for A shares, none for Hong Kong
  // codes and Shenzhen B shares), divided by the price and the shares a hand, whole hands times
  // the shares a hand; "0" when nothing finite comes out or it is negative.
  static std::string buyableQuantity(double funds, HKTradeMarketType market, double usdRate, double cnyRate,
                                     double price, int32_t perHand);
  // The sellable quantity of a code among the holdings, or "--" when none holds it; nullopt
  // without holdings.
  static std::optional<std::string> sellableQuantity(const fnd::Value& holdings, const std::string& code);
  // A quick ratio of the maximum: whole hundreds (US) or whole hands.
  static int64_t quickQuantity(int64_t maximum, double ratio, HKTradeMarketType market, int32_t perHand);

 private:
  TradeRequestHelper requests_;
};

}  // namespace yrk
