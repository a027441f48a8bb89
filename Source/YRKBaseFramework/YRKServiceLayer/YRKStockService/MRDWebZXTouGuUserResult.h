#pragma once
// MRDWebZXTouGuUserResult: an adviser's user page. The reply is an object with "header" and
// "data" ("state" and "tgArr", kept as sent). Stores the done mark.

#include "YRKWebMarketResponseDataBase.h"

namespace yrk {

class MRDWebZXTouGuUserResult : public YRKWebMarketResponseDataBase {
  FND_CLASS(MRDWebZXTouGuUserResult)

 public:
  void parseFromData(const fnd::Bytes& data, const fnd::Value& rspData) override;

  const fnd::Value& zxTouGuUserheaderDic() const { return zxTouGuUserheaderDic_; }
  void setZxTouGuUserheaderDic(fnd::Value v) { zxTouGuUserheaderDic_ = std::move(v); }
  const fnd::Value& zxTouGuUserTgArr() const { return zxTouGuUserTgArr_; }
  void setZxTouGuUserTgArr(fnd::Value v) { zxTouGuUserTgArr_ = std::move(v); }
  const fnd::Value& zxTouGuUserstateList() const { return zxTouGuUserstateList_; }
  void setZxTouGuUserstateList(fnd::Value v) { zxTouGuUserstateList_ = std::move(v); }

 private:
  fnd::Value zxTouGuUserheaderDic_;
  fnd::Value zxTouGuUserTgArr_;
  fnd::Value zxTouGuUserstateList_;
};

}  // namespace yrk
