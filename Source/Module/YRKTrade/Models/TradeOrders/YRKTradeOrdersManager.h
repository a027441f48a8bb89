#pragma once
// YRKTradeOrdersManager: ordinary stock orders for one security without an order page, as the
// lightning orders on the minute chart place them. Made for a market-prefixed code ("SH600000"),
// it picks the logged-in account's shareholder account of that market and then:
//
//   queryLimitPrice   11102 ("1003" "0", "1036" code): the limit-up "1172" and limit-down "1173"
//   queryBuyAmount    11110 (account type, shareholder account, exchange "", code, price, "0",
//                     "0", side ""): the largest buy quantity "1061"
//   querySellAmount   11146 (shareholder account, code, 0, 20): the first record's "1061", 0
//                     for an empty list
//   entrustBuy        check, confirm ("委托确认"), 11116 buy ("1396" "1", "1515" "0"); a broker's
//                     warning ("1208") asks "返回" / "确定", and "确定" sends it again forced
//                     ("1396" "0", "1515" "1"); the contract number shows under "提示信息"
//   entrustSell       check, confirm, 11116 sell ("1396" "0", "1515" "1"), the contract number
//
// Codes go without their market prefix (7 or more characters lose the first two); price and
// quantity go as typed. Shareholder account types by market: "SH" 3, 5, 7; "SZ" 2, 4, 6, 8, 9,
// 10 (the first of the account's own list that is a candidate); other markets have none.
//
// The checks before an order, first failure wins, each in an alert "提示" / "确定": "未获取到股票代码",
// "请填写委托价格" (a price whose value is 0), "请填写委托数量", "无匹配的股东账号".
//
// Queries report to their own callbacks only; the manager shows nothing for them. Mend: a
// quantity query without a shareholder account sends nothing and answers at once through its
// failure callback with "无匹配的股东账号" (instead of never answering). Failures carry the request
// layer's text.
//
// Class operations: isLogin (a trade login of an ordinary account), tradeLoginName (the broker
// name without "券商", "**" and the account's last four characters), goTradePage (the trade tab,
// or back to the trade menu on it) and goRevokeTrade (the cancellation list, through the routes
// the trade module installs).
//
// Main thread; every callback comes on the main queue. Several requests may be outstanding, each
// with its own callbacks; the manager keeps no state per request.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Foundation/Object.h"

namespace ui {
class ViewController;
}

namespace yrk {

class YRKTradeDataRequest;

class YRKTradeOrdersManager : public fnd::Object {
  FND_CLASS(YRKTradeOrdersManager)

 public:
  static constexpr char kNoShareholderMsg[] = "无匹配的股东账号";
  static constexpr int32_t kSellQueryCount = 20;

  using LimitSuccess = std::function<void(const std::string& highPrice, const std::string& lowPrice)>;
  using AmountSuccess = std::function<void(int64_t amount)>;
  using Failure = std::function<void(const std::string& text)>;

  // initWithStockCode:
  explicit YRKTradeOrdersManager(const std::string& stockCode);
  ~YRKTradeOrdersManager() override;

  const std::string& stockCode() const { return stockCode_; }
  // Empty when the market has no account type.
  const std::string& accountType() const { return accountType_; }
  const std::optional<std::string>& shareholderAccount() const { return shareholderAccount_; }
  const std::shared_ptr<YRKTradeDataRequest>& tradeRequest() const { return tradeRequest_; }

  void queryLimitPrice(const std::string& code, LimitSuccess success, Failure failure = {});
  void queryBuyAmount(const std::string& code, const std::string& price, AmountSuccess success, Failure failure = {});
  void querySellAmount(const std::string& code, AmountSuccess success, Failure failure = {});
  void entrustBuy(const std::string& code, const std::string& price, const std::string& amount,
                  std::function<void()> success);
  void entrustSell(const std::string& code, const std::string& price, const std::string& amount,
                   std::function<void()> success);

  // ---- steps ----
  // The account type of a market ("SH", "SZ") among the account's own types, or none.
  static std::optional<std::string> _accountTypeFromMarketType(const std::string& market);
  // The shareholder account of accountType(), or none.
  std::optional<std::string> _shareholderAccount() const;
  // The first failing check's message, or "" when the order may go.
  std::string validationMessage(const std::string& code, const std::string& price, const std::string& amount) const;
  // Shows the first failing check's alert; true when all pass.
  bool _validateWithCode(const std::string& code, const std::string& price, const std::string& amount) const;
  // The confirmation's message.
  std::string confirmationMessage(const std::string& code, const std::string& price, const std::string& amount) const;
  void _entrustConfirm(const std::string& code, const std::string& price, const std::string& amount,
                       std::function<void()> okAction);
  void _entrustRiskBuy(const std::string& code, const std::string& price, const std::string& amount,
                       std::function<void()> success);
  static std::string _correctCode(const std::string& code);
  // "委托请求提交成功。合同号为：<number>".
  static std::string successText(const std::string& entrustNumber);

  // ---- class operations ----
  static bool isLogin();
  static std::string tradeLoginName();
  static void goTradePage();
  static void goRevokeTrade();

  // What goRevokeTrade opens, installed by the trade module: whether the login is one of the
  // brokers with their own cancellation page, that page, and the order cancellation list (list
  // type 2). Unset routes open nothing.
  struct Routes {
    std::function<bool()> hasOwnCancellationPage;
    std::function<std::shared_ptr<ui::ViewController>()> ownCancellationPage;
    std::function<std::shared_ptr<ui::ViewController>()> cancellationList;
  };
  static void setRoutes(Routes routes);

 private:
  void sendOrder(int direction, const std::string& code, const std::string& price, const std::string& amount,
                 bool forced, std::function<void()> success);

  std::string stockCode_;
  std::string accountType_;
  std::optional<std::string> shareholderAccount_;
  std::shared_ptr<YRKTradeDataRequest> tradeRequest_;
};

}  // namespace yrk
