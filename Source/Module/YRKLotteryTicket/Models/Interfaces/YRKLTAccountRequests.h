#pragma once
// The lottery account's requests and the rules the payment and recharge pages share, as data:
//
// - 207 request dictionaries (every value a text): balance (100), fund movements (101, paged by
//   20, with the param {"datatype"}), ticket records (112, apiVersion "1.1", param
//   {"recordtype"}), buy token (114, the full header), password check (127).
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
