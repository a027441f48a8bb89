#pragma once
// MRDWebStockNewsParse: the news list of one stock. The reply is a list whose first element
// holds "header" (the paging links "nextPage" and "lastPage", and "columns": the names of the
// news types) and "data" (StockNewsData entries, each carrying the paging links and the name of
// its type). The result list is emptied first, so a failed parse leaves it empty.
//
// Archived by keyed archiving under "stockNewsArray".

#include "YRKWebMarketResponseDataBase.h"

#include "Foundation/KeyedArchiver.h"

namespace yrk {

class MRDWebStockNewsParse : public YRKWebMarketResponseDataBase, public fnd::Coding {
  FND_CLASS(MRDWebStockNewsParse)

 public:
  void parseFromData(const fnd::Bytes& data, const fnd::Value& rspData) override;

  const fnd::Value& stockNewsArray() const { return stockNewsArray_; }
  void setStockNewsArray(fnd::Value v) { stockNewsArray_ = std::move(v); }

  void encodeWithCoder(fnd::KeyedArchiver& coder) const override;
  void initWithCoder(const fnd::KeyedUnarchiver& coder) override;

 private:
  fnd::Value stockNewsArray_;
};

}  // namespace yrk
