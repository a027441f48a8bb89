#pragma once
// The lottery account's requests and the rules the payment and recharge pages share, as data:
//
// - 207 request dictionaries (every value a text): balance (100), fund movements (101, paged by
//   20, with the param {"datatype"}), ticket records (112, apiVersion "1.1", param
//   {"recordtype"}), buy token (114, the full header), password check (127); the security
//   centre's: setting the withdrawal password (125: "pwd" the new one, "loginpwd" the login
//   password, which the server checks, counting failures), changing it (126: "oldPwd",
//   "newPwd") and the real name (136: "idCard", "actualName"). A withdrawal password travels as
//   its lower-case MD5 digest, the login password as typed, both only inside the protected
//   request; neither is kept.
// - The amount an order costs: the first purchase plus the initial fill for buy type 2, the
//   total amount otherwise.
// - The recent games ("LastFourLottery"): football 121-124, 127, 128 fold to "127", single match
//   111-115 to "111", basketball 131-135 to "135"; the new game first, at most four, no repeats.
// - The compressed order: the order's JSON object text, gzip, Base64 without line breaks, as
//   the data of a request object with "isSecret" "0" and "iszip" "1".
// - The web pay page's address (every value escaped as a form value) and its markers of a
//   finished recharge: "depositId" present, "result" "success", "r" with "result"
//   "pay.success", or "ltRechargeResult" 0.
// - The project address opened after a payment: "<url>&callbackurl=<scheme>", only for https
//   addresses of the allowed hosts.
// Stateless; any thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Value.h"

namespace yrk {

class YRKLTRequestOrderData;

namespace YRKLTAccountRequests {

inline constexpr uint32_t kAccountService = 207;
inline constexpr int kPageSize = 20;
inline constexpr char kRecentLotteriesKey[] = "LastFourLottery";

// Service 207's short header ("service", "channelNum"), or the full one with the api version.
fnd::Value header(bool full, const std::string& apiVersion = "1.0");
fnd::Value balanceData(const std::string& userId);
fnd::Value fundsData(const std::string& userId, int32_t dataType, int32_t page);
fnd::Value recordsData(const std::string& userId, int32_t recordType, int32_t page);
fnd::Value tokenData(const std::string& userId);
fnd::Value passwordData(const std::string& userId, const std::string& password);
fnd::Value setDrawPasswordData(const std::string& userId, const std::string& loginPassword,
                               const std::string& drawPassword);
fnd::Value changeDrawPasswordData(const std::string& userId, const std::string& oldPassword,
                                  const std::string& newPassword);
// The withdrawal chain: payout accounts (122, "code" "0"), fee check (121), withdrawal (120, the
// withdrawal password as its digest); the binding lists (129, "type" the number 129) and the
// bindings (123: "code" "1" a bank card, "2" an Alipay account).
fnd::Value payoutAccountsData(const std::string& userId);
fnd::Value feeCheckData(const std::string& userId, const std::string& amount, const std::string& bankId);
fnd::Value withdrawalData(const std::string& userId, const std::string& drawPassword, const std::string& amount,
                          const std::string& bankId);
fnd::Value bankListsData();
struct BankCardBinding {
  std::string bankCode, bankName, provinceId, provinceName, cityId, cityName, cardNumber;
};
fnd::Value bindBankCardData(const std::string& userId, const BankCardBinding& card);
fnd::Value bindAlipayData(const std::string& userId, const std::string& account);
// The amount field's filter: an insertion is taken when the text with it appended is a whole
// number from 1 with an optional point and at most two decimals.
bool amountTypingAllowed(const std::string& current, const std::string& inserted);
// The notice settings of the push pages (and the Quick3 ranking's reminder): the full header
// ("service" "207", "channelNum", "client" "54", "clientVersion", "apiVersion" "1.0"), the read
// (139: "chengcai_account_id", "platform") and the save (111: the account, its lottery nickname,
// the platform, "platform_name" "云澄手机版本", "platform_version", the device "token", then the
// changes over them). A value the device lacks goes as JSON null.
fnd::Value noticeSettingsHeader();
fnd::Value noticeSettingsReadData();
fnd::Value noticeSettingsChangeData(const fnd::Value& changes);
// The coin gift's collection (210/902, plain): "userId" (empty unless above 0), "userName",
// "receiveCode".
fnd::Value receiveCodeData(const std::string& userId, const std::string& userName, const std::string& code);
fnd::Value realNameData(const std::string& userId, const std::string& idCard, const std::string& actualName);

double amountToPay(const YRKLTRequestOrderData& order);
std::vector<std::string> foldRecentLotteries(const std::vector<std::string>& recent, const std::string& gameTypeId);

// Base64 (no line breaks) of gzip of the text's UTF-8 bytes.
std::string compressRequestParameters(const std::string& text);
// The request object text of a bet order of `service`; none when the order has no text.
std::optional<std::string> compressedOrderObject(uint32_t service, const YRKLTRequestOrderData& order);

std::string webPayAddress(const std::string& base, const std::string& userName, const std::string& amount,
                          int payType, const std::string& scheme);
bool rechargeFinished(const std::string& url);

// The address to open after a paid order; none when the project address is not an https
// address of one of `hosts`.
std::optional<std::string> projectOpenAddress(const std::string& projectUrl, const std::string& scheme,
                                              const std::vector<std::string>& hosts);

}  // namespace YRKLTAccountRequests

}  // namespace yrk
