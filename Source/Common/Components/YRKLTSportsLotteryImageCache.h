#pragma once
// YRKLTSportsLotteryImageCache: the lottery module's image loader. Pictures come from the
// lottery resource bundle ("<resource path>/YRKLTResource.bundle/images" and its folders
// SportsLottery, YRKLTMyTicketImage, YRKLTHome, YRKLTLotteryAnnouncement, YRKLTBuyFollow), drawn
// for double resolution.
//
// The cache: a dictionary from key to image, absent until opened (openImageCache) or created
// (initCache, addImageToCache). While it is open a picture is read once and kept under its file
// name (a stretchable one under "<name>_resize"), whatever its folder; closeImageCache drops
// every picture for all users until the next open. A closed cache that still has a dictionary
// answers from it but keeps nothing new; without a dictionary every call reads the file.
//
// Stretchable pictures stretch their middle: cap insets top = ceil(h/2), left = ceil(w/2),
// bottom = ceil(h/2) + 1, right = ceil(w/2) + 1 (a 21 x 10 picture: 5, 11, 6, 12).
//
// A picture that is not there is the one YRKLTArtwork draws of that name, else the null image. The one instance is made on first use;
// thread-safe.

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "Graphics/Image.h"

namespace yrk {

class YRKLTSportsLotteryImageCache {
 public:
  static YRKLTSportsLotteryImageCache& sharedImageCache();
  // The folder the bundle's pictures are read from, and its sub-folders.
  static std::string imagesFolder();
  static std::string imagesFolder(const std::string& subFolder);

  void openImageCache();
  void closeImageCache();
  void initCache();
  void releaseCache();
  bool isOpenCache() const;
  void addImageToCache(const gfx::Image& image, const std::string& name);

  gfx::Image imageWithName(const std::string& name, const std::string& folder);
  gfx::Image resizeImageWithName(const std::string& name, const std::string& folder);
  // The cap insets of a stretchable picture of this size.
  static gfx::EdgeInsets resizeInsets(gfx::Size size);

  gfx::Image bundleImageWithName(const std::string& name);
  gfx::Image sportsLotteryImageWithName(const std::string& name);
  gfx::Image bundleResizeImageWithName(const std::string& name);
  gfx::Image sportsLotteryResizeImageWithName(const std::string& name);
  gfx::Image myTicketResizeImageWithName(const std::string& name);
  gfx::Image homeResizeImageWithName(const std::string& name);
  gfx::Image lotteryAnnouncementResizeImageWithName(const std::string& name);
  gfx::Image lotteryBuyFollowResizeImageWithName(const std::string& name);

 private:
  mutable std::mutex mutex_;
  bool open_ = false;
  std::optional<std::map<std::string, gfx::Image>> cache_;
};

}  // namespace yrk
