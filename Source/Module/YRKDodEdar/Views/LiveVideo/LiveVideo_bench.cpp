// The live video on one core (run it pinned: taskset -c 14):
//  - LiveVideoPath: the anchor's pictures from the loopback audio/video service, through the
//    kit and the manager, handed to the video view, drawn with GL ES and read back, and the
//    window rendered at scale 2 (375 x 667 points, 750 x 1334 pixels). One iteration is one new
//    frame from the kit to the window's pixels. The service sends 60 pictures a second here, so
//    "fps", the frames a second between the first frame's arrival and the last's, shows 60 while
//    the path keeps up (goal at least 60); "cpu_ms", the CPU time of a frame on the main thread,
//    where Mesa's rasteriser runs too (goal at most 12); "cpu_bound_fps", the most frames a
//    second that CPU time allows (1000 / cpu_ms), what the path could draw with pictures coming
//    as fast as it takes them; "process_cpu_ms", the whole process's, the kit's reader and the
//    service's sending thread included.
//  - LiveVideoPathAtServiceRate: the same with the service at its own 20 pictures a second, as
//    a room plays: "fps" is then the program's own rate (goal: the service's 20).
#include <benchmark/benchmark.h>

#include <time.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "AvPeer.h"
#include "Foundation/Clock.h"
#include "Foundation/RunLoop.h"
#include "GL_AVViewController.h"
#include "UIKit/Render.h"
#include "UIKit/Screen.h"
#include "UIKit/Window.h"
#include "YRKAVManager.h"

namespace yrk {
namespace LiveVideo_bench {

double cpuSeconds(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

void videoPath(benchmark::State& state, double picturesPerSecond) {
  // Mesa's rasteriser on the drawing thread: on one core its helper threads would only queue.
  setenv("LP_NUM_THREADS", "0", 0);
  ui::Screen::setMetrics({375, 667}, 2);
  fnd::ScopedVirtualClock clock;  // no display-link ticks of its own: the benchmark draws
  quillon::peers::AvPeer peer;
  // The service sends at most at the goal's rate: faster, its surplus pictures (made, sent,
  // received and dropped) would take the one core from the path measured.
  peer.setFrameInterval(1.0 / picturesPerSecond);
  if (!peer.start()) {
    state.SkipWithError("the audio/video service did not start");
    return;
  }
  YRKAVManager manager;
  manager.setServiceAddress(peer.address());
  manager.setCredentials({"1400000000", "bench", "7", "sig-bench"});
  auto& loop = fnd::RunLoop::current();
  bool started = false, entered = false;
  manager.startContext([&](const std::optional<YRKAVError>& e) { started = !e; });
  loop.runUntil([&] { return started; }, 10);
  manager.enterRoom(100001, [&](const std::optional<YRKAVError>& e) { entered = !e; }, nullptr);
  loop.runUntil([&] { return entered; }, 10);

  auto window = std::make_shared<ui::Window>();
  window->makeKeyAndVisible();
  auto video = std::make_shared<GL_AVViewController>();
  video->setVerctOffset(135);
  ui::setRootViewController(*window, video);
  window->layoutIfNeeded();
  if (video->shaderManager().state() != GL_AVShaderManager::kStateOpen) {
    state.SkipWithError("no GL ES");
    return;
  }

  int64_t delivered = 0;
  manager.callBackRemoteVideo([&](const sdk::AVVideoFrame& frame) {
    video->setAvData(GL_AVData::fromFrame(frame, manager.avDisplayStyle()));
    ++delivered;
  });
  manager.requsetViewList({"anchor01"}, 1, nullptr);
  loop.runUntil([&] { return delivered > 0; }, 10);

  int64_t frames = 0;
  // The rate is taken between the arrivals of the first and the last frame: N frames span N - 1
  // intervals, each holding the previous frame's work, so a path that keeps up shows the
  // service's own rate and a slow one shows how far it falls behind.
  std::chrono::steady_clock::time_point firstArrival, lastArrival;
  const double threadStart = cpuSeconds(CLOCK_THREAD_CPUTIME_ID), processStart = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
  for (auto _ : state) {
    const int64_t before = delivered;
    loop.runUntil([&] { return delivered > before; }, 10);
    lastArrival = std::chrono::steady_clock::now();
    if (frames == 0) firstArrival = lastArrival;
    video->drawView();
    benchmark::DoNotOptimize(ui::renderToImage(*window, 2));
    ++frames;
  }
  const double seconds = std::chrono::duration<double>(lastArrival - firstArrival).count();
  const double thread = cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - threadStart;
  const double process = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - processStart;
  state.counters["fps"] = frames > 1 && seconds > 0 ? double(frames - 1) / seconds : 0;
  state.counters["cpu_ms"] = frames ? thread * 1000 / double(frames) : 0;
  state.counters["cpu_bound_fps"] = thread > 0 ? double(frames) / thread : 0;
  state.counters["process_cpu_ms"] = frames ? process * 1000 / double(frames) : 0;

  manager.cleanAndReset();
  manager.exitRoom(nullptr);
  video->clean();
  ui::setRootViewController(*window, nullptr);
}
void LiveVideoPath(benchmark::State& state) { videoPath(state, 60); }
BENCHMARK(LiveVideoPath)->Unit(benchmark::kMillisecond);

void LiveVideoPathAtServiceRate(benchmark::State& state) { videoPath(state, 20); }
BENCHMARK(LiveVideoPathAtServiceRate)->Unit(benchmark::kMillisecond);

}  // namespace LiveVideo_bench
}  // namespace yrk
