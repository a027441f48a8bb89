/*
 * Serves pictures by name from a map behind one mutex and goes to the bundle folder on a miss.
 */
#include "YRKLTSportsLotteryImageCache.h"

#include "Foundation/Bundle.h"
#include "Foundation/FileSystem.h"
#include "UIImage+Util.h"

namespace yrk {

YRKLTSportsLotteryImageCache& YRKLTSportsLotteryImageCache::sharedImageCache() {
  static YRKLTSportsLotteryImageCache cache;
  return cache;
}

std::string YRKLTSportsLotteryImageCache::imagesFolder() {
  return fnd::fs::joinPath(fnd::Bundle::main().resourcePath(), "YRKLTResource.bundle/images");
}

gfx::Image YRKLTSportsLotteryImageCache::bundleImageWithName(const std::string& name) {
  // Held during the read too, so two threads asking for the same new picture do not both load it.
  std::lock_guard<std::mutex> lock(mutex_);
  if (auto it = images_.find(name); it != images_.end()) return it->second;
  // The lottery pictures are drawn for double resolution.
  gfx::Image image = UIImage_Util::retinaImageNamed(name, imagesFolder());
  if (!image.isNull()) images_[name] = image;
  return image;
}

}  // namespace yrk
