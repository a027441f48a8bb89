#pragma once
// MRDWebSelfStkNewsResult: the news of the self-selected stocks. The reply is a list whose
// first element holds "data" / "dataXxdl", one object per entry (SelfStkMessageDataItem). The
// result list exists only when "dataXxdl" is a list. Stores the done mark.

#include "YRKWebMarketResponseDataBase.h"

namespace yrk {

class MRDWebSelfStkNewsResult : public YRKWebMarketResponseDataBase {
  FND_CLASS(MRDWebSelfStkNewsResult)

 public:
  void parseFromData(const fnd::Bytes& data, const fnd::Value& rspData) override;

  const fnd::Value& selfStkNewsList() const { return selfStkNewsList_; }
  void setSelfStkNewsList(fnd::Value v) { selfStkNewsList_ = std::move(v); }

 private:
  fnd::Value selfStkNewsList_;
};

}  // namespace yrk
