/*
 * Checks the account form rules against tables of literal cases: identity numbers, nicknames,
 * password lengths, card numbers and the typing of a withdrawal amount. Each test walks its own
 * table and shares no state with the others. The loops use EXPECT, so one failing row does not
 * hide the rows after it, and the message prints the input that failed.
 */
#include "YRKLTAccountChecks.h"
#include "YRKLTAccountRequests.h"

#include <gtest/gtest.h>

#include <string>

namespace yrk {
namespace {

namespace CK = YRKLTAccountChecks;

struct IdCase {
  const char* number;
  bool valid;
  const char* why;
};

// The 18-character rows with a bad date or region still carry the right check character, so that
// nothing but the date or region can reject them: after changing a digit there, work out the check
// character again. In a 15-digit number the year has two digits and counts from 1900, hence 00 is
// 1900 and 04 is 1904.
TEST(YRKLTAccountChecks, IdentityNumbers) {
  const IdCase cases[] = {
      {"11010519491231002X", true, "upper-case check character"},
      {"11010519491231002x", true, "a lower-case x is the check character X"},
      {"110105194912310021", false, "wrong check character"},
      {"110105200101011235", true, "born in 2001"},
      {"440300200002291230", true, "February 29 of 2000 (a leap year)"},
      {"440300190002291234", false, "1900 has no February 29"},
      {"440300190402291233", true, "February 29 of 1904"},
      {"440300190102291231", false, "1901 has no February 29"},
      {"440300202302301233", false, "February 30"},
      {"100105194912310028", false, "region 10"},
      {"920105194912310020", false, "region 92"},
      {"  11010519491231002X\n", true, "white space at both ends"},
      {"1101051949123100 2X", false, "white space inside"},
      {"110105491231002", true, "15 digits with a valid date, no check character"},
      {"440300000229123", false, "15 digits: 1900 has no February 29"},
      {"440300040229123", true, "15 digits: February 29 of 1904"},
      {"440300491331123", false, "15 digits: month 13"},
      {"11010519491231002", false, "17 characters"},
      {"11010549123100", false, "14 characters"},
      {"", false, "empty"},
      {"1101051949123100XX", false, "X before the last place"},
  };
  for (const auto& c : cases) EXPECT_EQ(CK::validateIDCardNumber(c.number), c.valid) << c.number << ": " << c.why;
}

struct NickCase {
  std::string text;
  // A Chinese character weighs 2, a Latin letter or digit 1: six Chinese characters or twelve
  // letters just reach the limit of 12.
  size_t weight;
  // No value means that the name is accepted.
  std::optional<CK::NickNameProblem> problem;
};

TEST(YRKLTAccountChecks, NickNames) {
  using P = CK::NickNameProblem;
  const NickCase cases[] = {
      {"彩票彩票彩票", 12, std::nullopt},
      {"彩票彩票彩票彩", 14, P::TooLong},
      {"abcdefghijkl", 12, std::nullopt},
      {"abcdefghijklm", 13, P::TooLong},
      {"user_01-ab", 10, std::nullopt},
      {"一二", 4, std::nullopt},                    // U+4E00 is a Chinese character
      {"\xE9\xBF\xBF", 2, std::nullopt},            // U+9FFF
      {"a b", 3, P::SpecialCharacter},
      {"ab\xF0\x9F\x98\x80", 4, P::SpecialCharacter},  // outside the basic plane: two units of 1
      {"彩票彩票彩票!", 13, P::TooLong},          // the length is checked first
      {"", 0, P::Empty},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CK::nickNameWeight(c.text), c.weight) << c.text;
    EXPECT_EQ(CK::nickNameProblem(c.text), c.problem) << c.text;
  }
}

TEST(YRKLTAccountChecks, PasswordLengthsAndCardNumbers) {
  // Both bounds are met from either side: 5 and 6, 20 and 21 characters here; 11 and 12, 19 and 20
  // digits for the cards below, where one space or letter refuses the whole text.
  const std::pair<std::string, bool> passwords[] = {
      {"12345", false}, {"123456", true}, {std::string(20, 'a'), true}, {std::string(21, 'a'), false},
      {"密码密码密码", true}, {"!@# $%", true}, {"", false}};
  for (const auto& [p, ok] : passwords) EXPECT_EQ(CK::passwordLengthOk(p), ok) << p;
  const std::pair<std::string, bool> cards[] = {
      {"12345678901", false},          {"123456789012", true},           {"1234567890123456789", true},
      {"12345678901234567890", false}, {"card 6222020200112233", false}, {"6222 0202 0011 2233", false},
      {"62220202001122a", false},      {"", false}};
  for (const auto& [c, ok] : cards) EXPECT_EQ(CK::isCardNumber(c), ok) << c;
}

TEST(YRKLTAccountChecks, WithdrawalAmountTyping) {
  // The inserted piece may be one key or a longer text such as 12.5. Two decimals are the most:
  // 12.3 takes a 4, 12.34 takes no 5.
  struct Case {
    const char *current, *inserted;
    bool allowed;
  } cases[] = {{"", "0", false},     {"", "1", true},       {"12", ".", true},    {"12.", "3", true},
               {"12.3", "4", true},  {"12.34", "5", false}, {"12.3", ".", false}, {"1", "a", false},
               {"", "12.5", true},   {"", "012", false},    {"9", "9", true},     {"1", "-", false}};
  for (const auto& c : cases)
    EXPECT_EQ(YRKLTAccountRequests::amountTypingAllowed(c.current, c.inserted), c.allowed) << c.current << "+" << c.inserted;
}

}  // namespace
}  // namespace yrk
