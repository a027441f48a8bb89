#include "YRKApnsPushModule.h"

namespace yrk {

YRKApnsPushModule& YRKApnsPushModule::sharedInstance() {
  static YRKApnsPushModule* instance = new YRKApnsPushModule();
  return *instance;
}

std::string YRKApnsPushModule::deviceToken() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return deviceToken_;
}

void YRKApnsPushModule::setDeviceToken(std::string token) {
  std::lock_guard<std::mutex> lock(mutex_);
  deviceToken_ = std::move(token);
}

}  // namespace yrk
