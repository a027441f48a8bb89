// Reading a football betting list: 300 matches over three game days, every match with all its
// odds lists (win/draw/lose 3, handicap 3, correct score 31, total goals 8, half/full 9, the
// single-match rates), from the 3004 body to the reply's entities, as the data layer does for
// each list the betting page asks for. The figure to keep: the time of one whole list.

#include <benchmark/benchmark.h>

#include <string>

#include "Foundation/ClassRegistry.h"
#include "YRKLTMatchListReplies.h"
#include "YRKLTMatchListTestSupport.h"
#include "YRKLTReplyClasses.h"
#include "YRKMarketSubInter3004Parser.h"

namespace YRKLTMatchListReplies_bench {

using yrk::test::footballList;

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
