#pragma once
// YRKAppContext: the application-wide context: the application's identity (version, platform,
// terminal, channel and device numbers, URL scheme), the newest dispatch-server answer, a few
// hand-over values between the URL handler and the pages, and the user's preferences.
//
// Preferences live in two stores:
//  - the standard user defaults: switches, refresh rates, push categories, indicator settings
//    and first-run marks. A getter that finds no value (or one of the wrong kind) stores the
//    default at once; every setter stores and synchronises.
//  - "user.plist" in Documents (the UserPreference set: bound mobile, font size, chart
//    sub-types, the channel number kept when the keychain refuses it ...). It is loaded once
//    per instance (empty when missing or damaged) and rewritten whole and atomically on each
//    save; a failed write is logged and the value stays in memory.
//
// Version texts ("1.9", "1.10") compare component by component as numbers, so an upgrade from
// 1.9 to 1.10 is seen as one.
//
// The channel number lives in a keychain item (service "<KeychainGroup>.DeviceID", account
// "KeychainAccount", both from Config/ServerConfig.plist); it is made once as the configured
// "ChannelNo" + the last 12 characters of a dash-less UUID + random digits up to 19 characters.
//
// Thread-safe: identity and user.plist values are guarded by the context's lock, the user
// defaults store is thread-safe; `rotate` and the once-per-run indicator containers are for the
// main thread.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Foundation/Object.h"
#include "Foundation/Value.h"

namespace yrk {

class YRKAppContext : public fnd::Object {
  FND_CLASS(YRKAppContext)

 public:
  YRKAppContext();
  static YRKAppContext& sharedYRKAppContext();
  static YRKAppContext& sharedInstance() { return sharedYRKAppContext(); }

  // ---- identity ----
  static std::string platformId() { return "26"; }
  // The first scheme of the first "CFBundleURLTypes" entry of the information dictionary, read
  // on the first call and kept.
  std::string urlScheme() const;
  // The persistent device identifier: one UUID kept in the keychain, made on first use.
  std::string deviceUnionId() const;
  // The push module's device token (this context keeps no copy).
  std::string deviceToken() const;
  void setDeviceToken(const std::string& token);
  // True when user.plist exists in Documents.
  bool isInstalled() const;
  // The dispatch answer's fresh version is newer than the running one; false when either is missing.
  bool isNeedToUpdate() const;
  // First answer of the run is kept: no "kAppLastVersion" stored, or an older one. The running
  // version is stored under "kAppLastVersion" on that first call.
  bool isFirstTimeUseThisVersion();
  // True only on the very first call ever ("kAppFirstLaunch").
  bool isFirstLaunchApp();
  // DevicePredict: 0 not a phone; by the screen's longer side: <568 1, 568 2, 667 3, 736 4, else 5.
  int32_t predictDeviceType();

  // ---- hand-over values ----
  bool isFromBankApp() const { return isFromBankApp_.load(); }
  void setIsFromBankApp(bool on) { isFromBankApp_.store(on); }
  std::string inputChannelId() const;
  void setInputChannelId(const std::string& id);
  std::string inputChannelCallBack() const;
  void setInputChannelCallBack(const std::string& callback);
  // A navigation step waiting for the live room to be back in portrait (main thread).
  const std::function<void()>& rotate() const { return rotate_; }
  void setRotate(std::function<void()> step) { rotate_ = std::move(step); }
  int32_t maxMA() const { return maxMA_.load(); }
  void setMaxMA(int32_t v) { maxMA_.store(v); }

  // ---- user-defaults preferences ----
  bool showTjZhuBo() const;
  void setShowTjZhuBo(bool on);
  bool showMinuteRB() const;
  void setShowMinuteRB(bool on);
  // The setter also keeps the screen from locking while on.
  bool autoLockDevice() const;
  void setAutoLockDevice(bool on);
  bool autoSyncSelfStockList() const;
  void setAutoSyncSelfStockList(bool on);
  bool showUserPhotoInWiFi() const;
  void setShowUserPhotoInWiFi(bool on);
  bool showMsgNotice() const;
  void setShowMsgNotice(bool on);
  bool showHomeLatest() const;  // default not stored on read
  void setShowHomeLatest(bool on);
  int64_t refreshRateForStockList() const;
  void setRefreshRateForStockList(int64_t seconds);
  int64_t refreshRateForMinutes() const;
  void setRefreshRateForMinutes(int64_t seconds);
  int64_t refreshRateForKLine() const;
  void setRefreshRateForKLine(int64_t seconds);
  int64_t refreshRateForHomeList() const;
  void setRefreshRateForHomeList(int64_t seconds);
  std::vector<int64_t> pushSetting() const;
  void setPushSetting(const std::vector<int64_t>& categories);
  // Indicator cycles (dictionary of arrays of decimal texts), built once per instance; the
  // answer is the shared mutable dictionary.
  fnd::Value tecIndexCycles();
  void setTecIndexCycles(const fnd::Value& cycles, const std::string& key);
  // The largest integer of an array, 0 when empty.
  static int32_t maxMAWithArray(const fnd::Value& cycles);
  // Indicator order, built once per instance; the settings page reorders it in place and saves.
  fnd::Value tecIndexArray();
  void saveTecIndexArray();

  // "TerminalId" of Config/ServerConfig.plist; empty when the configuration lacks it.
  std::string terminalId() const;
  // "CFBundleShortVersionString" of the information dictionary.
  std::string currentVersionNum() const;
  // The channel number (deviceId below), kept for the instance's life once known.
  std::string channelNo() const;

  // The dispatch answer (an MRDPackageData1000), stored by the dispatch-server module.
  std::shared_ptr<fnd::Object> schdInfo() const;
  void setSchdInfo(std::shared_ptr<fnd::Object> info);
  // URL of the last successful trade-mode dispatch request.
  std::string trendSchdAdress() const;
  void setTrendSchdAdress(const std::string& url);
  // ---- user.plist preferences (UserPreference) ----
  // The extend word of the latest 3001 reply ("SubExtend").
  int32_t subExtend() const;
  void setSubExtend(int32_t v);
  std::optional<std::string> bindMobile() const;
  void setBindMobile(const std::string& mobile);  // an empty text is ignored
  int32_t pzzjFontSize() const;                   // 16 when absent or 0
  void setPzzjFontSize(int32_t size);
  int64_t selfVerNum() const;
  void setSelfVerNum(int64_t version);
  std::optional<std::string> lastUserName() const;
  void setLastUserName(const std::string& name);
  int32_t exRightType() const;  // 2 when absent
  void setExRightType(int32_t type);
  uint32_t stockKLineLevel2Type() const;  // 7
  void setStockKLineLevel2Type(uint32_t type);
  uint32_t indexKLineLevel2Type() const;  // 7
  void setIndexKLineLevel2Type(uint32_t type);
  uint32_t stockMinuteLevel2Type() const;  // 1
  void setStockMinuteLevel2Type(uint32_t type);
  uint32_t indexMinuteLevel2Type() const;  // 3
  void setIndexMinuteLevel2Type(uint32_t type);
  // Sets one value and rewrites user.plist; false (logged) when the file could not be written.
  bool saveAttributeWithKey(const std::string& key, const fnd::Value& value);
  // The channel number (see above); channelNo() answers it.
  std::string deviceId() const;
  // Seconds since the reference date (2001-01-01) of the last successful dispatch request;
  // 0 = none. (Read by the application's network-recovery handling.)
  double serverModuleSuccessTime() const { return serverModuleSuccessTime_.load(); }
  void setServerModuleSuccessTime(double t) { serverModuleSuccessTime_.store(t); }
  // Set by the shell when another application opened this one by a URL; the next stock page to
  // appear styles its navigation bar again and clears it.
  bool appFromOpenUrl() const { return appFromOpenUrl_.load(); }
  void setAppFromOpenUrl(bool on) { appFromOpenUrl_.store(on); }

 private:
  fnd::Value userPreferenceLocked() const;
  fnd::Value userPreference(const std::string& key) const;
  bool defaultsBool(const char* key, bool fallback) const;
  int64_t defaultsInteger(const char* key, int64_t fallback) const;
  void storeDefault(const char* key, const fnd::Value& value) const;

  std::atomic<bool> appFromOpenUrl_{false};
  std::atomic<bool> isFromBankApp_{false};
  std::atomic<int32_t> maxMA_{0};
  mutable std::mutex mutex_;
  std::shared_ptr<fnd::Object> schdInfo_;
  std::string trendSchdAdress_;
  std::string inputChannelId_;
  std::string inputChannelCallBack_;
  mutable std::string channelNo_;
  mutable std::optional<std::string> urlScheme_;
  mutable fnd::Value userPlist_;  // loaded on first use
  std::optional<bool> firstTimeUseThisVersion_;
  std::optional<int32_t> predictDeviceType_;
  fnd::Value tecIndexCycles_;
  fnd::Value tecIndexArray_;
  std::function<void()> rotate_;
  std::atomic<double> serverModuleSuccessTime_{0};
};

// Compares two version texts component by component ("1.10" > "1.9"; "1.2" == "1.2.0"); the
// digits leading a component compare as a number, what follows them as text. Answers <0, 0, >0.
int YRKCompareVersionText(std::string_view a, std::string_view b);

// The server configuration dictionary, Config/ServerConfig.plist of the application's bundle;
// absent when the file is missing or damaged.
fnd::Value YRKServerConfig();

// A setting the user defaults may override: the value stored under `key` in the user defaults,
// else the one of the server configuration (nil when neither has it).
fnd::Value YRKConfiguredSetting(const std::string& key);

// The base address of a configured server (YRKConfiguredSetting), without trailing '/'; the
// loopback address "http://127.0.0.1" when none is configured, so nothing is ever sent to an
// address the configuration does not name.
std::string YRKConfiguredServer(const std::string& key);

}  // namespace yrk
