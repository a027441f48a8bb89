#pragma once
// MRDWebStockDataSideParse: the data side of the stock page. The reply is a list whose first
// element holds "header" / "type" (a map from entry type to its name) and "data" (the entries,
// as KLineFundamentalSideNewData named after their type). Reading stops at the first entry that
// is no object. A reply failing any of these shapes leaves the result as it was.

#include "YRKWebMarketResponseDataBase.h"

namespace yrk {

class MRDWebStockDataSideParse : public YRKWebMarketResponseDataBase {
  FND_CLASS(MRDWebStockDataSideParse)

 public:
  void parseFromData(const fnd::Bytes& data, const fnd::Value& rspData) override;

  const fnd::Value& dataSideArray() const { return dataSideArray_; }
  void setDataSideArray(fnd::Value v) { dataSideArray_ = std::move(v); }

 private:
  fnd::Value dataSideArray_;
};

}  // namespace yrk
