#pragma once
// AdvertisementFactory: the application-wide advertisement manager. It keeps every advertising
// slot the server assigns up to date from three sources, stores it and what derives from it in
// keyed archives, has the pictures of picture slots fetched, keeps the per-slot click and close
// state that decides whether a slot shows, and announces changes. Views never talk to the
// server: they ask the factory for a slot by its code (through AdvertisementConfig) and redraw
// when the factory announces the slot.
//
// Sources:
//  - the subscription of market data type 2988 (body: int16 2, int16 7, int16 1, int16 820,
//    int32 crc; no reply expected), sent 5 s after every connection of the market channel; a
//    failure is resent at once, at most 3 times in a row (a success resets the count);
//  - market pushes of type 2988 (name "Advertisment"): the pushed crc is kept and archived;
//    type 1 needs nothing more (slots come over the WebSocket), type 2 names a red-point
//    configuration to download, type 4 carries the marquee document itself;
//  - the WebSocket advertisement answers (vcWebSocketPushData), the only source of slots:
//    merged into a copy of the archived list (appended when the archive has none, else replaced
//    by code, new codes appended). Unless `reset`, an item whose slot is stored with a version
//    at least as high stops the whole merge (its logger records "2次版本号相同"; only the merge
//    date is kept). Parse errors go out as one error ("WbSockParseDataErrorInfos", 101, the
//    failing slots in the user information) and do not stop the merge.
// After a merge the click and close state of a slot whose version, content version, close
// type, play style, interval, kind or number of advertisements changed is reset, withdrawn slots
// are announced, and 5 s later the pictures of slots whose content version changed are fetched.
//
// Notifications (default centre, main queue, no object): "YRKAdvertisementManagerAdverDownLoad
// FinishNotification<code>" (the slot's data or pictures are ready, or it was withdrawn),
// "YRKAdvertisementManagerRedPointNotification" {"YRKAdRedPointFunKey": changed count ids},
// "YRKAdvertisementManagerMarquNotification".
//
// Archives (keyed archives named by key in the archive folder, default Documents/KeyedArchiver):
// "YRKAdvertiseData2988" slot list, "YRKAdvertiseCrcData2988" crc, "YRKRedPointData2988" red
// points, "YRKAdvertiseInfoMarqu2988" marquee, "YRKAdRedPointFunKey" changed count ids,
// "YRK2988PUSHURL", "vcWebSocketPushDataTimer" (merge date), per slot "YRKAdvertise2988PicData_
// pcode<code>" (pictures), "YRKAdvertise2988PreviewData_pcode<code>", "isDoneAutoPreView<code>",
// "isClickImg_<code>", "isCloseAd_<code>", "ClickImgDate_<code>", "AdCloseDate_<code>" (the two
// dates are deleted when read) and the slot loggers. Pictures are also pooled by URL in
// Documents/adverPool (never cleaned).
//
// Pictures (kind 1 slots): one picture per advertisement, chosen by device model (the third of
// three URLs on "iPhone5,2", "iPhone6,2", "iPhone7,2", "iPhone7,1", "iPhone8,1", "iPhone8,2",
// else the first), fetched on the global low-priority queue through the pool; an entry under
// 1024 bytes counts as missing. Safe forms of this build:
//  - a slot with a picture that could not be fetched is NOT counted as downloaded: its logger
//    goes back to state 0 with the reason, nothing is announced, and the slot is fetched again
//    after a back-off (retryDelay, doubling up to maxRetryDelay, at most maxRetries times; a
//    merge that changes the slot starts afresh); a completeness check during the back-off
//    starts no download;
//  - documents and pictures come only through the AdvertisementDownloader (http(s), allowed
//    hosts, bounded size); stored pictures and pool files are checked against the bound again
//    when read;
//  - cleanOldAdverOnVersion821 deletes only the advertising archives, never the archives of
//    other features that share the folder.
//
// Main thread for everything but the picture work, which runs on the global low-priority queue
// and hops back to the main queue for the logger's state and the announcement.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "AdvertisementDownloader.h"
#include "DLError.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Object.h"
#include "Foundation/Value.h"

namespace yrk {

class ADDataItem2988;
class WMDAdvertiseInfo2988;
class WMDAdvertiseInfoMarqu;
class WMDRedPointInfo2988;
class YRKSocketDataRequest;
class YRKWSAdResponse;

class AdvertisementFactory : public fnd::Object {
  FND_CLASS(AdvertisementFactory)

 public:
  static constexpr char kDownLoadFinishNotification[] = "YRKAdvertisementManagerAdverDownLoadFinishNotification";
  static constexpr char kRedPointNotification[] = "YRKAdvertisementManagerRedPointNotification";
  static constexpr char kMarquNotification[] = "YRKAdvertisementManagerMarquNotification";
  static constexpr char kRedPointFunKey[] = "YRKAdRedPointFunKey";
  static constexpr char kPushName[] = "Advertisment";
  static constexpr char kSlotsKey[] = "YRKAdvertiseData2988";
  static constexpr char kCrcKey[] = "YRKAdvertiseCrcData2988";
  static constexpr char kRedPointKey[] = "YRKRedPointData2988";
  static constexpr char kMarquKey[] = "YRKAdvertiseInfoMarqu2988";
  static constexpr char kPushUrlKey[] = "YRK2988PUSHURL";
  static constexpr char kMergeDateKey[] = "vcWebSocketPushDataTimer";
  static constexpr double kSubscribeDelay = 5;
  static constexpr double kPictureRefreshDelay = 5;
  static constexpr int kMaxSubscribeRetries = 3;
  static constexpr size_t kMinPictureBytes = 1024;

  // The user card that a personal slot (kind 3) shows.
  struct UserCard {
    std::string name;
    int64_t level = 0;
    int64_t points = 0;
  };

  struct Options {
    std::string archiveFolder;  // empty: Documents/KeyedArchiver
    std::string poolFolder;     // empty: Documents/adverPool
    std::shared_ptr<AdvertisementDownloader> downloader;  // null: the configured hosts
    // The machine identifier (default SystemInfoFunc::deviceName).
    std::function<std::string()> deviceName;
    // The logged-in user, none when nobody is logged in (default: the user management).
    std::function<std::optional<UserCard>()> loggedInUser;
    // Register for market pushes and connections (off in tests that drive the factory alone).
    bool observeMarket = true;
    // The back-off of failed picture downloads.
    double retryDelay = 30;
    double maxRetryDelay = 1800;
    int maxRetries = 5;
  };

  static std::shared_ptr<AdvertisementFactory> create();
  static std::shared_ptr<AdvertisementFactory> create(Options options);
  // The application's instance (created once, thread-safe), or the one put in its place.
  static AdvertisementFactory& sharedAdvertisementFactory();
  static AdvertisementFactory& sharedInstance() { return sharedAdvertisementFactory(); }
  // Puts `factory` in the shared one's place (none: the application's own again); answers the one
  // it replaces.
  static std::shared_ptr<AdvertisementFactory> setShared(std::shared_ptr<AdvertisementFactory> factory);

  ~AdvertisementFactory() override;

  // "YRKAdvertisementManagerAdverDownLoadFinishNotification" followed by the code.
  static std::string downLoadFinishNotificationName(int64_t pcode);

  // ---- start-up ----
  // On the first run of version "8.21" only (YRKAppContext), the advertising archives go.
  void cleanOldAdverOnVersion821();
  void cleanOldAdverIfVersion(bool firstRunOfVersion, const std::string& version);

  // ---- sources ----
  void register2988AdvertisementInterFace();
  void handleConnectToMarketServerNotifciation();
  // A market push notification (its dictionary's "RspMetaData" a MRDPackageData2988).
  void vcMsgCenterPushProcess(const fnd::Notification& notification);
  // The push's content: kind, crc and url text.
  void processMarketPush(int16_t type, int32_t crc, const std::string& url);
  // Merges a WebSocket advertisement answer; the error of unparsable slots, or null.
  DLErrorPtr vcWebSocketPushData(const YRKWSAdResponse& response, bool reset);
  void _downLoadRedPointConfigWithUrl(const std::string& url);
  void _downLoadMarquConfigWithUrl(const std::string& text);
  void _downLoadAdverConfigWithUrl(const std::string& url);
  void _archiverAdverise2988Url(const std::string& url);

  // ---- slots ----
  // The live record of the slot (first whose code reads as `pcode`), with the preview bytes
  // attached and, for a personal slot and a logged-in user, the user card as its list.
  std::shared_ptr<ADDataItem2988> getAdversitment2988DataByPcode(int64_t pcode);
  // The slot's archived picture list (data values, empty where missing), or absent.
  fnd::Value getAdversitment2988PicDataByPcode(int64_t pcode) const;
  std::shared_ptr<WMDAdvertiseInfo2988> advertisementData();
  void setAdvertisementData(std::shared_ptr<WMDAdvertiseInfo2988> data);

  // ---- pictures ----
  void _downLoadAdverPicDataToLocal(const std::shared_ptr<WMDAdvertiseInfo2988>& oldList);
  void openDownLoadThread(const std::shared_ptr<ADDataItem2988>& slot);
  bool checkImageAdverDownLoadComplete(int64_t pcode);
  // The bytes of a picture from the pool, else fetched (and pooled); none when nothing came.
  std::optional<fnd::Bytes> _adverDataInImgPoolWithUrl(const std::string& url) const;
  // The URL a slot's advertisement picture is fetched from on this device ("" when none).
  std::string pictureUrlFor(const fnd::Value& imgList) const;
  // Downloads running or in back-off, for tests and the slot report.
  int retryCount(int64_t pcode) const;

  // ---- red points and marquee ----
  std::shared_ptr<WMDRedPointInfo2988> redPointData();
  fnd::Value getRedPoint2988Data();
  bool removeRedPoint2988DataWithCountId(int64_t countId);
  fnd::Value redPointCountIds() const;
  void setRedPointCountIds(const fnd::Value& ids);
  std::shared_ptr<WMDAdvertiseInfoMarqu> marquData();
  int32_t crc();
  void setCrc(int32_t crc);
  // The last merge date "yyyy-MM-dd HH:mm:ss" (local time), "" when none.
  std::string crcModificationDate() const;
  std::string pushUrl() const;

  // ---- per-slot state ----
  bool getIsRestartByPcde(int64_t pcode) const;
  void addPcodeToadCloses(int64_t pcode);
  void saveIsClickImg(bool clicked, int64_t pcode);
  bool loadIsClickImgByPcode(int64_t pcode) const;
  void saveIsCloseAd(bool closed, int64_t pcode);
  bool loadIsCloseAdByPcode(int64_t pcode) const;
  void saveClickImgDate(std::optional<double> date, int64_t pcode);
  std::optional<double> loadClickImgDateByPcode(int64_t pcode);
  void saveAdCloseDate(std::optional<double> date, int64_t pcode);
  std::optional<double> loadAdCloseDateByPcode(int64_t pcode);
  // The automatic preview flag of a slot (false after every download of a slot with preview).
  bool isDoneAutoPreView(int64_t pcode) const;
  void setDoneAutoPreView(bool done, int64_t pcode);

  // ---- diagnosis ----
  // The plain-text report of a slot: what the server last sent, its pictures and links, the
  // download state and the two reasons; every line ends with "\r\n\r\n".
  std::string slotReport(int64_t pcode);

  // ---- settings and helpers ----
  const std::string& archiveFolder() const { return archiveFolder_; }
  const std::string& poolFolder() const { return poolFolder_; }
  std::string deviceName() const;
  bool archiveValue(const std::string& key, const fnd::Value& value) const;
  fnd::Value unarchiveValue(const std::string& key) const;
  bool archiveObject(const std::string& key, const fnd::Object& object) const;
  fnd::ObjectPtr unarchiveObject(const std::string& key) const;
  void removeArchive(const std::string& key) const;

  struct PrivateTag {};
  AdvertisementFactory(PrivateTag, Options options);

 private:
  void start();
  void scheduleSubscription();
  std::shared_ptr<WMDAdvertiseInfo2988> archivedSlots() const;
  void _resetAdvertiesmentStateWithArry(const fnd::Value& slots);
  void _restAdvertiesmentItemStateByPcode(int64_t pcode);
  void _handleUndercarriageAd(const fnd::Value& slots);
  // A downloaded red-point configuration: the changed function ids told, the document kept.
  void applyRedPointDocument(const std::shared_ptr<WMDRedPointInfo2988>& doc);
  void postFinish(int64_t pcode);
  void pictureDownloadEnded(int64_t pcode, const std::string& vs, std::shared_ptr<std::vector<fnd::Bytes>> pictures,
                            size_t failures);
  void finishPictures(int64_t pcode, const std::string& vs, size_t failures);
  std::shared_ptr<ADDataItem2988> slotWithCode(const std::string& code) const;

  Options options_;
  std::string archiveFolder_;
  std::string poolFolder_;
  std::shared_ptr<AdvertisementDownloader> downloader_;
  std::shared_ptr<YRKSocketDataRequest> sockRequest_;
  std::optional<int32_t> crc_;
  std::shared_ptr<WMDAdvertiseInfo2988> advertisementData_;
  std::shared_ptr<WMDRedPointInfo2988> redPointData_;
  std::shared_ptr<WMDAdvertiseInfoMarqu> marquData_;
  std::vector<int64_t> adCloses_;
  std::string objectTag_;
  int subscribeFailures_ = 0;
  // Per slot: failed download attempts in a row, whether a retry is pending, and the content
  // version of the download in flight ("" when none).
  struct Retry {
    int attempts = 0;
    bool pending = false;
    std::string vs;  // the content version the attempts are for
    std::optional<std::string> inFlight;
  };
  std::map<int64_t, Retry> retries_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// Registers the classes the factory archives (safe to call more than once).
void registerAdvertisementDataClasses(fnd::ClassRegistry& registry = fnd::ClassRegistry::shared());

}  // namespace yrk
