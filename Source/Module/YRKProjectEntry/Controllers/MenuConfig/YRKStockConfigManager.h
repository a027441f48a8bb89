#pragma once
// YRKStockConfigManager: the small pieces of configuration the news/configuration web server
// publishes for the market part of the application, chiefly the left menu's entries.
//
// Left-menu configuration ("/wap/data/mobileconfig/menu/yTaiLeft_menu.json" on the news server,
// fetched with the client's "httpyrk" header): a dictionary, or an array whose first element is
// it; "data"."config" is the array of entries ("menuname", "imagepath", "callurl", "countid").
// The entries pass YRKMenuConfigGuard before they are taken: refused entries are dropped (and
// logged), so only known jump kinds and allowed web addresses reach the menu.
//
//  - Start (init): the cached copy, "LeftConfigAry.plist" in Documents (a keyed archive of the
//    entry array), becomes leftConfig when it holds a non-empty array; then a download starts.
//  - Download (fetchRemoteLeftCfg): nothing when leftConfig is set and no download is needed;
//    nothing while a download is under way. Otherwise, on the global high-priority queue, the
//    document is fetched and checked; the result is handed to the main queue. Success: the
//    checked entries are written to the cache, become leftConfig, and no more downloads happen
//    this run. Failure (transport, parse, a document without "data"."config" or whose "config"
//    is not an array): leftConfig and the cache stay as they were, and the download is tried
//    again retryDelay (60) seconds later on the main queue, and at each
//    "DLDataManagementDidConnectToMarketServer".
//  - isComplete: "isComplete" of the live-room configuration header; YES when there is none.
//  - isInTradeTime: whether now lies in one of the header's "indexApp" windows ("starTime" /
//    "endTime" as "H:M", start <= now < end); YES with no windows, NO when none matches.
//  - isShowZhxx: always NO. mineWebUrl: the "mine" page on the news server.
//
// leftConfig and the download state belong to the main thread; the notification is posted
// there. The shared instance is made once (thread-safe); tests make their own with create().

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Foundation/Object.h"
#include "DLMsgCenterModuleBase.h"
#include "Foundation/Value.h"
#include "YRKMenuConfigGuard.h"

namespace fnd {
struct Notification;
}

namespace yrk {

class YRKStockConfigManager : public fnd::Object {
  FND_CLASS(YRKStockConfigManager)

 public:
  static constexpr char kLeftMenuPath[] = "/wap/data/mobileconfig/menu/yTaiLeft_menu.json";
  static constexpr char kMinePath[] = "/wap/data/mobileconfig/tn/tn.html";
  static constexpr char kCacheFileName[] = "LeftConfigAry.plist";

  struct Options {
    std::string newsServer;     // scheme and host, without '/'
    std::string cachePath;      // the cached entries
    YRKMenuConfigGuard::Policy policy;
    double retryDelay = 60;
    // The live-room configuration's "header" (absent: none yet). From configuration: the live
    // configuration source's (YRKTovraDataSource).
    std::function<fnd::Value()> liveRoomHeader;

    // The configured news server, the Documents cache and the configured policy.
    static Options fromConfiguration();
  };

  // A manager that has read its cache and started its first download.
  static std::shared_ptr<YRKStockConfigManager> create(Options options = Options::fromConfiguration());
  static YRKStockConfigManager& sharedYRKStockConfigManager();
  static YRKStockConfigManager& sharedInstance() { return sharedYRKStockConfigManager(); }
  ~YRKStockConfigManager() override;

  const fnd::Value& leftConfig() const { return leftConfig_; }
  void setLeftConfig(const fnd::Value& config) { leftConfig_ = config; }
  bool bNeedFetchLeft() const { return bNeedFetchLeft_; }
  bool isFetching() const { return fetching_; }

  void fetchRemoteLeftCfg();
  void handleConnectToMarketServer(const fnd::Notification& notification);

  bool isComplete() const;
  bool isInTradeTime() const;
  // Today (local calendar) at hour:minute:00, in seconds since 1970.
  static double getTradeTimeForH(int64_t hour, int64_t minute);
  bool isShowZhxx() const { return false; }
  std::string mineWebUrl() const { return options_.newsServer + kMinePath; }
  const Options& options() const { return options_; }

  // The checked entries of a left-menu document; absent (with `error`) when the document is not
  // a usable one (see above).
  static std::optional<fnd::Value> leftConfigFromDocument(const fnd::Value& document,
                                                           const YRKMenuConfigGuard::Policy& policy,
                                                           std::string* error = nullptr);

 private:
  explicit YRKStockConfigManager(Options options);
  void _initMenuConfigInfo();
  void finishFetch(std::optional<fnd::Value> config, const std::string& error);

  Options options_;
  fnd::Value leftConfig_;
  bool bNeedFetchLeft_ = true;
  bool fetching_ = false;
  bool retryScheduled_ = false;
  std::shared_ptr<fnd::Object> connectObserver_;
};

}  // namespace yrk
