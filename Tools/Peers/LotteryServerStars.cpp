// The lottery server's star plans (service 208): three star teams with their projects on sale and
// announced, the project list, each team's past plans, the plans made, the shares traded and the
// wins; times on the server's clock. See LotteryServer.h.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "LotteryServer.h"
#include "SubInterfacePeerJson.h"
#include "TradeWire.h"

namespace quillon::peers {

namespace LotteryServerStars_detail {

constexpr int64_t kDay = 86400;
constexpr int64_t kSalesEnd = 19 * 3600 + 1800;  // a sold project closes at 19:30
constexpr int64_t kPresellStart = 10 * 3600;      // an announced one opens the next day at 10:00
constexpr int kHistoryDays = 7;

struct Team {
  int64_t id;
  const char* name;
  const char* desc;
  const char* rate;
  int64_t status;
  int sold;
  bool presell;
};

constexpr Team kTeams[] = {
    {11, "澄彩足球专家团", "专注五大联赛，稳中求胜", "68%", 1, 2, true},
    {12, "篮球数据派", "以数据说话的竞彩篮球团队", "61%", 1, 1, false},
    {13, "北单冷门猎手", "擅长北京单场的冷门场次", "55%", 0, 0, true},
};

const char* const kHomes[] = {"曼联", "巴萨", "拜仁", "国米"};
const char* const kAways[] = {"切尔西", "皇马", "多特", "尤文"};

uint32_t number(const fnd::Value& v) {
  if (v.isString()) return static_cast<uint32_t>(tradegateway::parseCount(v.str()).value_or(0));
  return v.isNumber() ? static_cast<uint32_t>(v.uintValue()) : 0;
}

std::string timeText(int64_t when, const char* format) {
  const std::time_t t = static_cast<std::time_t>(when);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, format, &tm);
  return buf;
}

int64_t dayStart(int64_t t) { return t - ((t % kDay) + kDay) % kDay; }

// The close of sales of a team's k-th project: the next 19:30 still ahead, k days later.
int64_t salesEnd(int64_t now, int k) {
  int64_t end = dayStart(now) + kSalesEnd;
  if (end <= now) end += kDay;
  return end + k * kDay;
}

const Team* teamOf(int64_t id) {
  for (const Team& t : kTeams)
    if (t.id == id) return &t;
  return nullptr;
}

fnd::Value team(const Team& t, int64_t now, const std::string& webBase) {
  fnd::Value sold = fnd::Value::array();
  for (int k = 0; k < t.sold; ++k) {
    fnd::Value matchs = fnd::Value::array();
    for (int m = 0; m < 2; ++m) {
      const size_t i = static_cast<size_t>((t.id + k + m) % 4);
      matchs.append(fnd::Value::dictionary({{"HomeTeam", kHomes[i]}, {"AwayTeam", kAways[i]}}));
    }
    sold.append(fnd::Value::dictionary({{"ProjectId", t.id * 100 + k + 1},
                                        {"MinPer", 0.15},
                                        {"MaxPer", 0.5},
                                        {"Count", int64_t{5} + k},
                                        {"BuyedAmt", 600 + 100 * k},
                                        {"ProjectAmt", 2000.5},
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
                                            {"TotalWinAmt", t.id * 12345},
                                            {"SoldProjects", sold}});
  if (t.presell)
    item.set("PresellProject",
             fnd::Value::dictionary({{"ProjectId", t.id * 100 + 50},
                                     {"PresellTime", timeText(dayStart(now) + kDay + kPresellStart, "%Y-%m-%d %H:%M:%S")},
                                     {"MinPer", 0.1},
                                     {"MaxPer", 0.3},
                                     {"Count", 10},
                                     {"BuyedAmt", 0}}));
  return item;
}

fnd::Value projects() {
  struct Row {
    int64_t id, user;
    const char* name;
    int64_t game;
    const char* gameName;
    int64_t total, bought;
  } rows[] = {{9001, 501, "彩神小王", 121, "竞彩足球", 2000, 1500},
              {9002, 502, "篮坛老李", 131, "竞彩篮球", 800, 800},
              {9003, 503, "单场达人", 111, "北京单场", 1200, 300}};
  fnd::Value list = fnd::Value::array();
  for (const Row& r : rows)
    list.append(fnd::Value::dictionary({{"ProjectId", r.id},
                                        {"LotteryUserId", r.user},
                                        {"LotteryUserName", r.name},
                                        {"BettingScore", "3:1"},
                                        {"SaveScore", "2:0"},
                                        {"WinedAmt", r.id % 7 * 100},
                                        {"GameTypeId", r.game},
                                        {"GameTypeName", r.gameName},
                                        {"TotalAmount", r.total},
                                        {"ProjectBuyTypeId", 1},
                                        {"FollowCount", r.user % 50},
                                        {"BuyedTotalAmount", r.bought},
                                        {"BuyedTotalRate", static_cast<double>(r.bought) / static_cast<double>(r.total)},
                                        {"FillTotalRate", 0.05}}));
  return list;
}

// A team's past plans, a day apart, newest first.
fnd::Value history(const Team& t, int64_t now) {
  fnd::Value list = fnd::Value::array();
  for (int i = 1; i <= kHistoryDays; ++i) {
    const int64_t seed = t.id * 31 + i;
    list.append(fnd::Value::dictionary({{"Time", timeText(dayStart(now) - i * kDay, "%Y-%m-%d")},
                                        {"BuyerCount", 20 + seed % 40},
                                        {"WinAmt", seed % 3 == 0 ? int64_t{0} : seed * 50},
                                        {"Rate", seed % 3 == 0 ? int64_t{-100} : seed % 90}}));
  }
  return list;
}

}  // namespace LotteryServerStars_detail

namespace LSS = LotteryServerStars_detail;

fnd::Value LotteryServer::stars(const fnd::Value& data) {
  const uint32_t type = LSS::number(data["type"]);
  const int64_t t = now();
  std::string base;
  {
    std::lock_guard lock(mutex_);
    base = lotteryWebBase_;
  }
  fnd::Value head = SubInterfacePeerJson::header(208, type, fnd::Value::dictionary({{"serverTime", serverTime()}}));
  head.set("error", "0");
  auto teams = [&] {
    fnd::Value list = fnd::Value::array();
    for (const LSS::Team& team : LSS::kTeams) list.append(LSS::team(team, t, base));
    return list;
  };
  switch (type) {
    case 134:
      return SubInterfacePeerJson::plainItem(head, fnd::Value::dictionary({{"TeamProject", teams()}, {"Projects", LSS::projects()}}));
    case 150:
      return SubInterfacePeerJson::plainItem(
          head, fnd::Value::dictionary({{"TeamProject", LSS::team(LSS::kTeams[0], t, base)}, {"Projects", LSS::projects()}}));
    case 151:
      return SubInterfacePeerJson::plainItem(head, teams());
    case 152: {
      const LSS::Team* team = LSS::teamOf(LSS::number(data["teamId"]));
      if (!team) {
        head.set("error", "1");
        head.set("msg", "明星团队不存在");
        return SubInterfacePeerJson::plainItem(
            head, fnd::Value::dictionary({{"TeamInfo", fnd::Value()}, {"Projects", fnd::Value::array()}}));
      }
      return SubInterfacePeerJson::plainItem(
          head, fnd::Value::dictionary({{"TeamInfo", LSS::team(*team, t, base)}, {"Projects", LSS::history(*team, t)}}));
    }
    case 144:
    case 145: {
      // One record for each project on sale.
      fnd::Value list = fnd::Value::array();
      for (const LSS::Team& team : LSS::kTeams)
        for (int k = 0; k < team.sold; ++k) {
          const int64_t id = team.id * 100 + k + 1;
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
    default:
      return fnd::Value();
  }
}

}  // namespace quillon::peers
