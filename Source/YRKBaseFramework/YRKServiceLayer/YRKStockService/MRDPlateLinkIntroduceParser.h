#pragma once
// MRDPlateLinkIntroduceParser: a plate's concept introduction, the F10 file "Cpbd_Gntc.json" of
// one stock. The reply is a list of exactly one element, holding "header" / "error" and, when
// the error is 0, "data" with the title ("gntcYrkbk") and the content list ("gntcArray"). Any
// other reply is ignored; a non-zero error keeps only the error number for the page.

#include "YRKWebMarketResponseDataBase.h"

#include <cstdint>

namespace yrk {

class MRDPlateLinkIntroduceParser : public YRKWebMarketResponseDataBase {
  FND_CLASS(MRDPlateLinkIntroduceParser)

 public:
  void parseFromData(const fnd::Bytes& data, const fnd::Value& rspData) override;

  int32_t errorNum() const { return errorNum_; }
  void setErrorNum(int32_t v) { errorNum_ = v; }
  // The title as sent; none unless the error is 0.
  const fnd::Value& titleString() const { return titleString_; }
  void setTitleString(fnd::Value v) { titleString_ = std::move(v); }
  const fnd::Value& contentArray() const { return contentArray_; }
  void setContentArray(fnd::Value v) { contentArray_ = std::move(v); }

 private:
  int32_t errorNum_ = 0;
  fnd::Value titleString_;
  fnd::Value contentArray_;
};

}  // namespace yrk
