#pragma once
// The list records of the message replies of interface 3001:
// - SubTypePulicInfoDataItem: one public message (subtype 312);
// - SubTypePushHistoryDataItem: one entry of the push history (subtypes 518, 519, 521), filled
//   from the JSON object the server sends per entry; `extendDict` is set only when the entry's
//   "exp" is an object.

#include "YRKStockModel.h"

#include "Foundation/Value.h"

namespace yrk {

class SubTypePulicInfoDataItem : public fnd::Object {
  FND_CLASS(SubTypePulicInfoDataItem)
  YRK_RECORD_PROPERTY(int16_t, pulicInfoID, setPulicInfoID)
  YRK_RECORD_PROPERTY(int8_t, pulicInfType, setPulicInfType)
  YRK_RECORD_PROPERTY(std::string, parame, setParame)
  YRK_RECORD_PROPERTY(std::string, pulicInf, setPulicInf)
};

class SubTypePushHistoryDataItem : public fnd::Object {
  FND_CLASS(SubTypePushHistoryDataItem)
  YRK_RECORD_PROPERTY(int32_t, pd, setPd)
  YRK_RECORD_PROPERTY(int32_t, mt, setMt)
  YRK_RECORD_PROPERTY(int32_t, mst, setMst)
  YRK_RECORD_PROPERTY(int32_t, res, setRes)
  YRK_RECORD_PROPERTY(std::string, ud, setUd)
  YRK_RECORD_PROPERTY(std::string, des, setDes)
  YRK_RECORD_PROPERTY(int64_t, md, setMd)
  YRK_RECORD_PROPERTY(int64_t, ct, setCt)
  YRK_RECORD_PROPERTY(int64_t, pt, setPt)
  YRK_RECORD_PROPERTY(fnd::Value, extendDict, setExtendDict)
 public:
  // "pd:..,ud:..,md:..,mt:..,mst:..,res:..,ct:..,pt:..,des:..,extDic:.." with the extension as
  // JSON text ("(null)" when the record has none).
  std::string description() const override;
};

}  // namespace yrk
