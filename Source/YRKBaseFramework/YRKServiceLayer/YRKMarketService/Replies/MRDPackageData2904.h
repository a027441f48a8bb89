#pragma once
// MRDPackageData2904: the answer to a sign-up validation: the user's id, the market-data rights
// granted (one bit per right) and the validity period of each right.
//
// Body: resultCode (8-bit); when it is not 0 nothing more is read (the reply is still taken).
// Otherwise userId (32-bit), jurisdictionBitCode (64-bit unsigned), a date count n (16-bit
// unsigned), then the packed validity dates (32-bit each) of the rights whose bit is set, in
// ascending right order, n of them at most.
//
// jurisdictionDate gets one UserPowerItem per right from right 0 on: the unpacked date of a
// right whose date was read, the unpacked 0 (years 2000, months and days 0) of any other. It
// ends after right 14 or later, at the first right after which all n dates have been read, so
// it holds at least rights 0..14 and always the last right whose date was read.
//
// Fields missing at the end of the body read as 0 and the reply is still taken; the dates stop
// at the first one the body cuts short, so jurisdictionDate ends before that right.

#include "UserPowerItem.h"
#include "YRKMarketResponseDataBase.h"

#include <memory>
#include <vector>

namespace yrk {

class MRDPackageData2904 : public YRKMarketResponseDataBase {
  FND_CLASS(MRDPackageData2904)

  YRK_RECORD_PROPERTY(int8_t, resultCode, setResultCode)
  YRK_RECORD_PROPERTY(int32_t, userId, setUserId)
  YRK_RECORD_PROPERTY(uint64_t, jurisdictionBitCode, setJurisdictionBitCode)
  YRK_RECORD_PROPERTY(std::vector<std::shared_ptr<UserPowerItem>>, jurisdictionDate, setJurisdictionDate)

 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

}  // namespace yrk
