#pragma once
// TradeEntrustGateway: the order and position pages' requests over the broker HTTP gateway
// (DLDataManagement's YunLoginType 2; YRKJZYHTTPDataInterface), sent with a page's HTTP trade
// sender (YRKTradeHttpRequest) and read by the gateway's keys:
// - the maximum quantity (600130, MARKET, TRD_ID "0B"/"0S", SECU_CODE, ORDER_PRICE): "TRD_QTY"
//   of the last record that has one (none without);
// - the order (600140, TRD_ID, MARKET, SECU_CODE, ORDER_PRICE, ORDER_QTY): "ORDER_ID" of the
//   first record ("" when the answer holds no record);
// - the positions (600200) and the capital (600120, currency "0"): the answer's records (a null
//   "ANS_COMM_DATA" counts as none).
// With Progress::Shown the page's progress display shows while the request is out; it is hidden
// when the answer comes (the sender answers on the main queue), before the reply or the failure
// is handled.
// Every handler runs on the main queue and only while the page lives.
//
// Failures: a refusal is the gateway's reply (its message through getJZYAlertMessage, which
// answers an expired "SESSION" itself); a failed exchange (time-out, cut connection, an error
// status) hands over the answer's body as text, "" when none came. An order's failure says
// which: a lost answer (no reply, or one without a result code) means the order may have
// reached the broker (lostAnswer).
//
// The market type of a market code (gatewayMarketType): the exchange prefix and the security
// type of the static data: "SH" 1 -> 1, "SH" 16 -> 3, "SZ" 1 -> 0, "SZ" 16 -> 2, else -1.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Foundation/Value.h"
#include "UIKit/ViewController.h"

namespace yrk {

class YRKTradeHttpRequest;

class TradeEntrustGateway {
 public:
  enum class Progress { None, Shown };
  using RecordsHandler = std::function<void(const fnd::Value& records)>;
  // The failure value: the gateway's reply object, or the failed answer's text.
  using FailureHandler = std::function<void(const fnd::Value& failure)>;

  static constexpr char kBuy[] = "0B";
  static constexpr char kSell[] = "0S";

  static int32_t gatewayMarketType(const std::string& marketCode, int32_t stkType);
  // The records of a gateway reply (an empty array for a reply without a list).
  static fnd::Value recordsOf(const fnd::Value& reply);
  // What getJZYAlertMessage is given for a failure: the reply's message, or the failure's text.
  static fnd::Value messageOf(const fnd::Value& failure);
  // Whether a failure is a lost answer (no reply of the gateway came).
  static bool lostAnswer(const fnd::Value& failure);
  // "TRD_QTY" of the last record that carries one.
  static std::optional<std::string> maximumOf(const fnd::Value& records);

  static void requestMaximum(YRKTradeHttpRequest& sender, ui::ViewController& page, const std::string& market,
                             const char* side, const std::string& code, const std::string& price,
                             std::function<void(const std::optional<std::string>& amount)> onAmount);
  static void submitOrder(YRKTradeHttpRequest& sender, ui::ViewController& page, const char* side,
                          const std::string& market, const std::string& code, const std::string& price,
                          const std::string& amount, std::function<void(const std::string& orderId)> onPlaced,
                          FailureHandler onFailure);
  static void requestPositions(YRKTradeHttpRequest& sender, ui::ViewController& page, Progress progress,
                               RecordsHandler onRecords, FailureHandler onFailure);
  static void requestCapital(YRKTradeHttpRequest& sender, ui::ViewController& page, RecordsHandler onRecords,
                             FailureHandler onFailure);
  // Sends a gateway request with the page's progress display; the reply's records or the failure.
  static void send(YRKTradeHttpRequest& sender, ui::ViewController& page, const fnd::Value& request,
                   Progress progress, RecordsHandler onRecords, FailureHandler onFailure);
};

}  // namespace yrk
