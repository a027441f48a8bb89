#include "TradeTransferModel.h"

#include <cstdlib>

#include "Foundation/Date.h"
#include "Foundation/DateFormatter.h"
#include "WTDataHelper.h"
#include "YRKTradeDataInterface.h"

namespace yrk {

namespace trade_transfer_model {

bool isDigits(const std::string& text) {
  for (char ch : text)
    if (ch < '0' || ch > '9') return false;
  return true;
}

// A positive amount to the fen: digits, at most one point and two decimals.
bool isAmount(const std::string& text) {
  if (text.empty() || text.size() > 16) return false;
  const size_t point = text.find('.');
  const std::string whole = text.substr(0, point);
  const std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
  if (whole.empty() || !isDigits(whole) || !isDigits(fraction) || fraction.size() > 2) return false;
  if (point != std::string::npos && fraction.empty()) return false;
  return (whole + fraction).find_first_not_of('0') != std::string::npos;
}

}  // namespace trade_transfer_model

namespace ttm = trade_transfer_model;

namespace TradeTransferModel {

std::optional<PasswordNeeds> needsOfMode(int64_t mode) {
  switch (mode) {
    case 0: return PasswordNeeds{false, false};
    case 1: return PasswordNeeds{true, false};
    case 2: return PasswordNeeds{false, true};
    case 3: return PasswordNeeds{true, true};
    default: return std::nullopt;
  }
}

int64_t modeOf(const fnd::Value& record, const char* tag, int64_t fallback) {
  const std::string text = WTDataHelper::recordText(record[tag]);
  if (text.empty()) return fallback;
  return std::strtoll(text.c_str(), nullptr, 10);
}

std::string currencyName(int32_t channel, const std::string& code) {
  if (code == "0") return "人民币";
  if (code == "1") return channel == 2 ? "港币" : "美元";
  if (code == "2") return channel == 2 ? "美元" : "港币";
  return "";
}

std::string bankNameFromCode(const std::string& code) {
  static const std::pair<int, const char*> kBanks[] = {
      {1001, "工商银行"}, {1002, "农业银行"},     {1003, "中国银行"},         {1004, "建设银行"},
      {1005, "交通银行"}, {1006, "招商银行"},     {1007, "兴业银行"},         {1008, "民生银行"},
      {1009, "平安银行"}, {1010, "上海浦东发展银行"}, {1012, "光大银行"},     {1013, "华夏银行"},
      {1014, "中国邮政储蓄"}, {1015, "广东发展银行"}, {1016, "宁波银行"},     {1017, "中信银行"},
      {1018, "渤海银行"}, {1019, "浙商银行"},     {1020, "北京银行"},         {1021, "上海银行"},
      {1022, "长沙银行"}, {1023, "东莞银行"},     {1024, "南京银行"},         {1025, "广州银行"},
      {1100, "天津银行"},
  };
  if (code.empty() || code.size() > 9 || !ttm::isDigits(code)) return "";
  const int value = std::atoi(code.c_str());
  for (const auto& [number, name] : kBanks)
    if (number == value) return name;
  return "";
}

std::string bankLabel(const fnd::Value& record) {
  return WTDataHelper::recordText(record["1187"]) + "(" + currencyName(0, WTDataHelper::recordText(record["1028"])) +
         ")";
}

std::string serialNumber(double seconds) {
  return fnd::DateFormatter::format(fnd::Date(seconds), "yyyyMMddHHmmss");
}

bool isSendablePassword(const std::string& password) {
  return password.empty() || (password.size() <= kMaxPasswordLength && ttm::isDigits(password));
}

std::optional<std::string> formProblem(Form form, const FormInput& in) {
  if (in.bankName.empty())
    return std::string(form == Form::Transfer ? "未获取到银行名称，不能转账" : "未获取到银行名称，不能查询");
  if (form == Form::Transfer) {
    if (in.amount.empty()) return std::string("请输入转账金额");
    if (!ttm::isAmount(in.amount)) return std::string("转账金额不正确");
  }
  if (in.bankEnabled && in.bankPassword.empty()) return std::string("请输入银行密码");
  if (in.fundEnabled && in.fundPassword.empty()) return std::string("请输入资金密码");
  if ((in.bankEnabled && !isSendablePassword(in.bankPassword)) || (in.fundEnabled && !isSendablePassword(in.fundPassword)))
    return std::string("密码只能是1至16位数字");
  return std::nullopt;
}

fnd::Value banksRequest() { return YRKTradeDataInterface::makeRequestBankInfo(); }

fnd::Value transferRequest(int direction, const std::string& bankCode, const std::string& fundPassword,
                           const std::string& bankPassword, const std::string& amount, int currency) {
  return YRKTradeDataInterface::makeRequestBankTransfer(direction, bankCode, fundPassword, bankPassword, amount,
                                                        currency);
}

fnd::Value balanceRequest(const std::string& bankCode, const std::string& fundPassword, const std::string& bankPassword,
                          int currency) {
  return YRKTradeDataInterface::makeRequestBankBalance(bankCode, fundPassword, bankPassword, currency);
}

fnd::Value recordsRequest(const std::string& bankCode, int position, int count, const std::string& beginDate,
                          const std::string& endDate, int currency) {
  return YRKTradeDataInterface::makeRequestBankTransferQuery(bankCode, position, count, beginDate, endDate, currency);
}

fnd::Value availableRequest() { return YRKTradeDataInterface::makeRequestCommonCapital(""); }

}  // namespace TradeTransferModel

}  // namespace yrk
