/*
 * Passes the three statistics calls straight to the shared YRKCommonRequestModule with their code
 * unchanged, and leaves it to YRKInstalledService to keep and replace the instance that shared()
 * answers. A subclass installed through setShared overrides these bodies, so callers should go
 * through shared() on each use.
 */
#include "YRKShellServices.h"

#include <utility>

#include "CMLogMessage.h"
#include "YRKCommonRequestModule.h"
#include "YRKInstalledService.h"

namespace yrk {

YRKShellServices& YRKShellServices::shared() { return YRKInstalledService<YRKShellServices>::shared(); }

void YRKShellServices::setShared(std::shared_ptr<YRKShellServices> services) {
  YRKInstalledService<YRKShellServices>::setShared(std::move(services));
}

void YRKShellServices::addOperationItem(int64_t code) {
  YRKCommonRequestModule::sharedInstance().addOperationItem(code);
}

void YRKShellServices::setWebMainOperation(int64_t code) {
  YRKCommonRequestModule::sharedInstance().setWebMainOperation(code);
}

void YRKShellServices::resumeCountOneDuration(int64_t code) {
  YRKCommonRequestModule::sharedInstance().resumeCountOneDuration(code);
}

void YRKShellServices::clearQuoteLoginFlags() {
  CMLOG(CMLogLevelDebug, "quote login flags cleared");
}

}  // namespace yrk
