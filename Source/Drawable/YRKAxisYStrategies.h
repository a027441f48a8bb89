#pragma once
// The nine axis-Y strategies: each turns a pane's value range (max, min) and the top and bottom
// of the axis's real rectangle into the axis line items, bottom first. The answer stays valid
// until the strategy's next call. Label colours not named below are the axis's label colour,
// line colours the axis's line colour.
//
//   YRKAxisYStrategy             n+1 lines (n = strip count) evenly from bottom to top, the
//                                outer two not drawn, the others dashed 2-2; labels min .. max
//                                with the context's precision ("--" for 0); none when max = min = 0
//   YRKMinRatioAxisYStrategy     the same positions, labels only: percent change against the
//                                middle of the range, coloured 402 above, 408 below, 15 at it;
//                                nothing when max = min = 0
//   YRKMinAxisYStrategy          as the ratio one with the values themselves as labels
//   YRKAxisYDynamicZeroStrategy  bottom (min), a dashed line at the y of 0, top (max), 2 decimals
//   YRKAxisYFixedZeroStrategy    as the dynamic one with the dashed line in the middle
//   YRKAxisYDashlineStrategy     one dashed line in the middle, no label
//   YRKVolAxisYStrategy          bottom, middle dashed (max / 2), top (max) as volumes
//   YRKTecIndexAxisYStrategy     bottom (min), middle dashed 3-2 ((max + min) / 2), top (max) with
//                                `precision` decimals; when max = min, labels only if max is not 0
//   YRKMinuteVolAxisYStrategy    two label-only items, the top one the volume max
//
// A range that is no number (an infinite or NaN max or min, as a range divided by a zero
// previous close would give) is shown as an empty range: no line is placed at a NaN y and no
// label reads "inf" or "nan".

#include <cstdint>
#include <memory>
#include <vector>

#include "YRKAxisDrawing.h"
#include "YRKDataProviderContext.h"
#include "YRKDrawingItems.h"

namespace yrk {

class YRKAxisYDataStrategyProtocol {
 public:
  virtual ~YRKAxisYDataStrategyProtocol() = default;
  virtual YRKDrawingDatas axisYDatasWithContext(const YRKDataProviderContextProtocol& context, float max, float min,
                                                double top, double bottom) = 0;
};

class YRKAxisYStrategy : public YRKAxisYDataStrategyProtocol {
 public:
  int stripCount() const { return stripCount_; }
  // A changed count rebuilds the items; the same count keeps them.
  void setStripCount(int count);
  YRKDrawingDatas axisYDatasWithContext(const YRKDataProviderContextProtocol& context, float max, float min,
                                        double top, double bottom) override;

 protected:
  // Appends count + 1 items: the first and the last not drawn, the others dashed 2-2.
  virtual void setupAxisItemWithCount(int count);
  // Places the items and fills in their labels.
  void layoutItems(float max, float min, double top, double bottom);
  YRKAxisItem& addItem() { return axisItems_.add(std::make_shared<YRKAxisItem>()); }
  YRKItemList<YRKAxisItem>& axisItems() { return axisItems_; }
  // The label of item i of value `value` (the base prints it with the context's precision).
  virtual void labelItem(YRKAxisItem& item, float value, float max, float min,
                         const YRKDataProviderContextProtocol& context);

 private:
  YRKItemList<YRKAxisItem> axisItems_;
  int stripCount_ = 0;
};

// Percent change against the middle of the range; labels only.
class YRKMinRatioAxisYStrategy : public YRKAxisYStrategy {
 public:
  YRKDrawingDatas axisYDatasWithContext(const YRKDataProviderContextProtocol& context, float max, float min,
                                        double top, double bottom) override;

 protected:
  void setupAxisItemWithCount(int count) override;
  void labelItem(YRKAxisItem& item, float value, float max, float min,
                 const YRKDataProviderContextProtocol& context) override;
};

// The values with the context's precision; labels only.
class YRKMinAxisYStrategy : public YRKMinRatioAxisYStrategy {
 protected:
  void labelItem(YRKAxisItem& item, float value, float max, float min,
                 const YRKDataProviderContextProtocol& context) override;
};

class YRKAxisYDynamicZeroStrategy : public YRKAxisYDataStrategyProtocol {
 public:
  YRKDrawingDatas axisYDatasWithContext(const YRKDataProviderContextProtocol& context, float max, float min,
                                        double top, double bottom) override;

 protected:
  virtual double zeroLineY(const YRKDataProviderContextProtocol& context, float max, float min, double top,
                           double bottom) const;

 private:
  YRKItemList<YRKAxisItem> items_;
};

class YRKAxisYFixedZeroStrategy : public YRKAxisYDynamicZeroStrategy {
 protected:
  double zeroLineY(const YRKDataProviderContextProtocol& context, float max, float min, double top,
                   double bottom) const override;
};

class YRKAxisYDashlineStrategy : public YRKAxisYDataStrategyProtocol {
 public:
  YRKDrawingDatas axisYDatasWithContext(const YRKDataProviderContextProtocol& context, float max, float min,
                                        double top, double bottom) override;

 private:
  YRKItemList<YRKAxisItem> items_;
};

class YRKVolAxisYStrategy : public YRKAxisYDataStrategyProtocol {
 public:
  YRKVolAxisYStrategy();
  YRKDrawingDatas axisYDatasWithContext(const YRKDataProviderContextProtocol& context, float max, float min,
                                        double top, double bottom) override;

 private:
  YRKItemList<YRKAxisItem> items_;
};

class YRKTecIndexAxisYStrategy : public YRKAxisYDataStrategyProtocol {
 public:
  YRKTecIndexAxisYStrategy();
  int precision() const { return precision_; }
  void setPrecision(int precision) { precision_ = precision; }
  YRKDrawingDatas axisYDatasWithContext(const YRKDataProviderContextProtocol& context, float max, float min,
                                        double top, double bottom) override;

 private:
  YRKItemList<YRKAxisItem> items_;
  int precision_ = 2;
};

class YRKMinuteVolAxisYStrategy : public YRKAxisYDataStrategyProtocol {
 public:
  YRKMinuteVolAxisYStrategy();
  YRKDrawingDatas axisYDatasWithContext(const YRKDataProviderContextProtocol& context, float max, float min,
                                        double top, double bottom) override;

 private:
  YRKItemList<YRKAxisItem> items_;
};

}  // namespace yrk
