// The football lottery's tickets in the lottery server's book (games 121-124, 127, 128 of
// service 200): what an order's bet description holds, counted and priced from the server's own
// matches, odds and results.
//
// The description: {"GgType": ["m-n", ...] (the pass modes), "Bet": [{"OrderNumber" (the game
// match id), "BetOption": [option codes as texts; for the mixed play 127 "code&play"], "IsDan"
// (a banker, in every combination)}]}. Option codes: 3/1/0 win/draw/loss (128, and of the
// handicapped score for 121), home × 10 + away for a score (122; 90, 99, 9 the three "other"
// scores), the goals 0-7 (123), half-time × 10 + full-time result for half/full (124).
// A pass mode m-n takes every m matches (all bankers among them) and, within them, every
// combination of a fixed range of sizes (the table below, as the pass modes define them). In a
// combination a mixed match takes one of its plays at a time: each way of giving the
// combination's matches one of their plays is a combination of its own (a combination without
// the match comes once). A combination's bets are the product of its matches' options;
// it wins when every match's option wins, paying the product of the winning options' odds (as
// the list offered them when the order was placed) times 2 yuan.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>

#include "LotteryServer.h"
#include "LotteryServerPassModes.h"
#include "LotteryServerSportsTickets.h"
#include "TradeWire.h"

namespace quillon::peers {

namespace LotteryServerSports_detail {

using lottery_pass_modes::Mode;

const std::vector<int>& codesOf(int play) {
  static const std::vector<int> winDrawLoss = {3, 1, 0};
  static const std::vector<int> scores = {90, 10, 20, 21, 30, 31, 32, 40, 41, 42, 50, 51, 52, 99, 0, 11,
                                          22, 33, 9,  1,  2,  12, 3,  13, 23, 4,  14, 24, 5,  15, 25};
  static const std::vector<int> goals = {0, 1, 2, 3, 4, 5, 6, 7};
  static const std::vector<int> halfFull = {33, 31, 30, 13, 11, 10, 3, 1, 0};
  static const std::vector<int> none;
  switch (play) {
    case 128: case 121: return winDrawLoss;
    case 122: return scores;
    case 123: return goals;
    case 124: return halfFull;
    default: return none;
  }
}

int mark(int a, int b) { return a > b ? 3 : a == b ? 1 : 0; }

// The option of a play that wins on a result.
int winningCode(int play, const LotteryServer::SportsScore& s, int64_t handicap) {
  const int h = s.home, a = s.away;
  switch (play) {
    case 128: return mark(h, a);
    case 121: return mark(h + static_cast<int>(handicap), a);
    case 122:
      if (h > a && (h >= 6 || (h == 4 && a == 3) || (h == 5 && (a == 3 || a == 4)))) return 90;
      if (h == a && h >= 4) return 99;
      if (a > h && (a >= 6 || (a == 4 && h == 3) || (a == 5 && (h == 3 || h == 4)))) return 9;
      return h * 10 + a;
    case 123: return std::min(h + a, 7);
    case 124: return mark(s.homeHalf, s.awayHalf) * 10 + mark(h, a);
    default: return -1;
  }
}

struct Leg {
  std::string id;
  bool banker = false;
  std::map<int, std::vector<int>> plays;  // play -> option codes
};

struct Ticket {
  std::vector<Leg> legs;
  std::vector<Mode> modes;
};

std::optional<int> whole(const fnd::Value& v) {
  if (v.isInteger()) return static_cast<int>(v.intValue());
  if (!v.isString()) return std::nullopt;
  const auto n = tradegateway::parseCount(v.str());
  if (!n || *n > 1000) return std::nullopt;
  return static_cast<int>(*n);
}

std::optional<Ticket> parse(uint32_t game, const fnd::Value& d) {
  const bool mixed = game == 127;
  if (!(mixed || game == 128 || (game >= 121 && game <= 124)) || !d.isDictionary()) return std::nullopt;
  Ticket t;
  const fnd::Value modes = d["GgType"], bets = d["Bet"];
  if (!modes.isArray() || !bets.isArray() || modes.count() == 0 || bets.count() == 0 || bets.count() > 15)
    return std::nullopt;
  for (size_t i = 0; i < modes.count(); ++i) {
    const std::string text = modes[i].isString() ? modes[i].str() : "";
    const size_t dash = text.find('-');
    if (dash == std::string::npos) return std::nullopt;
    const auto need = whole(text.substr(0, dash)), generate = whole(text.substr(dash + 1));
    const auto mode = lottery_pass_modes::find(need, generate);
    if (!mode || mode->need > static_cast<int>(bets.count())) return std::nullopt;
    t.modes.push_back(*mode);
  }
  for (size_t i = 0; i < bets.count(); ++i) {
    const fnd::Value bet = bets[i];
    Leg leg;
    leg.id = bet["OrderNumber"].isString() ? bet["OrderNumber"].str() : "";
    leg.banker = bet["IsDan"].isBool() && bet["IsDan"].boolValue();
    const fnd::Value options = bet["BetOption"];
    if (leg.id.empty() || !options.isArray() || options.count() == 0) return std::nullopt;
    for (size_t j = 0; j < options.count(); ++j) {
      std::string text = options[j].isString() ? options[j].str() : "";
      int play = static_cast<int>(game);
      if (mixed) {
        const size_t amp = text.find('&');
        if (amp == std::string::npos) return std::nullopt;
        const auto p = whole(text.substr(amp + 1));
        if (!p || (*p != 128 && (*p < 121 || *p > 124))) return std::nullopt;
        play = *p;
        text = text.substr(0, amp);
      }
      const auto code = whole(text);
      const auto& codes = codesOf(play);
      if (!code || std::find(codes.begin(), codes.end(), *code) == codes.end()) return std::nullopt;
      auto& list = leg.plays[play];
      if (std::find(list.begin(), list.end(), *code) != list.end()) return std::nullopt;  // twice
      list.push_back(*code);
    }
    for (const Leg& other : t.legs)
      if (other.id == leg.id) return std::nullopt;
    t.legs.push_back(std::move(leg));
  }
  size_t bankers = 0;
  for (const Leg& l : t.legs) bankers += l.banker;
  // Bankers stand in every combination: no mode may need fewer matches than there are bankers.
  for (const Mode& m : t.modes)
    if (bankers > static_cast<size_t>(m.need)) return std::nullopt;
  return t;
}

// No order the client may send (at most 2,000,000 yuan: 1,000,000 bets) makes more combinations;
// a description that would is refused before it keeps the server busy.
constexpr uint64_t kMostCombinations = 2'000'000;

// Every (match, play) combination the ticket's modes make: calls `visit` with the legs and the
// play each takes; false (having stopped) past kMostCombinations. Within each m matches every
// combination of matches in the mode's sizes comes once for each way of giving its own matches
// one of their plays, so a combination without a mixed match is not repeated for that match's
// plays.
bool eachCombination(const Ticket& t, const std::function<void(const std::vector<std::pair<const Leg*, int>>&)>& visit) {
  uint64_t visits = 0;
  bool over = false;
  std::vector<const Leg*> bankers, drags;
  for (const Leg& l : t.legs) (l.banker ? bankers : drags).push_back(&l);
  // The first `length` of `count` indexes, then each next combination in order; false after the last.
  const auto first = [](size_t length) {
    std::vector<size_t> index(length);
    for (size_t i = 0; i < length; ++i) index[i] = i;
    return index;
  };
  const auto next = [](std::vector<size_t>& index, size_t count) {
    size_t i = index.size();
    while (i > 0 && index[i - 1] == count - index.size() + i - 1) --i;
    if (i == 0) return false;
    ++index[i - 1];
    for (size_t j = i; j < index.size(); ++j) index[j] = index[j - 1] + 1;
    return true;
  };
  for (const Mode& mode : t.modes) {
    const size_t need = static_cast<size_t>(mode.need);
    if (bankers.size() > need) continue;
    const size_t free = need - bankers.size();
    if (free > drags.size()) continue;
    std::vector<size_t> pick = first(free);
    do {
      std::vector<const Leg*> chosen = bankers;
      for (size_t i : pick) chosen.push_back(drags[i]);
      for (int size = mode.smallest; size <= mode.largest; ++size) {
        if (size < 1 || static_cast<size_t>(size) > chosen.size()) continue;
        std::vector<size_t> sub = first(static_cast<size_t>(size));
        do {
          // Every way of giving each match of the combination one of its plays.
          std::vector<std::pair<const Leg*, int>> combination(sub.size());
          std::function<void(size_t)> assign = [&](size_t at) {
            if (over) return;
            if (at == sub.size()) {
              if (++visits > kMostCombinations) {
                over = true;
                return;
              }
              visit(combination);
              return;
            }
            const Leg* leg = chosen[sub[at]];
            for (const auto& [play, codes] : leg->plays) {
              combination[at] = {leg, play};
              assign(at + 1);
            }
          };
          assign(0);
          if (over) return false;
        } while (next(sub, chosen.size()));
      }
    } while (next(pick, drags.size()));
  }
  return true;
}

bool isOptimised(const fnd::Value& d) {
  return d.isDictionary() && d["__type"].isString() && d["__type"].str() == "JczqJjyh";
}

// A match number as the optimised ticket writes it: a number or its text.
std::string idOf(const fnd::Value& v) {
  if (v.isInteger() && v.intValue() > 0) return std::to_string(v.intValue());
  return v.isString() ? v.str() : std::string();
}

// One bet of an optimised line: a match, a play and an option.
struct Pick {
  std::string id;
  int play = 0, code = 0;
};
struct Line {
  std::vector<Pick> picks;
  int64_t bets = 0;
};

// The lines of an optimised ticket ("__type" "JczqJjyh"), checked against its own matches and
// options; none when it is no such ticket or a line is not one option of each of its matches.
std::optional<std::vector<Line>> parseOptimised(uint32_t game, const fnd::Value& d) {
  if (!d.isDictionary() || !d["__type"].isString() || d["__type"].str() != "JczqJjyh") return std::nullopt;
  if (game != 121 && game != 127 && game != 128) return std::nullopt;
  const fnd::Value org = d["OrgBets"], models = d["JcJjyhBetModels"];
  if (!org.isArray() || !models.isArray() || models.count() == 0 || models.count() > 1000) return std::nullopt;
  // The ticket's matches and options, read as an ordinary single-mode ticket would be.
  fnd::Value bets = fnd::Value::array();
  for (size_t i = 0; i < org.count(); ++i) {
    const fnd::Value b = org[i];
    bets.append(fnd::Value::dictionary({{"OrderNumber", idOf(b["OrderNumber"])}, {"BetOption", b["BetOption"]}}));
  }
  const auto ticket = parse(game, fnd::Value::dictionary({{"GgType", fnd::Value::array({"1-1"})}, {"Bet", bets}}));
  if (!ticket) return std::nullopt;
  std::vector<Line> lines;
  for (size_t i = 0; i < models.count(); ++i) {
    const fnd::Value m = models[i], legs = m["Bet"];
    const std::string pass = m["GgType"].isString() ? m["GgType"].str() : "";
    int size = 0;
    if (pass == "单关") {
      size = 1;
    } else if (const size_t at = pass.find("串1"); at != std::string::npos && at + 4 == pass.size()) {
      size = whole(pass.substr(0, at)).value_or(0);
    }
    const auto bought = whole(m["BeiShu"]);
    if (size < 1 || size > 8 || !legs.isArray() || legs.count() != static_cast<size_t>(size) || !bought ||
        *bought < 1)
      return std::nullopt;
    Line line;
    line.bets = *bought;
    for (size_t j = 0; j < legs.count(); ++j) {
      const std::string id = idOf(legs[j]["OrderNumber"]);
      const fnd::Value options = legs[j]["BetOption"];
      if (!options.isArray() || options.count() != 1 || !options[0].isString()) return std::nullopt;
      std::string text = options[0].str();
      int play = static_cast<int>(game);
      if (game == 127) {
        const size_t amp = text.find('&');
        if (amp == std::string::npos) return std::nullopt;
        play = whole(text.substr(amp + 1)).value_or(0);
        text = text.substr(0, amp);
      }
      const auto code = whole(text);
      const auto leg = std::find_if(ticket->legs.begin(), ticket->legs.end(), [&](const Leg& l) { return l.id == id; });
      if (!code || leg == ticket->legs.end() || !leg->plays.count(play)) return std::nullopt;
      const auto& chosen = leg->plays.at(play);
      if (std::find(chosen.begin(), chosen.end(), *code) == chosen.end()) return std::nullopt;
      for (const Pick& p : line.picks)
        if (p.id == id) return std::nullopt;  // one option of a match per line
      line.picks.push_back({id, play, *code});
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace LotteryServerSports_detail

namespace LSPT = LotteryServerSports_detail;

std::optional<int64_t> LotteryServer::sportsNotes(uint32_t game, const fnd::Value& description, int64_t at) const {
  if (LSPT::isOptimised(description)) {
    const auto lines = LSPT::parseOptimised(game, description);
    if (!lines) return std::nullopt;
    int64_t notes = 0;
    for (const auto& line : *lines) {
      for (const auto& pick : line.picks) {
        const auto fixture = sportsFixture(pick.id, at);
        if (!fixture || at >= fixture->close) return std::nullopt;  // not on sale
      }
      notes += line.bets;
      if (notes > 100'000'000) return std::nullopt;
    }
    return notes;
  }
  const auto ticket = LSPT::parse(game, description);
  if (!ticket) return std::nullopt;
  for (const auto& leg : ticket->legs) {
    const auto fixture = sportsFixture(leg.id, at);
    if (!fixture || at >= fixture->close) return std::nullopt;  // not on sale
  }
  int64_t notes = 0;
  const bool counted = LSPT::eachCombination(*ticket, [&](const std::vector<std::pair<const LSPT::Leg*, int>>& combination) {
    int64_t bets = 1;
    for (const auto& [leg, play] : combination) bets *= static_cast<int64_t>(leg->plays.at(play).size());
    notes += bets;
  });
  if (!counted || notes <= 0 || notes > 100'000'000) return std::nullopt;
  return notes;
}

std::optional<double> LotteryServer::sportsPrize(uint32_t game, const fnd::Value& description, int64_t at) const {
  if (LSPT::isOptimised(description)) {
    const auto lines = LSPT::parseOptimised(game, description);
    if (!lines) return std::nullopt;
    double won = 0;
    for (const auto& line : *lines) {
      double product = 1;
      for (const auto& pick : line.picks) {
        const auto fixture = sportsFixture(pick.id, at);
        const auto score = sportsScore(pick.id);
        if (!fixture || !score) return std::nullopt;  // a match still to be played
        if (LSPT::winningCode(pick.play, *score, fixture->handicap) != pick.code) product = 0;
        const auto& offered = LSPT::codesOf(pick.play);
        const size_t position = static_cast<size_t>(std::find(offered.begin(), offered.end(), pick.code) - offered.begin());
        product *= fixture->odds.at(pick.play).at(position);
      }
      won += product * 2 * static_cast<double>(line.bets);
    }
    return won;
  }
  const auto ticket = LSPT::parse(game, description);
  if (!ticket) return std::nullopt;
  return lottery_sports_tickets::prize(
      *ticket, [&](const std::string& id) { return sportsFixture(id, at); },
      [&](const std::string& id) { return sportsScore(id); }, LSPT::eachCombination, LSPT::codesOf,
      [](int play, const SportsFixture& fixture, const SportsScore& score) {
        return LSPT::winningCode(play, score, fixture.handicap);
      });
}

std::optional<std::vector<std::vector<LotteryServer::SportsPick>>> LotteryServer::sportsSingleBets(
    uint32_t game, const fnd::Value& description, int64_t at, size_t most) const {
  const auto ticket = LSPT::parse(game, description);
  if (!ticket) return std::nullopt;
  std::map<std::string, SportsFixture> fixtures;
  for (const auto& leg : ticket->legs) {
    const auto fixture = sportsFixture(leg.id, at);
    if (!fixture || at >= fixture->close) return std::nullopt;  // not on sale
    fixtures[leg.id] = *fixture;
  }
  std::vector<std::vector<SportsPick>> out;
  bool over = false;
  const bool counted = LSPT::eachCombination(*ticket, [&](const std::vector<std::pair<const LSPT::Leg*, int>>& combination) {
    if (over) return;
    // Every way of taking one option of each match's play.
    std::vector<size_t> at(combination.size(), 0);
    while (true) {
      if (out.size() >= most) {
        over = true;
        return;
      }
      std::vector<SportsPick> bet;
      for (size_t i = 0; i < combination.size(); ++i) {
        const auto& [leg, play] = combination[i];
        const int code = leg->plays.at(play)[at[i]];
        const auto& offered = LSPT::codesOf(play);
        const size_t position = static_cast<size_t>(std::find(offered.begin(), offered.end(), code) - offered.begin());
        bet.push_back({leg->id, play, code, fixtures.at(leg->id).odds.at(play).at(position)});
      }
      out.push_back(std::move(bet));
      size_t i = combination.size();
      while (i > 0) {
        --i;
        if (++at[i] < combination[i].first->plays.at(combination[i].second).size()) break;
        at[i] = 0;
        if (i == 0) return;
      }
      if (combination.empty()) return;
    }
  });
  if (!counted || over) return std::nullopt;
  return out;
}

bool LotteryServer::sportsModeHasSingles(const std::string& mode) {
  const size_t dash = mode.find('-');
  if (dash == std::string::npos) return false;
  const auto need = LSPT::whole(mode.substr(0, dash)), generate = LSPT::whole(mode.substr(dash + 1));
  const auto m = lottery_pass_modes::find(need, generate);
  return m && m->smallest == 1;
}

}  // namespace quillon::peers

namespace quillon::peers {

std::optional<std::vector<std::vector<LotteryServer::TicketLeg>>> LotteryServer::sportsTicketLegs(
    uint32_t game, const fnd::Value& description, int64_t at, size_t most) const {
  const auto ticket = LSPT::parse(game, description);
  if (!ticket) return std::nullopt;
  return lottery_sports_tickets::ticketLegs(
      *ticket, [&](const std::string& id) { return sportsFixture(id, at); }, LSPT::eachCombination, LSPT::codesOf,
      [](int play, int code) {
        char text[8];
        std::snprintf(text, sizeof text, play == 122 || play == 124 ? "%02d" : "%d", code);
        return std::string(text);
      },
      most);
}

}  // namespace quillon::peers
