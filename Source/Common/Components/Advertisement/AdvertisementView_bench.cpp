// Advertisement views painted headless at scale 2:
//  - one frame of a ten-page picture carousel turning: the content moves by a twelfth of a page
//    (the loop moving a page view from one end to the other when it passes the last page), then
//    the strip is laid out and painted; "frames_per_second" is what one core manages;
//  - the start-up of a strip: a factory made over an archive of 300 slots, the strip's
//    configuration and view made for one of them, laid out and painted once.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "Foundation/Uuid.h"
#include "Graphics/Context.h"
#include "UIKit/Render.h"
#include "testing/AdvertisementTestSupport.h"

namespace yrk {
namespace {

using Ads = test::ScopedAdvertisements;

constexpr gfx::Rect kStrip{0, 0, 375, 120};

// A factory over its own folders below the system's temporary folder (removed at the end).
class BenchFactory {
 public:
  BenchFactory() : folder_(std::filesystem::temp_directory_path() / ("quillon-adverts-bench-" + fnd::uuidString())) {
    factory = make();
    AdvertisementFactory::setShared(factory);
  }
  ~BenchFactory() {
    AdvertisementFactory::setShared(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  // A new factory on the same folders, as at a start of the program.
  std::shared_ptr<AdvertisementFactory> make() const {
    AdvertisementFactory::Options options;
    options.archiveFolder = (folder_ / "KeyedArchiver").string();
    options.poolFolder = (folder_ / "adverPool").string();
    options.downloader = std::make_shared<AdvertisementDownloader>(std::vector<std::string>{"127.0.0.1"}, 5);
    options.deviceName = [] { return std::string("iPhone7,2"); };
    options.observeMarket = false;
    return AdvertisementFactory::create(options);
  }
  // The slots and, for picture slots, their stored pictures, archived as the factory keeps them.
  void put(const std::vector<std::shared_ptr<ADDataItem2988>>& slots, int64_t pictureCode,
           const std::vector<fnd::Bytes>& pictures) const {
    auto data = factory->advertisementData();
    fnd::Value list = fnd::Value::array();
    for (const auto& s : slots) list.append(fnd::Value(std::static_pointer_cast<fnd::Object>(s)));
    data->setDataList(list);
    factory->archiveObject(AdvertisementFactory::kSlotsKey, *data);
    fnd::Value stored = fnd::Value::array();
    for (const auto& p : pictures) stored.append(fnd::Value::data(p));
    factory->archiveValue("YRKAdvertise2988PicData_pcode" + std::to_string(pictureCode), stored);
    AdvertisementLogger::logger(pictureCode, factory->archiveFolder())->upDateDownLoadState(AdvertisementLogger::kDone);
  }

  std::shared_ptr<AdvertisementFactory> factory;

 private:
  std::filesystem::path folder_;
};

void paint(ui::View& view, gfx::Context& ctx) {
  view.layoutIfNeeded();
  ctx.setFillColor(gfx::Color::white());
  ctx.fillRect(kStrip);
  ui::renderView(view, ctx);
  ctx.flush();
}

void BM_CarouselTurnFrame(benchmark::State& state) {
  BenchFactory bench;
  auto slot = Ads::pictureSlot(116, 10);
  slot->setPlaystyle("1");
  std::vector<fnd::Bytes> pictures;
  for (int i = 0; i < 10; ++i) pictures.push_back(Ads::banner(i, kStrip.size));
  bench.put({slot}, 116, pictures);
  auto host = std::make_shared<ui::View>(kStrip);
  auto view = AdvertisementView::viewWithFrame(kStrip, AdvertisementConfig::initWithPcode(116));
  host->addSubview(view);  // sets the view up
  const auto& carousel = view->scrollview();
  if (!carousel || carousel->contentSize().width < 10 * kStrip.width()) {
    state.SkipWithError("the carousel did not get its ten pages");
    return;
  }
  gfx::Context ctx(kStrip.size, 2);
  const double step = kStrip.width() / 12;
  for (auto _ : state) {
    const gfx::Point offset = carousel->contentOffset();
    carousel->setContentOffset({offset.x + step, 0});
    paint(*host, ctx);
  }
  state.counters["frames_per_second"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CarouselTurnFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StartUpFirstStrip(benchmark::State& state) {
  BenchFactory bench;
  std::vector<std::shared_ptr<ADDataItem2988>> slots;
  for (int code = 1000; code < 1300; ++code) {
    slots.push_back(code == 1150 ? Ads::pictureSlot(code, 3)
                                 : Ads::textSlot(code, {"沪深两市成交额 " + std::to_string(code), "新股申购提醒"}));
  }
  bench.put(slots, 1150, {Ads::banner(0, kStrip.size), Ads::banner(1, kStrip.size), Ads::banner(2, kStrip.size)});
  gfx::Context ctx(kStrip.size, 2);
  for (auto _ : state) {
    auto factory = bench.make();
    AdvertisementFactory::setShared(factory);
    auto host = std::make_shared<ui::View>(kStrip);
    auto view = AdvertisementView::viewWithFrame(kStrip, AdvertisementConfig::initWithPcode(1150));
    host->addSubview(view);
    paint(*host, ctx);
    if (view->isHidden() || !view->scrollview() || view->scrollview()->subviews().size() < 3) {
      state.SkipWithError("the strip did not show its pictures");
      break;
    }
  }
  AdvertisementFactory::setShared(bench.factory);
  state.counters["slots"] = double(slots.size());
}
BENCHMARK(BM_StartUpFirstStrip)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace yrk
