// The room page under traffic on one core (run it pinned: taskset -c 14), its video playing: the
// anchor's pictures from the loopback audio/video service drawn with GL ES into the page, and
// the window rendered at scale 2 (375 x 667 points) once per picture. The page's clock is
// virtual and moves 1/60 s a picture, so flights, hearts and banners move as at 60 frames a
// second however fast the core is.
//  - LiveRoomTraffic: 50 barrage texts and 20 chat lines a second reach the page (the board
//    flies the barrage, the list takes the lines, the banner queue the barrage). Counter
//    "p95_frame_ms": the 95th percentile of a frame's main-thread time, from the picture's
//    arrival to the window's pixels (goal at most 16.7), "p50_frame_ms" its median;
//    "feed_ms_p95", "steps_ms_p95",
//    "video_ms_p95" and "render_ms_p95" its parts: the texts reaching the page, the due work,
//    the video's GL drawing and the window's render.
//  - LiveRoomTrafficDoubled: the same with the traffic doubled (100 barrage texts and 40 chat
//    lines a second; goal: p50_frame_ms at most 16.7).
//  - LiveHearts: a heart starts every 1.8 frames, so about 100 are in flight (each lives 3 s).
//    Counter "fps": the frames the page makes in a second of its own time (the waits for the
//    next picture left out; goal at least 60); "hearts": the hearts in flight at the end.
//  - GiftAnimationFrame/<kind>: one full-screen gift display playing over the room (fireworks,
//    car, boat, an animated picture), started again when it ends. Counters "p95_frame_ms" and
//    "max_frame_ms": a frame's main-thread time for the display (its due steps and the drawing
//    of its views onto a screen-sized canvas at scale 2; goal: every frame within 4 ms);
//    "max_frame_cpu_ms" the worst by the thread's CPU time (preemption left out); "room_frame_ms_p95":
//    the whole room's frame with it, for comparison; "steps_ms_p95" and "draw_ms_p95" the two parts.
//  - GiftBannerPush: 50 SendPresent pushes a second of combo and plain gifts from 20 viewers
//    reach the page (banners merging and waiting, chat lines). Counters "p95_push_ms" and
//    "max_push_ms": one push's handling on the main thread (goal: each within 1 ms);
//    "max_push_cpu_ms" the worst by the thread's CPU time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "AvPeer.h"
#include "Foundation/Clock.h"
#include "Foundation/RunLoop.h"
#include "Foundation/Text.h"
#include "Graphics/Context.h"
#include "OwnerMessageView.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Render.h"
#include "UIKit/Screen.h"
#include "UIKit/Window.h"
#include "YRKAVManager.h"
#include "YRKGiftAnimationManager.h"
#include "testing/OfflineRoomTestSupport.h"

namespace yrk {
namespace LiveRoom_bench {

constexpr double kFrame = 1.0 / 60;

// A room page with the anchor's pictures playing in it.
class PlayingRoom {
 public:
  explicit PlayingRoom(benchmark::State& state) {
    setenv("LP_NUM_THREADS", "0", 0);
    ui::Screen::setMetrics({375, 667}, 2);
    OwnerMessageView::cleanDataArray();
    peer_.setFrameInterval(kFrame);
    if (!peer_.start()) {
      state.SkipWithError("the audio/video service did not start");
      return;
    }
    manager_.setServiceAddress(peer_.address());
    manager_.setCredentials({"1400000000", "bench", "7", "sig-bench"});
    auto& loop = fnd::RunLoop::current();
    bool started = false, entered = false;
    manager_.startContext([&](const std::optional<YRKAVError>& e) { started = !e; });
    loop.runUntil([&] { return started; }, 10);
    manager_.enterRoom(100001, [&](const std::optional<YRKAVError>& e) { entered = !e; }, nullptr);
    loop.runUntil([&] { return entered; }, 10);

    window_ = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
    window_->makeKeyAndVisible();
    nav_ = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
    ui::setRootViewController(*window_, nav_);
    YRKDodEdarViewController::archiveIntroduceShown();  // the chat list shows from the start
    page_ = CMViewController::create<test::OfflineRoom>();
    page_->applyJumpArguments(fnd::Value::dictionary({{"roomId", "100001"}, {"viewId", "anchor01"}}));
    nav_->pushViewController(page_, false);
    loop.runUntil([&] { return page_->isViewLoaded() && page_->avCtr(); }, 10);
    if (!page_->avCtr() || page_->avCtr()->shaderManager().state() != GL_AVShaderManager::kStateOpen) {
      state.SkipWithError("no GL ES");
      return;
    }
    manager_.callBackRemoteVideo([this](const sdk::AVVideoFrame& frame) {
      page_->avCtr()->setAvData(GL_AVData::fromFrame(frame, manager_.avDisplayStyle()));
      page_->hideGaussianView();  // as the page's own handler: the picture shows, not the cover
      ++delivered_;
    });
    manager_.requsetViewList({"anchor01"}, 1, nullptr);
    loop.runUntil([&] { return delivered_ > 0; }, 10);
    ready_ = delivered_ > 0;
    if (!ready_) state.SkipWithError("no picture came");
    // The cover's fade over, before anything is measured.
    clock_->advance(1);
    loop.runUntil([] { return false; }, 0);
  }
  ~PlayingRoom() {
    manager_.cleanAndReset();
    manager_.exitRoom(nullptr);
    if (window_) ui::setRootViewController(*window_, nullptr);
    fnd::RunLoop::current().runUntil([] { return false; }, 0.05);
    page_.reset();
    OwnerMessageView::cleanDataArray();
  }

  bool ready() const { return ready_; }
  test::OfflineRoom& page() { return *page_; }
  // Waits for the next picture (not measured).
  void nextPicture() {
    const int64_t before = delivered_;
    fnd::RunLoop::current().runUntil([&] { return delivered_ > before; }, 10);
  }
  // One frame: the page's time moves on, due work runs, the picture is drawn and the window
  // rendered.
  void frame() {
    advanceOnly();
    drawOnly();
  }
  // The two halves of a frame: the time moving on with the due work, and the drawing.
  void advanceOnly() {
    clock_->advance(kFrame);
    fnd::RunLoop::current().runUntil([] { return false; }, 0);
  }
  void drawOnly() {
    drawVideo();
    renderWindow();
  }
  void drawVideo() { page_->avCtr()->drawView(); }
  void renderWindow() { benchmark::DoNotOptimize(ui::renderToImage(*window_, 2)); }

 private:
  fnd::ScopedVirtualClock clock_;
  quillon::peers::AvPeer peer_;
  YRKAVManager manager_;
  std::shared_ptr<ui::Window> window_;
  std::shared_ptr<ui::NavigationController> nav_;
  std::shared_ptr<test::OfflineRoom> page_;
  int64_t delivered_ = 0;
  bool ready_ = false;
};

double millisecondsBetween(std::chrono::steady_clock::time_point start, std::chrono::steady_clock::time_point end) {
  return std::chrono::duration<double, std::milli>(end - start).count();
}

double millisecondsSince(std::chrono::steady_clock::time_point start) {
  return millisecondsBetween(start, std::chrono::steady_clock::now());
}

// The main thread's own CPU time in milliseconds: a worst frame by it leaves out the time the
// thread stood preempted on a loaded core.
double threadMilliseconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, size_t(double(v.size()) * p))];
}

void roomTraffic(benchmark::State& state, double times) {
  PlayingRoom room(state);
  if (!room.ready()) return;
  const double kBarragePerSecond = 50 * times, kChatPerSecond = 20 * times;
  double barrageDue = 0, chatDue = 0;
  int64_t line = 0;
  std::vector<double> frames, feeds, steps, videos, renders;
  for (auto _ : state) {
    room.nextPicture();
    const auto start = std::chrono::steady_clock::now();
    for (barrageDue += kBarragePerSecond * kFrame; barrageDue >= 1; barrageDue -= 1, ++line)
      room.page().sendBarrage(fnd::format("观众%d", int(line % 37)), fnd::format("弹幕第%d条，冲冲冲", int(line)), "");
    for (chatDue += kChatPerSecond * kFrame; chatDue >= 1; chatDue -= 1, ++line)
      room.page().addMessage(fnd::format("股友%d", int(line % 23)), "fan", "2", fnd::format("第%d条发言，今天行情不错", int(line)),
                             gfx::Color::fromRGB(208, 177, 87), gfx::Color::white(), true, "");
    const auto fed = std::chrono::steady_clock::now();
    room.advanceOnly();
    const auto advanced = std::chrono::steady_clock::now();
    room.drawVideo();
    const auto drawn = std::chrono::steady_clock::now();
    room.renderWindow();
    frames.push_back(millisecondsSince(start));
    feeds.push_back(millisecondsBetween(start, fed));
    steps.push_back(millisecondsBetween(fed, advanced));
    videos.push_back(millisecondsBetween(advanced, drawn));
    renders.push_back(millisecondsSince(drawn));
  }
  state.counters["p95_frame_ms"] = percentile(frames, 0.95);
  state.counters["p50_frame_ms"] = percentile(frames, 0.5);
  state.counters["feed_ms_p95"] = percentile(feeds, 0.95);
  state.counters["steps_ms_p95"] = percentile(steps, 0.95);
  state.counters["video_ms_p95"] = percentile(videos, 0.95);
  state.counters["render_ms_p95"] = percentile(renders, 0.95);
  state.counters["barrage_views"] = double(room.page().barrageContext()->viewsMade());
}
void LiveRoomTraffic(benchmark::State& state) { roomTraffic(state, 1); }
BENCHMARK(LiveRoomTraffic)->Unit(benchmark::kMillisecond)->Iterations(600);

void LiveRoomTrafficDoubled(benchmark::State& state) { roomTraffic(state, 2); }
BENCHMARK(LiveRoomTrafficDoubled)->Unit(benchmark::kMillisecond)->Iterations(600);

void LiveHearts(benchmark::State& state) {
  PlayingRoom room(state);
  if (!room.ready()) return;
  // Three seconds of hearts first, so that about 100 are in flight while measured.
  constexpr double kHeartsPerFrame = 1 / 1.8;
  double due = 0;
  int32_t colour = 0;
  const auto heartsFor = [&] {
    for (due += kHeartsPerFrame; due >= 1; due -= 1) room.page().sendLove(colour++ % 6);
  };
  for (int i = 0; i < 180; ++i) {
    room.nextPicture();
    heartsFor();
    room.frame();
  }
  double spent = 0;
  int64_t frames = 0;
  for (auto _ : state) {
    room.nextPicture();
    const auto start = std::chrono::steady_clock::now();
    heartsFor();
    room.frame();
    spent += millisecondsSince(start);
    ++frames;
  }
  int64_t inFlight = 0;
  for (const auto& v : room.page().contentScrollView()->subviews()) inFlight += v->identifier() == "dodedar-heart";
  state.counters["fps"] = spent > 0 ? double(frames) * 1000 / spent : 0;
  state.counters["hearts"] = double(inFlight);
}
BENCHMARK(LiveHearts)->Unit(benchmark::kMillisecond)->Iterations(600);

YRKGiftModelPtr benchGift(int32_t id, int32_t type, bool combo, const std::string& name) {
  auto g = std::make_shared<YRKGiftModel>();
  g->setGiftId(id);
  g->setGiftType(type);
  g->setAllowHit(combo);
  g->setGiftName(name);
  return g;
}

void GiftAnimationFrame(benchmark::State& state, int32_t type) {
  PlayingRoom room(state);
  if (!room.ready()) return;
  auto queue = room.page().giftAnimations();
  if (!queue) return state.SkipWithError("the page has no display queue");
  // The animated picture: twelve frames, a 2.4 s cycle.
  std::vector<gfx::Image> frames;
  for (int i = 0; i < 12; ++i)
    frames.push_back(gfx::Image::solidColor(gfx::Color::fromHSB(i / 12.0, 0.7, 0.9), {300, 264}, 2));
  const gfx::Image picture = gfx::Image::animated(frames, std::vector<double>(12, 0.2));
  queue->setImageLoader([picture](const std::string&, const std::shared_ptr<ui::ImageView>&,
                                  std::function<void(const gfx::Image&)> done) { done(picture); });
  auto message = std::make_shared<YRKGiftMsgModel>(benchGift(7, type, false, "礼物"), 1);
  message->setUserName("老王");
  std::vector<double> display, whole, steps, draws, displayCpu;
  const auto container = room.page().view();
  const std::vector<std::shared_ptr<ui::View>> own = container->subviews();  // the room's own views
  gfx::Context canvas({375, 667}, 2);  // the screen the display is drawn on, kept from frame to frame
  for (auto _ : state) {
    room.nextPicture();
    if (!queue->isPlaying()) room.page().showGift(message);
    // The display's share of the frame: its due steps, then its views drawn over the room.
    auto start = std::chrono::steady_clock::now();
    const double cpuStart = threadMilliseconds();
    room.advanceOnly();
    steps.push_back(millisecondsSince(start));
    const auto drawStart = std::chrono::steady_clock::now();
    std::vector<std::shared_ptr<ui::View>> shown;
    for (const auto& v : container->subviews())
      if (std::find(own.begin(), own.end(), v) == own.end()) shown.push_back(v);
    for (const auto& v : shown) {
      canvas.save();
      // Where the display has it now, on whole device pixels as the window's renderer lands a
      // layer in motion (a sub-pixel place would have the picture resampled, which no screen does).
      const gfx::Rect shownAt = v->layer()->presentationFrame();
      canvas.translate(std::round(shownAt.x() * 2) / 2, std::round(shownAt.y() * 2) / 2);
      ui::renderView(*v, canvas);
      canvas.restore();
    }
    draws.push_back(millisecondsSince(drawStart));
    display.push_back(millisecondsSince(start));
    displayCpu.push_back(threadMilliseconds() - cpuStart);
    start = std::chrono::steady_clock::now();
    room.drawOnly();
    whole.push_back(millisecondsSince(start) + display.back());
  }
  state.counters["p95_frame_ms"] = percentile(display, 0.95);
  state.counters["max_frame_ms"] = display.empty() ? 0 : *std::max_element(display.begin(), display.end());
  state.counters["max_frame_cpu_ms"] = displayCpu.empty() ? 0 : *std::max_element(displayCpu.begin(), displayCpu.end());
  state.counters["room_frame_ms_p95"] = percentile(whole, 0.95);
  state.counters["steps_ms_p95"] = percentile(steps, 0.95);
  state.counters["draw_ms_p95"] = percentile(draws, 0.95);
}
BENCHMARK_CAPTURE(GiftAnimationFrame, fireworks, YRKGiftModel::kFireworks)->Unit(benchmark::kMillisecond)->Iterations(480);
BENCHMARK_CAPTURE(GiftAnimationFrame, car, YRKGiftModel::kCar)->Unit(benchmark::kMillisecond)->Iterations(900);
BENCHMARK_CAPTURE(GiftAnimationFrame, boat, YRKGiftModel::kBoat)->Unit(benchmark::kMillisecond)->Iterations(500);
BENCHMARK_CAPTURE(GiftAnimationFrame, picture, YRKGiftModel::kAnimatedPicture)->Unit(benchmark::kMillisecond)->Iterations(300);

void GiftBannerPush(benchmark::State& state) {
  PlayingRoom room(state);
  if (!room.ready()) return;
  auto cache = std::make_shared<YRKGiftModelCache>();
  cache->setGifts({benchGift(1, 1, true, "鲜花"), benchGift(2, 1, true, "掌声"), benchGift(3, 1, false, "棒棒糖"),
                   benchGift(10, 1, false, "金话筒")});
  room.page().giftManager()->setGiftCache(cache);
  constexpr double kPushesPerSecond = 50;
  const char* ids[] = {"1", "2", "3", "10"};
  double due = 0;
  int64_t n = 0;
  std::vector<double> pushes, pushesCpu;
  for (auto _ : state) {
    room.nextPicture();
    for (due += kPushesPerSecond * kFrame; due >= 1; due -= 1, ++n) {
      IMSendPresentRspMessage push;
      push.setFromid(fnd::format("fan%d", int(n % 20)));
      push.setFromname(fnd::format("股友%d", int(n % 20)));
      push.setGiftid(ids[n % 4]);
      push.setGiftcount(1 + int32_t(n % 3));
      push.setIslink(n % 4 < 2 ? "1" : "0");
      push.setLinkcount(n % 4 < 2 ? 1 + int32_t(n % 3) : 0);
      const auto start = std::chrono::steady_clock::now();
      const double cpuStart = threadMilliseconds();
      room.page().presentReceived(push);
      pushes.push_back(millisecondsSince(start));
      pushesCpu.push_back(threadMilliseconds() - cpuStart);
    }
    room.frame();
  }
  state.counters["p95_push_ms"] = percentile(pushes, 0.95);
  state.counters["max_push_ms"] = pushes.empty() ? 0 : *std::max_element(pushes.begin(), pushes.end());
  state.counters["max_push_cpu_ms"] = pushesCpu.empty() ? 0 : *std::max_element(pushesCpu.begin(), pushesCpu.end());
  state.counters["waiting"] = room.page().giftBanners() ? double(room.page().giftBanners()->waiting().size()) : 0;
}
BENCHMARK(GiftBannerPush)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace LiveRoom_bench
}  // namespace yrk
