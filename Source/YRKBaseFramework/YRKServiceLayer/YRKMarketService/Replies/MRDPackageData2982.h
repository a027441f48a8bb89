#pragma once
// MRDPackageData2982: a ranking page by attention as 2959, every row also carrying its price
// decimals (8-bit) and last price (32-bit) after zfVal.

#include "MRDPackageData2959.h"

namespace yrk {

class MRDPackageData2982 : public MRDPackageData2959 {
  FND_CLASS(MRDPackageData2982)
 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override {
    return parsePage(data, headerLen, 2982);
  }
};

}  // namespace yrk
