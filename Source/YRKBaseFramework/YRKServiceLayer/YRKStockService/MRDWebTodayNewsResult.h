#pragma once
// MRDWebTodayNewsResult: today's news, four lists in one reply. The reply is a list whose first
// element holds "datagdxw", "datagsxw", "datatxs" and "dataxwqd" (entries as
// DetailNewsDataItem; all four result lists exist after a parse, empty when their key is
// missing) and "header" with the "more" links of each list, gathered into `moreHeaderDic`
// (every link key present, the empty text when the reply lacks it). Stores the done mark.

#include "YRKWebMarketResponseDataBase.h"

namespace yrk {

class MRDWebTodayNewsResult : public YRKWebMarketResponseDataBase {
  FND_CLASS(MRDWebTodayNewsResult)

 public:
  void parseFromData(const fnd::Bytes& data, const fnd::Value& rspData) override;

  // Appends one DetailNewsDataItem per element of `source` to `target`.
  static void addItemInArray(const fnd::Value& source, fnd::Value target);

  const fnd::Value& gdxwNewsResultsList() const { return gdxwNewsResultsList_; }
  void setGdxwNewsResultsList(fnd::Value v) { gdxwNewsResultsList_ = std::move(v); }
  const fnd::Value& ggywNewsResultsList() const { return ggywNewsResultsList_; }
  void setGgywNewsResultsList(fnd::Value v) { ggywNewsResultsList_ = std::move(v); }
  const fnd::Value& txsNewsResultsList() const { return txsNewsResultsList_; }
  void setTxsNewsResultsList(fnd::Value v) { txsNewsResultsList_ = std::move(v); }
  const fnd::Value& xwqdNewsResultsList() const { return xwqdNewsResultsList_; }
  void setXwqdNewsResultsList(fnd::Value v) { xwqdNewsResultsList_ = std::move(v); }
  const fnd::Value& moreHeaderDic() const { return moreHeaderDic_; }
  void setMoreHeaderDic(fnd::Value v) { moreHeaderDic_ = std::move(v); }

 private:
  fnd::Value gdxwNewsResultsList_;
  fnd::Value ggywNewsResultsList_;
  fnd::Value txsNewsResultsList_;
  fnd::Value xwqdNewsResultsList_;
  fnd::Value moreHeaderDic_;
};

}  // namespace yrk
