/*
 * Finds market pictures by number or by folder and file, and keeps the numbered ones in memory. A
 * numbered request tries the map first, then goes through the table to marketImageNamed, which
 * prefers a shipped bitmap and falls back to drawing a vector source. The mutex guards the map
 * alone and is not held while a picture is read or drawn, so a slow load does not block other
 * callers. Pictures asked for by name skip the map.
 */
#include "YRKImageCache.h"

#include "CMLogMessage.h"
#include "CommonDrawFunc.h"
#include "Foundation/Bundle.h"
#include "Foundation/FileSystem.h"
#include "ShellArtwork.h"

namespace yrk {

namespace YRKImageCache_detail {

struct Entry {
  int64_t id;
  const char* folder;
  const char* file;
  const char* source;  // vector source name
};

constexpr Entry kImages[] = {
    {1, "Image/Home", "sectionTitleBg.png", "sectionTitleBg"},
    {2, "Image/Home", "hot.png", "hot"},
    {3, "Image/Home", "hot_small@2x.png", "hot_small"},
    {4, "Image/Home", "new.png", "new"},
    {5, "Image/Home", "new_small@2x.png", "new_small"},
    {11, "Image/StockList", "sectionTitleBg.png", "sectionTitleBg"},
    {12, "Image/StockList", "morefull.png", "morefull"},
    {13, "Image/StockList", "clickmorefull.png", "clickmorefull"},
    {14, "Image/Market", "allBtn_BG.png", "allBtn_BG"},
};

// Scans the short table in order. The result points into static data, so it stays valid for the
// whole run; an unknown id gives nullptr.
const Entry* find(int64_t id) {
  for (const Entry& e : kImages)
    if (e.id == id) return &e;
  return nullptr;
}

gfx::Image drawnFromSource(const std::string& resourcePath, const std::string& source) {
  const std::string path = fnd::fs::joinPath(fnd::fs::joinPath(resourcePath, "MarketArtwork"), source + ".vec");
  const auto text = fnd::fs::readText(path);
  // A missing file is an ordinary miss and passes silently, whereas a file that fails to parse is
  // logged with its path. Both give the null image.
  if (!text) return {};
  const auto parsed = ShellArtwork::parse(*text);
  if (!parsed.source) {
    CMLOG(CMLogLevelWarn, "image cache: %@: %@", path, parsed.error);
    return {};
  }
  // Black is used when the source names no ink of its own.
  return ShellArtwork::draw(*parsed.source, parsed.source->ink.value_or(gfx::Color::fromRGB(0, 0, 0)), false);
}

}  // namespace YRKImageCache_detail

YRKImageCache& YRKImageCache::sharedInstance() {
  // Never deleted, so code that runs during static destruction can still reach it.
  static YRKImageCache* instance = new YRKImageCache();
  return *instance;
}

gfx::Image YRKImageCache::load(int64_t imageId) const {
  namespace d = YRKImageCache_detail;
  const d::Entry* entry = d::find(imageId);
  if (!entry) return {};
  return marketImageNamed(entry->folder, entry->file, entry->source);
}

gfx::Image YRKImageCache::marketImageNamed(const std::string& folder, const std::string& file,
                                           const std::string& source) const {
  namespace d = YRKImageCache_detail;
  const std::string resources = resourcePath_.empty() ? fnd::Bundle::main().resourcePath() : resourcePath_;
  const std::string path = fnd::fs::joinPath(fnd::fs::joinPath(resources, "Resource.bundle"), folder);
  if (gfx::Image shipped = CommonDrawFunc::retinaImageNamed(file, path)) return shipped;
  return d::drawnFromSource(resources, source);
}

gfx::Image YRKImageCache::cachedImageById(int64_t imageId) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (auto it = cacheDict_.find(imageId); it != cacheDict_.end()) return it->second;
  }
  gfx::Image image = load(imageId);
  if (!image) return image;
  std::lock_guard<std::mutex> lock(mutex_);
  // Two threads may load the same id at once. emplace keeps the entry that got in first, and both
  // callers receive that one.
  return cacheDict_.emplace(imageId, image).first->second;
}

void YRKImageCache::cleanCachedImageType(int64_t kind) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (kind == 1) {
    cacheDict_.clear();
  } else if (kind == 2) {
    // Erasing an id that was never loaded does nothing, so no check is needed.
    for (int64_t id : {11, 12, 13, 14}) cacheDict_.erase(id);
  }
}

size_t YRKImageCache::cachedCount() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return cacheDict_.size();
}

bool YRKImageCache::isCached(int64_t imageId) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return cacheDict_.count(imageId) > 0;
}

}  // namespace yrk
