#pragma once
// MRDWebNewStockResult: the new-stock news list. The reply is a list whose first element holds
// "data" (NewStockData entries) and "header" (kept as a dictionary). Stores the done mark.

#include "YRKWebMarketResponseDataBase.h"

namespace yrk {

class MRDWebNewStockResult : public YRKWebMarketResponseDataBase {
  FND_CLASS(MRDWebNewStockResult)

 public:
  void parseFromData(const fnd::Bytes& data, const fnd::Value& rspData) override;

  const fnd::Value& stockNewsResultsList() const { return stockNewsResultsList_; }
  void setStockNewsResultsList(fnd::Value v) { stockNewsResultsList_ = std::move(v); }
  const fnd::Value& headerDic() const { return headerDic_; }
  void setHeaderDic(fnd::Value v) { headerDic_ = std::move(v); }

 private:
  fnd::Value stockNewsResultsList_;
  fnd::Value headerDic_;
};

}  // namespace yrk
