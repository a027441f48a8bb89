#pragma once
// MRDPackageData2986: the server's special information; after a login, the session id that the
// heartbeat carries.

#include "YRKMarketResponseDataBase.h"

namespace yrk {

class MRDPackageData2986 : public YRKMarketResponseDataBase {
  FND_CLASS(MRDPackageData2986)
 public:
  int32_t infoCode() const { return infoCode_; }
  uint64_t sessionId() const { return sessionId_; }
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;

 private:
  int32_t infoCode_ = 0;
  uint64_t sessionId_ = 0;
};

}  // namespace yrk
