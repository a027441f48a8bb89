#pragma once
// CMWebImageCache: pictures fetched by URL and kept as files in <caches>/SmartCache/, one file per
// URL named by the 32 lower-case hex digits of the MD5 of the URL's UTF-8 bytes (never by caller
// text). A file holds the bytes as downloaded, written atomically.
//
// fetchWebImageWithUrl(url, reload, completion): on the high-priority global queue, unless
// `reload`, the cached picture is read; when reloading or nothing was cached, the URL is
// downloaded (through the URL session, waited on from that queue); non-empty bytes are decoded
// and written to the cache file (also when they do not decode). The completion gets the picture,
// or the null image, on the main queue.
//
// The folder has a byte budget (cacheByteLimit, 64 MiB by default): after a write, files are
// removed oldest first (by modification time) until the folder fits again; the file just written
// stays even when it alone is larger than the budget.
//
// The first path request of a run creates the folder; after sm_cleanImageCache removed it, the
// next path request creates it again. Thread-safe.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Foundation/Value.h"
#include "Graphics/Image.h"

namespace yrk {

class YRKURLSession;

class CMWebImageCache {
 public:
  using Completion = std::function<void(const gfx::Image& image)>;
  static constexpr uint64_t kDefaultCacheByteLimit = uint64_t(64) << 20;
  static constexpr double kRequestTimeout = 30;

  static void fetchWebImageWithUrl(const std::string& url, Completion completion) {
    fetchWebImageWithUrl(url, false, std::move(completion));
  }
  static void fetchWebImageWithUrl(const std::string& url, bool reload, Completion completion);

  // The cached picture; null when the file is missing, empty or no picture.
  static gfx::Image sm_getCacheWebImageUrlPath(const std::string& url);
  // Writes non-empty bytes to the URL's file; false when nothing was written.
  static bool sm_cacheWebImageWithImageData(const fnd::Bytes& data, const std::string& url);
  // The path of `fileName` in the cache folder (the folder is made when missing).
  static std::string sm_getCacheFilePath(const std::string& fileName);
  // Removes the whole folder; true when it is gone (or was never there).
  static bool sm_cleanImageCache();

  // The file name of a URL.
  static std::string cacheFileNameForUrl(const std::string& url);
  static uint64_t cacheByteLimit();
  static void setCacheByteLimit(uint64_t bytes);
  // The session downloads go through (null: the shared session).
  static void setURLSession(std::shared_ptr<YRKURLSession> session);
};

}  // namespace yrk
