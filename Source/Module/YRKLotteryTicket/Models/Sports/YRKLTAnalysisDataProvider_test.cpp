// A match's analysis: the lines a reply writes into the match, and the request round against the
// lottery server for a match it lists.
#include "YRKLTAnalysisDataProvider.h"

#include <gtest/gtest.h>

#include "Foundation/Json.h"
#include "CMNetLayerNotificationCenter.h"
#include "Foundation/RunLoop.h"
#include "NSDictionary+DLMessageCenter.h"
#include "YRKLTListsPeerTestSupport.h"
#include "YRKLTMatchAnalysisReplies.h"
#include "YRKLTMatchListReplies.h"
#include "YRKLTReplyTestSupport.h"
#include "YRKLTSportsMatchListModel.h"

namespace yrk {
namespace YRKLTAnalysisDataProvider_test {

// Wraps detail, which must be the JSON text of an array, in a reply envelope of service 200. With
// type 128101 the header reads {"service":200,"type":128101,"error":"0"}.
fnd::Value analysisReply(uint32_t type, const std::string& detail) {
  return test::parseLotteryReplies(R"([{"header":{"service":200,"type":)" + std::to_string(type) +
                                   R"(,"error":"0"},"data":{"detail":)" + detail + "}}]");
}

// The five groups of fields an analysis can fill, flattened to text so that one comparison covers
// three fields.
struct Shown {
  std::string shares, handicapShares, record, odds, probability;
};

// Joins three fields with slashes, so a group nobody wrote shows as "//" and a partly written one
// would show too, for instance as "1//".
Shown shown(const YRKLTSportsLotteryEntity& e) {
  const auto three = [](const std::string& a, const std::string& b, const std::string& c) { return a + "/" + b + "/" + c; };
  return {three(e.victoryCathectic, e.tieCathectic, e.lossCathectic),
          three(e.concedeVictoryCathectic, e.concedeTieCathectic, e.concedeLossCathectic),
          three(e.historyVictory, e.historyTie, e.historyLoss),
          three(e.averageOddsVictory, e.averageOddsTie, e.averageOddsLoss),
          three(e.newestProbabilityVictory, e.newestProbabilityTie, e.newestProbabilityLoss)};
}

// The table runs over the branches of responseAnalysisData, and its expected values also name the
// groups that must stay empty. A line written into the wrong group therefore fails twice: once
// where it is missing and once where it turned up.
TEST(MatchAnalysisLines, EachTypeFillsItsFieldsAndOthersChangeNothing) {
  struct Case {
    const char* what;
    int64_t game;
    const char* detail;
    Shown expected;
  } cases[] = {
      {"three shares on the plain play", 128, R"([{"T":0,"Key":"k","Value":["50%","30%","20%"]}])",
       {"50%/30%/20%", "//", "//", "//", "//"}},
      {"three shares on the handicap play", 121, R"([{"T":0,"Value":["50%","30%","20%"]}])",
       {"//", "50%/30%/20%", "//", "//", "//"}},
      {"six shares", 127, R"([{"T":0,"Value":["1","2","3","4","5","6"]}])", {"1/2/3", "4/5/6", "//", "//", "//"}},
      {"record, odds, probability", 128,
       R"([{"T":1,"Value":["3胜","1平","2负"]},{"T":2,"Value":[1.85,3.2,4.1]},{"T":3,"Value":["48%","27%","25%"]}])",
       {"//", "//", "3胜/1平/2负", "1.85/3.2/4.1", "48%/27%/25%"}},
      {"a type past 3, a record of two", 128, R"([{"T":4,"Value":["a","b","c"]},{"T":1,"Value":["1","2"]}])",
       {"//", "//", "//", "//", "//"}},
      {"the later line wins", 128, R"([{"T":1,"Value":["1","1","1"]},{"T":1,"Value":["2","2","2"]}])",
       {"//", "//", "2/2/2", "//", "//"}},
      {"elements that are no object", 128, R"([7,"x",{"T":2,"Value":["1","2","3"]}])", {"//", "//", "//", "1/2/3", "//"}},
  };
  for (const auto& c : cases) {
    // A fresh match for each case, so that nothing written by an earlier case can hide a missing
    // write.
    YRKLTSportsLotteryEntity entity;
    // The reply type follows the same game × 1000 + 101 rule as bodyDic, while the game itself is
    // passed separately and decides where three shares go.
    YRKLTAnalysisDataProvider::responseAnalysisData(entity, c.game, analysisReply(static_cast<uint32_t>(c.game * 1000 + 101), c.detail));
    const Shown s = shown(entity);
    EXPECT_EQ(s.shares, c.expected.shares) << c.what;
    EXPECT_EQ(s.handicapShares, c.expected.handicapShares) << c.what;
    EXPECT_EQ(s.record, c.expected.record) << c.what;
    EXPECT_EQ(s.odds, c.expected.odds) << c.what;
    EXPECT_EQ(s.probability, c.expected.probability) << c.what;
  }
  // The basketball reply also carries a matchAnalysisData list, but of trend points. The checks
  // that follow first prove that it parsed into such a point, since an empty reply would leave the
  // match untouched as well and prove nothing.
  const auto basketball = test::parseLotteryReplies(
      R"([{"header":{"service":202,"type":133101,"error":"0"},"data":{"detail":[{"Date":"01-01","Time":"12:00","Trend":-1}]}}])");
  ASSERT_EQ(basketball.count(), 1u);
  const auto trend = basketball[0].objectAs<YRKLTInterface202SubType131101>();
  ASSERT_TRUE(trend && trend->matchAnalysisData);
  const auto point = std::dynamic_pointer_cast<YRKLTSportsBasketballMatchDetailInfo>((*trend->matchAnalysisData)[0]);
  ASSERT_TRUE(point);
  EXPECT_EQ(point->trend, -1);
  YRKLTSportsLotteryEntity untouched;
  // Must pass over the points without writing: the casts in responseAnalysisData let through
  // nothing but analysis lines.
  YRKLTAnalysisDataProvider::responseAnalysisData(untouched, 131, basketball);
  EXPECT_EQ(shown(untouched).shares, "//") << "trend points are no analysis lines";
}

// Records what the delegate is told. The counter tells no completion from one and one from
// several, which the stored pointer alone could not.
struct Completion : YRKLTDataProviderDelegate {
  void dataProviderCompleteWithObject(YRKLTDataProviderDefault&, const fnd::Value& object) override {
    // Gets the match back out of the value as a pointer, so tests can check that it is the very
    // object they passed in and not an equal one.
    completed = object.objectAs<YRKLTSportsLotteryEntity>();
    ++calls;
  }
  std::shared_ptr<YRKLTSportsLotteryEntity> completed;
  int calls = 0;
};

// A failed request still completes with the match unchanged; a message that is no market 3004
// reply completes nothing.
TEST(MatchAnalysisMessages, AFailureCompletesUnchangedAndAForeignMessageNotAtAll) {
  // The first two rows pass both checks of processWithObject and must complete whatever their
  // flag. The third is stopped by its source and the fourth by its request type, before any block
  // is queued.
  struct Case {
    const char* source;
    int64_t reqType, flag;
    int calls;
  } cases[] = {{"YRKMarket", 3004, 2, 1}, {"YRKMarket", 3004, 0, 1}, {"YRKTrade", 3004, 1, 0}, {"YRKMarket", 2955, 1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.source) + " " + std::to_string(c.reqType) + " flag " + std::to_string(c.flag));
    auto match = std::make_shared<YRKLTSportsLotteryEntity>();
    match->matchId = "m1";
    // Filled beforehand so that the last check can tell a match left alone from one whose fields
    // were cleared.
    match->historyVictory = "2胜";
    auto done = std::make_shared<Completion>();
    // Made as a shared_ptr because processWithObject calls shared_from_this. The message is handed
    // over directly, so the provider needs no place in the centre here.
    auto provider = std::make_shared<YRKLTAnalysisDataProvider>(200, 128, match);
    provider->setDelegate(done);
    provider->processWithObject(fnd::Value::dictionary(
        {{kMsgDataSource, c.source},
         {kMsgReqData, fnd::Value::dictionary({{kReqType, c.reqType}})},
         {kMsgRspData, fnd::Value::dictionary({{kRspResponseFlag, c.flag}})}}));
    // The completion is queued on the main queue, not run inside processWithObject, so calls would
    // still be 0 without this.
    fnd::RunLoop::main().runUntilIdle();
    EXPECT_EQ(done->calls, c.calls);
    if (c.calls) EXPECT_EQ(done->completed, match);
    EXPECT_EQ(match->historyVictory, "2胜");
  }
}

// A row closed before its answer came: the provider dropped by its key is gone, and the answer
// posted under its tag reaches no one, so neither the row nor the match changes.
TEST(MatchAnalysisMessages, AnAnswerAfterTheRowClosedReachesNoOne) {
  auto match = std::make_shared<YRKLTSportsLotteryEntity>();
  match->matchId = "m1";
  auto done = std::make_shared<Completion>();
  auto provider = std::make_shared<YRKLTAnalysisDataProvider>(200, 128, match);
  provider->init();
  provider->setDelegate(done);
  provider->addToDataProviderCenterWithKey("3-4");
  // Taken while the provider is still at hand; the tag is needed for posting after the provider
  // has gone.
  const std::string tag = provider->objectTag();
  // Watches the provider without owning it, so that after the reset its life depends on the centre
  // alone.
  std::weak_ptr<YRKLTAnalysisDataProvider> alive = provider;
  provider.reset();
  ASSERT_FALSE(alive.expired()) << "the centre keeps it while the request is out";
  // Stands for the closing row. It releases the last owner, which the expired pointer then
  // confirms.
  YRKLTDataProviderDefault::removeDataProviderWithKey("3-4");
  EXPECT_TRUE(alive.expired());
  // Carries the same source, request type and flag as a message that completes in the test above,
  // so a count of 0 here comes from the removal and not from a message that would have been
  // ignored anyway.
  CMNetLayerNotificationCenter::defaultCenter().postNotificationName(
      tag, nullptr,
      fnd::Value::dictionary({{kMsgDataSource, "YRKMarket"},
                              {kMsgReqData, fnd::Value::dictionary({{kReqType, 3004}})},
                              {kMsgRspData, fnd::Value::dictionary({{kRspResponseFlag, 2}})}}));
  // Gives a wrongly queued completion the chance to run before the count is read.
  fnd::RunLoop::main().runUntilIdle();
  EXPECT_EQ(done->calls, 0);
}

// Runs real requests against the test lottery server, whose clock the tests set. days fetches the
// match lists and analyse sends one listed or invented match through a provider.
class MatchAnalysisFromTheServer : public test::LotteryListsPeerTest {
 protected:
  void SetUp() override {
    LotteryListsPeerTest::SetUp();
    setTime(kOrigin + 9 * 3600);  // 09:00 UTC
  }

  // Asks for type game × 1000 + 100, so 127100 for game 127. A reply that is absent or of another
  // class gives an empty list, which is why callers assert on the size before indexing.
  std::vector<YRKLTSportsListPtr> days(int64_t game) {
    const auto reply = std::dynamic_pointer_cast<YRKLTInterface200SubType121100>(fetch(200, game * 1000 + 100));
    return reply ? YRKLTSportsFootballLists::listsFromReply(*reply) : std::vector<YRKLTSportsListPtr>();
  }

  // The analysis of a match as the page asks for it when its row opens.
  std::shared_ptr<Completion> analyse(int64_t game, const YRKLTSportsEntityPtr& match) {
    auto done = std::make_shared<Completion>();
    auto provider = std::make_shared<YRKLTAnalysisDataProvider>(200, game, match);
    provider->init();
    provider->setDelegate(done);
    provider->addToDataProviderCenterWithKey("0-0");
    // Checked before sending, so a wrong body shows up as such and not merely as a refused
    // request.
    EXPECT_EQ(provider->bodyDic(), fnd::Value::dictionary({{"type", game * 1000 + 101}, {"dMatchId", match->matchId}}));
    provider->requestNetData();
    // The answer comes later and through the main queue, so the wait has a limit. On a timeout
    // done still comes back, with a null match, and the callers' comparison fails as well.
    EXPECT_TRUE(test::waitUntil([&] { return done->calls > 0; }, 10));
    return done;
  }
};

TEST_F(MatchAnalysisFromTheServer, AListedMatchIsAnalysedAndAnUnknownOneCompletesUnchanged) {
  // Game 127 is chosen because its analysis has six shares, which fill the plain and the handicap
  // group together.
  const auto lists = days(127);
  ASSERT_EQ(lists.size(), 2u) << "today's and tomorrow's";
  EXPECT_EQ(lists[0]->date, lists[0]->gameName);
  ASSERT_EQ(lists[0]->entities.size(), 4u);
  const auto match = lists[0]->entities[1];
  EXPECT_EQ(match->gameName, lists[0]->gameName) << "a match carries its day's name";
  EXPECT_EQ(match->gameVisible, 0x10f) << "every play on sale";
  ASSERT_TRUE(match->scoreData);

  const auto done = analyse(127, match);
  EXPECT_EQ(done->completed, match);
  // The first and the last of the six share fields; both being filled shows that the six-value
  // branch ran, as a three-value line would leave one of the groups empty.
  EXPECT_FALSE(match->victoryCathectic.empty());
  EXPECT_FALSE(match->concedeLossCathectic.empty()) << "the mixed play's six shares";
  EXPECT_NE(match->historyVictory.find("胜"), std::string::npos);
  EXPECT_FALSE(match->averageOddsLoss.empty());
  EXPECT_FALSE(match->newestProbabilityTie.empty());

  // An id the server does not list. The request goes out as usual, and the same match must come
  // back with its fields still empty.
  auto stranger = std::make_shared<YRKLTSportsLotteryEntity>();
  stranger->matchId = "no-such-match";
  const auto refused = analyse(128, stranger);
  EXPECT_EQ(refused->completed, stranger) << "a refused request still completes";
  EXPECT_TRUE(stranger->historyVictory.empty());
}

// Fetches the same list at 09:00 and again 1 hour 55 minutes later, and compares the two results.
TEST_F(MatchAnalysisFromTheServer, OddsMoveAndMatchesLeaveSaleOnTheServersClock) {
  const auto before = days(128);
  ASSERT_FALSE(before.empty());
  setTime(kOrigin + 10 * 3600 + 55 * 60);  // 10:55: 11:00's sale closed
  const auto after = days(128);
  ASSERT_FALSE(after.empty());
  ASSERT_EQ(after[0]->entities.size(), 3u);
  // The match that headed the list has left it, so another one now comes first.
  EXPECT_NE(after[0]->entities[0]->gameMatchId, before[0]->entities[0]->gameMatchId);
  // Looks the match up by isEqual because its position shifts once an earlier match leaves. The
  // second match is used since the first is no longer there.
  const auto same = std::find_if(after[0]->entities.begin(), after[0]->entities.end(),
                                 [&](const auto& m) { return m->isEqual(*before[0]->entities[1]); });
  ASSERT_NE(same, after[0]->entities.end());
  // A change in either price is enough; the loss odds are not looked at.
  const bool moved = (*same)->victoryOdds->odds != before[0]->entities[1]->victoryOdds->odds ||
                     (*same)->tieOdds->odds != before[0]->entities[1]->tieOdds->odds;
  EXPECT_TRUE(moved) << "two hours on, the odds have moved";
}

}  // namespace YRKLTAnalysisDataProvider_test
}  // namespace yrk
