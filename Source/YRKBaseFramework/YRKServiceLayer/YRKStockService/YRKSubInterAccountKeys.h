#pragma once
// YRKSubInterAccountKeys: the keys the account services share with the server, read through
// one accessor each instead of being built into the code.
//
// The stable AES-128 key of the device log-in (account service 163, request and reply) is the
// 16-character text of the user default "YRKAccountAesStableKey", else of "AccountAesStableKey"
// in Config/ServerConfig.plist; empty when neither holds one (the device log-in then cannot be
// built or read). The key is never logged.

#include <string>

namespace yrk {

class YRKSubInterAccountKeys {
 public:
  static constexpr const char* kStableKeyDefaultsKey = "YRKAccountAesStableKey";
  static constexpr const char* kStableKeyConfigKey = "AccountAesStableKey";

  static std::string aesStableKey();
};

}  // namespace yrk
