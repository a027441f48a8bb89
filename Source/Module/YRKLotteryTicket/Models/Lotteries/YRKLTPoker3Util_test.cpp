/*
 * Checks the play table, the selection texts, the note counts, the random picks, the reading of
 * draws and the finished bet objects against fixed expectations. Most tests walk a table of cases
 * and print the case on failure. Several run a value forth and back, such as page to code to page
 * or a random pick to order numbers, so that lists kept apart are held in step. Draw and order
 * tests build their own entities and lines, and no test depends on another having run.
 */
#include "YRKLTPoker3Util.h"

#include <gtest/gtest.h>

#include <set>

#include "Foundation/Json.h"
#include "YRKLTAnnouncementEntities.h"
#include "YRKLTDigitalReplies.h"

namespace yrk {
namespace YRKLTPoker3Util_test {

using namespace YRKLTPoker3Util;

// Covers the spellings that are hard to read back: "101010" and "1010" start with a two-character
// rank, "8910" starts with 8 although it ends in ten, and "QKA" must end in 01 and not 14. All
// plays and the foreign code 999 give an empty text.
TEST(Poker3Plays, OrderNumbersOfEveryPlay) {
  const struct {
    int code;
    const char* selection;
    const char* nums;
  } cases[] = {
      {1000, "AAA QQQ", "010101,121212"},  {1000, "777 101010", "070707,101010"},
      {1002, "A23 JQK QKA", "010203,111213,121301"}, {1002, "8910 10JQ", "080910,101112"},
      {1006, "AA KK 1010", "0101,1313,1010"},        {1012, "A 5 9 K", "01,05,09,13"},
      {1015, "10 J", "10,11"},                       {1004, "黑桃 方块", "S,D"},
      {1008, "红桃", "R"},                           {1001, "豹子包选", ""},
      {1009, "同花包选", ""},                        {999, "AAA", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(getBetInfoNums(c.code, c.selection), c.nums) << c.code << " " << c.selection;
}

// The expected values are written out rather than taken from the table, so a shifted row shows up
// here. Code 1016 lies just past the last play and pins the fallbacks: empty names and zeros.
TEST(Poker3Plays, NamesPrizesSubTypesAndPages) {
  const struct {
    int code;
    const char* display;
    const char* order;
    int subType, prize, page;
  } cases[] = {{1000, "豹子单选", "豹子", 127, 6400, 0},     {1001, "豹子包选", "豹子包选", 128, 500, 0},
               {1003, "顺子包选", "顺子包选", 124, 33, 1},   {1004, "同花顺单选", "同花顺", 125, 2150, 2},
               {1007, "对子包选", "对子包选", 130, 7, 3},     {1008, "同花单选", "同花", 121, 90, 4},
               {1010, "任选一", "任选一", 131, 5, 5},         {1015, "任选六", "任选六", 136, 12, 10},
               {1016, "", "", 0, 0, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(getTypeNameWithGameType(c.code, false), c.display) << c.code;
    EXPECT_EQ(getTypeNameWithGameType(c.code, true), c.order) << c.code;
    EXPECT_EQ(convertGameSubType(c.code), c.subType) << c.code;
    EXPECT_EQ(betViewAmount(c.code), c.prize) << c.code;
    EXPECT_EQ(convertPoker3BuyTypeToPageType(c.code), c.page) << c.code;
  }
  // Both codes of a page must lead back to that page: 1006 and 1007 to page 3. For pages 5..10 the
  // two directions give the same code.
  for (int page = 0; page <= 10; ++page) {
    const int single = convertPoker3PageTypeToGameType(page, true);
    EXPECT_EQ(convertPoker3BuyTypeToPageType(single), page);
    EXPECT_EQ(convertPoker3BuyTypeToPageType(convertPoker3PageTypeToGameType(page, false)), page);
  }
  EXPECT_EQ(convertPoker3PageTypeToGameType(11, true), -1);
  // A page with an all play has three labels, and page 7 below has one, since its code 1012 stands
  // alone.
  EXPECT_EQ(getCurCommonPanelString(0), (std::vector<std::string>{"豹子单选 ∙ 奖金6400元", "豹子包选 ∙ 奖金500元", "豹子包选"}));
  EXPECT_EQ(getCurCommonPanelString(7), (std::vector<std::string>{"任选三 ∙ 奖金116元"}));
  EXPECT_TRUE(getCurCommonPanelString(11).empty());
  // Twelve straights and the all title make 13, which puts "QKA" at position 11, right before that
  // title.
  EXPECT_EQ(betViewNumber(1).size(), 13u);
  EXPECT_EQ(betViewNumber(1)[11], "QKA");
  EXPECT_EQ(betViewNumber(2), (std::vector<std::string>{"S", "R", "P", "D", "同花顺包选"}));
  // Position 9 is rank 10, the triple with two-digit cards.
  EXPECT_EQ(betViewNumber(0)[9], "101010");
}

// Start 12 runs over the king into the ace and start 8 reaches the two-digit ten. The "3" given
// with 1005 is ignored, because an all play answers with its name.
TEST(Poker3Plays, ItemTextsAndBetNumbers) {
  EXPECT_EQ(getBetInfoWithGameType(1002, "12"), "QKA");
  EXPECT_EQ(getBetInfoWithGameType(1002, "8"), "8910");
  EXPECT_EQ(getBetInfoWithGameType(1000, "10"), "101010");
  EXPECT_EQ(getBetInfoWithGameType(1006, "1"), "AA");
  EXPECT_EQ(getBetInfoWithGameType(1008, "D"), "方块");
  EXPECT_EQ(getBetInfoWithGameType(1005, "3"), "同花顺包选");
  // The tags sit on both sides of the list ends. Triples have 13 items, so 3012 is the last and
  // 3013 is outside; straights have 12, so 3012 is already outside. 2999 would be position -1. The
  // all play 1007 gives its name even for tag 3013.
  const struct {
    int code;
    int64_t tag;
    std::optional<std::string> number;
  } cases[] = {{1000, 3012, "KKK"}, {1000, 3013, std::nullopt}, {1002, 3011, "QKA"}, {1002, 3012, std::nullopt},
               {1004, 3003, "方块"}, {1006, 2999, std::nullopt}, {1013, 3009, "10"}, {1007, 3013, "对子包选"},
               {1020, 3000, std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(getbetNumberWithGameType(c.code, c.tag), c.number) << c.code << " " << c.tag;
  EXPECT_EQ(convertWithDigitalNumber(14), "A");
  EXPECT_EQ(convertWithDigitalNumber(0), std::nullopt);
  EXPECT_EQ(convertWithPokerNumber(std::string("Q")), "12");
  EXPECT_EQ(convertWithPokerSuit(std::string("梅花"), false), "2");
  EXPECT_EQ(convertWithPokerSuit(std::nullopt, true), "");
}

// Page 7 needs three ranks, so five give 10 notes and two give none. Page 10 needs six: 7 ranks
// give 7 notes and all 13 give 1716. Pages 5 and 0 lie outside the counted pages and stay at 0
// whatever is selected.
TEST(Poker3Plays, AnyNCountsCombinations) {
  const struct {
    int page, selected;
    uint64_t notes;
  } cases[] = {{7, 5, 10}, {7, 2, 0}, {6, 13, 78}, {10, 7, 7}, {10, 13, 1716}, {5, 4, 0}, {0, 3, 0}};
  for (const auto& c : cases) EXPECT_EQ(getCountForSelect(c.page, c.selected), c.notes) << c.page << " " << c.selected;
}

TEST(Poker3Plays, MachinePicks) {
  // 0 must end without a draw, and 13 is the hardest case, where each rank has to come up exactly
  // once.
  for (int k : {0, 1, 6, 13}) {
    const auto r = randomNums(k);
    EXPECT_EQ(r.size(), static_cast<size_t>(k));
    // A set drops repeats, so equal sizes prove that the ranks differ.
    EXPECT_EQ(std::set<int>(r.begin(), r.end()).size(), r.size());
    for (int v : r) EXPECT_TRUE(v >= 1 && v <= 13);
  }
  // The first three codes are all plays and must come back as their single plays, in the code as
  // well as in the name within the price. 1013 has no such partner and stays.
  const struct {
    int code, used;
    const char* price;
  } cases[] = {{1009, 1008, "同花单选 1注 2元"}, {1001, 1000, "豹子单选 1注 2元"}, {1003, 1002, "顺子单选 1注 2元"},
               {1013, 1013, "任选四 1注 2元"}};
  for (const auto& c : cases) {
    // The picks are random, so each code is tried repeatedly; the checks hold for whatever is
    // drawn and need no fixed seed.
    for (int round = 0; round < 20; ++round) {
      const auto line = generatePoker3IssueData(c.code, 1);
      EXPECT_EQ(line->buyType, c.used);
      EXPECT_EQ(line->priceResultStr, c.price);
      EXPECT_EQ(line->selectCount, 1);
      // Whatever was picked reads back as order numbers of the play.
      EXPECT_FALSE(getBetInfoNums(line->buyType, line->selectedNumStr).empty()) << line->selectedNumStr;
      if (c.used == 1008) {
        // With one note the selection is a single suit name, which must be spelled as
        // convertWithPokerSuit expects it.
        EXPECT_NE(convertWithPokerSuit(line->selectedNumStr, true), "");
      }
      if (c.used == 1013) {
        // Any-four picks four ranks, hence three blanks between them.
        EXPECT_EQ(std::count(line->selectedNumStr.begin(), line->selectedNumStr.end(), ' '), 3);
      }
    }
  }
}

// The kind of a hand holds in whatever order the cards come: Q K A is a run, as are K A Q and
// 5 3 4; 7 9 7 is a pair, over a flush.
TEST(Poker3Draws, KindsOfHandInAnyOrderDrawn) {
  // The case 1, 12, 11 guards the high ace rule: sorted it is 1, 11, 12, and without the king it
  // is no run. The one-suit cases show the ranking, with a run of one suit as "同花顺", a triple or
  // pair ahead of the flush, and "同花" only when nothing else fits.
  const struct {
    const char* result;
    const char* ranks[3];
    const char* kind;
  } cases[] = {
      {"S,S,S|11,12,13", {"J", "Q", "K"}, "同花顺"}, {"S,R,S|5,5,9", {"5", "5", "9"}, "对子"},
      {"S,R,D|12,13,1", {"Q", "K", "A"}, "顺子"},    {"S,R,D|7,9,7", {"7", "9", "7"}, "对子"},
      {"R,R,R|13,1,12", {"K", "A", "Q"}, "同花顺"},  {"S,R,D|5,3,4", {"5", "3", "4"}, "顺子"},
      {"S,R,D|1,2,3", {"A", "2", "3"}, "顺子"},      {"S,R,D|1,12,11", {"A", "Q", "J"}, "---"},
      {"D,D,D|1,4,9", {"A", "4", "9"}, "同花"},      {"R,R,R|7,7,7", {"7", "7", "7"}, "豹子"},
      {"S,R,P|3,4,5", {"3", "4", "5"}, "顺子"},      {"P,P,P|7,9,7", {"7", "9", "7"}, "对子"},
  };
  for (const auto& c : cases) {
    YRKLTPoker3ResultEntity e;
    e.parseResult(c.result);
    EXPECT_EQ(e.typeName, c.kind) << c.result;
    // The rank texts must keep the drawn order, since sorting is only for finding the kind.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(e.result(i), c.ranks[i]) << c.result;
  }
  // Each text breaks the shape in one place: too few suits, no bar, too few ranks, nothing at all,
  // a second bar. The period number set beforehand shows that a refused result leaves other fields
  // alone.
  for (const char* bad : {"S,S|1,2,3", "S,S,S,1,2,3", "S,S,S|1,2", "", "S,S,S|1,2,3|4"}) {
    YRKLTPoker3ResultEntity e;
    e.periodNumber = "07";
    e.parseResult(bad);
    EXPECT_TRUE(e.suit1.empty() && e.result1.empty() && e.typeName.empty()) << bad;
    EXPECT_EQ(e.periodNumber, "07");
  }
  // Besides known suits, the unknown letter "X" and type 6, one past the last kind, must reach the
  // fallbacks.
  EXPECT_EQ(getTextColorWithSuit("D"), gfx::Color::fromRGB(169, 39, 37));
  EXPECT_EQ(getTextColorWithSuit("X"), gfx::Color::clear());
  EXPECT_EQ(suitImageName(convertPokerSuitWithString("P")), "poker3Club.png");
  EXPECT_EQ(getResultStringWithType(6), "");
}

TEST(Poker3Draws, EntitiesOfAnnouncementsAndTheHomeReply) {
  YRKLTNumericAnnouncementItem item;
  item.gameName = "26122931";
  item.result = "S,R,P|1,2,3";
  YRKLTPoker3ResultEntity fromList;
  fromList.parseEntity(item);
  EXPECT_EQ(fromList.periodNumber, "31期:");
  EXPECT_EQ(fromList.typeName, "顺子");
  // A name too short for two closing characters gives no number, which the two-digit format prints
  // as 00.
  item.gameName = "7";
  fromList.parseEntity(item);
  EXPECT_EQ(fromList.periodNumber, "00期:");

  // The reply holds two issues: the one on sale ends in 32 and the last draw in 31. The checks
  // below make sure that the period number comes from the draw while gameName and the deadline
  // come from the model.
  YRKLTInterface206SubType207100 reply;
  reply.parserFromData(fnd::json::parse(R"({"model":{"GameName":"26122932","CombinationBuyDeadline":"2026-12-29 14:20:00"},
      "drawInfo":{"GameName":"26122931","Result":"D,D,D|2,2,2"},"serverTime":"2026-12-29 14:15:00"})"),
                       fnd::Value());
  YRKLTPoker3ResultEntity home;
  home.parseEntityWith207100(&reply);
  // The home reply gives the bare number, without the "期:" that parseEntity adds.
  EXPECT_EQ(home.periodNumber, "31");
  EXPECT_EQ(home.typeName, "豹子");
  EXPECT_EQ(home.gameName, "26122932");
  EXPECT_EQ(home.combinationBuyDeadline, "2026-12-29 14:20:00");
  EXPECT_EQ(home.serverTime, "2026-12-29 14:15:00");
  // A null reply must not clear what an earlier one filled in.
  home.parseEntityWith207100(nullptr);
  EXPECT_EQ(home.periodNumber, "31");
}

TEST(Poker3Orders, BetObjectsFromTheJsonWriter) {
  // Builds a line with just the three fields betObject reads.
  auto line = [](int code, const char* numbers, int notes) {
    auto l = std::make_shared<YRKLTDigitalIssueData>();
    l->buyType = code;
    l->selectedNumStr = numbers;
    l->selectCount = notes;
    return l;
  };
  const auto pair = line(1006, "AA KK", 2);
  const fnd::Value o = fnd::json::parse(*betObject(*pair));
  EXPECT_EQ(o["__type"].str(), "SdpksFushi");
  EXPECT_EQ(o["Nums"].str(), "0101,1313");
  EXPECT_EQ(o["SscGameType"].intValue(), 129);
  EXPECT_EQ(o["SelfMultiple"].intValue(), 1);
  EXPECT_EQ(o["BetCount"].intValue(), 2);
  // An all play has no numbers to send, but its note must still be counted and the object written.
  const fnd::Value all = fnd::json::parse(*betObject(*line(1001, "豹子包选", 1)));
  EXPECT_EQ(all["Nums"].str(), "");
  EXPECT_EQ(all["BetCount"].intValue(), 1);
  EXPECT_FALSE(betObject(*line(1000, "AAA", 0)));
  // A selection text that is not the play's items cannot reach the order's structure.
  const fnd::Value odd = fnd::json::parse(*betObject(*line(1004, "黑桃 \"},{\"x", 1)));
  EXPECT_EQ(odd["__type"].str(), "SdpksFushi");
  // The middle line has no notes and so no bet object; the list leaves it out and holds two
  // entries for three lines.
  const fnd::Value list = fnd::json::parse(betDescription({line(1001, "豹子包选", 1), line(1000, "AAA", 0), pair}));
  ASSERT_TRUE(list.isArray());
  EXPECT_EQ(list.count(), 2u);
  // A single play and the all play of the same kind still count as two plays.
  EXPECT_EQ(betTypeName({line(1000, "AAA", 1), line(1001, "豹子包选", 1)}), "混合");
  EXPECT_EQ(betTypeName({line(1011, "A 2", 1)}), "任选二");
  EXPECT_EQ(betTypeName({}), std::nullopt);
}

}  // namespace YRKLTPoker3Util_test
}  // namespace yrk
