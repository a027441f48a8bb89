#include "YRKTradeDataInterface.h"

#include "DLDataManagement.h"
#include "Foundation/Bundle.h"
#include "Foundation/FileSystem.h"
#include "Foundation/UserDefaults.h"
#include "Foundation/Uuid.h"
#include "JSONFormatFunc/JSONFormatFunc.h"
#include "YRKTradeDataManagement.h"

namespace yrk {

namespace yrk_trade_data_interface {

YRKTradeDataManagement& mainConnection() { return DLDataManagement::sharedDLDataManagement().yrkTradeDataManagement(); }

// A parameter dictionary in the given order.
fnd::Value params(std::initializer_list<std::pair<const char*, std::string>> entries) {
  fnd::Value p = fnd::Value::dictionary();
  for (const auto& [tag, value] : entries) p.set(fnd::Value(tag), fnd::Value(value));
  return p;
}

// Installs a fresh login state for a login being built.
void startLogin(const std::function<void(TradeLoginInfo::Fields&)>& fill) {
  auto info = std::make_shared<TradeLoginInfo>();
  info->update(fill);
  auto& connection = mainConnection();
  connection.setTradeLoginInfo(info);
  connection.setShareholderAccountData(fnd::Value::array());
}

fnd::Value login(const YRKTradeDataInterface::LoginArguments& a, bool automatic) {
  fnd::Value p = params({{"1205", "10"},
                         {"1203", a.terminalId},
                         {"9006", a.hardwareInfo},
                         {"1005", a.departmentCode},
                         {"1016", a.account},
                         {"1030", a.password},
                         {"1021", a.accountType},
                         {"1019", a.shareholderCode},
                         {"1330", a.isQueryShareholderCode},
                         {"1750", a.funVersion}});
  if (!automatic) p.set("6093", a.yrkAccountInfo);
  p.set("1329", a.requestDic);
  p.set("6129", "10000");
  if (automatic) {
    if (!a.withoutextendPassword.empty()) p.set("2316", a.withoutextendPassword);
  } else if (!a.extendPassword.empty()) {
    p.set("1324", a.extendPassword);
    p.set("1332", a.extendPasswordFlag);
  }
  const std::string uuid = WTUIUtil::getUUID();
  p.set("1202", YRKTradeDataInterface::clientVersion());
  p.set("6130", uuid);
  p.set("6131", uuid);
  if (a.loginType == 2) p.set("2315", "1");
  if (a.loginType == 1) p.set("1552", "1");
  if (auto headers = YRKTradeDataInterface::tableHeaderRequest(a.loginType)) p.set("1325", *headers);
  startLogin([&](TradeLoginInfo::Fields& f) {
    f.currentLoginType = a.loginType;
    f.password = a.password;
    f.funVersion = a.funVersion;
    f.macAddress = a.terminalId;
  });
  return YRKTradeDataInterface::makeCProtocolSendData(11100, p, "TRDPackageData11100");
}

// The table-header file: the trade resource bundle's copy first, then the one of the
// application's configuration folder (where this checkout ships it).
std::optional<std::string> tableHeaderFile() {
  const std::string bundled = fnd::fs::joinPath(
      fnd::fs::joinPath(fnd::fs::joinPath(fnd::Bundle::main().resourcePath(), "YRKTradeResource.bundle"), "Config"),
      "TradeTableHeader.json");
  if (fnd::fs::isFile(bundled)) return bundled;
  return fnd::Bundle::main().pathForResource("TradeTableHeader", "json");
}

}  // namespace yrk_trade_data_interface

using namespace yrk_trade_data_interface;

std::string YRKTradeDataInterface::clientVersion() {
  return "ios " + fnd::Bundle::main().objectForInfoDictionaryKey("CFBundleShortVersionString").stringValue();
}

std::optional<std::string> YRKTradeDataInterface::getCommonParamInfo() {
  auto info = mainConnection().tradeLoginInfo();
  if (!info) return std::nullopt;
  const TradeLoginInfo::Fields f = info->fields();
  if (f.guid.empty()) return std::nullopt;
  const std::string uuid = WTUIUtil::getUUID();
  std::vector<std::string> fields;
  if (f.currentLoginType == 3) {
    fields = {"21010=" + f.guid, "1205=" + f.clientType, "1203=" + f.macAddress, "1016=" + f.accountID,
              "1030=" + f.password, "6129=10000", "6130=" + uuid, "6131=" + uuid, "1202=" + clientVersion()};
  } else {
    fields = {"21010=" + f.guid,          "1205=" + f.clientType,       "1207=" + f.checkNumber,
              "1203=" + f.macAddress,     "1005=" + f.departmentCode,   "1016=" + f.accountID,
              "1030=" + f.password,       "1750=" + f.funVersion,       "6129=10000",
              "6130=" + uuid,             "6131=" + uuid,               "1202=" + clientVersion(),
              f.currentLoginType == 1 ? "1552=1" : "1552=0"};
  }
  std::string block;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) block += kTradeFieldSeparator;
    block += fields[i];
  }
  block += kTradeFieldSeparator;
  return block;
}

fnd::Value YRKTradeDataInterface::makeCProtocolSendData(int function, const fnd::Value& param,
                                                       const std::string& rspClass) {
  mainConnection().setIntervalSeconds(0);
  return makeSendData(12, function, param, rspClass, getCommonParamInfo());
}

fnd::Value YRKTradeDataInterface::makeRequestHeartBeat() {
  const std::string body = std::string("8=CTRL1.0") + kTradeFieldSeparator + "21004=10" + kTradeFieldSeparator;
  return fnd::Value::dictionary({{"PackageType", 12},
                                 {"ReqNSData", fnd::Value::data(body.data(), body.size())},
                                 {"isNoResponse", true},
                                 {"NeedParserRspData", false}});
}

fnd::Value YRKTradeDataInterface::makeRequestRegistCellPhone(const std::string& cellPhone) {
  return makeFProtocolSendData(13028, params({{"2002", cellPhone}}), "TRDPackageData13028");
}

fnd::Value YRKTradeDataInterface::makeRequestVerifyCode(const std::string& cellPhone) {
  return makeFProtocolSendData(13054, params({{"2002", cellPhone}}), "TRDPackageData13054");
}

fnd::Value YRKTradeDataInterface::makeRequestPhoneNumberAndContent() {
  return makeFProtocolSendData(13056, fnd::Value(), "TRDPackageData13056");
}

fnd::Value YRKTradeDataInterface::makeRequestPhoneNumberAndContentTPY() {
  return makeFProtocolSendData(13088, fnd::Value(), "TRDPackageData13056");
}

fnd::Value YRKTradeDataInterface::makeRequestRandomPhoneAndVerifyCode() {
  return makeFProtocolSendData(13064, params({{"1205", "10"}}), "TRDPackageData13064");
}

fnd::Value YRKTradeDataInterface::makeRequestPresetAccount(const std::string& cellPhone, const std::string& verifyCode) {
  return makeCProtocolSendData(13008, params({{"1205", "10"}, {"2002", cellPhone}, {"2007", verifyCode}, {"32003", "-1"}}),
                               "TRDPackageData13008");
}

fnd::Value YRKTradeDataInterface::makeRequestSupportLoginType() {
  return makeCProtocolSendData(12010, params({{"1205", "10"}, {"1208", "0"}}), "TRDPackageData12010");
}

fnd::Value YRKTradeDataInterface::makeRequestRegionList(int position, int reqNum, const std::string& cellPhone) {
  return makeCProtocolSendData(
      12058, params({{"1206", std::to_string(position)}, {"1277", std::to_string(reqNum)}, {"1203", cellPhone}}),
      "TRDPackageListData");
}

fnd::Value YRKTradeDataInterface::makeRequestDepartmentList(int position, int reqNum, const std::string& cellPhone,
                                                           const std::string& regionCode) {
  return makeCProtocolSendData(12056,
                               params({{"1206", std::to_string(position)},
                                       {"1277", std::to_string(reqNum)},
                                       {"1203", cellPhone},
                                       {"1295", regionCode}}),
                               "TRDPackageListData");
}

fnd::Value YRKTradeDataInterface::makeRequestUserLogin(const LoginArguments& a) { return login(a, false); }

fnd::Value YRKTradeDataInterface::makeRequestUserAutoLogin(const LoginArguments& a) { return login(a, true); }

fnd::Value YRKTradeDataInterface::makeRequestHKTradeUserLogin(const std::string& terminalId, const std::string& account,
                                                             const std::string& password,
                                                             const std::string& hardwareInfo, int loginType) {
  const std::string uuid = WTUIUtil::getUUID();
  fnd::Value p = params({{"1205", "10"},
                         {"1203", terminalId},
                         {"1016", account},
                         {"1030", password},
                         {"9006", hardwareInfo},
                         {"6129", "10000"},
                         {"6130", uuid},
                         {"6131", uuid},
                         {"1202", clientVersion()}});
  startLogin([&](TradeLoginInfo::Fields& f) {
    f.password = password;
    f.macAddress = terminalId;
    f.currentLoginType = loginType;
    f.clientType = "10";
    f.accountID = account;
  });
  return makeCProtocolSendData(15000, p, "TRDPackageData11100");
}

fnd::Value YRKTradeDataInterface::makeRequestChangePassword(const std::string& newPassword) {
  return makeCProtocolSendData(11106, params({{"1032", newPassword}}), "TRDSimplyResult");
}

std::optional<std::string> YRKTradeDataInterface::tableHeaderRequest(int loginType) {
  const char* key = loginType == 0   ? "CommonTradeHeader"
                    : loginType == 1 ? "MarginTradeHeader"
                    : loginType == 2 ? "OptionTradeHeader"
                                     : nullptr;
  if (!key) return std::nullopt;
  fnd::Value entries;
  if (auto path = tableHeaderFile())
    entries = JSONFormatFunc::jsonObjectFromFilePath(*path)[key];
  std::string text = std::to_string(entries.isArray() ? entries.count() : 0);
  for (const fnd::Value& entry : entries.items()) text += "," + entry.stringValue();
  return text;
}


}  // namespace yrk
