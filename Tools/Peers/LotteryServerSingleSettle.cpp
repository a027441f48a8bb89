// The lottery server's book of the tickets bet on matches named within an issue: the single match
// (service 201, plays 111-115) and the world-cup champion bet (play 125 of service 200), counted
// and priced from the server's own matches, odds, teams and results; and the football lottery's
// rule for betting a match alone.
//
// Single match. Its matches are the football list's (LotteryServerMatches.cpp: the same days,
// places, teams, closing times and results), numbered through the issue. Options by play, as the
// order writes them: 111 win/draw/loss 3/1/0 of the result with the match's handicap ("mRqs")
// added to the home side; 112 up/down odd/even 0 上单, 1 上双, 2 下单, 3 下双 (up: three goals or
// more; odd: an odd number of goals); 113 the goals 0-7 (7: seven or more); 114 home × 10 + away of
// the 25 scores the play lists (90 any other home win, 99 any other draw, 9 any other away win);
// 115 half-time × 10 + full-time result. The pass modes are the play's (111: 单关 and 2串1 to
// 15串1; 112, 113, 115: 单关 to 6串1; the fifteen combined modes 2串3 ... 6串63 of all four; 114:
// 单关, 2串1, 3串1, 2串3, 3串4, 3串7); a ticket's combinations are those of the football lottery's
// pass modes (LotteryServerSports.cpp), one play per ticket.
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <limits>

#include "Foundation/Json.h"
#include "LotteryServer.h"
#include "SubInterfacePeerJson.h"
#include "TradeWire.h"

namespace quillon::peers {

namespace LotteryServerSingleSettle_detail {

constexpr int64_t kDay = 86400;

std::optional<int64_t> wholeOf(const fnd::Value& v) {
  if (v.isInteger()) return v.intValue();
  if (!v.isString()) return std::nullopt;
  const auto n = tradegateway::parseCount(v.str());
  if (!n || *n > 1'000'000) return std::nullopt;
  return static_cast<int64_t>(*n);
}

std::string dayText(int64_t day) {
  const std::time_t t = static_cast<std::time_t>(day);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[48];
  std::snprintf(buf, sizeof buf, "%04d%02d%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
  return buf;
}

int64_t midnightOf(int64_t t) { return t - ((t % kDay) + kDay) % kDay; }

const std::vector<int>& codesOf(int play) {
  static const std::vector<int> winDrawLoss = {3, 1, 0};
  static const std::vector<int> upDown = {0, 1, 2, 3};
  static const std::vector<int> goals = {0, 1, 2, 3, 4, 5, 6, 7};
  static const std::vector<int> scores = {90, 10, 20, 21, 30, 31, 32, 40, 41, 42, 99, 0, 11,
                                          22, 33, 9,  1,  2,  12, 3,  13, 23, 4,  14, 24};
  static const std::vector<int> halfFull = {33, 31, 30, 13, 11, 10, 3, 1, 0};
  static const std::vector<int> none;
  switch (play) {
    case 111: return winDrawLoss;
    case 112: return upDown;
    case 113: return goals;
    case 114: return scores;
    case 115: return halfFull;
    default: return none;
  }
}

// The football play whose options hold the same codes (so its pass-mode maths counts the ticket).
int countingPlay(int play) {
  switch (play) {
    case 111: return 128;
    case 112: case 113: return 123;
    case 114: return 122;
    default: return 124;
  }
}

bool offersMode(int play, int need, int generate) {
  if (generate == 1) return need >= 1 && need <= (play == 111 ? 15 : play == 114 ? 3 : 6);
  static const std::pair<int, int> combined[] = {{2, 3}, {3, 4},  {3, 7},  {4, 5},  {4, 11}, {4, 15}, {5, 6},  {5, 16},
                                                 {5, 26}, {5, 31}, {6, 7}, {6, 22}, {6, 42}, {6, 57}, {6, 63}};
  const size_t offered = play == 114 ? 3 : std::size(combined);
  for (size_t i = 0; i < offered; ++i)
    if (combined[i].first == need && combined[i].second == generate) return true;
  return false;
}

int mark(int a, int b) { return a > b ? 3 : a == b ? 1 : 0; }

int winningCode(int play, const LotteryServer::SportsScore& s, int64_t handicap) {
  const int h = s.home, a = s.away;
  switch (play) {
    case 111: return mark(h + static_cast<int>(handicap), a);
    case 112: return (h + a >= 3 ? 0 : 2) + ((h + a) % 2 == 1 ? 0 : 1);
    case 113: return std::min(h + a, 7);
    case 114: {
      const auto& listed = codesOf(114);
      const int code = h * 10 + a;
      if (h <= 4 && a <= 4 && std::find(listed.begin(), listed.end(), code) != listed.end()) return code;
      return h > a ? 90 : h == a ? 99 : 9;
    }
    case 115: return mark(s.homeHalf, s.awayHalf) * 10 + mark(h, a);
    default: return -1;
  }
}

struct Leg {
  std::string id;  // the football list's game match id
  bool banker = false;
  std::vector<int> codes;
};
struct Mode {
  std::string text;
  int need = 0;
};
struct Ticket {
  std::vector<Mode> modes;
  std::vector<Leg> legs;
};

// A single-match ticket of `play` on the issue of `issueDay`; none when it is not one.
std::optional<Ticket> parse(int play, int64_t issueDay, const fnd::Value& d) {
  if (!d.isDictionary()) return std::nullopt;
  const fnd::Value modes = d["GgType"], bets = d["Bet"];
  if (!modes.isArray() || !bets.isArray() || modes.count() == 0 || bets.count() == 0 || bets.count() > 15)
    return std::nullopt;
  Ticket t;
  for (size_t i = 0; i < modes.count(); ++i) {
    const std::string text = modes[i].isString() ? modes[i].str() : "";
    const size_t dash = text.find('-');
    if (dash == std::string::npos) return std::nullopt;
    const auto need = wholeOf(fnd::Value(text.substr(0, dash))), generate = wholeOf(fnd::Value(text.substr(dash + 1)));
    if (!need || !generate || !offersMode(play, static_cast<int>(*need), static_cast<int>(*generate))) return std::nullopt;
    t.modes.push_back({text, static_cast<int>(*need)});
  }
  const auto& offered = codesOf(play);
  for (size_t i = 0; i < bets.count(); ++i) {
    const fnd::Value bet = bets[i], options = bet["BetOption"];
    const auto number = wholeOf(bet["OrderNumber"]);
    if (!number || *number < 1 || *number > 8 || !options.isArray() || options.count() == 0) return std::nullopt;
    Leg leg;
    leg.id = dayText(issueDay + (*number - 1) / 4 * kDay) + std::to_string((*number - 1) % 4 + 1);
    leg.banker = bet["IsDan"].isBool() && bet["IsDan"].boolValue();
    for (size_t j = 0; j < options.count(); ++j) {
      const auto code = wholeOf(options[j]);
      if (!code || std::find(offered.begin(), offered.end(), *code) == offered.end()) return std::nullopt;
      leg.codes.push_back(static_cast<int>(*code));
    }
    t.legs.push_back(std::move(leg));
  }
  return t;
}

// The ticket as the football lottery's description of `countingPlay` (the same combinations).
fnd::Value footballForm(const Ticket& t) {
  fnd::Value modes = fnd::Value::array(), bets = fnd::Value::array();
  for (const Mode& m : t.modes) modes.append(m.text);
  for (const Leg& leg : t.legs) {
    fnd::Value options = fnd::Value::array();
    for (int code : leg.codes) options.append(std::to_string(code));
    bets.append(fnd::Value::dictionary({{"OrderNumber", leg.id}, {"BetOption", options}, {"IsDan", leg.banker}}));
  }
  return fnd::Value::dictionary({{"GgType", modes}, {"Bet", bets}});
}

struct Team {
  const char* name;
  const char* sp;
};
constexpr Team kChampionTeams[] = {{"巴西", "4.50"},   {"德国", "12.00"}, {"阿根廷", "6.00"}, {"法国", "5.50"},
                                   {"西班牙", "8.00"}, {"英格兰", "9.00"}, {"葡萄牙", "15.00"}, {"荷兰", "20.00"}};

// The final of a year's champion issue: 18 December, 15:00 UTC.
int64_t finalOf(int year) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = 11;
  tm.tm_mday = 18;
  tm.tm_hour = 15;
  return static_cast<int64_t>(timegm(&tm));
}

std::optional<int> yearOfIssue(const std::string& issue) {
  if (issue.size() != 7 || issue.compare(4, 3, "001") != 0) return std::nullopt;
  const auto year = tradegateway::parseCount(issue.substr(0, 4));
  if (!year || *year < 1970) return std::nullopt;
  return static_cast<int>(*year);
}

// The distinct team numbers of a champion ticket; none when it holds another number or none.
std::optional<std::vector<int64_t>> championNumbers(const fnd::Value& d) {
  if (!d.isDictionary() || !d["Numbers"].isArray() || d["Numbers"].count() == 0) return std::nullopt;
  const fnd::Value list = d["Numbers"];
  std::vector<int64_t> out;
  for (size_t i = 0; i < list.count(); ++i) {
    const auto n = wholeOf(list[i]);
    if (!n || *n < 1 || *n > static_cast<int64_t>(std::size(kChampionTeams)) ||
        std::find(out.begin(), out.end(), *n) != out.end())
      return std::nullopt;
    out.push_back(*n);
  }
  return out;
}

uint64_t mix(uint64_t x) {
  x ^= x >> 31;
  x *= 0x9e3779b97f4a7c15ULL;
  x ^= x >> 29;
  return x;
}

}  // namespace LotteryServerSingleSettle_detail

namespace LSSS = LotteryServerSingleSettle_detail;

// ---------------------------------------------------------------- football: a match bet alone

std::vector<int> LotteryServer::playsSoldAlone(const std::string& gameMatchId) {
  std::vector<int> plays = singleGamePlays(gameMatchId);
  if (std::find(plays.begin(), plays.end(), 122) == plays.end()) plays.push_back(122);
  return plays;
}

bool LotteryServer::sportsSinglesSoldAlone(uint32_t game, const fnd::Value& d) const {
  const auto soldAlone = [](const std::string& id, int play) {
    const auto plays = playsSoldAlone(id);
    return std::find(plays.begin(), plays.end(), play) != plays.end();
  };
  // The play of an option text ("code", or "code&play" on the mixed play); 0 when unreadable.
  const auto playOf = [game](const fnd::Value& option) -> int {
    if (game != 127) return static_cast<int>(game);
    const std::string text = option.isString() ? option.str() : "";
    const size_t amp = text.find('&');
    return amp == std::string::npos ? 0 : static_cast<int>(LSSS::wholeOf(fnd::Value(text.substr(amp + 1))).value_or(0));
  };
  const auto idOf = [](const fnd::Value& v) {
    return v.isInteger() ? std::to_string(v.intValue()) : v.isString() ? v.str() : std::string();
  };
  if (!d.isDictionary()) return true;  // the count refuses what is no ticket
  if (d["__type"].isString() && d["__type"].str() == "JczqJjyh") {
    const fnd::Value lines = d["JcJjyhBetModels"];
    for (size_t i = 0; lines.isArray() && i < lines.count(); ++i) {
      const fnd::Value line = lines[i];
      if (!line["GgType"].isString() || line["GgType"].str() != "单关" || !line["Bet"].isArray() ||
          line["Bet"].count() != 1)
        continue;
      const fnd::Value leg = line["Bet"][0];
      if (leg["BetOption"].isArray() && leg["BetOption"].count() > 0 &&
          !soldAlone(idOf(leg["OrderNumber"]), playOf(leg["BetOption"][0])))
        return false;
    }
    return true;
  }
  const fnd::Value modes = d["GgType"], bets = d["Bet"];
  bool singles = false;
  for (size_t i = 0; modes.isArray() && i < modes.count(); ++i)
    singles = singles || (modes[i].isString() && sportsModeHasSingles(modes[i].str()));
  if (!singles) return true;
  for (size_t i = 0; bets.isArray() && i < bets.count(); ++i) {
    const fnd::Value options = bets[i]["BetOption"];
    for (size_t j = 0; options.isArray() && j < options.count(); ++j)
      if (!soldAlone(idOf(bets[i]["OrderNumber"]), playOf(options[j]))) return false;
  }
  return true;
}

// ---------------------------------------------------------------- single match

std::optional<int64_t> LotteryServer::singleMatchNotes(uint32_t game, const std::string& issue,
                                                       const fnd::Value& description, int64_t at) const {
  if (game < 111 || game > 115) return std::nullopt;
  // Only the issue on sale: the one named by the day.
  const int64_t issueDay = LSSS::midnightOf(at);
  if (issue != LSSS::dayText(issueDay)) return std::nullopt;
  const auto ticket = LSSS::parse(static_cast<int>(game), issueDay, description);
  if (!ticket) return std::nullopt;
  return sportsNotes(static_cast<uint32_t>(LSSS::countingPlay(static_cast<int>(game))), LSSS::footballForm(*ticket), at);
}

std::optional<double> LotteryServer::singleMatchPrize(uint32_t game, const fnd::Value& description,
                                                      int64_t placedAt) const {
  const int play = static_cast<int>(game);
  const auto ticket = LSSS::parse(play, LSSS::midnightOf(placedAt), description);
  if (!ticket) return std::nullopt;
  // Every match decided first. Then each match keeps one option, its winning one when it was
  // chosen: the ticket's combinations, one bet each, win where every match's option is a winner.
  std::map<std::string, SportsFixture> fixtures;
  std::map<std::string, int> winners;
  LSSS::Ticket decided{ticket->modes, {}};
  for (const auto& leg : ticket->legs) {
    const auto fixture = sportsFixture(leg.id, placedAt);
    const auto score = sportsScore(leg.id);
    if (!fixture || !score) return std::nullopt;
    fixtures[leg.id] = *fixture;
    const int won = LSSS::winningCode(play, *score, fixture->handicap);
    winners[leg.id] = won;
    const bool chosen = std::find(leg.codes.begin(), leg.codes.end(), won) != leg.codes.end();
    decided.legs.push_back({leg.id, leg.banker, {chosen ? won : leg.codes.front()}});
  }
  const auto bets = sportsSingleBets(static_cast<uint32_t>(LSSS::countingPlay(play)), LSSS::footballForm(decided),
                                     placedAt, std::numeric_limits<size_t>::max());
  if (!bets) return std::nullopt;
  const auto& codes = LSSS::codesOf(play);
  double odds = 0;
  for (const auto& bet : *bets) {
    double product = 1;
    for (const auto& pick : bet) {
      if (pick.code != winners.at(pick.id)) {
        product = 0;
        break;
      }
      const size_t position = static_cast<size_t>(std::find(codes.begin(), codes.end(), pick.code) - codes.begin());
      product *= fixtures.at(pick.id).odds.at(play).at(position);
    }
    odds += product;
  }
  return odds * 1.3;
}

// ---------------------------------------------------------------- world-cup champion

LotteryServer::ChampionIssue LotteryServer::championIssue(int64_t at) {
  const std::time_t t = static_cast<std::time_t>(at);
  std::tm tm{};
  gmtime_r(&t, &tm);
  int year = tm.tm_year + 1900;
  if (at >= LSSS::finalOf(year) - 600) ++year;
  ChampionIssue out;
  char issue[32];
  std::snprintf(issue, sizeof issue, "%04d001", year);
  out.issue = issue;
  out.name = std::to_string(year) + "世界杯冠军";
  out.close = LSSS::finalOf(year) - 600;
  out.decided = LSSS::finalOf(year) + 2 * 3600;
  int64_t number = 1;
  for (const LSSS::Team& team : LSSS::kChampionTeams) {
    out.teams.push_back({number, std::to_string(1000 + number), team.name, std::strtod(team.sp, nullptr)});
    ++number;
  }
  return out;
}

fnd::Value LotteryServer::championList() {
  fnd::Value head = SubInterfacePeerJson::header(200, 125100, fnd::Value::dictionary({{"serverTime", serverTime()}}));
  head.set("error", "0");
  const ChampionIssue issue = championIssue(now());
  fnd::Value list = fnd::Value::array();
  double inverse = 0;
  for (const auto& team : issue.teams) inverse += 1 / team.sp;
  for (const auto& team : issue.teams) {
    char sp[32], rate[32];
    std::snprintf(sp, sizeof sp, "%.2f", team.sp);
    std::snprintf(rate, sizeof rate, "%.1f%%", 100 / team.sp / inverse);
    list.append(fnd::Value::dictionary({{"GameMatchId", team.gameMatchId},
                                        {"OrderNumber", std::to_string(team.number)},
                                        {"TeamName", team.name},
                                        {"Sp", std::string(sp)},
                                        {"Rate", std::string(rate)},
                                        {"StatusCode", int64_t{1}}}));
  }
  return SubInterfacePeerJson::plainItem(
      head, fnd::Value::dictionary({{"gameId", issue.issue}, {"gameName", issue.name}, {"list", list}}));
}

std::optional<int64_t> LotteryServer::champion(const std::string& issue) const {
  const auto year = LSSS::yearOfIssue(issue);
  if (!year || now() < LSSS::finalOf(*year) + 2 * 3600) return std::nullopt;
  return static_cast<int64_t>(LSSS::mix(static_cast<uint64_t>(*year)) % std::size(LSSS::kChampionTeams)) + 1;
}

std::optional<int64_t> LotteryServer::championNotes(const std::string& issue, const fnd::Value& description,
                                                    int64_t at) const {
  if (issue != championIssue(at).issue) return std::nullopt;
  const auto numbers = LSSS::championNumbers(description);
  if (!numbers) return std::nullopt;
  return static_cast<int64_t>(numbers->size());
}

std::optional<double> LotteryServer::championPrize(const fnd::Value& description, int64_t placedAt) const {
  const ChampionIssue issue = championIssue(placedAt);
  const auto numbers = LSSS::championNumbers(description);
  const auto winner = champion(issue.issue);
  if (!numbers || !winner) return std::nullopt;
  if (std::find(numbers->begin(), numbers->end(), *winner) == numbers->end()) return 0.0;
  return issue.teams.at(static_cast<size_t>(*winner - 1)).sp * 2;
}

}  // namespace quillon::peers
