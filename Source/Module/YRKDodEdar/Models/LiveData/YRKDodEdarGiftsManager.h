#pragma once
// The gift catalogue of the live rooms: the gifts a viewer can send, fetched from the live web
// server ("/wap/data/hit/yTaiPresent.json") and kept as a keyed archive ("DodEdarGifts.data" in
// Documents).
//
// File: {"header": {"vs": version text}, "data": [{"id", "type", "pName", "pDoc", "pUrl",
// "dUrl", "countid", "pCoin", "isLink"}]}. Every entry value is read as text first (a number as
// its decimal text, null or missing as "", a list joined by ","); the integer fields take the
// text's leading decimal integer (12.5 gives 12, no digits 0); "isLink" makes a combo gift only
// when it reads as the integer 1 ("true" does not). "data" that is no list gives an empty list;
// entries that are no objects are skipped.
//
// Refresh (requestRemoteGiftData, on a global queue of default priority): the file is fetched
// through YRKLiveFetch (live hosts only); a failure or a file without "header"."vs" changes
// nothing; the same version as the installed one changes nothing; any other version (a lower one
// too) builds a new cache, hands every non-empty picture address to the prefetcher in one call,
// tells the delegate (on the fetching thread) when the installed list held no gifts, installs the
// new cache whole and writes the archive atomically (a failed write is only logged).
//
// The installed cache is swapped as one reference under a lock; readers on the main thread see
// the whole old list or the whole new one.
//
// Gift messages (YRKGiftMsgModel): one sender's gift or one combo batch. Two distinct messages
// are equal when their user ids are equal and not empty, their gifts have one id and the other
// message's gift is a combo gift.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Foundation/KeyedArchiver.h"
#include "Foundation/Object.h"
#include "Foundation/Value.h"
#include "YRKLiveFetch.h"

namespace yrk {

class YRKGiftModel : public fnd::Object, public fnd::Coding {
  FND_CLASS(YRKGiftModel)

 public:
  // The display kinds of `giftType`; any other value is a plain gift.
  static constexpr int32_t kAnimatedPicture = 2;
  static constexpr int32_t kFireworks = 3;
  static constexpr int32_t kCar = 4;
  static constexpr int32_t kBoat = 5;
  static constexpr int32_t kRedEnvelope = 6;

  YRKGiftModel() = default;
  // One entry of the file.
  static std::shared_ptr<YRKGiftModel> fromJson(const fnd::Value& entry);

  int32_t giftId() const { return giftId_; }
  void setGiftId(int32_t v) { giftId_ = v; }
  int32_t giftType() const { return giftType_; }
  void setGiftType(int32_t v) { giftType_ = v; }
  const std::string& giftName() const { return giftName_; }
  void setGiftName(std::string v) { giftName_ = std::move(v); }
  const std::string& giftDescrip() const { return giftDescrip_; }
  void setGiftDescrip(std::string v) { giftDescrip_ = std::move(v); }
  const std::string& giftImgUrl() const { return giftImgUrl_; }
  void setGiftImgUrl(std::string v) { giftImgUrl_ = std::move(v); }
  const std::string& msgImgUrl() const { return msgImgUrl_; }
  void setMsgImgUrl(std::string v) { msgImgUrl_ = std::move(v); }
  int32_t countid() const { return countid_; }
  void setCountid(int32_t v) { countid_ = v; }
  int32_t price() const { return price_; }
  void setPrice(int32_t v) { price_ = v; }
  bool allowHit() const { return allowHit_; }
  void setAllowHit(bool v) { allowHit_ = v; }

  // Gifts are equal when their ids are.
  bool isEqual(const YRKGiftModel& other) const { return giftId_ == other.giftId_; }

  void encodeWithCoder(fnd::KeyedArchiver& coder) const override;
  void initWithCoder(const fnd::KeyedUnarchiver& coder) override;

 private:
  int32_t giftId_ = 0, giftType_ = 0, countid_ = 0, price_ = 0;
  std::string giftName_, giftDescrip_, giftImgUrl_, msgImgUrl_;
  bool allowHit_ = false;
};

using YRKGiftModelPtr = std::shared_ptr<YRKGiftModel>;
using YRKGiftList = std::vector<YRKGiftModelPtr>;

class YRKGiftModelCache : public fnd::Object, public fnd::Coding {
  FND_CLASS(YRKGiftModelCache)

 public:
  YRKGiftModelCache() = default;
  // The cache of a parsed file; `prefetch` (when set) gets every non-empty picture address, the
  // gift's picture then its animated one, in one call.
  static std::shared_ptr<YRKGiftModelCache> initWithJsonDic(
      const fnd::Value& json, const std::function<void(const std::vector<std::string>&)>& prefetch = nullptr);

  const std::string& version() const { return version_; }
  void setVersion(std::string v) { version_ = std::move(v); }
  const YRKGiftList& gifts() const { return gifts_; }
  void setGifts(YRKGiftList v) { gifts_ = std::move(v); }

  void encodeWithCoder(fnd::KeyedArchiver& coder) const override;
  void initWithCoder(const fnd::KeyedUnarchiver& coder) override;

 private:
  std::string version_;
  YRKGiftList gifts_;
};

class YRKGiftMsgModel : public fnd::Object {
  FND_CLASS(YRKGiftMsgModel)

 public:
  YRKGiftMsgModel() = default;
  YRKGiftMsgModel(YRKGiftModelPtr model, int64_t hitCount) : model_(std::move(model)), hitCount_(hitCount) {}

  const YRKGiftModelPtr& model() const { return model_; }
  void setModel(YRKGiftModelPtr v) { model_ = std::move(v); }
  int64_t hitCount() const { return hitCount_; }
  void setHitCount(int64_t v) { hitCount_ = v; }
  const std::string& userId() const { return userId_; }
  void setUserId(std::string v) { userId_ = std::move(v); }
  const std::string& userName() const { return userName_; }
  void setUserName(std::string v) { userName_ = std::move(v); }
  const std::string& userIconUrl() const { return userIconUrl_; }
  void setUserIconUrl(std::string v) { userIconUrl_ = std::move(v); }

  bool isEqual(const YRKGiftMsgModel& other) const;

 private:
  YRKGiftModelPtr model_;
  int64_t hitCount_ = 0;
  std::string userId_, userName_, userIconUrl_;
};

class YRKGiftsManagerDelegate {
 public:
  virtual ~YRKGiftsManagerDelegate() = default;
  // On the fetching thread: the first list of a manager that had none.
  virtual void onFirstReceiveGiftData(const YRKGiftList& gifts) = 0;
};

class YRKDodEdarGiftsManager {
 public:
  static constexpr char kGiftListPath[] = "/wap/data/hit/yTaiPresent.json";
  static constexpr char kArchiveName[] = "DodEdarGifts.data";

  struct Options {
    YRKLiveFetch::Policy policy;
    std::string archivePath;
    // The picture prefetcher (default: the shared image cache, asked on the main queue).
    std::function<void(const std::vector<std::string>&)> prefetch;
    static Options fromConfiguration();
  };

  explicit YRKDodEdarGiftsManager(Options options = Options::fromConfiguration());
  ~YRKDodEdarGiftsManager();
  YRKDodEdarGiftsManager(const YRKDodEdarGiftsManager&) = delete;
  YRKDodEdarGiftsManager& operator=(const YRKDodEdarGiftsManager&) = delete;

  // Starts the refresh on a background queue and returns at once.
  void requestRemoteGiftData();
  // The refresh itself, on the calling thread (blocks on the network).
  void refreshNow();

  YRKGiftList giftModels() const;
  YRKGiftModelPtr modelWithGiftId(int32_t giftId) const;
  std::shared_ptr<YRKGiftModelCache> giftCache() const;
  void setGiftCache(std::shared_ptr<YRKGiftModelCache> cache);
  // Not owned; the delegate must outlive the manager's refreshes or be cleared first.
  void setDelegate(std::weak_ptr<YRKGiftsManagerDelegate> delegate);
  // Whether a started refresh is still running.
  bool isRefreshing() const;

  // The classes of the archive.
  static void registerClasses(fnd::ClassRegistry& registry);

 private:
  struct Shared;
  std::shared_ptr<Shared> shared_;
};

}  // namespace yrk
