// The Quick3 table's options, prize lines and missing counts, and the betting list's line codes,
// numbers, order objects, names and totals.
#include <gtest/gtest.h>

#include <set>

#include "Foundation/Json.h"
#include "YRKLTDigitalReplies.h"
#include "YRKLTDigitalTicketData.h"
#include "YRKLTQuick3Table.h"

namespace yrk {
namespace YRKLTQuick3Table_test {

namespace T = YRKLTQuick3Table;
namespace L = YRKLTQuick3Lines;

// The option is matched by its exact number text, and the note's chips are then overwritten with
// the given counts. The five entries are counts per chip size, so {1, 1, 0, 0, 0} is one 2-yuan
// and one 10-yuan chip, 12 yuan in all. An unknown number answers null.
std::shared_ptr<YRKLTQuick3Note> staked(int page, const std::string& number, std::array<int32_t, 5> chips) {
  for (const auto& o : T::optionsOf(page))
    if (o.number == number) {
      auto n = T::noteOf(o, false);
      n->jetonArray = chips;
      return n;
    }
  return nullptr;
}

// Tags run on by one within a page, but their hundreds do not follow the page number: page 3
// starts at 3600 and page 4 at 3300. Pages 3 and 5 share their first and last numbers, so count
// and tags are what tell them apart.
TEST(Quick3Table, PagesHoldTheirOptions) {
  struct Case {
    int page;
    size_t count;
    int firstTag, lastTag;
    const char *first, *last;
  } cases[] = {{0, 16, 3100, 3115, "3", "18"},   {1, 36, 3200, 3235, "112", "66*"},
               {2, 7, 3400, 3406, "111", "111/222/333/444/555/666"},
               {3, 5, 3600, 3604, "123", "123/234/345/456"}, {4, 15, 3300, 3314, "12", "56"},
               {5, 21, 3500, 3520, "123", "123/234/345/456"}};
  for (const auto& c : cases) {
    const auto options = T::optionsOf(c.page);
    ASSERT_EQ(options.size(), c.count) << c.page;
    EXPECT_EQ(options.front().tag, c.firstTag);
    EXPECT_EQ(options.back().tag, c.lastTag);
    EXPECT_EQ(options.front().number, c.first);
    EXPECT_EQ(options.back().number, c.last);
  }
  // Each pair has five partners, so 112 to 116 fill places 0 to 4 and the 22 pairs start at 5.
  // Digits are sorted in the text, which is why 22 with 1 reads 122. Place 29 ends the 30
  // combinations, and the six starred pairs follow.
  const auto pairs = T::optionsOf(1);
  EXPECT_EQ(pairs[5].number, "122");
  EXPECT_EQ(pairs[6].number, "223");
  EXPECT_EQ(pairs[29].number, "566");
  // Sums start at 3, so place 7 is sum 10.
  EXPECT_EQ(T::optionsOf(0)[7].prize, 9) << "sum 10";
  // Six faces give 20 three-different numbers, so 456 sits at place 19 and the straight-all option
  // comes after it at 20.
  EXPECT_EQ(T::optionsOf(5)[19].number, "456");
}

// A staked pair is the yuan laid and the prize per 2 yuan: 30 yuan at 9 wins 15 x 9 = 135, less 30
// is 105. With several bets each win is set against the whole cost: 2 and 20 yuan at 8 win 8 or 80
// against 22, which gives -14 to 58.
TEST(Quick3Table, PrizeLines) {
  struct Case {
    const char* what;
    std::vector<T::Staked> staked;
    const char* line;
  } cases[] = {
      {"three 10-yuan chips on sum 10", {{30, 9}}, "若中奖：奖金135元，盈利105元"},
      {"2 yuan on sums 3 and 10", {{2, 240}, {2, 9}}, "若中奖：奖金9至240元，盈利5至236元"},
      {"a loss is shown as it is", {{2, 8}, {20, 8}}, "若中奖：奖金8至80元，盈利-14至58元"},
      {"nothing staked", {{0, 240}}, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(T::breakevenText(c.staked), c.line) << c.what;
  EXPECT_EQ(T::chipValue(0), 2);
  EXPECT_EQ(T::chipValue(2), 0);
  EXPECT_EQ(T::chipValue(3), 50);
}

TEST(Quick3Table, MissCountsFromTheHomeReply) {
  YRKLTInterface204SubType1100 home;
  fnd::Value miss = fnd::Value::array();
  // Eight entries are expected, with these lengths: 16 matches the sums, 20 the three-different
  // numbers, 30 the pairs with a partner and 15 the two-different numbers.
  const size_t sizes[] = {16, 3, 6, 20, 1, 6, 30, 15};
  for (int64_t k = 0; k < 8; ++k) {
    fnd::Value values = fnd::Value::array();
    // Each value encodes its source as entry x 100 + place, so an expected "310" below means entry
    // 3, place 10.
    for (size_t i = 0; i < sizes[k]; ++i) values.append(static_cast<int64_t>(k * 100 + static_cast<int64_t>(i)));
    miss.append(fnd::Value::dictionary({{"Key", k}, {"Value", values}}));
  }
  home.parserFromData(fnd::Value::dictionary({{"drawInfo", fnd::Value::dictionary({{"Result", "356"}})}, {"miss", miss}}),
                      fnd::Value::dictionary());
  auto page3 = T::missCounts(3, &home);
  ASSERT_TRUE(page3);
  EXPECT_EQ((*page3)[3600], "300");
  EXPECT_EQ((*page3)[3601], "310") << "234 is the 11th three-different number";
  EXPECT_EQ((*page3)[3603], "319");
  // The straight-all option takes its count from an entry of its own, entry 4, though it shares
  // the page with numbers read from entry 3.
  EXPECT_EQ((*page3)[3604], "400");
  EXPECT_EQ((*T::missCounts(2, &home))[3406], "102") << "the triple-all count is entry 1's last";
  // Tag 3230 is place 30 of page 1, the first starred pair, and reads the first value of entry 5.
  EXPECT_EQ((*T::missCounts(1, &home))[3230], "500");

  // An empty draw result turns the counts into dashes even though the same reply carries a full
  // miss list. A null reply gives dashes too.
  YRKLTInterface204SubType1100 noDraw;
  noDraw.parserFromData(fnd::Value::dictionary({{"drawInfo", fnd::Value::dictionary({{"Result", ""}})}, {"miss", miss}}),
                        fnd::Value::dictionary());
  EXPECT_EQ((*T::missCounts(0, &noDraw))[3115], "-");
  EXPECT_EQ((*T::missCounts(4, nullptr))[3300], "-");
  // Only the last entry goes, yet page 0 gets no map at all: the number of entries is checked as a
  // whole, not just the entry a page reads.
  miss.removeAt(7);
  YRKLTInterface204SubType1100 seven;
  seven.parserFromData(fnd::Value::dictionary({{"drawInfo", fnd::Value::dictionary({{"Result", "356"}})}, {"miss", miss}}),
                       fnd::Value::dictionary());
  EXPECT_FALSE(T::missCounts(0, &seven)) << "seven entries change nothing";
}

TEST(Quick3Table, SumNotes) {
  // The first argument is a chip index and the second the sum: index 3 stakes 50 yuan, and sum 18
  // gets tag 3100 + 18 - 3 = 3115.
  auto n = T::noteForSum(3, 18);
  ASSERT_TRUE(n);
  EXPECT_EQ(n->buttonTag, 3115);
  EXPECT_EQ(n->betNumber.value_or(""), "18");
  EXPECT_EQ(n->amount, 240);
  EXPECT_EQ(n->getTotalMoney(), 50);
  EXPECT_FALSE(n->hasMissString);
  // Index 7 lies beyond the five chip places and still yields a stake, 10 yuan.
  EXPECT_EQ(T::noteForSum(7, 3)->getTotalMoney(), 10);
  EXPECT_TRUE(T::noteForSum(0, 3)->hasMissString);
  std::vector<uint32_t> draws = {5, 5, 5};  // three sixes
  // Draws are taken from the back of the vector, and a draw of 5 stands for face 6, so three of
  // them make 18.
  YRKLTDigitalTicketConfig::setRandomSource([&] { uint32_t v = draws.back(); draws.pop_back(); return v; });
  auto random = T::randomNote(0);
  // The source is shared state and the lambda refers to the local vector, so it must be cleared
  // before this test returns or a later pick would call into a dead reference.
  YRKLTDigitalTicketConfig::setRandomSource(nullptr);
  EXPECT_EQ(random->betNumber.value_or(""), "18");
  EXPECT_EQ(random->getTotalMoney(), 2);
}

// The code depends on the number as well as the page. Sums 3 and 18 can only be 111 and 666, so
// they go out as triples under 93, while sum 4 stays a sum under 91. A pair with a partner is
// split, 122 into "22" and "1", and is the one kind here with SecondNums. Page 5's 146 gets the
// same code as page 3's 345.
TEST(Quick3Lines, CodesNumbersAndOrderObjects) {
  struct Case {
    int page;
    const char* number;
    int code;
    const char *first, *second;
  } cases[] = {{0, "18", 93, "666", nullptr}, {0, "3", 93, "111", nullptr},   {0, "4", 91, "4", nullptr},
               {1, "112", 97, "11", "2"},     {1, "122", 97, "22", "1"},      {1, "33*", 96, "33", nullptr},
               {2, "444", 93, "444", nullptr}, {2, "111/222/333/444/555/666", 92, "111,222,333,444,555,666", nullptr},
               {3, "345", 94, "3,4,5", nullptr}, {3, "123/234/345/456", 95, "123,234,345,456", nullptr},
               {4, "26", 98, "2,6", nullptr},  {5, "146", 94, "1,4,6", nullptr}};
  for (const auto& c : cases) {
    auto note = staked(c.page, c.number, {1, 1, 0, 0, 0});
    ASSERT_TRUE(note) << c.number;
    const fnd::Value object = fnd::json::parse(L::lineObject(*note).value_or(""));
    ASSERT_TRUE(object.isDictionary()) << c.number;
    EXPECT_EQ(object["__type"].str(), "NmgksFushi");
    EXPECT_EQ(object["SscGameType"].intValue(), c.code) << c.number;
    EXPECT_EQ(object["BetCount"].intValue(), 1);
    EXPECT_EQ(object["FirstNums"].str(), c.first) << c.number;
    EXPECT_EQ(object["SecondNums"].isNil(), c.second == nullptr) << c.number;
    if (c.second) {
      EXPECT_EQ(object["SecondNums"].str(), c.second);
    }
    EXPECT_EQ(object["SelfMultiple"].intValue(), 6) << "12 yuan: 6 units";
  }
  auto sum = staked(0, "10", {1, 0, 0, 0, 0});
  // The exact text is pinned, including the single space after the first colon. One 2-yuan chip is
  // one unit, hence the multiple 1.
  EXPECT_EQ(L::lineObject(*sum).value_or(""),
            R"({"__type": "NmgksFushi","SscGameType":91,"BetCount":1,"FirstNums":"10","SelfMultiple":1})");
  // A number that is no option stays a text value: it cannot reshape the order.
  sum->betNumber = "10\",\"SelfMultiple\":99";
  // The null note in the middle leaves neither an object nor a stray separator, so the array
  // parses with two entries. The second holds one 10-yuan chip, which is 5 units.
  const fnd::Value odd = fnd::json::parse(L::sendOrderStr({sum, nullptr, staked(4, "12", {0, 1, 0, 0, 0})}));
  ASSERT_EQ(odd.count(), 2u);
  EXPECT_EQ(odd[int64_t{0}]["SelfMultiple"].intValue(), 1);
  EXPECT_EQ(odd[int64_t{1}]["SelfMultiple"].intValue(), 5);
}

TEST(Quick3Lines, NamesGainsAndTotals) {
  auto triple = staked(2, "111", {1, 0, 0, 0, 0});
  auto all = staked(2, "111/222/333/444/555/666", {1, 0, 0, 0, 0});
  auto two = staked(4, "12", {1, 0, 0, 0, 0});
  // An empty list has no name. A single triple and the triple-all option have different names and
  // so become mixed, while two numbers of page 4 share one.
  EXPECT_FALSE(L::betTypeName({}));
  EXPECT_EQ(L::betTypeName({triple, all}).value_or(""), "混合");
  EXPECT_EQ(L::betTypeName({two, staked(4, "56", {0, 1, 0, 0, 0})}).value_or(""), "二不同号");
  EXPECT_EQ(L::betTypeName({staked(3, "123", {1, 0, 0, 0, 0})}).value_or(""), "三不同号")
      << "straight singles go out as three-different numbers";
  EXPECT_EQ(L::listText(6), "顺子单选");

  // Wins 0, 80 and 160 at a cost of 20: the least non-zero win less the cost.
  auto pair = staked(1, "112", {1, 0, 0, 0, 0});
  auto pair2 = staked(1, "113", {2, 0, 0, 0, 0});
  auto none = staked(1, "114", {0, 0, 0, 0, 0});
  none->amount = 0;
  // Seven 2-yuan chips cost 14. With 2 for the first pair and 4 for the second the cost is 20, so
  // the least gain is 80 - 20 = 60.
  none->jetonArray = {7, 0, 0, 0, 0};
  EXPECT_EQ(L::minGain({pair, pair2, none}), 60);
  none->jetonArray = {1, 0, 0, 0, 0};
  // When no note can win, the answer is 0 and not the lost stake of -2.
  EXPECT_EQ(L::minGain({none}), 0);

  auto line = staked(0, "9", {1, 1, 0, 0, 0});
  // A multiple of 0 is counted as 1. The 12 yuan make 6 units, and over 3 issues the amount is 12
  // x 3 = 36.
  const auto t = L::totals({line}, 0, 3);
  EXPECT_EQ(t.notes, 6);
  EXPECT_EQ(t.multiple, 1);
  EXPECT_EQ(t.issues, 3);
  EXPECT_EQ(t.amount, 36);
}

}  // namespace YRKLTQuick3Table_test
}  // namespace yrk
