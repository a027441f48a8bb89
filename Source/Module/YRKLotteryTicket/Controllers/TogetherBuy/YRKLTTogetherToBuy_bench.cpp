// The joint-purchase hall's scroll frame at 2x with 500 plans loaded: the list moved by a row and
// a half, rows refilled, the window drawn. Goal: 120 frames per second or more on one core.
// Counter "plans": the plans listed.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Foundation/Clock.h"
#include "Foundation/Date.h"
#include "Foundation/RunLoop.h"
#include "Graphics/Context.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Render.h"
#include "UIKit/Screen.h"
#include "UIKit/Window.h"
#include "YRKLTPlanReplies.h"
#include "YRKLTReplyClasses.h"
#include "YRKLTSharedState.h"
#include "YRKLTTogetherToBuyViewController.h"

namespace {

using namespace yrk;

// Rows vary with i so that neighbouring cells differ: the game repeats every 5 plans, the user
// every 37. The bought amount stays below 90 and the total is at least 100, so the rate never
// reaches 100; plan 89 has 89 of 367, about 24.25 percent.
std::shared_ptr<YRKLTInterface208SubType100> plans(int count) {
  const char* games[][2] = {{"2", "双色球"}, {"131", "竞彩篮球"}, {"121", "竞彩足球"}, {"4", "大乐透"}, {"7", "七星彩"}};
  auto reply = std::make_shared<YRKLTInterface208SubType100>();
  reply->projectList = std::make_shared<std::vector<std::shared_ptr<YRKLTToBuyListItem>>>();
  for (int i = 0; i < count; ++i) {
    auto p = std::make_shared<YRKLTToBuyListItem>();
    p->projectId = std::to_string(100001 + i);
    p->gameTypeId = games[i % 5][0];
    p->gameTypeName = games[i % 5][1];
    p->lotteryUserName = "合买达人" + std::to_string(i % 37);
    p->bettingScore = "0" + std::to_string(i % 4) + "10";
    p->totalAmount = 100 + static_cast<uint64_t>(i) * 3;
    p->buyedTotalAmount = static_cast<uint64_t>(i) % 90;
    p->followCount = static_cast<uint64_t>(i) % 50;
    p->buyedTotalRate = 100.0 * static_cast<double>(p->buyedTotalAmount) / static_cast<double>(p->totalAmount);
    p->fillTotalRate = 10;
    reply->projectList->push_back(p);
  }
  reply->total = static_cast<uint64_t>(count);
  return reply;
}

void BM_JointHallScrollFrame(benchmark::State& state) {
  // Declared first, so the page is built and destroyed under virtual time and the two seconds
  // below pass without waiting.
  fnd::ScopedVirtualClock clock;
  registerLotteryReplyClasses();
  ui::Screen::setMetrics({375, 667}, 2);
  YRKLTDataCenter::sharedInstance().setGameIdInBuy(0);
  auto window = std::make_shared<ui::Window>();
  window->makeKeyAndVisible();
  // This stamp is class-wide state that outlives the page, hence the reset to 0 at the end.
  YRKLTTogetherToBuyViewController::setLastForcedRefreshTime(fnd::Date::now().timeIntervalSince1970());
  auto page = CMViewController::create<YRKLTTogetherToBuyViewController>();
  auto nav = std::make_shared<ui::NavigationController>(page);
  ui::setRootViewController(*window, nav);
  fnd::RunLoop::main().runUntilIdle(5);
  page->matchingSubInterResponseData(plans(500));
  fnd::RunLoop::main().runUntilIdle(5);
  clock->advance(2);
  fnd::RunLoop::main().runUntilIdle(5);
  gfx::Context ctx({375, 667}, 2);
  auto& table = *page->collapseTableView();
  // Read back from the page, so the counter and the scroll range follow what it really lists.
  const double count = static_cast<double>(page->buyFollowArray().size());
  const double row = YRKLTTogetherToBuyViewController::kClosedHeight;
  const double maxOffset = count * row - table.bounds().height();
  double y = 0;
  for (auto _ : state) {
    // One and a half rows puts every other frame on a half-row offset: 1.5, 3, 4.5 rows and so on.
    // Past the last full screen the list starts again from the top.
    y += 1.5 * row;
    if (y > maxOffset) y = 0;
    table.setContentOffset({0, y});
    ui::renderView(*window, ctx);
  }
  state.counters["plans"] = count;
  // A rate counter divides the iterations by the elapsed seconds, giving frames per second.
  state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  ui::setRootViewController(*window, nullptr);
  fnd::RunLoop::main().runUntilIdle(5);
  ui::WindowRegistry::shared().reset();
  YRKLTTogetherToBuyViewController::setLastForcedRefreshTime(0);
}
// The goal of 120 frames per second equals about 8.33 ms per iteration.
BENCHMARK(BM_JointHallScrollFrame)->Unit(benchmark::kMillisecond);

}  // namespace
