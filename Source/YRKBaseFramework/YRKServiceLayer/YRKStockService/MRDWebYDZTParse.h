#pragma once
// MRDWebYDZTParse: the star-rated topical list. The reply is a list whose first element holds
// "data", one object per entry (YDZTData). Reading stops at the first entry that is no object.
// An entry's time shows as the month and day of its "otime" ("2016-06-25 10:30" gives "06-25").
// A reply failing these shapes leaves the result as it was.

#include "YRKWebMarketResponseDataBase.h"

namespace yrk {

class MRDWebYDZTParse : public YRKWebMarketResponseDataBase {
  FND_CLASS(MRDWebYDZTParse)

 public:
  void parseFromData(const fnd::Bytes& data, const fnd::Value& rspData) override;

  const fnd::Value& dyztData() const { return dyztData_; }
  void setDyztData(fnd::Value v) { dyztData_ = std::move(v); }

 private:
  fnd::Value dyztData_;
};

}  // namespace yrk
