/*
 * Turns a pane's value range and its top and bottom into the grid lines and labels of the y axis,
 * listed bottom first with y growing downwards. Some strategies keep their items and rewrite only
 * positions and labels on each call, so dashes and hidden lines set at creation last; others
 * rebuild the items each time. Where a range of 0 to 0 means there is no data, the lines are still
 * placed but get no labels.
 */
#include "YRKAxisYStrategies.h"

#include <cmath>
#include <cstdio>

#include "NumberFormat.h"
#include "YRKKLineColorProvider.h"

namespace yrk {

namespace axis_y_strategies_detail {

const std::vector<double> kDash22{2, 2};
const std::vector<double> kDash32{3, 2};

// An infinite or NaN bound makes the range empty (see the header).
bool isNumberRange(float max, float min) { return std::isfinite(max) && std::isfinite(min); }

// A volume truncated to an integer; a value no integer can hold reads as none (printed "--").
int64_t volumeOf(float value) {
  // Casting a float that int64_t can't hold is undefined behaviour. 9.2e18 lies just below 2^63
  // (about 9.223e18), so whatever passes this test fits.
  if (!std::isfinite(value) || std::fabs(value) >= 9.2e18f) return 0;
  return int64_t(value);
}

std::string fixedPoint(float value, int precision) {
  char text[64];
  // The clamp bounds the length: the largest float has 39 integer digits, so with sign, point, 20
  // decimals and the terminator it takes 62 of the 64 bytes. A negative precision would otherwise
  // make printf fall back to six decimals.
  std::snprintf(text, sizeof text, "%.*f", std::clamp(precision, 0, 20), double(value));
  return text;
}

// Clears only the label, which would otherwise survive from the last call when the new range has
// none. Dashes, colours and the hidden-line flag stay.
YRKAxisItem& resetItem(YRKItemList<YRKAxisItem>& items, size_t i) {
  YRKAxisItem& item = items[i];
  item.setLabelText(std::nullopt);
  return item;
}

// Three reused items: bottom and top not drawn, a dashed middle.
void setupThree(YRKItemList<YRKAxisItem>& items, const std::vector<double>& dash) {
  for (int i = 0; i < 3; ++i) {
    YRKAxisItem& item = items.add(std::make_shared<YRKAxisItem>());
    if (i == 1)
      item.setDashLengths(dash);
    else
      item.setNotDrawLine(true);
  }
}

}  // namespace axis_y_strategies_detail

// --- YRKAxisYStrategy and the two time-share price strategies

void YRKAxisYStrategy::setStripCount(int count) {
  // An unchanged count keeps the existing items. A negative one is stored and leaves the list
  // empty, since the setup adds nothing for it.
  if (count == stripCount_) return;
  stripCount_ = count;
  axisItems_.clear();
  setupAxisItemWithCount(count);
}

void YRKAxisYStrategy::setupAxisItemWithCount(int count) {
  if (count < 0) return;
  // A count of strips needs one more line than strips: 4 strips give 5 items, the outer two hidden
  // and the inner three dashed.
  for (int i = 0; i <= count; ++i) {
    YRKAxisItem& item = addItem();
    if (i == 0 || i == count)
      item.setNotDrawLine(true);
    else
      item.setDashLengths(axis_y_strategies_detail::kDash22);
  }
}

void YRKAxisYStrategy::layoutItems(float max, float min, double top, double bottom) {
  const size_t count = axisItems_.size();
  if (count == 0) return;
  const int n = int(count) - 1;
  // Five items between top 0 and bottom 100 are 25 apart, at y 100, 75, 50, 25 and 0. A single
  // item has no step and sits at the bottom.
  const double step = n > 0 ? (bottom - top) / n : 0;
  for (size_t i = 0; i < count; ++i) {
    const float offset = float(i) * float(step);
    axisItems_[i].setLocation({0, bottom - offset});
  }
}

void YRKAxisYStrategy::labelItem(YRKAxisItem& item, float value, float max, float min,
                                 const YRKDataProviderContextProtocol& context) {
  item.setLabelText(NumberFormat::format_stringNoZeroWithFloatValuePrecision(value, context.precision()));
}

YRKDrawingDatas YRKAxisYStrategy::axisYDatasWithContext(const YRKDataProviderContextProtocol& context, float max,
                                                        float min, double top, double bottom) {
  if (!axis_y_strategies_detail::isNumberRange(max, min)) max = min = 0;
  layoutItems(max, min, top, bottom);
  const size_t count = axisItems_.size();
  // Only 0 to 0 goes without labels; a flat range such as 5 to 5 is still labelled.
  const bool labelled = !(max == 0 && min == 0);
  const int n = int(count) - 1;
  for (size_t i = 0; i < count; ++i) {
    YRKAxisItem& item = axis_y_strategies_detail::resetItem(axisItems_, i);
    if (!labelled) continue;
    // The last item takes max itself, so float rounding can't shift the top label. With 5 items,
    // 10 to 20 gives 10, 12.5, 15, 17.5 and 20.
    const float value = int(i) == n ? max : min + float(i) * (max - min) / float(n > 0 ? n : 1);
    labelItem(item, value, max, min, context);
  }
  return axisItems_.datas();
}

void YRKMinRatioAxisYStrategy::setupAxisItemWithCount(int count) {
  if (count < 0) return;
  for (int i = 0; i <= count; ++i) addItem().setNotDrawLine(true);
}

YRKDrawingDatas YRKMinRatioAxisYStrategy::axisYDatasWithContext(const YRKDataProviderContextProtocol& context,
                                                                float max, float min, double top, double bottom) {
  // Returns no items at all, where the base strategy would return unlabelled ones; the lines here
  // are hidden, so nothing would be drawn anyway.
  if (!axis_y_strategies_detail::isNumberRange(max, min) || (max == 0 && min == 0)) return {};
  return YRKAxisYStrategy::axisYDatasWithContext(context, max, min, top, bottom);
}

namespace axis_y_strategies_detail {
// 402 above the middle of the range, 408 below, 15 at it.
OptionalColor colorAgainstMiddle(float value, float max, float min) {
  // For 10 to 20 the middle is 15, so 17.5 gets 402 and 12.5 gets 408.
  const float mid = (max + min) / 2;
  return YRKKLineColorProvider::themeColor(value > mid ? 402 : value < mid ? 408 : 15);
}
}  // namespace axis_y_strategies_detail

void YRKMinRatioAxisYStrategy::labelItem(YRKAxisItem& item, float value, float max, float min,
                                         const YRKDataProviderContextProtocol& context) {
  // No reference price is passed in, so the middle of the range takes its place: for 9 to 11 the
  // labels are relative to 10. They fit only a range centred on that price.
  const float mid = (max + min) / 2;
  item.setLabelText(NumberFormat::format_stringForPriceChangePercentWithPrice(value, mid, 7, 1));
  item.setTextColor(axis_y_strategies_detail::colorAgainstMiddle(value, max, min));
}

void YRKMinAxisYStrategy::labelItem(YRKAxisItem& item, float value, float max, float min,
                                    const YRKDataProviderContextProtocol& context) {
  item.setLabelText(NumberFormat::format_stringNoZeroWithFloatValuePrecision(value, context.precision()));
  item.setTextColor(axis_y_strategies_detail::colorAgainstMiddle(value, max, min));
}

// --- Zero-line strategies

double YRKAxisYDynamicZeroStrategy::zeroLineY(const YRKDataProviderContextProtocol& context, float max, float min,
                                              double top, double bottom) const {
  // The context places the value 0 within the range, so this line moves as max and min change.
  return context.locationYForValue(0, max, min, top, bottom);
}

double YRKAxisYFixedZeroStrategy::zeroLineY(const YRKDataProviderContextProtocol& context, float max, float min,
                                            double top, double bottom) const {
  // Halfway whatever the range, which matches the value 0 only when max and min are equally far
  // from it.
  return (top + bottom) / 2;
}

YRKDrawingDatas YRKAxisYDynamicZeroStrategy::axisYDatasWithContext(const YRKDataProviderContextProtocol& context,
                                                                   float max, float min, double top,
                                                                   double bottom) {
  // Replaced before zeroLineY and the formatting use the bounds. Unlike the strategies that leave
  // 0 to 0 blank, this one labels both ends even then.
  if (!axis_y_strategies_detail::isNumberRange(max, min)) max = min = 0;
  // The items are created anew below; without this each call would add three more.
  items_.clear();
  YRKAxisItem& low = items_.add(std::make_shared<YRKAxisItem>());
  low.setLocation({0, bottom});
  low.setNotDrawLine(true);
  low.setLabelText(NumberFormat::format_stringWithFloatValuePrecision(min, 2));
  YRKAxisItem& zero = items_.add(std::make_shared<YRKAxisItem>());
  zero.setLocation({0, zeroLineY(context, max, min, top, bottom)});
  zero.setDashLengths(axis_y_strategies_detail::kDash22);
  YRKAxisItem& high = items_.add(std::make_shared<YRKAxisItem>());
  high.setLocation({0, top});
  high.setNotDrawLine(true);
  high.setLabelText(NumberFormat::format_stringWithFloatValuePrecision(max, 2));
  return items_.datas();
}

YRKDrawingDatas YRKAxisYDashlineStrategy::axisYDatasWithContext(const YRKDataProviderContextProtocol& context,
                                                                float max, float min, double top, double bottom) {
  // The range isn't read, so it needs no check for infinite or NaN bounds.
  items_.clear();
  YRKAxisItem& line = items_.add(std::make_shared<YRKAxisItem>());
  line.setLocation({0, (top + bottom) / 2});
  line.setDashLengths(axis_y_strategies_detail::kDash22);
  return items_.datas();
}

// --- Volume and indicator strategies

YRKVolAxisYStrategy::YRKVolAxisYStrategy() { axis_y_strategies_detail::setupThree(items_, axis_y_strategies_detail::kDash22); }

YRKDrawingDatas YRKVolAxisYStrategy::axisYDatasWithContext(const YRKDataProviderContextProtocol& context, float max,
                                                           float min, double top, double bottom) {
  if (!axis_y_strategies_detail::isNumberRange(max, min)) max = min = 0;
  const bool labelled = !(max == 0 && min == 0);
  const double ys[] = {bottom, (top + bottom) / 2, top};
  for (size_t i = 0; i < 3; ++i) {
    YRKAxisItem& item = axis_y_strategies_detail::resetItem(items_, i);
    item.setLocation({0, ys[i]});
    // The bottom line never gets a label.
    if (!labelled || i == 0) continue;
    // The middle label is half of max and ignores min, as volume bars are measured from zero: a
    // max of 3000 gives 1500 and 3000.
    const float value = i == 1 ? max * 0.5f : max;
    item.setLabelText(NumberFormat::format_stringWithVolumePrecision(axis_y_strategies_detail::volumeOf(value), 0));
  }
  return items_.datas();
}

// The items made here must stay three, because each call addresses them by index 0 to 2.
YRKTecIndexAxisYStrategy::YRKTecIndexAxisYStrategy() { axis_y_strategies_detail::setupThree(items_, axis_y_strategies_detail::kDash32); }

YRKDrawingDatas YRKTecIndexAxisYStrategy::axisYDatasWithContext(const YRKDataProviderContextProtocol& context,
                                                                float max, float min, double top, double bottom) {
  if (!axis_y_strategies_detail::isNumberRange(max, min)) max = min = 0;
  const bool labelled = max != min || max != 0;
  // Rounding puts the dashed middle line on a whole coordinate: top 0 and bottom 75 give 38
  // instead of 37.5.
  const double ys[] = {bottom, std::round(bottom - (bottom - top) * 0.5), top};
  const float values[] = {min, (max + min) / 2, max};
  for (size_t i = 0; i < 3; ++i) {
    YRKAxisItem& item = axis_y_strategies_detail::resetItem(items_, i);
    item.setLocation({0, ys[i]});
    if (labelled) item.setLabelText(axis_y_strategies_detail::fixedPoint(values[i], precision_));
  }
  return items_.datas();
}

YRKMinuteVolAxisYStrategy::YRKMinuteVolAxisYStrategy() {
  for (int i = 0; i < 2; ++i) items_.add(std::make_shared<YRKAxisItem>()).setNotDrawLine(true);
}

YRKDrawingDatas YRKMinuteVolAxisYStrategy::axisYDatasWithContext(const YRKDataProviderContextProtocol& context,
                                                                 float max, float min, double top, double bottom) {
  // The bottom item only holds its place; the label goes on the top one.
  axis_y_strategies_detail::resetItem(items_, 0).setLocation({0, bottom});
  YRKAxisItem& high = axis_y_strategies_detail::resetItem(items_, 1);
  high.setLocation({0, top});
  // There is no range check here: volumeOf turns an infinite or NaN max into 0, and the label is
  // set even then.
  high.setLabelText(NumberFormat::format_stringWithVolume(axis_y_strategies_detail::volumeOf(max)));
  return items_.datas();
}

}  // namespace yrk
