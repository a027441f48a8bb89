// The live grid on one core:
//  - LiveHomePage: a 20-room reply parsed into a live list, shown on the live home and laid out
//    (one iteration is one reply); the figure to hold is 5 ms.
//  - LiveGridScroll: 200 rooms in the grid, scrolled a screen's eighth per frame, each frame laid
//    out and painted; the counter "fps" is the frames a second (at least 120).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "Foundation/Clock.h"
#include "Foundation/Json.h"
#include "Foundation/RunLoop.h"
#include "LiveWorld.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Render.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKLiveHomeViewController.h"
#include "YRKTovraDataSource.h"

namespace yrk {
namespace LivePages_bench {

// A home page whose list the benchmark hands over itself.
class BenchHome : public YRKLiveHomeViewController {
  FND_CLASS(BenchHome)

 public:
  void show(YRKHpLiveListPtr list) {
    setCurlist(std::move(list));
    reloadGrid();
  }
  // Nothing goes to the network: the benchmark is the only source of lists.
  void viewWillAppear(bool animated) override { YRKLiveGridPage::viewWillAppear(animated); }
};

std::string replyText(size_t rooms) {
  quillon::peers::LiveWorld world;
  const auto all = world.rooms();
  fnd::Value list = fnd::Value::array();
  for (size_t i = 0; i < rooms; ++i) {
    fnd::Value record = quillon::peers::LiveWorld::record(all[i % all.size()], "http://127.0.0.1:1");
    record.set("RoomId", std::to_string(200000 + i));
    record.set("ytImgUrl", "");
    record.set("RoomImg", "");
    list.append(record);
  }
  return fnd::json::write(fnd::Value::dictionary(
      {{"Data", fnd::Value::dictionary({{"OutPut", fnd::Value::dictionary({{"RoomList", list}, {"NextPageUrl", ""}})}})}}));
}

struct Stage {
  Stage() {
    ui::Screen::setMetrics({375, 667}, 2);
    YRKTovraDataSource::Options o;
    o.policy.liveServer = "http://127.0.0.1:1";
    source = YRKTovraDataSource::create(o);
    YRKTovraDataSource::setShared(source);
    window = std::make_shared<ui::Window>();
    window->makeKeyAndVisible();
    page = CMViewController::create<BenchHome>();
    ui::setRootViewController(*window, std::make_shared<ui::NavigationController>(page));
    driver.runUntilIdle();
  }
  ~Stage() {
    ui::setRootViewController(*window, nullptr);
    YRKTovraDataSource::setShared(nullptr);
  }
  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  std::shared_ptr<YRKTovraDataSource> source;
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<BenchHome> page;
};

void LiveHomePage(benchmark::State& state) {
  Stage stage;
  const std::string text = replyText(20);
  for (auto _ : state) {
    auto list = std::make_shared<YRKHpLiveList>(fnd::json::parse(text));
    stage.page->show(list);
    stage.window->layoutIfNeeded();
  }
  state.counters["rooms"] = double(stage.page->curlist() ? stage.page->curlist()->roomCount() : 0);
}
BENCHMARK(LiveHomePage)->Unit(benchmark::kMicrosecond);

void LiveGridScroll(benchmark::State& state) {
  Stage stage;
  stage.page->show(std::make_shared<YRKHpLiveList>(fnd::json::parse(replyText(200))));
  stage.window->layoutIfNeeded();
  auto& grid = *stage.page->collectionView();
  const double bottom = std::max(0.0, grid.contentSize().height - grid.bounds().height());
  double y = 0;
  size_t frames = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    y += 667.0 / 8;
    if (y > bottom) y = 0;
    grid.setContentOffset({0, y});
    stage.window->layoutIfNeeded();
    benchmark::DoNotOptimize(ui::renderToImage(*stage.window, 2));
    ++frames;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  state.counters["fps"] = seconds > 0 ? double(frames) / seconds : 0;
  state.counters["rooms"] = double(stage.page->curlist()->roomCount());
}
BENCHMARK(LiveGridScroll)->Unit(benchmark::kMillisecond);

}  // namespace LivePages_bench
}  // namespace yrk
