#include "YRKLTQuick3Note.h"

#include <cstdlib>
#include <vector>

#include "Foundation/Text.h"
#include "YRKLTDigitalReplies.h"

namespace yrk {

namespace YRKLTQuick3Note_detail {

// The characters of a number text (ASCII digits and marks; a multi-byte character stays whole).
std::vector<std::string> characters(const std::string& text) {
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

std::optional<WallClock> read(const std::string& text) {
  WallClock w;
  char tail = 0;
  if (text.size() != 19 ||
      std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &w.year, &w.month, &w.day, &w.hour, &w.minute, &w.second,
                  &tail) != 6)
    return std::nullopt;
  if (w.month < 1 || w.month > 12 || w.day < 1 || w.day > 31 || w.hour > 23 || w.minute > 59 || w.second > 60)
    return std::nullopt;
  return w;
}

}  // namespace YRKLTQuick3Note_detail

namespace Q3N = YRKLTQuick3Note_detail;

std::optional<std::string> YRKBetQuick3SepcialUtil::getQuick3FirstNumbersBetParameter(const YRKLTQuick3Note* note) {
  if (!note) return std::nullopt;
  const std::string number = note->betNumber.value_or("");
  const auto ch = Q3N::characters(number);
  switch (note->quick3GameDetailType) {
    case 0:
      if (number.empty()) return std::string();
      if (number == "3") return std::string("111");
      if (number == "18") return std::string("666");
      return number;
    case 1:
      if (ch.size() != 3) return std::string();
      if (ch[0] == ch[1]) return ch[0] + ch[1];
      if (ch[1] == ch[2]) return ch[1] + ch[2];
      return std::string();
    case 2:
      return ch.size() >= 3 ? ch[0] + ch[1] : number;
    case 3:
      return number;
    case 4:
      return number.empty() ? std::string() : std::string("111,222,333,444,555,666");
    case 5:
    case 6:
    case 8:
      return Q3N::joined(ch, ",");
    case 7:
      return std::string("123,234,345,456");
    default:
      return std::string();
  }
}

std::optional<std::string> YRKBetQuick3SepcialUtil::getQuick3SecondNumbersBetParameter(const YRKLTQuick3Note* note) {
  if (!note) return std::nullopt;
  if (note->quick3GameDetailType != 1) return std::string();
  const auto ch = Q3N::characters(note->betNumber.value_or(""));
  if (ch.size() != 3) return std::string();
  if (ch[0] == ch[1]) return ch[2];
  if (ch[1] == ch[2]) return ch[0];
  return std::string();
}

bool YRKBetQuick3SepcialUtil::isParameterValueValid(const std::string& text) {
  const long long v = std::atoll(text.c_str());
  return v > 10 && v < 667;
}

bool YRKBetQuick3SepcialUtil::checkActiveTime(const std::optional<std::string>& serverTime,
                                             const std::optional<std::string>& deadLine) {
  if (!serverTime || !deadLine) return false;
  const auto s = Q3N::read(*serverTime), d = Q3N::read(*deadLine);
  if (!s || !d) return false;
  return s->year == d->year && s->month == d->month && s->day == d->day && s->hour > 8;
}

bool YRKBetQuick3SepcialUtil::checkActiveTime(const YRKLTInterface204SubType1100* reply) {
  if (!reply) return true;
  if (!reply->model) return false;
  return checkActiveTime(reply->serverTime(), reply->model->combinationBuyDeadline);
}

int YRKBetQuick3SepcialUtil::convertPageType(int play) {
  static const int pages[] = {0, 1, 1, 2, 2, 5, 3, 3, 4};
  return play >= 0 && play <= 8 ? pages[play] : 0;
}

int YRKBetQuick3SepcialUtil::convertPageTypeForPoker3(int play) {
  static const int pages[] = {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 6, 7, 8, 9, 10};
  return play >= 1000 && play <= 1015 ? pages[play - 1000] : 0;
}

std::string YRKBetQuick3SepcialUtil::getSimpleGameName(const std::optional<std::string>& name) {
  if (!name || name->size() <= 2) return "";
  return name->substr(name->size() - 2);
}

std::optional<std::string> YRKBetQuick3SepcialUtil::nextGameName(const std::optional<std::string>& name) {
  if (!name || name->size() < 8) return std::nullopt;
  const int month = std::atoi(name->substr(2, 2).c_str());
  return fnd::format("%d月%@日 %@期预售中", month, name->substr(4, 2), name->substr(6, 2));
}

}  // namespace yrk
