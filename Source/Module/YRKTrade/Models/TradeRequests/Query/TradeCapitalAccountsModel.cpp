/*
 * Builds the requests for several capital accounts of one user (details, internal transfer, its
 * notes, and collection into one account) and holds the rules for showing and checking them.
 * Account records are turned by fromRecords into labels, currency names and a default index, which
 * share the order of the records. The amount functions read the same records, and the form
 * functions work on plain texts. An empty optional from a problem function means that the form may
 * go on to its confirmation.
 */
#include "TradeCapitalAccountsModel.h"

#include <charconv>
#include <cstdio>

#include "YRKTradeRequestParams.h"

namespace yrk {

namespace trp = yrk_trade_request_params;

fnd::Value WTBankAndSercurityDataInterface::makeRequestYZZZCapitalAccountDetails() {
  return makeCProtocolSendData(12092, fnd::Value::dictionary(), trp::kList);
}

// The paying account goes under 1405 and the receiving one under 1406. Both are plain strings, so
// swapping the arguments compiles and reverses the transfer.
fnd::Value WTBankAndSercurityDataInterface::makeRequestYZZZInternalTransfer(
    const std::string& transferOutCapitalAccount, const std::string& transferInCapitalAccount,
    const std::string& transferAmount, const std::string& currency, const std::string& capitalPassword) {
  return trp::common(12094,
                     {{"1405", transferOutCapitalAccount},
                      {"1406", transferInCapitalAccount},
                      {"1192", transferAmount},
                      {"1028", currency},
                      {"1031", capitalPassword}},
                     trp::kList);
}

// Differs from today's notes by its two dates; start position and number go under the same tags in
// both requests.
fnd::Value WTBankAndSercurityDataInterface::makeRequestYZZZHistoryInternalTransferNotes(
    const std::string& currency, const std::string& startDate, const std::string& endDate,
    const std::string& startPosition, const std::string& number) {
  return trp::common(12096,
                     {{"1028", currency}, {"1022", startDate}, {"1023", endDate}, {"1206", startPosition},
                      {"1277", number}},
                     trp::kList);
}

fnd::Value WTBankAndSercurityDataInterface::makeRequestYZZZTodayInternalTransferNotes(const std::string& currency,
                                                                                     const std::string& startPosition,
                                                                                     const std::string& number) {
  return trp::common(12098, {{"1028", currency}, {"1206", startPosition}, {"1277", number}}, trp::kList);
}

// The collecting account uses 1406, the tag of the receiving account in the internal transfer. The
// password is the last parameter but the first field sent.
fnd::Value WTBankAndSercurityDataInterface::makeRequestYZZZMoneyCollection(const std::string& collectionAccount,
                                                                          const std::string& currency,
                                                                          const std::string& capitalPassword) {
  // The collection shares its number with the trade menu's cash sweep: the same field order.
  return trp::common(12100, {{"1031", capitalPassword}, {"1406", collectionAccount}, {"1028", currency}},
                     trp::kList);
}

namespace trade_capital_accounts_model {

std::string text(const fnd::Value& record, const char* tag) {
  const fnd::Value v = record[tag];
  // A field that is absent or not a string reads as an empty text, so callers can't tell these
  // cases apart here; defaultAccount uses carries for that.
  return v.isString() ? v.stringValue() : "";
}

bool carries(const fnd::Value& record, const char* tag) { return record.hasKey(fnd::Value(tag)); }

// A decimal text as a number (anything else: 0).
double decimal(const std::string& s) {
  double v = 0;
  const char* first = s.data();
  // std::from_chars takes a minus but no leading plus, so the plus has to be stepped over by hand.
  if (!s.empty() && s[0] == '+') ++first;
  auto [end, error] = std::from_chars(first, s.data() + s.size(), v, std::chars_format::fixed);
  // The whole text must be used up. "12.5x" gives 0 and not 12.5, and "1e5" gives 0 too, because
  // the fixed format stops at the letter.
  if (error != std::errc() || end != s.data() + s.size()) return 0;
  return v;
}

}  // namespace trade_capital_accounts_model

namespace tcam = trade_capital_accounts_model;

namespace TradeCapitalAccountsModel {

std::string getMoneyName(const std::string& code) {
  if (code == "0") return "人民币";
  if (code == "1") return "美元";
  if (code == "2") return "港币";
  return "";
}

// Not a full inverse of getMoneyName: any other name, the empty one included, gives 0, the same as
// renminbi. Code that has to notice an unknown currency must compare names instead.
int getMoneyType(const std::string& name) {
  if (name == "美元") return 1;
  if (name == "港币") return 2;
  return 0;
}

// Chooses among renminbi records only and gives -1 when there are none. The flag 1415 counts only
// if every record carries the field; otherwise the first renminbi record is taken. With renminbi
// records flagged "0" and "1" the result is 1, but if a third record lacks the field it is 0.
int defaultAccount(const fnd::Value& records) {
  const size_t n = records.isArray() ? records.count() : 0;
  bool everyFlagged = n > 0;
  int first = -1, flagged = -1;
  for (size_t i = 0; i < n; ++i) {
    const fnd::Value r = records[i];
    // Must come before the currency test, whose continue would otherwise hide a foreign currency
    // record without the flag.
    if (!tcam::carries(r, "1415")) everyFlagged = false;
    if (tcam::text(r, "1028") != "0") continue;
    if (first < 0) first = static_cast<int>(i);
    if (flagged < 0 && tcam::text(r, "1415") == "1") flagged = static_cast<int>(i);
  }
  return everyFlagged && flagged >= 0 ? flagged : first;
}

Accounts fromRecords(const fnd::Value& records) {
  Accounts a;
  if (records.isArray()) a.records = records;
  for (size_t i = 0; i < a.records.count(); ++i) {
    const fnd::Value r = a.records[i];
    // One label per record, so an index into the labels, like defaultIndex, is also an index into
    // the records.
    a.labels.push_back(tcam::text(r, "1017") + "(" + tcam::text(r, "1187") + ")");
    const std::string name = getMoneyName(tcam::text(r, "1028"));
    // Keeps each currency name once, in order of first appearance. Unknown codes share the empty
    // name and so add one empty row between them.
    bool known = false;
    for (const auto& n : a.currencyNames) known = known || n == name;
    if (!known) a.currencyNames.push_back(name);
  }
  a.defaultIndex = defaultAccount(a.records);
  return a;
}

int currencyRow(const std::vector<std::string>& names, const std::string& code) {
  for (size_t i = 0; i < names.size(); ++i)
    // By name: the empty name of an unknown code reads back as 0 and would stand for renminbi.
    if (names[i] == getMoneyName(code)) return static_cast<int>(i);
  return -1;
}

// Only the exact text "1" selects 1078; any other value, an empty one included, falls to 1079.
std::string transferable(const fnd::Value& record, const std::string& str1562) {
  return tcam::text(record, str1562 == "1" ? "1078" : "1079");
}

std::string collectable(const fnd::Value& records, int index, const std::string& str1562) {
  // The negative test has to precede the cast, which would turn -1 into a huge number. The -1 of
  // defaultAccount therefore gives an empty text.
  if (!records.isArray() || index < 0 || static_cast<size_t>(index) >= records.count()) return "";
  const std::string currency = tcam::text(records[static_cast<size_t>(index)], "1028");
  double sum = 0;
  for (size_t i = 0; i < records.count(); ++i) {
    // Leaves out the collecting account itself, since its own money doesn't move, and accounts in
    // other currencies, since their amounts can't be added. Amounts that don't parse count as 0.
    if (static_cast<int>(i) == index || tcam::text(records[i], "1028") != currency) continue;
    sum += tcam::decimal(transferable(records[i], str1562));
  }
  char out[64];
  // Two decimals are always written: other accounts with 100 and 50.5 give "150.50". A valid
  // account with no others in its currency gives "0.00", which is not the empty text of a bad
  // index.
  std::snprintf(out, sizeof out, "%.2f", sum);
  return out;
}

// Returns the first missing field only, in the order the confirmation lists them. It tests for
// presence alone and doesn't compare the amount with the transferable sum.
std::optional<std::string> transferProblem(const TransferForm& f) {
  if (f.currency.empty()) return "没有币种名称不能交易。";
  if (f.outAccount.empty()) return "没有转出账户不能交易。";
  if (f.inAccount.empty()) return "没有转入账户不能交易。";
  if (f.transferable.empty()) return "没有可转金额不能交易。";
  if (f.amount.empty()) return "没有转出金额不能交易。";
  // An empty password is a problem only when the form says one is needed.
  if (f.passwordNeeded && f.password.empty()) return "资金密码为空不能交易。";
  return std::nullopt;
}

// Repeats the fields of the form but leaves the password out of the shown text.
std::string transferConfirmation(const TransferForm& f) {
  return "币种类别：" + f.currency + "\n转出账户：" + f.outAccount + "\n转入账户：" + f.inAccount + "\n可转金额：" +
         f.transferable + "\n转出金额：" + f.amount + "\n\n\n   是否确认资金内转？";
}

std::optional<std::string> collectionProblem(const CollectionForm& f) {
  if (f.account.empty()) return "没有归集账号不能交易。";
  if (f.currency.empty()) return "没有归集币种不能交易。";
  // Only an empty sum is refused here; "0.00" from collectable is a text like any other and
  // passes.
  if (f.collectable.empty()) return "没有可转金额不能交易。";
  return std::nullopt;
}

std::string collectionConfirmation(const CollectionForm& f) {
  return "归集账号：" + f.account + "\n归集币种：" + f.currency + "\n可转金额：" + f.collectable +
         "\n\n\n   是否确认资金归集？";
}

}  // namespace TradeCapitalAccountsModel

}  // namespace yrk
