// Reading a football betting list: 300 matches over three game days, every match with all its
// odds lists (win/draw/lose 3, handicap 3, correct score 31, total goals 8, half/full 9, the
// single-match rates), from the 3004 body to the reply's entities, as the data layer does for
// each list the betting page asks for. The figure to keep: the time of one whole list.

#include <benchmark/benchmark.h>

#include <string>

#include "Foundation/ClassRegistry.h"
#include "YRKLTMatchListReplies.h"
#include "YRKLTReplyClasses.h"
#include "YRKMarketSubInter3004Parser.h"

namespace YRKLTMatchListReplies_bench {

std::string odds(int n, int seed) {
  std::string out = "[";
  for (int i = 0; i < n; ++i) out += (i ? "," : "") + std::to_string(1 + (seed * 7 + i * 13) % 90) + "." + std::to_string((seed + i) % 100);
  return out + "]";
}

std::string footballList(int days, int perDay) {
  std::string body = R"([{"header":{"service":200,"type":121100,"error":"0"},"data":{"matchs":[)";
  int n = 0;
  for (int d = 0; d < days; ++d) {
    body += std::string(d ? "," : "") + R"({"mGameId":"2025010)" + std::to_string(d + 1) + R"(","mGameName":"周五","mGameStatusId":1,"mGameTime":"2025-01-03","mMatchs":[)";
    for (int m = 0; m < perDay; ++m, ++n) {
      body += std::string(m ? "," : "") + R"({"mGameId":"121","mGameMatchId":")" + std::to_string(5000 + n) +
              R"(","mOrderNumberName":"周五)" + std::to_string(100 + m) + R"(","mOrderNumber":")" + std::to_string(m) +
              R"(","mHomeTeamId":"11","mHomeTeamName":"曼联","mHomeRank":"3","mAwayRank":"5","mAwayTeamId":"12",)"
              R"("mAwayTeamName":"切尔西","mIsHot":0,"mMatchStatusId":1,"mSysProcessStepId":2,"mSp":"",)"
              R"("mCompetitionId":"36","mCompetitionName":"英超","mStartTime":"2025-01-03 20:00:00",)"
              R"("mEndTime":"2025-01-03 19:55:00","mResult":"","mMatchId":")" + std::to_string(90000 + n) +
              R"(","mColor":"#3A0B5C","mGameVsible":31,"mRqs":-1,"mPopularity":"55%","mHomeImg":"h.png",)"
              R"("mAwayImg":"a.png","mDescriptions":"","mSinglePassVsible":[121,128],)" +
              R"("game128":)" + odds(3, n) + R"(,"game121":)" + odds(3, n + 1) + R"(,"game122":)" + odds(31, n) +
              R"(,"game123":)" + odds(8, n) + R"(,"game124":)" + odds(9, n) + R"(,"mCurrentSp":)" + odds(3, n + 2) +
              R"(,"mSpfRate":)" + odds(3, n + 3) + R"(,"mRqspfRate":)" + odds(3, n + 4) + "}";
    }
    body += "]}";
  }
  return body + "]}}]";
}

void BM_FootballListOf300Matches(benchmark::State& state) {
  fnd::ClassRegistry registry;
  yrk::registerLotteryReplyClasses(registry);
  const std::string text = footballList(3, 100);
  const fnd::Bytes body(text.begin(), text.end());
  size_t matches = 0;
  for (auto _ : state) {
    const fnd::Value list = yrk::YRKMarketSubInter3004Parser::makeResponseDataSubInterParser(body, 3004, registry);
    auto reply = list[0].objectAs<yrk::YRKLTInterface200SubType121100>();
    matches = 0;
    if (reply && reply->matchArray)
      for (const auto& game : *reply->matchArray)
        if (auto item = std::dynamic_pointer_cast<yrk::YRKLTSportsFootballHomePageItem>(game); item && item->matchs)
          matches += item->matchs->size();
    benchmark::DoNotOptimize(matches);
  }
  state.counters["matches"] = static_cast<double>(matches);
  state.counters["bytes"] = static_cast<double>(body.size());
}
BENCHMARK(BM_FootballListOf300Matches)->Unit(benchmark::kMillisecond);

}  // namespace YRKLTMatchListReplies_bench

#include "JSONFormatFunc/JSONFormatFunc.h"

namespace YRKLTMatchListReplies_bench {

// The JSON reading alone of the same body: what of the list's time is the platform's parser.
void BM_FootballListOf300MatchesJsonOnly(benchmark::State& state) {
  const std::string text = footballList(3, 100);
  const fnd::Bytes body(text.begin(), text.end());
  for (auto _ : state) benchmark::DoNotOptimize(yrk::JSONDeserializing::objectByJSONData(body));
}
BENCHMARK(BM_FootballListOf300MatchesJsonOnly)->Unit(benchmark::kMillisecond);

}  // namespace YRKLTMatchListReplies_bench
