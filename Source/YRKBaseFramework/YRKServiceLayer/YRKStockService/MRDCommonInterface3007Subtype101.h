#pragma once
// Reply classes of the coin interface 3007 (data from offset 6 of the return data):
// - MRDCommonInterface3007Subtype101: int8 `status`, then the string `result`;
// - MRDCommonInterface3007Subtype161: int8 `status`, then a JSON text whose object under
//   "BizData" holds "CoinQuantity"; its text is kept as `coinQuantity` (empty when the text is no
//   JSON object or either key is missing).
// `status` is the server's and is not interpreted here. parseFromData always answers 1.

#include "MRDCommonSubInterfaceData.h"

namespace yrk {

class MRDCommonInterface3007Subtype101 : public MRDCommonInterface3007Data {
  FND_CLASS(MRDCommonInterface3007Subtype101)
  YRK_SUBINTER_PROPERTY(int8_t, status, setStatus)
  YRK_SUBINTER_PROPERTY(std::string, result, setResult)
 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

class MRDCommonInterface3007Subtype161 : public MRDCommonInterface3007Data {
  FND_CLASS(MRDCommonInterface3007Subtype161)
  YRK_SUBINTER_PROPERTY(int8_t, status, setStatus)
  YRK_SUBINTER_PROPERTY(std::string, coinQuantity, setCoinQuantity)
 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

}  // namespace yrk
