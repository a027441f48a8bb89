// The football pools filter (games 101 pools 14 and 102 pick-9), as the lottery service runs it:
// 203/132 filters the selection of a filter document on the issue on sale and keeps the result;
// 203/133 answers the file names of a kept result; a 101102/102102 order whose description is
// {"__type": "Zc14Filter" | "Zc9Filter", "ResultFileName", …} is counted by the kept result, and
// its prizes are the kept bets that match the draw.
//
// What the conditions count over one bet (14 places: "3", "1", "0", or unplayed in pick-9):
//   1000-1002 the places with 3, 1, 0; 1003 the sum of the results; 1004 the neighbouring played
//   places whose results differ, 1007 those whose results agree; 1008-1010 the longest run of 3,
//   1, 0; 1011-1013 the longest run of results in {3, 1}, {3, 0}, {1, 0}. An item's "Value"
//   "all|a-b" keeps the bets whose count is in a..b. Pick-9's banker condition (Type "1201",
//   "9|<Y/N × 14>#a-b|1") keeps the bets of nine places holding a..b of the Y matches.
// A selection of more than kMostBets bets is not filtered (the reply's "Message" says so).
#include <algorithm>
#include <array>
#include <functional>
#include <set>

#include "Foundation/Json.h"
#include "LotteryServer.h"
#include "LotteryServerIssues.h"
#include "SubInterfacePeerJson.h"

namespace quillon::peers {

namespace LotteryServerPoolFilter_detail {

namespace LSD = LotteryServer_detail;

// Turns a filter document into a record of options, bankers and conditions, walks the bets that
// record allows, and keeps the record in a map under a generated id. The kept bets themselves are
// not stored: the record holds their count, and the prize code puts the same conditions again to
// the bets that could win. Filtering has to come first, since the file names, the note count and
// the prize are all looked up through the id it hands out. The map and its counter are shared
// between calls under filterMutex_, and stored records are const.
constexpr uint64_t kMostBets = 2'000'000;
constexpr char kTooMany[] = "过滤前注数超过200万注,请减少选择";

struct Condition {
  int type = 0;  // 1201: bankers
  // Both bounds are inclusive, so lo == hi asks for an exact count.
  int lo = 0, hi = 0;
};

// Reads "a-b" at the end of `text` after `prefix`; none unless whole numbers a ≤ b.
std::optional<std::pair<int, int>> rangeOf(const std::string& text) {
  // The text must already start at the first number, so callers cut off "all|" or the banker marks
  // themselves. "0-14" gives (0, 14); "-3", "5-" and "7-2" give none, and so does "1-2-3", because
  // "2-3" is not a whole number.
  const size_t dash = text.find('-');
  if (dash == std::string::npos || dash == 0 || dash + 1 >= text.size()) return std::nullopt;
  auto whole = [](const std::string& s) -> std::optional<int> {
    // Three digits at most keep v at 999 or below, so the sum built here cannot overflow.
    if (s.empty() || s.size() > 3) return std::nullopt;
    int v = 0;
    for (char c : s) {
      if (c < '0' || c > '9') return std::nullopt;
      v = v * 10 + (c - '0');
    }
    return v;
  };
  const auto a = whole(text.substr(0, dash)), b = whole(text.substr(dash + 1));
  if (!a || !b || *a > *b) return std::nullopt;
  return std::make_pair(*a, *b);
}

// Result values: 3, 1, 0; -1 unplayed.
using Bet = std::array<int, 14>;

// Unplayed places (-1) must not add to any count. For a bet starting 3, 3, 1, 0 with the rest
// unplayed, 1003 gives 7, 1004 gives 2, 1007 gives 1 and 1011 gives 3.
int countOf(int type, const Bet& b) {
  auto runOf = [&b](const std::function<bool(int)>& in) {
    int best = 0, run = 0;
    for (int v : b) {
      // The v >= 0 test matters for 1011-1013: their predicates are "not 0", "not 1" and "not 3",
      // which -1 would pass, so an unplayed place would lengthen a run instead of ending it.
      run = v >= 0 && in(v) ? run + 1 : 0;
      best = std::max(best, run);
    }
    return best;
  };
  int n = 0;
  switch (type) {
    case 1000: for (int v : b) n += v == 3; return n;
    case 1001: for (int v : b) n += v == 1; return n;
    case 1002: for (int v : b) n += v == 0; return n;
    // Adding v as it stands would subtract one for each unplayed place.
    case 1003: for (int v : b) n += v > 0 ? v : 0; return n;
    case 1004:
    case 1007:
      // One loop serves both types: a pair counts when "differs" equals "1004 was asked". A pair
      // with an unplayed side is left out of both, so in pick-9 the two counts need not add up to
      // 13.
      for (size_t i = 0; i + 1 < b.size(); ++i)
        if (b[i] >= 0 && b[i + 1] >= 0) n += (b[i] != b[i + 1]) == (type == 1004);
      return n;
    case 1008: return runOf([](int v) { return v == 3; });
    case 1009: return runOf([](int v) { return v == 1; });
    case 1010: return runOf([](int v) { return v == 0; });
    case 1011: return runOf([](int v) { return v != 0; });
    case 1012: return runOf([](int v) { return v != 1; });
    case 1013: return runOf([](int v) { return v != 3; });
    // The document reader admits only types that have a case above, and keeps() handles 1201
    // before calling here.
    default: return 0;
  }
}

bool codeValue(char c, int& v) {
  if (c == '3') v = 3;
  else if (c == '1') v = 1;
  else if (c == '0') v = 0;
  else return false;
  return true;
}

}  // namespace LotteryServerPoolFilter_detail

namespace LSF = LotteryServerPoolFilter_detail;
namespace LSD = LotteryServer_detail;

// Filled in two stages: poolFilterRecordOf sets the game, selection, bankers and conditions, then
// poolFilter adds the issue, count, id and file names before storing a const copy.
struct LotteryServer::PoolFilterRecord {
  uint32_t game = 0;
  int64_t issue = 0;
  std::string value;                        // the selection text filtered
  // Always 14 entries once read; an empty one is a place without a choice, which pick-9 may leave
  // out but which leaves pools 14 with no bets at all.
  std::vector<std::vector<int>> options;    // per match its result values
  std::array<bool, 14> bankers{};           // pick-9's Y matches
  std::vector<LSF::Condition> conditions;
  uint64_t count = 0;
  std::string id, conditionFile, resultFile, userFile, dadiFile;

  // All conditions must hold, and a record without conditions keeps every bet. The prize code
  // calls this as well, so counting and paying follow the same test.
  bool keeps(const LSF::Bet& b) const {
    for (const auto& c : conditions) {
      int n = 0;
      if (c.type == 1201) {
        // Counts the marked places that this bet plays. With five Y marks and a range of 3-4, a
        // choice of nine places holding all five is dropped.
        for (size_t i = 0; i < 14; ++i) n += bankers[i] && b[i] >= 0;
      } else {
        n = LSF::countOf(c.type, b);
      }
      if (n < c.lo || n > c.hi) return false;
    }
    return true;
  }
  // Every bet of the selection, `visit` told of those kept.
  void forEachKept(const std::function<void(const LSF::Bet&)>& visit) const {
    // One array is reused for the whole walk, so a visitor that wants to hold on to a bet has to
    // copy it.
    LSF::Bet b;
    b.fill(-1);
    const size_t need = game == 101 ? 14 : 9;
    std::function<void(size_t, size_t)> walk = [&](size_t i, size_t played) {
      if (played == need) {
        for (size_t j = i; j < 14; ++j) b[j] = -1;
        if (keeps(b)) visit(b);
        return;
      }
      // Stops a branch that has too few places left. In pick-9, reaching place 6 with nothing
      // played leaves 8 places for 9 picks.
      if (i == 14 || 14 - i < need - played) return;
      for (int v : options[i]) {
        b[i] = v;
        walk(i + 1, played + 1);
      }
      // The place must be unplayed again before the branch that skips it, or the last option tried
      // would still show in that bet. Only pick-9 may skip; pools 14 needs every place.
      b[i] = -1;
      if (game == 102) walk(i + 1, played);
    };
    walk(0, 0);
  }
};

// The selection, the bankers and the conditions of a filter document; none when it is not one.
std::optional<LotteryServer::PoolFilterRecord> LotteryServer::poolFilterRecordOf(const fnd::Value& doc) {
  LotteryServer::PoolFilterRecord r;
  if (!doc.isDictionary() || !doc["GameType"].isString() || !doc["Value"].isString()) return std::nullopt;
  const std::string gameType = doc["GameType"].str();
  if (gameType != "Fields14" && gameType != "FSRandom9") return std::nullopt;
  r.game = gameType == "Fields14" ? 101 : 102;
  r.value = doc["Value"].str();
  // Starting with one empty part keeps empty places, so 13 commas always make 14 parts: "3,,1"
  // reads as 3, nothing, 1.
  std::vector<std::string> parts{""};
  for (char c : r.value) {
    if (c == ',') parts.emplace_back();
    else parts.back() += c;
  }
  if (parts.size() != 14) return std::nullopt;
  for (const std::string& p : parts) {
    std::vector<int> values;
    for (char c : p) {
      int v = 0;
      // A repeated code is refused because it would count the same bet twice, both in the walk and
      // in the count made before it.
      if (!LSF::codeValue(c, v) || std::find(values.begin(), values.end(), v) != values.end()) return std::nullopt;
      values.push_back(v);
    }
    r.options.push_back(std::move(values));
  }
  const fnd::Value outer = doc["Conditions"];
  if (!outer.isDictionary() || !outer["Items"].isArray()) return std::nullopt;
  for (const auto& group : outer["Items"].items()) {
    // One malformed group or condition refuses the whole document, so no selection is filtered by
    // only some of its conditions.
    if (!group.isDictionary() || !group["Items"].isArray()) return std::nullopt;
    for (const auto& c : group["Items"].items()) {
      if (!c.isDictionary() || !c["Type"].isString() || !c["Value"].isString()) return std::nullopt;
      const std::string type = c["Type"].str(), value = c["Value"].str();
      LSF::Condition cond;
      // Bankers belong to pick-9 only. The length check of 4 stops the prefix "9|" and the suffix
      // "|1" from sharing one bar, as they would in "9|1".
      if (type == "1201") {
        // "9|Y,N,…#a-b|1"
        if (r.game != 102 || value.rfind("9|", 0) != 0 || value.size() < 4 || value.substr(value.size() - 2) != "|1")
          return std::nullopt;
        const size_t hash = value.find('#');
        if (hash == std::string::npos) return std::nullopt;
        const std::string marks = value.substr(2, hash - 2);
        // 14 marks and 13 commas make 27 characters, with the marks at the even positions. The i <
        // 13 test below keeps the comma check from reading past the last mark.
        if (marks.size() != 27) return std::nullopt;
        for (size_t i = 0; i < 14; ++i) {
          const char m = marks[i * 2];
          if ((m != 'Y' && m != 'N') || (i < 13 && marks[i * 2 + 1] != ',')) return std::nullopt;
          r.bankers[i] = m == 'Y';
          // A banker needs at least one option, which is why the selection is read before the
          // conditions.
          if (r.bankers[i] && r.options[i].empty()) return std::nullopt;
        }
        // Takes what lies between '#' and the closing "|1". With '#' at 29 and "3-5" after it the
        // value has 35 characters, and 35 - 2 - 29 - 1 = 3 are cut out.
        const auto range = LSF::rangeOf(value.substr(hash + 1, value.size() - 2 - hash - 1));
        if (!range) return std::nullopt;
        cond = {1201, range->first, range->second};
      } else {
        static const std::set<std::string> kinds = {"1000", "1001", "1002", "1003", "1004", "1007",
                                                    "1008", "1009", "1010", "1011", "1012", "1013"};
        if (!kinds.count(type) || value.rfind("all|", 0) != 0) return std::nullopt;
        const auto range = LSF::rangeOf(value.substr(4));
        if (!range) return std::nullopt;
        // std::stoi cannot throw here, since the type is already known to be one of the kinds
        // listed.
        cond = {std::stoi(type), range->first, range->second};
      }
      r.conditions.push_back(cond);
    }
  }
  return r;
}

fnd::Value LotteryServer::poolFilter(const fnd::Value& data) {
  fnd::Value head = SubInterfacePeerJson::header(203, 132, fnd::Value::dictionary({{"serverTime", serverTime()}}));
  // A missing or non-string condition becomes an empty value, which the reader below refuses, so
  // it gets the same error reply as a malformed one.
  const fnd::Value doc = data["filterCondition"].isString() ? fnd::json::parse(data["filterCondition"].str()) : fnd::Value();
  std::optional<PoolFilterRecord> r = poolFilterRecordOf(doc);
  if (!r) {
    head.set("error", "1");
    head.set("msg", "过滤条件有误");
    return SubInterfacePeerJson::plainItem(head, fnd::Value::dictionary());
  }
  head.set("error", "0");
  r->issue = LSD::poolOnSale(now());
  // The bets before filtering, counted without enumerating them.
  const size_t need = r->game == 101 ? 14 : 9;
  // e[k] is the number of ways to fill k of the places seen so far. Going down in k uses each
  // place at most once. Ten single places in pick-9 give e[9] = 10; pools 14 with two doubled
  // places gives e[14] = 4.
  std::vector<uint64_t> e(need + 1, 0);
  e[0] = 1;
  for (const auto& o : r->options)
    for (size_t k = need; k >= 1; --k) e[k] += e[k - 1] * o.size();
  fnd::Value answer = fnd::Value::dictionary({{"ElapsedMilliseconds", int64_t{0}}, {"IsNull", false}, {"ResultBets", ""}});
  // Checked before the walk, whose work grows with this number. Exactly 2,000,000 bets still pass.
  // A refused selection answers with error "0" and an empty Id, and nothing is stored for it.
  if (e[need] > LSF::kMostBets) {
    answer.set("Id", "");
    answer.set("ResultsCount", int64_t{0});
    answer.set("Message", LSF::kTooMany);
    return SubInterfacePeerJson::plainItem(head, answer);
  }
  r->forEachKept([&r](const LSF::Bet&) { ++r->count; });
  {
    // The walk is finished before the lock is taken, so a long filtering does not hold up lookups.
    // The counter and the map change together under it.
    std::lock_guard<std::mutex> lock(filterMutex_);
    // The counter keeps ids apart within an issue. Issue 500 and counter 3 give "ZF500-3" and the
    // result file "ZF500-3_result.txt", from which poolFilterOf recovers the id.
    r->id = "ZF" + std::to_string(r->issue) + "-" + std::to_string(++poolFilterCount_);
    r->conditionFile = r->id + "_condition.txt";
    r->resultFile = r->id + "_result.txt";
    r->userFile = r->id + "_user.txt";
    r->dadiFile = r->id + "_dadi.txt";
    poolFilters_[r->id] = std::make_shared<const PoolFilterRecord>(*r);
  }
  answer.set("Id", r->id);
  answer.set("ResultsCount", static_cast<int64_t>(r->count));
  // A result that kept nothing is still stored and has an Id, but poolFilterNotes refuses to sell
  // it.
  answer.set("IsNull", r->count == 0);
  answer.set("Message", fnd::Value());
  return SubInterfacePeerJson::plainItem(head, answer);
}

// The shared pointer keeps the record alive after the lock is released, and as it is const,
// callers read it without locking.
std::shared_ptr<const LotteryServer::PoolFilterRecord> LotteryServer::poolFilterRecord(const std::string& id) const {
  std::lock_guard<std::mutex> lock(filterMutex_);
  const auto it = poolFilters_.find(id);
  return it == poolFilters_.end() ? nullptr : it->second;
}

fnd::Value LotteryServer::poolFilterFiles(const fnd::Value& data) {
  fnd::Value head = SubInterfacePeerJson::header(203, 133, fnd::Value::dictionary({{"serverTime", serverTime()}}));
  const auto record = poolFilterRecord(data["resultGuId"].isString() ? data["resultGuId"].str() : "");
  const fnd::Value doc = data["filterCondition"].isString() ? fnd::json::parse(data["filterCondition"].str()) : fnd::Value();
  // The document is read again so that game and selection can be compared with the record. The
  // selection is compared as text, so "31" and "13" at one place count as different.
  const std::optional<PoolFilterRecord> asked = poolFilterRecordOf(doc);
  // The files answer the result they were filtered for, with the same selection.
  if (!record || !asked || asked->game != record->game || asked->value != record->value ||
      record->issue != LSD::poolOnSale(now())) {
    head.set("error", "1");
    head.set("msg", "过滤结果已失效,请重新过滤");
    return SubInterfacePeerJson::plainItem(head, fnd::Value::dictionary());
  }
  head.set("error", "0");
  return SubInterfacePeerJson::plainItem(
      head, fnd::Value::dictionary({{"ConditionFileName", record->conditionFile},
                                    {"ResultFileName", record->resultFile},
                                    {"DadiFileName", record->dadiFile},
                                    {"UserResultFileName", record->userFile},
                                    {"IsChecked", true}}));
}

// poolNotes and poolPrize ask this first, to choose between a kept result and an ordinary ticket.
bool LotteryServer::isPoolFilterDescription(const fnd::Value& d) {
  return d.isDictionary() && d["__type"].isString() && (d["__type"].str() == "Zc14Filter" || d["__type"].str() == "Zc9Filter");
}

std::shared_ptr<const LotteryServer::PoolFilterRecord> LotteryServer::poolFilterOf(uint32_t game,
                                                                                  const fnd::Value& d) const {
  if (!isPoolFilterDescription(d) || d["__type"].str() != (game == 101 ? "Zc14Filter" : "Zc9Filter")) return nullptr;
  if (!d["ResultFileName"].isString()) return nullptr;
  const std::string file = d["ResultFileName"].str();
  const std::string suffix = "_result.txt";
  // The name has to be longer than the suffix, so a bare "_result.txt" does not become an empty
  // id.
  if (file.size() <= suffix.size() || file.compare(file.size() - suffix.size(), suffix.size(), suffix) != 0) return nullptr;
  auto record = poolFilterRecord(file.substr(0, file.size() - suffix.size()));
  if (!record || record->game != game || record->resultFile != file) return nullptr;
  return record;
}

std::optional<int64_t> LotteryServer::poolFilterNotes(uint32_t game, const fnd::Value& order, const fnd::Value& d) const {
  const auto record = poolFilterOf(game, d);
  if (!record || record->count == 0) return std::nullopt;
  // A kept result sells on its own issue, at one multiple.
  const std::string issue = order["gameId"].isString() ? order["gameId"].str()
                            : order["gameId"].isInteger() ? std::to_string(order["gameId"].intValue())
                                                          : "";
  // The order must name the issue the filter ran on; a result kept for an earlier issue cannot be
  // carried over to the next.
  if (issue != LSD::poolIssueName(record->issue)) return std::nullopt;
  const fnd::Value m = order["multiple"];
  if (!(m.isInteger() && m.intValue() == 1) && !(m.isString() && m.str() == "1")) return std::nullopt;
  return static_cast<int64_t>(record->count);
}

std::optional<double> LotteryServer::poolFilterPrize(uint32_t game, const fnd::Value& d) const {
  const auto record = poolFilterOf(game, d);
  // 0.0 means settled without a prize, while nullopt means not payable yet. An unknown result is
  // therefore closed at once instead of waiting.
  if (!record) return 0.0;
  // 86400 seconds are one day after the draw, the same wait as for ordinary tickets in poolPrize.
  if (now() < LSD::poolDrawTime(record->issue) + 86400) return std::nullopt;
  const std::vector<std::string> marks = LSD::poolMarksOf(game, record->issue);
  const LSD::PoolTiers tiers = LSD::poolTiers(record->issue);
  LSF::Bet drawn;
  for (size_t i = 0; i < 14; ++i) {
    // A place whose mark is missing or is not a single code stays -1 and cannot count as right.
    int v = -1;
    if (i < marks.size() && marks[i].size() == 1) LSF::codeValue(marks[i][0], v);
    drawn[i] = v;
  }
  const auto picked = [&record](size_t i, int v) {
    return std::find(record->options[i].begin(), record->options[i].end(), v) != record->options[i].end();
  };
  if (game == 101) {
    uint64_t first = 0, second = 0;
    bool all = true;
    for (size_t i = 0; i < 14; ++i) all = all && drawn[i] >= 0 && picked(i, drawn[i]);
    // Only one bet can have all 14 places right, so the first prize is won at most once, and only
    // if the filter kept that bet.
    if (all && record->keeps(drawn)) first = 1;
    // One place wrong, the other thirteen right.
    for (size_t i = 0; i < 14; ++i) {
      bool others = true;
      for (size_t j = 0; j < 14; ++j)
        if (j != i) others = others && drawn[j] >= 0 && picked(j, drawn[j]);
      if (!others) continue;
      // Each wrong option at place i makes one bet with 13 right. With "31" chosen and 3 drawn,
      // only 1 is tried. The bet must pass the conditions itself, as changing one place can change
      // the counts.
      for (int v : record->options[i]) {
        if (v == drawn[i]) continue;
        LSF::Bet b = drawn;
        b[i] = v;
        second += record->keeps(b);
      }
    }
    return static_cast<double>(first) * static_cast<double>(tiers.first14) +
           static_cast<double>(second) * static_cast<double>(tiers.second14);
  }
  // Pick-9: every nine right places whose bet was kept.
  uint64_t first = 0;
  // Each mask is a set of places; of the 16384 masks, the 2002 with nine bits are looked at. A
  // winning bet must hold the drawn value in all nine, so each set yields one candidate at most,
  // however many options were chosen.
  for (uint32_t mask = 0; mask < (1u << 14); ++mask) {
    if (__builtin_popcount(mask) != 9) continue;
    LSF::Bet b;
    b.fill(-1);
    bool right = true;
    for (size_t i = 0; i < 14 && right; ++i)
      if (mask & (1u << i)) {
        right = drawn[i] >= 0 && picked(i, drawn[i]);
        b[i] = drawn[i];
      }
    if (right && record->keeps(b)) ++first;
  }
  return static_cast<double>(first) * static_cast<double>(tiers.first9);
}

}  // namespace quillon::peers
