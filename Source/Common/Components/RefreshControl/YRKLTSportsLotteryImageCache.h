#pragma once
// YRKLTSportsLotteryImageCache: the lottery pictures, read once from the images folder of the
// lottery resource bundle ("<resource path>/YRKLTResource.bundle/images") and kept. A picture
// that is not there gives the null image (and is looked for again next time).

#include <map>
#include <mutex>
#include <string>

#include "Graphics/Image.h"

namespace yrk {

class YRKLTSportsLotteryImageCache {
 public:
  static YRKLTSportsLotteryImageCache& sharedImageCache();
  // The folder the pictures are read from.
  static std::string imagesFolder();

  gfx::Image bundleImageWithName(const std::string& name);

 private:
  std::mutex mutex_;
  std::map<std::string, gfx::Image> images_;
};

}  // namespace yrk
