// The motion voting tables with 1,000 motions, the most the page asks for.
//
// Each iteration takes a motion-list reply's 1,000 records (a meeting of 100 groups: an ordinary
// head with five members, or an election head with three candidates), sorts them into the two
// tabs (TradeVoteModel::split), reloads both tables and draws the window with the ordinary tab
// shown: what the page does between the reply and the next frame. Goal: under 30 ms. Counter
// "motions": the records the two tabs hold.

#include <benchmark/benchmark.h>

#include "Foundation/RunLoop.h"
#include "Graphics/Context.h"
#include "TradeVoteModel.h"
#include "UIKit/Render.h"
#include "UIKit/Screen.h"
#include "UIKit/Window.h"
#include "VotingPages.h"

namespace voting_pages_bench {

fnd::Value motions() {
  fnd::Value out = fnd::Value::array();
  for (int group = 1; out.count() < 1000; ++group) {
    const bool election = group % 4 == 0;
    const int members = election ? 3 : 5;
    for (int m = 0; m <= members && out.count() < 1000; ++m) {
      char number[16];
      std::snprintf(number, sizeof number, "%d.%02d", group, m);
      fnd::Value r = fnd::Value::dictionary({{"6075", "M1"}, {"6076", number}, {"6077", election ? "1" : "2"},
                                             {"2529", m == 0 ? "关于第" + std::to_string(group) + "项事项的议案"
                                                             : "子议案" + std::to_string(m)},
                                             {"1946", m == 2 ? "1" : "0"}, {"1019", "A123456789"}, {"1021", "3"},
                                             {"1036", "600100"}});
      if (election && m == 0) {
        r.set("2531", fnd::Value("2"));
        r.set("1462", fnd::Value("100"));
      }
      out.append(r);
    }
  }
  return out;
}

void BM_ThousandMotionsIntoBothTabs(benchmark::State& state) {
  ui::Screen::setMetrics({375, 667}, 2);
  auto window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
  window->makeKeyAndVisible();
  auto ordinary = yrk::VoteTableView::create({0, 94, 375, 573});
  auto cumulative = yrk::VoteAddTableView::create({0, 94, 375, 573});
  cumulative->setHidden(true);
  window->addSubview(ordinary);
  window->addSubview(cumulative);
  const fnd::Value reply = motions();
  gfx::Context ctx({375, 667}, 2);
  size_t held = 0;
  for (auto _ : state) {
    ordinary->clearListData();
    cumulative->clearListData();
    yrk::TradeVoteModel::split(reply, ordinary->voteNoAddArray(), cumulative->voteAddListArray());
    ordinary->reloadData();
    cumulative->reloadData();
    ui::renderView(*window, ctx);
    held = ordinary->voteNoAddArray().count() + cumulative->voteAddListArray().count();
  }
  state.counters["motions"] = double(held);
  window->removeFromSuperview();
  ui::WindowRegistry::shared().reset();
}
BENCHMARK(BM_ThousandMotionsIntoBothTabs)->Unit(benchmark::kMillisecond);

}  // namespace voting_pages_bench
