#pragma once
// MRDWebNewsCollectionList: the news the user collected. The reply is an object:
// "Data" / "RepDataFavoriteNews" / first element, which holds "news" (the entries, as
// NewsCollectionItem) and "header" (kept as a dictionary). Any level missing or empty stops the
// parse without results or done mark. Times show as in MRDWebJPZXResult.

#include "YRKWebMarketResponseDataBase.h"

#include <string>

namespace yrk {

class MRDWebNewsCollectionList : public YRKWebMarketResponseDataBase {
  FND_CLASS(MRDWebNewsCollectionList)

 public:
  void parseFromData(const fnd::Bytes& data, const fnd::Value& rspData) override;

  static std::string getOtimeStr(const std::string& today, const std::string& time);

  const fnd::Value& resultsList() const { return resultsList_; }
  void setResultsList(fnd::Value v) { resultsList_ = std::move(v); }
  const fnd::Value& headerDic() const { return headerDic_; }
  void setHeaderDic(fnd::Value v) { headerDic_ = std::move(v); }

 private:
  fnd::Value resultsList_;
  fnd::Value headerDic_;
};

}  // namespace yrk
