#pragma once
// WTDataHelper: the stateless helpers the trade pages share. What they read lives in the main
// trade connection of the data manager: the shareholder accounts and the server configuration
// record of the login reply, and the table-header store (DLCoreDataCommon).
//
// - Shareholder accounts: display lines ("<short type name> <account>"), parallel lists, by
//   index, and the account that serves a market (getMatchedRowByAccountType: the first master
//   account "1394" = "1" of the type, else the first of the type, else -1).
// - Table headers by reply type ("11147" for the positions list ...).
// - Code names: account types (short and long), entrust types, cancellability, transfer kinds,
//   fund status, currencies, and the broker gateway's login types (name -> code). A code a table
//   lacks comes back unchanged; an absent code gives nothing.
// - Formats: fixed decimals, the trading day ("1215" of the server configuration when it holds
//   eight date digits, else now) and a day relative to it as "yyyy-MM-dd", times "93005" ->
//   "9:30:05", and the broker id inside a broker's display name.
//
// Also the plain records trade replies are turned into: PriceVolumnItem (a quote level) and
// CashAccountInfo (a fund account); ShareholderInfo and TableHeaderInfo come with the replies.
//
// Main thread (the connection replaces the lists before it calls the pages back).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Date.h"
#include "Foundation/Object.h"
#include "Foundation/Value.h"
#include "TRDOrderReplies.h"
#include "TradeAccountModels.h"

namespace yrk {

class YRKTradeDataManagement;

class WTDataHelper {
 public:
  using Shareholders = std::vector<std::shared_ptr<ShareholderInfo>>;

  WTDataHelper() = delete;

  // The connection the helpers read (default: the data manager's main trade connection).
  static YRKTradeDataManagement& tradeDataManagement();

  // ---- shareholder accounts ----
  static Shareholders shareholders();
  static std::vector<std::string> getShareHolderAccountList();
  static std::vector<std::string> getShareHolderAccountTypeList();
  static std::vector<std::string> getShareHolderAccount();
  static std::shared_ptr<ShareholderInfo> getShareholderByIndex(int32_t index);
  static int32_t getMatchedRowByAccountType(const std::string& accountType);

  // ---- table headers ----
  // Absent for an empty type or when nothing is stored for it.
  static std::optional<std::vector<std::shared_ptr<TableHeaderInfo>>> getTradeTableHeader(
      const std::string& requestType);

  // ---- code names (absent code: nothing) ----
  static std::optional<std::string> getTradeTypeName(const std::optional<std::string>& code);
  static std::optional<std::string> getAccountName(const std::optional<std::string>& code);
  static std::optional<std::string> getEntrustType(const std::optional<std::string>& code);
  static std::optional<std::string> getWithdrawalType(const std::optional<std::string>& code);
  static std::optional<std::string> getTransferName(const std::optional<std::string>& code);
  static std::optional<std::string> getFundStatus(const std::optional<std::string>& code);
  static std::optional<std::string> getCurrencyName(const std::optional<std::string>& code);
  static std::optional<std::string> getJZYLoginType(const std::optional<std::string>& name);

  // ---- formats and dates ----
  // "" for a negative count.
  static std::string formatNumberWithDigit(double value, int32_t digits);
  static fnd::Date getCurrentDate();
  // "" when "1215" holds eight characters that are no date.
  static std::string getDateSinceToday(int32_t days);
  static std::vector<std::string> getItemsWithKeyOfArray(const std::string& tag, const fnd::Value& records);
  static std::string getServerConfigData(const std::string& tag);
  // The text between the first "(" and the next ")"; without "(", the text before the first
  // "["; without either, the whole name. A "(" without a ")" after it gives the rest of the name.
  static std::string getSecurityId(const std::string& brokerName);
  static std::string initTimeFormat(const std::optional<std::string>& time);
  static bool getIsSHShares(const std::string& code);

  // A record value as text (strings as they are, numbers in decimal, arrays joined by ",",
  // anything else "").
  static std::string recordText(const fnd::Value& value);
};

}  // namespace yrk
