#pragma once
// MRDWebStockFundamentalSideParse: the fundamental (F10) side of the stock page. The reply is a
// list whose first element holds "header" / "columns" (one object per side entry: its data key,
// type and name) and "data" (an object holding each entry's title, date and link under the
// entry's key). Each column becomes one KLineFundamentalSideNewData; a column whose data entry
// is missing or no object gives an entry with its type and name only. A reply failing any of
// these shapes leaves the result as it was.

#include "YRKWebMarketResponseDataBase.h"

namespace yrk {

class MRDWebStockFundamentalSideParse : public YRKWebMarketResponseDataBase {
  FND_CLASS(MRDWebStockFundamentalSideParse)

 public:
  void parseFromData(const fnd::Bytes& data, const fnd::Value& rspData) override;

  const fnd::Value& fundamentalSideArray() const { return fundamentalSideArray_; }
  void setFundamentalSideArray(fnd::Value v) { fundamentalSideArray_ = std::move(v); }

 private:
  fnd::Value fundamentalSideArray_;
};

}  // namespace yrk
