// The records, odds, change log, trade analysis and statistics replies behind a sports match:
// which service and type parse as which family, what each fills, and what an absent or
// mistyped part leaves.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "JSONFormatFunc/JSONFormatFunc.h"
#include "YRKLTMatchAnalysisReplies.h"
#include "YRKLTReplyTestSupport.h"

namespace yrk {
namespace YRKLTMatchAnalysisReplies_test {

using test::lotteryReply;
using test::lotteryReplyAs;

// Looks only at which class is chosen, so an empty object is enough as data. Each reply is held
// against all five families, which catches a type that lands in the wrong one as well as one that
// lands in none.
TEST(MatchAnalysisReplies, EveryGameOfEveryServiceParsesInItsFamily) {
  struct Case {
    uint32_t service, type;
    const char* family;  // the parsing class
  };
  // The last three digits of a type are the operation, the ones before them the game: 128106 is
  // game 128 with operation 106, and the operation alone decides the family.
  const Case cases[] = {
      {200, 121106, "106"}, {200, 128106, "106"}, {201, 114106, "106"}, {202, 135106, "106"}, {203, 101106, "106"},
      {200, 127107, "107"}, {201, 111107, "107"}, {202, 132107, "107"}, {203, 104107, "107"},
      {200, 124108, "108"}, {201, 115108, "108"}, {202, 134108, "108"}, {203, 103108, "108"},
      {200, 122116, "116"}, {201, 113116, "116"}, {202, 131116, "116"}, {203, 102116, "116"},
      {200, 123117, "117"}, {201, 112117, "117"}, {202, 133117, "117"}, {203, 101117, "117"},
      // Not served: another service's games, the play 125, an operation of nobody's.
      {201, 121106, nullptr}, {200, 125107, nullptr}, {202, 111108, nullptr}, {200, 121109, nullptr},
  };
  for (const Case& c : cases) {
    auto r = lotteryReply(c.service, c.type, "{}");
    // Types that are not served also have to give a reply object, just not one of the five
    // classes.
    ASSERT_TRUE(r) << c.service << "/" << c.type;
    // A std::string must not be built from a null pointer, so null becomes "". That equals no
    // family name, which makes all five checks below expect false.
    const std::string family = c.family ? c.family : "";
    EXPECT_EQ(static_cast<bool>(std::dynamic_pointer_cast<YRKLTInterface200SubType121106>(r)), family == "106")
        << c.service << "/" << c.type;
    EXPECT_EQ(static_cast<bool>(std::dynamic_pointer_cast<YRKLTInterface200SubType121107>(r)), family == "107")
        << c.service << "/" << c.type;
    EXPECT_EQ(static_cast<bool>(std::dynamic_pointer_cast<YRKLTInterface200SubType121108>(r)), family == "108")
        << c.service << "/" << c.type;
    EXPECT_EQ(static_cast<bool>(std::dynamic_pointer_cast<YRKLTInterface200SubType121116>(r)), family == "116")
        << c.service << "/" << c.type;
    EXPECT_EQ(static_cast<bool>(std::dynamic_pointer_cast<YRKLTInterface200SubType121117>(r)), family == "117")
        << c.service << "/" << c.type;
    // The name is compared only for served types. 200/128106 parses with the 121106 class yet has
    // to carry the name looked up for its own service and type.
    if (c.family) {
      EXPECT_EQ(r->className(), YRKLTReplyClasses::className(c.service, c.type)) << "an alias names itself";
    }
  }
}

// Three stages: football types give analysis lines, basketball types give trend points, and then
// come the cases that give no list or another class.
TEST(MatchAnalysisReplies, AnalysisLinesAndBasketballTrendPointsForEveryGame) {
  // Four elements, each for one rule: a complete line, a bare 7 to be passed over, a type too wide
  // together with a text for "Value", and a type sent as text without a "Key". Three lines remain.
  const std::string lines = R"({"detail":[{"T":2,"Key":"平均赔率","Value":[1.85,3.2,4.1]},7,
    {"T":300,"Key":"k","Value":"1,2,3"},{"T":"1","Value":["3胜","1平","2负"]}]})";
  // The football games of every service read analysis lines, the basketball ones trend points.
  for (const auto& [service, type] : std::vector<std::pair<uint32_t, uint32_t>>{
           {200, 121101}, {200, 127101}, {200, 1127101}, {201, 113101}, {203, 102101}, {203, 104101}}) {
    SCOPED_TRACE(std::to_string(service) + "/" + std::to_string(type));
    auto r = lotteryReplyAs<YRKLTInterface200SubType121101>(service, type, lines);
    ASSERT_TRUE(r && r->matchAnalysisData);
    // The basketball class derives from the football one, so passing as the base proves little;
    // this rules out the subclass.
    EXPECT_FALSE(std::dynamic_pointer_cast<YRKLTInterface202SubType131101>(r));
    ASSERT_EQ(r->matchAnalysisData->size(), 3u) << "non-object elements are passed over";
    // The vector holds base pointers, so each element is cast to its real type, which also proves
    // what the parser created.
    const auto odds = std::dynamic_pointer_cast<YRKLTSportsMatchAnalysisData>(r->matchAnalysisData->at(0));
    ASSERT_TRUE(odds);
    EXPECT_EQ(odds->type, 2);
    EXPECT_EQ(odds->key, "平均赔率");
    ASSERT_TRUE(odds->values.isArray());
    ASSERT_EQ(odds->values.count(), 3);
    // Exact comparison works because the list keeps the number as a double. Fields narrowed to
    // float are compared with EXPECT_FLOAT_EQ in the later tests.
    EXPECT_EQ(odds->values[2].doubleValue(), 4.1);
    // Index 1 is the third element sent, since the 7 before it was dropped.
    const auto wide = std::dynamic_pointer_cast<YRKLTSportsMatchAnalysisData>(r->matchAnalysisData->at(1));
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->type, 0) << "a type past 8 bits reads as 0, not as its low bits (44), a line no page uses";
    EXPECT_TRUE(wide->values.isNil()) << "values sent as text are no list";
    const auto record = std::dynamic_pointer_cast<YRKLTSportsMatchAnalysisData>(r->matchAnalysisData->at(2));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->type, 1) << "a type sent as text";
    EXPECT_EQ(record->key, "");
  }
  for (uint32_t type : {131101u, 133101u, 135101u}) {
    SCOPED_TRACE(type);
    // The third point carries only a trend, and 200 is above 127, so it checks the width limit and
    // the absent texts at once.
    auto r = lotteryReplyAs<YRKLTInterface202SubType131101>(202, type, R"({"detail":[
      {"Date":"01-02","Time":"12:00","Trend":0},{"Date":"01-02","Time":"12:30","Trend":-1},{"Trend":200}]})");
    ASSERT_TRUE(r && r->matchAnalysisData);
    ASSERT_EQ(r->matchAnalysisData->size(), 3u);
    // This cast would fail if the inherited parser had run, since that one creates analysis lines.
    const auto down = std::dynamic_pointer_cast<YRKLTSportsBasketballMatchDetailInfo>(r->matchAnalysisData->at(1));
    ASSERT_TRUE(down) << "a trend point, not an analysis line";
    EXPECT_EQ(down->date, "01-02");
    EXPECT_EQ(down->time, "12:30");
    EXPECT_EQ(down->trend, -1);
    const auto wide = std::dynamic_pointer_cast<YRKLTSportsBasketballMatchDetailInfo>(r->matchAnalysisData->at(2));
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->trend, 0) << "past a signed 8-bit";
    EXPECT_EQ(wide->date, "");
  }
  // Not served: the champion play, a football game asked of the basketball service.
  for (const auto& [service, type] : std::vector<std::pair<uint32_t, uint32_t>>{{200, 125101}, {202, 121101}, {203, 121101}}) {
    // The same filled data as above is sent, so a missing list can't be the reason the cast fails.
    auto r = lotteryReply(service, type, lines);
    ASSERT_TRUE(r);
    EXPECT_FALSE(std::dynamic_pointer_cast<YRKLTInterface200SubType121101>(r)) << service << "/" << type;
  }
  // No "detail", an empty one, one without objects, a data part that is no object: none.
  for (const char* data : {"{}", R"({"detail":[]})", R"({"detail":[1,"x"]})", R"({"detail":{"T":1}})", "[{\"T\":1}]"}) {
    SCOPED_TRACE(data);
    // Each input goes through both classes because the subclass has a parser of its own. The reply
    // exists each time; only its list is null.
    auto football = lotteryReplyAs<YRKLTInterface200SubType121101>(200, 128101, data);
    ASSERT_TRUE(football);
    EXPECT_FALSE(football->matchAnalysisData);
    auto basketball = lotteryReplyAs<YRKLTInterface202SubType131101>(202, 132101, data);
    ASSERT_TRUE(basketball);
    EXPECT_FALSE(basketball->matchAnalysisData);
  }
}

// Covers the signed header with text ranks, the record lists and the standings in one reply, then
// the header alone when its source is missing.
TEST(MatchAnalysisReplies, RecordsAndStandingsWithTheirHeader) {
  // "HomeJqzj" is empty while "AwayJqzj" is left out, so the two ways of having no records are
  // checked side by side.
  auto r = lotteryReplyAs<YRKLTInterface200SubType121106>(200, 128106, R"({
    "MatchInfo":{"DMatchId":7001,"DHomeTeamName":"曼联","DAwayTeamName":"切尔西","DHomeRank":5,"DAwayRank":"12",
                 "DHomeImg":"h.png","DStartTime":"2026-12-31 20:00:00","DMatchStatusId":2,"DHomeScore":-1,
                 "DAwayScore":3,"DHomeHalfScore":1},
    "JwzjMatchs":[{"DCompetitionName":"英超","DHomeTeamName":"切尔西","DAwayTeamName":"曼联","DHomeScore":2,
                   "DAwayScore":2,"DMatchStatusId":4,"DStartTime":"2026-03-01"}, 7, "x",
                  {"DCompetitionName":"足总杯","DHomeScore":"1","DAwayScore":70000}],
    "HomeJqzj":[],
    "AwayWlzj":[{"DHomeTeamName":"切尔西"}],
    "TotalRanking":[],
    "HomeRanking":[{"Code":1,"Name":"排名","HomeValue":"5","AwayValue":"12"},{"Code":300,"Name":"积分"}]})");
  ASSERT_TRUE(r);
  ASSERT_TRUE(r->matchInfo);
  EXPECT_EQ(r->matchInfo->matchId, "7001");
  EXPECT_EQ(r->matchInfo->homeRank, "5") << "ranks are texts in this header";
  // This rank was sent as a text and the home rank as a number; both end as texts.
  EXPECT_EQ(r->matchInfo->awayRank, "12");
  EXPECT_EQ(r->matchInfo->DHomeImg, "h.png");
  EXPECT_EQ(r->matchInfo->homeScore, -1) << "scores are signed in this header";
  EXPECT_EQ(r->matchInfo->awayScore, 3);
  EXPECT_EQ(r->matchInfo->homeHalfScore, 1);
  EXPECT_EQ(r->matchInfo->matchStatusId, 2);
  ASSERT_TRUE(r->jwzjMatchList);
  // Four elements were sent and two are objects, so the second record moves from index 3 to index
  // 1.
  ASSERT_EQ(r->jwzjMatchList->size(), 2u) << "non-object elements are passed over";
  EXPECT_EQ(r->jwzjMatchList->at(0)->competitionName, "英超");
  EXPECT_EQ(r->jwzjMatchList->at(0)->homeScore, 2);
  EXPECT_EQ(r->jwzjMatchList->at(0)->matchStatusId, 4);
  EXPECT_EQ(r->jwzjMatchList->at(1)->homeScore, 1) << "a number sent as text";
  // The low bits of 70000 would read as 4464, a score that could pass for real data.
  EXPECT_EQ(r->jwzjMatchList->at(1)->awayScore, 0) << "past 16 bits reads as 0, not its low bits";
  EXPECT_FALSE(r->homeJqzjList) << "an empty list is none";
  EXPECT_FALSE(r->awayJqzjList) << "an absent list is none";
  ASSERT_TRUE(r->awayWlzjList);
  EXPECT_EQ(r->awayWlzjList->at(0)->homeTeamName, "切尔西");
  EXPECT_FALSE(r->totalRankingList);
  ASSERT_TRUE(r->homeRankingList);
  // The size shows that the row with code 300 was kept; only its code is lost.
  ASSERT_EQ(r->homeRankingList->size(), 2u);
  EXPECT_EQ(r->homeRankingList->at(0)->homeValue, "5");
  EXPECT_EQ(r->homeRankingList->at(1)->code, 0) << "a code past 8 bits reads as 0";

  // No "MatchInfo", or a data part that is no object: the header is still there, empty.
  for (const char* data : {R"({"TotalRanking":[{"Code":1}]})", "[1,2]", "\"x\""}) {
    // An object without "MatchInfo", an array and a plain text all have to end in the same empty
    // header, so a page can read it without a null check.
    auto bare = lotteryReplyAs<YRKLTInterface200SubType121106>(201, 111106, data);
    ASSERT_TRUE(bare && bare->matchInfo) << data;
    EXPECT_EQ(bare->matchInfo->homeTeamName, "") << data;
    EXPECT_EQ(bare->matchInfo->homeScore, 0) << data;
  }
}

// Calls the two conversions directly on one dictionary, so a difference between the results comes
// from the field types alone and not from a reply's parser.
TEST(MatchAnalysisReplies, TheTwoHeadersReadTheSameKeysTheirOwnWay) {
  const fnd::Value d = JSONFormatFunc::jsonObjectFromString(
      R"({"DMatchId":"7","DHomeRank":5,"DHomeScore":-1,"DAwayScore":"2","DIcoDomain":"http://127.0.0.1/i/"})");
  YRKLTSportsMatchInfo sports;
  YRKLTMatchBasicInfo basic;
  YRKLTInterfaceCommonFunc::setSportsMatchInfo(d, sports);
  YRKLTInterfaceCommonFunc::setMatchBasicInfo(d, basic);
  EXPECT_EQ(sports.homeRank, "5");
  EXPECT_EQ(basic.dHomeRank, 5);
  EXPECT_EQ(sports.homeScore, -1);
  EXPECT_EQ(basic.dHomeScore, 0) << "-1 does not fit an unsigned field: 0 (logged), never 65535";
  EXPECT_EQ(sports.awayScore, 2);
  EXPECT_EQ(basic.dAwayScore, 2);
  EXPECT_EQ(basic.dIcoDomain, "http://127.0.0.1/i/");
  YRKLTMatchBasicInfo none;
  // An empty value is a valid argument, and the parsers rely on it: they pass one whenever
  // "MatchInfo" is absent.
  YRKLTInterfaceCommonFunc::setMatchBasicInfo(fnd::Value(), none);
  EXPECT_EQ(none.dMatchId, "");
  EXPECT_EQ(none.dAwayRank, 0);
}

// The odds reply is an object with two lists, while the change log is a bare list; both are
// checked, including the shapes that leave nothing.
TEST(MatchAnalysisReplies, OddsIndexAndItsChangeLog) {
  auto index = lotteryReplyAs<YRKLTInterface200SubType121107>(200, 127107, R"({
    "Types":[{"Code":0,"Name":"欧赔"},{"Code":"1","Name":"亚盘"}],
    "ZhiShu":[{"CorpId":"11","CorpName":"回环一号","ChuOdds":["1.50","3.80","6.00"],"CurrentOdds":[1.45,3.9,6.5],
               "Trend":[-1,1,1],"PeiFu":93.5,"UpdateTime":"12-31 18:02"},{"CorpId":12,"ChuOdds":"1.5"}]})");
  // Tests the pointers in order, the reply before its members, and stops here on failure because
  // the lines below dereference all three.
  ASSERT_TRUE(index && index->typesList && index->indexList);
  ASSERT_EQ(index->typesList->size(), 2u);
  EXPECT_EQ(index->typesList->at(1)->code, 1);
  EXPECT_EQ(index->typesList->at(1)->name, "亚盘");
  const auto& first = *index->indexList->at(0);
  EXPECT_EQ(first.corpName, "回环一号");
  ASSERT_TRUE(first.chuOdds.isArray());
  EXPECT_EQ(first.chuOdds.count(), 3);
  // The first odds were sent as texts and the current ones as numbers. Neither list is converted
  // while parsing, so a reader has to handle both forms.
  EXPECT_EQ(first.currentOdds[1].doubleValue(), 3.9);
  EXPECT_EQ(first.trend[0].intValue(), -1);
  EXPECT_FLOAT_EQ(first.peiFu, 93.5f);
  EXPECT_EQ(first.updateTime, "12-31 18:02");
  // The second company gives its id as a number and its odds as one text: the id is converted, the
  // odds are dropped, and the row itself stays.
  EXPECT_EQ(index->indexList->at(1)->corpId, "12");
  EXPECT_TRUE(index->indexList->at(1)->chuOdds.isNil()) << "a list sent as text is no list";

  auto log = lotteryReplyAs<YRKLTInterface200SubType121108>(202, 134108, R"([
    {"UpdateTime":"12-31 18:02","V1":"1.45","V1Trend":-1,"V2":"3.90","V2Trend":1,"V3":"6.50","V3Trend":200},
    {"UpdateTime":"12-31 09:00","V1":1.5}])");
  ASSERT_TRUE(log && log->indexLogList) << "a basketball change log reads as the others";
  ASSERT_EQ(log->indexLogList->size(), 2u);
  EXPECT_EQ(log->indexLogList->at(0)->v1Trend, -1);
  EXPECT_EQ(log->indexLogList->at(0)->v2Trend, 1);
  // The signed field ends at 127, so 200 gives 0, which reads like an unchanged value.
  EXPECT_EQ(log->indexLogList->at(0)->v3Trend, 0) << "past 8 bits";
  EXPECT_EQ(log->indexLogList->at(1)->v1, "1.5");
  // Three ways to have no rows: an object around the list, an empty list, and a list without
  // objects. Each leaves a null list in a reply that exists.
  for (const char* data : {R"({"list":[{"V1":"1"}]})", "[]", "[3]"}) {
    auto none = lotteryReplyAs<YRKLTInterface200SubType121108>(200, 121108, data);
    ASSERT_TRUE(none) << data;
    EXPECT_FALSE(none->indexLogList) << data;
  }
}

// The trend rows and the tool's volumes fill the same three fields from keys that differ only in
// case, and this test keeps the two readers apart.
TEST(MatchAnalysisReplies, TradeAnalysisVolumesAndTrendKeysDiffer) {
  // Each of the two parts also carries a decoy in the other spelling, "win":999 in the trend and
  // "Win":9 in the volumes, so a swapped reader would show up as a wrong number rather than as
  // zero.
  auto r = lotteryReplyAs<YRKLTInterface200SubType121116>(200, 121116, R"({
    "MatchInfo":{"DMatchId":"7","DHomeRank":3},
    "jyyk":[{"Code":"3","Name":"胜","CJE":1250000,"ZJYK":-48000,"PL":1.45,"BL":62.5}],
    "spfcjezs":[{"UpdateTime":"18:00","Win":100,"Draw":40,"Lose":"25","win":999}],
    "fxgj":{"jyl":{"win":1000,"draw":"400","lose":250,"Win":9},"data":[{"corpId":"11","corpName":"回环一号",
            "win":1.45,"draw":3.9,"lose":6.5}]}})");
  ASSERT_TRUE(r && r->matchInfo && r->tradeList && r->trendList && r->tradeVolume && r->analysisData);
  EXPECT_EQ(r->matchInfo->dHomeRank, 3);
  const auto& pl = *r->tradeList->at(0);
  EXPECT_EQ(pl.amount, 1250000u);
  // A negative value shows that the field is signed; an unsigned read would lose the loss.
  EXPECT_EQ(pl.zjyk, -48000);
  EXPECT_FLOAT_EQ(pl.pl, 1.45f);
  EXPECT_FLOAT_EQ(pl.bl, 62.5f);
  const auto& trend = *r->trendList->at(0);
  EXPECT_EQ(trend.updateTime, "18:00");
  EXPECT_EQ(trend.win, 100u) << "the trend reads \"Win\", not \"win\"";
  EXPECT_EQ(trend.lose, 25u);
  EXPECT_EQ(r->tradeVolume->win, 1000u) << "the tool's volumes read \"win\", not \"Win\"";
  EXPECT_EQ(r->tradeVolume->draw, 400u);
  // The "lose" of a company row is an odds value, although the volumes next to it use the same key
  // for a count.
  EXPECT_FLOAT_EQ(r->analysisData->at(0)->losePL, 6.5f);

  // "fxgj" is absent and "jyyk" is empty: the lists are null, but the header and the volumes are
  // there with zeros.
  auto bare = lotteryReplyAs<YRKLTInterface200SubType121116>(203, 104116, R"({"jyyk":[]})");
  ASSERT_TRUE(bare && bare->matchInfo && bare->tradeVolume);
  EXPECT_FALSE(bare->analysisData);
  EXPECT_FALSE(bare->tradeList);
  EXPECT_EQ(bare->tradeVolume->win + bare->tradeVolume->draw + bare->tradeVolume->lose, 0u);
}

TEST(MatchAnalysisReplies, PopularityAndTeamStatisticsAreAlwaysThere) {
  // The gaps are deliberate: "away" is missing, "six" is a text, and "inHome" has a single count.
  // None of them may disturb the parts that were sent properly.
  auto r = lotteryReplyAs<YRKLTInterface200SubType121117>(200, 127117, R"({
    "MatchInfo":{"DHomeTeamName":"巴萨"},
    "renqi":[{"code":"128","name":"胜平负","rqs":0,"winRate":"45%","drawRate":"0.30","loseRate":"25%",
              "winSp":1.62,"drawSp":3.55,"loseSp":4.8},{"code":"121","name":"让球胜平负","rqs":-1}],
    "tongJi":{"home":{"matchCount":10,"total":{"winCount":6,"drawCount":2,"loseCount":2,"goals":18,"loseGoals":9},
                      "inHome":{"winCount":4},"six":"none"}}})");
  ASSERT_TRUE(r && r->matchInfo && r->popularityIndex && r->homeStatistics && r->awayStatistics);
  EXPECT_EQ(r->matchInfo->dHomeTeamName, "巴萨");
  ASSERT_EQ(r->popularityIndex->size(), 2u);
  // The percent sign has to survive, as rates are not turned into numbers.
  EXPECT_EQ(r->popularityIndex->at(0)->winRate, "45%");
  EXPECT_FLOAT_EQ(r->popularityIndex->at(0)->drawSp, 3.55f);
  EXPECT_EQ(r->popularityIndex->at(1)->rqs, -1) << "a handicap is signed";
  const auto& home = *r->homeStatistics;
  EXPECT_EQ(home.matchCount, 10u);
  // The three parts are asserted before use because they are pointers; they have to be set even
  // where the data had nothing usable.
  ASSERT_TRUE(home.totalData && home.inHomeData && home.sixData);
  EXPECT_EQ(home.totalData->goals, 18u);
  EXPECT_EQ(home.inHomeData->winCount, 4u);
  EXPECT_EQ(home.sixData->winCount, 0u) << "a part that is no object gives zeros";
  // "away" was never sent, yet the nested total is there too, not just the outer object.
  ASSERT_TRUE(r->awayStatistics->totalData);
  EXPECT_EQ(r->awayStatistics->matchCount, 0u);

  // With {} the chain from "tongJi" through "away" to "six" is absent at every step, and the
  // innermost object still has to exist. The popularity, being a list, is null instead.
  auto bare = lotteryReplyAs<YRKLTInterface200SubType121117>(202, 131117, "{}");
  ASSERT_TRUE(bare && bare->homeStatistics && bare->awayStatistics && bare->awayStatistics->sixData);
  EXPECT_EQ(bare->homeStatistics->totalData->loseCount, 0u);
  EXPECT_FALSE(bare->popularityIndex);
}

}  // namespace YRKLTMatchAnalysisReplies_test
}  // namespace yrk
