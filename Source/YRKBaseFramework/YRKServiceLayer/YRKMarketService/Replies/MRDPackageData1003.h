#pragma once
// MRDPackageData1003: the broker list. Each broker's text is "name" or "name#<id><one more
// character>"; property 7 of a broker is its broker id, also kept by name in securityIdDic.
// Addresses of type 1 are trade servers, of type 2 market servers; others are dropped.

#include "YRKMarketResponseDataBase.h"
#include "YRKSecurityListItem.h"

#include <memory>
#include <vector>

namespace yrk {

class MRDPackageData1003 : public YRKMarketResponseDataBase {
  FND_CLASS(MRDPackageData1003)
 public:
  // Version of the broker list.
  int16_t crc() const { return crc_; }
  const std::vector<std::shared_ptr<YRKSecurityListItem>>& securityList() const { return securityList_; }
  // Broker name -> broker id (a signed 8-bit number).
  const fnd::Value& securityIdDic() const { return securityIdDic_; }

  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;

 private:
  int16_t crc_ = 0;
  std::vector<std::shared_ptr<YRKSecurityListItem>> securityList_;
  fnd::Value securityIdDic_ = fnd::Value::dictionary();
};

}  // namespace yrk
