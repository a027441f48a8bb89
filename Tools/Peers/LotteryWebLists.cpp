#include "LotteryWebLists.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "Foundation/Json.h"
#include "Foundation/Value.h"

namespace quillon::peers {

namespace lottery_web_lists_detail {

struct Game {
  int id;
  const char* name;
  const char* lottery;  // the issuing lottery
  int balls;            // numbers drawn
  int top;              // 9: digits 0-9; else balls 1..top
  int backFrom;         // index of the first back-area ball (0: none)
  int backTop;          // the back area's top ball
  int daysApart;        // days between two draws
};

constexpr std::array<Game, 9> kGames = {{
    {1, "福彩3D", "中国福利彩票", 3, 9, 0, 0, 1},
    {2, "双色球", "中国福利彩票", 7, 33, 6, 16, 2},
    {3, "七乐彩", "中国福利彩票", 8, 30, 7, 30, 2},
    {4, "大乐透", "中国体育彩票", 7, 35, 5, 12, 2},
    {5, "排列3", "中国体育彩票", 3, 9, 0, 0, 1},
    {6, "排列5", "中国体育彩票", 5, 9, 0, 0, 1},
    {7, "七星彩", "中国体育彩票", 7, 9, 0, 0, 3},
    {101, "胜负彩", "中国体育彩票", 14, 0, 0, 0, 3},
    {102, "任选九", "中国体育彩票", 14, 0, 0, 0, 3},
}};

// The newest issue of every game, and the day it was drawn (days since 1970).
constexpr int kNewestIssue = 2026150;
constexpr int kNewestDay = 20453;  // 2025-12-31

uint64_t mix(uint64_t x) {
  x += 0x9e3779b97f4a7c15ULL;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
  return x ^ (x >> 31);
}

const Game* gameOf(int id) {
  for (const Game& g : kGames)
    if (g.id == id) return &g;
  return nullptr;
}

// The k-th newest draw (k from 0).
std::string issueOf(int k) { return std::to_string(kNewestIssue - k); }

std::string drawTimeOf(const Game& g, int k) {
  using namespace std::chrono;
  const year_month_day day{sys_days{days{kNewestDay - k * g.daysApart}}};
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02u-%02u 21:30:00", static_cast<int>(day.year()),
                static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
  return buf;
}

std::string resultOf(const Game& g, int k) {
  uint64_t h = mix(static_cast<uint64_t>(g.id) * 1000003ULL + static_cast<uint64_t>(k));
  std::string out;
  if (g.top == 0) {  // the pools: 14 marks 3 (home win), 1 (draw), 0 (away win)
    for (int i = 0; i < g.balls; ++i) {
      h = mix(h + static_cast<uint64_t>(i));
      out += (i ? "," : "") + std::string(1, "310"[h % 3]);
    }
    return out;
  }
  if (g.top == 9) {  // digits run together
    for (int i = 0; i < g.balls; ++i) {
      h = mix(h + static_cast<uint64_t>(i));
      out += static_cast<char>('0' + h % 10);
    }
    return out;
  }
  const int front = g.backFrom ? g.backFrom : g.balls;
  auto area = [&](int count, int top) {
    std::vector<int> taken;
    while (static_cast<int>(taken.size()) < count) {
      h = mix(h + taken.size());
      const int v = 1 + static_cast<int>(h % static_cast<uint64_t>(top));
      if (std::find(taken.begin(), taken.end(), v) == taken.end()) taken.push_back(v);
    }
    std::sort(taken.begin(), taken.end());
    std::string text;
    for (size_t i = 0; i < taken.size(); ++i) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "%02d", taken[i]);
      text += (i ? "," : "") + std::string(buf);
    }
    return text;
  };
  out = area(front, g.top);
  if (g.backFrom) out += "|" + area(g.balls - front, g.backTop);
  return out;
}

fnd::Value announcement(const Game& g, int k, const std::string& base) {
  fnd::Value item = fnd::Value::dictionary({{"GameId", issueOf(k)},
                                             {"GameName", g.name},
                                             {"LotteryName", g.lottery},
                                             {"GameTypeId", g.id},
                                             {"DrawTime", drawTimeOf(g, k)},
                                             {"Result", resultOf(g, k)},
                                             {"ResultPreview", resultOf(g, k)},
                                             {"Url", base + LotteryWebLists::listPath(g.id, 1)}});
  if (g.top == 0) {
    const uint64_t h = mix(static_cast<uint64_t>(k) + 77);
    item.set("Team", fnd::Value::dictionary({{"HomeTeam", "曼联"},
                                             {"AwayTeam", "切尔西"},
                                             {"HomeScore", static_cast<int64_t>(h % 4)},
                                             {"AwayScore", static_cast<int64_t>((h >> 8) % 3)},
                                             {"EndTime", drawTimeOf(g, k)}}));
  }
  return item;
}

fnd::Value detail(const Game& g, int k, const std::string& base) {
  fnd::Value d = announcement(g, k, base);
  d.set("Team", fnd::Value());
  uint64_t h = mix(static_cast<uint64_t>(g.id) * 31 + static_cast<uint64_t>(k));
  auto next = [&](uint64_t modulo) {
    h = mix(h);
    return static_cast<int64_t>(h % modulo);
  };
  const std::string amount = std::to_string(300000000 + next(90000000));
  d.set("GlobalAmount", amount);
  d.set("GlobalSurplus", std::to_string(800000000 + next(200000000)));
  switch (g.id) {
    case 1:
    case 5:
      d.set("ZhiXuan", 2000 + next(3000));
      d.set("ZuSan", g.id == 1 && k % 2 ? 0 : 1000 + next(2000));
      d.set("ZuLiu", 3000 + next(4000));
      d.set("ZhiXuanAmt", int64_t{1040});
      d.set("ZuSanAmt", int64_t{346});
      d.set("ZuLiuAmt", int64_t{173});
      break;
    case 6:
      d.set("WinCount", 10 + next(90));
      d.set("WinAmt", int64_t{100000});
      break;
    case 101:
    case 102:
      d.set("Game14GlobalAmont", amount);
      d.set("Game14GlobalSurplus", std::to_string(next(5000000)));
      d.set("Game14WinCount1", next(20));
      d.set("Game14WinCount2", 50 + next(300));
      d.set("Game14WinAmt1", 500000 + next(400000));
      d.set("Game14WinAmt2", 10000 + next(20000));
      d.set("Game9GlobalAmount", std::to_string(20000000 + next(9000000)));
      d.set("Game9GlobalSurplus", "0");
      d.set("Game9WinCount", 500 + next(3000));
      d.set("Game9WinAmt", 500 + next(2000));
      break;
    default: {
      // The tiered games: fewer winners and larger amounts the higher the tier.
      static constexpr int64_t kAmounts[] = {0, 6000000, 150000, 3000, 200, 10, 5, 5};
      for (int tier = 1; tier <= 7; ++tier) {
        const int64_t winners = tier == 1 ? next(8) : (int64_t{1} << (2 * tier)) + next(int64_t{1} << (2 * tier));
        d.set("WinCount" + std::to_string(tier), winners);
        d.set("WinAmt" + std::to_string(tier), tier <= 2 ? kAmounts[tier] + next(100000) : kAmounts[tier]);
      }
      if (g.id == 4) {
        d.set("WinCount8", 1000000 + next(200000));
        d.set("WinAmt8", int64_t{5});
        for (int tier = 1; tier <= 7; ++tier) {
          d.set("WinAddCount" + std::to_string(tier), next(int64_t{4} << (2 * tier)));
          d.set("WinAmtAdd" + std::to_string(tier), tier <= 2 ? 3000000 + next(50000) : kAmounts[tier] / 2);
        }
      }
    }
  }
  return d;
}

fnd::Value listPage(const Game& g, int page, const std::string& base) {
  fnd::Value list = fnd::Value::array();
  for (int i = 0; i < LotteryWebLists::kPageSize; ++i)
    list.append(announcement(g, (page - 1) * LotteryWebLists::kPageSize + i, base));
  const std::string next = page < LotteryWebLists::kListPages ? base + LotteryWebLists::listPath(g.id, page + 1) : "";
  return fnd::Value::array({fnd::Value::dictionary(
      {{"header", fnd::Value::dictionary({{"nextPage", next}, {"vs", LotteryWebLists::kVersion}})}, {"list", list}})});
}

fnd::Value homeItem(const Game& g, const std::string& base) {
  return fnd::Value::dictionary({{"Title", std::string(g.name) + " 第" + issueOf(0) + "期"},
                                 {"Type", g.id == 101 ? 121 : g.id},
                                 {"Href", base + LotteryWebLists::listPath(g.id, 1)},
                                 {"Src", base + "/wap/data/lottery/czsm/index.html"},
                                 {"GlobalSurplus", std::to_string(800000000 + g.id)},
                                 {"StartTime", drawTimeOf(g, 0)},
                                 {"WinedCount", int64_t{12}},
                                 {"IsTonight", int64_t{1}}});
}

fnd::Value homeConfig(const std::string& base) {
  fnd::Value quick3 = fnd::Value::dictionary({{"Title", "快3 每10分钟开奖"},
                                              {"Type", int64_t{205}},
                                              {"Href", base + "/wap/data/lottery/czsm/ks.html"},
                                              {"StartTime", drawTimeOf(kGames[0], 0)},
                                              {"WinedCount", int64_t{88}},
                                              {"IsTonight", int64_t{0}}});
  fnd::Value pools = fnd::Value::dictionary({{"Title", "胜负彩 焦点战"},
                                             {"Type", int64_t{121}},
                                             {"Home", "曼联"},
                                             {"HomeIco", base + "/images/team/home.png"},
                                             {"Away", "切尔西"},
                                             {"AwayIco", base + "/images/team/away.png"},
                                             {"StartTime", drawTimeOf(kGames[7], 0)},
                                             {"IsTonight", int64_t{1}}});
  fnd::Value ad = fnd::Value::dictionary({{"Title", "理性购彩 快乐生活"},
                                          {"Src", base + "/images/lottery/banner.png"},
                                          {"Href", base + "/wap/data/lottery/czsm/index.html"}});
  fnd::Value games = fnd::Value::array({homeItem(kGames[1], base), quick3, pools});
  return fnd::Value::dictionary(
      {{"header", fnd::Value::dictionary({{"vs", LotteryWebLists::kVersion}, {"error", int64_t{0}}})},
       {"data", fnd::Value::dictionary({{"guanggao", ad},
                                        {"kuai3", quick3},
                                        {"sseqiu", homeItem(kGames[1], base)},
                                        {"zucai", pools},
                                        {"tuiguang", fnd::Value::dictionary({{"Title", "新用户首充送彩金"}})},
                                        {"games", games}})}});
}

// "<prefix><digits>[_<digits>].json" -> the numbers; none for any other file name.
std::optional<std::vector<int>> numbersOf(const std::string& file, const std::string& prefix, size_t count) {
  if (file.rfind(prefix, 0) != 0 || file.size() < prefix.size() + 5 || file.substr(file.size() - 5) != ".json")
    return std::nullopt;
  const std::string middle = file.substr(prefix.size(), file.size() - prefix.size() - 5);
  std::vector<int> numbers;
  size_t from = 0;
  while (from <= middle.size()) {
    const size_t end = std::min(middle.find('_', from), middle.size());
    const std::string part = middle.substr(from, end - from);
    if (part.empty() || part.size() > 6 || !std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; }))
      return std::nullopt;
    numbers.push_back(std::stoi(part));
    from = end + 1;
  }
  if (numbers.size() != count) return std::nullopt;
  return numbers;
}

}  // namespace lottery_web_lists_detail

namespace LWL = lottery_web_lists_detail;

bool LotteryWebLists::owns(const std::string& path) { return path.rfind(kFolder, 0) == 0 || path == kHomeConfig; }

std::string LotteryWebLists::listPath(int game, int page) {
  return std::string(kFolder) + "list_" + std::to_string(game) + "_" + std::to_string(page) + ".json";
}

std::string LotteryWebLists::detailPath(int game) { return std::string(kFolder) + "detail_" + std::to_string(game) + ".json"; }

std::optional<std::string> LotteryWebLists::document(const std::string& path, const std::string& base) {
  if (path == kHomeConfig) return fnd::json::write(LWL::homeConfig(base));
  if (path.rfind(kFolder, 0) != 0) return std::nullopt;
  const std::string file = path.substr(std::string(kFolder).size());
  if (file == "index.json") {
    fnd::Value list = fnd::Value::array();
    for (const LWL::Game& g : LWL::kGames) list.append(LWL::announcement(g, 0, base));
    return fnd::json::write(list);
  }
  if (auto n = LWL::numbersOf(file, "list_", 2)) {
    const LWL::Game* g = LWL::gameOf((*n)[0]);
    if (!g || (*n)[1] < 1 || (*n)[1] > kListPages) return std::nullopt;
    return fnd::json::write(LWL::listPage(*g, (*n)[1], base));
  }
  if (auto n = LWL::numbersOf(file, "detail_", 1)) {
    const LWL::Game* g = LWL::gameOf((*n)[0]);
    if (!g) return std::nullopt;
    fnd::Value list = fnd::Value::array();
    for (int k = 0; k < kDetailDraws; ++k) list.append(LWL::detail(*g, k, base));
    return fnd::json::write(list);
  }
  return std::nullopt;
}

}  // namespace quillon::peers
