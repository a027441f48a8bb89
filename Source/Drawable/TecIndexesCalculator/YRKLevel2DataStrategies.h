#pragma once
// The Level-2 studies. Their values (DDX, DDY, DDZ with its ribbon width, buy/sell points,
// main-money flow SUPL, minute differ, total buy and sell volume) come from the market server in
// the items; these strategies compute nothing over time (no calculator, the pass does nothing)
// and only turn the values into drawable items.
//
//   strategy                        range per item          items                curves
//   YRKDDXDataStrategy              DDX                     zero-line bars       -
//   YRKDDYDataStrategy              DDY                     zero-line bars       -
//   YRKDDZDataStrategy              DDZ                     ribbon polygons      the DDZ line
//   YRKBSDataStrategy               0 / 0                   "B" and "S" letters  -
//   YRKMinDifferDataStrategy        minDiffer (all items)   zero-line bars       -
//   YRKTotalBuySellVolDataStrategy  larger/smaller of the   -                    buy and sell lines
//                                   two volumes                                  over all items
//   YRKMAINMEMDataStrategy          SUPL                    change ticks         the SUPL line
//
// Zero-line bars: v > 0 (minDiffer v >= 0) rises from the y of 0, otherwise hangs from it, each
// half scaled on its own side of 0. The DDZ ribbon lies on the side away from the zero line,
// joins neighbours of the same sign at the mean of their y shifted by the ribbon width, and
// pinches to the mean where the sign changes.

#include <memory>
#include <vector>

#include "YRKDrawingModels.h"
#include "YRKTecIndexDataStrategy.h"

namespace yrk {

class YRKDDXDataStrategy : public YRKTecIndexDataStrategy {
 public:
  float maxValueForData(const YRKDrawingItemModel& data) const override { return value(data); }
  float minValueForData(const YRKDrawingItemModel& data) const override { return value(data); }
  YRKStrategyDatas extendDatasWithContext(const YRKDataProviderContextProtocol& context,
                                          const YRKColorDataProviderProtocol& colorProvider, YRKModelDatas datas,
                                          float max, float min, double top, double bottom) override;

 protected:
  virtual float value(const YRKDrawingItemModel& data) const { return data.DDX(); }
};

class YRKDDYDataStrategy final : public YRKDDXDataStrategy {
 protected:
  float value(const YRKDrawingItemModel& data) const override { return data.DDY(); }
};

class YRKMinDifferDataStrategy final : public YRKTecIndexDataStrategy {
 public:
  float maxValueForData(const YRKDrawingItemModel& data) const override { return data.minDiffer(); }
  float minValueForData(const YRKDrawingItemModel& data) const override { return data.minDiffer(); }
  YRKStrategyDatas extendDatasWithContext(const YRKDataProviderContextProtocol& context,
                                          const YRKColorDataProviderProtocol& colorProvider, YRKModelDatas datas,
                                          float max, float min, double top, double bottom) override;
};

class YRKDDZDataStrategy final : public YRKTecIndexDataStrategy {
 public:
  YRKCurveItem& ddzModel() { return ddzModel_; }
  float maxValueForData(const YRKDrawingItemModel& data) const override { return data.DDZ(); }
  float minValueForData(const YRKDrawingItemModel& data) const override { return data.DDZ(); }
  YRKStrategyDatas curveDatasWithContext(const YRKDataProviderContextProtocol& context,
                                         const YRKColorDataProviderProtocol& colorProvider, YRKModelDatas datas,
                                         float max, float min, double top, double bottom) override;
  YRKStrategyDatas extendDatasWithContext(const YRKDataProviderContextProtocol& context,
                                          const YRKColorDataProviderProtocol& colorProvider, YRKModelDatas datas,
                                          float max, float min, double top, double bottom) override;

 private:
  YRKCurveItem ddzModel_;
};

class YRKBSDataStrategy final : public YRKTecIndexDataStrategy {
 public:
  YRKStrategyDatas extendDatasWithContext(const YRKDataProviderContextProtocol& context,
                                          const YRKColorDataProviderProtocol& colorProvider, YRKModelDatas datas,
                                          float max, float min, double top, double bottom) override;

 private:
  std::vector<std::unique_ptr<YRKDrawingTextItem>> texts_;
};

class YRKTotalBuySellVolDataStrategy final : public YRKTecIndexDataStrategy {
 public:
  YRKCurveItem& buyItem() { return buyItem_; }
  YRKCurveItem& sellItem() { return sellItem_; }
  float maxValueForData(const YRKDrawingItemModel& data) const override;
  float minValueForData(const YRKDrawingItemModel& data) const override;
  YRKStrategyDatas curveDatasWithContext(const YRKDataProviderContextProtocol& context,
                                         const YRKColorDataProviderProtocol& colorProvider, YRKModelDatas datas,
                                         float max, float min, double top, double bottom) override;

 private:
  YRKCurveItem buyItem_, sellItem_;
};

class YRKMAINMEMDataStrategy final : public YRKTecIndexDataStrategy {
 public:
  YRKCurveItem& suplModel() { return suplModel_; }
  float maxValueForData(const YRKDrawingItemModel& data) const override { return data.SUPL(); }
  float minValueForData(const YRKDrawingItemModel& data) const override { return data.SUPL(); }
  YRKStrategyDatas curveDatasWithContext(const YRKDataProviderContextProtocol& context,
                                         const YRKColorDataProviderProtocol& colorProvider, YRKModelDatas datas,
                                         float max, float min, double top, double bottom) override;
  // One tick per visible item whose SUPL changed from the previous visible item (the first one
  // against 0): up in colorForMAINMEM 0, down in 1, at most 8 points, 0 to 2 points wide.
  YRKStrategyDatas extendDatasWithContext(const YRKDataProviderContextProtocol& context,
                                          const YRKColorDataProviderProtocol& colorProvider, YRKModelDatas datas,
                                          float max, float min, double top, double bottom) override;

 private:
  YRKCurveItem suplModel_;
};

}  // namespace yrk
