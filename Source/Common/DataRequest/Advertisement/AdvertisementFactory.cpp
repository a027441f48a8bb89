/*
 * Keeps the advertising slots, red points and marquee data that the server delivers, holding a
 * live copy in memory and an archive in a folder. Market pushes enter through
 * vcMsgCenterPushProcess and socket pushes through vcWebSocketPushData; documents fetched by URL
 * are parsed on a background queue and applied on the main queue. Each new slot list is compared
 * with the live one before it replaces it, because that comparison decides which slots lose their
 * stored click and close state. The code here takes no locks around its members, and its delayed
 * work holds the factory weakly, so late results are dropped once it is gone.
 */
#include "AdvertisementFactory.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "ADDataItem2988.h"
#include "ADDataStockItem2988.h"
#include "ADDataSubItem2988.h"
#include "AdMarquAdvItem.h"
#include "AdMarquAdvSubItem.h"
#include "AdMarquInfoItem.h"
#include "AdUpPullInfoItem.h"
#include "AdvertisementLogger.h"
#include "CMLogMessage.h"
#include "DLDataManagement.h"
#include "DLMsgCenterModuleBase.h"
#include "DLUserManagement.h"
#include "Foundation/Date.h"
#include "Foundation/DateFormatter.h"
#include "Foundation/Dispatch.h"
#include "Foundation/FileSystem.h"
#include "Foundation/Json.h"
#include "Foundation/KeyedArchiver.h"
#include "Foundation/Sandbox.h"
#include "Foundation/Uuid.h"
#include "KeyedArchiver.h"
#include "MRDPushPackageData.h"
#include "SystemInfoFunc.h"
#include "WMDAdvertiseInfo2988.h"
#include "WMDAdvertiseInfoMarqu.h"
#include "WMDAdvertiseInfoWbSock.h"
#include "WMDRedPointInfo2988.h"
#include "YRKAppContext.h"
#include "YRKMarketDataInterface+Push.h"
#include "YRKMarketPushDataModule.h"
#include "YRKSocketDataRequest.h"
#include "YRKWebSocketResponse.h"

namespace yrk {

namespace AdvertisementFactory_detail {

// Slot codes are compared as integers where the Parts look slots up.
int64_t codeOf(const std::string& text) { return YRKWebMarketResponseDataBase::integerOf(fnd::Value(text)); }

// Callers test the result for null before use, so a list entry of another class is passed over.
std::shared_ptr<ADDataItem2988> slotAt(const fnd::Value& list, size_t i) { return list.at(i).objectAs<ADDataItem2988>(); }

// The code is narrowed to 32 bits before it becomes part of the key, so reads, writes and removals
// must all build keys here to meet the same archive. Prefix "isClickImg_" with code 12 gives
// "isClickImg_12".
std::string keyWithCode(const char* prefix, int64_t pcode) { return prefix + std::to_string(static_cast<int32_t>(pcode)); }

// The archives of the advertising feature: exact keys and key prefixes.
constexpr const char* kOwnKeys[] = {AdvertisementFactory::kSlotsKey,   AdvertisementFactory::kCrcKey,
                                    AdvertisementFactory::kRedPointKey, AdvertisementFactory::kMarquKey,
                                    AdvertisementFactory::kRedPointFunKey, AdvertisementFactory::kPushUrlKey,
                                    AdvertisementFactory::kMergeDateKey, "loadingAdKey", "loadingAdNextKey"};
// A new per-slot archive needs its prefix in this list, or cleanOldAdverIfVersion leaves its files
// behind.
constexpr const char* kOwnPrefixes[] = {"YRKAdvertise2988PicData_pcode", "YRKAdvertise2988PreviewData_pcode",
                                        "isDoneAutoPreView", "isClickImg_", "isCloseAd_", "ClickImgDate_",
                                        "AdCloseDate_", "AdvertisementLogger_", "upPullArrary_",
                                        "AdUpPullcurrentIndex_", "AdUpPullLastDate_", "AdUpPulllastVs_"};

// Exact keys must match the whole name, while prefixes only need to match its start.
// "isCloseAd_12" is therefore recognised, and "my_isCloseAd_12" is not.
bool isOwnArchive(const std::string& name) {
  for (const char* key : kOwnKeys)
    if (name == key) return true;
  for (const char* prefix : kOwnPrefixes)
    if (name.rfind(prefix, 0) == 0) return true;
  return false;
}

}  // namespace AdvertisementFactory_detail

namespace AFD = AdvertisementFactory_detail;

// Called from the constructor, so the classes are registered before a factory reads its first
// archive.
void registerAdvertisementDataClasses(fnd::ClassRegistry& registry) {
  registry.add<ADDataItem2988>();
  registry.add<ADDataSubItem2988>();
  registry.add<ADDataStockItem2988>();
  registry.add<AdMarquAdvItem>();
  registry.add<AdMarquAdvSubItem>();
  registry.add<AdMarquInfoItem>();
  registry.add<AdUpPullInfoItem>();
  registry.add<AdvertisementLogger>();
  registry.add<WMDAdvertiseInfo2988, YRKWebMarketResponseDataBase>();
  registry.add<WMDRedPointInfo2988, WMDAdvertiseInfo2988>();
  registry.add<WMDAdvertiseInfoMarqu, YRKWebMarketResponseDataBase>();
}

// ---- creation ----

namespace AdvertisementFactory_detail {

// Holds the factory given to setShared. The pointer lives on the heap and is never freed, so it
// stays usable during static destruction at exit.
std::shared_ptr<AdvertisementFactory>& installed() {
  static auto* factory = new std::shared_ptr<AdvertisementFactory>();
  return *factory;
}

// Fetches the document at `url` off the main queue (bounded like every document), parses it
// there and hands it to `apply` on the main queue while the factory lives. A body that is no
// JSON at all (an error page, a cut-off answer) is a failed download: it reaches nobody, so the
// stored slots or red points stay as they were.
template <class Doc>
void fetchDocument(std::weak_ptr<AdvertisementFactory> weak, std::shared_ptr<AdvertisementDownloader> downloader,
                   const std::string& url,
                   std::function<void(AdvertisementFactory&, const std::shared_ptr<Doc>&)> apply) {
  // The downloader is captured as an owning pointer, so the fetch can finish even if the factory
  // dies meanwhile; only the factory itself is held weakly.
  fnd::DispatchQueue::globalQueue(fnd::DispatchQueue::Priority::High).async([weak, downloader, url, apply] {
    auto body = downloader->fetch(url, AdvertisementDownloader::kMaxDocumentBytes);
    // This parse serves only as a gate and its result is dropped; Doc parses the same body again
    // below.
    if (!body || fnd::json::parse(*body).isAbsent()) return;
    auto doc = std::make_shared<Doc>();
    doc->parseFromData(*body, fnd::Value());
    fnd::DispatchQueue::mainQueue().async([weak, doc, apply] {
      // The lock is taken on the main queue just before applying, and keeps the factory alive for
      // the length of the call.
      if (auto self = weak.lock()) apply(*self, doc);
    });
  });
}

}  // namespace AdvertisementFactory_detail

std::shared_ptr<AdvertisementFactory> AdvertisementFactory::create() { return create(Options{}); }

// Construction has two steps because start() needs shared_from_this, which works only once a
// shared_ptr owns the object. The constructor therefore registers no observers.
std::shared_ptr<AdvertisementFactory> AdvertisementFactory::create(Options options) {
  auto factory = std::make_shared<AdvertisementFactory>(PrivateTag{}, std::move(options));
  factory->start();
  return factory;
}

AdvertisementFactory& AdvertisementFactory::sharedAdvertisementFactory() {
  // A factory installed through setShared takes precedence over the lazily created one. The caller
  // gets a plain reference, which does not keep an installed factory alive after it is replaced.
  if (auto& installed = AFD::installed()) return *installed;
  // Kept for the whole run and never destroyed at exit, when the push module it observes may be
  // gone already.
  static fnd::DispatchOnce once;
  static auto* shared = new std::shared_ptr<AdvertisementFactory>();
  once([] { *shared = create(); });
  return **shared;
}

// Returns the previously installed factory so that the caller can put it back later. Passing null
// makes sharedAdvertisementFactory fall back to its own instance.
std::shared_ptr<AdvertisementFactory> AdvertisementFactory::setShared(std::shared_ptr<AdvertisementFactory> factory) {
  return std::exchange(AFD::installed(), std::move(factory));
}

// Fills each option left empty with its default, so later code can use the folders, the downloader
// and the user lookup without checking where they came from.
AdvertisementFactory::AdvertisementFactory(PrivateTag, Options options) : options_(std::move(options)) {
  registerAdvertisementDataClasses();
  registerPushReplyClasses();
  archiveFolder_ = options_.archiveFolder.empty() ? KeyedArchiver::defaultArchiveDirectory() : options_.archiveFolder;
  poolFolder_ = options_.poolFolder.empty() ? fnd::fs::joinPath(fnd::Sandbox::documents(), "adverPool")
                                            : options_.poolFolder;
  downloader_ = options_.downloader ? options_.downloader : std::make_shared<AdvertisementDownloader>();
  objectTag_ = fnd::uuidString();
  if (!options_.loggedInUser) {
    // The user is looked up at each call rather than captured here, so a login or logout after
    // construction is noticed.
    options_.loggedInUser = []() -> std::optional<UserCard> {
      const DLUserManagement& user = DLUserManagement::sharedDLUserManagement();
      if (!user.isLogin()) return std::nullopt;
      return UserCard{user.userName(), user.userLevel(), user.userPoints()};
    };
  }
}

// The market observer is removed under the same name and number that start() used, and only if the
// option made start() register it.
AdvertisementFactory::~AdvertisementFactory() {
  fnd::NotificationCenter::defaultCenter().removeObserver(this);
  if (options_.observeMarket) {
    YRKMarketPushDataModule::sharedInstance()->removeObserverNotificationForObjserver(this, kPushName, 2988);
  }
}

// The socket request is created before the early return, so it exists even when market observation
// is switched off.
void AdvertisementFactory::start() {
  sockRequest_ = YRKDataRequest::create<YRKSocketDataRequest>();
  if (!options_.observeMarket) return;
  std::weak_ptr<AdvertisementFactory> weak = sharedAs<AdvertisementFactory>();
  YRKMarketPushDataModule::sharedInstance()->setObserverNotificationForObserver(
      shared_from_this(), kPushName, 2988, [weak](fnd::Object&, const fnd::Notification& note) {
        if (auto self = weak.lock()) self->vcMsgCenterPushProcess(note);
      });
  fnd::NotificationCenter::defaultCenter().addObserver(shared_from_this(), kDLDataManagementDidConnectToMarketServer,
                                                       nullptr, [weak](const fnd::Notification&) {
                                                         if (auto self = weak.lock())
                                                           self->handleConnectToMarketServerNotifciation();
                                                       });
  // Made after the market channel connected (its notice is gone by then): subscribe now.
  if (DLMsgCenterModuleBase::isDefaultMarketConnected()) scheduleSubscription();
}

std::string AdvertisementFactory::downLoadFinishNotificationName(int64_t pcode) {
  return std::string(kDownLoadFinishNotification) + std::to_string(pcode);
}

std::string AdvertisementFactory::deviceName() const {
  return options_.deviceName ? options_.deviceName() : SystemInfoFunc::deviceName();
}

// ---- archives ----

bool AdvertisementFactory::archiveValue(const std::string& key, const fnd::Value& value) const {
  // The folder is created on every write, so the first write works even when the folder does not
  // exist yet. Each value becomes a file named after its key.
  fnd::fs::createDirectories(archiveFolder_);
  return fnd::archiveRootObject(value, fnd::fs::joinPath(archiveFolder_, key));
}

fnd::Value AdvertisementFactory::unarchiveValue(const std::string& key) const {
  return fnd::unarchiveValueWithFile(fnd::fs::joinPath(archiveFolder_, key));
}

bool AdvertisementFactory::archiveObject(const std::string& key, const fnd::Object& object) const {
  return KeyedArchiver::archiverObjectWithKeyDirectory(object, key, archiveFolder_);
}

fnd::ObjectPtr AdvertisementFactory::unarchiveObject(const std::string& key) const {
  return KeyedArchiver::unarchiverObjectWithKeyDirectory(key, archiveFolder_);
}

void AdvertisementFactory::removeArchive(const std::string& key) const {
  fnd::fs::remove(fnd::fs::joinPath(archiveFolder_, key));
}

void AdvertisementFactory::cleanOldAdverOnVersion821() {
  auto& context = YRKAppContext::sharedInstance();
  cleanOldAdverIfVersion(context.isFirstTimeUseThisVersion(), context.currentVersionNum());
}

// Acts only on the first run of exactly "8.21"; a version such as "8.21.1" does not match.
void AdvertisementFactory::cleanOldAdverIfVersion(bool firstRunOfVersion, const std::string& version) {
  if (!firstRunOfVersion || version != "8.21") return;
  std::error_code ec;
  // With the error code overload, a missing or unreadable folder gives an empty iteration instead
  // of an exception.
  for (const auto& entry : std::filesystem::directory_iterator(archiveFolder_, ec)) {
    const std::string name = entry.path().filename().string();
    if (AFD::isOwnArchive(name)) std::filesystem::remove(entry.path(), ec);
  }
  // The copies in memory must go together with the files. Otherwise the getters would keep serving
  // the old data, and the next subscription would still send the old crc.
  advertisementData_.reset();
  redPointData_.reset();
  marquData_.reset();
  crc_.reset();
}

// ---- subscription and market pushes ----

void AdvertisementFactory::handleConnectToMarketServerNotifciation() { scheduleSubscription(); }

// Shared by the connect notice and start(), so both paths wait the same delay before subscribing.
void AdvertisementFactory::scheduleSubscription() {
  std::weak_ptr<AdvertisementFactory> weak = sharedAs<AdvertisementFactory>();
  fnd::DispatchQueue::mainQueue().after(kSubscribeDelay, [weak] {
    if (auto self = weak.lock()) self->register2988AdvertisementInterFace();
  });
}

void AdvertisementFactory::register2988AdvertisementInterFace() {
  // Sends the crc of the last processed push. After a restart crc() takes it from the archive, so
  // the value carries over between runs.
  const fnd::Value request = YRKMarketDataInterfacePush::makeRequestAdverData(2, 7, 1, 820, crc(), 0, false);
  std::weak_ptr<AdvertisementFactory> weak = sharedAs<AdvertisementFactory>();
  sockRequest_->sendRequestIsSubReqCompletionSuccessFailure(
      request, false, [](const fnd::Value&) {},
      [weak](const fnd::Value&) {
        // Success clears the count, so the retry limit applies to failures in a row.
        if (auto self = weak.lock()) self->subscribeFailures_ = 0;
      },
      [weak](const fnd::Value&) {
        auto self = weak.lock();
        if (!self) return;
        // The count is raised before the comparison, so the first attempt does not use up a retry.
        // With a limit of 3, failures 1, 2 and 3 each send again at once and the fourth stops.
        if (++self->subscribeFailures_ <= kMaxSubscribeRetries) self->register2988AdvertisementInterFace();
      });
}

// The package is looked for under "RspMetaData" in the user info first, then as the notification's
// object. A notification that carries neither is ignored.
void AdvertisementFactory::vcMsgCenterPushProcess(const fnd::Notification& notification) {
  const fnd::Value message = notification.userInfo.isDictionary() ? notification.userInfo : fnd::Value();
  auto push = message["RspMetaData"].objectAs<MRDPackageData2988>();
  if (!push && notification.object) push = std::dynamic_pointer_cast<MRDPackageData2988>(notification.object);
  if (!push) return;
  processMarketPush(push->type(), push->crc(), push->url());
}

// The crc is stored for every type, even one without a case below, and before any download starts.
// It thus records the last push received, not the last document applied.
void AdvertisementFactory::processMarketPush(int16_t type, int32_t crc, const std::string& url) {
  setCrc(crc);
  switch (type) {
    case 2:
      _downLoadRedPointConfigWithUrl(url);
      break;
    case 4:
      // Unlike the red point case, this text is not fetched: the method parses it directly as the
      // marquee document.
      _downLoadMarquConfigWithUrl(url);
      break;
    default:
      break;
  }
}

int32_t AdvertisementFactory::crc() {
  // The archive is read once and then cached; cleanOldAdverIfVersion empties the cache to force
  // another read.
  if (!crc_) crc_ = static_cast<int32_t>(unarchiveValue(kCrcKey).intValue());
  return *crc_;
}

void AdvertisementFactory::setCrc(int32_t crc) {
  crc_ = crc;
  // Stored as 64 bits and narrowed again in crc(), so every 32-bit value, negative ones included,
  // survives the round trip.
  archiveValue(kCrcKey, fnd::Value(int64_t(crc)));
}

// ---- red points ----

std::shared_ptr<WMDRedPointInfo2988> AdvertisementFactory::redPointData() {
  // May stay null, since no empty object is made here; callers must check. A null result is not
  // remembered, so the next call tries the archive again.
  if (!redPointData_) redPointData_ = std::dynamic_pointer_cast<WMDRedPointInfo2988>(unarchiveObject(kRedPointKey));
  return redPointData_;
}

fnd::Value AdvertisementFactory::getRedPoint2988Data() {
  auto data = redPointData();
  return data ? data->dataList() : fnd::Value();
}

// Drops every entry with the given id from both the cached document and the archive. The result
// tells whether the archive was written, not whether an entry matched; it is false when no red
// point data exists.
bool AdvertisementFactory::removeRedPoint2988DataWithCountId(int64_t countId) {
  auto data = redPointData();
  if (!data) return false;
  fnd::Value kept = fnd::Value::array();
  for (const fnd::Value& entry : data->dataList().items())
    if (YRKWebMarketResponseDataBase::integerOf(entry["countid"]) != countId) kept.append(entry);
  data->setDataList(kept);
  return archiveObject(kRedPointKey, *data);
}

fnd::Value AdvertisementFactory::redPointCountIds() const {
  const fnd::Value ids = unarchiveValue(kRedPointFunKey);
  return ids.isArray() ? ids : fnd::Value::array();
}

void AdvertisementFactory::setRedPointCountIds(const fnd::Value& ids) {
  // An empty list is ignored, so the stored ids cannot be cleared through this method.
  if (ids.count() == 0) return;
  archiveValue(kRedPointFunKey, ids);
}

void AdvertisementFactory::_downLoadRedPointConfigWithUrl(const std::string& url) {
  AFD::fetchDocument<WMDRedPointInfo2988>(
      sharedAs<AdvertisementFactory>(), downloader_, url,
      [](AdvertisementFactory& self, const std::shared_ptr<WMDRedPointInfo2988>& doc) {
        self.applyRedPointDocument(doc);
      });
}

void AdvertisementFactory::applyRedPointDocument(const std::shared_ptr<WMDRedPointInfo2988>& doc) {
  auto stored = redPointData();
  // A document with the version already stored is dropped whole: no notification, no write.
  if (stored && stored->vs() == doc->vs()) return;
  if (doc->dataList().count() > 0) {
    fnd::Value changed = fnd::Value::array();
    const fnd::Value old = stored ? stored->dataList() : fnd::Value::array();
    for (const fnd::Value& entry : doc->dataList().items()) {
      const int64_t id = YRKWebMarketResponseDataBase::integerOf(entry["countid"]);
      // With no earlier entries there is nothing to compare against, so every id in the document
      // counts as changed.
      if (old.count() == 0) {
        changed.append(fnd::Value(id));
        continue;
      }
      for (const fnd::Value& was : old.items()) {
        // Against an existing list, an id is reported when its stored entry has a different
        // version. With old entries 5 and 6 at "1" and new ones 5 at "2" and 6 at "1", only 5 is
        // reported.
        if (YRKWebMarketResponseDataBase::integerOf(was["countid"]) == id &&
            YRKWebMarketResponseDataBase::textFor(was, "vs") != YRKWebMarketResponseDataBase::textFor(entry, "vs")) {
          changed.append(fnd::Value(id));
          break;
        }
      }
    }
    if (changed.count() > 0) {
      // The same ids go into the archive and the notification, and they are saved first, so an
      // observer can also read them back with redPointCountIds.
      setRedPointCountIds(changed);
      fnd::NotificationCenter::defaultCenter().post(kRedPointNotification, nullptr,
                                                    fnd::Value::dictionary({{kRedPointFunKey, changed}}));
    }
  }
  // Reached for an empty document with a new version too, which then replaces the old list without
  // a notification.
  redPointData_ = doc;
  archiveObject(kRedPointKey, *doc);
}

// ---- marquee ----

std::shared_ptr<WMDAdvertiseInfoMarqu> AdvertisementFactory::marquData() {
  // Never returns null: without a usable archive an empty object is created. It stays in memory
  // only, until a document with content is archived.
  if (!marquData_) {
    marquData_ = std::dynamic_pointer_cast<WMDAdvertiseInfoMarqu>(unarchiveObject(kMarquKey));
    if (!marquData_) marquData_ = std::make_shared<WMDAdvertiseInfoMarqu>();
  }
  return marquData_;
}

void AdvertisementFactory::_downLoadMarquConfigWithUrl(const std::string& text) {
  // A scratch object tries the text first, so a document with neither adverts nor trading infos
  // leaves the live data, the archive and the observers untouched.
  WMDAdvertiseInfoMarqu fresh;
  fresh.parseFromData(text);
  const bool hasAdvs = fresh.advs() && fresh.advs()->advList().count() > 0;
  const bool hasInfos = fresh.infos() && fresh.infos()->tradings().count() > 0;
  if (!hasAdvs && !hasInfos) return;
  auto live = marquData();
  // The live object is parsed into rather than replaced, so code that already holds the pointer
  // from marquData() sees the new content.
  live->parseFromData(text);
  archiveObject(kMarquKey, *live);
  fnd::NotificationCenter::defaultCenter().post(kMarquNotification);
}

// ---- slots ----

std::shared_ptr<WMDAdvertiseInfo2988> AdvertisementFactory::archivedSlots() const {
  // Goes to the archive and bypasses the live list. The update methods rely on this to get the
  // previously stored records; null means nothing usable is stored.
  return std::dynamic_pointer_cast<WMDAdvertiseInfo2988>(unarchiveObject(kSlotsKey));
}

std::shared_ptr<WMDAdvertiseInfo2988> AdvertisementFactory::advertisementData() {
  if (!advertisementData_) {
    advertisementData_ = archivedSlots();
    if (!advertisementData_) advertisementData_ = std::make_shared<WMDAdvertiseInfo2988>();
  }
  return advertisementData_;
}

// Changes memory only, the archive stays as it is. Setting null makes the next advertisementData()
// call load from the archive again.
void AdvertisementFactory::setAdvertisementData(std::shared_ptr<WMDAdvertiseInfo2988> data) {
  advertisementData_ = std::move(data);
}

// Searches only what is already in memory and never loads the archive, so it finds nothing before
// advertisementData() or an update has run. Codes are compared as exact text here, not as
// integers.
std::shared_ptr<ADDataItem2988> AdvertisementFactory::slotWithCode(const std::string& code) const {
  if (!advertisementData_) return nullptr;
  const fnd::Value& list = advertisementData_->dataList();
  for (size_t i = 0; i < list.count(); ++i)
    if (auto slot = AFD::slotAt(list, i); slot && slot->pcode() == code) return slot;
  return nullptr;
}

// Returns the live record itself, not a copy. The preview and user details set below therefore
// stay visible to everyone who holds that slot.
std::shared_ptr<ADDataItem2988> AdvertisementFactory::getAdversitment2988DataByPcode(int64_t pcode) {
  auto data = advertisementData();
  const fnd::Value& list = data->dataList();
  std::shared_ptr<ADDataItem2988> slot;
  for (size_t i = 0; i < list.count() && !slot; ++i)
    if (auto s = AFD::slotAt(list, i); s && AFD::codeOf(s->pcode()) == pcode) slot = s;
  if (!slot) return nullptr;
  if (slot->hasPreview()) {
    const fnd::Value preview = unarchiveValue(AFD::keyWithCode("YRKAdvertise2988PreviewData_pcode", pcode));
    // The preview is checked when read: it must be larger than the minimum and no larger than the
    // maximum. Otherwise the slot is returned without this archive being applied.
    if (preview.isData() && preview.bytes().size() > kMinPictureBytes &&
        preview.bytes().size() <= AdvertisementDownloader::kMaxPictureBytes) {
      slot->setPreviewData(preview.bytes());
    }
  }
  // Slots of this view type show the user's own details, so their list is replaced by a single
  // entry, with 星 appended to the level and 分 to the points. When no user is logged in, the list
  // stays as it is.
  if (AFD::codeOf(slot->viewtype()) == 3) {
    if (auto user = options_.loggedInUser ? options_.loggedInUser() : std::nullopt) {
      slot->setDataList(fnd::Value::array({fnd::Value::dictionary({
          {"username", user->name},
          {"userLevel", std::to_string(user->level) + "星"},
          {"userpoints", std::to_string(user->points) + "分"},
      })}));
    }
  }
  return slot;
}

fnd::Value AdvertisementFactory::getAdversitment2988PicDataByPcode(int64_t pcode) const {
  const fnd::Value list = unarchiveValue(AFD::keyWithCode("YRKAdvertise2988PicData_pcode", pcode));
  if (!list.isArray()) return fnd::Value();
  // Checked again on reading: an entry that is no picture data or exceeds the bound is missing.
  fnd::Value checked = fnd::Value::array();
  for (const fnd::Value& entry : list.items()) {
    const bool ok = entry.isData() && entry.bytes().size() <= AdvertisementDownloader::kMaxPictureBytes;
    // A rejected entry becomes empty data instead of being left out, so the remaining pictures
    // keep their positions in the list.
    checked.append(ok ? entry : fnd::Value::data(fnd::Bytes()));
  }
  return checked;
}

// Merges pushed slots into the archived list, then makes the result both the live and the stored
// list. A null result means that no parse error was collected. A non-null one can accompany a
// successful merge, because an item that fails to parse does not stop the others.
DLErrorPtr AdvertisementFactory::vcWebSocketPushData(const YRKWSAdResponse& response, bool reset) {
  const auto& items = response.SlotItems();
  auto base = archivedSlots();
  // True when nothing is stored yet, in which case the search for a record to replace is skipped.
  const bool append = !base || base->dataList().count() == 0;
  if (!base) base = std::make_shared<WMDAdvertiseInfo2988>();
  // Leaves before the merge date is written, so an empty push does not look like an update.
  if (items.empty()) return nullptr;
  archiveValue(kMergeDateKey, fnd::Value(fnd::Date::now().timeIntervalSince1970()));

  // Replacing and appending work on this copy, because base is still needed below as the old list
  // for the picture refresh.
  fnd::Value merged = base->dataList().copy();
  fnd::Value errors = fnd::Value::dictionary();
  for (const auto& item : items) {
    if (!item) continue;
    // Unless a reset is asked for, a slot whose stored version is equal or newer ends the merge:
    // stored 5 against pushed 5 or 4 counts as stale. The reason goes to the slot's logger and the
    // method returns before the slot list is touched.
    if (!reset) {
      for (const fnd::Value& entry : merged.items()) {
        auto stored = entry.objectAs<ADDataItem2988>();
        if (stored && stored->pcode() == item->Slot() && stored->slotVersion() >= item->Version()) {
          AdvertisementLogger::logger(AFD::codeOf(item->Slot()), archiveFolder_)
              ->upReason_adverNotUpdate(AdvertisementLogger::kStaleVersionReason);
          return nullptr;
        }
      }
    }
    WMDAdvertiseInfoWbSock parser;
    DLErrorPtr error;
    parser.wbSockParseFromData(item->Slot(), item->Version(), item->DataStr(), &error);
    if (error) {
      // Errors are keyed by slot code, with a fixed key standing in when the item has no code.
      errors.set(fnd::Value(item->Slot().empty() ? std::string("unKnow") : item->Slot()),
                 fnd::Value(error->localizedDescription()));
    }
    auto record = parser.adItem();
    // Records without a code are skipped, since later pushes and lookups could not find them by
    // code.
    if (error || !record || record->pcode().empty()) continue;
    auto logger = AdvertisementLogger::logger(AFD::codeOf(item->Slot()), archiveFolder_);
    // Clears the reason left by an earlier stale push and sets the download state back, as the
    // slot now has a new record.
    logger->upReason_adverNotUpdate("");
    logger->upDateDownLoadState(AdvertisementLogger::kNotStarted);
    bool replaced = false;
    if (!append) {
      for (size_t i = 0; i < merged.count(); ++i) {
        auto stored = AFD::slotAt(merged, i);
        if (stored && stored->pcode() == record->pcode()) {
          // Replacing in place keeps the slot's position in the list; a slot not found goes to the
          // end.
          merged.replace(i, record);
          replaced = true;
          break;
        }
      }
    }
    if (!replaced) merged.append(record);
  }
  DLErrorPtr result;
  if (errors.count() > 0) result = DLError::make("WbSockParseDataErrorInfos", 101, errors);

  const auto old = base;
  advertisementData();  // the current records, for the reset rule
  // Must run before advertisementData_ is reassigned. After the swap each slot would be compared
  // with itself, no difference would show, and old close and click state would survive.
  _resetAdvertiesmentStateWithArry(merged);
  auto list = std::make_shared<WMDAdvertiseInfo2988>();
  list->setDataList(merged);
  advertisementData_ = list;
  archiveObject(kSlotsKey, *list);
  _handleUndercarriageAd(merged);
  std::weak_ptr<AdvertisementFactory> weak = sharedAs<AdvertisementFactory>();
  // The lambda owns the old list, so the refresh can still compare against it after the delay even
  // though memory and archive have moved on.
  fnd::DispatchQueue::mainQueue().after(kPictureRefreshDelay, [weak, old] {
    if (auto self = weak.lock()) self->_downLoadAdverPicDataToLocal(old);
  });
  return result;
}

// Replaces the whole slot list with the fetched document, where vcWebSocketPushData merges single
// slots.
void AdvertisementFactory::_downLoadAdverConfigWithUrl(const std::string& url) {
  AFD::fetchDocument<WMDAdvertiseInfo2988>(
      sharedAs<AdvertisementFactory>(), downloader_, url,
      [](AdvertisementFactory& self, const std::shared_ptr<WMDAdvertiseInfo2988>& doc) {
        self.advertisementData();
        self._resetAdvertiesmentStateWithArry(doc->dataList());
        self.advertisementData_ = doc;
        // Read before the next line overwrites the archive, or the picture refresh would receive
        // the new list as the old one.
        auto old = self.archivedSlots();
        self.archiveObject(kSlotsKey, *doc);
        self._handleUndercarriageAd(doc->dataList());
        self._downLoadAdverPicDataToLocal(old);
      });
}

void AdvertisementFactory::_archiverAdverise2988Url(const std::string& url) {
  // An empty address is ignored and the stored one kept.
  if (!url.empty()) archiveValue(kPushUrlKey, fnd::Value(url));
}

std::string AdvertisementFactory::pushUrl() const { return unarchiveValue(kPushUrlKey).stringValue(); }

// Despite its name, this gives the time of the last socket merge, as written by
// vcWebSocketPushData, and an empty string if none is stored.
std::string AdvertisementFactory::crcModificationDate() const {
  const fnd::Value date = unarchiveValue(kMergeDateKey);
  if (!date.isNumber()) return "";
  return fnd::DateFormatter::format(fnd::Date(date.doubleValue()), "yyyy-MM-dd HH:mm:ss");
}

// Clears the click and close state of slots whose settings changed, so that a changed advert
// starts afresh. Slots with no counterpart in the live list are left alone.
void AdvertisementFactory::_resetAdvertiesmentStateWithArry(const fnd::Value& slots) {
  for (const fnd::Value& entry : slots.items()) {
    auto fresh = entry.objectAs<ADDataItem2988>();
    if (!fresh) continue;
    // The current record: the live list's slot of the same code.
    std::shared_ptr<ADDataItem2988> current;
    if (advertisementData_) {
      const fnd::Value& list = advertisementData_->dataList();
      for (size_t i = 0; i < list.count() && !current; ++i)
        if (auto s = AFD::slotAt(list, i); s && AFD::codeOf(s->pcode()) == AFD::codeOf(fresh->pcode())) current = s;
    }
    if (!current) continue;
    // Any single difference is enough. The data lists are compared by length only, so going from
    // two entries to three resets the slot, while two entries with other content do not.
    const bool differs = fresh->slotVersion() != current->slotVersion() || fresh->vs() != current->vs() ||
                         fresh->closetype() != current->closetype() || fresh->playstyle() != current->playstyle() ||
                         fresh->intervals() != current->intervals() ||
                         AFD::codeOf(fresh->viewtype()) != AFD::codeOf(current->viewtype()) ||
                         fresh->dataList().count() != current->dataList().count();
    if (differs) _restAdvertiesmentItemStateByPcode(AFD::codeOf(fresh->pcode()));
  }
}

// Forgets the stored dates, sets both flags to false and takes the code off the closed list, after
// which getIsRestartByPcde returns true for it.
void AdvertisementFactory::_restAdvertiesmentItemStateByPcode(int64_t pcode) {
  removeArchive(AFD::keyWithCode("AdCloseDate_", pcode));
  removeArchive(AFD::keyWithCode("ClickImgDate_", pcode));
  saveIsCloseAd(false, pcode);
  saveIsClickImg(false, pcode);
  // Removes every occurrence, because addPcodeToadCloses does not check for duplicates.
  adCloses_.erase(std::remove(adCloses_.begin(), adCloses_.end(), pcode), adCloses_.end());
}

// Announces slots that report isUndercarriageAd as finished; callers run it after the new list is
// live and archived.
void AdvertisementFactory::_handleUndercarriageAd(const fnd::Value& slots) {
  for (const fnd::Value& entry : slots.items()) {
    auto slot = entry.objectAs<ADDataItem2988>();
    if (slot && slot->isUndercarriageAd()) postFinish(AFD::codeOf(slot->pcode()));
  }
}

void AdvertisementFactory::postFinish(int64_t pcode) {
  const std::string name = downLoadFinishNotificationName(pcode);
  // Queued even when already on the main queue, so observers run after the current update has
  // returned. The name is captured by value, so the factory need not outlive the call.
  fnd::DispatchQueue::mainQueue().async([name] { fnd::NotificationCenter::defaultCenter().post(name); });
}

// ---- per-slot state ----

bool AdvertisementFactory::getIsRestartByPcde(int64_t pcode) const {
  // The closed list is kept in memory only, so a new factory answers true for every code, whatever
  // the archived isCloseAd_ flag says.
  return std::find(adCloses_.begin(), adCloses_.end(), pcode) == adCloses_.end();
}

void AdvertisementFactory::addPcodeToadCloses(int64_t pcode) { adCloses_.push_back(pcode); }

void AdvertisementFactory::saveIsClickImg(bool clicked, int64_t pcode) {
  archiveValue(AFD::keyWithCode("isClickImg_", pcode), fnd::Value(clicked));
}

bool AdvertisementFactory::loadIsClickImgByPcode(int64_t pcode) const {
  return unarchiveValue(AFD::keyWithCode("isClickImg_", pcode)).boolValue();
}

void AdvertisementFactory::saveIsCloseAd(bool closed, int64_t pcode) {
  archiveValue(AFD::keyWithCode("isCloseAd_", pcode), fnd::Value(closed));
}

bool AdvertisementFactory::loadIsCloseAdByPcode(int64_t pcode) const {
  return unarchiveValue(AFD::keyWithCode("isCloseAd_", pcode)).boolValue();
}

// Passing no date deletes the stored one.
void AdvertisementFactory::saveClickImgDate(std::optional<double> date, int64_t pcode) {
  if (date) archiveValue(AFD::keyWithCode("ClickImgDate_", pcode), fnd::Value(*date));
  else removeArchive(AFD::keyWithCode("ClickImgDate_", pcode));
}

// Reading consumes the date: the archive is removed, so a second call returns nothing until
// saveClickImgDate stores a date again. Callers must keep the value if they need it later.
std::optional<double> AdvertisementFactory::loadClickImgDateByPcode(int64_t pcode) {
  const std::string key = AFD::keyWithCode("ClickImgDate_", pcode);
  const fnd::Value date = unarchiveValue(key);
  removeArchive(key);
  return date.isNumber() ? std::optional<double>(date.doubleValue()) : std::nullopt;
}

void AdvertisementFactory::saveAdCloseDate(std::optional<double> date, int64_t pcode) {
  if (date) archiveValue(AFD::keyWithCode("AdCloseDate_", pcode), fnd::Value(*date));
  else removeArchive(AFD::keyWithCode("AdCloseDate_", pcode));
}

// Consumes the stored close date in the same way as loadClickImgDateByPcode, so it should be
// called once per decision.
std::optional<double> AdvertisementFactory::loadAdCloseDateByPcode(int64_t pcode) {
  const std::string key = AFD::keyWithCode("AdCloseDate_", pcode);
  const fnd::Value date = unarchiveValue(key);
  removeArchive(key);
  return date.isNumber() ? std::optional<double>(date.doubleValue()) : std::nullopt;
}

// The key is the prefix directly followed by the full 64-bit code, without keyWithCode;
// setDoneAutoPreView must build it the same way.
bool AdvertisementFactory::isDoneAutoPreView(int64_t pcode) const {
  return unarchiveValue("isDoneAutoPreView" + std::to_string(pcode)).boolValue();
}

void AdvertisementFactory::setDoneAutoPreView(bool done, int64_t pcode) {
  archiveValue("isDoneAutoPreView" + std::to_string(pcode), fnd::Value(done));
}

// ---- report ----

std::string AdvertisementFactory::slotReport(int64_t pcode) {
  // Fetching the slot for the report has the usual side effects of that lookup: preview data and
  // user details may be set on the live record.
  return AdvertisementLogger::logger(pcode, archiveFolder_)
      ->report(getAdversitment2988DataByPcode(pcode), getAdversitment2988PicDataByPcode(pcode));
}

}  // namespace yrk
