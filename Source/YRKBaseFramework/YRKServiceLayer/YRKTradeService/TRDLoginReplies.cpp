#include "TRDLoginReplies.h"

#include "TRDOrderReplies.h"

#include "CMLogMessage.h"
#include "DLCommonFunc.h"
#include "DLCoreDataCommon.h"
#include "DLDataManagement.h"
#include "Foundation/KeyedArchiver.h"
#include "Foundation/Text.h"
#include "YRKJZYHTTPDataParse.h"
#include "YRKTradeDataManagement.h"

namespace yrk {

namespace trd_login_replies {

using fnd::text::split;

std::string withoutColons(std::string text) {
  std::string out;
  for (char c : text)
    if (c != ':') out.push_back(c);
  return out;
}

}  // namespace trd_login_replies

using namespace trd_login_replies;

uint32_t TRDPackageData13028::parseFromData(const fnd::Bytes& data, uint32_t) {
  fnd::Value fields;
  if (readHead(data, fields)) resultMessage = DLCommonFunc::getValueByKey("1208", fields);
  return 1;
}

uint32_t TRDPackageData13054::parseFromData(const fnd::Bytes& data, uint32_t) {
  fnd::Value fields;
  if (readHead(data, fields)) verifyCode = DLCommonFunc::getValueByKey("2007", fields);
  return 1;
}

uint32_t TRDPackageData13056::parseFromData(const fnd::Bytes& data, uint32_t) {
  fnd::Value fields;
  if (readHead(data, fields)) {
    phoneMessage = DLCommonFunc::getValueByKey("2007", fields);
    content = DLCommonFunc::getValueByKey("1208", fields);
  }
  return 1;
}

uint32_t TRDPackageData13064::parseFromData(const fnd::Bytes& data, uint32_t) {
  fnd::Value fields;
  if (readHead(data, fields)) {
    cellphone = DLCommonFunc::getValueByKey("2002", fields);
    verifyCode = DLCommonFunc::getValueByKey("2007", fields);
  }
  return 1;
}

uint32_t TRDPackageData13008::parseFromData(const fnd::Bytes& data, uint32_t) {
  fnd::Value fields;
  if (readHead(data, fields)) {
    listData = DLCommonFunc::getTradeListData(fields);
    concentratedTradeFlag = DLCommonFunc::getValueByKey("32003", fields);
    departmentCode = DLCommonFunc::getValueByKey("32002", fields);
  }
  return 1;
}

uint32_t TRDPackageData12010::parseFromData(const fnd::Bytes& data, uint32_t) {
  fnd::Value fields;
  if (readHead(data, fields)) {
    supportLoginTypeData.clear();
    for (const fnd::Value& record : DLCommonFunc::getTradeListData(fields).items()) {
      auto type = std::make_shared<TradeSupportLoginType>();
      type->setAccountType(recordValue(record, "1021"));
      type->setExchangeName(recordValue(record, "1004"));
      type->setSuitScope(recordValue(record, "6004"));
      supportLoginTypeData.push_back(std::move(type));
    }
  }
  return 1;
}

uint32_t TRDPackageData15000::parseFromData(const fnd::Bytes& data, uint32_t) {
  fnd::Value fields;
  if (!readHead(data, fields)) return 1;
  const fnd::Value records = DLCommonFunc::getTradeListData(fields);
  if (records.count() == 0) return 1;
  const fnd::Value r = records[0];
  transactionUserCheckNumber = recordValue(r, "1207");
  account = recordValue(r, "1016");
  customerName = recordValue(r, "1018");
  whetherAllowInternetTrading = recordValue(r, "1304");
  whetherAllowIVRSTrading = recordValue(r, "1305");
  whetherAllowmangoTrading = recordValue(r, "1306");
  whetherUserPasswordWillExpire = recordValue(r, "1307");
  whetherMandatoryUserMustModifyPassword = recordValue(r, "1308");
  passwordExpiryDate = recordValue(r, "1309");
  lastLoginTime = recordValue(r, "1310");
  usersUniqueIdentifier = recordValue(r, "21010");
  systemDate = recordValue(r, "1215");
  systemTime = recordValue(r, "1216");
  return 1;
}

// ---- the login ----

uint32_t TRDPackageData11100::parseFromData(const fnd::Bytes& data, uint32_t) {
  fnd::Value fields;
  if (!readHead(data, fields)) return 1;
  // Each reading consumes its list, so the three lists are taken in reply order.
  const fnd::Value login = DLCommonFunc::getTradeListData(fields);
  const fnd::Value shareholders = DLCommonFunc::getTradeListData(fields);
  const fnd::Value headers = DLCommonFunc::getTradeListData(fields);
  _parseLoginInfo(login);
  _parseUserAccountData(shareholders);
  _parseTableHeaderData(headers);
  return 1;
}

void TRDPackageData11100::_parseLoginInfo(const fnd::Value& records) {
  if (records.count() == 0) return;
  const fnd::Value record = records[0];
  auto manager = tradeDataManagement();
  if (!manager) return;
  fnd::Value config = record.copy();
  // Another service's password is not kept with the session's fields.
  config.remove(fnd::Value("6095"));
  manager->setServerConfigData(config);
  if (auto info = manager->tradeLoginInfo()) {
    info->update([&](TradeLoginInfo::Fields& f) {
      f.guid = recordValue(record, "21010");
      f.checkNumber = recordValue(record, "1207");
      f.departmentCode = recordValue(record, "1005");
      f.accountID = recordValue(record, "1016");
      f.tradeAccount = recordValue(record, "1755");
      f.tradeAccountType = recordValue(record, "1756");
      f.DBPLoginType = recordValue(record, "1831");
      f.JGDSupportCurrencyFlag = recordValue(record, "1402");
      f.isNeedMoneyPassword = recordValue(record, "1563");
      f.str1562 = recordValue(record, "1562");
      f.str1292 = recordValue(record, "1292");
      f.str1291 = recordValue(record, "1291");
      f.str1799 = recordValue(record, "1799");
      f.str1403 = recordValue(record, "1403");
      f.clientType = "10";
    });
  }
  DLDataManagement::sharedDLDataManagement().setRequestDicType(recordValue(record, "1329"));
  if (fnd::text::boolValue(recordValue(record, "6096")))
    CMLOG(CMLogLevelInfo, "交易登录应答带有绑定的应用账号, 不自动登录该账号");
}

void TRDPackageData11100::_parseUserAccountData(const fnd::Value& records) {
  if (records.count() == 0) return;
  fnd::Value list = fnd::Value::array();
  for (const fnd::Value& record : records.items()) {
    auto info = std::make_shared<ShareholderInfo>();
    info->shareholderAccount = recordValue(record, "1019");
    info->userName = recordValue(record, "1020");
    info->accountType = recordValue(record, "1021");
    info->masterSlaveFlag = recordValue(record, "1394");
    list.append(fnd::Value(info));
  }
  if (auto manager = tradeDataManagement()) manager->setShareholderAccountData(list);
}

namespace trd_login_replies_detail {
// The login type a cache entry holds headers for; entries kept before types were told apart
// are the ordinary login's.
std::string entryLoginType(const fnd::Value& entry) {
  const std::string type = entry.stringFor("qsLoginType");
  return type.empty() ? "0" : type;
}
}  // namespace trd_login_replies_detail

std::string TRDPackageData11100::cachedDictionaryChecksum(const std::string& broker, int64_t loginType) {
  const std::string type = std::to_string(loginType);
  for (const fnd::Value& entry : DLDataManagement::sharedDLDataManagement().QSDictionaryInfo().items())
    if (entry.stringFor("qsname") == broker && trd_login_replies_detail::entryLoginType(entry) == type)
      return entry.stringFor("qsCRC");
  return {};
}

fnd::Value TRDPackageData11100::getQSDictionaryIdfo(const fnd::Value& records) {
  auto& data = DLDataManagement::sharedDLDataManagement();
  const std::string crc = data.requestDicType();
  const std::string name = data.lastLoginName();
  auto manager = tradeDataManagement();
  auto info = manager ? manager->tradeLoginInfo() : nullptr;
  const std::string type = std::to_string(info ? info->fields().currentLoginType : 0);
  fnd::Value cache = data.QSDictionaryInfo();
  for (const fnd::Value& entry : cache.items()) {
    if (entry.stringFor("qsCRC") == crc && entry.stringFor("qsname") == name &&
        trd_login_replies_detail::entryLoginType(entry) == type)
      return entry["qsInfo"];
  }
  if (records.count() > 0 && !crc.empty() && !name.empty()) {
    // The broker's dictionary changed: its headers under the old checksum are stale, and the next
    // login must send the new checksum, so the entry replaces the old one instead of joining it.
    fnd::Value kept = fnd::Value::array();
    for (const fnd::Value& entry : cache.items())
      if (entry.stringFor("qsname") != name || trd_login_replies_detail::entryLoginType(entry) != type)
        kept.append(entry);
    kept.append(fnd::Value::dictionary(
        {{"qsname", name}, {"qsCRC", crc}, {"qsLoginType", type}, {"qsInfo", records.copy()}}));
    data.setQSDictionaryInfo(kept);
  }
  return records;
}

void TRDPackageData11100::_parseTableHeaderData(const fnd::Value& records) {
  const fnd::Value use = getQSDictionaryIdfo(records);
  fnd::Value stored = fnd::Value::array();
  for (const fnd::Value& record : use.items()) {
    std::vector<std::string> elements = split(recordValue(record, "1326"), ',');
    if (elements.size() < 3) continue;
    const std::string function = elements[0];
    fnd::Value columns = fnd::Value::array();
    for (size_t i = 2; i < elements.size(); ++i) {
      const std::vector<std::string> parts = split(elements[i], '=');
      if (parts.size() != 2) continue;
      columns.append(fnd::Value(std::make_shared<TableHeaderInfo>(parts[0], withoutColons(parts[1]))));
    }
    stored.append(fnd::Value::dictionary(
        {{"requestType", function}, {"headerData", fnd::Value::data(fnd::archivedData(columns))}}));
  }
  if (stored.count() > 0) DLCoreDataCommon::sharedDLCoreDataCommon().insertTradeTableHeader(stored);
}

void registerTradeReplyClasses(fnd::ClassRegistry& r) {
  registerTradeAccountClasses(r);
  r.add<YRKTradeResponseDataBase>();
  r.add<TRDPackageListData, YRKTradeResponseDataBase>();
  r.add<TRDPackageSingleResultData, YRKTradeResponseDataBase>();
  r.add<TRDSimplyResult, YRKTradeResponseDataBase>();
  r.add<TRDPackageDataDProtocol>();
  r.add<TRDPackageDataEProtocol>();
  r.add<TRDPackageData0Protocol>();
  r.add<TRDPackageData13028, YRKTradeResponseDataBase>();
  r.add<TRDPackageData13054, YRKTradeResponseDataBase>();
  r.add<TRDPackageData13056, YRKTradeResponseDataBase>();
  r.add<TRDPackageData13088, TRDPackageData13056>();
  r.add<TRDPackageData13064, YRKTradeResponseDataBase>();
  r.add<TRDPackageData13008, YRKTradeResponseDataBase>();
  r.add<TRDPackageData12010, YRKTradeResponseDataBase>();
  r.add<TRDPackageData11100, YRKTradeResponseDataBase>();
  r.add<TRDPackageData15000, YRKTradeResponseDataBase>();
  registerTradeOrderReplyClasses(r);
  registerJZYHTTPReplyClasses(r);
}

}  // namespace yrk
