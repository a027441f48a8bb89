// The lottery server's star plans (service 208): three star teams (one selling, one announcing,
// one without a plan) with their projects, the project list, each team's past plans, the plans
// made, the shares traded and the wins; the purchases of a project on sale (208/142) and the
// pre-buys of an announced one (208/115), settled on the server's clock; a star plan to bet
// (200/134); the follow reminders of the teams (207/111, read back by 207/139). See
// LotteryServer.h.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "LotteryServer.h"
#include "LotteryServerIssues.h"
#include "LotteryServerAccount.h"
#include "SubInterfacePeerJson.h"
#include "TradeWire.h"

namespace quillon::peers {

namespace LotteryServerStars_detail {

// Answers the star plan requests from a fixed table of teams and an in-memory list of purchases. A
// request first settles what is due, then reads the purchases and branches on its type; a purchase
// is priced by the server, paid through the account book and only then recorded. Settlement
// recomputes the project from the time of purchase, draws its return and pays the winners. Project
// ids are built from the team: id * 100 + k + 1 for the k-th project on sale, id * 100 + 50 for an
// announced one. `mutex_` guards the purchases and follow settings, `starSales_` makes one
// purchase at a time, and the book has its own lock.
constexpr int64_t kDay = 86400;
constexpr int64_t kSalesEnd = 19 * 3600 + 1800;  // a sold project closes at 19:30
constexpr int64_t kPresellStart = 10 * 3600;      // an announced one opens the next day at 10:00
constexpr int kHistoryDays = 7;
// Counted from the close, so a project closing at 19:30 has a result from 21:30 on.
constexpr int64_t kPlayed = 2 * 3600;        // a sold project's matches are in two hours after its close
constexpr uint64_t kPresellTarget = 5000;    // what an announced project takes in pre-buys (yuan)
// Bounds the price product: at 8 yuan a multiple the dearest order costs 800000, far from
// overflowing.
constexpr uint64_t kMostMultiple = 100000;

// The status and the project fields must agree: `soldProject` accepts a project only at status 2,
// and `presellTeam` only at status 1 with `presell` set.
struct Team {
  int64_t id;
  const char* name;
  const char* desc;
  // Written "plans,hits" and parsed by `projectReturn`, so it sets the odds of a win as well as
  // the text shown: "10,6" wins six times in ten.
  const char* rate;  // recent plans and hits
  int64_t status;    // 0 no plan, 1 announcing, 2 selling
  // Must stay below 50, since the project with k = 49 would get the id that the announced project
  // uses.
  int sold;
  bool presell;
};

// Type 150 answers with the first entry, so the order matters. Ids need at most nine digits to be
// accepted as follow switches.
constexpr Team kTeams[] = {
    {11, "澄彩足球专家团", "专注五大联赛，稳中求胜", "10,6", 2, 2, false},
    {12, "篮球数据派", "以数据说话的竞彩篮球团队", "8,5", 1, 0, true},
    {13, "北单冷门猎手", "擅长北京单场的冷门场次", "6,2", 0, 0, false},
};

// A sold project's price of one multiple (yuan) and its expected profit range (percent).
double projectAmt(int k) { return k == 0 ? 2 : 8; }
// Shown to buyers and also used for the draw, where both ends are included: 20 to 35 gives 16
// possible profits.
constexpr double kMinPer = 20, kMaxPer = 35;

using LotteryServer_detail::mix;

// Indexed modulo 4 together with `kAways`, so both arrays need exactly four names to stay in step.
const char* const kHomes[] = {"曼联", "巴萨", "拜仁", "国米"};
const char* const kAways[] = {"切尔西", "皇马", "多特", "尤文"};

// Reads a number sent either as JSON number or as text. Anything else, or text that does not
// parse, gives 0, which matches no request type and no team.
uint32_t number(const fnd::Value& v) {
  if (v.isString()) return static_cast<uint32_t>(tradegateway::parseCount(v.str()).value_or(0));
  return v.isNumber() ? static_cast<uint32_t>(v.uintValue()) : 0;
}

// Formats in UTC. The buffer holds 31 characters and the end mark; the longest format used here
// needs 19, and a longer one must still fit because the result of strftime is not checked.
std::string timeText(int64_t when, const char* format) {
  const std::time_t t = static_cast<std::time_t>(when);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, format, &tm);
  return buf;
}

// The double remainder rounds down for times before 1970 too: for -1 it is 86399, which gives
// -86400, where a single one would give 0.
int64_t dayStart(int64_t t) { return t - ((t % kDay) + kDay) % kDay; }

// The close of sales of a team's k-th project: the next 19:30 still ahead, k days later.
int64_t salesEnd(int64_t now, int k) {
  // At exactly 19:30 today's sale is over and the next day's close is taken, so the answer lies
  // after `now`. At 20:00 on a Monday, k = 0 closes on Tuesday and k = 1 on Wednesday.
  int64_t end = dayStart(now) + kSalesEnd;
  if (end <= now) end += kDay;
  return end + k * kDay;
}

// What a sold project that closed at `close` returns on its stake, in percent, once its matches
// are in (none before): its result is drawn for that close, like the server's draws of its
// games, and a hit (as often as the team's record hits: "TeamRate" is plans and hits) returns the
// stake with a whole percent of profit within the expected range, a miss nothing.
std::optional<uint64_t> projectReturn(const Team& team, int64_t projectId, int64_t close, int64_t now) {
  // No value means the result is still open; a value of 0 means a loss. Callers must keep the two
  // apart.
  if (now < close + kPlayed) return std::nullopt;
  const std::string rate = team.rate;
  const size_t comma = rate.find(',');
  // Held to at least 1 because it is a divisor below.
  const int64_t plans = std::max<int64_t>(1, tradegateway::parseCount(rate.substr(0, comma)).value_or(1));
  const int64_t hits = comma == std::string::npos ? 0 : tradegateway::parseCount(rate.substr(comma + 1)).value_or(0);
  // Depends on the project and the day of its close alone, so asking again gives the same result
  // and all buyers of one sale share it.
  const uint64_t h = mix(static_cast<uint64_t>(projectId) * 1000003 + static_cast<uint64_t>(close / kDay));
  // The remainder decides the hit. With "10,6", remainders 0 to 5 win and 6 to 9 lose.
  if (static_cast<int64_t>(h % static_cast<uint64_t>(plans)) >= hits) return 0;
  const uint64_t span = static_cast<uint64_t>(kMaxPer - kMinPer) + 1;
  // The quotient picks the profit, so it does not hang on the remainder already used. For h = 45
  // and 10 plans: remainder 5 is a hit, 45 / 10 = 4, and the return is 100 + 20 + 4 = 124 percent.
  return 100 + static_cast<uint64_t>(kMinPer) + h / static_cast<uint64_t>(plans) % span;
}

// The pointer leads into the static table, so it stays valid; an unknown id gives null.
const Team* teamOf(int64_t id) {
  for (const Team& t : kTeams)
    if (t.id == id) return &t;
  return nullptr;
}

// What a project has taken so far: buyers and yuan.
struct Sales {
  int64_t count = 0;
  uint64_t amount = 0;
};
// Counts purchase records rather than people, so a user who buys twice counts twice.
Sales salesOf(const std::vector<fnd::Value>& purchases, int64_t projectId) {
  Sales out;
  for (const fnd::Value& p : purchases)
    if (p["projectId"].intValue() == projectId) {
      ++out.count;
      out.amount += p["amount"].uintValue();
    }
  return out;
}

// Builds one team's entry from the table, the clock and the purchases. The figures shown start
// from a fixed base and the recorded purchases are added to it.
fnd::Value team(const Team& t, int64_t now, const std::string& webBase, const std::vector<fnd::Value>& purchases) {
  fnd::Value sold = fnd::Value::array();
  for (int k = 0; k < t.sold; ++k) {
    fnd::Value matchs = fnd::Value::array();
    for (int m = 0; m < 2; ++m) {
      // Steps through the pairs by team, project and match: team 11 with k = 0 gives indexes 3 and
      // 0.
      const size_t i = static_cast<size_t>((t.id + k + m) % 4);
      matchs.append(fnd::Value::dictionary({{"HomeTeam", kHomes[i]}, {"AwayTeam", kAways[i]}}));
    }
    // This id formula must match the one in `soldProject`, or the sales would be counted for a
    // project nobody can buy: team 11 has 1101 and 1102.
    const Sales sales = salesOf(purchases, t.id * 100 + k + 1);
    sold.append(fnd::Value::dictionary({{"ProjectId", t.id * 100 + k + 1},
                                        {"MinPer", kMinPer},
                                        {"MaxPer", kMaxPer},
                                        {"Count", int64_t{5} + k + sales.count},
                                        {"BuyedAmt", static_cast<int64_t>(600 + 100 * k + sales.amount)},
                                        {"ProjectAmt", projectAmt(k)},
                                        {"EndTime", timeText(salesEnd(now, k), "%Y-%m-%d %H:%M:%S")},
                                        {"Matchs", matchs}}));
  }
  fnd::Value item = fnd::Value::dictionary({{"StatusId", t.status},
                                            {"TeamId", t.id},
                                            {"TeamName", t.name},
                                            {"TeamIco", webBase.empty() ? std::string() : webBase + "/star/" + std::to_string(t.id) + ".png"},
                                            {"TeamDesc", t.desc},
                                            {"TeamRate", t.rate},
                                            {"BuyerCount", t.id * 37},
                                            {"TotalWinAmt", t.id == 11 ? int64_t{1234567} : t.id * 12345},
                                            {"SoldProjects", sold}});
  if (t.presell) {
    // Team 12 announces project 1250. Its amount has no base added, so the figure shown is the one
    // that `starPurchase` measures against the target; only the count starts at 10.
    const Sales sales = salesOf(purchases, t.id * 100 + 50);
    item.set("PresellProject",
             fnd::Value::dictionary({{"ProjectId", t.id * 100 + 50},
                                     {"PresellTime", timeText(dayStart(now) + kDay + kPresellStart, "%Y-%m-%d %H:%M:%S")},
                                     {"MinPer", 12.6},
                                     {"MaxPer", 30},
                                     {"Count", 10 + sales.count},
                                     {"BuyedAmt", static_cast<int64_t>(sales.amount)}}));
  }
  return item;
}

// A fixed list, independent of clock and purchases. The bought share is a percentage, 1500 of 2000
// giving 75, so a row's total must not be zero.
fnd::Value projects() {
  struct Row {
    int64_t id, user;
    const char* name;
    int64_t game;
    const char* gameName;
    int64_t total, bought;
    const char *record, *saved;  // four digits: crowns, suns, moons, stars
  } rows[] = {{9001, 501, "彩神小王", 121, "竞彩足球", 2000, 1500, "1210", "0100"},
              {9002, 502, "篮坛老李", 131, "竞彩篮球", 800, 800, "0301", "0000"},
              {9003, 503, "单场达人", 111, "北京单场", 1200, 300, "0021", "0010"}};
  fnd::Value list = fnd::Value::array();
  for (const Row& r : rows)
    list.append(fnd::Value::dictionary({{"ProjectId", r.id},
                                        {"LotteryUserId", r.user},
                                        {"LotteryUserName", r.name},
                                        {"BettingScore", r.record},
                                        {"SaveScore", r.saved},
                                        {"WinedAmt", r.id % 7 * 100},
                                        {"GameTypeId", r.game},
                                        {"GameTypeName", r.gameName},
                                        {"TotalAmount", r.total},
                                        {"ProjectBuyTypeId", 1},
                                        {"FollowCount", r.user % 50},
                                        {"BuyedTotalAmount", r.bought},
                                        {"BuyedTotalRate", 100.0 * static_cast<double>(r.bought) / static_cast<double>(r.total)},
                                        {"FillTotalRate", 5.0}}));
  return list;
}

// A team's past plans, a day apart, newest first.
fnd::Value history(const Team& t, int64_t now) {
  fnd::Value list = fnd::Value::array();
  for (int i = 1; i <= kHistoryDays; ++i) {
    // The seed makes a day's row repeatable. For team 11 and i = 1 it is 342, divisible by 3, so a
    // loss: nothing won and a rate of -100. For i = 2 it is 343: 17150 won at a rate of 73.
    const int64_t seed = t.id * 31 + i;
    list.append(fnd::Value::dictionary({{"Time", timeText(dayStart(now) - i * kDay, "%Y-%m-%d")},
                                        {"BuyerCount", 20 + seed % 40},
                                        {"WinAmt", seed % 3 == 0 ? int64_t{0} : seed * 50},
                                        {"Rate", seed % 3 == 0 ? int64_t{-100} : seed % 90}}));
  }
  return list;
}

// The project of a selling team on sale now, by id; none for another id or once its sale closed.
struct SoldProject {
  const Team* team = nullptr;
  int k = 0;
  int64_t close = 0;
};
// Takes the time as an argument because settlement passes the time of purchase, which finds the
// close that the buyer was sold. Id 1102 gives team 11 with k = 1.
std::optional<SoldProject> soldProject(int64_t id, int64_t now) {
  for (const Team& t : kTeams)
    for (int k = 0; k < t.sold; ++k)
      if (t.status == 2 && t.id * 100 + k + 1 == id) return SoldProject{&t, k, salesEnd(now, k)};
  return std::nullopt;
}

// Id 0 matches no team, so callers may use it for an unreadable id.
const Team* presellTeam(int64_t id) {
  for (const Team& t : kTeams)
    if (t.status == 1 && t.presell && t.id * 100 + 50 == id) return &t;
  return nullptr;
}

// A whole, plain number (JSON integer, or digits with at most a "%f" tail of zeros); none else.
std::optional<uint64_t> whole(const fnd::Value& v) {
  if (v.isInteger()) return v.intValue() >= 0 ? std::optional<uint64_t>(v.uintValue()) : std::nullopt;
  if (v.isNumber()) {
    const double d = v.doubleValue();
    // Written as a negation so that NaN is refused as well. The range is tested before the cast,
    // because casting a double that does not fit is undefined.
    if (!(d >= 0 && d <= 1e12) || d != static_cast<double>(static_cast<uint64_t>(d))) return std::nullopt;
    return static_cast<uint64_t>(d);
  }
  if (!v.isString()) return std::nullopt;
  std::string s = v.str();
  // "12.000" is cut to "12" while "12.50" is refused, so a fraction is not silently dropped.
  if (const size_t dot = s.find('.'); dot != std::string::npos) {
    if (s.find_first_not_of('0', dot + 1) != std::string::npos) return std::nullopt;
    s.resize(dot);
  }
  const auto n = tradegateway::parseCount(s);
  if (!n || *n > 1'000'000'000'000) return std::nullopt;
  return static_cast<uint64_t>(*n);
}

// Lets an id sent as a JSON integer compare equal to the same id sent as text.
std::string text(const fnd::Value& v) {
  if (v.isString()) return v.str();
  if (v.isInteger()) return std::to_string(v.intValue());
  return "";
}

// The follow switches of a 207/111 ("remind_star_team_<team id>" "1" or "0"); empty when it has none.
std::vector<std::pair<std::string, int64_t>> followSwitches(const fnd::Value& data) {
  static const std::string kPrefix = "remind_star_team_";
  std::vector<std::pair<std::string, int64_t>> out;
  if (!data.isDictionary()) return out;
  for (const auto& [key, value] : data.entries()) {
    const std::string name = key.stringValue();
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    if (name.rfind(kPrefix, 0) != 0) continue;
    const std::string id = name.substr(kPrefix.size());
    const std::string v = text(value);
    // Nine digits at most keep `std::stoll` from throwing, here and in `starFollow`.
    if (id.empty() || id.size() > 9 || id.find_first_not_of("0123456789") != std::string::npos) continue;
    if (v != "0" && v != "1") continue;
    // Going through the number drops leading zeros, so "011" and "11" are stored under one key.
    out.emplace_back(std::to_string(std::stoll(id)), v == "1" ? 1 : 0);
  }
  return out;
}

}  // namespace LotteryServerStars_detail

namespace LSS = LotteryServerStars_detail;

// Dispatches on the type, with one time reading for all the entries of a reply. A type not handled
// here gives an empty value.
fnd::Value LotteryServer::stars(const fnd::Value& data) {
  const uint32_t type = LSS::number(data["type"]);
  const int64_t t = now();
  // Done before the block below because it takes `mutex_` itself.
  settleStars();
  std::string base;
  std::vector<fnd::Value> purchases;
  {
    // Only the copying happens under the lock; `starPurchase`, called further down, takes the same
    // mutex again.
    std::lock_guard lock(mutex_);
    base = lotteryWebBase_;
    purchases = starPurchases_;
  }
  fnd::Value head = SubInterfacePeerJson::header(208, type, fnd::Value::dictionary({{"serverTime", serverTime()}}));
  head.set("error", "0");
  auto teams = [&] {
    fnd::Value list = fnd::Value::array();
    for (const LSS::Team& team : LSS::kTeams) list.append(LSS::team(team, t, base, purchases));
    return list;
  };
  switch (type) {
    case 134:
      return SubInterfacePeerJson::plainItem(head, fnd::Value::dictionary({{"TeamProject", teams()}, {"Projects", LSS::projects()}}));
    case 150:
      return SubInterfacePeerJson::plainItem(
          head, fnd::Value::dictionary({{"TeamProject", LSS::team(LSS::kTeams[0], t, base, purchases)}, {"Projects", LSS::projects()}}));
    case 151:
      return SubInterfacePeerJson::plainItem(head, teams());
    case 152: {
      const LSS::Team* team = LSS::teamOf(LSS::number(data["teamId"]));
      // The error reply keeps the keys of a good one, with a null team and an empty list.
      if (!team) {
        head.set("error", "1");
        head.set("msg", "明星团队不存在");
        return SubInterfacePeerJson::plainItem(
            head, fnd::Value::dictionary({{"TeamInfo", fnd::Value()}, {"Projects", fnd::Value::array()}}));
      }
      return SubInterfacePeerJson::plainItem(
          head, fnd::Value::dictionary({{"TeamInfo", LSS::team(*team, t, base, purchases)}, {"Projects", LSS::history(*team, t)}}));
    }
    case 144:
    case 145: {
      // One record for each project on sale.
      fnd::Value list = fnd::Value::array();
      for (const LSS::Team& team : LSS::kTeams)
        for (int k = 0; k < team.sold; ++k) {
          const int64_t id = team.id * 100 + k + 1;
          // The record is dated one day before the project's close.
          const std::string when = LSS::timeText(LSS::salesEnd(t, k) - LSS::kDay, "%Y-%m-%d %H:%M:%S");
          if (type == 144)
            list.append(fnd::Value::dictionary({{"Id", id}, {"GameId", "121"}, {"InsertTime", when}, {"AllCount", 5 + k},
                                                {"CurrentCount", k + 1}, {"SuccessCount", k}, {"Amt", 2000},
                                                {"FollowStatus", 1}, {"MinValue", 2}, {"MaxValue", 200},
                                                {"BaseAmout", 100}, {"WinedAmout", 12.7 * (k + 1)}}));
          else
            list.append(fnd::Value::dictionary({{"InsertTime", when}, {"GameTypeId", "121"}, {"JoinAmt", 30.5 + k},
                                                {"WinAmt", k * 18}, {"PCode", 1}, {"TCode", 2}}));
        }
      const int64_t total = static_cast<int64_t>(list.count());
      return SubInterfacePeerJson::plainItem(
          head, fnd::Value::dictionary({{"error", 0}, {"total", total}, {"list", list}}));
    }
    case 147:
      return SubInterfacePeerJson::plainItem(head, fnd::Value::dictionary({{"WinCount", 3}, {"WinAmt", 4560}}));
    case 142:
      return starPurchase(data, head);
    case 115:
      // Only the pre-buys of an announced star project; the other joins are the plans'.
      if (!LSS::presellTeam(LSS::whole(data["projectid"]).value_or(0))) return fnd::Value();
      return starPurchase(data, head);
    default:
      return fnd::Value();
  }
}

// Serves both kinds of purchase. For a pre-buy the caller must already have checked that the
// project is announced, as `stars` does; here only its remaining amount is tested.
fnd::Value LotteryServer::starPurchase(const fnd::Value& data, fnd::Value head) {
  const int64_t t = now();
  // The two types also spell their fields differently: 142 sends "userId" and "projectId", 115
  // sends them in lower case.
  const bool published = LSS::number(data["type"]) == 142;
  auto refuse = [&](const char* error, const std::string& msg) {
    head.set("error", error);
    head.set("msg", msg);
    return SubInterfacePeerJson::plainItem(head, fnd::Value::dictionary());
  };
  const std::string user = LSS::text(data[published ? "userId" : "userid"]);
  const std::string token = LSS::text(data["buytoken"]);
  const int64_t id = static_cast<int64_t>(LSS::whole(data[published ? "projectId" : "projectid"]).value_or(0));
  // Kept optional so that a missing or broken amount is refused further down instead of counting
  // as 0.
  const auto amount = LSS::whole(data["amount"]);
  // What the order costs by the server's own record of the project. What a project still takes
  // is checked, paid and booked as one step, so that two buyers cannot both take its last yuan.
  std::lock_guard sales(starSales_);
  uint64_t cost = 0, multiple = 1;
  if (published) {
    const auto project = LSS::soldProject(id, t);
    const auto m = LSS::whole(data["Multiple"]);
    if (!project) return refuse("3", "方案不存在或已截止");
    if (!m || *m < 1 || *m > LSS::kMostMultiple) return refuse("3", "倍数有误");
    multiple = *m;
    // The price comes from the server's table: project 1102 at three multiples costs 8 * 3 = 24,
    // whatever amount was sent.
    cost = static_cast<uint64_t>(LSS::projectAmt(project->k)) * multiple;
  } else {
    std::vector<fnd::Value> purchases;
    {
      std::lock_guard lock(mutex_);
      purchases = starPurchases_;
    }
    // The inner minimum keeps the unsigned subtraction from wrapping. With 4800 taken, 200 are
    // left and a request for 201 is refused.
    const uint64_t left = LSS::kPresellTarget - std::min(LSS::kPresellTarget, LSS::salesOf(purchases, id).amount);
    if (!amount || *amount < 1 || *amount > left) return refuse("3", "最大购买" + std::to_string(left) + "元");
    cost = *amount;
  }
  // The client's amount must equal the computed cost. A pre-buy passes by construction, as its
  // cost is the amount itself.
  if (!amount || *amount != cost) return refuse("3", "金额有误");
  // Comes after all the other checks because it uses up the token, so a wrong multiple or amount
  // does not cost the buyer the token.
  const LotteryAccountBook::Answer paid =
      book_->spend(user, token, cost, published ? "明星方案" : "明星方案预投", static_cast<uint64_t>(id), 127);
  if (paid.error != "0") return refuse(paid.error.c_str(), paid.msg);
  {
    std::lock_guard lock(mutex_);
    // Recorded only once paid. `settleStars` relies on "at" to find the right close and on
    // "settled" to pay once.
    starPurchases_.push_back(fnd::Value::dictionary({{"projectId", id},
                                                     {"userId", user},
                                                     {"amount", static_cast<int64_t>(cost)},
                                                     {"multiple", static_cast<int64_t>(multiple)},
                                                     {"published", published},
                                                     {"at", t},
                                                     {"settled", false}}));
  }
  return SubInterfacePeerJson::plainItem(head, fnd::Value::dictionary({{"projectid", id}, {"url", ""}}));
}

// Works in two steps: under the lock it marks the due purchases and collects their prizes, then it
// pays them with the lock released, so `mutex_` is not held while the book takes its own.
void LotteryServer::settleStars() {
  const int64_t t = now();
  std::vector<std::pair<std::string, double>> prizes;
  std::vector<int64_t> ids;
  {
    std::lock_guard lock(mutex_);
    for (fnd::Value& p : starPurchases_) {
      // Pre-buys are passed over and stay unsettled; only purchases of a project on sale are
      // drawn.
      if (!p["published"].boolValue() || p["settled"].boolValue()) continue;
      const int64_t id = p["projectId"].intValue();
      // Uses the purchase time, not the present one: bought at 20:00 for k = 0, the project closes
      // at 19:30 the next day.
      const auto project = LSS::soldProject(id, p["at"].intValue());
      if (!project) continue;
      // The project closed at its sales end of the day it was bought on.
      const auto returned = LSS::projectReturn(*project->team, id, project->close, t);
      if (!returned) continue;
      // Set before the lock is released, so a second caller arriving before the payment skips this
      // purchase and it is not paid twice.
      p.set("settled", true);
      // Rounded down to the yuan.
      const double prize = static_cast<double>(p["amount"].uintValue() * *returned / 100);
      // Kept for a miss too, as 0. A stake of 6 at 124 percent gives 744 / 100 = 7.
      p.set("prize", prize);
      if (prize > 0) {
        prizes.emplace_back(p["userId"].str(), prize);
        ids.push_back(id);
      }
    }
  }
  for (size_t i = 0; i < prizes.size(); ++i)
    book_->pay(prizes[i].first, prizes[i].second, "明星方案派奖", static_cast<uint64_t>(ids[i]), 127);
}

// Settles first so that the list shows the prizes due by now, which means that this const call can
// change purchases and pay money.
std::vector<fnd::Value> LotteryServer::starPurchases() const {
  const_cast<LotteryServer*>(this)->settleStars();
  std::lock_guard lock(mutex_);
  return starPurchases_;
}

// Claims a request only if at least one switch is well formed; a 207/111 without one is not a
// follow request.
bool LotteryServer::isStarFollowItem(uint32_t service, const fnd::Value& data) {
  return service == 207 && LSS::number(data["type"]) == 111 && !LSS::followSwitches(data).empty();
}

fnd::Value LotteryServer::starFollow(const fnd::Value& data, uint64_t connection) {
  fnd::Value head = SubInterfacePeerJson::header(207, 111, fnd::Value::dictionary({{"serverTime", serverTime()}, {"error", "0"}}));
  const std::optional<std::string> acting = settingsAccount(data, connection, head);
  if (!acting) return SubInterfacePeerJson::plainItem(head, fnd::Value::dictionary());
  const std::string& account = *acting;
  std::lock_guard lock(mutex_);
  fnd::Value& kept = noticeSettings_[account];
  if (!kept.isDictionary()) kept = fnd::Value::dictionary();
  fnd::Value teams = kept["remind_star_team"].isDictionary() ? kept["remind_star_team"] : fnd::Value::dictionary();
  for (const auto& [team, on] : LSS::followSwitches(data)) {
    // One unknown team refuses the whole request, before the settings are written back and the
    // change is counted.
    if (!LSS::teamOf(std::stoll(team))) {
      head.set("error", "1");
      head.set("msg", "明星团队不存在");
      return SubInterfacePeerJson::plainItem(head, fnd::Value::dictionary());
    }
    teams.set(team, on);
  }
  kept.set("remind_star_team", teams);
  // Goes up once per accepted request, however many switches it carried.
  ++starFollowChanges_;
  return SubInterfacePeerJson::plainItem(head, fnd::Value::dictionary());
}

int LotteryServer::starFollowChanges() const {
  std::lock_guard lock(mutex_);
  return starFollowChanges_;
}

// 200/134: a selling team's project to bet as one's own ticket: the first two football matches on
// sale, with a win/draw/loss pick each, and the project's modes.
fnd::Value LotteryServer::starProjectToBet(const fnd::Value& data) {
  fnd::Value head = SubInterfacePeerJson::header(200, 134, fnd::Value::dictionary({{"serverTime", serverTime()}, {"error", "0"}}));
  // An unreadable id becomes 0, which no project has, so it ends in the same refusal as a closed
  // sale.
  const auto project = LSS::soldProject(static_cast<int64_t>(LSS::whole(data["projectid"]).value_or(0)), now());
  const fnd::Value lists = matchLists(200, fnd::Value::dictionary({{"type", int64_t{127100}}}));
  fnd::Value days = lists["data"]["matchs"];
  if (!project || !days.isArray()) {
    head.set("error", "1");
    head.set("msg", "方案不存在或已截止");
    return SubInterfacePeerJson::plainItem(head, fnd::Value::dictionary());
  }
  fnd::Value matchs = fnd::Value::array();
  for (const fnd::Value& day : days.items())
    for (const fnd::Value& m : day["mMatchs"].items()) {
      // Leaves the inner loop only; later days are still entered and left at once. With fewer than
      // two matches on sale the list is shorter.
      if (matchs.count() == 2) break;
      const int64_t n = static_cast<int64_t>(matchs.count());
      // Picks are written "code&play". The first match gets "3&128" and "1&128"; the second gets
      // "1&128", "0&128" and a pick of another play, "3&121".
      fnd::Value options = fnd::Value::array();
      options.append(std::string(n == 0 ? "3" : "1") + "&128");
      options.append(std::string(n == 0 ? "1" : "0") + "&128");
      if (n == 1) options.append("3&121");
      matchs.append(fnd::Value::dictionary({{"GameMatchId", m["mGameMatchId"]},
                                            {"OrderNumberName", m["mOrderNumberName"]},
                                            {"OrderNumber", m["mOrderNumber"]},
                                            {"HomeTeamName", m["mHomeTeamName"]},
                                            {"AwayTeamName", m["mAwayTeamName"]},
                                            {"Rqs", m["mRqs"]},
                                            {"SpfSp", m["game128"]},
                                            {"RqspfSp", m["game121"]},
                                            {"BfSp", m["game122"]},
                                            {"ZjqSp", m["game123"]},
                                            {"BqcSp", m["game124"]},
                                            {"BetOption", options}}));
    }
  const LSS::Team& team = *project->team;
  return SubInterfacePeerJson::plainItem(
      head, fnd::Value::dictionary({{"title", std::string(team.name) + "：两场稳胆，主胜优先"},
                                    {"gameId", "127"},
                                    {"gameName", "竞彩足球"},
                                    {"ggfs", fnd::Value::array({fnd::Value("2-1")})},
                                    {"matchs", matchs}}));
}

}  // namespace quillon::peers

namespace quillon::peers {

// Checks token, account and balance in that order and takes the money under one lock, so two
// orders cannot spend the same balance. A refusal returns the answer with its code filled in.
LotteryAccountBook::Answer LotteryAccountBook::spend(const std::string& userId, const std::string& token,
                                                     uint64_t amount, const std::string& name, uint64_t projectId,
                                                     uint32_t game) {
  std::lock_guard lock(mutex_);
  // Counts attempts, including those refused below.
  ++orders_;
  Answer out;
  auto refuse = [&](const char* error, const char* msg) {
    out.error = error;
    out.msg = msg;
    return out;
  };
  auto live = tokens_.find(token);
  // A token presented by the wrong user is refused before the erase, so it stays usable for its
  // owner.
  if (live == tokens_.end() || live->second != userId) return refuse("2", "购彩凭证无效，请重新付款");
  tokens_.erase(live);  // one purchase per token, paid or not
  auto account = accounts_.find(userId);
  if (account == accounts_.end()) return refuse("4", "彩票账户不存在");
  Account& a = account->second;
  // The balance is a double, so a tiny shortfall from rounding is forgiven: 9.9999999999 still
  // pays 10.
  if (a.cash + 1e-9 < static_cast<double>(amount)) return refuse("1", "余额不足");
  a.cash -= static_cast<double>(amount);
  // Kind 3 marks money going out and kind 4 in `pay` money coming in; the amount itself is
  // positive in both.
  a.movements.push_back(Movement{nowText(), name, std::to_string(projectId), 3, static_cast<double>(amount), game});
  return out;
}

void LotteryAccountBook::pay(const std::string& userId, double amount, const std::string& name, uint64_t projectId,
                             uint32_t game) {
  std::lock_guard lock(mutex_);
  auto it = accounts_.find(userId);
  // The negated test also turns away NaN. An unknown user is passed over without an error, so the
  // caller is not told that nothing was paid.
  if (!(amount > 0) || it == accounts_.end()) return;
  it->second.cash += amount;
  it->second.movements.push_back(Movement{nowText(), name, std::to_string(projectId), 4, amount, game});
}

}  // namespace quillon::peers
