/*
 * Keeps a lottery service's accounts, tickets, joint plans, buy tokens and gift codes in memory
 * and answers the client's account items and orders from them. One mutex guards all of that state,
 * and methods ending in Locked expect the caller to hold it. Account items enter through
 * answer207, which settles due tickets and then picks a handler by type. A purchase needs two
 * steps: an item hands out a buy token, then order spends it, recounts the bet and takes the
 * money. Settling asks the option callbacks for results, pays prizes and refunds unplayed issues.
 */
#include "LotteryServerAccount.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <ctime>

#include <zlib.h>

#include "AccountCrypto.h"
#include "Foundation/Json.h"
#include "PeerCrypto.h"
#include "TradeWire.h"

namespace quillon::peers {

namespace LotteryServerAccount_detail {

// Ids and codes may arrive as a JSON string or number, so both are brought to one text form: 4401
// and "4401" compare equal. Numbers keep ten significant digits, so 10000000000 prints as "1e+10"
// and longer ids have to arrive as strings. Other kinds of value give an empty text.
std::string text(const fnd::Value& v) {
  if (v.isString()) return v.str();
  if (v.isNumber()) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.10g", v.doubleValue());
    return buf;
  }
  return "";
}

// A request's number: a JSON number or plain decimal digits, 0 to 2^32 - 1 (anything else,
// "nan", "1e9", " 5" or a negative number, reads 0).
double number(const fnd::Value& v) {
  // The upper bound lets callers cast the result to uint32_t without leaving that type's range.
  constexpr double kTop = 4294967295.0;
  if (v.isNumber()) {
    const double d = v.doubleValue();
    // A NaN fails the first comparison and so reads 0 as well.
    return d >= 0 && d <= kTop ? d : 0;
  }
  if (v.isString()) {
    const auto millionths = tradegateway::parsePrice(v.str(), 6);
    const double d = millionths ? static_cast<double>(*millionths) / 1e6 : 0;
    return d <= kTop ? d : 0;
  }
  return 0;
}

// A whole number of an order (a JSON integer or digits, at most 10^12); none for anything else.
std::optional<uint64_t> whole(const fnd::Value& v) {
  if (v.isNumber()) {
    const double d = v.doubleValue();
    // The range test has to come before the cast, because converting a negative, NaN or huge
    // double to uint64_t is undefined. The second test then refuses fractions: 2.5 casts to 2,
    // which differs.
    if (!(d >= 0 && d <= 1e12) || d != static_cast<double>(static_cast<uint64_t>(d))) return std::nullopt;
    return static_cast<uint64_t>(d);
  }
  if (v.isString()) {
    const auto n = tradegateway::parseCount(v.str());
    if (!n || *n > 1'000'000'000'000) return std::nullopt;
    return static_cast<uint64_t>(*n);
  }
  return std::nullopt;
}

// The multiple of each issue an order buys: a chase's "followMultiple", one for each issue of
// "followCount", else "multiple" (0 or absent: 1) for each; none for multiples that are not whole
// numbers of 1 to 100,000, or more than 1000 issues.
std::optional<std::vector<uint32_t>> issueMultiples(const fnd::Value& o) {
  auto wholeOr1 = [&](const char* key) { return o[key].isNil() ? std::optional<uint64_t>(1) : whole(o[key]); };
  const std::optional<uint64_t> follow = wholeOr1("followCount"), multiple = wholeOr1("multiple");
  if (!follow || *follow > 1000 || !multiple || *multiple > 100'000) return std::nullopt;
  const size_t issues = static_cast<size_t>(std::max<uint64_t>(1, *follow));
  const std::string each = text(o["followMultiple"]);
  // A single issue ignores the "followMultiple" list and uses "multiple". A chase without a list
  // repeats "multiple", so followCount 3 and multiple 2 give {2, 2, 2}.
  if (issues == 1 || each.empty()) return std::vector<uint32_t>(issues, static_cast<uint32_t>(std::max<uint64_t>(1, *multiple)));
  std::vector<uint32_t> out;
  size_t at = 0;
  // With followCount 3, "1,2,4" gives {1, 2, 4}. The loop runs once more after a trailing comma,
  // so the empty last piece is parsed too and not overlooked. It stops after at most one piece too
  // many, which is enough for the size comparison below to refuse an overlong list.
  while (at <= each.size() && out.size() <= issues) {
    const size_t end = std::min(each.find(',', at), each.size());
    const auto m = tradegateway::parseCount(std::string_view(each).substr(at, end - at));
    if (!m || *m < 1 || *m > 100'000) return std::nullopt;
    out.push_back(static_cast<uint32_t>(*m));
    at = end + 1;
  }
  if (out.size() != issues) return std::nullopt;
  return out;
}

// Accepts a JSON true, the exact text "true" and any number but 0, so "1" counts as true and an
// absent value as false.
bool truth(const fnd::Value& v) { return v.isBool() ? v.boolValue() : text(v) == "true" || number(v) != 0; }

// Drops separators so that a bet and a draw result written differently can be compared: "1 2 3"
// and "1,2,3" both become "123".
std::string digits(const std::string& s) {
  std::string out;
  for (char c : s)
    if (std::isdigit(static_cast<unsigned char>(c))) out += c;
  return out;
}

// Formats in UTC whatever the machine's time zone is; a caller that wants another zone has to
// shift the seconds beforehand.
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
    // For a game not listed here a matching number is worth nothing in winsLocked, so its prizes
    // have to come from the tierPrize or sportsPrize option.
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

// Fills the two error fields and returns a copy, so a handler can refuse in one statement. The
// type set earlier stays in the answer.
LotteryAccountBook::Answer refused(LotteryAccountBook::Answer& out, const char* error, const char* msg) {
  out.error = error;
  out.msg = msg;
  return out;
}

// A 32-character hexadecimal digest in lower case; empty for anything else.
std::string lowerHex32(const std::string& text) {
  // Bringing digests to one case makes later comparisons independent of how the client writes its
  // hex digits. Callers treat the empty result as a format error.
  if (text.size() != 32) return "";
  std::string out;
  for (char c : text) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) return "";
    out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return out;
}

// Checks length and characters only: 15 digits, or 17 digits followed by a digit or X.
bool plausibleIdCard(const std::string& card) {
  auto digits = [&](size_t n) {
    for (size_t i = 0; i < n; ++i)
      if (!std::isdigit(static_cast<unsigned char>(card[i]))) return false;
    return true;
  };
  // The length is tested before the digits are read, which keeps the indexing inside the string.
  if (card.size() == 15) return digits(15);
  return card.size() == 18 && digits(17) && (std::isdigit(static_cast<unsigned char>(card[17])) || card[17] == 'X' || card[17] == 'x');
}

// A money amount of the form "12", "12." or "12.34" (no sign, at most two decimals) in fen.
std::optional<int64_t> fen(const std::string& text) {
  int64_t whole = 0, cents = 0;
  size_t i = 0, decimals = 0;
  bool point = false;
  // Twelve characters at most keep the yuan part below 10^12, so multiplying by 100 cannot
  // overflow.
  if (text.empty() || text.size() > 12) return std::nullopt;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    // A point in first place or a second point fails this test and is then refused as a non-digit,
    // so ".5" and "1.2.3" give none.
    if (c == '.' && !point && i > 0) {
      point = true;
    } else if (c >= '0' && c <= '9') {
      if (point) {
        if (++decimals > 2) return std::nullopt;
        cents = cents * 10 + (c - '0');
      } else {
        whole = whole * 10 + (c - '0');
      }
    } else {
      return std::nullopt;
    }
  }
  // A single decimal means tenths: "12.3" has collected cents 3, which becomes 30, and the result
  // is 1230 fen.
  if (decimals == 1) cents *= 10;
  return whole * 100 + cents;
}

// Expects an amount of 0 or more; 105 fen becomes "1.05".
std::string yuanText(int64_t fen) {
  char out[32];
  std::snprintf(out, sizeof out, "%lld.%02lld", static_cast<long long>(fen / 100), static_cast<long long>(fen % 100));
  return out;
}

// The fee of a withdrawal: 1 % of the amount, at least 1 yuan, at most 25.
int64_t withdrawalFee(int64_t amount) { return std::clamp<int64_t>(amount / 100, 100, 2500); }

struct Bank {
  const char* code;
  const char* name;
};
// Both the list sent to the client and the check of a new bank binding read this table, so a bank
// added here is offered and accepted at once.
constexpr Bank kBanks[] = {{"ICBC", "中国工商银行"}, {"CCB", "中国建设银行"}, {"ABC", "中国农业银行"}, {"BOC", "中国银行"},
                           {"CMB", "招商银行"}};
struct Region {
  const char* id;
  const char* name;
  // When empty, the region's own id stands for its city in payoutBindingItemLocked.
  std::vector<std::pair<const char*, const char*>> cities;
};
// Built on the first call and kept for the life of the process, so references to it stay valid.
const std::vector<Region>& regions() {
  static const std::vector<Region> r = {
      {"11", "北京", {}},
      {"31", "上海", {}},
      {"44", "广东", {{"4401", "广州"}, {"4403", "深圳"}, {"4404", "珠海"}}},
      {"33", "浙江", {{"3301", "杭州"}, {"3302", "宁波"}}},
  };
  return r;
}

// The range of a list's entries that an item's "pageNumber" (from 1) and "pageSize" (1 to 100)
// ask for.
std::pair<size_t, size_t> pageOf(const fnd::Value& data, size_t count) {
  // An absent page number reads 0 and becomes page 1.
  const int64_t page = std::max<int64_t>(1, static_cast<int64_t>(number(data["pageNumber"])));
  // An absent or zero size becomes 1, so a request without "pageSize" gets a single entry per
  // page.
  const int64_t size = std::clamp<int64_t>(static_cast<int64_t>(number(data["pageSize"])), 1, 100);
  const auto n = static_cast<int64_t>(count);
  // The range is half open and cut to the list: 45 entries with page 3 and size 20 give 40 to 45,
  // and page 4 gives 45 to 45, an empty page. The products are formed in 64 bits, where the
  // largest page times 100 fits.
  return {static_cast<size_t>(std::min(n, (page - 1) * size)), static_cast<size_t>(std::min(n, page * size))};
}

// Takes 12 to 19 digits with nothing between them; a number typed with spaces is refused.
bool cardDigits(const std::string& card) {
  if (card.size() < 12 || card.size() > 19) return false;
  for (char c : card)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace LotteryServerAccount_detail

namespace LSA = LotteryServerAccount_detail;

LotteryAccountBook::LotteryAccountBook(Options options) : options_(std::move(options)) {}

// The lock pairs with the copy answer207 takes, so the check can be replaced while requests run. A
// request that has already copied the old check finishes with it.
void LotteryAccountBook::setPasswordCheck(std::function<bool(const std::string&, const std::string&)> check) {
  std::lock_guard lock(mutex_);
  options_.checkPassword = std::move(check);
}

// Unpacks an order in three steps: base64 to bytes, inflate to text, JSON to a dictionary. A
// failure at any step, or JSON that is not a dictionary, gives an empty Value.
fnd::Value LotteryAccountBook::openOrder(const fnd::Value& data) {
  if (!data.isString()) return fnd::Value();
  const std::optional<fnd::Bytes> packed = accountcrypto::fromBase64(data.str());
  if (!packed || packed->empty()) return fnd::Value();
  z_stream zs{};
  // 15 is zlib's largest window and the added 32 makes it detect a zlib or gzip header by itself,
  // so either wrapping is accepted.
  if (inflateInit2(&zs, 15 + 32) != Z_OK) return fnd::Value();
  std::string text;
  // zlib declares its input pointer non-const by default but does not write through it.
  zs.next_in = const_cast<Bytef*>(packed->data());
  zs.avail_in = static_cast<uInt>(packed->size());
  char buf[4096];
  int rc = Z_OK;
  // Stops a small packed order from growing without limit: once about 1 MiB has come out with the
  // stream still unfinished, the loop ends with Z_OK and the order is refused below.
  while (rc == Z_OK && text.size() < (size_t(1) << 20)) {
    zs.next_out = reinterpret_cast<Bytef*>(buf);
    zs.avail_out = sizeof buf;
    rc = inflate(&zs, Z_NO_FLUSH);
    text.append(buf, sizeof buf - zs.avail_out);
  }
  // Released before the result is examined, so the error return does not leak the stream's state.
  inflateEnd(&zs);
  // A truncated stream ends in an error code and an oversized one in Z_OK, so requiring
  // Z_STREAM_END refuses both and a partial text is not parsed.
  if (rc != Z_STREAM_END) return fnd::Value();
  const fnd::Value order = fnd::json::parse(text);
  return order.isDictionary() ? order : fnd::Value();
}

// The now option replaces the system clock when set, which lets the book run on a chosen time.
std::string LotteryAccountBook::nowText() const {
  return LSA::timeText(options_.now ? options_.now() : static_cast<int64_t>(std::time(nullptr)));
}

void LotteryAccountBook::openAccount(const std::string& userId, const std::string& userName, double cash,
                                     uint64_t coins, const std::string& mobile) {
  std::lock_guard lock(mutex_);
  // Creates the account or finds the existing one. In the second case the fields below are
  // overwritten, while movements, payout accounts, passwords and failure counts stay.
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
  // Written as a negation so that a NaN amount is refused along with zero and negative ones.
  if (it == accounts_.end() || !(amount > 0)) return false;
  it->second.cash += amount;
  // Movement types in this code are 1 for money coming in as a recharge or refund, 2 for a
  // withdrawal, 3 for a purchase and 4 for a prize. The item lists filter and sign by them.
  it->second.movements.push_back(Movement{nowText(), channel.empty() ? "充值" : channel, "", 1, amount, 0});
  return true;
}

bool LotteryAccountBook::hasAccount(const std::string& userId) const {
  std::lock_guard lock(mutex_);
  return accounts_.count(userId) > 0;
}

void LotteryAccountBook::setPastWins(const std::string& userId, uint64_t wins) {
  std::lock_guard lock(mutex_);
  auto it = accounts_.find(userId);
  if (it != accounts_.end()) it->second.pastWins = wins;
}

// An unknown user reads 0, the same as an empty account; hasAccount tells the two apart.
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

// Returns copies in the order of purchase, so the caller may use them after the lock is gone while
// settling goes on changing the originals.
std::vector<LotteryAccountBook::Ticket> LotteryAccountBook::tickets(const std::string& userId) const {
  std::lock_guard lock(mutex_);
  std::vector<Ticket> out;
  for (const auto& t : tickets_)
    if (t.userId == userId) out.push_back(t);
  return out;
}

// Includes refused orders, since order counts before it checks anything.
size_t LotteryAccountBook::orderAttempts() const {
  std::lock_guard lock(mutex_);
  return orders_;
}

void LotteryAccountBook::addReceiveCode(const std::string& code, uint64_t coins, uint32_t receiveMax,
                                        const std::string& url) {
  std::lock_guard lock(mutex_);
  // Adding a code again replaces its entry and starts its count from 0, but users already in
  // receivers_ remain barred.
  receiveCodes_[code] = ReceiveCode{coins, receiveMax, 0, url};
}

// Hands out a code's coins. All refusals come before the first change, so a refused request leaves
// the count, the receivers and the account as they were.
LotteryAccountBook::Answer LotteryAccountBook::receive(const fnd::Value& data) {
  std::lock_guard lock(mutex_);
  Answer out;
  out.type = 902;
  auto code = receiveCodes_.find(LSA::text(data["receiveCode"]));
  if (code == receiveCodes_.end()) return LSA::refused(out, "E3001", "领取码无效");
  const std::string userId = LSA::text(data["userId"]);
  auto account = accounts_.find(userId);
  if (account == accounts_.end()) return LSA::refused(out, "E3004", "彩票账户不存在");
  // The list of receivers is shared by all codes, so a user who has taken one code cannot take
  // another.
  if (std::find(receivers_.begin(), receivers_.end(), userId) != receivers_.end())
    return LSA::refused(out, "E3002", "每人仅限领一次");
  ReceiveCode& c = code->second;
  // A code with a maximum of 0 is refused to everybody.
  if (c.receiveCount >= c.receiveMax) return LSA::refused(out, "E3003", "活动已结束");
  ++c.receiveCount;
  receivers_.push_back(userId);
  account->second.coins += c.coins;
  out.data = fnd::Value::dictionary({{"receiveMax", static_cast<int64_t>(c.receiveMax)},
                                     {"receiveCount", static_cast<int64_t>(c.receiveCount)},
                                     {"url", c.url},
                                     {"viewtype", "1"}});
  return out;
}

fnd::Value LotteryAccountBook::bankLists() {
  fnd::Value banks = fnd::Value::array(), provinces = fnd::Value::array();
  for (const auto& b : LSA::kBanks) banks.append(fnd::Value::dictionary({{"BankCode", b.code}, {"BankName", b.name}}));
  for (const auto& r : LSA::regions()) {
    fnd::Value citys = fnd::Value::array();
    for (const auto& [id, name] : r.cities) citys.append(fnd::Value::dictionary({{"Id", id}, {"Name", name}}));
    provinces.append(fnd::Value::dictionary({{"Id", r.id}, {"Name", r.name}, {"citys", citys}}));
  }
  return fnd::Value::dictionary({{"banks", banks}, {"provinces", provinces}});
}

fnd::Value LotteryAccountBook::accountJson(const Account& a) const {
  fnd::Value out = fnd::Value::dictionary();
  out.set("UserId", a.userId);
  out.set("UserName", a.userName);
  out.set("RealAmt", a.cash);
  out.set("CoinAmt", static_cast<int64_t>(a.coins));
  out.set("IntegrationAmt", int64_t{0});
  out.set("SafeLevel", int64_t{a.mobile.empty() ? 1 : 2});
  // The client learns only whether a withdrawal password exists; the digest itself is not sent.
  out.set("IsDrawPwdBound", int64_t{a.drawPasswordMd5.empty() ? 0 : 1});
  out.set("IsIDCardBound", int64_t{a.idCard.empty() ? 0 : 1});
  out.set("IsMbBound", int64_t{a.mobile.empty() ? 0 : 1});
  out.set("ActualName", a.actualName);
  out.set("IdCardNo", a.idCard);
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
  // Shows "0" while nothing is known, "0.00" for a drawn ticket without a win, and the sum so far
  // for a running chase that has already won.
  r.set("WinedAmount", std::string(t.drawn || t.prize > 0 ? prize : "0"));
  r.set("ProjectId", static_cast<int64_t>(t.projectId));
  // For a chase 7 marks a finished one and 6 one still running; a ticket of one issue has 0.
  r.set("FollowCode", int64_t{chase ? (t.drawn ? 7 : 6) : 0});
  r.set("PCode", int64_t{2});
  r.set("TCode", int64_t{3});
  r.set("IsDrawed", int64_t{t.drawn ? 1 : 0});
  // While the ticket runs this is the issue being waited for: 2 of 5 settled gives 3. Once drawn
  // it is the last issue settled. The clamp needs at least one period, which issueMultiples
  // guarantees by returning no empty list.
  r.set("CurrentPeriod", std::clamp<int64_t>(static_cast<int64_t>(t.periodsSettled) + (t.drawn ? 0 : 1), 1,
                                             static_cast<int64_t>(t.periods)));
  r.set("TotalPeriod", static_cast<int64_t>(t.periods));
  // A joint purchase's record is 2 (the plan page treats 1 and 14 as bought alone).
  r.set("BuyType", int64_t{t.plan ? 2 : chase ? 14 : 1});
  return r;
}

void LotteryAccountBook::settle() {
  std::lock_guard lock(mutex_);
  settleLocked();
}

// Brings all tickets up to the present time. It may run as often as wanted, because a finished
// ticket is marked drawn and skipped, so nothing is paid twice. The option callbacks are called
// with the book's lock held.
void LotteryAccountBook::settleLocked() {
  const int64_t now = options_.now ? options_.now() : static_cast<int64_t>(std::time(nullptr));
  for (auto& t : tickets_) {
    if (t.drawn) continue;
    // A joint plan must be closed before any result is applied to it. One that is not yet due
    // waits for a later call, and one that ends up cancelled takes no part in the draw.
    if (t.plan && !t.closed) {
      if (!planDueLocked(t, now)) continue;
      closePlanLocked(t, now);
      if (t.cancelled) continue;
    }
    if (options_.isSports && options_.sportsPrize && options_.isSports(t.game)) {
      // Sports tickets have no issues to step through and are priced as a whole. Without a result
      // yet, the ticket stays open and is asked about again at the next settling.
      if (const auto won = options_.sportsPrize(t.game, t.betDescription, t.placedAt)) {
        t.drawn = true;
        t.periodsSettled = t.periods;
        t.prize = *won * t.multiple;
        payLocked(t, t.prize, now);
      }
      continue;
    }
    settleIssuesLocked(t, now);
  }
}

// Plays a ticket issue by issue until a draw is still to come or the ticket ends. One call can
// settle several issues when the book was left alone for a while.
void LotteryAccountBook::settleIssuesLocked(Ticket& t, int64_t now) {
  if (!options_.draw) return;
  while (!t.drawn) {
    const std::optional<Draw> draw = options_.draw(t.game, t.currentIssue);
    if (!draw || now < draw->drawTime) return;
    // periodsSettled is also the index of the issue now played, so it must be read before it is
    // increased. With multiples {1, 2, 4}, a win of 1040 in the second issue pays 2080.
    const uint32_t multiple = t.periodsSettled < t.multiples.size() ? t.multiples[t.periodsSettled] : t.multiple;
    const double prize = winsLocked(t, draw->result) * multiple;
    ++t.periodsSettled;
    t.prize += prize;
    // Dated with the draw and not with the moment of settling, so late settling still gives the
    // right time in the account's history.
    payLocked(t, prize, draw->drawTime);
    // The prize is the sum over all issues so far, and a limit of 0 means 1 yuan. With a limit of
    // 3000, wins of 1040 and then 2080 make 3120 and end the chase.
    const bool stop = t.stopAfterWin && t.prize > 0 && t.prize >= std::max(t.stopMoney, 1.0);
    if (!stop && t.periodsSettled < t.periods) {
      // When no following issue is known the chase ends here as well, and its remaining issues are
      // refunded.
      const std::string next = options_.nextIssue ? options_.nextIssue(t.game, t.currentIssue) : std::string();
      if (!next.empty()) {
        t.currentIssue = next;
        continue;
      }
    }
    t.drawn = true;
    // periodsSettled already counts this issue, so the refund starts with the next one and finds
    // nothing after a full run.
    refundUnplayedLocked(t, draw->drawTime);
  }
}

// Gives the prize for a multiple of 1; the caller applies the multiple. The tierPrize option has
// the first say, and when it gives no value the numbers are compared with the result exactly.
double LotteryAccountBook::winsLocked(const Ticket& t, const std::string& result) const {
  if (options_.tierPrize && !t.betDescription.empty())
    if (const std::optional<int64_t> won = options_.tierPrize(t.game, t.betDescription, result))
      return static_cast<double>(*won);
  const std::string digits = LSA::digits(result);
  size_t wins = 0, start = 0;
  while (start <= t.numbers.size()) {
    const size_t end = std::min(t.numbers.find(';', start), t.numbers.size());
    // Each part between semicolons is one bet: "123;456;123" against 123 wins twice. The test for
    // an empty result matters, because otherwise an empty part would equal it and win.
    if (!digits.empty() && LSA::digits(t.numbers.substr(start, end - start)) == digits) ++wins;
    start = end + 1;
  }
  return static_cast<double>(wins) * LSA::prizeOf(t.game);
}

// Returns the cost of the issues after the settled ones. With 2 yuan per issue, multiples {1, 2,
// 4} and one issue settled, it is 2 * (2 + 4) = 12 yuan.
void LotteryAccountBook::refundUnplayedLocked(const Ticket& t, int64_t when) {
  uint64_t yuan = 0;
  for (size_t k = t.periodsSettled; k < t.periods; ++k)
    yuan += t.issueYuan * (k < t.multiples.size() ? t.multiples[k] : t.multiple);
  if (yuan == 0) return;
  if (t.plan) {
    // Back to the shares in whole fen (rounded down); the fen they leave go to the organiser.
    const int64_t refundFen = static_cast<int64_t>(yuan) * 100;
    // At least 1, so the division below cannot be by zero.
    const uint64_t total = std::max<uint64_t>(1, static_cast<uint64_t>(t.amount));
    int64_t paidFen = 0;
    for (const auto& share : t.shares) {
      // The product is formed in 128 bits, since fen times a share could exceed 64. Refunding 200
      // fen on three shares of 2 out of 6 gives 66 each and leaves 2 for the organiser.
      const int64_t fen = static_cast<int64_t>((static_cast<__int128>(refundFen) * share.amount) / total);
      paidFen += fen;
      creditLocked(share.userId, fen / 100.0, "追号撤单", t.projectId, 1, when, t.game);
    }
    creditLocked(t.userId, (refundFen - paidFen) / 100.0, "追号撤单", t.projectId, 1, when, t.game);
    return;
  }
  auto it = accounts_.find(t.userId);
  if (it == accounts_.end()) return;
  // The coins paid for the first issues, so the unplayed ones go back to the cash first.
  const uint64_t paidCash = static_cast<uint64_t>(t.amount) - std::min(t.paidCoins, static_cast<uint64_t>(t.amount));
  // For an order of 14 yuan paid with 5 coins, 9 were cash; a refund of 12 gives back 9 in cash
  // and 3 as coins.
  const uint64_t toCash = std::min(yuan, paidCash);
  it->second.cash += static_cast<double>(toCash);
  it->second.coins += yuan - toCash;
  // One movement records the whole refund, cash and coins together.
  it->second.movements.push_back(
      Movement{LSA::timeText(when), "追号撤单", std::to_string(t.projectId), 1, static_cast<double>(yuan), t.game});
}

// Credits a prize but does not touch the ticket's own prize total, which the callers update before
// calling.
void LotteryAccountBook::payLocked(Ticket& t, double prize, int64_t when) {
  if (t.plan) {
    // Commission on a profit first, then the rest by shares in whole fen; the fen the shares
    // leave go to the organiser.
    if (!(prize > 0)) return;
    // Everything below is counted in whole fen, so the parts add up to the prize exactly.
    const int64_t prizeFen = std::llround(prize * 100);
    // Charged on the whole payment, and only if that exceeds the ticket's amount. With amount 100,
    // prize 1040 and commission 0.05, 5200 of 104000 fen are set aside; shares of 60 and 40 then
    // get 59280 and 39520.
    const int64_t commissionFen = prize > t.amount ? static_cast<int64_t>(std::floor(prizeFen * t.commission)) : 0;
    const int64_t restFen = prizeFen - commissionFen;
    const uint64_t total = std::max<uint64_t>(1, static_cast<uint64_t>(t.amount));
    int64_t paidFen = 0;
    for (auto& share : t.shares) {
      const int64_t fen = static_cast<int64_t>((static_cast<__int128>(restFen) * share.amount) / total);
      share.prize += fen / 100.0;
      paidFen += fen;
      creditLocked(share.userId, fen / 100.0, "派奖", t.projectId, 4, when, t.game);
    }
    // What the shares did not take: the commission plus the fen lost to rounding down.
    const int64_t organiserFen = prizeFen - paidFen;
    // The organiser's share shows the rounding remainder but not the commission, although both are
    // credited below. The loop stops at the first match so the remainder is added once.
    for (auto& share : t.shares)
      if (share.userId == t.userId) {
        share.prize += (organiserFen - commissionFen) / 100.0;
        break;
      }
    creditLocked(t.userId, organiserFen / 100.0, "派奖", t.projectId, 4, when, t.game);
    return;
  }
  auto it = accounts_.find(t.userId);
  // A losing issue also ends here, so it writes no movement of zero.
  if (!(prize > 0) || it == accounts_.end()) return;
  it->second.cash += prize;
  it->second.movements.push_back(Movement{LSA::timeText(when), "派奖", std::to_string(t.projectId), 4, prize, t.game});
}

// Maps an item's type to the method that answers it, or to null for an unknown type. Types 120 and
// 121 share a handler that tells them apart by the answer's type, so a new entry here is all that
// a further item needs for dispatch.
LotteryAccountBook::Handler207 LotteryAccountBook::handler207(uint32_t type) {
  struct Entry {
    uint32_t type;
    Handler207 handler;
  };
  static constexpr Entry kHandlers[] = {
      {100, &LotteryAccountBook::accountItemLocked},
      {101, &LotteryAccountBook::movementsItemLocked},
      {112, &LotteryAccountBook::ticketsItemLocked},
      {114, &LotteryAccountBook::buyTokenItemLocked},
      {120, &LotteryAccountBook::withdrawalItemLocked},
      {121, &LotteryAccountBook::withdrawalItemLocked},
      {122, &LotteryAccountBook::payoutsItemLocked},
      {123, &LotteryAccountBook::payoutBindingItemLocked},
      {125, &LotteryAccountBook::drawPasswordSetItemLocked},
      {126, &LotteryAccountBook::drawPasswordChangeItemLocked},
      {127, &LotteryAccountBook::passwordItemLocked},
      {129, &LotteryAccountBook::bankListsItemLocked},
      {136, &LotteryAccountBook::realNameItemLocked},
  };
  for (const Entry& e : kHandlers)
    if (e.type == type) return e.handler;
  // Every game's buy token (<game>114) is the account's one.
  return type % 1000 == 114 ? &LotteryAccountBook::buyTokenItemLocked : nullptr;
}

bool LotteryAccountBook::answers(uint32_t type) { return handler207(type) != nullptr; }

// Answers one account item in two phases: the password check without the lock, then settling and
// the handler under it.
LotteryAccountBook::Answer LotteryAccountBook::answer207(const std::string& userId, const fnd::Value& data) {
  Answer out;
  out.type = static_cast<uint32_t>(LSA::number(data["type"]));
  const Handler207 handler = handler207(out.type);
  // The password is checked by the log-in service outside the book's lock (that service calls
  // into the book when it binds an account).
  std::optional<bool> passwordRight;
  if (out.type == 127 || out.type == 125) {
    std::function<bool(const std::string&, const std::string&)> check;
    std::string name;
    {
      // Held just long enough to copy the callback and the user name; both copies remain usable
      // after it is released.
      std::lock_guard lock(mutex_);
      check = options_.checkPassword;
      auto it = accounts_.find(userId);
      if (it != accounts_.end()) name = it->second.userName;
    }
    // A missing check, an unknown account or an empty name counts as a wrong password. The two
    // types carry the password under different keys.
    passwordRight = check && !name.empty() && check(name, LSA::text(data[out.type == 127 ? "pwd" : "loginpwd"]));
  }
  std::lock_guard lock(mutex_);
  // Settled before the handler runs, so balances and tickets in the answer include all prizes due
  // by now.
  settleLocked();
  // Looked up again, because the account found in the earlier block may not be relied on once the
  // lock was released.
  auto it = accounts_.find(userId);
  if (it == accounts_.end()) return LSA::refused(out, "4", "彩票账户不存在");
  // The item refers to the account itself, so handlers change the stored one; the reference must
  // not outlive the lock. An unknown type returns an answer with neither error nor data.
  return handler ? (this->*handler)(Item207{it->second, data, passwordRight}, out) : out;
}

std::string LotteryAccountBook::newTokenLocked(const std::string& userId) {
  // Unguessable: a token is had only from its own user's request.
  std::string token = crypto::hex(crypto::randomBytes(16));
  // Earlier tokens of the same user stay usable; order removes a token when it is presented by its
  // owner.
  tokens_[token] = userId;
  return token;
}

LotteryAccountBook::Answer LotteryAccountBook::accountItemLocked(const Item207& item, Answer out) {
  out.data = accountJson(item.account);
  return out;
}

LotteryAccountBook::Answer LotteryAccountBook::movementsItemLocked(const Item207& item, Answer out) {
  const Account& a = item.account;
  const int kind = static_cast<int>(LSA::number(item.data["datatype"]));
  // Pointers into the account's list are enough, since the lock is held until the answer has been
  // built.
  std::vector<const Movement*> picked;
  // Walks backwards to put the newest movement first. Datatype 2 picks type 1, datatype 3 picks
  // type 2, and 0 or 1 picks everything; a larger number matches nothing.
  for (auto m = a.movements.rbegin(); m != a.movements.rend(); ++m)
    if (kind <= 1 || (kind == 2 && m->type == 1) || (kind == 3 && m->type == 2)) picked.push_back(&*m);
  const auto [from, to] = LSA::pageOf(item.data, picked.size());
  fnd::Value list = fnd::Value::array();
  for (size_t i = from; i < to; ++i) {
    const Movement& m = *picked[i];
    // Movements store positive amounts; the minus sign for withdrawals and purchases is added
    // here, for the client alone.
    const bool paidOut = m.type == 2 || m.type == 3;
    list.append(fnd::Value::dictionary({{"InsertTime", m.time},
                                        {"TradeAccount", int64_t{1}},
                                        {"TradeType", int64_t{m.type}},
                                        {"TradeTypeName", m.name},
                                        {"Amount", paidOut ? -m.amount : m.amount},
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
  // The total counts all picked movements, not just this page, so the client can work out the
  // number of pages.
  out.data = fnd::Value::dictionary(
      {{"account", accountJson(a)}, {"total", static_cast<int64_t>(picked.size())}, {"list", list}});
  return out;
}

LotteryAccountBook::Answer LotteryAccountBook::ticketsItemLocked(const Item207& item, Answer out) {
  const int kind = static_cast<int>(LSA::number(item.data["recordtype"]));
  std::vector<const Ticket*> picked;
  for (auto t = tickets_.rbegin(); t != tickets_.rend(); ++t) {
    if (t->userId != item.account.userId) continue;
    // Record type 1 keeps tickets with a prize, 2 those not yet finished and 3 the chases; other
    // values keep all.
    if ((kind == 1 && !(t->prize > 0)) || (kind == 2 && t->drawn) || (kind == 3 && t->periods <= 1)) continue;
    picked.push_back(&*t);
  }
  const auto [from, to] = LSA::pageOf(item.data, picked.size());
  fnd::Value list = fnd::Value::array();
  for (size_t i = from; i < to; ++i) list.append(recordJson(*picked[i]));
  out.data = fnd::Value::dictionary(
      {{"account", accountJson(item.account)}, {"total", static_cast<int64_t>(picked.size())}, {"list", list}});
  return out;
}

LotteryAccountBook::Answer LotteryAccountBook::buyTokenItemLocked(const Item207& item, Answer out) {
  const Account& a = item.account;
  out.data = fnd::Value::dictionary(
      {{"buytoken", newTokenLocked(a.userId)}, {"CoinAmt", static_cast<int64_t>(a.coins)}, {"RealAmt", a.cash}});
  return out;
}

// Gives a buy token in exchange for the log-in password.
LotteryAccountBook::Answer LotteryAccountBook::passwordItemLocked(const Item207& item, Answer out) {
  Account& a = item.account;
  // Tested before the password, so at the limit even a right one is refused. The count is shared
  // with drawPasswordSetItemLocked, where guesses at the same password add to it.
  if (a.passwordFailures >= kMaxPasswordFailures) return LSA::refused(out, "3", "密码错误次数过多，请稍后再试");
  if (!item.passwordRight.value_or(false)) {
    ++a.passwordFailures;
    return LSA::refused(out, "1", "密码错误");
  }
  a.passwordFailures = 0;
  out.data = fnd::Value::dictionary({{"buytoken", newTokenLocked(a.userId)}});
  return out;
}

// Sets the first withdrawal password, which the log-in password must confirm.
LotteryAccountBook::Answer LotteryAccountBook::drawPasswordSetItemLocked(const Item207& item, Answer out) {
  Account& a = item.account;
  if (a.passwordFailures >= kMaxPasswordFailures) return LSA::refused(out, "3", "密码错误次数过多，请稍后再试");
  // An existing withdrawal password can be replaced only through the change item, which asks for
  // the old one. This refusal does not count as a failed attempt.
  if (!a.drawPasswordMd5.empty()) return LSA::refused(out, "2", "提款密码已设置");
  if (!item.passwordRight.value_or(false)) {
    ++a.passwordFailures;
    return LSA::refused(out, "1", "登录密码不正确，请重新输入");
  }
  // The client sends a digest and not the password itself. A malformed one is refused before
  // anything is stored, and the failure count stays as it was.
  const std::string digest = LSA::lowerHex32(LSA::text(item.data["pwd"]));
  if (digest.empty()) return LSA::refused(out, "5", "提款密码格式有误");
  a.passwordFailures = 0;
  a.drawPasswordMd5 = digest;
  return out;
}

LotteryAccountBook::Answer LotteryAccountBook::drawPasswordChangeItemLocked(const Item207& item, Answer out) {
  Account& a = item.account;
  if (a.drawPasswordMd5.empty()) return LSA::refused(out, "2", "尚未设置提款密码");
  // This count is separate from the log-in password's and is shared with withdrawals, so wrong
  // guesses in either place add up.
  if (a.drawPasswordFailures >= kMaxPasswordFailures) return LSA::refused(out, "3", "密码错误次数过多，请稍后再试");
  // A malformed old digest becomes an empty text, which cannot match because the stored one was
  // found non-empty above.
  if (LSA::lowerHex32(LSA::text(item.data["oldPwd"])) != a.drawPasswordMd5) {
    ++a.drawPasswordFailures;
    return LSA::refused(out, "1", "当前密码不正确");
  }
  const std::string digest = LSA::lowerHex32(LSA::text(item.data["newPwd"]));
  if (digest.empty()) return LSA::refused(out, "5", "提款密码格式有误");
  a.drawPasswordFailures = 0;
  a.drawPasswordMd5 = digest;
  return out;
}

LotteryAccountBook::Answer LotteryAccountBook::realNameItemLocked(const Item207& item, Answer out) {
  Account& a = item.account;
  // Name and card are bound once; a later request cannot replace them.
  if (!a.idCard.empty()) return LSA::refused(out, "2", "已完成实名认证");
  const std::string name = LSA::text(item.data["actualName"]);
  std::string card = LSA::text(item.data["idCard"]);
  // For a text of blanks only, the first erase removes everything and the second then starts at 0
  // on an empty string, which is allowed. The empty result is refused by the length check.
  card.erase(0, card.find_first_not_of(" \t\r\n"));
  card.erase(card.find_last_not_of(" \t\r\n") + 1);
  if (name.empty() || !LSA::plausibleIdCard(card)) return LSA::refused(out, "1", "身份信息有误");
  a.actualName = name;
  a.idCard = card;
  return out;
}

LotteryAccountBook::Answer LotteryAccountBook::bankListsItemLocked(const Item207&, Answer out) {
  out.data = bankLists();
  return out;
}

// Binds a bank card (code 1) or an Alipay account (code 2) to which withdrawals can go. The entry
// is built and checked completely before it joins the account's list.
LotteryAccountBook::Answer LotteryAccountBook::payoutBindingItemLocked(const Item207& item, Answer out) {
  const fnd::Value& data = item.data;
  Payout p;
  const std::string code = LSA::text(data["code"]);
  if (code == "1") {
    const std::string bank = LSA::text(data["bankCode"]), province = LSA::text(data["areaProId"]),
                      city = LSA::text(data["areaCityId"]), number = LSA::text(data["bankNumber"]);
    const LSA::Bank* known = nullptr;
    for (const auto& b : LSA::kBanks)
      if (bank == b.code) known = &b;
    bool place = false;
    for (const auto& r : LSA::regions()) {
      if (province != r.id) continue;
      // A region without cities expects its own id as the city, so 11 with 11 passes. For one with
      // cities the loop looks for the id: 44 with 4403 passes, 44 with 3301 does not.
      place = r.cities.empty() ? city == r.id : false;
      for (const auto& c : r.cities) place = place || city == c.first;
    }
    if (!known) return LSA::refused(out, "1", "开户银行有误");
    if (!place) return LSA::refused(out, "1", "开户银行所在地有误");
    if (!LSA::cardDigits(number)) return LSA::refused(out, "1", "银行卡号有误");
    // The id stays empty until the duplicate check has passed, so a refused binding uses up no
    // number.
    p = Payout{"", known->name, number, true};
  } else if (code == "2") {
    const std::string account = LSA::text(data["account"]);
    if (account.empty() || account.size() > 64) return LSA::refused(out, "1", "支付宝账号有误");
    p = Payout{"", "支付宝", account, false};
  } else {
    return LSA::refused(out, "1", "绑定类型有误");
  }
  // The same number may be bound once as a card and once as an Alipay account; the bank's name
  // plays no part in the comparison.
  for (const auto& q : item.account.payouts)
    if (q.accountNo == p.accountNo && q.isBank == p.isBank) return LSA::refused(out, "2", "该账户已绑定");
  // The counter belongs to the whole book, so ids differ between accounts as well.
  p.id = "B" + std::to_string(nextPayout_++);
  item.account.payouts.push_back(p);
  return out;
}

LotteryAccountBook::Answer LotteryAccountBook::payoutsItemLocked(const Item207& item, Answer out) {
  fnd::Value list = fnd::Value::array();
  for (const auto& p : item.account.payouts)
    list.append(fnd::Value::dictionary({{"BankId", p.id}, {"BankName", p.bankName}, {"BankAccountNo", p.accountNo},
                                        {"IsBank", int64_t{p.isBank ? 1 : 0}}}));
  out.data = list;
  return out;
}

// 121 checks a withdrawal and tells its fee; 120 makes it, behind the withdrawal password.
LotteryAccountBook::Answer LotteryAccountBook::withdrawalItemLocked(const Item207& item, Answer out) {
  Account& a = item.account;
  const bool check = out.type == 121;
  // The two types name the amount differently. A text that is not a plain amount gives none and is
  // refused together with sums below 1 yuan.
  const auto amount = LSA::fen(LSA::text(item.data[check ? "amount" : "drawmoney"]));
  const std::string bankId = LSA::text(item.data["bankid"]);
  bool known = false;
  // The target must be one of this account's own bindings.
  for (const auto& p : a.payouts) known = known || p.id == bankId;
  if (!amount || *amount < 100) return LSA::refused(out, "1", "提款金额至少1元");
  if (!known) return LSA::refused(out, "1", "请选择提款账户");
  // 50 yuan costs the minimum of 1, 1000 yuan costs 10 and 3000 yuan the maximum of 25.
  const int64_t fee = LSA::withdrawalFee(*amount);
  // Rounded to whole fen, so that small floating-point errors in the balance do not decide the
  // comparison below.
  const int64_t cash = static_cast<int64_t>(std::llround(a.cash * 100));
  // The fee comes on top of the amount: with 100.50 yuan in the account, withdrawing 100 needs 101
  // and is refused.
  if (*amount + fee > cash) return LSA::refused(out, "1", "可提款余额不足（含手续费）");
  // The check ends here, before the password is asked for and before anything changes.
  if (check) {
    out.data = fnd::Value::dictionary({{"fee", LSA::yuanText(fee)}, {"amt", LSA::yuanText(*amount)}});
    return out;
  }
  if (a.drawPasswordMd5.empty()) return LSA::refused(out, "2", "尚未设置提款密码");
  if (a.drawPasswordFailures >= kMaxPasswordFailures) return LSA::refused(out, "3", "密码错误次数过多，请稍后再试");
  if (LSA::lowerHex32(LSA::text(item.data["drawpwd"])) != a.drawPasswordMd5) {
    ++a.drawPasswordFailures;
    return LSA::refused(out, "1", "提款密码错误");
  }
  a.drawPasswordFailures = 0;
  // Computed from the whole fen and then divided, which also clears any rounding error the balance
  // had gathered.
  a.cash = static_cast<double>(cash - *amount - fee) / 100;
  a.movements.push_back(Movement{nowText(), "提款", bankId, 2, static_cast<double>(*amount + fee) / 100, 0});
  // The amount taken from the account (with its fee) and what reaches the card.
  out.data = fnd::Value::dictionary({{"amount", LSA::yuanText(*amount + fee)}, {"actualamount", LSA::yuanText(*amount)}});
  return out;
}

// Checks an order against the server's own figures, takes payment and stores the ticket. Nothing
// but the attempt count and the token changes before all checks have passed, apart from what
// settling does.
LotteryAccountBook::Answer LotteryAccountBook::order(uint32_t service, const fnd::Value& o) {
  std::lock_guard lock(mutex_);
  ++orders_;
  // Done first so that a prize already due can pay for this order.
  settleLocked();
  Answer out;
  const uint32_t game = static_cast<uint32_t>(LSA::number(o["gameTypeId"]));
  out.type = static_cast<uint32_t>(LSA::number(o["type"]));
  // Without a type the answer uses the game's own order type: game 1 gives 1102.
  if (out.type == 0) out.type = game * 1000 + 102;
  const std::string userId = LSA::text(o["lotteryUserId"]);
  auto token = tokens_.find(LSA::text(o["buytoken"]));
  // A token presented with another user's id is refused and not removed, so its owner can still
  // use it.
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
  auto refuse = [&](const char* why) {
    out.error = "3";
    out.msg = why;
    return out;
  };
  const std::optional<uint64_t> total = LSA::whole(o["totalAmount"]);
  if (!total || *total == 0) return refuse("订单金额无效");
  // What the order costs by the server's count.
  const std::optional<uint64_t> quantity = LSA::whole(o["quantity"]);
  if (!quantity || *quantity == 0 || *quantity > 100'000'000) return refuse("注数有误");
  // Both callbacks are required: without betLines the cost could not be checked, so nothing is
  // sold.
  if (!options_.sells || !options_.betLines || !options_.sells(game)) return refuse("该彩种暂停销售");
  const bool sports = options_.isSports && options_.isSports(game);
  if (!sports) {
    const std::string onSale = options_.issueOnSale ? options_.issueOnSale(game) : std::string();
    // An order must name the very issue now on sale; with no issue on sale every such order is
    // refused. Sports games skip this test.
    if (onSale.empty() || LSA::text(o["gameId"]) != onSale) return refuse("当前期已截止");
  }
  // The notes and the cost are worked out from the bet itself; the quantity and total sent by the
  // client are only compared with them.
  const std::optional<LotteryBetLines> lines = options_.betLines(game, o);
  if (!lines) return refuse("投注内容有误");
  if (static_cast<uint64_t>(lines->notes) != *quantity) return refuse("注数有误");
  const std::optional<std::vector<uint32_t>> multiples = LSA::issueMultiples(o);
  if (!multiples) return refuse("追号倍数有误");
  if (sports && multiples->size() > 1) return refuse("该彩种不支持追号");
  uint64_t multipleSum = 0;
  for (uint32_t m : *multiples) multipleSum += m;
  // The cost of one issue at multiple 1 times the sum of the multiples: 4 yuan with {1, 2, 4} must
  // come to 28.
  if (*total != static_cast<uint64_t>(lines->yuan) * multipleSum) return refuse("金额有误");
  Ticket t;
  // A joint purchase costs its organiser the shares subscribed and the guarantee pledged.
  uint64_t pay = *total;
  t.amount = static_cast<double>(*total);
  // For a joint purchase launchPlanLocked also settles what is to be paid, so it has to run before
  // the balance is checked. The text it returns is the reason for a refusal.
  if (LSA::number(o["proejctBuyTypeId"]) == 2)
    if (const char* why = launchPlanLocked(t, o, pay)) return refuse(why);
  const double amount = static_cast<double>(pay);
  // Coins are whole yuan.
  const bool useCoins = LSA::truth(o["isUserCoin"]);
  // Coins go first and cash covers the rest: a payment of 14 with 5 coins takes 9 in cash.
  const uint64_t fromCoins = useCoins ? std::min<uint64_t>(a.coins, pay) : 0;
  // The tiny allowance accepts a balance that falls short only by floating-point error.
  if (static_cast<double>(fromCoins) + a.cash + 1e-9 < amount) {
    out.error = "1";
    out.msg = "余额不足";
    return out;
  }
  a.coins -= fromCoins;
  a.cash -= amount - static_cast<double>(fromCoins);
  t.projectId = 100000 + nextProject_++;
  t.userId = userId;
  t.createDate = nowText();
  t.issue = LSA::text(o["gameId"]);
  t.numbers = LSA::text(o["betOrderNumbers"]);
  t.game = game;
  t.service = service;
  t.multiples = *multiples;
  t.multiple = multiples->front();
  t.periods = static_cast<uint32_t>(multiples->size());
  t.issueYuan = static_cast<uint64_t>(lines->yuan);
  // Kept so that a later refund can tell how much of the order was paid in cash.
  t.paidCoins = fromCoins;
  t.quantity = *quantity;
  t.betDescription = LSA::text(o["betDescription"]);
  // Moves forward as a chase is settled, while issue keeps the one the order was placed for.
  t.currentIssue = t.issue;
  t.placedAt = options_.now ? options_.now() : static_cast<int64_t>(std::time(nullptr));
  t.stopAfterWin = LSA::truth(o["isWinedStop"]);
  t.stopMoney = LSA::number(o["stopMoney"]);
  // The shares present at this point are the organiser's own; they get their owner and time here
  // because the creation date is set just above.
  for (auto& share : t.shares) {
    share.userId = userId;
    share.time = t.createDate;
  }
  tickets_.push_back(t);
  // Records what was actually paid, which for a joint purchase can differ from the ticket's full
  // amount.
  a.movements.push_back(Movement{t.createDate, std::string("购彩-") + LSA::gameName(game), std::to_string(t.projectId), 3, amount, game});
  out.data = fnd::Value::dictionary({{"projectid", static_cast<int64_t>(t.projectId)},
                                     {"url", options_.projectUrlBase + "?id=" + std::to_string(t.projectId)}});
  return out;
}

}  // namespace quillon::peers
