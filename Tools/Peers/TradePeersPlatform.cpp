// The open trading platform's trading and quote calls (TradePeers.h): form-encoded POSTs with a
// bearer token, answered from the trade gateway's book for the platform's account.
#include "TradePeers.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <iterator>
#include <limits>

#include "PeerCrypto.h"
#include "SimExchange.h"
#include "TradeGateway.h"
#include "TradePeersDetail.h"
#include "TradeWire.h"

namespace quillon::peers {

namespace trade_peers_detail {

std::optional<std::string> sessionKeyOf(const std::string& secretKeyInfo) {
  const auto sealed = tradegateway::unbase64(secretKeyInfo);
  const auto opened = sealed ? tradegateway::rsaOpen(kPlatformKeyPem, *sealed) : std::nullopt;
  if (!opened) return std::nullopt;
  const std::string envelope(opened->begin(), opened->end());
  const auto bar = envelope.rfind('|');
  if (envelope.rfind("AES-256|", 0) != 0 || bar == std::string::npos || envelope.size() - bar - 1 != 32)
    return std::nullopt;
  return envelope.substr(bar + 1);
}

std::string openPassword(const std::string& sealed, const std::string& key) {
  const auto cipher = tradegateway::unbase64(sealed);
  const fnd::Bytes plain = cipher ? crypto::aes256EcbZeroPaddedOpen(*cipher, key) : fnd::Bytes();
  return std::string(plain.begin(), plain.end());
}

}  // namespace trade_peers_detail

namespace trade_peers_platform {

using tradegateway::Fields;
using Keys = std::vector<std::pair<const char*, const char*>>;

using BookReply = tradegateway::AnswerRecords;
using tradegateway::readAnswer;

// Book tag -> platform name, per kind of record.
const Keys kCapitalKeys = {{"1028", "money_type"},   {"1087", "asset_balance"},   {"1065", "market_value"},
                           {"1078", "enable_balance"}, {"1079", "fetch_balance"}, {"1077", "current_balance"},
                           {"1064", "income_balance"}};
const Keys kPositionKeys = {{"1036", "stock_code"},     {"1037", "stock_name"},    {"1019", "stock_account"},
                            {"1040", "current_amount"}, {"1061", "enable_amount"}, {"1062", "cost_price"},
                            {"1181", "last_price"},     {"1065", "market_value"},  {"1064", "income_balance"}};
const Keys kOrderKeys = {{"1038", "entrust_date"},    {"1042", "entrust_no"},      {"1036", "stock_code"},
                         {"1037", "stock_name"},      {"1019", "stock_account"},   {"1041", "entrust_price"},
                         {"1040", "entrust_amount"},  {"1047", "business_amount"}, {"1048", "business_price"}};
const Keys kDealKeys = {{"1045", "init_date"},       {"1042", "entrust_no"},       {"1036", "stock_code"},
                        {"1037", "stock_name"},      {"1048", "business_price"},   {"1047", "business_amount"},
                        {"1049", "business_balance"}, {"1019", "stock_account"}};

std::string at(const std::map<std::string, std::string>& record, const char* tag) {
  auto it = record.find(tag);
  return it == record.end() ? std::string() : it->second;
}

// "1" Shanghai, "2" Shenzhen, from the book's account type.
std::string exchangeType(const std::string& accountType) {
  return accountType == "3" ? "1" : accountType == "2" ? "2" : "";
}

// A time as the platform writes it: a number, so "093015" is "93015".
std::string timeNumber(const std::string& hhmmss) {
  const size_t first = hhmmss.find_first_not_of('0');
  return first == std::string::npos ? "0" : hhmmss.substr(first);
}

std::string statusOf(const std::string& text) {
  if (text == "已报") return "2";
  if (text == "已成") return "8";
  if (text == "已撤") return "6";
  return "0";
}

bool digitsOnly(const std::string& text) {
  return !text.empty() && text.size() <= 9 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string positionText(size_t n) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%010zu", n);
  return buffer;
}

fnd::Value records(const BookReply& reply, const Keys& keys, size_t first) {
  fnd::Value out = fnd::Value::array();
  for (size_t i = 0; i < reply.records.size(); ++i) {
    const auto& fields = reply.records[i];
    fnd::Value record = fnd::Value::dictionary();
    for (const auto& [tag, name] : keys)
      if (fields.count(tag)) record.set(name, at(fields, tag));
    if (fields.count("1021")) record.set("exchange_type", exchangeType(at(fields, "1021")));
    if (fields.count("1026")) record.set("entrust_bs", at(fields, "1026") == "1" ? "2" : "1");
    if (fields.count("1039")) record.set("entrust_time", timeNumber(at(fields, "1039")));
    if (fields.count("1046")) record.set("business_time", timeNumber(at(fields, "1046")));
    if (fields.count("1043")) record.set("entrust_status", statusOf(at(fields, "1043")));
    record.set("position_str", positionText(first + i + 1));
    out.append(record);
  }
  return out;
}

fnd::Value refusal(const std::string& code, const std::string& text) {
  return fnd::Value::dictionary({{"error_no", code.empty() ? "-1" : code}, {"error_info", text}});
}

// "600100", "600100.SS" -> "600100"; none for anything else.
std::optional<std::string> sixDigits(std::string code) {
  if (code.size() == 9 && (code.substr(6) == ".SS" || code.substr(6) == ".SZ")) code = code.substr(0, 6);
  if (code.size() != 6 || !digitsOnly(code)) return std::nullopt;
  return code;
}

std::string productCode(const std::string& code) {
  return code + (tradegateway::TradeGatewayBook::accountTypeOf(code) == "3" ? ".SS" : ".SZ");
}

double priceOf(int64_t units, int decimals) {
  double v = static_cast<double>(units);
  for (int i = 0; i < decimals; ++i) v /= 10;
  return v;
}

const std::set<std::string> kTrading = {"balancefast_qry", "stockposition_qry", "almostbuy_qry",   "stockcode_enter",
                                        "entrust_enter",   "entrust_qry",       "business_qry",    "withdraw_enter",
                                        "password_mod",    "entrusthis_qry",    "businesshis_qry", "matchinfo_qry",
                                        "luckyinfo_qry",   "bankaccout_qry",    "bankbalance_qry", "banktransfer",
                                        "banktransfer_qry"};
const std::set<std::string> kBank = {"bankaccout_qry", "bankbalance_qry", "banktransfer", "banktransfer_qry"};

// The allotment numbers (11148) and the winning subscriptions (12024) by the platform's names: it
// names neither the security nor an allotment's date.
const Keys kMatchKeys = {{"1036", "stock_code"}, {"1057", "start_no"}, {"1058", "occur_amount"}};
// (A winning's date and shares stand under 1279 / 1047 or 1045 / 1059, by the desk that answers.)
const Keys kLuckyKeys = {{"1279", "init_date"},    {"1045", "init_date"},   {"1036", "stock_code"},
                         {"1047", "occur_amount"}, {"1059", "occur_amount"}};

std::string centsText(int64_t cents) {
  const int64_t v = cents < 0 ? -cents : cents;
  const std::string fraction = std::to_string(v % 100);
  return (cents < 0 ? "-" : "") + std::to_string(v / 100) + "." + (fraction.size() < 2 ? "0" : "") + fraction;
}

}  // namespace trade_peers_platform

namespace tpp = trade_peers_platform;

int64_t TradePeers::platformNow() const {
  std::function<int64_t()> now;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    now = now_;
  }
  return now ? now() : static_cast<int64_t>(std::time(nullptr));
}

void TradePeers::setPlatformFault(PlatformFault fault) {
  std::lock_guard<std::mutex> lock(mutex_);
  platformFault_ = fault;
}

void TradePeers::expirePlatformTokens() {
  std::lock_guard<std::mutex> lock(mutex_);
  for (auto& [token, at] : platformTokens_) at = std::numeric_limits<int64_t>::min() / 2;
}

std::string TradePeers::grantPlatformToken() {
  const std::string token = crypto::hex(crypto::randomBytes(16));
  const int64_t at = platformNow();
  std::lock_guard<std::mutex> lock(mutex_);
  keepPlatformToken(token, at);
  return token;
}

std::string TradePeers::grantQuoteToken() {
  const std::string token = "QT-" + crypto::hex(crypto::randomBytes(8));
  std::lock_guard<std::mutex> lock(mutex_);
  quoteTokens_.push(token, keptBytes(token));
  return token;
}

void TradePeers::keepPlatformToken(const std::string& token, int64_t at) {
  if (platformTokens_.size() >= kKeptPlatformTokens) {
    // `at` is now: the clock's own reading takes the lock held here.
    for (auto it = platformTokens_.begin(); it != platformTokens_.end();)
      it = at - it->second >= kHsyTokenSeconds ? platformTokens_.erase(it) : std::next(it);
  }
  if (platformTokens_.size() >= kKeptPlatformTokens)
    platformTokens_.erase(std::min_element(platformTokens_.begin(), platformTokens_.end(),
                                           [](const auto& a, const auto& b) { return a.second < b.second; }));
  platformTokens_[token] = at;
}

void TradePeers::countPlatformCall(const std::string& function) {
  if (platformCalls_.size() < kCountedFunctions || platformCalls_.count(function)) ++platformCalls_[function];
}

size_t TradePeers::platformCalls(const std::string& function) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = platformCalls_.find(function);
  return it == platformCalls_.end() ? 0 : it->second;
}

// The platform's account holds two positions from the start, at the previous close. Every call
// waits until they are in: one that went ahead would trade on a book the seeding then changes.
void TradePeers::seedPlatformAccount() {
  std::call_once(platformSeed_, [this] {
    tradegateway::TradeGatewayBook& book = gateway_->book();
    const std::pair<const char*, const char*> held[] = {{"600100", "A136001360"}, {"000100", "0136001360"}};
    const int64_t quantities[] = {1000, 500};
    std::vector<tradegateway::BookPosition> positions;
    for (size_t i = 0; i < 2; ++i) {
      tradegateway::BookPosition p;
      p.code = held[i].first;
      p.shareholder = held[i].second;
      p.accountType = tradegateway::TradeGatewayBook::accountTypeOf(p.code);
      p.quantity = p.available = quantities[i];
      if (auto q = book.quoteOf(p.code)) {
        p.name = q->name;
        int64_t unit = 1;
        for (int d = 0; d < q->decimals - 2; ++d) unit *= 10;
        p.costCents = q->prevClose * p.quantity / unit;
      }
      positions.push_back(std::move(p));
    }
    book.update(kHsyAccount, [&](tradegateway::BookAccount& account) {
      for (const tradegateway::BookPosition& p : positions) account.positions[p.code] = p;
    });
  });
}

HttpResponse TradePeers::handlePlatformTrading(const HttpRequest& request) {
  namespace d = trade_peers_detail;
  const std::string path = request.target.substr(0, request.target.find('?'));
  const std::string function = path.substr(std::string("/secu/v1/").size());
  if (!tpp::kTrading.count(function)) return d::json(tpp::refusal("-404", "不支持的功能"), 404);
  const std::string auth = request.header("Authorization");
  const std::string token = auth.rfind("Bearer ", 0) == 0 ? auth.substr(7) : std::string();
  const int64_t now = platformNow();
  PlatformFault fault;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    countPlatformCall(function);
    fault = platformFault_;
    auto it = platformTokens_.find(token);
    if (token.empty() || it == platformTokens_.end() || now - it->second >= kHsyTokenSeconds)
      return d::json(fnd::Value::dictionary({{"error", "invalid_token"}, {"error_description", kTokenExpiredText}}), 401);
  }
  if (fault == PlatformFault::NotObject) return d::json(fnd::Value::array({"busy"}));
  if (fault == PlatformFault::NoBody) {
    HttpResponse empty;
    empty.status = 502;
    empty.reason = "Bad Gateway";
    return empty;
  }
  const auto fields = d::formFields(request.body);
  if (d::field(fields, "sendercomp_id") != kSenderCompId) return d::json(tpp::refusal("-1", "发送方编号错误"));
  if (d::field(fields, "targetcomp_id") != kHsyTargetCompId) return d::json(tpp::refusal("-1", "券商编号错误"));
  const tradegateway::TradeGatewayModel model = gateway_->model();
  const tradegateway::GatewayAccount* account = model.account(kHsyAccount);
  if (!account) return d::json(tpp::refusal("-1", "账号不存在"));
  if (function == "password_mod") {
    const auto key = d::sessionKeyOf(d::field(fields, "secret_key_info"));
    if (!key) return d::json(tpp::refusal("-1", "密钥信息无效"));
    const std::string old = d::openPassword(d::field(fields, "password"), *key);
    const std::string fresh = d::openPassword(d::field(fields, "new_password"), *key);
    auto answer = [&](const char* code, const char* text) {
      return d::json(fnd::Value::dictionary(
          {{"data", fnd::Value::array({fnd::Value::dictionary({{"error_no", code}, {"error_info", text}})})}}));
    };
    if (!model.checkPassword(*account, old)) return answer("-1", "原交易密码错误");
    if (fresh.size() < 6 || fresh.size() > 20) return answer("-2", "新密码长度应为6到20位");
    setHsyPassword(fresh);
    return answer("0", "密码修改成功");
  }
  seedPlatformAccount();
  if (tpp::kBank.count(function)) return d::json(platformBank(function, fields, *account));
  return d::json(platformBook(function, fields, *account));
}

fnd::Value TradePeers::platformBook(const std::string& function, const std::vector<std::pair<std::string, std::string>>& fields,
                                    const tradegateway::GatewayAccount& account) {
  namespace d = trade_peers_detail;
  tradegateway::Fields params;
  int book = 0;
  const tpp::Keys* keys = &tpp::kOrderKeys;
  size_t first = 0;
  // A list's page: after the record of position_str, request_num records (empty: all).
  auto page = [&]() -> bool {
    const std::string position = d::field(fields, "position_str");
    const std::string count = d::field(fields, "request_num");
    const bool positionRead = position.empty() || (position.size() <= 12 && std::all_of(position.begin(), position.end(), [](char c) {
                                return c >= '0' && c <= '9';
                              }));
    if (!positionRead || (!count.empty() && !tpp::digitsOnly(count)))
      return false;
    first = position.empty() ? 0 : std::stoul(position);
    params.emplace_back("1206", std::to_string(first));
    params.emplace_back("1277", count.empty() ? "0" : count);
    return true;
  };
  std::optional<std::string> code;
  if (function == "almostbuy_qry" || function == "stockcode_enter" || function == "entrust_enter") {
    code = tpp::sixDigits(d::field(fields, "stock_code"));
    if (!code) return tpp::refusal("-1", "证券代码不正确");
    const std::string type = d::field(fields, "exchange_type");
    const std::string market = tradegateway::TradeGatewayBook::accountTypeOf(*code);
    if (!type.empty() && type != tpp::exchangeType(market)) return tpp::refusal("-1", "市场类别不正确");
  }
  if (function == "balancefast_qry") {
    book = 11104;
    params = {{"1028", d::field(fields, "money_type")}};
    keys = &tpp::kCapitalKeys;
  } else if (function == "stockposition_qry") {
    book = 11146;
    keys = &tpp::kPositionKeys;
    if (!page()) return tpp::refusal("-1", "定位串或请求行数不正确");
  } else if (function == "almostbuy_qry" || function == "stockcode_enter") {
    book = 11110;
    params = {{"1036", *code}, {"1026", function == "almostbuy_qry" ? "0" : "1"}};
    if (function == "almostbuy_qry") params.emplace_back("1041", d::field(fields, "entrust_price"));
  } else if (function == "entrust_enter") {
    const std::string bs = d::field(fields, "entrust_bs");
    if (bs != "1" && bs != "2") return tpp::refusal("-1", "买卖方向不正确");
    if (d::field(fields, "entrust_prop") != "0") return tpp::refusal("-1", "委托属性不支持");
    const std::string market = tradegateway::TradeGatewayBook::accountTypeOf(*code);
    std::string holder;
    for (const auto& s : account.shareholders)
      if (s.market == market) holder = s.account;
    book = 11116;
    // The platform's own suitability check is outside this book: its orders go forced.
    params = {{"1036", *code},
              {"1026", bs == "1" ? "0" : "1"},
              {"1041", d::field(fields, "entrust_price")},
              {"1040", d::field(fields, "entrust_amount")},
              {"1019", holder},
              {"1021", market},
              {"1396", "0"},
              {"1515", "1"}};
  } else if (function == "entrusthis_qry" || function == "businesshis_qry" || function == "matchinfo_qry" ||
             function == "luckyinfo_qry") {
    // A date range (yyyyMMdd, checked by the book) and a page.
    book = function == "entrusthis_qry"    ? 11136
           : function == "businesshis_qry" ? 11142
           : function == "matchinfo_qry"   ? 11148
                                           : 12024;
    keys = book == 11136   ? &tpp::kOrderKeys
           : book == 11142 ? &tpp::kDealKeys
           : book == 11148 ? &tpp::kMatchKeys
                           : &tpp::kLuckyKeys;
    params = {{"1022", d::field(fields, "start_date")}, {"1023", d::field(fields, "end_date")}};
    if (!page()) return tpp::refusal("-1", "定位串或请求行数不正确");
  } else if (function == "entrust_qry" || function == "business_qry") {
    book = function == "business_qry" ? 11140 : d::field(fields, "action_in") == "1" ? 11132 : 11134;
    keys = function == "business_qry" ? &tpp::kDealKeys : &tpp::kOrderKeys;
    if (!page()) return tpp::refusal("-1", "定位串或请求行数不正确");
  } else {  // withdraw_enter
    const std::string number = d::field(fields, "entrust_no");
    if (!tpp::digitsOnly(number)) return tpp::refusal("-1", "委托编号不正确");
    book = 11114;
    params = {{"1042", number}};
  }
  const tpp::BookReply answer =
      tpp::readAnswer(book == 12024 ? bookTransfers(book, params, account) : gateway_->book().answer(book, params, account));
  if (answer.refused) return tpp::refusal(answer.code, answer.message);
  auto data = [](fnd::Value records) { return fnd::Value::dictionary({{"data", std::move(records)}}); };
  if (book == 11110) {
    const std::string amount = answer.records.empty() ? "0" : tpp::at(answer.records[0], "1061");
    return data(fnd::Value::array({fnd::Value::dictionary({{"enable_amount", amount}})}));
  }
  if (book == 11116 || book == 11114) {
    const std::string number = answer.records.empty() ? "" : tpp::at(answer.records[0], "1042");
    if (number.empty()) return tpp::refusal("-1", "委托失败");
    return data(fnd::Value::array({fnd::Value::dictionary({{"entrust_no", number}})}));
  }
  fnd::Value records = tpp::records(answer, *keys, first);
  // Deals of earlier days give their quantity as occur_amount too.
  if (book == 11142)
    for (size_t i = 0; i < records.count(); ++i) records[i].set("occur_amount", records[i].stringFor("business_amount"));
  return data(records);
}

// The linked banks and the transfers of the trade gateway (TradeGatewayTransfers.h), asked as an
// ordinary account's session would ask them.
tradegateway::Fields TradePeers::bookTransfers(int function, const tradegateway::Fields& params,
                                               const tradegateway::GatewayAccount& account) {
  tradegateway::GatewaySession session;
  session.loggedIn = true;
  session.account = account.account;
  const tradegateway::TradeGatewayModel model = gateway_->model();
  const tradegateway::GatewayRequest request{function, params, session, model};
  return gateway_->transfers().answer(function, request, account);
}

fnd::Value TradePeers::platformBank(const std::string& function,
                                    const std::vector<std::pair<std::string, std::string>>& fields,
                                    const tradegateway::GatewayAccount& account) {
  namespace d = trade_peers_detail;
  auto data = [](fnd::Value records) { return fnd::Value::dictionary({{"data", std::move(records)}}); };
  tradegateway::TradeGatewayTransfers& transfers = gateway_->transfers();
  const std::vector<tradegateway::LinkedBank> banks = transfers.banks(account.account);
  if (function == "bankaccout_qry") {
    fnd::Value records = fnd::Value::array();
    for (size_t i = 0; i < banks.size(); ++i)
      records.append(fnd::Value::dictionary({{"bank_no", banks[i].code},
                                             {"bank_name", banks[i].name},
                                             {"money_type", banks[i].currency},
                                             {"client_account", account.account},
                                             {"position_str", tpp::positionText(i + 1)}}));
    return data(records);
  }
  if (function == "banktransfer_qry") {
    // Every transfer of the account, oldest first (of one bank when bank_no names one).
    const std::string bank = d::field(fields, "bank_no");
    const std::string position = d::field(fields, "position_str"), count = d::field(fields, "request_num");
    const bool positionRead = position.empty() || (position.size() <= 12 && std::all_of(position.begin(), position.end(), [](char c) {
                                return c >= '0' && c <= '9';
                              }));
    if (!positionRead || (!count.empty() && !tpp::digitsOnly(count)))
      return tpp::refusal("-1", "定位串或请求行数不正确");
    const size_t first = position.empty() ? 0 : std::stoul(position);
    const size_t wanted = count.empty() ? 0 : std::stoul(count);
    const std::vector<tradegateway::BankTransferRecord> all = transfers.transfers(account.account);
    fnd::Value records = fnd::Value::array();
    for (size_t i = first; i < all.size() && (wanted == 0 || records.count() < wanted); ++i) {
      const tradegateway::BankTransferRecord& t = all[i];
      if (!bank.empty() && t.bankCode != bank) continue;
      records.append(fnd::Value::dictionary({{"init_date", t.date},
                                             {"curr_time", tpp::timeNumber(t.time)},
                                             {"entrust_no", t.serial},
                                             {"bank_no", t.bankCode},
                                             {"bank_name", t.bankName},
                                             {"money_type", t.currency},
                                             {"trans_name", t.direction == 0 ? "银行转证券" : "证券转银行"},
                                             {"occur_balance", tpp::centsText(t.cents)},
                                             {"entrust_status", "8"},
                                             {"position_str", tpp::positionText(i + 1)}}));
    }
    return data(records);
  }
  // bankbalance_qry and banktransfer: a linked bank of the account in its currency, the
  // passwords sealed under the session key of secret_key_info.
  const std::string clientAccount = d::field(fields, "client_account");
  if (!clientAccount.empty() && clientAccount != account.account) return tpp::refusal("-1", "资金账号不正确");
  const auto key = d::sessionKeyOf(d::field(fields, "secret_key_info"));
  if (!key) return tpp::refusal("-1", "密钥信息无效");
  auto opened = [&](const char* name) {
    const std::string sealed = d::field(fields, name);
    return sealed.empty() ? std::string() : d::openPassword(sealed, *key);
  };
  tradegateway::Fields params = {{"1186", d::field(fields, "bank_no")},
                                 {"1028", d::field(fields, "money_type")},
                                 {"1189", opened("bank_password")},
                                 {"1031", opened("fund_password")}};
  if (function == "bankbalance_qry") {
    const tpp::BookReply answer = tpp::readAnswer(bookTransfers(11126, params, account));
    if (answer.refused) return tpp::refusal(answer.code, answer.message);
    if (answer.records.empty()) return tpp::refusal("-1", "查询失败");
    const auto& r = answer.records[0];
    return data(fnd::Value::array({fnd::Value::dictionary(
        {{"bank_no", tpp::at(r, "1186")}, {"money_type", tpp::at(r, "1028")}, {"occur_balance", tpp::at(r, "1194")}})}));
  }
  // banktransfer: "1" bank to securities, "2" securities to bank; booked once when it is taken.
  const std::string direction = d::field(fields, "transfer_direction");
  if (direction != "1" && direction != "2") return tpp::refusal("-1", "转账方向不正确");
  params.emplace_back("1193", direction == "1" ? "0" : "1");
  params.emplace_back("1192", d::field(fields, "occur_balance"));
  const tpp::BookReply answer = tpp::readAnswer(bookTransfers(11122, params, account));
  if (answer.refused) return tpp::refusal(answer.code, answer.message);
  const std::string serial = answer.records.empty() ? "" : tpp::at(answer.records[0], "1042");
  if (serial.empty()) return tpp::refusal("-1", "转账失败");
  return data(fnd::Value::array({fnd::Value::dictionary({{"entrust_no", serial}})}));
}

HttpResponse TradePeers::handlePlatformQuote(const HttpRequest& request) {
  namespace d = trade_peers_detail;
  const std::string path = request.target.substr(0, request.target.find('?'));
  const std::string auth = request.header("Authorization");
  const std::string token = auth.rfind("Bearer ", 0) == 0 ? auth.substr(7) : std::string();
  const std::string function = path.substr(std::string("/quote/v1/").size());
  PlatformFault fault;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    countPlatformCall(function);
    fault = platformFault_;
    if (token.empty() || quoteTokens_.countMatching([&](const std::string& kept) { return kept == token; }) == 0)
      return d::json(fnd::Value::dictionary({{"error", "invalid_token"}, {"error_description", kTokenExpiredText}}), 401);
  }
  if (function != "wizard" && function != "real") return d::json(tpp::refusal("-404", "不支持的功能"), 404);
  if (fault == PlatformFault::NotObject) return d::json(fnd::Value::array({"busy"}));
  const auto fields = d::formFields(request.body);
  tradegateway::TradeGatewayBook& book = gateway_->book();
  if (function == "wizard") {
    fnd::Value found = fnd::Value::array();
    const std::string mics = d::field(fields, "en_finance_mic");
    if (auto code = tpp::sixDigits(d::field(fields, "prod_code")); code && code->size() == 6)
      if (auto q = book.quoteOf(*code)) {
        const std::string product = tpp::productCode(*code);
        const std::string mic = product.substr(7);
        if (mics.empty() || mics.find(mic) != std::string::npos)
          found.append(fnd::Value::dictionary(
              {{"prod_code", product}, {"prod_name", q->name}, {"finance_mic", mic}, {"hq_type_code", "ESA"}}));
      }
    return d::json(fnd::Value::dictionary({{"data", found}}));
  }
  // "real": the snapshot of each product asked for, its values in the order of "fields".
  std::vector<std::string> names;
  {
    std::string list = d::field(fields, "fields");
    size_t from = 0;
    while (from <= list.size()) {
      const size_t comma = list.find(',', from);
      const std::string name = list.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
      if (!name.empty()) names.push_back(name);
      if (comma == std::string::npos) break;
      from = comma + 1;
    }
  }
  fnd::Value nameList = fnd::Value::array();
  for (const auto& n : names) nameList.append(n);
  fnd::Value snapshot = fnd::Value::dictionary({{"fields", nameList}});
  const std::string asked = d::field(fields, "en_prod_code");
  size_t from = 0;
  while (from < asked.size()) {
    const size_t comma = asked.find(',', from);
    const std::string product = asked.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
    from = comma == std::string::npos ? asked.size() : comma + 1;
    const auto code = tpp::sixDigits(product);
    if (!code || product.size() != 9 || tpp::productCode(*code) != product) continue;
    const auto q = book.quoteOf(*code);
    if (!q) continue;
    fnd::Value values = fnd::Value::array();
    for (const auto& n : names) {
      if (n == "prod_name") values.append(q->name);
      else if (n == "last_px") values.append(tpp::priceOf(q->last, q->decimals));
      else if (n == "preclose_px") values.append(tpp::priceOf(q->prevClose, q->decimals));
      else if (n == "up_px") values.append(tpp::priceOf(q->limitUp, q->decimals));
      else if (n == "down_px") values.append(tpp::priceOf(q->limitDown, q->decimals));
      else values.append(fnd::Value::null());
    }
    snapshot.set(product, values);
  }
  return d::json(fnd::Value::dictionary({{"data", fnd::Value::dictionary({{"snapshot", snapshot}})}}));
}

}  // namespace quillon::peers
