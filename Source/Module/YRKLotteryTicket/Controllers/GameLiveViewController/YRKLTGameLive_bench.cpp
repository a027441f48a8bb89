// The live scores on one core. GameLiveHallTick: 500 listed matches, every one updated by each
// tick's event reply (merged by match id; the red cards of every match change, so every row on
// screen shows something new) and the hall's picture, kept between ticks as a screen keeps it,
// brought up to date at scale 2 by drawing again what changed (2 ms a tick wanted; "redrawn_px"
// the share of the window drawn again). CurveCursorFollow: a 1,000-
// point trade curve set of three curves, the cursor moved by 3 points a frame and the chart
// painted (120 frames/s wanted, "fps").
#include <benchmark/benchmark.h>

#include <memory>

#include "Foundation/Clock.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/RunLoop.h"
#include "UIKit/NavigationController.h"
#include "Graphics/Context.h"
#include "UIKit/Damage.h"
#include "UIKit/Render.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKLTCurveView.h"
#include "YRKLTGameLiveHomeViewController.h"

namespace yrk {
namespace YRKLTGameLive_bench {

void GameLiveHallTick(benchmark::State& state) {
  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  ui::Screen::setMetrics({375, 667}, 2);
  auto window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
  window->makeKeyAndVisible();
  auto page = CMViewController::create<YRKLTGameLiveHomeViewController>();
  auto nav = std::make_shared<ui::NavigationController>(page);
  ui::setRootViewController(*window, nav);
  driver.runUntilIdle();
  // 500 matches in play, as the score list gives them.
  auto scores = std::make_shared<YRKLTInterface200SubType121137>();
  scores->scoreLiveData = std::make_shared<std::vector<std::shared_ptr<YRKLTScoreLiveData>>>();
  const char* leagues[] = {"英超", "西甲", "德甲", "意甲"};
  for (int i = 1; i <= 500; ++i) {
    auto d = std::make_shared<YRKLTScoreLiveData>();
    d->dMatchId = std::to_string(i);
    d->orderNumberName = "周四" + std::to_string(i);
    d->hasOrderNumberName = true;
    d->dHomeTeamName = "主队" + std::to_string(i % 20);
    d->dAwayTeamName = "客队" + std::to_string(i % 17);
    d->competitionName = leagues[i % 4];
    d->color = "3A0B5C";
    d->dMatchStatusId = 31;
    d->dStartTime = "2026-12-31 11:00:00";
    d->halfStartTime = "2026-12-31 12:00:00";
    scores->scoreLiveData->push_back(d);
  }
  fnd::Value all = fnd::Value::array({fnd::Value(std::static_pointer_cast<fnd::Object>(scores))});
  page->controller()->takeReplies("All", 0, all, true);
  driver.runUntilIdle();
  auto events = std::make_shared<YRKLTInterface200SubType121138>();
  events->data = std::make_shared<std::vector<std::shared_ptr<YRKLTEventLiveListItem>>>();
  for (int i = 1; i <= 500; ++i) {
    auto e = std::make_shared<YRKLTEventLiveListItem>();
    e->matchId = std::to_string(i);
    e->statusId = "31";
    e->startTime = "2026-12-31 12:00:00";
    events->data->push_back(e);
  }
  fnd::Value tick = fnd::Value::array({fnd::Value(std::static_pointer_cast<fnd::Object>(events))});
  gfx::Context picture({375, 667}, 2);
  window->layoutIfNeeded();
  ui::renderLayer(*window->layer(), picture);
  int n = 0;
  double redrawn = 0;
  // The screen's picture follows as soon as the hall has taken the tick (it heard the
  // notification first), as a screen drawing what changed would.
  auto observer = fnd::NotificationCenter::defaultCenter().addObserverForName(kGameLiveRefreshNotify, nullptr, [&](const fnd::Notification&) {
    if (auto r = ui::renderDamage(*window->layer(), picture)) redrawn += r->width() * r->height() / (375.0 * 667.0);
  });
  for (auto _ : state) {
    ++n;
    for (auto& e : *events->data) {
      e->homeYellow = static_cast<uint16_t>(n % 4);  // every match changes
      e->homeRed = static_cast<uint16_t>(n % 3);     // and shows it
    }
    events->ticks = std::to_string(n);
    page->controller()->takeReplies("Event", 1, tick, true);
    fnd::RunLoop::main().runUntilIdle(1);
  }
  fnd::NotificationCenter::defaultCenter().removeObserver(observer);
  state.counters["ticks_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["redrawn_px"] = state.iterations() ? redrawn / static_cast<double>(state.iterations()) : 0;
  ui::setRootViewController(*window, nullptr);
}

struct Points : YRKLTCurveViewDataSource {
  int64_t numberOfCurvesInCurveView(YRKLTCurveView&) override { return 3; }
  std::vector<std::string> legendLabelForCurveView(YRKLTCurveView&) override { return {"胜成交额 ", "平成交额 ", "负成交额 "}; }
  std::vector<gfx::Color> colorsForCurveView(YRKLTCurveView&) override {
    return {gfx::Color::fromRGB(220, 40, 5), gfx::Color::fromRGB(120, 179, 27), gfx::Color::fromRGB(59, 82, 162)};
  }
  std::vector<CurveEntry> datasForCurveView(YRKLTCurveView&, int64_t c) override {
    std::vector<CurveEntry> out;
    for (int i = 0; i < 1000; ++i) out.push_back({1.8e9 + 60.0 * i, 1000.0 * (c + 1) + (i * 37 % 500)});
    return out;
  }
};

void CurveCursorFollow(benchmark::State& state) {
  fnd::ScopedVirtualClock clock;
  auto source = std::make_shared<Points>();
  auto view = std::make_shared<YRKLTCurveView>(gfx::Rect{0, 0, 365, 200});
  view->setBackgroundColor(gfx::Color(1, 1, 1));
  view->setDataSource(source);
  view->setShowCursor(true);
  view->loadMetrics();
  view->prepareDraw();
  const gfx::Rect plot = view->curveRect();
  double x = plot.x() + 1, step = 3;
  for (auto _ : state) {
    x += step;
    if (x >= plot.maxX() - 1 || x <= plot.x() + 1) step = -step;
    view->updateTipsAtPosition({x, plot.midY()});
    benchmark::DoNotOptimize(ui::renderToImage(*view, 2));
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(GameLiveHallTick)->Unit(benchmark::kMillisecond);
BENCHMARK(CurveCursorFollow)->Unit(benchmark::kMillisecond);

}  // namespace YRKLTGameLive_bench
}  // namespace yrk
