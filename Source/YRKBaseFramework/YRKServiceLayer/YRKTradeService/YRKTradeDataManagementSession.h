#pragma once
// The session values of a trade connection (private to YRKTradeDataManagement's files).

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

#include "CryptoPrimitives.h"
#include "Foundation/Value.h"
#include "YRKTradeDataManagement.h"

namespace yrk {

struct YRKTradeDataManagement::Session {
  // Recursive: the packet builder holds it across the body and the header of one packet.
  std::recursive_mutex mutex;
  int32_t cookie = 0;
  int32_t synID = -1;
  std::optional<fnd::Bytes> aesPrivatePwd;  // the session key
  fnd::Bytes randStringData;                // the D client block
  fnd::Bytes verifyCodeData;                // the communication password of the D request
  int32_t seqNumber = 0;
  int32_t bProSeq = 0;
  std::string cert;
  std::string clientRandomString;
  std::string passwordFactor;
  std::string serverRandomString;

  static void wipe(fnd::Bytes& b) { CryptoPrimitives::wipe(b); }
  static void wipe(std::string& s) { CryptoPrimitives::wipe(s); }
  void wipeKey() {
    if (aesPrivatePwd) wipe(*aesPrivatePwd);
    aesPrivatePwd.reset();
  }
  void wipeRandoms() {
    wipe(clientRandomString);
    wipe(passwordFactor);
    wipe(serverRandomString);
  }
  ~Session() {
    wipeKey();
    wipe(randStringData);
    wipe(verifyCodeData);
    wipeRandoms();
  }
};

}  // namespace yrk
