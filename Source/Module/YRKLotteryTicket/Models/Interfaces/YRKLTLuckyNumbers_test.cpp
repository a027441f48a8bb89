// The lucky-number wheel's checks, its random lines and the issue reply that may bet them.
#include "YRKLTLuckyNumbers.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace yrk {
namespace YRKLTLuckyNumbers_test {

using LN = YRKLTLuckyNumbers;

// The current year is passed in as 2026, so the upper limit does not drift with the real clock:
// 2026 passes and 2027 is refused.
TEST(LuckyNumbersTest, BirthdayChecksWhileTyping) {
  const int year = 2026;
  const struct {
    int field;
    const char* candidate;
    const char* month;
    const char* yearField;
    const char* alert;  // "" none
    bool refuse;
  } cases[] = {
      {LN::Year, "1899", "", "", "生日年份不合法！", true},
      {LN::Year, "2027", "", "", "生日年份不合法！", true},
      {LN::Year, "1900", "", "", "", false},
      {LN::Year, "2026", "", "", "", false},
      {LN::Year, "189", "", "", "", false},  // three characters: not yet checked
      {LN::Month, "13", "", "", "生日月份不合法！", false},
      {LN::Month, "", "", "", "生日月份不合法！", false},
      {LN::Month, "12", "", "", "", false},
      {LN::Day, "29", "2", "2000", "", false},
      {LN::Day, "29", "2", "2012", "", false},
      {LN::Day, "29", "2", "1900", "生日天数不合法！", false},
      {LN::Day, "29", "2", "2013", "生日天数不合法！", false},
      {LN::Day, "31", "4", "2013", "生日天数不合法！", false},
      {LN::Day, "31", "12", "2013", "", false},
      {LN::Day, "0", "5", "2013", "生日天数不合法！", false},
      {LN::Day, "3", "", "2013", "生日年份或者月份不合法！", false},
      {LN::NameField, "一二三四五六七八九十", "", "", "您输入的姓名过长！", false},
      {LN::NameField, "一二三四五六七八九", "", "", "", false},
      {LN::PhoneField, "abc", "", "", "", false},
  };
  // Each row checks the message and the refuse flag together, since only the year refuses the edit
  // itself. The trace names the field tag and the text, because many rows share one message.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.field) + " " + c.candidate);
    const LN::Alert a = LN::checkTyping(c.field, c.candidate, c.month, c.yearField, year);
    EXPECT_EQ(a.message, c.alert);
    EXPECT_EQ(a.refuse, c.refuse);
  }
  // January has 31 days, so 40 fails on the day itself and carries the day's tag 3. The table
  // above does not look at tags.
  EXPECT_EQ(LN::checkTyping(LN::Day, "40", "1", "2000", year).tag, 3);
  EXPECT_EQ(LN::candidate("12", "3"), "123");
  EXPECT_EQ(LN::candidate("12", ""), "1");
  EXPECT_EQ(LN::candidate("", ""), "");
  EXPECT_EQ(LN::candidate("王五", ""), "王");  // a whole character goes, not a byte
}

// The phone samples fail for different reasons: 181 and 147 are prefixes no pattern lists, and the
// last two have ten and twelve digits instead of eleven.
TEST(LuckyNumbersTest, PhoneAndQQChecksAtStart) {
  EXPECT_TRUE(LN::isMobileNumber("13912345678"));
  EXPECT_FALSE(LN::isMobileNumber("18112345678"));
  EXPECT_FALSE(LN::isMobileNumber("14712345678"));
  EXPECT_FALSE(LN::isMobileNumber("1391234567"));
  EXPECT_FALSE(LN::isMobileNumber("139123456789"));

  LN::Inputs in;
  EXPECT_EQ(LN::checkStart(LN::Phone, in).message, "请先输入您的手机号码！");
  // The same Inputs object is filled step by step, so each check also shows that fields of other
  // kinds do not matter: the phone passes while the QQ number is still empty.
  in.phone = "18112345678";
  const LN::Alert wrong = LN::checkStart(LN::Phone, in);
  EXPECT_EQ(wrong.message, "请输入正确的手机号码！");
  EXPECT_EQ(wrong.tag, 4);
  in.phone = "13912345678";
  EXPECT_FALSE(LN::checkStart(LN::Phone, in).any());

  EXPECT_EQ(LN::checkStart(LN::QQ, in).message, "请先输入您的QQ号码！");
  // One sample breaks the rule against a leading zero, the other the digits-only rule.
  for (const char* bad : {"0123", "12a4"}) {
    in.qq = bad;
    EXPECT_EQ(LN::checkStart(LN::QQ, in).message, "请输入您正确的QQ号码！") << bad;
  }
  in.qq = "10001";
  EXPECT_FALSE(LN::checkStart(LN::QQ, in).any());

  EXPECT_EQ(LN::checkStart(LN::Birthday, in).message, "请先输入您的生日！");
  // Two of three parts must still give the message for a missing birthday; only the day added
  // below lets the spin go on.
  in.year = "2000", in.month = "2";
  EXPECT_EQ(LN::checkStart(LN::Birthday, in).message, "请先输入您的生日！");
  in.day = "29";
  EXPECT_FALSE(LN::checkStart(LN::Birthday, in).any());
  EXPECT_EQ(LN::checkStart(LN::Name, in).message, "请先输入您的姓名！");
  EXPECT_FALSE(LN::checkStart(LN::Constellation, in).any());
  EXPECT_FALSE(LN::checkStart(LN::Zodiac, in).any());
}

// Draws 50 lines per game from one engine with a fixed seed. The pattern fixes the layout, and the
// loop below checks the numbers of the front area, or of the whole line for game 3.
TEST(LuckyNumbersTest, LinesHaveTheGamesForm) {
  std::mt19937_64 random(7);
  const struct {
    int64_t game;
    const char* pattern;
    int buyType;
    int front, frontTop;  // distinct ascending balls before the comma (0: digit line)
  } cases[] = {
      {2, R"(^(\d\d ){5}\d\d,\d\d$)", 16, 6, 33},
      {4, R"(^(\d\d ){4}\d\d,\d\d \d\d$)", 18, 5, 35},
      {3, R"(^(\d\d ){6}\d\d$)", 20, 7, 30},
      {1, R"(^\d( \| \d){2}$)", 1, 0, 0},
      {5, R"(^\d( \| \d){2}$)", 1, 0, 0},
      {6, R"(^\d( \| \d){4}$)", 1, 0, 0},
      {7, R"(^\d( \| \d){6}$)", 1, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.game);
    const std::regex form(c.pattern);
    std::set<std::string> seen;
    for (int i = 0; i < 50; ++i) {
      const LN::Line line = LN::drawLine(c.game, random);
      ASSERT_TRUE(std::regex_match(line.numbers, form)) << line.numbers;
      EXPECT_EQ(line.buyType, c.buyType);
      seen.insert(line.numbers);
      // Digit lines may repeat a digit, so the rule of distinct ascending numbers does not apply
      // to them.
      if (c.front == 0) continue;
      // Starting from 0 makes the first ball at least 1 as well.
      int last = 0;
      for (int b = 0; b < c.front; ++b) {
        // A ball takes two digits and a separator, so ball b starts at 3 * b: the sixth ball of
        // game 2 is read at offset 15, just before the comma.
        const int v = std::stoi(line.numbers.substr(static_cast<size_t>(b) * 3, 2));
        ASSERT_GT(v, last) << line.numbers;  // distinct and ascending
        ASSERT_LE(v, c.frontTop);
        last = v;
      }
    }
    // Leaves room for chance repeats: a three-digit game has only 1000 different lines, so a few
    // of 50 may coincide.
    EXPECT_GT(seen.size(), 40u);  // every spin draws anew
  }
  // 204 is a service number in the menu, not a game id, so drawLine falls to its default.
  EXPECT_TRUE(LN::drawLine(204, random).numbers.empty());
}

// Pins the menu's order and codes, then the match between a request's type and its reply. The
// refused replies differ from the accepted one in one respect each: the game, the waiting bet or
// the operation.
TEST(LuckyNumbersTest, OnlyTheChosenGamesIssueReplyBets) {
  EXPECT_EQ(LN::games().size(), 7u);
  EXPECT_STREQ(LN::games()[0].title, "双色球");
  EXPECT_EQ(LN::games()[1].id, 4);
  EXPECT_EQ(LN::games()[1].service, 205);
  EXPECT_EQ(LN::issueRequestData(4)["type"].intValue(), 4100);

  EXPECT_TRUE(LN::takesIssueReply(4, true, 4100));
  EXPECT_FALSE(LN::takesIssueReply(4, true, 2100));  // the user left double colour ball
  EXPECT_FALSE(LN::takesIssueReply(4, false, 4100));  // no bet waits
  EXPECT_FALSE(LN::takesIssueReply(4, true, 4118));
}

}  // namespace YRKLTLuckyNumbers_test
}  // namespace yrk
