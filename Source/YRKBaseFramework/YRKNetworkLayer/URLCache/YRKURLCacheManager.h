#pragma once
// YRKURLCacheManager: images loaded by URL, with a memory cache and a disk cache that is
// revalidated with "If-Modified-Since". Image views use it through UIImageView+YRKURLCache.h.
//
// Disk entry: one file per URL in `cacheDir` (Library/Caches/YRKWebImageCache/), named by the 32
// lower-case hex digits of the MD5 of the URL's UTF-8 bytes: never by any text a caller or a
// server chose. The file is an XML property list written atomically:
//   "LastModify" -> the answer's "Last-Modified" header ("" when it had none)
//   "ImageData"  -> the image bytes as received
// A later 200 answer for the URL replaces its entry. The folder has a budget: an entry older than
// `diskCacheMaxAge` (7 days) is not used and is removed, and after every write the oldest entries
// are removed until the folder holds at most `diskCacheByteLimit` bytes (64 MiB; the entry just
// written stays).
//
// Download of a URL (downloadImageWithURL):
//   1. memory hit: the query callback gets the image (on the main queue, later); nothing else;
//   2. miss: the query callback gets the null image (main queue, later);
//   3. a GET with time-out `timeoutInterval` (10 s), with "If-Modified-Since" = the disk entry's
//      "LastModify" when that is not empty;
//   4. on the answer: cancelled -> nothing; timed out -> the view's task is cleared and nothing
//      is called; 304 -> the disk entry's bytes; 200 with a body -> that body; anything else ->
//      whatever body came (none on a transport error);
//   5. the bytes are decoded (PNG, JPEG, GIF with all its frames); a picture is kept in memory
//      and, when it came with a 200, written to disk;
//   6. the finished callback gets (image, bytes, error) on the main queue and the view's task
//      is cleared.
//
// Where this differs from a plain reading of the above, on purpose:
//   - The memory cache is shared by the main thread and the session thread: it is locked.
//   - It holds at most `memoryCacheByteLimit` bytes of decoded pixels (32 MiB by default) and
//     drops the least recently used pictures beyond that; a picture larger than the whole
//     budget is not kept.
//   - Views asking for a URL that is already loading join that load: one request, every view
//     answered. Cancelling one view's task leaves the load running for the others; the request
//     is cancelled when no view waits any more.
//   - A 200 whose body is no picture is not written to disk, so a damaged answer is not
//     revalidated as "not modified" for ever.
//
// Main thread: downloadImageWithURL and task cancellation. The cache primitives are thread-safe.

#include <atomic>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Foundation/Object.h"
#include "Foundation/Value.h"
#include "Graphics/Image.h"
#include "UIKit/ImageView.h"
#include "YRKURLSession.h"

namespace yrk {

class YRKURLCacheManager;

// One view's part in a load: what `yrk_task` of the view holds. Cancelling it stops the
// callbacks for this view (the load goes on while other views wait for it).
class YRKURLImageTask : public fnd::Object {
  FND_CLASS(YRKURLImageTask)

 public:
  YRKURLImageTask(std::weak_ptr<YRKURLCacheManager> manager, std::string url) : manager_(std::move(manager)), url_(std::move(url)) {}
  const std::string& url() const { return url_; }
  bool isCancelled() const { return cancelled_; }
  // Main thread.
  void cancel();

 private:
  std::weak_ptr<YRKURLCacheManager> manager_;
  std::string url_;
  bool cancelled_ = false;
};

using YRKURLImageTaskPtr = std::shared_ptr<YRKURLImageTask>;

class YRKURLCacheManager : public std::enable_shared_from_this<YRKURLCacheManager> {
 public:
  static constexpr double kDefaultTimeout = 10;
  static constexpr size_t kDefaultMemoryCacheByteLimit = size_t(32) << 20;
  static constexpr uint64_t kDefaultDiskCacheByteLimit = uint64_t(64) << 20;
  static constexpr double kDefaultDiskCacheMaxAge = 7 * 24 * 3600;

  // The image, or the null image for none.
  using QueryCallback = std::function<void(const gfx::Image& image)>;
  using FinishedCallback = std::function<void(const gfx::Image& image, const std::optional<fnd::Bytes>& data,
                                              const std::optional<YRKURLError>& error)>;

  struct DiskEntry {
    std::string lastModify;
    fnd::Bytes imageData;
  };

  // The one instance (Library/Caches/YRKWebImageCache/, the shared session).
  static YRKURLCacheManager& sharedYRKURLCacheManager();
  static YRKURLCacheManager& sharedInstance() { return sharedYRKURLCacheManager(); }

  // A manager of its own (tests): a cache folder (created with its parents) and a session.
  static std::shared_ptr<YRKURLCacheManager> create(std::string cacheDir,
                                                    std::shared_ptr<YRKURLSession> session = nullptr);
  ~YRKURLCacheManager();

  const std::string& cacheDir() const { return cacheDir_; }
  double timeoutInterval() const { return timeout_; }
  void setTimeoutInterval(double seconds) { timeout_ = seconds; }

  // See the header comment. `from` is the view whose `yrk_task` follows the load (may be null).
  // Answers the view's task (null on a memory hit).
  YRKURLImageTaskPtr downloadImageWithURL(const std::string& url, const std::shared_ptr<ui::ImageView>& from,
                                          QueryCallback cacheQuery, FinishedCallback finished);
  // Drops every picture of the memory cache.
  void cleanMemoryCache();

  // --- Memory cache
  size_t memoryCacheByteLimit() const;
  // Also evicts at once down to the new limit.
  void setMemoryCacheByteLimit(size_t bytes);
  size_t memoryCacheCost() const;
  size_t memoryCacheCount() const;
  // Bytes of decoded pixels a picture holds in memory (all frames of an animated one).
  static size_t costOfImage(const gfx::Image& image);

  // --- Disk cache budget
  uint64_t diskCacheByteLimit() const { return diskLimit_.load(); }
  void setDiskCacheByteLimit(uint64_t bytes) { diskLimit_.store(bytes); }
  double diskCacheMaxAge() const { return diskMaxAge_.load(); }
  void setDiskCacheMaxAge(double seconds) { diskMaxAge_.store(seconds); }

  // --- Cache primitives
  // The MD5 file name of a URL.
  static std::string _cachedFileNameForKey(const std::string& url);
  std::string _cachedFilePathForKey(const std::string& url) const;
  bool _saveDiskCache(const DiskEntry& entry, const std::string& url);
  std::optional<DiskEntry> _diskCacheForKey(const std::string& url) const;
  // Does nothing for the null image.
  void _saveMemoryCache(const gfx::Image& image, const std::string& url);
  // The null image on a miss. A hit makes the picture the most recently used.
  gfx::Image _memoryCachForKey(const std::string& url);

  // Loads under way (distinct URLs).
  size_t loadingCount() const;

  struct PrivateTag {};
  YRKURLCacheManager(PrivateTag, std::string cacheDir, std::shared_ptr<YRKURLSession> session);

 private:
  friend class YRKURLImageTask;
  struct Waiter {
    YRKURLImageTaskPtr task;
    std::weak_ptr<ui::ImageView> view;
    FinishedCallback finished;
  };
  struct Load {
    YRKURLSessionDataTaskPtr dataTask;
    std::vector<Waiter> waiters;
  };
  struct MemoryEntry {
    gfx::Image image;
    size_t cost = 0;
    std::list<std::string>::iterator lru;
  };

  void cancelTask(const YRKURLImageTask& task);
  void loadFinished(const std::string& url, const YRKURLSessionDataTaskPtr& dataTask, std::optional<fnd::Bytes> data,
                    std::optional<YRKURLResponse> response, std::optional<YRKURLError> error);
  void evictLocked();

  std::string cacheDir_;
  std::shared_ptr<YRKURLSession> session_;
  double timeout_ = kDefaultTimeout;
  std::atomic<uint64_t> diskLimit_{kDefaultDiskCacheByteLimit};
  std::atomic<double> diskMaxAge_{kDefaultDiskCacheMaxAge};

  mutable std::mutex memoryMutex_;
  std::unordered_map<std::string, MemoryEntry> memory_;
  std::list<std::string> lru_;  // front: most recently used
  size_t memoryCost_ = 0;
  size_t memoryLimit_ = kDefaultMemoryCacheByteLimit;

  mutable std::mutex loadsMutex_;
  std::map<std::string, Load> loads_;
};

}  // namespace yrk
