/*
 * Keeps web images as files in a folder under the library caches, named by a hash of their URL,
 * and downloads those it lacks. fetchWebImageWithUrl does the file and network work on a global
 * queue, where it may block, and reports on the main queue. One mutex covers the session override
 * as well as writing, trimming and removing the files. Lookups take no lock and count on files
 * being written atomically.
 */
#include "CMWebImageCache.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <tuple>
#include <vector>

#include "CommonFileFunc.h"
#include "Foundation/Dispatch.h"
#include "Foundation/FileSystem.h"
#include "Foundation/Sandbox.h"
#include "MD5Encoding.h"
#include "YRKURLSession.h"

namespace yrk {

namespace web_image_cache_detail {

constexpr const char* kFolder = "SmartCache";

// Function-local statics are built on first use, and thread-safely, so code running during static
// initialisation elsewhere can already call these.
std::mutex& mutex() {
  static std::mutex m;
  return m;
}
std::shared_ptr<YRKURLSession>& sessionSlot() {
  static std::shared_ptr<YRKURLSession> s;
  return s;
}
std::atomic<uint64_t>& limit() {
  static std::atomic<uint64_t> l{CMWebImageCache::kDefaultCacheByteLimit};
  return l;
}
// Returns its own shared_ptr, so a session replaced through setURLSession lives on while a
// download uses it. The mutex is not recursive: do not call this with it held.
std::shared_ptr<YRKURLSession> session() {
  std::lock_guard lock(mutex());
  return sessionSlot() ? sessionSlot() : YRKURLSession::sharedSession();
}
std::string folder() { return fnd::fs::joinPath(fnd::Sandbox::libraryCaches(), kFolder); }

// Blocks the calling thread until the request ends, so it must not run on a thread that the
// completion handler needs.
std::optional<fnd::Bytes> download(const std::string& url) {
  YRKURLRequest request;
  request.url = url;
  request.timeoutInterval = CMWebImageCache::kRequestTimeout;
  // Shared with the handler, which may still be inside signal() when the waiting thread wakes and
  // returns; locals on this stack could be gone by then.
  auto done = std::make_shared<fnd::DispatchSemaphore>(0);
  auto result = std::make_shared<std::optional<fnd::Bytes>>();
  auto task = session()->dataTaskWithRequest(
      std::move(request), [done, result](std::optional<fnd::Bytes> data, std::optional<YRKURLResponse> response,
                                         std::optional<YRKURLError> error) {
        // Any status outside 200 to 299 leaves the result without a value, so the body of a 404
        // page is not taken for an image.
        if (!error && response && response->statusCode >= 200 && response->statusCode < 300) *result = std::move(data);
        // Signals on failure too, or the waiting thread would never wake. It comes after the
        // result is stored, so the waiter reads the finished value.
        done->signal();
      });
  task->resume();
  done->wait();
  return *result;
}

}  // namespace web_image_cache_detail

void CMWebImageCache::setURLSession(std::shared_ptr<YRKURLSession> session) {
  std::lock_guard lock(web_image_cache_detail::mutex());
  web_image_cache_detail::sessionSlot() = std::move(session);
}

uint64_t CMWebImageCache::cacheByteLimit() { return web_image_cache_detail::limit().load(); }
void CMWebImageCache::setCacheByteLimit(uint64_t bytes) { web_image_cache_detail::limit().store(bytes); }

std::string CMWebImageCache::cacheFileNameForUrl(const std::string& url) {
  // The same URL gives the same name, so a new download replaces the old file. With another hash,
  // files already stored would no longer be found.
  return MD5Encoding::md5EncodingToString(url);
}

std::string CMWebImageCache::sm_getCacheFilePath(const std::string& fileName) {
  const std::string dir = web_image_cache_detail::folder();
  // Checked on every call, lookups included, because sm_cleanImageCache may have removed the
  // folder in the meantime.
  if (!fnd::fs::isDirectory(dir)) fnd::fs::createDirectories(dir);
  return fnd::fs::joinPath(dir, fileName);
}

gfx::Image CMWebImageCache::sm_getCacheWebImageUrlPath(const std::string& url) {
  const auto bytes = fnd::fs::readFile(sm_getCacheFilePath(cacheFileNameForUrl(url)));
  // A missing or empty file gives a null image, which fetchWebImageWithUrl takes as a miss and
  // downloads.
  if (!bytes || bytes->empty()) return {};
  return gfx::Image::decode(*bytes);
}

bool CMWebImageCache::sm_cacheWebImageWithImageData(const fnd::Bytes& data, const std::string& url) {
  if (data.empty()) return false;
  const std::string name = cacheFileNameForUrl(url);
  const std::string path = sm_getCacheFilePath(name);
  // Held over both write and trim, so a clean-up cannot remove the folder between them. Trimming
  // comes second, when the new file is already in the folder; the result reports the write alone.
  std::lock_guard lock(web_image_cache_detail::mutex());
  if (!fnd::fs::writeAtomically(path, data)) return false;
  CommonFileFunc::trimCacheFolder(fnd::fs::parentPath(path), web_image_cache_detail::limit().load(), 0,
                                  CommonFileFunc::fileSystemNow(), name);
  return true;
}

bool CMWebImageCache::sm_cleanImageCache() {
  const std::string dir = web_image_cache_detail::folder();
  std::lock_guard lock(web_image_cache_detail::mutex());
  // A folder that does not exist counts as cleaned, so cleaning twice in a row succeeds both
  // times.
  if (!fnd::fs::exists(dir)) return true;
  return fnd::fs::remove(dir);
}

void CMWebImageCache::fetchWebImageWithUrl(const std::string& url, bool reload, Completion completion) {
  // Captures copies, since the caller's string may be gone when the block runs.
  fnd::DispatchQueue::globalQueue(fnd::DispatchQueue::Priority::High).async([url, reload, completion] {
    gfx::Image image;
    // `reload` skips only the lookup; the new bytes are still stored and replace the old file.
    if (!reload) image = sm_getCacheWebImageUrlPath(url);
    if (image.isNull()) {
      if (auto bytes = web_image_cache_detail::download(url); bytes && !bytes->empty()) {
        image = gfx::Image::decode(*bytes);
        // The result is ignored: an image that could not be stored is still delivered.
        sm_cacheWebImageWithImageData(*bytes, url);
      }
    }
    // Runs on every outcome; the completion gets a null image when the download brings nothing.
    fnd::DispatchQueue::mainQueue().async([completion, image] {
      if (completion) completion(image);
    });
  });
}

}  // namespace yrk
