#pragma once
// The multi-account requests and what the internal transfer and collection pages derive from
// the customer's capital accounts.
//
// WTBankAndSercurityDataInterface builds the five requests as given (nothing trimmed, checked or
// encoded), each answered by a plain list (TRDPackageListData):
//   12092 the capital accounts (no fields), 12094 an internal transfer (1405 from, 1406 to, 1192
//   amount, 1028 currency, 1031 capital password), 12096 the moves of a date range (1028, 1022,
//   1023, 1206, 1277), 12098 the day's moves (1028, 1206, 1277), 12100 a collection (1031, 1406
//   the receiving account, 1028).
//
// TradeCapitalAccountsModel, over the records of 12092 (1017 number, 1187 bank, 1028 currency,
// 1078 available, 1079 withdrawable, 1415 main flag):
// - labels "<1017>(<1187>)" in record order; currency names ("0" 人民币, "1" 美元, "2" 港币, any other
//   code the empty name) distinct, in order of first appearance; a name back to its code (any other
//   name 0);
// - the default account: the first renminbi record; when every record carries 1415, the first
//   renminbi record flagged "1" if there is one; -1 without a renminbi record;
// - the transferable money of a record: 1078 when the login's 1562 is "1", else 1079, as given;
// - the collectable sum into a record: the 1078 / 1079 of every other record of the same currency
//   code, read as decimal numbers (anything else counts 0), shown "%.2f";
// - the checks of the two forms, in order, with their texts.
// Nothing here keeps or logs a password.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Value.h"
#include "YRKTradeDataInterface.h"

namespace yrk {

class WTBankAndSercurityDataInterface : public YRKTradeDataInterface {
 public:
  static fnd::Value makeRequestYZZZCapitalAccountDetails();
  static fnd::Value makeRequestYZZZInternalTransfer(const std::string& transferOutCapitalAccount,
                                                    const std::string& transferInCapitalAccount,
                                                    const std::string& transferAmount, const std::string& currency,
                                                    const std::string& capitalPassword);
  static fnd::Value makeRequestYZZZHistoryInternalTransferNotes(const std::string& currency,
                                                                const std::string& startDate,
                                                                const std::string& endDate,
                                                                const std::string& startPosition,
                                                                const std::string& number);
  static fnd::Value makeRequestYZZZTodayInternalTransferNotes(const std::string& currency,
                                                              const std::string& startPosition,
                                                              const std::string& number);
  static fnd::Value makeRequestYZZZMoneyCollection(const std::string& collectionAccount, const std::string& currency,
                                                   const std::string& capitalPassword);
};

namespace TradeCapitalAccountsModel {

inline constexpr char kWaitingText[] = "  委托提交中，请稍后......";

std::string getMoneyName(const std::string& code);
int getMoneyType(const std::string& name);

struct Accounts {
  fnd::Value records = fnd::Value::array();
  std::vector<std::string> labels;
  std::vector<std::string> currencyNames;
  int defaultIndex = -1;
};
Accounts fromRecords(const fnd::Value& records);
int defaultAccount(const fnd::Value& records);
// The first currency row whose code is `code` (-1: none).
int currencyRow(const std::vector<std::string>& names, const std::string& code);
std::string transferable(const fnd::Value& record, const std::string& str1562);
std::string collectable(const fnd::Value& records, int index, const std::string& str1562);

struct TransferForm {
  std::string currency, outAccount, inAccount, transferable, amount, password;
  bool passwordNeeded = false;
};
std::optional<std::string> transferProblem(const TransferForm& form);
// The confirmation's message of the internal transfer.
std::string transferConfirmation(const TransferForm& form);

struct CollectionForm {
  std::string account, currency, collectable;
};
std::optional<std::string> collectionProblem(const CollectionForm& form);
std::string collectionConfirmation(const CollectionForm& form);

}  // namespace TradeCapitalAccountsModel

}  // namespace yrk
