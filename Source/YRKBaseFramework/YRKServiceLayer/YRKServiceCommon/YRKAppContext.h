#pragma once
// YRKAppContext: the application-wide context. This first cut holds what the data manager and
// the dispatch-server module need: the terminal id, version and channel number sent to the
// dispatch server, the last dispatch answer, the trade dispatch URL, the 3001 extend word and
// the time of the last successful dispatch request. Its other values arrive with the
// application shell.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "Foundation/Object.h"
#include "Foundation/Value.h"

namespace yrk {

class YRKAppContext : public fnd::Object {
  FND_CLASS(YRKAppContext)

 public:
  YRKAppContext() = default;
  static YRKAppContext& sharedInstance();

  // "TerminalId" of Config/ServerConfig.plist; empty when the configuration lacks it.
  std::string terminalId() const;
  // "CFBundleShortVersionString" of the information dictionary.
  std::string currentVersionNum() const;
  // The channel number: a persistent device identifier kept in the keychain, made and stored on
  // first use. Empty only when the keychain cannot be used at all.
  std::string channelNo() const;

  // The dispatch answer (an MRDPackageData1000), stored by the dispatch-server module.
  std::shared_ptr<fnd::Object> schdInfo() const;
  void setSchdInfo(std::shared_ptr<fnd::Object> info);
  // URL of the last successful trade-mode dispatch request.
  std::string trendSchdAdress() const;
  void setTrendSchdAdress(const std::string& url);
  // The extend word of the latest 3001 reply.
  int32_t subExtend() const { return subExtend_.load(); }
  void setSubExtend(int32_t v) { subExtend_.store(v); }
  // Seconds since the reference date (2001-01-01) of the last successful dispatch request;
  // 0 = none. (Read by the application's network-recovery handling.)
  double serverModuleSuccessTime() const { return serverModuleSuccessTime_.load(); }
  void setServerModuleSuccessTime(double t) { serverModuleSuccessTime_.store(t); }
  // Set by the shell when another application opened this one by a URL; the next stock page to
  // appear styles its navigation bar again and clears it.
  bool appFromOpenUrl() const { return appFromOpenUrl_.load(); }
  void setAppFromOpenUrl(bool on) { appFromOpenUrl_.store(on); }

 private:
  std::atomic<bool> appFromOpenUrl_{false};
  mutable std::mutex mutex_;
  std::shared_ptr<fnd::Object> schdInfo_;
  std::string trendSchdAdress_;
  mutable std::string channelNo_;
  std::atomic<int32_t> subExtend_{0};
  std::atomic<double> serverModuleSuccessTime_{0};
};

// The server configuration dictionary, Config/ServerConfig.plist of the application's bundle;
// absent when the file is missing or damaged.
fnd::Value YRKServerConfig();

}  // namespace yrk
