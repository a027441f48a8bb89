#pragma once
// WMDSuqareApp: the square applications ("/wap/news/news/config/square.json" on the news and
// configuration server). The reply is an object, or a list whose first element is that object,
// holding "data" / "IphoneApp": one object per application. Stores the done mark.
//
// Archived by keyed archiving under "appArray".

#include "YRKWebMarketResponseDataBase.h"

#include "YRKSquareApp.h"

#include "Foundation/KeyedArchiver.h"

#include <memory>

namespace yrk {

class WMDSuqareApp : public YRKWebMarketResponseDataBase, public fnd::Coding {
  FND_CLASS(WMDSuqareApp)

 public:
  void parseFromData(const fnd::Bytes& data, const fnd::Value& rspData) override;

  // A new list of YRKSquareApp, one per element of `apps` (none when `apps` is no list).
  static fnd::Value squareAppsFromArray(const fnd::Value& apps);
  static std::shared_ptr<YRKSquareApp> squareAppFromDictionary(const fnd::Value& dict);

  // YRKSquareApp entries; none before a parse.
  const fnd::Value& appArray() const { return appArray_; }
  void setAppArray(fnd::Value v) { appArray_ = std::move(v); }

  void encodeWithCoder(fnd::KeyedArchiver& coder) const override;
  void initWithCoder(const fnd::KeyedUnarchiver& coder) override;

 private:
  fnd::Value appArray_;
};

}  // namespace yrk
