/*
 * Checks form input by plain computation on the text given, with no state between calls. Identity
 * numbers go through ever narrower tests, from length to digits, region, date and check character,
 * and each test relies on the ones before it. Nicknames and passwords are measured in UTF-16
 * units, while identity and card numbers are measured in bytes, which is enough because only ASCII
 * can pass there.
 */
#include "YRKLTAccountChecks.h"

#include <array>
#include <cstdint>

#include "Foundation/Text.h"

namespace yrk {

namespace YRKLTAccountChecks_detail {

constexpr std::array<int, 35> kRegions = {11, 12, 13, 14, 15, 21, 22, 23, 31, 32, 33, 34, 35, 36, 37, 41, 42, 43,
                                          44, 45, 46, 50, 51, 52, 53, 54, 61, 62, 63, 64, 65, 71, 81, 82, 91};
// One weight per leading digit, each a power of 2 modulo 11: the first is 2^17 mod 11 = 7, the
// last 2.
constexpr std::array<int, 17> kWeights = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
// Indexed by the weighted sum modulo 11, so the order of the characters is the rule itself.
constexpr char kCheckCharacters[] = "10X98765432";

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Empty text counts as not all digits.
bool allDigits(std::string_view s) {
  for (char c : s)
    if (!isDigit(c)) return false;
  return !s.empty();
}

// Does not check its input: callers must have passed it through allDigits(), and the two to four
// digits used here cannot overflow an int.
int number(std::string_view digits) {
  int v = 0;
  for (char c : digits) v = v * 10 + (c - '0');
  return v;
}

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

bool validDate(int year, int month, int day) {
  static constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month is tested first because it becomes the table index below.
  if (month < 1 || month > 12 || day < 1) return false;
  const int last = kDays[static_cast<size_t>(month - 1)] + (month == 2 && isLeapYear(year) ? 1 : 0);
  return day <= last;
}

// The result is a view into the caller's text and lives no longer than that.
std::string_view trim(std::string_view s) {
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  return s;
}

bool isChinese(char16_t unit) { return unit >= 0x4E00 && unit <= 0x9FFF; }

bool isAllowedOther(char16_t u) {
  return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '-' || u == '_';
}

}  // namespace YRKLTAccountChecks_detail

namespace LTCK = YRKLTAccountChecks_detail;

bool YRKLTAccountChecks::validateIDCardNumber(std::string_view text) {
  const std::string_view s = LTCK::trim(text);
  if (s.size() != 15 && s.size() != 18) return false;
  const std::string_view body = s.size() == 18 ? s.substr(0, 17) : s;
  if (!LTCK::allDigits(body)) return false;
  const int region = LTCK::number(s.substr(0, 2));
  bool known = false;
  for (int r : LTCK::kRegions) known = known || r == region;
  if (!known) return false;
  if (s.size() == 15) return LTCK::validDate(1900 + LTCK::number(s.substr(6, 2)), LTCK::number(s.substr(8, 2)),
                                             LTCK::number(s.substr(10, 2)));
  const int year = LTCK::number(s.substr(6, 4));
  if (year < 1900 || year > 2099) return false;
  if (!LTCK::validDate(year, LTCK::number(s.substr(10, 2)), LTCK::number(s.substr(12, 2)))) return false;
  // The sum is at most 900. A sum of 167, for example, leaves 2 modulo 11, which asks for X.
  int sum = 0;
  for (size_t i = 0; i < 17; ++i) sum += (s[i] - '0') * LTCK::kWeights[i];
  char last = s[17];
  if (last == 'x') last = 'X';
  return LTCK::kCheckCharacters[sum % 11] == last;
}

size_t YRKLTAccountChecks::nickNameWeight(std::string_view text) {
  size_t weight = 0;
  for (char16_t u : fnd::text::toUtf16(text)) weight += LTCK::isChinese(u) ? 2 : 1;
  return weight;
}

std::optional<YRKLTAccountChecks::NickNameProblem> YRKLTAccountChecks::nickNameProblem(std::string_view text) {
  if (text.empty()) return NickNameProblem::Empty;
  if (nickNameWeight(text) > kMaxNickNameWeight) return NickNameProblem::TooLong;
  // Units are tested singly, so a character beyond U+FFFF arrives as two surrogates and is refused
  // as special.
  for (char16_t u : fnd::text::toUtf16(text))
    if (!LTCK::isChinese(u) && !LTCK::isAllowedOther(u)) return NickNameProblem::SpecialCharacter;
  return std::nullopt;
}

bool YRKLTAccountChecks::passwordLengthOk(std::string_view password) {
  const size_t n = fnd::text::utf16Length(password);
  return n >= kMinPasswordLength && n <= kMaxPasswordLength;
}

bool YRKLTAccountChecks::isCardNumber(std::string_view text) {
  return text.size() >= 12 && text.size() <= 19 && LTCK::allDigits(text);
}

}  // namespace yrk
