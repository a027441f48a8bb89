#pragma once
// MRDPackageData2954: an interface text (such as the risk warning) and its version.

#include "YRKMarketResponseDataBase.h"

#include <string>

namespace yrk {

class MRDPackageData2954 : public YRKMarketResponseDataBase {
  FND_CLASS(MRDPackageData2954)
 public:
  int32_t nCrcText() const { return nCrcText_; }
  const std::string& uiTextString() const { return uiTextString_; }

  // A 16-bit version, then the text.
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;

 private:
  int32_t nCrcText_ = 0;
  std::string uiTextString_;
};

}  // namespace yrk
