// Figures of the stock search:
//   - a keystroke on the keypad to the search request queued on the page's request object (the
//     text written into the field, its change heard, the request built and handed over; the
//     request object records instead of sending);
//   - a reply of 50 hits to the laid-out result table (parse, filter, reload, layout).
// (The loopback exchange's own search is timed among the peers' figures.)
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "CMTextField.h"
#include "CMViewController.h"
#include "DLCommonFunc.h"
#include "Foundation/Clock.h"
#include "Foundation/FileSystem.h"
#include "Foundation/Sandbox.h"
#include "Foundation/Uuid.h"
#include "MRDPackageData2943.h"
#include "UIKit/EventDispatch.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKSocketDataRequest.h"
#include "YRKStockCachManager.h"
#include "YRKkeyPadViewController.h"

namespace StockSearch_bench {

using namespace yrk;

class RecordingRequest : public YRKSocketDataRequest {
 public:
  void sendRequestFuncId(const fnd::Value&, const std::string&) override { ++sent; }
  int64_t sent = 0;
};

// The search page on a window of its own, with a cache in a temporary folder.
struct Page {
  Page() {
    ui::Screen::setMetrics({375, 667}, 1);
    YRKStockCachManager::Options options;
    options.documentsDirectory = fnd::fs::joinPath(fnd::Sandbox::tmp(), "search-bench-" + fnd::uuidString());
    fnd::fs::createDirectories(options.documentsDirectory);
    options.observeNotifications = false;
    page = CMViewController::create<YRKkeyPadViewController>();
    page->setStockCache(YRKStockCachManager::create(options));
    page->setNotAutoJumpSTK(true);
    request = YRKDataRequest::create<RecordingRequest>();
    page->setSocketRequest(request);
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
    window->makeKeyAndVisible();
    ui::setRootViewController(*window, std::make_shared<ui::NavigationController>(page));
    driver.runUntilIdle();
  }
  ~Page() {
    ui::setRootViewController(*window, nullptr);
    driver.runUntilIdle();
    ui::resetEventDispatch();
    ui::WindowRegistry::shared().reset();
  }
  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  std::shared_ptr<YRKkeyPadViewController> page;
  std::shared_ptr<RecordingRequest> request;
  std::shared_ptr<ui::Window> window;
};

void KeystrokeToQueuedRequest(benchmark::State& state) {
  Page p;
  auto pad = p.page->keyPadView();
  pad->layoutIfNeeded();
  const auto key = pad->keys(0).at(14);  // "600"
  for (auto _ : state) {
    p.page->selfStockInputField()->setText("");
    pad->wirteLetterOrNumber(*key);
    p.page->searchNow(true);
  }
  state.counters["requests"] = static_cast<double>(p.request->sent);
}
BENCHMARK(KeystrokeToQueuedRequest)->Unit(benchmark::kMicrosecond);

void FiftyHitReplyToTable(benchmark::State& state) {
  Page p;
  fnd::Bytes body;
  DLCommonFunc::writeShort(body, 50);
  for (int i = 0; i < 50; ++i) {
    DLCommonFunc::writeString(body, "SH6" + std::to_string(10000 + i));
    DLCommonFunc::writeString(body, "证券名称" + std::to_string(i));
    DLCommonFunc::writeByte(body, 1);
  }
  p.page->selfStockInputField()->setText("600");
  uint64_t sequence = 0;
  for (auto _ : state) {
    auto reply = std::make_shared<MRDPackageData2943>();
    reply->parseFromData(body, 0);
    p.page->searchAnswered("600", ++sequence, fnd::Value(std::static_pointer_cast<fnd::Object>(reply)), false);
    p.page->queryTable()->layoutIfNeeded();
  }
  state.counters["rows"] = static_cast<double>(p.page->queryTable()->securityQueryData().size());
}
BENCHMARK(FiftyHitReplyToTable)->Unit(benchmark::kMicrosecond);

}  // namespace StockSearch_bench
