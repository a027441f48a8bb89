#pragma once
// Reply classes of the list operations of interface 3001 (data after the 10-byte header):
// - 302, alert messages: int16 allCount; when >= 1: int16 recordCount and that many records of
//   int32 alertType, strings stockCode, stockName, tipInfo (alertRetVal is never filled);
// - 303, alert checks: int16 recordCount and records of int32 alertID and six int8 flags;
// - 307, current alerts: int8 alertStatus; not 0: string alertRetVal and the reply ends; else
//   int16 recordCount and records of int32 alertID, strings stockCode, stockName, floats
//   fHighPrice, fLowPrice, RZF, int8 RZFValid, float RDF, int8 RDFValid, float RHS, int8
//   RHSValid, int8 showMine, int8 bit; vailidPeriod = RZFValid | RDFValid | RHSValid;
// - 312, public messages: int16 allCount; below 1: string alertRetVal and the reply ends; else
//   int16 recordCount and records of int32 id (kept in 16 bits), int8 type, strings parame and
//   pulicInf.
// recordItems is always a list (empty when nothing was read). A record count that runs past the
// end of the data stops there: no records are made up for bytes that are not there.

#include "MRDCommonSubInterfaceData.h"
#include "SubTypeHistoryAlertDataItem.h"
#include "SubTypePulicInfoDataItem.h"

#include <memory>
#include <vector>

namespace yrk {

class MRDCommonInterface3001Subtype302 : public MRDCommonInterface3001Data {
  FND_CLASS(MRDCommonInterface3001Subtype302)
  YRK_SUBINTER_PROPERTY(int16_t, allCount, setAllCount)
  YRK_SUBINTER_PROPERTY(int16_t, recordCount, setRecordCount)
  YRK_SUBINTER_PROPERTY(std::vector<std::shared_ptr<SubTypeHistoryAlertDataItem>>, recordItems, setRecordItems)
  YRK_SUBINTER_PROPERTY(std::string, alertRetVal, setAlertRetVal)
 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

class MRDCommonInterface3001Subtype303 : public MRDCommonInterface3001Data {
  FND_CLASS(MRDCommonInterface3001Subtype303)
  YRK_SUBINTER_PROPERTY(int16_t, recordCount, setRecordCount)
  YRK_SUBINTER_PROPERTY(std::vector<std::shared_ptr<SubTypeCheckCurrentAlertDataItem>>, recordItems, setRecordItems)
 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

class MRDCommonInterface3001Subtype307 : public MRDCommonInterface3001Data {
  FND_CLASS(MRDCommonInterface3001Subtype307)
  YRK_SUBINTER_PROPERTY(int8_t, alertStatus, setAlertStatus)
  YRK_SUBINTER_PROPERTY(int16_t, recordCount, setRecordCount)
  YRK_SUBINTER_PROPERTY(std::vector<std::shared_ptr<SubTypeCurrentAlertDataItem>>, recordItems, setRecordItems)
  YRK_SUBINTER_PROPERTY(std::string, alertRetVal, setAlertRetVal)
 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

class MRDCommonInterface3001Subtype312 : public MRDCommonInterface3001Data {
  FND_CLASS(MRDCommonInterface3001Subtype312)
  YRK_SUBINTER_PROPERTY(int16_t, allCount, setAllCount)
  YRK_SUBINTER_PROPERTY(int16_t, recordCount, setRecordCount)
  YRK_SUBINTER_PROPERTY(std::vector<std::shared_ptr<SubTypePulicInfoDataItem>>, recordItems, setRecordItems)
  YRK_SUBINTER_PROPERTY(std::string, alertRetVal, setAlertRetVal)
 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

}  // namespace yrk
