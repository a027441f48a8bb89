// A new football list reaching the match-list page: a 300-match reply over three days parsed,
// turned into the page's days, merged with the choices saved on the play (30 chosen matches)
// and filtered again by the selection in force. The figure to keep: one whole round, against a
// frame's 16 ms.

#include <benchmark/benchmark.h>

#include "Foundation/ClassRegistry.h"
#include "YRKLTMatchListReplies.h"
#include "YRKLTMatchListTestSupport.h"
#include "YRKLTReplyClasses.h"
#include "YRKLTSportsMatchListModel.h"
#include "YRKMarketSubInter3004Parser.h"

namespace YRKLTSportsMatchList_bench {

void BM_FootballListMergedAndFiltered(benchmark::State& state) {
  fnd::ClassRegistry registry;
  yrk::registerLotteryReplyClasses(registry);
  const std::string text = yrk::test::footballList(3, 100);
  const fnd::Bytes body(text.begin(), text.end());
  yrk::YRKLTSportsMatchListModel model({yrk::footballPlayTypes(), 200, 128, nullptr, nullptr});
  model.setPlayTypeWithIndex(1);
  const auto parse = [&] {
    const fnd::Value list = yrk::YRKMarketSubInter3004Parser::makeResponseDataSubInterParser(body, 3004, registry);
    return yrk::YRKLTSportsFootballLists::listsFromReply(*list[0].objectAs<yrk::YRKLTInterface200SubType121100>());
  };
  // 30 chosen matches, saved on the play as before a refresh.
  model.beginRequest();
  model.takeReply(yrk::YRKLTSportsMatchListModel::ReplyKind::Answered, parse());
  for (size_t row = 0; row < 30; ++row) {
    const auto match = model.entityAt(row % 3, row);
    match->cathectic->addCathecticItem(match->victoryOdds);
    model.optionChanged(match, true);
  }
  model.setCommands(yrk::YRKLTSportsMatchListModel::Commands{{"concedePoints", {-1, 0}}, {"events", {"英超", "德甲"}}});
  size_t shown = 0;
  for (auto _ : state) {
    model.saveSelectionOnPlayType();
    model.beginRequest(true);
    model.takeReply(yrk::YRKLTSportsMatchListModel::ReplyKind::Answered, parse());
    shown = 0;
    for (const auto& day : model.currentDatas()) shown += day->entities.size();
    benchmark::DoNotOptimize(shown);
  }
  state.counters["shown"] = static_cast<double>(shown);
  state.counters["chosen"] = static_cast<double>(model.selectedGameCount());
}
BENCHMARK(BM_FootballListMergedAndFiltered)->Unit(benchmark::kMillisecond);

}  // namespace YRKLTSportsMatchList_bench
