#pragma once
// Reply classes of the price-alert operations of interface 3001 that answer a status:
// - 300 (add): int8 alertStatus; 0: int32 currentAlerID (the new alert's id); else the string
//   alertRetVal (the server's message);
// - 301, 306, 308: int8 alertStatus; 1: string alertRetVal; any other status ends the reply;
// - 309: int8 alertStatus, read from the header length handed to parseFromData.
// All read after the 10-byte 3001 header (MRDCommonInterface3001Data, which also stores the
// server's extend word in the application context) and answer 1.

#include "MRDCommonSubInterfaceData.h"

namespace yrk {

class MRDCommonInterface3001Subtype300 : public MRDCommonInterface3001Data {
  FND_CLASS(MRDCommonInterface3001Subtype300)
  YRK_SUBINTER_PROPERTY(int8_t, alertStatus, setAlertStatus)
  YRK_SUBINTER_PROPERTY(int32_t, currentAlerID, setCurrentAlerID)
  YRK_SUBINTER_PROPERTY(std::string, alertRetVal, setAlertRetVal)
 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

class MRDCommonInterface3001Subtype301 : public MRDCommonInterface3001Data {
  FND_CLASS(MRDCommonInterface3001Subtype301)
  YRK_SUBINTER_PROPERTY(int8_t, alertStatus, setAlertStatus)
  YRK_SUBINTER_PROPERTY(std::string, alertRetVal, setAlertRetVal)
 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

class MRDCommonInterface3001Subtype306 : public MRDCommonInterface3001Data {
  FND_CLASS(MRDCommonInterface3001Subtype306)
  YRK_SUBINTER_PROPERTY(int8_t, alertStatus, setAlertStatus)
  YRK_SUBINTER_PROPERTY(std::string, alertRetVal, setAlertRetVal)
 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

class MRDCommonInterface3001Subtype308 : public MRDCommonInterface3001Data {
  FND_CLASS(MRDCommonInterface3001Subtype308)
  YRK_SUBINTER_PROPERTY(int8_t, alertStatus, setAlertStatus)
  YRK_SUBINTER_PROPERTY(std::string, alertRetVal, setAlertRetVal)
 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

class MRDCommonInterface3001Subtype309 : public MRDCommonInterface3001Data {
  FND_CLASS(MRDCommonInterface3001Subtype309)
  YRK_SUBINTER_PROPERTY(int8_t, alertStatus, setAlertStatus)
 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

}  // namespace yrk
