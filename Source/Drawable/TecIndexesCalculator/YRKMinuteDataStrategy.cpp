/*
 * Builds the drawable curves, up and down bars and price tips of minute charts, and works out the
 * value ranges centred on the last close. Each drawing method hands a lambda to answerDrawing,
 * which supplies the output list and the visible range, inclusive at both ends. The lambda lists
 * raw pointers to curve models and tips held by the strategy, or to the data items themselves, so
 * these must outlive the use of the answer. Curve models and tips are reused, so a new answer
 * overwrites what an earlier one pointed to.
 */
#include "YRKMinuteDataStrategy.h"

#include <algorithm>
#include <cmath>

#include "Graphics/TextLayout.h"
#include "NumberFormat.h"

namespace yrk {

// --- Time-share

YRKMinuteDataStrategy::YRKMinuteDataStrategy() {
  curveModel_.setBeginIndex(0);
  averageModel_.setBeginIndex(0);
}

YRKStrategyDatas YRKMinuteDataStrategy::curveDatasWithContext(const YRKDataProviderContextProtocol& context,
                                                              const YRKColorDataProviderProtocol& colorProvider,
                                                              YRKModelDatas datas, float max, float min,
                                                              double top, double bottom) {
  return answerDrawing(context, datas, [&](std::vector<YRKDrawingItem*>& out, VisibleRange range) {
    // When the fill reports failure the count is set to 0, so points left from an earlier answer
    // are not shown again.
    if (!fillCurveItem(curveModel_, context, datas, range.from, range.to, max, min, top, bottom,
                       [](const YRKDrawingItemModel& m) { return m.close(); }))
      curveModel_.setCount(0);
    if (!fillCurveItem(averageModel_, context, datas, range.from, range.to, max, min, top, bottom,
                       [](const YRKDrawingItemModel& m) { return m.average(); }))
      averageModel_.setCount(0);
    curveModel_.setColor(colorProvider.colorForKDJType(0));
    averageModel_.setColor(colorProvider.colorForKDJType(1));
    out.push_back(&averageModel_);
    out.push_back(&curveModel_);
  });
}

YRKStrategyDatas YRKMinuteDataStrategy::extendDatasWithContext(const YRKDataProviderContextProtocol& context,
                                                               const YRKColorDataProviderProtocol&,
                                                               YRKModelDatas datas, float max, float,
                                                               double top, double bottom) {
  return answerDrawing(context, datas, [&](std::vector<YRKDrawingItem*>& out, VisibleRange range) {
    // The middle is the zero line: ratios 0 to max are mapped onto the upper half and -max to 0
    // onto the lower, so both directions share one scale and the minimum passed in is not needed.
    const double mid = (top + bottom) / 2;
    for (int64_t i = range.from; i <= range.to; ++i) {
      YRKDrawingItemModel& item = *datas[size_t(i)];
      const float r = item.ZDRatio();
      const double x = context.locationForIndex(uint64_t(i));
      if (r > 0) {
        const double y = context.locationYForValue(r, max, 0, top, mid);
        // The height is at least 1, which keeps a bar visible when the ratio is 0 or tiny. Y grows
        // downwards, so a rising bar starts at its value and ends at the middle.
        item.setBarRect({x, y, 1, std::max(1.0, mid - y)});
        item.setBarFillColor(YRKKLineColorProvider::themeColor(40309));
      } else {
        const double y = context.locationYForValue(r, 0, -max, mid, bottom);
        item.setBarRect({x, mid, 1, std::max(1.0, y - mid)});
        item.setBarFillColor(YRKKLineColorProvider::themeColor(40310));
      }
      out.push_back(static_cast<YRKBarItem*>(&item));
    }
  });
}

// On entry max and min hold the extremes of the prices; on return they lie equally far from
// lastClose, by the larger of the two deviations.
void YRKMinuteDataStrategy::calculateMaxMinWithModelDatasLastCloseFromIndexToIndexPrecision(
    float& max, float& min, YRKModelDatas, float lastClose, int, int, int precision) {
  const float unit = std::pow(0.1f, float(precision));
  float r = std::max(std::fabs(max - lastClose), std::fabs(min - lastClose));
  // With both extremes 0 the deviation would be lastClose itself, so 28 units are used instead:
  // lastClose 10 at precision 2 gives 9.72 to 10.28.
  if (max == 0 && min == 0 && r == lastClose) r = 28 * unit;
  r = std::max(r, 2 * unit);
  max = lastClose + r;
  min = lastClose - r;
  // For a large lastClose the addition can round away in single precision: near 1000000 adjacent
  // floats are 0.0625 apart, so adding 0.02 changes nothing. Ten percent either way then keeps the
  // range open.
  if (max == min) {
    max = float(double(lastClose) * 1.1);
    min = float(double(lastClose) * 0.9);
  }
}

// The incoming max and min are ignored: the extremes are taken afresh over all of datas, starting
// from lastClose so that it is always inside them.
void YRKMinuteIndexDataStrategy::calculateMaxMinWithModelDatasLastCloseFromIndexToIndexPrecision(
    float& max, float& min, YRKModelDatas datas, float lastClose, int, int, int) {
  float hi = lastClose, lo = lastClose;
  for (const auto& item : datas) {
    hi = std::max({hi, item->close(), item->average()});
    lo = std::min({lo, item->close(), item->average()});
  }
  // The percentage below divides by lastClose, so without a positive one the plain extremes are
  // returned.
  if (!(lastClose > 0)) {
    max = hi, min = lo;
    return;
  }
  // The larger deviation is rounded up to a whole percent of lastClose. With lastClose 3000, high
  // 3040 and low 2990 it is 1.33, rounded to 2, so half is 60 and the range 2940 to 3060.
  const double p = std::ceil(std::max(std::fabs(hi - lastClose), std::fabs(lo - lastClose)) / double(lastClose) * 100);
  const double half = p * lastClose / 100;
  max = float(lastClose + half);
  min = float(lastClose - half);
}

float YRKOpenFundMinuteDataStrategy::maxValueForData(const YRKDrawingItemModel& data) const {
  return std::max(data.close(), data.average());
}

float YRKOpenFundMinuteDataStrategy::minValueForData(const YRKDrawingItemModel& data) const {
  return std::min(data.close(), data.average());
}

YRKStrategyDatas YRKMonetaryOpenFundMinuteDataStrategy::curveDatasWithContext(
    const YRKDataProviderContextProtocol& context, const YRKColorDataProviderProtocol& colorProvider,
    YRKModelDatas datas, float max, float min, double top, double bottom) {
  return answerDrawing(context, datas, [&](std::vector<YRKDrawingItem*>& out, VisibleRange range) {
    if (!fillCurveItem(curveModel_, context, datas, range.from, range.to, max, min, top, bottom,
                       [](const YRKDrawingItemModel& m) { return m.close(); }))
      curveModel_.setCount(0);
    curveModel_.setColor(colorProvider.colorForKDJType(0));
    out.push_back(&curveModel_);
  });
}

// --- Price tips

YRKDrawingTipItem& YRKTipDataStrategy::nextTip() {
  // The pool holds pointers, so growing it does not move tips already listed in the answer.
  if (usedTips_ == tips_.size()) tips_.push_back(std::make_unique<YRKDrawingTipItem>());
  YRKDrawingTipItem& tip = *tips_[usedTips_++];
  tip = YRKDrawingTipItem();
  return tip;
}

void YRKTipDataStrategy::appendPriceTips(const YRKDataProviderContextProtocol& context,
                                         const YRKColorDataProviderProtocol& colorProvider, YRKModelDatas datas,
                                         float max, float min, double top, double bottom) {
  const VisibleRange range = visibleRange(context, datas);
  const gfx::Font font = gfx::Font::systemFont(12);
  bool high = false, low = false;
  auto& out = answerItems();
  const auto place = [&](float value, double x, double y, int64_t k, double lineDy, double rectDy) {
    YRKDrawingTipItem& tip = nextTip();
    const std::string text = NumberFormat::format_stringWithFloatValuePrecision(value, context.precision());
    const double w = gfx::measureText(text, font).width;
    tip.setTip(text);
    tip.setTipFont(font);
    tip.setTipColor(colorProvider.colorForPriceTip());
    // The first 15 visible items have their text to the right of the point, the others to the
    // left, where the width is subtracted so that the text ends at the line: x 100 and width 30
    // give 65 to 95.
    if (k <= 14) {
      tip.setTipLine({{x, y}, {x + 5, y + lineDy}});
      tip.setTipRect({x + 5, y + rectDy, w, 12});
    } else {
      tip.setTipLine({{x, y}, {x - 5, y + lineDy}});
      tip.setTipRect({x - 5 - w, y + rectDy, w, 12});
    }
    out.push_back(&tip);
  };
  for (int64_t i = range.from; i <= range.to && !(high && low); ++i) {
    const YRKDrawingItemModel& item = *datas[size_t(i)];
    const int64_t k = i - range.from;
    const double x = context.centerLocationForIndex(uint64_t(i));
    // The comparison is exact, so max and min must be the very floats taken from these items, not
    // a padded range. The earliest match wins.
    if (!high && std::max(item.high(), item.close()) == max) {
      high = true;
      place(max, x, context.locationYForValue(item.high(), max, min, top, bottom), k, 2, 0);
    } else if (!low && std::min(item.low(), item.close()) == min) {
      low = true;
      place(min, x, context.locationYForValue(item.low(), max, min, top, bottom), k, -2, -10);
    }
  }
}

YRKStrategyDatas YRKTipDataStrategy::extendDatasWithContext(const YRKDataProviderContextProtocol& context,
                                                            const YRKColorDataProviderProtocol& colorProvider,
                                                            YRKModelDatas datas, float max, float min, double top,
                                                            double bottom) {
  return answerDrawing(context, datas, [&](std::vector<YRKDrawingItem*>&, VisibleRange) {
    // Must come before the tips are placed, so that nextTip() starts over in the pool. The tips
    // reach the answer through answerItems(), hence the unnamed list parameter.
    resetTips();
    appendPriceTips(context, colorProvider, datas, max, min, top, bottom);
  });
}

}  // namespace yrk
