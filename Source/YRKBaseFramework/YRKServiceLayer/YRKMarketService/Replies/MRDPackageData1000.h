#pragma once
// MRDPackageData1000: the dispatch answer. Server lists are "host:port" texts; a list whose
// count is 0 or less stays none (not empty). The parse always takes the answer.

#include "YRKMarketResponseDataBase.h"

#include <optional>
#include <string>
#include <vector>

namespace yrk {

class MRDPackageData1000 : public YRKMarketResponseDataBase {
  FND_CLASS(MRDPackageData1000)
 public:
  using AddressList = std::optional<std::vector<std::string>>;

  const AddressList& hqserverAddrlist() const { return hqserverAddrlist_; }
  const AddressList& wtserverAddrlist() const { return wtserverAddrlist_; }
  const std::string& noticeText() const { return noticeText_; }
  const std::string& freshVersionNum() const { return freshVersionNum_; }
  const std::string& downloadAddrs() const { return downloadAddrs_; }
  bool isAlertUpdate() const { return isAlertUpdate_; }
  bool isForceUpdate() const { return isForceUpdate_; }
  bool isAlertLogin() const { return isAlertLogin_; }
  int8_t operatorsIP() const { return operatorsIP_; }
  int16_t statInfoInterval() const { return statInfoInterval_; }
  const std::string& updateNotice() const { return updateNotice_; }
  int16_t crc() const { return crc_; }
  int8_t tipType() const { return tipType_; }
  const AddressList& scheduleAddrList() const { return scheduleAddrList_; }
  // Server kind (integer key; read with get(kind)) -> array of "host:port" texts; absent when no
  // group had a text.
  const fnd::Value& serverDict() const { return serverDict_; }

  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;

 private:
  AddressList hqserverAddrlist_;
  AddressList wtserverAddrlist_;
  std::string noticeText_;
  std::string freshVersionNum_;
  std::string downloadAddrs_;
  bool isAlertUpdate_ = false;
  bool isForceUpdate_ = false;
  bool isAlertLogin_ = false;
  int8_t operatorsIP_ = 0;
  int16_t statInfoInterval_ = 0;
  std::string updateNotice_;
  int16_t crc_ = 0;
  int8_t tipType_ = 0;
  AddressList scheduleAddrList_;
  fnd::Value serverDict_;
};

}  // namespace yrk
