#pragma once
// MRDWebLHDataSideDetailParse: the dragon-tiger list detail. The reply is a list whose first
// element holds "header" (the totals "mrje", "mcje", the unit "dw" and the branch "yybmc") and
// "data" (the detail rows). The result holds a summary dictionary of the header values present,
// then the rows as sent when "data" is a list. It is emptied first, so a failed parse leaves it
// empty.

#include "YRKWebMarketResponseDataBase.h"

namespace yrk {

class MRDWebLHDataSideDetailParse : public YRKWebMarketResponseDataBase {
  FND_CLASS(MRDWebLHDataSideDetailParse)

 public:
  void parseFromData(const fnd::Bytes& data, const fnd::Value& rspData) override;

  const fnd::Value& lhDataSideDetailArray() const { return lhDataSideDetailArray_; }
  void setLhDataSideDetailArray(fnd::Value v) { lhDataSideDetailArray_ = std::move(v); }

 private:
  fnd::Value lhDataSideDetailArray_;
};

}  // namespace yrk
