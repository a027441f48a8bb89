// The message pages on one core:
//  - ScrollTwoHundredFiftyBubbles: the list page with 250 stored messages (a file written beside
//    it; the page keeps at most 50 of what the server sends, not of what a file holds), scrolled
//    by 20 points a frame through the whole list and back, each frame laid out and the window
//    painted. One iteration is one frame; 120 frames a second is 8333 us a frame.
//  - MergeAReplyOfTwoHundredFiftyRecords: a 519 reply of 250 push records (five types, fifty
//    each, every one new) taken by the list page's merge into the type files and the message
//    centre's file, as a reply of all types is: records merged by id and cut to 50 a type, the
//    bubbles rebuilt, the files written. One iteration is one reply; the goal is 10 ms.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "Foundation/Clock.h"
#include "Foundation/FileSystem.h"
#include "Foundation/Json.h"
#include "Foundation/RunLoop.h"
#include "MRDCommonInterface3001Subtype500.h"
#include "MessageDetailViewController.h"
#include "MessageFiles.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Render.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"

namespace yrk {
namespace PushCenter_bench {

std::string text(int i) {
  return i % 3 == 0 ? "浦发银行(SH600000)股价高于您设定的提醒价" + std::to_string(10 + i % 7) + ".50元"
                    : "澄光资讯：沪深两市成交额连续" + std::to_string(i % 9 + 1) + "日突破万亿，市场情绪回暖，关注低估值板块";
}

void ScrollTwoHundredFiftyBubbles(benchmark::State& state) {
  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  ui::Screen::setMetrics({375, 667}, 2);
  std::vector<MessageItemPtr> stored;
  for (int i = 0; i < 250; ++i) {
    auto m = std::make_shared<MessageItem>();
    m->setMessagetype(i % 4);
    m->setMessageid(i + 1);
    m->setMessagecontent(text(i));
    m->setMessagetime("2025-03-03 10:" + std::to_string(10 + i % 50));
    if (i % 2) m->setMessagestock("SH600000");
    if (i % 5 == 0) m->setMessageurl("https://news.example/" + std::to_string(i));
    stored.push_back(m);
  }
  MessageFiles::writeMessages(-1, stored);
  MessageDetailViewController::setMsgType(-1);
  auto window = std::make_shared<ui::Window>();
  window->makeKeyAndVisible();
  auto page = CMViewController::create<MessageDetailViewController>();
  auto nav = std::make_shared<ui::NavigationController>(page);
  ui::setRootViewController(*window, nav);
  driver.runUntilIdle();
  auto& table = *page->chattable();
  const double end = std::max(0.0, table.contentSize().height - table.bounds().height());
  double y = 0, step = 20;
  for (auto _ : state) {
    y += step;
    if (y > end || y < 0) {
      step = -step;
      y += 2 * step;
    }
    table.setContentOffset({0, y});
    window->layoutIfNeeded();
    benchmark::DoNotOptimize(ui::renderToImage(*window, 2));
  }
  state.counters["bubbles"] = double(page->sphBubbledata().size());
  state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  ui::setRootViewController(*window, nullptr);
  page.reset();
  fnd::fs::remove(MessageFiles::pathOf(MessageFiles::fileNameForType(-1)));
}
BENCHMARK(ScrollTwoHundredFiftyBubbles)->Unit(benchmark::kMicrosecond);

void MergeAReplyOfTwoHundredFiftyRecords(benchmark::State& state) {
  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  // The centre holds a row of each type, so every reply writes both files.
  std::vector<MessageItemPtr> centre;
  for (int32_t t : {0, 1, 2, 3, 5}) {
    auto row = std::make_shared<MessageItem>();
    row->setMessagetype(t);
    row->setShowredpoint(true);
    centre.push_back(row);
  }
  MessageFiles::writeCentre(centre);
  auto window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
  window->makeKeyAndVisible();
  MessageDetailViewController::setMsgType(-1);
  auto page = CMViewController::create<MessageDetailViewController>();
  auto nav = std::make_shared<ui::NavigationController>(page);
  ui::setRootViewController(*window, nav);
  driver.runUntilIdle();
  int64_t next = 1;
  for (auto _ : state) {
    state.PauseTiming();
    auto reply = std::make_shared<MRDCommonInterface3001Subtype521>();
    YRKPushHistoryList records;
    const int32_t types[] = {0, 1, 2, 3, 5};
    for (int i = 0; i < 250; ++i) {
      auto r = std::make_shared<SubTypePushHistoryDataItem>();
      r->setMd(next++);
      r->setMt(types[i % 5]);
      r->setDes(text(i));
      r->setPt(1740985500 + i);
      r->setExtendDict(fnd::Value::dictionary({{"code", "SZ000001"}, {"Url", "https://news.example/a"}}));
      records.push_back(r);
    }
    reply->setListData(records);
    state.ResumeTiming();
    page->takeHistoryReply(fnd::Value(std::static_pointer_cast<fnd::Object>(reply)), true, -1);
  }
  state.counters["stored"] = double(page->dataArray().size());
  ui::setRootViewController(*window, nullptr);
  page.reset();
  fnd::fs::remove(MessageFiles::pathOf(MessageFiles::fileNameForType(-1)));
  fnd::fs::remove(MessageFiles::pathOf(MessageFiles::kCentreFile));
}
BENCHMARK(MergeAReplyOfTwoHundredFiftyRecords)->Unit(benchmark::kMillisecond);

}  // namespace PushCenter_bench
}  // namespace yrk
