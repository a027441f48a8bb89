#pragma once
// MRDPackageData2956: the code list of one market, zlib-compressed when the packet's attrs
// carry 0x04. The request's parameters ({"kMarketCode", "kCrc"}) say which market was asked
// for and which list version the client holds.

#include "YRKMarketResponseDataBase.h"

namespace yrk {

class MRDPackageData2956 : public YRKMarketResponseDataBase {
  FND_CLASS(MRDPackageData2956)
 public:
  // {"kCrc": list version, "kMarketCodeList": [{"kSCode", "kSName", "kSPinY"}, ...]}, or absent
  // when the client's list is current (the version equals the requested "kCrc").
  const fnd::Value& codeDic() const { return codeDic_; }

  // Refuses (0) when the request's "kMarketCode" is missing or below 1. Reading starts two bytes
  // before the body: 32-bit packed size P (its first two bytes are the header's length field),
  // 32-bit unpacked size U, 32-bit version V, 16-bit count C, then the list (P - 10 bytes at
  // most, never past the packet). A list that fails to inflate reads as C empty entries.
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;

 private:
  fnd::Value codeDic_;
};

}  // namespace yrk
