#include "YRKURLCacheManager.h"

#include "CMLogMessage.h"
#include "CommonFileFunc.h"
#include "Foundation/Dispatch.h"
#include "Foundation/FileSystem.h"
#include "Foundation/PropertyList.h"
#include "MD5Encoding.h"
#include "UIImageView+YRKURLCache.h"

namespace yrk {

namespace yrk_url_cache_manager_detail {

constexpr const char* kLastModify = "LastModify";
constexpr const char* kImageData = "ImageData";

void clearViewTask(const std::weak_ptr<ui::ImageView>& weakView, const YRKURLImageTaskPtr& task) {
  auto view = weakView.lock();
  if (view && UIImageView_YRKURLCache::yrk_task(*view) == task) UIImageView_YRKURLCache::setYrk_task(*view, nullptr);
}

}  // namespace yrk_url_cache_manager_detail

void YRKURLImageTask::cancel() {
  if (cancelled_) return;
  cancelled_ = true;
  if (auto m = manager_.lock()) m->cancelTask(*this);
}

YRKURLCacheManager& YRKURLCacheManager::sharedYRKURLCacheManager() {
  static std::shared_ptr<YRKURLCacheManager> shared =
      create(CommonFileFunc::getLibraryCachesFolderPath() + "/YRKWebImageCache/");
  return *shared;
}

std::shared_ptr<YRKURLCacheManager> YRKURLCacheManager::create(std::string cacheDir,
                                                               std::shared_ptr<YRKURLSession> session) {
  return std::make_shared<YRKURLCacheManager>(PrivateTag{}, std::move(cacheDir),
                                              session ? std::move(session) : YRKURLSession::sharedSession());
}

YRKURLCacheManager::YRKURLCacheManager(PrivateTag, std::string cacheDir, std::shared_ptr<YRKURLSession> session)
    : cacheDir_(std::move(cacheDir)), session_(std::move(session)) {
  CommonFileFunc::checkDir(cacheDir_);
}

YRKURLCacheManager::~YRKURLCacheManager() {
  std::map<std::string, Load> loads;
  {
    std::lock_guard lock(loadsMutex_);
    loads.swap(loads_);
  }
  for (auto& [url, load] : loads) load.dataTask->cancel();
}

// ---- memory cache

size_t YRKURLCacheManager::costOfImage(const gfx::Image& image) {
  if (!image) return 0;
  if (image.isAnimated()) {
    size_t cost = 0;
    for (const auto& frame : image.frames()) cost += size_t(frame.bytesPerRow()) * size_t(frame.pixelHeight());
    return cost;
  }
  return size_t(image.bytesPerRow()) * size_t(image.pixelHeight());
}

void YRKURLCacheManager::_saveMemoryCache(const gfx::Image& image, const std::string& url) {
  if (!image) return;
  const size_t cost = costOfImage(image);
  std::lock_guard lock(memoryMutex_);
  if (auto it = memory_.find(url); it != memory_.end()) {
    memoryCost_ -= it->second.cost;
    lru_.erase(it->second.lru);
    memory_.erase(it);
  }
  if (cost > memoryLimit_) return;
  lru_.push_front(url);
  memory_.emplace(url, MemoryEntry{image, cost, lru_.begin()});
  memoryCost_ += cost;
  evictLocked();
}

gfx::Image YRKURLCacheManager::_memoryCachForKey(const std::string& url) {
  std::lock_guard lock(memoryMutex_);
  auto it = memory_.find(url);
  if (it == memory_.end()) return {};
  lru_.splice(lru_.begin(), lru_, it->second.lru);
  return it->second.image;
}

void YRKURLCacheManager::evictLocked() {
  while (memoryCost_ > memoryLimit_ && !lru_.empty()) {
    auto it = memory_.find(lru_.back());
    memoryCost_ -= it->second.cost;
    memory_.erase(it);
    lru_.pop_back();
  }
}

void YRKURLCacheManager::cleanMemoryCache() {
  std::lock_guard lock(memoryMutex_);
  memory_.clear();
  lru_.clear();
  memoryCost_ = 0;
}

size_t YRKURLCacheManager::memoryCacheByteLimit() const {
  std::lock_guard lock(memoryMutex_);
  return memoryLimit_;
}

void YRKURLCacheManager::setMemoryCacheByteLimit(size_t bytes) {
  std::lock_guard lock(memoryMutex_);
  memoryLimit_ = bytes;
  evictLocked();
}

size_t YRKURLCacheManager::memoryCacheCost() const {
  std::lock_guard lock(memoryMutex_);
  return memoryCost_;
}

size_t YRKURLCacheManager::memoryCacheCount() const {
  std::lock_guard lock(memoryMutex_);
  return memory_.size();
}

// ---- disk cache

std::string YRKURLCacheManager::_cachedFileNameForKey(const std::string& url) {
  return MD5Encoding::md5EncodingToString(url);
}

std::string YRKURLCacheManager::_cachedFilePathForKey(const std::string& url) const {
  std::string path = cacheDir_;
  if (!path.empty() && path.back() != '/') path += '/';
  return path + _cachedFileNameForKey(url);
}

bool YRKURLCacheManager::_saveDiskCache(const DiskEntry& entry, const std::string& url) {
  namespace d = yrk_url_cache_manager_detail;
  const std::string path = _cachedFilePathForKey(url);
  CommonFileFunc::checkDir(cacheDir_);
  fnd::Value dict = fnd::Value::dictionary({{d::kLastModify, entry.lastModify}, {d::kImageData, fnd::Value::data(entry.imageData)}});
  const bool ok = fnd::plist::writeFile(path, dict);
  if (ok) {
    CommonFileFunc::trimCacheFolder(cacheDir_, diskLimit_.load(), diskMaxAge_.load(), CommonFileFunc::fileSystemNow(),
                                    _cachedFileNameForKey(url));
  }
  // Success is a trace line (debug level); only a failure is an error worth showing.
  if (ok)
    CMLOG(CMLogLevelDebug, "%s写入成功！", path.c_str());
  else
    CMLOG(CMLogLevelError, "%s写入失败！", path.c_str());
  return ok;
}

std::optional<YRKURLCacheManager::DiskEntry> YRKURLCacheManager::_diskCacheForKey(const std::string& url) const {
  namespace d = yrk_url_cache_manager_detail;
  const std::string path = _cachedFilePathForKey(url);
  const auto modified = fnd::fs::modificationDate(path);
  if (!modified) return std::nullopt;
  if (CommonFileFunc::fileSystemNow() - *modified > diskMaxAge_.load()) {
    fnd::fs::remove(path);  // expired
    return std::nullopt;
  }
  fnd::Value dict = fnd::plist::readFile(path);
  if (!dict.isDictionary()) return std::nullopt;
  return DiskEntry{dict[d::kLastModify].str(), dict[d::kImageData].bytes()};
}

// ---- loading

size_t YRKURLCacheManager::loadingCount() const {
  std::lock_guard lock(loadsMutex_);
  return loads_.size();
}

YRKURLImageTaskPtr YRKURLCacheManager::downloadImageWithURL(const std::string& url,
                                                            const std::shared_ptr<ui::ImageView>& from,
                                                            QueryCallback cacheQuery, FinishedCallback finished) {
  auto& main = fnd::DispatchQueue::mainQueue();
  if (gfx::Image hit = _memoryCachForKey(url)) {
    main.async([cacheQuery = std::move(cacheQuery), hit] {
      if (cacheQuery) cacheQuery(hit);
    });
    return nullptr;
  }
  main.async([cacheQuery] {
    if (cacheQuery) cacheQuery(gfx::Image());
  });

  auto task = std::make_shared<YRKURLImageTask>(weak_from_this(), url);
  if (from) UIImageView_YRKURLCache::setYrk_task(*from, task);
  Waiter waiter{task, from, std::move(finished)};

  std::lock_guard lock(loadsMutex_);
  if (auto it = loads_.find(url); it != loads_.end()) {
    it->second.waiters.push_back(std::move(waiter));
    return task;
  }
  YRKURLRequest request;
  request.url = url;
  request.timeoutInterval = timeout_;
  if (auto entry = _diskCacheForKey(url); entry && !entry->lastModify.empty())
    request.headers.emplace_back("If-Modified-Since", entry->lastModify);
  // The platform's own URL cache is bypassed: this manager is the cache.
  request.headers.emplace_back("Cache-Control", "no-cache");
  std::weak_ptr<YRKURLCacheManager> weakSelf = weak_from_this();
  auto holder = std::make_shared<std::weak_ptr<YRKURLSessionDataTask>>();
  auto dataTask = session_->dataTaskWithRequest(
      std::move(request), [weakSelf, url, holder](std::optional<fnd::Bytes> data, std::optional<YRKURLResponse> response,
                                                  std::optional<YRKURLError> error) {
        auto self = weakSelf.lock();
        auto dataTask = holder->lock();
        if (self && dataTask) self->loadFinished(url, dataTask, std::move(data), std::move(response), std::move(error));
      });
  *holder = dataTask;
  Load& load = loads_[url];
  load.dataTask = dataTask;
  load.waiters.push_back(std::move(waiter));
  dataTask->resume();
  return task;
}

void YRKURLCacheManager::cancelTask(const YRKURLImageTask& task) {
  YRKURLSessionDataTaskPtr toCancel;
  {
    std::lock_guard lock(loadsMutex_);
    auto it = loads_.find(task.url());
    if (it == loads_.end()) return;
    auto& waiters = it->second.waiters;
    std::erase_if(waiters, [&](const Waiter& w) { return w.task.get() == &task; });
    if (waiters.empty()) {
      toCancel = it->second.dataTask;
      loads_.erase(it);
    }
  }
  if (toCancel) toCancel->cancel();
}

// Session thread.
void YRKURLCacheManager::loadFinished(const std::string& url, const YRKURLSessionDataTaskPtr& dataTask,
                                      std::optional<fnd::Bytes> data, std::optional<YRKURLResponse> response,
                                      std::optional<YRKURLError> error) {
  namespace d = yrk_url_cache_manager_detail;
  std::vector<Waiter> waiters;
  {
    std::lock_guard lock(loadsMutex_);
    auto it = loads_.find(url);
    // A load nobody waits for any more (or a newer load of the URL) is not this one's business.
    if (it == loads_.end() || it->second.dataTask != dataTask) return;
    waiters = std::move(it->second.waiters);
    loads_.erase(it);
  }
  auto& main = fnd::DispatchQueue::mainQueue();
  if (error && error->code == YRKURLError::kCancelled) return;
  if (error && error->code == YRKURLError::kTimedOut) {
    main.async([waiters = std::move(waiters)] {
      for (const auto& w : waiters)
        if (!w.task->isCancelled()) d::clearViewTask(w.view, w.task);
    });
    return;
  }

  const int64_t status = response ? response->statusCode : 0;
  bool fresh = false;
  if (status == 304) {
    auto entry = _diskCacheForKey(url);
    data = entry ? std::optional<fnd::Bytes>(std::move(entry->imageData)) : std::nullopt;
  } else if (status == 200 && data) {
    fresh = true;
  }
  gfx::Image image;
  if (data) image = gfx::Image::decode(*data);
  if (fresh && image) _saveDiskCache(DiskEntry{response->header("Last-Modified"), *data}, url);
  _saveMemoryCache(image, url);

  main.async([waiters = std::move(waiters), image, data = std::move(data), error = std::move(error)] {
    for (const auto& w : waiters) {
      // A view that moved on to another URL while the answer was on its way gets nothing.
      if (w.task->isCancelled()) continue;
      if (w.finished) w.finished(image, data, error);
      d::clearViewTask(w.view, w.task);
    }
  });
}

}  // namespace yrk
