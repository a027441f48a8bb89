#pragma once
// WMDExpectedListInfo: the earnings forecast list. The reply is an object with the forecast
// years, the paging links, "docmap" (kept as a dictionary) and "stockList" (one object per row,
// WMDExpectedListItem). Without rows `expectedlist` stays none. Stores the done mark.

#include "YRKWebMarketResponseDataBase.h"

#include <cstdint>
#include <string>

namespace yrk {

class WMDExpectedListInfo : public YRKWebMarketResponseDataBase {
  FND_CLASS(WMDExpectedListInfo)

 public:
  void parseFromData(const fnd::Bytes& data, const fnd::Value& rspData) override;

  // The period the page asked for; not read from the reply.
  int32_t periodType() const { return periodType_; }
  void setPeriodType(int32_t v) { periodType_ = v; }
  const std::string& forecastYear() const { return forecastYear_; }
  void setForecastYear(std::string v) { forecastYear_ = std::move(v); }
  const std::string& forecastNextYear() const { return forecastNextYear_; }
  void setForecastNextYear(std::string v) { forecastNextYear_ = std::move(v); }
  const std::string& stockbd() const { return stockbd_; }
  void setStockbd(std::string v) { stockbd_ = std::move(v); }
  const std::string& nextPage() const { return nextPage_; }
  void setNextPage(std::string v) { nextPage_ = std::move(v); }
  const std::string& upPage() const { return upPage_; }
  void setUpPage(std::string v) { upPage_ = std::move(v); }
  const fnd::Value& listInfoDic() const { return listInfoDic_; }
  void setListInfoDic(fnd::Value v) { listInfoDic_ = std::move(v); }
  const fnd::Value& expectedlist() const { return expectedlist_; }
  void setExpectedlist(fnd::Value v) { expectedlist_ = std::move(v); }

 private:
  int32_t periodType_ = 0;
  std::string forecastYear_;
  std::string forecastNextYear_;
  std::string stockbd_;
  std::string nextPage_;
  std::string upPage_;
  fnd::Value listInfoDic_;
  fnd::Value expectedlist_;
};

}  // namespace yrk
