#include "YRKMenuJumps.h"

#include "CMLogMessage.h"
#include "YRKInstalledService.h"
#include "YRKProjectContext.h"

namespace yrk {

namespace menu_jumps_detail {

bool isWebAddress(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }

}  // namespace menu_jumps_detail

YRKMenuJumps& YRKMenuJumps::shared() { return YRKInstalledService<YRKMenuJumps, YRKMenuJumpsStandIn>::shared(); }

void YRKMenuJumps::setShared(std::shared_ptr<YRKMenuJumps> jumps) {
  YRKInstalledService<YRKMenuJumps, YRKMenuJumpsStandIn>::setShared(std::move(jumps));
}

void YRKMenuJumpsStandIn::redirectWithFuncId(int64_t funcId) {
  calls_.push_back("func " + std::to_string(funcId));
  CMLOG(CMLogLevelInfo, "menu jumps: function %@ waits for the page-jump module", std::to_string(funcId));
}

void YRKMenuJumpsStandIn::redirectWithUrl(const std::string& url) {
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
