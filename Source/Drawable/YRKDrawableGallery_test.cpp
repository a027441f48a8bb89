// Gallery page of the chart kit: the primitives and axes composed the way the chart panes use
// them (candles with moving averages, a legend and a high tip over a price axis; volume bars; a
// time-share line with its gradient between a price and a percent column; MACD bars and lines
// around a zero line), in both themes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "NumberFormat.h"
#include "YRKAxisYStrategies.h"
#include "YRKDataProviderContext.h"
#include "YRKDrawingItemModel.h"
#include "YRKDrawingModels.h"
#include "YRKDrawingPrimitives.h"
#include "YRKKLineColorProvider.h"
#include "YRKRootContainers.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace YRKDrawableGallery_test {

// The tag links the two halves of the sample: SampleChartView puts it on a drawing and
// SampleChartSource picks the data by it. A new drawing needs a tag here, a case in
// datasForDrawing() and a place in a pane.
enum SampleTag : int64_t {
  kPriceAxis = 1,
  kCandles,
  kAverages,
  kLegend,
  kHighTip,
  kVolumeAxis,
  kVolumeBars,
  kMinuteAxis,
  kMinuteLine,
  kPercentAxis,
  kMACDAxis,
  kMACDBars,
  kMACDLines,
};

// Used by both the axes, as the width of their label column, and the source, as the place where
// the plotted items begin. Separate values would let candles run under the labels.
constexpr double kLabelSpace = 40;
constexpr int kBars = 60;
constexpr int kMinutes = 120;

// Answers every drawing of the sample chart from a fixed synthetic history, laying the visible
// items out for the rectangle each drawing is painted in.
class SampleChartSource : public YRKDrawingDataSource {
 public:
  SampleChartSource() {
    items_ = YRKDrawingItemModel::makeItems(kBars);
    float previous = 10;
    for (int i = 0; i < kBars; ++i) {
      auto& item = *items_[size_t(i)];
      // A slow and a fast wave around 10, which stay within 8.5 .. 11.5 and give both rising and
      // falling candles. Being computed, the page looks the same at each run.
      const float close = 10 + 1.2f * std::sin(float(i) / 7) + 0.3f * std::sin(float(i) * 1.3f);
      // A bar opens at the close of the one before, so neighbouring candle bodies join.
      item.setOpen(previous);
      item.setClose(close);
      // High lies at least 0.15 above the body and low at least 0.12 below it, so a candle has
      // both wicks.
      item.setHigh(std::max(previous, close) + 0.15f + 0.1f * std::fabs(std::sin(float(i))));
      item.setLow(std::min(previous, close) - 0.12f - 0.1f * std::fabs(std::cos(float(i))));
      item.setVolume(int64_t(50000 + 40000 * std::fabs(std::sin(float(i) / 3))));
      // 0 is rising and 1 falling, the codes the colour provider takes. An unchanged close counts
      // as rising.
      item.setType(close >= previous ? 0 : 1);
      item.setDIF(0.3f * std::sin(float(i) / 6));
      // The same wave as DIF, three bars late, so the two lines cross and MACD changes sign.
      item.setDEA(0.3f * std::sin(float(i - 3) / 6));
      // Must come after both setters, since it reads them back. The result stays below 0.3 in size
      // and so fits the fixed -0.5 .. 0.5 of the MACD pane.
      item.setMACD(2 * (item.DIF() - item.DEA()));
      previous = close;
    }
    // A second pass over the bars, because an average needs closes that the first loop has already
    // stored.
    for (int cycle : {5, 10})
      for (int i = 0; i < kBars; ++i) {
        // Without a full window there is no average: for cycle 5 bars 0 .. 3 get kNoValue and bar
        // 4 is the first with a value, from bars 0 .. 4.
        if (i + 1 < cycle) {
          items_[size_t(i)]->setMA(YRKDrawingItemModel::kNoValue, cycle);
          continue;
        }
        float sum = 0;
        for (int j = i + 1 - cycle; j <= i; ++j) sum += items_[size_t(j)]->close();
        items_[size_t(i)]->setMA(sum / float(cycle), cycle);
      }
    // Item 0 starts at startLocation + itemPadding, so taking the padding off here puts its left
    // edge exactly at 40, where the label column ends.
    context_.setStartLocation(kLabelSpace - context_.itemPadding());
    context_.setFromIndex(0);
    context_.setToIndex(kBars - 1);
    context_.setPrecision(2);
    priceAxis_.setStripCount(4);
    minuteAxis_.setStripCount(4);
    percentAxis_.setStripCount(4);
    macdAxis_.setPrecision(2);
  }

  // Called with the rectangle of the drawing being painted; the answer depends on its tag. The
  // axis and the data of a pane get the same value range and the same top and bottom, which is
  // what makes a candle line up with the price beside it.
  YRKDrawingDatas datasForDrawing(YRKDrawing& drawing, const gfx::Rect& rect) override {
    // One unit is kept free at both edges, so that a line at the very top or bottom is not cut in
    // half.
    const double top = rect.y() + 1, bottom = rect.maxY() - 1;
    switch (drawing.drawingTag()) {
      case kPriceAxis: return priceAxis_.axisYDatasWithContext(context_, priceMax(), priceMin(), top, bottom);
      case kCandles: return candles(top, bottom);
      case kAverages: return averages(top, bottom);
      case kLegend: return legend(rect);
      case kHighTip: return highTip(top, bottom);
      case kVolumeAxis: return volumeAxis_.axisYDatasWithContext(context_, volumeMax(), 0, top, bottom);
      case kVolumeBars: return volumeBars(top, bottom);
      // The minute and percent axes take the same range and strip count, so their labels sit at
      // equal heights. The middle is 10, which makes 10.3 read as 3.0%.
      case kMinuteAxis: return minuteAxis_.axisYDatasWithContext(context_, 10.3f, 9.7f, top, bottom);
      case kPercentAxis: return percentAxis_.axisYDatasWithContext(context_, 10.3f, 9.7f, top, bottom);
      case kMinuteLine: return minuteLine(rect, top, bottom);
      case kMACDAxis: return macdAxis_.axisYDatasWithContext(context_, 0.5f, -0.5f, top, bottom);
      case kMACDBars: return macdBars(top, bottom);
      case kMACDLines: return macdLines(top, bottom);
      // A tag without data gets an empty answer.
      default: return {};
    }
  }

 private:
  // Taken over all 60 bars, which are all visible here. candles(), averages() and highTip() use it
  // together with priceMin(), so they share one scale with the axis.
  float priceMax() const {
    float m = -1e30f;
    for (const auto& item : items_) m = std::max(m, item->high());
    return m;
  }
  float priceMin() const {
    float m = 1e30f;
    for (const auto& item : items_) m = std::min(m, item->low());
    return m;
  }
  float volumeMax() const {
    int64_t m = 0;
    for (const auto& item : items_) m = std::max(m, item->volume());
    return float(m);
  }
  double y(float v, float max, float min, double top, double bottom) const {
    return context_.locationYForValue(v, max, min, top, bottom);
  }

  // Writes the geometry into the items themselves and answers pointers to them. views_ is also
  // refilled by volumeBars() and macdBars(), so it holds the latest request and nothing older.
  YRKDrawingDatas candles(double top, double bottom) {
    const float max = priceMax(), min = priceMin();
    views_.clear();
    for (int i = 0; i < kBars; ++i) {
      auto& item = *items_[size_t(i)];
      const double x = context_.locationForIndex(uint64_t(i)), w = context_.itemWidth(), mid = x + w / 2;
      // The higher price has the smaller y, so the larger of open and close gives the top of the
      // body.
      const double bodyTop = y(std::max(item.open(), item.close()), max, min, top, bottom);
      const double bodyBottom = y(std::min(item.open(), item.close()), max, min, top, bottom);
      // A bar whose open and close fall on the same y would have height 0 and vanish; it is kept 1
      // high.
      item.setSolidRect({x, bodyTop, w, std::max(1.0, bodyBottom - bodyTop)});
      // The wicks stop at the body instead of running through it, where a hollow rising candle
      // would show them.
      item.setHighLine({{mid, y(item.high(), max, min, top, bottom)}, {mid, bodyTop}});
      item.setLowLine({{mid, bodyBottom}, {mid, y(item.low(), max, min, top, bottom)}});
      item.setIsFill(item.type() == 1);
      item.setStickColor(colors_.colorForKLineType(item.type()));
      views_.push_back(&item);
    }
    return views_;
  }

  YRKDrawingDatas averages(double top, double bottom) {
    const float max = priceMax(), min = priceMin();
    curves_.clear();
    // Counts the cycles in the same order as legend(), so that MA5 and its text share a colour. A
    // cycle added in one place must be added in the other, and in the constructor that computes
    // it.
    int line = 0;
    for (int cycle : {5, 10}) {
      auto curve = std::make_shared<YRKCurveItem>();
      // Bars before cycle - 1 hold kNoValue, which must not be drawn as a price. It is set before
      // the reset, and the loop then begins at the curve's own start().
      curve->setBeginIndex(cycle - 1);
      curve->setIsBezier(true);
      curve->setColor(colors_.colorForMALine(line++));
      if (curve->resetWithFromIndex(0, kBars - 1))
        for (int64_t i = curve->start(); i < kBars; ++i)
          curve->appendPoint({context_.centerLocationForIndex(uint64_t(i)),
                              y(items_[size_t(i)]->MAWithCycle(cycle), max, min, top, bottom)});
      curves_.add(curve);
    }
    return curves_.datas();
  }

  YRKDrawingDatas legend(const gfx::Rect& rect) {
    texts_.clear();
    // The first text starts at 44, just past the label column, and the next 90 further on at 134.
    double x = rect.x() + kLabelSpace + 4;
    int line = 0;
    for (int cycle : {5, 10}) {
      auto text = std::make_shared<YRKDrawingTextItem>();
      text->setText("MA" + std::to_string(cycle) + " " +
                    NumberFormat::format_stringWithFloatValuePrecision(items_.back()->MAWithCycle(cycle), 2));
      text->setTextRect({x, rect.y(), 90, rect.height()});
      text->setTextColor(colors_.colorForMALine(line++));
      text->setTextFont(gfx::Font::systemFont(11));
      texts_.add(text);
      x += 90;
    }
    return texts_.datas();
  }

  YRKDrawingDatas highTip(double top, double bottom) {
    const float max = priceMax(), min = priceMin();
    size_t highest = 0;
    // The strict comparison keeps the first of several equal highs. Starting from index 0 requires
    // at least one bar.
    for (size_t i = 0; i < items_.size(); ++i)
      if (items_[i]->high() > items_[highest]->high()) highest = i;
    const double x = context_.centerLocationForIndex(highest);
    const double hy = y(items_[highest]->high(), max, min, top, bottom);
    tips_.clear();
    auto tip = std::make_shared<YRKDrawingTipItem>();
    tip->setTipLine({{x, hy}, {x + 18, hy}});
    // The text begins 2 after the 18 long line and its box is 14 high, so 7 above the line's y
    // centres it.
    tip->setTipRect({x + 20, hy - 7, 50, 14});
    tip->setTip(NumberFormat::format_stringWithFloatValuePrecision(items_[highest]->high(), 2));
    tip->setTipColor(colors_.colorForPriceTip());
    tips_.add(tip);
    return tips_.datas();
  }

  YRKDrawingDatas volumeBars(double top, double bottom) {
    const float max = volumeMax();
    views_.clear();
    for (int i = 0; i < kBars; ++i) {
      auto& item = *items_[size_t(i)];
      // The scale starts at 0 and not at the smallest volume, so bar heights are in proportion to
      // the volumes.
      const double barTop = y(float(item.volume()), max, 0, top, bottom);
      item.setBarRect({context_.locationForIndex(uint64_t(i)), barTop, context_.itemWidth(), bottom - barTop});
      item.setBarFillColor(colors_.colorForVolumeType(item.type()));
      views_.push_back(&item);
    }
    return views_;
  }

  YRKDrawingDatas minuteLine(const gfx::Rect& rect, double top, double bottom) {
    curves_.clear();
    auto line = std::make_shared<YRKCurveItem>();
    std::vector<gfx::Point> points;
    // Room for a label column is taken off on both sides: prices on the left, percentages on the
    // right.
    const double left = rect.x() + kLabelSpace, width = rect.width() - 2 * kLabelSpace;
    for (int m = 0; m < kMinutes; ++m) {
      const float price = 10 + 0.18f * std::sin(float(m) / 15) + 0.06f * std::sin(float(m) * 0.7f);
      // Divided by kMinutes - 1 so that the first point lies on the left edge and the last, number
      // 119, exactly on the right one. width * m comes first and is a double, so the division
      // loses no fraction.
      points.push_back({left + width * m / (kMinutes - 1), y(price, 10.3f, 9.7f, top, bottom)});
    }
    line->setPoints(points.data(), int64_t(points.size()));
    line->setColor(YRKKLineColorProvider::themeColor(40511));
    line->setEnableGradient(true);
    // The gradient needs a real colour to thin out, so blue stands in if the theme has none.
    const gfx::Color shade = YRKKLineColorProvider::themeColor(40511).value_or(gfx::Color::blue());
    line->setColors({shade.withAlpha(0.35), shade.withAlpha(0.02)});
    curves_.add(line);
    return curves_.datas();
  }

  // Overwrites the same bar rectangle and fill colour that volumeBars() sets on these items. Each
  // of the two panes must therefore be painted before the other's data is requested.
  YRKDrawingDatas macdBars(double top, double bottom) {
    views_.clear();
    const double zero = y(0, 0.5f, -0.5f, top, bottom);
    for (int i = 0; i < kBars; ++i) {
      auto& item = *items_[size_t(i)];
      const double v = y(item.MACD(), 0.5f, -0.5f, top, bottom);
      const double x = context_.centerLocationForIndex(uint64_t(i));
      // A bar grows up or down from the zero line, so its top is the smaller y of the two. It is
      // centred on the item, 1 wide, and at least 1 high so that a value near 0 still shows.
      item.setBarRect({x - 0.5, std::min(v, zero), 1, std::max(1.0, std::fabs(v - zero))});
      item.setBarFillColor(colors_.colorForMACDType(item.MACD() > 0 ? 0 : 1));
      views_.push_back(&item);
    }
    return views_;
  }

  YRKDrawingDatas macdLines(double top, double bottom) {
    curves_.clear();
    for (int line = 0; line < 2; ++line) {
      auto curve = std::make_shared<YRKCurveItem>();
      curve->setColor(colors_.colorForMACDLineType(line));
      // No begin index is set here, unlike in averages(): DIF and DEA have a value from bar 0 on.
      if (curve->resetWithFromIndex(0, kBars - 1))
        for (int64_t i = 0; i < kBars; ++i) {
          const auto& item = *items_[size_t(i)];
          curve->appendPoint({context_.centerLocationForIndex(uint64_t(i)),
                              y(line == 0 ? item.DIF() : item.DEA(), 0.5f, -0.5f, top, bottom)});
        }
      curves_.add(curve);
    }
    return curves_.datas();
  }

  YRKDataProviderContext context_;
  YRKKLineColorProvider colors_;
  std::vector<YRKDrawingItemModelPtr> items_;
  // Plain pointers into items_, which owns the bars and must outlive them.
  std::vector<YRKDrawingItem*> views_;
  YRKItemList<YRKCurveItem> curves_;
  YRKItemList<YRKDrawingTextItem> texts_;
  YRKItemList<YRKDrawingTipItem> tips_;
  // One strategy per axis, since a strategy rewrites its items at its next call.
  YRKAxisYStrategy priceAxis_;
  YRKVolAxisYStrategy volumeAxis_;
  YRKMinAxisYStrategy minuteAxis_;
  YRKMinRatioAxisYStrategy percentAxis_;
  YRKTecIndexAxisYStrategy macdAxis_;
};

// A chart root holding one pane per row, each a container of an axis and its drawings.
class SampleChartView : public YRKViewRootContainer {
 public:
  // Panes are placed from top to bottom by fixed heights, the last ending at 590. The legend has a
  // strip of its own, 4 .. 22, above the price pane that starts at 24.
  explicit SampleChartView(const gfx::Rect& frame) : YRKViewRootContainer(frame) {
    const double w = frame.width();
    addPane({0, 24, w, 190}, {axis(kPriceAxis), drawing<YRKKLineDrawing>(kCandles), curve(kAverages, 1),
                              drawing<YRKTipDrawing>(kHighTip)});
    addPane({0, 4, w, 18}, {drawing<YRKTextsDrawing>(kLegend)});
    addPane({0, 220, w, 80}, {axis(kVolumeAxis), drawing<YRKFillBarDrawing>(kVolumeBars)});
    auto percent = axis(kPercentAxis);
    // axis() answers the base type, which is cast back to reach the side setting. The cast
    // succeeds because axis() always makes a YRKAxisYDrawing.
    std::dynamic_pointer_cast<YRKAxisYDrawing>(percent)->setAxisLocationRight(true);
    addPane({0, 316, w, 150}, {axis(kMinuteAxis), percent, curve(kMinuteLine, 1.2)});
    addPane({0, 480, w, 110}, {axis(kMACDAxis), drawing<YRKBarDrawing>(kMACDBars), curve(kMACDLines, 1)});
  }

 private:
  template <class D>
  std::shared_ptr<YRKDrawing> drawing(int64_t tag) {
    auto d = std::make_shared<D>();
    d->setDrawingTag(tag);
    return d;
  }
  std::shared_ptr<YRKDrawing> curve(int64_t tag, double width) {
    auto d = std::make_shared<YRKCurveDrawing>();
    d->setDrawingTag(tag);
    d->setLineWidth(width);
    return d;
  }
  std::shared_ptr<YRKDrawing> axis(int64_t tag) {
    auto a = std::make_shared<YRKAxisYDrawing>();
    a->setDrawingTag(tag);
    a->setLabelSpace(int(kLabelSpace));
    a->setLineColor(YRKKLineColorProvider::themeColor(18));
    a->setLabelColor(YRKKLineColorProvider::themeColor(40505));
    a->setLabelFont(gfx::Font::systemFont(9));
    return a;
  }
  void addPane(const gfx::Rect& frame, std::initializer_list<std::shared_ptr<YRKDrawing>> drawings) {
    auto pane = std::make_shared<YRKContainer>(frame);
    for (const auto& d : drawings) {
      // The drawing's frame is relative to its pane, so it starts at 0, 0 and fills the pane
      // whatever the pane's own position.
      d->setDrawingFrame({0, 0, frame.width(), frame.height()});
      d->setDrawingDataSource(source_);
      pane->addDrawing(d);
    }
    addDrawing(pane);
  }

  // Initialised before the constructor's body runs, so addPane() can already hand it to the
  // drawings there.
  std::shared_ptr<SampleChartSource> source_ = std::make_shared<SampleChartSource>();
};

// galleryViewPage() answers a factory, which is called at once to get the page. The inset takes 30
// off the top and the bottom and leaves the width alone.
ui::ViewControllerPtr chartSamplePage() {
  return quillon::gallery::galleryViewPage(
      [](const gfx::Rect& bounds) { return std::make_shared<SampleChartView>(bounds.insetBy(0, 30)); })();
}

QUILLON_GALLERY_PAGE(Drawable, ChartPrimitivesAndAxes, chartSamplePage);

}  // namespace YRKDrawableGallery_test
}  // namespace yrk
