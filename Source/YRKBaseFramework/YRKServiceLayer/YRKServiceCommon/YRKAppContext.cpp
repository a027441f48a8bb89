#include "YRKAppContext.h"

#include "Foundation/Bundle.h"
#include "Foundation/Keychain.h"
#include "Foundation/PropertyList.h"
#include "Foundation/Uuid.h"

namespace yrk {

namespace {
constexpr char kChannelNoService[] = "YRKAppContext";
constexpr char kChannelNoAccount[] = "channelNo";
}  // namespace

fnd::Value YRKServerConfig() {
  auto path = fnd::Bundle::main().pathForResource("ServerConfig", "plist");
  if (!path) return fnd::Value();
  fnd::Value config = fnd::plist::readFile(*path);
  return config.isDictionary() ? config : fnd::Value();
}

YRKAppContext& YRKAppContext::sharedInstance() {
  static YRKAppContext* shared = new YRKAppContext();
  return *shared;
}

std::string YRKAppContext::terminalId() const { return YRKServerConfig()["TerminalId"].stringValue(); }

std::string YRKAppContext::currentVersionNum() const {
  return fnd::Bundle::main().objectForInfoDictionaryKey("CFBundleShortVersionString").stringValue();
}

std::string YRKAppContext::channelNo() const {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!channelNo_.empty()) return channelNo_;
  auto& keychain = fnd::Keychain::shared();
  if (auto stored = keychain.string(kChannelNoService, kChannelNoAccount); stored && !stored->empty()) {
    channelNo_ = *stored;
  } else {
    std::string fresh = fnd::uuidString();
    if (keychain.setString(kChannelNoService, kChannelNoAccount, fresh) == fnd::Keychain::Success) channelNo_ = fresh;
  }
  return channelNo_;
}

std::shared_ptr<fnd::Object> YRKAppContext::schdInfo() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return schdInfo_;
}

void YRKAppContext::setSchdInfo(std::shared_ptr<fnd::Object> info) {
  std::lock_guard<std::mutex> lock(mutex_);
  schdInfo_ = std::move(info);
}

std::string YRKAppContext::trendSchdAdress() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return trendSchdAdress_;
}

void YRKAppContext::setTrendSchdAdress(const std::string& url) {
  std::lock_guard<std::mutex> lock(mutex_);
  trendSchdAdress_ = url;
}

}  // namespace yrk
