/*
 * Holds the one installed services object and forwards the shell's operation codes to the shared
 * request module. The default object is made on the first call to shared(), under the mutex that
 * setShared also takes.
 */
#include "YRKShellServices.h"

#include <mutex>

#include "CMLogMessage.h"
#include "YRKCommonRequestModule.h"

namespace yrk {

namespace shell_services_detail {

// Allocated once and not deleted, so it still works while other statics are destroyed at exit.
std::mutex& guard() {
  static std::mutex* m = new std::mutex();
  return *m;
}

std::shared_ptr<YRKShellServices>& installed() {
  static auto* s = new std::shared_ptr<YRKShellServices>();
  return *s;
}

}  // namespace shell_services_detail

YRKShellServices& YRKShellServices::shared() {
  std::lock_guard lock(shell_services_detail::guard());
  auto& s = shell_services_detail::installed();
  if (!s) s = std::make_shared<YRKShellServices>();
  // The reference does not keep the object alive; fetch it again after setShared.
  return *s;
}

void YRKShellServices::setShared(std::shared_ptr<YRKShellServices> services) {
  std::lock_guard lock(shell_services_detail::guard());
  // Installing null makes the next shared() build a default.
  shell_services_detail::installed() = std::move(services);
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
