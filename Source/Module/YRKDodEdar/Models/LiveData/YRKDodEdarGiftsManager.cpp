/*
 * Keeps the gift catalogue in memory, loads it from the archive at construction and replaces it
 * when the server offers another version. A refresh fetches, compares versions, builds a complete
 * new cache, may tell the delegate, then installs and archives it. The manager and its background
 * refreshes share one Shared object, whose mutex guards the cache and delegate references. Lookups
 * work on whichever cache is installed at that moment.
 */
#include "YRKDodEdarGiftsManager.h"

#include <atomic>

#include "CMLogMessage.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Sandbox.h"
#include "Foundation/Text.h"
#include "JSONFormatFunc.h"
#include "YRKURLCacheManager.h"

namespace yrk {

namespace gifts_manager_detail {

// The leading decimal integer of an entry value read as text.
int64_t integerOf(const fnd::Value& entry, const char* key) {
  return fnd::text::longLongValue(JSONFormatFunc::strValueForKey(key, entry));
}

void prefetchShared(const std::vector<std::string>& urls) {
  // The addresses are captured by copy because the block runs after this function has returned.
  // Going through the main queue lets a refresh on a background thread call this directly.
  fnd::DispatchQueue::mainQueue().async([urls] {
    for (const std::string& url : urls)
      YRKURLCacheManager::sharedYRKURLCacheManager().downloadImageWithURL(url, nullptr, nullptr, nullptr);
  });
}

}  // namespace gifts_manager_detail

namespace gmd = gifts_manager_detail;

// ---------------------------------------------------------------- YRKGiftModel

std::shared_ptr<YRKGiftModel> YRKGiftModel::fromJson(const fnd::Value& entry) {
  auto gift = std::make_shared<YRKGiftModel>();
  gift->giftId_ = static_cast<int32_t>(gmd::integerOf(entry, "id"));
  gift->giftType_ = static_cast<int32_t>(gmd::integerOf(entry, "type"));
  gift->countid_ = static_cast<int32_t>(gmd::integerOf(entry, "countid"));
  gift->price_ = static_cast<int32_t>(gmd::integerOf(entry, "pCoin"));
  gift->allowHit_ = gmd::integerOf(entry, "isLink") == 1;
  gift->giftName_ = JSONFormatFunc::strValueForKey("pName", entry);
  gift->giftDescrip_ = JSONFormatFunc::strValueForKey("pDoc", entry);
  gift->giftImgUrl_ = JSONFormatFunc::strValueForKey("pUrl", entry);
  gift->msgImgUrl_ = JSONFormatFunc::strValueForKey("dUrl", entry);
  return gift;
}

void YRKGiftModel::encodeWithCoder(fnd::KeyedArchiver& c) const {
  // The key names and value kinds here must match those in initWithCoder, since the archive is
  // read back by name. A renamed key would no longer find its value in archives already on disk.
  c.encode("giftId", int64_t(giftId_));
  c.encode("giftType", int64_t(giftType_));
  c.encode("giftName", giftName_);
  c.encode("giftDescrip", giftDescrip_);
  c.encode("giftImgUrl", giftImgUrl_);
  c.encode("msgImgUrl", msgImgUrl_);
  c.encode("countid", int64_t(countid_));
  c.encode("price", int64_t(price_));
  c.encode("allowHit", allowHit_);
}

void YRKGiftModel::initWithCoder(const fnd::KeyedUnarchiver& c) {
  giftId_ = static_cast<int32_t>(c.decodeInt("giftId"));
  giftType_ = static_cast<int32_t>(c.decodeInt("giftType"));
  giftName_ = c.decodeString("giftName");
  giftDescrip_ = c.decodeString("giftDescrip");
  giftImgUrl_ = c.decodeString("giftImgUrl");
  msgImgUrl_ = c.decodeString("msgImgUrl");
  countid_ = static_cast<int32_t>(c.decodeInt("countid"));
  price_ = static_cast<int32_t>(c.decodeInt("price"));
  allowHit_ = c.decodeBool("allowHit");
}

// ---------------------------------------------------------------- YRKGiftModelCache

std::shared_ptr<YRKGiftModelCache> YRKGiftModelCache::initWithJsonDic(
    const fnd::Value& json, const std::function<void(const std::vector<std::string>&)>& prefetch) {
  auto cache = std::make_shared<YRKGiftModelCache>();
  cache->version_ = JSONFormatFunc::strValueForKey("vs", json["header"]);
  std::vector<std::string> pictures;
  const fnd::Value data = json["data"];
  if (data.isArray()) {
    for (const fnd::Value& entry : data.items()) {
      // A skipped entry adds neither a gift nor a picture, so both lists describe the same
      // entries.
      if (!entry.isDictionary()) continue;
      auto gift = YRKGiftModel::fromJson(entry);
      // Addresses are not deduplicated: two gifts sharing one picture put it in the list twice.
      if (!gift->giftImgUrl().empty()) pictures.push_back(gift->giftImgUrl());
      if (!gift->msgImgUrl().empty()) pictures.push_back(gift->msgImgUrl());
      cache->gifts_.push_back(std::move(gift));
    }
  }
  // Called once even when no picture was found, so a prefetcher must accept an empty list.
  if (prefetch) prefetch(pictures);
  return cache;
}

void YRKGiftModelCache::encodeWithCoder(fnd::KeyedArchiver& c) const {
  fnd::Value list = fnd::Value::array();
  // Each gift is stored as an object of its own, which is why registerClasses has to name the gift
  // class besides the cache class.
  for (const auto& gift : gifts_) list.append(fnd::Value(std::static_pointer_cast<fnd::Object>(gift)));
  c.encode("version", version_);
  c.encode("gifts", list);
}

// Replaces whatever the cache held. An item that is not a gift casts to null and is dropped, so
// archived lists bring in no null entries; modelWithGiftId dereferences every entry unchecked.
void YRKGiftModelCache::initWithCoder(const fnd::KeyedUnarchiver& c) {
  version_ = c.decodeString("version");
  gifts_.clear();
  for (const fnd::Value& item : c.decode("gifts").items())
    if (auto gift = std::dynamic_pointer_cast<YRKGiftModel>(item.object())) gifts_.push_back(std::move(gift));
}

// ---------------------------------------------------------------- YRKGiftMsgModel

bool YRKGiftMsgModel::isEqual(const YRKGiftMsgModel& other) const {
  if (this == &other) return true;
  // Messages without a user id match only themselves, so two unknown senders are never merged. For
  // one user and gift id the other message's combo flag decides, so the answer can depend on which
  // side is asked.
  if (userId_.empty() || userId_ != other.userId_) return false;
  if (!model_ || !other.model_) return false;
  return model_->giftId() == other.model_->giftId() && other.model_->allowHit();
}

// ---------------------------------------------------------------- YRKDodEdarGiftsManager

struct YRKDodEdarGiftsManager::Shared {
  // Set in the constructor before any refresh can start and not changed afterwards, so refresh
  // reads it without the lock.
  Options options;
  // Guards cache and delegate.
  mutable std::mutex mutex;
  std::shared_ptr<YRKGiftModelCache> cache;
  std::weak_ptr<YRKGiftsManagerDelegate> delegate;
  // A counter and not a flag, because several requested refreshes may overlap; isRefreshing turns
  // false only after the last one ends.
  std::atomic<int> running{0};

  // Returns its own reference, so a caller can go on reading the old cache after a refresh has
  // swapped it out.
  std::shared_ptr<YRKGiftModelCache> installed() const {
    std::lock_guard lock(mutex);
    return cache;
  }
  void refresh();
};

YRKDodEdarGiftsManager::Options YRKDodEdarGiftsManager::Options::fromConfiguration() {
  Options o;
  o.policy = YRKLiveFetch::Policy::fromConfiguration();
  o.archivePath = fnd::Sandbox::documents() + "/" + kArchiveName;
  o.prefetch = gmd::prefetchShared;
  return o;
}

void YRKDodEdarGiftsManager::registerClasses(fnd::ClassRegistry& registry) {
  registry.add<YRKGiftModelCache>();
  registry.add<YRKGiftModel>();
}

YRKDodEdarGiftsManager::YRKDodEdarGiftsManager(Options options) : shared_(std::make_shared<Shared>()) {
  shared_->options = std::move(options);
  fnd::ClassRegistry registry;
  registerClasses(registry);
  // If the archive yields nothing, or an object of another class, the cache stays null and the
  // first successful refresh counts as the first list. No lock is needed, as nobody else holds the
  // shared state yet.
  shared_->cache = std::dynamic_pointer_cast<YRKGiftModelCache>(
      fnd::unarchiveObjectWithFile(shared_->options.archivePath, nullptr, registry));
}

// A refresh under way keeps the shared state alive; it tells no delegate that has gone.
YRKDodEdarGiftsManager::~YRKDodEdarGiftsManager() = default;

void YRKDodEdarGiftsManager::requestRemoteGiftData() {
  // Raised before the block is queued, so isRefreshing is true as soon as this method returns.
  ++shared_->running;
  // Captures the shared state and not the manager, which may be destroyed while the fetch runs.
  fnd::DispatchQueue::globalQueue(fnd::DispatchQueue::Priority::Default).async([shared = shared_] {
    shared->refresh();
    --shared->running;
  });
}

// Runs outside the running count, so isRefreshing does not report it.
void YRKDodEdarGiftsManager::refreshNow() { shared_->refresh(); }

bool YRKDodEdarGiftsManager::isRefreshing() const { return shared_->running.load() > 0; }

void YRKDodEdarGiftsManager::Shared::refresh() {
  YRKLiveFetch::Result result = YRKLiveFetch::fetchJson(kGiftListPath, options.policy);
  if (result.error || !result.json.isDictionary()) {
    CMLOG(CMLogLevelInfo, "gift list: fetch failed: %@", result.error ? result.error->message : std::string("not an object"));
    return;
  }
  const fnd::Value header = result.json["header"];
  // Tested on the raw value, because a null version would read as empty text further down and pass
  // for a real one.
  if (!header.isDictionary() || header["vs"].isAbsent() || header["vs"].isNull()) return;
  const std::string version = JSONFormatFunc::strValueForKey("vs", header);
  const auto old = installed();
  // Versions are compared as text for equality, without order: with "12" installed, "11" replaces
  // it too.
  if (old && old->version() == version) return;

  auto fresh = YRKGiftModelCache::initWithJsonDic(result.json, options.prefetch);
  if (!old || old->gifts().empty()) {
    std::shared_ptr<YRKGiftsManagerDelegate> told;
    {
      std::lock_guard lock(mutex);
      // The lock covers only taking the strong reference. The call comes after it is released, so
      // the delegate may use the manager without deadlock, and the reference keeps the delegate
      // alive meanwhile.
      told = delegate.lock();
    }
    // The new cache is not installed yet: during this call giftModels() still returns the earlier
    // list, so the delegate has to use the list it is given.
    if (told) told->onFirstReceiveGiftData(fresh->gifts());
  }
  {
    std::lock_guard lock(mutex);
    cache = fresh;
  }
  std::string error;
  // Written outside the lock, so readers do not wait for the disk. A failed write leaves the new
  // list in use in memory.
  if (!fnd::archiveRootObject(*fresh, options.archivePath, &error))
    CMLOG(CMLogLevelWarn, "gift list: archive not written: %@", error);
}

YRKGiftList YRKDodEdarGiftsManager::giftModels() const {
  const auto cache = shared_->installed();
  // The vector is a copy, but its gifts are the cache's own objects: changing one changes it for
  // every holder.
  return cache ? cache->gifts() : YRKGiftList();
}

YRKGiftModelPtr YRKDodEdarGiftsManager::modelWithGiftId(int32_t giftId) const {
  const auto cache = shared_->installed();
  if (!cache) return nullptr;
  // With duplicate ids the first gift in list order wins.
  for (const auto& gift : cache->gifts())
    if (gift->giftId() == giftId) return gift;
  return nullptr;
}

std::shared_ptr<YRKGiftModelCache> YRKDodEdarGiftsManager::giftCache() const { return shared_->installed(); }

// Memory only, the archive is not rewritten. After null is set, the next successful refresh
// installs its list whatever the version and tells the delegate.
void YRKDodEdarGiftsManager::setGiftCache(std::shared_ptr<YRKGiftModelCache> cache) {
  std::lock_guard lock(shared_->mutex);
  shared_->cache = std::move(cache);
}

void YRKDodEdarGiftsManager::setDelegate(std::weak_ptr<YRKGiftsManagerDelegate> delegate) {
  // A running refresh looks the delegate up only when it is about to tell it, so a change made
  // during the fetch still counts.
  std::lock_guard lock(shared_->mutex);
  shared_->delegate = std::move(delegate);
}

}  // namespace yrk
