#pragma once
// Interim fund request builders (same names and fields as the trade interface's).
#include <string>
#include "YRKTradeDataInterface.h"
namespace yrk::WTOpenFundRequests {
inline fnd::Value build(int function, std::initializer_list<std::pair<const char*, std::string>> entries) {
  fnd::Value p = fnd::Value::dictionary();
  for (const auto& [tag, value] : entries) p.set(fnd::Value(tag), fnd::Value(value));
  return YRKTradeDataInterface::makeCProtocolSendData(function, p, "TRDPackageListData");
}
inline fnd::Value makeRequestFundCodeList(int pos, int num, const std::string& code, const std::string& a, const std::string& t) {
  return build(11916, {{"1206", std::to_string(pos)}, {"1277", std::to_string(num)}, {"1090", code}, {"1321", a}, {"1395", t}});
}
inline fnd::Value makeRequestFundCompanyList(int pos, int num, const std::string& state, const std::string& company) {
  return build(11924, {{"1206", std::to_string(pos)}, {"1277", std::to_string(num)}, {"1011", state}, {"1115", company}});
}
inline fnd::Value makeRequestFundDetailList(int pos, int num, const std::string& code) {
  return build(11906, {{"1206", std::to_string(pos)}, {"1277", std::to_string(num)}, {"1090", code}});
}
inline fnd::Value makeRequestFundTrade(const std::string& kind, const std::string& code, const std::string& money,
                                       const std::string& amount, const std::string& date, const std::string& risk,
                                       const std::string& enforce, const std::string& redemption, const std::string& charge) {
  return build(11900, {{"1088", kind}, {"1090", code}, {"1093", money}, {"1092", amount}, {"1097", date},
                       {"1396", risk}, {"1515", enforce}, {"1583", redemption}, {"1255", charge}});
}
inline fnd::Value makeRequestFundChange(const std::string& out, const std::string& in, const std::string& money,
                                        const std::string& amount, const std::string& risk, const std::string& enforce) {
  return build(11904, {{"1090", out}, {"1095", in}, {"1093", money}, {"1092", amount}, {"1396", risk}, {"1515", enforce}});
}
}  // namespace yrk::WTOpenFundRequests
