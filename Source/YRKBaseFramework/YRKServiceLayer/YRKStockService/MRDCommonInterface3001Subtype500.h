#pragma once
// Reply classes of the push operations of interface 3001 (data after the 10-byte header):
// - 500 (and 101, 517, which derive from it): int8 result; 1: int32 errorCode, string errorMsg;
// - 518 (and 519, which derives from it) and 521: int16 result of which the low byte is kept,
//   sign-extended; below 0: int32 errorCode, string errorMsg and the reply ends; else uint16
//   count N and N JSON object texts, each read into a SubTypePushHistoryDataItem ("pd", "mt",
//   "mst", "res" as 32-bit integers, "md", "ct", "pt" as 64-bit integers, "ud" and "des" as text,
//   "exp" into extendDict when it is an object; an entry that is no JSON object still yields an
//   item with every field 0 / empty). listData is set to the list (empty when N is 0). A count
//   that runs past the end of the data stops there.

#include "MRDCommonSubInterfaceData.h"
#include "SubTypePulicInfoDataItem.h"

#include <memory>
#include <string_view>
#include <vector>

namespace yrk {

class MRDCommonInterface3001Subtype500 : public MRDCommonInterface3001Data {
  FND_CLASS(MRDCommonInterface3001Subtype500)
  YRK_SUBINTER_PROPERTY(int8_t, result, setResult)
  YRK_SUBINTER_PROPERTY(int32_t, errorCode, setErrorCode)
  YRK_SUBINTER_PROPERTY(std::string, errorMsg, setErrorMsg)
 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

class MRDCommonInterface3001Subtype101 : public MRDCommonInterface3001Subtype500 {
  FND_CLASS(MRDCommonInterface3001Subtype101)
};

class MRDCommonInterface3001Subtype517 : public MRDCommonInterface3001Subtype500 {
  FND_CLASS(MRDCommonInterface3001Subtype517)
};

using YRKPushHistoryList = std::vector<std::shared_ptr<SubTypePushHistoryDataItem>>;

class MRDCommonInterface3001Subtype518 : public MRDCommonInterface3001Data {
  FND_CLASS(MRDCommonInterface3001Subtype518)
  YRK_SUBINTER_PROPERTY(int8_t, result, setResult)
  YRK_SUBINTER_PROPERTY(int32_t, errorCode, setErrorCode)
  YRK_SUBINTER_PROPERTY(YRKPushHistoryList, listData, setListData)
  YRK_SUBINTER_PROPERTY(std::string, errorMsg, setErrorMsg)
 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;

  // One push history entry from its JSON text.
  static std::shared_ptr<SubTypePushHistoryDataItem> pushHistoryItem(std::string_view json);
};

class MRDCommonInterface3001Subtype519 : public MRDCommonInterface3001Subtype518 {
  FND_CLASS(MRDCommonInterface3001Subtype519)
};

class MRDCommonInterface3001Subtype521 : public MRDCommonInterface3001Data {
  FND_CLASS(MRDCommonInterface3001Subtype521)
  YRK_SUBINTER_PROPERTY(int8_t, result, setResult)
  YRK_SUBINTER_PROPERTY(int32_t, errorCode, setErrorCode)
  YRK_SUBINTER_PROPERTY(YRKPushHistoryList, listData, setListData)
  YRK_SUBINTER_PROPERTY(std::string, errorMsg, setErrorMsg)
 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

}  // namespace yrk
