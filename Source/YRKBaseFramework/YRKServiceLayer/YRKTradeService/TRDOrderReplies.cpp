#include "TRDOrderReplies.h"

#include <cctype>

#include "DLCommonFunc.h"

namespace yrk {

namespace trd_order_replies {

struct Level {
  const char* price;
  const char* volume;
};

constexpr Level kLevels[10] = {{"1156", "1151"}, {"1157", "1152"}, {"1158", "1153"}, {"1160", "1154"},
                               {"1161", "1155"}, {"1167", "1162"}, {"1168", "1163"}, {"1169", "1164"},
                               {"1170", "1165"}, {"1171", "1166"}};

// The leading integer of a text (0 when it starts with no digits).
int32_t leadingInt(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  int64_t v = 0;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && v < 1000000000; ++i)
    v = v * 10 + (text[i] - '0');
  return static_cast<int32_t>(negative ? -v : v);
}

}  // namespace trd_order_replies

namespace tor = trd_order_replies;

std::shared_ptr<PriceVolumnItem> TRDPackageData11102::level(size_t i) const {
  if (i >= buysellItems.count()) return nullptr;
  return buysellItems[i].objectAs<PriceVolumnItem>();
}

uint32_t TRDPackageData11102::parseFromData(const fnd::Bytes& data, uint32_t) {
  fnd::Value fields;
  if (!readHead(data, fields)) return 1;
  const fnd::Value records = DLCommonFunc::getTradeListData(fields);
  buysellItems = fnd::Value::array();
  if (records.count() > 0) {
    const fnd::Value& r = records[0];
    stockName = recordValue(r, "1037");
    latestPrice = recordValue(r, "1181");
    lastClosePrice = recordValue(r, "1178");
    highPrice = recordValue(r, "1172");
    lowPrice = recordValue(r, "1173");
    accountType = recordValue(r, "1021");
    exchangeCode = recordValue(r, "1021");
    for (const tor::Level& l : tor::kLevels) {
      auto item = std::make_shared<PriceVolumnItem>();
      item->price = recordValue(r, l.price);
      item->volumn = recordValue(r, l.volume);
      buysellItems.append(fnd::Value(std::static_pointer_cast<fnd::Object>(item)));
    }
  }
  const auto unit = DLCommonFunc::getValueByKey("3801", fields);
  priceUnit = unit && !unit->empty() ? tor::leadingInt(*unit) : 2;
  return 1;
}

uint32_t TRDPackageData11110::parseFromData(const fnd::Bytes& data, uint32_t) {
  fnd::Value fields;
  if (!readHead(data, fields)) return 1;
  const fnd::Value records = DLCommonFunc::getTradeListData(fields);
  if (records.count() > 0) availableAmount = recordValue(records[0], "1061");
  return 1;
}

uint32_t TRDPackageData11116::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  TRDSimplyResult::parseFromData(data, headerLen);
  if (!isSuccess()) return 1;
  fnd::Value fields = fieldList(data);
  const fnd::Value records = DLCommonFunc::getTradeListData(fields);
  if (records.count() > 0) {
    jumpType = recordValue(records[0], "6009");
    buttonMessage = recordValue(records[0], "6010");
  }
  return 1;
}

uint32_t TRDPackageData12124::parseFromData(const fnd::Bytes& data, uint32_t) {
  fnd::Value fields;
  if (!readHead(data, fields)) return 1;
  const fnd::Value records = DLCommonFunc::getTradeListData(fields);
  if (records.count() > 0) {
    availableAmount = recordValue(records[0], "1462");
    needPayAmount = recordValue(records[0], "1568");
    zeroStockLimitedPriceAmount = recordValue(records[0], "6066");
  }
  return 1;
}

uint32_t TRDPackageData12092::parseFromData(const fnd::Bytes& data, uint32_t) {
  fnd::Value fields;
  if (!readHead(data, fields)) return 1;
  cashAccountData = fnd::Value::array();
  const fnd::Value records = DLCommonFunc::getTradeListData(fields);
  for (const fnd::Value& r : records.items()) {
    auto info = std::make_shared<CashAccountInfo>();
    info->bankCode = recordValue(r, "1186");
    info->bankName = recordValue(r, "1187");
    info->currencyType = recordValue(r, "1028");
    info->cashAccount = recordValue(r, "1017");
    info->cashBalance = recordValue(r, "1077");
    info->availableCash = recordValue(r, "1078");
    info->fetchCash = recordValue(r, "1079");
    info->mainCashAccountFlag = recordValue(r, "1415");
    cashAccountData.append(fnd::Value(std::static_pointer_cast<fnd::Object>(info)));
  }
  return 1;
}

uint32_t TRDPackageData12234::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  TRDSimplyResult::parseFromData(data, headerLen);
  if (!isSuccess()) return 1;
  fnd::Value fields = fieldList(data);
  const fnd::Value records = DLCommonFunc::getTradeListData(fields);
  if (records.count() > 0) {
    const fnd::Value& r = records[0];
    shareholderAccount = recordValue(r, "1019");
    accountType = recordValue(r, "1021");
    account = recordValue(r, "1016");
    clientType = recordValue(r, "1005");
    seatCode = recordValue(r, "1059");
    holderType = recordValue(r, "1394");
  }
  return 1;
}

uint32_t TRDPackageListData12382::parseFromData(const fnd::Bytes& data, uint32_t) {
  // UTF-8 whatever the connection.
  const bool wasNewStation = isNewMasterStationTag();
  setIsNewMasterStationTag(false);
  fnd::Value fields;
  const bool ok = readHead(data, fields);
  setIsNewMasterStationTag(wasNewStation);
  if (ok) {
    int32_t total = 0;
    listData = DLCommonFunc::getTradeListDataTotalCout(fields, &total);
    totalCount = total;
  }
  return 1;
}

void registerTradeOrderReplyClasses(fnd::ClassRegistry& r) {
  r.add<TRDPackageData11102, YRKTradeResponseDataBase>();
  r.add<TRDPackageData11110, YRKTradeResponseDataBase>();
  r.add<TRDPackageData11116, TRDSimplyResult>();
  r.add<TRDPackageData12134, TRDPackageData11116>();
  r.add<TRDPackageData12026, TRDPackageData11116>();
  r.add<TRDPackageData12124, YRKTradeResponseDataBase>();
  r.add<TRDPackageData12092, YRKTradeResponseDataBase>();
  r.add<TRDPackageData12234, TRDSimplyResult>();
  r.add<TRDPackageListData12382, YRKTradeResponseDataBase>();
}

}  // namespace yrk
