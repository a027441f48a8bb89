#pragma once
// YRKTovraDataSource: the live product's configuration document, and the room lists it names.
//
// Document (JSON object; only these keys are read):
//   "header": {"vs": version text, "isComplete": bool (absent = true), "indexApp": [{"starTime",
//              "endTime"}], "Url_Link": text}                      handed out whole (headerDic)
//   "data":   {"topConfig": [{"type", "sName", "countid", "url"}]}  only a non-empty object
//   type 5: the red-envelope entry (redPacketCfg; the last one when several, the previous one
//   kept when a new document has none); every other entry is a segment (segAry), in order; type
//   6 segments switch tabs on the live home instead of listing rooms.
//
// Life: at creation the archive "kTovRaArcConfig" (Documents) is read; when it holds no non-empty
// dictionary the shipped default "Resource.bundle/Config/DefaultMenu.json" is. The document is
// fetched from the live web server ("wap/data/hit/yTaiVideo_Bar110.json") at every market
// connection ("DLDataManagementDidConnectToMarketServer") while bNeedFetchConfig is set (it is at
// creation). A fetch that brings a non-empty JSON object replaces the document, rewrites the
// archive (on the fetching queue) and splits the entries again, applied together on the main
// queue; after that no more fetches this run. Any other outcome keeps the document and tries
// again retryDelay (60) seconds later on the main queue, until one succeeds.
//
// fetchVideoList: the room list at a whole address as the configuration gives it (through
// YRKLiveFetch: live hosts only; a path is refused as a bad entry), as a YRKHpLiveList on the
// main queue, or the error.
//
// Main thread, except the fetch itself. The shared instance is made once; tests make their own
// with create().

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Foundation/Object.h"
#include "Foundation/Value.h"
#include "YRKHpLiveList.h"
#include "YRKLiveFetch.h"

namespace yrk {

class YRKTovraDataSource : public fnd::Object {
  FND_CLASS(YRKTovraDataSource)

 public:
  static constexpr char kConfigPath[] = "/wap/data/hit/yTaiVideo_Bar110.json";
  // Posted on the main queue (object: the source) when a fetched document replaced the current one.
  static constexpr char kConfigChangedNotification[] = "YRKTovraConfigChanged";
  static constexpr char kArchiveName[] = "kTovRaArcConfig";
  static constexpr char kDefaultCopy[] = "Resource.bundle/Config/DefaultMenu.json";
  static constexpr int64_t kRedPacketType = 5;
  static constexpr int64_t kOtherTabType = 6;

  struct Options {
    YRKLiveFetch::Policy policy;
    std::string archivePath;      // the archive file
    std::string defaultCopyPath;  // the shipped default
    double retryDelay = 60;
    static Options fromConfiguration();
  };

  static std::shared_ptr<YRKTovraDataSource> create(Options options = Options::fromConfiguration());
  static YRKTovraDataSource& sharedInstance();
  static YRKTovraDataSource& sharedYRKTovraDataSource() { return sharedInstance(); }
  // Puts `source` in place of the shared instance (tests); null restores the shared one.
  static void setShared(std::shared_ptr<YRKTovraDataSource> source);
  ~YRKTovraDataSource() override;

  const fnd::Value& config() const { return config_; }
  // "header", absent without a document.
  fnd::Value headerDic() const;
  // "header"."vs", absent without one.
  std::optional<std::string> headerVer() const;
  // "data"."topConfig" when "data" is a non-empty object.
  fnd::Value topConfigList() const;
  // Never absent (may be empty).
  const fnd::Value& segAry() const { return segAry_; }
  // Absent without a red-envelope entry.
  const fnd::Value& redPacketCfg() const { return redPacketCfg_; }
  bool bNeedFetchConfig() const { return bNeedFetchConfig_; }
  bool isFetching() const { return fetching_; }

  void fetchTovraConfig();
  void handleConnectToMarketServer();

  using ListCompletion = std::function<void(YRKHpLiveListPtr list, std::optional<YRKLiveError> error)>;
  void fetchVideoList(const std::string& url, ListCompletion completion);

  const Options& options() const { return options_; }
  // The split of a document's entries: (segments, red-envelope entry or absent).
  static std::pair<fnd::Value, fnd::Value> splitTopConfig(const fnd::Value& topConfig);

 private:
  explicit YRKTovraDataSource(Options options);
  void processTovraCfg();
  void finishFetch(std::optional<fnd::Value> document);

  Options options_;
  bool bNeedFetchConfig_ = true;
  bool fetching_ = false;
  bool retryScheduled_ = false;
  fnd::Value segAry_ = fnd::Value::array();
  fnd::Value redPacketCfg_;
  fnd::Value config_;
  std::shared_ptr<fnd::Object> connectObserver_;
};

}  // namespace yrk
