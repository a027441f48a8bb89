/*
 * Turns a login kind into the requests of the new-share subscription pages and turns reply records
 * into the texts shown. The request builders for both account kinds go through marginOf, which
 * decides between the ordinary and the margin function or yields nil. The list-based page reuses
 * the same builders with the kind fixed to 0. The functions here are static and keep no state, so
 * the caller holds the day of the last answer and passes it to askAgain.
 */
#include "TradeNewStockModel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>

#include "WTDataHelper.h"
#include "WTUIUtil.h"
#include "YRKTradeDataInterface.h"

namespace yrk {

namespace trade_new_stock_model {

std::string text(const fnd::Value& record, const char* tag) { return WTDataHelper::recordText(record[tag]); }

// A limit as the rule reads it: "0" unless it is a plain number.
std::string plainLimit(const std::string& s) {
  // The text itself is kept when it passes, so maximumOf can return it unchanged. A missing or
  // malformed limit becomes "0" and therefore pulls the maximum down to 0 instead of being
  // ignored.
  if (s.empty() || !WTUIUtil::isPureNumandCharacters(s)) return "0";
  return s;
}

}  // namespace trade_new_stock_model

namespace tns = trade_new_stock_model;

// Three outcomes, not two: an empty optional means the kind has no functions, while false means
// the ordinary account. Callers must test for a value before they dereference, because a plain
// truth test of the optional only tells that a kind is known.
std::optional<bool> TradeNewStockModel::marginOf(int64_t loginType) {
  if (loginType == 0) return false;
  if (loginType == 1) return true;
  return std::nullopt;
}

// An unknown kind gives an empty key, in step with the nil requests below.
std::string TradeNewStockModel::gridHeaderKey(int64_t loginType) {
  auto margin = marginOf(loginType);
  if (!margin) return "";
  return *margin ? "12939" : "12925";
}

fnd::Value TradeNewStockModel::quotaRequest(int64_t loginType) {
  auto margin = marginOf(loginType);
  if (!margin) return fnd::Value();
  return *margin ? YRKTradeDataInterface::makeRequestMarginPlacing("", "") : YRKTradeDataInterface::makeRequestPlacing("", "");
}

fnd::Value TradeNewStockModel::issuesRequest(int64_t loginType, const std::string& code) {
  auto margin = marginOf(loginType);
  if (!margin) return fnd::Value();
  return *margin ? YRKTradeDataInterface::makeRequestMarginIPOInfoQuery(code, "0", "4", "", "", 0, 0)
                 : YRKTradeDataInterface::makeRequestIPOInfoQuery(code, "0", "4", "", "", 0, 0);
}

fnd::Value TradeNewStockModel::subscriptionRequest(int64_t loginType, const std::string& accountType,
                                                   const std::string& shareholder, const std::string& code,
                                                   const std::string& price, const std::string& quantity) {
  auto margin = marginOf(loginType);
  if (!margin) return fnd::Value();
  return *margin ? YRKTradeDataInterface::makeRequestMarginAskNewStock(accountType, shareholder, code, price, quantity)
                 : YRKTradeDataInterface::makeRequestAskNewStock(accountType, shareholder, code, price, quantity);
}

// Kind 0 always has a value in marginOf, so this request never takes the nil branch.
fnd::Value TradeNewStockModel::listQuotaRequest() { return quotaRequest(0); }

// The builder's name says margin, but this is the list page's request for ordinary accounts; the
// tests pin its number as 12124.
fnd::Value TradeNewStockModel::maximumQuantityRequest(const std::string& accountType, const std::string& shareholder,
                                                      const std::string& code, const std::string& price) {
  return YRKTradeDataInterface::makeRequestMarginAvailableAmount(accountType, shareholder, code, price, "0", "43");
}

fnd::Value TradeNewStockModel::listSubscriptionRequest(const std::string& accountType, const std::string& shareholder,
                                                       const std::string& code, const std::string& price,
                                                       const std::string& quantity) {
  return subscriptionRequest(0, accountType, shareholder, code, price, quantity);
}

// The length test keeps a short code from passing as a market: "S" gives an empty text. Case is
// kept, so "sh603101" gives "sh", which accountTypeOfMarket doesn't serve.
std::string TradeNewStockModel::marketOf(const std::string& code) {
  return code.size() < 2 ? std::string() : code.substr(0, 2);
}

std::optional<std::string> TradeNewStockModel::accountTypeOfMarket(const std::string& market,
                                                                   const std::vector<std::string>& types) {
  static const std::vector<std::string> shanghai = {"3", "5", "7"};
  static const std::vector<std::string> shenzhen = {"2", "4", "6", "8", "9", "10"};
  const std::vector<std::string>* served = market == "SH" ? &shanghai : market == "SZ" ? &shenzhen : nullptr;
  if (!served) return std::nullopt;
  // The outer loop runs over the user's types, so their order decides and not that of the lists
  // above. For "SH" with types 2, 7, 3 the result is "7", although "3" comes first in the Shanghai
  // list.
  for (const std::string& t : types)
    if (std::find(served->begin(), served->end(), t) != served->end()) return t;
  return std::nullopt;
}

std::string TradeNewStockModel::lostSubscriptionText(const std::string& reason) {
  return "申购结果未知（" + reason + "），申购可能已提交，请勿重复申购。";
}

// Starts both markets at "0", so an empty reply gives the same text as kQuotaAtRest. Records of
// other types are skipped.
std::string TradeNewStockModel::quotaLine(const fnd::Value& records) {
  std::string shanghai = "0", shenzhen = "0";
  for (const fnd::Value& r : records.items()) {
    const std::string type = tns::text(r, "1021");
    if (type == "3") shanghai = tns::text(r, "1060");
    else if (type == "2") shenzhen = tns::text(r, "1060");
  }
  return "沪市" + shanghai + "股，深市" + shenzhen + "股";
}

std::string TradeNewStockModel::maximumOf(const fnd::Value& record) {
  const std::string a = tns::plainLimit(tns::text(record, "2323"));
  const std::string b = tns::plainLimit(tns::text(record, "6138"));
  // Only the integer parts are compared, but the original text is returned. "12000" and "12000.0"
  // both read as 12000, the strict comparison fails, and the second text is the answer.
  const long long x = std::atoll(a.c_str()), y = std::atoll(b.c_str());
  return x < y ? a : b;
}

std::string TradeNewStockModel::dayInUtc8(double seconds) {
  // Shifting by eight hours and then reading the result as UTC gives the UTC+8 date whatever the
  // device's time zone is. 1767196799 becomes 1767225599, the last second of 2025-12-31, and one
  // second more starts 2026-01-01. The floor matters for fractions before 1970, which a bare cast
  // would round up.
  const std::time_t t = static_cast<std::time_t>(std::floor(seconds)) + 8 * 3600;
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[16];
  std::strftime(buf, sizeof buf, "%Y-%m-%d", &tm);
  return buf;
}

bool TradeNewStockModel::askAgain(const std::optional<std::string>& lastAnswerDay, double now) {
  // The empty case is tested first so the optional is never dereferenced without a value. Days are
  // compared for inequality only, so a clock set back to an earlier day also makes the queries
  // due.
  return !lastAnswerDay || *lastAnswerDay != dayInUtc8(now);
}

std::string TradeNewStockModel::confirmationText(const std::string& shareholder, const std::string& code,
                                                 const std::string& quantity, const std::string& price) {
  return "股东账号：" + shareholder + "\n" + "申购代码：" + code + "\n" + "委托数量：" + quantity + "\n" + "委托价格：" +
         price + "\n" + "是否交易？";
}

// Reports one problem at a time, the code before the quantity. It tests for emptiness only and
// doesn't look at whether the quantity is a number or a valid lot.
std::string TradeNewStockModel::formProblem(const std::string& code, const std::string& quantity) {
  if (code.empty()) return "申购股票不能为空";
  if (quantity.empty()) return "请输入申购数量(股)";
  return "";
}

}  // namespace yrk
