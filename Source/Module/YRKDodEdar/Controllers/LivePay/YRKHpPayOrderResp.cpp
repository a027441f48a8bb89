/*
 * Wraps the payment server's JSON in typed replies, and does the asking and the price and date
 * conversion behind them. The constructors read a reply once into plain fields, so callers test
 * members instead of keys. Requests pass through fetchPayOrder, which joins the server address,
 * path and marker and gives nil on failure; orderPaid builds on it and turns the answer into a
 * strict yes or no. The functions keep no state between calls, but a fetch blocks its caller until
 * the answer is there.
 */
#include "YRKHpPayOrderResp.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "DLUserManagement.h"
#include "Foundation/Date.h"
#include "Foundation/DateFormatter.h"
#include "Foundation/Url.h"
#include "YRKAppContext.h"
#include "YRKLiveFetch.h"
#include "YRKTokenLinks.h"

namespace yrk {

namespace pay_order_detail {

std::string text(const fnd::Value& v) { return v.isNil() ? std::string() : YRKWebSocketResponse::textOf(v); }

}  // namespace pay_order_detail

namespace pod = pay_order_detail;

YRKHpPayOrderResp::YRKHpPayOrderResp(fnd::Value respDic) : YRKWebSocketResponse(std::move(respDic)) {
  setErrorMsg("");
  const fnd::Value data = ws_data();
  if (!data.isDictionary()) return;
  if (ws_err() != 0) {
    err_Code = data["Code"].intValue();
    err_Desc = pod::text(data["Desc"]);
  }
  PaySource = pod::text(data["pay_src"]);
  order_id = pod::text(data["orderid"]);
  wxProdName = pod::text(data["product_name"]);
  if (!order_id.empty()) return;
  iAmount = data["amount"];
  if (!data["orderDt"].isNil()) iOrderDt = YRKHpPayOrders::orderDate(data["orderDt"].doubleValue());
  iSerialId = pod::text(data["serialId"]);
  iVender = data["vendor"];
}

YRKHpAliPayResp::YRKHpAliPayResp(fnd::Value respDic) : YRKWebSocketResponse(std::move(respDic)) {
  setErrorMsg("");
  // Reads the "data" key of the raw reply itself; the order reply above goes through ws_data()
  // instead.
  const fnd::Value data = resp()["data"];
  if (data.isDictionary()) xmlStr = pod::text(data["value"]);
  else if (data.isString()) setErrorMsg(data.stringValue());
}

namespace YRKHpPayOrders {

std::string payServer() {
  std::string server = YRKConfiguredSetting("PayServer").stringValue();
  while (!server.empty() && server.back() == '/') server.pop_back();
  return server;
}

fnd::Value fetchPayOrder(const std::string& pathAndQuery) {
  const std::string server = payServer();
  // Without a configured server nothing is sent, and the caller gets the same nil as after a
  // failed fetch.
  if (server.empty()) return {};
  YRKLiveFetch::Policy policy;
  policy.liveServer = server;
  policy.tokenHosts = YRKTokenLinks::tokenHosts();
  policy.token = []() -> std::optional<std::string> {
    auto& user = DLUserManagement::sharedDLUserManagement();
    if (!user.isLogin()) return std::nullopt;
    return user.browserValidToken();
  };
  // The marker asks for the token in the header (it never goes in the query).
  const char* glue = pathAndQuery.find('?') == std::string::npos ? "?" : "&";
  const YRKLiveFetch::Result result = YRKLiveFetch::fetchJson(server + pathAndQuery + glue + "YRKSPECIAL=32", policy);
  return result.error ? fnd::Value() : result.json;
}

bool orderPaid(const std::string& orderId) {
  if (orderId.empty()) return false;
  const fnd::Value reply = fetchPayOrder(std::string(kOrderStatePath) + "?orderid=" + fnd::percentEncodeKeeping(orderId, "-_.~"));
  const fnd::Value data = reply["Data"];
  // The isInteger tests come before the values, so a missing or textual "Err" or "paid" counts as
  // not paid.
  return reply.isDictionary() && reply["Err"].isInteger() && reply["Err"].intValue() == 0 && data.isDictionary() &&
         pod::text(data["orderid"]) == orderId && data["paid"].isInteger() && data["paid"].intValue() == 1;
}

// Text is added up digit by digit, so no binary fraction takes part. "12.345" gives 1200, then 30,
// then 4, and the third decimal 5 rounds up by 1: 1235.
int64_t fenOfYuan(const fnd::Value& yuan) {
  if (yuan.isString()) {
    // Decimal text: whole fen from its digits, the third decimal rounding.
    const std::string t = yuan.stringValue();
    size_t i = 0;
    int64_t whole = 0;
    bool digits = false;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
      whole = whole * 10 + (t[i++] - '0');
      digits = true;
      // Checked after each digit, which stops a long run of digits before whole can overflow.
      if (whole > 1000000000) return 0;
    }
    int64_t fen = whole * 100;
    if (i < t.size() && t[i] == '.') {
      ++i;
      // The fen of each decimal: 10, 1, then 0 for the rounding digit and -1 for every later
      // one, which only has to be a digit.
      int scale = 10;
      while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
        digits = true;
        if (scale >= 1) fen += (t[i] - '0') * scale;
        else if (scale == 0 && t[i] >= '5') fen += 1;
        scale = scale > 1 ? scale / 10 : std::max(scale - 1, -1);
        ++i;
      }
    }
    // "", "." and "12a" all end as 0: the first two have no digit, the last leaves text unread.
    return digits && i == t.size() ? fen : 0;
  }
  if (!yuan.isNumber()) return 0;
  const double value = yuan.doubleValue();
  // Keeps NaN, infinities and huge values away from llround, whose result would be unspecified for
  // them.
  if (!std::isfinite(value) || value < 0 || value > 1e9) return 0;
  return static_cast<int64_t>(std::llround(value * 100));
}

std::string orderDate(double seconds) {
  return fnd::DateFormatter::format(fnd::Date(seconds), "yyyy-MM-dd'T'HH:mm:ss.SSSZ");
}

}  // namespace YRKHpPayOrders

}  // namespace yrk
