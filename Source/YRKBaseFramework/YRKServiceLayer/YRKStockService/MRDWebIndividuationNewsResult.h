#pragma once
// MRDWebIndividuationNewsResult: the personalised news, read from the object the news
// subsystem takes out of a push answer ("news": the entries, "header": paging and the picture
// news). Entries become IndividuationDetailNews with their pin, colours, counters, stocks and
// topic; the header is kept with "bigImgNews" rebuilt as news items. Times show as in
// MRDWebJPZXResult.

#include "YRKWebMarketResponseDataBase.h"

#include <string>

namespace yrk {

class MRDWebIndividuationNewsResult : public YRKWebMarketResponseDataBase {
  FND_CLASS(MRDWebIndividuationNewsResult)

 public:
  void parseFromWSData(const fnd::Value& dict);

  static std::string getOtimeStr(const std::string& today, const std::string& time);

  // IndividuationDetailNews entries; none before a parse.
  const fnd::Value& resultsList() const { return resultsList_; }
  void setResultsList(fnd::Value v) { resultsList_ = std::move(v); }
  const fnd::Value& headerDic() const { return headerDic_; }
  void setHeaderDic(fnd::Value v) { headerDic_ = std::move(v); }

 private:
  fnd::Value resultsList_;
  fnd::Value headerDic_;
};

}  // namespace yrk
