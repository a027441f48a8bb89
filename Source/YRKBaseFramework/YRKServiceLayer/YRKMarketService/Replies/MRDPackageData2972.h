#pragma once
// MRDPackageData2972: the reply container of the account interface (2972) and of the
// sub-interfaces (3000 to 3009). The body is one result byte and the sub-interface's own data,
// which the sub-interface parsers turn into their reply objects.
//
// The member-less subclasses exist so that the lookup of "MRDPackageData" plus the interface
// number finds a container for every sub-interface.

#include "YRKMarketResponseDataBase.h"

#include <optional>

namespace yrk {

class MRDPackageData2972 : public YRKMarketResponseDataBase {
  FND_CLASS(MRDPackageData2972)
 public:
  // The first byte of the body.
  int8_t resultVal() const { return resultVal_; }
  // Every byte after the first, or none when nothing follows.
  const std::optional<fnd::Bytes>& retData() const { return retData_; }

  // Reads resultVal and retData. A resultVal of 1 is the server's refusal: logged at ERROR as
  // "服务器数据异常：ResponsePackageParserFailed,<value>" and answered with 0; otherwise 1.
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;

 private:
  int8_t resultVal_ = 0;
  std::optional<fnd::Bytes> retData_;
};

class MRDCommonInterfaceDataInfo : public MRDPackageData2972 {
  FND_CLASS(MRDCommonInterfaceDataInfo)
};
class MRDPackageData3000 : public MRDCommonInterfaceDataInfo {
  FND_CLASS(MRDPackageData3000)
};
class MRDPackageData3001 : public MRDCommonInterfaceDataInfo {
  FND_CLASS(MRDPackageData3001)
};
class MRDPackageData3003 : public MRDCommonInterfaceDataInfo {
  FND_CLASS(MRDPackageData3003)
};
class MRDPackageData3004 : public MRDCommonInterfaceDataInfo {
  FND_CLASS(MRDPackageData3004)
};
class MRDPackageData3005 : public MRDCommonInterfaceDataInfo {
  FND_CLASS(MRDPackageData3005)
};
class MRDPackageData3007 : public MRDPackageData2972 {
  FND_CLASS(MRDPackageData3007)
};
class MRDPackageData3008 : public MRDPackageData2972 {
  FND_CLASS(MRDPackageData3008)
};
class MRDPackageData3009 : public MRDPackageData2972 {
  FND_CLASS(MRDPackageData3009)
};

}  // namespace yrk
