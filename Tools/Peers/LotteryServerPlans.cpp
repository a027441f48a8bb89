// The lottery server's joint purchases: launching a plan with an order, joining it (208/115),
// its list and detail (208/<game>100, 208/<game>101), closing it with its guarantee and
// splitting its prize by shares. The formats are stated in LotteryServerAccount.h.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "Foundation/Json.h"
#include "LotteryServer.h"
#include "LotteryServerAccount.h"
#include "LotteryServerIssues.h"
#include "SubInterfacePeerJson.h"
#include "TradeWire.h"

namespace quillon::peers {

namespace LotteryServerPlans_detail {

// A number keeps ten significant digits, so a match number such as 202612301 prints unchanged and
// 0.5 stays "0.5". Anything that is neither text nor a number gives empty text, which the lookups
// below then treat as a name that matches nothing.
std::string text(const fnd::Value& v) {
  if (v.isString()) return v.str();
  if (v.isNumber()) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.10g", v.doubleValue());
    return buf;
  }
  return "";
}

// A whole amount of yuan: a JSON integer, digits, or digits followed by a point and zeros (the
// "%f" form of a whole number); none for anything else.
std::optional<uint64_t> wholeYuan(const fnd::Value& v) {
  if (v.isNumber()) {
    const double d = v.doubleValue();
    // Written as a negated range so that NaN, which fails both comparisons, is refused too. The
    // upper bound keeps the value well inside what a double holds exactly, so the cast loses
    // nothing.
    if (!(d >= 0 && d <= 1e12) || d != std::floor(d)) return std::nullopt;
    return static_cast<uint64_t>(d);
  }
  if (!v.isString()) return std::nullopt;
  std::string_view s = v.str();
  // "12.00" is cut to "12" and read as 12, while "12.50" is refused instead of being rounded. A
  // trailing point with nothing after it passes as well, since there is no digit other than zero
  // behind it.
  if (const size_t dot = s.find('.'); dot != std::string_view::npos) {
    if (s.substr(dot + 1).find_first_not_of('0') != std::string_view::npos) return std::nullopt;
    s = s.substr(0, dot);
  }
  const auto n = tradegateway::parseCount(s);
  if (!n || *n > 1'000'000'000'000) return std::nullopt;
  return static_cast<uint64_t>(*n);
}

// A plain decimal fraction ("0.050000" or 0.05); none for anything else.
std::optional<double> fraction(const fnd::Value& v) {
  // A negative number passes here, whereas a sign in text is refused below, so the caller has to
  // check the range itself.
  if (v.isNumber()) return std::isfinite(v.doubleValue()) ? std::optional<double>(v.doubleValue()) : std::nullopt;
  if (!v.isString() || v.str().empty()) return std::nullopt;
  const std::string& s = v.str();
  // from_chars would also take a minus sign, an exponent, "inf" and "nan"; letting through digits
  // and points alone keeps those out. Text with two points, such as "1.2.3", passes this loop but
  // stops the parse at the second point, and the end check then refuses it.
  for (char c : s)
    if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.')) return std::nullopt;
  double d = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), d);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return d;
}

// Accepts a real boolean, the texts "true" and "1", and the number 1, which text() turns into "1".
// Anything else counts as false, nil included.
bool truth(const fnd::Value& v) { return v.isBool() ? v.boolValue() : text(v) == "true" || text(v) == "1"; }

// Formats seconds since the epoch in UTC, as dayText and midnightOf do, so times, day names and
// day boundaries agree whatever the machine's time zone.
std::string timeText(int64_t when) {
  const std::time_t t = static_cast<std::time_t>(when);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
  return buf;
}

constexpr int64_t kDay = 86400;
// The daily number games stop selling an issue half an hour before its draw, as their lists'
// deadlines say; the ten-minute games sell one until its draw.
constexpr int64_t kDailySalesClose = 1800;

// The remainder is taken twice so that it lies in 0 to 86399 for times before 1970 too: for t = -1
// it is 86399, giving -86400, the start of that day, where a plain t % kDay would give 0.
int64_t midnightOf(int64_t t) { return t - ((t % kDay) + kDay) % kDay; }

// The day as eight digits in UTC. Match numbers begin with this text and end with the match's
// place in the day, so 20261230 and 1 make "202612301".
std::string dayText(int64_t when) {
  const std::time_t t = static_cast<std::time_t>(when);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d", &tm);
  return buf;
}

// A match named in a sports bet description: a game match id as text or a number.
std::string matchId(const fnd::Value& v) {
  // Integers are written out in full here, not shortened to ten digits as in text(). Zero,
  // negative numbers and other kinds give an empty name, which planSaleClose then looks up like
  // any other.
  if (v.isInteger() && v.intValue() > 0) return std::to_string(v.intValue());
  return v.isString() ? v.str() : std::string();
}

const char* gameName(uint32_t game) {
  switch (game) {
    case 1: return "福彩3D";
    case 2: return "双色球";
    case 3: return "七乐彩";
    case 4: return "大乐透";
    case 5: return "排列三";
    case 6: return "排列五";
    case 7: return "七星彩";
    case 101: return "胜负彩";
    case 102: return "任选九";
    case 204: return "11选5";
    case 205: return "快3";
    case 207: return "快乐扑克3";
    default: return game >= 111 && game <= 128 ? "竞彩足球" : game >= 131 && game <= 135 ? "竞彩篮球" : "彩票";
  }
}

std::string joined(const fnd::Value& list) {
  std::string out;
  if (!list.isArray()) return text(list);
  for (const auto& v : list.items()) {
    if (!out.empty()) out += ",";
    out += text(v);
  }
  return out;
}

// The number lines of a number game's bet description, as the detail shows them: a single bet
// (…Danshi) is bet type 1 with its number strings, a multiple (…Fushi) 2 and a banker bet
// (…Dantuo) 3 with their areas.
fnd::Value numberLines(const fnd::Value& bets, uint64_t quantity) {
  // Each bet object becomes one display line, in order; entries that are not dictionaries are
  // skipped. A description that is no list gives an empty result, which planJson reports as bet
  // type 0.
  fnd::Value lines = fnd::Value::array();
  if (!bets.isArray()) return lines;
  for (const auto& b : bets.items()) {
    if (!b.isDictionary()) continue;
    const std::string kind = text(b["__type"]);
    auto ends = [&](const char* tail) {
      const std::string t(tail);
      return kind.size() >= t.size() && kind.compare(kind.size() - t.size(), t.size(), t) == 0;
    };
    // The kind is told by how "__type" ends, so the game's own prefix does not matter. A bet with
    // another ending, or with none, is shown as a multiple.
    const int64_t betType = ends("Danshi") ? 1 : ends("Dantuo") ? 3 : 2;
    fnd::Value line = fnd::Value::dictionary({{"BetTypeId", betType}});
    // Games name the same area differently, so the first key that is present wins and the order of
    // the names decides. An empty list under an earlier key still wins over a filled one under a
    // later key.
    auto first = [&](std::initializer_list<const char*> keys) {
      for (const char* key : keys)
        if (!b[key].isNil()) return b[key];
      return fnd::Value();
    };
    const fnd::Value nums = first({"Num", "Nums"});
    // The two-colour ball's multiple and banker bets carry "Red"/"Blue" and "Dan"/"Tuo"; a seven
    // happy multiple its numbers as "Nums": those are the front area of a multiple, not lines.
    std::string propTuo = joined(first({"PropAreaTuo", "PropAreaNum", "Tuo", "Red"}));
    // A multiple bet whose numbers come as Nums ["01","02"] and that has no front area of its own
    // yields PropTuo "01,02" and an empty Nums, so the numbers are not shown twice.
    const bool areaNums = betType == 2 && propTuo.empty() && nums.isArray();
    if (areaNums) propTuo = joined(nums);
    line.set("Nums", nums.isArray() && !areaNums ? nums.deepCopy() : fnd::Value::array());
    line.set("PropDan", joined(first({"PropAreaDan", "PropDanNum", "Dan"})));
    line.set("PropTuo", propTuo);
    line.set("BackDan", joined(first({"BackAreaDan", "BackDanNum"})));
    line.set("BackTuo", joined(first({"BackAreaTuo", "BackAreaNum", "Blue"})));
    // A single bet holds one note per number string, so five strings are 5 notes and 10 yuan. The
    // notes of other bets are not counted here: a lone bet takes the ticket's whole quantity, and
    // with several bets the split is not known, so the line shows 0.
    const uint64_t notes = betType == 1 && nums.isArray() ? nums.count() : (bets.count() == 1 ? quantity : 0);
    line.set("Quntity", static_cast<int64_t>(notes));
    line.set("Amount", static_cast<int64_t>(notes * 2));
    line.set("IsAdd", truth(b["IsAdd"]) ? int64_t{1} : int64_t{0});
    lines.append(line);
  }
  return lines;
}

// The matches of a sports bet description ({"GgType", "Bet": [{"OrderNumber", "BetOption", "IsDan"}]}).
fnd::Value matchLines(const fnd::Value& bets) {
  fnd::Value out = fnd::Value::array();
  // Sports bets come either as one dictionary or as a list holding it, and from a list the first
  // entry is read. Without a "Bet" list the result is empty.
  const fnd::Value d = bets.isArray() && bets.count() > 0 ? bets[int64_t{0}] : bets;
  if (!d.isDictionary() || !d["Bet"].isArray()) return out;
  for (const auto& m : d["Bet"].items()) {
    if (!m.isDictionary()) continue;
    fnd::Value options = fnd::Value::array();
    if (m["BetOption"].isArray())
      for (const auto& o : m["BetOption"].items()) options.append(fnd::Value::dictionary({{"OptionStr", text(o)}}));
    out.append(fnd::Value::dictionary({{"OrderNumber", text(m["OrderNumber"])},
                                       {"MatchId", text(m["OrderNumber"])},
                                       {"IsDan", truth(m["IsDan"]) ? int64_t{1} : int64_t{0}},
                                       {"Options", options}}));
  }
  return out;
}

}  // namespace LotteryServerPlans_detail

namespace LSPL = LotteryServerPlans_detail;

// Adds up both kinds of share: those paid for (type 1) and the one closePlanLocked adds from the
// guarantee (type 2). The guarantee itself is not part of the sum before closing.
uint64_t LotteryAccountBook::Ticket::sold() const {
  uint64_t n = 0;
  for (const auto& s : shares) n += s.amount;
  return n;
}

// Turns a ticket whose amount is already set into a plan. It returns null on success and the
// refusal text otherwise; the checks all come before the first write, so a refused order leaves
// both `t` and `pay` untouched.
const char* LotteryAccountBook::launchPlanLocked(Ticket& t, const fnd::Value& o, uint64_t& pay) {
  const auto first = LSPL::wholeYuan(o["firstBuyAmmount"]);
  const fnd::Value g = o["aInitFillAmount"];
  // A missing or empty guarantee means none, but one that is present and malformed is refused
  // below, not taken as 0. The commission further down follows the same rule.
  const auto guarantee = g.isNil() || (g.isString() && g.str().empty()) ? std::optional<uint64_t>(0) : LSPL::wholeYuan(g);
  const uint64_t total = static_cast<uint64_t>(t.amount);
  if (!first || *first < 1 || *first > total) return "认购金额有误";
  // The first purchase is already known not to exceed the total, so the unsigned subtraction
  // cannot wrap. With a total of 100 and a first purchase of 30, the guarantee may be at most 70.
  if (!guarantee || *guarantee > total - *first) return "保底金额有误";
  const fnd::Value c = o["commisionRate"];
  const auto rate = c.isNil() || (c.isString() && c.str().empty()) ? std::optional<double>(0) : LSPL::fraction(c);
  // The small allowance lets a rate of exactly one tenth through even when its binary form or an
  // earlier calculation lands a hair above it.
  if (!rate || *rate < 0 || *rate > 0.1 + 1e-9) return "佣金比例有误";
  // A missing or malformed value becomes 0, which lies outside 1 to 4 and is refused with the
  // rest. contentVisibleLocked explains the four values.
  const int64_t access = static_cast<int64_t>(LSPL::wholeYuan(o["projectAccessTypeId"]).value_or(0));
  if (access < 1 || access > 4) return "方案公开类型有误";
  t.plan = true;
  t.commission = *rate;
  t.access = static_cast<int32_t>(access);
  t.guarantee = *guarantee;
  // The first purchase becomes a share of type 1. Its user id and time are empty at this point;
  // the refunds in closePlanLocked look up the payee by that id.
  t.shares = {Ticket::Share{"", "", *first, 1, 0}};
  const fnd::Value description = o["betDescription"];
  // The description may arrive as JSON text or as a value already parsed. The deep copy keeps the
  // plan's bets independent of the request.
  t.bets = description.isString() ? fnd::json::parse(description.str()) : description.deepCopy();
  if (options_.saleClose) {
    const int64_t now = options_.now ? options_.now() : static_cast<int64_t>(std::time(nullptr));
    const uint32_t game = static_cast<uint32_t>(LSPL::wholeYuan(o["gameTypeId"]).value_or(0));
    // 0 stands for an unknown closing time; planDueLocked then goes by the results or the draw
    // instead.
    t.saleCloses = options_.saleClose(game, LSPL::text(o["gameId"]), LSPL::text(description), now).value_or(0);
  }
  // The guarantee is charged up front along with the first purchase: 30 bought and 20 guaranteed
  // cost 50 now. Whatever part of it is not needed is paid back at closing.
  pay = *first + *guarantee;
  return nullptr;
}

// A known closing time decides alone. Without one, a sports plan is due once its prize can be
// worked out, even if that prize is zero, and a number plan once its draw time has come. If
// neither can be told, the plan stays open.
bool LotteryAccountBook::planDueLocked(const Ticket& t, int64_t now) const {
  if (t.saleCloses > 0) return now >= t.saleCloses;
  if (options_.isSports && options_.isSports(t.game))
    return options_.sportsPrize && options_.sportsPrize(t.game, t.betDescription, t.placedAt).has_value();
  if (!options_.draw) return false;
  const std::optional<Draw> draw = options_.draw(t.game, t.issue);
  return draw && now >= draw->drawTime;
}

void LotteryAccountBook::creditLocked(const std::string& userId, double amount, const char* name, uint64_t projectId,
                                      uint8_t type, int64_t when, uint32_t game) {
  auto it = accounts_.find(userId);
  // Zero and NaN amounts are dropped along with negative ones, so callers need not test for an
  // empty refund. An id without an account is skipped silently, as happens for the invented
  // followers of seedPlan.
  if (!(amount > 0) || it == accounts_.end()) return;
  it->second.cash += amount;
  it->second.movements.push_back(Movement{LSPL::timeText(when), name, std::to_string(projectId), type, amount, game});
}

// Closes a plan for good, in three steps whose order matters: the guarantee fills the gap, its
// unused part goes back, and then the plan is judged full or cancelled. For a total of 100 with 80
// sold and 30 guaranteed, 20 fill the plan and 10 are returned.
void LotteryAccountBook::closePlanLocked(Ticket& t, int64_t now) {
  t.closed = true;
  const uint64_t total = static_cast<uint64_t>(t.amount);
  // The inner minimum stops the unsigned subtraction from wrapping should the shares ever exceed
  // the total.
  const uint64_t fill = std::min(t.guarantee, total - std::min(total, t.sold()));
  // No cash moves here, because the guarantee was paid at launch. The share has to be added before
  // sold() is asked again below, as that sum decides whether the plan is full.
  if (fill > 0) t.shares.push_back(Ticket::Share{t.userId, LSPL::timeText(now), fill, 2, 0});
  creditLocked(t.userId, static_cast<double>(t.guarantee - fill), "保底返还", t.projectId, 1, now, t.game);
  // Cleared once it has been split into share and refund, so the same money cannot be filled in or
  // returned a second time.
  t.guarantee = 0;
  if (t.sold() >= total) return;
  // Not full even with its guarantee: the plan is cancelled and every share paid back.
  t.cancelled = true;
  // Marks the plan as finished although no draw was made. planJson tests the cancelled flag first,
  // so it is shown as withdrawn and not as a losing ticket.
  t.drawn = true;
  // The share filled from the guarantee is repaid too. With 60 sold and 30 guaranteed of 100, the
  // 30 were used up and returned nothing above, so this loop gives back all 90.
  for (const auto& s : t.shares) creditLocked(s.userId, static_cast<double>(s.amount), "方案撤单", t.projectId, 1, now, t.game);
}

// Buys a part of an open plan for the user the payment token belongs to. Settling comes before the
// plan is looked up, so the test for a closed plan sees the state after it. Money and shares
// change together under the lock, after the last check.
LotteryAccountBook::Answer LotteryAccountBook::join(const fnd::Value& d) {
  std::lock_guard lock(mutex_);
  ++orders_;
  settleLocked();
  Answer out;
  out.type = static_cast<uint32_t>(LSPL::wholeYuan(d["type"]).value_or(115));
  auto refuse = [&](const char* error, const std::string& msg) {
    out.error = error;
    out.msg = msg;
    return out;
  };
  const std::string userId = LSPL::text(d["userid"]);
  auto token = tokens_.find(LSPL::text(d["buytoken"]));
  // The token must have been issued to the very user named in the request. A mismatch leaves it in
  // place, so naming another user does not use up that user's token.
  if (token == tokens_.end() || token->second != userId) return refuse("2", "购彩凭证无效，请重新付款");
  tokens_.erase(token);  // one join per token, paid or not
  auto account = accounts_.find(userId);
  if (account == accounts_.end()) return refuse("4", "彩票账户不存在");
  const std::string project = LSPL::text(d["projectid"]);
  // Tickets bought alone have project ids as well, so the plan flag is tested too; without it they
  // could be joined.
  auto t = std::find_if(tickets_.begin(), tickets_.end(),
                        [&](const Ticket& x) { return x.plan && std::to_string(x.projectId) == project; });
  if (t == tickets_.end()) return refuse("3", "方案不存在");
  if (t->closed) return refuse("3", "方案已截止");
  // The guarantee is not held back: with 80 of 100 sold, 20 can still be bought however much is
  // guaranteed. closePlanLocked later returns what the buyers made unnecessary.
  const uint64_t left = static_cast<uint64_t>(t->amount) - std::min(static_cast<uint64_t>(t->amount), t->sold());
  const auto amount = LSPL::wholeYuan(d["amount"]);
  if (!amount || *amount < 1 || *amount > left) return refuse("3", "最大购买" + std::to_string(left) + "份");
  Account& a = account->second;
  // Coins are spent first, one for each yuan, and cash covers the rest: for 50 yuan with 30 coins,
  // 20 come from cash. The minimum keeps both subtractions below from going under zero coins or
  // wrapping.
  const uint64_t fromCoins = LSPL::truth(d["IsUserCoin"]) ? std::min<uint64_t>(a.coins, *amount) : 0;
  // Cash is a double, so the tiny allowance keeps a balance that is equal but for rounding from
  // being refused. Nothing has been deducted yet when this returns.
  if (static_cast<double>(fromCoins) + a.cash + 1e-9 < static_cast<double>(*amount)) return refuse("1", "余额不足");
  a.coins -= fromCoins;
  a.cash -= static_cast<double>(*amount - fromCoins);
  const std::string now = nowText();
  // Buying the last part does not close the plan; it stays open but full, which planJson reports
  // as status 2, and a further join is refused because nothing is left.
  t->shares.push_back(Ticket::Share{userId, now, *amount, 1, 0});
  // The movement records the full amount, coins included, and not just what left the cash balance.
  a.movements.push_back(Movement{now, std::string("合买-") + LSPL::gameName(t->game), std::to_string(t->projectId), 3,
                                 static_cast<double>(*amount), t->game});
  out.data = fnd::Value::dictionary({{"projectid", static_cast<int64_t>(t->projectId)},
                                     {"url", options_.projectUrlBase + "?id=" + std::to_string(t->projectId)}});
  return out;
}

// Writes the number of wins as four digits worth 64, 16, 4 and 1. 37 wins give "0211" and 70 give
// "1012". The first digit stops at 9 to keep the text four characters long. Wins from before this
// book (pastWins) are added to the winning tickets the user placed; shares in other people's plans
// do not count.
std::string LotteryAccountBook::recordLocked(const std::string& userId) const {
  auto account = accounts_.find(userId);
  uint64_t wins = account == accounts_.end() ? 0 : account->second.pastWins;
  for (const auto& x : tickets_)
    if (x.userId == userId && x.prize > 0) ++wins;
  return std::to_string(std::min<uint64_t>(wins / 64, 9)) + std::to_string(wins / 16 % 4) + std::to_string(wins / 4 % 4) +
         std::to_string(wins % 4);
}

// Builds the detail of a ticket or plan as `viewer` may see it. It reads accounts and other
// tickets without locking, so the caller must hold the lock, as planDetail does.
fnd::Value LotteryAccountBook::planJson(const Ticket& t, const std::string& viewer) const {
  const uint64_t total = static_cast<uint64_t>(t.amount), sold = std::min(total, t.sold());
  auto name = [&](const std::string& id) {
    auto it = accounts_.find(id);
    return it == accounts_.end() ? id : it->second.userName;
  };
  // Tested from the most final state back: 4 cancelled, 3 closed, 2 full but still open, 1
  // selling. A cancelled plan is also closed, so changing the order would hide the cancellation.
  const int64_t status = t.cancelled ? 4 : t.closed ? 3 : sold >= total ? 2 : 1;
  const int64_t step = t.cancelled ? 9 : t.drawn ? 6 : t.closed ? 3 : 1;
  std::string result;
  if (t.closed && !t.cancelled && options_.draw)
    if (auto draw = options_.draw(t.game, t.issue)) result = draw->result;
  char win[64];
  std::snprintf(win, sizeof win, "%.2f元", t.prize);
  // JoinCount counts shares, so a user who joined twice counts twice and a filled guarantee adds
  // one; the FollowCount of the list counts different users instead. FilledAmount is the guarantee
  // still held and falls to 0 at closing.
  fnd::Value info = fnd::Value::dictionary(
      {{"ProjectId", std::to_string(t.projectId)}, {"GameName", t.issue}, {"SysProcessStepId", step},
       {"ProjectStatusId", status}, {"Quantity", static_cast<int64_t>(t.quantity)},
       {"Multiple", static_cast<int64_t>(t.multiple)}, {"TotalAmount", static_cast<int64_t>(total)},
       {"BuyedAmount", static_cast<int64_t>(sold)}, {"FilledAmount", static_cast<int64_t>(t.guarantee)},
       {"WinAmount", t.prize}, {"JoinCount", static_cast<int64_t>(t.shares.size())}, {"CommisionRate", t.commission},
       {"InsertTime", t.createDate}, {"EndTime", ""}, {"Result", result},
       {"WinDescription", t.cancelled ? std::string("方案已撤单") : !t.drawn ? std::string("等待开奖")
                          : t.prize > 0 ? std::string(win) : std::string("未中奖")},
       {"PCode", t.drawn && t.prize > 0 ? "3" : "2"}, {"TCode", printed(t) ? "4" : "1"},
       {"PName", t.drawn && t.prize > 0 ? "已中奖" : "未中奖"}, {"TName", printed(t) ? "已出票" : "未出票"},
       {"IsWined", t.prize > 0 ? int64_t{1} : int64_t{0}}});
  fnd::Value mine = fnd::Value::array();
  for (const auto& s : t.shares) {
    // An empty viewer is one without a login. The extra test keeps such a viewer from being
    // matched with a share that has an empty user id.
    if (s.userId != viewer || viewer.empty()) continue;
    mine.append(fnd::Value::dictionary({{"Type", static_cast<int64_t>(s.type)},
                                        {"Amount", static_cast<int64_t>(s.amount)},
                                        {"WinedAmount", s.prize},
                                        {"Time", s.time}}));
  }
  const bool visible = contentVisibleLocked(t, viewer);
  // The code tells the client why the bets are withheld: 2 until the plan closes, 3 for those who
  // have not joined, 1 when they are for the organiser.
  const int64_t refuse = visible ? 0 : t.access == 3 ? 2 : t.access == 4 ? 3 : 1;
  const bool sports = options_.isSports && options_.isSports(t.game);
  // A ticket bought alone keeps its bets as the order's text.
  const fnd::Value bets = t.bets.isNil() && !t.betDescription.empty() ? fnd::json::parse(t.betDescription) : t.bets;
  fnd::Value numbers = visible && !sports ? LSPL::numberLines(bets, t.quantity) : fnd::Value::array();
  fnd::Value matches = fnd::Value::array();
  if (visible && sports) {
    // The server's own view of the matches is preferred when it can supply one; otherwise the
    // matches are listed as the order wrote them.
    std::optional<fnd::Value> known = options_.planMatches ? options_.planMatches(t.game, t.issue, bets) : std::nullopt;
    matches = known ? std::move(*known) : LSPL::matchLines(bets);
  }
  fnd::Value ggfs = fnd::Value::array();
  if (sports && bets.isDictionary() && bets["GgType"].isArray()) ggfs = bets["GgType"].deepCopy();
  // The type of the first number line stands for the whole ticket. It is 0 for sports games, for
  // hidden bets and when there are no lines.
  const int64_t betType = numbers.count() > 0 ? numbers[int64_t{0}]["BetTypeId"].intValue() : 0;
  fnd::Value bet = fnd::Value::dictionary({{"Ggfs", ggfs},
                                           {"IsCanVisit", visible ? int64_t{1} : int64_t{0}},
                                           {"RefuseCode", refuse},
                                           {"BetTypeId", betType},
                                           {"Numbers", numbers},
                                           {"MatchBet", matches}});
  // These totals cover the organiser's tickets in this book alone, without pastWins, so they can
  // be lower than the record in Scores suggests. The sum is cut to whole yuan when sent.
  uint64_t wins = 0;
  double won = 0;
  for (const auto& x : tickets_)
    if (x.userId == t.userId && x.prize > 0) {
      ++wins;
      won += x.prize;
    }
  return fnd::Value::dictionary(
      {{"ProjectInfo", info},
       {"CreaterInfo", fnd::Value::dictionary({{"UserName", name(t.userId)},
                                               {"Scores", recordLocked(t.userId)},
                                               {"Scores1", "0000"},
                                               {"WinedAmount", static_cast<int64_t>(won)},
                                               {"WinedCount", static_cast<int64_t>(wins)}})},
       {"MyJoinInfo", mine},
       {"BetDescription", bet},
       {"IsFollowProject", t.periods > 1 ? int64_t{1} : int64_t{0}},
       {"url", options_.projectUrlBase + "?id=" + std::to_string(t.projectId)}});
}

LotteryAccountBook::Answer LotteryAccountBook::planList(const fnd::Value& d) {
  std::lock_guard lock(mutex_);
  settleLocked();
  const uint32_t type = static_cast<uint32_t>(LSPL::wholeYuan(d["type"]).value_or(100));
  // The game is what stands before the last three digits: 121100 asks for game 121, and a bare 100
  // gives 0, meaning all games. 110, 120 and 130 stand for whole families, so 120100 lists games
  // 120 to 128.
  const uint32_t game = type / 1000;
  return listPlansLocked(d, type, [game](const Ticket& t) {
    const uint32_t g = t.game;
    if (game == 0) return true;
    if (game == 110) return g >= 110 && g <= 115;
    if (game == 120) return g >= 120 && g <= 128;
    if (game == 130) return g >= 130 && g <= 135;
    return g == game;
  });
}

LotteryAccountBook::Answer LotteryAccountBook::planSearch(const fnd::Value& d) {
  std::lock_guard lock(mutex_);
  settleLocked();
  // The organiser's name holding the condition, compared as text (at most 64 bytes of it).
  std::string condition = LSPL::text(d["condition"]).substr(0, 64);
  return listPlansLocked(d, 103, [this, condition](const Ticket& t) {
    // find() reports an empty text as contained in any name, so without this line an empty search
    // would list all open plans.
    if (condition.empty()) return false;
    auto account = accounts_.find(t.userId);
    // An organiser without an account is searched by id, which is also the name the list then
    // shows.
    const std::string& name = account == accounts_.end() ? t.userId : account->second.userName;
    return name.find(condition) != std::string::npos;
  });
}

LotteryAccountBook::Answer LotteryAccountBook::listPlansLocked(const fnd::Value& d, uint32_t type,
                                                               const std::function<bool(const Ticket&)>& wanted) const {
  Answer out;
  out.type = type;
  const int64_t page = std::max<int64_t>(1, static_cast<int64_t>(LSPL::wholeYuan(d["pageNumber"]).value_or(1)));
  const int64_t size = std::clamp<int64_t>(static_cast<int64_t>(LSPL::wholeYuan(d["pageSize"]).value_or(20)), 1, 100);
  const int64_t column = static_cast<int64_t>(LSPL::wholeYuan(d["sortColumn"]).value_or(0));
  // Only 0 sorts upwards; a missing or unreadable value sorts downwards.
  const bool ascending = LSPL::wholeYuan(d["sortType"]).value_or(1) == 0;
  // Holds the figures a plan is sorted and shown by, worked out once so that comparisons need not
  // add up shares again. The pointer leads into tickets_, so rows are valid only while the lock is
  // held and no ticket is added.
  struct Row {
    const Ticket* t;
    uint64_t amount, sold;
    size_t followers;
    double won;
  };
  std::vector<Row> rows;
  // Tickets are appended as they are placed, so walking backwards puts the newest first.
  for (auto t = tickets_.rbegin(); t != tickets_.rend(); ++t) {
    if (!t->plan || t->closed || !wanted(*t)) continue;
    const uint64_t amount = static_cast<uint64_t>(t->amount);
    // Counts different users, the organiser among them, so joining twice does not raise the
    // number.
    std::vector<std::string> people;
    for (const auto& s : t->shares)
      if (std::find(people.begin(), people.end(), s.userId) == people.end()) people.push_back(s.userId);
    // Adds the prizes of all the organiser's tickets in the book, including closed plans and
    // tickets bought alone, and not just those of this plan.
    double won = 0;
    for (const auto& other : tickets_)
      if (other.userId == t->userId) won += other.prize;
    rows.push_back(Row{&*t, amount, std::min(amount, t->sold()), people.size(), won});
  }
  auto key = [column](const Row& r) -> double {
    switch (column) {
      case 1: return r.amount ? static_cast<double>(r.sold) / static_cast<double>(r.amount) : 0;
      case 2: return r.won;
      case 3: return static_cast<double>(r.amount);
      case 4: return static_cast<double>(r.followers);
      default: return 0;
    }
  };
  // Newest first among equals: the rows are in that order and the sort keeps it.
  if (column >= 1 && column <= 4)
    std::stable_sort(rows.begin(), rows.end(),
                     [&](const Row& a, const Row& b) { return ascending ? key(a) < key(b) : key(a) > key(b); });
  fnd::Value list = fnd::Value::array();
  const int64_t total = static_cast<int64_t>(rows.size());
  // Page 2 at 20 a page covers rows 20 to 39. A page past the end gives an empty list, while
  // "total" still reports the number of all matching plans.
  for (int64_t i = (page - 1) * size; i < std::min(total, page * size); ++i) {
    const Row& r = rows[static_cast<size_t>(i)];
    const Ticket& t = *r.t;
    auto account = accounts_.find(t.userId);
    list.append(fnd::Value::dictionary(
        {{"ProjectId", std::to_string(t.projectId)}, {"LotteryUserId", t.userId},
         {"LotteryUserName", account == accounts_.end() ? t.userId : account->second.userName},
         {"BettingScore", recordLocked(t.userId)}, {"SaveScore", "0000"}, {"GameTypeId", std::to_string(t.game)},
         {"GameTypeName", LSPL::gameName(t.game)}, {"TotalAmount", static_cast<int64_t>(r.amount)},
         {"IsTopProject", int64_t{0}}, {"ProjectBuyTypeId", int64_t{2}},
         {"FollowCount", static_cast<int64_t>(r.followers)}, {"BuyedTotalAmount", static_cast<int64_t>(r.sold)},
         {"BuyedTotalRate", r.amount ? 100.0 * static_cast<double>(r.sold) / static_cast<double>(r.amount) : 0.0},
         {"FillTotalRate", r.amount ? 100.0 * static_cast<double>(t.guarantee) / static_cast<double>(r.amount) : 0.0}}));
  }
  out.data = fnd::Value::dictionary({{"projects", list}, {"total", total}});
  return out;
}

// Enters a ready-made plan without an order. No cash is taken from the organiser or the followers,
// and amounts that do not fit are trimmed, where launchPlanLocked would refuse them.
uint64_t LotteryAccountBook::seedPlan(const std::string& organiserId, uint32_t game, const std::string& issue,
                                      uint64_t total, uint64_t subscribed, uint64_t guarantee, uint32_t followers,
                                      const std::string& betDescription, uint32_t multiple) {
  std::lock_guard lock(mutex_);
  Ticket t;
  t.projectId = 100000 + nextProject_++;
  t.userId = organiserId;
  t.createDate = nowText();
  t.issue = t.currentIssue = issue;
  t.game = game;
  t.service = game >= 100 ? 200 : 204;
  t.amount = static_cast<double>(total);
  t.multiple = std::max<uint32_t>(1, multiple);
  // Notes at 2 yuan each, per multiple: a total of 100 at multiple 1 is 50 notes, and 200 at
  // multiple 100 is a single note. Small totals still count as one note.
  t.quantity = std::max<uint64_t>(1, total / 2 / t.multiple);
  t.placedAt = options_.now ? options_.now() : static_cast<int64_t>(std::time(nullptr));
  if (!betDescription.empty()) {
    t.betDescription = betDescription;
    t.bets = fnd::json::parse(betDescription);
  }
  if (options_.saleClose) t.saleCloses = options_.saleClose(game, issue, betDescription, t.placedAt).value_or(0);
  t.plan = true;
  // With access 2 the bets are shown to nobody but the organiser.
  t.access = 2;
  const uint64_t own = std::min(subscribed, total);
  // The organiser's part and the guarantee together never exceed the total. A plan of 90 with 81
  // subscribed and 9 guaranteed therefore closes exactly full.
  t.guarantee = std::min(guarantee, total - own);
  t.shares.push_back(Ticket::Share{organiserId, t.createDate, own, 1, 0});
  // Each follower holds one yuan, and the loop stops once the plan is full. A total of 100 with 36
  // subscribed and 12 followers has 48 sold. The followers' ids, such as "8101-f1", have no
  // accounts, so creditLocked passes them over.
  for (uint32_t i = 0; i < followers && own + i < total; ++i)
    t.shares.push_back(Ticket::Share{organiserId + "-f" + std::to_string(i + 1), t.createDate, 1, 1, 0});
  tickets_.push_back(t);
  return t.projectId;
}

LotteryAccountBook::Answer LotteryAccountBook::planDetail(const fnd::Value& d, const std::string& viewer) {
  std::lock_guard lock(mutex_);
  settleLocked();
  Answer out;
  out.type = static_cast<uint32_t>(LSPL::wholeYuan(d["type"]).value_or(1101));
  const std::string project = LSPL::text(d["projectid"]);
  // Searches all tickets and not just plans, so a ticket bought alone can be shown by its project
  // id as well.
  for (const auto& t : tickets_)
    if (std::to_string(t.projectId) == project) {
      out.data = planJson(t, viewer);
      return out;
    }
  out.error = "1";
  out.msg = "方案不存在";
  return out;
}

// Who may see the numbers: 1 everyone, 2 the organiser (the buyer of a ticket bought alone),
// 3 everyone once closed, 4 those who joined.
bool LotteryAccountBook::contentVisibleLocked(const Ticket& t, const std::string& viewer) const {
  // The organiser passes at any access. Access 2 is absent from the last line, which is what
  // refuses it to everyone else. An empty viewer counts neither as organiser nor as someone who
  // joined.
  if (!viewer.empty() && viewer == t.userId) return true;
  bool joined = false;
  for (const auto& s : t.shares) joined = joined || (!viewer.empty() && s.userId == viewer);
  return t.access == 1 || (t.access == 3 && t.closed) || (t.access == 4 && joined);
}

// A ticket bought alone counts as printed from the start, a plan once it is closed or fully sold,
// and a cancelled one not at all.
bool LotteryAccountBook::printed(const Ticket& t) {
  if (t.cancelled) return false;
  return !t.plan || t.closed || t.sold() >= static_cast<uint64_t>(t.amount);
}

// Gives a copy of the ticket, so the caller can use it after the lock is released. On failure
// `why` holds the text for the user; visibility is checked first, so a viewer without access is
// not told whether the plan has been printed.
std::optional<LotteryAccountBook::Ticket> LotteryAccountBook::printedProject(const std::string& projectId,
                                                                            const std::string& viewer, std::string& why) {
  std::lock_guard lock(mutex_);
  settleLocked();
  for (const auto& t : tickets_) {
    if (std::to_string(t.projectId) != projectId) continue;
    if (!contentVisibleLocked(t, viewer)) {
      why = "此方案的票样不公开";
      return std::nullopt;
    }
    if (!printed(t)) {
      why = "方案尚未出票";
      return std::nullopt;
    }
    return t;
  }
  why = "方案不存在";
  return std::nullopt;
}

// Returns copies in the order they were placed, closed and cancelled plans included. Unlike the
// other readers it does not settle first, so a plan already due may still appear open.
std::vector<LotteryAccountBook::Ticket> LotteryAccountBook::plans() const {
  std::lock_guard lock(mutex_);
  std::vector<Ticket> out;
  for (const auto& t : tickets_)
    if (t.plan) out.push_back(t);
  return out;
}

// Fills the server with sample organisers and plans. Accounts that exist are kept, but the plans
// are added on each call, so a second call would enter them twice.
void LotteryServer::seedDemoPlans() {
  struct Organiser {
    const char *id, *name;
  } organisers[] = {{"8101", "澄心"}, {"8102", "绿茵客"}, {"8103", "篮下王"}, {"8104", "七星老张"}};
  for (const auto& o : organisers)
    if (!accounts().hasAccount(o.id)) accounts().openAccount(o.id, o.name, 5000, 0);
  // Their records before the demo: 澄心 two suns, a moon and a star; 绿茵客 a crown; 篮下王 three
  // stars; 七星老张 none.
  const uint64_t pastWins[] = {37, 70, 3, 0};
  for (size_t i = 0; i < std::size(pastWins); ++i) accounts().setPastWins(organisers[i].id, pastWins[i]);
  // `organiser` is an index into the array above, not a user id.
  struct Plan {
    int organiser;
    uint32_t game;
    uint64_t total, subscribed, guarantee;
    uint32_t followers;
  } plans[] = {{0, 2, 100, 36, 10, 12},  {1, 121, 200, 120, 20, 25}, {2, 131, 60, 30, 6, 4},   {3, 7, 40, 8, 4, 2},
               {0, 4, 300, 90, 30, 41},  {1, 111, 80, 20, 8, 9},    {2, 132, 120, 100, 12, 3}, {3, 1, 20, 5, 2, 6},
               {0, 2, 500, 125, 50, 60}, {1, 122, 150, 15, 15, 1},  {3, 5, 30, 12, 3, 5},     {3, 6, 50, 10, 5, 8},
               {0, 3, 70, 14, 7, 2},     {2, 131, 90, 81, 9, 0},    {1, 121, 1000, 400, 100, 88}};
  // Read once, so that all the sample plans agree on which days are today and tomorrow.
  const int64_t t = now();
  const std::string today = LSPL::dayText(t), tomorrow = LSPL::dayText(LSPL::midnightOf(t) + LSPL::kDay);
  // A sports plan bets one combination of tomorrow's first two matches (on sale all of today), so
  // that it closes, is played and pays like a launched one; its multiple makes up its total.
  auto sportsBets = [&](uint32_t game) {
    const bool single = game >= 111 && game <= 115, basketball = game >= 131 && game <= 135;
    // The single match numbers tomorrow's matches 5 to 8 within today's issue.
    const std::string first = single ? "5" : tomorrow + "1", second = single ? "6" : tomorrow + "2";
    const char* picks[2] = {game == 122 ? "10" : "3", game == 122 ? "11" : single ? "1" : "0"};
    fnd::Value bets = fnd::Value::array();
    const std::string ids[2] = {first, second};
    for (int i = 0; i < 2; ++i)
      bets.append(fnd::Value::dictionary(
          {{"OrderNumber", ids[i]}, {"BetOption", fnd::Value::array({fnd::Value(picks[i])})}, {"IsDan", false}}));
    fnd::Value d = fnd::Value::dictionary({{"GgType", fnd::Value::array({fnd::Value("2-1")})}, {"Bet", bets}});
    if (basketball) d.set("type", "JczqFushi");
    return fnd::json::write(d);
  };
  for (const auto& p : plans) {
    const std::string organiser = organisers[p.organiser].id;
    if (p.game >= 100) {
      const std::string issue = p.game >= 111 && p.game <= 115 ? today : std::string();
      // One combination costs 2 yuan, so a multiple of half the total makes up the amount: 200
      // yuan are one note at multiple 100. The totals in the table must therefore be even.
      accounts().seedPlan(organiser, p.game, issue, p.total, p.subscribed, p.guarantee, p.followers, sportsBets(p.game),
                          static_cast<uint32_t>(p.total / 2));
      continue;
    }
    // The issue still on sale: the next one to draw may have stopped selling already.
    std::string issue = openIssue(p.game);
    // In the last half hour before its draw an issue is still the open one but no longer sells. A
    // plan on it would be due at once by planDueLocked, so the issue after it is taken.
    if (const auto close = planSaleClose(p.game, issue, "", t); close && *close <= t) {
      for (uint32_t service : {204u, 205u, 206u})
        if (const auto* g = LotteryServer_detail::gameOf(service, p.game))
          if (const auto n = LotteryServer_detail::issueNumber(*g, issue, t))
            issue = LotteryServer_detail::issueName(*g, LotteryServer_detail::nextDrawn(*g, *n));
    }
    accounts().seedPlan(organiser, p.game, issue, p.total, p.subscribed, p.guarantee, p.followers);
  }
}

// Finds when a plan on these bets stops selling, in seconds since the epoch. `at` is the time of
// the order and decides which day's issues and matches are meant. None means that the issue or a
// match was not recognised; the book stores that as 0.
std::optional<int64_t> LotteryServer::planSaleClose(uint32_t game, const std::string& issue,
                                                    const std::string& betDescription, int64_t at) const {
  namespace LSI = LotteryServer_detail;
  for (uint32_t service : {204u, 205u, 206u})
    if (const LSI::Game* g = LSI::gameOf(service, game)) {
      const auto n = LSI::issueNumber(*g, issue, at);
      if (!n) return std::nullopt;
      // Games whose issues are named by hours sell until the draw; for the others a draw at 21:15
      // would close sales at 20:45.
      return LSI::drawTimeOf(*g, *n) - (LSI::namedByHours(*g) ? 0 : LSPL::kDailySalesClose);
    }
  if (game >= 101 && game <= 104) {
    // A pools issue sells until ten minutes before its day's first matches at 11:00.
    for (const int64_t n : {LSI::poolOnSale(at), LSI::poolOnSale(at) + 1})
      if (LSI::poolIssueName(n) == issue) return LSPL::midnightOf(LSI::poolDrawTime(n)) + 11 * 3600 - 600;
    return std::nullopt;
  }
  if (game == 125) {
    const ChampionIssue champion = championIssue(at);
    return champion.issue == issue ? std::optional<int64_t>(champion.close) : std::nullopt;
  }
  fnd::Value d = fnd::json::parse(betDescription);
  if (d.isArray() && d.count() > 0) d = d[int64_t{0}];
  if (!d.isDictionary()) return std::nullopt;
  const bool optimised = d["__type"].isString() && d["__type"].str() == "JczqJjyh";
  // An optimised ticket keeps the matches it was made from in OrgBets, and an ordinary one in Bet.
  // Both hold entries with an OrderNumber, so the loop below serves either.
  const fnd::Value bets = optimised ? d["OrgBets"] : d["Bet"];
  if (!bets.isArray() || bets.count() == 0) return std::nullopt;
  std::optional<int64_t> first;
  for (const auto& bet : bets.items()) {
    std::string id = LSPL::matchId(bet["OrderNumber"]);
    if (game >= 111 && game <= 115) {
      // The single match numbers the matches through its issue: today's four, then tomorrow's.
      const auto number = tradegateway::parseCount(id);
      if (!number || *number < 1 || *number > 8) return std::nullopt;
      // Number 6 becomes day (6 - 1) / 4 = 1, which is tomorrow, and match (6 - 1) % 4 + 1 = 2,
      // giving the same form of id that the other games use.
      id = LSPL::dayText(LSPL::midnightOf(at) + (*number - 1) / 4 * LSPL::kDay) + std::to_string((*number - 1) % 4 + 1);
    }
    std::optional<int64_t> close;
    if (game >= 131 && game <= 135) {
      if (const auto f = basketballFixture(id, at)) close = f->close;
    } else if (const auto f = sportsFixture(id, at)) {
      close = f->close;
    }
    // A single unknown match leaves the whole ticket without a closing time, instead of going by
    // the matches that were found.
    if (!close) return std::nullopt;
    // The ticket closes with its earliest match, because a combination cannot be sold once one of
    // its matches is off sale.
    first = std::min(first.value_or(*close), *close);
  }
  return first;
}

// Sends the plan requests of service 208 to the account book and wraps the answer. A type that is
// missing, malformed or not handled here gives a nil value.
fnd::Value LotteryServer::plans(const fnd::Value& data, uint64_t connection) {
  const auto type = LSPL::wholeYuan(data["type"]);
  if (!type) return fnd::Value();
  const uint32_t operation = static_cast<uint32_t>(*type % 1000);
  LotteryAccountBook::Answer a;
  // Joining is accepted as plain 115 or with a game in front, as in 121115. The list works the
  // same way with 100, the search is exactly 103, and the detail needs a game, as in 2101.
  if (*type == 115 || (operation == 115 && *type > 1000)) a = book_->join(data);
  else if (operation == 100) a = book_->planList(data);
  else if (*type == 103) a = book_->planSearch(data);
  else if (operation == 101 && *type >= 1000) a = book_->planDetail(data, loginOn(connection));
  else return fnd::Value();
  return SubInterfacePeerJson::plainItem(
      SubInterfacePeerJson::header(208, a.type, fnd::Value::dictionary({{"error", a.error}, {"msg", a.msg}, {"serverTime", serverTime()}})),
      a.data);
}

}  // namespace quillon::peers
