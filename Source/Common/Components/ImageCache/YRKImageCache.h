#pragma once
// YRKImageCache: a few fixed pictures of the market screens (section title backgrounds, badges,
// "more" buttons), kept for the process once loaded.
//
//   id  folder (under the resources' "Resource.bundle")  file
//    1  Image/Home                                      sectionTitleBg.png
//    2  Image/Home                                      hot.png
//    3  Image/Home                                      hot_small@2x.png
//    4  Image/Home                                      new.png
//    5  Image/Home                                      new_small@2x.png
//   11  Image/StockList                                 sectionTitleBg.png
//   12  Image/StockList                                 morefull.png
//   13  Image/StockList                                 clickmorefull.png
//   14  Image/Market                                    allBtn_BG.png
//
// cachedImageById: the cached picture, else the bitmap of that file at scale 2 when the resources
// ship one, else the picture drawn from its vector source Resources/MarketArtwork/<file name
// without "@2x" and ".png">.vec (the vector format of the shell's artwork). A picture found is
// cached; a missing one answers null, caches nothing and is looked for again next time. An id
// not in the table answers null.
// cleanCachedImageType: 1 empties the cache; 2 drops the list pictures (11-14); others nothing.
//
// Thread-safe.

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include "Graphics/Image.h"

namespace yrk {

class YRKImageCache {
 public:
  YRKImageCache() = default;
  static YRKImageCache& sharedInstance();
  static YRKImageCache& sharedYRKImageCache() { return sharedInstance(); }

  gfx::Image cachedImageById(int64_t imageId);
  // A market picture outside the table, uncached: the bitmap "<folder>/<file>" under the
  // resources' "Resource.bundle" at scale 2, else Resources/MarketArtwork/<source>.vec drawn.
  gfx::Image marketImageNamed(const std::string& folder, const std::string& file, const std::string& source) const;
  void cleanCachedImageType(int64_t kind);

  size_t cachedCount() const;
  bool isCached(int64_t imageId) const;

  // Where the resources are looked for (default: the main bundle's resource folder).
  void setResourcePath(std::string path) { resourcePath_ = std::move(path); }

 private:
  gfx::Image load(int64_t imageId) const;

  mutable std::mutex mutex_;
  std::map<int64_t, gfx::Image> cacheDict_;
  std::string resourcePath_;
};

}  // namespace yrk
