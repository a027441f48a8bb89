// Match list replies from 3004 bodies: the football list with every odds list, the aliases of
// the single match, the fixed-odds list, basketball entries that read no status or time, the
// pools' odds texts, the star project made without data, the champion teams' equality and the hot mark.
#include <gtest/gtest.h>

#include <string>

#include "Foundation/ClassRegistry.h"
#include "Foundation/Json.h"
#include "YRKLTInterfaceCommonFunc.h"
#include "YRKLTMatchListReplies.h"
#include "YRKLTReplyClasses.h"
#include "YRKLTReplyTestSupport.h"

namespace yrk {
namespace YRKLTMatchListReplies_test {

// Wraps the data in a one-reply 3004 body and returns the parsed object as T. The data text is
// pasted in unquoted, so it must be valid JSON itself, and the service and type pair in the header
// decides which registered class is made.
template <class T>
std::shared_ptr<T> reply(uint32_t service, uint32_t type, const std::string& data) {
  const std::string body = R"([{"header":{"service":)" + std::to_string(service) + R"(,"type":)" + std::to_string(type) +
                           R"(,"error":"0"},"data":)" + data + "}]";
  const fnd::Value list = test::parseLotteryReplies(body);
  return list[0].objectAs<T>();
}

// Dereferences matchArray unchecked, so assert it before calling. The result is null when the
// entry is of another type, such as the star project's item.
std::shared_ptr<YRKLTSportsFootballHomePageItem> game(const YRKLTInterface200SubType121100& r, size_t i) {
  return std::dynamic_pointer_cast<YRKLTSportsFootballHomePageItem>((*r.matchArray)[i]);
}

// Runs one body through several service and type pairs, then covers a list without objects and the
// fixed-odds reply.
TEST(MatchLists, FootballGamesWithTheirMatchesAndOdds) {
  // The stray "x" and "text" elements are deliberate: the counts of one match and two games below
  // hold only if elements that are no object are skipped at both levels. The second game has no
  // "mMatchs" and a status too wide for its field.
  const std::string data = R"({"matchs":[{"mGameId":"20250103","mGameName":"周五","mGameStatusId":"3","mGameTime":"2025-01-03",)"
                           R"("mMatchs":[{"mGameMatchId":"5001","mOrderNumberName":"周五001","mHomeTeamName":"曼联",)"
                           R"("mIsHot":1,"mRqs":-1,"mGameVsible":31,"mEndTime":"2025-01-03 19:55:00",)"
                           R"("game128":[1.85,3.4,4.1],"game122":[8.5,7,6.5],"mCurrentSp":[2.1,3.0,3.3],)"
                           R"("mSinglePassVsible":[121,128],"mHomeImg":"h.png"},"x"]},)"
                           R"({"mGameId":"g2","mGameStatusId":70000},"text"]})";
  // The first pair is the class's own type; the other two are aliases, one of them under another
  // service number.
  for (const auto& [service, type] : {std::pair{200u, 121100u}, {200u, 128100u}, {201u, 113100u}}) {
    auto r = reply<YRKLTInterface200SubType121100>(service, type, data);
    ASSERT_TRUE(r && r->matchArray) << type << ": aliases parse as the football list";
    ASSERT_EQ(r->matchArray->size(), 2u);
    auto first = game(*r, 0);
    ASSERT_TRUE(first && first->matchs);
    EXPECT_EQ(first->gameStatusId, 3) << "a number as text counts";
    EXPECT_EQ(first->date, "2025-01-03");
    ASSERT_EQ(first->matchs->size(), 1u);
    // The list holds base pointers, so the cast is needed to reach the odds and also proves that
    // football items were built.
    auto match = std::dynamic_pointer_cast<YRKLTMMatchItem>(first->matchs->front());
    ASSERT_TRUE(match);
    EXPECT_TRUE(match->isHot);
    EXPECT_EQ(match->rqs, -1);
    EXPECT_EQ(match->gameVsible, 31);
    EXPECT_EQ(match->homeScore, 0) << "no score yet";
    EXPECT_EQ(match->color, "");
    EXPECT_EQ(match->game128.count(), 3u);
    EXPECT_DOUBLE_EQ(match->game128[0].doubleValue(), 1.85);
    EXPECT_EQ(match->game122.count(), 3u) << "a list of another length is kept as sent";
    EXPECT_TRUE(match->game121.isNil());
    EXPECT_EQ(match->currentSp.count(), 3u);
    EXPECT_EQ(match->dgVisibleGames.count(), 2u);
    EXPECT_EQ(match->iconHomeUrl, "h.png");
    EXPECT_EQ(game(*r, 1)->gameStatusId, 0) << "70000 does not fit 16 bits: invalid, not 4464";
    EXPECT_FALSE(game(*r, 1)->matchs);
  }
  // With nothing but texts in the list no game is collected, and the reply reports null instead of
  // an empty vector.
  EXPECT_FALSE(reply<YRKLTInterface200SubType121100>(200, 121100, R"({"matchs":["a","b"]})")->matchArray);

  auto fixed = reply<YRKLTInterface200SubType1127100>(200, 1127100, R"({"mMatchs":[{"mGameMatchId":"9","mSpfRate":[1,2,3]}]})");
  ASSERT_TRUE(fixed && fixed->dgMatchs);
  EXPECT_FALSE(fixed->matchArray);
  EXPECT_EQ(fixed->dgMatchs->front()->game128Rate.count(), 3u);
  // Data that is an array makes the parser return early, leaving dgMatchs null.
  EXPECT_FALSE(reply<YRKLTInterface200SubType1127100>(200, 1127100, "[]")->dgMatchs);
}

// The hot mark is any non-zero number, as a number or as a text holding one.
TEST(MatchLists, HotMarkIsAnyNonZeroNumber) {
  struct Case {
    const char* value;
    bool hot;
  };
  // The values probe conversions that would lose the mark: 0.5 becomes 0 if cut to an integer, and
  // 18446744073709551615 is 2^64 - 1, past the signed 64-bit range. Text without a number, null
  // and an array count as not hot.
  for (const Case c : {Case{"1", true}, Case{"0", false}, Case{"\"1\"", true}, Case{"0.5", true}, Case{"-1", true},
                       Case{"true", true}, Case{"18446744073709551615", true}, Case{"\"hot\"", false},
                       Case{"null", false}, Case{"[1]", false}}) {
    SCOPED_TRACE(c.value);
    // Calls the list reader directly, without a reply around it. The value is pasted in raw, so
    // the escaped quotes in a case are what make it a JSON text.
    const auto items = YRKLTInterfaceCommonFunc::getMMatchList(fnd::json::parse(std::string(R"([{"mIsHot":)") + c.value + "}]"));
    ASSERT_TRUE(items);
    EXPECT_EQ(items->front()->isHot, c.hot);
  }
}

// Covers the remaining replies in turn, each with input at the edge of what its parser accepts.
TEST(MatchLists, BasketballPoolsStarProjectAndChampion) {
  // Status, time and an image are sent on purpose, to show that the basketball path ignores them.
  auto basket = reply<YRKLTInterface202SubType131100>(
      202, 134100,
      R"({"matchs":[{"mGameId":"b1","mGameStatusId":2,"mGameTime":"t","mMatchs":[{"mHomeTeamName":"湖人","game134":[1.8,1.9],"mHomeImg":"x"}]}]})");
  ASSERT_TRUE(basket && basket->matchArray);
  // The object is an instance of the 131100 class but reports the name of the alias it was asked
  // under.
  EXPECT_EQ(basket->className(), "YRKLTInterface202SubType134100");
  auto entry = game(*basket, 0);
  EXPECT_EQ(entry->gameStatusId, 0) << "basketball entries read no status";
  EXPECT_EQ(entry->date, "");
  auto item = std::dynamic_pointer_cast<YRKLTBasketballMMatchItem>(entry->matchs->front());
  ASSERT_TRUE(item);
  EXPECT_EQ(item->game134.count(), 2u);
  EXPECT_EQ(item->iconHomeUrl, "") << "basketball items leave the football fields empty";

  auto pools = reply<YRKLTInterface203SubType101100>(
      203, 102100,
      R"({"games":[{"GameId":"25001","GameStatusId":-1}],"matchs":[{"DMatchId":"1","Odds":"2.1,3.2,3.5"},{"Odds":[1.5,2]},{}]})");
  ASSERT_TRUE(pools && pools->games && pools->matchs);
  // A status of -1 survives because this field is signed, unlike the 16-bit status of the betting
  // list's games.
  EXPECT_EQ(pools->games->front()->gameStatusId, -1);
  // The empty object still counts as a match; only elements that are no object are dropped.
  ASSERT_EQ(pools->matchs->size(), 3u);
  EXPECT_EQ((*pools->matchs)[0]->odds, (std::vector<std::string>{"2.1", "3.2", "3.5"}));
  // A JSON array gives the same kind of result as the comma text, since the odds are read as text
  // and then split.
  EXPECT_EQ((*pools->matchs)[1]->odds, (std::vector<std::string>{"1.5", "2"}));
  // Splitting empty text yields one empty string, so missing odds show as size 1 and not as an
  // empty vector.
  EXPECT_EQ((*pools->matchs)[2]->odds, (std::vector<std::string>{""}));

  auto star = reply<YRKLTInterface200SubType134>(200, 134, "{}");
  ASSERT_TRUE(star && star->matchArray);
  ASSERT_EQ(star->matchArray->size(), 1u);
  auto plan = std::dynamic_pointer_cast<YRKLTSportsStarProjectItem>(star->matchArray->front());
  ASSERT_TRUE(plan);
  EXPECT_EQ(plan->title, "");
  EXPECT_FALSE(plan->matchs);
  EXPECT_EQ(reply<YRKLTInterface200SubType134>(200, 134, "[1]")->matchArray->size(), 1u) << "made even without data";

  // The first two teams carry the same order number, once as text with a leading zero and once as
  // a number, under different names. The third has text that does not start with a digit.
  auto champion = reply<YRKLTInterface200SubType125100>(
      200, 125100,
      R"({"gameId":"125","gameName":"冠军","list":[{"OrderNumber":"07","TeamName":"巴西"},{"OrderNumber":7,"TeamName":"德国"},)"
      R"({"OrderNumber":"x1","StatusCode":"2"}]})");
  ASSERT_TRUE(champion && champion->teams);
  ASSERT_EQ(champion->teams->size(), 3u);
  EXPECT_TRUE((*champion->teams)[0]->isEqual(*(*champion->teams)[1])) << "07 equals 7 whatever the names";
  EXPECT_EQ((*champion->teams)[2]->orderNumber, 0);
  EXPECT_EQ((*champion->teams)[2]->statusCode, 2);
  // The unreadable order number became 0, which differs from 7.
  EXPECT_FALSE((*champion->teams)[2]->isEqual(*(*champion->teams)[0]));
  auto empty = reply<YRKLTInterface200SubType125100>(200, 125100, R"({"gameId":"125","list":[]})");
  // The id is read before the empty list ends the parsing.
  EXPECT_EQ(empty->gameId, "125");
  EXPECT_FALSE(empty->teams);
  EXPECT_EQ(reply<YRKLTInterface200SubType125100>(200, 125100, "[]")->gameId, "");
}

}  // namespace YRKLTMatchListReplies_test
}  // namespace yrk
