// The lottery server's home services: 209/100 (the latest draw of each game), 209/101
// (the buy hall's fifteen games on the server's clock) and 209/134 (the red list of a week: the
// current one for index 0, the three weeks before it by their numbers). The news
// and the activation codes are LotteryServerInfo.cpp's.
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>

#include "LotteryServer.h"
#include "SubInterfacePeerJson.h"
#include "TradeWire.h"

namespace quillon::peers {

namespace LotteryServerHall_detail {

constexpr int64_t kDay = 86400;
constexpr int64_t kDailyDraw = 21 * 3600 + 1800;  // the daily games draw at 21:30
constexpr int64_t kDailyClose = 21 * 3600;        // and stop selling half an hour before
constexpr int64_t kFastPeriod = 600;
constexpr int64_t kFastOpen = 9 * 3600;           // the fast games sell 09:00-22:00
constexpr int64_t kFastClose = 22 * 3600;

std::tm utc(int64_t when) {
  const std::time_t t = static_cast<std::time_t>(when);
  std::tm tm{};
  gmtime_r(&t, &tm);
  return tm;
}

std::string timeText(int64_t when) {
  const std::tm tm = utc(when);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
  return buf;
}

int64_t dayStart(int64_t t) { return t - ((t % kDay) + kDay) % kDay; }

struct Issue {
  std::string phase;
  int64_t deadline = 0;
};

// A daily game's issue on sale: the next draw whose sales have not closed (the issue names are
// the draws': year and day of the year).
Issue dailyIssue(int64_t now) {
  int64_t day = dayStart(now);
  if (now >= day + kDailyClose) day += kDay;
  const std::tm tm = utc(day + kDailyDraw);
  char buf[48];
  std::snprintf(buf, sizeof buf, "%04d%03d", tm.tm_year + 1900, tm.tm_yday + 1);
  return {buf, day + kDailyClose};
}

// A fast game's issue: the ten-minute issue under way while the game sells; outside its hours the
// day's last issue, closed already (its deadline past), until the next morning's first. The
// issues are named "yyMMddNN", NN the issue of the day from 01 (drawn at 09:10) on.
Issue fastIssue(int64_t now) {
  const int64_t day = dayStart(now);
  const int64_t since = now - day;
  int64_t draw;
  if (since < kFastOpen) draw = day - kDay + kFastClose;
  else if (since >= kFastClose) draw = day + kFastClose;
  else draw = now - (now % kFastPeriod) + kFastPeriod;
  const std::tm tm = utc(draw);
  char buf[48];
  std::snprintf(buf, sizeof buf, "%02d%02d%02d%02d", tm.tm_year % 100, tm.tm_mon + 1, tm.tm_mday,
                static_cast<int>((draw - dayStart(draw) - kFastOpen) / kFastPeriod));
  return {buf, draw};
}

struct HallGame {
  int id;
  const char* key;
  const char* title;
  bool fast;
  bool sports;
};

constexpr HallGame kHallGames[] = {
    {2, "ssq", "", false, false},          {4, "dlt", "", false, false},
    {205, "quick3", "10分钟一期 返奖率高达59%", true, false},
    {207, "porker3", "10分钟一期 猜中就有奖", true, false},
    {127, "jczq", "返奖率高达73%", false, true}, {135, "jclq", "NBA火热进行中", false, true},
    {111, "bd", "单关也能中大奖", false, true}, {204, "jxsyxw", "10分钟一期 每天78期", true, false},
    {1, "sd", "天天开奖 2元赢1040元", false, false}, {5, "ps", "天天开奖 每注2元", false, false},
    {6, "pw", "10万元大奖天天开", false, false}, {102, "zc9", "任选九场 简单易中", false, false},
    {101, "zc14", "猜中14场赢500万", false, false}, {7, "qxc", "2元赢500万", false, false},
    {3, "qlc", "每周一三五开奖", false, false},
};

uint32_t number(const fnd::Value& v) {
  if (v.isString()) return static_cast<uint32_t>(tradegateway::parseCount(v.str()).value_or(0));
  return v.isNumber() ? static_cast<uint32_t>(v.uintValue()) : 0;
}

std::string textOf(const fnd::Value& v) {
  if (v.isString()) return v.str();
  if (v.isNumber()) return std::to_string(v.intValue());
  return {};
}

const char* const kHomes[] = {"曼联", "巴萨", "湖人", "拜仁"};
const char* const kAways[] = {"切尔西", "皇马", "勇士", "多特"};


// The week of the year (Monday first, Beijing time) of a moment.
int64_t weekOf(int64_t t) {
  const std::time_t local = static_cast<std::time_t>(t + 8 * 3600);
  std::tm tm{};
  gmtime_r(&local, &tm);
  const int monday = (tm.tm_wday + 6) % 7;
  return (tm.tm_yday - monday + 7) / 7 + 1;
}

// 209/134: ten ranked users of the week asked for (index 0: this week), the weeks before it that
// have a list, and the asking user's own standing (all 0 for a guest).
fnd::Value redList(int64_t t, const fnd::Value& data) {
  static const char* const kNames[] = {"彩神小王", "北岸老李", "红单达人", "足彩阿杰", "稳胆哥", "冷门猎手",
                                       "周末玩家", "串关大师", "小白学彩", "幸运星"};
  const int64_t current = weekOf(t);
  // The three weeks before this one, the oldest first; in a year's first weeks they are the last
  // weeks of the year before.
  std::vector<int64_t> past;
  for (int64_t back = 3; back >= 1; --back) past.push_back(weekOf(t - back * 7 * 86400));
  std::string weeks;
  for (int64_t w : past) weeks += (weeks.empty() ? "" : ",") + std::to_string(w);
  // The week asked for: none or 0 for this one, else its whole number; any other index (a
  // fraction, a text) names no week and gets no list.
  const fnd::Value index = data["index"];
  const bool wholeWeek = index.isNil() || (index.isInteger() && index.intValue() >= 0);
  const int64_t asked = index.isInteger() && index.intValue() > 0 ? index.intValue() : current;
  fnd::Value list = fnd::Value::array();
  if (wholeWeek && (asked == current || std::find(past.begin(), past.end(), asked) != past.end())) {
    const uint64_t base = 20000 + static_cast<uint64_t>(asked % 7) * 1300;
    for (uint64_t i = 0; i < 10; ++i) {
      const uint64_t profit = base / (i + 1), prize = profit * 3 + 500 * (10 - i);
      list.append(fnd::Value::dictionary({{"UserId", std::to_string(7000 + i)},
                                          {"UserName", std::string("u") + std::to_string(7000 + i)},
                                          {"YrkUserId", std::to_string(9000 + i)},
                                          {"YrkUserName", kNames[i]},
                                          {"SumTotallAmount", prize + profit},
                                          {"SumWinAmountAfterTax", prize},
                                          {"SumProfitAmount", profit},
                                          {"OrderNumber", i + 1},
                                          {"MomentWeek", asked},
                                          {"IncentiveAmount", i < 3 ? 100 * (3 - i) : 0}}));
    }
  }
  const bool member = data["userid"].isString() && !data["userid"].stringValue().empty();
  return fnd::Value::dictionary(
      {{"self", fnd::Value::dictionary({{"Rank", member ? 12 : 0}, {"Allmoney", member ? 1280 : 0}, {"Award", 0},
                                        {"Profit", member ? 356 : 0}})},
       {"Weeks", weeks},
       {"MomentWeek", asked},
       {"List", list}});
}

}  // namespace LotteryServerHall_detail

namespace LSH = LotteryServerHall_detail;

void LotteryServer::setHallSort(std::vector<int> sort) {
  std::lock_guard lock(mutex_);
  hallSort_ = std::move(sort);
}

void LotteryServer::setHallPinned(std::vector<int> games) {
  std::lock_guard lock(mutex_);
  hallPinned_ = std::move(games);
}

void LotteryServer::setHallClosed(std::vector<int> games) {
  std::lock_guard lock(mutex_);
  hallClosed_ = std::move(games);
}

int LotteryServer::hallRequests() const {
  std::lock_guard lock(mutex_);
  return hallRequests_;
}

fnd::Value LotteryServer::home(uint32_t type, const fnd::Value& data) {
  const int64_t t = now();
  fnd::Value head = SubInterfacePeerJson::header(209, type, fnd::Value::dictionary({{"serverTime", serverTime()}}));
  head.set("error", "0");
  if (type == 100) {
    fnd::Value list = fnd::Value::array();
    auto bulletin = [](const fnd::Value& draw, uint32_t game) {
      return fnd::Value::dictionary({{"GameId", draw["GameId"]},
                                     {"GameTypeId", std::to_string(game)},
                                     {"GameName", draw["GameId"]},  // the issue
                                     {"DrawTime", draw["DrawTime"]},
                                     {"Result", draw["Result"]}});
    };
    // The newest draw of each number game and pool, as its result list gives it.
    const std::pair<uint32_t, uint32_t> games[] = {{205, 2}, {205, 4}, {205, 3}, {204, 1}, {204, 5},
                                                   {204, 6}, {204, 7}, {203, 101}, {203, 102}, {203, 103}};
    for (const auto& [service, game] : games) {
      const fnd::Value ask = fnd::Value::dictionary(
          {{"type", static_cast<int64_t>(game * 1000 + 118)}, {"pageNumber", 1}, {"pageSize", 1}});
      const fnd::Value answer = service == 203 ? sportsDraws(service, ask) : draws(service, ask);
      const fnd::Value first = answer["data"]["list"][0];
      if (!first.isDictionary()) continue;
      fnd::Value item = bulletin(first, game);
      // The home list gives a pool's marks as one run of characters ("31013...").
      if (service == 203) {
        std::string marks = LSH::textOf(first["Result"]);
        marks.erase(std::remove(marks.begin(), marks.end(), ','), marks.end());
        item.set("Result", marks);
      }
      list.append(item);
    }
    // The sports games: the last finished match of the newest day with one, with its score.
    const std::pair<uint32_t, uint32_t> sports[] = {{200, 121}, {201, 111}, {202, 132}};
    for (const auto& [service, game] : sports) {
      const fnd::Value answer = sportsDraws(
          service, fnd::Value::dictionary({{"type", static_cast<int64_t>(game * 1000 + 118)}, {"pageSize", 2}}));
      fnd::Value matches = answer["data"]["matchs"];
      std::string day = answer["data"]["games"][0]["GameId"].stringValue();
      for (size_t i = 0; service != 201 && i < answer["data"].count(); ++i) {
        matches = answer["data"][i]["Matchs"];
        day = answer["data"][i]["GameId"].stringValue();
        if (matches.isArray() && matches.count() > 0) break;
      }
      if (!matches.isArray() || matches.count() == 0) continue;
      const fnd::Value m = matches[matches.count() - 1];
      list.append(fnd::Value::dictionary(
          {{"GameId", day},
           {"GameTypeId", std::to_string(game)},
           {"GameName", day},
           {"DrawTime", m["StartTime"]},
           {"Result", ""},
           {"Team", fnd::Value::dictionary({{"HomeTeam", m["HomeTeamName"]},
                                            {"AwayTeam", m["AwayTeamName"]},
                                            {"HomeScore", m["HomeScore"]},
                                            {"AwayScore", m["AwayScore"]}})}}));
    }
    const std::pair<uint32_t, uint32_t> fast[] = {{206, 204}, {206, 205}, {206, 207}};
    for (const auto& [service, game] : fast) {
      const fnd::Value answer =
          draws(service, fnd::Value::dictionary({{"type", static_cast<int64_t>(game * 1000 + 118)},
                                                 {"pageNumber", 1},
                                                 {"pageSize", 1}}));
      const fnd::Value first = answer["data"]["list"][0];
      if (first.isDictionary()) list.append(bulletin(first, game));
    }
    return SubInterfacePeerJson::plainItem(head, fnd::Value::dictionary({{"bulletinList", list}}));
  }
  if (type == 101) {
    std::vector<int> sort, pinned, closed;
    {
      std::lock_guard lock(mutex_);
      ++hallRequests_;
      sort = hallSort_;
      pinned = hallPinned_;
      closed = hallClosed_;
    }
    fnd::Value body = fnd::Value::dictionary();
    const int64_t day = LSH::dayStart(t);
    for (const LSH::HallGame& g : LSH::kHallGames) {
      const bool isPinned = std::find(pinned.begin(), pinned.end(), g.id) != pinned.end();
      const bool isClosed = std::find(closed.begin(), closed.end(), g.id) != closed.end();
      fnd::Value item = fnd::Value::dictionary({{"Code", std::to_string(g.id)},
                                                {"Title", g.title},
                                                {"IsClosed", isClosed ? "1" : "0"},
                                                {"IsNew", "0"},
                                                {"IsZDing", isPinned ? "1" : "0"},
                                                {"PlusAward", g.id == 4 ? "1" : "0"}});
      if (g.sports) {
        fnd::Value matchs = fnd::Value::array();
        const size_t k = static_cast<size_t>((day / LSH::kDay + g.id) % 4);
        matchs.append(fnd::Value::dictionary({{"HomeName", LSH::kHomes[k]}, {"AwayName", LSH::kAways[k]}}));
        item.set("Matchs", matchs);
        item.set("IsTonight", "0");
      } else {
        const LSH::Issue issue = g.fast ? LSH::fastIssue(t) : LSH::dailyIssue(t);
        item.set("Phase", issue.phase);
        item.set("DeadLine", LSH::timeText(issue.deadline));
        item.set("IsTonight", !g.fast && issue.deadline - t < LSH::kDay / 2 ? "1" : "0");
      }
      if (g.id == 2) item.set("Surplus", "123456789");
      if (g.id == 4) item.set("Surplus", "987654321");
      body.set(g.key, item);
    }
    fnd::Value order = fnd::Value::array();
    for (int id : sort) order.append(static_cast<int64_t>(id));
    body.set("sort", order);
    return SubInterfacePeerJson::plainItem(head, body);
  }
  if (type == 134) return SubInterfacePeerJson::plainItem(head, LSH::redList(t, data));
  (void)data;
  head.set("error", "1");
  head.set("msg", "暂无此服务");
  return SubInterfacePeerJson::plainItem(head, fnd::Value::dictionary());
}

}  // namespace quillon::peers
