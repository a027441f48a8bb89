#pragma once
// The coin payment server's replies and the one way to ask it.
//
// YRKHpPayOrderResp: an order reply {"Err", "Data"}. With Err not 0, err_Code and err_Desc are
// Data "Code" and "Desc". PaySource ("pay_src", "" when missing), order_id ("orderid") and
// wxProdName ("product_name") are always read; the store order's fields (iAmount "amount" as
// received, iOrderDt "orderDt" seconds written "yyyy-MM-dd'T'HH:mm:ss.SSSZ", iSerialId
// "serialId", iVender "vendor" as received) only when there is no "orderid". A missing or
// broken reply reads as an empty one.
//
// YRKHpAliPayResp: the Alipay packet: "data" an object -> xmlStr its "value"; "data" a text ->
// errorMsg.
//
// fetchPayOrder asks "<PayServer setting><path and query>" synchronously (off the main thread)
// and answers the JSON (nil on failure). The user's browser token travels only in the header
// "X-Session-Token" and only over https to a token host; never in the query, never logged.
//
// orderPaid asks "/pay/orderstate?orderid=<id>" the same way: true only when the server reports
// the user's order paid ("Err" 0, "Data" "orderid" the order, "paid" 1); a payment kit's word
// alone is no payment.
//
// fenOfYuan: a price in whole fen, rounded from the decimal yuan (a number or a numeric text):
// 6 -> 600, "0.53" -> 53, 12.5 -> 1250; 0 for anything that is not a number of at least 0.
//
// Any thread.

#include <cstdint>
#include <string>

#include "Foundation/Value.h"
#include "YRKWebSocketResponse.h"

namespace yrk {

class YRKHpPayOrderResp : public YRKWebSocketResponse {
  FND_CLASS(YRKHpPayOrderResp)

 public:
  explicit YRKHpPayOrderResp(fnd::Value respDic);

  int64_t err_Code = 0;
  std::string err_Desc;
  std::string PaySource;
  std::string order_id;
  std::string wxProdName;
  fnd::Value iAmount;
  std::string iOrderDt;
  std::string iSerialId;
  fnd::Value iVender;
};

class YRKHpAliPayResp : public YRKWebSocketResponse {
  FND_CLASS(YRKHpAliPayResp)

 public:
  explicit YRKHpAliPayResp(fnd::Value respDic);
  std::string xmlStr;
};

namespace YRKHpPayOrders {

inline constexpr char kProductPagePath[] = "/pay/prodiossb";
inline constexpr char kOrderPath[] = "/pay/getorderid";
inline constexpr char kStoreOrderPath[] = "/pay/getordidios";
inline constexpr char kOrderStatePath[] = "/pay/orderstate";

// The payment server's base address (the setting "PayServer", without a trailing '/').
std::string payServer();
fnd::Value fetchPayOrder(const std::string& pathAndQuery);
bool orderPaid(const std::string& orderId);
int64_t fenOfYuan(const fnd::Value& yuan);
// "yyyy-MM-dd'T'HH:mm:ss.SSSZ" of a time in seconds since 1970 (local time, "+0800" form).
std::string orderDate(double seconds);

}  // namespace YRKHpPayOrders

}  // namespace yrk
