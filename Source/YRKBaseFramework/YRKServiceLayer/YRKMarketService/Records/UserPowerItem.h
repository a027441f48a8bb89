#pragma once
// UserPowerItem: the validity period of one market-data permission (power) of the logged-in
// user, as the sign-up reply 2904, the Level-2 log-in reply 2936 and the account services
// subtype 130 deliver it. The six date parts are plain fields; the texts are properties.

#include "YRKStockModel.h"

#include <memory>

namespace yrk {

class UserPowerItem : public fnd::Object {
  FND_CLASS(UserPowerItem)
 public:
  int32_t beginyear = 0;  // full year
  int32_t beginmonth = 0;
  int32_t beginday = 0;
  int32_t endyaer = 0;  // full year
  int32_t endmonth = 0;
  int32_t endday = 0;

  YRK_RECORD_PROPERTY(std::string, strbegindate, setStrbegindate)
  YRK_RECORD_PROPERTY(std::string, strenddate, setStrenddate)
  YRK_RECORD_PROPERTY(std::string, strprompt, setStrprompt)

 public:
  // Sets the six date parts from one packed power date (the codec's parsePowerDate).
  void setPowerDate(int32_t packed);

  // "yyyy/MM/dd" of the begin parts when begin day and month are both non-zero, else "--";
  // the text is also kept in strbegindate.
  const std::string& getBegindateString();
  // The same for the end parts, kept in strenddate.
  const std::string& getEnddateString();
  const std::string& getPowerPromptString() const { return strprompt_; }
};

}  // namespace yrk
