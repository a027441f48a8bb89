#pragma once
// MRDWebNewStockDetaileResult: the detail of a new stock, kept as the reply's object. Stores the
// done mark whatever the reply holds.

#include "YRKWebMarketResponseDataBase.h"

namespace yrk {

class MRDWebNewStockDetaileResult : public YRKWebMarketResponseDataBase {
  FND_CLASS(MRDWebNewStockDetaileResult)

 public:
  void parseFromData(const fnd::Bytes& data, const fnd::Value& rspData) override;

  const fnd::Value& newsStockDetailDic() const { return newsStockDetailDic_; }
  void setNewsStockDetailDic(fnd::Value v) { newsStockDetailDic_ = std::move(v); }

 private:
  fnd::Value newsStockDetailDic_;
};

}  // namespace yrk
