/*
 * Builds the requests of the connect account's pages, sends them through one shared request
 * helper, and holds the page logic that needs no network. Row requests hand back records whose
 * fields are read by numeric tag as text, while the available-amount, order and cancel requests
 * ask for a typed reply. The static functions turn those texts into prices, tick bands, estimates
 * and messages. The price list feeds the band conversion, whose result the tick lookup takes, and
 * the list request builder feeds the list sender, which ignores the nil request of an unknown list
 * type.
 */
#include "TradeHKConnectModel.h"

#include <cmath>
#include <cstdlib>

#include "Foundation/Text.h"
#include "TRDOrderReplies.h"
#include "WTDataHelper.h"
#include "YRKTradeDataInterface.h"
#include "YRKTradeResponseDataBase.h"

namespace yrk {

namespace trade_hk_connect_model {

std::string text(const fnd::Value& record, const char* tag) { return WTDataHelper::recordText(record[tag]); }

// Reads a leading number and gives 0 when there is none, so an empty or non-numeric field fails
// the "greater than 0" tests below.
float single(const std::string& s) { return std::strtof(s.c_str(), nullptr); }

}  // namespace trade_hk_connect_model

namespace thc = trade_hk_connect_model;

void TradeHKConnectModel::requestStockInfo(ui::ViewController& page, const std::string& code, TradeProgress progress,
                                           RecordHandler onRecord) const {
  requests_.requestRows(
      page, YRKTradeDataInterface::makeRequestHKStockInfo(code, kConnectAccountType, kRequestKind), progress,
      [onRecord](const TradeRows& rows) {
        // An answer without rows still reaches the handler, as an empty optional, so the page can
        // tell "no such record" from a request still running. The handler itself may be left
        // empty.
        if (onRecord) onRecord(rows.records.count() > 0 ? std::optional<fnd::Value>(rows.records[0]) : std::nullopt);
      },
      nullptr);
}

void TradeHKConnectModel::requestPriceList(ui::ViewController& page, TradeRequestHelper::RowsHandler onRows) const {
  requests_.requestRows(page, YRKTradeDataInterface::makeRequestHKStockPriceList("2", kRequestKind),
                        TradeProgress::HiddenOnAnswer, std::move(onRows), nullptr);
}

void TradeHKConnectModel::requestAvailableAmount(ui::ViewController& page, const std::string& accountType,
                                                 const std::string& shareholder, const std::string& code,
                                                 const std::string& price, bool buying,
                                                 TradeRequestHelper::TypedHandler<TRDPackageData12124> onReply) const {
  requests_.sendFor<TRDPackageData12124>(
      page,
      YRKTradeDataInterface::makeRequestMarginAvailableAmount(accountType, shareholder, code, price, "2",
                                                              buying ? "54" : "55"),
      TradeProgress::HiddenOnAnswer, std::move(onReply), nullptr);
}

// The risk number travels as decimal text, like the other request fields. Success and failure go
// to separate handlers, both moved into the helper.
void TradeHKConnectModel::submitOrder(ui::ViewController& page, const HKConnectOrder& o, int32_t riskNumber,
                                      TradeRequestHelper::TypedHandler<TRDSimplyResult> onResult,
                                      TradeRequestHelper::FailureHandler onFailure) const {
  const fnd::Value request = YRKTradeDataInterface::makeRequestHKStockEntrust(
      o.direction, o.accountType, o.shareholder, o.code, o.price, o.quantity, o.kind, "1", std::to_string(riskNumber),
      kRequestKind);
  requests_.sendFor<TRDSimplyResult>(page, request, TradeProgress::Shown, std::move(onResult), std::move(onFailure));
}

void TradeHKConnectModel::requestList(ui::ViewController& page, const fnd::Value& request,
                                      TradeRequestHelper::RowsHandler onRows) const {
  // A nil request comes from a list type the builder does not know. Nothing is sent then, and the
  // rows handler is not called.
  if (request.isNil()) return;
  requests_.requestRows(page, request, TradeProgress::Shown, std::move(onRows));
}

// The order to withdraw is identified by tag 1800 alone, so the record passed in must carry that
// field.
void TradeHKConnectModel::cancel(ui::ViewController& page, const fnd::Value& record,
                                 TradeRequestHelper::TypedHandler<TRDSimplyResult> onResult,
                                 TradeRequestHelper::FailureHandler onFailure) const {
  requests_.sendFor<TRDSimplyResult>(page,
                                     YRKTradeDataInterface::makeRequestHKStockWithdrawal(thc::text(record, "1800"),
                                                                                         kRequestKind),
                                     TradeProgress::Shown, std::move(onResult), std::move(onFailure));
}

void TradeHKConnectModel::requestCapital(ui::ViewController& page, std::function<void(const TradeRows&)> onAnswer,
                                         TradeRequestHelper::FailureHandler onFailure) const {
  requests_.requestRows(page, YRKTradeDataInterface::makeRequestHKStockAssetInfo("0", kRequestKind),
                        TradeProgress::Shown, std::move(onAnswer), std::move(onFailure));
}

// The third kind is offered for selling only. The first two keep the same positions in both lists,
// so an index of 0 or 1 means the same kind on either side.
std::vector<std::string> TradeHKConnectModel::orderKinds(bool buying) {
  if (buying) return {"竞价限价", "增强限价"};
  return {"竞价限价", "增强限价", "零股限价"};
}

// The three lists run in parallel, one account per index. The loop stops at the shortest, and all
// three outputs grow together, so their indexes still match.
TradeHKConnectModel::Accounts TradeHKConnectModel::connectAccounts(const std::vector<std::string>& types,
                                                                   const std::vector<std::string>& numbers,
                                                                   const std::vector<std::string>& texts) {
  Accounts out;
  for (size_t i = 0; i < types.size() && i < numbers.size() && i < texts.size(); ++i) {
    // Type 16 is dropped and 17 is kept. A type text that is not a number reads as 0 and is
    // dropped too.
    if (std::atoi(types[i].c_str()) <= 16) continue;
    out.types.push_back(types[i]);
    out.numbers.push_back(numbers[i]);
    out.texts.push_back(texts[i]);
  }
  return out;
}

// A buyer starts from tag 1167 and a seller from tag 1156, with tag 1181 as the fallback for both.
// The field's own text is returned, not a reformatted number: when buying with 1167 "0.000" and
// 1181 "12.30" the result is "12.30".
std::string TradeHKConnectModel::defaultPrice(const fnd::Value& record, bool buying) {
  const std::string ask = thc::text(record, "1167"), bid = thc::text(record, "1156"), last = thc::text(record, "1181");
  if (buying && thc::single(ask) > 0) return ask;
  if (!buying && thc::single(bid) > 0) return bid;
  if (thc::single(last) > 0) return last;
  return "";
}

// Gives one band per record, in the records' order, which matters because the lookup takes the
// first band that fits. A missing field reads as 0.
std::vector<PriceIncrement> TradeHKConnectModel::bands(const fnd::Value& records) {
  std::vector<PriceIncrement> out;
  for (const fnd::Value& r : records.items()) {
    PriceIncrement band;
    band.priceIncrement = thc::single(thc::text(r, "6027"));
    band.startPrice = thc::single(thc::text(r, "1175"));
    band.endPrice = thc::single(thc::text(r, "1174"));
    band.priceIncrementType = std::atoi(thc::text(r, "6028").c_str());
    out.push_back(band);
  }
  return out;
}

// An empty price gives no value, while a price outside all bands gives 0. The bounds were parsed
// as floats and then widened, so they are narrowed again here: a bound of "0.1" is held as about
// 0.1000000015, and a price of "0.1" read in double precision would fall just below it.
std::optional<double> TradeHKConnectModel::tickOf(const std::vector<PriceIncrement>& bands, const std::string& price) {
  if (price.empty()) return std::nullopt;
  // Compared in single precision, as the bands were read.
  const float p = thc::single(price);
  for (const PriceIncrement& b : bands)
    if (float(b.startPrice) <= p && p <= float(b.endPrice)) return b.priceIncrement;
  return 0.0;
}

std::string TradeHKConnectModel::tickText(double tick) { return tick > 0 ? fnd::format("%.3f", tick) : "--"; }

// Multiplies the three texts: quantity "100", price "12.5" and rate "0.9" give "￥：1125.00". Any
// missing part gives an empty text.
std::string TradeHKConnectModel::renminbiEstimate(const std::string& quantity, const std::string& price,
                                                  const std::string& rate) {
  if (quantity.empty() || price.empty() || rate.empty()) return "";
  const float value = thc::single(quantity) * thc::single(price) * thc::single(rate);
  // Catches a product too large for a float as well as inputs that read as infinity or
  // not-a-number.
  if (!std::isfinite(value)) return "";
  const std::string formatted = fnd::format("%.2f", value);
  // Tests the rounded text, not the product: 0.004 is above 0 but formats as "0.00", and is left
  // out like a true zero.
  if (std::strtod(formatted.c_str(), nullptr) == 0) return "";
  return "￥：" + formatted;
}

// Reports the first empty field in a fixed order, starting with the account, and an empty result
// means every field is filled. It tests for presence alone, so "abc" passes as a price.
std::string TradeHKConnectModel::formProblem(const std::string& account, const std::string& code,
                                             const std::string& price, const std::string& quantity, bool buying) {
  if (account.empty()) return "没有股东账号，不能交易";
  if (code.empty()) return "请输入证券代码";
  if (price.empty()) return "请输入委托价格";
  if (quantity.empty()) return buying ? "请输入买入数量" : "请输入卖出数量";
  return "";
}

std::string TradeHKConnectModel::confirmationText(const std::string& account, const std::string& code,
                                                  const std::string& name, const std::string& kind,
                                                  const std::string& price, const std::string& quantity) {
  return "股东账号：" + account + "\n" + "股票代码：" + code + "\n" + "股票名称：" + name + "\n" + "委托方式：" + kind +
         "\n" + "委托价格：" + price + "\n" + "委托数量：" + quantity + "\n";
}

// The final flag is true for the same three types whose requests below carry a date range. Both
// switches cover the same six types, so a new type needs an entry in each.
std::optional<TradeHKConnectModel::ListKind> TradeHKConnectModel::listKind(int32_t listType) {
  switch (listType) {
    case 1400: return ListKind{"委托撤单", "12657", false};
    case 1402: return ListKind{"当日委托", "12659", false};
    case 1403: return ListKind{"当日成交", "12661", false};
    case 1404: return ListKind{"历史委托", "12663", true};
    case 1405: return ListKind{"历史成交", "12665", true};
    case 1406: return ListKind{"交割单", "12677", true};
    default: return std::nullopt;
  }
}

// The dates are used by types 1404 to 1406 and ignored by the others. An unknown type gives a nil
// value, which the list sender drops.
fnd::Value TradeHKConnectModel::listRequest(int32_t listType, int32_t position, int32_t count,
                                            const std::string& beginDate, const std::string& endDate) {
  using I = YRKTradeDataInterface;
  switch (listType) {
    case 1400: return I::makeRequestHKStockWithdrawalList(position, count, "", kRequestKind);
    case 1402: return I::makeRequestHKStockTodayEntrustList(position, count, "", kRequestKind);
    case 1403: return I::makeRequestHKStockTodayDealList(position, count, "", kRequestKind);
    case 1404: return I::makeRequestHKStockHistoryEntrustList(position, count, beginDate, endDate, kRequestKind);
    case 1405: return I::makeRequestHKStockHistoryDealList(position, count, beginDate, endDate, kRequestKind);
    case 1406: return I::makeRequestHKStockJGDList(position, count, beginDate, endDate, kRequestKind);
    default: return fnd::Value();
  }
}

fnd::Value TradeHKConnectModel::holdingsRequest(int32_t position, int32_t count) {
  return YRKTradeDataInterface::makeRequestHKStockstockHoldList(position, count, "1", kRequestKind);
}

}  // namespace yrk
