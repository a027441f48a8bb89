// The nine axis-Y strategies (positions, lines and labels from a table of ranges) and the axis
// drawing's placement of lines and labels.
#include "YRKAxisYStrategies.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Graphics/Context.h"
#include "YRKKLineColorProvider.h"
#include "YRKUIThemeManger.h"

namespace yrk {
namespace YRKAxisYStrategies_test {

// One item as the test reads it: y, what is drawn ("-" solid, "2-2" dashed..., "" not drawn) and
// the label ("" none).
struct Line {
  double y;
  std::string stroke;
  std::string label;
  // Compares y exactly, so a table row must give the very double the strategy computes. A NaN y
  // equals nothing, not even itself, and so fails its row.
  bool operator==(const Line&) const = default;
};

// Lets gtest print a mismatching row as readable text, for example {75, "2-2", ""}, instead of raw
// bytes.
std::ostream& operator<<(std::ostream& os, const Line& l) {
  return os << "{" << l.y << ", \"" << l.stroke << "\", \"" << l.label << "\"}";
}

// Copies what the test needs out of the items at once. A strategy reuses its items, so pointers
// kept past its next call would show that call's values, while these lines stay as read.
std::vector<Line> read(YRKDrawingDatas datas) {
  std::vector<Line> lines;
  for (YRKDrawingItem* raw : datas) {
    YRKAxisLineItem* item = raw->asAxisLineItem();
    // An item without a label and one with an empty label both read as "".
    Line l{item->location().y, "", item->labelText().value_or("")};
    if (!item->notDrawLine()) {
      // Dash lengths are cut to whole numbers and the first two joined, so lengths of 3 and 2 read
      // as "3-2".
      if (const auto& d = item->dashLengths())
        l.stroke = std::to_string(int((*d)[0])) + "-" + std::to_string(int((*d)[1]));
      else
        l.stroke = "-";
    }
    lines.push_back(l);
  }
  return lines;
}

// One table row. It holds a factory rather than a strategy, so that a row starts with a new object
// and no items or strip count carry over from the row before.
struct StrategyCase {
  const char* name;
  std::function<std::unique_ptr<YRKAxisYDataStrategyProtocol>()> make;
  // Max comes before min, in the order of the strategy call: 12, 2 is the range 2 .. 12.
  float max, min;
  double top, bottom;
  std::vector<Line> want;
};

// Factory for the strip strategies. The count has to be set on the concrete type, because the
// protocol has no setter for it; the pointer becomes a protocol pointer on return.
template <class S>
std::function<std::unique_ptr<YRKAxisYDataStrategyProtocol>()> strips(int count) {
  return [count] {
    auto s = std::make_unique<S>();
    s->setStripCount(count);
    return s;
  };
}
// Factory for a strategy just as constructed. With YRKAxisYStrategy the strip count stays 0 and no
// item is ever built, which is what the "count never set" row expects.
template <class S>
std::function<std::unique_ptr<YRKAxisYDataStrategyProtocol>()> plain() {
  return [] { return std::make_unique<S>(); };
}
std::function<std::unique_ptr<YRKAxisYDataStrategyProtocol>()> tecIndex(int precision) {
  return [precision] {
    auto s = std::make_unique<YRKTecIndexAxisYStrategy>();
    s->setPrecision(precision);
    return s;
  };
}

// Positions and labels step together: the range 2 .. 12 in 5 strips over y 100 .. 0 moves 2 in
// value and 20 in y per line. y grows downwards, so the first line, the bottom one, has the
// largest y and the smallest value.
TEST(YRKAxisYStrategies, RangesToLinesAndLabels) {
  const float inf = INFINITY, nan = NAN;
  // Some rows by hand. Percent: 9 against the middle 10 is -10.0%. Dynamic zero: in -1 .. 3 zero
  // lies a quarter of the way up, so y is 75; in 2 .. 8 it lies below the minimum and is pinned to
  // the bottom, y 100. Indicator: the middle of 0 .. 101 is 50.5, which rounds to 51. Volume: half
  // of 260000 is 130000, shown as 13万.
  const StrategyCase cases[] = {
      {"price 5 strips", strips<YRKAxisYStrategy>(5), 12, 2, 0, 100,
       {{100, "", "2.00"}, {80, "2-2", "4.00"}, {60, "2-2", "6.00"}, {40, "2-2", "8.00"}, {20, "2-2", "10.00"},
        {0, "", "12.00"}}},
      {"price from 0: bottom label --", strips<YRKAxisYStrategy>(5), 10, 0, 0, 100,
       {{100, "", "--"}, {80, "2-2", "2.00"}, {60, "2-2", "4.00"}, {40, "2-2", "6.00"}, {20, "2-2", "8.00"},
        {0, "", "10.00"}}},
      {"price empty range: no labels", strips<YRKAxisYStrategy>(5), 0, 0, 0, 100,
       {{100, "", ""}, {80, "2-2", ""}, {60, "2-2", ""}, {40, "2-2", ""}, {20, "2-2", ""}, {0, "", ""}}},
      {"price range of no number: as empty", strips<YRKAxisYStrategy>(2), inf, nan, 0, 100,
       {{100, "", ""}, {50, "2-2", ""}, {0, "", ""}}},
      {"price count never set: nothing", plain<YRKAxisYStrategy>(), 12, 2, 0, 100, {}},
      {"percent 1 strip", strips<YRKMinRatioAxisYStrategy>(1), 11, 9, 0, 100,
       {{100, "", "-10.0%"}, {0, "", "10.0%"}}},
      {"percent against a zero middle: --", strips<YRKMinRatioAxisYStrategy>(2), 1, -1, 0, 100,
       {{100, "", "--"}, {50, "", "--"}, {0, "", "--"}}},
      {"percent empty range: nothing", strips<YRKMinRatioAxisYStrategy>(1), 0, 0, 0, 100, {}},
      {"percent of a zero previous close (infinite range): nothing", strips<YRKMinRatioAxisYStrategy>(2), inf, -inf,
       0, 100, {}},
      {"percent NaN range: nothing", strips<YRKMinRatioAxisYStrategy>(2), nan, nan, 0, 100, {}},
      {"minute price 2 strips", strips<YRKMinAxisYStrategy>(2), 10.5f, 9.5f, 0, 100,
       {{100, "", "9.50"}, {50, "", "10.00"}, {0, "", "10.50"}}},
      {"dynamic zero inside", plain<YRKAxisYDynamicZeroStrategy>(), 3, -1, 0, 100,
       {{100, "", "-1.00"}, {75, "2-2", ""}, {0, "", "3.00"}}},
      {"dynamic zero pinned to the bottom", plain<YRKAxisYDynamicZeroStrategy>(), 8, 2, 0, 100,
       {{100, "", "2.00"}, {100, "2-2", ""}, {0, "", "8.00"}}},
      {"dynamic zero, NaN range", plain<YRKAxisYDynamicZeroStrategy>(), nan, 2, 0, 100,
       {{100, "", "0.00"}, {100, "2-2", ""}, {0, "", "0.00"}}},
      {"fixed zero", plain<YRKAxisYFixedZeroStrategy>(), 8, 2, 0, 100,
       {{100, "", "2.00"}, {50, "2-2", ""}, {0, "", "8.00"}}},
      {"dash line", plain<YRKAxisYDashlineStrategy>(), 8, 2, 10, 90, {{50, "2-2", ""}}},
      {"volume", plain<YRKVolAxisYStrategy>(), 260000, 0, 0, 100,
       {{100, "", ""}, {50, "2-2", "13万"}, {0, "", "26万"}}},
      {"volume empty range", plain<YRKVolAxisYStrategy>(), 0, 0, 0, 100,
       {{100, "", ""}, {50, "2-2", ""}, {0, "", ""}}},
      {"volume beyond any integer", plain<YRKVolAxisYStrategy>(), inf, 0, 0, 100,
       {{100, "", ""}, {50, "2-2", ""}, {0, "", ""}}},
      {"indicator, middle rounded half away", tecIndex(2), 1.5f, -0.5f, 0, 101,
       {{101, "", "-0.50"}, {51, "3-2", "0.50"}, {0, "", "1.50"}}},
      {"indicator 0 decimals", tecIndex(0), 80, 20, 0, 100, {{100, "", "20"}, {50, "3-2", "50"}, {0, "", "80"}}},
      {"indicator flat non-zero", tecIndex(1), 5, 5, 0, 100, {{100, "", "5.0"}, {50, "3-2", "5.0"}, {0, "", "5.0"}}},
      {"indicator flat zero: no labels", tecIndex(2), 0, 0, 0, 100, {{100, "", ""}, {50, "3-2", ""}, {0, "", ""}}},
      {"indicator NaN range: no labels", tecIndex(2), nan, nan, 0, 100, {{100, "", ""}, {50, "3-2", ""}, {0, "", ""}}},
      {"minute volume", plain<YRKMinuteVolAxisYStrategy>(), 12345, 0, 0, 60, {{60, "", ""}, {0, "", "1.23万"}}},
      {"minute volume none", plain<YRKMinuteVolAxisYStrategy>(), 0, 0, 0, 60, {{60, "", ""}, {0, "", "--"}}},
  };
  YRKDataProviderContext context;
  // A new context has precision 0. Without this the price rows would print "2" where the table has
  // "2.00"; the indicator rows take their decimals from the strategy instead.
  context.setPrecision(2);
  for (const auto& k : cases) {
    auto strategy = k.make();
    EXPECT_EQ(read(strategy->axisYDatasWithContext(context, k.max, k.min, k.top, k.bottom)), k.want) << k.name;
    // Reused items are rewritten, not appended to, at the next call.
    EXPECT_EQ(read(strategy->axisYDatasWithContext(context, k.max, k.min, k.top, k.bottom)), k.want) << k.name << " again";
  }
}

TEST(YRKAxisYStrategies, PercentAndPriceLabelsAreColouredAgainstTheMiddle) {
  // Sets the theme before the strategy runs, so that the colours stored in the items and those
  // looked up below come from the same theme.
  YRKUIThemeManger::sharedInstance().changeThemeWithIndex(1);
  YRKDataProviderContext context;
  YRKMinAxisYStrategy strategy;
  strategy.setStripCount(2);
  // The range 9 .. 11 has its middle at 10, so the three items stand for 9, 10 and 11: below, at
  // and above the middle.
  const YRKDrawingDatas items = strategy.axisYDatasWithContext(context, 11, 9, 0, 100);
  // Stops the test here on a wrong count, since the lines below index three items.
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0]->asAxisLineItem()->textColor(), YRKKLineColorProvider::themeColor(408));
  EXPECT_EQ(items[1]->asAxisLineItem()->textColor(), YRKKLineColorProvider::themeColor(15));
  EXPECT_EQ(items[2]->asAxisLineItem()->textColor(), YRKKLineColorProvider::themeColor(402));
}

TEST(YRKAxisYStrategies, StripCountChangeRebuildsTheItemsAndTheSameCountKeepsThem) {
  YRKDataProviderContext context;
  context.setPrecision(2);
  YRKAxisYStrategy strategy;
  strategy.setStripCount(4);
  // Kept for its address alone. Equal addresses after the second call show that the items were
  // reused; equal contents would not.
  const YRKDrawingItem* first = strategy.axisYDatasWithContext(context, 1, 0, 0, 100)[0];
  strategy.setStripCount(4);
  EXPECT_EQ(strategy.axisYDatasWithContext(context, 1, 0, 0, 100)[0], first);
  strategy.setStripCount(2);
  // Two strips need three lines. Items left over from the count of 4 would make this larger.
  EXPECT_EQ(strategy.axisYDatasWithContext(context, 1, 0, 0, 100).size(), 3u);
  // Going from 2 to 0 is a change, so the items are rebuilt and 0 + 1 = 1 remains. A strategy
  // whose count was 0 from the start has none. With a single item there is no strip to divide the
  // height by, which makes its y a special case.
  strategy.setStripCount(0);
  EXPECT_EQ(read(strategy.axisYDatasWithContext(context, 1, 0, 0, 100)), (std::vector<Line>{{100, "", "1.00"}}))
      << "a single line sits at the bottom, never at a NaN y";
}

// --- The axis drawing

struct AxisCanvas {
  // The tests compare box(), which answers in pixels, with positions in drawing units, so they
  // count on one pixel per unit.
  gfx::Context ctx{gfx::Size{200, 100}};
  YRKAxisYDrawing axis;
  AxisCanvas() {
    // Lines are pure blue and labels pure red, so that box() can tell them apart by channel.
    axis.setLineColor(gfx::Color::blue());
    axis.setLabelColor(gfx::Color::red());
    axis.setLabelSpace(40);
  }
  // Nothing here clears the context between calls, so a test that needs a second picture takes a
  // second canvas.
  gfx::Image paint(std::vector<std::shared_ptr<YRKDrawingItem>> items, const gfx::Rect& rect = {0, 0, 200, 100}) {
    axis.setDrawingDatas(std::move(items));
    axis.drawRectWithContext(rect, ctx);
    return ctx.makeImage();
  }
  // The bounding box of pixels of one colour channel (red labels, blue lines).
  static gfx::Rect box(const gfx::Image& image, bool red) {
    // Starts with the box inside out, so the first matching pixel sets all four edges; x1 still at
    // -1 afterwards means that none matched.
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
    for (int y = 0; y < image.pixelHeight(); ++y)
      for (int x = 0; x < image.pixelWidth(); ++x) {
        const gfx::Color c = image.colorAt(x, y);
        // Skips faint pixels, such as the soft edges of glyphs. One channel is tested at a time,
        // so a pixel strong in both red and blue would count for both.
        if (c.a < 0.3 || (red ? c.r < 0.5 : c.b < 0.5)) continue;
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
      }
    if (x1 < 0) return gfx::Rect::zero();
    // The edges are inclusive pixel indexes, hence the + 1: columns 40 .. 199 give width 160 and
    // maxX 200.
    return {double(x0), double(y0), double(x1 - x0 + 1), double(y1 - y0 + 1)};
  }
};

// A null label leaves the item's label unset instead of setting an empty one. drawLine is the
// opposite of the item's own flag.
std::shared_ptr<YRKAxisItem> axisItem(double y, const char* label, bool drawLine = true) {
  auto item = std::make_shared<YRKAxisItem>();
  item->setLocation({0, y});
  if (label) item->setLabelText(label);
  item->setNotDrawLine(!drawLine);
  return item;
}

TEST(YRKAxisYDrawing, LeftLabelsEndAtTheColumnAndLinesCrossThePlottingArea) {
  AxisCanvas canvas;
  // y = 50.5 is the centre of pixel row 50, so a thin line fills that row instead of smearing over
  // two.
  const gfx::Image image = canvas.paint({axisItem(50.5, "8.88")});
  const gfx::Rect line = AxisCanvas::box(image, false), label = AxisCanvas::box(image, true);
  EXPECT_GE(line.x(), 40) << "the line starts at the label column's edge";
  EXPECT_EQ(line.maxX(), 200);
  // One pixel beyond the 40 wide column is allowed for soft glyph edges.
  EXPECT_LE(label.maxX(), 41) << "right-aligned in the column";
  EXPECT_GT(label.x(), 5);
  EXPECT_LE(label.maxY(), 51) << "the only (first) label sits above its line";
}

TEST(YRKAxisYDrawing, RightLabelsAreFlushRightOverAFullWidthLine) {
  AxisCanvas canvas;
  canvas.axis.setAxisLocationRight(true);
  // Items go in bottom first, as the strategies deliver them. The label box covers both labels
  // together, so maxX belongs to whichever reaches furthest right.
  const gfx::Image image = canvas.paint({axisItem(99.5, nullptr), axisItem(50.5, "1.23"), axisItem(0.5, "2.46")});
  const gfx::Rect line = AxisCanvas::box(image, false), label = AxisCanvas::box(image, true);
  EXPECT_EQ(line.x(), 0);
  EXPECT_GE(label.maxX(), 195);
  EXPECT_LE(label.maxX(), 200);
  EXPECT_GE(label.y(), 0) << "the top label hangs below the top line";
}

TEST(YRKAxisYDrawing, ColumnWideAxisDrawsLabelsOnlyAndZeroSpaceStartsAtTheEdge) {
  AxisCanvas narrow;
  // The rectangle is exactly as wide as the label column, which leaves no room for a line,
  // although the item asks for one.
  const gfx::Image labelsOnly = narrow.paint({axisItem(50.5, "7.00")}, {0, 0, 40, 100});
  EXPECT_EQ(AxisCanvas::box(labelsOnly, false), gfx::Rect::zero());
  EXPECT_NE(AxisCanvas::box(labelsOnly, true), gfx::Rect::zero());

  AxisCanvas flush;
  flush.axis.setLabelSpace(0);
  // The line is switched off, so the picture holds nothing but the label; its left edge may be at
  // most 2 pixels in.
  const gfx::Image image = flush.paint({axisItem(50.5, "7.00", false)});
  EXPECT_LE(AxisCanvas::box(image, true).x(), 2);
}

}  // namespace YRKAxisYStrategies_test
}  // namespace yrk
