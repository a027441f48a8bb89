#pragma once
// MRDWebLatestNewsResult: the latest news. The reply is a list whose first element holds
// "data" / "textlist", one object per entry (DetailNewsDataItem with title, summary, date, time
// and link). The result list exists only when "textlist" is a list. Stores the done mark.

#include "YRKWebMarketResponseDataBase.h"

namespace yrk {

class MRDWebLatestNewsResult : public YRKWebMarketResponseDataBase {
  FND_CLASS(MRDWebLatestNewsResult)

 public:
  void parseFromData(const fnd::Bytes& data, const fnd::Value& rspData) override;

  const fnd::Value& allDetailNewsResultsList() const { return allDetailNewsResultsList_; }
  void setAllDetailNewsResultsList(fnd::Value v) { allDetailNewsResultsList_ = std::move(v); }

 protected:
  // One entry from one "textlist" element; null to skip the element.
  virtual std::shared_ptr<fnd::Object> makeItem(const fnd::Value& element) const;

  fnd::Value allDetailNewsResultsList_;
};

}  // namespace yrk
