// The basketball lottery's own books (service 202, games 131-135): the odds and lines its match
// lists offer, the history of a match's handicap and total lines (operation 101), and its
// tickets counted and priced from its own matches, lines, odds and final scores.
//
// A match is named by its game match id ("yyyyMMdd" and its place in the day, 1-4), as the
// football lists name theirs. Its handicap line (home side's points, x.5 between -9.5 and +9.5)
// and total line (150.5-199.5) open the day before it and move every half hour of the server's
// clock by -1, -0.5, 0, +0.5 or +1 (the handicap stays off whole numbers, so a handicap bet
// never ties); the odds move with them. Lists:
//   game131 [home loses, home wins]; game132 [home loses, line, home wins] against the line;
//   game134 [over, total line, under]; gameK133 / gameZ133 the away / home margins 1-5, 6-10,
//   11-15, 16-20, 21-25, 26+; "mGameVsible" 0xf0 (every play open).
//   202/<game>101 {"t" 0 handicap, 1 total; "matchId" the game match id}: {"detail": [{"Date"
//   (the line), "Time" ("MM-dd HH:mm"), "Trend" 1 up, -1 down, 0 first or unchanged}]}, one per
//   half hour since the line opened, oldest first, at most 12 (the newest is the list's line);
//   a match not on sale or a kind other than 0 or 1: "error" "1".
// Tickets: {"type": "JczqFushi", "GgType": ["m-n"], "Galls", "Bet": [{"OrderNumber" (the game
// match id, a number or text), "BetOption": [codes], "IsDan"}]}: codes 0/3 home loses / wins
// (131, and against the line for 132), 3/0 over / under (134), 11-16 away and 01-06 home margins
// (133); the mixed play 135 writes "code&play". A mode m-n takes every m matches (bankers in
// each) and, within them, combinations of a range of sizes; a mixed match takes one of its plays
// at a time. A combination's bets are the product of its options; once every match has its
// final score it pays the product of the winning options' odds as offered when the order was
// placed, times 2 yuan.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <functional>
#include <map>
#include <set>

#include "LotteryServer.h"
#include "LotteryServerPassModes.h"
#include "LotteryServerSportsTickets.h"
#include "SubInterfacePeerJson.h"
#include "TradeWire.h"

namespace quillon::peers {

namespace LotteryServerBasketball_detail {

constexpr int64_t kDay = 86400;

uint64_t mix(uint64_t x) {
  x ^= x >> 33;
  x *= 0xff51afd7ed558ccdULL;
  x ^= x >> 33;
  x *= 0xc4ceb9fe1a85ec53ULL;
  x ^= x >> 33;
  return x;
}

double oddsOf(uint64_t seed) { return 1.05 + static_cast<double>(mix(seed) % 895) / 100.0; }

std::string text2(double v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  return buf;
}
std::string text1(double v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%.1f", v);
  return buf;
}

std::string timeText(int64_t when, const char* format) {
  const std::time_t t = static_cast<std::time_t>(when);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[48];
  std::strftime(buf, sizeof buf, format, &tm);
  return buf;
}

// The day (midnight UTC) and place (0-3) of a game match id; none when it names no match.
std::optional<std::pair<int64_t, int>> dayOf(const std::string& id) {
  if (id.size() != 9) return std::nullopt;
  for (char c : id)
    if (c < '0' || c > '9') return std::nullopt;
  const int k = id[8] - '1';
  if (k < 0 || k > 3) return std::nullopt;
  std::tm tm{};
  tm.tm_year = std::stoi(id.substr(0, 4)) - 1900;
  tm.tm_mon = std::stoi(id.substr(4, 2)) - 1;
  tm.tm_mday = std::stoi(id.substr(6, 2));
  const int64_t day = static_cast<int64_t>(timegm(&tm));
  if (timeText(day, "%Y%m%d") != id.substr(0, 8)) return std::nullopt;
  return std::make_pair(day, k);
}

// The two lines at a half-hour slot: each opens at the slot a day before the match's day and
// moves by a hashed step every slot since.
struct Lines {
  double handicap = 0, total = 0;
};
Lines linesAt(uint64_t seed, int64_t openSlot, int64_t slot) {
  Lines l{static_cast<double>(static_cast<int64_t>(mix(seed) % 19) - 9) + (mix(seed) % 2 ? 0.5 : -0.5),
          150.5 + static_cast<double>(mix(seed + 1) % 50)};
  for (int64_t s = openSlot + 1; s <= slot; ++s) {
    const uint64_t h = mix(seed * 31 + static_cast<uint64_t>(s));
    const double steps[] = {-1, -0.5, 0, 0.5, 1};
    // The handicap moves by whole points (it stays x.5), the total by any step.
    l.handicap = std::clamp(l.handicap + (steps[h % 5] == 0.5 || steps[h % 5] == -0.5 ? 0 : steps[h % 5]), -9.5, 9.5);
    l.total = std::clamp(l.total + steps[(h >> 8) % 5], 140.0, 210.0);
  }
  return l;
}

// Option codes by play, in the order of the play's odds.
const std::vector<std::string>& codesOf(int play) {
  static const std::vector<std::string> winLoss = {"0", "3"}, overUnder = {"3", "0"},
                                        margins = {"11", "12", "13", "14", "15", "16", "01", "02", "03", "04", "05", "06"},
                                        none;
  switch (play) {
    case 131: case 132: return winLoss;
    case 134: return overUnder;
    case 133: return margins;
    default: return none;
  }
}

// The code of a play that wins on a final score at the lines offered.
std::string winningCode(int play, int home, int away, const Lines& lines) {
  const int margin = home - away;
  switch (play) {
    case 131: return margin > 0 ? "3" : "0";
    case 132: return static_cast<double>(margin) + lines.handicap > 0 ? "3" : "0";
    case 134: return static_cast<double>(home + away) > lines.total ? "3" : "0";
    case 133: {
      const int band = std::min(5, (std::abs(margin) - 1) / 5);
      return std::string(margin > 0 ? "0" : "1") + std::to_string(band + 1);
    }
    default: return "";
  }
}

using lottery_pass_modes::Mode;
// A basketball ticket passes eight matches at the most.
constexpr int kMostPassed = 8;

struct Leg {
  std::string id;
  bool dan = false;
  std::map<int, std::vector<std::string>> plays;  // play -> chosen codes
};
struct Ticket {
  std::vector<Leg> legs;
  std::vector<Mode> modes;
};

std::string idText(const fnd::Value& v) {
  if (v.isString()) return v.str();
  if (v.isInteger() && v.intValue() >= 0) return std::to_string(v.intValue());
  return "";
}

std::optional<Ticket> parse(uint32_t game, const fnd::Value& d) {
  if (game < 131 || game > 135 || !d.isDictionary() || d["type"].stringValue() != "JczqFushi") return std::nullopt;
  const fnd::Value bets = d["Bet"], modes = d["GgType"];
  if (!bets.isArray() || bets.count() == 0 || bets.count() > 15 || !modes.isArray() || modes.count() == 0)
    return std::nullopt;
  Ticket t;
  std::set<std::string> seen;
  for (size_t i = 0; i < bets.count(); ++i) {
    const fnd::Value b = bets[i];
    Leg leg;
    leg.id = idText(b["OrderNumber"]);
    leg.dan = b["IsDan"].isBool() && b["IsDan"].boolValue();
    if (leg.id.empty() || !seen.insert(leg.id).second || !b["BetOption"].isArray()) return std::nullopt;
    for (size_t j = 0; j < b["BetOption"].count(); ++j) {
      const fnd::Value o = b["BetOption"][j];
      if (!o.isString()) return std::nullopt;
      std::string code = o.str();
      int play = static_cast<int>(game);
      if (game == 135) {
        const size_t amp = code.find('&');
        if (amp == std::string::npos) return std::nullopt;
        const auto p = tradegateway::parseCount(code.substr(amp + 1));
        if (!p || *p < 131 || *p > 134) return std::nullopt;
        play = static_cast<int>(*p);
        code = code.substr(0, amp);
      } else if (code.find('&') != std::string::npos) {
        return std::nullopt;
      }
      const auto& offered = codesOf(play);
      if (std::find(offered.begin(), offered.end(), code) == offered.end()) return std::nullopt;
      auto& chosen = leg.plays[play];
      if (std::find(chosen.begin(), chosen.end(), code) != chosen.end()) return std::nullopt;  // twice
      chosen.push_back(code);
    }
    if (leg.plays.empty()) return std::nullopt;
    t.legs.push_back(std::move(leg));
  }
  for (size_t i = 0; i < modes.count(); ++i) {
    const std::string m = modes[i].stringValue();
    const size_t dash = m.find('-');
    const auto need = dash == std::string::npos ? std::nullopt : tradegateway::parseCount(m.substr(0, dash));
    const auto gen = dash == std::string::npos ? std::nullopt : tradegateway::parseCount(m.substr(dash + 1));
    const auto found = lottery_pass_modes::find(need, gen);
    if (!found || found->need > kMostPassed || static_cast<size_t>(found->need) > t.legs.size()) return std::nullopt;
    // The margin play (alone or in a mixed ticket) goes up to four matches only.
    bool margin = game == 133;
    for (const Leg& l : t.legs) margin = margin || l.plays.count(133);
    if (margin && found->need > 4) return std::nullopt;
    if (found->need == 1 && game != 133) {
      // A single bet is offered on the margin play only.
      for (const Leg& l : t.legs)
        if (l.plays.size() != 1 || !l.plays.count(133)) return std::nullopt;
    }
    t.modes.push_back(*found);
  }
  size_t dans = 0;
  for (const Leg& l : t.legs) dans += l.dan ? 1 : 0;
  for (const Mode& m : t.modes)
    if (dans > static_cast<size_t>(m.need)) return std::nullopt;
  return t;
}

// Calls `f` with every combination of (leg, play) the ticket makes; false when it makes too many.
// A mode of m matches takes every group of m that holds all the bankers (the rest from the
// other matches), and within each group every sub-combination of the mode's sizes.
bool eachCombination(const Ticket& t, const std::function<void(const std::vector<std::pair<const Leg*, int>>&)>& f) {
  std::vector<const Leg*> dans, drags;
  for (const Leg& l : t.legs) (l.dan ? dans : drags).push_back(&l);
  size_t made = 0;
  for (const Mode& mode : t.modes) {
    const size_t fromDrags = static_cast<size_t>(mode.need) - dans.size();
    std::vector<size_t> pick(fromDrags);
    std::function<void(size_t, size_t)> choose = [&](size_t at, size_t from) {
      if (made > 2'000'000) return;
      if (at == fromDrags) {
        std::vector<const Leg*> legs = dans;
        for (size_t i : pick) legs.push_back(drags[i]);
        // Sub-combinations of each size in the mode's range.
        for (int size = mode.smallest; size <= mode.largest; ++size) {
          std::vector<size_t> sub(static_cast<size_t>(size));
          std::function<void(size_t, size_t)> within = [&](size_t a, size_t b) {
            if (a == sub.size()) {
              // Bankers are in every group of the mode's matches; within a group every
              // sub-combination counts, with or without them.
              // Every way of giving each leg one of its plays.
              std::vector<std::pair<const Leg*, int>> combination;
              std::function<void(size_t)> plays = [&](size_t i) {
                if (i == sub.size()) {
                  ++made;
                  f(combination);
                  return;
                }
                for (const auto& [play, codes] : legs[sub[i]]->plays) {
                  combination.emplace_back(legs[sub[i]], play);
                  plays(i + 1);
                  combination.pop_back();
                }
              };
              plays(0);
              return;
            }
            for (size_t i = b; i < legs.size(); ++i) {
              sub[a] = i;
              within(a + 1, i + 1);
            }
          };
          within(0, 0);
        }
        return;
      }
      for (size_t i = from; i < drags.size(); ++i) {
        pick[at] = i;
        choose(at + 1, i + 1);
      }
    };
    choose(0, 0);
  }
  return made <= 2'000'000;
}

}  // namespace LotteryServerBasketball_detail

namespace LSB = LotteryServerBasketball_detail;

std::optional<LotteryServer::BasketballFixture> LotteryServer::basketballFixture(const std::string& gameMatchId,
                                                                                 int64_t at) const {
  const auto day = LSB::dayOf(gameMatchId);
  if (!day) return std::nullopt;
  const auto [d, k] = *day;
  const uint64_t seed = LSB::mix(static_cast<uint64_t>(d / LSB::kDay) * 135 + static_cast<uint64_t>(k));
  BasketballFixture f;
  f.start = d + (11 + k) * 3600;
  f.close = f.start - 600;
  const int64_t openSlot = (d - LSB::kDay) / 1800, slot = std::clamp<int64_t>(at / 1800, openSlot, f.close / 1800);
  const LSB::Lines lines = LSB::linesAt(seed, openSlot, slot);
  f.handicap = lines.handicap;
  f.total = lines.total;
  const uint64_t odds = LSB::mix(seed ^ static_cast<uint64_t>(slot));
  const auto list = [&](uint64_t base, int n) {
    std::vector<double> out;
    for (int i = 0; i < n; ++i) out.push_back(std::round(LSB::oddsOf(odds + base * 97 + static_cast<uint64_t>(i)) * 100) / 100);
    return out;
  };
  f.odds[131] = list(1, 2);
  f.odds[132] = list(2, 2);
  f.odds[134] = list(3, 2);
  f.odds[133] = list(4, 12);
  return f;
}

void LotteryServer::basketballOdds(fnd::Value& item, const std::string& gameMatchId, int64_t at) const {
  const auto f = basketballFixture(gameMatchId, at);
  if (!f) return;
  const auto texts = [](const std::vector<double>& v, size_t from, size_t n) {
    fnd::Value list = fnd::Value::array();
    for (size_t i = from; i < from + n; ++i) list.append(LSB::text2(v[i]));
    return list;
  };
  item.set("game131", texts(f->odds.at(131), 0, 2));
  item.set("game132", fnd::Value::array({LSB::text2(f->odds.at(132)[0]), LSB::text1(f->handicap), LSB::text2(f->odds.at(132)[1])}));
  item.set("game134", fnd::Value::array({LSB::text2(f->odds.at(134)[0]), LSB::text1(f->total), LSB::text2(f->odds.at(134)[1])}));
  item.set("gameK133", texts(f->odds.at(133), 0, 6));
  item.set("gameZ133", texts(f->odds.at(133), 6, 6));
  item.set("mGameVsible", 0xf0);
}

fnd::Value LotteryServer::basketballLineHistory(const fnd::Value& data) {
  const int64_t type = data["type"].isString() ? tradegateway::parseCount(data["type"].str()).value_or(0) : data["type"].intValue();
  fnd::Value head = SubInterfacePeerJson::header(202, static_cast<uint32_t>(type),
                                                 fnd::Value::dictionary({{"serverTime", serverTime()}}));
  const auto refuse = [&](const char* why) {
    head.set("error", "1");
    head.set("msg", why);
    return SubInterfacePeerJson::plainItem(head, fnd::Value::dictionary());
  };
  const std::string kind = LSB::idText(data["t"]);
  const std::string id = LSB::idText(data["matchId"]);
  if (kind != "0" && kind != "1") return refuse("暂无此类变化");
  const int64_t t = now();
  const auto day = LSB::dayOf(id);
  const auto fixture = basketballFixture(id, t);
  if (!day || !fixture || t >= fixture->close || t < day->first - LSB::kDay) return refuse("暂无此场比赛数据");
  const uint64_t seed = LSB::mix(static_cast<uint64_t>(day->first / LSB::kDay) * 135 + static_cast<uint64_t>(day->second));
  const int64_t openSlot = (day->first - LSB::kDay) / 1800, slot = t / 1800;
  fnd::Value detail = fnd::Value::array();
  double before = 0;
  for (int64_t s = std::max(openSlot, slot - 11); s <= slot; ++s) {
    const LSB::Lines l = LSB::linesAt(seed, openSlot, s);
    const double v = kind == "0" ? l.handicap : l.total;
    const int trend = s == std::max(openSlot, slot - 11) ? 0 : v > before ? 1 : v < before ? -1 : 0;
    detail.append(fnd::Value::dictionary({{"Date", kind == "0" && v > 0 ? "+" + LSB::text1(v) : LSB::text1(v)},
                                          {"Time", LSB::timeText(s * 1800, "%m-%d %H:%M")},
                                          {"Trend", trend}}));
    before = v;
  }
  head.set("error", "0");
  return SubInterfacePeerJson::plainItem(head, fnd::Value::dictionary({{"detail", detail}}));
}

void LotteryServer::basketballOutcome(uint32_t game, fnd::Value& match) const {
  const std::string id = match["MatchId"].stringValue();
  const auto start = basketballFixture(id, 0);
  const auto fixture = start ? basketballFixture(id, start->close) : std::nullopt;
  if (!fixture) return;
  const int home = static_cast<int>(match["HomeScore"].intValue()), away = static_cast<int>(match["AwayScore"].intValue());
  const LSB::Lines lines{fixture->handicap, fixture->total};
  const bool homeWins = LSB::winningCode(game == 132 ? 132 : 131, home, away, lines) == "3";
  std::string result = homeWins ? "主胜" : "客胜", line;
  if (game == 132) line = LSB::text1(fixture->handicap);
  if (game == 134) {
    result = LSB::winningCode(134, home, away, lines) == "3" ? "大" : "小";
    line = LSB::text1(fixture->total);
  }
  if (game == 133) {
    static const char* bands[] = {"1-5", "6-10", "11-15", "16-20", "21-25", "26+"};
    const std::string code = LSB::winningCode(133, home, away, lines);
    result = std::string(code[0] == '0' ? "主胜" : "客胜") + bands[code[1] - '1'];
  }
  match.set("Result", result);
  match.set("Rqs", line);
}

std::optional<int64_t> LotteryServer::basketballNotes(uint32_t game, const fnd::Value& description, int64_t at) const {
  const auto ticket = LSB::parse(game, description);
  if (!ticket) return std::nullopt;
  for (const auto& leg : ticket->legs) {
    const auto fixture = basketballFixture(leg.id, at);
    if (!fixture || at >= fixture->close || at < fixture->start - 2 * LSB::kDay) return std::nullopt;  // not on sale
  }
  int64_t notes = 0;
  const bool counted = LSB::eachCombination(*ticket, [&](const std::vector<std::pair<const LSB::Leg*, int>>& c) {
    int64_t bets = 1;
    for (const auto& [leg, play] : c) bets *= static_cast<int64_t>(leg->plays.at(play).size());
    notes += bets;
  });
  if (!counted || notes <= 0 || notes > 100'000'000) return std::nullopt;
  return notes;
}

std::optional<double> LotteryServer::basketballPrize(uint32_t game, const fnd::Value& description, int64_t at) const {
  const auto ticket = LSB::parse(game, description);
  if (!ticket) return std::nullopt;
  return lottery_sports_tickets::prize(
      *ticket, [&](const std::string& id) { return basketballFixture(id, at); },
      [&](const std::string& id) { return basketballScore(id); }, LSB::eachCombination, LSB::codesOf,
      [](int play, const BasketballFixture& fixture, const SportsScore& score) {
        return LSB::winningCode(play, score.home, score.away, {fixture.handicap, fixture.total});
      });
}

}  // namespace quillon::peers

namespace quillon::peers {

std::optional<std::vector<std::vector<LotteryServer::TicketLeg>>> LotteryServer::basketballTicketLegs(
    uint32_t game, const fnd::Value& description, int64_t at, size_t most) const {
  const auto ticket = LSB::parse(game, description);
  if (!ticket) return std::nullopt;
  return lottery_sports_tickets::ticketLegs(
      *ticket, [&](const std::string& id) { return basketballFixture(id, at); }, LSB::eachCombination, LSB::codesOf,
      [](int, const std::string& code) { return code; }, most);
}

}  // namespace quillon::peers
