// The memory-cache hit path: what a scrolling list pays for every image view it fills again.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "YRKURLCacheManager.h"

namespace {

void BM_MemoryCacheHit(benchmark::State& state) {
  auto manager = yrk::YRKURLCacheManager::create(
      (std::filesystem::temp_directory_path() / "quillon-urlcache-bench/").string());
  const gfx::Image img = gfx::Image::solidColor(gfx::Color::red(), {8, 8});
  std::vector<std::string> urls;
  for (int i = 0; i < state.range(0); ++i) urls.push_back("http://127.0.0.1/img/" + std::to_string(i) + ".png");
  for (const auto& u : urls) manager->_saveMemoryCache(img, u);
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(manager->_memoryCachForKey(urls[i]));
    if (++i == urls.size()) i = 0;
  }
}
BENCHMARK(BM_MemoryCacheHit)->Arg(16)->Arg(1024);

}  // namespace
