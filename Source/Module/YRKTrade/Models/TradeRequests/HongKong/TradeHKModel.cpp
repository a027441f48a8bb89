/*
 * Sends the order page's queries and orders through TradeRequestHelper and works out what the page
 * shows from the records that come back. The request methods are thin: each builds its request,
 * picks a progress mode and hands the handlers over. The calculations are static and keep no
 * state, so the page has to hold the records and pass them in again. For a buyable quantity,
 * availableFunds and rate supply the numbers that buyableQuantity converts and divides; a rate
 * that is missing travels through as 0 and ends as the quantity "0".
 */
#include "TradeHKModel.h"

#include <cmath>
#include <cstdlib>

#include "WTDataHelper.h"
#include "YRKTradeDataInterface.h"
#include "YRKTradeResponseDataBase.h"

namespace yrk {

namespace trade_hk_model {

std::string text(const fnd::Value& record, const char* tag) { return WTDataHelper::recordText(record[tag]); }

// strtof gives 0 for text that does not start with a number, so an absent or empty field reads as
// 0 and raises no error.
float single(const fnd::Value& record, const char* tag) { return std::strtof(text(record, tag).c_str(), nullptr); }

// Only the ASCII letters a to z change; digits and the bytes of other characters stay as they are,
// which is enough to compare stock codes.
std::string upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return s;
}

}  // namespace trade_hk_model

namespace thm = trade_hk_model;

void TradeHKModel::requestMarketInformation(ui::ViewController& page, TradeRequestHelper::RowsHandler onRows,
                                            std::function<void()> onFailure) const {
  requests_.requestRows(page, YRKTradeDataInterface::makeRequestHKTradeMarketInformation(), TradeProgress::None,
                        std::move(onRows), [onFailure = std::move(onFailure)](const std::string&) {
                          // The failure text is dropped and the page only learns that the query
                          // failed. The handler is optional, hence the test before the call.
                          if (onFailure) onFailure();
                        });
}

void TradeHKModel::requestExchangeRates(ui::ViewController& page, TradeRequestHelper::RowsHandler onRows) const {
  requests_.requestRows(page, YRKTradeDataInterface::makeRequestHKTradExchangeRate(), TradeProgress::HiddenOnAnswer,
                        std::move(onRows));
}

void TradeHKModel::requestBalance(ui::ViewController& page, TradeRequestHelper::RowsHandler onRows) const {
  requests_.requestRows(page, YRKTradeDataInterface::makeRequestHKTradeBalanceQuery(), TradeProgress::Shown,
                        std::move(onRows), nullptr);
}

void TradeHKModel::requestHoldings(ui::ViewController& page, TradeRequestHelper::RowsHandler onRows) const {
  requests_.requestRows(page, YRKTradeDataInterface::makeRequestHKTradeQuery(0, 0), TradeProgress::Shown,
                        std::move(onRows), nullptr);
}

void TradeHKModel::requestPriceList(ui::ViewController& page, TradeRequestHelper::RowsHandler onRows) const {
  requests_.requestRows(page, YRKTradeDataInterface::makeRequestHKTradePriceListQuery("0"), TradeProgress::None,
                        std::move(onRows), nullptr);
}

void TradeHKModel::submitOrder(ui::ViewController& page, const HKTradeOrder& o,
                               TradeRequestHelper::TypedHandler<TRDSimplyResult> onResult,
                               TradeRequestHelper::FailureHandler onFailure) const {
  // confirmWarning travels with the order, so the page can send the same order again after a
  // confirmation by changing that one field.
  const fnd::Value request = YRKTradeDataInterface::makeRequestHKTradeEntrust(
      o.direction, o.exchangeName, o.code, o.price, o.quantity, "N", o.confirmWarning, o.orderType, "", "0");
  requests_.sendFor<TRDSimplyResult>(page, request, TradeProgress::Shown, std::move(onResult), std::move(onFailure));
}

std::optional<std::string> TradeHKModel::orderProblem(const HKTradeOrder& order) {
  // The exchange name is tested first, so an order lacking both fields reports the unsupported
  // market and not the missing order type.
  if (order.exchangeName.empty()) return std::string(kNoExchangeText);
  if (order.orderType.empty()) return std::string(kNoOrderTypeText);
  return std::nullopt;
}

std::pair<std::vector<std::string>, std::vector<std::string>> TradeHKModel::offerTypes(const fnd::Value& records,
                                                                                       HKTradeMarketType market) {
  // Matches a record's market name to a market number. The B-share markets accept several
  // spellings, such as "SH-B", "SHB" and "SH" for 4; a number outside 1 to 6 matches nothing, so
  // both result lists stay empty.
  auto belongs = [market](const std::string& m) {
    switch (market) {
      case 1: return m == "HKEX";
      case 2: return m == "US";
      case 3: return m == "SHA";
      case 4: return m == "SH-B" || m == "SHB" || m == "SH";
      case 5: return m == "SZA";
      case 6: return m == "SZ-B" || m == "SZB" || m == "SZ";
      default: return false;
    }
  };
  std::pair<std::vector<std::string>, std::vector<std::string>> out;
  for (const fnd::Value& r : records.items()) {
    if (!belongs(thm::text(r, "1004"))) continue;
    // Code and name are added in the same step, so the two lists stay equal in length and a row
    // picked by name finds its code at the same index.
    out.first.push_back(thm::text(r, "9031"));
    out.second.push_back(thm::text(r, "9032"));
  }
  return out;
}

double TradeHKModel::rate(const fnd::Value& records, const std::string& currency) {
  double out = 0;
  // The loop does not stop at a match, which is what lets a later record win: USD records of 7.7
  // and then 7.8 give 7.8.
  for (const fnd::Value& r : records.items())
    if (thm::text(r, "1311") == currency) out = std::strtod(thm::text(r, "5002").c_str(), nullptr);
  return out;
}

double TradeHKModel::availableFunds(const fnd::Value& records) {
  // Must come before the index below, since count() - 1 names no record when there are none.
  if (records.count() == 0) return 0;
  return std::strtod(thm::text(records[records.count() - 1], "1078").c_str(), nullptr);
}

std::vector<PriceIncrement> TradeHKModel::bands(const fnd::Value& records) {
  std::vector<PriceIncrement> out;
  // Each record gives one band in the order received, even when fields are missing, so band
  // indexes match record indexes.
  for (const fnd::Value& r : records.items()) {
    PriceIncrement band;
    band.priceIncrement = thm::single(r, "5005");
    band.startPrice = thm::single(r, "1175");
    band.endPrice = thm::single(r, "1174");
    band.priceIncrementType = int32_t(std::atoi(thm::text(r, "5006").c_str()));
    out.push_back(band);
  }
  return out;
}

std::string TradeHKModel::mainlandCurrencyText(HKTradeMarketType market) {
  if (market == 4) return "美元";
  if (market == 6) return "港币";
  return "人民币";
}

std::string TradeHKModel::buyableQuantity(double funds, HKTradeMarketType market, double usdRate, double cnyRate,
                                          double price, int32_t perHand) {
  // Rates are Hong Kong dollars per unit, so dividing converts: 7800 at 7.8 is 1000 US dollars,
  // which at a price of 0.4 and 100 shares a hand makes 25 hands, or 2500. Markets 1 and 6 keep
  // the funds as they are.
  if (market == 2 || market == 4) funds /= usdRate;
  else if (market == 3 || market == 5) funds /= cnyRate;
  // Narrowing to float rounds away tiny division errors before the truncation: 24.999999999
  // becomes 25 hands, where truncating the double would give 24.
  const float hands = float(funds / price / double(perHand));
  // A zero rate, price or hand size ends here as infinity or NaN. The test has to precede the
  // integer conversion, which is undefined for such values.
  if (!std::isfinite(hands)) return "0";
  const int64_t amount = int64_t(std::trunc(hands)) * perHand;
  return amount < 0 ? "0" : std::to_string(amount);
}

std::optional<std::string> TradeHKModel::sellableQuantity(const fnd::Value& holdings, const std::string& code) {
  if (holdings.count() == 0) return std::nullopt;
  // Both codes are raised to upper case, so "qntr" in the holdings answers a query for "QNTR"; the
  // first matching record is used.
  for (const fnd::Value& r : holdings.items())
    if (thm::upper(thm::text(r, "1036")) == thm::upper(code)) return thm::text(r, "1061");
  return std::string("--");
}

int64_t TradeHKModel::quickQuantity(int64_t maximum, double ratio, HKTradeMarketType market, int32_t perHand) {
  // US orders step by 100 whatever perHand says. A hand size of 0 is turned away before it can
  // become a divisor.
  const int64_t unit = market == 2 ? 100 : perHand;
  if (unit <= 0) return 0;
  // Rounds down to whole units: 850 at ratio 1 in the US market is 8.5 units, hence 800, and 250
  // at 0.25 is 0.625 units, hence 0.
  return int64_t(std::trunc(double(maximum) * ratio / double(unit))) * unit;
}

}  // namespace yrk
