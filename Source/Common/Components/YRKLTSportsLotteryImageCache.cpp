/*
 * Finds pictures by name and remembers them in an optional map under one mutex. A lookup tries the
 * map, then the file in the given folder, then the picture the application draws itself;
 * stretchable variants are built on that result and kept under a key of their own. Lookups store
 * only while the map exists and the open flag is set, so openImageCache has to run before they are
 * remembered. The short methods at the end only choose the folder.
 */
#include "YRKLTSportsLotteryImageCache.h"

#include <algorithm>
#include <cmath>

#include "Foundation/Bundle.h"
#include "Foundation/FileSystem.h"
#include "Graphics/Image.h"
#include "YRKLTArtwork.h"

namespace yrk {

// The static is initialised once, on the first call, even when threads race for it.
YRKLTSportsLotteryImageCache& YRKLTSportsLotteryImageCache::sharedImageCache() {
  static auto* cache = new YRKLTSportsLotteryImageCache();  // kept for the whole run
  return *cache;
}

std::string YRKLTSportsLotteryImageCache::imagesFolder() {
  return fnd::fs::joinPath(fnd::Bundle::main().resourcePath(), "YRKLTResource.bundle/images");
}

std::string YRKLTSportsLotteryImageCache::imagesFolder(const std::string& subFolder) {
  return fnd::fs::joinPath(imagesFolder(), subFolder);
}

// Keeps entries that are already there, so opening twice loses nothing.
void YRKLTSportsLotteryImageCache::openImageCache() {
  std::lock_guard lock(mutex_);
  open_ = true;
  if (!cache_) cache_.emplace();
}

void YRKLTSportsLotteryImageCache::closeImageCache() {
  std::lock_guard lock(mutex_);
  open_ = false;
  cache_.reset();
}

// Makes the map without setting the flag: lookups then read from it, but only addImageToCache
// fills it.
void YRKLTSportsLotteryImageCache::initCache() {
  std::lock_guard lock(mutex_);
  if (!cache_) cache_.emplace();
}

// Unlike closeImageCache this leaves the flag set, so lookups store again as soon as a map is
// created.
void YRKLTSportsLotteryImageCache::releaseCache() {
  std::lock_guard lock(mutex_);
  cache_.reset();
}

// Reports the flag, not whether a map exists; after releaseCache it can still be true.
bool YRKLTSportsLotteryImageCache::isOpenCache() const {
  std::lock_guard lock(mutex_);
  return open_;
}

// Stores whether or not the cache is open, and replaces an entry of the same name.
void YRKLTSportsLotteryImageCache::addImageToCache(const gfx::Image& image, const std::string& name) {
  std::lock_guard lock(mutex_);
  if (!cache_) cache_.emplace();
  if (!image.isNull()) (*cache_)[name] = image;
}

gfx::Image YRKLTSportsLotteryImageCache::imageWithName(const std::string& name, const std::string& folder) {
  {
    // The lock is held for the search alone, so a slow file read does not hold up other threads.
    std::lock_guard lock(mutex_);
    if (cache_) {
      if (auto it = cache_->find(name); it != cache_->end()) return it->second;
    }
  }
  const std::string base = folder.empty() ? fnd::Bundle::main().resourcePath() : folder;
  gfx::Image image = gfx::Image::fromFile(base + "/" + name, 2);
  // Pictures the application draws itself stand in for files the bundle does not ship.
  if (image.isNull()) image = YRKLTArtwork::picture(name);
  std::lock_guard lock(mutex_);
  // The state is tested again because the cache may have been closed during the load. Null images
  // are not stored, so a missing name is looked for anew each time.
  if (cache_ && open_ && !image.isNull()) (*cache_)[name] = image;
  return image;
}

// The caps run to the middle and the one point after them stretches (caps of half the size and one
// more on the far side would overlap and leave nothing to stretch: the middle drawn empty).
gfx::EdgeInsets YRKLTSportsLotteryImageCache::resizeInsets(gfx::Size size) {
  // For 40 x 27 the caps are left 20 and right 19, top 14 and bottom 12, leaving one point each
  // way. At a width of 1 the right cap would be -1 and is held at 0.
  const double left = std::ceil(static_cast<float>(size.width) / 2.0f);
  const double top = std::ceil(static_cast<float>(size.height) / 2.0f);
  return gfx::EdgeInsets{top, left, std::max(0.0, size.height - top - 1), std::max(0.0, size.width - left - 1)};
}

gfx::Image YRKLTSportsLotteryImageCache::resizeImageWithName(const std::string& name, const std::string& folder) {
  const std::string key = name + "_resize";
  {
    std::lock_guard lock(mutex_);
    if (cache_) {
      if (auto it = cache_->find(key); it != cache_->end()) return it->second;
    }
  }
  // Called with the mutex released, since imageWithName locks it itself.
  const gfx::Image image = imageWithName(name, folder);
  if (image.isNull()) return image;
  gfx::Image resized = image.stretchable(resizeInsets(image.size()));
  std::lock_guard lock(mutex_);
  if (cache_ && open_) (*cache_)[key] = resized;
  return resized;
}

gfx::Image YRKLTSportsLotteryImageCache::bundleImageWithName(const std::string& name) {
  return imageWithName(name, imagesFolder());
}
gfx::Image YRKLTSportsLotteryImageCache::sportsLotteryImageWithName(const std::string& name) {
  return imageWithName(name, imagesFolder("SportsLottery"));
}
gfx::Image YRKLTSportsLotteryImageCache::bundleResizeImageWithName(const std::string& name) {
  return resizeImageWithName(name, imagesFolder());
}
gfx::Image YRKLTSportsLotteryImageCache::sportsLotteryResizeImageWithName(const std::string& name) {
  return resizeImageWithName(name, imagesFolder("SportsLottery"));
}
gfx::Image YRKLTSportsLotteryImageCache::myTicketResizeImageWithName(const std::string& name) {
  return resizeImageWithName(name, imagesFolder("YRKLTMyTicketImage"));
}
gfx::Image YRKLTSportsLotteryImageCache::homeResizeImageWithName(const std::string& name) {
  return resizeImageWithName(name, imagesFolder("YRKLTHome"));
}
gfx::Image YRKLTSportsLotteryImageCache::lotteryAnnouncementResizeImageWithName(const std::string& name) {
  return resizeImageWithName(name, imagesFolder("YRKLTLotteryAnnouncement"));
}
gfx::Image YRKLTSportsLotteryImageCache::lotteryBuyFollowResizeImageWithName(const std::string& name) {
  return resizeImageWithName(name, imagesFolder("YRKLTBuyFollow"));
}

}  // namespace yrk
