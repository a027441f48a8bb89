#pragma once
// MRDWeDodEdarSearchResult: the people search of the live-video service. The reply text is an
// object: "Data" / "RepDataRichSearchResult" / first element, which holds the search word
// ("GuanJianZi") and two tables given as JSON text: "JieGuo" (the results: "head" and "data"
// lists) and "Kuozhan" (the extended results, same layout). A table may also arrive as an
// object rather than text; any other value, or text that is not a JSON object, leaves that
// table empty. A reply failing any level leaves everything empty.

#include "YRKWebMarketResponseDataBase.h"

#include <string_view>

namespace yrk {

class MRDWeDodEdarSearchResult : public YRKWebMarketResponseDataBase {
  FND_CLASS(MRDWeDodEdarSearchResult)

 public:
  MRDWeDodEdarSearchResult();

  void parseFromString(std::string_view text);

  const fnd::Value& header() const { return header_; }
  void setHeader(fnd::Value v) { header_ = std::move(v); }
  const fnd::Value& headerEx() const { return headerEx_; }
  void setHeaderEx(fnd::Value v) { headerEx_ = std::move(v); }
  const fnd::Value& data() const { return data_; }
  void setData(fnd::Value v) { data_ = std::move(v); }
  const fnd::Value& dataEx() const { return dataEx_; }
  void setDataEx(fnd::Value v) { dataEx_ = std::move(v); }
  // The search word; none until a reply names one.
  const fnd::Value& GuanJianZi() const { return GuanJianZi_; }
  void setGuanJianZi(fnd::Value v) { GuanJianZi_ = std::move(v); }

 private:
  fnd::Value header_;
  fnd::Value headerEx_;
  fnd::Value data_;
  fnd::Value dataEx_;
  fnd::Value GuanJianZi_;
};

}  // namespace yrk
