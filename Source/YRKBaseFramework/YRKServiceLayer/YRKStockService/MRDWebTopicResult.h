#pragma once
// MRDWebTopicResult: a topic's news list. The reply is a list whose first element holds "data"
// (the entries, as DetailNewsDataItem) and "header" (kept as a dictionary). Times show as in
// MRDWebJPZXResult. Stores the done mark.

#include "YRKWebMarketResponseDataBase.h"

#include <string>

namespace yrk {

class MRDWebTopicResult : public YRKWebMarketResponseDataBase {
  FND_CLASS(MRDWebTopicResult)

 public:
  void parseFromData(const fnd::Bytes& data, const fnd::Value& rspData) override;

  static std::string getOtimeStr(const std::string& today, const std::string& time);

  const fnd::Value& topicResultsList() const { return topicResultsList_; }
  void setTopicResultsList(fnd::Value v) { topicResultsList_ = std::move(v); }
  const fnd::Value& topicheaderDic() const { return topicheaderDic_; }
  void setTopicheaderDic(fnd::Value v) { topicheaderDic_ = std::move(v); }

 private:
  fnd::Value topicResultsList_;
  fnd::Value topicheaderDic_;
};

}  // namespace yrk
