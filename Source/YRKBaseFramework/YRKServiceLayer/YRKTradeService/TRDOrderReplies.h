#pragma once
// Typed replies of the order pages: the quote of a security (11102), the maximum quantity
// (11110), the result of an order (11116, margin 12134 and 12026), the margin amounts (12124),
// the cash accounts (12092), the collateral account login (12234) and the list of product
// protocols (12382). Each follows the frame of YRKTradeResponseDataBase (type, success branch,
// errorMessage = 21009 on a refusal), reads UTF-8 (GB18030 on the account-analysis connection),
// and takes its values from the first record of the first list: an absent tag reads "", and
// without a record every text stays absent.
//
// Quote (11102), first record: 1037 name, 1181 latest, 1178 previous close, 1172 high and 1173
// low (the gateways put the day's limit-up and limit-down prices there, and the order pages read
// them so), 1021 account type, which is also taken as the exchange code (no reply tag carries
// one); ten levels, buy 1-5 with prices 1156, 1157, 1158, 1160, 1161 (1159 is skipped) and
// volumes 1151-1155, then sell 1-5 with prices 1167-1171 and volumes 1162-1166. After the list,
// the loose field 3801 is the number of price decimals (empty or absent: 2; no digits: 0); a
// 3801 inside the record does not count. A reply without a record has no levels at all. A
// refusal leaves priceUnit 0.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Foundation/ClassRegistry.h"
#include "Foundation/Object.h"
#include "Foundation/Value.h"
#include "YRKTradeResponseDataBase.h"

namespace yrk {

// One level of a five-level quote.
class PriceVolumnItem : public fnd::Object {
  FND_CLASS(PriceVolumnItem)
 public:
  std::string price;
  std::string volumn;
};

// One fund account of the trade account (reply records of 12092).
class CashAccountInfo : public fnd::Object {
  FND_CLASS(CashAccountInfo)
 public:
  std::string bankCode;             // 1186
  std::string bankName;             // 1187
  std::string currencyType;         // 1028
  std::string cashAccount;          // 1017
  std::string cashBalance;          // 1077
  std::string availableCash;        // 1078
  std::string fetchCash;            // 1079
  std::string mainCashAccountFlag;  // 1415
};

class TRDPackageData11102 : public YRKTradeResponseDataBase {
  FND_CLASS(TRDPackageData11102)
 public:
  std::optional<std::string> stockName, latestPrice, lastClosePrice, highPrice, lowPrice, accountType, exchangeCode;
  // Ten PriceVolumnItem objects (buy 1-5, sell 1-5), or none.
  fnd::Value buysellItems = fnd::Value::array();
  int32_t priceUnit = 0;
  // Level i (0-9) of buysellItems, or null.
  std::shared_ptr<PriceVolumnItem> level(size_t i) const;
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

class TRDPackageData11110 : public YRKTradeResponseDataBase {
  FND_CLASS(TRDPackageData11110)
 public:
  std::optional<std::string> availableAmount;  // 1061
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

// An order's result: entrustNumber 1042 and resultMessage 1208 (inherited), jumpType 6009,
// buttonMessage 6010.
class TRDPackageData11116 : public TRDSimplyResult {
  FND_CLASS(TRDPackageData11116)
 public:
  std::optional<std::string> jumpType, buttonMessage;
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

class TRDPackageData12134 : public TRDPackageData11116 {
  FND_CLASS(TRDPackageData12134)
};

class TRDPackageData12026 : public TRDPackageData11116 {
  FND_CLASS(TRDPackageData12026)
};

class TRDPackageData12124 : public YRKTradeResponseDataBase {
  FND_CLASS(TRDPackageData12124)
 public:
  std::optional<std::string> availableAmount;              // 1462
  std::optional<std::string> needPayAmount;                // 1568
  std::optional<std::string> zeroStockLimitedPriceAmount;  // 6066
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

// Every record of the first list as a CashAccountInfo; a success without records: empty.
class TRDPackageData12092 : public YRKTradeResponseDataBase {
  FND_CLASS(TRDPackageData12092)
 public:
  fnd::Value cashAccountData = fnd::Value::array();
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

class TRDPackageData12234 : public TRDSimplyResult {
  FND_CLASS(TRDPackageData12234)
 public:
  std::optional<std::string> shareholderAccount, accountType, account, clientType, seatCode, holderType;
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

// As TRDPackageListData, but always read as UTF-8.
class TRDPackageListData12382 : public YRKTradeResponseDataBase {
  FND_CLASS(TRDPackageListData12382)
 public:
  int32_t totalCount = 0;
  fnd::Value listData = fnd::Value::array();
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

void registerTradeOrderReplyClasses(fnd::ClassRegistry& registry);

}  // namespace yrk
