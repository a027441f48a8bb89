#pragma once
// WMDAdvertiseInfoUpPull: the pull-up tips. The reply is an object with "header" ("vs") and
// "data" ("upPull": the tips). A non-empty "data" replaces the tips (an empty "upPull" leaves
// none); an empty one keeps them.
//
// Archived by keyed archiving under "vs" and "upPull".

#include "YRKWebMarketResponseDataBase.h"

#include "Foundation/KeyedArchiver.h"

#include <string>

namespace yrk {

class WMDAdvertiseInfoUpPull : public YRKWebMarketResponseDataBase, public fnd::Coding {
  FND_CLASS(WMDAdvertiseInfoUpPull)

 public:
  WMDAdvertiseInfoUpPull();

  void parseFromData(const fnd::Bytes& data, const fnd::Value& rspData) override;

  const std::string& vs() const { return vs_; }
  void setVs(std::string v) { vs_ = std::move(v); }
  // AdUpPullInfoItem entries.
  const fnd::Value& upPull() const { return upPull_; }
  void setUpPull(fnd::Value v) { upPull_ = std::move(v); }

  void encodeWithCoder(fnd::KeyedArchiver& coder) const override;
  void initWithCoder(const fnd::KeyedUnarchiver& coder) override;

 private:
  std::string vs_;
  fnd::Value upPull_;
};

}  // namespace yrk
