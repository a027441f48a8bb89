#pragma once
// MRDWebJPZXResult: the selected-news list. The reply is a list whose first element holds
// "data" (one object per news entry) and "header" (paging links and "bigImgNews", the picture
// news at the top). Entries become DetailNewsDataItem; the header is kept as a dictionary in
// which "bigImgNews" is rebuilt as DetailNewsDataItem entries too. Stores the done mark.
//
// Display times: getOtimeStr shortens a "yyyy-MM-dd HH:mm:ss" time against today's date: a
// time of today shows as "HH:mm", an older one as "MM-dd HH:mm"; anything else stays as it is.

#include "YRKWebMarketResponseDataBase.h"

#include "DetailNewsDataItem.h"

#include <string>

namespace yrk {

class MRDWebJPZXResult : public YRKWebMarketResponseDataBase {
  FND_CLASS(MRDWebJPZXResult)

 public:
  void parseFromData(const fnd::Bytes& data, const fnd::Value& rspData) override;

  // The display text of `time` on the day `today` ("yyyy-MM-dd"), by the rule above.
  static std::string getOtimeStr(const std::string& today, const std::string& time);

  // Fills the fields every news list entry shares from one reply element: `Id` and `countId`
  // as printed texts, `otime` for display, the texts as sent and `jumpType` from "type".
  static void fillNewsItem(DetailNewsDataItem& item, const fnd::Value& element, const std::string& today);
  // A mutable copy of `header` whose non-empty "bigImgNews" list is rebuilt as news items.
  static fnd::Value headerWithBigImgNews(const fnd::Value& header, const std::string& today);

  // DetailNewsDataItem entries; none before a parse.
  const fnd::Value& jpzxResultsList() const { return jpzxResultsList_; }
  void setJpzxResultsList(fnd::Value v) { jpzxResultsList_ = std::move(v); }
  const fnd::Value& jpzxheaderDic() const { return jpzxheaderDic_; }
  void setJpzxheaderDic(fnd::Value v) { jpzxheaderDic_ = std::move(v); }

 private:
  fnd::Value jpzxResultsList_;
  fnd::Value jpzxheaderDic_;
};

}  // namespace yrk
