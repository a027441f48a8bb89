#pragma once
// MRDWebYDGCNewsResult: the home page's market-view news. The reply is a list whose first
// element holds "data" (YDGCDetailNewsData entries, every field read as text) and "header" /
// "columnNextPage" (the link of the next page). After a parse of a list reply the result list
// exists, empty when there were no entries. No done mark.

#include "YRKWebMarketResponseDataBase.h"

#include <string>

namespace yrk {

class MRDWebYDGCNewsResult : public YRKWebMarketResponseDataBase {
  FND_CLASS(MRDWebYDGCNewsResult)

 public:
  void parseFromData(const fnd::Bytes& data, const fnd::Value& rspData) override;

  const fnd::Value& allNewsResultsList() const { return allNewsResultsList_; }
  void setAllNewsResultsList(fnd::Value v) { allNewsResultsList_ = std::move(v); }
  const std::string& nextZXPageURL() const { return nextZXPageURL_; }
  void setNextZXPageURL(std::string v) { nextZXPageURL_ = std::move(v); }

 private:
  fnd::Value allNewsResultsList_;
  std::string nextZXPageURL_;
};

}  // namespace yrk
