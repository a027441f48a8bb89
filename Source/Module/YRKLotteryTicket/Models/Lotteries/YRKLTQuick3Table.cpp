/*
 * Builds the Quick3 betting pages and works out the prize, miss-count and order texts for what is
 * staked on them. The pages are built once and then read by position: miss counts and sum notes
 * find their button by its index, so the order of groups and options is part of the contract. An
 * option becomes a note through noteOf, the note gets chips, and the line functions turn a list of
 * such notes into order text, names and totals. Null lines are skipped throughout. The shared chip
 * type is the one value written outside, in the data centre.
 */
#include "YRKLTQuick3Table.h"

#include <algorithm>
#include <climits>

#include "Foundation/Text.h"
#include "YRKLTBallGameRules.h"
#include "YRKLTDigitalReplies.h"
#include "YRKLTDigitalTicketData.h"
#include "YRKLTSharedState.h"

namespace yrk {

namespace YRKLTQuick3Table_detail {

using YRKLTQuick3Table::Group;
using YRKLTQuick3Table::Option;

// Numbers the buttons consecutively from firstTag, in the order of the numbers. A group's tags
// must therefore not run into the next group's: the 30 pairs from 3200 end at 3229, just before
// 3230.
Group group(std::string caption, int perRow, int firstTag, const std::vector<std::string>& numbers, int play,
            int prize) {
  Group g{std::move(caption), perRow, {}};
  for (size_t i = 0; i < numbers.size(); ++i)
    g.options.push_back({firstTag + static_cast<int>(i), numbers[i], play, prize});
  return g;
}

// Reordering groups or numbers here also means changing missSources, which lists its counts in the
// same order.
std::vector<std::vector<Group>> makePages() {
  std::vector<std::vector<Group>> pages(YRKLTQuick3Table::kPages);
  Group sums{"和 值", 4, {}};
  // Tags run from 3100 for sum 3 to 3115 for sum 18.
  for (int s = 3; s <= 18; ++s) sums.options.push_back({3097 + s, std::to_string(s), 0, YRKLTQuick3Table::sumPrize(s)});
  pages[0] = {sums};
  std::vector<std::string> pairs;
  for (int d = 1; d <= 6; ++d)
    for (int o = 1; o <= 6; ++o)
      if (o != d) {
        // d is the doubled digit and o the odd one, written with the smaller first: d=1, o=2 gives
        // "112" and d=2, o=1 gives "122". The pair thus stays together, as the order parameters of
        // play 1 require.
        const std::string a(1, static_cast<char>('0' + std::min(d, o))), b(1, static_cast<char>('0' + std::max(d, o)));
        pairs.push_back(o < d ? a + b + b : a + a + b);
      }
  pages[1] = {group("对子单选-奖金80元", 6, 3200, pairs, 1, 80),
              group("对子复选-奖金15元", 6, 3230, {"11*", "22*", "33*", "44*", "55*", "66*"}, 2, 15)};
  pages[2] = {group("豹子单选-奖金240元", 3, 3400, {"111", "222", "333", "444", "555", "666"}, 3, 240),
              group("豹子通选-奖金40元", 1, 3406, {"111/222/333/444/555/666"}, 4, 40)};
  pages[3] = {group("顺子单选-奖金40元", 4, 3600, {"123", "234", "345", "456"}, 6, 40),
              group("顺子通选-奖金10元", 1, 3604, {"123/234/345/456"}, 7, 10)};
  std::vector<std::string> twos, threes;
  // Rising digits alone, so each combination comes up once: 15 pairs from "12" to "56" and 20
  // triples from "123" to "456".
  for (int a = 1; a <= 6; ++a)
    for (int b = a + 1; b <= 6; ++b) {
      twos.push_back(std::to_string(a * 10 + b));
      for (int c = b + 1; c <= 6; ++c) threes.push_back(std::to_string(a * 100 + b * 10 + c));
    }
  pages[4] = {group("二不同号单选-奖金8元", 6, 3300, twos, 8, 8)};
  pages[5] = {group("三不同号单选-奖金40元", 6, 3500, threes, 5, 40),
              group("顺子通选-奖金10元", 1, 3520, {"123/234/345/456"}, 7, 10)};
  return pages;
}

// The miss entry and count of each button of a page, in button order.
struct MissSource {
  size_t entry;
  // Index inside the entry; SIZE_MAX stands for the last one, whose position is known when the
  // reply is read.
  size_t count;
};
std::vector<MissSource> missSources(int page) {
  std::vector<MissSource> out;
  auto run = [&](size_t entry, size_t from, size_t n) {
    for (size_t i = 0; i < n; ++i) out.push_back({entry, from + i});
  };
  switch (page) {
    case 0: run(0, 0, 16); break;
    // The 30 single pairs come first and the six wildcards after them, as on the page, although
    // their entries are numbered the other way round.
    case 1: run(6, 0, 30); run(5, 0, 6); break;
    case 2: run(2, 0, 6); out.push_back({1, SIZE_MAX}); break;  // the triple-all count is the entry's last
    case 3:
      // The places of 123, 234, 345 and 456 among the 20 rising triples that page 5 shows from the
      // same entry: ten triples start with 1, so 234 is at 10.
      for (size_t at : {0u, 10u, 16u, 19u}) out.push_back({3, at});
      out.push_back({4, 0});
      break;
    case 4: run(7, 0, 15); break;
    case 5: run(3, 0, 20); out.push_back({4, 0}); break;
    default: break;
  }
  return out;
}

}  // namespace YRKLTQuick3Table_detail

namespace Q3T = YRKLTQuick3Table_detail;

namespace YRKLTQuick3Table {

const std::vector<std::string>& pageTitles() {
  static const std::vector<std::string> titles = {"和值", "对子", "豹子", "顺子", "二不同号", "三不同号"};
  return titles;
}

const std::vector<Group>& groupsOf(int page) {
  // Built on the first call and kept for the whole run, so the returned reference stays valid; a
  // page out of range gets the shared empty list.
  static const std::vector<std::vector<Group>> pages = Q3T::makePages();
  static const std::vector<Group> none;
  return page >= 0 && page < kPages ? pages[static_cast<size_t>(page)] : none;
}

std::vector<Option> optionsOf(int page) {
  std::vector<Option> out;
  for (const auto& g : groupsOf(page)) out.insert(out.end(), g.options.begin(), g.options.end());
  return out;
}

// The note starts with no chips, so its total is 0 until the caller stakes some.
std::shared_ptr<YRKLTQuick3Note> noteOf(const Option& option, bool first) {
  auto note = std::make_shared<YRKLTQuick3Note>();
  note->quick3GameDetailType = option.play;
  note->buttonTag = option.tag;
  note->betNumber = option.number;
  note->amount = option.prize;
  note->showAmount = option.play == 0;
  note->hasMissString = first;
  return note;
}

int sumPrize(int sum) {
  // Entry 0 is sum 3. The list is symmetric, since a sum s is as likely as 21 - s: 4 and 17 both
  // pay 80.
  static const int prizes[] = {240, 80, 40, 25, 16, 12, 10, 9, 9, 10, 12, 16, 25, 40, 80, 240};
  return sum >= 3 && sum <= 18 ? prizes[sum - 3] : 0;
}

int chipValue(int chipType) {
  switch (chipType) {
    case 0: return 2;
    case 1: return 10;
    case 3: return 50;
    default: return 0;
  }
}

// Keeps the result a valid index into the five chip slots: types outside 0 to 3 fall back to slot
// 1. Type 2 keeps its own slot, which adds no money.
int chipSlot(int chipType) { return chipType < 0 || chipType > 3 ? 1 : chipType; }

int sharedChipType() { return YRKLTDataCenter::sharedInstance().quick3CounterNumberType(); }
void setSharedChipType(int chipType) { YRKLTDataCenter::sharedInstance().setQuick3CounterNumberType(chipType); }

// With 10 yuan at prize 80 and 2 yuan at prize 15, the wins are 5 x 80 = 400 and 1 x 15 = 15 and
// the cost is 12, so the text gives prizes 15 to 400 and profits 3 to 388.
std::string breakevenText(const std::vector<Staked>& staked) {
  int64_t total = 0, most = 0, least = 999999;
  for (const auto& s : staked) {
    if (s.money <= 0) continue;
    const int64_t e = static_cast<int64_t>(s.money / 2) * s.prize;
    total += s.money;
    most = std::max(most, e);
    // Stakes that win nothing still count in the total, but must not pull the smallest win down to
    // 0.
    if (e != 0) least = std::min(least, e);
  }
  if (most != 0 && most != least)
    return fnd::format("若中奖：奖金%d至%d元，盈利%d至%d元", least, most, least - total, most - total);
  if (least != 999999 && most != 0) return fnd::format("若中奖：奖金%d元，盈利%d元", most, most - total);
  return "";
}

std::optional<std::map<int, std::string>> missCounts(int page, const YRKLTInterface204SubType1100* home) {
  const auto options = optionsOf(page);
  std::map<int, std::string> out;
  // Decided before the miss list is looked at, so a reply without a draw gives dashes whatever its
  // list holds.
  if (!home || home->drawInfoDic["Result"].stringValue().empty()) {
    for (const auto& o : options) out[o.tag] = "-";
    return out;
  }
  if (!home->missList || home->missList->size() != 8) return std::nullopt;
  const auto sources = Q3T::missSources(page);
  for (size_t i = 0; i < sources.size() && i < options.size(); ++i) {
    const auto& entry = (*home->missList)[sources[i].entry];
    // An entry that is absent, not an array or empty leaves its buttons out of the map, while the
    // rest are still filled in.
    if (!entry || !entry->value.isArray() || entry->value.count() == 0) continue;
    const size_t n = entry->value.count();
    // Resolves the SIZE_MAX mark; n is at least 1 here, so n - 1 cannot wrap.
    const size_t at = sources[i].count == SIZE_MAX ? n - 1 : sources[i].count;
    if (at >= n) continue;
    const fnd::Value& v = entry->value[static_cast<int64_t>(at)];
    out[options[i].tag] = v.isString() ? v.str() : std::to_string(v.intValue());
  }
  return out;
}

std::shared_ptr<YRKLTQuick3Note> noteForSum(int chipType, int sum) {
  if (sum < 3 || sum > 18) return nullptr;
  // Page 0 lists the sums in order from 3, so sum - 3 is the option's index. Sum 3 is the page's
  // first button and takes the miss caption.
  auto note = noteOf(optionsOf(0)[static_cast<size_t>(sum - 3)], sum == 3);
  note->jetonArray[static_cast<size_t>(chipSlot(chipType))] = 1;
  return note;
}

std::shared_ptr<YRKLTQuick3Note> randomNote(int chipType) {
  int a = 0;
  // Three separate draws, so faces can repeat. Faces count from 0 to 5, and the 3 added below
  // makes up one per die: 0 to 15 becomes 3 to 18.
  for (int i = 0; i < 3; ++i) a += YRKLTDigitalTicketConfig::drawDistinct(1, 6)[0];
  return noteForSum(chipType, a + 3);
}

}  // namespace YRKLTQuick3Table

namespace YRKLTQuick3Lines {

std::string listText(int play) {
  static const char* texts[] = {"和值", "对子单选", "对子复选", "豹子单选", "豹子通选", "三不同号单选", "顺子单选", "顺子通选", "二不同号单选"};
  return play >= 0 && play <= 8 ? texts[play] : "";
}

// Plays 5 and 6 share a name here, though listText tells them apart. An unknown play gives
// nullopt, where listText gives "".
std::optional<std::string> orderName(int play) {
  static const char* names[] = {"和值", "对子单选", "对子复选", "豹子单选", "豹子通选", "三不同号", "三不同号", "顺子通选", "二不同号"};
  if (play < 0 || play > 8) return std::nullopt;
  return std::string(names[play]);
}

int typeCode(int play, const std::optional<std::string>& betNumber) {
  switch (play) {
    // 3 and 18 are sent as 111 and 666, so they take the code of play 3.
    case 0: return betNumber && (*betNumber == "3" || *betNumber == "18") ? 93 : 91;
    case 1: return 97;
    case 2: return 96;
    case 3: return 93;
    case 4: return 92;
    case 5: case 6: return 94;
    case 7: return 95;
    case 8: return 98;
    default: return 0;
  }
}

// The stake travels in SelfMultiple, as the number of 2-yuan units, while BetCount stays 1. A
// 10-yuan line on "112" has code 97, first numbers "11", second "2" and multiple 5.
std::optional<std::string> lineObject(const YRKLTQuick3Note& note) {
  YRKLTBallGames::BetObjectWriter w;
  w.text("__type", "NmgksFushi", ": ")
      .raw("SscGameType", std::to_string(typeCode(note.quick3GameDetailType, note.betNumber)))
      .raw("BetCount", "1")
      .text("FirstNums", YRKLTBetQuick3SepcialUtil::getQuick3FirstNumbersBetParameter(&note).value_or(""));
  if (note.quick3GameDetailType == 1)
    w.text("SecondNums", YRKLTBetQuick3SepcialUtil::getQuick3SecondNumbersBetParameter(&note).value_or(""));
  w.raw("SelfMultiple", std::to_string(note.getTotalMoney() / 2));
  return w.done();
}

std::string sendOrderStr(const std::vector<std::shared_ptr<YRKLTQuick3Note>>& lines) {
  std::string body;
  for (const auto& line : lines) {
    if (!line) continue;
    // The comma depends on what is already written, not on the index, so skipped lines leave no
    // stray separators. With nothing to send the result is "[]".
    if (auto object = lineObject(*line)) body += (body.empty() ? "" : ",") + *object;
  }
  return "[" + body + "]";
}

std::optional<std::string> betTypeName(const std::vector<std::shared_ptr<YRKLTQuick3Note>>& lines) {
  std::optional<int> kind;
  for (const auto& line : lines) {
    if (!line) continue;
    if (!kind) kind = line->quick3GameDetailType;
    else if (*kind != line->quick3GameDetailType) return std::string("混合");
  }
  if (!kind) return std::nullopt;
  return orderName(*kind);
}

// Lines of 10 yuan at prize 80 and 2 yuan at prize 15 win 400 and 15 and cost 12, which gives 3.
// Lines that cannot win still add to the cost, so the result may be negative.
int64_t minGain(const std::vector<std::shared_ptr<YRKLTQuick3Note>>& lines) {
  int64_t least = 999999, most = 0, cost = 0;
  for (const auto& line : lines) {
    if (!line) continue;
    const int64_t c = line->getTotalMoney(), w = static_cast<int64_t>(line->amount) * (c / 2);
    cost += c;
    most = std::max(most, w);
    if (w != 0) least = std::min(least, w);
  }
  return most == 0 ? 0 : least - cost;
}

Totals totals(const std::vector<std::shared_ptr<YRKLTQuick3Note>>& lines, int64_t multiple, int64_t issues) {
  Totals t;
  int64_t money = 0;
  for (const auto& line : lines)
    if (line) money += line->getTotalMoney();
  // Notes are counted for one issue at multiple 1. Lines of 10 and 2 yuan give 6 notes; with
  // multiple 3 over 2 issues the amount is 3 x 2 x 12 = 72.
  t.notes = money / 2;
  t.multiple = std::max<int64_t>(1, multiple);
  t.issues = std::max<int64_t>(1, issues);
  t.amount = t.multiple * t.issues * money;
  return t;
}

}  // namespace YRKLTQuick3Lines

}  // namespace yrk
