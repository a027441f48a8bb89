#pragma once
// MRDPackageData2936: the answer to the Level-2 log-in: result, session id and the user's
// rights, each with a validity period and a prompt text.
//
// Body: result (signed 8-bit); session id (unsigned 64-bit) only when the result is one of
// the success codes 0, 6, 7, 9, 10; rights mask (64-bit, bit j = right j); D (unsigned 16-bit)
// and D packed validity dates (32-bit), one per set bit of the mask from the lowest; P (16-bit)
// and P prompt records of right number (signed 8-bit) and text.
//
// powerlist holds one UserPowerItem per right number from 0: always rights 0 to 14, and past
// them on while dates remain unread, ending with the right that took the last date (at most
// 64). A right whose bit is clear, or that comes after the dates ran out, gets the zero date
// (years 2000, months and days 0). Dates beyond the set bits of the mask are skipped, so the
// prompt records are still read where they are. A prompt for a right outside powerlist is
// dropped.
//
// Fields missing at the end of the body read as 0 and the reply is still taken: a cut session
// id or mask reads 0, the dates stop at the first one the body cuts short (powerlist ends
// before that right), and the prompt records are read only when every announced date came;
// only whole prompt records are kept.

#include "UserPowerItem.h"
#include "YRKMarketResponseDataBase.h"
#include "YRKStockModel.h"

#include <memory>
#include <vector>

namespace yrk {

using UserPowerList = std::vector<std::shared_ptr<UserPowerItem>>;

class MRDPackageData2936 : public YRKMarketResponseDataBase {
  FND_CLASS(MRDPackageData2936)

  YRK_RECORD_PROPERTY(int32_t, login_result, setLogin_result)
  YRK_RECORD_PROPERTY(bool, islogin, setIslogin)
  YRK_RECORD_PROPERTY(uint64_t, login_sessionid, setLogin_sessionid)
  YRK_RECORD_PROPERTY(int64_t, login_power, setLogin_power)
  YRK_RECORD_PROPERTY(UserPowerList, powerlist, setPowerlist)

 public:
  // The rights of the table: 0 to 63.
  static constexpr int kMaxRights = 64;
  // Rights 0 .. kMinRights - 1 are always listed.
  static constexpr int kMinRights = 15;

  // True for the result codes of a successful log-in: 0, 6, 7, 9 and 10 (the byte read unsigned).
  static bool isSuccessResult(int8_t result);

  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

}  // namespace yrk
