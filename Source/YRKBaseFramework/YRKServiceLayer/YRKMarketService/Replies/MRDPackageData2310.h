#pragma once
// The open-fund replies of one fund page:
//   MRDPackageData2310  basic information: code, name (texts), type, decimal (8-bit)
//   MRDPackageData2311  net-value trend: 16-bit count, YRKOpenFundTrendItem points (12 bytes)
//   MRDPackageData2312  holdings: 16-bit count, YRKOpenFundShareholdingItem rows
//   MRDPackageData2313  share changes: 16-bit count, YRKOpenFundSharesItem rows
//   MRDPackageData2314  holder structure: 16-bit count, YRKOpenFundHolderStructureItem rows
//   MRDPackageData2315  description: one text (basicInfo)
//   MRDPackageData2316  money-fund trend: 16-bit count, YRKOpenFundTrendItem points (8 bytes)
// A count that reads negative gives an empty list. Fields missing at the end of a body read as
// 0 or the empty text and the reply is still taken; a list keeps the whole rows the body holds,
// and no record is ever filled with zeros for bytes that never came.

#include "MRDNormalDataResult1.h"
#include "YRKOpenFundHolderStructureItem.h"
#include "YRKOpenFundShareholdingItem.h"
#include "YRKOpenFundSharesItem.h"
#include "YRKOpenFundTrendItem.h"
#include "YRKStockModel.h"

#include <memory>
#include <string>
#include <vector>

namespace yrk {

class MRDPackageData2310 : public YRKMarketResponseDataBase {
  FND_CLASS(MRDPackageData2310)

  YRK_RECORD_PROPERTY(std::string, code, setCode)
  YRK_RECORD_PROPERTY(std::string, name, setName)
  YRK_RECORD_PROPERTY(int8_t, type, setType)
  YRK_RECORD_PROPERTY(int8_t, decimal, setDecimal)

 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

class MRDPackageData2315 : public YRKMarketResponseDataBase {
  FND_CLASS(MRDPackageData2315)

  YRK_RECORD_PROPERTY(std::string, basicInfo, setBasicInfo)

 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

// The list replies: resultData holds the records as objects; rows() gives them typed.
template <class Item>
class MRDOpenFundListReply : public MRDNormalDataResult1 {
 public:
  std::vector<std::shared_ptr<Item>> rows() const {
    std::vector<std::shared_ptr<Item>> out;
    for (const fnd::Value& row : resultData().items())
      if (auto item = row.objectAs<Item>()) out.push_back(std::move(item));
    return out;
  }
};

class MRDPackageData2311 : public MRDOpenFundListReply<YRKOpenFundTrendItem> {
  FND_CLASS(MRDPackageData2311)
 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

class MRDPackageData2312 : public MRDOpenFundListReply<YRKOpenFundShareholdingItem> {
  FND_CLASS(MRDPackageData2312)
 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

class MRDPackageData2313 : public MRDOpenFundListReply<YRKOpenFundSharesItem> {
  FND_CLASS(MRDPackageData2313)
 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

class MRDPackageData2314 : public MRDOpenFundListReply<YRKOpenFundHolderStructureItem> {
  FND_CLASS(MRDPackageData2314)
 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

class MRDPackageData2316 : public MRDOpenFundListReply<YRKOpenFundTrendItem> {
  FND_CLASS(MRDPackageData2316)
 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

}  // namespace yrk
