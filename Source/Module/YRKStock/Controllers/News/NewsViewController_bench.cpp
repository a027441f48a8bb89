// The news tab scrolling a 1,000-row column while its pictures arrive, on one core: the column's
// first page (1,000 items, each with its own picture) comes from a loopback news server, the
// pictures from a loopback picture server as the rows ask for them. One iteration is one frame:
// the list moves 40 points (back to the top after the last row), what arrived is taken, the
// window is laid out and painted. The "frames/s" counter is the figure to read (at least 120
// wanted); "pictures" counts those shown when the run ended.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "AsyncImageView.h"
#include "Foundation/Dispatch.h"
#include "Foundation/RunLoop.h"
#include "ImageHttpServer.h"
#include "JsonHttpServer.h"
#include "NewsDataRequest.h"
#include "NewsViewController.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Render.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "WebReplyParsers.h"
#include "testing/AdvertisementTestSupport.h"

namespace yrk {
namespace NewsViewController_bench {

constexpr int kRows = 1000;

void ScrollThousandRowsWhilePicturesArrive(benchmark::State& state) {
  registerWebReplyParserClasses();
  ui::test::Driver driver;
  quillon::peers::ImageHttpServer pictures;
  quillon::peers::JsonHttpServer news;
  if (!pictures.start(0) || !news.start(0)) {
    state.SkipWithError("no loopback servers");
    return;
  }
  fnd::Value items = fnd::Value::array();
  for (int i = 0; i < kRows; ++i) {
    const std::string path = "/pic/" + std::to_string(i) + ".png";
    pictures.setImage(path, test::ScopedAdvertisements::banner(i % 4, {70, 53}), "image/png");
    items.append(fnd::Value::dictionary({{"id", std::to_string(10000 + i)},
                                         {"countid", std::to_string(20000 + i)},
                                         {"title", "第 " + std::to_string(i + 1) + " 条：两市成交额连续三日破万亿"},
                                         {"summary", "市场人士认为，短期资金面与政策面共振，板块有望延续活跃。"},
                                         {"source", "澄江证券报"},
                                         {"otime", "2025-01-01 15:20:00"},
                                         {"img", pictures.urlFor(path)},
                                         {"url", news.urlFor("/a/" + std::to_string(i) + ".json")},
                                         {"type", "0"},
                                         {"resType", i % 5 == 1 ? "专题" : ""}}));
  }
  news.setJson("/list/page_1.json",
               fnd::Value::array({fnd::Value::dictionary(
                   {{"header", fnd::Value::dictionary({{"pre", "page_0.json"}, {"next", "page_2.json"}, {"totalpage", 1}})},
                    {"data", items}})}));
  const std::string folder = (std::filesystem::temp_directory_path() / ("news-bench-" + std::to_string(::getpid()))).string();
  NewsDataRequest::Services services;
  services.archiveFolder = folder;
  services.menuConfig = [&news](const std::string& key) {
    if (key != "newsIndex") return fnd::Value();
    return fnd::Value::array({fnd::Value::dictionary(
        {{"id", 1},
         {"subnames", fnd::Value::array({fnd::Value::dictionary({{"id", 1},
                                                                 {"countid", 1201},
                                                                 {"name", "要闻"},
                                                                 {"type", 1},
                                                                 {"menuflag", 0},
                                                                 {"urlPath", news.urlFor("/list/page_1.json")}})})}})});
  };
  NewsDataRequest::setShared(NewsDataRequest::create(services));

  ui::Screen::setMetrics({375, 667}, 2);
  auto window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
  window->makeKeyAndVisible();
  auto home = CMViewController::create<NewsViewController>();
  ui::setRootViewController(*window, std::make_shared<ui::NavigationController>(home));
  driver.runUntilIdle();
  for (int wait = 0; wait < 2000; ++wait) {
    auto list = NewsDataRequest::sharedInstance().channelAt(0);
    auto page = home->pageBrowseView()->colViewWithPage(0);
    if (list && list->count() == kRows && page && page->tableview()) break;
    driver.advance(0.01);
  }
  auto page = home->pageBrowseView()->colViewWithPage(0);
  if (!page || !page->tableview() || NewsDataRequest::sharedInstance().channelAt(0)->count() != kRows) {
    state.SkipWithError("the column did not load");
    return;
  }
  auto table = page->tableview();
  driver.advance(1);  // the indicator gone

  double y = 0;
  for (auto _ : state) {
    y += 40;
    if (y > table->contentSize().height - table->bounds().height()) y = 0;
    table->setContentOffset({0, y});
    fnd::RunLoop::main().runUntilIdle(1);
    window->layoutIfNeeded();
    benchmark::DoNotOptimize(ui::renderToImage(*window, 2));
  }
  state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  size_t shown = 0;
  for (const auto& view : ui::test::findAll(*table, ui::test::Query::ofClass("AsyncImageView")))
    if (!std::static_pointer_cast<AsyncImageView>(view)->isLoading()) ++shown;
  state.counters["pictures"] = static_cast<double>(shown);
  state.counters["rows"] = static_cast<double>(table->numberOfRowsInSection(1));

  ui::setRootViewController(*window, nullptr);
  driver.runUntilIdle();
  home.reset();
  NewsDataRequest::setShared(nullptr);
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}
// Real time: on one core the loopback servers' threads share the core with the frames.
BENCHMARK(ScrollThousandRowsWhilePicturesArrive)->Unit(benchmark::kMillisecond)->MinTime(5.0)->UseRealTime();

}  // namespace NewsViewController_bench
}  // namespace yrk
