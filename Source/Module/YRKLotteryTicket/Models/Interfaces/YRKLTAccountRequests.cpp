/*
 * Builds the JSON dictionaries, compressed order texts and web addresses of the account and
 * payment requests, and judges typed amounts and returned addresses; the code here sends nothing
 * itself. Most request builders start from one helper that writes the request type and user id,
 * then set their own keys on the result. An order takes a longer path: its text is put in braces
 * if needed, gzipped, Base64 encoded and placed beside a flagged header in a request object. The
 * functions keep no state between calls, though the notice settings builders read the app context
 * and the current user each time they run.
 */
#include "YRKLTAccountRequests.h"

#include <zlib.h>

#include <algorithm>
#include <cstdlib>

#include "Base64.h"
#include "Foundation/Json.h"
#include "DLUserManagement.h"
#include "Foundation/Url.h"
#include "JSONFormatFunc/JSONFormatFunc.h"
#include "YRKAccountNotifications.h"
#include "MD5Encoding.h"
#include "YRKAppContext.h"
#include "YRKLTRequestData.h"
#include "YRKLTRequestOrderData.h"

namespace yrk {

namespace YRKLTAccountRequests_detail {

// Every call returns a new dictionary, so the callers can add keys to it freely. The type is
// written as text: 100 becomes "100".
fnd::Value data(uint32_t type, const std::string& userId) {
  return fnd::Value::dictionary({{"type", std::to_string(type)}, {"userid", userId}});
}

// Reads a whole text as a number and gives 0 for anything absent, empty or not fully numeric, so a
// sum can go on without checks: "12.5" gives 12.5, "12.5x" gives 0.
double decimal(const std::optional<std::string>& text) {
  if (!text || text->empty()) return 0;
  char* end = nullptr;
  const double v = std::strtod(text->c_str(), &end);
  return end && *end == '\0' ? v : 0;
}

// Maps the ids of one game family to a single id. Text that is not a number, or lies outside 111
// to 135, comes back unchanged, and so do ids inside the range without a family: "123" gives
// "127", "113" gives "111", "125" stays "125".
std::string fold(const std::string& game) {
  char* end = nullptr;
  const long id = std::strtol(game.c_str(), &end, 10);
  if (game.empty() || !end || *end != '\0' || id < 111 || id > 135) return game;
  if (id == 121 || id == 122 || id == 123 || id == 124 || id == 127 || id == 128) return "127";
  if (id >= 111 && id <= 115) return "111";
  if (id >= 131 && id <= 135) return "135";
  return game;
}

// Packs the whole text in one deflate call and returns either a complete gzip stream or empty
// text, never a partial stream.
std::string gzip(const std::string& text) {
  z_stream zs{};
  // 15 is the largest window size; adding 16 makes zlib write a gzip header and trailer instead of
  // its own wrapper.
  if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) return "";
  // The buffer is sized from zlib's upper bound before compressing, because the single Z_FINISH
  // call has no loop to supply more output space.
  std::string out(deflateBound(&zs, static_cast<uLong>(text.size())) + 32, '\0');
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  zs.avail_in = static_cast<uInt>(text.size());
  zs.next_out = reinterpret_cast<Bytef*>(out.data());
  zs.avail_out = static_cast<uInt>(out.size());
  const int rc = deflate(&zs, Z_FINISH);
  // Cuts the buffer down to the bytes really written; without it the zero filling would travel as
  // part of the stream.
  out.resize(zs.total_out);
  deflateEnd(&zs);
  // Only Z_STREAM_END means that all input was consumed and the trailer written; any other code
  // discards the output.
  return rc == Z_STREAM_END ? out : "";
}

// Empty text is turned into a null value before formatting, so a missing device or user value is
// not sent as an empty string.
fnd::Value text(const std::string& s) { return JSONFormatFunc::formatJsonStrData(s.empty() ? fnd::Value() : fnd::Value(s)); }

}  // namespace YRKLTAccountRequests_detail

namespace LTAQ = YRKLTAccountRequests_detail;

// apiVersion has an effect only when full is true; the short header ignores it. The full header is
// the common one with its "isSecret" entry taken out.
fnd::Value YRKLTAccountRequests::header(bool full, const std::string& apiVersion) {
  if (!full) return YRKLTRequestData::shortHeader(kAccountService);
  fnd::Value h = YRKLTRequestData::commonHeader(kAccountService, apiVersion);
  h.remove("isSecret");
  return h;
}

fnd::Value YRKLTAccountRequests::balanceData(const std::string& userId) { return LTAQ::data(100, userId); }

// The page number goes out as given, with no range check, so the caller must keep to the numbering
// the service uses.
fnd::Value YRKLTAccountRequests::fundsData(const std::string& userId, int32_t dataType, int32_t page) {
  fnd::Value d = LTAQ::data(101, userId);
  d.set("datatype", std::to_string(dataType));
  d.set("pageNumber", std::to_string(page));
  d.set("pageSize", std::to_string(kPageSize));
  return d;
}

fnd::Value YRKLTAccountRequests::recordsData(const std::string& userId, int32_t recordType, int32_t page) {
  fnd::Value d = LTAQ::data(112, userId);
  d.set("recordtype", std::to_string(recordType));
  d.set("pageNumber", std::to_string(page));
  d.set("pageSize", std::to_string(kPageSize));
  return d;
}

fnd::Value YRKLTAccountRequests::tokenData(const std::string& userId) { return LTAQ::data(114, userId); }

fnd::Value YRKLTAccountRequests::passwordData(const std::string& userId, const std::string& password) {
  fnd::Value d = LTAQ::data(127, userId);
  d.set("pwd", password);
  return d;
}

fnd::Value YRKLTAccountRequests::setDrawPasswordData(const std::string& userId, const std::string& loginPassword,
                                                     const std::string& drawPassword) {
  fnd::Value d = LTAQ::data(125, userId);
  d.set("pwd", MD5Encoding::md5EncodingToString(drawPassword));
  d.set("loginpwd", loginPassword);
  return d;
}

fnd::Value YRKLTAccountRequests::changeDrawPasswordData(const std::string& userId, const std::string& oldPassword,
                                                        const std::string& newPassword) {
  fnd::Value d = LTAQ::data(126, userId);
  d.set("oldPwd", MD5Encoding::md5EncodingToString(oldPassword));
  d.set("newPwd", MD5Encoding::md5EncodingToString(newPassword));
  return d;
}

fnd::Value YRKLTAccountRequests::payoutAccountsData(const std::string& userId) {
  fnd::Value d = LTAQ::data(122, userId);
  d.set("code", "0");
  return d;
}

// The amount is sent here under "amount", while withdrawalData sends it under "drawmoney"; both
// name the bank with "bankid".
fnd::Value YRKLTAccountRequests::feeCheckData(const std::string& userId, const std::string& amount,
                                              const std::string& bankId) {
  fnd::Value d = LTAQ::data(121, userId);
  d.set("amount", amount);
  d.set("bankid", bankId);
  return d;
}

fnd::Value YRKLTAccountRequests::withdrawalData(const std::string& userId, const std::string& drawPassword,
                                                const std::string& amount, const std::string& bankId) {
  fnd::Value d = LTAQ::data(120, userId);
  // This must stay the same digest call as in setDrawPasswordData and changeDrawPasswordData, so
  // that one password gives the same text in all three requests.
  d.set("drawpwd", MD5Encoding::md5EncodingToString(drawPassword));
  d.set("drawmoney", amount);
  d.set("bankid", bankId);
  return d;
}

// Does not use the shared helper: the type is an integer here, and no user id is sent.
fnd::Value YRKLTAccountRequests::bankListsData() { return fnd::Value::dictionary({{"type", int64_t{129}}}); }

fnd::Value YRKLTAccountRequests::bindBankCardData(const std::string& userId, const BankCardBinding& card) {
  fnd::Value d = LTAQ::data(123, userId);
  d.set("bankCode", card.bankCode);
  d.set("bankName", card.bankName);
  d.set("areaProId", card.provinceId);
  d.set("areaProName", card.provinceName);
  d.set("areaCityId", card.cityId);
  d.set("areaCityName", card.cityName);
  d.set("bankNumber", card.cardNumber);
  d.set("code", "1");
  return d;
}

// Shares request type 123 with bindBankCardData, so "code" is what tells the two bindings apart.
fnd::Value YRKLTAccountRequests::bindAlipayData(const std::string& userId, const std::string& account) {
  fnd::Value d = LTAQ::data(123, userId);
  d.set("account", account);
  d.set("code", "2");
  return d;
}

// Judges the text after every insertion, so unfinished input such as "12." must pass. Empty text
// and a leading zero or point are refused.
bool YRKLTAccountRequests::amountTypingAllowed(const std::string& current, const std::string& inserted) {
  const std::string t = current + inserted;
  if (t.empty() || t[0] < '1' || t[0] > '9') return false;
  size_t i = 1;
  while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
  if (i == t.size()) return true;
  if (t[i] != '.') return false;
  // Counts the characters after the point at i: "12.34" has size 5 and i 2, giving 2, which
  // passes; "12.345" gives 3 and is refused. The loop below then refuses a second point or any
  // other non-digit.
  const size_t decimals = t.size() - i - 1;
  if (decimals > 2) return false;
  for (size_t j = i + 1; j < t.size(); ++j)
    if (t[j] < '0' || t[j] > '9') return false;
  return true;
}

fnd::Value YRKLTAccountRequests::noticeSettingsHeader() {
  auto& app = YRKAppContext::sharedInstance();
  return fnd::Value::dictionary({{"service", LTAQ::text("207")},
                                 {"channelNum", LTAQ::text(app.channelNo())},
                                 {"client", LTAQ::text("54")},
                                 {"clientVersion", LTAQ::text(app.currentVersionNum())},
                                 {"apiVersion", LTAQ::text("1.0")}});
}

fnd::Value YRKLTAccountRequests::noticeSettingsReadData() {
  return fnd::Value::dictionary({{"type", LTAQ::text("139")},
                                 {"chengcai_account_id", LTAQ::text(DLUserManagement::sharedPointer()->userId())},
                                 {"platform", LTAQ::text(YRKAppContext::platformId())}});
}

fnd::Value YRKLTAccountRequests::noticeSettingsChangeData(const fnd::Value& changes) {
  auto& app = YRKAppContext::sharedInstance();
  const auto user = DLUserManagement::sharedPointer();
  // The nickname may be missing or of another type; it then becomes empty text, which LTAQ::text
  // sends as null.
  const fnd::Value nick = user->userInfoDic()[kUikLotteryNickname];
  fnd::Value d = fnd::Value::dictionary({{"type", LTAQ::text("111")},
                                         {"chengcai_account_id", LTAQ::text(user->userId())},
                                         {"chengcai_account_name", LTAQ::text(nick.isString() ? nick.str() : "")},
                                         {"platform", LTAQ::text(YRKAppContext::platformId())},
                                         {"platform_name", LTAQ::text("云澄手机版本")},
                                         {"platform_version", LTAQ::text(app.currentVersionNum())},
                                         {"token", LTAQ::text(app.deviceToken())}});
  // The changes are written last so that they replace defaults with the same key. A value that is
  // not a dictionary leaves the defaults alone.
  if (changes.isDictionary())
    for (const auto& [key, value] : changes.entries()) d.set(key, value);
  return d;
}

// The key is "userId" here, not the "userid" of the shared helper. An id of "0", a negative one or
// one without leading digits is sent as empty text.
fnd::Value YRKLTAccountRequests::receiveCodeData(const std::string& userId, const std::string& userName,
                                                 const std::string& code) {
  return fnd::Value::dictionary({{"type", "902"},
                                 {"userId", std::atoll(userId.c_str()) > 0 ? userId : std::string()},
                                 {"userName", userName},
                                 {"receiveCode", code}});
}

fnd::Value YRKLTAccountRequests::realNameData(const std::string& userId, const std::string& idCard,
                                              const std::string& actualName) {
  fnd::Value d = LTAQ::data(136, userId);
  d.set("idCard", idCard);
  d.set("actualName", actualName);
  return d;
}

// For buy type 2 a missing or unreadable part counts as 0: "10" and "5.5" give 15.5, "10" and no
// fill give 10.
double YRKLTAccountRequests::amountToPay(const YRKLTRequestOrderData& order) {
  if (order.proejctBuyTypeId == 2) return LTAQ::decimal(order.firstBuyAmmount) + LTAQ::decimal(order.aInitFillAmount);
  return static_cast<double>(order.totalAmount);
}

// The new game is folded first and then put in front; stored entries equal to it are skipped. With
// "135" new and "127", "111", "5", "6" stored, five entries result and the cut to four drops "6".
std::vector<std::string> YRKLTAccountRequests::foldRecentLotteries(const std::vector<std::string>& recent,
                                                                   const std::string& gameTypeId) {
  const std::string game = LTAQ::fold(gameTypeId);
  std::vector<std::string> out{game};
  for (size_t i = 0; i < recent.size() && i < 4; ++i)
    if (recent[i] != game) out.push_back(recent[i]);
  if (out.size() > 4) out.resize(4);
  return out;
}

std::string YRKLTAccountRequests::compressRequestParameters(const std::string& text) {
  const std::string packed = LTAQ::gzip(text);
  return Base64::encode(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(packed.data()), packed.size()),
                        false);
}

std::optional<std::string> YRKLTAccountRequests::compressedOrderObject(uint32_t service,
                                                                       const YRKLTRequestOrderData& order) {
  // An order without text ends here, so no request object is built around an empty body.
  const std::optional<std::string> text = order.getRequestDataString();
  if (!text || text->empty()) return std::nullopt;
  // The order text is already one JSON object: it is compressed as it stands (wrapping it in
  // another pair of braces would make it no JSON at all).
  const std::string body = text->front() == '{' ? *text : "{" + *text + "}";
  fnd::Value h = YRKLTRequestData::shortHeader(service);
  h.set("isSecret", "0");
  h.set("iszip", "1");
  const fnd::Value object = fnd::Value::dictionary({{"header", h}, {"data", compressRequestParameters(body)}});
  return fnd::json::write(object);
}

// The base must not hold a query yet, since "?r=pay" is appended to it. Escaping keeps an "&" or
// "=" inside a value from being read as a new parameter.
std::string YRKLTAccountRequests::webPayAddress(const std::string& base, const std::string& userName,
                                                const std::string& amount, int payType, const std::string& scheme) {
  auto esc = [](const std::string& v) { return fnd::percentEncode(v, fnd::kUrlFormValueEscapes); };
  return base + "?r=pay&yrkaccount=" + esc(userName) + "&paymoney=" + esc(amount) +
         "&paytype=" + std::to_string(payType) + "&callbackurl=" + esc(scheme);
}

// Decides from the query alone, and one matching marker is enough; an address without "?" is not a
// finished recharge.
bool YRKLTAccountRequests::rechargeFinished(const std::string& url) {
  const size_t q = url.find('?');
  if (q == std::string::npos) return false;
  std::string query = url.substr(q + 1);
  // The fragment is cut off first, otherwise it would stick to the last value:
  // "result=success#top" would not equal "success".
  if (const size_t hash = query.find('#'); hash != std::string::npos) query.resize(hash);
  fnd::Value pairs = fnd::Value::dictionary();
  for (const auto& item : fnd::parseQueryItems(query))
    if (item.value) pairs.set(item.name, *item.value);
  const std::string result = pairs.hasKey("result") ? pairs.get("result").str() : "";
  if (pairs.hasKey("depositId")) return true;
  if (result == "success") return true;
  if (pairs.hasKey("r") && result == "pay.success") return true;
  if (pairs.hasKey("ltRechargeResult")) {
    const std::string v = pairs.get("ltRechargeResult").str();
    char* end = nullptr;
    const long n = std::strtol(v.c_str(), &end, 10);
    // The emptiness check is needed because strtol reads empty text as 0 with the end pointer on
    // the terminator, which would otherwise pass as success. "0" passes; "1" and "0x" do not.
    return !v.empty() && end && *end == '\0' && n == 0;
  }
  return false;
}

std::optional<std::string> YRKLTAccountRequests::projectOpenAddress(const std::string& projectUrl,
                                                                    const std::string& scheme,
                                                                    const std::vector<std::string>& hosts) {
  const auto url = fnd::Url::parse(projectUrl);
  if (!url || url->scheme() != "https") return std::nullopt;
  // The host must equal a list entry exactly, so a subdomain needs its own entry and an empty list
  // admits nothing.
  if (!url->host() || std::find(hosts.begin(), hosts.end(), *url->host()) == hosts.end()) return std::nullopt;
  // The callback is joined with "&", so the project address is expected to carry a query already:
  // "?id=3" becomes "?id=3&callbackurl=" and the escaped scheme.
  return projectUrl + "&callbackurl=" + fnd::percentEncode(scheme, fnd::kUrlFormValueEscapes);
}

}  // namespace yrk
