// A match's records, odds, odds changes, trade analysis and statistics from the lottery server
// through the client's replies: they name the match of the list, agree with one another and with
// the list's odds, move on the clock, and refuse what the server has not got.
#include <gtest/gtest.h>

#include <cstdlib>

#include "YRKLTListsPeerTestSupport.h"
#include "YRKLTMatchAnalysisReplies.h"
#include "YRKLTMatchListReplies.h"

namespace yrk {
namespace YRKLTMatchAnalysisPeer_test {

// Fixture that fetches the match list and then details of one match from it. Both helpers return
// null when a reply is absent or of another class, so a test has to assert the pointer before it
// reads through it.
class LotteryMatchDetails : public test::LotteryListsPeerTest {
 protected:
  // The first match on sale of the mixed play's list.
  std::shared_ptr<YRKLTMMatchItem> firstMatch() {
    // The list is nested: matchArray holds days and each day holds its matchs. Each level is
    // checked before its first element is taken, so an empty list ends in null instead of an
    // access out of range.
    auto list = std::dynamic_pointer_cast<YRKLTInterface200SubType121100>(fetch(200, 127100));
    if (!list || !list->matchArray || list->matchArray->empty()) return nullptr;
    auto day = std::dynamic_pointer_cast<YRKLTSportsFootballHomePageItem>((*list->matchArray)[0]);
    if (!day || !day->matchs || day->matchs->empty()) return nullptr;
    return std::dynamic_pointer_cast<YRKLTMMatchItem>((*day->matchs)[0]);
  }
  // Adds the match id to the extra parameters and casts the reply to T. T appears only in the
  // return type, so the caller has to name it, and it must fit the requested type: 127106 is read
  // as the class ending in 121106.
  template <class T>
  std::shared_ptr<T> detail(int64_t type, const std::string& matchId, fnd::Value extra = fnd::Value::dictionary()) {
    extra.set("dMatchId", matchId);
    return std::dynamic_pointer_cast<T>(fetch(200, type, extra));
  }
};

// Odds may arrive as text or as a number, and both become a double here. Text that does not begin
// with a number gives 0.
double number(const fnd::Value& v) { return v.isString() ? std::strtod(v.str().c_str(), nullptr) : v.doubleValue(); }

// Takes one match from the list and asks for its records, trade analysis and statistics at the
// same clock time, then compares names, rank, odds and handicap with the list entry. The clock has
// to stay put in between, since the replies depend on it.
TEST_F(LotteryMatchDetails, EveryKindNamesTheListedMatchAndAgreesWithItsOdds) {
  setTime(kOrigin + 12 * 3600);
  auto match = firstMatch();
  ASSERT_TRUE(match);

  auto records = detail<YRKLTInterface200SubType121106>(127106, match->matchId);
  ASSERT_TRUE(records && records->matchInfo);
  EXPECT_EQ(records->error(), "0");
  EXPECT_EQ(records->matchInfo->matchId, match->matchId);
  EXPECT_EQ(records->matchInfo->homeTeamName, match->homeTeamName);
  EXPECT_EQ(records->matchInfo->awayTeamName, match->awayTeamName);
  // The list shows the rank in brackets and the records give it bare, so a rank of 5 is compared
  // as "[5]".
  EXPECT_EQ("[" + records->matchInfo->homeRank + "]", match->homeRank);
  ASSERT_TRUE(records->jwzjMatchList && records->homeJqzjList && records->awayWlzjList && records->totalRankingList);
  EXPECT_EQ(records->jwzjMatchList->size(), 4u);
  for (const auto& r : *records->homeJqzjList) EXPECT_EQ(r->homeTeamName, match->homeTeamName);
  for (const auto& r : *records->awayWlzjList) {
    EXPECT_EQ(r->awayTeamName, match->awayTeamName);
    // A comparison of texts against the first ten characters of endTime. A longer text that begins
    // with those ten characters also counts as greater.
    EXPECT_GT(r->startTime, match->endTime.substr(0, 10)) << "coming matches come later";
  }

  auto trade = detail<YRKLTInterface200SubType121116>(127116, match->matchId);
  ASSERT_TRUE(trade && trade->tradeList && trade->tradeVolume && trade->trendList && trade->analysisData);
  // Fixes the size before the loop and the at calls below. Index 0 is the win and index 2 the
  // loss, as the turnover checks further down show.
  ASSERT_EQ(trade->tradeList->size(), 3u);
  float shares = 0;
  for (int o = 0; o < 3; ++o) {
    // The list's odds are narrowed to float first, so both sides have the same precision.
    EXPECT_FLOAT_EQ(trade->tradeList->at(o)->pl, static_cast<float>(number(match->game128[o])))
        << "the market's odds are the list's";
    shares += trade->tradeList->at(o)->bl;
  }
  // The three shares are percentages of one whole; the tolerance allows for rounding in the summed
  // floats.
  EXPECT_NEAR(shares, 100, 0.05);
  EXPECT_EQ(trade->tradeVolume->win, trade->tradeList->at(0)->amount);
  EXPECT_EQ(trade->trendList->front()->lose, trade->tradeList->at(2)->amount) << "the trend starts at the turnover now";
  EXPECT_EQ(trade->matchInfo->dHomeTeamName, match->homeTeamName);

  auto stats = detail<YRKLTInterface200SubType121117>(127117, match->matchId);
  ASSERT_TRUE(stats && stats->popularityIndex && stats->homeStatistics && stats->awayStatistics);
  ASSERT_EQ(stats->popularityIndex->size(), 2u);
  // Entry 1 is the handicap play and entry 0 the plain one, whose win odds are compared with the
  // first of game128.
  EXPECT_EQ(stats->popularityIndex->at(1)->rqs, match->rqs) << "the handicap play's line is the list's";
  EXPECT_FLOAT_EQ(stats->popularityIndex->at(0)->winSp, static_cast<float>(number(match->game128[0])));
  const auto& total = *stats->homeStatistics->totalData;
  // Ties the parts to their count: every match counted must be a win, a draw or a loss. The data
  // for the last six is held to the fixed sum of 6 in the same way.
  EXPECT_EQ(total.winCount + total.drawCount + total.loseCount, stats->homeStatistics->matchCount);
  const auto& six = *stats->awayStatistics->sixData;
  EXPECT_EQ(six.winCount + six.drawCount + six.loseCount, 6u);
}

// Compares two replies about the same odds: the index with each company's opening and current
// values, and the log of one company's changes. The log runs from newest to oldest, so its front
// must equal the current odds and its back the opening ones.
TEST_F(LotteryMatchDetails, OddsChangeOnTheClockAndTheLogEndsAtTheIndexNow) {
  setTime(kOrigin + 12 * 3600);
  auto match = firstMatch();
  ASSERT_TRUE(match);
  for (const char* kind : {"0", "1", "2"}) {
    SCOPED_TRACE(kind);
    auto index = detail<YRKLTInterface200SubType121107>(127107, match->matchId, fnd::Value::dictionary({{"code", kind}}));
    ASSERT_TRUE(index && index->typesList && index->indexList);
    EXPECT_EQ(index->typesList->size(), 3u);
    ASSERT_EQ(index->indexList->size(), 3u);
    // The log is asked for with the corpId taken from the index reply, so both describe the same
    // company. Its v1 and v3 stand against the odds at 0 and 2.
    const auto& company = *index->indexList->at(1);
    auto log = detail<YRKLTInterface200SubType121108>(
        127108, match->matchId, fnd::Value::dictionary({{"code", kind}, {"corpid", company.corpId}}));
    ASSERT_TRUE(log && log->indexLogList);
    EXPECT_EQ(log->indexLogList->size(), 12u) << "a change every half hour since the day before: the newest 12";
    const auto& newest = *log->indexLogList->front();
    EXPECT_EQ(newest.v1, company.currentOdds[0].str());
    EXPECT_EQ(newest.v3, company.currentOdds[2].str());
    EXPECT_EQ(newest.v1Trend, company.trend[0].intValue());
    EXPECT_GT(company.peiFu, 80) << "a bookmaker pays back less than the stakes, give or take";
    EXPECT_LT(company.peiFu, 115);
  }

  // Early on the first day the log is short and its oldest change has no trend.
  setTime(kOrigin + 3600);
  auto tomorrow = std::dynamic_pointer_cast<YRKLTInterface200SubType121100>(fetch(200, 127100));
  ASSERT_TRUE(tomorrow && tomorrow->matchArray && tomorrow->matchArray->size() == 2);
  // Takes a match of the second day, whose log only begins at the first day's midnight: one hour
  // in half-hour steps gives 3600 / 1800 + 1 = 3 entries.
  auto late = std::dynamic_pointer_cast<YRKLTSportsFootballHomePageItem>((*tomorrow->matchArray)[1]);
  const auto lateMatch = std::dynamic_pointer_cast<YRKLTMMatchItem>((*late->matchs)[0]);
  auto shortLog = detail<YRKLTInterface200SubType121108>(
      127108, lateMatch->matchId, fnd::Value::dictionary({{"code", "0"}, {"corpid", "11"}}));
  ASSERT_TRUE(shortLog && shortLog->indexLogList);
  ASSERT_EQ(shortLog->indexLogList->size(), 3u) << "00:00, 00:30 and 01:00";
  EXPECT_EQ(shortLog->indexLogList->back()->v2Trend, 0);
  auto firstIndex = detail<YRKLTInterface200SubType121107>(127107, lateMatch->matchId,
                                                           fnd::Value::dictionary({{"code", "0"}}));
  ASSERT_TRUE(firstIndex && firstIndex->indexList);
  // The log was requested for company "11" and the index is read at entry 0, so this also relies
  // on that company being listed first. v2 is the middle value, matching index 1.
  EXPECT_EQ(firstIndex->indexList->at(0)->chuOdds[1].str(), shortLog->indexLogList->back()->v2)
      << "the opening odds are the oldest change";

  // Half an hour on: one change more.
  setTime(kOrigin + 3600 + 1800);
  auto longer = detail<YRKLTInterface200SubType121108>(127108, lateMatch->matchId,
                                                       fnd::Value::dictionary({{"code", "0"}, {"corpid", "11"}}));
  ASSERT_TRUE(longer && longer->indexLogList);
  // 5400 / 1800 + 1 = 4, still below the limit of 12, so the new change adds an entry without
  // pushing the oldest one out.
  EXPECT_EQ(longer->indexLogList->size(), 4u);
}

// A refusal is still a reply: it must arrive with error "1" and a message, not as a null pointer.
// The real match is fetched first so that most rows can carry a valid id and be wrong in one other
// point.
TEST_F(LotteryMatchDetails, WhatTheServerHasNotGotIsRefused) {
  setTime(kOrigin + 12 * 3600);
  auto match = firstMatch();
  ASSERT_TRUE(match);
  struct Case {
    uint32_t service;
    int64_t type;
    fnd::Value extra;
    const char* why;
  };
  // The code "1x" begins with a kind that is kept, so reading only the leading digit would wrongly
  // let it through.
  const Case cases[] = {
      {200, 127106, fnd::Value::dictionary({{"dMatchId", "nobody"}}), "an unknown match"},
      {200, 127116, fnd::Value::dictionary(), "no match id"},
      {200, 125117, fnd::Value::dictionary({{"dMatchId", match->matchId}}), "a game not sold"},
      {200, 127107, fnd::Value::dictionary({{"dMatchId", match->matchId}, {"code", "7"}}), "an index kind not kept"},
      {200, 127107, fnd::Value::dictionary({{"dMatchId", match->matchId}, {"code", "1x"}}), "a kind that is no number"},
      {200, 127108, fnd::Value::dictionary({{"dMatchId", match->matchId}, {"code", "0"}, {"corpid", "99"}}),
       "a company not listed"},
  };
  for (const Case& c : cases) {
    // Uses fetch directly, because one row must go out without dMatchId, which detail would add.
    auto reply = fetch(c.service, c.type, c.extra);
    ASSERT_TRUE(reply) << c.why;
    EXPECT_EQ(reply->error(), "1") << c.why;
    EXPECT_FALSE(reply->errmsg().empty()) << c.why;
  }
  // A match played more than a week ago is no longer known (after its sale it stays known while
  // the live scores play it and a week after).
  setTime(kOrigin + 10 * 86400);
  auto gone = fetch(200, 127106, fnd::Value::dictionary({{"dMatchId", match->matchId}}));
  ASSERT_TRUE(gone);
  EXPECT_EQ(gone->error(), "1");
}

}  // namespace YRKLTMatchAnalysisPeer_test
}  // namespace yrk
