#pragma once
// MRDWebZXTouGuResult: the adviser list. The reply is an object whose "data" holds "header" and
// "tougu" (the advisers, kept as sent). Stores the done mark.

#include "YRKWebMarketResponseDataBase.h"

namespace yrk {

class MRDWebZXTouGuResult : public YRKWebMarketResponseDataBase {
  FND_CLASS(MRDWebZXTouGuResult)

 public:
  void parseFromData(const fnd::Bytes& data, const fnd::Value& rspData) override;

  const fnd::Value& zxTouGuheaderDic() const { return zxTouGuheaderDic_; }
  void setZxTouGuheaderDic(fnd::Value v) { zxTouGuheaderDic_ = std::move(v); }
  const fnd::Value& zxTouGuResultsList() const { return zxTouGuResultsList_; }
  void setZxTouGuResultsList(fnd::Value v) { zxTouGuResultsList_ = std::move(v); }

 private:
  fnd::Value zxTouGuheaderDic_;
  fnd::Value zxTouGuResultsList_;
};

}  // namespace yrk
