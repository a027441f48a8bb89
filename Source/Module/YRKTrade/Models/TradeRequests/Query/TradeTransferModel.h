#pragma once
// TradeTransferModel: what the bank-securities transfer pages share and ask on the trade
// protocol.
// - Password modes of a form: 0 neither password, 1 the bank password, 2 the fund password, 3
//   both; another mode is no mode (the page leaves its fields as they are). A field not needed
//   shows "无需填写" and sends the empty text.
// - Currency names by channel (YunLoginType): the trade protocol's 1028 and the open platform's
//   money_type read 0 "人民币", 1 "美元", 2 "港币"; the broker gateway's CURRENCY 0 "人民币",
//   1 "港币", 2 "美元"; another code has no name (shown as it stands, never translated).
// - The bank names of the gateway's bank ids (1001 "工商银行" .. 1100 "天津银行", 25 of them; 1011
//   and every other code: none).
// - The transfer serial number: local time as yyyyMMddHHmmss with the calendar year (mend: the
//   week-based year made 2024-12-30 read 2025).
// - Checks of a form in order: the bank name ("未获取到银行名称，不能转账" or, for a balance,
//   "…不能查询"), the amount ("请输入转账金额"; for a transfer only; it must be a positive amount to
//   the fen: "转账金额不正确"), an enabled bank password ("请输入银行密码"), an enabled fund
//   password ("请输入资金密码"); then every password sent must be digits, at most 16
//   ("密码只能是1至16位数字").
// - Requests: 11130 the linked banks; 11122 a transfer (direction 0 bank to securities, 1
//   securities to bank); 11126 a bank balance; 11124 a bank's transfers by dates; 11104 the
//   transferable money (1079 of the first capital record).
// Nothing here logs a password.

#include <cstdint>
#include <optional>
#include <string>

#include "Foundation/Value.h"

namespace yrk {

namespace TradeTransferModel {

inline constexpr char kNoNeedText[] = "无需填写";
inline constexpr size_t kMaxPasswordLength = 16;

struct PasswordNeeds {
  bool bank = false, fund = false;
};
// The passwords of a mode; none for a value outside 0..3.
std::optional<PasswordNeeds> needsOfMode(int64_t mode);
// A mode tag of a bank record (1303, 1339, 1340) as a number; `fallback` when it is empty.
int64_t modeOf(const fnd::Value& record, const char* tag, int64_t fallback);

std::string currencyName(int32_t channel, const std::string& code);
std::string bankNameFromCode(const std::string& code);
// "%@(%@)" of a trade-protocol bank record's name (1187) and its currency's name (1028).
std::string bankLabel(const fnd::Value& record);
std::string serialNumber(double seconds);

enum class Form { Transfer, Balance };
struct FormInput {
  std::string bankName, amount, bankPassword, fundPassword;
  bool bankEnabled = true, fundEnabled = true;
};
// The first problem of a form, or none.
std::optional<std::string> formProblem(Form form, const FormInput& input);
// Whether a password may go out: digits only, 1 to 16 of them (an empty one is sent empty).
bool isSendablePassword(const std::string& password);

fnd::Value banksRequest();
fnd::Value transferRequest(int direction, const std::string& bankCode, const std::string& fundPassword,
                           const std::string& bankPassword, const std::string& amount, int currency);
fnd::Value balanceRequest(const std::string& bankCode, const std::string& fundPassword,
                          const std::string& bankPassword, int currency);
fnd::Value recordsRequest(const std::string& bankCode, int position, int count, const std::string& beginDate,
                          const std::string& endDate, int currency);
fnd::Value availableRequest();

}  // namespace TradeTransferModel

}  // namespace yrk
