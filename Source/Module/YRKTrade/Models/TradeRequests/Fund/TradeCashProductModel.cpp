/*
 * Sends the cash product page's trade requests and turns the returned records into the texts and
 * decisions the page shows. A request method hands its request to the shared requests_ helper with
 * a wrapper that unpacks the reply and calls the page back only if the reply has the expected
 * shape. The static functions work purely on what they are given, so the page keeps the product
 * and reserve records and passes them back to join and setReserve. Those two do not run canJoin or
 * reserveRefusal themselves; the caller has to do that first.
 */
#include "TradeCashProductModel.h"

#include <cctype>
#include <cstdio>

#include "Foundation/NumberText.h"
#include "WTDataHelper.h"
#include "YRKTradeDataInterface.h"
#include "YRKTradeResponseDataBase.h"

namespace yrk {

namespace trade_cash_product_model {

// Gives an empty text for a value that is not a dictionary, so the request builders and text
// functions can be called before a record has arrived.
std::string field(const fnd::Value& record, const char* tag) {
  return record.isDictionary() ? WTDataHelper::recordText(record[tag]) : std::string();
}
// Tells a missing field from one that holds "0", which field alone cannot do for a caller that
// must show the two differently.
bool has(const fnd::Value& record, const char* tag) { return record.isDictionary() && !record[tag].isNil(); }

// Nil when the reply is not a plain list package, which callers can tell from a list without
// records.
fnd::Value recordsOf(const fnd::Value& reply) {
  auto list = reply.objectAs<TRDPackageListData>();
  return list ? list->listData() : fnd::Value();
}
// Nil for an empty list as well as for a wrong reply type, so one isDictionary test at the caller
// covers both.
fnd::Value firstOf(const fnd::Value& reply) {
  const fnd::Value records = recordsOf(reply);
  return records.isArray() && records.count() > 0 ? records[0] : fnd::Value();
}

// Rounds rather than cuts: 3.51648 becomes "3.52". snprintf keeps within the buffer, so a text is
// at most 63 characters.
std::string fixed2(double v) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.2f", v);
  return buffer;
}

// The yield file may carry a figure as text ("0.6512") or as a JSON number (0.7), and both must
// give the same float.
float floatOf(const fnd::Value& v) {
  if (v.isString()) return static_cast<float>(fnd::text::doubleValue(v.str()));
  return static_cast<float>(v.doubleValue());
}

}  // namespace trade_cash_product_model

namespace cashm = trade_cash_product_model;

void TradeCashProductModel::requestProduct(ui::ViewController& page, Answered onAnswer, Records onRecords,
                                           Failure onFailure) const {
  requests_.sendAnswering(
      page, YRKTradeDataInterface::makeRequestXJYWQuery(), TradeProgress::Shown, std::move(onAnswer),
      [onRecords = std::move(onRecords)](const fnd::Value& reply) {
        const fnd::Value records = cashm::recordsOf(reply);
        // An empty array is still passed on, so the page must be ready for zero records.
        if (records.isArray()) onRecords(records);
      },
      std::move(onFailure));
}

void TradeCashProductModel::requestParticipation(ui::ViewController& page, Answered onAnswer, Record onRecord,
                                                 Failure onFailure) const {
  requests_.sendAnswering(
      page, YRKTradeDataInterface::makeRequestXJBQuery12310(), TradeProgress::Shown, std::move(onAnswer),
      [onRecord = std::move(onRecord)](const fnd::Value& reply) {
        // Without a first record onRecord is not called at all, and this wrapper does not turn
        // that into a failure; onAnswer is the place to continue a chain.
        if (const fnd::Value r = cashm::firstOf(reply); r.isDictionary()) onRecord(r);
      },
      std::move(onFailure));
}

void TradeCashProductModel::requestReserve(ui::ViewController& page, Record onRecord, Failure onFailure) const {
  requests_.send(
      page, YRKTradeDataInterface::makeRequestXJBQuery12300(), TradeProgress::None,
      [onRecord = std::move(onRecord)](const fnd::Value& reply) {
        if (const fnd::Value r = cashm::firstOf(reply); r.isDictionary()) onRecord(r);
      },
      std::move(onFailure));
}

void TradeCashProductModel::requestFundAccount(ui::ViewController& page, const std::string& companyCode,
                                               Records onRecords, Failure onFailure) const {
  requests_.send(
      page, YRKTradeDataInterface::makeRequestFundAccountList(0, 1, companyCode, ""), TradeProgress::Shown,
      [onRecords = std::move(onRecords)](const fnd::Value& reply) {
        // The reply type alone decides, so an empty list reaches the page too and can be read as
        // no account at this company.
        if (reply.objectAs<TRDPackageListData>()) onRecords(cashm::recordsOf(reply));
      },
      std::move(onFailure));
}

void TradeCashProductModel::requestCompany(ui::ViewController& page, const std::string& companyCode,
                                           Records onRecords, Failure onFailure) const {
  requests_.send(
      page, YRKTradeDataInterface::makeRequestFundCompanyList(0, 1, "", companyCode), TradeProgress::Shown,
      [onRecords = std::move(onRecords)](const fnd::Value& reply) {
        if (reply.objectAs<TRDPackageListData>()) onRecords(cashm::recordsOf(reply));
      },
      std::move(onFailure));
}

fnd::Value TradeCashProductModel::joinRequest(const fnd::Value& product) {
  // The product record must be the one from requestProduct: a field it lacks goes out as empty
  // text instead of stopping the request.
  return YRKTradeDataInterface::makeRequestXJBJoinIn(cashm::field(product, "1402"), cashm::field(product, "1090"), "0",
                                                     cashm::field(product, "1800"), std::string(kJoinReserve));
}

fnd::Value TradeCashProductModel::reserveRequest(const std::string& amount, const fnd::Value& product,
                                                 const fnd::Value& reserve) {
  // Takes 1402 from the product record but 1800, 1090 and 1115 from the reserve record. Both
  // records may carry an 1800 and a 1090, so swapping the sources would still compile.
  return YRKTradeDataInterface::makeRequestSetReserveMoney(amount, cashm::field(product, "1402"), "",
                                                           cashm::field(reserve, "1800"), cashm::field(reserve, "1090"),
                                                           cashm::field(reserve, "1115"), "", "");
}

void TradeCashProductModel::join(ui::ViewController& page, const fnd::Value& product, std::function<void()> onJoined,
                                 Failure onFailure) const {
  requests_.send(
      page, joinRequest(product), TradeProgress::Shown,
      [onJoined = std::move(onJoined)](const fnd::Value& reply) {
        // Success is the arrival of a list package; its records are not read, so an empty list
        // also counts as joined.
        if (reply.objectAs<TRDPackageListData>()) onJoined();
      },
      std::move(onFailure));
}

void TradeCashProductModel::setReserve(ui::ViewController& page, const std::string& amount, const fnd::Value& product,
                                       const fnd::Value& reserve, Records onRecords, Failure onFailure) const {
  // The amount is sent exactly as passed, without comparison to kLeastReserve.
  requests_.send(
      page, reserveRequest(amount, product, reserve), TradeProgress::Shown,
      [onRecords = std::move(onRecords)](const fnd::Value& reply) {
        if (reply.objectAs<TRDPackageListData>()) onRecords(cashm::recordsOf(reply));
      },
      std::move(onFailure));
}

void TradeCashProductModel::requestMovements(ui::ViewController& page, int32_t start, int32_t count,
                                             const std::string& beginDate, const std::string& endDate,
                                             std::function<void(const TradeRows&)> onRows, Failure onFailure) const {
  requests_.requestRows(page, YRKTradeDataInterface::makeRequestFundWithdrawalList(start, count, beginDate, endDate, ""),
                        TradeProgress::Shown, std::move(onRows), std::move(onFailure));
}

bool TradeCashProductModel::isParticipating(const fnd::Value& product) {
  return fnd::text::boolValue(cashm::field(product, "1011"));
}

int64_t TradeCashProductModel::wholeNumber(const std::string& text) { return fnd::text::longLongValue(text); }

bool TradeCashProductModel::canJoin(const std::string& availableFund) {
  // The fraction is dropped before comparing: "50999.99" counts as 50999 and fails, while
  // "51000.00" counts as 51000 and passes.
  return !availableFund.empty() && wholeNumber(availableFund) >= kLeastFund;
}

std::optional<std::string> TradeCashProductModel::reserveRefusal(const std::string& typed) {
  // Empty text reads as 0 and is therefore refused; "1000.5" reads as 1000 and is accepted.
  if (wholeNumber(typed) < kLeastReserve) return std::string(kReserveRefusal);
  return std::nullopt;
}

std::string TradeCashProductModel::incomeText(const fnd::Value& participation, float wfsy) {
  if (!cashm::has(participation, "1266")) return "--";
  const float amount = static_cast<float>(fnd::text::doubleValue(cashm::field(participation, "1266")));
  // Both factors are widened to double so the product is not rounded to float first: 54000 ×
  // 0.6512 / 10000 = 3.51648, shown as "3.52". A zero or negative factor falls through to "0.00".
  if (amount > 0 && wfsy > 0) return cashm::fixed2(double(amount) * double(wfsy) / 10000);
  return "0.00";
}

std::string TradeCashProductModel::yieldText(float ygnhsy) {
  // Only an exact 0 loses the percent sign; a tiny yield such as 0.001 gives "0.00%".
  return ygnhsy == 0 ? std::string("0.00") : cashm::fixed2(ygnhsy) + "%";
}

std::optional<std::string> TradeCashProductModel::amountText(const fnd::Value& participation) {
  if (!cashm::has(participation, "1266")) return std::nullopt;
  return cashm::field(participation, "1266") + "元";
}

TradeCashProductModel::Reminder TradeCashProductModel::reminderText(const fnd::Value& reserve) {
  if (!cashm::has(reserve, "1737")) return {kPlainReminder, 0, 0};
  const std::string head = "温馨提示：\n可取资金中超过";
  const std::string amount = cashm::fixed2(fnd::text::doubleValue(cashm::field(reserve, "1737")));
  // Start and length count bytes, not characters. In UTF-8 the head takes 37 bytes (12 three-byte
  // characters and the line break), so a reserve of 2000 gives start 37 and length 7 for
  // "2000.00". A page whose text is indexed by characters must convert them.
  return {head + amount + "的部分每日16:00分会自动转入霁川宝产品", head.size(), amount.size()};
}

TradeCashProductModel::Yields TradeCashProductModel::yieldsOf(const fnd::Value& json) {
  // Accepts the object bare or as the first element of an array; an empty array becomes nil and
  // ends in the zero yields below.
  const fnd::Value top = json.isArray() ? (json.count() > 0 ? json[0] : fnd::Value()) : json;
  if (!top.isDictionary()) return {};
  const fnd::Value data = top["data"];
  // "data" may itself be an array or missing, and indexing it by name makes sense only for a
  // dictionary.
  if (!data.isDictionary()) return {};
  return {cashm::floatOf(data["mwfsy"]), cashm::floatOf(data["espsy"])};
}

}  // namespace yrk
