#include "LotteryServerAccount.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>

#include <zlib.h>

#include "AccountCrypto.h"
#include "Foundation/Json.h"

namespace quillon::peers {

namespace LotteryServerAccount_detail {

std::string text(const fnd::Value& v) {
  if (v.isString()) return v.str();
  if (v.isNumber()) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.10g", v.doubleValue());
    return buf;
  }
  return "";
}

double number(const fnd::Value& v) {
  if (v.isNumber()) return v.doubleValue();
  if (v.isString()) {
    try {
      size_t used = 0;
      const double d = std::stod(v.str(), &used);
      return used == v.str().size() ? d : 0;
    } catch (...) {
      return 0;
    }
  }
  return 0;
}

bool truth(const fnd::Value& v) { return v.isBool() ? v.boolValue() : text(v) == "true" || number(v) != 0; }

std::string digits(const std::string& s) {
  std::string out;
  for (char c : s)
    if (std::isdigit(static_cast<unsigned char>(c))) out += c;
  return out;
}

std::string timeText(int64_t when) {
  const std::time_t t = static_cast<std::time_t>(when);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
  return buf;
}

// The prize of one winning bet, per game.
double prizeOf(uint32_t game) {
  switch (game) {
    case 1:
    case 5: return 1040;
    case 6: return 100000;
    case 7: return 5000000;
    case 2: return 5000000;
    case 4: return 10000000;
    case 204: return 540;
    case 205: return 240;
    case 207: return 2000;
    default: return 0;
  }
}

const char* gameName(uint32_t game) {
  switch (game) {
    case 1: return "福彩3D";
    case 2: return "双色球";
    case 4: return "大乐透";
    case 5: return "排列三";
    case 6: return "排列五";
    case 7: return "七星彩";
    case 204: return "11选5";
    case 205: return "快3";
    case 207: return "快乐扑克3";
    default: return "彩票";
  }
}

}  // namespace LotteryServerAccount_detail

namespace LSA = LotteryServerAccount_detail;

LotteryAccountBook::LotteryAccountBook(Options options) : options_(std::move(options)) {}

void LotteryAccountBook::setPasswordCheck(std::function<bool(const std::string&, const std::string&)> check) {
  std::lock_guard lock(mutex_);
  options_.checkPassword = std::move(check);
}

fnd::Value LotteryAccountBook::openOrder(const fnd::Value& data) {
  if (!data.isString()) return fnd::Value();
  const std::optional<fnd::Bytes> packed = accountcrypto::fromBase64(data.str());
  if (!packed || packed->empty()) return fnd::Value();
  z_stream zs{};
  if (inflateInit2(&zs, 15 + 32) != Z_OK) return fnd::Value();
  std::string text;
  zs.next_in = const_cast<Bytef*>(packed->data());
  zs.avail_in = static_cast<uInt>(packed->size());
  char buf[4096];
  int rc = Z_OK;
  while (rc == Z_OK && text.size() < (size_t(1) << 20)) {
    zs.next_out = reinterpret_cast<Bytef*>(buf);
    zs.avail_out = sizeof buf;
    rc = inflate(&zs, Z_NO_FLUSH);
    text.append(buf, sizeof buf - zs.avail_out);
  }
  inflateEnd(&zs);
  if (rc != Z_STREAM_END) return fnd::Value();
  const fnd::Value order = fnd::json::parse(text);
  return order.isDictionary() ? order : fnd::Value();
}

std::string LotteryAccountBook::nowText() const {
  return LSA::timeText(options_.now ? options_.now() : static_cast<int64_t>(std::time(nullptr)));
}

void LotteryAccountBook::openAccount(const std::string& userId, const std::string& userName, double cash,
                                     uint64_t coins, const std::string& mobile) {
  std::lock_guard lock(mutex_);
  Account& a = accounts_[userId];
  a.userId = userId;
  a.userName = userName;
  a.cash = cash;
  a.coins = coins;
  a.mobile = mobile;
}

bool LotteryAccountBook::recharge(const std::string& userId, double amount, const std::string& channel) {
  std::lock_guard lock(mutex_);
  auto it = accounts_.find(userId);
  if (it == accounts_.end() || !(amount > 0)) return false;
  it->second.cash += amount;
  it->second.movements.push_back(Movement{nowText(), channel.empty() ? "充值" : channel, "", 1, amount, 0});
  return true;
}

bool LotteryAccountBook::hasAccount(const std::string& userId) const {
  std::lock_guard lock(mutex_);
  return accounts_.count(userId) > 0;
}

double LotteryAccountBook::cash(const std::string& userId) const {
  std::lock_guard lock(mutex_);
  auto it = accounts_.find(userId);
  return it == accounts_.end() ? 0 : it->second.cash;
}

uint64_t LotteryAccountBook::coins(const std::string& userId) const {
  std::lock_guard lock(mutex_);
  auto it = accounts_.find(userId);
  return it == accounts_.end() ? 0 : it->second.coins;
}

std::vector<LotteryAccountBook::Ticket> LotteryAccountBook::tickets(const std::string& userId) const {
  std::lock_guard lock(mutex_);
  std::vector<Ticket> out;
  for (const auto& t : tickets_)
    if (t.userId == userId) out.push_back(t);
  return out;
}

size_t LotteryAccountBook::orderAttempts() const {
  std::lock_guard lock(mutex_);
  return orders_;
}

bool LotteryAccountBook::answers(uint32_t type) {
  const uint32_t op = type % 1000;
  return type == 100 || type == 101 || type == 112 || type == 127 || op == 114;
}

fnd::Value LotteryAccountBook::accountJson(const Account& a) const {
  fnd::Value out = fnd::Value::dictionary();
  out.set("UserId", a.userId);
  out.set("UserName", a.userName);
  out.set("RealAmt", a.cash);
  out.set("CoinAmt", static_cast<int64_t>(a.coins));
  out.set("IntegrationAmt", int64_t{0});
  out.set("SafeLevel", int64_t{a.mobile.empty() ? 1 : 2});
  out.set("IsDrawPwdBound", int64_t{0});
  out.set("IsIDCardBound", int64_t{0});
  out.set("IsMbBound", int64_t{a.mobile.empty() ? 0 : 1});
  out.set("ActualName", "");
  out.set("IdCardNo", "");
  out.set("nlotterid", a.userId);
  out.set("lotterid", a.userName);
  out.set("mobile", a.mobile);
  return out;
}

fnd::Value LotteryAccountBook::recordJson(const Ticket& t) const {
  const bool chase = t.periods > 1;
  fnd::Value r = fnd::Value::dictionary();
  r.set("CreateDate", t.createDate);
  r.set("GameTypeId", std::to_string(t.game));
  r.set("ProjectAmount", t.amount);
  r.set("ActualAmount", t.amount);
  r.set("BuyedAmount", t.amount);
  r.set("FilledAmount", int64_t{0});
  char prize[32];
  std::snprintf(prize, sizeof prize, "%.2f", t.prize);
  r.set("WinedAmount", std::string(t.drawn || t.prize > 0 ? prize : "0"));
  r.set("ProjectId", t.projectId);
  r.set("FollowCode", int64_t{chase ? (t.drawn ? 7 : 6) : 0});
  r.set("PCode", int64_t{2});
  r.set("TCode", int64_t{3});
  r.set("IsDrawed", int64_t{t.drawn ? 1 : 0});
  r.set("CurrentPeriod", std::clamp<int64_t>(static_cast<int64_t>(t.periodsSettled) + (t.drawn ? 0 : 1), 1,
                                             static_cast<int64_t>(t.periods)));
  r.set("TotalPeriod", static_cast<int64_t>(t.periods));
  r.set("BuyType", int64_t{chase ? 14 : 1});
  return r;
}

void LotteryAccountBook::settle() {
  std::lock_guard lock(mutex_);
  settleLocked();
}

void LotteryAccountBook::settleLocked() {
  if (!options_.draw) return;
  const int64_t now = options_.now ? options_.now() : static_cast<int64_t>(std::time(nullptr));
  for (auto& t : tickets_) {
    if (t.drawn) continue;
    if (options_.tierPrize && !t.betDescription.empty() && settleByTiersLocked(t, now)) continue;
    const std::optional<Draw> draw = options_.draw(t.game, t.issue);
    if (!draw || now < draw->drawTime) continue;
    t.drawn = true;
    t.periodsSettled = t.periods;
    const std::string result = LSA::digits(draw->result);
    size_t wins = 0, start = 0;
    while (start <= t.numbers.size()) {
      const size_t end = std::min(t.numbers.find(';', start), t.numbers.size());
      if (!result.empty() && LSA::digits(t.numbers.substr(start, end - start)) == result) ++wins;
      start = end + 1;
    }
    t.prize = static_cast<double>(wins) * LSA::prizeOf(t.game) * t.multiple;
    payLocked(t, t.prize, draw->drawTime);
  }
}

bool LotteryAccountBook::settleByTiersLocked(Ticket& t, int64_t now) {
  while (!t.drawn) {
    const std::optional<Draw> draw = options_.draw(t.game, t.currentIssue);
    if (!draw || now < draw->drawTime) return true;
    const std::optional<int64_t> won = options_.tierPrize(t.game, t.betDescription, draw->result);
    if (!won) return t.periodsSettled > 0;
    const double prize = static_cast<double>(*won) * t.multiple;
    ++t.periodsSettled;
    t.prize += prize;
    payLocked(t, prize, draw->drawTime);
    const bool stop = t.stopAfterWin && t.prize > 0 && t.prize >= std::max(t.stopMoney, 1.0);
    if (stop || t.periodsSettled >= t.periods) {
      t.drawn = true;
      break;
    }
    t.currentIssue = options_.nextIssue ? options_.nextIssue(t.game, t.currentIssue) : std::string();
    if (t.currentIssue.empty()) t.drawn = true;
  }
  return true;
}

void LotteryAccountBook::payLocked(const Ticket& t, double prize, int64_t when) {
  auto it = accounts_.find(t.userId);
  if (!(prize > 0) || it == accounts_.end()) return;
  it->second.cash += prize;
  it->second.movements.push_back(Movement{LSA::timeText(when), "派奖", t.projectId, 4, prize, t.game});
}

LotteryAccountBook::Answer LotteryAccountBook::answer207(const fnd::Value& data) {
  // The password is checked by the log-in service outside the book's lock (that service calls
  // into the book when it binds an account).
  std::optional<bool> passwordRight;
  if (static_cast<uint32_t>(LSA::number(data["type"])) == 127) {
    std::function<bool(const std::string&, const std::string&)> check;
    std::string name;
    {
      std::lock_guard lock(mutex_);
      check = options_.checkPassword;
      auto it = accounts_.find(LSA::text(data["userid"]));
      if (it != accounts_.end()) name = it->second.userName;
    }
    passwordRight = check && !name.empty() && check(name, LSA::text(data["pwd"]));
  }
  std::lock_guard lock(mutex_);
  settleLocked();
  Answer out;
  out.type = static_cast<uint32_t>(LSA::number(data["type"]));
  auto it = accounts_.find(LSA::text(data["userid"]));
  if (it == accounts_.end()) {
    out.error = "4";
    out.msg = "彩票账户不存在";
    return out;
  }
  Account& a = it->second;
  const uint32_t op = out.type % 1000;
  const int64_t page = std::max<int64_t>(1, static_cast<int64_t>(LSA::number(data["pageNumber"])));
  const int64_t size = std::clamp<int64_t>(static_cast<int64_t>(LSA::number(data["pageSize"])), 1, 100);
  if (out.type == 100) {
    out.data = accountJson(a);
  } else if (out.type == 101) {
    const int kind = static_cast<int>(LSA::number(data["datatype"]));
    std::vector<const Movement*> picked;
    for (auto m = a.movements.rbegin(); m != a.movements.rend(); ++m)
      if (kind <= 1 || (kind == 2 && m->type == 1) || (kind == 3 && m->type == 2)) picked.push_back(&*m);
    fnd::Value list = fnd::Value::array();
    for (int64_t i = (page - 1) * size; i < page * size && i < static_cast<int64_t>(picked.size()); ++i) {
      const Movement& m = *picked[static_cast<size_t>(i)];
      const bool out_ = m.type == 2 || m.type == 3;
      list.append(fnd::Value::dictionary({{"InsertTime", m.time},
                                          {"TradeAccount", int64_t{1}},
                                          {"TradeType", int64_t{m.type}},
                                          {"TradeTypeName", m.name},
                                          {"Amount", out_ ? -m.amount : m.amount},
                                          {"IsProject", int64_t{m.type == 3 || m.type == 4 ? 1 : 0}},
                                          {"GameTypeId", int64_t{m.game}},
                                          {"OrderId", m.orderId},
                                          {"TypeCode", int64_t{m.type}},
                                          {"TypeName", m.name},
                                          {"StatusCode", int64_t{1}},
                                          {"StatusName", "成功"},
                                          {"TradeTime", m.time},
                                          {"AccountNo", ""},
                                          {"Charge", int64_t{0}},
                                          {"AccountType", "现金"}}));
    }
    out.data = fnd::Value::dictionary(
        {{"account", accountJson(a)}, {"total", static_cast<int64_t>(picked.size())}, {"list", list}});
  } else if (out.type == 112) {
    const int kind = static_cast<int>(LSA::number(data["recordtype"]));
    std::vector<const Ticket*> picked;
    for (auto t = tickets_.rbegin(); t != tickets_.rend(); ++t) {
      if (t->userId != a.userId) continue;
      if ((kind == 1 && !(t->prize > 0)) || (kind == 2 && t->drawn) || (kind == 3 && t->periods <= 1)) continue;
      picked.push_back(&*t);
    }
    fnd::Value list = fnd::Value::array();
    for (int64_t i = (page - 1) * size; i < page * size && i < static_cast<int64_t>(picked.size()); ++i)
      list.append(recordJson(*picked[static_cast<size_t>(i)]));
    out.data = fnd::Value::dictionary(
        {{"account", accountJson(a)}, {"total", static_cast<int64_t>(picked.size())}, {"list", list}});
  } else if (op == 114) {
    const std::string token = "BT" + std::to_string(nextToken_++) + "-" + a.userId;
    tokens_[token] = a.userId;
    out.data = fnd::Value::dictionary(
        {{"buytoken", token}, {"CoinAmt", static_cast<int64_t>(a.coins)}, {"RealAmt", a.cash}});
  } else if (out.type == 127) {
    if (a.passwordFailures >= kMaxPasswordFailures) {
      out.error = "3";
      out.msg = "密码错误次数过多，请稍后再试";
      return out;
    }
    if (!passwordRight.value_or(false)) {
      ++a.passwordFailures;
      out.error = "1";
      out.msg = "密码错误";
      return out;
    }
    a.passwordFailures = 0;
    const std::string token = "BT" + std::to_string(nextToken_++) + "-" + a.userId;
    tokens_[token] = a.userId;
    out.data = fnd::Value::dictionary({{"buytoken", token}});
  }
  return out;
}

LotteryAccountBook::Answer LotteryAccountBook::order(uint32_t service, const fnd::Value& o) {
  std::lock_guard lock(mutex_);
  ++orders_;
  settleLocked();
  Answer out;
  const uint32_t game = static_cast<uint32_t>(LSA::number(o["gameTypeId"]));
  out.type = static_cast<uint32_t>(LSA::number(o["type"]));
  if (out.type == 0) out.type = game * 1000 + 102;
  const std::string userId = LSA::text(o["lotteryUserId"]);
  auto token = tokens_.find(LSA::text(o["buytoken"]));
  if (token == tokens_.end() || token->second != userId) {
    out.error = "2";
    out.msg = "购彩凭证无效，请重新付款";
    return out;
  }
  tokens_.erase(token);  // one order per token, paid or not
  auto it = accounts_.find(userId);
  if (it == accounts_.end()) {
    out.error = "4";
    out.msg = "彩票账户不存在";
    return out;
  }
  Account& a = it->second;
  const double amount = LSA::number(o["totalAmount"]);
  if (!(amount > 0)) {
    out.error = "3";
    out.msg = "订单金额无效";
    return out;
  }
  const bool useCoins = LSA::truth(o["isUserCoin"]);
  const double fromCoins = useCoins ? std::min<double>(static_cast<double>(a.coins), amount) : 0;
  if (fromCoins + a.cash + 1e-9 < amount) {
    out.error = "1";
    out.msg = "余额不足";
    return out;
  }
  a.coins -= static_cast<uint64_t>(fromCoins);
  a.cash -= amount - fromCoins;
  Ticket t;
  t.projectId = "P" + std::to_string(100000 + nextProject_++);
  t.userId = userId;
  t.createDate = nowText();
  t.issue = LSA::text(o["gameId"]);
  t.numbers = LSA::text(o["betOrderNumbers"]);
  t.game = game;
  t.service = service;
  t.multiple = std::max<uint32_t>(1, static_cast<uint32_t>(LSA::number(o["multiple"])));
  t.periods = std::max<uint32_t>(1, static_cast<uint32_t>(LSA::number(o["followCount"])));
  t.amount = amount;
  t.betDescription = LSA::text(o["betDescription"]);
  t.currentIssue = t.issue;
  t.stopAfterWin = LSA::truth(o["isWinedStop"]);
  t.stopMoney = LSA::number(o["stopMoney"]);
  tickets_.push_back(t);
  a.movements.push_back(Movement{t.createDate, std::string("购彩-") + LSA::gameName(game), t.projectId, 3, amount, game});
  out.data = fnd::Value::dictionary(
      {{"projectid", t.projectId}, {"url", options_.projectUrlBase + "?id=" + t.projectId}});
  return out;
}

}  // namespace quillon::peers
