#pragma once
// The share kits' applications for one test: WeChat (and Weibo, given a name) registered under the
// test's own names and sent to one loopback server, the share kits' web side; when the test ends
// their servers, the override of the reachability host and the toasts are put back. Included by
// tests only.

#include <optional>
#include <string>

#include "Foundation/Reachability.h"
#include "SDK/WXApi.h"
#include "SDK/WeiboSDK.h"
#include "UIKit/Toast.h"
#include "YRKAppContext.h"

namespace yrk::test {

class ScopedShareKits {
 public:
  ScopedShareKits(const std::string& server, const std::string& weChatName, const std::string& weiboName = "") {
    sdk::WXApi::registerApp(weChatName);
    sdk::WXApi::setApplicationServer(server);
    if (weiboName.empty()) return;
    sdk::WeiboSDK::registerApp(weiboName);
    sdk::WeiboSDK::setApplicationServer(server);
  }
  ~ScopedShareKits() {
    fnd::Reachability::setHostStatusOverride(reachabilityHost(), std::nullopt);
    sdk::WXApi::setApplicationServer("");
    sdk::WeiboSDK::setApplicationServer("");
    ui::ToastCenter::shared().clear();
  }
  ScopedShareKits(const ScopedShareKits&) = delete;
  ScopedShareKits& operator=(const ScopedShareKits&) = delete;

  // The network as the share channels' reachability check sees it.
  static void setReachable(bool reachable) {
    fnd::Reachability::setHostStatusOverride(
        reachabilityHost(), reachable ? fnd::NetworkStatus::ReachableViaWiFi : fnd::NetworkStatus::NotReachable);
  }
  static std::string reachabilityHost() { return YRKConfiguredSetting("ReachabilityHost").stringValue(); }
};

}  // namespace yrk::test
