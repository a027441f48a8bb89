// The draw results tab's scroll frame at 2x, with a row for every game it shows (thirty rows:
// number games with balls and digits, pools, matches with scores, cards): the list moved by a
// row and a half, rows refilled, the window drawn. Goal: 120 frames per second or more on one
// core. Counter "rows": the rows listed.
// The result history's scroll frame: 500 double colour ball draws in the list, moved by a row and
// a half a frame, the window drawn. Same goal.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Foundation/Clock.h"
#include "Foundation/RunLoop.h"
#include "Graphics/Context.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Render.h"
#include "UIKit/Screen.h"
#include "UIKit/TableView.h"
#include "UIKit/Window.h"
#include "YRKLTHallReplies.h"
#include "YRKLTLotteryResultViewController.h"
#include "UIViewController+HUD.h"
#include "YRKLTAnnouncementReplies.h"
#include "YRKLTReplyClasses.h"
#include "YRKLTResultDetailedViewController.h"

namespace {

using namespace yrk;

std::shared_ptr<YRKLTInterface209SubType100> everyGame() {
  const int games[] = {2,   4,   3,   1,   5,   6,   7,   101, 111, 112, 113, 114, 115, 121, 122,
                       123, 124, 127, 128, 131, 132, 133, 134, 135, 204, 205, 207, 2,   205, 207};
  fnd::Value list = fnd::Value::array();
  for (int game : games) {
    std::string result = "01,02,03,04,05,06|07";
    if (game == 1) result = "123|456";
    else if ((game >= 5 && game <= 7) || game == 205) result = game == 6 ? "12345" : "126";
    else if (game == 101) result = "31013103310130";
    else if (game == 207) result = "S,R,P|1,12,13";
    else if (game == 204) result = "01,05,09,10,11";
    list.append(fnd::Value::dictionary(
        {{"GameId", "2026150"},
         {"GameTypeId", std::to_string(game)},
         {"GameName", "2026150"},
         {"DrawTime", "2026-12-28 21:30:00"},
         {"Result", result},
         {"Team", fnd::Value::dictionary({{"HomeTeam", "曼联"}, {"AwayTeam", "切尔西"}, {"HomeScore", 2}, {"AwayScore", 1}})}}));
  }
  auto reply = std::make_shared<YRKLTInterface209SubType100>();
  reply->parserFromData(fnd::Value::dictionary({{"bulletinList", list}}), fnd::Value());
  return reply;
}

// A row and a half a frame, back to the top past the last row, each frame painted at scale 2;
// counts the rows and the frames a second.
void scrollRows(benchmark::State& state, ui::Window& window, ui::TableView& table, size_t count, double rowHeight) {
  gfx::Context ctx({375, 667}, 2);
  const double rows = static_cast<double>(count);
  const double maxOffset = rows * rowHeight - table.bounds().height();
  double y = 0;
  for (auto _ : state) {
    y += 1.5 * rowHeight;
    if (y > maxOffset) y = 0;
    table.setContentOffset({0, y});
    ui::renderView(window, ctx);
  }
  state.counters["rows"] = rows;
  state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_DrawResultsScrollFrame(benchmark::State& state) {
  fnd::ScopedVirtualClock clock;
  registerLotteryReplyClasses();
  ui::Screen::setMetrics({375, 667}, 2);
  auto window = std::make_shared<ui::Window>();
  window->makeKeyAndVisible();
  YRKLTLotteryResultViewController::setLastAppearanceRefreshTime(fnd::Date::now().timeIntervalSince1970());
  auto page = CMViewController::create<YRKLTLotteryResultViewController>();
  auto nav = std::make_shared<ui::NavigationController>(page);
  ui::setRootViewController(*window, nav);
  fnd::RunLoop::main().runUntilIdle(5);
  page->matchingSubInterResponseData(everyGame());
  fnd::RunLoop::main().runUntilIdle(5);
  clock->advance(2);
  fnd::RunLoop::main().runUntilIdle(5);
  scrollRows(state, *window, *page->lotteryResultTableView(), page->listData().size(),
             YRKLTLotteryResultViewController::kRowHeight);
  ui::setRootViewController(*window, nullptr);
  fnd::RunLoop::main().runUntilIdle(5);
  ui::WindowRegistry::shared().reset();
  YRKLTLotteryResultViewController::setLastAppearanceRefreshTime(0);
}
BENCHMARK(BM_DrawResultsScrollFrame)->Unit(benchmark::kMillisecond);

void BM_ResultHistoryScrollFrame(benchmark::State& state) {
  fnd::ScopedVirtualClock clock;
  registerLotteryReplyClasses();
  ui::Screen::setMetrics({375, 667}, 2);
  auto window = std::make_shared<ui::Window>();
  window->makeKeyAndVisible();
  auto page = CMViewController::create<YRKLTResultDetailedViewController>();
  page->setNavTitle("双色球", 2, "");
  auto nav = std::make_shared<ui::NavigationController>(page);
  ui::setRootViewController(*window, nav);
  fnd::RunLoop::main().runUntilIdle(5);
  fnd::Value list = fnd::Value::array();
  for (int i = 0; i < 500; ++i) {
    const std::string issue = std::to_string(2026500 - i);
    list.append(fnd::Value::dictionary({{"GameId", issue},
                                        {"GameName", issue},
                                        {"DrawTime", "2026-12-28 21:30:00"},
                                        {"Result", i % 2 ? "01,02,03,04,05,06|07" : "08,13,19,22,27,33|16"}}));
  }
  auto reply = std::make_shared<YRKLTInterface204SubType1118>();
  reply->parserFromData(fnd::Value::dictionary({{"total", 500}, {"list", list}}), fnd::Value());
  page->matchingSubInterResponseData(reply);
  fnd::RunLoop::main().runUntilIdle(5);
  UIViewController_HUD::hideHudDefault(*page);
  clock->advance(2);
  fnd::RunLoop::main().runUntilIdle(5);
  scrollRows(state, *window, *page->resultDetailedTableView(), page->listData0().size(),
             YRKLTResultDetailedViewController::kRowHeight);
  ui::setRootViewController(*window, nullptr);
  fnd::RunLoop::main().runUntilIdle(5);
  ui::WindowRegistry::shared().reset();
}
BENCHMARK(BM_ResultHistoryScrollFrame)->Unit(benchmark::kMillisecond);

}  // namespace
