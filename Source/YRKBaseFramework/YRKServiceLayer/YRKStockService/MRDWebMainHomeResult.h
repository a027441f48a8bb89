#pragma once
// MRDWebMainHomeResult: the home page's news. The reply is a list whose first element holds
// "data" with "homePage" (MainNewsDataItem entries) and "partPage" (JPZXDataItem entries); each
// result list exists only when its key holds a list. Stores the done mark.

#include "YRKWebMarketResponseDataBase.h"

namespace yrk {

class MRDWebMainHomeResult : public YRKWebMarketResponseDataBase {
  FND_CLASS(MRDWebMainHomeResult)

 public:
  void parseFromData(const fnd::Bytes& data, const fnd::Value& rspData) override;

  const fnd::Value& allNewsResultsList() const { return allNewsResultsList_; }
  void setAllNewsResultsList(fnd::Value v) { allNewsResultsList_ = std::move(v); }
  const fnd::Value& jpzxResultsList() const { return jpzxResultsList_; }
  void setJpzxResultsList(fnd::Value v) { jpzxResultsList_ = std::move(v); }

 private:
  fnd::Value allNewsResultsList_;
  fnd::Value jpzxResultsList_;
};

}  // namespace yrk
