#pragma once
// MRDPackageData2952: the newest pool entry: the latest security that entered a pool, with a
// prompt text to show.
//
// Body: status (32-bit), code (text), poolId (16-bit), prompt (text). Fields missing at the end
// of the body read as 0 or the empty text, and the reply is still taken.

#include "YRKMarketResponseDataBase.h"
#include "YRKStockModel.h"

#include <string>

namespace yrk {

class MRDPackageData2952 : public YRKMarketResponseDataBase {
  FND_CLASS(MRDPackageData2952)

  YRK_RECORD_PROPERTY(int32_t, status, setStatus)
  YRK_RECORD_PROPERTY(std::string, code, setCode)
  YRK_RECORD_PROPERTY(int16_t, poolId, setPoolId)
  YRK_RECORD_PROPERTY(std::string, prompt, setPrompt)

 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

}  // namespace yrk
