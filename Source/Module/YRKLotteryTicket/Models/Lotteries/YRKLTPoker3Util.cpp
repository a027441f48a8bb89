/*
 * Turns play codes, picked items and drawn cards into the texts, numbers and bet objects of the
 * game. A code leads to a row of one table, and the item lists, ordered by rank, serve the panels,
 * the tag lookup and the order numbers alike. A ticket line starts as a selection text with a code
 * and a note count, made by hand or by random pick; betObject reads that text back into order
 * numbers. On the draw side parseResult splits the result, writes the card texts and asks
 * getResultType for the kind. Lists and panel labels are built on first use and not changed
 * afterwards.
 */
#include "YRKLTPoker3Util.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <mutex>
#include <random>

#include "Foundation/Text.h"
#include "YRKLTAnnouncementEntities.h"
#include "YRKLTBallGameRules.h"
#include "YRKLTDigitalReplies.h"
#include "YRKLTQuick3Note.h"

namespace yrk {

namespace YRKLTPoker3Util_detail {

// One row of the play table. The display name tells a single play from its all play, while the
// order name of a single play is the bare kind: "对子单选" is shown, "对子" goes with the order.
struct Play {
  const char* displayName;
  const char* orderName;
  int subType;
  int prize;
};

// The position is the key: row i belongs to code 1000 + i, so a row put in, taken out or moved
// shifts the meaning of the codes after it. Code 1006 reads row 6, "对子单选" with sub-type 129 and
// prize 88.
constexpr std::array<Play, 16> kPlays = {{
    {"豹子单选", "豹子", 127, 6400},     {"豹子包选", "豹子包选", 128, 500},
    {"顺子单选", "顺子", 123, 400},      {"顺子包选", "顺子包选", 124, 33},
    {"同花顺单选", "同花顺", 125, 2150}, {"同花顺包选", "同花顺包选", 126, 535},
    {"对子单选", "对子", 129, 88},       {"对子包选", "对子包选", 130, 7},
    {"同花单选", "同花", 121, 90},       {"同花包选", "同花包选", 122, 22},
    {"任选一", "任选一", 131, 5},        {"任选二", "任选二", 132, 33},
    {"任选三", "任选三", 133, 116},      {"任选四", "任选四", 134, 46},
    {"任选五", "任选五", 135, 22},       {"任选六", "任选六", 136, 12},
}};

// The range test must come before the index, since the table is read unchecked. The result points
// into the static table, so callers need not free it, but they must handle null for a foreign
// code.
const Play* playOf(int code) {
  if (code < YRKLTPoker3Util::kFirstCode || code > YRKLTPoker3Util::kLastCode) return nullptr;
  return &kPlays[static_cast<size_t>(code - YRKLTPoker3Util::kFirstCode)];
}

// Item i is the triple of rank i + 1. getbetNumberWithGameType picks by this position and
// betViewNumber shows the same order, so the list can't be resorted on its own.
const std::vector<std::string>& triples() {
  static const std::vector<std::string> v = {"AAA", "222", "333", "444", "555", "666", "777",
                                             "888", "999", "101010", "JJJ", "QQQ", "KKK"};
  return v;
}
// Item i starts at rank i + 1. There are twelve and not thirteen, because the last run starts at
// the queen and closes with the ace.
const std::vector<std::string>& straights() {
  static const std::vector<std::string> v = {"A23", "234", "345", "456", "567", "678",
                                             "789", "8910", "910J", "10JQ", "JQK", "QKA"};
  return v;
}
const std::vector<std::string>& pairs() {
  static const std::vector<std::string> v = {"AA", "22", "33", "44", "55", "66", "77",
                                             "88", "99", "1010", "JJ", "QQ", "KK"};
  return v;
}
// The order follows the suit index 0..3 of convertPokerSuitWithString and the letter arrays S, R,
// P, D; all of them have to change together.
const std::vector<std::string>& suitNames() {
  static const std::vector<std::string> v = {"黑桃", "红桃", "梅花", "方块"};
  return v;
}
const std::vector<std::string>& ranks() {
  static const std::vector<std::string> v = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  return v;
}

// Splits at each single blank and keeps empty pieces: an empty text gives one empty item, and two
// blanks in a row give an empty item between them.
std::vector<std::string> words(const std::string& text) {
  std::vector<std::string> out;
  size_t from = 0;
  while (from <= text.size()) {
    const size_t at = text.find(' ', from);
    out.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) break;
    from = at + 1;
  }
  return out;
}

std::string joined(const std::vector<std::string>& parts, const char* sep) {
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) out += (i ? sep : "") + parts[i];
  return out;
}

using fnd::text::split;

// The first rank of an item ("10" when it starts so) as a number; 0 when unreadable.
int firstRank(const std::string& item) {
  // Ten is the one rank of two characters, so it is tested first: "101010" gives "10", where one
  // character would give 1. "JQK" gives "J" and then 11. The min keeps an empty item at an empty
  // head, which atoi reads as 0.
  const std::string head = item.rfind("10", 0) == 0 ? std::string("10") : item.substr(0, std::min<size_t>(1, item.size()));
  return std::atoi(YRKLTPoker3Util::convertWithPokerNumber(head).value_or("0").c_str());
}

// Gives 0..n-1, so callers add 1 to get a rank. n must be positive, as it is the divisor. The
// engine changes its state with each draw, hence one lock around the shared instance.
int randomBelow(int n) {
  static std::mutex lock;
  static std::mt19937 engine{std::random_device{}()};
  std::lock_guard hold(lock);
  return static_cast<int>(engine() % static_cast<unsigned>(n));
}

}  // namespace YRKLTPoker3Util_detail

namespace P3U = YRKLTPoker3Util_detail;

namespace YRKLTPoker3Util {

// The index is the common key for names, pictures and colours. An unknown letter gives 4, one past
// the last suit, which callers have to test before using it as a position.
int convertPokerSuitWithString(const std::string& suit) {
  if (suit == "S") return 0;
  if (suit == "R") return 1;
  if (suit == "P") return 2;
  if (suit == "D") return 3;
  return 4;
}

std::string suitImageName(int index) {
  static const char* const names[] = {"poker3Spade.png", "poker3Heart.png", "poker3Club.png", "poker3Diamond.png"};
  return index >= 0 && index < 4 ? names[index] : "";
}

gfx::Color getTextColorWithSuit(const std::string& suit) {
  switch (convertPokerSuitWithString(suit)) {
    case 0:
    case 2: return gfx::Color::fromRGB(70, 70, 70);
    case 1:
    case 3: return gfx::Color::fromRGB(169, 39, 37);
    default: return gfx::Color::clear();
  }
}

std::string getSuitTypeName(const std::string& suit) {
  const int i = convertPokerSuitWithString(suit);
  return i < 4 ? P3U::suitNames()[static_cast<size_t>(i)] : "";
}

// 14 is accepted as a second ace so that a run can be written by counting up: start 12 gives 12,
// 13, 14 and reads "QKA". Numbers beyond the named ranks come out as plain digits, without a range
// check.
std::optional<std::string> convertWithDigitalNumber(int rank) {
  switch (rank) {
    case 0: return std::nullopt;
    case 1:
    case 14: return std::string("A");
    case 11: return std::string("J");
    case 12: return std::string("Q");
    case 13: return std::string("K");
    default: return std::to_string(rank);
  }
}

// Text that atoi can't read counts as 0 and so has no rank text.
std::optional<std::string> convertWithDigitalNumber(const std::string& rank) {
  return convertWithDigitalNumber(std::atoi(rank.c_str()));
}

// Goes back from a rank text to digits, with the ace as 1 and not 14. Other text passes unchanged,
// so the caller's atoi decides what unreadable input means.
std::optional<std::string> convertWithPokerNumber(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  if (*text == "A") return std::string("1");
  if (*text == "J") return std::string("11");
  if (*text == "Q") return std::string("12");
  if (*text == "K") return std::string("13");
  return *text;
}

std::string convertWithPokerSuit(const std::optional<std::string>& name, bool isForInterface) {
  if (!name) return "";
  static const char* const letters[] = {"S", "R", "P", "D"};
  for (size_t i = 0; i < 4; ++i)
    if (*name == P3U::suitNames()[i]) return isForInterface ? letters[i] : std::to_string(i);
  return "";
}

// Takes the ranks as digits, not as card texts: atoi would read "A" or "K" as 0.
std::string getResultType(const std::string& suit1, const std::string& suit2, const std::string& suit3,
                          const std::string& number1, const std::string& number2, const std::string& number3) {
  // The kind of a hand does not depend on the order the cards are drawn in: the server pays
  // Q K A as a run and 7 9 7 as a pair, so the cards are read sorted (A counts low, and high
  // after a Q and a K).
  int r[3] = {std::atoi(number1.c_str()), std::atoi(number2.c_str()), std::atoi(number3.c_str())};
  std::sort(std::begin(r), std::end(r));
  const bool flush = suit1 == suit2 && suit2 == suit3;
  // The second half catches the high ace, which sorts to the front: Q K A becomes 1, 12, 13. An
  // ace in the middle is no run, since K A 2 sorts to 1, 2, 13 and fits neither half.
  const bool run = (r[1] == r[0] + 1 && r[2] == r[1] + 1) || (r[0] == 1 && r[1] == 12 && r[2] == 13);
  if (run) return getResultStringWithType(flush ? 3 : 2);
  // After sorting, equal ranks are neighbours, so two comparisons find a pair, and first equal to
  // last means all three. This stands before the flush result because a pair of one suit still
  // counts as a pair: 7 9 7 sorts to 7, 7, 9 and gives type 4.
  if (r[0] == r[1] || r[1] == r[2]) return getResultStringWithType(r[0] == r[2] ? 5 : 4);
  return getResultStringWithType(flush ? 1 : 0);
}

// The positions are the type numbers getResultType passes in, so the two must stay in step.
std::string getResultStringWithType(int type) {
  static const char* const names[] = {"---", "同花", "顺子", "同花顺", "对子", "豹子"};
  return type >= 0 && type <= 5 ? names[type] : "";
}

// isForInterface set to true selects the order name; the name shown to the player comes with
// false.
std::string getTypeNameWithGameType(int code, bool isForInterface) {
  const P3U::Play* p = P3U::playOf(code);
  if (!p) return "";
  return isForInterface ? p->orderName : p->displayName;
}

// The all plays are the odd codes up to 1009. The upper bound matters, because 1011, 1013 and 1015
// are odd too but are any-N plays.
bool isAllCode(int code) { return code >= 1001 && code <= 1009 && code % 2 == 1; }

// What startNumber holds depends on the play: a rank in digits for rank plays, a suit letter for
// 1004 and 1008, and nothing that is read for an all play. For 1002 it is the lowest card, so "8"
// gives "8910".
std::string getBetInfoWithGameType(int code, const std::string& startNumber) {
  if (isAllCode(code)) return getTypeNameWithGameType(code, false);
  const int s = std::atoi(startNumber.c_str());
  auto rank = [](int r) { return convertWithDigitalNumber(r).value_or(""); };
  switch (code) {
    case 1000: return rank(s) + rank(s) + rank(s);
    case 1006: return rank(s) + rank(s);
    case 1002: return rank(s) + rank(s + 1) + rank(s + 2);
    case 1004:
    case 1008: return getSuitTypeName(startNumber);
    default: return code >= 1010 && code <= 1015 ? rank(s) : "";
  }
}

// Works on the selection text and not on ranks kept elsewhere, so it relies on the item spelling
// of getBetInfoWithGameType and getbetNumberWithGameType. The output holds just digits, suit
// letters and commas, whatever the text contains.
std::string getBetInfoNums(int code, const std::string& selectNumber) {
  std::vector<std::string> out;
  const bool rankPlay = code == 1000 || code == 1002 || code == 1006 || (code >= 1010 && code <= 1015);
  const bool suitPlay = code == 1004 || code == 1008;
  if (!rankPlay && !suitPlay) return "";
  for (const auto& item : P3U::words(selectNumber)) {
    if (suitPlay) {
      // A name that is no suit adds an empty part, so the number of parts still equals the number
      // of items.
      out.push_back(convertWithPokerSuit(item, true));
      continue;
    }
    const int r = P3U::firstRank(item);
    // One rank is enough to rebuild an item, as the rest follows from the play.
    if (code == 1000) out.push_back(fnd::format("%02d%02d%02d", r, r, r));
    else if (code == 1002) out.push_back(fnd::format("%02d%02d%02d", r, r + 1, r == 12 ? 1 : r + 2));
    else if (code == 1006) out.push_back(fnd::format("%02d%02d", r, r));
    else out.push_back(fnd::format("%02d", r));
  }
  return P3U::joined(out, ",");
}

int convertGameSubType(int code) {
  const P3U::Play* p = P3U::playOf(code);
  return p ? p->subType : 0;
}

int betViewAmount(int code) {
  const P3U::Play* p = P3U::playOf(code);
  return p ? p->prize : 0;
}

// The outer position is the page number, so the order of the push_back calls is the page order.
// The returned reference stays valid for the life of the program.
const std::vector<std::string>& betViewNumber(int page) {
  static const std::vector<std::vector<std::string>> titles = [] {
    // Takes the list by value, so the all title is added to a copy and the shared item list keeps
    // its length for the tag lookup.
    auto with = [](std::vector<std::string> v, const char* all) {
      v.push_back(all);
      return v;
    };
    std::vector<std::vector<std::string>> t;
    t.push_back(with(P3U::triples(), "豹子包选"));
    t.push_back(with(P3U::straights(), "顺子包选"));
    // Suit pages carry letters here, whereas getbetNumberWithGameType answers with the Chinese
    // suit names for the same positions.
    t.push_back({"S", "R", "P", "D", "同花顺包选"});
    t.push_back(with(P3U::pairs(), "对子包选"));
    t.push_back({"S", "R", "P", "D", "同花包选"});
    for (int i = 5; i <= 10; ++i) t.push_back(P3U::ranks());
    return t;
  }();
  static const std::vector<std::string> none;
  return page >= 0 && page <= 10 ? titles[static_cast<size_t>(page)] : none;
}

// Pages 0..4 hold three labels: single play with prize, all play with prize, all play name alone.
// Pages 5..10 hold one, having no all play. Page 3 gives "对子单选 ∙ 奖金88元", "对子包选 ∙ 奖金7元" and "对子包选".
const std::vector<std::string>& getCurCommonPanelString(int page) {
  static const std::vector<std::vector<std::string>> labels = [] {
    std::vector<std::vector<std::string>> t;
    for (int p = 0; p <= 10; ++p) {
      const int single = convertPoker3PageTypeToGameType(p, true);
      std::vector<std::string> l = {fnd::format("%@ ∙ 奖金%d元", getTypeNameWithGameType(single, false), betViewAmount(single))};
      if (p <= 4) {
        l.push_back(fnd::format("%@ ∙ 奖金%d元", getTypeNameWithGameType(single + 1, false), betViewAmount(single + 1)));
        l.push_back(getTypeNameWithGameType(single + 1, false));
      }
      t.push_back(l);
    }
    return t;
  }();
  static const std::vector<std::string> none;
  return page >= 0 && page <= 10 ? labels[static_cast<size_t>(page)] : none;
}

// Each of the first five pages covers two codes, the single play when isUp is true and the all
// play otherwise: page 3 gives 1006 or 1007. From page 5 on there is one code a page, so isUp has
// no effect and page 5 gives 1010.
int convertPoker3PageTypeToGameType(int page, bool isUp) {
  if (page >= 0 && page <= 4) return 1000 + 2 * page + (isUp ? 0 : 1);
  if (page >= 5 && page <= 10) return 1005 + page;
  return -1;
}

int convertPoker3BuyTypeToPageType(int code) { return YRKLTBetQuick3SepcialUtil::convertPageTypeForPoker3(code); }

// An all play answers with its name before the tag is looked at. For the others, tags count from
// 3000 in the order of the item list, and a tag outside the list gives none.
std::optional<std::string> getbetNumberWithGameType(int code, int64_t tag) {
  if (isAllCode(code)) return getTypeNameWithGameType(code, false);
  const int64_t i = tag - 3000;
  auto at = [i](const std::vector<std::string>& list) -> std::optional<std::string> {
    if (i < 0 || i >= static_cast<int64_t>(list.size())) return std::nullopt;
    return list[static_cast<size_t>(i)];
  };
  switch (code) {
    case 1000: return at(P3U::triples());
    case 1002: return at(P3U::straights());
    case 1004:
    case 1008: return at(P3U::suitNames());
    case 1006: return at(P3U::pairs());
    default: return code >= 1010 && code <= 1015 ? at(P3U::ranks()) : std::nullopt;
  }
}

// The page fixes how many ranks a note needs: page - 4, so page 7 needs 3 and five chosen ranks
// make C(5, 3) = 10 notes. Pages outside 6..10 give 0, page 5 among them.
uint64_t getCountForSelect(int page, int selectCount) {
  if (page < 6 || page > 10) return 0;
  return YRKLTBallGames::combinations(selectCount, page - 4);
}

std::vector<int> randomNums(int k) {
  std::vector<int> out;
  // Without this cap the loop below would never end for a larger k, as there are just 13 different
  // ranks to find.
  k = std::min(k, 13);
  while (static_cast<int>(out.size()) < k) {
    const int r = P3U::randomBelow(13) + 1;
    if (std::find(out.begin(), out.end(), r) == out.end()) out.push_back(r);
  }
  return out;
}

// A note costs 2 yuan, so three notes read "3注 6元".
std::string priceText(int code, uint64_t notes) {
  return fnd::format("%@ %d注 %d元", getTypeNameWithGameType(code, false), static_cast<int64_t>(notes),
                     static_cast<int64_t>(2 * notes));
}

// An all play code is turned into its single play, 1003 into 1002 for instance, and the line and
// its price carry the code actually used. Rounds are drawn independently, so an item may come up
// twice. The switch of code happens inside the loop; with a count of 0 or less the line keeps the
// code passed in.
std::shared_ptr<YRKLTDigitalIssueData> generatePoker3IssueData(int code, int count) {
  static const char* const letters[] = {"S", "R", "P", "D"};
  std::vector<std::string> items;
  int used = code;
  for (int i = 0; i < count; ++i) {
    const std::string rank = std::to_string(P3U::randomBelow(13) + 1);
    if (code == 1000 || code == 1001) {
      used = 1000;
      items.push_back(getBetInfoWithGameType(1000, rank));
    } else if (code == 1006 || code == 1007) {
      used = 1006;
      items.push_back(getBetInfoWithGameType(1006, rank));
    } else if (code == 1010) {
      items.push_back(getBetInfoWithGameType(1010, rank));
    } else if (code == 1002 || code == 1003) {
      used = 1002;
      // A run may start at 1..12 only. Start 13 would ask for ranks 14 and 15 and give a text that
      // is no straight.
      items.push_back(getBetInfoWithGameType(1002, std::to_string(P3U::randomBelow(12) + 1)));
    } else if (code >= 1004 && code <= 1005) {
      used = 1004;
      items.push_back(getSuitTypeName(letters[P3U::randomBelow(4)]));
    } else if (code >= 1008 && code <= 1009) {
      used = 1008;
      items.push_back(getSuitTypeName(letters[P3U::randomBelow(4)]));
    } else if (code >= 1011 && code <= 1015) {
      std::vector<std::string> texts;
      // code - 1009 is the number of ranks in a note: 2 for 1011 up to 6 for 1015.
      for (int r : randomNums(code - 1009)) texts.push_back(convertWithDigitalNumber(r).value_or(""));
      items.push_back(P3U::joined(texts, " "));
    } else {
      items.push_back("");
    }
  }
  auto line = std::make_shared<YRKLTDigitalIssueData>();
  line->selectedNumStr = P3U::joined(items, " ");
  line->buyType = used;
  line->selectCount = count;
  // The note count is unsigned, so a negative count has to be raised to 0 first or it would turn
  // into a huge price.
  line->priceResultStr = priceText(used, static_cast<uint64_t>(std::max(count, 0)));
  return line;
}

// The line's buyType steers both the order numbers and the sub-type, so it must be the play that
// selectedNumStr was written for.
std::optional<std::string> betObject(const YRKLTDigitalIssueData& line) {
  if (line.selectCount <= 0) return std::nullopt;
  YRKLTBallGames::BetObjectWriter w;
  return w.text("__type", "SdpksFushi")
      .text("Nums", getBetInfoNums(line.buyType, line.selectedNumStr))
      .raw("SscGameType", std::to_string(convertGameSubType(line.buyType)))
      .raw("SelfMultiple", "1")
      .raw("BetCount", std::to_string(line.selectCount))
      .done();
}

std::string betDescription(const std::vector<YRKLTDigitalIssuePtr>& lines) {
  return YRKLTBallGames::betList(lines, [](const YRKLTDigitalIssueData& line) { return betObject(line); });
}

// The mixed case is asked first, because several plays have no common code to name.
std::optional<std::string> betTypeName(const std::vector<YRKLTDigitalIssuePtr>& lines) {
  const auto shared = YRKLTBallGames::linesPlay(lines);
  if (shared.mixed) return std::string("混合");
  if (!shared.play) return std::nullopt;
  return getTypeNameWithGameType(*shared.play, true);
}

}  // namespace YRKLTPoker3Util

void YRKLTPoker3ResultEntity::parseEntity(const YRKLTNumericAnnouncementItem& item) {
  periodNumber = fnd::format("%02d期:", std::atoi(YRKLTBetQuick3SepcialUtil::getSimpleGameName(item.gameName).c_str()));
  parseResult(item.result);
}

// A null reply leaves the entity as it was. In a reply whose result is absent or not text,
// parseResult gets an empty string and the cards already held stay, while the issue number is
// still replaced.
void YRKLTPoker3ResultEntity::parseEntityWith207100(const YRKLTInterface204SubType1100* reply) {
  if (!reply) return;
  const fnd::Value& draw = reply->drawInfoDic;
  periodNumber = YRKLTBetQuick3SepcialUtil::getSimpleGameName(draw["GameName"].isString() ? draw["GameName"].str() : "");
  parseResult(draw["Result"].isString() ? draw["Result"].str() : "");
  if (reply->model) {
    gameName = reply->model->gameName;
    combinationBuyDeadline = reply->model->combinationBuyDeadline;
  }
  // The reply's own server time comes first; serverTime100 fills in when that is empty.
  serverTime = reply->serverTime().empty() ? reply->serverTime100 : reply->serverTime();
}

// The shape is checked in full before the first field is written, so a bad result can't leave a
// half-filled hand. Only the number of parts is checked, not the suit letters or the range of the
// ranks.
void YRKLTPoker3ResultEntity::parseResult(const std::string& result) {
  const auto halves = P3U::split(result, '|');
  if (halves.size() != 2) return;
  const auto suits = P3U::split(halves[0], ','), ranks = P3U::split(halves[1], ',');
  if (suits.size() != 3 || ranks.size() != 3) return;
  suit1 = suits[0], suit2 = suits[1], suit3 = suits[2];
  result1 = YRKLTPoker3Util::convertWithDigitalNumber(ranks[0]).value_or("");
  result2 = YRKLTPoker3Util::convertWithDigitalNumber(ranks[1]).value_or("");
  result3 = YRKLTPoker3Util::convertWithDigitalNumber(ranks[2]).value_or("");
  // The kind is worked out from the raw digits and not from result1..result3, which may already
  // hold "A" or "K".
  typeName = YRKLTPoker3Util::getResultType(suits[0], suits[1], suits[2], ranks[0], ranks[1], ranks[2]);
}

}  // namespace yrk
