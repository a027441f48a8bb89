// The buy hall's frame costs at 2x: one tick (every row recounts its deadline; the rows whose
// text changed are drawn again into the picture the screen keeps of them, only the part that
// changed) and one scroll frame (the list moved by a row and a half, rows refilled, drawn).
// Goals: a tick under 2 ms, scrolling at 120 frames per second or more. Counter "redrawn_rows":
// the rows a tick drew again (the sports rows show no countdown).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Foundation/Clock.h"
#include "Foundation/DateFormatter.h"
#include "Foundation/RunLoop.h"
#include "Graphics/Context.h"
#include "UIKit/Damage.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Render.h"
#include "UIKit/Screen.h"
#include "UIKit/Window.h"
#include "YRKLTBuyHallViewController.h"
#include "YRKLTHallPages.h"
#include "YRKLTReplyClasses.h"

namespace {

using namespace yrk;

std::shared_ptr<YRKLTInterface209SubType101> hallReply() {
  const char* keys[] = {"ssq", "dlt", "quick3", "porker3", "jczq", "jclq", "bd", "jxsyxw",
                        "sd",  "ps",  "pw",     "zc9",     "zc14", "qxc",  "qlc"};
  fnd::Value data = fnd::Value::dictionary();
  double in = 300;
  for (const char* key : keys) {
    in += 97;
    data.set(key, fnd::Value::dictionary(
                      {{"Code", key},
                       {"Title", "天天开奖 每注2元"},
                       {"Phase", "2025001"},
                       {"DeadLine", fnd::DateFormatter::format(fnd::Date::now() + in, "yyyy-MM-dd HH:mm:ss")},
                       {"Surplus", "123456789"},
                       {"Matchs", fnd::Value::array({fnd::Value::dictionary({{"HomeName", "曼联"}, {"AwayName", "切尔西"}})})}}));
  }
  auto reply = std::make_shared<YRKLTInterface209SubType101>();
  reply->parserFromData(data, fnd::Value());
  return reply;
}

struct HallScreen {
  HallScreen() {
    registerLotteryReplyClasses();
    ui::Screen::setMetrics({375, 667}, 2);
    window = std::make_shared<ui::Window>();
    window->makeKeyAndVisible();
    hall = CMViewController::create<YRKLTBuyHallViewController>();
    nav = std::make_shared<ui::NavigationController>(hall);
    ui::setRootViewController(*window, nav);
    fnd::RunLoop::main().runUntilIdle(5);
    hall->matchingSubInterResponseData(hallReply());
    fnd::RunLoop::main().runUntilIdle(5);
  }
  ~HallScreen() {
    ui::setRootViewController(*window, nullptr);
    fnd::RunLoop::main().runUntilIdle(5);
    ui::WindowRegistry::shared().reset();
  }
  // Fifteen rows filled from the hall's reply, as the hall's table fills them.
  std::vector<std::shared_ptr<BuyHallTableViewCell>> rows() {
    std::vector<std::shared_ptr<BuyHallTableViewCell>> made;
    for (size_t i = 0; i < 15; ++i) made.push_back(std::make_shared<BuyHallTableViewCell>());
    fill(made);
    return made;
  }
  void fill(const std::vector<std::shared_ptr<BuyHallTableViewCell>>& rows) {
    for (size_t i = 0; i < rows.size(); ++i) {
      rows[i]->setBuyHallObj(hall->buyHallObj());
      rows[i]->setLotteryType(hall->lotteryIndexes()[i]);
    }
  }
  // A tick: the clock a second on. Before the first deadline is reached (the first is 397 s
  // away), a new reply is taken, untimed, with the deadlines counted from the new time, so
  // every tick recounts rows that still count down (not the short path of a closed issue).
  void tick(benchmark::State& state, const std::vector<std::shared_ptr<BuyHallTableViewCell>>& rows) {
    if (++ticks % 300 == 0) {
      state.PauseTiming();
      hall->matchingSubInterResponseData(hallReply());
      fnd::RunLoop::main().runUntilIdle(5);
      fill(rows);
      state.ResumeTiming();
    }
    clock->advance(1);
  }
  fnd::ScopedVirtualClock clock;
  int64_t ticks = 0;
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<ui::NavigationController> nav;
  std::shared_ptr<YRKLTBuyHallViewController> hall;
};

// A tick: each of the fifteen rows recounts its deadline; the changed ones are drawn again.
void BM_BuyHallTick(benchmark::State& state) {
  HallScreen s;
  const auto rows = s.rows();
  // Each row's picture as the screen keeps it between ticks.
  std::vector<std::unique_ptr<gfx::Context>> pictures;
  for (const auto& row : rows) {
    pictures.push_back(std::make_unique<gfx::Context>(gfx::Size{375, BuyHallTableViewCell::kRowHeight}, 2));
    ui::renderView(*row, *pictures.back());
  }
  int64_t redrawn = 0;
  for (auto _ : state) {
    s.tick(state, rows);
    for (size_t i = 0; i < rows.size(); ++i) {
      rows[i]->updateBuyHallCell(nullptr);
      redrawn += ui::renderDamage(*rows[i]->layer(), *pictures[i]).has_value();
    }
  }
  state.counters["rows"] = 15;
  state.counters["redrawn_rows"] = state.iterations() ? double(redrawn) / double(state.iterations()) : 0;
}
BENCHMARK(BM_BuyHallTick)->Unit(benchmark::kMillisecond);

// The recount alone (the deadline texts of the fifteen rows, before their deadlines), to tell it
// from the drawing.
void BM_BuyHallRecountOnly(benchmark::State& state) {
  HallScreen s;
  const auto rows = s.rows();
  for (auto _ : state) {
    s.tick(state, rows);
    for (const auto& row : rows) row->updateBuyHallCell(nullptr);
  }
}
BENCHMARK(BM_BuyHallRecountOnly)->Unit(benchmark::kMicrosecond);

void BM_BuyHallScrollFrame(benchmark::State& state) {
  HallScreen s;
  gfx::Context ctx({375, 667}, 2);
  auto& table = *s.hall->mainTableView();
  const double maxOffset = 15 * BuyHallTableViewCell::kRowHeight - table.bounds().height();
  double y = 0;
  for (auto _ : state) {
    y += 123;
    if (y > maxOffset) y = 0;
    table.setContentOffset({0, y});
    ui::renderView(*s.window, ctx);
  }
  state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BuyHallScrollFrame)->Unit(benchmark::kMillisecond);

}  // namespace

