#pragma once
// Reply classes of the device-report interface 3000 (data from offset 6 of the return data):
// - MRDCommonInterface3000Subtype104: the device report's answer, int8 `type`: the network log
//   type the server asks for (0: no log);
// - MRDCommonInterface3000Subtype106: the statistics answer, one string `timestamp`.
// Missing bytes read as 0 / empty text; parseFromData always answers 1.

#include "MRDCommonSubInterfaceData.h"

namespace yrk {

class MRDCommonInterface3000Subtype104 : public MRDCommonInterface3000Data {
  FND_CLASS(MRDCommonInterface3000Subtype104)
  YRK_SUBINTER_PROPERTY(int8_t, type, setType)
 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

class MRDCommonInterface3000Subtype106 : public MRDCommonInterface3000Data {
  FND_CLASS(MRDCommonInterface3000Subtype106)
  YRK_SUBINTER_PROPERTY(std::string, timestamp, setTimestamp)
 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

}  // namespace yrk
