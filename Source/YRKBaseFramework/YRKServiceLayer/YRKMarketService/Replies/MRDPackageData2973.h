#pragma once
// MRDPackageData2973: the stock analysis of one security, up to four sections chosen by the
// request's section mask.
//
// Body: fieldVal (16-bit section mask), then, in bit order and without gaps, the section of every
// set bit (StockAnalysisBlocks reads them):
//   bit 0 basicInfo      buy/sell-point basis (StockAnalysisBasisData)
//   bit 1 plateArrInfo   unsigned 16-bit count, then the related plates (StockAnalysisPlateItem)
//   bit 2 fundInfo       capital flow (StockAnalysisFundFlow; the three inflows are signed
//                        expanded integers, YRKMarketCommonUtil::convertVal decodes them)
//   bit 3 statisticInfo  7- and 30-day rise and turnover (StockAnalysisStageOfStatistic)
// Bits above 3 carry nothing. A section whose bit is clear stays null; plateArrInfo is absent
// also when the plate count is 0, never an empty array.
//
// A body cut short is still taken: without the whole mask fieldVal is 0 and every section null;
// otherwise the whole sections it holds are kept and the first cut section and those after it
// stay null, so no half-read section is shown. Of the plates, only the whole ones are kept.

#include "StockAnalysisBasisData.h"
#include "StockAnalysisFundFlow.h"
#include "StockAnalysisPlateItem.h"
#include "StockAnalysisStageOfStatistic.h"
#include "YRKMarketResponseDataBase.h"

#include <memory>
#include <vector>

namespace yrk {

class MRDPackageData2973 : public YRKMarketResponseDataBase {
  FND_CLASS(MRDPackageData2973)
 public:
  int16_t fieldVal() const { return fieldVal_; }
  const std::shared_ptr<StockAnalysisBasisData>& basicInfo() const { return basicInfo_; }
  // Absent, or an array of StockAnalysisPlateItem objects (at least one).
  const fnd::Value& plateArrInfo() const { return plateArrInfo_; }
  const std::shared_ptr<StockAnalysisFundFlow>& fundInfo() const { return fundInfo_; }
  const std::shared_ptr<StockAnalysisStageOfStatistic>& statisticInfo() const { return statisticInfo_; }

  // plateArrInfo's rows, typed (empty when it is absent).
  std::vector<std::shared_ptr<StockAnalysisPlateItem>> plates() const;

  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;

 private:
  void reset();

  int16_t fieldVal_ = 0;
  std::shared_ptr<StockAnalysisBasisData> basicInfo_;
  fnd::Value plateArrInfo_;
  std::shared_ptr<StockAnalysisFundFlow> fundInfo_;
  std::shared_ptr<StockAnalysisStageOfStatistic> statisticInfo_;
};

}  // namespace yrk
