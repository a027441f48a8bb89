#pragma once
// YRKApnsPushModule: the remote-notification module. This cut holds what the market requests
// need of it: the device token the platform hands over when the device registers for remote
// notifications. The registration requests, the push history and the handling of arriving
// notifications come with the push feature.
//
// Thread-safe.

#include <mutex>
#include <string>

#include "Foundation/Object.h"

namespace yrk {

class YRKApnsPushModule : public fnd::Object {
  FND_CLASS(YRKApnsPushModule)

 public:
  YRKApnsPushModule() = default;
  static YRKApnsPushModule& sharedInstance();

  // The device token text; empty before the platform has registered the device.
  std::string deviceToken() const;
  // Called with the token once the platform has registered the device.
  void setDeviceToken(std::string token);

 private:
  mutable std::mutex mutex_;
  std::string deviceToken_;
};

}  // namespace yrk
