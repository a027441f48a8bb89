/*
 * Plays a broker's trade gateway over HTTP, with two plain web pages beside it. A posted JSON
 * request passes from handle() to answer(), which checks its form, time stamp and signature, then
 * to serve(), which checks company, user and session, and on to book() or bank(). book() turns
 * gateway keys into the trading book's numbered tags and its records back again; bank() moves
 * money between balances kept here and the book's cash. handle() holds mutex_ over this whole
 * path, so the methods on it must not lock it again.
 */
#include "JzyGateway.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>
#include <utility>

#include "Foundation/Json.h"
#include "PeerCrypto.h"
#include "TradeWire.h"

namespace quillon::peers {

namespace jzy_gateway {

using tradegateway::Fields;
using Record = std::vector<std::pair<std::string, std::string>>;

std::string centsText(int64_t cents) {
  const bool negative = cents < 0;
  // Adding 1 before the negation keeps the smallest int64 from overflowing. For -1234 this gives
  // 1233 + 1 = 1234, printed as "-12.34"; 5 cents print as "0.05".
  const uint64_t v = negative ? static_cast<uint64_t>(-(cents + 1)) + 1 : static_cast<uint64_t>(cents);
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%s%llu.%02llu", negative ? "-" : "", static_cast<unsigned long long>(v / 100),
                static_cast<unsigned long long>(v % 100));
  return buffer;
}

// "100", "100.5", "100.50" -> cents; none for anything else.
std::optional<int64_t> parseCents(const std::string& text) {
  const size_t dot = text.find('.');
  const std::string whole = text.substr(0, dot);
  const std::string part = dot == std::string::npos ? "" : text.substr(dot + 1);
  auto digits = [](const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  // Twelve digits at most keep the value times 100 far inside int64. A sign is not a digit, so
  // "-5" is refused here.
  if (whole.empty() || whole.size() > 12 || !digits(whole) || part.size() > 2 || !digits(part)) return std::nullopt;
  // A dot must be followed by digits: "100." is refused, while "100" without a dot is fine.
  if (dot != std::string::npos && part.empty()) return std::nullopt;
  int64_t cents = std::stoll(whole) * 100;
  // A single decimal digit means tens of cents: "100.5" is 10000 + 5 * 10 = 10050, and "100.05" is
  // 10000 + 5 = 10005.
  if (!part.empty()) cents += std::stoll(part) * (part.size() == 1 ? 10 : 1);
  return cents;
}

// The encoding kit's level-6 text of a password: "KD6", then for each byte of the password the
// byte plus the digit of the key at its place (modulo 256), as two upper-case hexadecimal digits.
// None for anything else.
std::optional<std::string> decodeLevel6(const std::string& text, const std::string& key) {
  // The prefix is tested before the length, so size() - 3 cannot wrap below zero. The empty key is
  // refused because its size is the divisor further down. At most 128 hexadecimal digits, a
  // password of 64 bytes, are taken.
  if (key.empty() || text.rfind("KD6", 0) != 0 || (text.size() - 3) % 2 != 0 || text.size() > 3 + 128)
    return std::nullopt;
  auto nibble = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // Lower-case digits are refused as well, since the encoding writes upper case.
    return -1;
  };
  std::string plain;
  for (size_t i = 3; i < text.size(); i += 2) {
    const int high = nibble(text[i]), low = nibble(text[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    const size_t at = plain.size();
    // Takes the key's digit off again, with the cast wrapping below zero. With the key digit 3,
    // "44" is 68, less 3 is 65, the letter A. The bytes decoded so far give the place in the key,
    // which repeats for a longer password.
    plain.push_back(static_cast<char>(static_cast<uint8_t>(high * 16 + low - (key[at % key.size()] - '0'))));
  }
  return plain;
}

// The reverse of decodeLevel6: the letter A is 65, plus a key digit 3 is 68, written "44". An
// empty key leaves just the prefix, as there is no digit to add.
std::string encodeLevel6(const std::string& password, const std::string& key) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out = "KD6";
  for (size_t i = 0; i < password.size() && !key.empty(); ++i) {
    const uint8_t byte = static_cast<uint8_t>(static_cast<uint8_t>(password[i]) + (key[i % key.size()] - '0'));
    out.push_back(kHex[byte >> 4]);
    out.push_back(kHex[byte & 15]);
  }
  return out;
}

bool isTimeStamp(const std::string& text) {
  // Length and digits are settled first, because stoi below would throw on a part without digits.
  if (text.size() != 14 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  auto at = [&](size_t pos, size_t n) { return std::stoi(text.substr(pos, n)); };
  const int month = at(4, 2), day = at(6, 2), hour = at(8, 2), minute = at(10, 2), second = at(12, 2);
  // Each field is held to its own range: the year is free and the day may be up to 31 in any
  // month. "20240115093000" passes; an hour of 24 does not.
  return month >= 1 && month <= 12 && day >= 1 && day <= 31 && hour <= 23 && minute <= 59 && second <= 59;
}

// The signature the client must send over `data` (written from the gateway's signing rule).
std::string signatureOf(const fnd::Value& data) {
  std::vector<std::pair<std::string, std::string>> pairs;
  // Empty and non-string values stay out of the signed text, so a client that sends an empty field
  // must not sign it.
  for (const auto& [key, value] : data.entries())
    if (value.isString() && !value.str().empty()) pairs.emplace_back(key.stringValue(), value.str());
  // The order of the keys in the request must not matter. Data with b = "2", a = "1" and an empty
  // c gives "a=1&b=2", then "&key=" and the signing key.
  std::sort(pairs.begin(), pairs.end());
  std::string text;
  for (const auto& [key, value] : pairs) text += (text.empty() ? "" : "&") + key + "=" + value;
  text += std::string("&key=") + JzyGateway::kSignKey;
  std::string hex = crypto::hex(crypto::md5(crypto::bytesOf(text)));
  // Both sides are compared as text, so the case of the hexadecimal digits counts.
  for (char& c : hex) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return hex;
}

// A missing value and one that isn't a string both come back empty, so callers have a single case
// to refuse or to replace by a default.
std::string text(const fnd::Value& data, const char* key) {
  const fnd::Value v = data[key];
  return v.isString() ? v.str() : std::string();
}

using BookReply = tradegateway::AnswerRecords;
using tradegateway::readAnswer;

// Book tag -> gateway key, per kind of record (the keys the gateway's clients read).
const Record kCapitalKeys = {{"1087", "ASSERT_VAL"}, {"1078", "AVAILABLE"}, {"1065", "MKT_VAL"},
                             {"1064", "OUTSTANDING"}, {"1079", "DRAW_AMT"}, {"1077", "BALANCE"},
                             {"1028", "CURRENCY"}};
const Record kOrderKeys = {{"1038", "ORDER_DATE"}, {"1039", "ORDER_TIME"}, {"1042", "ORDER_ID"},
                           {"1036", "SECU_CODE"}, {"1037", "SECU_NAME"}, {"1026", "TRD_ID"},
                           {"1041", "PRICE"}, {"1040", "QTY"}, {"1047", "MATCHED_QTY"},
                           {"1048", "MATCHED_PRICE"}, {"1043", "DCL_FLAG"}, {"1021", "MARKET"}};
const Record kDealKeys = {{"1045", "MATCHED_DATE"}, {"1046", "MATCHED_TIME"}, {"1042", "ORDER_ID"},
                          {"1036", "SECU_CODE"}, {"1037", "SECU_NAME"}, {"1026", "TRD_ID"},
                          {"1048", "MATCHED_PRICE"}, {"1047", "MATCHED_QTY"}, {"1049", "MATCHED_AMT"},
                          {"1021", "MARKET"}};
// The same tag can have another name in another kind of record: 1040 is QTY in an order but
// SHARE_QTY here, and 1064 is OUTSTANDING in the capital but INCOME_AMT here. That is why each
// kind needs its own table.
const Record kPositionKeys = {{"1036", "SECU_CODE"}, {"1037", "SECU_NAME"}, {"1021", "MARKET"},
                              {"1040", "SHARE_QTY"}, {"1061", "SHARE_AVL"}, {"1062", "CURRENT_COST"},
                              {"1181", "MKT_PRICE"}, {"1065", "MKT_VAL"}, {"1064", "INCOME_AMT"}};
const Record kAllotmentKeys = {{"1045", "ASSIGN_DATE"}, {"1036", "SECU_CODE"}, {"1037", "SECU_NAME"},
                               {"1057", "ASSIGN_SN"},   {"1058", "ASSIGN_COUNT"}};
const Record kWinningKeys = {{"1279", "ASSIGN_DATE"}, {"1036", "SECU_CODE"}, {"1037", "SECU_NAME"},
                             {"1047", "MATCHED_QTY"}};

// The gateway's side codes: "0B" buy, "0S" sell (the book's 0 and 1).
std::optional<std::string> bookSide(const std::string& side) {
  if (side == "0B") return std::string("0");
  if (side == "0S") return std::string("1");
  return std::nullopt;
}
// The way back from bookSide(); a side that is neither "0" nor "1" passes unchanged.
std::string gatewaySide(const std::string& side) { return side == "0" ? "0B" : side == "1" ? "0S" : side; }

// The gateway's market of the book's account type: Shanghai "1", Shenzhen "0" (the A shares
// the book trades; "3" and "2" are the two exchanges' other securities).
std::string gatewayMarket(const std::string& accountType) {
  return accountType == "3" ? "1" : accountType == "2" ? "0" : accountType;
}
// The book's account type a gateway market names, none for another value.
std::optional<std::string> bookAccountType(const std::string& market) {
  // Two gateway markets fold into one account type, so the way back is not exact: "3" becomes
  // account type "3", which gatewayMarket() reports as "1".
  if (market == "1" || market == "3") return std::string("3");
  if (market == "0" || market == "2") return std::string("2");
  return std::nullopt;
}

// The gateway's send flag of the book's order state: "1" sent, "3" filled, "5" cancelled.
std::string sendFlag(const std::string& status) {
  // Any state other than these two counts as sent, so an order still open or partly filled gets
  // "1".
  return status == "已成" ? "3" : status == "已撤" ? "5" : "1";
}

// Renames each record's tags by the given table. A tag the record lacks is left out rather than
// sent empty, and a tag the table lacks is dropped.
fnd::Value recordsOf(const BookReply& reply, const Record& keys) {
  fnd::Value records = fnd::Value::array();
  for (const auto& fields : reply.records) {
    fnd::Value record = fnd::Value::dictionary();
    for (const auto& [tag, key] : keys) {
      auto it = fields.find(tag);
      if (it == fields.end()) continue;
      std::string value = it->second;
      // These three tags hold codes that differ between book and gateway, so their values are
      // translated along with their names.
      if (tag == "1026") value = gatewaySide(value);
      if (tag == "1021") value = gatewayMarket(value);
      if (tag == "1043") value = sendFlag(value);
      record.set(fnd::Value(key), fnd::Value(value));
    }
    records.append(record);
  }
  return records;
}

// The bank account of a gateway account at first use: 200,000.00 yuan, 5,000.00 US and 8,000.00
// Hong Kong dollars.
std::map<std::string, int64_t> openingBank() { return {{"0", 20000000}, {"1", 500000}, {"2", 800000}}; }

// answer() refuses whatever is not listed here, and the last branch of book() relies on that: it
// takes any service left over as a dated list. A code added here needs its own branch, or it is
// answered as the allotments are.
const std::set<std::string> kServices = {"600001", "600002", "600003", "600010", "600120", "600130", "600140",
                                         "600150", "600160", "600170", "600180", "600190", "600200", "600210",
                                         "600220", "600230", "600300", "600310", "600330", "600340", "600360",
                                         "600402"};

}  // namespace jzy_gateway

namespace jg = jzy_gateway;

JzyGateway::JzyGateway() : JzyGateway(tradegateway::TradeGatewayModel::demo()) {}

JzyGateway::JzyGateway(tradegateway::TradeGatewayModel model)
    : model_(std::move(model)), http_([this](const HttpRequest& request) { return handle(request); }) {
  // A model that already has this account keeps its own data and password.
  if (!model_.account(kAccount)) {
    tradegateway::GatewayAccount account;
    account.broker = kBroker;
    account.account = kAccount;
    account.customerName = "孙八";
    account.departmentCode = "0101";
    account.tradeAccount = kAccount;
    // One shareholder account for each of the book's two account types, "3" and "2"; a new order
    // looks its holder up by that type.
    account.shareholders = {{"A246813579", "孙八", "3", "1"}, {"0246813579", "孙八", "2", "1"}};
    model_.addAccount(account, kPassword);
  }
}

JzyGateway::~JzyGateway() { stop(); }

bool JzyGateway::start(uint16_t port) { return http_.start(port); }

void JzyGateway::stop() { http_.stop(); }

std::string JzyGateway::base() const { return "http://127.0.0.1:" + std::to_string(port()); }

void JzyGateway::setPriceSource(tradegateway::BookPriceSource source) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Copied here before the book gets the original by move; answer() needs it later to name and
  // price the opening position.
  prices_ = source;
  book_.setPriceSource(std::move(source));
}

void JzyGateway::setClock(std::function<int64_t()> now) {
  // Both desks must run on the same clock. The copy comes first because the next line moves the
  // function away.
  newShares_.setClock(now);
  book_.setClock(std::move(now));
}

void JzyGateway::setFault(Fault fault) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Stays in force for all later requests until another fault is set.
  fault_ = fault;
}

void JzyGateway::setNumericCodes(bool numeric) {
  std::lock_guard<std::mutex> lock(mutex_);
  numericCodes_ = numeric;
}

// The broker's two web pages: plain documents (no script), the web hall's with the link that
// closes the hall in the program.
HttpResponse JzyGateway::webPage(const HttpRequest& request, const std::string& path) {
  // Builds a response of its own, so the JSON content type that handle() has set doesn't reach the
  // page. handle() calls it before locking, which is why the counter below can take the mutex
  // itself.
  HttpResponse response;
  if (request.method != "GET") {
    response.status = 405;
    response.reason = "Method Not Allowed";
    return response;
  }
  std::string page;
  // handle() passes just two paths, so whatever isn't the web hall is the pledge page.
  if (path == kWebHallPath) {
    page =
        "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>掌上网厅</title></head>"
        "<body style=\"margin:0;background:#f4f5f7;font-family:sans-serif\">"
        "<div style=\"background:#31333a;color:#fff;padding:32px 16px 14px;font-size:18px\">"
        "<a id=\"quit\" href=\"objc://callIOSQuit/\" style=\"color:#fff;text-decoration:none\">&lt; 返回</a>"
        "<span style=\"margin-left:24px\">回环金证云证券 掌上网厅</span></div>"
        "<ul style=\"list-style:none;margin:0;padding:0;background:#fff\">"
        "<li style=\"padding:14px 16px;border-bottom:1px solid #e5e5e5\">个人资料修改</li>"
        "<li style=\"padding:14px 16px;border-bottom:1px solid #e5e5e5\">风险测评</li>"
        "<li style=\"padding:14px 16px;border-bottom:1px solid #e5e5e5\">创业板权限开通</li>"
        "<li style=\"padding:14px 16px;border-bottom:1px solid #e5e5e5\">密码重置</li>"
        "<li style=\"padding:14px 16px\">业务办理进度查询</li></ul></body></html>";
  } else {
    page =
        "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>股票质押</title></head>"
        "<body style=\"margin:0;background:#fff;font-family:sans-serif\">"
        "<h2 style=\"margin:0;padding:16px;font-size:18px\">股票质押式回购</h2>"
        "<p style=\"padding:0 16px;color:#555\">可质押证券、初始交易、购回与补充质押在此办理。</p></body></html>";
  }
  response.headers = {{"Content-Type", "text/html;charset=UTF-8"}};
  response.body.assign(page.begin(), page.end());
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Counts pages really served; a request refused with 405 has returned before this.
    ++webPagesServed_;
  }
  return response;
}

size_t JzyGateway::webPagesServed() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return webPagesServed_;
}

std::string JzyGateway::encodedPassword(const std::string& password) {
  // Uses the key bank() decodes with, so the text can be sent as a transfer's password.
  return jg::encodeLevel6(password, kEncodingKey);
}

void JzyGateway::addSettings(fnd::Value& into, uint16_t port) {
  // The web pages and the gateway get the same address, as handle() serves both from one port.
  into.set("BrokerWebServer", "http://127.0.0.1:" + std::to_string(port));
  into.set("BrokerWebPlainLoopback", true);
  into.set("JZYGatewayServer", "http://127.0.0.1:" + std::to_string(port));
  into.set("JZYGatewayPlainLoopback", true);
  // These must be the keys this gateway checks with: another signing key would have each request
  // refused with -12, and another encoding key would make transfer passwords wrong.
  into.set("JZYSignKey", kSignKey);
  into.set("JZYPasswordEncodingKey", kEncodingKey);
}

std::vector<fnd::Value> JzyGateway::requests() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return requests_.all();
}

size_t JzyGateway::signatureFailures() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return signatureFailures_;
}

std::string JzyGateway::sessionOf(const std::string& account) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = sessions_.find(account);
  // Empty when the account has not logged in or has given its session up again.
  return it == sessions_.end() ? "" : it->second;
}

int64_t JzyGateway::cashCents(const std::string& account, const std::string& currency) const {
  const tradegateway::BookAccount book = book_.account(account);
  // Currency "0" has a field of its own in the book and the others live in a map; one the account
  // lacks reads as 0.
  if (currency == "0") return book.moneyCents;
  auto it = book.foreignCents.find(currency);
  return it == book.foreignCents.end() ? 0 : it->second;
}

int64_t JzyGateway::bankCents(const std::string& account, const std::string& currency) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = bankCents_.find(account);
  // A const method can't create the account's entry as bankOf() does, so an account not used yet
  // is answered from the opening balances without storing them.
  const auto bank = it == bankCents_.end() ? jg::openingBank() : it->second;
  auto found = bank.find(currency);
  return found == bank.end() ? 0 : found->second;
}

void JzyGateway::setBankCents(const std::string& account, std::map<std::string, int64_t> cents) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Replaces all balances at once: a currency left out is no longer known to the bank, and
  // transfers in it are refused with -55.
  bankCents_[account] = std::move(cents);
}

// Stores the opening balances at first use, so that changes made through the returned reference
// last. The caller must hold mutex_ for as long as it uses the reference, because setBankCents()
// replaces the same entry.
std::map<std::string, int64_t>& JzyGateway::bankOf(const std::string& account) {
  auto it = bankCents_.find(account);
  if (it != bankCents_.end()) return it->second;
  return bankCents_[account] = jg::openingBank();
}

int64_t& JzyGateway::cashOf(tradegateway::BookAccount& book, const std::string& currency) {
  // The index adds a missing currency with 0 cents, so bank() makes sure first that the account
  // has it.
  return currency == "0" ? book.moneyCents : book.foreignCents[currency];
}

fnd::Value JzyGateway::header(const std::string& code, const std::string& text) const {
  // In numeric mode the code goes out as a number, "-21" as -21, so it has to be text that stoll
  // can read.
  fnd::Value codeValue = numericCodes_ ? fnd::Value(static_cast<int64_t>(std::stoll(code))) : fnd::Value(code);
  return fnd::Value::dictionary({{"MSG_CODE", codeValue}, {"MSG_TEXT", text}});
}

fnd::Value JzyGateway::reply(const fnd::Value& head, const fnd::Value& records) const {
  // The answer is always a list with one element that pairs a header with its records; refusals
  // have the same shape with an empty list of records.
  return fnd::Value::dictionary(
      {{"ANSWERS", fnd::Value::array({fnd::Value::dictionary({{"ANS_MSG_HDR", head}, {"ANS_COMM_DATA", records}})})}});
}

HttpResponse JzyGateway::handle(const HttpRequest& request) {
  HttpResponse response;
  response.headers.emplace_back("Content-Type", "application/json;charset=UTF-8");
  const std::string path = request.target.substr(0, request.target.find('?'));
  // Comes before the POST check, since the pages are fetched with GET, and before the lock, which
  // webPage() takes itself.
  if (path == kWebHallPath || path == kPledgePath) return webPage(request, path);
  if (path != kPath) {
    response.status = 404;
    response.reason = "Not Found";
    return response;
  }
  if (request.method != "POST") {
    response.status = 405;
    response.reason = "Method Not Allowed";
    return response;
  }
  const fnd::Value body = fnd::json::parse(request.body);
  fnd::Value answered;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Recorded before any check or fault, so a request that is refused later can be looked at too.
    requests_.push(body, keptBytes(body));
    // Handled here and not in answer() with the other faults, because its body is not JSON and
    // must skip the writing below.
    if (fault_ == Fault::NotJson) {
      const std::string page = "<html><body>gateway busy</body></html>";
      response.headers = {{"Content-Type", "text/html"}};
      response.body.assign(page.begin(), page.end());
      return response;
    }
    answered = answer(body);
  }
  // Written after the lock is released; the answer is a local value by now.
  const std::string json = fnd::json::write(answered);
  response.body.assign(json.begin(), json.end());
  return response;
}

fnd::Value JzyGateway::answer(const fnd::Value& body) {
  const fnd::Value none = fnd::Value::array();
  // A fault answers ahead of all checks, so it neither counts a signature failure nor opens the
  // account's first position.
  switch (fault_) {
    case Fault::EmptyAnswers:
      return fnd::Value::dictionary({{"ANSWERS", fnd::Value::array()}});
    case Fault::Error:
      return reply(header("-1", "系统繁忙,请稍后再试"), none);
    case Fault::NoCode:
      return reply(fnd::Value::dictionary({{"MSG_TEXT", "网关维护中"}}), none);
    default:
      break;
  }
  const fnd::Value element = body.isDictionary() ? body["REQUESTS"].at(0) : fnd::Value();
  const fnd::Value head = element["REQ_MSG_HDR"];
  const fnd::Value data = element["REQ_COMM_DATA"];
  bool leavesAreTexts = data.isDictionary();
  // signatureOf() passes over values that aren't strings, so a number among the data would go
  // through unsigned; such a request is refused as malformed instead.
  for (const auto& [key, value] : data.entries()) leavesAreTexts = leavesAreTexts && value.isString();
  if (!head.isDictionary() || !leavesAreTexts || body["REQUESTS"].count() != 1)
    return reply(header("-10", "请求格式错误"), none);
  if (!jg::isTimeStamp(jg::text(head, "TIME_STAMP"))) return reply(header("-11", "时间戳不正确"), none);
  // Worked out afresh from the received data and compared as a whole; a missing SIGN reads as
  // empty and so fails as well.
  if (jg::text(head, "SIGN") != jg::signatureOf(data)) {
    ++signatureFailures_;
    return reply(header("-12", "签名校验失败"), none);
  }
  const std::string service = jg::text(head, "SERVICE_ID");
  if (!jg::kServices.count(service)) return reply(header("-13", "不支持的服务"), none);
  // Done at the first request that passes the checks, not in the constructor, so that a price
  // source set after construction is used for name and cost.
  if (!seeded_) {
    // The gateway's account holds a position from the start.
    seeded_ = true;
    tradegateway::BookPosition p;
    p.code = "600100";
    p.shareholder = "A246813579";
    p.accountType = "3";
    p.quantity = p.available = 1000;
    // The cost when no price is found: 1,000,000 cents for 1000 shares, 10.00 a share.
    p.costCents = 1000000;
    if (prices_)
      if (auto q = prices_(p.code)) {
        p.name = q->name;
        // Brings a price with more than two decimals down to cents. A previous close of 12345 with
        // 3 decimals is 12.345: unit becomes 10, and 12345 * 1000 / 10 = 1,234,500 cents, or
        // 12,345.00 for the 1000 shares. Multiplying first keeps the third decimal.
        int64_t unit = 1;
        for (int i = 0; i < q->decimals - 2; ++i) unit *= 10;
        p.costCents = q->prevClose * p.quantity / unit;
      }
    book_.update(kAccount, [&](tradegateway::BookAccount& book) { book.positions[p.code] = p; });
  }
  return serve(service, data);
}

fnd::Value JzyGateway::serve(const std::string& service, const fnd::Value& data) {
  const fnd::Value none = fnd::Value::array();
  if (jg::text(data, "COMPANY_ID") != kCompanyId) return reply(header("-20", "公司代码不正确"), none);
  // Answered before the user is looked up, as it just hands back the code and market it was asked
  // about.
  if (service == "600300") {
    return reply(header("0", ""), fnd::Value::array({fnd::Value::dictionary({{"SECU_CODE", jg::text(data, "SECU_CODE")},
                                                                           {"MARKET", jg::text(data, "MARKET")},
                                                                           {"COMPANY_ID", kCompanyId}})}));
  }
  const std::string user = jg::text(data, "USER_ID");
  const tradegateway::GatewayAccount* account = model_.account(user);
  // An unknown user and one of another broker get the same answer as a wrong password.
  if (!account || account->broker != kBroker) return reply(header("-21", "账号或密码错误"), none);
  if (service == "600010" || service == "600001") {
    // The two services name the password differently, and it is compared as sent; the transfers in
    // bank() decode theirs first.
    const std::string password = jg::text(data, service == "600010" ? "USER_PWD" : "TRD_PWD");
    // Tries are counted with the trade port's: five wrong ones in a row lock the password.
    const tradegateway::PasswordTry tried = model_.tryPassword(*account, password);
    if (tried != tradegateway::PasswordTry::Right)
      return reply(header("-21", tried == tradegateway::PasswordTry::Locked ? tradegateway::PasswordTries::kLockedText
                                                                              : "账号或密码错误"),
                   none);
    // Signing the agreement needs the right password but opens no session.
    if (service == "600001") return reply(header("0", "协议签署成功"), none);
    const std::string session = crypto::hex(crypto::randomBytes(16));
    // One session per user: a new login replaces the former, whose holder then gets -2.
    sessions_[user] = session;
    fnd::Value head = header("0", "登录成功");
    head.set("SESSION", session);
    return reply(head, fnd::Value::array({fnd::Value::dictionary(
                           {{"USER_ID", user}, {"COMPANY_ID", kCompanyId}, {"CUST_NAME", account->customerName}})}));
  }
  // Answered for a known user without a session, which is why it stands above the session check.
  if (service == "600003") {
    return reply(header("0", ""), fnd::Value::array({fnd::Value::dictionary({{"USER_ID_CLS", "2"},
                                                                           {"USER_ID", user},
                                                                           {"COMPANY_ID", kCompanyId},
                                                                           {"BRANCH_CODE", account->departmentCode},
                                                                           {"LOGIN_TYPE", "2"},
                                                                           {"LOGIN_CODE", user},
                                                                           {"OPEN_DATE", "20200102"}})}));
  }
  auto session = sessions_.find(user);
  // From here on a session is needed. A user who never logged in, one who gave the session up and
  // one with an outdated session all get -2.
  if (session == sessions_.end() || session->second.empty() || session->second != jg::text(data, "SESSION"))
    return reply(header("-2", "SESSION"), none);
  if (service == "600002") {
    // Ends the session as well, so the next call that needs one is refused until a new login.
    sessions_.erase(session);
    return reply(header("0", "协议已解除"), none);
  }
  static const std::set<std::string> bankServices = {"600210", "600220", "600230", "600310", "600360", "600402"};
  if (bankServices.count(service)) return bank(service, data, *account);
  return book(service, data, *account);
}

fnd::Value JzyGateway::book(const std::string& service, const fnd::Value& data,
                            const tradegateway::GatewayAccount& account) {
  const fnd::Value none = fnd::Value::array();
  // Leaves before the book is involved, because this list comes from another desk; only the
  // reading of the answer is shared with the rest.
  if (service == "600340") {
    // The winnings are the new-share desk's, dated like the other dated lists.
    const jg::Fields params = {{"1022", jg::text(data, "BEGIN_DATE")}, {"1023", jg::text(data, "END_DATE")},
                               {"1206", "0"}, {"1277", "1000"}};
    const jg::BookReply answer = jg::readAnswer(newShares_.answer(12024, params, account));
    // A refusal without a code of its own becomes "-1", so that the client doesn't take it for
    // success.
    if (answer.refused) return reply(header(answer.code.empty() ? "-1" : answer.code, answer.message), none);
    return reply(header("0", ""), jg::recordsOf(answer, jg::kWinningKeys));
  }
  const std::string code = jg::text(data, "SECU_CODE");
  std::string side;
  if (service == "600130" || service == "600140") {
    // The side and the market are the gateway's codes; the market must be the code's exchange.
    const auto bookSide = jg::bookSide(jg::text(data, "TRD_ID"));
    if (!bookSide) return reply(header("-31", "买卖方向不正确"), none);
    side = *bookSide;
    const auto market = jg::bookAccountType(jg::text(data, "MARKET"));
    // For example, MARKET "1" stands for account type "3" and passes only if the book puts the
    // code in type "3" as well.
    if (!market || *market != tradegateway::TradeGatewayBook::accountTypeOf(code))
      return reply(header("-32", "市场代码不正确"), none);
  }
  // Adds the start and size of the page asked for; without them the list begins at "0" and asks
  // for up to 1000 records.
  auto page = [&](jg::Fields& fields) {
    const std::string first = jg::text(data, "KEY_STR");
    const std::string count = jg::text(data, "REC_COUNT");
    fields.emplace_back("1206", first.empty() ? "0" : first);
    fields.emplace_back("1277", count.empty() ? "1000" : count);
  };
  jg::Fields params;
  int function = 0;
  // Points to one of the fixed tables. Services that build their records by hand below never use
  // it.
  const jg::Record* keys = &jg::kOrderKeys;
  if (service == "600120") {
    function = 11104;
    params = {{"1028", jg::text(data, "CURRENCY")}};
    keys = &jg::kCapitalKeys;
  } else if (service == "600130") {
    function = 11110;
    params = {{"1036", code}, {"1041", jg::text(data, "ORDER_PRICE")}, {"1026", side}};
  } else if (service == "600140") {
    const std::string serial = jg::text(data, "EXT_SERIAL_NO");
    if (serial.empty() || serials_.count(serial)) return reply(header("-30", "外部流水号重复"), none);
    // Taken before the book is asked, so an order the book refuses has used its number up and must
    // be sent again with a new one. The set is shared by all accounts.
    serials_.insert(serial);
    function = 11116;
    const std::string market = tradegateway::TradeGatewayBook::accountTypeOf(code);
    // Stays empty if the account has no shareholder for this market; the order then goes to the
    // book without one.
    std::string holder;
    for (const auto& s : account.shareholders)
      if (s.market == market) holder = s.account;
    params = {{"1036", code}, {"1026", side}, {"1041", jg::text(data, "ORDER_PRICE")},
              {"1040", jg::text(data, "ORDER_QTY")}, {"1019", holder}, {"1021", market}};
  } else if (service == "600150") {
    function = 11114;
    params = {{"1042", jg::text(data, "ORDER_ID")}};
  } else if (service == "600160" || service == "600180" || service == "600200") {
    // Orders, deals and positions differ just in function number and key table; the dated lists
    // below add a begin and an end date.
    function = service == "600160" ? 11134 : service == "600180" ? 11140 : 11146;
    keys = service == "600160" ? &jg::kOrderKeys : service == "600180" ? &jg::kDealKeys : &jg::kPositionKeys;
    page(params);
  } else {  // 600170, 600190, 600330: dated
    function = service == "600170" ? 11136 : service == "600190" ? 11142 : 11148;
    keys = service == "600170" ? &jg::kOrderKeys : service == "600190" ? &jg::kDealKeys : &jg::kAllotmentKeys;
    params = {{"1022", jg::text(data, "BEGIN_DATE")}, {"1023", jg::text(data, "END_DATE")}};
    page(params);
  }
  const jg::BookReply answer = jg::readAnswer(book_.answer(function, params, account));
  if (answer.refused) return reply(header(answer.code.empty() ? "-1" : answer.code, answer.message), none);
  // The book gives no record for a currency it doesn't know, which the gateway reports as an
  // error, not as an empty list.
  if (service == "600120" && answer.records.empty()) return reply(header("-55", "币种不正确"), none);
  if (service == "600130") {
    // Passes on one value, the quantity under tag 1061, or "0" if the book returned no record.
    return reply(header("0", ""), fnd::Value::array({fnd::Value::dictionary(
                                      {{"TRD_QTY", answer.records.empty() ? "0" : answer.records[0].at("1061")}})}));
  }
  if (service == "600140" || service == "600150") {
    fnd::Value records = fnd::Value::array();
    // Placing and cancelling tell the client the order's number and nothing else of the book's
    // record.
    for (const auto& r : answer.records) {
      auto it = r.find("1042");
      records.append(fnd::Value::dictionary({{"ORDER_ID", it == r.end() ? "" : it->second}}));
    }
    return reply(header("0", service == "600150" ? "撤单请求已提交" : "委托已提交"), records);
  }
  return reply(header("0", ""), jg::recordsOf(answer, *keys));
}

fnd::Value JzyGateway::bank(const std::string& service, const fnd::Value& data,
                            const tradegateway::GatewayAccount& account) {
  // A reference into the stored balances, so the change made at the end of a transfer lasts.
  std::map<std::string, int64_t>& bank = bankOf(account.account);
  const std::string currency = jg::text(data, "CURRENCY");
  auto one = [&](fnd::Value record) { return reply(header("0", ""), fnd::Value::array({std::move(record)})); };
  auto code = [&](const std::string& c) { return numericCodes_ ? fnd::Value(static_cast<int64_t>(std::stoll(c))) : fnd::Value(c); };
  // Unlike the refusals in book(), the code sits in a record under a header that says "0", so a
  // client has to look into the record to see that the call failed.
  auto refused = [&](const std::string& c, const std::string& text) {
    return one(fnd::Value::dictionary({{"MSG_CODE", code(c)}, {"MSG_TEXT", text}}));
  };
  if (service == "600360") {
    fnd::Value records = fnd::Value::array();
    for (const auto& [c, cents] : bank)
      records.append(fnd::Value::dictionary({{"EXT_INST", kBankId}, {"CURRENCY", c}, {"BANK_NAME", "回环银行"}}));
    return reply(header("0", ""), records);
  }
  if (service == "600230") {
    fnd::Value records = fnd::Value::array();
    // The list holds the transfers of all accounts, so it is narrowed to the caller's; an empty
    // currency asks for all of them.
    for (const fnd::Value& t : transfers_)
      if (t.stringFor("USER_ID") == account.account && (currency.empty() || t.stringFor("CURRENCY") == currency)) {
        // Works on a copy, because the stored record needs its USER_ID for the next filtering.
        fnd::Value r = t.copy();
        r.remove(fnd::Value("USER_ID"));
        records.append(r);
      }
    return reply(header("0", ""), records);
  }
  // The withdrawable funds (600402) name only the currency; the bank calls name the bank too.
  if (service != "600402" && jg::text(data, "EXT_INST") != kBankId) return refused("-56", "银行代码不正确");
  // A copy of the account, good for showing balances; a transfer looks at the live account again
  // before it moves money.
  tradegateway::BookAccount book = book_.account(account.account);
  // Both sides must have the currency. "0" needs no look into the map, as the book keeps it in a
  // field of its own.
  const bool known = bank.count(currency) && (currency == "0" || book.foreignCents.count(currency));
  if (!known) return refused("-55", "币种不正确");
  // Money frozen in currency "0" can't be drawn: 100,000 cents with 30,000 frozen leave 70,000,
  // shown as "700.00".
  const int64_t drawable = currency == "0" ? book.moneyCents - book.frozenCents : cashOf(book, currency);
  if (service == "600310")
    return one(fnd::Value::dictionary({{"MSG_CODE", code("0")}, {"MSG_TEXT", "查询成功"}, {"CURRENCY", currency},
                                       {"BALANCE", jg::centsText(bank[currency])}}));
  if (service == "600402")
    return one(fnd::Value::dictionary({{"MSG_CODE", code("0")}, {"MSG_TEXT", "查询成功"}, {"CURRENCY", currency},
                                       {"DRAW_AMT", jg::centsText(drawable)}}));
  // 600210 bank to securities, 600220 securities to bank; the password only as the kit's
  // level-6 text.
  const bool in = service == "600210";
  const auto password = jg::decodeLevel6(jg::text(data, in ? "EXT_ACC_PWD" : "ACC_PWD"), kEncodingKey);
  // Tries at the bank password are counted under a name of their own, apart from the trading
  // password's, so wrong tries at one don't lock the other.
  const tradegateway::PasswordTry tried =
      in ? model_.passwordTries->attempt("bank " + account.broker + " " + account.account,
                                         password && *password == kBankPassword)
         : model_.tryPassword(account, password.value_or(""));  // an unreadable one is a wrong one
  if (tried == tradegateway::PasswordTry::Locked) return refused(in ? "-51" : "-52", tradegateway::PasswordTries::kLockedText);
  if (tried == tradegateway::PasswordTry::Wrong) return refused(in ? "-51" : "-52", in ? "银行密码错误" : "资金密码错误");
  const auto amount = jg::parseCents(jg::text(data, "CPTL_AMT"));
  // parseCents() has refused signs already, so this last test catches an amount of zero.
  if (!amount || *amount <= 0) return refused("-53", "转账金额不正确");
  // A serial number seen before is the same transfer asked again: its answer, booked once.
  const std::string external = account.account + "|" + service + "|" + jg::text(data, "EXT_SERIAL_NO");
  if (!jg::text(data, "EXT_SERIAL_NO").empty()) {
    if (auto seen = transferSerials_.find(external); seen != transferSerials_.end()) {
      const fnd::Value& t = transfers_[seen->second];
      // Amounts are compared in their printed form, so "100" and "100.00" are the same request.
      // Another amount or currency under a known number is refused, not answered with the old
      // result.
      if (t.stringFor("CPTL_AMT") != jg::centsText(*amount) || t.stringFor("CURRENCY") != currency)
        return refused("-57", "外部流水号重复");
      return one(fnd::Value::dictionary(
          {{"MSG_CODE", code("0")}, {"MSG_TEXT", "转账成功"}, {"SERIAL_NO", t.stringFor("SERIAL_NO")}}));
    }
  }
  // Checked before the book is touched, so a shortage at the bank leaves nothing to undo.
  if (in && bank[currency] < *amount) return refused("-54", "余额不足");
  // The cash account's side moves in place on the book, checked again there.
  const bool moved = book_.update(account.account, [&](tradegateway::BookAccount& cash) {
    // Worked out again from the live account, as the copy above may be out of date by now.
    const int64_t left = currency == "0" ? cash.moneyCents - cash.frozenCents : cashOf(cash, currency);
    if (!in && left < *amount) return false;
    cashOf(cash, currency) += in ? *amount : -*amount;
    return true;
  });
  if (!moved) return refused("-54", "余额不足");
  // The bank's side follows only once the book has changed, with the opposite sign, so the sum of
  // both stays the same and a refused transfer changes neither.
  bank[currency] += in ? -*amount : *amount;
  const std::string serial = std::to_string(nextSerial_++);
  // Stored before the record is added, so the present size is the index it will get: with three
  // transfers kept, 3 is noted and the new one lands there. A transfer without an outside number
  // can't be recognised when repeated.
  if (!jg::text(data, "EXT_SERIAL_NO").empty()) transferSerials_[external] = transfers_.size();
  const int64_t now = book_.nowSeconds();
  // The amount is kept positive; the direction shows in BIZ_CODE, "1000" into the securities
  // account and "1001" out of it.
  transfers_.push_back(fnd::Value::dictionary({{"USER_ID", account.account},
                                               {"SERIAL_NO", serial},
                                               {"OCCUR_DATE", tradegateway::TradeGatewayBook::dateOf(now)},
                                               {"OCCUR_TIME", tradegateway::TradeGatewayBook::timeOf(now)},
                                               {"CURRENCY", currency},
                                               {"EXT_INST", kBankId},
                                               {"CPTL_AMT", jg::centsText(*amount)},
                                               {"BIZ_CODE", in ? "1000" : "1001"},
                                               {"STATUS", "2"},
                                               {"MSG_CODE", "0"},
                                               {"MSG_TEXT", "转账成功"}}));
  return one(fnd::Value::dictionary({{"MSG_CODE", code("0")}, {"MSG_TEXT", "转账成功"}, {"SERIAL_NO", serial}}));
}

}  // namespace quillon::peers
