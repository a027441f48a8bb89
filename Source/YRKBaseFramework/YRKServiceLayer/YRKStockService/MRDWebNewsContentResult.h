#pragma once
// MRDWebNewsContentResult: one news article. The reply is a list whose first element is the
// article (NewsContentDataItem). Its time shows like a list time, except that a time of today
// keeps its date: "MM-dd HH:mm". Stores the done mark.

#include "YRKWebMarketResponseDataBase.h"

#include "NewsContentDataItem.h"

#include <memory>
#include <string>

namespace yrk {

class MRDWebNewsContentResult : public YRKWebMarketResponseDataBase {
  FND_CLASS(MRDWebNewsContentResult)

 public:
  void parseFromData(const fnd::Bytes& data, const fnd::Value& rspData) override;

  // The article's display text of `time` on the day `today` ("yyyy-MM-dd").
  static std::string getOtimeStr(const std::string& today, const std::string& time);

  const std::shared_ptr<NewsContentDataItem>& newsContentData() const { return newsContentData_; }
  void setNewsContentData(std::shared_ptr<NewsContentDataItem> v) { newsContentData_ = std::move(v); }

 private:
  std::shared_ptr<NewsContentDataItem> newsContentData_;
};

}  // namespace yrk
