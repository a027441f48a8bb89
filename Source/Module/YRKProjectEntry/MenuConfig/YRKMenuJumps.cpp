/*
 * Keeps one process-wide handler for menu jumps and supplies a default that records each request
 * in calls_, passes web addresses and browser requests to YRKProjectContext and only logs the
 * rest. Access to the installed handler goes through one mutex.
 */
#include "YRKMenuJumps.h"

#include <mutex>

#include "CMLogMessage.h"
#include "YRKProjectContext.h"

namespace yrk {

namespace menu_jumps_detail {

// Allocated once and never freed, so it still works while static objects are being destroyed.
std::mutex& guard() {
  static auto* m = new std::mutex();
  return *m;
}

std::shared_ptr<YRKMenuJumps>& installed() {
  static auto* s = new std::shared_ptr<YRKMenuJumps>();
  return *s;
}

// Matches the start of the string and is case-sensitive.
bool isWebAddress(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }

}  // namespace menu_jumps_detail

// The lock covers only the lookup; the reference stays valid until setShared replaces the handler.
YRKMenuJumps& YRKMenuJumps::shared() {
  std::lock_guard lock(menu_jumps_detail::guard());
  auto& s = menu_jumps_detail::installed();
  if (!s) s = std::make_shared<YRKMenuJumpsStandIn>();
  return *s;
}

void YRKMenuJumps::setShared(std::shared_ptr<YRKMenuJumps> jumps) {
  std::lock_guard lock(menu_jumps_detail::guard());
  menu_jumps_detail::installed() = std::move(jumps);
}

void YRKMenuJumpsStandIn::redirectWithFuncId(int64_t funcId) {
  calls_.push_back("func " + std::to_string(funcId));
  CMLOG(CMLogLevelInfo, "menu jumps: function %@ waits for the page-jump module", std::to_string(funcId));
}

void YRKMenuJumpsStandIn::redirectWithUrl(const std::string& url) {
  // Recorded before the address is examined, so links that open nothing are in the list too.
  calls_.push_back("redirect " + url);
  if (menu_jumps_detail::isWebAddress(url)) {
    YRKProjectContext::sharedInstance().openUrlWithWebViewController(url);
    return;
  }
  CMLOG(CMLogLevelInfo, "menu jumps: a function or browser link waits for the page-jump module");
}

void YRKMenuJumpsStandIn::openUrlWithNativeBrowser(const std::string& url) {
  calls_.push_back("native " + url);
  YRKProjectContext::sharedInstance().openUrlWithNativeBrowser(url);
}

}  // namespace yrk
