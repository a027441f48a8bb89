/*
 * Turns per-item Level-2 values into drawable items for a value range (max, min) and a vertical
 * span (top, bottom) supplied by the caller. The extend methods write bars, polygons or tick lines
 * into the data items themselves and answer pointers to them, while curves and letters live in
 * members of the strategy. Both kinds of pointer refer to storage that the next draw rewrites, so
 * an answer describes only the latest call. Values reach the screen through locationYForValue,
 * where y grows downwards: a larger value has a smaller y. Except for the minute differ and the
 * total volumes, the methods work on the visible range, inclusive at both ends.
 */
#include "YRKLevel2DataStrategies.h"

#include <algorithm>
#include <cmath>

#include "Graphics/TextLayout.h"

namespace yrk {

namespace level2_data_strategies_detail {

// Appends the zero-line bar of `item` for value v: `upper` rises from the y of 0, otherwise the
// bar hangs from it.
void zeroLineBar(const YRKDataProviderContextProtocol& context, YRKDrawingItemModel& item, int64_t index, float v,
                 bool upper, OptionalColor color, float max, float min, double top, double bottom,
                 std::vector<YRKDrawingItem*>& out) {
  // The zero line is placed with the full range, then each half is mapped again with 0 as one end,
  // so a bar always starts exactly at y0. With max 10, min -10 and a pane of 0 to 100, y0 is 50; v
  // = 5 gives y = 25 and height 25, and v = -5 gives a bar from 50 with height 25.
  const double y0 = context.locationYForValue(0, max, min, top, bottom);
  const double x = context.locationForIndex(uint64_t(index));
  if (upper) {
    const double y = context.locationYForValue(v, max, 0, top, y0);
    item.setBarRect({x, y, context.itemWidth(), y0 - y});
  } else {
    // A value of 0 maps to y0 here, which leaves a bar of height 0 rather than a missing item.
    const double y = context.locationYForValue(v, 0, min, y0, bottom);
    item.setBarRect({x, y0, context.itemWidth(), y - y0});
  }
  item.setBarFillColor(color);
  // The same model also serves as a polygon and as a lines item elsewhere in these strategies; the
  // cast selects its bar side before the pointer becomes a plain drawing item.
  out.push_back(static_cast<YRKBarItem*>(&item));
}

}  // namespace level2_data_strategies_detail

YRKStrategyDatas YRKDDXDataStrategy::extendDatasWithContext(const YRKDataProviderContextProtocol& context,
                                                            const YRKColorDataProviderProtocol& colorProvider,
                                                            YRKModelDatas datas, float max, float min, double top,
                                                            double bottom) {
  return answerDrawing(context, datas, [&](std::vector<YRKDrawingItem*>& out, VisibleRange range) {
    for (int64_t i = range.from; i <= range.to; ++i) {
      YRKDrawingItemModel& item = *datas[size_t(i)];
      // value() is virtual, so YRKDDYDataStrategy gets its bars from this same loop by overriding
      // only that method; the colours come from colorForDDX in both cases.
      const float v = value(item);
      level2_data_strategies_detail::zeroLineBar(context, item, i, v, v > 0, colorProvider.colorForDDX(v > 0 ? 0 : 1),
                                                 max, min, top, bottom, out);
    }
  });
}

YRKStrategyDatas YRKMinDifferDataStrategy::extendDatasWithContext(const YRKDataProviderContextProtocol& context,
                                                                  const YRKColorDataProviderProtocol&,
                                                                  YRKModelDatas datas, float max, float min,
                                                                  double top, double bottom) {
  return answerDrawing(context, datas, [&](std::vector<YRKDrawingItem*>& out, VisibleRange) {
    // Runs over all of datas and ignores the visible range, so the answer has one bar per item
    // even when a single item is visible.
    for (size_t i = 0; i < datas.size(); ++i) {
      YRKDrawingItemModel& item = *datas[i];
      const float v = item.minDiffer();
      // Zero counts as the upper side here, unlike the DDX bars; the comparison for the side and
      // the one for the colour have to stay the same.
      level2_data_strategies_detail::zeroLineBar(context, item, int64_t(i), v, v >= 0,
                                                 YRKKLineColorProvider::themeColor(v >= 0 ? 40307 : 40308), max, min,
                                                 top, bottom, out);
    }
  });
}

// --- DDZ

YRKStrategyDatas YRKDDZDataStrategy::curveDatasWithContext(const YRKDataProviderContextProtocol& context,
                                                           const YRKColorDataProviderProtocol& colorProvider,
                                                           YRKModelDatas datas, float max, float min, double top,
                                                           double bottom) {
  auto& out = answerItems();
  // Cleared before the curve is filled, so that the early return below answers an empty list
  // instead of the items of the previous call.
  out.clear();
  const VisibleRange range = visibleRange(context, datas);
  if (!fillCurveItem(ddzModel_, context, datas, range.from, range.to, max, min, top, bottom,
                     [](const YRKDrawingItemModel& m) { return m.DDZ(); }))
    return answer();
  ddzModel_.setColor(colorProvider.colorForCCILine());
  out.push_back(&ddzModel_);
  return answer();
}

YRKStrategyDatas YRKDDZDataStrategy::extendDatasWithContext(const YRKDataProviderContextProtocol& context,
                                                            const YRKColorDataProviderProtocol& colorProvider,
                                                            YRKModelDatas datas, float max, float min, double top,
                                                            double bottom) {
  return answerDrawing(context, datas, [&](std::vector<YRKDrawingItem*>& out, VisibleRange range) {
    // Half of one item's width plus padding: the distance from an item's centre to the joints on
    // its left and right.
    const double s = (context.itemWidth() + context.itemPadding()) / 2;
    const auto yOf = [&](const YRKDrawingItemModel& m) {
      return context.locationYForValue(m.DDZ(), max, min, top, bottom);
    };
    for (int64_t i = range.from; i <= range.to; ++i) {
      YRKDrawingItemModel& item = *datas[size_t(i)];
      const double c = context.centerLocationForIndex(uint64_t(i));
      const double y = yOf(item);
      const float ddz = item.DDZ();
      // The outer edge at the centre: above the line for ddz >= 0, below it otherwise. With a
      // range of 4 to -4 over 0 to 80, DDZ 2 lies at y = 20, and a width of 2 puts the outer point
      // at 18.
      const double o = ddz >= 0 ? y - item.DDZWidth() : y + item.DDZWidth();
      // The joint with a neighbour: the mean of the two y, its outer point shifted by the width of
      // the left one of the pair while both have the same sign.
      struct Joint {
        double mean, outer;
      };
      // Two neighbours each compute their common joint on their own, so both must pass the width
      // of the same item, the left one; otherwise the two polygons would not meet. In the range
      // above, DDZ 2 and 3 lie at y 20 and 10: the mean is 15 and, with width 2, the outer point
      // 13. For 3 and -1 (y 10 and 50) both points are 30.
      const auto joint = [&](const YRKDrawingItemModel& other, float leftWidth) {
        const double m = (y + yOf(other)) / 2;
        // The product is 0 when either value is 0, so a zero item pinches its joints too.
        const bool sameSign = ddz * other.DDZ() > 0;
        return Joint{m, !sameSign ? m : ddz >= 0 ? m - leftWidth : m + leftWidth};
      };
      // Neighbours outside the visible range are not consulted, so the ribbon begins and ends at
      // the centres of the first and last visible items.
      const bool hasLeft = i > range.from, hasRight = i < range.to;
      item.setPolygonColor(colorProvider.colorForDDZ(ddz >= 0 ? 0 : 1));
      if (hasLeft && hasRight) {
        const YRKDrawingItemModel& left = *datas[size_t(i - 1)];
        const Joint l = joint(left, left.DDZWidth()), r = joint(*datas[size_t(i + 1)], item.DDZWidth());
        // Runs left to right along the outer edge, back along the DDZ line, and closes by
        // repeating the first point.
        const gfx::Point p[] = {{c - s, l.outer}, {c, o}, {c + s, r.outer}, {c + s, r.mean}, {c, y}, {c - s, l.mean},
                                {c - s, l.outer}};
        item.setPolygon(p, 7);
      } else if (hasRight) {
        const Joint r = joint(*datas[size_t(i + 1)], item.DDZWidth());
        // Without a left neighbour the left half collapses onto the centre; the repeated points
        // keep the count at seven.
        const gfx::Point p[] = {{c, o}, {c, o}, {c + s, r.outer}, {c + s, r.mean}, {c, y}, {c, o}, {c, o}};
        item.setPolygon(p, 7);
      } else if (hasLeft) {
        const YRKDrawingItemModel& left = *datas[size_t(i - 1)];
        const Joint l = joint(left, left.DDZWidth());
        const gfx::Point p[] = {{c - s, l.outer}, {c, o}, {c, y}, {c - s, l.mean}, {c - s, l.outer}};
        item.setPolygon(p, 5);
      } else {
        // Removes a polygon that an earlier draw may have left on the item; the item is still
        // answered, with no points.
        item.setPolygon(nullptr, 0);
      }
      out.push_back(static_cast<YRKPolygonItem*>(&item));
    }
  });
}

// --- Buy and sell points

YRKStrategyDatas YRKBSDataStrategy::extendDatasWithContext(const YRKDataProviderContextProtocol& context,
                                                           const YRKColorDataProviderProtocol& colorProvider,
                                                           YRKModelDatas datas, float max, float min, double top,
                                                           double bottom) {
  return answerDrawing(context, datas, [&](std::vector<YRKDrawingItem*>& out, VisibleRange range) {
    const gfx::Font font = gfx::Font::boldSystemFont(15);
    // Measured once for "B"; the same size also places and bounds the "S".
    const gfx::Size size = gfx::measureText("B", font);
    size_t used = 0;
    for (int64_t i = range.from; i <= range.to; ++i) {
      const YRKDrawingItemModel& item = *datas[size_t(i)];
      if (!item.BS()) continue;
      // The pool of letters grows on demand and is reused from its start on each call. Holding the
      // items by unique_ptr keeps the addresses already put in out valid when the vector
      // reallocates.
      if (used == texts_.size()) texts_.push_back(std::make_unique<YRKDrawingTextItem>());
      YRKDrawingTextItem& text = *texts_[used++];
      text.setTextFont(font);
      double y;
      if (item.P1()) {
        text.setText("B");
        text.setTextColor(colorProvider.colorForBS(0));
        // The letter hangs below the low and is pushed up if it would cross the bottom. With 0 to
        // 100 mapped over 0 to 100, a low of 5 gives y = 95, so a letter 20 high moves to 80.
        y = context.locationYForValue(item.low(), max, min, top, bottom);
        if (y + size.height > bottom) y = bottom - size.height;
      } else {
        text.setText("S");
        text.setTextColor(colorProvider.colorForBS(1));
        // The letter stands on top of the high; for a high of 99 in the same pane the result would
        // be negative and is held at top.
        y = std::max(top, context.locationYForValue(item.high(), max, min, top, bottom) - size.height);
      }
      const double c = context.centerLocationForIndex(uint64_t(i));
      text.setTextRect({c - size.width / 2, y, size.width, size.height});
      out.push_back(&text);
    }
  });
}

// --- Total buy and sell volume

float YRKTotalBuySellVolDataStrategy::maxValueForData(const YRKDrawingItemModel& data) const {
  // Together with minValueForData this spans both volumes of an item, so the two lines can share
  // one scale: volumes of 20 and 5 give 20 and 5.
  return float(std::max(data.totalBuyVol(), data.totalSellVol()));
}

float YRKTotalBuySellVolDataStrategy::minValueForData(const YRKDrawingItemModel& data) const {
  return float(std::min(data.totalBuyVol(), data.totalSellVol()));
}

YRKStrategyDatas YRKTotalBuySellVolDataStrategy::curveDatasWithContext(
    const YRKDataProviderContextProtocol& context, const YRKColorDataProviderProtocol& colorProvider,
    YRKModelDatas datas, float max, float min, double top, double bottom) {
  return answerDrawing(context, datas, [&](std::vector<YRKDrawingItem*>& out, VisibleRange) {
    // Becomes -1 when datas is empty; the loop then adds no points to either line.
    const int64_t last = int64_t(datas.size()) - 1;
    buyItem_.resetWithFromIndex(0, last);
    sellItem_.resetWithFromIndex(0, last);
    for (size_t i = 0; i < datas.size(); ++i) {
      const double x = context.locationForIndex(i);
      buyItem_.appendPoint({x, context.locationYForValue(float(datas[i]->totalBuyVol()), max, min, top, bottom)});
      sellItem_.appendPoint({x, context.locationYForValue(float(datas[i]->totalSellVol()), max, min, top, bottom)});
    }
    buyItem_.setColor(colorProvider.colorForKLineType(0));
    sellItem_.setColor(colorProvider.colorForKLineType(1));
    out.push_back(&buyItem_);
    // The order is fixed: the buy line comes first, the sell line second.
    out.push_back(&sellItem_);
  });
}

// --- Main money

YRKStrategyDatas YRKMAINMEMDataStrategy::curveDatasWithContext(const YRKDataProviderContextProtocol& context,
                                                               const YRKColorDataProviderProtocol& colorProvider,
                                                               YRKModelDatas datas, float max, float min,
                                                               double top, double bottom) {
  auto& out = answerItems();
  out.clear();
  const VisibleRange range = visibleRange(context, datas);
  if (!fillCurveItem(suplModel_, context, datas, range.from, range.to, max, min, top, bottom,
                     [](const YRKDrawingItemModel& m) { return m.SUPL(); }))
    return answer();
  // Index 2 belongs to the line; the ticks below take 0 and 1 from the same colour set.
  suplModel_.setColor(colorProvider.colorForMAINMEM(2));
  out.push_back(&suplModel_);
  return answer();
}

YRKStrategyDatas YRKMAINMEMDataStrategy::extendDatasWithContext(const YRKDataProviderContextProtocol& context,
                                                                const YRKColorDataProviderProtocol& colorProvider,
                                                                YRKModelDatas datas, float max, float min,
                                                                double top, double bottom) {
  return answerDrawing(context, datas, [&](std::vector<YRKDrawingItem*>& out, VisibleRange range) {
    // Half the height of the range, the change at which a tick reaches its full length: 10 for a
    // range of 10 to -10.
    const float r = std::fabs(max - (max + min) / 2);
    float previous = 0;
    for (int64_t i = range.from; i <= range.to; ++i) {
      YRKDrawingItemModel& item = *datas[size_t(i)];
      const double c = context.centerLocationForIndex(uint64_t(i));
      const double y = context.locationYForValue(item.SUPL(), max, min, top, bottom);
      const float d = item.SUPL() - previous;
      // Updated before the skip below, so each item is compared with its direct predecessor, even
      // one that got no tick.
      previous = item.SUPL();
      const float size = std::fabs(d);
      item.setLineWidth(size < 0.5f ? 0 : size < 2 ? 1 : 2);
      if (d == 0) continue;
      // Maps the change from 0..r onto a band of 8 points ending at y, then takes the distance
      // from y. With r = 10, a change of 3 gives about 2.4 points, subject to the rounding of the
      // mapping; min caps the length at 8.
      const double length = std::min(8.0, y - context.locationYForValue(size, r, 0, y - 8, y));
      gfx::Point points[2] = {{c, y}, {c, y}};
      if (d > 0) {
        item.setLineColor(colorProvider.colorForMAINMEM(0));
        // A rising tick may pass the top of the pane by one point at most, and a falling one the
        // bottom likewise.
        points[1].y = std::max(y - length, top - 1);
      } else {
        item.setLineColor(colorProvider.colorForMAINMEM(1));
        points[1].y = std::min(y + length, bottom + 1);
      }
      item.setLinesPoint(points, 2);
      out.push_back(static_cast<YRKLinesItem*>(&item));
    }
  });
}

}  // namespace yrk
