/*
 * Checks what is typed into the lucky-number panel, draws random lottery lines and matches issue
 * replies to the chosen game. candidate works out the text an edit would leave, checkTyping judges
 * that text, and checkStart is the separate gate before a spin. The game id ties the rest
 * together: games lists it, drawLine picks the line's form by it, and issueRequestData and
 * takesIssueReply encode and decode it in the message type. No state is kept between calls; the
 * current year and the random engine come from the caller.
 */
#include "YRKLTLuckyNumbers.h"

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <regex>

namespace yrk {

namespace YRKLTLuckyNumbers_detail {

// The leading integer of a text (blanks skipped, an optional sign); 0 when there is none.
// Saturates instead of overflowing for long digit runs.
int64_t intValue(std::string_view t) {
  size_t i = 0;
  while (i < t.size() && (t[i] == ' ' || t[i] == '\t')) ++i;
  bool negative = false;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) negative = t[i++] == '-';
  int64_t v = 0;
  // The cap keeps v * 10 + 9 near ten billion, well inside int64_t, and lets checkTyping cast a
  // year to int without loss. Reading stops at the first non-digit, so "12a" gives 12.
  for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) v = std::min<int64_t>(v * 10 + (t[i] - '0'), 1000000000);
  return negative ? -v : v;
}

// Characters, not bytes (a name is typed in any script).
size_t characterCount(std::string_view t) {
  size_t n = 0;
  for (unsigned char c : t)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// k different numbers of 1..n, ascending, two digits each, separated by one blank.
std::string balls(int k, int n, std::mt19937_64& random) {
  std::vector<int> pool(static_cast<size_t>(n));
  std::iota(pool.begin(), pool.end(), 1);
  for (int i = 0; i < k; ++i) {
    // Slot i is swapped with a random slot from i to n - 1, so a number already drawn cannot come
    // again. This needs k <= n, or the range would be inverted.
    std::uniform_int_distribution<int> pick(i, n - 1);
    std::swap(pool[static_cast<size_t>(i)], pool[static_cast<size_t>(pick(random))]);
  }
  std::sort(pool.begin(), pool.begin() + k);
  std::string out;
  for (int i = 0; i < k; ++i) {
    char buf[4];
    std::snprintf(buf, sizeof buf, "%02d", pool[static_cast<size_t>(i)]);
    if (i > 0) out += ' ';
    out += buf;
  }
  return out;
}

// k digits 0..9, repeats allowed, joined by " | ".
std::string digits(int k, std::mt19937_64& random) {
  std::uniform_int_distribution<int> digit(0, 9);
  std::string out;
  for (int i = 0; i < k; ++i) {
    if (i > 0) out += " | ";
    out += static_cast<char>('0' + digit(random));
  }
  return out;
}

}  // namespace YRKLTLuckyNumbers_detail

namespace LN = YRKLTLuckyNumbers_detail;

const std::vector<YRKLTLuckyNumbers::Game>& YRKLTLuckyNumbers::games() {
  static const std::vector<Game> kGames = {{"双色球", 2, 205}, {"大乐透", 4, 205}, {"七乐彩", 3, 205},
                                           {"福彩3D", 1, 204}, {"排三", 5, 204},   {"排五", 6, 204},
                                           {"七星彩", 7, 204}};
  return kGames;
}

// Steps back over UTF-8 continuation bytes to the last character's lead byte and cuts there: "王五"
// is six bytes, end moves from 5 to 3, and "王" remains.
std::string YRKLTLuckyNumbers::candidate(std::string_view text, std::string_view replacement) {
  if (!replacement.empty()) return std::string(text) + std::string(replacement);
  if (text.empty()) return {};
  size_t end = text.size() - 1;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return std::string(text.substr(0, end));
}

// Gives 0 for a month outside 1 to 12. Century years are leap only when divisible by 400: February
// has 28 days in 1900 and 29 in 2000.
int YRKLTLuckyNumbers::daysInMonth(int month, int year) {
  switch (month) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12: return 31;
    case 4: case 6: case 9: case 11: return 30;
    case 2: return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0 ? 29 : 28;
    default: return 0;
  }
}

YRKLTLuckyNumbers::Alert YRKLTLuckyNumbers::checkTyping(int field, std::string_view cand, std::string_view month,
                                                        std::string_view year, int currentYear) {
  const int64_t v = LN::intValue(cand);
  switch (field) {
    case Year:
      // A year is judged only from four bytes on, so "189" passes as unfinished while "1899" is
      // refused.
      if (cand.size() >= 4 && (v < 1900 || v > currentYear)) return {"生日年份不合法！", 1, true};
      return {};
    case Month:
      // An emptied field reads as 0 and so raises the alert too.
      if (v < 1 || v > 12) return {"生日月份不合法！", 2, false};
      return {};
    case Day: {
      const int64_t m = LN::intValue(month);
      // The month is tested as int64_t before it is narrowed to int for daysInMonth.
      if (m < 1 || m > 12) return {"生日年份或者月份不合法！", 3, false};
      const int days = daysInMonth(static_cast<int>(m), static_cast<int>(LN::intValue(year)));
      if (v < 1 || v > days) return {"生日天数不合法！", 3, false};
      return {};
    }
    case NameField:
      if (LN::characterCount(cand) >= 10) return {"您输入的姓名过长！", 5, false};
      return {};
    default:
      return {};
  }
}

// Birthday parts and the name are only tested for being filled in; their ranges and length are
// checkTyping's work. Kinds without a text input fall to the default and pass.
YRKLTLuckyNumbers::Alert YRKLTLuckyNumbers::checkStart(int kind, const Inputs& in) {
  switch (kind) {
    case Birthday:
      if (in.year.empty() || in.month.empty() || in.day.empty()) return {"请先输入您的生日！"};
      return {};
    case Phone:
      if (in.phone.empty()) return {"请先输入您的手机号码！"};
      if (!isMobileNumber(in.phone)) return {"请输入正确的手机号码！", 4};
      return {};
    case QQ:
      if (in.qq.empty()) return {"请先输入您的QQ号码！"};
      if (!isQQNumber(in.qq)) return {"请输入您正确的QQ号码！"};
      return {};
    case Name:
      if (in.name.empty()) return {"请先输入您的姓名！"};
      return {};
    default:
      return {};
  }
}

bool YRKLTLuckyNumbers::isMobileNumber(std::string_view text) {
  static const std::regex kPatterns[] = {
      std::regex(R"(^1(3[0-9]|5[0-35-9]|8[025-9])\d{8}$)"),
      std::regex(R"(^1(34[0-8]|(3[5-9]|5[017-9]|8[278])\d)\d{7}$)"),
      std::regex(R"(^1(3[0-2]|5[256]|8[56])\d{8}$)"),
      std::regex(R"(^1((33|53|8[09])[0-9]|349)\d{7}$)"),
  };
  // Bounds the text before the regex runs; the patterns accept eleven digits only.
  if (text.size() > 32) return false;
  const std::string t(text);
  return std::any_of(std::begin(kPatterns), std::end(kPatterns), [&t](const std::regex& r) { return std::regex_match(t, r); });
}

bool YRKLTLuckyNumbers::isQQNumber(std::string_view text) {
  if (text.empty() || text[0] == '0') return false;
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Every id in games needs a case here. An unknown id gives a line with empty numbers and buyType
// 0.
YRKLTLuckyNumbers::Line YRKLTLuckyNumbers::drawLine(int64_t game, std::mt19937_64& random) {
  // The front area is drawn before the back one: the two draws are sequenced apart, since the
  // operands of one expression may be evaluated in either order, and a seed must give one line.
  auto twoAreas = [&random](int frontCount, int frontTop, int backCount, int backTop) {
    std::string front = LN::balls(frontCount, frontTop, random);
    std::string back = LN::balls(backCount, backTop, random);
    return front + "," + back;
  };
  switch (game) {
    case 2: return {twoAreas(6, 33, 1, 16), 16};
    case 4: return {twoAreas(5, 35, 2, 12), 18};
    case 3: return {LN::balls(7, 30, random), 20};
    case 1: case 5: return {LN::digits(3, random), 1};
    case 6: return {LN::digits(5, random), 1};
    case 7: return {LN::digits(7, random), 1};
    default: return {};
  }
}

fnd::Value YRKLTLuckyNumbers::issueRequestData(int64_t game) {
  return fnd::Value::dictionary({{"type", game * 1000 + 100}, {"gameId", ""}});
}

// Splits the type that issueRequestData builds: 4100 gives operation 100 and game 4, while 4118
// leaves 118 and is turned down.
bool YRKLTLuckyNumbers::takesIssueReply(int64_t currentGame, bool betPending, uint32_t replyType) {
  return betPending && replyType % 1000 == 100 && static_cast<int64_t>(replyType / 1000) == currentGame;
}

}  // namespace yrk
