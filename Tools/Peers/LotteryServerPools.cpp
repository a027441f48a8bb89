// The football pools' analyses, tickets and prizes (games 101 pools 14 and 102 pick-9), on the
// server's own issues and results (LotteryServer.cpp).
#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <set>

#include "Foundation/Json.h"
#include "LotteryServer.h"
#include "LotteryServerIssues.h"
#include "SubInterfacePeerJson.h"

namespace quillon::peers {

namespace LotteryServerPools_detail {

namespace LSD = LotteryServer_detail;

// Reads a pools ticket into per-match options and banker marks, then counts its notes, works out
// its prize, lists its matches or splits it into printed tickets. Each of these starts again from
// the description through ticketOf, so they agree on what a valid ticket is. Descriptions of a
// kept filter result are handed to the filter's own counting and prize methods before that. Pick-9
// counting and paying share one sum, fed with option counts for the notes and with 0 or 1 for the
// prize. Match analyses are made from a number derived from the match, so asking again gives the
// same figures.
uint64_t mixed(uint64_t x) {
  // Each step can be undone (the multipliers are odd), so different inputs give different results.
  // The shifts bring high bits down, which the small remainders taken by the callers depend on.
  // Zero stays zero.
  x ^= x >> 33;
  x *= 0xff51afd7ed558ccdULL;
  x ^= x >> 33;
  x *= 0xc4ceb9fe1a85ec53ULL;
  x ^= x >> 33;
  return x;
}

// Three percentages adding up to 100.
fnd::Value shares(uint64_t seed) {
  // a lies in 20..69 and b in 0..99 - a, so the third share is at least 1. With a = 45 and b = 30
  // it is 25.
  const int a = 20 + static_cast<int>(mixed(seed) % 50), b = static_cast<int>(mixed(seed + 1) % static_cast<uint64_t>(100 - a));
  return fnd::Value::array({std::to_string(a) + "%", std::to_string(b) + "%", std::to_string(100 - a - b) + "%"});
}

// Ids may arrive as text or as integers and are compared as text. Anything else becomes "", which
// poolAnalysis takes as no match asked for.
std::string idText(const fnd::Value& v) {
  if (v.isString()) return v.str();
  if (v.isInteger()) return std::to_string(v.intValue());
  return "";
}

// One pools ticket as the server reads it: per match its options (codes "3", "1", "0") and banker
// mark. None when the description is not a ticket of the game.
struct Ticket {
  // Both vectors have 14 entries in match order. An empty set is a match without a choice.
  std::vector<std::set<std::string>> options;
  std::vector<bool> bankers;
};

// Checks the form only: an empty match passes here for both games, and poolNotes then refuses it
// for pools 14 because the product becomes 0.
std::optional<Ticket> ticketOf(uint32_t game, const fnd::Value& d) {
  if (!d.isDictionary() || !d["type"].isString()) return std::nullopt;
  if (d["type"].str() != (game == 101 ? "Zc14Fushi" : "Zc9Fushi")) return std::nullopt;
  const fnd::Value bets = d["Bet"];
  if (!bets.isArray() || bets.count() != 14) return std::nullopt;
  Ticket t;
  for (const auto& bet : bets.items()) {
    if (!bet.isDictionary() || !bet["BetOption"].isArray()) return std::nullopt;
    std::set<std::string> picked;
    for (const auto& o : bet["BetOption"].items()) {
      if (!o.isString() || (o.str() != "3" && o.str() != "1" && o.str() != "0")) return std::nullopt;
      // A repeated option is refused instead of merged, so "33" is not quietly read as "3".
      if (!picked.insert(o.str()).second) return std::nullopt;
    }
    const bool banker = bet["isDan"].isBool() && bet["isDan"].boolValue();
    // A banker must have an option, and pools 14 has no bankers because all its matches are played
    // anyway. A missing or non-boolean "isDan" counts as no banker.
    if (banker && (picked.empty() || game == 101)) return std::nullopt;
    t.options.push_back(std::move(picked));
    t.bankers.push_back(banker);
  }
  return t;
}

// Pick-9's combinations over per-match weights: banker weights multiplied, times the sum over
// every choice of 9 − d drags of their weights' product.
uint64_t pick9Sum(const std::vector<uint64_t>& dan, const std::vector<uint64_t>& tuo) {
  // At most eight bankers, so at least one drag is always chosen, and nine matches are needed in
  // all. Two bankers and eight drags of weight 1 give 8, the ways to choose 7 of 8.
  if (dan.size() > 8 || dan.size() + tuo.size() < 9) return 0;
  const size_t need = 9 - dan.size();
  // e[k]: the sum of products of k drags (elementary symmetric sums).
  std::vector<uint64_t> e(need + 1, 0);
  e[0] = 1;
  // k runs downwards so that e[k - 1] does not yet include w; upwards, one match could be used
  // twice in the same choice.
  for (uint64_t w : tuo)
    for (size_t k = need; k >= 1; --k) e[k] += e[k - 1] * w;
  uint64_t out = e[need];
  for (uint64_t w : dan) out *= w;
  return out;
}

}  // namespace LotteryServerPools_detail

namespace LSP = LotteryServerPools_detail;

fnd::Value LotteryServer::poolAnalysis(const fnd::Value& data) {
  const uint32_t type = static_cast<uint32_t>(data["type"].isNumber() ? data["type"].intValue() : 0);
  // The thousands of the type carry the game: 102101 / 1000 = 102.
  const uint32_t game = type / 1000;
  fnd::Value head = SubInterfacePeerJson::header(203, type, fnd::Value::dictionary({{"serverTime", serverTime()}}));
  const std::string asked = LSP::idText(data["dMatchId"]);
  const int64_t onSale = LotteryServer_detail::poolOnSale(now());
  // Stays -1 unless the asked id belongs to the issue on sale or the one after it.
  int64_t issue = -1, place = -1;
  if (game >= 101 && game <= 104 && !asked.empty())
    for (int64_t n : {onSale, onSale + 1})
      for (int i = 0; i < LotteryServer_detail::poolMatchCount(game); ++i)
        if (LSP::idText(LotteryServer_detail::poolMatchOf(game, n, i)["DMatchId"]) == asked) {
          issue = n;
          place = i;
        }
  if (issue < 0) {
    head.set("error", "1");
    head.set("msg", "暂无此场比赛分析");
    return SubInterfacePeerJson::plainItem(head, fnd::Value::dictionary());
  }
  head.set("error", "0");
  // Issue, place and game all go into the seed, so a match keeps its figures from one request to
  // the next.
  const uint64_t seed = LSP::mixed(static_cast<uint64_t>(issue) * 977 + static_cast<uint64_t>(place) * 31 + game);
  const auto line = [](int t, const char* key, fnd::Value values) {
    return fnd::Value::dictionary({{"T", t}, {"Key", key}, {"Value", std::move(values)}});
  };
  // Successive divisions take separate digits from one seed: 47 gives 47 % 5 = 2, 47 / 5 % 4 = 1
  // and 47 / 20 % 5 = 2.
  const fnd::Value record = fnd::Value::array({std::to_string(seed % 5) + "胜", std::to_string(seed / 5 % 4) + "平",
                                               std::to_string(seed / 20 % 5) + "负"});
  fnd::Value detail = fnd::Value::array(
      {line(0, "投注比例", LSP::shares(seed)), line(1, "历史交锋", record), line(3, "最新概率", LSP::shares(seed + 7))});
  return SubInterfacePeerJson::plainItem(head, fnd::Value::dictionary({{"detail", detail}}));
}

std::optional<int64_t> LotteryServer::poolNotes(uint32_t game, const fnd::Value& order) const {
  // Only the issue on sale takes orders.
  const std::string issue = LSP::idText(order["gameId"]);
  if (issue != LotteryServer_detail::poolIssueName(LotteryServer_detail::poolOnSale(now()))) return std::nullopt;
  const std::string text = order["betDescription"].isString() ? order["betDescription"].str() : "";
  // Tested before ticketOf, since a kept result carries no list of bets to count; its stored count
  // is used.
  if (const fnd::Value d = fnd::json::parse(text); isPoolFilterDescription(d)) return poolFilterNotes(game, order, d);
  const auto t = LSP::ticketOf(game, fnd::json::parse(text));
  if (!t) return std::nullopt;
  if (game == 101) {
    // One doubled match doubles the notes: two matches of "30" and twelve singles make 4. An empty
    // match makes the product 0, and the order is refused.
    int64_t notes = 1;
    for (const auto& o : t->options) notes *= static_cast<int64_t>(o.size());
    return notes > 0 ? std::optional<int64_t>(notes) : std::nullopt;
  }
  // Bankers and drags are weighted by their number of options, so the sum counts every single
  // note. Matches without a choice are in neither list.
  std::vector<uint64_t> dan, tuo;
  for (size_t i = 0; i < t->options.size(); ++i) {
    if (t->options[i].empty()) continue;
    (t->bankers[i] ? dan : tuo).push_back(t->options[i].size());
  }
  const uint64_t notes = LSP::pick9Sum(dan, tuo);
  return notes > 0 ? std::optional<int64_t>(static_cast<int64_t>(notes)) : std::nullopt;
}

std::optional<double> LotteryServer::poolPrize(uint32_t game, const fnd::Value& description, int64_t placedAt) const {
  if (isPoolFilterDescription(description)) return poolFilterPrize(game, description);
  const auto t = LSP::ticketOf(game, description);
  if (!t) return 0.0;
  // The issue is found from the time the order was placed, which works because poolNotes accepts
  // orders only for the issue then on sale.
  const int64_t n = LotteryServer_detail::poolOnSale(placedAt);
  // Paid once the issue is settled, a day after its draw, with the draw detail's tiers.
  if (now() < LotteryServer_detail::poolDrawTime(n) + 86400) return std::nullopt;
  const std::vector<std::string> marks = LotteryServer_detail::poolMarksOf(game, n);
  const LotteryServer_detail::PoolTiers tiers = LotteryServer_detail::poolTiers(n);
  std::vector<uint64_t> right(14), size(14);
  for (size_t i = 0; i < 14; ++i) {
    // 1 when the drawn mark is among the chosen options, otherwise 0. A match has one result, so
    // at most one of its options is right.
    right[i] = i < marks.size() && t->options[i].count(marks[i]) ? 1 : 0;
    size[i] = t->options[i].size();
  }
  if (game == 101) {
    uint64_t first = 1;
    for (uint64_t r : right) first *= r;
    // Combinations with exactly one match wrong: that match's wrong options, the others right.
    uint64_t second = 0;
    for (size_t i = 0; i < 14; ++i) {
      uint64_t others = 1;
      for (size_t j = 0; j < 14; ++j)
        if (j != i) others *= right[j];
      // size - right is the number of wrong options of match i. If all 14 results are covered and
      // two matches are doubled, first is 1 and second is 2.
      second += (size[i] - right[i]) * others;
    }
    return static_cast<double>(first) * static_cast<double>(tiers.first14) +
           static_cast<double>(second) * static_cast<double>(tiers.second14);
  }
  std::vector<uint64_t> dan, tuo;
  for (size_t i = 0; i < 14; ++i) {
    if (t->options[i].empty()) continue;
    (t->bankers[i] ? dan : tuo).push_back(right[i]);
  }
  return static_cast<double>(LSP::pick9Sum(dan, tuo)) * static_cast<double>(tiers.first9);
}

// Returns none when the description is not a ticket of the game or the issue name cannot be read.
// Matches without a choice are left out, but OrderNumber keeps their place in the issue.
std::optional<fnd::Value> LotteryServer::poolPlanMatches(uint32_t game, const std::string& issue,
                                                         const fnd::Value& description) const {
  namespace LSD = LotteryServer_detail;
  const auto t = LSP::ticketOf(game, description);
  const int64_t at = now();
  const auto n = LSD::poolIssueNumber(issue, at);
  if (!t || !n) return std::nullopt;
  // Results show from the draw time on, a day before poolPrize pays. Until then the mark is empty,
  // so no option is flagged as the result and the scores are 0.
  const bool drawn = at >= LSD::poolDrawTime(*n);
  const std::vector<std::string> marks = drawn ? LSD::poolMarksOf(game, *n) : std::vector<std::string>{};
  fnd::Value out = fnd::Value::array();
  for (int i = 0; i < static_cast<int>(t->options.size()) && i < LSD::poolMatchCount(game); ++i) {
    const auto& chosen = t->options[static_cast<size_t>(i)];
    if (chosen.empty()) continue;  // a pick-9 match left out
    const fnd::Value m = LSD::poolMatchOf(game, *n, i);
    const std::string mark = drawn ? marks[static_cast<size_t>(i)] : std::string();
    const std::array<double, 3> odds = LSD::poolOdds(game, *n, i);
    static constexpr const char* kNames[] = {"胜", "平", "负"};
    static constexpr const char* kCodes[] = {"3", "1", "0"};
    // Each option becomes "name,odds,chosen,result;": a home win at 1.85 that was picked but not
    // drawn reads "胜,1.85,1,0;". The index k has to mean the same outcome in the names, the codes
    // and the odds.
    std::string options;
    char sp[16] = "";
    for (size_t k = 0; k < 3; ++k) {
      char part[48];
      std::snprintf(part, sizeof part, "%s,%.2f,%d,%d;", kNames[k], odds[k], chosen.count(kCodes[k]) ? 1 : 0,
                    mark == kCodes[k] ? 1 : 0);
      options += part;
      if (mark == kCodes[k]) std::snprintf(sp, sizeof sp, "%.2f", odds[k]);
    }
    const fnd::Value option = fnd::Value::dictionary(
        {{"GameTypeId", std::to_string(game)}, {"OptionStr", options}, {"Result", mark}, {"ResultSp", std::string(sp)}});
    out.append(fnd::Value::dictionary({{"OrderNumber", std::to_string(i + 1)},
                                       {"MatchId", m["DMatchId"]},
                                       {"HomeTeamName", m["HomeTeamName"]},
                                       {"AwayTeamName", m["AwayTeamName"]},
                                       {"HomeScore", drawn ? m["HomeScore"].intValue() : int64_t{0}},
                                       {"AwayScore", drawn ? m["AwayScore"].intValue() : int64_t{0}},
                                       {"IsDan", t->bankers[static_cast<size_t>(i)] ? int64_t{1} : int64_t{0}},
                                       {"Options", fnd::Value::array({option})}}));
  }
  return out;
}

}  // namespace quillon::peers

namespace quillon::peers {

// A bet of eight notes or fewer (pools 14: the whole bet; pick-9: each choice of nine of its
// matches, the bankers in every one) is printed as its single notes, eight lines to a single
// ticket ("3103...", "-" for a match outside the nine), the lines of one order following each
// other across tickets; a larger one as one multiple ticket of its options per match ("31,0,310,
// ..."). At most 5000 tickets an order.
std::optional<std::vector<LotteryServer::PoolTicket>> LotteryServer::poolTickets(uint32_t game,
                                                                                 const fnd::Value& description) const {
  constexpr size_t kLinesPerTicket = 8, kMostTickets = 5000;
  const auto t = LSP::ticketOf(game, description);
  if (!t) return std::nullopt;
  // The set is sorted as 0, 1, 3, so the options are put together in the printed order 3, 1, 0
  // here.
  auto optionsOf = [&](size_t i) {
    std::string out;
    for (const char* code : {"3", "1", "0"})
      if (t->options[i].count(code)) out += code;
    return out;
  };
  std::vector<size_t> bankers, drags;
  for (size_t i = 0; i < t->options.size(); ++i)
    if (!t->options[i].empty()) (t->bankers[i] ? bankers : drags).push_back(i);
  std::vector<PoolTicket> out;
  std::vector<std::string> lines;
  // The flag true marks a ticket of single notes, false a multiple one. Doing nothing without
  // lines lets the last call run unconditionally.
  auto flushLines = [&] {
    if (lines.empty()) return;
    std::string content;
    for (const auto& l : lines) content += (content.empty() ? "" : ",") + l;
    out.push_back({content, true});
    lines.clear();
  };
  // Prints one set of played matches. Lines are left waiting for the next unit, so several small
  // units can fill one ticket.
  auto unit = [&](const std::vector<bool>& in) {
    uint64_t notes = 1;
    for (size_t i = 0; i < 14; ++i)
      if (in[i]) notes *= t->options[i].size();
    // Three doubled matches make 8 notes and are still written as lines; a fourth makes 16 and the
    // unit becomes one multiple ticket.
    if (notes > kLinesPerTicket) {
      std::string content;
      for (size_t i = 0; i < 14; ++i) content += (i ? "," : "") + (in[i] ? optionsOf(i) : std::string("-"));
      out.push_back({content, false});
      return;
    }
    // Every note of the unit, the first match's option changing slowest.
    std::vector<size_t> at(14, 0);
    while (true) {
      std::string line;
      for (size_t i = 0; i < 14; ++i) line += in[i] ? optionsOf(i)[at[i]] : '-';
      lines.push_back(line);
      if (lines.size() == kLinesPerTicket) flushLines();
      size_t i = 14;
      while (i > 0) {
        --i;
        if (!in[i]) continue;
        if (++at[i] < optionsOf(i).size()) break;
        at[i] = 0;
        // The first match has run through its options, so every note has been written.
        if (i == 0) return;
      }
      // When the first match is outside the unit, the loop above ends without returning; all
      // indexes back at 0 then means the counter has wrapped.
      bool moved = false;
      for (size_t j = 0; j < 14; ++j) moved = moved || at[j] != 0;
      if (!moved) return;
    }
  };
  if (game == 101) {
    unit(std::vector<bool>(14, true));
  } else {
    // The number of drags to add to the bankers. The min keeps the unsigned subtraction from
    // wrapping when there are more than nine bankers.
    const size_t need = 9 - std::min<size_t>(9, bankers.size());
    std::vector<size_t> pick(need);
    std::function<void(size_t, size_t)> choose = [&](size_t k, size_t from) {
      // Ends the recursion as soon as the limit is reached, so a wide selection does not build
      // every remaining choice first.
      if (out.size() >= kMostTickets) return;
      if (k == need) {
        std::vector<bool> in(14, false);
        for (size_t b : bankers) in[b] = true;
        for (size_t p : pick) in[drags[p]] = true;
        unit(in);
        return;
      }
      // The bound leaves enough drags for the picks still to come, and starting after the last
      // pick gives each set once. Two bankers and eight single drags give 8 units of one line,
      // which fill exactly one ticket.
      for (size_t i = from; i + (need - k) <= drags.size(); ++i) {
        pick[k] = i;
        choose(k + 1, i + 1);
      }
    };
    choose(0, 0);
  }
  // Prints the last, partly filled ticket. It can be one more than the limit, which is why the
  // list is cut afterwards.
  flushLines();
  if (out.size() > kMostTickets) out.resize(kMostTickets);
  return out;
}

}  // namespace quillon::peers
