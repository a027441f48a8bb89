#pragma once
// MRDWebNewsMenuResult: a news menu as NewsMenuEntity entries. Three sources:
// - the downloaded menu (parseFromData with the body): an object with "config" / "nodelist"
//   and "header" / "vs"; stores the done mark;
// - the trade-news menu list of the menu configuration (parseFromFirstData), whose entries name
//   themselves under "fname";
// - the news-tab menu list of the menu configuration (parseFromData with the list), whose
//   entries name themselves under "name".

#include "YRKWebMarketResponseDataBase.h"

namespace yrk {

class MRDWebNewsMenuResult : public YRKWebMarketResponseDataBase {
  FND_CLASS(MRDWebNewsMenuResult)

 public:
  void parseFromData(const fnd::Bytes& data, const fnd::Value& rspData) override;
  void parseFromFirstData(const fnd::Value& list);
  void parseFromData(const fnd::Value& list);

  // The menu's version as sent; none when the reply had no header.
  const fnd::Value& vs() const { return vs_; }
  void setVs(fnd::Value v) { vs_ = std::move(v); }
  const fnd::Value& nodelist() const { return nodelist_; }
  void setNodelist(fnd::Value v) { nodelist_ = std::move(v); }

 private:
  void readConfigList(const fnd::Value& list, const char* nameKey);

  fnd::Value vs_;
  fnd::Value nodelist_;
};

}  // namespace yrk
