#pragma once
// MRDPackageData2600: one information text about a security with its link.
//
// Body: nextId (32-bit, the id to ask for next), content, infoUrl (texts). Fields missing at
// the end of the body read as 0 or the empty text, and the reply is still taken.

#include "YRKMarketResponseDataBase.h"
#include "YRKStockModel.h"

#include <string>

namespace yrk {

class MRDPackageData2600 : public YRKMarketResponseDataBase {
  FND_CLASS(MRDPackageData2600)

  YRK_RECORD_PROPERTY(int32_t, nextId, setNextId)
  YRK_RECORD_PROPERTY(std::string, content, setContent)
  YRK_RECORD_PROPERTY(std::string, infoUrl, setInfoUrl)

 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

}  // namespace yrk
