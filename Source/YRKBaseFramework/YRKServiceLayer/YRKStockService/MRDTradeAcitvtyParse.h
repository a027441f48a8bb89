#pragma once
// MRDTradeAcitvtyParse: a reply of the trade-side marketing-activity service, kept as text.
// A body that is not valid UTF-8 gives the empty text.

#include "YRKWebMarketResponseDataBase.h"

#include <string>

namespace yrk {

class MRDTradeAcitvtyParse : public YRKWebMarketResponseDataBase {
  FND_CLASS(MRDTradeAcitvtyParse)

 public:
  void parseFromData(const fnd::Bytes& data, const fnd::Value& rspData) override;

  const std::string& returnJson() const { return returnJson_; }
  void setReturnJson(std::string v) { returnJson_ = std::move(v); }

 private:
  std::string returnJson_;
};

}  // namespace yrk
