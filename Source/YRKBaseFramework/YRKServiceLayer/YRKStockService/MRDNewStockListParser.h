#pragma once
// MRDNewStockListParser: the new-stock (IPO) list of the trade pages
// ("/wap/news/xgfx/ns/nstock_80.json" on the news and configuration server). The reply is an
// object whose "data" lists one object per stock (NewStockItem: codes, name, issue price,
// purchase limit and issued amount). Without entries `items` stays none.

#include "YRKWebMarketResponseDataBase.h"

namespace yrk {

class MRDNewStockListParser : public YRKWebMarketResponseDataBase {
  FND_CLASS(MRDNewStockListParser)

 public:
  void parseFromData(const fnd::Bytes& data, const fnd::Value& rspData) override;

  const fnd::Value& items() const { return items_; }
  void setItems(fnd::Value v) { items_ = std::move(v); }

 private:
  fnd::Value items_;
};

}  // namespace yrk
