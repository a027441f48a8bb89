// The Quick3 notes and the high-frequency rules.
#include <gtest/gtest.h>

#include "YRKLTDigitalReplies.h"
#include "YRKLTQuick3Note.h"

namespace yrk {
namespace YRKLTQuick3Note_test {

// Builds a note with the two fields the order parameters depend on; the chips stay at zero.
YRKLTQuick3Note note(int play, std::optional<std::string> number) {
  YRKLTQuick3Note n;
  n.quick3GameDetailType = play;
  n.betNumber = std::move(number);
  return n;
}

TEST(Quick3Note, MoneyAndCopies) {
  YRKLTQuick3Note n;
  EXPECT_EQ(n.getTotalMoney(), 0);
  n.jetonArray[1] = 1;
  n.jetonArray[3] = 1;
  // Slot 2 has no value in yuan, so its nine chips add nothing: 1 x 10 + 1 x 50 = 60.
  n.jetonArray[2] = 9;
  EXPECT_EQ(n.getTotalMoney(), 60);
  auto copy = n.copy();
  // Clearing the original shows that the copy holds its own chips.
  n.jetonArray = {};
  EXPECT_EQ(copy->getTotalMoney(), 60);
  YRKLTPoker3Node p;
  p.jetonArray[0] = 2;
  // A ten-yuan chip that the Poker3 total leaves out: 2 x 2 = 4.
  p.jetonArray[1] = 1;
  EXPECT_EQ(p.getTotalMoney(), 4);
  // The copy is reached through a base pointer. Had it been cut down to the base class, the total
  // would be 2 x 2 + 1 x 10 = 14.
  EXPECT_EQ(p.copy()->getTotalMoney(), 4);
}

TEST(Quick3Note, SavedAsADictionaryAndReadBack) {
  YRKLTQuick3Note n;
  n.quick3GameDetailType = 1;
  n.buttonTag = 3105;
  n.betNumber = "112";
  n.amount = 25;
  n.miss = 7;
  n.hasMissString = true;
  n.jetonArray = {2, 1, 0, 3, 0};
  n.gameName = "16102601";
  const fnd::Value d = n.dictionaryValue();
  // One key per saved field, including showAmount, which this note leaves at its default.
  EXPECT_EQ(d.keys().size(), 9u);
  EXPECT_EQ(d["jetonArray"].count(), 5u);
  const YRKLTQuick3Note back = YRKLTQuick3Note::fromDictionary(d);
  EXPECT_EQ(back.betNumber, "112");
  EXPECT_EQ(back.buttonTag, 3105);
  EXPECT_TRUE(back.hasMissString);
  EXPECT_EQ(back.jetonArray, n.jetonArray);
  // Two two-yuan chips, one ten-yuan chip and three fifty-yuan chips.
  EXPECT_EQ(back.getTotalMoney(), 4 + 10 + 150);
  // A new note saves its absent texts as null and reads back as a new note.
  const fnd::Value empty = YRKLTQuick3Note().dictionaryValue();
  EXPECT_TRUE(empty["betNumber"].isNil());
  // hasKey tells a key saved as null from one left out.
  EXPECT_TRUE(empty.hasKey("gameName"));
  const YRKLTQuick3Note fresh = YRKLTQuick3Note::fromDictionary(empty);
  EXPECT_FALSE(fresh.betNumber);
  EXPECT_EQ(fresh.getTotalMoney(), 0);
  // Negative chips or a wrong shape cannot give negative money.
  const YRKLTQuick3Note odd = YRKLTQuick3Note::fromDictionary(fnd::Value::dictionary(
      {{"jetonArray", fnd::Value::array({int64_t{-5}, "x"})}, {"betNumber", int64_t{12}}}));
  EXPECT_EQ(odd.getTotalMoney(), 0);
  // The stored number 12 is not a string, so it is dropped, not converted.
  EXPECT_FALSE(odd.betNumber);
}

TEST(Quick3Rules, OrderParameters) {
  struct Case {
    int play;
    std::optional<std::string> number;
    std::string first, second;
  };
  // Among the plain rows, "123" under play 1 has no pair, play 7 needs no number, and play 9 lies
  // past the last known play.
  const Case cases[] = {
      {0, "3", "111", ""},       {0, "18", "666", ""},  {0, "10", "10", ""},
      {1, "556", "55", "6"},     {1, "566", "66", "5"}, {1, "123", "", ""},
      {2, "11*", "11", ""},      {3, "222", "222", ""}, {4, "", "", ""},
      {4, "111/222", "111,222,333,444,555,666", ""},    {5, "123", "1,2,3", ""},
      {7, std::nullopt, "123,234,345,456", ""},         {8, "12", "1,2", ""},
      {9, "12", "", ""},
  };
  for (const auto& c : cases) {
    const auto n = note(c.play, c.number);
    // value() throws on nullopt, so each row also checks that a real note gets an answer, even an
    // empty one. The play is printed to identify the failing row.
    EXPECT_EQ(YRKLTBetQuick3SepcialUtil::getQuick3FirstNumbersBetParameter(&n).value(), c.first) << c.play;
    EXPECT_EQ(YRKLTBetQuick3SepcialUtil::getQuick3SecondNumbersBetParameter(&n).value(), c.second) << c.play;
  }
  EXPECT_FALSE(YRKLTBetQuick3SepcialUtil::getQuick3FirstNumbersBetParameter(nullptr));
  EXPECT_EQ(YRKLTBetQuick3SepcialUtil::getQuick3SumValueFirstParameter(std::nullopt), "");
  EXPECT_EQ(YRKLTBetQuick3SepcialUtil::getQuick3TwoSamePluralFirstParameter(std::string("1")), "1");
  // Four characters are refused although pairs are present, since the rule wants exactly three.
  EXPECT_EQ(YRKLTBetQuick3SepcialUtil::getQuick3TwoSameSingleSecondParameter(std::string("1122")), "");
  // Both limits are exclusive: 11 and 666 are the outermost values that pass, 10 and 667 the
  // nearest that fail.
  EXPECT_TRUE(YRKLTBetQuick3SepcialUtil::isParameterValueValid("11"));
  EXPECT_TRUE(YRKLTBetQuick3SepcialUtil::isParameterValueValid("666"));
  EXPECT_FALSE(YRKLTBetQuick3SepcialUtil::isParameterValueValid("10"));
  EXPECT_FALSE(YRKLTBetQuick3SepcialUtil::isParameterValueValid("667"));
}

TEST(Quick3Rules, SalesWindowPagesAndNames) {
  using U = YRKLTBetQuick3SepcialUtil;
  // This line and the next stand one second either side of the opening hour.
  EXPECT_FALSE(U::checkActiveTime(std::string("2016-10-25 08:59:59"), std::string("2016-10-25 22:00:00")));
  EXPECT_TRUE(U::checkActiveTime(std::string("2016-10-25 09:00:00"), std::string("2016-10-25 22:00:00")));
  // The hour is fine here; the deadline on the following date is what closes the sale.
  EXPECT_FALSE(U::checkActiveTime(std::string("2016-10-25 10:00:00"), std::string("2016-10-26 09:10:00")));
  EXPECT_FALSE(U::checkActiveTime(std::nullopt, std::string("2016-10-25 22:00:00")));
  // Fails on length and on the slashes, so the server time is unreadable.
  EXPECT_FALSE(U::checkActiveTime(std::string("2016/10/25 10:00"), std::string("2016-10-25 22:00:00")));
  EXPECT_TRUE(U::checkActiveTime(static_cast<const YRKLTInterface204SubType1100*>(nullptr)));
  // A default-built reply has no model, which counts as closed, unlike the null reply above.
  YRKLTInterface204SubType1100 noModel;
  EXPECT_FALSE(U::checkActiveTime(&noModel));

  EXPECT_EQ(U::convertPageType(5), 5);
  // 9 and -1 are the first plays outside the table at either end, as are 999 and 1016 for Poker3
  // below.
  EXPECT_EQ(U::convertPageType(9), 0);
  EXPECT_EQ(U::convertPageType(-1), 0);
  EXPECT_EQ(U::convertPageTypeForPoker3(1015), 10);
  EXPECT_EQ(U::convertPageTypeForPoker3(999), 0);
  EXPECT_EQ(U::convertPageTypeForPoker3(1016), 0);
  EXPECT_EQ(U::getSimpleGameName(std::string("7")), "");
  EXPECT_EQ(U::getSimpleGameName(std::string("16102601")), "01");
  EXPECT_EQ(U::nextGameName(std::string("16102601")).value(), "10月26日 01期预售中");
  // The month loses its leading zero in the caption.
  EXPECT_EQ(U::nextGameName(std::string("16092601")).value(), "9月26日 01期预售中");
  // Seven characters, one short of what the split needs.
  EXPECT_FALSE(U::nextGameName(std::string("1610260")));
}

}  // namespace YRKLTQuick3Note_test
}  // namespace yrk
