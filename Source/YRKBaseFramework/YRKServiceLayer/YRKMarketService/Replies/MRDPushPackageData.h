#pragma once
// The reply classes of the market pushes and their registrations.
//
//   2978 quote rows of registered securities (also the answer to the 2978 registration):
//        32-bit field mask M, 16-bit (ignored), 16-bit row count n, n rows of ProductListItem
//        read under M (ProductListItem::readPushRow).
//   2979 dynamic quote of one security: string code, then the dynamic-quote layout of 2940
//        with the level count before the levels; the levels follow the rule of every order
//        book (YRKBuySellInfoItem::readBookLevels): at most 20 are read, the first H/2 of the
//        announced count H are asks (sellData), the rest bids (buyData).
//   2980 quote rows of a registered list: 16-bit classId, 8-bit kind K, 8-bit level count H,
//        16-bit row count, rows of PushListItem (index, quote figures, with K = 1 the futures
//        figures, H levels split like 2979).
//   2988 advertisement slot: 16-bit type, 32-bit crc, string url; archivable.
//   2996 public message: 32-bit crc, string pushInfo (JSON: {"header": {"type"}, "data":
//        {"title", "urlPage", "urlList", "newsTime"}}, or an array whose first element is that).
//   2907 account notice: one result byte (MRDSimplyResult).
//
// Fields missing at the end of a body read as 0 and the push is taken; a row list keeps the
// whole rows the body holds (a 2980 row whose levels are cut is not whole). A 2996 text that is not a JSON object leaves the
// message fields empty but is taken.

#include "Foundation/KeyedArchiver.h"
#include "MRDNormalDataResult1.h"
#include "MRDPackageData2940.h"
#include "ProductListItem.h"
#include "PushListItem.h"
#include "YRKMarketResponseDataBase.h"

#include <string>

namespace yrk {

class MRDPackageData2978 : public MRDNormalDataResult1 {
  FND_CLASS(MRDPackageData2978)
 public:
  // The field mask the packet announced (also kept in every row's pushProperty).
  int32_t fieldMask() const { return fieldMask_; }
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;

 private:
  int32_t fieldMask_ = 0;
};

class MRDPackageData2979 : public MRDPackageData2940 {
  FND_CLASS(MRDPackageData2979)
  YRK_RECORD_PROPERTY(std::string, code, setCode)
 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

class MRDPackageData2980 : public MRDNormalDataResult1 {
  FND_CLASS(MRDPackageData2980)
  YRK_RECORD_PROPERTY(int16_t, classId, setClassId)
 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

class MRDPackageData2988 : public YRKMarketResponseDataBase, public fnd::Coding {
  FND_CLASS(MRDPackageData2988)
  YRK_RECORD_PROPERTY(int16_t, type, setType)
  YRK_RECORD_PROPERTY(int32_t, crc, setCrc)
  YRK_RECORD_PROPERTY(std::string, url, setUrl)
 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
  // Keys "type", "crc" (integers) and "url" (text).
  void encodeWithCoder(fnd::KeyedArchiver& coder) const override;
  void initWithCoder(const fnd::KeyedUnarchiver& coder) override;
};

class MRDPackageData2996 : public YRKMarketResponseDataBase {
  FND_CLASS(MRDPackageData2996)
  YRK_RECORD_PROPERTY(int32_t, crc, setCrc)
  YRK_RECORD_PROPERTY(int32_t, type, setType)
  YRK_RECORD_PROPERTY(std::string, pushInfo, setPushInfo)
  YRK_RECORD_PROPERTY(std::string, title, setTitle)
  YRK_RECORD_PROPERTY(std::string, url, setUrl)
  YRK_RECORD_PROPERTY(std::string, urlList, setUrlList)
  YRK_RECORD_PROPERTY(std::string, date, setDate)
 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

// Registers the push reply classes (2978, 2979, 2980, 2988, 2996, and 2907 with its base) and
// the bases they need. Safe to call more than once.
void registerPushReplyClasses(fnd::ClassRegistry& registry = fnd::ClassRegistry::shared());

}  // namespace yrk
