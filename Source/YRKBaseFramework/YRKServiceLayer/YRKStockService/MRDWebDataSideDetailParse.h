#pragma once
// MRDWebDataSideDetailParse: a data-side detail page. The reply is a list whose first element
// holds "data", a list kept with its elements as sent. The result is emptied first, so a failed
// parse leaves it empty.

#include "YRKWebMarketResponseDataBase.h"

namespace yrk {

class MRDWebDataSideDetailParse : public YRKWebMarketResponseDataBase {
  FND_CLASS(MRDWebDataSideDetailParse)

 public:
  void parseFromData(const fnd::Bytes& data, const fnd::Value& rspData) override;

  const fnd::Value& dataSideDetailArray() const { return dataSideDetailArray_; }
  void setDataSideDetailArray(fnd::Value v) { dataSideDetailArray_ = std::move(v); }

 private:
  fnd::Value dataSideDetailArray_;
};

}  // namespace yrk
