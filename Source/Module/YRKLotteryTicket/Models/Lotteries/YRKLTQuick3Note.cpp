/*
 * Turns a Quick3 note into its saved dictionary and back, and derives from it the texts and page
 * numbers the betting screens and orders use. The order parameters start from the note's play
 * number, which picks one rule; that rule cuts the bet number into characters and rebuilds it as
 * the order text. The sales check parses both times into plain fields and compares those. Apart
 * from the notes, no state is kept, so calls may come in any order.
 */
#include "YRKLTQuick3Note.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <vector>

#include "Foundation/Text.h"
#include "YRKLTDigitalReplies.h"

namespace yrk {

namespace YRKLTQuick3Note_detail {

// The characters of a number text (ASCII digits and marks; a multi-byte character stays whole).
std::vector<std::string> characters(const std::string& text) {
  // Length comes from the UTF-8 lead byte: below 0x80 one byte, below 0xE0 two, below 0xF0 three,
  // else four. "11*" gives "1", "1", "*". A sequence cut off at the end yields a shorter last
  // piece, because substr stops at the end of the text.
  std::vector<std::string> out;
  for (size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    out.push_back(text.substr(i, n));
    i += n;
  }
  return out;
}

std::string joined(const std::vector<std::string>& parts, const char* sep) {
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) out += (i ? sep : "") + parts[i];
  return out;
}

struct WallClock {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

// Demands the exact 19-character layout. The length check turns away unpadded forms such as
// "2016-1-5 9:00:00", which sscanf alone would accept; the extra %c makes the count 7 when
// anything follows the seconds, so 6 means the text ended there.
std::optional<WallClock> read(const std::string& text) {
  WallClock w;
  char tail = 0;
  if (text.size() != 19 ||
      std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &w.year, &w.month, &w.day, &w.hour, &w.minute, &w.second,
                  &tail) != 6)
    return std::nullopt;
  // Second 60 is let through, as a leap second is written that way.
  if (w.month < 1 || w.month > 12 || w.day < 1 || w.day > 31 || w.hour > 23 || w.minute > 59 || w.second > 60)
    return std::nullopt;
  return w;
}

}  // namespace YRKLTQuick3Note_detail

namespace Q3N = YRKLTQuick3Note_detail;

// The keys are the saved format: fromDictionary looks up the same spellings, so a key renamed here
// alone would read back as its default.
fnd::Value YRKLTQuick3Note::dictionaryValue() const {
  auto text = [](const std::optional<std::string>& t) { return t ? fnd::Value(*t) : fnd::Value::null(); };
  fnd::Value chips = fnd::Value::array();
  for (int32_t c : jetonArray) chips.append(static_cast<int64_t>(c));
  return fnd::Value::dictionary({{"quick3GameDetailType", static_cast<int64_t>(quick3GameDetailType)},
                                 {"buttonTag", static_cast<int64_t>(buttonTag)},
                                 {"betNumber", text(betNumber)},
                                 {"amount", static_cast<int64_t>(amount)},
                                 {"showAmount", showAmount},
                                 {"miss", static_cast<int64_t>(miss)},
                                 {"hasMissString", hasMissString},
                                 {"jetonArray", chips},
                                 {"gameName", text(gameName)}});
}

YRKLTQuick3Note YRKLTQuick3Note::fromDictionary(const fnd::Value& d) {
  YRKLTQuick3Note n;
  if (!d.isDictionary()) return n;
  // Clamps before narrowing, so a stored 3000000000 becomes 2147483647 instead of wrapping to a
  // negative number.
  auto int32 = [&](const char* key) {
    const int64_t v = d[key].intValue();
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
  };
  // Takes strings alone: a bet number stored as the number 12 reads as absent, not as "12".
  auto text = [&](const char* key) -> std::optional<std::string> {
    return d[key].isString() ? std::optional<std::string>(d[key].str()) : std::nullopt;
  };
  n.quick3GameDetailType = int32("quick3GameDetailType");
  n.buttonTag = int32("buttonTag");
  n.betNumber = text("betNumber");
  n.amount = int32("amount");
  n.showAmount = d["showAmount"].boolValue();
  n.miss = int32("miss");
  n.hasMissString = d["hasMissString"].boolValue();
  const fnd::Value& chips = d["jetonArray"];
  // Stops at the shorter of the two arrays: missing slots keep 0 and surplus entries are ignored.
  // The lower bound is 0 here, unlike the other integers, so a stored -5 becomes no chips.
  if (chips.isArray())
    for (size_t i = 0; i < n.jetonArray.size() && i < chips.count(); ++i)
      n.jetonArray[i] = static_cast<int32_t>(std::clamp<int64_t>(chips[i].intValue(), 0, INT32_MAX));
  n.gameName = text("gameName");
  return n;
}

// Sums 3 and 18 can each come from a single throw, 1-1-1 or 6-6-6, so they go out as that triple;
// typeCode gives these two the triple's code to match. Other sums stay as they are.
std::string YRKLTBetQuick3SepcialUtil::getQuick3SumValueFirstParameter(const std::optional<std::string>& number) {
  const std::string n = number.value_or("");
  if (n == "3") return "111";
  if (n == "18") return "666";
  return n;
}

// Gives the paired digits of a three-character number: "556" gives "55" and "566" gives "66". Just
// neighbours are compared, so the pair has to stand together, as it does in the numbers the table
// builds.
std::string YRKLTBetQuick3SepcialUtil::getQuick3TwoSameSingleFirstParameter(const std::optional<std::string>& number) {
  const auto ch = Q3N::characters(number.value_or(""));
  if (ch.size() != 3) return "";
  if (ch[0] == ch[1]) return ch[0] + ch[1];
  if (ch[1] == ch[2]) return ch[1] + ch[2];
  return "";
}

// Drops the wildcard, so "11*" gives "11". Text shorter than three characters comes back
// unchanged.
std::string YRKLTBetQuick3SepcialUtil::getQuick3TwoSamePluralFirstParameter(const std::optional<std::string>& number) {
  const auto ch = Q3N::characters(number.value_or(""));
  return ch.size() >= 3 ? ch[0] + ch[1] : number.value_or("");
}

std::string YRKLTBetQuick3SepcialUtil::getQuick3ThreeSameSingleFirstParameter(const std::optional<std::string>& number) {
  return number.value_or("");
}

// The number is tested just for being empty. The button's own text separates the triples with "/",
// while the order takes this comma list.
std::string YRKLTBetQuick3SepcialUtil::getQuick3ThreeSameAllFirstParameter(const std::optional<std::string>& number) {
  return number.value_or("").empty() ? "" : "111,222,333,444,555,666";
}

std::string YRKLTBetQuick3SepcialUtil::getQuick3ThreeDifferentFirstParameter(const std::optional<std::string>& number) {
  return Q3N::joined(Q3N::characters(number.value_or("")), ",");
}

// Ignores its argument, so even an absent number gives the full list.
std::string YRKLTBetQuick3SepcialUtil::getQuick3ThreeSequentialAllFirstParameter(const std::optional<std::string>&) {
  return "123,234,345,456";
}

std::string YRKLTBetQuick3SepcialUtil::getQuick3TwoDifferentFirstParameter(const std::optional<std::string>& number) {
  return Q3N::joined(Q3N::characters(number.value_or("")), ",");
}

// The digit left over by getQuick3TwoSameSingleFirstParameter: "556" gives "6". The tests must
// stay in the same order as there, so that both halves come from the same split.
std::string YRKLTBetQuick3SepcialUtil::getQuick3TwoSameSingleSecondParameter(const std::optional<std::string>& number) {
  const auto ch = Q3N::characters(number.value_or(""));
  if (ch.size() != 3) return "";
  if (ch[0] == ch[1]) return ch[2];
  if (ch[1] == ch[2]) return ch[0];
  return "";
}

// No note gives nullopt, whereas an unknown play gives an empty text; callers can tell the two
// apart.
std::optional<std::string> YRKLTBetQuick3SepcialUtil::getQuick3FirstNumbersBetParameter(const YRKLTQuick3Note* note) {
  if (!note) return std::nullopt;
  const auto& number = note->betNumber;
  switch (note->quick3GameDetailType) {
    case 0: return getQuick3SumValueFirstParameter(number);
    case 1: return getQuick3TwoSameSingleFirstParameter(number);
    case 2: return getQuick3TwoSamePluralFirstParameter(number);
    case 3: return getQuick3ThreeSameSingleFirstParameter(number);
    case 4: return getQuick3ThreeSameAllFirstParameter(number);
    case 5:
    case 6: return getQuick3ThreeDifferentFirstParameter(number);
    case 7: return getQuick3ThreeSequentialAllFirstParameter(number);
    case 8: return getQuick3TwoDifferentFirstParameter(number);
    default: return std::string();
  }
}

// Play 1 is the one play with a second part; the others give an empty text.
std::optional<std::string> YRKLTBetQuick3SepcialUtil::getQuick3SecondNumbersBetParameter(const YRKLTQuick3Note* note) {
  if (!note) return std::nullopt;
  if (note->quick3GameDetailType != 1) return std::string();
  return getQuick3TwoSameSingleSecondParameter(note->betNumber);
}

bool YRKLTBetQuick3SepcialUtil::isParameterValueValid(const std::string& text) {
  // atoll stops at the first character that is not part of a number and gives 0 when there is
  // none, so "abc" reads as 0 and "1,2,3" as 1, and both fail.
  const long long v = std::atoll(text.c_str());
  return v > 10 && v < 667;
}

bool YRKLTBetQuick3SepcialUtil::checkActiveTime(const std::optional<std::string>& serverTime,
                                             const std::optional<std::string>& deadLine) {
  if (!serverTime || !deadLine) return false;
  const auto s = Q3N::read(*serverTime), d = Q3N::read(*deadLine);
  if (!s || !d) return false;
  // Sales open at 09:00:00, the first time with an hour above 8. Of the deadline just the date
  // counts; its time of day is not compared.
  return s->year == d->year && s->month == d->month && s->day == d->day && s->hour > 8;
}

bool YRKLTBetQuick3SepcialUtil::checkActiveTime(const YRKLTInterface204SubType1100* reply) {
  if (!reply) return true;
  if (!reply->model) return false;
  return checkActiveTime(reply->serverTime(), reply->model->combinationBuyDeadline);
}

int YRKLTBetQuick3SepcialUtil::convertPageType(int play) {
  // Indexed by play. Play 7 has a button on pages 3 and 5 and maps to page 3. Page 0 is also the
  // answer for plays out of range.
  static const int pages[] = {0, 1, 1, 2, 2, 5, 3, 3, 4};
  return play >= 0 && play <= 8 ? pages[play] : 0;
}

int YRKLTBetQuick3SepcialUtil::convertPageTypeForPoker3(int play) {
  // Entry 0 is play 1000. Plays 1000 to 1009 share pages in twos, and from 1010 on each has its
  // own: 1009 gives 4, 1010 gives 5.
  static const int pages[] = {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 6, 7, 8, 9, 10};
  return play >= 1000 && play <= 1015 ? pages[play - 1000] : 0;
}

std::string YRKLTBetQuick3SepcialUtil::getSimpleGameName(const std::optional<std::string>& name) {
  // Lengths are in bytes. A name of exactly two characters also gives "", not itself.
  if (!name || name->size() <= 2) return "";
  return name->substr(name->size() - 2);
}

std::optional<std::string> YRKLTBetQuick3SepcialUtil::nextGameName(const std::optional<std::string>& name) {
  if (!name || name->size() < 8) return std::nullopt;
  // "16092601" splits into month "09", day "26" and issue "01". atoi drops the month's leading
  // zero, while day and issue stay text and keep theirs.
  const int month = std::atoi(name->substr(2, 2).c_str());
  return fnd::format("%d月%@日 %@期预售中", month, name->substr(4, 2), name->substr(6, 2));
}

}  // namespace yrk
